// machinist.h: the machinist's two wall charts: the tap-drill chart of the thread tables and
// the decimal-equivalents chart of every drill.
#ifndef CHART_MACHINIST_H
#define CHART_MACHINIST_H

#include <string>
#include <vector>

#include "chart/layout.h"
#include "gauges/threads.h"

constexpr const char *TAPCHART = "tap"; // the chart names gage chart takes
constexpr const char *DRILLCHART = "drills";
constexpr const char *TAPSOURCE = "tap drills"; // what the tap chart's footer names

// tapsheets: the tap-drill chart: the unified threads' sheet, then the metric threads', a
// row each: the thread, its tap drill with its sizes and percent of thread, and its
// clearance drills or holes. Figures only, no marks.
std::vector<chartsheet> tapsheets(const threadtables &tt, const drillsets &d);

// drillsheet: the decimal-equivalents chart: every drill of the three series in one list by
// size (equal sizes in series order), with its series, inches and millimetres, each with its
// true-size circle, laid out across the page.
chartsheet drillsheet(const drillsets &d);

#endif

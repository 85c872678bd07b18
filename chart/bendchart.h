// bendchart.h: the press brake chart: a sheet system's gauges, thinnest to thickest, with
// the standard air-bend die, its inside radius, K, the 90 degree allowance and deduction, the
// force per foot and the minimum flange, as bend gives them.
#ifndef CHART_BENDCHART_H
#define CHART_BENDCHART_H

#include "chart/layout.h"
#include "gauges/figures.h"
#include "gauges/tables.h"

constexpr const char *BENDCHART = "bend";  // the chart name gage chart takes
constexpr const char *BENDDEFAULT = "msg"; // its system when none is named

// bendchartsystem: whether shipped system sys may follow "bend": a sheet system of its own
// (msg, galvanized, stainless, aluminium).
bool bendchartsystem(int sys);

// bendsheet: the chart of system sys's table t (in the file's order, thickest first) in
// material m: a row a gauge up to 1 in thick, thinnest first. Figures only, no marks.
chartsheet bendsheet(const GageTable &t, int sys, const matter &m);

#endif

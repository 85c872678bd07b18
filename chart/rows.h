// rows.h: what a chart draws: the tables a request names, in order, each a sheet of rows made
// from the table of columns.
#ifndef CHART_ROWS_H
#define CHART_ROWS_H

#include <string>
#include <vector>

#include "chart/layout.h"
#include "cli/request.h"
#include "gauges/figures.h"
#include "gauges/tables.h"

// printable: s with every byte that is not printable ASCII as '?', so that no text from a
// data file or a file name can be invalid UTF-8 on the page.
std::string printable(const std::string &s);

// sheetfrom: table t as a sheet of the given shape: the headings and cells of the columns a
// row of that kind carries (the figures of material m), and the sizes its marks are drawn
// at. Names and source are left empty.
chartsheet sheetfrom(const GageTable &t, markshape shape, figkind kind, const matter &m);

// chartsheets: the sheets rq names in the order named (nothing named: the run's wire and
// sheet tables), loaded. false and *why, the whole message, when a file cannot be read.
bool chartsheets(const request &rq, std::vector<chartsheet> *out, std::string *why);

#endif

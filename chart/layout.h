// layout.h: a chart's pages as geometry: where every text, true-scale mark and calibration bar
// goes, in points from the page's top left corner. Pure: text widths come from the caller.
#ifndef CHART_LAYOUT_H
#define CHART_LAYOUT_H

#include <string>
#include <vector>

constexpr double PTPERIN = 72.0;          // PostScript points per inch, as cairo counts them
constexpr double PTPERMM = 72.0 / 25.4;   // points per millimetre
constexpr double ASCENT = 0.928;          // DejaVu Sans ascender (1901 of 2048 units), of the size
constexpr double DESCENT = 0.236;         // DejaVu Sans descender (483 of 2048 units), of the size
constexpr double MAXMARK = 50 * PTPERMM;  // a larger gauge is listed but not drawn
constexpr double CALLONG = 100 * PTPERMM; // the metric calibration bar's length
constexpr double CALINCH = 4 * PTPERIN;   // the inch calibration bar's length
constexpr double CALHIGH = 3 * PTPERMM;   // both calibration bars' height
constexpr double SHEETBAR = 40 * PTPERMM; // a sheet mark's length: well short of 60 mm
extern const char PRINTLINE[];            // what the calibration bars are for, on every page

enum markshape { MARKCIRCLE, MARKBAR };

// One system's page or pages, as the chart prints them.
struct chartsheet {
	std::string name;        // "awg", or "wire" for a run's table
	std::string description; // what the table is
	std::string basis;       // the units the sizes are in, and what a mark shows
	std::string source;      // the data file's name, without a directory
	markshape shape = MARKCIRCLE;
	std::vector<std::string> headings;           // a heading a column
	std::vector<bool> right;                     // the column is right-aligned
	std::vector<std::vector<std::string>> cells; // a row a gauge, a cell a column
	std::vector<double> sizes;                   // a row a gauge: the size in inches
	bool marks = true;   // a column of true-scale marks; false: the figures alone
	bool across = false; // rows in a smaller size, in as many columns side by side as fit
	// On a wall chart's paper (paper.poster), the rows packed as a drill index plate: the
	// marks by size in rows across the page, each with its lines of under (a row's name and
	// decimal size) below it, and no table.
	bool plate = false;
	std::vector<std::vector<std::string>> under; // a row the lines under its mark
};

struct paper {
	const char *name;
	double width, height; // points
	bool poster;          // a wall chart's size (A3 and up): room for the drill plate
};

struct textitem {
	double x, y; // left end of the baseline
	double size; // points
	bool bold;
	std::string text; // UTF-8
};

struct markitem {
	double x, y, w, h; // the bounding box; a circle fills it, a bar is it
	markshape shape;
	bool calibration; // one of the two calibration bars
};

struct page {
	std::vector<textitem> texts;
	std::vector<markitem> marks;
};

// measurefn: the advance width in points of text set at size, bold or not.
typedef double measurefn(void *ctx, const std::string &text, double size, bool bold);
struct measurer {
	measurefn *fn;
	void *ctx;
};

// layout: the pages of sheets in order on paper p: a sheet's first page and its
// continuations, each with the headings, the calibration bars and the footer naming program
// and the sheet's source. Marks keep clear of one another and of all text.
std::vector<page> layout(const std::vector<chartsheet> &sheets, const paper &p,
                         const std::string &program, measurer m);

struct box {
	double x0, y0, x1, y1;
};

// textbox: the box the glyphs of t can cover (advance width, ascender to descender).
box textbox(const textitem &t, measurer m);

// markbox: the box of a mark.
box markbox(const markitem &k);

#endif

// layout.cpp: the page layout of a chart: header, rows with their marks, calibration bars and
// footer, rows running on to further pages with the header repeated.
#include "chart/layout.h"

#include <algorithm>

const char PRINTLINE[] =
        "Print at actual size (100 %, no fit to page): the bars must measure 100 mm and 4 in.";

constexpr double MARGIN = 15 * PTPERMM;  // page edge to anything drawn: inside most printers' reach
constexpr double TITLESIZE = 14;         // points: the system's name
constexpr double BODYSIZE = 10;          // points: rows, headings, description
constexpr double SMALLSIZE = 8;          // points: the basis line and the footer
constexpr double LABELSIZE = 9;          // points: the calibration labels and line
constexpr double MINSIZE = 4;            // points: no text is shrunk below this to fit
constexpr double LEADING = 1.25;         // line pitch, of the size: more than ascender+descender
constexpr double COLGAP = 5 * PTPERMM;   // between columns, and before the marks
constexpr double ROWGAP = 1.5 * PTPERMM; // clear space between neighbouring rows' marks
constexpr double LABELGAP = 3 * PTPERMM; // from a calibration bar to its label
constexpr double BARGAP = 3 * PTPERMM;   // between the two calibration bars
constexpr double BLOCKGAP = 5 * PTPERMM; // between the rows and the calibration block
constexpr const char *MARKHEAD = "true size";
constexpr const char *TOOLARGE = "too large to draw";
constexpr const char *NOROWS = "(no gauges in this table)";
constexpr const char *DOT = " \u00b7 "; // between the footer's parts

static double width(measurer m, const std::string &t, double size, bool bold)
{
	return m.fn(m.ctx, t, size, bold);
}

// fit -- size, or smaller, so that t is at most room wide.
static double fit(measurer m, const std::string &t, double size, bool bold, double room)
{
	double w = width(m, t, size, bold);
	for (int i = 0; i < 3 && w > room && size > MINSIZE; i++) {
		size = std::max(MINSIZE, size * room / w * 0.98);
		w = width(m, t, size, bold);
	}
	return size;
}

// line -- t as a line whose top is *top, moving *top below it.
static void line(page *pg, measurer m, const std::string &t, double size, bool bold, double room,
                 double *top)
{
	double s = fit(m, t, size, bold, room);
	pg->texts.push_back({MARGIN, *top + ASCENT * s, s, bold, t});
	*top += LEADING * size;
}

// calibration -- the two bars with their labels and the print line, above the footer's line;
// returns the top of what it drew.
static double calibration(page *pg, const paper &p, measurer m)
{
	double room = p.width - 2 * MARGIN;
	double footertop = p.height - MARGIN - LEADING * SMALLSIZE;
	double printtop = footertop - LEADING * LABELSIZE - 1 * PTPERMM;
	double ps = fit(m, PRINTLINE, LABELSIZE, false, room);
	pg->texts.push_back({MARGIN, printtop + ASCENT * ps, ps, false, PRINTLINE});
	double inchtop = printtop - 2 * PTPERMM - CALHIGH;
	double mmtop = inchtop - BARGAP - CALHIGH;
	const struct {
		double top, len;
		const char *label;
	} bars[] = {{mmtop, CALLONG, "100 mm"}, {inchtop, CALINCH, "4 in"}};
	for (const auto &b : bars) {
		pg->marks.push_back({MARGIN, b.top, b.len, CALHIGH, MARKBAR, true});
		double base = b.top + CALHIGH / 2 + (ASCENT - DESCENT) / 2 * LABELSIZE;
		pg->texts.push_back({MARGIN + b.len + LABELGAP, base, LABELSIZE, false, b.label});
	}
	return mmtop + CALHIGH / 2 - (ASCENT + DESCENT) / 2 * LABELSIZE;
}

// The columns of one sheet, the same on each of its pages.
struct columns {
	double size = BODYSIZE; // of the rows and headings
	std::vector<double> x;  // left edge of each column, then of the marks
	std::vector<double> w;  // width of each column
	double markw = 0;       // width of the marks' column
};

// markheight -- how high row r's mark is, 0 when it is not drawn.
static double markheight(const chartsheet &s, std::size_t r)
{
	double h = s.sizes[r] * PTPERIN;
	return h > 0 && h <= MAXMARK ? h : 0;
}

static double colwidths(const chartsheet &s, measurer m, double size, columns *c)
{
	std::size_t n = s.headings.size();
	c->size = size;
	c->w.assign(n, 0);
	for (std::size_t k = 0; k < n; k++)
		c->w[k] = width(m, s.headings[k], size, true);
	for (const auto &row : s.cells)
		for (std::size_t k = 0; k < n && k < row.size(); k++)
			c->w[k] = std::max(c->w[k], width(m, row[k], size, false));
	c->markw = s.marks ? width(m, MARKHEAD, size, true) : 0;
	for (std::size_t r = 0; s.marks && r < s.sizes.size(); r++) {
		double h = markheight(s, r);
		if (h > 0)
			c->markw = std::max(c->markw, s.shape == MARKCIRCLE ? h : SHEETBAR);
		else if (s.sizes[r] > 0)
			c->markw = std::max(c->markw, width(m, TOOLARGE, size, false));
	}
	double total = c->markw;
	for (double w : c->w)
		total += w + COLGAP;
	return total;
}

// fitcolumns -- the columns at size (the body size), or smaller until they fit room.
static columns fitcolumns(const chartsheet &s, measurer m, double room, double size = BODYSIZE)
{
	columns c;
	while (colwidths(s, m, size, &c) > room && size > MINSIZE)
		size = std::max(MINSIZE, size * 0.9);
	c.x.assign(1, MARGIN);
	for (double w : c.w)
		c.x.push_back(c.x.back() + w + COLGAP);
	return c;
}

// titles -- the sheet's name, description and basis; returns the top of what follows. A
// sheet laid out across says the description and basis on its first page only: the room is
// its rows'.
static double titles(page *pg, const chartsheet &s, bool more, double room, measurer m)
{
	double top = MARGIN;
	line(pg, m, s.name + (more ? " (continued)" : ""), TITLESIZE, true, room, &top);
	if (!(s.across && more)) {
		line(pg, m, s.description, BODYSIZE, false, room, &top);
		line(pg, m, s.basis, SMALLSIZE, false, room, &top);
	}
	return top + 2 * PTPERMM;
}

// header -- the sheet's name, description, basis and column headings; returns the top of
// the rows.
static double header(page *pg, const chartsheet &s, const columns &c, bool more, double room,
                     measurer m)
{
	double top = titles(pg, s, more, room, m);
	double base = top + ASCENT * c.size;
	for (std::size_t k = 0; k < s.headings.size(); k++) {
		double x = c.x[k];
		if (s.right[k])
			x += c.w[k] - width(m, s.headings[k], c.size, true);
		pg->texts.push_back({x, base, c.size, true, s.headings[k]});
	}
	if (s.marks)
		pg->texts.push_back({c.x.back(), base, c.size, true, MARKHEAD});
	return top + LEADING * c.size + 1 * PTPERMM;
}

// row -- row r of s with its mark, in the band from top, rh high.
static void row(page *pg, const chartsheet &s, const columns &c, std::size_t r, double top,
                double rh, measurer m)
{
	double mid = top + rh / 2;
	double base = mid + (ASCENT - DESCENT) / 2 * c.size;
	const auto &cells = s.cells[r];
	for (std::size_t k = 0; k < cells.size() && k < s.headings.size(); k++) {
		double x = c.x[k];
		if (s.right[k])
			x += c.w[k] - width(m, cells[k], c.size, false);
		pg->texts.push_back({x, base, c.size, false, cells[k]});
	}
	double h = markheight(s, r);
	double x = c.x.back();
	if (!s.marks)
		return;
	if (h > 0 && s.shape == MARKCIRCLE)
		pg->marks.push_back({x + (c.markw - h) / 2, mid - h / 2, h, h, MARKCIRCLE, false});
	else if (h > 0)
		pg->marks.push_back({x, mid - h / 2, SHEETBAR, h, MARKBAR, false});
	else if (s.sizes[r] > 0)
		pg->texts.push_back({x, base, c.size, false, TOOLARGE});
}

// The rows of a sheet laid out across: cells of one width in every column of rows, and the
// marks beside each column as wide as its largest.
constexpr double ACROSSSIZE = 7;               // points: its rows and headings
constexpr double CELLGAP = 2 * PTPERMM;        // between its cells, and before the marks
constexpr double GROUPGAP = 4 * PTPERMM;       // between its columns of rows
constexpr double ACROSSROWGAP = 0.5 * PTPERMM; // clear space between neighbouring marks

// markroom -- how wide row r's mark is, or its "too large" text; 0 for none.
static double markroom(const chartsheet &s, std::size_t r, measurer m, double size)
{
	double h = markheight(s, r);
	if (h > 0)
		return s.shape == MARKCIRCLE ? h : SHEETBAR;
	return s.sizes[r] > 0 ? width(m, TOOLARGE, size, false) : 0;
}

// acrossrows -- rows first to last - 1 of s as one column of rows from left, under headings
// whose baseline is at base and from top, its marks markw wide.
static void acrossrows(page *pg, const chartsheet &s, const std::vector<double> &w, double left,
                       double markw, double base, double top, std::size_t first, std::size_t last,
                       measurer m)
{
	double size = ACROSSSIZE;
	double x = left;
	for (std::size_t k = 0; k < s.headings.size(); k++) {
		double hx = s.right[k] ? x + w[k] - width(m, s.headings[k], size, true) : x;
		pg->texts.push_back({hx, base, size, true, s.headings[k]});
		x += w[k] + CELLGAP;
	}
	double markx = x;
	pg->texts.push_back({markx, base, size, true, MARKHEAD});
	for (std::size_t r = first; r < last; r++) {
		double h = markheight(s, r);
		double rh = std::max(LEADING * size, h > 0 ? h + ACROSSROWGAP : 0);
		double mid = top + rh / 2;
		double tb = mid + (ASCENT - DESCENT) / 2 * size;
		x = left;
		for (std::size_t k = 0; k < s.cells[r].size() && k < s.headings.size(); k++) {
			const std::string &t = s.cells[r][k];
			double cx = s.right[k] ? x + w[k] - width(m, t, size, false) : x;
			pg->texts.push_back({cx, tb, size, false, t});
			x += w[k] + CELLGAP;
		}
		if (h > 0 && s.shape == MARKCIRCLE)
			pg->marks.push_back(
			        {markx + (markw - h) / 2, mid - h / 2, h, h, MARKCIRCLE, false});
		else if (h > 0)
			pg->marks.push_back({markx, mid - h / 2, SHEETBAR, h, MARKBAR, false});
		else if (s.sizes[r] > 0)
			pg->texts.push_back({markx, tb, size, false, TOOLARGE});
		top += rh;
	}
}

// acrosspages -- the pages of a sheet laid out across: down one column of rows, then the
// next beside it while the page is wide enough, then the next page.
static void acrosspages(const chartsheet &s, const paper &p, measurer m, std::vector<page> *pages,
                        std::vector<const chartsheet *> *of)
{
	double size = ACROSSSIZE;
	double room = p.width - 2 * MARGIN;
	std::vector<double> w(s.headings.size(), 0);
	for (std::size_t k = 0; k < w.size(); k++)
		w[k] = width(m, s.headings[k], size, true);
	for (const auto &row : s.cells)
		for (std::size_t k = 0; k < w.size() && k < row.size(); k++)
			w[k] = std::max(w[k], width(m, row[k], size, false));
	double textw = 0;
	for (double cw : w)
		textw += cw + CELLGAP;
	double headw = width(m, MARKHEAD, size, true);
	std::size_t r = 0, n = s.cells.size();
	do {
		page pg;
		double bottom = calibration(&pg, p, m) - BLOCKGAP;
		double top = titles(&pg, s, r > 0, room, m);
		double base = top + ASCENT * size;
		double rowtop = top + LEADING * size + 1 * PTPERMM;
		if (n == 0)
			pg.texts.push_back({MARGIN, base, size, false, NOROWS});
		double left = MARGIN;
		for (int groups = 0; r < n; groups++) {
			if (groups > 0 && left + textw + headw > MARGIN + room)
				break; // no room for another column of rows
			std::size_t first = r;
			double y = rowtop, markw = headw;
			for (; r < n; r++) {
				double h = markheight(s, r);
				double rh = std::max(LEADING * size, h > 0 ? h + ACROSSROWGAP : 0);
				double mw = std::max(markw, markroom(s, r, m, size));
				bool fits = y + rh <= bottom && left + textw + mw <= MARGIN + room;
				if (!fits && (r > first || groups > 0))
					break;
				markw = mw;
				y += rh;
			}
			if (r == first)
				break; // not even one row fits beside the others: the next page
			acrossrows(&pg, s, w, left, markw, base, rowtop, first, r, m);
			left += textw + markw + GROUPGAP;
		}
		pages->push_back(std::move(pg));
		of->push_back(&s);
	} while (r < n);
}

// A sheet packed as a drill index plate: its marks in rows across, smallest first, each
// over its lines of text.
constexpr double PLATESIZE = 5.5;           // points: the lines under a mark
constexpr double PLATEGAP = 1.5 * PTPERMM;  // between neighbouring cells of a row
constexpr double UNDERGAP = 0.8 * PTPERMM;  // from a mark to its first line
constexpr double PLATEROWGAP = 2 * PTPERMM; // between the rows
constexpr double UNDERPITCH = (ASCENT + DESCENT) * PLATESIZE + 0.7; // points: lines clear

// platecell -- how wide row r's cell is: its mark or its widest line.
static double platecell(const chartsheet &s, std::size_t r, measurer m)
{
	double w = markheight(s, r);
	if (r < s.under.size())
		for (const std::string &t : s.under[r])
			w = std::max(w, width(m, t, PLATESIZE, false));
	return w;
}

// platepages -- the pages of a plate: rows of cells left to right, a row as high as its
// largest mark and the lines under it, as many rows as the page holds, then the next page.
static void platepages(const chartsheet &s, const paper &p, measurer m, std::vector<page> *pages,
                       std::vector<const chartsheet *> *of)
{
	double room = p.width - 2 * MARGIN;
	std::size_t n = s.cells.size(), lines = 0;
	for (const auto &u : s.under)
		lines = std::max(lines, u.size());
	double textband = UNDERGAP + static_cast<double>(lines) * UNDERPITCH;
	std::size_t r = 0;
	do {
		page pg;
		double bottom = calibration(&pg, p, m) - BLOCKGAP;
		double top = titles(&pg, s, r > 0, room, m);
		if (n == 0)
			pg.texts.push_back(
			        {MARGIN, top + ASCENT * BODYSIZE, BODYSIZE, false, NOROWS});
		std::size_t onpage = 0;
		while (r < n) {
			// the row: as many cells as the width holds
			std::size_t first = r;
			double x = 0, band = 0;
			for (; r < n; r++) {
				double w = platecell(s, r, m);
				if (r > first && x + w > room)
					break;
				x += w + PLATEGAP;
				band = std::max(band, markheight(s, r));
			}
			if (top + band + textband > bottom && onpage > 0) {
				r = first; // the next page
				break;
			}
			double left = MARGIN;
			for (std::size_t k = first; k < r; k++) {
				double w = platecell(s, k, m), h = markheight(s, k);
				double mid = left + w / 2;
				if (h > 0)
					pg.marks.push_back({mid - h / 2, top + (band - h) / 2, h, h,
					                    s.shape, false});
				double y = top + band + UNDERGAP;
				for (std::size_t i = 0; k < s.under.size() && i < s.under[k].size();
				     i++) {
					const std::string &t = s.under[k][i];
					pg.texts.push_back({mid - width(m, t, PLATESIZE, false) / 2,
					                    y + ASCENT * PLATESIZE, PLATESIZE,
					                    false, t});
					y += UNDERPITCH;
				}
				left += w + PLATEGAP;
			}
			top += band + textband + PLATEROWGAP;
			onpage += r - first;
		}
		pages->push_back(std::move(pg));
		of->push_back(&s);
	} while (r < n);
}

// How the rows of a sheet are spaced: the text's line pitch (of the size) and the clear
// space between neighbouring marks. The marks themselves are true size in either.
struct spacing {
	double leading, lineclear, rowgap; // line pitch: leading x size + lineclear
};
constexpr spacing NORMAL = {LEADING, 0, ROWGAP};
// tightened, still clear: the glyphs' own height and 0.7 pt, marks 0.6 mm apart
constexpr spacing TIGHT = {ASCENT + DESCENT, 0.7, 0.6 * PTPERMM};
constexpr double TIGHTSIZE = 8.5; // points: the rows' text when they tighten
constexpr double FEWROWS = 0.5;   // a last page whose rows fill less than this share of the
                                  // room looks left over: the rows are spread again

static double rowheight(const chartsheet &s, const columns &c, std::size_t r, spacing sp)
{
	double h = markheight(s, r);
	return std::max(sp.leading * c.size + sp.lineclear, h > 0 ? h + sp.rowgap : 0);
}

// pagebreaks -- the first row of each page, the rows standing from top down to bottom.
static std::vector<std::size_t> pagebreaks(const chartsheet &s, const columns &c, spacing sp,
                                           double top, double bottom)
{
	std::vector<std::size_t> first{0};
	double y = top;
	for (std::size_t r = 0, onpage = 0; r < s.cells.size(); r++, onpage++) {
		double rh = rowheight(s, c, r, sp);
		if (y + rh > bottom && onpage > 0) {
			first.push_back(r);
			y = top;
			onpage = 0;
		}
		y += rh;
	}
	return first;
}

// height -- how high rows from to to - 1 stand.
static double height(const chartsheet &s, const columns &c, spacing sp, std::size_t from,
                     std::size_t to)
{
	double h = 0;
	for (std::size_t r = from; r < to; r++)
		h += rowheight(s, c, r, sp);
	return h;
}

// fewonlast -- whether the last of several pages holds only a few rows: they fill less than
// FEWROWS of the room.
static bool fewonlast(const chartsheet &s, const columns &c, spacing sp,
                      const std::vector<std::size_t> &first, double room)
{
	std::size_t k = first.size();
	return k > 1 && height(s, c, sp, first[k - 1], s.cells.size()) < FEWROWS * room;
}

// spread -- rows moved from the end of the page before the last onto the last, while the
// last stands lower than that page and they still fit it.
static void spread(const chartsheet &s, const columns &c, spacing sp, double room,
                   std::vector<std::size_t> *first)
{
	std::size_t k = first->size(), n = s.cells.size();
	if (k < 2)
		return;
	std::size_t &last = (*first)[k - 1];
	double before = height(s, c, sp, (*first)[k - 2], last), after = height(s, c, sp, last, n);
	while (last > (*first)[k - 2] + 1) {
		double rh = rowheight(s, c, last - 1, sp);
		if (after + rh > room || after + rh > before - rh)
			break;
		before -= rh;
		after += rh;
		last--;
	}
}

// sheetpages -- the pages of one sheet, footers still to come. Where the last page would
// hold only a few rows, the rows tighten when that saves the page, else the last page takes
// more of the rows before it.
static void sheetpages(const chartsheet &s, const paper &p, measurer m, std::vector<page> *pages,
                       std::vector<const chartsheet *> *of)
{
	if (s.plate && p.poster) {
		platepages(s, p, m, pages, of);
		return;
	}
	if (s.across) {
		acrosspages(s, p, m, pages, of);
		return;
	}
	double room = p.width - 2 * MARGIN;
	columns c = fitcolumns(s, m, room);
	page probe; // where rows may go, the same on every page
	double bottom = calibration(&probe, p, m) - BLOCKGAP;
	double rowtop = header(&probe, s, c, false, room, m);
	spacing sp = NORMAL;
	std::vector<std::size_t> first = pagebreaks(s, c, sp, rowtop, bottom);
	if (fewonlast(s, c, sp, first, bottom - rowtop)) {
		columns tc = fitcolumns(s, m, room, std::min(c.size, TIGHTSIZE));
		page tprobe;
		double ttop = header(&tprobe, s, tc, false, room, m);
		std::vector<std::size_t> tight = pagebreaks(s, tc, TIGHT, ttop, bottom);
		if (tight.size() < first.size()) {
			sp = TIGHT;
			c = tc;
			first = tight;
		} else {
			spread(s, c, sp, bottom - rowtop, &first);
		}
	}
	first.push_back(s.cells.size());
	for (std::size_t k = 0; k + 1 < first.size(); k++) {
		page pg;
		calibration(&pg, p, m);
		double top = header(&pg, s, c, k > 0, room, m);
		if (s.cells.empty())
			pg.texts.push_back({MARGIN, top + ASCENT * c.size, c.size, false, NOROWS});
		for (std::size_t r = first[k]; r < first[k + 1]; r++) {
			double rh = rowheight(s, c, r, sp);
			row(&pg, s, c, r, top, rh, m);
			top += rh;
		}
		pages->push_back(std::move(pg));
		of->push_back(&s);
	}
}

std::vector<page> layout(const std::vector<chartsheet> &sheets, const paper &p,
                         const std::string &program, measurer m)
{
	std::vector<page> pages;
	std::vector<const chartsheet *> of; // the sheet of each page
	for (const auto &s : sheets)
		sheetpages(s, p, m, &pages, &of);
	double room = p.width - 2 * MARGIN;
	for (std::size_t i = 0; i < pages.size(); i++) {
		std::string footer = program + DOT + of[i]->source + DOT + "page " +
		                     std::to_string(i + 1) + " of " + std::to_string(pages.size());
		double top = p.height - MARGIN - LEADING * SMALLSIZE;
		line(&pages[i], m, footer, SMALLSIZE, false, room, &top);
	}
	return pages;
}

box textbox(const textitem &t, measurer m)
{
	return {t.x, t.y - ASCENT * t.size, t.x + width(m, t.text, t.size, t.bold),
	        t.y + DESCENT * t.size};
}

box markbox(const markitem &k)
{
	return {k.x, k.y, k.x + k.w, k.y + k.h};
}

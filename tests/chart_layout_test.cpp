// chart_layout_test.cpp: the chart's pages as geometry, without cairo: marks clear of one
// another and of all text, every row once and in order with the header on each page, the
// calibration bars exact, and the default paper in libpaper's order.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart/layout.h"
#include "chart/machinist.h"
#include "chart/paper.h"
#include "chart/rows.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/units.h"

namespace
{

constexpr double CLEAR = 0.5;            // points: what "not touching" means here
constexpr double LONGBAR = 60 * PTPERMM; // no mark but the calibration bars is this long
constexpr const char *PROGRAM = "gage-chart (TORVANEL) 1.0.0";

// wide -- a stand-in for the font, wider than DejaVu Sans for every ASCII text (its widest
// glyphs, W and m, are under 1.0 em; digits are 0.64 em), so that a layout clear under it
// is clear under the real font too.
double wide(void * /*ctx*/, const std::string &text, double size, bool bold)
{
	double em = 0;
	for (char c : text)
		em += c == 'W' || c == 'm' || c == 'M' ? 1.0 : bold ? 0.75 : 0.7;
	return em * size;
}

const measurer WIDE = {wide, nullptr};

bool apart(const box &a, const box &b)
{
	return a.x1 + CLEAR <= b.x0 || b.x1 + CLEAR <= a.x0 || a.y1 + CLEAR <= b.y0 ||
	       b.y1 + CLEAR <= a.y0;
}

bool inside(const box &b, const paper &p)
{
	return b.x0 >= 0 && b.y0 >= 0 && b.x1 <= p.width && b.y1 <= p.height;
}

// clearpage -- every mark keeps clear of every other mark and of all text, and no text runs
// into another; everything lies on the paper.
void clearpage(const page &pg, const paper &p)
{
	std::vector<box> texts, marks;
	for (const auto &t : pg.texts)
		texts.push_back(textbox(t, WIDE));
	for (const auto &k : pg.marks)
		marks.push_back(markbox(k));
	for (std::size_t i = 0; i < marks.size(); i++) {
		EXPECT_TRUE(inside(marks[i], p)) << "mark " << i;
		for (std::size_t j = i + 1; j < marks.size(); j++)
			EXPECT_TRUE(apart(marks[i], marks[j])) << "marks " << i << " and " << j;
		for (std::size_t j = 0; j < texts.size(); j++)
			EXPECT_TRUE(apart(marks[i], texts[j]))
			        << "mark " << i << " and text " << pg.texts[j].text;
	}
	for (std::size_t i = 0; i < texts.size(); i++) {
		EXPECT_TRUE(inside(texts[i], p)) << pg.texts[i].text;
		for (std::size_t j = i + 1; j < texts.size(); j++)
			EXPECT_TRUE(apart(texts[i], texts[j]))
			        << pg.texts[i].text << " and " << pg.texts[j].text;
	}
}

bool hastext(const page &pg, const std::string &text)
{
	return std::any_of(pg.texts.begin(), pg.texts.end(),
	                   [&](const textitem &t) { return t.text == text; });
}

// calibrated -- the page's two calibration bars are exactly 100 mm and 4 in by 3 mm, and no
// other mark is as long as 60 mm either way.
void calibrated(const page &pg)
{
	std::vector<double> lengths;
	for (const auto &k : pg.marks) {
		if (k.calibration) {
			EXPECT_EQ(MARKBAR, k.shape);
			EXPECT_DOUBLE_EQ(3 * 72 / 25.4, k.h);
			lengths.push_back(k.w);
		} else {
			EXPECT_LT(k.w, LONGBAR);
			EXPECT_LT(k.h, LONGBAR);
		}
	}
	ASSERT_EQ(2u, lengths.size());
	EXPECT_DOUBLE_EQ(100 * 72 / 25.4, lengths[0]);
	EXPECT_DOUBLE_EQ(4 * 72.0, lengths[1]);
	EXPECT_TRUE(hastext(pg, "100 mm"));
	EXPECT_TRUE(hastext(pg, "4 in"));
	EXPECT_TRUE(hastext(pg, PRINTLINE));
}

// rowsonce -- the sheet's rows come out on its pages once each and in order, each row's
// cells on one baseline and its mark (when drawn) at true scale beside them; each page
// carries the header, "(continued)" after the first, and the footer: the pages are first
// (from 1) on of total in the document.
void rowsonce(const chartsheet &s, const std::vector<page> &pages, std::size_t first = 1,
              std::size_t total = 0)
{
	if (total == 0)
		total = pages.size();
	std::size_t r = 0;
	for (std::size_t n = 0; n < pages.size(); n++) {
		const page &pg = pages[n];
		SCOPED_TRACE("page " + std::to_string(n + 1));
		EXPECT_TRUE(hastext(pg, s.name + (n > 0 ? " (continued)" : "")));
		// a sheet laid out across says what it is on its first page
		EXPECT_EQ(n == 0 || !s.across, hastext(pg, s.description));
		for (const auto &h : s.headings)
			EXPECT_TRUE(hastext(pg, h)) << h;
		std::string footer = std::string(PROGRAM) + " \u00b7 " + s.source +
		                     " \u00b7 page " + std::to_string(first + n) + " of " +
		                     std::to_string(total);
		EXPECT_TRUE(hastext(pg, footer)) << footer;
		std::size_t mark = 0;
		for (std::size_t t = 0; t < pg.texts.size(); t++) {
			// row r is its cells' texts in a row, all on one baseline
			std::size_t c = 0;
			while (r < s.cells.size() && c < s.cells[r].size() &&
			       t + c < pg.texts.size() && pg.texts[t + c].text == s.cells[r][c] &&
			       pg.texts[t + c].y == pg.texts[t].y)
				c++;
			if (r >= s.cells.size() || c < s.cells[r].size())
				continue;
			double d = s.sizes[r] * 72;
			if (d <= 0 || d > MAXMARK) { // listed, not drawn
				r++;
				continue;
			}
			while (mark < pg.marks.size() && pg.marks[mark].calibration)
				mark++;
			ASSERT_LT(mark, pg.marks.size()) << "row " << s.cells[r][0];
			const markitem &k = pg.marks[mark++];
			EXPECT_EQ(s.shape, k.shape);
			EXPECT_DOUBLE_EQ(d, k.h);
			EXPECT_DOUBLE_EQ(s.shape == MARKCIRCLE ? d : SHEETBAR, k.w);
			// the mark is centred on the row's text
			double mid = pg.texts[t].y - (ASCENT - DESCENT) / 2 * pg.texts[t].size;
			EXPECT_NEAR(mid, k.y + k.h / 2, 1e-9);
			r++;
		}
	}
	EXPECT_EQ(s.cells.size(), r) << "rows laid out of " << s.name;
}

// platedrawn -- a plate's pages: every row's mark once, true to scale, with its lines of
// text centred under it, every page headed by the sheet's name and carrying its footer.
void platedrawn(const chartsheet &s, const std::vector<page> &pages)
{
	std::vector<const markitem *> marks;
	for (std::size_t n = 0; n < pages.size(); n++) {
		EXPECT_TRUE(hastext(pages[n], s.name + (n > 0 ? " (continued)" : "")));
		for (const markitem &k : pages[n].marks)
			if (!k.calibration)
				marks.push_back(&k);
	}
	ASSERT_EQ(s.sizes.size(), marks.size());
	for (std::size_t r = 0; r < s.sizes.size(); r++) {
		const markitem &k = *marks[r];
		SCOPED_TRACE(s.under[r][0]);
		EXPECT_DOUBLE_EQ(s.sizes[r] * 72, k.w);
		EXPECT_DOUBLE_EQ(k.w, k.h);
		for (const std::string &t : s.under[r]) {
			bool under = false;
			for (const page &pg : pages)
				for (const textitem &x : pg.texts)
					under = under ||
					        (x.text == t && x.y > k.y + k.h &&
					         std::fabs(x.x +
					                   wide(nullptr, t, x.size, false) / 2 -
					                   (k.x + k.w / 2)) < 1e-6);
			EXPECT_TRUE(under) << t;
		}
	}
}

// lastrow -- the baseline of the last of the sheet's rows on each page: their first cells,
// in order; 0 for a page with none.
std::vector<double> lastrow(const chartsheet &s, const std::vector<page> &pages)
{
	std::vector<double> y;
	std::size_t r = 0;
	for (const page &pg : pages) {
		double here = 0;
		for (const textitem &t : pg.texts)
			if (r < s.cells.size() && !t.bold && t.text == s.cells[r][0] &&
			    t.size <= 10) {
				here = t.y;
				r++;
			}
		y.push_back(here);
	}
	return y;
}

chartsheet named(const GageTable &t, markshape shape, const char *name, figkind kind = FIGROUND)
{
	if (kind == FIGROUND && shape == MARKBAR)
		kind = FIGSHEET;
	chartsheet s = sheetfrom(t, shape, kind, defaultmatter(-1, kind));
	s.name = name;
	s.description = std::string("the test table ") + name;
	s.source = std::string(name) + ".dat";
	return s;
}

} // namespace

// Every shipped system, drawn the ways it can be, on both papers.
TEST(ChartLayout, ShippedSystemsClearAndComplete)
{
	for (int i = 0; i < NSYSTEMS; i++) {
		GageTable t;
		ASSERT_EQ(LOADOK, loadsystem(i, &t)) << SYSTEMS[i].name;
		for (markshape shape : {MARKCIRCLE, MARKBAR}) {
			if ((shape == MARKCIRCLE) != (SYSTEMS[i].kinds != SHEETKIND) &&
			    SYSTEMS[i].kinds != (WIREKIND | SHEETKIND))
				continue;
			for (const auto &p : PAPERS) {
				SCOPED_TRACE(std::string(SYSTEMS[i].name) + " on " + p.name +
				             (shape == MARKCIRCLE ? ", circles" : ", bars"));
				unsigned k = SYSTEMS[i].kinds;
				figkind kind = shape == MARKBAR      ? FIGSHEET
				               : (k & WIREKIND) != 0 ? FIGWIRE
				                                     : FIGROUND;
				chartsheet s = named(t, shape, SYSTEMS[i].name, kind);
				std::vector<page> pages = layout({s}, p, PROGRAM, WIDE);
				ASSERT_FALSE(pages.empty());
				for (const auto &pg : pages) {
					clearpage(pg, p);
					calibrated(pg);
				}
				rowsonce(s, pages);
			}
		}
	}
}

// No page of a system's chart holds only a few rows: the rows of the last page of several
// reach at least 40 % down it, and AWG and music wire fit one A4 page.
TEST(ChartLayout, NoPageOfAFewRows)
{
	for (int i = 0; i < NSYSTEMS; i++) {
		GageTable t;
		ASSERT_EQ(LOADOK, loadsystem(i, &t)) << SYSTEMS[i].name;
		markshape shape = SYSTEMS[i].kinds == SHEETKIND ? MARKBAR : MARKCIRCLE;
		for (const auto &p : PAPERS) {
			SCOPED_TRACE(std::string(SYSTEMS[i].name) + " on " + p.name);
			chartsheet s = named(t, shape, SYSTEMS[i].name);
			std::vector<page> pages = layout({s}, p, PROGRAM, WIDE);
			std::vector<double> y = lastrow(s, pages);
			if (y.size() > 1) {
				EXPECT_GE(y.back(), 0.4 * p.height);
			}
			for (const auto &pg : pages)
				clearpage(pg, p);
			rowsonce(s, pages);
			if ((std::strcmp(SYSTEMS[i].name, "awg") == 0 ||
			     std::strcmp(SYSTEMS[i].name, "musicwire") == 0) &&
			    std::strcmp(p.name, "A4") == 0) {
				EXPECT_EQ(1u, pages.size());
			}
		}
	}
}

// The cells of a row: designation, inches with 4 decimals and millimetres with 3, then the
// figures of list -l for the kind (as list -l prints them for AWG 0000, MSG 3 and a drill),
// and anything unprintable in a designation made harmless.
TEST(ChartLayout, RowCells)
{
	GageTable t{};
	t.count = 3;
	std::strcpy(t.entry[0].designation, "0000");
	t.entry[0].size = 0.46;
	std::strcpy(t.entry[1].designation, "\xc3\xa9t\x01");
	t.entry[1].size = 0.2391;
	std::strcpy(t.entry[2].designation, "40");
	t.entry[2].size = 0.0031;
	chartsheet w = sheetfrom(t, MARKCIRCLE, FIGWIRE, defaultmatter(-1, FIGWIRE));
	ASSERT_EQ((std::vector<std::string>{"gauge", "in", "mm", "mm\u00b2", "metric mm\u00b2"}),
	          w.headings);
	EXPECT_EQ((std::vector<bool>{false, true, true, true, true}), w.right);
	EXPECT_EQ((std::vector<std::string>{"0000", "0.4600", "11.684", "107.2", "120"}),
	          w.cells[0]);
	EXPECT_EQ("??t?", w.cells[1][0]);
	EXPECT_EQ((std::vector<std::string>{"40", "0.0031", "0.079", "0.004869", "0.5"}),
	          w.cells[2]);
	EXPECT_EQ((std::vector<double>{0.46, 0.2391, 0.0031}), w.sizes);
	EXPECT_NE(std::string::npos, w.basis.find("circle"));

	chartsheet s = sheetfrom(t, MARKBAR, FIGSHEET, defaultmatter(-1, FIGSHEET));
	ASSERT_EQ((std::vector<std::string>{"gauge", "in", "mm", "lb/ft\u00b2", "kg/m\u00b2",
	                                    "1/64 in"}),
	          s.headings);
	EXPECT_EQ((std::vector<std::string>{"??t?", "0.2391", "6.073", "9.999", "48.82", "15/64"}),
	          s.cells[1]);
	EXPECT_EQ("-", s.cells[2][5]); // under 1/128 in: no nearest 1/64
	EXPECT_NE(std::string::npos, s.basis.find("bar"));
	EXPECT_NE(std::string::npos, s.basis.find("41.82 lb/ft\u00b2 an inch"));

	chartsheet d = sheetfrom(t, MARKCIRCLE, FIGROUND, defaultmatter(-1, FIGROUND));
	ASSERT_EQ((std::vector<std::string>{"gauge", "in", "mm", "1/64 in"}), d.headings);
	EXPECT_EQ("15/64", d.cells[1][3]);
}

// Tables no shipped system has: one far too large to draw, an empty one, one of a hundred
// thick wires over many pages, and designations too long for the columns at the body size.
TEST(ChartLayout, Awkward)
{
	GageTable big{}, empty{}, many{}, longnames{};
	big.count = 3;
	const double bigsizes[] = {0.2, 3.0, 0.0}; // 3 in: over the 50 mm a mark may be
	for (int i = 0; i < 3; i++) {
		std::snprintf(big.entry[i].designation, NAMELEN, "B%d", i);
		big.entry[i].size = bigsizes[i];
	}
	many.count = MAXGAGE;
	longnames.count = 40;
	for (int i = 0; i < MAXGAGE; i++) {
		std::snprintf(many.entry[i].designation, NAMELEN, "%d", i);
		many.entry[i].size = 0.45 + i * 0.001;
		std::snprintf(longnames.entry[i].designation, NAMELEN, "WWWWWWWWWWWWWWWWW%02d",
		              i % 100);
		longnames.entry[i].size = 900 + i * 0.5; // a huge size: long cells, no mark
	}
	for (const auto &p : PAPERS) {
		SCOPED_TRACE(p.name);
		std::vector<chartsheet> sheets = {
		        named(big, MARKCIRCLE, "big"), named(empty, MARKBAR, "empty"),
		        named(many, MARKCIRCLE, "many"), named(longnames, MARKBAR, "long")};
		std::vector<page> pages = layout(sheets, p, PROGRAM, WIDE);
		for (const auto &pg : pages) {
			clearpage(pg, p);
			calibrated(pg);
		}
		// big: one page, one mark drawn, the 3 in row listed but not drawn, the zero
		// row with no mark at all
		ASSERT_GE(pages.size(), 5u);
		EXPECT_EQ(3u, pages[0].marks.size());
		EXPECT_TRUE(hastext(pages[0], "too large to draw"));
		EXPECT_TRUE(hastext(pages[0], "B1"));
		EXPECT_TRUE(hastext(pages[0], "B2"));
		// empty: a page of its own that says so
		EXPECT_TRUE(hastext(pages[1], "empty"));
		EXPECT_TRUE(hastext(pages[1], "(no gauges in this table)"));
		std::vector<page> manyp(pages.begin() + 2, pages.end());
		std::size_t nmany = 0;
		while (nmany < manyp.size() &&
		       (hastext(manyp[nmany], "many") || hastext(manyp[nmany], "many (continued)")))
			nmany++;
		EXPECT_GE(nmany, p.poster ? 2u : 5u); // 100 rows of 12 mm and more
		std::vector<page> longp(manyp.begin() + static_cast<std::ptrdiff_t>(nmany),
		                        manyp.end());
		manyp.resize(nmany);
		rowsonce(sheets[2], manyp, 3, pages.size());
		rowsonce(sheets[3], longp, 3 + nmany, pages.size());
	}
}

// The machinist's charts: the tap-drill chart's two sheets of figures, and every drill of the
// three series by size across the page.
TEST(ChartLayout, MachinistCharts)
{
	static GageTable series[NSERIES];
	drillsets d{};
	for (int k = 0; k < NSERIES; k++) {
		ASSERT_EQ(LOADOK,
		          loadsystem(seriessystem(static_cast<drillseries>(k)), &series[k]));
		d.t[k] = &series[k];
	}
	static threadtables tt;
	std::string why;
	ASSERT_TRUE(loadthreads(&tt, &why)) << why;

	chartsheet drills = drillsheet(d);
	ASSERT_EQ(435u, drills.cells.size());
	EXPECT_TRUE(drills.across);
	EXPECT_EQ("drill.dat, fraction.dat, metric.dat", drills.source);
	for (std::size_t r = 1; r < drills.sizes.size(); r++)
		EXPECT_LE(drills.sizes[r - 1], drills.sizes[r]) << drills.cells[r][0];
	static const struct {
		std::size_t row;
		std::vector<std::string> cells;
	} DRILLROWS[] = {
	        {0, {"80", "number", "0.0135", "0.343"}},
	        {434, {"1-1/2", "fraction", "1.5000", "38.100"}},
	};
	for (const auto &c : DRILLROWS)
		EXPECT_EQ(c.cells, drills.cells[c.row]);
	// equal sizes in series order: E before 1/4, 1/2 before 12.7
	auto at = [&](const char *name) {
		for (std::size_t r = 0; r < drills.cells.size(); r++)
			if (drills.cells[r][0] == name)
				return r;
		return drills.cells.size();
	};
	EXPECT_EQ(at("E") + 1, at("1/4"));
	EXPECT_EQ((std::vector<std::string>{"1/4", "fraction", "0.2500", "6.350"}),
	          drills.cells[at("1/4")]);
	EXPECT_EQ(at("1/2") + 1, at("12.7"));
	EXPECT_EQ((std::vector<std::string>{"6.8", "metric", "0.2677", "6.800"}),
	          drills.cells[at("6.8")]);
	EXPECT_EQ("letter", drills.cells[at("F")][1]);

	std::vector<chartsheet> taps = tapsheets(tt, d);
	ASSERT_EQ(2u, taps.size());
	EXPECT_EQ(43u, taps[0].cells.size());
	EXPECT_EQ(23u, taps[1].cells.size());
	// the clearance drills with their decimal sizes
	EXPECT_EQ((std::vector<std::string>{"1/4-20", "UNC", "#7", "0.2010", "5.105", "75",
	                                    "17/64 0.2656", "9/32 0.2813"}),
	          taps[0].cells[19]);
	EXPECT_EQ((std::vector<std::string>{"#0-80", "UNF", "3/64", "0.0469", "1.191", "81", "-",
	                                    "-"}),
	          taps[0].cells[0]);
	EXPECT_EQ((std::vector<std::string>{"M6x0.75", "0.75", "fine", "5.25 mm", "0.2067", "5.250",
	                                    "77", "6.4", "6.6", "7.0"}),
	          taps[1].cells[18]);
	EXPECT_EQ((std::vector<std::string>{"M18", "2.5", "coarse", "15.5 mm", "0.6102", "15.500",
	                                    "77", "-", "-", "-"}),
	          taps[1].cells[14]);
	for (const auto &s : taps) {
		EXPECT_FALSE(s.marks);
		EXPECT_EQ("tap drills", s.source);
	}

	for (const auto &p : PAPERS) {
		SCOPED_TRACE(p.name);
		// (how many pages depends on the font's widths: the chart test counts them in
		// DejaVu Sans; this stand-in is wider)
		std::vector<page> dp = layout({drills}, p, PROGRAM, WIDE);
		for (const auto &pg : dp) {
			clearpage(pg, p);
			calibrated(pg);
		}
		if (p.poster) {
			platedrawn(drills, dp); // a wall chart's paper: the plate
			EXPECT_EQ(std::strcmp(p.name, "A2") == 0, dp.size() == 1u);
		} else {
			EXPECT_GE(dp.size(), 5u);
			rowsonce(drills, dp);
		}
		std::vector<page> tp = layout(taps, p, PROGRAM, WIDE);
		for (const auto &pg : tp) {
			clearpage(pg, p);
			calibrated(pg);
			EXPECT_EQ(2u, pg.marks.size()); // the bars alone
			EXPECT_FALSE(hastext(pg, "true size"));
		}
		std::vector<page> first(tp.begin(), tp.begin() + 1),
		        second(tp.begin() + 1, tp.end());
		ASSERT_EQ(2u, tp.size());
		rowsonce(taps[0], first, 1, 2);
		rowsonce(taps[1], second, 2, 2);
	}
}

// An across sheet of many rows in few columns and of none: every row once, clear, and an
// empty one says so.
TEST(ChartLayout, AcrossAwkward)
{
	GageTable many{}, empty{};
	many.count = MAXROWS;
	for (int i = 0; i < MAXROWS; i++) {
		std::snprintf(many.entry[i].designation, NAMELEN, "%d", i);
		many.entry[i].size =
		        i % 50 == 49 ? 3.0 : 0.01 + i * 0.0015; // some too large to draw
	}
	for (const auto &p : PAPERS) {
		SCOPED_TRACE(p.name);
		chartsheet s = named(many, MARKCIRCLE, "many");
		s.across = true;
		chartsheet e = named(empty, MARKCIRCLE, "empty");
		e.across = true;
		std::vector<page> pages = layout({s, e}, p, PROGRAM, WIDE);
		ASSERT_GE(pages.size(), 2u);
		for (const auto &pg : pages) {
			clearpage(pg, p);
			calibrated(pg);
		}
		std::vector<page> sp(pages.begin(), pages.end() - 1);
		rowsonce(s, sp, 1, pages.size());
		EXPECT_TRUE(hastext(pages.back(), "(no gauges in this table)"));
		EXPECT_TRUE(hastext(pages[0], "too large to draw"));
	}
}

TEST(ChartLayout, SheetsInOrder)
{
	GageTable t{};
	t.count = 1;
	std::strcpy(t.entry[0].designation, "1");
	t.entry[0].size = 0.1;
	std::vector<page> pages =
	        layout({named(t, MARKBAR, "second"), named(t, MARKCIRCLE, "first")}, PAPERS[0],
	               PROGRAM, WIDE);
	ASSERT_EQ(2u, pages.size());
	EXPECT_TRUE(hastext(pages[0], "second"));
	EXPECT_TRUE(hastext(pages[1], "first"));
	EXPECT_TRUE(
	        hastext(pages[1], std::string(PROGRAM) + " \u00b7 first.dat \u00b7 page 2 of 2"));
}

static const struct {
	const char *opt, *env, *conf; // --paper, PAPERSIZE, /etc/papersize's text (nullptr: none)
	const char *paper;
	const char *warning;
} PAPERCASES[] = {
        {nullptr, nullptr, nullptr, "A4", ""},
        {"letter", "a4", "a4\n", "Letter", ""}, // --paper first
        {"A4", "letter", nullptr, "A4", ""},
        {nullptr, "Letter", "a4\n", "Letter", ""}, // then PAPERSIZE
        {nullptr, "", "letter\n", "Letter", ""},   // an empty PAPERSIZE is none
        {nullptr, nullptr, "# the default paper\n\n  letter  \n", "Letter", ""},
        {nullptr, nullptr, "# only a comment\n", "A4", ""},
        {nullptr, nullptr, "", "A4", ""},
        {nullptr, "legal", "letter\n", "A4",
         "unknown paper legal in PAPERSIZE (a4, letter, a3, a2 or tabloid): using A4"},
        {nullptr, nullptr, "a5\n", "A4",
         "unknown paper a5 in /etc/papersize (a4, letter, a3, a2 or tabloid): using A4"},
};

TEST(ChartPaper, DefaultOrder)
{
	for (const auto &c : PAPERCASES) {
		SCOPED_TRACE(std::string(c.opt ? c.opt : "-") + " " + (c.env ? c.env : "-") + " " +
		             (c.conf ? c.conf : "-"));
		std::string warning;
		const paper &p = choosepaper(c.opt, c.env, c.conf, &warning);
		EXPECT_STREQ(c.paper, p.name);
		EXPECT_EQ(c.warning, warning);
	}
	// the sizes themselves: 210 x 297 mm and 8.5 x 11 in, in points
	EXPECT_NEAR(595.2756, findpaper("a4")->width, 1e-4);
	EXPECT_NEAR(841.8898, findpaper("a4")->height, 1e-4);
	EXPECT_DOUBLE_EQ(612, findpaper("LETTER")->width);
	EXPECT_DOUBLE_EQ(792, findpaper("letter")->height);
	EXPECT_EQ(nullptr, findpaper("legal"));
}

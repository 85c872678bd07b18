// chart_test.cpp: gage chart end to end, read as a reader of the page would: pages and
// paper with pdfinfo, every row's figures with pdftotext, the calibration bars and a wire's
// circle measured in a 300 dpi rendering from pdftoppm; SVG and PNG files, PNG's resolution,
// and refusals that leave no file behind.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "cli/request.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "rungage.h"

namespace
{

constexpr double DPI = 300;            // of the renderings measured
constexpr double PXPERMM = DPI / 25.4; // 11.81 pixels a millimetre
constexpr double BARTOL = 0.005;       // the calibration bars: within 0.5 %
constexpr double CIRCLETOL = 1.5;      // pixels: a circle's edge, antialiased
constexpr const char *PROGRAM = "gage-chart (TORVANEL) 1.0.0";
constexpr const char *PRINTLINE =
        "Print at actual size (100 %, no fit to page): the bars must measure 100 mm and 4 in.";

// wire: AWG 0000 alone, 11.684 mm across; sheet: MSG 10 and 16
const char ONEWIRE[] = "0000,0.4600\nxx\n10,0.1345\n16,0.0598\n";

// have -- whether a program of that name is on PATH.
bool have(const char *tool)
{
	const char *path = std::getenv("PATH");
	std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
	std::string dir;
	while (std::getline(dirs, dir, ':'))
		if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0)
			return true;
	return false;
}

#define NEEDPOPPLER()                                                                              \
	do {                                                                                       \
		if (!have("pdfinfo") || !have("pdftotext") || !have("pdftoppm"))                   \
			GTEST_SKIP()                                                               \
			        << "poppler-utils (pdfinfo, pdftotext, pdftoppm) not installed";   \
	} while (0)

// tool -- the standard output of a program run with args (found on PATH); its standard
// error is dropped.
std::string tool(const std::vector<std::string> &args)
{
	std::vector<char *> argv;
	argv.reserve(args.size() + 1);
	for (const auto &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	int fd[2];
	if (pipe(fd) != 0)
		return "";
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	posix_spawn_file_actions_adddup2(&fa, fd[1], STDOUT_FILENO);
	posix_spawn_file_actions_addclose(&fa, fd[0]);
	posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
	pid_t pid = -1;
	int st = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
	posix_spawn_file_actions_destroy(&fa);
	close(fd[1]);
	std::string out;
	char buf[4096];
	ssize_t n;
	while (st == 0 && (n = read(fd[0], buf, sizeof buf)) > 0)
		out.append(buf, static_cast<std::size_t>(n));
	close(fd[0]);
	if (st == 0)
		waitpid(pid, &st, 0);
	return out;
}

std::string slurp(const std::string &path)
{
	std::ifstream f(path, std::ios::binary);
	std::stringstream s;
	s << f.rdbuf();
	return s.str();
}

// A scratch directory for the files a chart writes, removed with all in it.
struct scratch {
	std::string dir;
	scratch()
	{
		char t[] = "/tmp/chart_test.XXXXXX";
		if (mkdtemp(t) != nullptr)
			dir = t;
	}
	~scratch()
	{
		std::error_code ec;
		std::filesystem::remove_all(dir, ec);
	}
	scratch(const scratch &) = delete;
	scratch &operator=(const scratch &) = delete;
	std::string operator/(const std::string &name) const
	{
		return dir + "/" + name;
	}
	// names -- the entries, sorted, without . and ..
	std::vector<std::string> names() const
	{
		std::vector<std::string> n;
		DIR *d = opendir(dir.c_str());
		for (dirent *e; d != nullptr && (e = readdir(d)) != nullptr;)
			if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
				n.emplace_back(e->d_name);
		if (d != nullptr)
			closedir(d);
		std::sort(n.begin(), n.end());
		return n;
	}
};

// chart -- gage run with args (the command word and all) over GAGE.DAT dat.
gagerun chart(const std::vector<std::string> &args, const char *dat = ONEWIRE,
              const char *outpath = nullptr)
{
	gageopts o;
	o.data = dat;
	o.args = args;
	o.outpath = outpath;
	o.limitms = 60000; // a sanitized build draws slowly
	gagerun r;
	EXPECT_TRUE(rungage(o, &r)) << r.err;
	return r;
}

// info -- a field of pdfinfo's report ("Pages", "Page size").
std::string info(const std::string &pdf, const char *field)
{
	std::istringstream in(tool({"pdfinfo", pdf}));
	std::string line;
	while (std::getline(in, line))
		if (line.compare(0, std::strlen(field) + 1, std::string(field) + ":") == 0) {
			std::size_t v = line.find_first_not_of(' ', std::strlen(field) + 1);
			return v == std::string::npos ? "" : line.substr(v);
		}
	return "";
}

int pages(const std::string &pdf)
{
	return static_cast<int>(std::strtol(info(pdf, "Pages").c_str(), nullptr, 10));
}

// rowsin -- the first three words of each line of the text: the rows as pdftotext sees them.
std::vector<std::string> rowsin(const std::string &text)
{
	std::vector<std::string> rows;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line)) {
		std::istringstream w(line);
		std::string a, b, c;
		if (w >> a >> b >> c)
			rows.push_back(a.append(" ").append(b).append(" ").append(c));
	}
	return rows;
}

// A grey rendering, a byte a pixel, dark below half.
struct gray {
	int w = 0, h = 0;
	std::string px;
	bool dark(int x, int y) const
	{
		return static_cast<unsigned char>(px[static_cast<std::size_t>(y) * w + x]) < 128;
	}
};

// render -- page n of pdf at DPI, grey, as pdftoppm draws it.
gray render(const std::string &pdf, int n, const scratch &tmp)
{
	std::string base = tmp / ("page" + std::to_string(n));
	std::string page = std::to_string(n);
	tool({"pdftoppm", "-r", std::to_string(static_cast<int>(DPI)), "-gray", "-singlefile", "-f",
	      page, "-l", page, pdf, base});
	// sample header: "P5\n2480 3508\n255\n", then a byte a pixel
	std::string pgm = slurp(base + ".pgm");
	gray g;
	if (pgm.compare(0, 2, "P5") != 0)
		return g;
	char *end = nullptr;
	long w = std::strtol(pgm.c_str() + 2, &end, 10);
	long h = std::strtol(end, &end, 10);
	std::strtol(end, &end, 10); // the maximum value, 255
	std::size_t at = static_cast<std::size_t>(end - pgm.c_str()) + 1;
	if (w <= 0 || h <= 0 || pgm.size() < at + static_cast<std::size_t>(w * h))
		return g;
	g.w = static_cast<int>(w);
	g.h = static_cast<int>(h);
	g.px = pgm.substr(at);
	return g;
}

struct run {
	int y, x, len;
};

// runs -- the horizontal dark runs of g at least min pixels long.
std::vector<run> runs(const gray &g, int min)
{
	std::vector<run> out;
	for (int y = 0; y < g.h; y++)
		for (int x = 0; x < g.w;) {
			if (!g.dark(x, y)) {
				x++;
				continue;
			}
			int x0 = x;
			while (x < g.w && g.dark(x, y))
				x++;
			if (x - x0 >= min)
				out.push_back({y, x0, x - x0});
		}
	return out;
}

std::uint32_t be32(const std::string &s, std::size_t at)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; i++)
		v = v << 8 | static_cast<unsigned char>(s[at + i]);
	return v;
}

} // namespace

// The calibration bars on each page of a two-page chart, measured: 100 mm is 1181 pixels
// and 4 in 1200 at 300 dpi, each 3 mm high; nothing else dark runs 60 mm.
TEST(Chart, CalibrationBarsMeasure)
{
	NEEDPOPPLER();
	scratch tmp;
	gagerun r = chart({"chart", "awg", "-o", tmp / "awg.pdf"});
	ASSERT_EQ(0, r.status) << r.err;
	int n = pages(tmp / "awg.pdf");
	ASSERT_GE(n, 2);
	for (int p = 1; p <= n; p++) {
		SCOPED_TRACE("page " + std::to_string(p));
		gray g = render(tmp / "awg.pdf", p, tmp);
		ASSERT_GT(g.w, 0);
		int rows100 = 0, rows4 = 0;
		for (const run &k : runs(g, static_cast<int>(60 * PXPERMM))) {
			if (std::abs(k.len - 100 * PXPERMM) <= BARTOL * 100 * PXPERMM)
				rows100++;
			else if (std::abs(k.len - 4 * DPI) <= BARTOL * 4 * DPI)
				rows4++;
			else
				ADD_FAILURE() << "a dark run of " << k.len << " px at row " << k.y;
		}
		EXPECT_NEAR(3 * PXPERMM, rows100, 1.5); // 3 mm high: 35.4 px rows
		EXPECT_NEAR(3 * PXPERMM, rows4, 1.5);
	}
}

// AWG 0000's circle, measured across and down: 0.46 in is 138 pixels.
TEST(Chart, WireCircleTrueScale)
{
	NEEDPOPPLER();
	scratch tmp;
	gagerun r = chart({"chart", "wire", "-o", tmp / "w.pdf"});
	ASSERT_EQ(0, r.status) << r.err;
	gray g = render(tmp / "w.pdf", 1, tmp);
	ASSERT_GT(g.w, 0);
	run widest{0, 0, 0};
	for (const run &k : runs(g, 60)) // longer than any glyph, shorter than the bars
		if (k.len < 60 * PXPERMM && k.len > widest.len)
			widest = k;
	double d = 0.46 * DPI;
	EXPECT_NEAR(d, widest.len, CIRCLETOL);
	int x = widest.x + widest.len / 2, top = widest.y, bottom = widest.y;
	while (top > 0 && g.dark(x, top - 1))
		top--;
	while (bottom + 1 < g.h && g.dark(x, bottom + 1))
		bottom++;
	EXPECT_NEAR(d, bottom - top + 1, CIRCLETOL);
}

// Every row of every shipped system in the text of the PDF: designation, inches with four
// decimals and millimetres with three, one line each; the systems in the order named.
TEST(Chart, EveryRowInTheText)
{
	NEEDPOPPLER();
	scratch tmp;
	std::vector<std::string> args = {"chart", "-o", tmp / "all.pdf"};
	for (int i = NSYSTEMS - 1; i >= 0; i--) // the table's order reversed
		args.emplace_back(SYSTEMS[i].name);
	gagerun r = chart(args);
	ASSERT_EQ(0, r.status) << r.err;
	EXPECT_EQ("", r.err);
	std::vector<std::string> rows =
	        rowsin(tool({"pdftotext", "-layout", tmp / "all.pdf", "-"}));
	std::size_t at = 0; // rows of later systems come after earlier ones'
	for (int i = NSYSTEMS - 1; i >= 0; i--) {
		GageTable t;
		ASSERT_EQ(LOADOK, loadsystem(i, &t));
		for (int k = 0; k < t.count; k++) {
			std::string want = std::string(t.entry[k].designation) + " " +
			                   intext(t.entry[k].size) + " " +
			                   mmtext(t.entry[k].size, 3);
			std::size_t j = at;
			while (j < rows.size() && rows[j] != want)
				j++;
			EXPECT_LT(j, rows.size()) << SYSTEMS[i].name << ": " << want;
			if (j < rows.size())
				at = j + 1;
		}
	}
}

// Page count and size: a system too long for a page runs on with its header; the chart of
// several systems has their pages together; the paper from --paper, then PAPERSIZE.
TEST(Chart, PagesAndPaper)
{
	NEEDPOPPLER();
	scratch tmp;
	setenv("PAPERSIZE", "a4", 1);
	ASSERT_EQ(0, chart({"chart", "awg", "-o", tmp / "awg.pdf"}).status);
	ASSERT_EQ(0, chart({"chart", "msg", "-o", tmp / "msg.pdf"}).status);
	ASSERT_EQ(0, chart({"chart", "awg", "msg", "-o", tmp / "both.pdf"}).status);
	int awg = pages(tmp / "awg.pdf"), msg = pages(tmp / "msg.pdf");
	EXPECT_GE(awg, 2); // 44 rows and 12 mm circles
	EXPECT_GE(msg, 1);
	EXPECT_EQ(awg + msg, pages(tmp / "both.pdf"));
	EXPECT_EQ("595.276 x 841.89 pts (A4)", info(tmp / "awg.pdf", "Page size"));
	std::string second = tool({"pdftotext", "-f", "2", "-l", "2", tmp / "awg.pdf", "-"});
	EXPECT_NE(std::string::npos, second.find("awg (continued)"));
	EXPECT_NE(std::string::npos, second.find("gauge"));
	EXPECT_NE(std::string::npos, second.find(PRINTLINE));
	// the footer names the program and the data file, not its directory
	EXPECT_NE(std::string::npos, second.find(std::string(PROGRAM) + " \u00b7 awg.dat"));

	ASSERT_EQ(0, chart({"chart", "--paper", "letter", "awg", "-o", tmp / "l.pdf"}).status);
	EXPECT_EQ("612 x 792 pts (letter)", info(tmp / "l.pdf", "Page size"));
	setenv("PAPERSIZE", "Letter", 1);
	ASSERT_EQ(0, chart({"chart", "msg", "-o", tmp / "env.pdf"}).status);
	EXPECT_EQ("612 x 792 pts (letter)", info(tmp / "env.pdf", "Page size"));
	setenv("PAPERSIZE", "legal", 1);
	gagerun r = chart({"chart", "msg", "-o", tmp / "legal.pdf"});
	EXPECT_EQ(0, r.status);
	EXPECT_EQ("gage: unknown paper legal in PAPERSIZE (a4 or letter): using A4\n", r.err);
	EXPECT_EQ("595.276 x 841.89 pts (A4)", info(tmp / "legal.pdf", "Page size"));
	unsetenv("PAPERSIZE");
}

// What a page says it draws: the run's tables by their file, systems by their name; swg as
// circles when named and as bars when it is the run's sheet table. gage's own options
// before the command word reach the chart printer.
TEST(Chart, WhatEachPageDraws)
{
	NEEDPOPPLER();
	scratch tmp;
	mkdir((tmp / "sub").c_str(), 0755);
	std::ofstream(tmp / "sub/my.dat") << ONEWIRE;
	const struct {
		std::vector<std::string> args;
		std::vector<const char *> texts; // each in the text, in this order
	} CASES[] = {
	        {{"chart"},
	         {"wire", "the wire table of GAGE.DAT", "Each circle", "0000 0.4600", "sheet",
	          "Each bar", "10 0.1345"}},
	        {{"chart", "swg"}, {"British Imperial", "Each circle", "swg.dat"}},
	        {{"--sheet", "swg", "chart", "sheet"}, {"British Imperial", "Each bar", "swg.dat"}},
	        {{"-f", tmp / "sub/my.dat", "chart", "sheet"},
	         {"the sheet table of my.dat", "Each bar", "16 0.0598", PROGRAM, " my.dat "}},
	        {{"chart", "msg", "w"},
	         {"Manufacturers'", "Each bar", "msg.dat", "the wire table of GAGE.DAT"}},
	};
	for (const auto &c : CASES) {
		std::vector<std::string> args = c.args;
		args.insert(args.end(), {"-o", tmp / "c.pdf"});
		std::string trace;
		for (const auto &a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		gagerun r = chart(args);
		ASSERT_EQ(0, r.status) << r.err;
		// the columns' spacing squeezed to one space
		std::string text;
		for (char ch : tool({"pdftotext", "-layout", tmp / "c.pdf", "-"}))
			if (ch != ' ' || text.empty() || text.back() != ' ')
				text += ch;
		std::size_t at = 0;
		for (const char *t : c.texts) {
			std::size_t found = text.find(t, at);
			EXPECT_NE(std::string::npos, found) << t;
			if (found != std::string::npos)
				at = found;
		}
		EXPECT_EQ(std::string::npos, text.find(tmp.dir)); // a file by its name only
	}
}

// The machinist's charts: the tap-drill chart's figures with the tap drills' footer, and
// every drill by size in columns across, at most 12 A4 pages where a row a line took twenty;
// the largest drill's circle, 1-1/2 in, measured on the last page.
TEST(Chart, MachinistCharts)
{
	NEEDPOPPLER();
	scratch tmp;
	gagerun r = chart({"chart", "tap", "-o", tmp / "tap.pdf"});
	ASSERT_EQ(0, r.status) << r.err;
	EXPECT_EQ(2, pages(tmp / "tap.pdf"));
	std::string text;
	for (char ch : tool({"pdftotext", "-layout", tmp / "tap.pdf", "-"}))
		if (ch != ' ' || text.empty() || text.back() != ' ')
			text += ch;
	for (const char *want :
	     {"tap drills: unified inch threads", "1/4-20 UNC #7 0.2010 5.105 75 17/64 9/32\n",
	      "1-1/2-6 UNC 1-11/32 1.3438 34.131 72 - -\n", "tap drills \u00b7 page 1 of 2",
	      "tap drills: ISO metric threads",
	      "M6x0.75 0.75 fine 5.25 mm 0.2067 5.250 77 6.4 6.6 7.0\n",
	      "tap drills \u00b7 page 2 of 2"})
		EXPECT_NE(std::string::npos, text.find(want)) << want;

	for (const char *paper : {"a4", "letter"}) {
		SCOPED_TRACE(paper);
		r = chart({"chart", "--paper", paper, "drills", "-o", tmp / "drills.pdf"});
		ASSERT_EQ(0, r.status) << r.err;
		int n = pages(tmp / "drills.pdf");
		if (std::strcmp(paper, "a4") == 0) {
			EXPECT_LE(n, 12);
		}
		EXPECT_GE(n, 8);
		std::string all = tool({"pdftotext", "-layout", tmp / "drills.pdf", "-"});
		text.clear();
		for (char ch : all)
			if (ch != ' ' || text.empty() || text.back() != ' ')
				text += ch;
		for (const char *want :
		     {"80 number 0.0135 0.343", "E letter 0.2500 6.350",
		      "1/4 fraction 0.2500 6.350", "6.8 metric 0.2677 6.800",
		      "1-1/2 fraction 1.5000 38.100", "drill.dat, fraction.dat, metric.dat"})
			EXPECT_NE(std::string::npos, text.find(want)) << want;
		gray g = render(tmp / "drills.pdf", n, tmp);
		ASSERT_GT(g.w, 0);
		run widest{0, 0, 0};
		for (const run &k : runs(g, 60))
			if (k.len < 60 * PXPERMM && k.len > widest.len)
				widest = k;
		EXPECT_NEAR(1.5 * DPI, widest.len, CIRCLETOL);
	}
}

// The press brake chart: a row a gauge, thinnest first, with bend's own figures; msg without
// a system, and each sheet system's material class and force factor.
TEST(Chart, BendChart)
{
	NEEDPOPPLER();
	scratch tmp;
	static const struct {
		std::vector<std::string> args; // after "chart"
		std::vector<const char *> want;
	} CASES[] = {
	        {{"bend"},
	         {"bend: msg", "Inches, 90\u00b0 air bend: die V = 8 T",
	          "16 0.0598 0.5000 0.0781 0.45 0.1650 0.1109 4.112 120.0 0.3500\n",
	          "3 0.2391 2.0000 0.3125 0.45 0.6599 0.4433 16.44 479.7 1.4000\n", "msg.dat"}},
	        {{"bend", "stainless"}, {"bend: stainless", "16 0.0625 0.5000 0.0781 0.45 "}},
	        {{"bend", "aluminium"}, {"bend: aluminium", " 0.41 "}},
	        {{"bend", "galvanized", "--material", "304"},
	         {"(304 stainless)", // stainless's force: 1.5 x mild steel's
	          "16 0.0635 0.6250 0.0977 0.45 0.1983 0.1240 5.565 162.4 0.4375\n"}},
	};
	for (const auto &c : CASES) {
		std::vector<std::string> args = {"chart"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		args.insert(args.end(), {"-o", tmp / "bend.pdf"});
		SCOPED_TRACE(c.args[c.args.size() - 1]);
		gagerun r = chart(args);
		ASSERT_EQ(0, r.status) << r.err;
		EXPECT_EQ(1, pages(tmp / "bend.pdf"));
		std::string text;
		for (char ch : tool({"pdftotext", "-layout", tmp / "bend.pdf", "-"}))
			if (ch != ' ' || text.empty() || text.back() != ' ')
				text += ch;
		for (const char *want : c.want)
			EXPECT_NE(std::string::npos, text.find(want)) << want << "\n" << text;
		// thinnest first: 38 (or 30 for galvanized) before 3
		EXPECT_LT(text.find("\n3"), text.find("\n3 0.2"));
	}
}

// Standard output takes the PDF when it is no terminal; a terminal is refused.
TEST(Chart, StandardOutput)
{
	NEEDPOPPLER();
	scratch tmp;
	gagerun r = chart({"chart", "wire"});
	ASSERT_EQ(0, r.status) << r.err;
	EXPECT_EQ(0u, r.out.find("%PDF-"));
	std::ofstream(tmp / "out.pdf", std::ios::binary) << r.out;
	EXPECT_EQ(1, pages(tmp / "out.pdf"));

	int master = -1, slave = -1;
	ASSERT_EQ(0, openpty(&master, &slave, nullptr, nullptr, nullptr));
	r = chart({"chart", "awg"}, ONEWIRE, ttyname(slave));
	close(slave);
	close(master);
	EXPECT_EQ(1, r.status);
	EXPECT_EQ("gage: a PDF chart is no text for a terminal: give -o FILE or redirect it\n",
	          r.err);

	r = chart({"chart", "awg"}, ONEWIRE, "/dev/full");
	EXPECT_EQ(1, r.status);
	EXPECT_EQ("gage: cannot write standard output: No space left on device\n", r.err);
}

// SVG: a file a page, numbered when there are several; one page keeps the name given.
TEST(Chart, SvgPages)
{
	NEEDPOPPLER();
	scratch tmp;
	ASSERT_EQ(0, chart({"chart", "awg", "msg", "-o", tmp / "c.pdf"}).status);
	int n = pages(tmp / "c.pdf");
	gagerun r = chart({"chart", "awg", "msg", "-o", tmp / "c.svg"});
	ASSERT_EQ(0, r.status) << r.err;
	std::vector<std::string> want = {"c.pdf"};
	for (int i = 1; i <= n; i++)
		want.push_back("c-" + std::to_string(i) + ".svg");
	std::sort(want.begin(), want.end());
	EXPECT_EQ(want, tmp.names()); // and no temporary file left
	std::string first = slurp(tmp / "c-1.svg");
	EXPECT_EQ(0u, first.find("<?xml"));
	EXPECT_NE(std::string::npos, first.find("width=\"595.275591pt\" height=\"841.889764pt\""));

	ASSERT_EQ(0, chart({"chart", "wire", "-o", tmp / "one.SVG"}).status);
	EXPECT_NE(std::string::npos, slurp(tmp / "one.SVG").find("<svg"));
	EXPECT_FALSE(std::ifstream(tmp / "one-1.SVG").good());
}

// PNG: the size in pixels at --dpi, and a pHYs chunk right after the header that says
// so, with a good CRC; 300 dpi without --dpi.
TEST(Chart, PngResolution)
{
	scratch tmp;
	const struct {
		std::vector<std::string> dpi;
		std::uint32_t ppm, w, h; // pixels a metre; the A4 page in pixels
	} CASES[] = {
	        {{"--dpi", "150"}, 5906, 1240, 1754}, // 150 / 0.0254 = 5905.5
	        {{}, 11811, 2480, 3508},
	        {{"--dpi=1"}, 39, 8, 12},
	};
	for (const auto &c : CASES) {
		std::vector<std::string> args = {"chart", "--paper", "a4",
		                                 "wire",  "-o",      tmp / "c.png"};
		args.insert(args.end(), c.dpi.begin(), c.dpi.end());
		SCOPED_TRACE(std::to_string(c.ppm));
		gagerun r = chart(args);
		ASSERT_EQ(0, r.status) << r.err;
		std::string png = slurp(tmp / "c.png");
		ASSERT_GT(png.size(), 54u);
		EXPECT_EQ(0, png.compare(0, 8, "\x89PNG\r\n\x1a\n"));
		EXPECT_EQ(0, png.compare(12, 4, "IHDR"));
		EXPECT_EQ(c.w, be32(png, 16));
		EXPECT_EQ(c.h, be32(png, 20));
		EXPECT_EQ(9u, be32(png, 33));
		EXPECT_EQ(0, png.compare(37, 4, "pHYs"));
		EXPECT_EQ(c.ppm, be32(png, 41));
		EXPECT_EQ(c.ppm, be32(png, 45));
		EXPECT_EQ(1, png[49]); // per metre
		auto crc = crc32(0, reinterpret_cast<const Bytef *>(png.data() + 37), 13);
		EXPECT_EQ(crc, be32(png, 50));
		// the chunk is there once, and the file still ends as a PNG does
		EXPECT_EQ(png.find("pHYs"), png.rfind("pHYs"));
		EXPECT_EQ(png.size() - 8, png.rfind("IEND"));
	}
}

// Refusals: a usage error as every other (exit 2), a failed write in one line (exit 1), and
// in neither case a file left behind.
TEST(Chart, RefusalsLeaveNothing)
{
	scratch tmp;
	std::ofstream(tmp / "plain") << "x";
	mkdir((tmp / "taken.pdf").c_str(), 0755);
	const std::string names = "gauge systems: awg, msg, ";
	const struct {
		std::vector<std::string> args;
		int status;
		std::string err; // the whole of stderr; a usage error's hint starts with names
	} CASES[] = {
	        {{"chart", "zinc", "-o", tmp / "c.pdf"}, 2, "gage: unknown gauge system: zinc\n"},
	        {{"chart", "--dpi", "0", "-o", tmp / "c.png"},
	         2,
	         "gage: --dpi must be a whole number from 1 to 1200: 0\n"},
	        {{"chart", "--dpi", "1300", "-o", tmp / "c.png"},
	         2,
	         "gage: --dpi must be a whole number from 1 to 1200: 1300\n"},
	        {{"chart", "--paper", "legal", "-o", tmp / "c.pdf"},
	         2,
	         "gage: unknown paper: legal (a4 or letter)\n"},
	        {{"chart", "-o", tmp / "c.gif"},
	         2,
	         "gage: -o needs a file ending in .pdf, .svg or .png: " + tmp / "c.gif" + "\n"},
	        {{"chart", "awg", "-o", tmp / "none/c.pdf"},
	         1,
	         "gage: cannot write " + tmp / "none/c.pdf" + ": No such file or directory\n"},
	        {{"chart", "awg", "-o", tmp / "plain/c.svg"},
	         1,
	         "gage: cannot write " + tmp / "plain/c-1.svg" + ": Not a directory\n"},
	        {{"chart", "awg", "-o", tmp / "taken.pdf"},
	         1,
	         "gage: cannot write " + tmp / "taken.pdf" + ": Is a directory\n"},
	        {{"-f", tmp / "missing.dat", "chart", "-o", tmp / "c.pdf"},
	         1,
	         "gage: cannot open " + tmp / "missing.dat" + ": No such file or directory\n"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.args[1] + " " + c.args[2]);
		gagerun r = chart(c.args);
		EXPECT_EQ(c.status, r.status);
		if (c.status == 2) {
			EXPECT_EQ(0u, r.err.find(c.err)) << r.err;
			EXPECT_EQ(r.err.size() - std::strlen(TRYHELP) - 1, r.err.rfind(TRYHELP));
		} else {
			EXPECT_EQ(c.err, r.err);
		}
		EXPECT_EQ("", r.out);
		EXPECT_EQ((std::vector<std::string>{"plain", "taken.pdf"}), tmp.names());
	}
	EXPECT_EQ(0u, chart({"chart", "zinc"})
	                      .err.find("gage: unknown gauge system: zinc\ngage: " + names));
}

// gage-chart run by itself takes gage's arguments, chart and all, and nothing but chart.
TEST(Chart, RunDirectly)
{
	scratch tmp;
	const struct {
		std::vector<std::string> args;
		int status;
		std::string out, err;
	} CASES[] = {
	        {{"chart", "wire", "-o", tmp / "w.pdf"}, 0, "", ""},
	        {{"--version"}, 0, "gage (TORVANEL) 1.0.0\n", ""},
	        {{"size", "wire", "10"},
	         2,
	         "",
	         "gage: gage-chart draws charts only: gage-chart [OPTION]... chart [SYSTEM]...\n"},
	        {{"chart", "--dpi", "0"},
	         2,
	         "",
	         "gage: --dpi must be a whole number from 1 to 1200: 0\n" + std::string(TRYHELP) +
	                 "\n"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.args[0]);
		gageopts o;
		o.data = ONEWIRE;
		o.args = c.args;
		o.bin = GAGE_CHARTBIN;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(c.status, r.status);
		EXPECT_EQ(c.out, r.out);
		EXPECT_EQ(c.err, r.err);
	}
	EXPECT_EQ(0, slurp(tmp / "w.pdf").compare(0, 5, "%PDF-"));
}

// A chart stopped by a signal while it writes leaves its files whole or not at all: never a
// temporary file beside them.
TEST(Chart, SignalLeavesNoTemporary)
{
	scratch tmp;
	std::ofstream(tmp / "GAGE.DAT") << ONEWIRE;
	for (int ms : {30, 150, 400}) {
		SCOPED_TRACE(std::to_string(ms) + " ms");
		std::vector<std::string> args = {GAGE_CHARTBIN, "-f", tmp / "GAGE.DAT", "chart",
		                                 "awg",         "-o", tmp / "c.png"};
		std::vector<char *> argv;
		argv.reserve(args.size() + 1);
		for (auto &a : args)
			argv.push_back(a.data());
		argv.push_back(nullptr);
		pid_t pid = -1;
		ASSERT_EQ(0, posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ));
		usleep(static_cast<useconds_t>(ms) * 1000);
		kill(pid, SIGTERM);
		int st = 0;
		ASSERT_EQ(pid, waitpid(pid, &st, 0));
		EXPECT_TRUE(WIFSIGNALED(st) || (WIFEXITED(st) && WEXITSTATUS(st) == 0));
		for (const auto &n : tmp.names()) {
			if (n == "GAGE.DAT")
				continue;
			// c-1.png and c-2.png, each complete
			EXPECT_TRUE(n.size() == 7 && n.compare(0, 2, "c-") == 0 &&
			            n.compare(3, 4, ".png") == 0)
			        << n;
			std::string png = slurp(tmp / n);
			EXPECT_EQ(0, png.compare(0, 4, "\x89PNG")) << n;
			EXPECT_EQ(png.size() - 8, png.rfind("IEND")) << n;
		}
	}
}

// A system named by its shorthand or its beginning is drawn as by its name.
TEST(Chart, ShorthandNames)
{
	NEEDPOPPLER();
	scratch tmp;
	ASSERT_EQ(0, chart({"chart", "galv", "ss", "-o", tmp / "short.pdf"}).status);
	ASSERT_EQ(0, chart({"chart", "galvanized", "stainless", "-o", tmp / "long.pdf"}).status);
	std::string text = tool({"pdftotext", tmp / "short.pdf", "-"});
	EXPECT_EQ(0u, text.find("galvanized\n"));
	EXPECT_NE(std::string::npos, text.find("stainless\n"));
	EXPECT_EQ(tool({"pdftotext", tmp / "long.pdf", "-"}), text);
	EXPECT_EQ("gage: ambiguous gauge system: ste (steel, steelwire)\n"
	          "gage: gauge systems: awg, msg, galvanized, stainless, aluminium, swg, bwg, "
	          "steelwire, musicwire, drill, fraction, metric, screw; wire and sheet are the "
	          "run's "
	          "tables, tap and drills the machinist's charts\n"
	          "Try 'gage --help' for more information.\n",
	          chart({"chart", "ste", "-o", tmp / "x.pdf"}).err);
}

// threads_test.cpp: threads as people write them read apart, the thread tables' format, the
// percent of thread, and the answers by the tables and by rule, on the shipped data.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/threads.h"

namespace
{

// readfile -- a whole file, or "" when it cannot be read.
std::string readfile(const std::string &path)
{
	// The text stays empty when the open fails, so a caller cannot tell a missing file from an
	// empty one. data() turns both into a failure through its row count, and the reference test
	// through its count of 43 rows.
	std::string text;
	// Binary mode hands the parser the bytes as stored, carriage returns included.
	std::FILE *f = std::fopen(path.c_str(), "rb");
	if (f == nullptr)
		return text;
	char buf[4096];
	std::size_t n;
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		text.append(buf, n);
	std::fclose(f);
	return text;
}

// The shipped tables and drills, read from the source tree's data/.
struct shipped {
	// d holds pointers to the three GageTables of this same object, so a copy would still point
	// into the original. data() therefore hands out a reference to its one static object.
	threadtables tt{};
	GageTable drill{}, fraction{}, metric{};
	drillsets d{};
	// Tests assert this before they ask anything of the tables, so a failed load stops them
	// instead of giving a row of misleading wrong answers.
	bool ok = false;
};

// Loads everything on the first call and returns the same object afterwards. The file that failed
// is named only in the test that happens to call first; later tests see just ok == false.
const shipped &data()
{
	static shipped s;
	static bool done = false;
	if (done)
		return s;
	// Set before the loading starts, so a failed load is not tried again by the next test.
	done = true;
	// Starts true and is cleared by any failure. The loops carry on after one, so a single run
	// names each file that is bad.
	s.ok = true;
	// The enum value doubles as the index into tt.t, which is why later tests can write
	// tt.t[UNIFIEDTAPS] or tt.t[METRICCLEAR].
	for (int f = 0; f < NTHREADFILES; f++) {
		std::string path = std::string(GAGE_SRCDIR) + "/data/" +
		                   threadfilename(static_cast<threadfile>(f)) + ".dat";
		std::string why;
		// The row count is checked as well as the parse result: a table without rows would
		// otherwise count as loaded and every lookup in it would miss.
		if (!parsethreads(static_cast<threadfile>(f), readfile(path).c_str(), &s.tt.t[f],
		                  &why) ||
		    s.tt.t[f].count == 0) {
			ADD_FAILURE() << path << ": " << why;
			s.ok = false;
		}
	}
	// k picks the table, the file name and the slot in d.t together, so this list, names and the
	// series numbering must keep one order, and both lists need NSERIES entries.
	GageTable *tables[] = {&s.drill, &s.fraction, &s.metric};
	const char *names[] = {"drill", "fraction", "metric"};
	for (int k = 0; k < NSERIES; k++) {
		// loadpath fills two tables; only the first is kept here, and the second is a fresh one on
		// each pass.
		GageTable unused;
		std::string path = std::string(GAGE_SRCDIR) + "/data/" + names[k] + ".dat";
		if (loadpath(path.c_str(), tables[k], &unused, MAXROWS) != LOADOK) {
			ADD_FAILURE() << path;
			s.ok = false;
		}
		s.d.t[k] = tables[k];
	}
	return s;
}

} // namespace

// Thread spellings: what each text says, read apart before any table is asked.
static const struct {
	const char *text;
	threadform form;
	// Three parts between bars, where an empty part leaves its bar: M6 with no pitch is "M6||".
	// "#00-90" reads "#00|90|#-1": the diameter as text, the pitch, no label, then screw number
	// -1. Fractions come out reduced and mixed, so 2/8 is 1/4 and 5/4 is 1-1/4. For NOTHREAD rows
	// this text is not compared.
	const char *said; // diameter|pitch|label, and #N or bare N, as said() spells it
} SPELLINGS[] = {
        {"1/4-20", THREADFULL, "1/4|20|"},
        {"1/4-20 UNC", THREADFULL, "1/4|20|UNC"},
        {"1/4-20unc", THREADFULL, "1/4|20|UNC"},
        {"1/4-20  Unef", THREADFULL, "1/4|20|UNEF"},
        {"1/4\"-20", THREADFULL, "1/4|20|"},
        {"2/8-20", THREADFULL, "1/4|20|"},
        {"5/4-7", THREADFULL, "1-1/4|7|"},
        {"1-1/8-7", THREADFULL, "1-1/8|7|"},
        {"1-8", THREADFULL, "1|8|bare 1"},
        {"10-32", THREADFULL, "10|32|bare 10"},
        {"0-80", THREADFULL, "0|80|bare 0"},
        {"#10-32", THREADFULL, "#10|32|#10"},
        {"#10-32 UNF", THREADFULL, "#10|32|UNF#10"},
        {"#0-80", THREADFULL, "#0|80|#0"},
        {"#00-90", THREADFULL, "#00|90|#-1"},
        {"#000-120", THREADFULL, "#000|120|#-2"},
        {"#7-32", THREADFULL, "#7|32|#7"},
        {"1/4-20.0", THREADFULL, "1/4|20|"},
        {"2-4.5", THREADFULL, "2|4.5|bare 2"},
        {"M6", THREADFULL, "M6||"},
        {"m6", THREADFULL, "M6||"},
        {"M6x1", THREADFULL, "M6|1|"},
        {"M6X0.75", THREADFULL, "M6|0.75|"},
        {"M6 x 0.75", THREADFULL, "M6|0.75|"},
        {"M6 x0.750", THREADFULL, "M6|0.75|"},
        {"M1.6x0.35", THREADFULL, "M1.6|0.35|"},
        {"M6\xc3\x97"
         "1",
         THREADFULL, "M6|1|"},
        {"M40", THREADFULL, "M40||"},
        // a diameter with no threads per inch
        {"1/4", THREADDIAMETER, "1/4||"},
        {"#10", THREADDIAMETER, "#10||#10"},
        {"1-1/8", THREADDIAMETER, "1-1/8||"},
        {"1/4\"", THREADDIAMETER, "1/4||"},
        // no thread at all
        {"10", NOTHREAD, ""},
        {"0.25", NOTHREAD, ""},
        {"1/4-", NOTHREAD, ""},
        {"1/4-0", NOTHREAD, ""},
        {"1/0-20", NOTHREAD, ""},
        {"0/4-20", NOTHREAD, ""},
        {"1/4-20 UNX", NOTHREAD, ""},
        {"1/4-20x1", NOTHREAD, ""},
        {"1/4 - 20", NOTHREAD, ""},
        {"#-20", NOTHREAD, ""},
        {"#0000-80", NOTHREAD, ""},
        {"M", NOTHREAD, ""},
        {"M0", NOTHREAD, ""},
        {"M6x", NOTHREAD, ""},
        {"M6x0", NOTHREAD, ""},
        {"M6 x 1 mm", NOTHREAD, ""},
        // the pitch after a dash or a blank alone, as people write it too
        {"M6-1", THREADFULL, "M6|1|"},
        {"M6-1.0", THREADFULL, "M6|1|"},
        {"M6 1.0", THREADFULL, "M6|1|"},
        {"M6 - 1", NOTHREAD, ""},
        {"M6--1", NOTHREAD, ""},
        {"M1234567890", NOTHREAD, ""},
        {"", NOTHREAD, ""},
        {"abc", NOTHREAD, ""},
};

// Flattens a threadspec into one line so that a single comparison covers its fields. The M is put
// back from the metric flag, since diameter is held without it. A number written without # is
// marked bare because it may mean inches or a screw: ANSWERS has 1-8 as one inch and 1-64 as screw
// #1.
static std::string said(const threadspec &t)
{
	std::string s = (t.metric ? "M" : "") + t.diameter + "|" + t.pitch + "|" + t.label;
	if (t.numbered)
		s += "#" + std::to_string(t.screw);
	if (t.bare)
		s += "bare " + std::to_string(t.screw);
	return s;
}

TEST(Threads, Spellings)
{
	for (const auto &c : SPELLINGS) {
		SCOPED_TRACE(c.text);
		threadspec t;
		threadform f = parsethread(c.text, &t);
		EXPECT_EQ(c.form, f);
		// After NOTHREAD the spec's contents are not part of what is promised, so they are left
		// alone.
		if (f != NOTHREAD) {
			EXPECT_EQ(c.said, said(t));
		}
		// isthread must agree with THREADFULL alone: a diameter without a pitch, such as 1/4, is
		// not a thread to it.
		EXPECT_EQ(c.form == THREADFULL, isthread(c.text));
	}
}

TEST(Threads, MajorDiameters)
{
	static const struct {
		const char *text;
		// Numbered screws follow 0.060 + 0.013 x N inches: #10 is 0.060 + 0.130 = 0.1900, and #00,
		// held as -1, is 0.060 - 0.013 = 0.0470. A bare number is taken as inches at this stage,
		// so 1-8 gives 1.0000. The sign is part of what fixtext writes.
		const char *major; // inches, or mm for a metric thread, to 4 decimals
	} CASES[] = {
	        {"1/4-20", "+0.2500"}, {"1-1/8-7", "+1.1250"}, {"#10-32", "+0.1900"},
	        {"#7-32", "+0.1510"},  {"#00-90", "+0.0470"},  {"#000-120", "+0.0340"},
	        {"1-8", "+1.0000"},    {"M1.6", "+1.6000"},    {"M6x0.75", "+6.0000"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		threadspec t;
		ASSERT_EQ(THREADFULL, parsethread(c.text, &t));
		EXPECT_EQ(c.major, fixtext(t.major, 4));
	}
}

// The words of one thread that a shell split apart, for a question asked without a command.
TEST(Threads, Words)
{
	// n is how many leading words make up one thread, 0 when the first word starts none. A
	// trailing x without a pitch is not counted, so "M6 x" gives 1, and words after a complete
	// thread are left over: "M6 x 0.5 x 1" gives 3.
	static const struct {
		std::vector<const char *> words;
		int n;
	} CASES[] = {
	        {{"M6", "x", "0.75"}, 3},
	        {{"M6", "x", "0.75", "M8"}, 3},
	        {{"M6", "x0.75"}, 2},
	        {{"M6", "M8"}, 1},
	        {{"1/4-20", "UNC"}, 2},
	        {{"1/4-20", "UNC", "x"}, 2},
	        {{"1/4-20", "1/4-28"}, 1},
	        {{"10-32", "UNF"}, 2},
	        {{"1/4", "20"}, 0},
	        {{"M6", "x"}, 1},
	        {{"0.25"}, 0},
	        {{"M6", "x", "0.5", "x", "1"}, 3},
	};
	for (const auto &c : CASES) {
		std::string trace;
		for (const char *w : c.words)
			trace += std::string(w) + " ";
		SCOPED_TRACE(trace);
		EXPECT_EQ(c.n, threadwords(c.words.data(), static_cast<int>(c.words.size())));
	}
	// No words at all is a legal question, even with a null array.
	EXPECT_EQ(0, threadwords(nullptr, 0));
	// threadjoins asks whether the next word may continue the text so far, so a dangling x is
	// accepted here although threadwords would drop it. The pitch then joins "M6 x" in the next
	// check.
	EXPECT_TRUE(threadjoins("M6", "x"));
	EXPECT_TRUE(threadjoins("M6 x", "0.75"));
	EXPECT_TRUE(threadjoins("M6", "x0.75"));
	EXPECT_TRUE(threadjoins("1/4-20", "UNC"));
	// Once a pitch or a label is there, a second one does not join.
	EXPECT_FALSE(threadjoins("M6x1", "x"));
	EXPECT_FALSE(threadjoins("M6", "M8"));
	EXPECT_FALSE(threadjoins("1/4-20", "1/4-28"));
	EXPECT_FALSE(threadjoins("1/4-20 UNC", "UNF"));
}

// The thread tables' format: rows of fields, comments, blank lines, the end line.
TEST(Threads, TableFormat)
{
	static threadtable t;
	std::string why;
	// Row 1 has blanks at both ends and a carriage return, which must be trimmed from its first
	// and last fields. The line after ENDOFDATA has two fields and would be refused if it were
	// read.
	EXPECT_TRUE(parsethreads(UNIFIEDTAPS,
	                         "; a comment, with commas\n\n  1/4-20,0.2500,20,UNC,#7  \r\n"
	                         "#10-24,0.1900,24,UNC,#25\nENDOFDATA\nnot,read\n",
	                         &t, &why))
	        << why;
	// Fatal, because the checks below index both rows.
	ASSERT_EQ(2, t.count);
	EXPECT_STREQ("1/4-20", t.row[0].f[UTNAME]);
	EXPECT_STREQ("#7", t.row[0].f[UTDRILL]);
	EXPECT_STREQ("0.1900", t.row[1].f[UTMAJOR]);
	static const struct {
		threadfile f;
		const char *text;
		const char *why;
	} BAD[] = {
	        {UNIFIEDTAPS, "1/4-20,0.2500,20,UNC\n", "line 1: 4 fields, not 5"},
	        {UNIFIEDTAPS, ";\n1/4-20,0.2500,20,UNC,#7,x\n",
	         "line 2: more than 5 fields, not 5"},
	        {UNIFIEDTAPS, "1/4-20,0.25in,20,UNC,#7\n",
	         "line 1: field 2 is no plain decimal: 0.25in"},
	        {UNIFIEDTAPS, "1/4-20,,20,UNC,#7\n",
	         "line 1: field 2 is empty or longer than 19 characters"},
	        {METRICCLEAR, "M6,6.4,6.6,-7.0\n", "line 1: field 4 is no plain decimal: -7.0"},
	        {METRICCLEAR, "M6,6.4,6.6,12345678901234567890\n",
	         "line 1: field 4 is empty or longer than 19 characters"},
	};
	for (const auto &c : BAD) {
		SCOPED_TRACE(c.text);
		EXPECT_FALSE(parsethreads(c.f, c.text, &t, &why));
		EXPECT_EQ(c.why, why);
	}
	std::string many;
	// The <= writes one row too many, each valid by itself, so only the limit can refuse it. The
	// message below spells out 101 and 100 and has to change along with MAXTHREADROWS.
	for (int i = 0; i <= MAXTHREADROWS; i++)
		many += "M" + std::to_string(i + 1) + ",1,2,3\n";
	EXPECT_FALSE(parsethreads(METRICCLEAR, many.c_str(), &t, &why));
	EXPECT_EQ("line 101: more than 100 rows", why);
}

TEST(Threads, PercentOfThread)
{
	static const struct {
		// Each row sets either tpi or pitch and leaves the other null. The percent is (major -
		// drill) / (1.299038 x pitch) x 100, with 1 / TPI as the pitch: (0.25 - 0.201) x 20 /
		// 1.299038 = 0.7544, so 75. In the last two rows the drills differ by 0.0000000001 in and
		// fall on either side of the rounding step.
		const char *major, *drill, *tpi, *pitch;
		const char *percent;
	} CASES[] = {
	        {"0.25", "0.201", "20", nullptr, "75"},       // 75.44
	        {"0.25", "0.200787402", "20", nullptr, "76"}, // 5.1 mm
	        {"6", "5", nullptr, "1", "77"},               // 76.98
	        {"6", "5.25", nullptr, "0.75", "77"},         // 76.98
	        {"0.19", "0.159", "32", nullptr, "76"},       // 76.36
	        {"1", "0.875", "8", nullptr, "77"},           // 76.98
	        {"0.25", "0.25", "20", nullptr, "0"},
	        {"0.2", "0.16752405", "20", nullptr, "50"}, // 50 exactly
	        // 49.5 exactly, half up, and just below it
	        {"0.2", "0.1678488095", "20", nullptr, "50"},
	        {"0.2", "0.1678488096", "20", nullptr, "49"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(std::string(c.major) + " " + c.drill);
		exact tpi, pitch;
		if (c.tpi != nullptr) {
			ASSERT_TRUE(decimal(c.tpi, &tpi));
		}
		if (c.pitch != nullptr) {
			ASSERT_TRUE(decimal(c.pitch, &pitch));
		}
		EXPECT_EQ(c.percent, percentthread(constant(c.major), constant(c.drill),
		                                   c.tpi != nullptr ? &tpi : nullptr,
		                                   c.pitch != nullptr ? &pitch : nullptr));
	}
}

// The answers on the shipped tables: the tables' threads, threads by rule, and the refusals.
static const struct {
	const char *text;
	tapstatus status;
	// By rule, 1/4-24 aims at 0.25 - 0.974279 / 24 = 0.2094 in, and #4 at 0.2090 is nearest. A
	// metric thread aims at major - pitch: M7x0.35 at 6.65 mm, midway between 6.6 and 6.7, so the
	// smaller wins and cuts 0.4 / (1.299038 x 0.35) = 88%. M1x1 would aim at 0 and #0-8 below it,
	// hence TAPCOARSE.
	const char *answer; // title|tap drill name in percent %|metric drill or -|clearance row
} ANSWERS[] = {
        {"1/4-20", TAPOK, "1/4-20 UNC|#7 0.2010 5.105 75%|5.1mm 0.2008 76%|1/4"},
        {"1/4-20 unc", TAPOK, "1/4-20 UNC|#7 0.2010 5.105 75%|5.1mm 0.2008 76%|1/4"},
        {"10-32", TAPOK, "#10-32 UNF|#21 0.1590 4.039 76%|4.1mm 0.1614 70%|#10"},
        {"#10-24", TAPOK, "#10-24 UNC|#25 0.1495 3.797 75%|3.8mm 0.1496 75%|#10"},
        {"1-64", TAPOK, "#1-64 UNC|#53 0.0595 1.511 67%|1.45mm 0.0571 78%|-"},
        {"0-80", TAPOK, "#0-80 UNF|3/64 0.0469 1.191 81%|1.2mm 0.0472 79%|-"},
        {"1-8", TAPOK, "1-8 UNC|7/8 0.8750 22.225 77%|22.25mm 0.8760 76%|1"},
        {"1-12", TAPOK, "1-12 UNF|59/64 0.9219 23.416 72%|23.25mm 0.9154 78%|1"},
        {"1-1/8-7", TAPOK, "1-1/8-7 UNC|63/64 0.9844 25.003 76%|25.0mm 0.9843 76%|-"},
        {"5/8-11", TAPOK, "5/8-11 UNC|17/32 0.5313 13.494 79%|13.6mm 0.5354 76%|5/8"},
        {"1/4-28", TAPOK, "1/4-28 UNF|#3 0.2130 5.410 80%|5.5mm 0.2165 72%|1/4"},
        {"1-1/2-6", TAPOK, "1-1/2-6 UNC|1-11/32 1.3438 34.131 72%|-|-"},
        {"M6", TAPOK, "M6 x 1 coarse|5.0mm 0.1969 5.000 77%|-|M6"},
        {"m6x1", TAPOK, "M6 x 1 coarse|5.0mm 0.1969 5.000 77%|-|M6"},
        {"M6 x 0.75", TAPOK, "M6 x 0.75 fine|5.25mm 0.2067 5.250 77%|-|M6"},
        {"M7x0.75", TAPOK, "M7 x 0.75 fine|6.25mm 0.2461 6.250 77%|-|M7"},
        {"M8x1", TAPOK, "M8 x 1 fine|7.0mm 0.2756 7.000 77%|-|M8"},
        {"M8", TAPOK, "M8 x 1.25 coarse|6.8mm 0.2677 6.800 74%|-|M8"},
        {"M18", TAPOK, "M18 x 2.5 coarse|15.5mm 0.6102 15.500 77%|-|-"},
        // by rule: the drill nearest the target, the smaller on a tie
        {"1/4-24", TAPOK, "1/4-24 (by rule)|#4 0.2090 5.309 76%|5.3mm 0.2087 76%|1/4"},
        {"3/8-20", TAPOK, "3/8-20 (by rule)|21/64 0.3281 8.334 72%|8.3mm 0.3268 74%|3/8"},
        {"#7-32", TAPOK, "#7-32 (by rule)|#31 0.1200 3.048 76%|3.1mm 0.1220 71%|-"},
        {"1/2-28 UNEF", TAPOK,
         "1/2-28 UNEF (by rule)|15/32 0.4688 11.906 67%|11.8mm 0.4646 76%|1/2"},
        {"M6x0.5", TAPOK, "M6 x 0.5 (by rule)|5.5mm 0.2165 5.500 77%|-|M6"},
        {"M7x0.35", TAPOK, "M7 x 0.35 (by rule)|6.6mm 0.2598 6.600 88%|-|M7"}, // 6.65: a tie
        {"M20x1.5", TAPOK, "M20 x 1.5 (by rule)|18.5mm 0.7283 18.500 77%|-|M20"},
        // refusals
        {"M1x1", TAPCOARSE, ""},
        {"#0-8", TAPCOARSE, ""},
        {"2-4.5", TAPFAR, ""},
        {"M40x3", TAPFAR, ""},
        {"M0.5x0.1", TAPFAR, ""}, // below the smallest drill
        // a pitch so fine that the nearest drill is the major, or cuts more than all
        {"M6x0.05", TAPFINE, ""},
        {"M6x0.01", TAPFINE, ""},
        {"1/4-2000", TAPFINE, ""},
        {"M40", TAPNOTFOUND, ""},
        {"1/4", TAPNOTFOUND, ""},
        {"1/4-20 UNF", TAPNOTFOUND, ""},
        {"1/4-24 UNC", TAPNOTFOUND, ""}, // the tables give 1/4 UNC another pitch
        {"x", TAPNOTFOUND, ""},
};

// The separator depends on the text so far, not on the position: an empty first part leaves no
// separator behind, while an empty later part does.
static std::string joined(std::initializer_list<std::string> parts, const char *sep)
{
	std::string s;
	for (const std::string &p : parts) {
		if (!s.empty())
			s += sep;
		s += p;
	}
	return s;
}

static std::string figs(const drillfig &f)
{
	return joined({drillname(f, true), f.in, f.mm, f.percent + "%"}, " ");
}

TEST(Threads, Answers)
{
	const shipped &s = data();
	ASSERT_TRUE(s.ok);
	for (const auto &c : ANSWERS) {
		SCOPED_TRACE(c.text);
		tapanswer a;
		std::string why;
		tapstatus st = tapfor(s.tt, s.d, c.text, &a, &why);
		EXPECT_EQ(c.status, st) << why;
		if (st != TAPOK) {
			// Refusals that come from the rule must give a reason; a thread that is simply not
			// found must leave why empty.
			EXPECT_EQ(st == TAPNOTFOUND, why.empty()) << why;
			continue;
		}
		std::string clear = "-";
		// clearance is a row index, negative when there is no row. It belongs to the metric or the
		// unified clearance table according to a.metric, so reading it from the other table would
		// name a wrong size.
		if (a.clearance >= 0)
			clear = s.tt.t[a.metric ? METRICCLEAR : UNIFIEDCLEAR].row[a.clearance].f[0];
		std::string metric = "-";
		// No millimetre column here, unlike figs(), because a metric drill's name already says its
		// size.
		if (a.hasmetric)
			metric = joined({drillname(a.metricdrill, true), a.metricdrill.in,
			                 a.metricdrill.percent + "%"},
			                " ");
		EXPECT_EQ(c.answer, joined({a.title, figs(a.tap), metric, clear}, "|"));
	}
}

// The rule (the standard drill nearest major - 1.299038 x 0.75 / TPI, the smaller on a tie)
// gives every unified chart pick: asked of tables that hold no thread, every row of the
// reference comes out by rule with the reference's own drill.
TEST(Threads, RuleGivesEveryUnifiedPick)
{
	// With the error_code overload a missing directory yields false instead of an exception, and
	// the test can choose between failing and skipping. Under CI it fails, so a lost reference
	// cannot pass unnoticed.
	std::error_code ec;
	if (!std::filesystem::is_directory(GAGE_REFDIR, ec)) {
		if (std::getenv("CI") != nullptr)
			FAIL() << "reference tables missing at " GAGE_REFDIR " (CI is set)";
		GTEST_SKIP() << "reference tables not found at " GAGE_REFDIR;
	}
	const shipped &s = data();
	ASSERT_TRUE(s.ok);
	// Zeroed tables have no rows, so tapfor has nothing to find and must fall through to the rule;
	// byrule confirms it below.
	static threadtables none{};
	std::string text = readfile(std::string(GAGE_REFDIR) + "/unified-tap-drills.tsv");
	int rows = 0;
	// Starts after the header line. If the text is empty, find gives npos and adding 1 wraps to 0,
	// so the loop ends at once with no rows. A line is visited only if a newline ends it.
	for (std::size_t at = text.find('\n') + 1, nl;
	     (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
		std::string line = text.substr(at, nl - at);
		std::vector<std::string> f;
		// Splits at tabs and keeps empty fields, so column numbers stay fixed: field 0 is the
		// thread and field 4 the reference drill.
		for (std::size_t a = 0, tab;; a = tab + 1) {
			tab = line.find('\t', a);
			f.push_back(line.substr(a, tab == std::string::npos ? tab : tab - a));
			if (tab == std::string::npos)
				break;
		}
		ASSERT_GE(f.size(), 5u) << line;
		SCOPED_TRACE(f[0]);
		tapanswer a;
		std::string why;
		ASSERT_EQ(TAPOK, tapfor(none, s.d, f[0].c_str(), &a, &why)) << why;
		EXPECT_TRUE(a.byrule);
		EXPECT_EQ(f[4], drillname(a.tap, true));
		rows++;
	}
	// Without this count, a file that is empty or cut short would pass with little or nothing
	// compared.
	EXPECT_EQ(43, rows);
}

TEST(Threads, ScrewThreads)
{
	const shipped &s = data();
	ASSERT_TRUE(s.ok);
	static const struct {
		const char *screw;
		std::vector<std::string> threads;
	} CASES[] = {
	        {"10", {"#10-24", "#10-32"}},
	        {"0", {"#0-80"}},
	        {"1", {"#1-64", "#1-72"}},
	        {"12", {"#12-24", "#12-28"}},
	        {"000", {}},
	        {"00", {}},
	        {"14", {}},
	        {"7", {}},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.screw);
		// Room for eight row numbers, the same 8 that is passed as the limit; they index the
		// UNIFIEDTAPS table.
		int rows[8];
		int n = screwthreads(s.tt, c.screw, rows, 8);
		std::vector<std::string> got;
		got.reserve(static_cast<std::size_t>(n));
		for (int k = 0; k < n; k++)
			got.emplace_back(s.tt.t[UNIFIEDTAPS].row[rows[k]].f[UTNAME]);
		// Order counts as well as content. Sizes such as 00 and 7 can be read as threads but have
		// no rows in the table, so they give an empty list, not an error.
		EXPECT_EQ(c.threads, got);
	}
}

// fill_test.cpp: the shipped fill tables against the reference tables, row by row, and the
// fill code's readers of tables and of questions, its Note 7 count and its box count.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gage/fill.h"
#include "wiring/conductors.h"
#include "wiring/fill.h"
#include "wiring/insulation.h"

// The file is read in binary, so line ends reach the caller as they are on disk. False means that
// the file could not be opened, and *text is then left as it was; otherwise its old contents are
// replaced.
static bool slurp(const std::string &path, std::string *text)
{
	std::FILE *f = std::fopen(path.c_str(), "rb");
	if (f == nullptr)
		return false;
	char buf[4096];
	std::size_t n;
	text->clear();
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		text->append(buf, n);
	std::fclose(f);
	return true;
}

// lines -- the lines of a text that are rows: no comment (';' or '#' first), none blank.
static std::vector<std::string> rows(const std::string &text)
{
	std::vector<std::string> out;
	std::size_t at = 0;
	while (at < text.size()) {
		// A last line without a newline still counts: with no '\n' left, substr takes the rest of
		// the text and `at` jumps to its end, which stops the loop.
		std::size_t nl = text.find('\n', at);
		std::string line = text.substr(at, nl == std::string::npos ? nl : nl - at);
		at = nl == std::string::npos ? text.size() : nl + 1;
		if (!line.empty() && line[0] != ';' && line[0] != '#')
			out.push_back(line);
	}
	return out;
}

static std::vector<std::string> cells(const std::string &line)
{
	// Empty cells are kept, so n tabs give n + 1 cells: "a\t\tb" makes "a", "" and "b". The column
	// counts and the comparison of empty reference cells rest on this.
	std::vector<std::string> c;
	std::size_t at = 0;
	for (;;) {
		std::size_t tab = line.find('\t', at);
		c.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
		if (tab == std::string::npos)
			return c;
		at = tab + 1;
	}
}

// The tables as shipped, read as gage reads them.
struct shipped {
	filltables ft;
	conductortables ct;
	// Once false it stays false, since both loops stop on it; `why` then belongs to the first file
	// that failed. It is filled by the readers alone, so a file that could not be opened leaves it
	// empty.
	bool ok = true;
	std::string why;
	shipped()
	{
		// Each fill table is read into the same `ft`, one file after another. The && keeps
		// readfill from being called on a text that was not read.
		for (int f = 0; f < NFILLFILES && ok; f++) {
			std::string text;
			ok = slurp(std::string(GAGE_SRCDIR "/data/") + FILLFILES[f], &text) &&
			     readfill(static_cast<fillfile>(f), text, &ft, &why);
		}
		for (int f = 0; f < NTABFILES && ok; f++) {
			std::string text;
			ok = slurp(std::string(GAGE_SRCDIR "/data/") + TABFILES[f], &text) &&
			     readtab(static_cast<tabfile>(f), text, &ct, &why);
		}
	}
};

static const shipped &tables()
{
	// Built on the first call and shared, read only, by the tests after that. A failed load does
	// not throw, so a test must assert `ok` before it trusts any row or index from here.
	static const shipped t;
	return t;
}

TEST(FillTables, ShippedAsTheReference)
{
	// With an error code passed in, is_directory answers false for a missing directory instead of
	// throwing.
	std::error_code ec;
	if (!std::filesystem::is_directory(GAGE_REFDIR, ec)) {
		// Without the reference the test is merely skipped on a developer's machine, but fails
		// where CI is set, so that the comparison can't silently drop out there.
		if (std::getenv("CI") != nullptr)
			FAIL() << "reference tables missing at " GAGE_REFDIR " (CI is set)";
		GTEST_SKIP() << "reference tables not found at " GAGE_REFDIR;
	}
	ASSERT_TRUE(tables().ok) << tables().why;
	for (int f = 0; f < NFILLFILES; f++) {
		std::string file = FILLFILES[f];
		SCOPED_TRACE(file);
		std::string ref, ours;
		// The last four characters are cut off, so the names in FILLFILES need an extension of
		// three letters and its dot: x.dat is compared with x.tsv.
		std::string reference = file.substr(0, file.size() - 4) + ".tsv";
		ASSERT_TRUE(slurp(std::string(GAGE_REFDIR "/") + reference, &ref));
		ASSERT_TRUE(slurp(std::string(GAGE_SRCDIR "/data/") + file, &ours));
		std::vector<std::string> r = rows(ref), s = rows(ours);
		// Must come before s[0] is read. The equal sizes asserted below then make r[0], and each
		// s[i] in the loop, valid too.
		ASSERT_FALSE(s.empty());
		EXPECT_EQ(FILLHEADERS[f], s[0]);
		ASSERT_EQ(r.size(), s.size()) << "every reference row, and nothing else";
		std::vector<std::string> refhead = cells(r[0]), head = cells(s[0]);
		// Row 0 is the header. Data rows are paired by position, so the shipped table must keep
		// the reference's order as well as its contents.
		for (std::size_t i = 1; i < r.size(); i++) {
			SCOPED_TRACE(r[i]);
			std::vector<std::string> rc = cells(r[i]), sc = cells(s[i]);
			// Both counts are asserted before the cells are indexed; a row with a cell too few
			// would otherwise be read past its end.
			ASSERT_EQ(refhead.size(), rc.size());
			ASSERT_EQ(head.size(), sc.size());
			for (std::size_t k = 0; k < head.size(); k++) {
				// Columns are matched by header name and not by position, so a shipped table may
				// order them differently or leave some out. A shipped column that the reference
				// lacks fails below.
				std::size_t at = 0;
				while (at < refhead.size() && refhead[at] != head[k])
					at++;
				ASSERT_LT(at, refhead.size())
				        << "the reference has no field " << head[k];
				// Cells are compared as text, so 0.40 does not match 0.4. A cell left empty in the
				// reference has to be "-" in the shipped table.
				EXPECT_EQ(rc[at].empty() ? "-" : rc[at], sc[k]) << head[k];
			}
		}
	}
	const filltables &ft = tables().ft;
	// These counts are of parsed rows, and so also show that reading one file did not disturb the
	// rows of another. They have to change along with the tables.
	EXPECT_EQ(108u, ft.trades.size());
	EXPECT_EQ(112u, ft.insulated.size());
	EXPECT_EQ(7u, ft.allowances.size());
	EXPECT_EQ(24u, ft.boxes.size());
}

TEST(FillTables, ReaderRefusesWhatIsNoRow)
{
	// Each row is refused for what it holds on its own. Among the raceway rows, the first has 8
	// cells instead of 9, the second an unknown raceway, the third a fill area of 0.400 in a
	// raceway whose whole area is 0.304, and the last a negative area. Elsewhere the size 012 has
	// a leading zero and an allowance is 0.
	static const struct {
		fillfile f;
		const char *row;
	} BAD[] = {
	        {FILLPERCENT, "1 conductor or cable\t50"}, // no column of the raceway table
	        {FILLPERCENT, "3 conductors\t40"},
	        {FILLRACEWAYS, "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094"},
	        {FILLRACEWAYS, "XYZ\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094\t0.122"},
	        {FILLRACEWAYS, "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094\t0.400"},
	        {FILLRACEWAYS, "EMT\t1/2\t16\t0.622\t-0.304\t0.182\t0.161\t0.094\t0.122"},
	        {FILLINSULATED, "THHN\t12\t0.0133\t0.130\tmaybe"},
	        {FILLINSULATED, "THHN\t012\t0.0133\t0.130\tconfirmed"},
	        {FILLALLOWANCES, "12\t0"},
	        {FILLBOXES, "hexagonal\t4 x 1-1/4\t12.5"},
	};
	for (const auto &b : BAD) {
		SCOPED_TRACE(b.row);
		filltables t;
		std::string why;
		std::string text = std::string(FILLHEADERS[b.f]) + "\n" + b.row + "\n";
		EXPECT_FALSE(readfill(b.f, text, &t, &why));
		EXPECT_EQ("line 2: ", why.substr(0, 8));
	}
	filltables t;
	std::string why;
	// A header of two columns, where the rows of the box table have three, is refused, and so is a
	// text with no header at all.
	EXPECT_FALSE(readfill(FILLBOXES, "type\tin3\n", &t, &why));
	EXPECT_FALSE(readfill(FILLBOXES, "; only a comment\n", &t, &why));
	// a raceway's trade sizes grow
	std::string grow = std::string(FILLHEADERS[FILLRACEWAYS]) +
	                   "\nEMT\t3/4\t21\t0.824\t0.533\t0.320\t0.283\t0.165\t0.213\n"
	                   "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094\t0.122\n";
	EXPECT_FALSE(readfill(FILLRACEWAYS, grow, &t, &why));
	EXPECT_EQ("line 3: ", why.substr(0, 8));
}

static exact x(const char *s)
{
	// Figures are given as decimal text so that a limit such as 0.8 is met exactly and not through
	// a rounded double.
	return constant(s);
}

TEST(Fill, NoteSevenRoundsUpFromEightTenths)
{
	// The count is the whole part of allowed / area, plus one when the remainder is at least 0.8
	// of a conductor. 0.213 / 0.0133 is 16.02 and gives 16; 0.631 / 0.3505 is just over 1.80 and
	// gives 2; 0.7999 gives 0, so the rule can also decide between one conductor and none.
	static const struct {
		const char *allowed, *area;
		long n;
	} CASES[] = {
	        {"0.213", "0.0133", 16}, {"0.8", "1", 1},         {"0.7999", "1", 0},
	        {"2.8", "1", 3},         {"2.7999", "1", 2},      {"0.631", "0.3505", 2},
	        {"1", "1", 1},           {"0.0001", "3.3719", 0},
	};
	for (const auto &c : CASES)
		EXPECT_EQ(c.n, ofonesize(x(c.allowed), x(c.area))) << c.allowed << " / " << c.area;
}

TEST(Fill, MostOfOneSizeRechecksTwoAndOne)
{
	const filltables &ft = tables().ft;
	ASSERT_TRUE(tables().ok) << tables().why;
	// A trade size can be looked up by its inch name or by its metric number: 41 finds 1-1/2. The
	// result is an index, negative when there is none, so it is checked before the cast to an
	// unsigned type.
	int emt34 = findtrade(ft, RWEMT, "3/4"), emt112 = findtrade(ft, RWEMT, "41");
	ASSERT_GE(emt34, 0);
	ASSERT_GE(emt112, 0);
	EXPECT_EQ("1-1/2", ft.trades[static_cast<std::size_t>(emt112)].size);
	// Receives the fill condition under which the count was settled. A count of two or less can't
	// stand on the 40 % column, because two conductors are held to 31 % and one to 53 %. For area
	// 0.2679 in 3/4 EMT, 0.213 gives 0.795 and so none, but 0.283 / 0.2679 is 1.06 and admits one.
	// When not even one fits, the condition is still FILLONE.
	fillcond at;
	EXPECT_EQ(16, mostof(ft, emt34, x("0.0133"), false, &at)); // 12 THHN
	EXPECT_EQ(FILLMORE, at);
	EXPECT_EQ(1, mostof(ft, emt34, x("0.2679"), false, &at)); // 3/0 THHN: 0.795 at 40 %
	EXPECT_EQ(FILLONE, at);
	EXPECT_EQ(2, mostof(ft, emt112, x("0.3505"), false, &at)); // 2/0 RHH: 1.80 at 31 %
	EXPECT_EQ(FILLTWO, at);
	EXPECT_EQ(0, mostof(ft, emt34, x("1.3478"), false, &at)); // 1000 THHN: none
	EXPECT_EQ(FILLONE, at);
	EXPECT_EQ(24, mostof(ft, emt34, x("0.0133"), true, &at)); // a nipple: 0.320 / 0.0133
	EXPECT_EQ(FILLNIPPLE, at);
	// fillfor goes from a known count to its condition. A nipple overrides the count, even for a
	// single conductor.
	EXPECT_EQ(FILLONE, fillfor(1, false));
	EXPECT_EQ(FILLTWO, fillfor(2, false));
	EXPECT_EQ(FILLMORE, fillfor(3, false));
	EXPECT_EQ(FILLNIPPLE, fillfor(1, true));
}

// words -- a question's text as the command classes its words.
static std::vector<fillword> words(const char *text, command cmd)
{
	// The whole question goes in as one argument, so splitwords has to break it at the blanks.
	return fillwords(splitwords({text}), cmd);
}

TEST(Fill, ReadConduit)
{
	ASSERT_TRUE(tables().ok) << tables().why;
	// An insulation name covers the groups before it that have none yet; groups left without one
	// take the default, THHN here. A size without a count is one conductor, and asks for the most
	// that fit only if a trade size is given too: "emt 4 6" does, while "emt 4 1x6" and "emt 12"
	// do not.
	static const struct {
		const char *text;
		// False requires the raceway as the first word, so "3x12 emt" is refused. True lets it
		// stand at any place, which leaves a lone 4 in "3x12 4 emt" open to two readings, and that
		// is refused rather than guessed.
		bool anywhere;
		int status;
		const char *trade; // "" for none; else the why's beginning when status != 0
		const char *groups;
		bool most;
	} CASES[] = {
	        {"emt 3x12 4x10 thwn 8x8 xhhw", false, 0, "",
	         "3 x 12 AWG THWN, 4 x 10 AWG THWN, 8 x 8 AWG XHHW", false},
	        {"EMT 3x12 THWN-2 2x10", false, 0, "", "3 x 12 AWG THWN-2, 2 x 10 AWG THHN", false},
	        {"emt 4 6", false, 0, "4", "1 x 6 AWG THHN", true},
	        {"emt 4 1x6", false, 0, "4", "1 x 6 AWG THHN", false},
	        {"emt 12", false, 0, "", "1 x 12 AWG THHN", false},
	        {"emt 1 1/4 3x12", false, 0, "1-1/4", "3 x 12 AWG THHN", false},
	        {"emt 1-1/4 3 x 12", false, 0, "1-1/4", "3 x 12 AWG THHN", false},
	        {"emt 35 3X12", false, 0, "1-1/4", "3 x 12 AWG THHN", false},
	        {"emt 3 x 12", false, 0, "", "3 x 12 AWG THHN", false},
	        {"rigid 3x 12", false, 0, "", "3 x 12 AWG THHN", false},
	        {"pvc 1x250 kcmil xhhw 1x4 bare", false, 0, "",
	         "1 x 250 kcmil XHHW, 1 x 4 AWG bare", false},
	        {"sch80 2x12 1x10 solid bare", false, 0, "",
	         "2 x 12 AWG solid bare, 1 x 10 AWG solid bare", false},
	        {"lfnc-b 3/4 4/0 rhw-2", false, 0, "3/4", "1 x 4/0 AWG RHW-2", true},
	        {"9x12 3/4 emt", true, 0, "3/4", "9 x 12 AWG THHN", false},
	        {"12 10 emt", true, 0, "", "1 x 12 AWG THHN, 1 x 10 AWG THHN", false},
	        {"emt 3/4 12", true, 0, "3/4", "1 x 12 AWG THHN", true},
	        {"3x12 1 1/4 imc", true, 0, "1-1/4", "3 x 12 AWG THHN", false},
	        {"3x12 4 emt", true, 2, "4 is a trade size or a conductor", "", false},
	        {"3/4 1-1/4 emt 3x12", true, 2, "two trade sizes", "", false},
	        {"foo 3x12", false, 2, "unknown raceway: foo", "", false},
	        {"3x12 emt", false, 2, "unknown raceway: 3x12", "", false},
	        {"emt rmc 3x12", false, 2, "two raceways", "", false},
	        {"emt", false, 2, "EMT: which conductors?", "", false},
	        {"emt 3/4", false, 2, "3/4 EMT: which conductors?", "", false},
	        {"emt thhn 3x12", false, 2, "thhn: names the conductors before it", "", false},
	        {"emt 3x12 thhn thwn", false, 2, "thwn: names the conductors before it", "", false},
	        {"emt 3x12 nm-b", false, 2, "nm-b is a cable", "", false},
	        {"emt 3x12 uf", false, 2, "uf is a cable", "", false},
	        {"emt 0x12", false, 2, "0x12: a count of conductors is 1 to 9999", "", false},
	        {"emt 10000x12", false, 2, "10000x12: a count", "", false},
	        {"emt 3x13", false, 2, "13: not a conductor size", "", false},
	        {"emt 3x250", false, 2, "250: not a conductor size", "", false},
	        {"emt 3xx", false, 2, "x: not a conductor size", "", false},
	        {"emt 12 use", false, 2, "use: not a conductor group", "", false},
	        {"emt 12 solid", false, 2, "solid: not a conductor group", "", false},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		conduitq q;
		std::string why;
		int st = readconduit(tables().ft, tables().ct, words(c.text, CMDCONDUIT),
		                     c.anywhere, INSTHHN, &q, &why);
		// Fatal on purpose: after an unexpected status neither q nor why would mean what the
		// checks below take them to mean.
		ASSERT_EQ(c.status, st) << why;
		if (st != READOK) {
			// Only the beginning of the message is compared, so its ending can be reworded freely.
			EXPECT_EQ(c.trade, why.substr(0, std::string(c.trade).size())) << why;
			continue;
		}
		// A negative trade means that no trade size was given, and must not be used as an index.
		EXPECT_EQ(c.trade,
		          q.trade < 0 ? ""
		                      : tables().ft.trades[static_cast<std::size_t>(q.trade)].size);
		std::string names;
		// Groups are joined in the order asked, so the comparison also catches groups that were
		// swapped or merged.
		for (const group &g : q.groups)
			names += (names.empty() ? "" : ", ") + groupname(g);
		EXPECT_EQ(c.groups, names);
		EXPECT_EQ(c.most, q.most);
	}
}

TEST(Fill, AreasOfTheTablesRows)
{
	const shipped &t = tables();
	ASSERT_TRUE(t.ok) << t.why;
	static const struct {
		const char *text, *area; // "" area: not tabled, *why's beginning in why
		const char *why;
	} CASES[] = {
	        {"emt 12 rhh", "0.0353", ""}, // with its outer covering
	        {"emt 12 thw", "0.0181", ""}, // TW, THHW, THW, THW-2
	        {"emt 6 rhw", "0.1041", ""},  // not the row without the covering
	        {"emt 4/0 xhh", "0.3197", ""},
	        {"emt 4 bare", "0.042", ""}, // Table 8, stranded
	        {"emt 10 solid bare", "0.008", ""},
	        {"emt 18 thhn", "",
	         "18 AWG THHN: the table of insulated conductors has THHN from 14 AWG to 1000 "
	         "kcmil only"},
	        {"emt 2000kcmil thhn", "", "2000 kcmil THHN"},
	        {"emt 6 solid bare", "", "6 AWG solid bare: the conductor table has no such row"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		conduitq q;
		std::string why, text;
		// The area is asked of groups[0], so each text must yield a group. In "emt 4 bare" the 4
		// therefore has to be read as the conductor and not as the trade size.
		ASSERT_EQ(READOK, readconduit(t.ft, t.ct, words(c.text, CMDCONDUIT), false, INSTHHN,
		                              &q, &why))
		        << why;
		exact area;
		const insulatedrow *row;
		bool ok = conductorarea(t.ft, t.ct, q.groups[0], &area, &text, &row, &why);
		// A case without an area is one that conductorarea must refuse; its reason is then checked
		// instead.
		EXPECT_EQ(c.area[0] != '\0', ok) << why;
		if (ok)
			EXPECT_EQ(c.area, text);
		else
			EXPECT_EQ(c.why, why.substr(0, std::string(c.why).size()));
	}
}

TEST(Fill, ReadBoxAndCount)
{
	const shipped &t = tables();
	ASSERT_TRUE(t.ok) << t.why;
	// At 2.25 in3 for each 12 AWG allowance, the first case is 4 conductors, 1 for the grounds, 1
	// for the clamps and 2 for the device: 8 x 2.25 = 18. Looped conductors count double: "2x12
	// loop 2x14" is 4 x 2.25 + 2 x 2.00 = 13. A repeated stud counts once, so two studs and a
	// hickey add 2 allowances. In the fourth case one "device" is the item and the other the kind
	// of box.
	static const struct {
		const char *text;
		// 0 is a question that was read, 1 one that is understood but outside the tables, such as
		// 4 AWG conductors, and 2 one that can't be read as a box question.
		int status;
		const char *in3; // the volume needed, or the why's beginning
		const char *box; // the box read, "" for none
	} CASES[] = {
	        {"4x12 2x12 ground clamps device", 0, "18", ""},
	        {"4x12 device", 0, "13.5", ""},
	        {"4x12 2 devices", 0, "18", ""},
	        {"4x12 device 3x2x3-1/2 device", 0, "13.5", "device 3 x 2 x 3-1/2"},
	        {"4 x 1-1/2 square 4x12", 0, "9", "square 4 x 1-1/2"},
	        {"4x12 4-11/16x2-1/8 square", 0, "9", "square 4-11/16 x 2-1/8"},
	        {"4x14 4x2-1/8 octagon", 0, "8", "round/octagonal 4 x 2-1/8"},
	        {"4x14 3-3/4x2x2-1/2 masonry", 0, "8", "masonry box 3-3/4 x 2 x 2-1/2"},
	        {"4x14 fs", 0, "8", "FS single cover"},
	        {"4x14 fd multiple cover", 0, "8", "FD multiple cover"},
	        {"2x12 loop 2x14", 0, "13", ""},
	        {"9x12 ground", 0, "5.0625", ""},     // 1 + 5/4 allowances
	        {"4x12 ground", 0, "2.25", ""},       // up to four: one
	        {"5x12 ground", 0, "2.8125", ""},     // a quarter more
	        {"grounds 2x14 2x10", 0, "11.5", ""}, // one of the largest
	        {"4x12 stud stud hickey", 0, "13.5", ""},
	        {"2x14 1x6 clamps", 0, "14", ""}, // the largest conductor
	        {"4x12 21 in3", 0, "9", ""},
	        {"4x12 4x3-1/2 square", 1, "square 4x3-1/2: not a box of the table", ""},
	        {"4x12 square", 2, "square: which box?", ""},
	        {"4x4", 1, "4 AWG: box fill counts 18 to 6 AWG", ""},
	        {"4x250kcmil", 1, "250 kcmil: box fill counts 18 to 6 AWG", ""},
	        {"clamps device", 2, "box needs the conductors entering it", ""},
	        {"loop 2x12", 2, "loop: after its conductors", ""},
	        {"2x12 ground grounds", 2, "grounds: the grounds are counted once", ""},
	        {"4x12 fs fd", 2, "two boxes", ""},
	        {"4x12 fs 21in3", 2, "a box and a volume", ""},
	        {"4x12 tape", 2, "tape: not a box item", ""},
	        {"4x12 0 devices", 2, "0: a count of devices", ""},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		boxq q;
		std::string why;
		int st = readbox(t.ft, t.ct, words(c.text, CMDBOX), &q, &why);
		ASSERT_EQ(c.status, st) << why;
		if (st != READOK) {
			EXPECT_EQ(c.in3, why.substr(0, std::string(c.in3).size())) << why;
			continue;
		}
		std::vector<boxline> lines;
		exact need;
		// `need` comes from the conductors and items alone. A box or a volume in the question does
		// not change it: "4x12 21 in3" still needs 9.
		boxfill(t.ft, q, &lines, &need);
		// Compared by value, not as text, so 18 and 18.00 are equal. The six decimals serve only
		// the failure message.
		EXPECT_EQ(0, compare(x(c.in3), need)) << plaindecimal(need, 6);
		EXPECT_EQ(c.box,
		          q.box < 0 ? "" : boxname(t.ft.boxes[static_cast<std::size_t>(q.box)]));
	}
}

TEST(Fill, SmallestBoxOfEachKind)
{
	const filltables &ft = tables().ft;
	ASSERT_TRUE(tables().ok) << tables().why;
	// on equal volumes the table's first: FD single cover before FS multiple cover
	int b = smallestbox(ft, BOXFSFD, x("18"));
	ASSERT_GE(b, 0);
	EXPECT_EQ("FD single cover", boxname(ft.boxes[static_cast<std::size_t>(b)]));
	// The volume asked for is a minimum that a box may meet exactly: 42 is found and 42.01 is not,
	// which makes 42 the largest square box tabled. -1 means that no box of the kind is big
	// enough.
	EXPECT_EQ(-1, smallestbox(ft, BOXSQUARE, x("42.01")));
	b = smallestbox(ft, BOXSQUARE, x("42"));
	ASSERT_GE(b, 0);
	EXPECT_EQ("square 4-11/16 x 2-1/8", boxname(ft.boxes[static_cast<std::size_t>(b)]));
	b = smallestbox(ft, BOXDEVICEBOX, x("10.1"));
	ASSERT_GE(b, 0);
	EXPECT_EQ("device 4 x 2-1/8 x 1-1/2", boxname(ft.boxes[static_cast<std::size_t>(b)]));
}

// request -- argv of a command line's words, parsed.
static request parsed(std::vector<const char *> words)
{
	// parseargs expects the program's name in front, as in main's argv. `words` is a copy, so the
	// case it came from keeps its own list. The vector ends with this function, but the strings
	// are literals and outlive it, so a request may go on pointing at them.
	words.insert(words.begin(), "gage");
	return parseargs(static_cast<int>(words.size()), words.data());
}

TEST(Fill, ParsedAsConduitOrBox)
{
	// With no command named, the words decide: a raceway makes a conduit question, a box item a
	// box question, and both together are a usage error. `anyorder` is set in just these unnamed
	// cases. `inputs` counts neither the command's name nor the options. An option that does not
	// fit the command, such as --nipple with box, is a usage error.
	static const struct {
		std::vector<const char *> argv;
		command cmd;
		bool anyorder;
		std::size_t inputs;
	} CASES[] = {
	        {{"conduit", "emt", "3x12"}, CMDCONDUIT, false, 2},
	        {{"conduit", "emt", "3/4", "-"}, CMDCONDUIT, false, 3}, // "-" the command's own
	        {{"9x12", "3/4", "emt"}, CMDCONDUIT, true, 3},
	        {{"-t", "EMT", "3/4", "12"}, CMDCONDUIT, true, 3},
	        {{"box", "4x12", "device"}, CMDBOX, false, 2},
	        {{"4x12", "device"}, CMDBOX, true, 2},
	        {{"4x12", "Clamps"}, CMDBOX, true, 2},
	        {{"4x12", "device", "emt"}, CMDUSAGE, false, 0},
	        {{"--insulation", "nope", "conduit", "emt", "12"}, CMDUSAGE, false, 0},
	        {{"--nipple", "box", "4x12"}, CMDUSAGE, false, 0},
	        {{"-f", "x.dat", "box", "4x12"}, CMDUSAGE, false, 0},
	        {{"--wire", "swg", "conduit", "emt", "12"}, CMDUSAGE, false, 0},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.argv[0]);
		request rq = parsed(c.argv);
		EXPECT_EQ(c.cmd, rq.cmd) << rq.message;
		// A usage error carries no question, so its order and inputs are not checked.
		if (c.cmd == CMDUSAGE)
			continue;
		EXPECT_EQ(c.anyorder, rq.anyorder);
		EXPECT_EQ(c.inputs, rq.inputs.size());
	}
	request rq = parsed({"--insulation", "XHHW-2", "--nipple", "conduit", "emt", "12"});
	// The insulation is kept in two forms: the resolved type, and the text as it was typed.
	EXPECT_EQ(INSXHHW2, rq.insulationi);
	EXPECT_TRUE(rq.nipple);
	EXPECT_STREQ("XHHW-2", rq.insulation);
}

// What the rows must make together, and one row alone against its own figures: each fault
// named on the line where it shows.
TEST(FillTables, ReaderNamesWhatIsWrong)
{
	// Three rows that are each good by themselves, so that a refusal can come only from how they
	// are combined.
	static const char EMT12[] = "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094\t0.122\n";
	static const char EMT34[] = "EMT\t3/4\t21\t0.824\t0.533\t0.320\t0.283\t0.165\t0.213\n";
	static const char RMC12[] = "RMC\t1/2\t16\t0.632\t0.314\t0.188\t0.166\t0.097\t0.125\n";
	static const struct {
		fillfile f;
		std::string rows, why;
	} CASES[] = {
	        {FILLRACEWAYS, "", "no rows: the table is empty"},
	        {FILLRACEWAYS, std::string(EMT12) + RMC12 + EMT34,
	         "line 4: out of order: a raceway's trade sizes must rise, smallest first, its "
	         "rows "
	         "together"},
	        // the 40 % column and the 31 % column swapped
	        {FILLRACEWAYS, "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.122\t0.094\n",
	         "line 2: the fill columns out of their order (60, 53, 40, 31 % of the area)"},
	        // the area and the diameter swapped, and an area past the diameter's square
	        {FILLINSULATED, "THHN\t12\t0.130\t0.0133\tconfirmed\n",
	         "line 2: an area that is not that of its diameter (pi/4 x d^2)"},
	        {FILLINSULATED, "THHN\t12\t0.0133\t0.0650\tconfirmed\n",
	         "line 2: an area that is not that of its diameter (pi/4 x d^2)"},
	        {FILLINSULATED,
	         "THHN\t10\t0.0211\t0.164\tconfirmed\nTHHN\t12\t0.0133\t0.130\tconfirmed\n",
	         "line 3: out of order: a type's sizes must rise, smallest first, in area as in "
	         "name"},
	        {FILLALLOWANCES, "14\t2.00\n16\t1.75\n",
	         "line 3: out of order: the sizes must rise, smallest first, and their volumes "
	         "with "
	         "them"},
	        {FILLALLOWANCES, "16\t2.00\n14\t1.75\n",
	         "line 3: out of order: the sizes must rise, smallest first, and their volumes "
	         "with "
	         "them"},
	        {FILLPERCENT, "2 conductors or cables\t31\n2 conductors or cables\t31\n",
	         "line 3: a condition tabled twice"},
	        {FILLBOXES, "square\t4 x 1-1/4\t18.0\nsquare\t4 x 1-1/4\t21.0\n",
	         "line 3: a box tabled twice"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.rows);
		filltables t;
		std::string why;
		EXPECT_FALSE(
		        readfill(c.f, std::string(FILLHEADERS[c.f]) + "\n" + c.rows, &t, &why));
		// The whole message is compared here, not just its beginning, so any change to the
		// reader's wording must be made in these cases too.
		EXPECT_EQ(c.why, why);
	}
}

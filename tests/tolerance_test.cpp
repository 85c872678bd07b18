// tolerance_test.cpp: the tolerance files' reader, measured thicknesses as exact decimals,
// and which bands hold a thickness in which order, on small tables made here.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gauges/exact.h"
#include "gauges/systems.h"
#include "gauges/tolerance.h"
#include "gauges/units.h"

static const struct {
	const char *line;
	bool ok;
	const char *designation;
	finishkind fin;
	double lo, hi;
} BANDS[] = {
        {"16,hot,0.0538,0.0658", true, "16", FINHOT, 0.0538, 0.0658},
        {"16,cold,0.0548,0.0648", true, "16", FINCOLD, 0.0548, 0.0648},
        {"17,galvanized,0.0525,0.0625", true, "17", FINGALV, 0.0525, 0.0625},
        {"7/0,hot,.5,1", true, "7/0", FINHOT, 0.5, 1},
        {"16,hot,0.05,0.05", true, "16", FINHOT, 0.05, 0.05}, // a band of one size
        {"1234567890123456789,hot,0.05,0.06", true, "1234567890123456789", FINHOT, 0.05, 0.06},
        {"12345678901234567890,hot,0.05,0.06", false, "", FINHOT, 0, 0}, // 20 characters
        {"16,warm,0.05,0.06", false, "", FINHOT, 0, 0},
        {"16,Hot,0.05,0.06", false, "", FINHOT, 0, 0}, // the words are lower case
        {"16,hot,0.06,0.05", false, "", FINHOT, 0, 0}, // the least above the greatest
        {"16,hot,0,0.05", false, "", FINHOT, 0, 0},
        {"16,hot,-0.01,0.05", false, "", FINHOT, 0, 0},
        {"16,hot,1e-2,0.05", false, "", FINHOT, 0, 0}, // plain decimals only
        {"16,hot,0.05 ,0.06", false, "", FINHOT, 0, 0},
        {"16,hot,0.05,0.06.1", false, "", FINHOT, 0, 0},
        {"16,hot,.,0.06", false, "", FINHOT, 0, 0},
        {"16,hot,0.05", false, "", FINHOT, 0, 0},
        {"16,hot,0.05,0.06,", false, "", FINHOT, 0, 0},
        {",hot,0.05,0.06", false, "", FINHOT, 0, 0},
        {"16,,0.05,0.06", false, "", FINHOT, 0, 0},
        {"", false, "", FINHOT, 0, 0},
};

TEST(Tolerance, ParseBand)
{
	for (const auto &c : BANDS) {
		SCOPED_TRACE(c.line);
		band b{};
		ASSERT_EQ(c.ok, parseband(c.line, &b));
		if (!c.ok)
			continue;
		EXPECT_STREQ(c.designation, b.designation);
		EXPECT_EQ(c.fin, b.fin);
		EXPECT_EQ(c.lo, b.lo);
		EXPECT_EQ(c.hi, b.hi);
	}
}

// readtext -- readbands on a text as a file.
static loadstatus readtext(const std::string &text, bandtable *t, int *bad)
{
	std::FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
	if (f == nullptr)
		return LOADERROR;
	loadstatus st = readbands(f, t, bad);
	std::fclose(f);
	return st;
}

TEST(Tolerance, ReadBands)
{
	static bandtable t;
	const std::string longline = "16,hot,0.05,0." + std::string(120, '0') + "6\n";
	const struct {
		std::string text;
		loadstatus st;
		int count, bad;
	} FILES[] = {
	        {"", LOADOK, 0, 0},
	        {"; comment\n\n  16,hot,0.0538,0.0658  \r\n16,cold,0.0548,0.0648", LOADOK, 2, 0},
	        {"; a comment, 0.05\n16,hot,0.0538,0.0658\n16,bad\n17,hot,1,2\n", LOADERROR, 1, 3},
	        // one finish of one gauge twice: which would it be?
	        {"16,hot,0.05,0.06\n16,cold,0.05,0.06\n16,hot,0.05,0.07\n", LOADERROR, 2, 3},
	        {"16,hot,0.05,0.06\n" + longline, LOADERROR, 1, 2},
	        {"16,hot,0.05,0.06\n" + std::string(127 - 13, ';') + "\n", LOADOK, 1, 0},
	};
	for (const auto &c : FILES) {
		SCOPED_TRACE(c.text);
		int bad = -1;
		EXPECT_EQ(c.st, readtext(c.text, &t, &bad));
		EXPECT_EQ(c.count, t.count);
		EXPECT_EQ(c.bad, bad);
	}
	int bad = -1;
	ASSERT_EQ(LOADOK, readtext("16,hot,0.0538,0.0658\n16,cold,0.0548,0.0648\n", &t, &bad));
	EXPECT_EQ(&t.b[1], bandfor(t, "16", FINCOLD));
	EXPECT_EQ(nullptr, bandfor(t, "16", FINGALV));
	EXPECT_EQ(nullptr, bandfor(t, "17", FINHOT));
}

// exactly -- whether a text read as a thickness is exactly the decimal want (inches).
static bool exactly(const char *text, bool mm, const char *want)
{
	double inches;
	if (parsethick(text, mm, &inches) != THICKOK)
		return false;
	exact w;
	if (!decimal(want, &w))
		return false;
	return compare(measured(text, mm, inches).value, w) == 0;
}

TEST(Tolerance, MeasuredExactly)
{
	const struct {
		const char *text;
		bool mm;
		const char *inches; // a plain decimal, exactly the value
	} CASES[] = {
	        {"0.0575", false, "0.0575"},
	        {"+.0575", false, "0.0575"},
	        {"5.75e-2", false, "0.0575"},
	        {"575E-4in", false, "0.0575"},
	        {"0.000575e+2 \"", false, "0.0575"},
	        {"0.0575in", true, "0.0575"}, // a unit wins over --mm
	        {"1/16", false, "0.0625"},
	        {"1/16 inch", true, "0.0625"},
	        {"3/32in", false, "0.09375"},
	        {"1.4605 mm", false, "0.0575"}, // 1.4605 / 25.4 exactly
	        {"1.4605", true, "0.0575"},
	        {"1.4605MM", false, "0.0575"},
	        {"0.0524999999999999999999999999", false, "0.0524999999999999999999999999"},
	        {"12.7mm", false, "0.5"},
	        {"5e0", false, "5"},
	        {"1-1/8", false, "1.125"}, // a mixed number is inches, with --mm too
	        {"1-1/8", true, "1.125"},
	        {"0-1/16\"", false, "0.0625"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		EXPECT_TRUE(exactly(c.text, c.mm, c.inches));
	}
	// a millimetre reading that is no finite decimal of inches: x 25.4 gives it back
	double inches;
	ASSERT_EQ(THICKOK, parsethick("1.46", true, &inches));
	exact back = mul(measured("1.46", true, inches).value, constant("25.4"));
	EXPECT_EQ(0, compare(back, constant("1.46")));
	// past what is read exactly, the double it reads as
	std::string longtext = "0.0575" + std::string(500, '0') + "1";
	ASSERT_EQ(THICKOK, parsethick(longtext.c_str(), false, &inches));
	exact d;
	ASSERT_TRUE(ofdouble(inches, &d));
	EXPECT_EQ(0, compare(measured(longtext.c_str(), false, inches).value, d));
}

// Two small systems: A with hot and cold bands, B with one galvanized band a gauge.
static GageTable ta, tb;
static bandtable ba, bb;

static void fixture()
{
	static const struct {
		const char *d;
		double size;
	} A[] = {{"10", 0.0700}, {"11", 0.0600}, {"12", 0.0500}},
	  B[] = {{"20", 0.0600}, {"21", 0.0550}};
	ta.count = 0;
	for (const auto &e : A) {
		std::strcpy(ta.entry[ta.count].designation, e.d);
		ta.entry[ta.count++].size = e.size;
	}
	tb.count = 0;
	for (const auto &e : B) {
		std::strcpy(tb.entry[tb.count].designation, e.d);
		tb.entry[tb.count++].size = e.size;
	}
	int bad;
	// 11 and 12 are as far from 0.055 as each other; 99 has no row and is never answered
	ASSERT_EQ(LOADOK, readtext("12,cold,0.0450,0.0560\n12,hot,0.0400,0.0600\n"
	                           "11,hot,0.0500,0.0700\n11,cold,0.0550,0.0650\n"
	                           "10,hot,0.0650,0.0750\n99,hot,0.01,0.1\n",
	                           &ba, &bad));
	ASSERT_EQ(LOADOK, readtext("20,galvanized,0.0550,0.0650\n21,galvanized,0.0500,0.0600\n",
	                           &bb, &bad));
}

// rowsof -- the rows for a thickness text, as "system gauge finish diff" joined by " | ".
static std::string rowsof(const char *text)
{
	const tolsource src[] = {{0, &ta, &ba}, {1, &tb, &bb}};
	double inches;
	if (parsethick(text, false, &inches) != THICKOK)
		return "?";
	std::string s;
	for (const tolrow &r : tolrows(src, 2, measured(text, false, inches))) {
		const GageTable *t = src[r.src].t;
		s += std::string(s.empty() ? "" : " | ") + (r.src == 0 ? "A " : "B ") +
		     t->entry[r.entry].designation + " " + finishname(r.b->fin) + " " +
		     fixtext(r.diff, 4);
	}
	return s;
}

TEST(Tolerance, RowsInOrder)
{
	fixture();
	const struct {
		const char *text;
		const char *rows;
	} CASES[] = {
	        // equal distances: system order, then hot before cold, then table order
	        {"0.055", "B 21 galvanized +0.0000 | A 11 hot rolled +0.0050 | "
	                  "A 12 hot rolled -0.0050 | A 11 cold rolled +0.0050 | "
	                  "A 12 cold rolled -0.0050 | B 20 galvanized +0.0050"},
	        // the ends are inside; a hair outside is outside
	        {"0.0650", "A 10 hot rolled +0.0050 | A 11 hot rolled -0.0050 | "
	                   "A 11 cold rolled -0.0050 | B 20 galvanized -0.0050"},
	        {"0.06500000000000000000001", "A 10 hot rolled +0.0050 | A 11 hot rolled -0.0050"},
	        {"0.0449999999999999999999", "A 12 hot rolled +0.0050"},
	        {"13/200", "A 10 hot rolled +0.0050 | A 11 hot rolled -0.0050 | "
	                   "A 11 cold rolled -0.0050 | B 20 galvanized -0.0050"},
	        {"0.2", ""},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(c.rows, rowsof(c.text));
	}
}

TEST(Tolerance, NearestBand)
{
	fixture();
	const tolsource src[] = {{0, &ta, &ba}, {1, &tb, &bb}};
	const struct {
		const char *text;
		const char *gauge; // A's or B's
		finishkind fin;
	} CASES[] = {
	        {"0.2", "10", FINHOT},    // above every band: the greatest maximum
	        {"0.001", "12", FINHOT},  // below every band: the least minimum
	        {"0.0799", "10", FINHOT}, // 99's band of 0.1 has no gauge in its table
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		double inches;
		ASSERT_EQ(THICKOK, parsethick(c.text, false, &inches));
		tolrow r;
		ASSERT_TRUE(nearestband(src, 2, measured(c.text, false, inches), &r));
		EXPECT_STREQ(c.gauge, src[r.src].t->entry[r.entry].designation);
		EXPECT_EQ(c.fin, r.b->fin);
	}
	// a tie of ends: 0.08 is 0.005 above A 10's band and below nothing else near
	static bandtable tie;
	int bad;
	ASSERT_EQ(LOADOK, readtext("21,galvanized,0.0850,0.0900\n", &tie, &bad));
	const tolsource tied[] = {{0, &ta, &ba}, {1, &tb, &tie}};
	double inches = 0.08;
	tolrow r;
	ASSERT_TRUE(nearestband(tied, 2, measured("0.08", false, inches), &r));
	EXPECT_EQ(0, r.src) << "on a tie the first system";
	const tolsource none[] = {{0, &ta, &tie}}; // 21 is no gauge of A
	EXPECT_FALSE(nearestband(none, 1, measured("0.08", false, inches), &r));
}

TEST(Tolerance, SameAsRow)
{
	fixture();
	EXPECT_TRUE(sameasrow(ta, "11", 0.06));
	EXPECT_TRUE(sameasrow(ta, "11", 0.060000));
	EXPECT_FALSE(sameasrow(ta, "11", 0.0601));
	EXPECT_FALSE(sameasrow(ta, "11 ", 0.06));
	EXPECT_FALSE(sameasrow(ta, "13", 0.06));
}

TEST(Tolerance, Systems)
{
	int n = 0;
	for (int i = 0; i < NSYSTEMS; i++)
		n += tolerances(i) ? 1 : 0;
	EXPECT_EQ(2, n);
	EXPECT_TRUE(tolerances(findsystem("msg")));
	EXPECT_TRUE(tolerances(findsystem("galvanized")));
	EXPECT_FALSE(tolerances(findsystem("stainless")));
	EXPECT_FALSE(tolerances(-1));
	EXPECT_STREQ("hot rolled", finishname(FINHOT));
	EXPECT_STREQ("cold rolled", finishname(FINCOLD));
	EXPECT_STREQ("galvanized", finishname(FINGALV));
}

// wiring_test.cpp: the pure side of the conductor tables: sizes as typed, a table's text
// read or refused, lookups, ampacities rounded down, the option values, currents and runs,
// and the words a shell splits apart joined again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gauges/exact.h"
#include "gauges/figures.h"
#include "wiring/conductors.h"

// In the table a kcmil of 0 doubles as the mark for a refusal, so one column gives both the
// expected return and the expected value. A new row for a spelling that must be refused carries 0.
TEST(ConductorSize, Spellings)
{
	static const struct {
		const char *text;
		long kcmil; // 0: no kcmil size
	} CASES[] = {
	        {"250kcmil", 250},
	        {"250 kcmil", 250},
	        {"250 MCM", 250},
	        {"250MCM", 250},
	        {"250mcm", 250},
	        {"1000KCMIL", 1000},
	        {"2000\tkcmil", 2000},
	        {"450kcmil", 450},
	        {"3000kcmil", 3000},
	        // not a kcmil size: a gauge, another unit, a fraction, two blanks, junk
	        {"250", 0},
	        {"12", 0},
	        {"4/0", 0},
	        {"kcmil", 0},
	        {"250  kcmil", 0},
	        {"250 kcmils", 0},
	        {"250.5kcmil", 0},
	        {"0kcmil", 0},
	        {"-250kcmil", 0},
	        {" 250kcmil", 0},
	        {"250cmil", 0},
	        {"12345678kcmil", 0},
	        {"", 0},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		// -1 matches no row, so a conductorsize that returned true without writing k would fail
		// the comparison below.
		long k = -1;
		EXPECT_EQ(c.kcmil != 0, conductorsize(c.text, &k));
		if (c.kcmil != 0) {
			// k is compared only for an accepted spelling; what a refused call leaves in it is not
			// pinned here.
			EXPECT_EQ(c.kcmil, k);
		}
	}
	// kcmilword judges the unit word by itself, while gaugesuffix wants a number in front of the
	// suffix: "omega" ends in "ga" and is still refused, and so is a bare "ga".
	EXPECT_TRUE(kcmilword("MCM"));
	EXPECT_TRUE(kcmilword("kcmil"));
	EXPECT_FALSE(kcmilword("cmil"));
	EXPECT_TRUE(gaugesuffix("12ga"));
	EXPECT_TRUE(gaugesuffix("12 gauge"));
	EXPECT_TRUE(gaugesuffix("12 GAGE"));
	EXPECT_FALSE(gaugesuffix("omega"));
	EXPECT_FALSE(gaugesuffix("ga"));
	EXPECT_FALSE(gaugesuffix("12"));
}

// Gauges run from 40 up to four noughts, written either as 0000 or as 4/0. One step past either
// end (41, 00000, 5/0) is refused, and so is a leading zero as in 012.
TEST(ConductorSize, AwgNumbers)
{
	for (const char *yes : {"12", "#12", "0", "00", "000", "0000", "1/0", "4/0", "40", "1"})
		EXPECT_TRUE(awgsize(yes)) << yes;
	for (const char *no : {"41", "250", "00000", "5/0", "012", "12a", "", "-1"})
		EXPECT_FALSE(awgsize(no)) << no;
}

// A small table of each kind, as the files write them.
static const char CONDUCTORS[] =
        "; a comment\n"
        "size\tstranding\tcmil\tstrands\tstrand_dia_in\toverall_dia_in\tarea_in2\t"
        "r75_cu_uncoated\tr75_cu_coated\tr75_al\n"
        "\n"
        "12\tsolid\t6530\t1\t-\t0.081\t0.005\t1.93\t2.01\t3.18\n"
        "12\tstranded\t6530\t7\t0.030\t0.092\t0.006\t1.98\t2.05\t3.25\r\n"
        "6\tstranded\t26240\t7\t0.061\t0.184\t0.027\t0.491\t0.510\t0.808\n"
        "4/0\tstranded\t211600\t19\t0.106\t0.528\t0.219\t0.0608\t0.0626\t0.100\n"
        "250\tstranded\t250000\t37\t0.082\t0.575\t0.260\t0.0515\t0.0535\t0.0847\n";
// A "-" stands for a rating the size does not have: 18 has copper at 90 C alone, which the lookups
// and defaultrating are tried on. 700 has no row in CONDUCTORS, so it can be looked up here but
// not found as a conductor.
static const char AMPACITY[] = "size\tcu60\tcu75\tcu90\tal60\tal75\tal90\tprovisional\n"
                               "18\t-\t-\t14\t-\t-\t-\t-\n"
                               "12\t20\t25\t30\t15\t20\t25\t-\n"
                               "4/0\t195\t230\t260\t150\t180\t205\t-\n"
                               "700\t385\t460\t520\t310\t375\t420\tprovisional\n";
// 4/0 is left out on purpose of the -1 that Read expects from protectionlimit.
static const char PROTECTION[] = "size\tmaterial\tmax_ocpd_a\n12\tcopper\t20\n12\taluminium\t15\n";
// The bands touch (10, 11-30, 31-40, 41-85), since readtab refuses a gap. The last one has a
// factor for 90 C and none for 60 or 75, so a temperature can lie inside a band and still have no
// factor.
static const char AMBIENT[] = "ambient_c\tambient_f\tf60\tf75\tf90\n"
                              "10 or less\t50 or less\t1.29\t1.20\t1.15\n"
                              "11-30\t51-86\t1.00\t1.00\t1.00\n"
                              "31-40\t87-104\t0.82\t0.88\t0.91\n"
                              "41-85\t105-185\t-\t-\t0.29\n";

// Loads the four texts into one conductortables, each readtab call adding its own part. The checks
// are EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns one; after a failed load the calling test still runs on.
static conductortables small()
{
	conductortables t;
	std::string why;
	EXPECT_TRUE(readtab(TABCONDUCTORS, CONDUCTORS, &t, &why)) << why;
	EXPECT_TRUE(readtab(TABAMPACITY, AMPACITY, &t, &why)) << why;
	EXPECT_TRUE(readtab(TABPROTECTION, PROTECTION, &t, &why)) << why;
	EXPECT_TRUE(readtab(TABAMBIENT, AMBIENT, &t, &why)) << why;
	return t;
}

// The last argument of ampacity and ambientfactor is a column index, 0, 1 or 2 for 60, 75 or 90 C.
// Factors come back as whole hundredths, 1.29 as 129, and -1 means there is no value.
TEST(ConductorTables, Read)
{
	conductortables t = small();
	// ASSERT, because the lines below index rows up to 4 and would read past the end of a shorter
	// vector.
	ASSERT_EQ(5u, t.rows.size());
	EXPECT_TRUE(t.rows[0].solid);
	// The "-" in the strand diameter column of the solid row is kept as an empty string.
	EXPECT_EQ("", t.rows[0].stranddia);
	EXPECT_EQ("3.25", t.rows[1].r75[RALUMINIUM]); // a CR LF line is read as its LF twin
	EXPECT_TRUE(t.rows[4].kcmil);
	EXPECT_FALSE(t.rows[3].kcmil);
	EXPECT_EQ(-1, ampacity(t, "18", METALCU, 0));
	EXPECT_EQ(14, ampacity(t, "18", METALCU, 2));
	EXPECT_EQ(375, ampacity(t, "700", METALAL, 1));
	EXPECT_TRUE(provisional(t, "700"));
	EXPECT_FALSE(provisional(t, "4/0"));
	EXPECT_EQ(20, protectionlimit(t, "12", METALCU));
	EXPECT_EQ(15, protectionlimit(t, "12", METALAL));
	EXPECT_EQ(-1, protectionlimit(t, "4/0", METALCU));
	EXPECT_EQ(129, ambientfactor(t, -50, 0)); // "10 or less" reaches the coldest taken
	EXPECT_EQ(129, ambientfactor(t, 10, 0));
	EXPECT_EQ(100, ambientfactor(t, 11, 1));
	EXPECT_EQ(88, ambientfactor(t, 40, 1));
	// -1 has two causes here: 41 lies in the 41-85 band, whose 75 C cell is "-", while 86 further
	// down lies beyond the last band.
	EXPECT_EQ(-1, ambientfactor(t, 41, 1));
	EXPECT_EQ(29, ambientfactor(t, 85, 2));
	EXPECT_EQ(-1, ambientfactor(t, 86, 2));
	EXPECT_EQ(2, defaultrating(t, "18", METALCU)); // 90 C is all it has
	// 12 has copper ratings at 75 and 90 C as well, yet its default is the 60 C column; 4/0 and
	// 700 default to 75 C.
	EXPECT_EQ(0, defaultrating(t, "12", METALCU));
	EXPECT_EQ(1, defaultrating(t, "4/0", METALCU));
	EXPECT_EQ(1, defaultrating(t, "700", METALAL));
}

TEST(ConductorTables, Refused)
{
	static const struct {
		tabfile f;
		const char *text, *why;
	} CASES[] = {
	        {TABCONDUCTORS, "; only comments\n",
	         "no line of field names (size\tstranding\tcmil\tstrands\tstrand_dia_in\t"
	         "overall_dia_in\tarea_in2\tr75_cu_uncoated\tr75_cu_coated\tr75_al)"},
	        {TABPROTECTION, "size\tmetal\tmax_ocpd_a\n",
	         "line 1: not the fields of protection.tab (size\tmaterial\tmax_ocpd_a)"},
	        {TABPROTECTION, "size\tmaterial\tmax_ocpd_a\n12\tcopper\n",
	         "line 2: not a row of 3 tab-separated fields as the header names them"},
	        {TABPROTECTION, "size\tmaterial\tmax_ocpd_a\n12\tsteel\t20\n",
	         "line 2: not a row of 3 tab-separated fields as the header names them"},
	        {TABPROTECTION, "size\tmaterial\tmax_ocpd_a\n12\tcopper\t2O\n",
	         "line 2: not a row of 3 tab-separated fields as the header names them"},
	        {TABAMPACITY,
	         "size\tcu60\tcu75\tcu90\tal60\tal75\tal90\tprovisional\n;"
	         "\n12\t20\t25\t30\t15\t20\t25\t"
	         "yes\n",
	         "line 3: not a row of 8 tab-separated fields as the header names them"},
	        {TABCONDUCTORS,
	         "size\tstranding\tcmil\tstrands\tstrand_dia_in\toverall_dia_in\tarea_in2\t"
	         "r75_cu_uncoated\tr75_cu_coated\tr75_al\n"
	         "12\tstranded\t6530\t7\t0.030\t0.092\t0.006\t1.98\t-2.05\t3.25\n",
	         "line 2: not a row of 10 tab-separated fields as the header names them"},
	        // the bands must follow on, degree by degree
	        {TABAMBIENT,
	         "ambient_c\tambient_f\tf60\tf75\tf90\n11-15\t51-59\t1.22\t1.15\t1.12\n"
	         "17-20\t63-68\t1.15\t1.11\t1.08\n",
	         "line 3: not a row of 5 tab-separated fields as the header names them"},
	        {TABAMBIENT, "ambient_c\tambient_f\tf60\tf75\tf90\n11-15\tx\t1.2\t1.15\t1.12\n",
	         "line 2: not a row of 5 tab-separated fields as the header names them"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		// A fresh table and message for each case keep anything left by one refusal from reaching
		// the next.
		conductortables t;
		std::string why;
		EXPECT_FALSE(readtab(c.f, c.text, &t, &why));
		EXPECT_EQ(c.why, why);
	}
}

// The solid flag is a preference, not a filter: 12 has both strandings and the flag picks row 0 or
// 1, but 6 asked for as solid still gives its stranded row 2. A bare "250" gives -1 although the
// file writes that size so, because a typed kcmil size needs its unit.
TEST(ConductorTables, Find)
{
	conductortables t = small();
	static const struct {
		const char *name;
		bool solid;
		int row;
	} CASES[] = {
	        {"12", false, 1},   {"12", true, 0},        {"#12", false, 1},
	        {"6", true, 2},     {"4/0", false, 3},      {"0000", false, 3},
	        {"0000", true, 3},  {"250kcmil", false, 4}, {"250 MCM", true, 4},
	        {"250", false, -1}, {"14", false, -1},      {"300kcmil", false, -1},
	        {"12a", false, -1}, {"1/0", false, -1},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(c.row, findconductor(t, c.name, c.solid));
	}
	// The flag adds " AWG" to a gauge; a kcmil size carries its unit even when the flag is false.
	// readback writes the size without a blank, in a spelling findconductor accepts.
	EXPECT_EQ("12 AWG", conductorname(t.rows[1], true));
	EXPECT_EQ("4/0", conductorname(t.rows[3], false));
	EXPECT_EQ("250 kcmil", conductorname(t.rows[4], false));
	EXPECT_EQ("250kcmil", readback(t.rows[4]));
	EXPECT_EQ("4/0", readback(t.rows[3]));
	// The first flag chooses gauges or kcmil sizes. With the second set, 6 drops out, the one
	// gauge here with no ampacity row. 12 is listed once though it has two rows.
	EXPECT_EQ("12, 6, 4/0", sizelist(t, false, false));
	EXPECT_EQ("12, 4/0", sizelist(t, false, true));
	EXPECT_EQ("250", sizelist(t, true, false));
}

// R2 = R1 [1 + alpha (T2 - 75)]: 1.98 at 90 C is 1.98 x 1.04845 = 2.075931; aluminium 3.25 at
// 20 C is 3.25 x 0.8185 = 2.660125.
TEST(ConductorTables, Resistance)
{
	conductortables t = small();
	exact r, c90, c20;
	ASSERT_TRUE(decimal("90", &c90));
	ASSERT_TRUE(decimal("20", &c20));
	// A null temperature gives the table's own 75 C figure, with no correction applied.
	ASSERT_TRUE(ohmkft(t.rows[1], RUNCOATED, nullptr, &r));
	EXPECT_EQ("1.980", sigtext(r, 4));
	ASSERT_TRUE(ohmkft(t.rows[1], RUNCOATED, &c90, &r));
	EXPECT_EQ("2.075931", sigtext(r, 7));
	ASSERT_TRUE(ohmkft(t.rows[1], RCOATED, &c90, &r));
	// 2.05 x 1.04845 is exactly 2.1493225, so this also fixes that sigtext rounds a half up in the
	// last figure.
	EXPECT_EQ("2.149323", sigtext(r, 7));
	ASSERT_TRUE(ohmkft(t.rows[1], RALUMINIUM, &c20, &r));
	EXPECT_EQ("2.660125", sigtext(r, 7));
	conductor none = t.rows[1];
	// An empty cell is how a "-" is held after reading, so this is a conductor with no coated
	// figure: ohmkft must return false.
	none.r75[RCOATED].clear();
	EXPECT_FALSE(ohmkft(none, RCOATED, nullptr, &r));
}

// The factor is in hundredths: 14 A at 91 is 12.74 and shows as 12.7. A factor of 100 leaves the
// whole number as it is, "20", where 25 at 88 shows its tenth, "22.0".
TEST(ConductorFigures, AmpacityRoundsDown)
{
	static const struct {
		int amps, factor;
		const char *text;
	} CASES[] = {
	        {20, 100, "20"},    {25, 88, "22.0"}, {30, 91, "27.3"},   {26, 105, "27.3"},
	        {25, 105, "26.2"}, // 26.25: down, never up
	        {230, 88, "202.4"}, {14, 91, "12.7"}, {195, 82, "159.9"}, {500, 29, "145.0"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(c.text, ampstext(c.amps, c.factor));
	}
	exact want;
	ASSERT_TRUE(decimal("26.25", &want));
	// corrected keeps the exact 26.25 that ampstext shows as 26.2, so the rounding belongs to the
	// text and not to the value.
	EXPECT_EQ(0, compare(want, corrected(25, 105)));
}

TEST(ConductorFigures, AreaOfCircularMils)
{
	// pi/4 x 0.0254^2 mm2 a circular mil: 250000 is 126.6768..., 2000000 is 1013.41...
	EXPECT_EQ("126.7", cmilmm2text("250000"));
	EXPECT_EQ("1013", cmilmm2text("2000000"));
	EXPECT_EQ("506.7", cmilmm2text("1000000"));
	EXPECT_EQ("0.8209", cmilmm2text("1620"));
	EXPECT_EQ("-", cmilmm2text("0"));
	EXPECT_EQ("-", cmilmm2text("x"));
	// The neighbouring IEC sizes bracket the converted area: 126.68 mm2 lies between 120 and 150,
	// and 0.8209 mm2 between 0.75 and 1.
	EXPECT_EQ("120", iecbelowcmil("250000"));
	EXPECT_EQ("150", iecabovecmil("250000"));
	EXPECT_EQ("1000", iecbelowcmil("2000000"));
	EXPECT_EQ("1200", iecabovecmil("2000000"));
	EXPECT_EQ("0.75", iecbelowcmil("1620"));
	EXPECT_EQ("1", iecabovecmil("1620"));
}

TEST(ConductorOptions, Values)
{
	int n;
	exact x;
	std::string why;
	EXPECT_TRUE(parseambient("40", &n, &why));
	EXPECT_EQ(40, n);
	EXPECT_TRUE(parseambient("-50", &n, &why));
	EXPECT_TRUE(parseambient("85", &n, &why));
	for (const char *bad : {"86", "-51", "40.5", "4e1", "", "-", "forty", "+40", "1000"}) {
		SCOPED_TRACE(bad);
		EXPECT_FALSE(parseambient(bad, &n, &why));
		// The message repeats the operand as typed, so an empty one leaves just a blank between
		// the option and the colon.
		EXPECT_EQ(std::string("--ambient ") + bad +
		                  ": an ambient temperature is a whole number of degrees C from "
		                  "-50 to "
		                  "85",
		          why);
	}
	EXPECT_TRUE(parserating("75", &n, &why));
	// parserating yields the column index that ampacity takes, not the degrees: 75 gives 1.
	// parsephase below gives the phase number itself.
	EXPECT_EQ(1, n);
	EXPECT_FALSE(parserating("75.0", &n, &why));
	EXPECT_EQ("--rating 75.0: a temperature rating is 60, 75 or 90 (C)", why);
	EXPECT_TRUE(parsevolts("277", &x, &why));
	EXPECT_TRUE(parsevolts("2000", &x, &why));
	EXPECT_TRUE(parsevolts("12.5", &x, &why));
	// The upper limit is inclusive: 2000 is taken above and 2000.5 refused here. Zero is refused
	// too, as it is for a drop limit.
	for (const char *bad : {"0", "2000.5", "-120", "120V", ""})
		EXPECT_FALSE(parsevolts(bad, &x, &why)) << bad;
	EXPECT_TRUE(parsephase("3", &n, &why));
	EXPECT_EQ(3, n);
	EXPECT_FALSE(parsephase("2", &n, &why));
	EXPECT_EQ("--phase 2: the phase is 1 (single phase or DC) or 3", why);
	EXPECT_TRUE(parsedroplimit("2.5", &x, &why));
	EXPECT_TRUE(parsedroplimit("100", &x, &why));
	EXPECT_FALSE(parsedroplimit("0", &x, &why));
	EXPECT_FALSE(parsedroplimit("101", &x, &why));
	EXPECT_EQ("--drop 101: a drop limit is a percentage over 0, to 100", why);
}

// number is the typed figure without its unit, so "15.5 amps" gives "15.5". Zero and negative
// figures get a message of their own, apart from text that is no current at all.
TEST(ConductorOperands, Currents)
{
	static const struct {
		const char *text, *number, *why; // number "": refused with why
	} CASES[] = {
	        {"20A", "20", ""},
	        {"20 A", "20", ""},
	        {"20", "20", ""},
	        {"15.5 amps", "15.5", ""},
	        {"0.5a", "0.5", ""},
	        {"20amp", "20", ""},
	        {"0A", "", "\"0A\": a current must be more than zero"},
	        {"0", "", "\"0\": a current must be more than zero"},
	        {"-5A", "", "\"-5A\": a current must be more than zero"},
	        {"0.000", "", "\"0.000\": a current must be more than zero"},
	        {"20 mA", "", "\"20 mA\": not a current (a number of amperes, as 20A)"},
	        {"A", "", "\"A\": not a current (a number of amperes, as 20A)"},
	        {"2e1A", "", "\"2e1A\": not a current (a number of amperes, as 20A)"},
	        {"20,5A", "", "\"20,5A\": not a current (a number of amperes, as 20A)"},
	        {"1.2.3", "", "\"1.2.3\": not a current (a number of amperes, as 20A)"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		exact a;
		std::string number, why;
		bool ok = parsecurrent(c.text, &a, &number, &why);
		EXPECT_EQ(c.number[0] != '\0', ok);
		// number is compared only on success and why only on refusal, so the other string may hold
		// anything.
		EXPECT_EQ(c.number, ok ? number : "");
		EXPECT_EQ(c.why, ok ? "" : why);
	}
}

// shown is the run in a settled spelling, so 100' comes back as "100 ft", while feet holds the
// converted length: 30 m / 0.3048 = 98.42519685 ft and 3048 cm / 30.48 = 100 ft.
TEST(ConductorOperands, Runs)
{
	static const struct {
		const char *text, *shown, *feet, *why; // feet to 10 figures; shown "": refused
	} CASES[] = {
	        {"100ft", "100 ft", "100.0000000", ""},
	        {"100 ft", "100 ft", "100.0000000", ""},
	        {"100'", "100 ft", "100.0000000", ""},
	        {"30m", "30 m", "98.42519685", ""},
	        {"30 m", "30 m", "98.42519685", ""},
	        {"1200in", "1200 in", "100.0000000", ""},
	        {"3048cm", "3048 cm", "100.0000000", ""},
	        {"100", "", "", "\"100\": a run needs its unit (100ft or 100m)"},
	        {"0ft", "", "", "\"0ft\": a size must be more than zero"},
	        {"ft", "", "", "\"ft\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	        {"100 yd", "", "",
	         "\"100 yd\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		exact feet;
		std::string shown, why;
		bool ok = parserun(c.text, &feet, &shown, &why);
		EXPECT_EQ(c.shown[0] != '\0', ok);
		EXPECT_EQ(c.shown, ok ? shown : "");
		EXPECT_EQ(c.feet, ok ? sigtext(feet, 10) : "");
		EXPECT_EQ(c.why, ok ? "" : why);
	}
}

TEST(ConductorOperands, WordsJoined)
{
	static const struct {
		std::vector<const char *> ops;
		// Whether the first operand is a conductor size. It decides what a lone "A" may join: with
		// a size first, "12" "A" stays apart, since 12 is the size; without one, "20" "A" becomes
		// the current "20 A".
		bool sized;
		const char *groups; // joined by " | "
	} CASES[] = {
	        {{"12", "20A", "100ft"}, true, "12 | 20A | 100ft"},
	        {{"12", "AWG", "20", "A", "100", "ft"}, true, "12 AWG | 20 A | 100 ft"},
	        {{"250", "kcmil", "200", "amps", "30", "m"}, true, "250 kcmil | 200 amps | 30 m"},
	        {{"250", "MCM", "200A", "100'"}, true, "250 MCM | 200A | 100'"},
	        {{"No.", "12", "20A", "100ft"}, true, "No. 12 | 20A | 100ft"},
	        {{"12", "ga", "20A", "100ft"}, true, "12 ga | 20A | 100ft"},
	        // a unit joins only the number where it belongs
	        {{"12", "A", "100", "ft"}, true, "12 | A | 100 ft"},
	        {{"20", "A", "100", "ft"}, false, "20 A | 100 ft"},
	        {{"20A", "A", "100ft", "ft"}, false, "20A | A | 100ft | ft"},
	        {{"20", "A", "100", "ft", "ft"}, false, "20 A | 100 ft | ft"},
	        {{"20A", "100"}, false, "20A | 100"},
	        {{" 20A ", "100ft"}, false, "20A | 100ft"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.groups);
		std::string s;
		// The bar between groups makes the joins visible: with a plain blank, "12 AWG" as one
		// group would read the same as two.
		for (const std::string &g : conductorwords(c.ops, c.sized))
			s += (s.empty() ? "" : " | ") + g;
		EXPECT_EQ(c.groups, s);
	}
}

TEST(ConductorFigures, Drop)
{
	exact r, i, l, v;
	ASSERT_TRUE(decimal("1.98", &r));
	ASSERT_TRUE(decimal("20", &i));
	ASSERT_TRUE(decimal("100", &l));
	// Single phase counts the conductor out and back: 2 x 100 ft x 20 A x 1.98 ohm per 1000 ft /
	// 1000 = 7.92 V. Three phase puts sqrt(3) in place of the 2.
	EXPECT_EQ("7.920", sigtext(dropvolts(r, i, l, 1), 4));
	// sqrt(3) x 100 x 20 x 1.98 / 1000 = 6.8589212...
	EXPECT_EQ("6.858921", sigtext(dropvolts(r, i, l, 3), 7));
	// Trailing zeros are dropped, so 20 x 1.25 reads "25", while 19.375 keeps its three places. A
	// third has no finite decimal and comes out as four places.
	EXPECT_EQ("25", plaindecimal(mul(i, constant("1.25")), 10));
	EXPECT_EQ("19.375", plaindecimal(mul(constant("15.5"), constant("1.25")), 10));
	EXPECT_EQ("0.3333", plaindecimal(quot(constant("1"), constant("3")), 10));
}

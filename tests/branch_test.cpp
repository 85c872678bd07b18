// branch_test.cpp: the pure side of the code's branch-circuit rules: the rule tables read or
// refused, the values of the condition options and words, and the method's figures on the
// shipped tables where a hand calculation shows each step.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "wiring/branch.h"

// slurp -- a shipped table's text.
static std::string slurp(const std::string &name)
{
	std::string text;
	std::FILE *f = std::fopen((std::string(GAGE_SRCDIR) + "/data/" + name).c_str(), "rb");
	if (f == nullptr)
		return text;
	int c;
	while ((c = std::fgetc(f)) != EOF)
		text += static_cast<char>(c);
	std::fclose(f);
	return text;
}

// The shipped tables, read once for the tests that work with them.
struct shipped {
	conductortables t;
	ruletables r;
	bool ok = true;
	shipped()
	{
		std::string why;
		for (int f = 0; f < NTABFILES; f++)
			ok = ok && readtab(static_cast<tabfile>(f), slurp(TABFILES[f]), &t, &why);
		for (int f = 0; f < NRULEFILES; f++)
			ok = ok &&
			     readrules(static_cast<rulefile>(f), slurp(RULEFILES[f]), &r, &why);
	}
};

static const shipped &tables()
{
	static shipped s;
	return s;
}

TEST(RuleTables, Refused)
{
	// a field that is no figure above zero, no size, or of no kind its column holds
	static const char ROW2[] =
	        "line 2: not a row of the table (a field that is no figure above "
	        "zero, or not of its kind)";
	static const struct {
		rulefile f;
		const char *text, *why;
	} CASES[] = {
	        {RULEOCPD, "; nothing\n", "no line of field names (rating_a)"},
	        {RULEOCPD, "rating\n15\n", "line 1: not the fields of ocpd.tab (rating_a)"},
	        // ratings and bands in order, or a row out of place would go unseen
	        {RULEOCPD, "rating_a\n20\n15\n",
	         "line 3: out of order: the ratings must rise, smallest first"},
	        {RULEOCPD, "rating_a\n", "no rows: the table is empty"},
	        {RULEOCPD, "rating_a\n0\n", ROW2},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n1\t3\t1.00\n5\t6\t0.80\n",
	         "line 3: out of order: the bands must follow on from 1 conductor, each from the "
	         "count after the last band's, the last open"},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n4\t6\t0.80\n",
	         "line 2: out of order: the bands must follow on from 1 conductor, each from the "
	         "count after the last band's, the last open"},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n1\t3\t1.00\n4\t6\t1.00\n",
	         "line 3: a factor not below the band before's"},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n6\t4\t1.00\n",
	         "line 2: a band whose last count is below its first"},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n1\t3\t1.0\n", ROW2},
	        {RULEADJUSTMENT, "conductors_min\tconductors_max\tfactor\n1\t3\t0.00\n", ROW2},
	        {RULEEGC, "rating_a\tcopper\taluminium\taluminium_other\n15\t14\t12\n",
	         "line 2: not a row of 4 tab-separated fields as the header names them"},
	        {RULEEGC, "rating_a\tcopper\taluminium\taluminium_other\n15\t14\t5/0\t-\n", ROW2},
	        {RULEEGC,
	         "rating_a\tcopper\taluminium\taluminium_other\n20\t12\t10\t-\n15\t14\t12\t-\n",
	         "line 3: out of order: the ratings must rise, smallest first"},
	        {RULEINSULATION, "type\trating_c\trating_c_wet\nTW\t-\t-\n", ROW2},
	        {RULEINSULATION, "type\trating_c\trating_c_wet\nTW\t60\t75\n",
	         "line 2: a wet rating above the dry one"},
	        {RULEINSULATION, "type\trating_c\trating_c_wet\nTW\t600\t-\n",
	         "line 2: a rating past any insulation's"},
	        {RULEINSULATION, "type\trating_c\trating_c_wet\nTW\t60\t-\nTW\t75\t-\n",
	         "line 3: a type tabled twice"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		ruletables r;
		std::string why;
		EXPECT_FALSE(readrules(c.f, c.text, &r, &why));
		EXPECT_EQ(c.why, why);
	}
}

TEST(Conditions, Values)
{
	int deg = 0, n = 0;
	bool f = false;
	std::string why, number;
	static const struct {
		const char *text;
		bool ok;
		int degrees;
		bool fahrenheit;
	} AMBIENTS[] = {
	        {"40", true, 40, false},    {"-50", true, -50, false},  {"85", true, 85, false},
	        {"104F", true, 104, true},  {"104 f", true, 104, true}, {"-58F", true, -58, true},
	        {"185F", true, 185, true},  {"40C", true, 40, false},   {"86", false, 0, false},
	        {"186F", false, 0, false},  {"-59F", false, 0, false},  {"40.5", false, 0, false},
	        {"F", false, 0, false},     {"104K", false, 0, false},  {"", false, 0, false},
	        {"1040F", false, 0, false},
	};
	for (const auto &c : AMBIENTS) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(c.ok, parseambientof(c.text, &deg, &f, &why));
		if (c.ok) {
			EXPECT_EQ(c.degrees, deg);
			EXPECT_EQ(c.fahrenheit, f);
		}
	}
	EXPECT_TRUE(parseconductors("1", &n, &why) && n == 1);
	EXPECT_TRUE(parseconductors("99", &n, &why) && n == 99);
	for (const char *bad : {"0", "100", "-3", "4.5", "", "09x"})
		EXPECT_FALSE(parseconductors(bad, &n, &why)) << bad;
	EXPECT_TRUE(voltword("240V", &number) && number == "240");
	EXPECT_TRUE(voltword("480 volts", &number) && number == "480");
	EXPECT_TRUE(voltword("277v", &number) && number == "277");
	for (const char *bad : {"240", "V", "240VA", "240 kV", "twelve volts"})
		EXPECT_FALSE(voltword(bad, &number)) << bad;
}

TEST(Derate, TheCodesMethod)
{
	const shipped &s = tables();
	ASSERT_TRUE(s.ok);
	const conductor &c12 = s.t.rows[static_cast<std::size_t>(tablesize(s.t, "12"))];
	conditions k;
	k.conductors = 9;
	k.countgiven = true;
	k.ambientgiven = true;
	k.ambient = 40;
	derating d = derate(s.t, s.r, c12, k, -1);
	// 30 A at 90 C x 0.91 x 0.70 = 19.11 A, below the 60 C terminals' 20 A
	EXPECT_EQ(2, d.column);
	EXPECT_EQ(191100, d.derated);
	EXPECT_EQ(191100, d.usable);
	EXPECT_FALSE(d.byterminal);
	EXPECT_EQ("19.1", usabletext(d));
	// XHHW is read at its wet rating, 75 C, unless the location is dry
	conditions x;
	x.ins = INSXHHW;
	EXPECT_EQ(1, derate(s.t, s.r, c12, x, -1).column);
	x.dry = true;
	EXPECT_EQ(2, derate(s.t, s.r, c12, x, -1).column);
	// NM: derated from 90 C, never above the 60 C column, even with --rating 75
	conditions nm;
	nm.ins = INSNM;
	derating dn = derate(s.t, s.r, c12, nm, 1);
	EXPECT_EQ(2, dn.column);
	EXPECT_EQ(0, dn.terminal);
	// a 60 C insulation at 60 C ambient: the table leaves the factor empty
	conditions tw;
	tw.ins = INSTW;
	tw.ambientgiven = true;
	tw.ambient = 60;
	EXPECT_FALSE(derate(s.t, s.r, c12, tw, -1).why.empty());
	// 87 F is read in the table's 87-95 F band (0.96 at 90 C), not converted to 30.6 C (1.00)
	conditions f;
	f.ambientgiven = true;
	f.fahrenheit = true;
	f.ambient = 87;
	EXPECT_EQ(96, derate(s.t, s.r, c12, f, -1).fambient);
	// a nipple: no adjustment whatever the count
	conditions nip;
	nip.conductors = 40;
	nip.nipple = true;
	EXPECT_EQ(100, derate(s.t, s.r, c12, nip, -1).fadjust);
	nip.nipple = false;
	EXPECT_EQ(40, derate(s.t, s.r, c12, nip, -1).fadjust);
}

TEST(Ground, TheTablesRow)
{
	const shipped &s = tables();
	ASSERT_TRUE(s.ok);
	static const struct {
		const char *amps;
		metal m;
		const char *size;
		int rating;
		const char *other;
	} CASES[] = {
	        {"15", METALCU, "14", 15, ""},
	        {"15.5", METALCU, "12", 20, ""},
	        {"60", METALCU, "10", 60, ""},
	        {"61", METALCU, "8", 100, ""},
	        {"1", METALAL, "12", 15, ""},
	        {"400", METALAL, "1", 400, ""},
	        {"5000", METALAL, "1200", 5000, "1250"},
	        {"6000", METALCU, "800", 6000, ""},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.amps);
		exact a;
		ASSERT_TRUE(decimal(c.amps, &a));
		groundanswer g = groundof(s.t, s.r, a, c.m);
		EXPECT_EQ("", g.why);
		EXPECT_EQ(c.size, g.size);
		EXPECT_EQ(c.rating, g.rating);
		EXPECT_EQ(c.other, g.other);
	}
	exact past;
	ASSERT_TRUE(decimal("6000.5", &past));
	EXPECT_FALSE(groundof(s.t, s.r, past, METALCU).why.empty());
	EXPECT_EQ("1200 kcmil", sizename("1200"));
	EXPECT_EQ("1/0 AWG", sizename("1/0"));
	EXPECT_EQ("250kcmil", sizeback("250"));
}

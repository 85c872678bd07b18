// bending_test.cpp: the bending room against the rules and worked examples it is built from.
#include <gtest/gtest.h>

#include "bending/bend.h"

static exact q(const char *text)
{
	return constant(text);
}

static std::string in4(const exact &v)
{
	return fixtext(v, 4);
}

// Machinery's Handbook's worked example: soft steel, T = 1/8, R = 3/8, bent through 180
// degrees: 1.338 in with its Y = 0.64 and pi/2 taken as 1.57; the K form with
// K = 0.64 / (pi/2) = 0.40744 gives 1.3381. The allowance takes any angle, 180 included.
TEST(Bending, HandbookExample)
{
	EXPECT_EQ("+1.3381", in4(allowance(q("180"), q("0.375"), q("0.40744"), q("0.125"))));
	EXPECT_EQ("+0.7078", in4(allowance(q("60"), q("0.625"), q("0.40744"), q("0.125"))));
	// the Y form itself, (Y T + 1.57 R) A / 90, against the K form with the Handbook's K
	exact y = mul(sum(mul(q("0.64"), q("0.125")), mul(q("1.57"), q("0.375"))), q("2"));
	EXPECT_EQ("+1.338", fixtext(y, 3));
}

// The rule of 8 up to 1/2 in and about 10 x above, rounded up to the next 1/8 in; an exact
// multiple stays.
TEST(Bending, DieOpening)
{
	static const struct {
		const char *t, *v, *rule;
	} CASES[] = {
	        {"0.0598", "+0.5000", "8 x thickness"},  // 0.4784 up to 1/2
	        {"0.0625", "+0.5000", "8 x thickness"},  // exactly 1/2: stays
	        {"0.0626", "+0.6250", "8 x thickness"},  // just past: the next 1/8
	        {"0.1345", "+1.1250", "8 x thickness"},  // 1.076
	        {"0.0075", "+0.1250", "8 x thickness"},  // the thinnest: one step
	        {"0.5", "+4.0000", "8 x thickness"},     // 1/2 in is still the rule of 8
	        {"0.5001", "+5.1250", "10 x thickness"}, // 5.001
	        {"1", "+10.0000", "10 x thickness"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.t);
		EXPECT_EQ(c.v, in4(dieopening(q(c.t))));
		EXPECT_STREQ(c.rule, dierule(q(c.t)));
	}
	EXPECT_EQ("+0.078125", fixtext(airradius(q("0.5")), 6)); // 5/32 of the die
	EXPECT_EQ("+0.35", fixtext(minflange(q("0.5")), 2));     // 0.7 of it
}

// 575 T^2 / V tons per foot, and its unit: 1 US ton per foot = 29.18781 kN/m.
TEST(Bending, Force)
{
	EXPECT_EQ("4.112", sigtext(tonsperfoot(q("0.0598"), q("0.5"), q("1")), 4));
	EXPECT_EQ("6.169", sigtext(tonsperfoot(q("0.0598"), q("0.5"), q("1.5")), 4));
	EXPECT_EQ("29.18781", sigtext(knperm(q("1")), 7));
	// a tooling maker's metric cell: 4 mm on a 32 mm die, about 330 kN/m
	exact t = quot(q("4"), q("25.4")), v = quot(q("32"), q("25.4"));
	EXPECT_EQ("330", sigtext(knperm(tonsperfoot(t, v, q("1"))), 3));
}

// The setback's tangent: exact at 90; the deduction is (1 - K) T a for small angles and
// grows with the angle.
TEST(Bending, Setback)
{
	EXPECT_EQ(0, compare(q("1"), tanhalf(q("90"))));
	EXPECT_EQ("+0.577350", fixtext(tanhalf(q("60")), 6));
	EXPECT_EQ("+0.1379", in4(setback(q("90"), q("0.078125"), q("0.0598"))));
	EXPECT_EQ("+0.1109", in4(deduction(q("90"), q("0.078125"), q("0.45"), q("0.0598"))));
	exact small = deduction(q("0.01"), q("0.078125"), q("0.45"), q("0.0598"));
	exact first = quot(mul(mul(q("0.55"), q("0.0598")), mul(q("0.01"), constant(PIDIGITS))),
	                   q("180"));
	EXPECT_EQ(fixtext(first, 9), fixtext(small, 9));
	EXPECT_LT(compare(deduction(q("45"), q("0.078125"), q("0.45"), q("0.0598")),
	                  deduction(q("90"), q("0.078125"), q("0.45"), q("0.0598"))),
	          0);
}

// What each material means to a bend: its K class and its force factor.
TEST(Bending, Materials)
{
	static const struct {
		const char *material;
		const char *k, *factor;
	} CASES[] = {
	        {"steel", "0.45", "1"},  {"stainless", "0.45", "1.5"}, {"304", "0.45", "1.5"},
	        {"316", "0.45", "1.5"},  {"430", "0.45", "1.5"},       {"aluminium", "0.41", "0.5"},
	        {"1100", "0.41", "0.5"}, {"3003", "0.41", "0.5"},      {"5052", "0.41", "0.5"},
	        {"6061", "0.41", "1.0"}, {"C110", "0.35", ""},         {"copper", "0.35", ""},
	        {"C260", "0.35", "0.5"}, {"brass", "0.35", "0.5"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.material);
		matter m;
		std::string why;
		ASSERT_TRUE(parsematter(c.material, &m, &why)) << why;
		bendmatter b = bendof(m, -1);
		EXPECT_STREQ(c.k, classk(b.k));
		EXPECT_STREQ(c.factor, b.factor);
	}
	matter basis; // the gauge's own weight basis: sheet steel
	basis.basis = true;
	EXPECT_STREQ("0.45", classk(bendof(basis, -1).k));
	matter density;
	std::string why;
	ASSERT_TRUE(parsematter("7.9", &density, &why));
	EXPECT_EQ(KNONE, bendof(density, -1).k);
}

TEST(Bending, Angles)
{
	exact a;
	EXPECT_TRUE(angletext("90", &a));
	EXPECT_EQ(0, compare(a, q("90")));
	EXPECT_TRUE(angletext("120.5deg", &a));
	EXPECT_EQ(0, compare(a, q("120.5")));
	EXPECT_TRUE(angletext("45degrees", &a));
	EXPECT_FALSE(angletext("", &a));
	EXPECT_FALSE(angletext("deg", &a));
	EXPECT_FALSE(angletext("1e2", &a));
	EXPECT_FALSE(angletext(std::string(100, '9').c_str(), &a));
}

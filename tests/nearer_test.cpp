// nearer_test.cpp: which stored size is nearer a typed thickness, decided exactly: ties in
// decimals are ties in every form a thickness is typed in, and where doubles would order two
// sizes wrongly the exact value decides.
#include <gtest/gtest.h>

#include "gauges/nearer.h"
#include "gauges/units.h"

namespace
{

// readas -- the reading of text as identify makes it: parsewire's value beside the text.
reading readas(const char *text, bool mm = false)
{
	reading r;
	r.text = text;
	r.mm = mm;
	bool area;
	EXPECT_EQ(THICKOK, parsewire(text, mm, &r.inches, &area)) << text;
	return r;
}

} // namespace

TEST(Nearer, TiesInEveryForm)
{
	// bwg 19 (0.042) and swg 18 (0.048) are 0.003 either side of 0.045; in doubles
	// 0.045 - 0.042 is the smaller difference.
	ASSERT_LT(0.045 - 0.042, 0.048 - 0.045);
	static const struct {
		const char *text;
		bool mm;
	} TIES[] = {
	        {"0.045", false},       {".045", false},
	        {"0.045in", false},     {"0.045 \"", false},
	        {"4.5e-2", false},      {"45E-3 inch", false},
	        {"9/200", false},       {"9/200in", false},
	        {"1.143mm", false},     {"1.143 MM", false},
	        {"1.143", true},        {"2025cmil", false},
	        {"2.025 kcmil", false}, {"2.025MCM", false},
	        {"1e-0003", false}, // 0.001, as a double
	};
	for (const auto &t : TIES) {
		SCOPED_TRACE(t.text);
		reading r = readas(t.text, t.mm);
		if (std::string(t.text) == "1e-0003") {
			EXPECT_EQ(0, nearer(0.0005, 0.0015, r)); // an exponent read from the double
			continue;
		}
		EXPECT_EQ(0, nearer(0.042, 0.048, r));
		EXPECT_EQ(0, nearer(0.048, 0.042, r));
		EXPECT_EQ(-1, nearer(0.045, 0.042, r));
		EXPECT_EQ(1, nearer(0.048, 0.0451, r));
	}
	// a size is as near as itself
	EXPECT_EQ(0, nearer(0.072, 0.072, readas("2.5mm2")));
}

TEST(Nearer, OffATie)
{
	EXPECT_EQ(1, nearer(0.042, 0.048, readas("0.0450000000000000001")));
	EXPECT_EQ(-1, nearer(0.042, 0.048, readas("0.0449999999999999999")));
	EXPECT_EQ(1, nearer(0.042, 0.048, readas("1.14300000000000001mm")));
	EXPECT_EQ(-1, nearer(0.042, 0.048, readas("2024.99999999999999cmil")));
	// 250 kcmil is exactly 0.5 in: 0.4 and 0.6 tie, 0.5 is nearer than either
	EXPECT_EQ(0, nearer(0.4, 0.6, readas("250kcmil")));
	EXPECT_EQ(-1, nearer(0.5, 0.6, readas("250 MCM")));
	// far apart, doubles decide
	EXPECT_EQ(-1, nearer(0.0641, 0.0808, readas("1/16")));
	EXPECT_EQ(1, nearer(0.1, 0.0625, readas("1/16")));
}

// Sizes whose midpoint lies between the exact reading and the double parsewire makes of it:
// the shortest decimal of that double would pick the other size. The midpoints and the true
// values, worked out at 80 digits: 1.6 mm is 0.0629921259842519685..., the double reads
// 0.06299212598425198, the midpoint of 0.06 and 0.06598425196850395 is 0.062992125984251975;
// 6530 cmil is 0.0808084154033476887... in, the double 0.0808084154033477, the midpoint of
// 0.0808 and 0.08081683080669538 is 0.08080841540334769; 2.5 mm2 is 0.0702411069351484690...
// in, the double 0.07024110693514848, the midpoint of 0.07 and 0.07048221387029695 is
// 0.070241106935148475.
TEST(Nearer, ExactWhereDoublesErr)
{
	EXPECT_EQ(-1, nearer(0.06, 0.06598425196850395, readas("1.6mm")));
	EXPECT_EQ(-1, nearer(0.06, 0.06598425196850395, readas("1.6", true)));
	EXPECT_EQ(-1, nearer(0.0808, 0.08081683080669538, readas("6530cmil")));
	EXPECT_EQ(-1, nearer(0.07, 0.07048221387029695, readas("2.5mm2"))); // to 40 digits
	EXPECT_EQ(1, nearer(0.07048221387029695, 0.07, readas("2.5 sqmm")));
}

TEST(Nearer, NearestRowFirstOnATie)
{
	// msg 9 and 10: 0.142 is midway, and in doubles 0.142 - 0.1345 is the smaller
	GageTable t{};
	t.entry[0].size = 0.1495;
	t.entry[1].size = 0.1345;
	t.count = 2;
	ASSERT_LT(0.142 - 0.1345, 0.1495 - 0.142);
	EXPECT_EQ(0, nearestrow(&t, readas("0.142")));
	EXPECT_EQ(0, nearestrow(&t, readas("3.6068mm")));
	EXPECT_EQ(1, nearestrow(&t, readas("0.14199")));
	EXPECT_EQ(0, nearestrow(&t, readas("0.14201")));
	std::swap(t.entry[0], t.entry[1]);
	EXPECT_EQ(0, nearestrow(&t, readas("0.142"))); // the first of the two, whichever it is
	t.count = 1;
	EXPECT_EQ(0, nearestrow(&t, readas("5")));
	t.count = 0;
	EXPECT_EQ(0, nearestrow(&t, readas("5")));
}

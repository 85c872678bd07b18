// differential_test.cpp: the decisions made in doubles with an exact fallback for near ties
// (nearest gauge, which of two is nearer, a rounded difference, the bands that hold a
// thickness) against the same decisions made in exact arithmetic alone, on every tie this
// suite knows, every midpoint of every shipped table, and seeded random readings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gauges/exact.h"
#include "gauges/load.h"
#include "gauges/nearer.h"
#include "gauges/systems.h"
#include "gauges/tolerance.h"
#include "gauges/units.h"

namespace
{

// Random readings: a million in a plain build, ten thousand under a sanitizer, whose runtime
// makes each a hundred times dearer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int RANDOM = 10000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer) ||             \
        __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr int RANDOM = 10000;
#else
constexpr int RANDOM = 1000000;
#endif
#else
constexpr int RANDOM = 1000000;
#endif

// A typed reading, kept with its text (a reading points into it).
struct typed {
	std::string text;
	bool mm;
	double inches;
	bool area;
};

bool readtyped(const std::string &text, bool mm, typed *out)
{
	out->text = text;
	out->mm = mm;
	return parsewire(out->text.c_str(), mm, &out->inches, &out->area) == THICKOK;
}

reading readingof(const typed &t)
{
	reading r;
	r.text = t.text.c_str();
	r.mm = t.mm;
	r.inches = t.inches;
	return r;
}

// The shipped tables, each with an index already made, as a long input has it.
struct indexed {
	GageTable t;
	nearindex x;
};

std::vector<indexed> &shipped()
{
	static std::vector<indexed> all = [] {
		std::vector<indexed> v(NSYSTEMS);
		for (int s = 0; s < NSYSTEMS; s++)
			if (loadsystem(s, &v[static_cast<std::size_t>(s)].t) != LOADOK)
				ADD_FAILURE() << SYSTEMS[s].name;
		return v;
	}();
	return all;
}

// warm -- x made an index of t: past the lookups it answers entry by entry.
void warm(const GageTable *t, nearindex *x)
{
	indexof(t, x);
	typed any;
	readtyped("0.05", false, &any);
	for (int i = 0; i <= INDEXAFTER; i++)
		nearestin(x, readingof(any));
}

// plaintext -- an exact value as a plain decimal of up to 12 places (not always all of it).
std::string plaintext(const exact &v)
{
	std::string s = fixtext(v, 12);
	if (!s.empty() && s[0] == '+')
		s.erase(0, 1);
	while (s.size() > 1 && s.back() == '0')
		s.pop_back();
	if (!s.empty() && s.back() == '.')
		s.pop_back();
	return s;
}

// agree -- every filtered decision on reading t against the exact one, for every table
// given; false after saying which disagreed.
::testing::AssertionResult agree(const typed &t, std::vector<indexed> &tables)
{
	reading r = readingof(t);
	for (indexed &ix : tables) {
		if (ix.t.count == 0)
			continue;
		int want = nearestexact(&ix.t, r);
		int fast = nearestin(&ix.x, r), row = nearestrow(&ix.t, r);
		if (fast != want || row != want)
			return ::testing::AssertionFailure()
			       << "\"" << t.text << "\"" << (t.mm ? " --mm" : "")
			       << ": exactly entry " << want << ", by the index " << fast
			       << ", row by row " << row;
	}
	return ::testing::AssertionSuccess();
}

} // namespace

// Every tie and near tie the other tests name, in each form it is typed in.
TEST(Differential, TheSuitesTies)
{
	std::vector<indexed> &tables = shipped();
	for (indexed &ix : tables)
		warm(&ix.t, &ix.x);
	static const struct {
		const char *text;
		bool mm;
	} TIES[] = {
	        {"0.045", false},
	        {".045", false},
	        {"0.045in", false},
	        {"0.045 \"", false},
	        {"4.5e-2", false},
	        {"45E-3 inch", false},
	        {"9/200", false},
	        {"9/200in", false},
	        {"1.143mm", false},
	        {"1.143 MM", false},
	        {"1.143", true},
	        {"2025cmil", false},
	        {"2.025 kcmil", false},
	        {"2.025MCM", false},
	        {"0.0450000000000000001", false},
	        {"0.0449999999999999999", false},
	        {"1.14300000000000001mm", false},
	        {"2024.99999999999999cmil", false},
	        {"250kcmil", false},
	        {"250 MCM", false},
	        {"1/16", false},
	        {"1.6mm", false},
	        {"1.6", true},
	        {"6530cmil", false},
	        {"2.5mm2", false},
	        {"2.5 sqmm", false},
	        {"0.142", false},
	        {"3.6068mm", false},
	        {"0.14199", false},
	        {"0.14201", false},
	        {"5", false},
	        {"0.0005", false},
	        {"5e-4", false},
	        {"0.0575", false},
	        {"0.055", false},
	        {"0.08", false},
	        {"1-1/8", false},
	        {"0-1/16", false},
	};
	for (const auto &c : TIES) {
		typed t;
		ASSERT_TRUE(readtyped(c.text, c.mm, &t)) << c.text;
		EXPECT_TRUE(agree(t, tables));
	}
}

// The midpoint of every two sizes of a shipped table next to each other (where a reading
// ties), typed in inches and in millimetres, and a hair either side of it.
TEST(Differential, EveryMidpointOfEveryShippedTable)
{
	std::vector<indexed> &tables = shipped();
	for (indexed &ix : tables)
		warm(&ix.t, &ix.x);
	int ties = 0;
	for (indexed &ix : tables) {
		std::vector<double> sizes(static_cast<std::size_t>(ix.t.count));
		for (int i = 0; i < ix.t.count; i++)
			sizes[static_cast<std::size_t>(i)] = ix.t.entry[i].size;
		std::sort(sizes.begin(), sizes.end());
		for (std::size_t i = 0; i + 1 < sizes.size(); i++) {
			exact a, b;
			if (sizes[i] == sizes[i + 1] || !ofdouble(sizes[i], &a) ||
			    !ofdouble(sizes[i + 1], &b))
				continue;
			exact mid = quot(sum(a, b), constant("2"));
			std::string in = plaintext(mid), mm = plaintext(mul(mid, constant("25.4")));
			for (const std::string &text :
			     {in, in + "in", in + "000000000000000001", in.substr(0, in.size() - 1),
			      mm + "mm", mm + "00000000000000001 mm"}) {
				typed t;
				if (!readtyped(text, false, &t))
					continue;
				EXPECT_TRUE(agree(t, tables));
				ties++;
			}
			typed bare;
			ASSERT_TRUE(readtyped(mm, true, &bare));
			EXPECT_TRUE(agree(bare, tables));
		}
	}
	EXPECT_GT(ties, 1000); // every table was looked at
}

// randomtext -- a random reading as a machinist, an electrician or a data sheet types it.
std::string randomtext(std::mt19937_64 &g, bool *mm)
{
	std::uniform_real_distribution<double> inch(0.001, 0.6), millimetre(0.03, 15);
	std::uniform_int_distribution<int> form(0, 9), places(1, 6), mmplaces(0, 4);
	char buf[64];
	*mm = false;
	switch (form(g)) {
	case 0: // a caliper reading, in inches
		std::snprintf(buf, sizeof buf, "%.*f", places(g), inch(g));
		return buf;
	case 1: // the same with a unit, or without its leading zero
		std::snprintf(buf, sizeof buf, "%.*f", places(g), inch(g));
		return g() % 2 == 0 ? std::string(buf) + "in" : std::string(buf + 1);
	case 2: // millimetres
		std::snprintf(buf, sizeof buf, "%.*fmm", mmplaces(g), millimetre(g));
		return buf;
	case 3: // millimetres by --mm
		*mm = true;
		std::snprintf(buf, sizeof buf, "%.*f", mmplaces(g), millimetre(g));
		return buf;
	case 4: { // a fraction
		int den = 1 << (1 + g() % 7);
		std::snprintf(buf, sizeof buf, "%d/%d", 1 + static_cast<int>(g() % (den / 2 + 1)),
		              den);
		return buf;
	}
	case 5: { // a mixed number
		int den = 1 << (1 + g() % 6);
		std::snprintf(buf, sizeof buf, "%d-%d/%d", static_cast<int>(g() % 2),
		              1 + static_cast<int>(g() % static_cast<unsigned>(den)), den);
		return buf;
	}
	case 6: // an exponent
		std::snprintf(buf, sizeof buf, "%de-%d", 1 + static_cast<int>(g() % 600),
		              2 + static_cast<int>(g() % 3));
		return buf;
	case 7: // a metric cross-section
		std::snprintf(buf, sizeof buf, "%.*f mm2", mmplaces(g),
		              0.01 + 0.01 * (g() % 30000));
		return buf;
	case 8: // circular mils
		std::snprintf(buf, sizeof buf, "%d%s", 100 + static_cast<int>(g() % 250000),
		              g() % 2 == 0 ? "cmil" : "");
		return g() % 2 == 0 ? std::string(buf) : std::to_string(1 + g() % 1000) + "kcmil";
	default: { // a hair off a size of the shipped tables: a near tie in the making
		std::vector<indexed> &tables = shipped();
		const GageTable &t = tables[g() % tables.size()].t;
		if (t.count == 0)
			return "0.05";
		std::snprintf(buf, sizeof buf, "%.17g",
		              t.entry[g() % static_cast<unsigned>(t.count)].size);
		return std::string(buf) + (g() % 2 == 0 ? "1" : "");
	}
	}
}

// Random readings, each against one shipped table (in turn), by the index and row by row.
TEST(Differential, SeededRandomReadings)
{
	std::vector<indexed> &tables = shipped();
	for (indexed &ix : tables)
		warm(&ix.t, &ix.x);
	// NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same readings every run, on purpose
	std::mt19937_64 g(1019);
	int read = 0;
	for (int n = 0; n < RANDOM; n++) {
		bool mm;
		std::string text = randomtext(g, &mm);
		typed t;
		if (!readtyped(text, mm, &t))
			continue;
		read++;
		indexed &ix = tables[static_cast<std::size_t>(n) % tables.size()];
		if (ix.t.count == 0)
			continue;
		reading r = readingof(t);
		int want = nearestexact(&ix.t, r);
		ASSERT_EQ(want, nearestin(&ix.x, r))
		        << text << (mm ? " --mm" : "") << " in " << SYSTEMS[n % NSYSTEMS].name;
		// two sizes of the table, as identify orders the systems' answers
		double a = ix.t.entry[g() % static_cast<unsigned>(ix.t.count)].size;
		double b = ix.t.entry[want].size;
		ASSERT_EQ(nearerexact(a, b, r), nearer(a, b, r)) << text << ": " << a << ", " << b;
	}
	EXPECT_GT(read, RANDOM * 9 / 10);
}

// A difference rounded from the doubles is the one rounded from the exact values wherever
// the doubles give one: in inches to 4 places, in millimetres to 3.
TEST(Differential, RoundedDifferences)
{
	std::vector<indexed> &tables = shipped();
	// NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same readings every run, on purpose
	std::mt19937_64 g(64);
	int fast = 0, tried = 0, near = 0;
	for (int n = 0; n < RANDOM; n++) {
		bool mm;
		std::string text = n % 7 == 0 ? "0.0598" : randomtext(g, &mm);
		if (n % 7 == 0)
			mm = false;
		typed t;
		exact v;
		if (!readtyped(text, mm, &t) || !exactvalue(readingof(t), &v))
			continue;
		const GageTable &tab = tables[static_cast<std::size_t>(n) % tables.size()].t;
		if (tab.count == 0)
			continue;
		double size = tab.entry[g() % static_cast<unsigned>(tab.count)].size;
		exact s;
		ASSERT_TRUE(ofdouble(size, &s));
		bool inmm = n % 2 == 0;
		exact d = diff(s, v);
		std::string want = inmm ? fixtext(mul(d, constant("25.4")), 3) : fixtext(d, 4), got;
		tried++;
		if (fixdiff(size, t.inches, inmm ? MMPERINCH : 1, inmm ? 3 : 4, &got)) {
			fast++;
			ASSERT_EQ(want, got)
			        << text << " against " << size << (inmm ? " in mm" : "");
		} else { // left to the exact values, which fixnear works in kept rationals
			ASSERT_TRUE(fixnear(size, readingof(t), inmm ? MMPERINCH : 1, inmm ? 3 : 4,
			                    &got));
			ASSERT_EQ(want, got)
			        << text << " against " << size << (inmm ? " in mm" : "");
			near++;
		}
	}
	EXPECT_GT(fast, tried * 9 / 10); // the doubles settle nearly all of them
	EXPECT_GT(near, 0);              // and the halves were met
	// a difference that is a half exactly is left to the exact values
	std::string text;
	EXPECT_FALSE(fixdiff(0.0598, 0.05975, 1, 4, &text)); // +0.00005 rounds up, exactly
	EXPECT_FALSE(fixdiff(0.05, 0.05, 1, 20, &text));     // more places than a double counts
	EXPECT_TRUE(fixdiff(0.0598, 0.0598, 1, 4, &text));
	EXPECT_EQ("+0.0000", text);
	EXPECT_TRUE(fixdiff(0.05, 0.0598, 25.4, 3, &text));
	EXPECT_EQ("-0.249", text);
}

// The bands that hold a thickness, and their order, by tolhits and by tolrows, on the
// shipped tolerance files: at every band's ends (typed in inches and mm), and at random.
TEST(Differential, TolerancesHeld)
{
	static GageTable tables[NSYSTEMS];
	static bandtable bands[NSYSTEMS];
	std::vector<tolsource> src;
	std::vector<std::vector<int>> entries(NSYSTEMS);
	for (int s = 0; s < NSYSTEMS; s++) {
		if (!tolerances(s))
			continue;
		int why, bad;
		ASSERT_EQ(LOADOK, loadsystem(s, &tables[s]));
		ASSERT_EQ(LOADOK, loadbands(tolpath(s).c_str(), &bands[s], &why, &bad));
		entries[s].resize(static_cast<std::size_t>(bands[s].count));
		bandentries(tables[s], bands[s], entries[s].data());
		src.push_back({s, &tables[s], &bands[s], entries[s].data()});
	}
	ASSERT_GE(src.size(), 2U);
	std::vector<std::string> texts;
	for (const tolsource &s : src)
		for (int i = 0; i < s.b->count; i++)
			for (const exact *end : {&s.b->b[i].exactlo, &s.b->b[i].exacthi}) {
				std::string in = plaintext(*end);
				texts.push_back(in);
				texts.push_back(in + "00000000000000001");
				texts.push_back(plaintext(mul(*end, constant("25.4"))) + "mm");
			}
	// NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same readings every run, on purpose
	std::mt19937_64 g(2027);
	std::uniform_real_distribution<double> inch(0.005, 0.3);
	char buf[32];
	for (int n = 0; n < RANDOM / 10; n++) {
		std::snprintf(buf, sizeof buf, n % 3 == 0 ? "%.3f" : "%.4f", inch(g));
		texts.push_back(n % 5 == 0 ? std::string(buf) + "in" : buf);
	}
	std::vector<tolhit> hits;
	int held = 0;
	for (const std::string &text : texts) {
		double inches;
		if (parsethick(text.c_str(), false, &inches) != THICKOK)
			continue;
		reading r;
		r.text = text.c_str();
		r.inches = inches;
		std::vector<tolrow> want = tolrows(src.data(), static_cast<int>(src.size()),
		                                   measured(text.c_str(), false, inches));
		tolhits(src.data(), static_cast<int>(src.size()), r, &hits);
		ASSERT_EQ(want.size(), hits.size()) << text;
		for (std::size_t i = 0; i < want.size(); i++) {
			ASSERT_EQ(want[i].src, hits[i].src) << text;
			ASSERT_EQ(want[i].entry, hits[i].entry) << text;
			ASSERT_EQ(want[i].b, hits[i].b) << text;
		}
		held += want.empty() ? 0 : 1;
	}
	EXPECT_GT(held, static_cast<int>(texts.size()) / 2);
}

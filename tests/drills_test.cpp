// drills_test.cpp: the drill series by form: designations as each series' table writes them,
// the series a thickness points to, and the nearest drill across series with its tie rule.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "gauges/drills.h"
#include "gauges/systems.h"

static const struct {
	long n;
	const char *name;
} FRACTIONS[] = {
        {1, "1/64"}, {2, "1/32"},    {16, "1/4"},    {17, "17/64"},  {32, "1/2"},
        {64, "1"},   {65, "1-1/64"}, {71, "1-7/64"}, {78, "1-7/32"}, {96, "1-1/2"},
        {128, "2"},  {0, ""},        {-3, ""},
};

TEST(Drills, FractionNames)
{
	for (const auto &c : FRACTIONS) {
		SCOPED_TRACE(c.n);
		EXPECT_EQ(c.name, fractionname(c.n));
	}
}

static const struct {
	const char *number;
	const char *name; // nullptr: not a number of millimetres
} METRICS[] = {
        {"6.8", "6.8"},    {"6.80", "6.8"},    {"7", "7.0"},     {"7.", "7.0"},
        {".5", "0.5"},     {"0.50", "0.5"},    {"05.0", "5.0"},  {"14.25", "14.25"},
        {"2.05", "2.05"},  {"0", "0.0"},       {"6,8", nullptr}, {"", nullptr},
        {".", nullptr},    {"6.8mm", nullptr}, {"-1", nullptr},  {"1e1", nullptr},
        {" 6.8", nullptr},
};

TEST(Drills, MetricNames)
{
	for (const auto &c : METRICS) {
		SCOPED_TRACE(c.number);
		std::string name = "unchanged";
		EXPECT_EQ(c.name != nullptr, metricname(c.number, &name));
		EXPECT_EQ(c.name != nullptr ? c.name : "unchanged", name);
	}
}

static const struct {
	const char *text;
	drillseries series;
	const char *name;
} FORMS[] = {
        {"1/4", SERIESFRACTION, "1/4"},
        {"2/8", SERIESFRACTION, "1/4"},
        {"17/64", SERIESFRACTION, "17/64"},
        {"1-7/64", SERIESFRACTION, "1-7/64"},
        {"1-14/64", SERIESFRACTION, "1-7/32"},
        {"1/4\"", SERIESFRACTION, "1/4"},
        {"1/4 in", SERIESFRACTION, "1/4"},
        {"1/4IN", SERIESFRACTION, "1/4"},
        {"1in", SERIESFRACTION, "1"},
        {"3/2", SERIESFRACTION, "1-1/2"},
        {"1/3", SERIESFRACTION, "1/3"}, // no 64th: the text, which no table holds
        {"1/0", SERIESFRACTION, "1/0"},
        {"6.8mm", SERIESMETRIC, "6.8"},
        {"6.8 mm", SERIESMETRIC, "6.8"},
        {"6.80MM", SERIESMETRIC, "6.8"},
        {"7mm", SERIESMETRIC, "7.0"},
        {"7", SERIESNUMBER, "7"},
        {"#7", SERIESNUMBER, "#7"},
        {"F", SERIESNUMBER, "F"},
        {"6.8", SERIESNUMBER, "6.8"},
        {"1-8", SERIESNUMBER, "1-8"}, // a thread, not a drill
        {"1/", SERIESNUMBER, "1/"},
        {"/4", SERIESNUMBER, "/4"},
        {"mm", SERIESNUMBER, "mm"},
        {"1/4mm", SERIESNUMBER, "1/4mm"},
        {"1234567/64", SERIESNUMBER, "1234567/64"}, // more digits than any drill
};

TEST(Drills, SeriesByForm)
{
	for (const auto &c : FORMS) {
		SCOPED_TRACE(c.text);
		std::string name;
		EXPECT_EQ(c.series, seriesof(c.text, &name));
		EXPECT_EQ(c.name, name);
	}
}

TEST(Drills, DesignationOfATable)
{
	const int FRACTION = findsystem("fraction"), METRIC = findsystem("metric");
	static const struct {
		const char *text;
		int table; // the series named as the table, or -1 for every series
		bool read; // drilldesignation's answer
		int sys;   // where to look when read
		const char *name;
	} CASES[] = {
	        {"1/4", -1, true, FRACTION, "1/4"},
	        {"6.80mm", -1, true, METRIC, "6.8"},
	        {"7", -1, false, -1, ""},
	        {"6.8", -1, false, -1, ""},
	        {"1/4", FRACTION, true, -1, "1/4"},
	        {"6.8mm", METRIC, true, -1, "6.8"},
	        {"6.80", METRIC, true, -1, "6.8"}, // the metric table's own: no unit needed
	        {"7", METRIC, true, -1, "7.0"},
	        {"1/4", METRIC, false, -1, ""}, // another series' form
	        {"6.8mm", FRACTION, false, -1, ""},
	        {"1", FRACTION, false, -1, ""}, // left to the lookup: the table holds "1"
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.table));
		int sys = -7;
		std::string name;
		EXPECT_EQ(c.read, drilldesignation(c.text, c.table, &sys, &name));
		if (c.read) {
			EXPECT_EQ(c.sys, sys);
			EXPECT_EQ(c.name, name);
		}
	}
}

TEST(Drills, UnitWords)
{
	EXPECT_TRUE(drillunitword("6.8", "mm"));
	EXPECT_TRUE(drillunitword("6.8", "MM"));
	EXPECT_TRUE(drillunitword("1/4", "in"));
	EXPECT_TRUE(drillunitword("1/4", "\""));
	EXPECT_TRUE(drillunitword("1", "in")); // the 1 in drill; "1" alone is number drill 1
	EXPECT_FALSE(drillunitword("F", "mm"));
	EXPECT_FALSE(drillunitword("6.8", "cm"));
	EXPECT_FALSE(drillunitword("6.8mm", "mm"));
}

TEST(Drills, ThicknessForms)
{
	EXPECT_EQ(SERIESFRACTION, thicknessseries("1/4", false));
	EXPECT_EQ(SERIESFRACTION, thicknessseries("17/64in", true));
	EXPECT_EQ(SERIESMETRIC, thicknessseries("6.8mm", false));
	EXPECT_EQ(SERIESMETRIC, thicknessseries("6.8 MM", false));
	EXPECT_EQ(SERIESMETRIC, thicknessseries("6.8", true)); // --mm: a bare number is mm
	EXPECT_EQ(SERIESNUMBER, thicknessseries("0.25", false));
	EXPECT_EQ(SERIESNUMBER, thicknessseries("0.25in", true));
	EXPECT_EQ(SERIESNUMBER, thicknessseries("abc", true));
}

TEST(Drills, Labels)
{
	EXPECT_EQ("6.8 mm", drilllabel(SERIESMETRIC, "6.8", false));
	EXPECT_EQ("6.8mm", drilllabel(SERIESMETRIC, "6.8", true));
	EXPECT_EQ("17/64", drilllabel(SERIESFRACTION, "17/64", true));
	EXPECT_EQ("F", drilllabel(SERIESNUMBER, "F", false));
}

// table -- a small table of sizes, named a, b, c, ...
static GageTable table(std::initializer_list<double> sizes)
{
	GageTable t{};
	for (double s : sizes) {
		t.entry[t.count].designation[0] = static_cast<char>('a' + t.count);
		t.entry[t.count].size = s;
		t.count++;
	}
	return t;
}

TEST(Drills, NearestAcrossSeries)
{
	static GageTable number = table({0.2010, 0.2500, 0.2570});
	static GageTable fraction = table({0.234375, 0.25, 0.5});
	static GageTable metric = table({0.196850394, 0.267716535, 0.5});
	static GageTable empty{};
	const GageTable *const all[] = {&number, &fraction, &metric};
	static const struct {
		double inches;
		int prefer;
		int table, entry;
	} CASES[] = {
	        {0.2012, -1, 0, 0}, // nearest wins, whatever is preferred
	        {0.2012, 2, 0, 0},
	        {0.25, -1, 0, 1}, // a tie: the first series
	        {0.25, 1, 1, 1},  // a tie: the series preferred
	        {0.25, 2, 0, 1},  // preferred, but not among the tied
	        {0.5, 2, 2, 2},
	        {0.5, 0, 1, 2},                 // number not tied: the first of the tied
	        {0.2677165354330709, 2, 2, 1},  // 6.8 mm, stored to 9 decimals: still a hit
	        {0.2677165354330709, -1, 2, 1}, // within the stored rounding of nothing else
	        {0.25 + 4e-10, 1, 1, 1},        // nearer E and 1/4 alike than anything else
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(std::to_string(c.inches) + " prefer " + std::to_string(c.prefer));
		reading r;
		r.inches = c.inches; // no text: the double's shortest decimal
		drillpick p = nearestdrill(all, 3, r, c.prefer);
		EXPECT_EQ(c.table, p.table);
		EXPECT_EQ(c.entry, p.entry);
	}
	const GageTable *const some[] = {&empty, &metric};
	reading r;
	r.inches = 0.3;
	drillpick p = nearestdrill(some, 2, r, -1);
	EXPECT_EQ(1, p.table);
	EXPECT_EQ(1, p.entry);
	const GageTable *const none[] = {&empty};
	p = nearestdrill(none, 1, r, -1);
	EXPECT_EQ(-1, p.table);
	EXPECT_EQ(-1, p.entry);
}

// figures_test.cpp: the chart figures against values worked out apart from the program
// (tests/tools/figures_cases.py, in Python fractions), the published rows they must give,
// exact rounding, the materials, and the dimension and area readers.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gauges/dimensions.h"
#include "gauges/exact.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"

// The word basis is handled before parsematter sees it: it stands for the sheet default when no
// system is named (-1), the 41.82 basis that has no material name. Other words are read as a typed
// material would be. The check is an EXPECT because gtest's ASSERT cannot be used in a function
// that returns a value, so a name that fails to parse is reported and the test goes on.
static matter named(const char *name)
{
	if (std::strcmp(name, "basis") == 0)
		return defaultmatter(-1, FIGSHEET);
	matter m;
	std::string why;
	EXPECT_TRUE(parsematter(name, &m, &why)) << name << ": " << why;
	return m;
}

// From figures_cases.py: size (inches, as stored), material, temperature C, then cmil,
// mm2, the IEC sizes below and at or above, ohm/1000 ft, ohm/km, lb/1000 ft, kg/km.
static const struct {
	// Sizes stay text so that a failure shows the digits as written, and the digits matter:
	// 0.080808086 squared is 6529.95 cmil, printed 6530, while 0.0808 squared is 6528.64, printed
	// 6529.
	const char *size, *material;
	// Temperature moves the two resistance figures and nothing else: the same copper wire reads
	// 1.151 ohm/1000 ft at -50, 1.588 at 20 and 3.024 at 250, with its areas and weights
	// unchanged.
	double celsius;
	// A "-" here is an expected answer, not a gap: no IEC size lies below 0.5 mm2, and steel,
	// brass and stainless have weights but no resistance.
	const char *want[8];
} WIRES[] = {
        {"0.080808086",
         "copper",
         20,
         {"6530", "3.309", "2.5", "4", "1.588", "5.211", "19.77", "29.41"}},
        {"0.025346587",
         "copper",
         20,
         {"642.4", "0.3255", "-", "0.5", "16.14", "52.96", "1.945", "2.894"}},
        {"0.011257572",
         "copper",
         20,
         {"126.7", "0.06422", "-", "0.5", "81.84", "268.5", "0.3836", "0.5709"}},
        {"0.324860740",
         "copper",
         20,
         {"105500", "53.48", "50", "70", "0.09827", "0.3224", "319.4", "475.4"}},
        {"0.204306928",
         "copper",
         20,
         {"41740", "21.15", "16", "25", "0.2485", "0.8152", "126.3", "188.0"}},
        {"0.460000000",
         "copper",
         20,
         {"211600", "107.2", "95", "120", "0.04901", "0.1608", "640.5", "953.2"}},
        {"0.003144531",
         "copper",
         20,
         {"9.888", "0.005010", "-", "0.5", "1049", "3441", "0.02993", "0.04454"}},
        {"0.080808086",
         "aluminium",
         75,
         {"6530", "3.309", "2.5", "4", "3.181", "10.44", "6.003", "8.934"}},
        {"0.080808086",
         "copper",
         -50,
         {"6530", "3.309", "2.5", "4", "1.151", "3.777", "19.77", "29.41"}},
        {"0.080808086",
         "copper",
         250,
         {"6530", "3.309", "2.5", "4", "3.024", "9.921", "19.77", "29.41"}},
        {"0.080808086", "steel", 20, {"6530", "3.309", "2.5", "4", "-", "-", "17.45", "25.97"}},
        {"0.0808", "copper", 20, {"6529", "3.308", "2.5", "4", "1.589", "5.212", "19.76", "29.41"}},
        {"0.5",
         "copper",
         20,
         {"250000", "126.7", "120", "150", "0.04148", "0.1361", "756.7", "1126"}},
        {"1.5",
         "copper",
         20,
         {"2250000", "1140", "1000", "1200", "0.004609", "0.01512", "6811", "10140"}},
        {"0.104", "brass", 20, {"10820", "5.481", "4", "6", "-", "-", "31.41", "46.75"}},
        {"0.0348",
         "stainless",
         90.5,
         {"1211", "0.6136", "0.5", "0.75", "-", "-", "3.299", "4.909"}},
};

TEST(Figures, Wire)
{
	for (const auto &c : WIRES) {
		SCOPED_TRACE(std::string(c.size) + " " + c.material);
		double d = std::strtod(c.size, nullptr);
		matter m = named(c.material);
		// The order of these calls is the order of want in the table, and the loop below pairs the
		// two by index. A figure added to one must be added to the other at the same place, and
		// the 8 raised with it.
		std::vector<std::string> got = {cmiltext(d),
		                                mm2text(d),
		                                iecbelow(d),
		                                iecabove(d),
		                                ohmkfttext(d, m, c.celsius),
		                                ohmkmtext(d, m, c.celsius),
		                                lbkfttext(d, m),
		                                kgkmtext(d, m)};
		for (int i = 0; i < 8; i++)
			EXPECT_EQ(c.want[i], got[static_cast<std::size_t>(i)]) << "figure " << i;
	}
}

// From figures_cases.py: size, material ("basis": 41.82 lb/ft2 per inch), then lb/ft2,
// kg/m2, the nearest 1/64 and its difference.
static const struct {
	const char *size, *material;
	// The fraction is the size times 64, rounded to a whole number and reduced, and the difference
	// is fraction minus size. 0.0598 x 64 = 3.83 gives 4/64, shown as 1/16, and 0.0625 - 0.0598 =
	// +0.0027. A tie goes up: 0.0234375 is 1.5/64 and becomes 1/32. 0.0078125 is half of 1/64 and
	// still gets 1/64, while 0.0078 falls just short and gets no fraction.
	const char *want[4];
} SHEETS[] = {
        {"0.0598", "basis", {"2.501", "12.21", "1/16", "+0.0027"}},
        {"0.0075", "basis", {"0.3137", "1.531", "-", "-"}},
        {"0.2391", "basis", {"9.999", "48.82", "15/64", "-0.0047"}},
        {"0.1681", "basis", {"7.030", "34.32", "11/64", "+0.0038"}},
        {"0.0625", "stainless", {"2.601", "12.70", "1/16", "+0.0000"}},
        {"0.25", "stainless", {"10.40", "50.80", "1/4", "+0.0000"}},
        {"0.0403", "aluminium", {"0.5661", "2.764", "3/64", "+0.0066"}},
        {"0.0478", "steel", {"1.952", "9.531", "3/64", "-0.0009"}},
        {"0.064", "steel", {"2.614", "12.76", "1/16", "-0.0015"}},
        {"0.0078125", "steel", {"0.3190", "1.558", "1/64", "+0.0078"}},
        {"0.0078", "basis", {"0.3262", "1.593", "-", "-"}},
        {"0.5", "brass", {"22.19", "108.3", "1/2", "+0.0000"}},
        {"1.5", "copper", {"69.37", "338.7", "1-1/2", "+0.0000"}},
        {"0.0234375", "basis", {"0.9802", "4.786", "1/32", "+0.0078"}},
};

TEST(Figures, Sheet)
{
	for (const auto &c : SHEETS) {
		SCOPED_TRACE(std::string(c.size) + " " + c.material);
		double t = std::strtod(c.size, nullptr);
		matter m = named(c.material);
		EXPECT_EQ(c.want[0], lbft2text(t, m));
		EXPECT_EQ(c.want[1], kgm2text(t, m));
		// Both texts start as "-", which is also what the table expects when there is no near
		// fraction, so a false return from nearest64 must not leave anything else in them.
		std::string frac = "-", diff = "-";
		EXPECT_EQ(std::strcmp(c.want[2], "-") != 0, nearest64(t, &frac, &diff));
		EXPECT_EQ(c.want[2], frac);
		EXPECT_EQ(c.want[3], diff);
	}
}

// The rows charts print: 12 AWG as the copper wire tables give it, MSG 16 as a supplier's
// chart on the 41.82 basis, MSG 35 where a double product would round 0.31365 down.
TEST(Figures, Published)
{
	// These figures are typed in again, although the tables above hold them too, so that
	// regenerating those tables cannot quietly move a published value.
	matter cu = named("copper"), basis = named("basis");
	double awg12 = 0.080808086;
	EXPECT_EQ("6530", cmiltext(awg12));
	EXPECT_EQ("3.309", mm2text(awg12));
	EXPECT_EQ("1.588", ohmkfttext(awg12, cu, ROOMTEMP));
	EXPECT_EQ("19.77", lbkfttext(awg12, cu));
	EXPECT_EQ("2.501", lbft2text(0.0598, basis));
	EXPECT_EQ("0.3137", lbft2text(0.0075, basis));
}

TEST(Figures, Defaults)
{
	// The default depends on the system and on the kind of figure together: swg is copper as wire
	// but steel as sheet, while bwg is steel as both.
	static const struct {
		const char *system; // nullptr: GAGE.DAT or -f FILE
		figkind kind;
		const char *name; // "" for the 41.82 basis
	} CASES[] = {
	        {"awg", FIGWIRE, "copper"},
	        {"swg", FIGWIRE, "copper"},
	        {nullptr, FIGWIRE, "copper"},
	        {"msg", FIGSHEET, ""},
	        {"galvanized", FIGSHEET, ""},
	        {nullptr, FIGSHEET, ""},
	        {"stainless", FIGSHEET, "stainless"},
	        {"aluminium", FIGSHEET, "aluminium"},
	        {"bwg", FIGWIRE, "steel"},
	        {"bwg", FIGSHEET, "steel"},
	        {"steelwire", FIGWIRE, "steel"},
	        {"musicwire", FIGWIRE, "steel"},
	        {"swg", FIGSHEET, "steel"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.system == nullptr ? "file" : c.system);
		// An index of -1 means that no built-in system is in use, which is how a table file is
		// told apart from the systems findsystem looks up.
		matter m = defaultmatter(c.system == nullptr ? -1 : findsystem(c.system), c.kind);
		EXPECT_EQ(c.name, mattername(m));
		// An empty name and the basis flag must go together: a matter on the 41.82 basis has no
		// name to print, and a named one must not carry the flag.
		EXPECT_EQ(c.name[0] == '\0', m.basis);
	}
}

// plain -- a figure is "-" or a plain decimal of 4 significant figures: no exponent, no
// sign, no more digits than it says.
static void plain(const std::string &s)
{
	if (s == "-")
		return;
	ASSERT_FALSE(s.empty());
	// This one test shuts out signs, exponents, "inf" and "nan" alike. A failed ASSERT leaves this
	// function but not the test that called it, so the remaining figures are still looked at.
	ASSERT_EQ(std::string::npos, s.find_first_not_of("0123456789.")) << s;
	ASSERT_LE(std::count(s.begin(), s.end(), '.'), 1) << s;
	std::string digits;
	for (char c : s)
		if (c != '.')
			digits += c;
	// Leading zeros only place the decimal point: 0.003144 is reduced to 3144, four figures.
	digits.erase(0, digits.find_first_not_of('0'));
	if (s.find('.') == std::string::npos) // 211600: trailing zeros are the magnitude
		digits.erase(digits.find_last_not_of('0') + 1);
	// Without a decimal point fewer than four digits may remain, since zeros were stripped from
	// the end: 250000 leaves 25.
	EXPECT_LE(digits.size(), 4u) << s;
	if (s.find('.') != std::string::npos) {
		// With a decimal point the count must be exactly four, because a trailing zero is then a
		// stated figure: 36.30 passes and 36.3 does not.
		EXPECT_EQ(4u, digits.size()) << s;
	}
}

// Every row of every shipped system, as wire and as sheet, in every material, at the coldest
// and hottest conductor: figures made, plain, never an exponent.
TEST(Figures, EveryShippedRowEveryMaterial)
{
	// The basis and a bare density are added by hand because neither is an entry of MATERIALS, yet
	// both can reach the figures.
	std::vector<matter> all = {named("basis"), named("7.9")};
	for (int i = 0; i < NMATERIALS; i++)
		all.push_back(named(MATERIALS[i].name));
	int rows = 0;
	for (int s = 0; s < NSYSTEMS; s++) {
		GageTable t;
		// The table is walked right after this, so a system that does not load has to end the test
		// here.
		ASSERT_EQ(LOADOK, loadsystem(s, &t)) << SYSTEMS[s].name;
		for (int r = 0; r < t.count; r++, rows++)
			for (const matter &m : all)
				for (double celsius : {MINTEMP, ROOMTEMP, MAXTEMP})
					for (figkind k : {FIGWIRE, FIGSHEET}) {
						if (k == FIGSHEET && celsius != ROOMTEMP)
							continue; // a sheet has no resistance
						std::vector<std::string> f =
						        rowfigures(k, t.entry[r].size, m, celsius);
						// The loop below uses one index for both the column names and the figures,
						// so their lengths have to agree before it starts.
						ASSERT_EQ(columnnames(k).size(), f.size());
						// The first two columns are passed over, and so are the fraction and
						// metric_mm2 columns, because the rule in plain() does not suit them: 1/16
						// is no decimal, for one.
						for (std::size_t c = 2; c < f.size(); c++)
							if (columnnames(k)[c] != "fraction" &&
							    columnnames(k)[c] != "metric_mm2")
								plain(f[c]);
					}
	}
	// Without a floor on the count, systems that loaded with no rows would let this test pass
	// having checked nothing.
	EXPECT_GT(rows, 300);
}

// Sizes a -f FILE may hold: no figure for what is no positive size, plain decimals however
// large or small.
TEST(Figures, ExtremeSizes)
{
	matter cu = named("copper");
	for (double bad : {0.0, -0.5, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
		SCOPED_TRACE(bad);
		// The row still shows the size itself, however odd, in inches and millimetres. Those two
		// texts are recognised by making them again here, and whatever else is in the row must be
		// "-".
		for (const std::string &f : rowfigures(FIGWIRE, bad, cu, ROOMTEMP))
			if (f != intext(bad) && f != mmtext(bad, 3)) {
				EXPECT_EQ("-", f);
			}
		std::string frac, diff;
		EXPECT_FALSE(nearest64(bad, &frac, &diff));
	}
	// 1e300 squared is beyond the range of a double, so this passes only if the square is taken
	// exactly: 10^600 times the 10^6 circular mils of a one inch circle is a 1 with 606 zeros.
	std::string big = cmiltext(1e300);
	EXPECT_EQ(607u, big.size()); // 10^606
	EXPECT_EQ("1000", big.substr(0, 4));
	// The area is 10^-594, written out as zeros and then 1000: the three zeros at the end are
	// significant figures and must be kept.
	std::string tiny = cmiltext(1e-300);
	EXPECT_EQ("0.", tiny.substr(0, 2));
	EXPECT_EQ("1000", tiny.substr(tiny.size() - 4));
	// 5e-324 reads as the smallest positive double, so nothing nearer to zero can be stored as a
	// size.
	EXPECT_EQ(std::string::npos, cmiltext(5e-324).find('e'));
	EXPECT_EQ("-", iecabove(2)); // 2026 mm2, past the largest IEC size
	EXPECT_EQ("1200", iecbelow(2));
}

TEST(Exact, Rounding)
{
	// sig4 is four significant figures and fix4 is four decimal places with a sign in front. Ties
	// go away from zero in both: 0.31365 gives 0.3137 and -0.00005 gives -0.0001. Rounding may
	// carry into a new digit, as 9999.5 to 10000, and digits dropped before the decimal point
	// become zeros, as 1234567 to 1235000.
	static const struct {
		const char *value;
		const char *sig4, *fix4;
	} CASES[] = {
	        {"0.31365", "0.3137", "+0.3137"}, // the tie a double rounds down
	        {"9999.5", "10000", "+9999.5000"},
	        {"9999.4999", "9999", "+9999.4999"},
	        {"0", "0", "+0.0000"},
	        {"-0.00005", "-0.00005000", "-0.0001"},
	        {"-0.00004999", "-0.00004999", "+0.0000"}, // never "-0.0000"
	        {"211600", "211600", "+211600.0000"},
	        {"0.00025085", "0.0002509", "+0.0003"},
	        {"36.2996", "36.30", "+36.2996"},
	        {"1234567", "1235000", "+1234567.0000"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.value);
		exact x = constant(c.value);
		EXPECT_EQ(c.sig4, sigtext(x, 4));
		EXPECT_EQ(c.fix4, fixtext(x, 4));
	}
	// Four decimals would make this a number of 20 digits. The answer is then an empty text, which
	// callers must be ready for, and not a wrong number.
	EXPECT_EQ("", fixtext(constant("1000000000000000"), 4)); // past 18 digits
	// A third has no finite decimal, so these lines show that values are kept as fractions: adding
	// 0.3333 twice would give 0.6666, and three times a rounded third would not equal 1.
	exact third = quot(constant("1"), constant("3"));
	EXPECT_EQ("0.3333", sigtext(third, 4));
	EXPECT_EQ("0.6667", sigtext(sum(third, third), 4));
	EXPECT_EQ(0, compare(mul(third, constant("3")), constant("1")));
	EXPECT_EQ("-0.6667", sigtext(diff(third, constant("1")), 4));
	exact v;
	EXPECT_TRUE(ofdouble(0.1, &v)); // the shortest decimal, not the binary fraction
	EXPECT_EQ(0, compare(v, quot(constant("1"), constant("10"))));
	EXPECT_FALSE(ofdouble(HUGE_VAL, &v));
	// The grammar is narrower than that of strtod, which takes exponents, hexadecimal and leading
	// spaces. Here the whole text must be digits with at most one point and a sign.
	for (const char *bad : {"", "-", ".", "1e5", "1.2.3", "0x10", " 1", "1 "})
		EXPECT_FALSE(decimal(bad, &v)) << bad;
	EXPECT_TRUE(decimal(std::string(400, '1').c_str(), &v));
	EXPECT_FALSE(decimal(std::string(401, '1').c_str(), &v)); // its work grows as the square
}

TEST(Materials, Parse)
{
	// Both density limits are included. Text that is not a plain decimal is treated as an unknown
	// name, so 1e1 gets that message although 10 would be in range, while -8 is a decimal and gets
	// the range message.
	static const struct {
		const char *text;
		const char *name; // the material's name, or nullptr for an error
		const char *why;
	} CASES[] = {
	        {"copper", "copper", ""},
	        {"Aluminum", "aluminium", ""},
	        {"STEEL", "steel", ""},
	        {"7.9", "7.9 g/cm3", ""},
	        {"0.5", "0.5 g/cm3", ""},
	        {"25", "25 g/cm3", ""},
	        {"25.01", nullptr, "--material 25.01: a density must be from 0.5 to 25 g/cm3"},
	        {"0.49", nullptr, "--material 0.49: a density must be from 0.5 to 25 g/cm3"},
	        {"-8", nullptr, "--material -8: a density must be from 0.5 to 25 g/cm3"},
	        {"1e1", nullptr, "unknown material: 1e1"},
	        {"gold", nullptr, "unknown material: gold"},
	        {"", nullptr, "unknown material: "},
	        {"inf", nullptr, "unknown material: inf"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		matter m;
		std::string why;
		EXPECT_EQ(c.name != nullptr, parsematter(c.text, &m, &why));
		if (c.name != nullptr) {
			EXPECT_EQ(c.name, mattername(m));
		}
		EXPECT_EQ(c.why, why);
	}
	EXPECT_EQ("materials: steel, stainless, aluminium (aluminum), copper, brass; grades: 304, "
	          "316, 430, 1100, 3003, 5052, 6061, C110, C260; or a density in g/cm3 (0.5 to 25)",
	          materialnames());
	EXPECT_TRUE(resists(named("copper")));
	EXPECT_TRUE(resists(named("aluminium")));
	EXPECT_FALSE(resists(named("steel")));
	// A density alone says nothing of resistance: 8.9 is close to copper's and still gives no
	// ohms.
	EXPECT_FALSE(resists(named("8.9")));
}

TEST(Materials, Temperature)
{
	static const struct {
		const char *text;
		bool ok;
		double celsius;
	} CASES[] = {
	        {"20", true, 20},    {"-50", true, -50}, {"250", true, 250}, {"75.5", true, 75.5},
	        {"250.1", false, 0}, {"-51", false, 0},  {"500", false, 0},  {"hot", false, 0},
	        {"1e2", false, 0},   {"", false, 0},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		// -1 is not among the expected temperatures, so a parse that succeeds without storing its
		// value is caught.
		double v = -1;
		std::string why;
		EXPECT_EQ(c.ok, parsetemp(c.text, &v, &why));
		if (c.ok) {
			EXPECT_EQ(c.celsius, v);
		} else {
			EXPECT_EQ(0u, why.find(std::string("--temp ") + c.text + ": ")) << why;
		}
	}
}

TEST(Pieces, Weight)
{
	matter basis = named("basis"), cu = named("copper");
	dimension d[2];
	std::string why;
	ASSERT_TRUE(parsedims("48x96", 2, false, d, &why));
	// 48 x 96 in is 32 ft2, and 0.0598 x 41.82 x 32 = 80.027 lb. That is 36.2996 kg, shown as
	// 36.30. The last two arguments are the number of pieces and whether to answer in kilograms.
	EXPECT_EQ("80.03", sheetweight(0.0598, basis, d[0], d[1], 1, false));
	EXPECT_EQ("36.30", sheetweight(0.0598, basis, d[0], d[1], 1, true));
	EXPECT_EQ("800.3", sheetweight(0.0598, basis, d[0], d[1], 10, false));
	ASSERT_TRUE(parsedims("4ftx8ft", 2, false, d, &why));
	EXPECT_EQ("80.03", sheetweight(0.0598, basis, d[0], d[1], 1, false));
	ASSERT_TRUE(parsedims("1000x1000mm", 2, false, d, &why));
	EXPECT_EQ("12.21", sheetweight(0.0598, basis, d[0], d[1], 1, true)); // one m2
	ASSERT_TRUE(parsedims("500ft", 1, false, d, &why));
	EXPECT_EQ("9.883", wireweight(0.080808086, cu, d[0], 1, false));
	EXPECT_EQ("4.483", wireweight(0.080808086, cu, d[0], 1, true));
	ASSERT_TRUE(parsedims("1km", 1, false, d, &why) == false);
	ASSERT_TRUE(parsedims("1000m", 1, false, d, &why));
	// 1000 m of wire must weigh what the kg/km column says, 29.41, just as one square metre of
	// sheet above gives its 12.21 kg/m2.
	EXPECT_EQ("29.41", wireweight(0.080808086, cu, d[0], 1, true));
	EXPECT_EQ("-", wireweight(0.080808086, basis, d[0], 1, true)); // no wire on a basis
}

TEST(Pieces, Dimensions)
{
	// A number with no unit takes the one typed after the last number, as in 4x8ft, or else inches
	// or millimetres by the mm flag. A unit on the first number does not carry forward: 4ft X 96
	// is 4 ft by 96 in. The guess is offered for bare numbers that look like feet, 4x8 but not
	// 4x13, and not once a unit has been typed.
	static const struct {
		const char *text;
		int n;
		bool mm;
		const char *shown; // dimstext, or nullptr for an error
		const char *guess; // feetguess, or the error message
	} CASES[] = {
	        {"48x96", 2, false, "48 x 96 in", ""},
	        {"4x8", 2, false, "4 x 8 in", "4ftx8ft"},
	        {"4x8", 2, true, "4 x 8 mm", "4ftx8ft"},
	        {"4x13", 2, false, "4 x 13 in", ""},
	        {"4x8ft", 2, false, "4 x 8 ft", ""}, // the last unit is both's
	        {"4ft X 96", 2, false, "4 ft x 96 in", ""},
	        {"4'x8'", 2, false, "4 x 8 ft", ""},
	        {"48\"*96\"", 2, false, "48 x 96 in", ""},
	        {"1200x2400mm", 2, false, "1200 x 2400 mm", ""},
	        {"0.5mx100cm", 2, false, "0.5 m x 100 cm", ""},
	        {"48 inches x 8 feet", 2, false, "48 in x 8 ft", ""},
	        {"500ft", 1, false, "500 ft", ""},
	        {"500", 1, false, "500 in", "500ft"},
	        {"100 M", 1, false, "100 m", ""},
	        {"4ft x", 2, false, nullptr,
	         "\"4ft x\": not WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)"},
	        {"48", 2, false, nullptr,
	         "\"48\": not WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)"},
	        {"48x96x2", 2, false, nullptr,
	         "\"48x96x2\": not WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)"},
	        {"0x96", 2, false, nullptr, "\"0x96\": a size must be more than zero"},
	        {"48x0.0mm", 2, false, nullptr, "\"48x0.0mm\": a size must be more than zero"},
	        {"-48x96", 2, false, nullptr, "\"-48x96\": a size cannot be negative"},
	        {"48x-96", 2, false, nullptr, "\"48x-96\": a size cannot be negative"},
	        {"1e3ft", 1, false, nullptr,
	         "\"1e3ft\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	        {"500 yd", 1, false, nullptr,
	         "\"500 yd\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	        {"500mmm", 1, false, nullptr,
	         "\"500mmm\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	        {"", 1, false, nullptr,
	         "\"\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	        {"48x96", 1, false, nullptr,
	         "\"48x96\": not a length (a number, then in, ft, mm, cm or m: 500ft)"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		dimension d[MAXDIMS];
		std::string why;
		bool ok = parsedims(c.text, c.n, c.mm, d, &why);
		EXPECT_EQ(c.shown != nullptr, ok);
		if (ok) {
			EXPECT_EQ(c.shown, dimstext(d, c.n));
			EXPECT_EQ(c.guess, feetguess(d, c.n));
		} else {
			EXPECT_EQ(c.guess, why);
		}
	}
	// 400 digits is still a length that decimal() accepts, so this text is refused for its value
	// and not as something unreadable.
	std::string huge(400, '9');
	dimension d[MAXDIMS];
	std::string why;
	EXPECT_FALSE(parsedims(huge.c_str(), 1, false, d, &why));
	// named as typed text is shown: its first 60 characters
	EXPECT_EQ("\"" + huge.substr(0, 60) + "...\": too large to be a size", why);
}

TEST(Areas, AsDiameters)
{
	// The diameter in inches is the square root of the circular mils over 1000: 250 kcmil is
	// 250000, whose root is 500, so 0.5. For square millimetres it is the root of 4A/pi over 25.4:
	// 2.5 gives 1.784 mm, or 0.0702411 in.
	static const struct {
		const char *text;
		double inches; // 0: refused
	} CASES[] = {
	        {"6530cmil", 0.0808084}, {"6530 CMIL", 0.0808084},
	        {"250kcmil", 0.5},       {"250 MCM", 0.5},
	        {"2.5mm2", 0.0702411},   {"2.5 mm2", 0.0702411},
	        {"2.5mm^2", 0.0702411},  {"2.5 sqmm", 0.0702411},
	        {"1/2 mm2", 0.0314128},  {"0mm2", 0},
	        {"-2.5mm2", 0},          {"2,5mm2", 0},
	        {"2.5mm3", 0},           {"2.5 sq mm", 0},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		double in = 0;
		bool area = false;
		thickerr e = parsewire(c.text, false, &in, &area);
		EXPECT_EQ(c.inches != 0, e == THICKOK);
		if (c.inches != 0) {
			EXPECT_TRUE(area);
			EXPECT_NEAR(c.inches, in, 5e-7);
			// The same text put to the thickness reader is recognised as an area and refused under
			// its own code, which lets the message explain that a sheet needs a thickness.
			EXPECT_EQ(THICKAREA, parsethick(c.text, false, &in));
		}
	}
	double in;
	// Set to true beforehand, so that the check below proves parsewire clears the flag for a plain
	// diameter.
	bool area = true;
	EXPECT_EQ(THICKOK, parsewire("0.0808", true, &in, &area));
	EXPECT_FALSE(area);
	EXPECT_EQ("\"2.5mm2\": an area: areas are for wire sizes; a sheet needs a thickness",
	          thickwhy(THICKAREA, "2.5mm2"));
	// no square overflows: the diameter of so large an area is past every table
	EXPECT_EQ(THICKRANGE, parsewire("1e308 mm2", false, &in, &area));
}

// A table's checks compare decimals digit by digit; each pair must order as their exact
// values do, the zeros that say nothing, signs and -0 among them, and text decimal() refuses
// is refused by both.
TEST(Exact, DecimalsComparedAsText)
{
	static const char *const TEXTS[] = {
	        "0",      "-0",  "0.000", "+0", "00012.50", "12.5", "12.05",  "12.500001",
	        "-12.5",  "-3",  "3",     ".5", "0.4999",   "5.",   "1000",   "999.99",
	        "-0.001", "1e3", "",      ".",  "1.2.3",    "--1",  "0.1019", "0.10190"};
	for (const char *a : TEXTS)
		for (const char *b : TEXTS) {
			SCOPED_TRACE(std::string(a) + " / " + b);
			exact x, y;
			bool read = decimal(a, &x) && decimal(b, &y);
			// 2 is no possible result of a comparison, so an order that was never stored cannot
			// pass for one.
			int order = 2;
			ASSERT_EQ(read, comparedecimals(a, b, &order));
			EXPECT_EQ(decimal(a, &x), decimalform(a));
			if (read) {
				// compare is relied on for its sign alone, so the result is brought to -1, 0 or 1
				// before it is matched with the text comparison.
				int want = compare(x, y) < 0 ? -1 : compare(x, y) > 0 ? 1 : 0;
				EXPECT_EQ(want, order);
			}
		}
}

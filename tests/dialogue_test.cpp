// dialogue_test.cpp: the value dialogue (cf, mindec, vpr, vin) through the real stdout and
// stdin: every case compares the bytes printed and, for vin, the value stored.
#include "dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace
{

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The type a case's variable has; it follows the kind of the descriptor.
enum vtype { CH, TX, I16, U16, I32, U32, F32, F64 };

// A variable of any kind, filled with a sentinel so that "left alone" can be told apart.
union slot {
	char c;
	std::int16_t i16;
	std::uint16_t u16;
	std::int32_t i32;
	std::uint32_t u32;
	float f;
	double d;
	char text[64];
};

const unsigned char SENTINEL = 0xA5; // byte a slot holds before the call

// capture -- runs fn with fd 1 sent into a temporary file; returns every byte written.
std::string capture(const std::function<void()> &fn)
{
	std::fflush(stdout);
	FILE *tmp = std::tmpfile();
	int saved = dup(1);
	dup2(fileno(tmp), 1);
	fn();
	std::fflush(stdout);
	dup2(saved, 1);
	close(saved);
	std::rewind(tmp);
	std::string out;
	for (int ch; (ch = std::fgetc(tmp)) != EOF;)
		out.push_back(static_cast<char>(ch));
	std::fclose(tmp);
	return out;
}

// fill -- a slot holding num (or text) in the given type, the rest sentinel bytes.
slot fill(vtype t, double num, const char *text)
{
	slot s;
	std::memset(&s, SENTINEL, sizeof s);
	switch (t) {
	case CH:
		s.c = static_cast<char>(num);
		break;
	case TX:
		std::snprintf(s.text, sizeof s.text, "%s", text != nullptr ? text : "");
		break;
	case I16:
		s.i16 = static_cast<std::int16_t>(num);
		break;
	case U16:
		s.u16 = static_cast<std::uint16_t>(num);
		break;
	case I32:
		s.i32 = static_cast<std::int32_t>(num);
		break;
	case U32:
		s.u32 = static_cast<std::uint32_t>(num);
		break;
	case F32:
		s.f = static_cast<float>(num);
		break;
	case F64:
		s.d = num;
		break;
	}
	return s;
}

// number -- what a numeric slot holds, widened to double.
double number(const slot &s, vtype t)
{
	switch (t) {
	case CH:
		return static_cast<unsigned char>(s.c);
	case I16:
		return s.i16;
	case U16:
		return s.u16;
	case I32:
		return s.i32;
	case U32:
		return s.u32;
	case F32:
		return s.f;
	default:
		return s.d;
	}
}

bool untouched(const slot &s)
{
	const unsigned char *b = reinterpret_cast<const unsigned char *>(&s);
	for (std::size_t i = 0; i < sizeof s; i++)
		if (b[i] != SENTINEL)
			return false;
	return true;
}

// Every test that reads gets a stdin of its own, with no bytes buffered from before.
class Dialogue : public testing::Test
{
      protected:
	void SetUp() override
	{
		char name[] = "/tmp/dialogue_testXXXXXX";
		int fd = mkstemp(name);
		ASSERT_GE(fd, 0);
		close(fd);
		path = name;
	}
	void TearDown() override
	{
		std::freopen("/dev/null", "r", stdin);
		std::remove(path.c_str());
	}
	// feed -- makes text the whole of stdin.
	void feed(const std::string &text)
	{
		FILE *f = std::fopen(path.c_str(), "wb");
		ASSERT_NE(f, nullptr);
		std::fwrite(text.data(), 1, text.size(), f);
		std::fclose(f);
		ASSERT_NE(std::freopen(path.c_str(), "rb", stdin), nullptr);
	}
	std::string path;
};

} // namespace

// ---- cf ---------------------------------------------------------------------------------

static const struct {
	const char *desc;
	int kind;
	const char *out;
} KINDS[] = {
        {"lf", 9, ""}, // the program's own descriptor
        {"f", 8, ""},
        {"le", 9, ""},
        {"le\n", 9, ""}, // a newline changes nothing
        {"d", 4, ""},
        {"i", 4, ""},
        {"u", 5, ""},
        {"ld", 6, ""},
        {"Ld", 6, ""}, // capital L counts as l
        {"lu", 7, ""},
        {"hd", 2, ""},
        {"hu", 3, ""},
        {"c", 0, ""},
        {"s", 1, ""},
        {"%8.3f sec", 0, ""}, // the 'c' in "sec" comes first
        {"%d items", 1, ""},  // the 's' in "items"
        {"ue", 8, ""},        // the float letter overrides 'u'
        {"hf", 6, ""},        // 8 - 2
        {"hlf", 8, ""},       // 8 - 2 + 2: the +1 applies only to exactly 8
        {"%ld mm", 6, ""},
        {"", -1, "cf ERROR\n"},
        {"h", -3, "cf ERROR\n"},
        {"hl", -1, "cf ERROR\n"},
        {"l", 1, ""},             // -1 + 2 is a kind, so no message
        {"%x", -1, "cf ERROR\n"}, // letters cf does not know
};

TEST(Cf, KindsAndMessages)
{
	for (const auto &c : KINDS) {
		SCOPED_TRACE(c.desc);
		int kind = 99;
		EXPECT_EQ(c.out, capture([&] { kind = cf(c.desc); }));
		EXPECT_EQ(c.kind, kind);
	}
}

// ---- mindec -----------------------------------------------------------------------------

static const struct {
	vtype type; // F32 or F64
	double value;
	const char *desc;
	int want;
} DECIMALS[] = {
        {F64, 0.1, "lf", 1},
        {F64, 0.1019, "lf", 4},
        {F32, 2.5, "f", 1},
        {F64, 3.0, "lf", 0},
        {F64, 0.0, "lf", 0},
        {F64, 1.0 / 3, "lf", 9},             // 8 decimals are still 3.3e-9 away
        {F64, 1e-12, "lf", 0},               // '0' is within the tolerance
        {F64, 1.2345678901234e20, "le", 10}, // no nine-decimal mantissa gets close enough
        {F32, 0.1, "f", 1},                  // compared as a float, not as 0.1 the double
        {F32, 1.0 / 3, "f", 8},              // 0.3333333 reads back as a neighbouring float
        {F32, FLT_MAX, "e", 7},              // 3.4028235e+38 is past FLT_MAX yet rounds to it
        {F64, -DBL_MAX, "lf", 0},            // 309 digits: the rendering must not be cut
        {F64, 0.125, "lg", 3},               // the first float letter is the one tried:
        {F64, 0.125, "lE", 2},               // with E the decimals are the mantissa's, "1.25E-01"
        {F64, INF, "lf", 10},                // inf - inf is NaN, never within the tolerance
        {F64, NaN, "lf", 10},
};

TEST(Mindec, FewestDecimals)
{
	for (const auto &c : DECIMALS) {
		SCOPED_TRACE(std::string(c.desc) + " " + std::to_string(c.value));
		slot s = fill(c.type, c.value, nullptr);
		int got = -1;
		EXPECT_EQ("", capture([&] { got = mindec(&s, c.desc); }));
		EXPECT_EQ(c.want, got);
	}
}

TEST(Mindec, NoFloatLetterReadsNothing)
{
	int got = -1;
	EXPECT_EQ("", capture([&] { got = mindec(nullptr, "d"); })); // a null value is never read
	EXPECT_EQ(0, got);
	EXPECT_EQ("cf ERROR\n", capture([&] { got = mindec(nullptr, ""); }));
	EXPECT_EQ(0, got);
}

// ---- vpr --------------------------------------------------------------------------------

static const struct {
	const char *label;
	vtype type;
	double num;
	const char *text; // the value for TX
	const char *desc;
	const char *out;
} PRINTS[] = {
        // precision, label
        {"", F64, 0.1, nullptr, "lf", "0.1"},
        {"Width", F64, 0.1019, nullptr, "lf", "Width = 0.1019"},
        {"", F64, 1.0 / 3, nullptr, "lf", "0.333333333"},
        {"", F64, 1e-12, nullptr, "lf", "0"},
        {"", F64, 0.1, nullptr, "lf\n", "0.1\n"},
        // separators
        {"", F64, 1234567.5, nullptr, "lf", "1,234,567.5"},
        {"", I16, -1234, nullptr, "d", "-1,234"}, // never after the sign
        {"", I16, -123, nullptr, "d", "-123"},
        {"", I16, 123, nullptr, "d", "123"},
        {"", I32, 1234567, nullptr, "ld", "1,234,567"},
        {"", I32, 1234567, nullptr, "%ld mm", "1,234,567 mm"}, // passed as long
        {"", I32, INT32_MIN, nullptr, "ld", "-2,147,483,648"},
        {"", U32, 4000000000u, nullptr, "lu", "4,000,000,000"},
        {"", U16, 65535, nullptr, "u", "65,535"},
        {"", I16, -12345, nullptr, "hd", "-12345"}, // kinds 2 and 3 get none
        {"", U16, 54321, nullptr, "hu", "54321"},
        {"", F32, 1234.5, nullptr, "f", "1,234.5"},
        {"", F64, 1234.5, nullptr, "%10.2lf mm", "   1,234.50 mm"}, // padding is no digit
        {"", I16, 1234, nullptr, "%-+8d|", "+1,234   |"},
        {"", I16, 1234, nullptr, "%d%%", "1,234%"}, // "%%" is literal text
        {"", U16, 255, nullptr, "%#x u", "0xff u"}, // hex of an unsigned kind
        {"", I16, 5, nullptr, "d\n", "5\n"},        // the newline once
        // the descriptor's own digits and '.' are text: they get no separators, decide none
        {"", I32, 1234567, nullptr, "ld m2", "1,234,567 m2"},
        {"", F64, 55.8, nullptr, "lF mm.", "55.8 mm."},
        {"", I16, 73, nullptr, "d mm.", "73 mm."},
        {"", I32, 1234567, nullptr, "No. %ld", "No. 1,234,567"},
        {"", I32, 6632, nullptr, "%ld No.", "6,632 No."},
        {"", I32, 1234567, nullptr, "50%% %ld", "50% 1,234,567"},
        // engineering notation
        {"", F64, 0.00012, nullptr, "le", "120 E-6"},
        {"", F64, 12345.6, nullptr, "le", "12.3456 E3"},
        {"", F64, 123000, nullptr, "le", "123 E3"}, // no separator
        {"", F64, -0.05, nullptr, "le", "-50 E-3"},
        {"", F64, 0.00012, nullptr, "le mm\n", "120 E-6 mm\n"}, // the rest follows
        {"", F64, 1.2345678901234e20, nullptr, "le", "123.456789012 E18"},
        {"", F64, 1e300, nullptr, "le", "1 E300"},
        {"", F64, DBL_MAX, nullptr, "le", "179.769313486 E306"},
        {"", F32, 1.5, nullptr, "%.2f feet", "1.5 E0 feet"}, // the 'e' of "feet"
        {"", F32, 0.1, nullptr, "%.2f feet", "100 E-3 feet"},
        {"", F32, 1.5, nullptr, "W: %.2f feet",
         "W: 1.5 E0 feet"}, // text before the conversion stays
        {"", F32, 1.5, nullptr, "100%% %.2f feet", "100% 1.5 E0 feet"}, // a literal % in it too
        {"", F64, 2.5, nullptr, "%.3le%%", "2.5 E0%"},
        {"", F32, 0.0009765625, nullptr, "e", "976.5625 E-6"}, // 2^-10, exact in a float
        {"", F32, 0.00012, nullptr, "e",
         "119.99999 E-6"}, // float arithmetic keeps 0.00012f's own error
        // a float's power of ten is a double: a float power would shift the mantissa
        {"", F32, 12345.6, nullptr, "e", "12.3456 E3"},
        {"", F32, 999.99994, nullptr, "e", "999.99994 E0"}, // log10 rounds up to 3, m to 0.99999994
        {"", F32, -4990, nullptr, "g", "-4.99 E3"},
        {"", F32, FLT_MAX, nullptr, "e", "340.28235 E36"},
        {"", F64, 0.0, nullptr, "le", "0 E0"}, // zero has no exponent to find
        {"", F64, -0.0, nullptr, "le", "0 E0"},
        {"", F64, 0.0, nullptr, "le mm", "0 E0 mm"},
        {"", F32, 0.0, nullptr, "%.2f feet", "0 E0 feet"},
        // infinity and NaN print plainly, with or without an 'e' around them
        {"", F64, INF, nullptr, "le", "inf"},
        {"", F64, -INF, nullptr, "lf", "-inf"},
        {"", F64, NaN, nullptr, "lf", "nan"},
        {"", F32, INF, nullptr, "%.2f feet", "inf feet"},
        {"", F32, INF, nullptr, "E", "INF"},
        // other kinds and lengths
        {"", TX, 0, "abc", "s", "abc"},
        {"Name", TX, 0, "abc", "%-5s|", "Name = abc  |"},
        {"", CH, 'A', nullptr, "c", "A"},
        {"", CH, 'A', nullptr, "%-3c|", "A  |"},
        {"X", I16, 300, nullptr, "%hhd", "vpr ERROR\n"}, // hh would print one byte of it
        {"X", U16, 1000, nullptr, "hhu", "vpr ERROR\n"}, // 232, the low byte
        {"X", I16, 1000, nullptr, "hhd", "vpr ERROR\n"},
        {"", F64, 2.5, nullptr, "%Lf", "2.500000"}, // L: passed as a long double
        {"", I32, 70000, nullptr, "%lld", "70,000"},
        // unclassifiable: cf's line, then vpr's, and no label
        {"X", TX, 0, "", "", "cf ERROR\nvpr ERROR\n"},
        {"X", I16, 1, nullptr, "h", "cf ERROR\nvpr ERROR\n"},
        // classified but unsafe for printf: vpr's line alone
        {"X", CH, 'a', nullptr, "%8.3f sec", "vpr ERROR\n"}, // %f of a char
        {"X", TX, 0, "abc", "%d items", "vpr ERROR\n"},      // %d of a text
        {"X", TX, 0, "abc", "d items", "vpr ERROR\n"},       // the same, plain
        {"X", TX, 0, "abc", "l", "vpr ERROR\n"},             // kind 1, but "%l" converts nothing
        {"X", I32, 1, nullptr, "hf", "vpr ERROR\n"},         // kind 6, but %hf
        {"X", I16, 1, nullptr, "%d %d", "vpr ERROR\n"},      // two conversions
        {"X", I16, 1, nullptr, "%d %n", "vpr ERROR\n"},
        {"X", I16, 1, nullptr, "%*d", "vpr ERROR\n"},
        {"X", I16, 1, nullptr, "%.*d", "vpr ERROR\n"},
        {"X", I16, 1, nullptr, "%1$d", "vpr ERROR\n"},
        {"X", I16, 1, nullptr, "%5%d", "vpr ERROR\n"},    // "%5%" is no "%%"
        {"X", I16, 1, nullptr, "%d %", "vpr ERROR\n"},    // a '%' with no conversion
        {"X", I16, 1, nullptr, "%99999d", "vpr ERROR\n"}, // width past the limit
        {"X", I16, 1, nullptr, "%x id", "vpr ERROR\n"},   // kind 4 is signed: %x is refused
        {"X", U16, 1, nullptr, "%d u", "vpr ERROR\n"},    // kind 5 is unsigned: %d is refused
        {"X", I16, 1, nullptr, "%hd f", "vpr ERROR\n"},   // kind 6: %hd would cut the value
        {"X", I16, 1, nullptr, "%#d", "vpr ERROR\n"},     // '#' undefined for d
        {"X", I16, 1, nullptr, "%Ld", "vpr ERROR\n"},     // L is for floating only
        {"X", CH, 'a', nullptr, "%.3c", "vpr ERROR\n"},   // no precision for c
        {"X", CH, 'a', nullptr, "%lc", "vpr ERROR\n"},    // wide
        {"X", CH, 'a', nullptr, "%05c", "vpr ERROR\n"},   // '0' undefined for c
        {"X", TX, 0, "abc", "%ls", "vpr ERROR\n"},        // wide
        {"X", F64, 1, nullptr, "%p lf", "vpr ERROR\n"},
        {"X", F64, 1, nullptr, "%hlf", "vpr ERROR\n"}, // no such length
        {"X", F64, 1, nullptr, "%llf", "vpr ERROR\n"}, // ll is for integers only
};

static std::string printed(const char *label, const slot &s, const char *desc)
{
	return capture([&] { vpr(label, &s, desc); });
}

TEST(Vpr, Renderings)
{
	for (const auto &c : PRINTS) {
		SCOPED_TRACE(std::string(c.desc) + " " + std::to_string(c.num));
		EXPECT_EQ(c.out, printed(c.label, fill(c.type, c.num, c.text), c.desc));
	}
}

// Fixed notation has no exponent, so huge values print all their digits, grouped.
TEST(Vpr, HugeFixedRenderingIsWhole)
{
	for (double v : {1e300, -DBL_MAX}) {
		SCOPED_TRACE(v);
		char digits[400];
		std::snprintf(digits, sizeof digits, "%.0f", v);
		std::string out = printed("", fill(F64, v, nullptr), "lf");
		std::string plain;
		if (v < 0) {
			plain = "-"; // never followed by a separator
			out.erase(0, 1);
		}
		for (std::size_t i = 0; i < out.size(); i++) {
			std::size_t fromend = out.size() - i;
			if (fromend % 4 == 0)
				EXPECT_EQ(',', out[i])
				        << "at " << i; // a comma before every third digit
			else
				plain.push_back(out[i]);
		}
		EXPECT_EQ(digits, plain);
	}
}

// The engineering rescale must end for the smallest values, where 10^324 overflows a
// double; a float's 10^45 is a normal double, so its denormals scale in one step.
TEST(Vpr, DenormalsEndInEngineering)
{
	static const struct {
		vtype type;
		double v;
		const char *out;
	} TINY[] = {
	        {F64, 4.9406564584124654e-324, "4.940656458 E-324"}, // the smallest double
	        {F64, DBL_MIN, "22.250738585 E-309"},
	        {F64, -2.5e-320, "-24.99972168 E-321"}, // the denormal nearest -2.5e-320
	        {F32, 1e-45, "1.4012985 E-45"},         // the smallest float, read back exactly
	        {F32, FLT_MIN, "11.754943 E-39"},
	        {F32, -1.5e-40, "-150.0006 E-42"},
	};
	for (const auto &c : TINY) {
		SCOPED_TRACE(c.out);
		EXPECT_EQ(c.out,
		          printed("", fill(c.type, c.v, nullptr), c.type == F32 ? "e" : "le"));
	}
}

TEST(Vpr, LongLabelAndDescriptorPrintWhole)
{
	std::string label(1000, 'L');
	std::string desc = "%d " + std::string(500, 'x');
	EXPECT_EQ(label + " = 1,234 " + std::string(500, 'x'),
	          printed(label.c_str(), fill(I16, 1234, nullptr), desc.c_str()));
	std::string wide = printed("", fill(I16, 7, nullptr), "%5000d");
	EXPECT_EQ(std::string(4999, ' ') + "7", wide); // padding holds no digit, so no separator
}

// ---- vin --------------------------------------------------------------------------------

static const struct {
	const char *label;
	const char *desc;
	double def;
	const char *unit;
	const char *input;  // the whole of stdin
	const char *prompt; // everything printed
	vtype type;
	double want;      // the stored number (a char as its code)
	const char *text; // TX: contents before, and after in want's place (see wanttext)
	const char *wanttext;
} ASKS[] = {
        // the program's own thickness question
        {"Thickness", "lf", 0.1, "in", "\n", "Thickness [0.1 in] ? ", F64, 0.1, nullptr, nullptr},
        {"Thickness", "lf", 0.1, "in", "0.05\n", "Thickness [0.1 in] ? ", F64, 0.05, nullptr,
         nullptr},
        {"Thickness", "lf", 0.1, "in", "0.05mm\n", "Thickness [0.1 in] ? ", F64, 0.05, nullptr,
         nullptr},
        {"Thickness", "lf", 0.1, "in", "abc\n", "Thickness [0.1 in] ? ", F64, 0.1, nullptr,
         nullptr},
        {"Thickness", "lf", 0.1, "in", "  7\r\n", "Thickness [0.1 in] ? ", F64, 7, nullptr,
         nullptr},
        {"Thickness", "lf", 0.1, "in", "", "Thickness [0.1 in] ? ", F64, 0.1, nullptr,
         nullptr}, // end of input
        // defaults converted to the kind
        {"Count", "d", 12.9, "", "\n", "Count [12] ? ", I16, 12, nullptr, nullptr},
        {"Count", "d", -2.7, "", "\n", "Count [-2] ? ", I16, -2, nullptr, nullptr},
        {"N", "u", -1, "", "\n", "N [65,535] ? ", U16, 65535, nullptr, nullptr},
        {"N", "d", 70000, "", "\n", "N [4,464] ? ", I16, 4464, nullptr, nullptr},
        {"N", "d", NaN, "", "\n", "N [0] ? ", I16, 0, nullptr, nullptr},
        {"N", "ld", -INF, "", "\n", "N [0] ? ", I32, 0, nullptr, nullptr},
        {"N", "ld", 1e20, "", "\n", "N [1,661,992,960] ? ", I32, 1661992960, nullptr, nullptr},
        {"N", "lu", -1, "", "\n", "N [4,294,967,295] ? ", U32, 4294967295.0, nullptr, nullptr},
        {"C", "c", 300, "", "\n", "C [,] ? ", CH, ',', nullptr, nullptr},     // low 8 bits: 44
        {"F", "f", 1e39, "", "\n", "F [inf] ? ", F32, INF, nullptr, nullptr}, // past float range
        {"Length", "ld", 1234567, "mm", "1,500\n", "Length [1,234,567 mm] ? ", I32, 1, nullptr,
         nullptr},
        {"Tiny", "le", 0.00012, "F", "1.5e-4\n", "Tiny [120 E-6 F] ? ", F64, 0.00015, nullptr,
         nullptr},
        {"Tiny", "le", 0.00012, "F", "120 E-6\n", "Tiny [120 E-6 F] ? ", F64, 120, nullptr,
         nullptr},
        {"Area", "ld m2", 1234567, "", "\n", "Area [1,234,567 m2] ? ", I32, 1234567, nullptr,
         nullptr}, // the descriptor's text is no part of the number
        {"W", "lf\n", 0.1, "in", "\n", "W [0.1\n in] ? ", F64, 0.1, nullptr,
         nullptr}, // tail on the next line
        // typed integers keep their low bits; the scan stops where a number cannot go on
        {"N", "hd", 0, "", "70000\n", "N [0] ? ", I16, 4464, nullptr, nullptr},
        {"N", "hu", 0, "", "-1\n", "N [0] ? ", U16, 65535, nullptr, nullptr},
        {"N", "u", 0, "", "-1\n", "N [0] ? ", U16, 65535, nullptr, nullptr},
        {"N", "lu", 0, "", "4294967297\n", "N [0] ? ", U32, 1, nullptr, nullptr},
        {"N", "ld", 0, "", "99999999999999999999\n", "N [0] ? ", I32, 1661992959, nullptr, nullptr},
        {"N", "d", 7, "", "  -12abc\n", "N [7] ? ", I16, -12, nullptr, nullptr},
        {"N", "d", 7, "", "+\n", "N [7] ? ", I16, 7, nullptr, nullptr}, // a sign is no number
        {"N", "d", 7, "", " \t \n", "N [7] ? ", I16, 7, nullptr, nullptr},
        {"N", "d", 7, "", "0x10\n", "N [7] ? ", I16, 0, nullptr, nullptr}, // decimal only
        {"F", "f", 0.1, "", "1e39\n", "F [0.1] ? ", F32, INF, nullptr, nullptr},
        {"F", "f", 0.1, "", "0.3\n", "F [0.1] ? ", F32, 0.3, nullptr, nullptr},
        // kind 0 takes the first character as it stands
        {"C", "c", 'A', "", " x\n", "C [A] ? ", CH, ' ', nullptr, nullptr},
        {"C", "c", 'A', "", "xyz\n", "C [A] ? ", CH, 'x', nullptr, nullptr},
        {"C", "c", 'A', "", "\r\n", "C [A] ? ", CH, 'A', nullptr,
         nullptr}, // the terminator is no value
        {"C", "c", 'A', "", "", "C [A] ? ", CH, 'A', nullptr, nullptr},
        // text: the current contents are the default and the unit is not shown
        {"Name", "s", 0, "units", "\n", "Name [abc] ? ", TX, 0, "abc", "abc"},
        {"Name", "s", 0, "units", "xyz\n", "Name [abc] ? ", TX, 0, "abc", "xyz"},
        {"Name", "s", 0, "units", "42\r\n", "Name [abc] ? ", TX, 0, "abc", "42"},
        {"Name", "s", 0, "units", "", "Name [abc] ? ", TX, 0, "abc", "abc"},
        {"Name", "%d items", 0, "", "q\n", "Name [abc] ? ", TX, 0, "abc", "q"}, // kind 1 by cf
        // a descriptor vpr refuses still asks and reads
        {"T", "%8.3f sec", 'A', "", "q\n", "T [vpr ERROR\n] ? ", CH, 'q', nullptr, nullptr},
        {"N", "hhd", 5, "", "\n", "N [vpr ERROR\n] ? ", I16, 5, nullptr, nullptr},
        {"N", "hhd", 5, "", "300\n", "N [vpr ERROR\n] ? ", I16, 300, nullptr, nullptr},
};

TEST_F(Dialogue, VinPromptsAndStores)
{
	for (const auto &c : ASKS) {
		SCOPED_TRACE(std::string(c.prompt) + "<- " + c.input);
		feed(c.input);
		slot s = fill(c.type, 0, c.text);
		EXPECT_EQ(c.prompt, capture([&] { vin(c.label, &s, c.desc, c.def, c.unit); }));
		if (c.type == TX)
			EXPECT_STREQ(c.wanttext, s.text);
		else if (c.type == F32)
			EXPECT_EQ(static_cast<float>(c.want), s.f);
		else
			EXPECT_EQ(c.want, number(s, c.type));
	}
}

TEST_F(Dialogue, VinUnclassifiableReadsAndStoresNothing)
{
	for (const char *desc : {"", "h", "hl"}) {
		SCOPED_TRACE(desc);
		feed("5\nnext\n");
		slot s;
		std::memset(&s, SENTINEL, sizeof s);
		EXPECT_EQ("X [cf ERROR\nVIN ERROR\n",
		          capture([&] { vin("X", &s, desc, 1, "mm"); }));
		EXPECT_TRUE(untouched(s));
		char line[16] = "";
		ASSERT_NE(nullptr, std::fgets(line, sizeof line, stdin));
		EXPECT_STREQ("5\n", line); // the input is still all there
	}
}

// A 1 MB line is read to its end: the next read starts on the next line.
TEST_F(Dialogue, VinConsumesWholeLongLine)
{
	const std::size_t MB = 1 << 20;
	feed("5" + std::string(MB, 'x') + "\n7\n" + std::string(MB, 'a') + "\nnext\n");
	std::int16_t n = 0;
	capture([&] { vin("N", &n, "d", 1, ""); });
	EXPECT_EQ(5, n);
	capture([&] { vin("N", &n, "d", 1, ""); });
	EXPECT_EQ(7, n);
	std::vector<char> text(40, 'z'); // exactly 40 bytes, so an overrun is a heap error
	text[39] = '\0';
	capture([&] { vin("T", text.data(), "s", 0, ""); });
	EXPECT_EQ(std::string(39, 'a'), text.data());
	capture([&] { vin("T", text.data(), "s", 0, ""); });
	EXPECT_STREQ("next", text.data());
}

TEST_F(Dialogue, VinLongLabelAndUnitPrintWhole)
{
	std::string label(300, 'L');
	std::string unit(500, 'u');
	feed("\n");
	double v = 0;
	EXPECT_EQ(label + " [2.5 " + unit + "] ? ",
	          capture([&] { vin(label.c_str(), &v, "lf", 2.5, unit.c_str()); }));
	EXPECT_EQ(2.5, v);
}

// The prompt must reach stdout before vin waits: the input is only written once the
// prompt is seen, as a person would type only after reading it.
TEST_F(Dialogue, VinFlushesPromptBeforeReading)
{
	int fds[2];
	ASSERT_EQ(0, pipe(fds));
	ASSERT_NE(nullptr, std::freopen("/dev/null", "r", stdin)); // empty buffer, no end-of-file
	int saved = dup(0);
	dup2(fds[0], 0);
	close(fds[0]);
	FILE *out = std::tmpfile();
	std::atomic<bool> seen{false};
	std::thread typist([&] {
		const std::string prompt = "N [3] ? ";
		for (int i = 0; i < 200 && !seen; i++) { // gives up after 2 s
			struct stat st;
			fstat(fileno(out), &st);
			seen = st.st_size >= static_cast<off_t>(prompt.size());
			if (!seen)
				std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		ssize_t w = write(fds[1], "9\n", 2);
		(void)w;
		close(fds[1]);
	});
	std::fflush(stdout);
	int so = dup(1);
	dup2(fileno(out), 1);
	std::int16_t n = 0;
	vin("N", &n, "d", 3, "");
	std::fflush(stdout);
	dup2(so, 1);
	close(so);
	typist.join();
	std::fclose(out);
	dup2(saved, 0);
	close(saved);
	EXPECT_TRUE(seen);
	EXPECT_EQ(9, n);
}

// A prompt that cannot be written asks nothing: the line stays unread for whoever reads
// next, the default is stored, and stdout's error flag and errno say why.
TEST_F(Dialogue, VinLostPromptReadsNothing)
{
	FILE *in = std::tmpfile();
	std::fputs("9\n", in);
	std::rewind(in);
	int saved = dup(0);
	dup2(fileno(in), 0);
	ASSERT_NE(nullptr, std::freopen("/dev/stdin", "r", stdin));
	std::fflush(stdout);
	int so = dup(1);
	int full = open("/dev/full", O_WRONLY);
	ASSERT_GE(full, 0);
	dup2(full, 1);
	close(full);
	std::int16_t n = 0;
	errno = 0;
	vin("N", &n, "d", 3, "");
	int err = errno;
	bool lost = std::ferror(stdout) != 0;
	std::clearerr(stdout);
	dup2(so, 1);
	close(so);
	long unread = std::ftell(stdin);
	dup2(saved, 0);
	close(saved);
	std::fclose(in);
	EXPECT_EQ(3, n);
	EXPECT_TRUE(lost);
	EXPECT_EQ(ENOSPC, err);
	EXPECT_EQ(0L, unread);
}

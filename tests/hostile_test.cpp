// hostile_test.cpp: the built gage against what it should survive: huge, binary and malformed
// data files, input that ends or runs long at every question, output that cannot be written
// or stops being read, and signals at every prompt on a terminal.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <termios.h>

#include "ptyrun.h"
#include "rungage.h"

#define HEAD(counts)                                                                               \
	"TORVANEL\n\nNumber of (wire,sheet) data items read = " counts "\n"                        \
	"[W]ire or (S)heet ?\nFind (G)age or [S]ize ?\n"
#define ASKG "Gage designation ? "
#define ASKT "Thickness [0.1 in] ? "
#define OVERFLOW "TORVANEL\n\nMore than maximum (100) data items in data file\n"

constexpr size_t PIECE = 80;             // the data file is read in pieces of this many bytes
constexpr size_t TENMB = 10000000;       // a data line far past any buffer: 125000 pieces
constexpr size_t ONEMB = 1048576;        // a typed line far past any field
constexpr size_t EDGE = 256;             // bytes compared at each end of a huge output
constexpr size_t SHOWN = 4096;           // outputs up to this size are compared whole
constexpr int FASTMS = 2000;             // a run that must end promptly ends within this
constexpr char UNREAD[] = "NEXT LINE\n"; // follows the answers; reading it would be a fault

// Bytes that may hold NULs: a literal and its length.
struct bytes {
	const char *p;
	size_t n;
};
template <size_t N> constexpr bytes lit(const char (&s)[N])
{
	return {s, N - 1};
}

static std::string str(bytes b)
{
	return std::string(b.p, b.n);
}

// expectout -- whole output where it is short; else length, both ends and a silent whole
// comparison, so a failure does not print megabytes.
static void expectout(const std::string &want, const std::string &got)
{
	if (want.size() <= SHOWN) {
		EXPECT_EQ(want, got);
		return;
	}
	EXPECT_EQ(want.size(), got.size());
	EXPECT_EQ(want.substr(0, EDGE), got.substr(0, EDGE));
	EXPECT_EQ(want.substr(want.size() - EDGE),
	          got.substr(got.size() < EDGE ? 0 : got.size() - EDGE));
	EXPECT_TRUE(want == got) << "the middle differs";
}

// numbered -- data lines "1,1" to "n,n".
static std::string numbered(int n)
{
	std::string s;
	char line[32];
	for (int i = 1; i <= n; i++) {
		std::snprintf(line, sizeof line, "%d,%d\n", i, i);
		s += line;
	}
	return s;
}

// chunks -- one line of n pieces of exactly 80 bytes, piece i reading "Pi,i" padded with 'x'
// (the size stops at the first 'x'), then extra more 'x' before the newline.
static std::string chunks(int n, size_t extra)
{
	std::string s;
	char head[32];
	for (int i = 1; i <= n; i++) {
		int len = std::snprintf(head, sizeof head, "P%d,%d", i, i);
		s.append(head, static_cast<size_t>(len));
		s.append(PIECE - static_cast<size_t>(len), 'x');
	}
	return s + std::string(extra, 'x') + "\n";
}

// alphabet -- n letters A to Z and round again, so each piece of a long line starts with a
// letter of its own.
static std::string alphabet(size_t n)
{
	std::string s;
	for (size_t i = 0; i < n; i++)
		s += static_cast<char>('A' + i % 26);
	return s;
}

static const struct {
	const char *what;
	bytes dat;             // GAGE.DAT, unless make gives it
	std::string (*make)(); // a data file too big to write out
	bytes in;              // all of it answers a question; UNREAD follows
	const char *out;
	int status;
} DATS[] = {
        {"empty file: every lookup misses", lit(""), nullptr, lit("s\n\n10\n"),
         HEAD("0,0") ASKG "GAGE 10 NOT FOUND\n", 0},
        {"empty file: the blank entry 0 is closest", lit(""), nullptr, lit("\ng\n0.1\n"),
         HEAD("0,0") ASKT "CLOSEST WIRE GAGE =  WITH SIZE 0.0000 in\n", 0},

        // Every 80-byte piece of a 10 MB line of 'a' is a data line of its own: the 101st
        // overflows the wire table long before the line ends.
        {"10 MB line, no comma, no newline", lit(""), [] { return std::string(TENMB, 'a'); },
         lit("\n\n1\n"), OVERFLOW, 1},
        // Only the first piece starts with ';'; the next ones are data lines again.
        {"10 MB comment line", lit(""), [] { return ";" + std::string(TENMB, 'a') + "\n1,0.1\n"; },
         lit("\n\n1\n"), OVERFLOW, 1},
        // Its pieces after the first are all spaces: blank lines, not data.
        {"10 MB comment line of spaces", lit(""),
         [] { return ";" + std::string(TENMB, ' ') + "\n1,0.1\n"; }, lit("\n\n1\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE 1 = 0.1000 in\n", 0},
        // 8000 bytes are exactly 100 pieces, "P1,1xxx..." to "P100,100xxx...": a full table.
        {"one line of 100 pieces", lit(""), [] { return chunks(100, 0); }, lit("\n\nP100\n"),
         HEAD("100,0") ASKG "SIZE OF WIRE GAGE P100 = 100.0000 in\n", 0},
        // One byte more is a 101st piece, "x".
        {"one line of 100 pieces and a byte", lit(""), [] { return chunks(100, 1); },
         lit("\n\nP100\n"), OVERFLOW, 1},
        // 200 letters and ",0.5" are pieces of 80, 80 and 44 bytes: three entries, each named
        // by the first 19 bytes of its piece, and only the last has the comma and the size.
        {"200-character designation: the third piece", lit(""),
         [] { return alphabet(200) + ",0.5\n"; }, lit("\n\nEFGHIJKLMNOPQRSTUVW\n"),
         HEAD("3,0") ASKG "SIZE OF WIRE GAGE EFGHIJKLMNOPQRSTUVW = 0.5000 in\n", 0},
        {"200-character designation: the second piece", lit(""),
         [] { return alphabet(200) + ",0.5\n"; }, lit("\n\nCDEFGHIJKLMNOPQRSTU\n"),
         HEAD("3,0") ASKG "SIZE OF WIRE GAGE CDEFGHIJKLMNOPQRSTU = 0.0000 in\n", 0},

        // A piece's text ends at its first NUL.

        // "\0,5" is blank, and an end marker after a NUL is never seen
        {"NUL starts a line", lit("1,0.1\n\0,5\n\0ENDOFDATA\n2,0.2\n"), nullptr, lit("\n\n2\n"),
         HEAD("2,0") ASKG "SIZE OF WIRE GAGE 2 = 0.2000 in\n", 0},
        // "x\0x" is the data line "x", not a marker
        {"NUL splits a marker", lit("x\0x sheet\n1,0.1\n"), nullptr, lit("s\n\n1\n"),
         HEAD("2,0") ASKG "GAGE 1 NOT FOUND\n", 0},
        // the comma after the NUL is not seen: no size
        {"NUL before the comma", lit("10\0,0.5\n"), nullptr, lit("\n\n10\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE 10 = 0.0000 in\n", 0},
        // the NUL piece still takes 80 bytes of the file: the next piece holds 21 'y' and ",3"
        {"NUL, then a long line", lit(""),
         [] { return std::string(1, '\0') + std::string(100, 'y') + ",3\n"; },
         lit("\n\nyyyyyyyyyyyyyyyyyyy\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE yyyyyyyyyyyyyyyyyyy = 3.0000 in\n", 0},

        // Designations are bytes, not characters.

        // invalid UTF-8, stored and matched as it is
        {"invalid UTF-8", lit("\xff\xfe,0.5\n\xc3(,0.25\n"), nullptr, lit("\n\n\xc3(\n"),
         HEAD("2,0") ASKG "SIZE OF WIRE GAGE \xc3( = 0.2500 in\n", 0},
        // the cut at 19 bytes splits the 2-byte e-acute and keeps its first byte alone
        {"cut inside a character", lit("ABCDEFGHIJKLMNOPQR\xc3\xa9,0.5\n"), nullptr,
         lit("\n\nABCDEFGHIJKLMNOPQR\xc3\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE ABCDEFGHIJKLMNOPQR\xc3 = 0.5000 in\n", 0},
        {"the whole character is not what was kept", lit("ABCDEFGHIJKLMNOPQR\xc3\xa9,0.5\n"),
         nullptr, lit("\n\nABCDEFGHIJKLMNOPQR\xc3\xa9\n"),
         HEAD("1,0") ASKG "GAGE ABCDEFGHIJKLMNOPQR\xc3\xa9 NOT FOUND\n", 0},
        // byte 0xA0 (a no-break space in Latin-1) is no white space: neither side trims it
        // (\240 is 0xA0 in octal, which ends after three digits where hex would run on)
        {"0xA0 is kept in the file", lit("\24010,0.5\n10,0.25\n"), nullptr, lit("\n\n10\n"),
         HEAD("2,0") ASKG "SIZE OF WIRE GAGE 10 = 0.2500 in\n", 0},
        {"0xA0 is kept when typed", lit("\24010,0.5\n10,0.25\n"), nullptr, lit("\n\n10\240\n"),
         HEAD("2,0") ASKG "GAGE 10\240 NOT FOUND\n", 0},
        // printf conversions in a name are text
        {"conversions in a name", lit("%s%n,0.5\n"), nullptr, lit("\n\n%s%n\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE %s%n = 0.5000 in\n", 0},

        // Sections and the table limit.

        // 100000 lines after a second marker, with 333 more markers among them: the section
        // number goes past 256 and 257, where a wrapping 8-bit count would fill the tables.
        {"100000 lines in ignored sections", lit(""),
         [] {
	         std::string s = "1,0.1\nxx\n2,0.2\n";
	         char line[32];
	         for (int i = 0; i < 100000; i++) {
		         if (i % 300 == 0)
			         s += "xx\n";
		         std::snprintf(line, sizeof line, "%d,%d\n", i, i);
		         s += line;
	         }
	         return s;
         },
         lit("s\n\n2\n"), HEAD("1,1") ASKG "SIZE OF SHEET GAGE 2 = 0.2000 in\n", 0},
        // comments and blanks after the 100th are no 101st
        {"exactly 100 sheet lines", lit(""),
         [] { return "1,0.1\nxx\n" + numbered(100) + "; 101,101\n \t\n"; }, lit("s\n\n100\n"),
         HEAD("1,100") ASKG "SIZE OF SHEET GAGE 100 = 100.0000 in\n", 0},
        // the 101st is the last line, without a newline, and still counts
        {"101 sheet lines", lit(""),
         [] {
	         std::string s = "1,0.1\nxx\n" + numbered(101);
	         s.pop_back();
	         return s;
         },
         lit("s\n\n100\n"), OVERFLOW, 1},

        // Line ends.

        // the last line ends in a lone carriage return and no newline
        {"CR at the end of the file", lit("1,0.1\nxx\n2,0.25\r"), nullptr, lit("s\n\n2\n"),
         HEAD("1,1") ASKG "SIZE OF SHEET GAGE 2 = 0.2500 in\n", 0},
        // one line "a,1\rb,2\rc,3": designation "a", size "1\rb,2\rc,3", which converts to 1
        {"CR-only line ends", lit("a,1\rb,2\rc,3\r"), nullptr, lit("\n\na\n"),
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE a = 1.0000 in\n", 0},
        // "10,0.1\rxx" is one data line, so no marker opens the sheet table
        {"a marker after a CR is none", lit("10,0.1\rxx\r\n2,0.2\n"), nullptr, lit("s\n\n2\n"),
         HEAD("2,0") ASKG "GAGE 2 NOT FOUND\n", 0},
};

TEST(Hostile, DataFiles)
{
	for (const auto &c : DATS) {
		SCOPED_TRACE(c.what);
		gageopts o;
		o.data = c.make != nullptr ? c.make() : str(c.dat);
		o.input = str(c.in) + UNREAD;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(c.out, r.out);
		EXPECT_EQ(c.status, r.status);
		EXPECT_EQ(0, r.sig);
		EXPECT_FALSE(r.hung);
		EXPECT_EQ("", r.err);
		// a bad data file ends the run before any question; else just the answers are read
		EXPECT_EQ(c.status != 0 ? 0 : static_cast<long>(c.in.n), r.inpos);
	}
}

// Two tables, and a stored name cut to 19 that a typed line must not match by its start.
static const char STDAT[] = "10,0.1019\n12,0.0808\nABCDEFGHIJKLMNOPQRSTUVWXYZ,0.5\n"
                            "xx\n10,0.1345\n12,0.1046\n";
#define STHEAD HEAD("3,2")

static std::string bigname()
{
	return "ABCDEFGHIJKLMNOPQRS" + alphabet(ONEMB);
}

static const struct {
	const char *what;
	gagein in;
	bytes input;           // unless make gives it
	std::string (*make)(); // input too big to write out
	bool ended;            // the input runs out at a question, so nothing can follow it
	const char *out;       // unless bigout gives it
	std::string (*bigout)();
} INS[] = {
        // Input that ends: every question left takes its default.

        {"stdin closed", INCLOSED, lit(""), nullptr, true, STHEAD ASKG "GAGE  NOT FOUND\n",
         nullptr},
        {"ends before the first key", INBYTES, lit(""), nullptr, true,
         STHEAD ASKG "GAGE  NOT FOUND\n", nullptr},
        {"ends inside the first answer", INBYTES, lit("s"), nullptr, true,
         STHEAD ASKG "GAGE  NOT FOUND\n", nullptr},
        {"ends after the first key", INBYTES, lit("s\n"), nullptr, true,
         STHEAD ASKG "GAGE  NOT FOUND\n", nullptr},
        {"ends inside the second answer", INBYTES, lit("s\ng"), nullptr, true,
         STHEAD ASKT "CLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\n", nullptr},
        {"ends after the second key", INBYTES, lit("s\ng\n"), nullptr, true,
         STHEAD ASKT "CLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\n", nullptr},
        {"ends at the designation", INBYTES, lit("s\n\n"), nullptr, true,
         STHEAD ASKG "GAGE  NOT FOUND\n", nullptr},
        {"ends at the thickness", INBYTES, lit("\ng\n"), nullptr, true,
         STHEAD ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", nullptr},
        // a last line without its newline is still the answer
        {"ends inside the thickness", INBYTES, lit("\ng\n0.08"), nullptr, true,
         STHEAD ASKT "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n", nullptr},

        // Lines of 1 MB, read whole.

        // all of it is the designation, though it starts with a stored (cut) name
        {"1 MB designation", INBYTES, lit(""), [] { return "\n\n" + bigname() + "\n"; }, false,
         nullptr, [] { return STHEAD ASKG "GAGE " + bigname() + " NOT FOUND\n"; }},
        // trimmed at both ends, however far they are apart
        {"1 MB of spaces around a designation", INBYTES, lit(""),
         [] { return "\n\n" + std::string(ONEMB, ' ') + "12" + std::string(ONEMB, '\t') + "\n"; },
         false, STHEAD ASKG "SIZE OF WIRE GAGE 12 = 0.0808 in\n", nullptr},
        {"a thickness and 1 MB of junk", INBYTES, lit(""),
         [] { return "\ng\n0.08" + alphabet(ONEMB) + "\n"; }, false,
         STHEAD ASKT "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n", nullptr},
        {"1 MB of junk for a thickness", INBYTES, lit(""),
         [] { return "\ng\n" + alphabet(ONEMB) + "\n"; }, false,
         STHEAD ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", nullptr},
        // 0.13 after 1 MB of spaces: a reader that kept only the start would take 0.1 (12)
        {"a thickness after 1 MB of spaces", INBYTES, lit(""),
         [] { return "s\ng\n" + std::string(ONEMB, ' ') + "0.13\n"; }, false,
         STHEAD ASKT "CLOSEST SHEET GAGE = 10 WITH SIZE 0.1345 in\n", nullptr},

        // NUL bytes typed: the text ends at the first.

        {"NUL after a designation", INBYTES, lit("\n\n10\0xyz\n"), nullptr, false,
         STHEAD ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n", nullptr},
        // (\000 is a NUL that cannot run on into the digits after it)
        {"NUL before a designation", INBYTES, lit("\n\n\00010\n"), nullptr, false,
         STHEAD ASKG "GAGE  NOT FOUND\n", nullptr},
        {"NUL before a thickness", INBYTES, lit("\ng\n\0000.08\n"), nullptr, false,
         STHEAD ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", nullptr},
        // a NUL key is a key like any other: not 's', so wire
        {"NUL as the first key", INBYTES, lit("\0s\n\n10\n"), nullptr, false,
         STHEAD ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n", nullptr},
        // printf conversions typed are shown as text
        {"conversions typed", INBYTES, lit("\n\n%s%n%x\n"), nullptr, false,
         STHEAD ASKG "GAGE %s%n%x NOT FOUND\n", nullptr},
};

TEST(Hostile, Input)
{
	for (const auto &c : INS) {
		SCOPED_TRACE(c.what);
		gageopts o;
		o.data = STDAT;
		o.in = c.in;
		std::string answers = c.make != nullptr ? c.make() : str(c.input);
		o.input = c.ended ? answers : answers + UNREAD;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		expectout(c.bigout != nullptr ? c.bigout() : c.out, r.out);
		EXPECT_EQ(0, r.status);
		EXPECT_EQ(0, r.sig);
		EXPECT_FALSE(r.hung);
		EXPECT_EQ("", r.err);
		if (c.in == INBYTES) {
			EXPECT_EQ(static_cast<long>(answers.size()), r.inpos);
		}
	}
}

// hasexponent -- whether text holds a number written with an exponent ("1e+300").
static bool hasexponent(const std::string &text)
{
	for (std::size_t i = 1; i + 1 < text.size(); i++)
		if ((text[i] == 'e' || text[i] == 'E') && text[i - 1] >= '0' &&
		    text[i - 1] <= '9' &&
		    (text[i + 1] == '+' || text[i + 1] == '-' ||
		     (text[i + 1] >= '0' && text[i + 1] <= '9')))
			return true;
	return false;
}

constexpr size_t LONGARG = 100000; // one argument far past any field (Linux takes 128 KiB)

// Sizes no table should hold, for the figures: huge, tiny, negative, zero, not numbers.
static const char ODDDAT[] = "huge,1e300\ntiny,1e-300\nzero,0\ndenormal,5e-324\nxx\nhuge,1e300\n"
                             "tiny,1e-300\n";
// sizes no table can mean, each refused with its line before any answer
static const char NEGDAT[] = "huge,1e300\nneg,-0.5\n";
static const char INFDAT[] = "1,0.1\nxx\n; sheet\n\nhot,inf\n";
static const char NANDAT[] = "1,0.1\nxx\n2,0.2\nnan,nan\n";

// The figure commands' readers (dimensions, lengths, counts, areas, materials,
// temperatures) on arguments far past any field, and the figures of sizes no chart holds:
// an answer or a refusal, never a crash, a hang or an exponent.
static const struct {
	const char *what;
	std::vector<std::string> args;
	const char *dat;
	int status;
	std::string errstart; // the first bytes of stderr
} FIGARGS[] = {
        {"100 kB of digits for a dimension",
         {"weight", "s", "16", std::string(LONGARG, '4') + "x8"},
         STDAT,
         2,
         "gage: \"4444"},
        {"100 kB of x for a dimension",
         {"weight", "s", "16", std::string(LONGARG, 'x')},
         STDAT,
         2,
         "gage: \"xxxx"},
        {"100 kB of digits for a length",
         {"weight", "w", "10", "0." + std::string(LONGARG, '0') + "1"},
         STDAT,
         2,
         "gage: \"0.000"},
        {"100 kB of digits for a count",
         {"weight", "w", "10", "5ft", std::string(LONGARG, '9')},
         STDAT,
         2,
         "gage: \"9999"},
        {"100 kB of a material",
         {"--material", std::string(LONGARG, 'a'), "info", "w", "10"},
         STDAT,
         2,
         "gage: unknown material: aaaa"},
        {"100 kB of digits for a density",
         {"--material", "8." + std::string(LONGARG, '9'), "info", "w", "10"},
         STDAT,
         0,
         ""},
        {"100 kB of digits for a temperature",
         {"--temp", std::string(LONGARG, '1'), "info", "w", "10"},
         STDAT,
         2,
         "gage: --temp 1111"},
        {"100 kB of digits for an area",
         {"closest", "w", std::string(LONGARG, '9') + "mm2"},
         STDAT,
         1,
         "gage: \"9999"},
        {"100 kB designation for info",
         {"info", "w", std::string(LONGARG, '1')},
         STDAT,
         1,
         "gage: GAGE 1111"},
        {"conversions in a dimension",
         {"weight", "s", "10", "%s%nx%d"},
         STDAT,
         2,
         "gage: \"%s%nx%d\": not WIDTHxLENGTH"},
        {"conversions in a material",
         {"--material", "%s%n", "list", "-l", "w"},
         STDAT,
         2,
         "gage: unknown material: %s%n\n"},
        {"odd sizes, wire", {"list", "-l", "w"}, ODDDAT, 0, ""},
        {"odd sizes, sheet", {"list", "-l", "s", "--material", "brass"}, ODDDAT, 0, ""},
        {"odd sizes, info", {"info", "w", "huge", "tiny", "zero", "denormal"}, ODDDAT, 0, ""},
        {"a negative size",
         {"list", "w"},
         NEGDAT,
         1,
         "gage: GAGE.DAT: line 2: gauge neg: its size is negative\n"},
        {"an infinite size",
         {"info", "s", "hot"},
         INFDAT,
         1,
         "gage: GAGE.DAT: line 5: gauge hot: its size is infinite\n"},
        {"a size that is no number",
         {"closest", "s", "0.1"},
         NANDAT,
         1,
         "gage: GAGE.DAT: line 4: gauge nan: its size is not a number\n"},
        {"odd sizes, weight", {"weight", "s", "huge", "1e3x1"}, ODDDAT, 2, "gage: \"1e3x1\""},
        {"odd sizes, weight of the largest",
         {"weight", "s", "huge", "99999x99999m", "999999999"},
         ODDDAT,
         0,
         ""},
};

TEST(Hostile, FigureArguments)
{
	for (const auto &c : FIGARGS) {
		SCOPED_TRACE(c.what);
		gageopts o;
		o.data = c.dat;
		o.args = c.args;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(c.status, r.status) << r.err.substr(0, 200);
		EXPECT_EQ(0, r.sig);
		EXPECT_FALSE(r.hung);
		EXPECT_EQ(c.errstart, r.err.substr(0, c.errstart.size()));
		EXPECT_FALSE(hasexponent(r.out)) << r.out.substr(0, 400);
		if (c.status == 0) {
			EXPECT_FALSE(r.out.empty());
		}
	}
}

// An answer that does not reach standard output is no answer, and says so. The dialogue
// stops at the first question it cannot show: no key is read after it.
static const struct {
	const char *what;
	bool nodat; // no GAGE.DAT at all
	const char *in;
	bool closed; // stdout not open, rather than /dev/full
} UNWRITABLE[] = {
        {"found, to /dev/full", false, "\n\n10\n", false},
        {"not found, to /dev/full", false, "\n\n99\n", false},
        {"closest, to /dev/full", false, "\ng\n0.05\n", false},
        // 1 in any case; the failed write must not turn it into a crash or a hang
        {"no data file, to /dev/full", true, "\n\n10\n", false},
        // the data file may then get descriptor 1: still no output, still a failure
        {"found, stdout closed", false, "\n\n10\n", true},
};

TEST(Hostile, Unwritable)
{
	for (const auto &c : UNWRITABLE) {
		SCOPED_TRACE(c.what);
		gageopts o;
		o.dat = c.nodat ? DATNONE : DATFILE;
		o.data = STDAT;
		o.input = c.in;
		o.outpath = "/dev/full";
		o.outclosed = c.closed;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(1, r.status);
		EXPECT_EQ(0, r.sig);
		EXPECT_FALSE(r.hung);
		EXPECT_EQ(std::string("gage: write error: ") +
		                  (c.closed ? "Bad file descriptor" : "No space left on device") +
		                  "\n",
		          r.err);
		EXPECT_EQ(0, r.inpos);
	}
}

// A later question that cannot be shown stops the run the same way: stdout is a file that
// may grow only up to where that question begins.
static const struct {
	const char *in;
	const char *prompt; // the question that finds no room
} LATER[] = {
        {"s\n\n10\n", "Find (G)age or [S]ize ?"},
        {"s\n\n10\n", "Gage designation ? "},
        {"s\ng\n0.05\n", "Thickness [0.1 in] ? "},
};

TEST(Hostile, LostAtLaterQuestion)
{
	for (const auto &c : LATER) {
		SCOPED_TRACE(c.prompt);
		gageopts o;
		o.data = STDAT;
		o.input = c.in;
		gagerun whole;
		ASSERT_TRUE(rungage(o, &whole)) << whole.err;
		std::size_t at = whole.out.find(c.prompt);
		ASSERT_NE(std::string::npos, at) << whole.out;
		o.outlimit = static_cast<long>(at);
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(whole.out.substr(0, at), r.out);
		EXPECT_EQ("gage: write error: File too large\n", r.err);
		EXPECT_EQ(1, r.status);
	}
}

// The reader goes away after 5 bytes, as `gage | head -c 5` does.
static const struct {
	const char *what;
	bool big;        // a 1 MB miss is echoed: more than a pipe holds, so a write must fail
	bool ignorepipe; // SIGPIPE ignored: the write fails with EPIPE instead
	int status, sig; // the end once a write has failed
} LEAVES[] = {
        {"1 MB miss", true, false, -1, SIGPIPE},
        {"1 MB miss, SIGPIPE ignored", true, true, 1, 0},
        // short output may all fit in the pipe before the reader leaves: it may end well
        {"short answer", false, false, -1, SIGPIPE},
        {"short answer, SIGPIPE ignored", false, true, 1, 0},
};

TEST(Hostile, ReaderLeaves)
{
	for (const auto &c : LEAVES) {
		SCOPED_TRACE(c.what);
		gageopts o;
		o.data = STDAT;
		o.input = c.big ? "\n\n" + bigname() + "\n" : "\n\n10\n";
		o.outcap = 5;
		o.ignorepipe = c.ignorepipe;
		o.limitms = 3 * FASTMS;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ("TORVA", r.out);
		EXPECT_FALSE(r.hung);
		EXPECT_LT(r.ms, FASTMS); // the 100 ms alert included
		bool clean = r.status == 0 && r.sig == 0;
		EXPECT_EQ(clean || c.sig != 0 ? "" : "gage: write error: Broken pipe\n", r.err);
		if (!c.big && clean)
			continue;
		EXPECT_EQ(c.status, r.status);
		EXPECT_EQ(c.sig, r.sig);
	}
}

// Signals on a terminal: at each prompt, however it came, gage dies by the signal and leaves
// the terminal as it found it.

static const char PTYDAT[] = "10,0.1019\nxx\n10,0.1345\n";

enum prompt { ATKEY1, ATKEY2, ATNAME, ATTHICK };

static const struct {
	const char *what;
	prompt at;
} PROMPTS[] = {
        {"first key question", ATKEY1},
        {"second key question", ATKEY2},
        {"designation prompt", ATNAME},
        {"thickness prompt", ATTHICK},
};

static const struct {
	int sig;
	const char *typed; // the key the terminal turns into the signal; nullptr: sent by kill
} SIGNALS[] = {
        {SIGINT, "\x03"},  // Ctrl-C
        {SIGQUIT, "\x1c"}, // Ctrl-backslash
        {SIGTERM, nullptr},
        {SIGHUP, nullptr},
};

// reachprompt -- drives gage up to the prompt, waiting until it waits there.
static void reachprompt(ptykid *k, prompt at)
{
	if (at == ATNAME || at == ATTHICK) {
		asktwo(k, "s", at == ATNAME ? "\r" : "g");
		if (testing::Test::HasFatalFailure())
			return;
		ASSERT_TRUE(waitfor(k, at == ATNAME ? ASKG : ASKT)) << k->out;
		return;
	}
	ASSERT_TRUE(waitfor(k, "[W]ire or (S)heet ?")) << k->out;
	ASSERT_TRUE(waitraw(k));
	if (at == ATKEY2) {
		type(k, "s");
		ASSERT_TRUE(waitfor(k, "Find (G)age or [S]ize ?")) << k->out;
		ASSERT_TRUE(waitraw(k));
	}
}

TEST(Hostile, Signals)
{
	for (const auto &p : PROMPTS) {
		for (const auto &s : SIGNALS) {
			SCOPED_TRACE(testing::Message()
			             << strsignal(s.sig) << " at the " << p.what);
			ptykid k;
			ASSERT_TRUE(ptystart(&k, PTYDAT));
			reachprompt(&k, p.at);
			if (HasFatalFailure())
				return;
			if (s.typed != nullptr)
				type(&k, s.typed);
			else
				kill(k.pid, s.sig);
			ASSERT_TRUE(waitgone(&k)) << "still running; output: " << k.out;
			ASSERT_TRUE(WIFSIGNALED(k.status)) << "it must die by the signal, not exit";
			EXPECT_EQ(s.sig, WTERMSIG(k.status));
			expectmode(&k);
		}
	}
}

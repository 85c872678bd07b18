// e2e_test.cpp: the built gage run with piped input against small inline data files; each
// case compares the whole of standard output and the exit status.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "rungage.h"

// What every run that loads its data prints before the query's own prompt.
#define HEAD(counts)                                                                               \
	"TORVANEL\n\nNumber of (wire,sheet) data items read = " counts "\n"                        \
	"[W]ire or (S)heet ?\nFind (G)age or [S]ize ?\n"
#define ASKG "Gage designation ? "
#define ASKT "Thickness [0.1 in] ? "
#define NOFILE "TORVANEL\n\nFAILED TO OPEN DATA FILE: GAGE.DAT\n"
#define OVERFLOW "TORVANEL\n\nMore than maximum (100) data items in data file\n"

#define X10 "0123456789"
#define X100 X10 X10 X10 X10 X10 X10 X10 X10 X10 X10
#define C10 "cccccccccc"
#define C79 C10 C10 C10 C10 C10 C10 C10 "ccccccccc"

static const char DIRDAT[] = ""; // marks a row whose GAGE.DAT is a directory

static const char BASIC[] = "; wire gauges, AWG\n"
                            "10,0.1019\n"
                            "12,0.0808\t; twelve\n"
                            "xx sheet\n"
                            "10,0.1345\n"
                            "12,0.1046\n"
                            "ENDOFDATA\n";

static const char TIE[] = "B,0.75\nA,0.25\n"; // both 0.25 from 0.5, exactly in binary

static const char NOSHEET[] = "1,0.1\n2,0.2\n3,0.3\n";

static const char SECTIONS[] = "1,0.1\nxx\n2,0.2\nxx\n3,0.3\n4,0.4\n";

// "XX" is a data line; an indented "xx" with a tail is a marker.
static const char MARKERS[] = "XX\n  xx sheets follow\t\n1,0.1\nXX,0.5\n";

static const char ENDCOMMENT[] = "1,0.1\n; ENDOFDATA\n2,0.2\nxx\n3,0.3\n";
static const char ENDINNAME[] = "1,0.1\n2ENDOFDATA3,0.2\n4,0.4\n";
static const char ENDLOWER[] = "endofdata,0.5\nEndOfData,0.25\n";
static const char NOEND[] = "1,0.1\nxx\n2,0.2"; // no marker, no final newline

static const char BLANKS[] = "\n   \n\t\t\n   1,0.1  \n \t \n  ; note,5\nxx\n\r\n2,0.2\n";

// 14 wire entries, one per way of writing the size field.
static const char PARSE[] = "a,;0.25\n"
                            "b,\t;\t0.5\n"
                            "c, 0.75\n"
                            "d,1.5;2\n"
                            "e,abc\n"
                            "f\n"
                            ",0.5\n"
                            "g,2.5x\n"
                            "h,1e-3\n"
                            "i ,3\n"
                            "j,4,5\n"
                            ",,,\n"
                            "10 ga,0.1\n"
                            ",,k,6\n";

static const char CASEDUP[] = "A,0.5\n10,0.1\n10,0.2\n";

static const char LONGNAME[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,0.5\n";

static const char SPLIT[] = ";" C79 "7,0.7\n";     // 86 characters: the 81st starts a new piece
static const char EXACT80[] = ";" C79 "\n7,0.7\n"; // 80 characters, then its newline alone

static const char CRLF[] = "10,0.1019\r\nxx\r\n10,0.1345\r\n";

// Sizes no table should hold: the commands refuse a negative, infinite or NaN size, but the
// dialogue reads and answers them as it always has.
static const char ODD[] = "huge,1e300\ntiny,1e-300\nneg,-0.5\nzero,0\ninf,inf\nnan,nan\n"
                          "denormal,5e-324\nxx\nhuge,1e300\ntiny,1e-300\nneg,-0.5\n";

static const struct {
	const char *dat; // GAGE.DAT content; nullptr: no file; DIRDAT: a directory
	const char *in;
	const char *out;
	int status;
} RUNS[] = {
        // Keys: the first character of each line, lower-cased; Enter and end of input take
        // the defaults.

        // Enter, Enter: wire, size
        {BASIC, "\n\n10\n", HEAD("2,2") ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n", 0},
        // 's' picks the sheet table
        {BASIC, "s\n\n10\n", HEAD("2,2") ASKG "SIZE OF SHEET GAGE 10 = 0.1345 in\n", 0},
        // upper case counts
        {BASIC, "S\nS\n12\n", HEAD("2,2") ASKG "SIZE OF SHEET GAGE 12 = 0.1046 in\n", 0},
        // the rest of a key line is dropped, not taken as the next answer
        {BASIC, "sheet\nsize please\n12\n", HEAD("2,2") ASKG "SIZE OF SHEET GAGE 12 = 0.1046 in\n",
         0},
        // the key is the space, not the 's' after it
        {BASIC, " s\n\n10\n", HEAD("2,2") ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n", 0},
        // any other key is wire and size; the stored size ended at its tab comment
        {BASIC, "w\nx\n12\n", HEAD("2,2") ASKG "SIZE OF WIRE GAGE 12 = 0.0808 in\n", 0},
        // CRLF input: "\r" alone on a key line is Enter
        {BASIC, "s\r\n\r\n10\r\n", HEAD("2,2") ASKG "SIZE OF SHEET GAGE 10 = 0.1345 in\n", 0},
        // no input at all: defaults, then an empty designation
        {BASIC, "", HEAD("2,2") ASKG "GAGE  NOT FOUND\n", 0},
        // odd sizes in the data file, loaded and answered as ever
        {ODD, "w\ns\nneg\n", HEAD("7,3") ASKG "SIZE OF WIRE GAGE neg = -0.5000 in\n", 0},
        {ODD, "w\ns\nnan\n", HEAD("7,3") ASKG "SIZE OF WIRE GAGE nan = nan in\n", 0},
        {ODD, "w\ns\ninf\n", HEAD("7,3") ASKG "SIZE OF WIRE GAGE inf = inf in\n", 0},
        {ODD, "w\ng\n-1\n", HEAD("7,3") ASKT "CLOSEST WIRE GAGE = neg WITH SIZE -0.5000 in\n", 0},

        // The typed designation: trimmed, matched exactly, shown back trimmed.

        // every kind of white space around it
        {BASIC, "\n\n \t\v\f12 \r\n", HEAD("2,2") ASKG "SIZE OF WIRE GAGE 12 = 0.0808 in\n", 0},
        // last line without newline
        {BASIC, "\n\n10", HEAD("2,2") ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n", 0},
        // a miss; piped, the alert puts nothing on stdout
        {BASIC, "s\n\n99\n", HEAD("2,2") ASKG "GAGE 99 NOT FOUND\n", 0},
        // empty designation
        {BASIC, "\n\n\n", HEAD("2,2") ASKG "GAGE  NOT FOUND\n", 0},
        // inner space kept
        {BASIC, "\n\n1 0\n", HEAD("2,2") ASKG "GAGE 1 0 NOT FOUND\n", 0},
        // 100 characters, all shown
        {BASIC, "\n\n" X100 "\n", HEAD("2,2") ASKG "GAGE " X100 " NOT FOUND\n", 0},
        // case-sensitive
        {CASEDUP, "\n\na\n", HEAD("3,0") ASKG "GAGE a NOT FOUND\n", 0},
        // first duplicate wins
        {CASEDUP, "\n\n10\n", HEAD("3,0") ASKG "SIZE OF WIRE GAGE 10 = 0.1000 in\n", 0},
        // stored cut to 19, its size still read
        {LONGNAME, "\n\nABCDEFGHIJKLMNOPQRS\n",
         HEAD("1,0") ASKG "SIZE OF WIRE GAGE ABCDEFGHIJKLMNOPQRS = 0.5000 in\n", 0},
        // 20 typed never match the 19 stored
        {LONGNAME, "\n\nABCDEFGHIJKLMNOPQRST\n",
         HEAD("1,0") ASKG "GAGE ABCDEFGHIJKLMNOPQRST NOT FOUND\n", 0},
        // nor does the whole name as written in the file
        {LONGNAME, "\n\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n",
         HEAD("1,0") ASKG "GAGE ABCDEFGHIJKLMNOPQRSTUVWXYZ NOT FOUND\n", 0},

        // Closest gage: thickness scanned as a double, 0.1 when there is none.

        // nearest wire
        {BASIC, "\ng\n0.1\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", 0},
        // nearest sheet; upper-case G
        {BASIC, "s\nG\n0.11\n", HEAD("2,2") ASKT "CLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\n",
         0},
        // empty: 0.1, not 0 (0 gives 12)
        {BASIC, "\ng\n\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", 0},
        // end of input: 0.1
        {BASIC, "\ng\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", 0},
        // unreadable: 0.1
        {BASIC, "\ng\nabc\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", 0},
        // the number before a unit, after leading space
        {BASIC, "\ng\n 0.05mm\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n",
         0},
        // negative: the smaller size is nearer
        {BASIC, "\ng\n-5\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n", 0},
        // none within 1e6: entry 0, though 12 is nearer
        {BASIC, "\ng\n-2e6\n", HEAD("2,2") ASKT "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n", 0},
        // tie: the earlier entry wins
        {TIE, "\ng\n0.5\n", HEAD("2,0") ASKT "CLOSEST WIRE GAGE = B WITH SIZE 0.7500 in\n", 0},
        // empty table: the blank entry 0
        {NOSHEET, "s\ng\n0.1\n", HEAD("3,0") ASKT "CLOSEST SHEET GAGE =  WITH SIZE 0.0000 in\n", 0},
        // empty file
        {"", "\ng\n0.1\n", HEAD("0,0") ASKT "CLOSEST WIRE GAGE =  WITH SIZE 0.0000 in\n", 0},

        // Data file: sections, markers, the end marker, blank and comment lines.

        // no marker: all wire, sheet empty
        {NOSHEET, "s\n\n1\n", HEAD("3,0") ASKG "GAGE 1 NOT FOUND\n", 0},
        // no marker: the last line is wire too
        {NOSHEET, "\n\n3\n", HEAD("3,0") ASKG "SIZE OF WIRE GAGE 3 = 0.3000 in\n", 0},
        // empty file, empty tables
        {"", "\n\n\n", HEAD("0,0") ASKG "GAGE  NOT FOUND\n", 0},
        // after the first marker: sheet
        {SECTIONS, "s\n\n2\n", HEAD("1,1") ASKG "SIZE OF SHEET GAGE 2 = 0.2000 in\n", 0},
        // after the second: ignored
        {SECTIONS, "s\n\n3\n", HEAD("1,1") ASKG "GAGE 3 NOT FOUND\n", 0},
        // upper-case XX is data
        {MARKERS, "\n\nXX\n", HEAD("1,2") ASKG "SIZE OF WIRE GAGE XX = 0.0000 in\n", 0},
        // an indented marker with a tail still opens the sheet section
        {MARKERS, "s\n\nXX\n", HEAD("1,2") ASKG "SIZE OF SHEET GAGE XX = 0.5000 in\n", 0},
        // end marker inside a comment
        {ENDCOMMENT, "\n\n2\n", HEAD("1,0") ASKG "GAGE 2 NOT FOUND\n", 0},
        // end marker inside a designation
        {ENDINNAME, "\n\n4\n", HEAD("1,0") ASKG "GAGE 4 NOT FOUND\n", 0},
        // the end marker is case-sensitive
        {ENDLOWER, "\n\nendofdata\n", HEAD("2,0") ASKG "SIZE OF WIRE GAGE endofdata = 0.5000 in\n",
         0},
        // no end marker: read to the end
        {NOEND, "s\n\n2\n", HEAD("1,1") ASKG "SIZE OF SHEET GAGE 2 = 0.2000 in\n", 0},
        // blank and comment lines ignored, indented data trimmed
        {BLANKS, "\n\n1\n", HEAD("1,1") ASKG "SIZE OF WIRE GAGE 1 = 0.1000 in\n", 0},
        // CRLF data file
        {CRLF, "s\n\n10\n", HEAD("1,1") ASKG "SIZE OF SHEET GAGE 10 = 0.1345 in\n", 0},
        // a cut at 79 would read "c7"
        {SPLIT, "\n\n7\n", HEAD("1,0") ASKG "SIZE OF WIRE GAGE 7 = 0.7000 in\n", 0},
        // a cut at 79 would add "c"
        {EXACT80, "\n\n7\n", HEAD("1,0") ASKG "SIZE OF WIRE GAGE 7 = 0.7000 in\n", 0},

        // Data lines: designation up to the comma, size after tabs and semicolons, like strtod.

        // leading semicolon skipped
        {PARSE, "\n\na\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE a = 0.2500 in\n", 0},
        // tabs and semicolons mixed
        {PARSE, "\n\nb\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE b = 0.5000 in\n", 0},
        // leading space
        {PARSE, "\n\nc\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE c = 0.7500 in\n", 0},
        // ends at the semicolon
        {PARSE, "\n\nd\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE d = 1.5000 in\n", 0},
        // no number
        {PARSE, "\n\ne\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE e = 0.0000 in\n", 0},
        // no comma
        {PARSE, "\n\nf\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE f = 0.0000 in\n", 0},
        // leading comma skipped: the number is the designation
        {PARSE, "\n\n0.5\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE 0.5 = 0.0000 in\n", 0},
        // stops at the 'x'
        {PARSE, "\n\ng\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE g = 2.5000 in\n", 0},
        // exponent
        {PARSE, "\n\nh\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE h = 0.0010 in\n", 0},
        // stored as "i ", which no trimmed input can equal
        {PARSE, "\n\ni\n", HEAD("14,0") ASKG "GAGE i NOT FOUND\n", 0},
        // second comma ends the number
        {PARSE, "\n\nj\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE j = 4.0000 in\n", 0},
        // inner space in a stored designation
        {PARSE, "\n\n10 ga\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE 10 ga = 0.1000 in\n", 0},
        // several leading commas
        {PARSE, "\n\nk\n", HEAD("14,0") ASKG "SIZE OF WIRE GAGE k = 6.0000 in\n", 0},
        // an empty answer names no gage, not even the blank entry of ",,,"
        {PARSE, "\n\n  \n", HEAD("14,0") ASKG "GAGE  NOT FOUND\n", 0},

        // No usable data file: nothing asked, nothing read.

        // missing, and no installed copy either
        {nullptr, "s\n\n10\n", NOFILE, 1},
        // a directory of that name
        {DIRDAT, "s\n\n10\n", NOFILE, 1},
};

// check -- the parts every run shares: whole stdout, status, a quiet stderr, a clean end.
static void check(const gagerun &r, const char *out, int status)
{
	EXPECT_EQ(out, r.out);
	EXPECT_EQ(status, r.status);
	EXPECT_EQ(0, r.sig);
	EXPECT_FALSE(r.hung);
	EXPECT_EQ("", r.err);
	if (status != 0) {
		EXPECT_EQ(0, r.inpos); // it gave up before asking anything
	}
}

TEST(Piped, Runs)
{
	for (const auto &c : RUNS) {
		SCOPED_TRACE(std::string("GAGE.DAT=") +
		             (c.dat == nullptr  ? "(none)"
		              : c.dat == DIRDAT ? "(dir)"
		                                : c.dat) +
		             " input=" + c.in);
		gageopts o;
		o.dat = c.dat == nullptr ? DATNONE : c.dat == DIRDAT ? DATDIR : DATFILE;
		o.bare = c.dat == nullptr;
		if (o.dat == DATFILE)
			o.data = c.dat;
		o.input = c.in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		check(r, c.out, c.status);
	}
}

// Without GAGE.DAT here, the build tree's binary reads the copy in its share/torvanel, as an
// installed one reads the installed copy: from any directory.
TEST(Piped, InstalledCopy)
{
	gageopts o;
	o.dat = DATNONE;
	o.input = "s\n\n10\n";
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	check(r,
	      "TORVANEL\n\nNumber of (wire,sheet) data items read = 44,36\n[W]ire or (S)heet "
	      "?\nFind (G)age or [S]ize ?\nGage designation ? SIZE OF SHEET GAGE 10 = 0.1345 in\n",
	      0);
}

// A table that fills up: only data lines count, and only in the first two sections.
static const struct {
	int wire, sheet, third; // data lines per section; -1: no marker opens the section
	const char *after;      // text between the wire lines and the first marker
	const char *in;
	const char *out;
	int status;
} FILLS[] = {
        // exactly full
        {100, -1, -1, "", "\n\n100\n", HEAD("100,0") ASKG "SIZE OF WIRE GAGE 100 = 100.0000 in\n",
         0},
        // one more: overflow
        {101, -1, -1, "", "\n\n100\n", OVERFLOW, 1},
        // both tables exactly full
        {100, 100, -1, "", "s\n\n100\n",
         HEAD("100,100") ASKG "SIZE OF SHEET GAGE 100 = 100.0000 in\n", 0},
        // the sheet table overflows too
        {100, 101, -1, "", "s\n\n100\n", OVERFLOW, 1},
        // ignored sections never fill
        {3, 2, 150, "", "s\n\n2\n", HEAD("3,2") ASKG "SIZE OF SHEET GAGE 2 = 2.0000 in\n", 0},
        // nothing after the end marker counts
        {100, -1, -1, "ENDOFDATA\n101,101\n", "\n\n100\n",
         HEAD("100,0") ASKG "SIZE OF WIRE GAGE 100 = 100.0000 in\n", 0},
};

// datalines -- n data lines "1,1" to "n,n", with a comment and a blank line among them.
static std::string datalines(int n)
{
	std::string s;
	char line[32];
	for (int i = 1; i <= n; i++) {
		std::snprintf(line, sizeof line, "%d,%d\n", i, i);
		s += line;
		if (i % 25 == 0)
			s += "; not data\n\n";
	}
	return s;
}

TEST(Piped, Fills)
{
	for (const auto &c : FILLS) {
		SCOPED_TRACE(testing::Message()
		             << c.wire << "," << c.sheet << "," << c.third << " " << c.after);
		gageopts o;
		o.data = datalines(c.wire) + c.after;
		if (c.sheet >= 0)
			o.data += "xx\n" + datalines(c.sheet);
		if (c.third >= 0)
			o.data += "xx\n" + datalines(c.third);
		o.input = c.in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		check(r, c.out, c.status);
	}
}

// No input stream at all behaves as end of input: every default, an empty designation.
TEST(Piped, NoInput)
{
	for (gagein in : {INNULL, INCLOSED}) {
		SCOPED_TRACE(in == INNULL ? "/dev/null" : "closed");
		gageopts o;
		o.data = BASIC;
		o.in = in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		check(r, HEAD("2,2") ASKG "GAGE  NOT FOUND\n", 0);
	}
}

// The data file that ships with the program.
TEST(Piped, ShippedData)
{
	std::string data;
	std::FILE *f = std::fopen(GAGE_SRCDIR "/GAGE.DAT", "rb");
	ASSERT_NE(nullptr, f) << GAGE_SRCDIR "/GAGE.DAT";
	char buf[4096];
	size_t n;
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		data.append(buf, n);
	std::fclose(f);

	static const struct {
		const char *in;
		const char *out;
	} ASKS[] = {
	        // sheet 10
	        {"S\n\n10\n", HEAD("44,36") ASKG "SIZE OF SHEET GAGE 10 = 0.1345 in\n"},
	        // wire 10
	        {"\n\n10\n", HEAD("44,36") ASKG "SIZE OF WIRE GAGE 10 = 0.1019 in\n"},
	};
	for (const auto &c : ASKS) {
		SCOPED_TRACE(c.in);
		gageopts o;
		o.data = data;
		o.input = c.in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		check(r, c.out, 0);
	}
}

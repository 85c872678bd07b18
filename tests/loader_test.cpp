// loader_test.cpp: line classification, data-line fields, and whole loads from small files.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gauges/lookup.h"
#include "gauges/tables.h"

static const struct {
	const char *line; // already trimmed, as the loader passes it
	linekind kind;
} KINDS[] = {
        {"ENDOFDATA", LINEEND},
        {"; ENDOFDATA", LINEEND},       // the end test comes before the comment test
        {"10,0.1 ENDOFDATAx", LINEEND}, // anywhere in the line
        {"endofdata", LINEDATA},        // case-sensitive
        {"", LINEBLANK},
        {"; wire gauges", LINECOMMENT},
        {";", LINECOMMENT},
        {"xx", LINEMARKER},
        {"xx sheet", LINEMARKER}, // the rest of a marker is ignored
        {"XX", LINEDATA},         // upper case is no marker
        {"x", LINEDATA},
        {"10,0.1019", LINEDATA},
};

TEST(Loader, Classify)
{
	for (const auto &c : KINDS) {
		SCOPED_TRACE(c.line);
		EXPECT_EQ(c.kind, classify(c.line));
	}
}

static const struct {
	const char *line;
	const char *designation;
	double size;
} FIELDS[] = {
        {"12,0.1019\t; twelve", "12", 0.1019},
        {"12,;0.1019", "12", 0.1019},     // leading semicolons skipped
        {"12,\t;\t0.1019", "12", 0.1019}, // and leading tabs
        {"12, 0.25", "12", 0.25},         // leading spaces are the number's own
        {"12, \t0.25", "12", 0.0},        // the size ends at the tab: only a space is left
        {"12,0.5;0.7", "12", 0.5},
        {"12", "12", 0.0},       // no comma
        {"12,", "12", 0.0},      // nothing after the comma
        {",0.5", "0.5", 0.0},    // leading comma skipped, nothing after
        {",,,", "", 0.0},        // only commas
        {"10 ,0.1", "10 ", 0.1}, // a space before the comma belongs to the name
        {"12,abc", "12", 0.0},
        {"12,0.1,0.2", "12", 0.1},
        {"0000,0.4600", "0000", 0.46},
        {"abcdefghijklmnopqrstuvwxyz,1.5", "abcdefghijklmnopqrs", 1.5}, // cut to 19
};

TEST(Loader, Fields)
{
	for (const auto &c : FIELDS) {
		SCOPED_TRACE(c.line);
		GageEntry e = {"junk", 9.0};
		parseentry(c.line, &e);
		EXPECT_STREQ(c.designation, e.designation);
		EXPECT_DOUBLE_EQ(c.size, e.size);
	}
}

// Every size text gives exactly the double strtod gives, bit for bit, whichever way it is
// converted: plain decimals of every length and shape, and the texts that are not plain.
TEST(Loader, SizesAreStrtodsDoubles)
{
	std::vector<std::string> texts = {"0.1019",
	                                  "0.4600",
	                                  "0.0080",
	                                  ".5",
	                                  "5.",
	                                  "0",
	                                  "000.000",
	                                  "  0.25",
	                                  "0.25  ",
	                                  "123456789012345",
	                                  "1234567890.12345",
	                                  "0.000000000000001",
	                                  "999999999999999",
	                                  "1234567890123456", // 16 digits: strtod's
	                                  "0.00000000000000001",
	                                  "1e-3",
	                                  "-0.5",
	                                  "+0.5",
	                                  "0x1A",
	                                  "2.5x",
	                                  "1.2.3",
	                                  ".",
	                                  "9007199254740993",
	                                  "0.1 0.2",
	                                  "inf",
	                                  "nan",
	                                  "1,5"};
	unsigned seed = 12345;
	for (int k = 0; k < 20000; k++) { // random plain decimals up to 17 digits
		std::string t;
		seed = seed * 1103515245 + 12345;
		int len = 1 + static_cast<int>((seed >> 16) % 17);
		int dot = static_cast<int>((seed >> 8) % (len + 2));
		for (int i = 0; i < len; i++) {
			if (i == dot)
				t += '.';
			seed = seed * 1103515245 + 12345;
			t += static_cast<char>('0' + (seed >> 16) % 10);
		}
		texts.push_back(t);
	}
	for (const std::string &t : texts) {
		SCOPED_TRACE(t);
		GageEntry e;
		parseentry(("g," + t).c_str(), &e);
		double want = std::strtod(t.c_str(), nullptr);
		std::uint64_t wantbits, gotbits; // the same bits, not merely equal values
		std::memcpy(&wantbits, &want, sizeof want);
		std::memcpy(&gotbits, &e.size, sizeof e.size);
		EXPECT_EQ(wantbits, gotbits) << e.size << " " << want;
	}
}

// load -- loads text as a data file into fresh tables.
static loadstatus load(const std::string &text, GageTable *w, GageTable *s, int limit = MAXGAGE)
{
	std::FILE *f = std::tmpfile();
	std::fwrite(text.data(), 1, text.size(), f);
	std::rewind(f);
	w->count = s->count = 77; // the load must reset both counts
	loadstatus st = loadfrom(f, w, s, limit);
	std::fclose(f);
	return st;
}

static std::string lines(int n, const char *prefix)
{
	std::string t;
	for (int i = 0; i < n; i++)
		t += prefix + std::to_string(i) + ",0." + std::to_string(i) + "\n";
	return t;
}

static GageTable w, s;

static const struct {
	const char *why;
	std::string text;
	loadstatus status;
	int wires, sheets;
	const char *firstwire, *firstsheet; // designations of entry 0
	int limit = MAXGAGE; // entries a table may hold: GAGE.DAT's, unless the row says
} LOADS[] = {
        {"two sections", "; wire\n10,0.1019\n12,0.0808\nxx\n; sheet\n10,0.1345\nENDOFDATA\n",
         LOADOK, 2, 1, "10", "10"},
        {"no marker: all wire", "1,0.1\n2,0.2\n", LOADOK, 2, 0, "1", ""},
        {"third section ignored, its end still ends", "a,1\nxx\nb,2\nxx\nc,3\nENDOFDATA\nd,4\n",
         LOADOK, 1, 1, "a", "b"},
        {"nothing read after the end", "a,1\n; ENDOFDATA\nb,2\n", LOADOK, 1, 0, "a", ""},
        {"blank and white lines anywhere", "\n   \n\t\t\na,1\n \t \nxx\n\nb,2\n", LOADOK, 1, 1, "a",
         "b"},
        {"CRLF line ends", "a,1\r\nxx\r\nb,2\r\nENDOFDATA\r\n", LOADOK, 1, 1, "a", "b"},
        {"no final newline", "a,1\nxx\nb,2", LOADOK, 1, 1, "a", "b"},
        {"empty file", "", LOADOK, 0, 0, "", ""},
        {"a long line is several 80-character pieces", std::string(80, 'q') + "p,2\n", LOADOK, 2, 0,
         "qqqqqqqqqqqqqqqqqqq", ""},
        {"NUL ends the text of its piece", std::string("a,1\0junk\nb,2\n", 13), LOADOK, 2, 0, "a",
         ""},
        {"exactly 100 load", lines(100, "w") + "xx\n" + lines(100, "s"), LOADOK, 100, 100, "w0",
         "s0"},
        {"a 101st wire overflows", lines(101, "w"), LOADFULL, 100, 0, "w0", ""},
        {"a 101st sheet overflows", "xx\n" + lines(101, "s"), LOADFULL, 0, 100, "", "s0"},
        // -f FILE and the shipped systems: the room of a table, not GAGE.DAT's limit
        {"a 101st wire loads into a larger table", lines(101, "w"), LOADOK, 101, 0, "w0", "",
         MAXROWS},
        {"a full larger table", lines(MAXROWS, "w") + "xx\n" + lines(MAXROWS, "s"), LOADOK, MAXROWS,
         MAXROWS, "w0", "s0", MAXROWS},
        {"one past the room overflows", "xx\n" + lines(MAXROWS + 1, "s"), LOADFULL, 0, MAXROWS, "",
         "s0", MAXROWS},
        {"a limit past the room is the room", lines(MAXROWS + 1, "w"), LOADFULL, MAXROWS, 0, "w0",
         "", MAXROWS + 1},
        {"many data lines in a third section", "xx\nxx\n" + lines(500, "t"), LOADOK, 0, 0, "", ""},
        // 300 markers: the section count must not wrap round to wire
        {"markers never wrap",
         [] {
	         std::string t;
	         for (int i = 0; i < 300; i++)
		         t += "xx\n";
	         return t + "z,1\n";
         }(),
         LOADOK, 0, 0, "", ""},
};

TEST(Loader, Loads)
{
	for (const auto &c : LOADS) {
		SCOPED_TRACE(c.why);
		w = GageTable{};
		s = GageTable{};
		EXPECT_EQ(c.status, load(c.text, &w, &s, c.limit));
		EXPECT_EQ(c.wires, w.count);
		EXPECT_EQ(c.sheets, s.count);
		EXPECT_STREQ(c.firstwire, w.entry[0].designation);
		EXPECT_STREQ(c.firstsheet, s.entry[0].designation);
	}
}

TEST(Loader, ReadErrorIsNoEnd)
{
	// A directory opens as a stream but cannot be read: that is an error, not an empty file.
	std::FILE *f = std::fopen(".", "r");
	ASSERT_NE(nullptr, f);
	EXPECT_EQ(LOADERROR, loadfrom(f, &w, &s));
	std::fclose(f);
}

TEST(Lookup, FindSize)
{
	w = GageTable{};
	load("10,0.1019\n10 ,0.5\nA,0.2\n10,0.9\nabcdefghijklmnopqrs,0.3\n", &w, &s);
	EXPECT_EQ(0, findsize(&w, "10")); // the first of duplicates
	EXPECT_EQ(-1, findsize(&w, "a")); // case matters
	EXPECT_EQ(2, findsize(&w, "A"));
	EXPECT_EQ(1, findsize(&w, "10 ")); // stored names are not trimmed
	EXPECT_EQ(-1, findsize(&w, "1"));
	EXPECT_EQ(4, findsize(&w, "abcdefghijklmnopqrs"));
	EXPECT_EQ(-1, findsize(&w, "abcdefghijklmnopqrst")); // never by its first 19
	EXPECT_EQ(-1, findsize(&w, ""));
}

TEST(Lookup, Nearest)
{
	w = GageTable{};
	load("a,0.3\nb,0.1\nc,0.2\nd,0.1\n", &w, &s);
	EXPECT_EQ(1, nearest(&w, 0.1)); // exact match
	EXPECT_EQ(1, nearest(&w, 0.0)); // a tie with d: the earlier wins
	EXPECT_EQ(0, nearest(&w, 0.25 + 1e-9));
	EXPECT_EQ(1, nearest(&w, -5.0)); // negative thicknesses compare like any other
	EXPECT_EQ(0, nearest(&w, 2e6));  // nothing within 1e6 in: entry 0
	GageTable empty{};
	EXPECT_EQ(0, nearest(&empty, 0.1));
}

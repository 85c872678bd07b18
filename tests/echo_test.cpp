// echo_test.cpp: typed input as messages show it: escaped, cut short, plain text untouched.
#include <string>

#include <gtest/gtest.h>

#include "text/echo.h"

static const struct {
	std::string in, out;
} ECHOES[] = {
        {"1/4-20", "1/4-20"},
        {"2.5 mm\xc2\xb2", "2.5 mm\xc2\xb2"},       // U+00B2, valid UTF-8, kept
        {"\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"}, // retitling the terminal
        {"a\tb\nc\rd", "a\\tb\\nc\\x0dd"},          // \t and \n by name
        {std::string("x\0y", 3), "x\\x00y"},        // a NUL inside
        {"\x7f", "\\x7f"},                          // DEL
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                                    // C1 CSI, encoded: both bytes
        {"\xff\xfe", "\\xff\\xfe"},                           // not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                           // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                  // a surrogate
        {"\xe2\x82", "\\xe2\\x82"},                           // a sequence cut short
        {std::string(60, 'a'), std::string(60, 'a')},         // exactly the limit: no cut
        {std::string(61, 'a'), std::string(60, 'a') + "..."}, // one more
};

TEST(Echo, EscapedAndCut)
{
	for (const auto &c : ECHOES) {
		SCOPED_TRACE(c.out);
		EXPECT_EQ(c.out, echoed(c.in));
		EXPECT_EQ(c.in == c.out, echosafe(c.in.data(), c.in.size()) && c.in.size() <= 60);
	}
}

// The cut counts characters, not bytes, and never splits one; escapes do not count against
// the limit, so a long hostile line stays bounded whatever it holds.
TEST(Echo, CutCountsCharacters)
{
	std::string deg;
	for (int i = 0; i < 100; i++)
		deg += "\xc2\xb0"; // U+00B0
	std::string out = echoed(deg);
	EXPECT_EQ(std::string(deg, 0, 120) + "...", out);

	std::string esc(100000, '\x1b');
	out = echoed(esc);
	EXPECT_EQ(60 * 4 + 3, out.size());
	EXPECT_EQ(std::string::npos, out.find('\x1b'));
}

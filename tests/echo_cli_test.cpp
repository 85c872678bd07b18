// echo_cli_test.cpp: typed input printed back by every command, on stdout and stderr: no raw
// control byte or invalid UTF-8, and no typed text longer than the cut, whatever was typed.
#include "clirun.h"
#include "text/echo.h"

// Every place a typed word stands, as a command takes it: X is the hostile word. A form
// ending in "-" reads X as a line of standard input instead.
static const std::vector<std::vector<std::string>> FORMS = {
        {"X"},
        {"X", "1"},
        {"12awg", "X"},
        {"0.064", "X"},
        {"1/4-20", "X"},
        {"drill", "X"},
        {"galv", "X"},
        {"size", "X"},
        {"size", "wire", "X"},
        {"size", "wire", "-"},
        {"-t", "size", "sheet", "-"},
        {"size", "12awg", "X"},
        {"closest", "X"},
        {"closest", "wire", "X"},
        {"closest", "sheet", "-"},
        {"closest", "drill", "X"},
        {"closest", "drill", "-"},
        {"info", "X"},
        {"info", "wire", "X"},
        {"info", "sheet", "-"},
        {"info", "drill", "X"},
        {"identify", "X"},
        {"identify", "-"},
        {"identify", "sheet", "X"},
        {"--tolerance", "identify", "X"},
        {"weight", "X"},
        {"weight", "X", "4ftx8ft"},
        {"weight", "sheet", "16", "X"},
        {"weight", "wire", "12", "X"},
        {"weight", "wire", "12", "100ft", "X"},
        {"16ga", "X"},
        {"16ga", "4ftx8ft", "X"},
        {"amps", "X"},
        {"amps", "-"},
        {"drop", "X", "20A", "100ft"},
        {"drop", "12", "X", "100ft"},
        {"drop", "12", "20A", "X"},
        {"drop", "12", "20A", "100ft", "X"},
        {"circuit", "20A", "100ft", "X"},
        {"circuit", "X", "100ft"},
        {"circuit", "20A", "X"},
        {"tap", "X"},
        {"tap", "-"},
        {"-t", "tap", "-"},
        {"list", "X"},
        {"list", "wire", "X"},
        {"systems", "X"},
        {"chart", "X"},
        {"--wire", "X", "size", "wire", "12"},
        {"--material", "X", "weight", "sheet", "16", "4ftx8ft"},
        {"--temp", "X", "info", "12awg"},
        {"--volts", "X", "drop", "12", "20A", "100ft"},
        {"--ambient", "X", "amps", "12"},
        {"--paper", "X", "chart", "awg"},
        {"-o", "X", "chart", "awg"},
        {"--X", "size", "wire", "12"},
        {"-f", "X", "size", "wire", "12"},
};

static const std::string LONGZ(100000, 'Z');

// The hostile words: control bytes (C0, DEL, C1 both as a raw byte and as UTF-8, an OSC that
// retitles a terminal), bytes that are not UTF-8, and 100,000-byte words, alone and after a
// beginning each command reads further ("12", "0.5", "M6").
static const std::vector<std::string> WORDS = {
        "\x1b]0;pwned\x07",
        "a\x1b[2Jb",
        "12\x1b[31m",
        "0.5\x9b" "2J",
        "M6\xc2\x9b" "1m",
        "\x7f\x01\x02",
        "\xff\xfe",
        "16ga\xc0\xaf",
        LONGZ,
        "12" + LONGZ,
        "0.5" + LONGZ,
        "M6" + LONGZ,
        std::string(100000, '1'),
        "0." + std::string(100000, '0') + "1",
};

// raw -- where text holds a byte a terminal would act on, or one that is not UTF-8: the
// first such, or npos. Line ends and tabs are the output's own (a table into a pipe).
static std::size_t raw(const std::string &text)
{
	std::size_t at = 0;
	while (at < text.size()) {
		std::size_t nl = text.find_first_of("\n\t", at);
		std::size_t end = nl == std::string::npos ? text.size() : nl;
		if (!echosafe(text.data() + at, end - at))
			return at;
		at = end + 1;
	}
	return std::string::npos;
}

// longest -- the longest run of one character c in text.
static std::size_t longest(const std::string &text, char c)
{
	std::size_t best = 0, run = 0;
	for (char t : text) {
		run = t == c ? run + 1 : 0;
		best = std::max(best, run);
	}
	return best;
}

TEST(Echo, NoRawByteNorWallOfText)
{
	static const std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	for (const auto &form : FORMS)
		for (const auto &word : WORDS) {
			gageopts o = optsfor(dat.c_str());
			for (const auto &a : form)
				o.args.push_back(a == "X" ? word : a);
			if (form.back() == "-")
				o.input = word + "\n";
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			SCOPED_TRACE(argline(form) + " with " + echoed(word));
			EXPECT_EQ(std::string::npos, raw(r.out)) << echoed(r.out.substr(raw(r.out)));
			EXPECT_EQ(std::string::npos, raw(r.err)) << echoed(r.err.substr(raw(r.err)));
			for (char c : {'Z', '1', '0'}) {
				EXPECT_LE(longest(r.out, c), ECHOCHARS) << c << " " << echoed(r.out);
				EXPECT_LE(longest(r.err, c), ECHOCHARS) << c << " " << echoed(r.err);
			}
			EXPECT_EQ(0, r.sig);
			EXPECT_FALSE(r.hung);
		}
}

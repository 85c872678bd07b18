// echo_cli_test.cpp: typed input printed back by every command, on stdout and stderr: no raw
// control byte or invalid UTF-8, and no typed text longer than the cut, whatever was typed;
// and what no answer can be about (past every table, empty) refused with the reason.
#include "clirun.h"
#include "text/echo.h"

// Every place a typed word stands, as a command takes it: X is the hostile word, @ where it
// is part of an argument. A form ending in "-" reads X as a line of standard input instead;
// one ending in "<LINE" reads LINE, @ in it the hostile word.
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
        {"bend", "X"},
        {"bend", "16ga", "X"},
        {"bend", "16ga", "2in", "90", "X"},
        {"-t", "bend", "-"},
        {"12awg", "X", "kg"},
        {"3mm", "X"},
        {"weight", "X", "1000x2000mm"},
        {"--material", "X", "weight", "3mm", "1000x2000mm"},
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
        {"-o", "/nonexistent/@.pdf", "chart", "awg"},
        {"--X", "size", "wire", "12"},
        {"-f", "X", "size", "wire", "12"},
        // the ground wire, fill and bend, and the lines of standard input of the circuit's
        // commands ("<" is the line read, @ the hostile word's place in it)
        {"ground", "X"},
        {"ground", "60A", "X"},
        {"ground", "-"},
        {"-t", "ground", "-", "<@ 60A"},
        {"--material", "X", "ground", "60A"},
        {"conduit", "X"},
        {"conduit", "emt", "X"},
        {"conduit", "emt", "1", "X"},
        {"conduit", "emt", "3x12", "X"},
        {"conduit", "emt", "X", "thhn"},
        {"conduit", "emt", "1", "3x@", "thhn"},
        {"--insulation", "X", "conduit", "emt", "3x12"},
        {"conduit", "-", "<emt 1 3x12 @"},
        {"conduit", "-"},
        {"box", "X"},
        {"box", "X", "4x12"},
        {"box", "4", "x", "1-1/2", "square", "X"},
        {"box", "4x12", "X", "square"},
        {"box", "-", "<4x12 @"},
        {"box", "-"},
        {"bend", "16ga", "X", "90"},
        {"bend", "16ga", "2in", "X"},
        {"--radius", "X", "bend", "16ga", "2in", "90"},
        {"--k", "X", "bend", "16ga", "2in", "90"},
        {"--die", "X", "bend", "16ga", "2in", "90"},
        {"--length", "X", "bend", "16ga", "2in", "90"},
        {"--conductors", "X", "amps", "12"},
        {"amps", "12", "X", "conductors"},
        {"amps", "12", "X"},
        {"circuit", "-"},
        {"circuit", "-", "<20A @"},
        {"-t", "circuit", "-", "<@ 100ft"},
        {"drop", "-"},
        {"drop", "-", "<12 20A @"},
        {"-t", "drop", "-", "<@ 20A 100ft"},
};

static const std::string LONGZ(100000, 'Z');

// The hostile words: control bytes (C0, DEL, C1 both as a raw byte and as UTF-8, an OSC that
// retitles a terminal), bytes that are not UTF-8, and 100,000-byte words, alone and after a
// beginning each command reads further ("12", "0.5", "M6").
static const std::vector<std::string> WORDS = {
        "\x1b]0;pwned\x07",
        "a\x1b[2Jb",
        "12\x1b[31m",
        std::string("0.5\x9b") + "2J", // a hex escape would swallow the 2
        std::string("M6\xc2\x9b") + "1m",
        "\x7f\x01\x02",
        "\xff\xfe",
        "16ga\xc0\xaf",
        LONGZ,
        "12" + LONGZ,
        "0.5" + LONGZ,
        "M6" + LONGZ,
        std::string(100000, '1'),
        "0." + std::string(100000, '0') + "1",
        "20." + std::string(200, '0') + "1", // a number any reader takes, shown as typed
        "20." + std::string(200, '0') + "1A",
        "20." + std::string(200, '0') + "1ft",
        "4." + std::string(200, '0') + "1x8ft",
        "0.06" + std::string(200, '0') + "1",
        "1.6" + std::string(200, '0') + "1mm",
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
			for (const auto &a : form) {
				std::string arg = a == "X" ? word : a;
				std::size_t at = arg.find('@');
				if (at != std::string::npos)
					arg.replace(at, 1, word);
				if (arg[0] == '<')
					o.input = arg.substr(1) + "\n";
				else
					o.args.push_back(arg);
			}
			if (form.back() == "-")
				o.input = word + "\n";
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			SCOPED_TRACE(argline(form) + " with " + echoed(word));
			EXPECT_EQ(std::string::npos, raw(r.out))
			        << echoed(r.out.substr(raw(r.out)));
			EXPECT_EQ(std::string::npos, raw(r.err))
			        << echoed(r.err.substr(raw(r.err)));
			for (char c : {'Z', '1', '0'}) {
				EXPECT_LE(longest(r.out, c), ECHOCHARS)
				        << c << " " << echoed(r.out);
				EXPECT_LE(longest(r.err, c), ECHOCHARS)
				        << c << " " << echoed(r.err);
			}
			EXPECT_EQ(0, r.sig);
			EXPECT_FALSE(r.hung);
		}
}

static const std::string RANGE = "\": outside every table: a thickness or diameter is from "
                                 "0.000001 to 100 in (0.0000254 to 2540 mm)\n";
static const std::string TINY = "0." + std::string(100000, '0') + "1";

static const clicase SHOWN[] = {
        // the escape sequence that retitled a terminal, shown as text in the miss
        {{"tap", "-"},
         nullptr,
         "\x1b]0;pwned\x07\n",
         "THREAD \\x1b]0;pwned\\x07 NOT FOUND\n",
         "",
         1},
        {{"-t", "tap", "-"},
         nullptr,
         "M6\x1b[2J\n",
         "\n",
         "gage: stdin:1: THREAD M6\\x1b[2J NOT FOUND\n",
         1},
        {{"size", "wire", "a\tb\nc"}, FIX, "", "GAGE a\\tb\\nc NOT FOUND\n", "", 1},
        {{"size", "wire", "16",
          "\xff"
          "16"},
         FIX,
         "",
         "SIZE OF WIRE GAGE 16 = 0.0508 in\nGAGE \\xff16 NOT FOUND\n",
         "",
         1},
        // UTF-8 is text: shown as typed
        {{"size", "wire", "16\xc2\xb0"}, FIX, "", "GAGE 16\xc2\xb0 NOT FOUND\n", "", 1},
        // cut to its first 60 characters
        {{"tap", std::string(61, 'M')},
         nullptr,
         "",
         "THREAD " + std::string(60, 'M') + "... NOT FOUND\n",
         "",
         1},
        {{"tap", std::string(60, 'M')},
         nullptr,
         "",
         "THREAD " + std::string(60, 'M') + " NOT FOUND\n",
         "",
         1},
        {{std::string(100000, 'q')},
         nullptr,
         "",
         "",
         usage(("unknown command: " + std::string(60, 'q') + "...").c_str()),
         2},
        // past every table: refused with the range, the run's other questions answered
        {{"closest", "wire", "0.05", "1e308", TINY},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 16 WITH SIZE 0.0508 in\n",
         "gage: \"1e308" + RANGE + "gage: \"0." + std::string(58, '0') + "..." + RANGE,
         1},
        {{"1e308"}, nullptr, "", "", "gage: \"1e308" + RANGE, 1},
        {{"--mm", "identify", "2541"}, nullptr, "", "", "gage: \"2541" + RANGE, 1},
        {{"closest", "drill", "101in"}, nullptr, "", "", "gage: \"101in" + RANGE, 1},
        {{"tap", "-"}, nullptr, "0\n", "THREAD 0 NOT FOUND\n", "", 1},
        // a current or a run no table serves: a usage error with its limit
        {{"circuit", "10001A", "100ft"},
         nullptr,
         "",
         "",
         usage("\"10001A\": a current is at most 10,000 A"),
         2},
        {{"circuit", "1A", "30481m"},
         nullptr,
         "",
         "",
         usage("\"30481m\": a length is at most 100,000 ft (30,480 m)"),
         2},
        {{"drop", "12", "20A", "100000.1ft"},
         nullptr,
         "",
         "",
         usage("\"100000.1ft\": a length is at most 100,000 ft (30,480 m)"),
         2},
        {{"circuit", "20A", "-100ft"},
         nullptr,
         "",
         "",
         usage("\"-100ft\": a length cannot be negative"),
         2},
        {{"circuit", "1A", "100000ft", "-t"}, nullptr, "", "750kcmil 15 750kcmil\n", "", 0},
        // an empty word where a command or a question stands; after a kind, a designation
        {{""}, nullptr, "", "", usage("empty argument"), 2},
        {{"tap", ""}, nullptr, "", "", usage("empty argument"), 2},
        {{"tap", "M6", ""}, nullptr, "", "", usage("empty argument"), 2},
        {{"size", ""}, FIX, "", "", usage("empty argument"), 2},
        {{"12awg", ""}, nullptr, "", "", usage("empty argument"), 2},
        {{"amps", ""}, nullptr, "", "", usage("empty argument"), 2},
        {{"size", "wire", ""}, FIX, "", "GAGE  NOT FOUND\n", "", 1},
        // 0 is a gauge of awg and swg, and no thickness
        {{"0"}, nullptr, "", "", usage("0: a gauge of which system? (gage 0 awg, gage 0 swg)"), 2},
        {{"-t", "size", "0 awg", "0 swg"}, nullptr, "", "0.3249\n0.3240\n", "", 0},
        {{"00000"}, nullptr, "", "", usage("00000: a gauge of which system? (gage 00000 swg)"), 2},
        {{"-t", "size", "00000 swg"}, nullptr, "", "0.4320\n", "", 0},
        {{"00000000"},
         nullptr,
         "",
         "",
         usage("00000000: no gauge of any system (the thickest is swg's 0000000, 7/0)"),
         2},
};

TEST(Echo, Shown)
{
	runall(SHOWN);
}

// tolerance_cli_test.cpp: identify --tolerance and the tolerance lines, end to end.
#include "clirun.h"

// identify --tolerance: every band that holds a thickness, on the shipped data.
#define R0575                                                                                      \
	"galvanized\tsheet\t17\tgalvanized\t0.0575\t0.0525\t0.0625\t+0.0000\n"                     \
	"msg\tsheet\t16\thot rolled\t0.0598\t0.0538\t0.0658\t+0.0023\n"                            \
	"msg\tsheet\t16\tcold rolled\t0.0598\t0.0548\t0.0648\t+0.0023\n"                           \
	"msg\tsheet\t17\thot rolled\t0.0538\t0.0478\t0.0598\t-0.0037\n"                            \
	"msg\tsheet\t17\tcold rolled\t0.0538\t0.0498\t0.0578\t-0.0037\n"                           \
	"galvanized\tsheet\t16\tgalvanized\t0.0635\t0.0575\t0.0695\t+0.0060\n"
// The same answer under -t: one system:gauge pair per gauge, so msg:16 stands once although both
// of its finishes match. The order is by distance from the thickness asked, sign ignored: 0.0000,
// 0.0023, 0.0037, 0.0060. The last column of R0575 is the gauge's thickness minus the one asked,
// as in 0.0598 - 0.0575 = +0.0023. A change to one macro needs the same change in the other.
#define PAIRS0575 "galvanized:17 msg:16 msg:17 galvanized:16\n"
// Nearest is measured to the closer end of a band: 0.25 lies 0.0168 above 0.2332, the top of msg 4
// hot rolled. The message names the thickness as typed and the band in the units in force, so the
// --mm case below needs its own text.
#define NOBAND025                                                                                  \
	"gage: 0.25: within no tolerance band; nearest: msg 4 hot rolled 0.2152 to 0.2332 in\n"
// Brings its own newline, so in the expected blocks the next line's literal follows it directly.
#define CAVEAT " (published mill charts, width not stated)\n"

// Each row gives the arguments, the text of a GAGE.DAT to run beside (nullptr for none), standard
// input, then the expected standard output, standard error and exit status. Status 1 goes with a
// thickness that got no answer, even when others in the same run did; status 2 goes with usage
// errors, which print nothing on standard output. Under -t a thickness within no band still takes
// up an empty line, so output lines keep matching the thicknesses asked.
static const clicase TOLERANCE[] = {
        {{"identify", "--tolerance", "0.0575"}, nullptr, "", R0575, "", 0},
        // a flag anywhere, a unique prefix, a kind that narrows to what it is already
        {{"--tolerance", "identify", "0.0575"}, nullptr, "", R0575, "", 0},
        {{"identify", "sheet", "0.0575", "--tol"}, nullptr, "", R0575, "", 0},
        {{"identify", "s", "--to", "0.0575in"}, nullptr, "", R0575, "", 0},
        {{"-t", "identify", "--tolerance", "0.0575"}, nullptr, "", PAIRS0575, "", 0},
        // the question alone: identify's
        {{"--tolerance", "0.0575"}, nullptr, "", R0575, "", 0},
        {{"--tolerance", "sheet", "-t", "0.0575"}, nullptr, "", PAIRS0575, "", 0},
        // within no band: said on stderr with the nearest band; -t an empty line; status 1
        {{"identify", "--tolerance", "0.25"}, nullptr, "", "", NOBAND025, 1},
        {{"-t", "identify", "--tolerance", "0.25", "0.0575"},
         nullptr,
         "",
         "\n" PAIRS0575,
         NOBAND025,
         1},
        {{"--mm", "identify", "--tolerance", "0.25"},
         nullptr,
         "",
         "",
         "gage: 0.25: within no tolerance band; nearest: galvanized 32 galvanized 0.264 to "
         "0.417 mm\n",
         1},
        {{"identify", "--tolerance", "0.001"},
         nullptr,
         "",
         "",
         "gage: 0.001: within no tolerance band; nearest: galvanized 32 galvanized 0.0104 to "
         "0.0164 in\n",
         1},
        // a bare number within no band whose other reading is within one says so
        {{"identify", "--tolerance", "2.5"},
         nullptr,
         "",
         "",
         "gage: 2.5: within no tolerance band; nearest: msg 4 hot rolled 0.2152 to 0.2332 in; "
         "did you mean 2.5mm?\n",
         1},
        // blocks keep the header of a thickness within no band
        {{"identify", "--tolerance", "0.25", "0.1"},
         nullptr,
         "",
         "0.25:\n\n0.1:\n"
         "msg\tsheet\t12\thot rolled\t0.1046\t0.0966\t0.1126\t+0.0046\n"
         "msg\tsheet\t12\tcold rolled\t0.1046\t0.0986\t0.1106\t+0.0046\n"
         "galvanized\tsheet\t13\tgalvanized\t0.0934\t0.0854\t0.1014\t-0.0066\n"
         "galvanized\tsheet\t12\tgalvanized\t0.1084\t0.0994\t0.1174\t+0.0084\n",
         NOBAND025,
         1},
        // the ends belong to the band, compared as decimals: 0.0525 is in galvanized 17, a
        // hair less is not, and 1.46 mm (0.05748 in) is below galvanized 16's 0.0575
        {{"-t", "identify", "--tolerance", "0.0525", "0.05249999999999999999999", "1.4605 mm"},
         nullptr,
         "",
         "galvanized:18 msg:17 msg:18 galvanized:17\ngalvanized:18 msg:17 msg:18\n" PAIRS0575,
         "",
         0},
        {{"--mm", "identify", "--tolerance", "1.46"},
         nullptr,
         "",
         "galvanized\tsheet\t17\tgalvanized\t1.461\t1.334\t1.588\t+0.001\n"
         "msg\tsheet\t16\thot rolled\t1.519\t1.367\t1.671\t+0.059\n"
         "msg\tsheet\t16\tcold rolled\t1.519\t1.392\t1.646\t+0.059\n"
         "msg\tsheet\t17\thot rolled\t1.367\t1.214\t1.519\t-0.093\n"
         "msg\tsheet\t17\tcold rolled\t1.367\t1.265\t1.468\t-0.093\n",
         "",
         0},
        // only the sheet systems with bands: GAGE.DAT, -f and --sheet change nothing
        {{"-f", "other.dat", "--sheet", "stainless", "identify", "--tolerance", "0.0575"},
         FIX,
         "",
         R0575,
         "",
         0},
        // standard input: blocks, each line its own error
        {{"identify", "--tolerance", "-"},
         nullptr,
         "0.0575\n2.5mm2\n0.25\n",
         "0.0575:\n" R0575 "\n0.25:\n",
         "gage: stdin:2: \"2.5mm2\": an area: areas are for wire sizes; a sheet needs a "
         "thickness\n"
         "gage: stdin:3: 0.25: within no tolerance band; nearest: msg 4 hot rolled 0.2152 to "
         "0.2332 in\n",
         1},
        {{"-t", "identify", "--tolerance", "-"},
         nullptr,
         "x\n0.0575\n",
         "\n" PAIRS0575,
         "gage: stdin:1: \"x\": not a thickness (a number or a fraction, then in, \" or mm)\n",
         1},
        {{"identify", "--tolerance", "-"}, nullptr, "", "", "", 0},
        // what has no tolerance band is a usage error
        {{"identify", "--tolerance", "wire", "0.05"},
         nullptr,
         "",
         "",
         usage("--tolerance is for sheet gauges: wire gauges have no tolerance bands"),
         2},
        {{"identify", "drill", "--tolerance", "0.2"},
         nullptr,
         "",
         "",
         usage("--tolerance is for sheet gauges: drill gauges have no tolerance bands"),
         2},
        {{"--tolerance", "screw", "0.19"},
         nullptr,
         "",
         "",
         usage("--tolerance is for sheet gauges: screw gauges have no tolerance bands"),
         2},
        {{"identify", "--tolerance", "0.0575", "2.5mm2"},
         nullptr,
         "",
         "",
         usage("\"2.5mm2\": an area: areas are for wire sizes; a sheet needs a thickness"),
         2},
        {{"size", "s", "16", "--tolerance"},
         FIX,
         "",
         "",
         usage("--tolerance is an option of identify only"),
         2},
        {{"--tolerance"}, FIX, "", "", usage("--tolerance needs a command"), 2},
        {{"--tolerance=1", "identify", "0.05"},
         FIX,
         "",
         "",
         usage("--tolerance takes no value"),
         2},
        {{"identify", "--tolerance"},
         FIX,
         "",
         "",
         usage("identify needs at least one thickness (or - to read them from standard input)"),
         2},
        // --t and --te were ambiguous before and still are; --wi is still --wire
        {{"--t", "identify", "0.05"},
         FIX,
         "",
         "",
         usage("ambiguous option: --t (--terse, --temp, --tolerance)"),
         2},
        {{"--te", "identify", "0.05"},
         FIX,
         "",
         "",
         usage("ambiguous option: --te (--terse, --temp)"),
         2},
        {{"--wi", "swg", "size", "w", "16"}, FIX, "", "SIZE OF WIRE GAGE 16 = 0.0640 in\n", "", 0},
};

TEST(Tolerance, Identify)
{
	// The same bad thickness is handled in two ways. As an argument, 2.5mm2 is a usage error and
	// even the good 0.0575 before it is not answered. On standard input it is reported with its
	// line number, the lines after it are still answered, and the status is 1. An empty standard
	// input asks nothing and succeeds.
	runall(TOLERANCE);
}

// info's tolerance line: after the thickness, for msg, galvanized, and GAGE.DAT's rows that
// are msg's own.
static const clicase TOLINFO[] = {
        {{"info", "s", "16"},
         nullptr,
         "",
         "SHEET GAGE 16 (GAGE.DAT)\n"
         "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 in)\n"
         "  tolerance     hot rolled 0.0538 to 0.0658 in, cold rolled 0.0548 to 0.0648 in" CAVEAT
         "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS,
         "",
         0},
        // millimetres half up from the exact value: 0.1425 in is 3.620 mm
        {{"--mm", "--sheet", "msg", "info", "s", "10"},
         nullptr,
         "",
         "SHEET GAGE 10 (msg)\n"
         "  thickness     0.1345 in      3.416 mm       nearest 1/64: 9/64 in (+0.0061 in)\n"
         "  tolerance     hot rolled 3.213 to 3.620 mm, cold rolled 3.264 to 3.569 mm" CAVEAT
         "  weight        5.625 lb/ft2   27.46 kg/m2   " BASIS,
         "",
         0},
        // a finish with no data is left out; a gauge with none has no line
        {{"--sheet", "msg", "info", "s", "4", "19", "3"},
         nullptr,
         "",
         "SHEET GAGE 4 (msg)\n"
         "  thickness     0.2242 in      5.695 mm       nearest 1/64: 7/32 in (-0.0055 in)\n"
         "  tolerance     hot rolled 0.2152 to 0.2332 in" CAVEAT
         "  weight        9.376 lb/ft2   45.78 kg/m2   " BASIS "\n"
         "SHEET GAGE 19 (msg)\n"
         "  thickness     0.0418 in      1.062 mm       nearest 1/64: 3/64 in (+0.0051 in)\n"
         "  tolerance     cold rolled 0.0378 to 0.0458 in" CAVEAT
         "  weight        1.748 lb/ft2   8.535 kg/m2   " BASIS "\n"
         "SHEET GAGE 3 (msg)\n"
         "  thickness     0.2391 in      6.073 mm       nearest 1/64: 15/64 in (-0.0047 in)\n"
         "  weight        9.999 lb/ft2   48.82 kg/m2   " BASIS,
         "",
         0},
        {{"--sheet", "galvanized", "info", "s", "16"},
         nullptr,
         "",
         "SHEET GAGE 16 (galvanized)\n"
         "  thickness     0.0635 in      1.613 mm       nearest 1/64: 1/16 in (-0.0010 in)\n"
         "  tolerance     galvanized, coating included, 0.0575 to 0.0695 in" CAVEAT
         "  weight        2.656 lb/ft2   12.97 kg/m2   " BASIS,
         "",
         0},
        // a designation that names its system has that system's bands, whatever the table
        {{"-f", "figs.dat", "info", "s", "16 ga galvanized"},
         nullptr,
         "",
         "SHEET GAGE 16 ga galvanized (galvanized)\n"
         "  thickness     0.0635 in      1.613 mm       nearest 1/64: 1/16 in (-0.0010 in)\n"
         "  tolerance     galvanized, coating included, 0.0575 to 0.0695 in" CAVEAT
         "  weight        2.656 lb/ft2   12.97 kg/m2   " BASIS,
         "",
         0},
        // none for -f FILE, for a GAGE.DAT row that is not msg's, nor for other systems
        {{"-f", "figs.dat", "info", "s", "16"},
         nullptr,
         "",
         "SHEET GAGE 16 (figs.dat)\n"
         "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 in)\n"
         "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS,
         "",
         0},
        {{"info", "s", "16", "17"},
         "xx\n16,0.0600\n17,0.05380\n",
         "",
         "SHEET GAGE 16 (GAGE.DAT)\n"
         "  thickness     0.0600 in      1.524 mm       nearest 1/64: 1/16 in (+0.0025 in)\n"
         "  weight        2.509 lb/ft2   12.25 kg/m2   " BASIS "\n"
         "SHEET GAGE 17 (GAGE.DAT)\n"
         "  thickness     0.0538 in      1.367 mm       nearest 1/64: 3/64 in (-0.0069 in)\n"
         "  tolerance     hot rolled 0.0478 to 0.0598 in, cold rolled 0.0498 to 0.0578 in" CAVEAT
         "  weight        2.250 lb/ft2   10.99 kg/m2   " BASIS,
         "",
         0},
        {{"--sheet", "swg", "-t", "info", "s", "16"},
         nullptr,
         "",
         "SHEET GAGE 16 (swg, steel)\n"
         "  thickness     0.0640 in      1.626 mm       nearest 1/64: 1/16 in (-0.0015 in)\n"
         "  weight        2.614 lb/ft2   12.76 kg/m2    (steel, 7.85 g/cm3)\n",
         "",
         0},
        {{"info", "w", "16"},
         FIX,
         "",
         "WIRE GAGE 16 (GAGE.DAT, copper, solid)\n"
         "  diameter      0.0508 in      1.290 mm       nearest 1/64: 3/64 in (-0.0039 in)\n"
         "  area          2581 cmil      1.308 mm2      metric cable: 1 mm2 below, 1.5 mm2 at or "
         "above\n"
         "  resistance    4.019 ohm/1000 ft   13.19 ohm/km   (copper, 20 C)\n"
         "  weight        7.812 lb/1000 ft    11.62 kg/km    (copper, 8.89 g/cm3)\n",
         "",
         0},
};

TEST(Tolerance, Info)
{
	// The difference after the nearest 1/64 is the fraction minus the thickness, 0.0625 - 0.0598 =
	// +0.0027. The sign therefore tells how the fraction lies against the gauge, unlike the last
	// column of identify, which sets the gauge against the thickness asked.
	runall(TOLINFO);
}

// The tolerance files are read only by what needs them: without them every other answer is
// as it was, and what needs them says which file failed and why, once.
TEST(Tolerance, FilesMissingOrBroken)
{
	// An array and not a pointer to a literal, because mkdtemp writes the directory's final name
	// over the X's.
	char tmpl[] = "/tmp/gage-tol.XXXXXX";
	ASSERT_NE(nullptr, mkdtemp(tmpl));
	std::string p = tmpl;
	// An installation in miniature: the program goes into bin and its data into the share
	// directory next to it. The expected messages are built from this path, so they match whatever
	// name mkdtemp chose.
	std::string share = p + "/share/torvanel";
	// mkdir makes one level at a time, so each parent has to come before its child.
	ASSERT_EQ(0, mkdir((p + "/bin").c_str(), 0755));
	ASSERT_EQ(0, mkdir((p + "/share").c_str(), 0755));
	ASSERT_EQ(0, mkdir(share.c_str(), 0755));
	// The mode must include execute permission, as this copy is the program that the runs below
	// start.
	ASSERT_TRUE(writefile(p + "/bin/gage", slurp(gagebin()), 0755));
	std::string data = std::string(GAGE_SRCDIR) + "/data/";
	// Everything the runs need except the two tolerance files. With the gauge tables present, a
	// failure can only come from the .tol file that an answer asks for.
	for (const char *f : {"msg.dat", "galvanized.dat", "awg.dat", "conductors.tab",
	                      "ampacity.tab", "protection.tab", "ambient.tab"})
		ASSERT_TRUE(writefile(share + "/" + f, slurp(data + f), 0644));
	ASSERT_TRUE(writefile(share + "/GAGE.DAT", FIX, 0644));
	// msg.tol missing, galvanized.tol not a band file
	ASSERT_TRUE(writefile(share + "/galvanized.tol", "; bands\n16,galvanized,0.0575\n", 0644));
	// The block that TOLINFO expects for gauge 16, without its tolerance line: a file that cannot
	// be read costs that line, not the rest of the answer.
	static const char MSGTHICK[] =
	        "SHEET GAGE 16 (GAGE.DAT)\n"
	        "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 in)\n"
	        "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS;
	const std::string nomsg =
	        "gage: cannot open " + share + "/msg.tol: No such file or directory\n";
	const std::string badgalv = "gage: cannot read " + share +
	                            "/galvanized.tol: line 2 is no tolerance band "
	                            "(gauge,finish,minimum,maximum)\n";
	// The first three runs need no tolerance file and must end with status 0 and no message.
	// Asking for gauge 16 twice prints two blocks but one error. identify --tolerance needs
	// msg.tol before it can answer at all, so it prints no bands, and only the missing file is
	// named, not the broken one.
	const struct {
		std::vector<std::string> args;
		std::string out, err;
		int status;
	} RUNS[] = {
	        {{"size", "s", "16"}, "SIZE OF SHEET GAGE 16 = 0.0598 in\n", "", 0},
	        {{"--sheet", "galvanized", "list", "s"}, "", "", 0}, // checked by its length below
	        {{"info", "w", "16"}, "", "", 0},
	        {{"info", "s", "16", "16"}, std::string(MSGTHICK) + "\n" + MSGTHICK, nomsg, 1},
	        {{"--sheet", "galvanized", "-t", "info", "s", "30"},
	         "SHEET GAGE 30 (galvanized)\n"
	         "  thickness     0.0157 in      0.399 mm       nearest 1/64: 1/64 in (-0.0001 "
	         "in)\n"
	         "  weight        0.6566 lb/ft2  3.206 kg/m2   " BASIS,
	         badgalv,
	         1},
	        {{"identify", "--tolerance", "0.0575"}, "", nomsg, 1},
	};
	for (const auto &c : RUNS) {
		SCOPED_TRACE(argline(c.args));
		// The options start as for an ordinary run without a GAGE.DAT; then the program is swapped
		// for the copy, which makes it look for its data in the directory prepared above.
		gageopts o = optsfor(nullptr);
		o.bin = p + "/bin/gage";
		o.args = c.args;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// The list is long, so only its start is compared: find must return 0, which means the
		// output opens with gauge 8. The -t run also begins with --sheet but has -t as its third
		// word, so it goes on to the full check.
		if (c.args[0] == "--sheet" && c.args[2] == "list") {
			EXPECT_EQ(0, r.status);
			EXPECT_EQ("", r.err);
			EXPECT_EQ(0u, r.out.find("8\t0.1681\t4.270\n"));
			continue;
		}
		// Again only the first line is compared; the whole wire block is already covered by
		// TOLINFO.
		if (c.args[0] == "info" && c.args[1] == "w") {
			EXPECT_EQ(0, r.status);
			EXPECT_EQ("", r.err);
			EXPECT_EQ(0u, r.out.find("WIRE GAGE 16 (GAGE.DAT, copper, solid)\n"));
			continue;
		}
		check(r, c.out, c.err, c.status);
	}
	droprundir(p);

	// a GAGE.DAT here and nothing installed: whether its rows are msg's cannot be told
	gageopts o = optsfor(FIX);
	// A bare run has only the local GAGE.DAT. The tolerance line needs msg.dat to tell whether a
	// row is msg's own, so this time msg.dat is the file reported, not msg.tol.
	o.bare = true;
	// Two gauges, so the single message also shows that the failure is reported once per run and
	// not once per gauge.
	o.args = {"info", "s", "16", "10"};
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	// The path in the message comes from r.share, which is known only after the run. The status is
	// 1 although both thicknesses were printed.
	check(r,
	      std::string(MSGTHICK) + "\n" +
	              "SHEET GAGE 10 (GAGE.DAT)\n"
	              "  thickness     0.1345 in      3.416 mm       nearest 1/64: 9/64 in "
	              "(+0.0061 "
	              "in)\n"
	              "  weight        5.625 lb/ft2   27.46 kg/m2   " BASIS,
	      "gage: cannot open " + r.share + "/msg.dat: No such file or directory\n", 1);
}

// On a terminal the same answers are laid out in padded columns with units, where the other tests
// see fields separated by tabs. Lines end in \r\n because the terminal turns each newline into
// that pair. The second run has two thicknesses and so gets a header for each and an empty line
// between them. Its rows are also ordered by distance: for 1 mm, +0.006, +0.062, then -0.070.
TEST(Tolerance, OnTerminal)
{
	const struct {
		std::vector<std::string> args;
		const char *out;
	} RUNS[] = {
	        {{"identify", "--tolerance", "0.0575"},
	         "galvanized  sheet        17      galvanized   0.0575 in   0.0525 to 0.0625 in   "
	         "+0.0000\r\n"
	         "msg         sheet        16      hot rolled   0.0598 in   0.0538 to 0.0658 in   "
	         "+0.0023\r\n"
	         "msg         sheet        16      cold rolled  0.0598 in   0.0548 to 0.0648 in   "
	         "+0.0023\r\n"
	         "msg         sheet        17      hot rolled   0.0538 in   0.0478 to 0.0598 in   "
	         "-0.0037\r\n"
	         "msg         sheet        17      cold rolled  0.0538 in   0.0498 to 0.0578 in   "
	         "-0.0037\r\n"
	         "galvanized  sheet        16      galvanized   0.0635 in   0.0575 to 0.0695 in   "
	         "+0.0060\r\n"},
	        {{"--mm", "identify", "--tolerance", "3.5", "1"},
	         "3.5:\r\n"
	         "galvanized  sheet        10      galvanized   3.510 mm   3.282 to 3.739 mm   "
	         "+0.010\r\n"
	         "msg         sheet        10      hot rolled   3.416 mm   3.213 to 3.620 mm   "
	         "-0.084\r\n"
	         "msg         sheet        10      cold rolled  3.416 mm   3.264 to 3.569 mm   "
	         "-0.084\r\n"
	         "\r\n1:\r\n"
	         "galvanized  sheet        20      galvanized   1.006 mm   0.904 to 1.107 mm   "
	         "+0.006\r\n"
	         "msg         sheet        19      cold rolled  1.062 mm   0.960 to 1.163 mm   "
	         "+0.062\r\n"
	         "galvanized  sheet        21      galvanized   0.930 mm   0.828 to 1.031 mm   "
	         "-0.070\r\n"},
	};
	for (const auto &c : RUNS) {
		SCOPED_TRACE(argline(c.args));
		std::string out;
		// Not a status of a normal exit, so the check below fails if nothing is stored here.
		int status = -1;
		ASSERT_TRUE(onterminal(c.args, FIX, &out, &status));
		EXPECT_EQ(c.out, out);
		// This is a raw wait status. WEXITSTATUS means something only after WIFEXITED holds, so
		// the order of the two tests matters.
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
	}
}

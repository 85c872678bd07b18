// commands_test.cpp: gage's commands end to end on small inline tables: size, closest, list,
// info, weight and identify, standard input, the figures of a row, the dialogue's sizes,
// the installed tables, a terminal, write errors and hostile input.
#include "clirun.h"

static const clicase CASES[] = {
        // size: the dialogue's own lines, in order; a miss is reported on stdout alone
        {{"size", "wire", "10", "14"},
         FIX,
         "",
         "SIZE OF WIRE GAGE 10 = 0.1019 in\nSIZE OF WIRE GAGE 14 = 0.0641 in\n",
         "",
         0},
        {{"size", "s", "10a", " 10 "},
         FIX,
         "",
         "GAGE 10a NOT FOUND\nSIZE OF SHEET GAGE 10 = 0.1345 in\n",
         "",
         1},
        {{"size", "w", ""}, FIX, "", "GAGE  NOT FOUND\n", "", 1},
        {{"--mm", "size", "w", "10", "16"},
         FIX,
         "",
         "SIZE OF WIRE GAGE 10 = 2.588 mm\nSIZE OF WIRE GAGE 16 = 1.290 mm\n",
         "",
         0},
        {{"-t", "size", "w", "10", "nope", "16"},
         FIX,
         "",
         "0.1019\n\n0.0508\n",
         "gage: GAGE nope NOT FOUND\n",
         1},
        {{"-t", "--mm", "size", "w", "10"}, FIX, "", "2.588\n", "", 0},
        // options among the operands, bundled and abbreviated, and "--"
        {{"size", "w", "10", "--mm"}, FIX, "", "SIZE OF WIRE GAGE 10 = 2.588 mm\n", "", 0},
        {{"-tf", "other.dat", "size", "s", "2"}, FIX, "", "2.0000\n", "", 0},
        {{"size", "-fother.dat", "--ter", "s", "2"}, FIX, "", "2.0000\n", "", 0},
        {{"size", "w", "--", "--mm"}, FIX, "", "GAGE --mm NOT FOUND\n", "", 1},
        // shop spellings, shown as typed; exact text wins
        {{"size", "w", "3/0", "#10", "10ga", "10 gauge", "10 ga", "#12", "12"},
         SHOP,
         "",
         "SIZE OF WIRE GAGE 3/0 = 0.4096 in\nSIZE OF WIRE GAGE #10 = 0.1019 in\n"
         "SIZE OF WIRE GAGE 10ga = 0.1019 in\nSIZE OF WIRE GAGE 10 gauge = 0.1019 in\n"
         "SIZE OF WIRE GAGE 10 ga = 0.5000 in\nSIZE OF WIRE GAGE #12 = 0.0808 in\n"
         "SIZE OF WIRE GAGE 12 = 0.0808 in\n",
         "",
         0},
        // closest: units, fractions and refusals
        {{"closest", "w", "0.05", "1/16", "1.3mm", "0.064\""},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 16 WITH SIZE 0.0508 in\nCLOSEST WIRE GAGE = 14 WITH SIZE 0.0641 in\n"
         "CLOSEST WIRE GAGE = 16 WITH SIZE 0.0508 in\nCLOSEST WIRE GAGE = 14 WITH SIZE 0.0641 in\n",
         "",
         0},
        {{"--mm", "closest", "sheet", "1.5", "0.06in"},
         FIX,
         "",
         "CLOSEST SHEET GAGE = 16 WITH SIZE 1.519 mm\nCLOSEST SHEET GAGE = 16 WITH SIZE 1.519 mm\n",
         "",
         0},
        {{"closest", "w", "2,5", "abc", "0", "-0.05", "0x10", "inf", "0.05x", "0.1"},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\n",
         "gage: \"2,5\": a decimal comma; write 2.5\n"
         "gage: \"abc\": not a thickness (a number or a fraction, then in, \" or mm)\n"
         "gage: \"0\": a thickness must be more than zero\n"
         "gage: \"-0.05\": a thickness cannot be negative\n"
         "gage: \"0x10\": not a thickness (a number or a fraction, then in, \" or mm)\n"
         "gage: \"inf\": not a thickness (a number or a fraction, then in, \" or mm)\n"
         "gage: \"0.05x\": not a thickness (a number or a fraction, then in, \" or mm)\n",
         1},
        {{"-t", "closest", "w", "0.05", "2,5", "0.1"},
         FIX,
         "",
         "16\n\n10\n",
         "gage: \"2,5\": a decimal comma; write 2.5\n",
         1},
        // far outside the table: answered, with a warning that does not change the status
        {{"closest", "w", "5", "0.001"},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\nCLOSEST WIRE GAGE = 16 WITH SIZE 0.0508 in\n",
         "gage: warning: \"5\": outside the wire table's range, 0.0508 to 0.1019 in\n"
         "gage: warning: \"0.001\": outside the wire table's range, 0.0508 to 0.1019 in\n",
         0},
        // under --mm the range is in millimetres too
        {{"--mm", "closest", "w", "5"},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 10 WITH SIZE 2.588 mm\n",
         "gage: warning: \"5\": outside the wire table's range, 1.290 to 2.588 mm\n",
         0},
        {{"--mm", "closest", "w", "2.8", "0.11in"},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 10 WITH SIZE 2.588 mm\nCLOSEST WIRE GAGE = 10 WITH SIZE 2.588 mm\n",
         "",
         0},
        {{"closest", "s", "0.1"},
         WIREONLY,
         "",
         "",
         "gage: the sheet table is empty: no gauge is closest\n",
         1},
        // list: piped, tab-separated, no header
        {{"list", "s"}, FIX, "", "16\t0.0598\t1.519\n10\t0.1345\t3.416\n", "", 0},
        {{"--mm", "-t", "list", "w"}, WIREONLY, "", "1\t0.1000\t2.540\n2\t0.2000\t5.080\n", "", 0},
        {{"list", "s"}, WIREONLY, "", "", "", 0},
        // the data file: named by -f; a failure names it and nothing is answered
        {{"-f", "other.dat", "size", "s", "2"},
         FIX,
         "",
         "SIZE OF SHEET GAGE 2 = 2.0000 in\n",
         "",
         0},
        {{"-fother.dat", "list", "w"}, nullptr, "", "1\t1.0000\t25.400\n", "", 0},
        {{"-f", "none.dat", "size", "w", "10"},
         FIX,
         "",
         "",
         "gage: cannot open none.dat: No such file or directory\n",
         1},
        {{"-f", ".", "list", "w"}, FIX, "", "", "gage: cannot open .: Is a directory\n", 1},
        {{"-f", "/dev/null", "list", "w"},
         FIX,
         "",
         "",
         "gage: cannot open /dev/null: not a regular file\n",
         1},
        // no GAGE.DAT here: the installed copy, the build tree's as any other's
        {{"size", "w", "10"}, nullptr, "", "SIZE OF WIRE GAGE 10 = 0.1019 in\n", "", 0},
        {{"size", "w", "10"},
         BARE,
         "",
         "",
         "gage: cannot open GAGE.DAT: No such file or directory (looked in the current "
         "directory and in @SHARE@)\n",
         1},
        {{"closest", "w", "1"}, DIR, "", "", "gage: cannot open GAGE.DAT: Is a directory\n", 1},
        // the dialogue with -f: the same questions, the failure naming the file
        {{"-f", "other.dat"},
         FIX,
         "s\n\n2\n",
         HEAD("1,1") "Gage designation ? SIZE OF SHEET GAGE 2 = 2.0000 in\n",
         "",
         0},
        {{"-f", "none.dat"}, FIX, "", "TORVANEL\n\nFAILED TO OPEN DATA FILE: none.dat\n", "", 1},
        // help, version and usage errors
        {{"--help"}, nullptr, "", USAGE, "", 0},
        {{"-h", "size"}, nullptr, "", USAGE, "", 0},
        {{"--version"}, nullptr, "", "gage (TORVANEL) 1.0.0\n", "", 0},
        {{"bogus"}, FIX, "", "", usage("unknown command: bogus"), 2},
        {{"--colour"}, FIX, "", "", usage("unknown option: --colour"), 2},
        {{"size", "plate", "10"},
         FIX,
         "",
         "",
         usage("unknown table: plate (wire, sheet, drill, screw or a system: "
               "gage systems lists them)"),
         2},
        {{"closest"},
         FIX,
         "",
         "",
         usage("closest needs a table: wire, sheet, drill, screw or a system"),
         2},
        {{"--mm"}, FIX, "", "", usage("--mm needs a command"), 2},
        {{"-f"}, FIX, "", "", usage("-f needs a file name"), 2},
};

TEST(Commands, Runs)
{
	runall(CASES);
}

// A last "-": the lines of standard input after the arguments, each a query, numbered in
// the messages; an empty input asks nothing.
static const clicase STDIN[] = {
        {{"size", "w", "14", "-"},
         FIX,
         "10\n\n 16\r\nzz",
         "SIZE OF WIRE GAGE 14 = 0.0641 in\nSIZE OF WIRE GAGE 10 = 0.1019 in\nGAGE  NOT FOUND\n"
         "SIZE OF WIRE GAGE 16 = 0.0508 in\nGAGE zz NOT FOUND\n",
         "",
         1},
        {{"-t", "size", "w", "-"},
         FIX,
         "10\n\nzz\n16\n",
         "0.1019\n\n\n0.0508\n",
         "gage: stdin:2: GAGE  NOT FOUND\ngage: stdin:3: GAGE zz NOT FOUND\n",
         1},
        {{"-t", "closest", "s", "-"},
         FIX,
         "0.06\n2,5\n\n1/16 in\n5\n",
         "16\n\n\n16\n10\n",
         "gage: stdin:2: \"2,5\": a decimal comma; write 2.5\n"
         "gage: stdin:3: \"\": not a thickness (a number or a fraction, then in, \" or mm)\n"
         "gage: stdin:5: warning: \"5\": outside the sheet table's range, 0.0598 to 0.1345 in\n",
         1},
        {{"size", "w", "-"}, FIX, "", "", "", 0},
        {{"closest", "w", "-"}, FIX, "", "", "", 0},
        // "-" not last is a designation like any other
        {{"size", "w", "-", "10"},
         FIX,
         "16\n",
         "GAGE - NOT FOUND\nSIZE OF WIRE GAGE 10 = 0.1019 in\n",
         "",
         1},
};

TEST(Commands, StandardInput)
{
	runall(STDIN);
}

// info on standard input answers every line byte for byte as info answers it alone on the
// command line, though each entry's block is made once a run and kept: every entry of each
// table asked twice, in two orders, with shop spellings, designations that name another
// system (their own figures), misses, a material, a temperature and --mm.
TEST(Commands, InfoInBulkIsTheOneLineAnswers)
{
	static const struct {
		std::vector<std::string>
		        opts; // then the designations ("list" for "info": the names)
		std::vector<std::string> more; // lines beside the table's designations
	} RUNS[] = {
	        {{"info", "wire"},
	         {"#10", "3/0", "10 gauge", "12awg", "10 swg", "20 bwg", "41", "10a"}},
	        {{"info", "sheet"}, {"16ga", "#10", "16 gage", "10 swg", "1"}},
	        {{"--material", "aluminium", "--temp", "75", "--wire", "awg", "info", "wire"},
	         {"1/0", "12awg", "12 swg"}},
	        {{"--material", "7.9", "--sheet", "galvanized", "info", "sheet"}, {"16 ga", "99"}},
	        {{"--mm", "info", "drill"}, {"f", "#7", "81"}},
	        {{"info", "screw"}, {"#8", "9"}},
	};
	for (const auto &run : RUNS) {
		std::vector<std::string> listing = run.opts;
		for (auto &a : listing)
			if (a == "info")
				a = "list";
		SCOPED_TRACE(argline(run.opts));
		gagerun names = shippedrun(listing);
		ASSERT_EQ(0, names.status) << names.err;
		std::vector<std::string> table;
		for (std::size_t at = 0; at < names.out.size();) {
			std::size_t end = names.out.find('\n', at);
			table.push_back(names.out.substr(at, names.out.find('\t', at) - at));
			at = end + 1;
		}
		ASSERT_GT(table.size(), 10U);
		std::vector<std::string> lines = table;
		lines.insert(lines.end(), table.rbegin(), table.rend());
		lines.insert(lines.end(), run.more.begin(), run.more.end());
		lines.insert(lines.end(), run.more.begin(), run.more.end());
		std::string input, out, err;
		int status = 0, n = 0;
		for (const std::string &line : lines) {
			input += line + "\n";
			std::vector<std::string> args = run.opts;
			args.push_back(line);
			gagerun one = shippedrun(args);
			if (!one.out.empty())
				out += (out.empty() ? "" : "\n") + one.out;
			n++;
			if (one.err.rfind("gage: ", 0) == 0) // named by its line of standard input
				one.err.insert(6, "stdin:" + std::to_string(n) + ": ");
			err += one.err;
			status = std::max(status, one.status);
		}
		std::vector<std::string> args = run.opts;
		args.emplace_back("-");
		gagerun bulk = shippedrun(args, input);
		check(bulk, out, err, status);
	}
}

// nanoinches -- a data file's size text ("0.080808086", "0.1019") in billionths of an inch.
static long long nanoinches(const std::string &text)
{
	std::size_t dot = text.find('.');
	std::string frac = text.substr(dot + 1);
	frac.resize(9, '0');
	return std::stoll(text.substr(0, dot)) * 1000000000LL + std::stoll(frac);
}

// Every row of the shipped tables: inches are the stored size rounded half up to 4 decimals
// (so the AWG rows, stored to 9, print as they always have), millimetres the stored size x
// 25.4 rounded half up to 3, both worked out here in whole billionths of an inch from the
// text of GAGE.DAT.
TEST(Commands, MillimetresOfEveryShippedRow)
{
	std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	ASSERT_FALSE(dat.empty());
	std::vector<std::string> rows[2]; // "designation\tinches\tmm" for wire, sheet
	int section = 0;
	for (size_t at = 0; at < dat.size();) {
		size_t end = dat.find('\n', at);
		std::string line = dat.substr(at, end - at);
		at = end + 1;
		if (line.rfind("xx", 0) == 0)
			section++;
		size_t comma = line.find(',');
		if (line.empty() || line[0] == ';' || comma == std::string::npos)
			continue;
		long long n = nanoinches(line.substr(comma + 1));
		long long tenk = (n + 50000) / 100000;           // inches x 10000, half up
		long long thou = (n * 254 + 5000000) / 10000000; // mm x 1000, half up
		char text[64];
		std::snprintf(text, sizeof text, "\t%lld.%04lld\t%lld.%03lld", tenk / 10000,
		              tenk % 10000, thou / 1000, thou % 1000);
		rows[section].push_back(line.substr(0, comma) + text);
	}
	ASSERT_EQ(44u, rows[0].size());
	ASSERT_EQ(36u, rows[1].size());
	for (const char *material : {"w", "s"}) {
		SCOPED_TRACE(material);
		const std::vector<std::string> &want = rows[material[0] == 's' ? 1 : 0];
		gageopts o;
		o.data = dat;
		o.args = {"list", material};
		gagerun list;
		ASSERT_TRUE(rungage(o, &list)) << list.err;
		ASSERT_EQ(0, list.status);
		std::string wantlist, names, wantmm;
		for (const std::string &r : want) {
			wantlist += r + "\n";
			names += r.substr(0, r.find('\t')) + "\n";
			wantmm += r.substr(r.rfind('\t') + 1) + "\n";
		}
		EXPECT_EQ(wantlist, list.out);
		o.args = {"--mm", "-t", "size", material, "-"};
		o.input = names;
		gagerun size;
		ASSERT_TRUE(rungage(o, &size)) << size.err;
		EXPECT_EQ(wantmm, size.out);
		EXPECT_EQ(0, size.status);
	}
}

// info, list -l and weight: the figures of a row, named by their table and material.
static const clicase FIGURES[] = {
        {{"info", "w", "12"},
         FIGS,
         "",
         "WIRE GAGE 12 (GAGE.DAT, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        // a shipped system is named by its name, a -f FILE by the file (and a -f FILE holds
        // no conductor of the code's tables, whatever its rows)
        {{"--wire", "awg", "info", "w", "#12"},
         nullptr,
         "",
         "WIRE GAGE #12 (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        {{"-f", "figs.dat", "info", "w", "12"},
         nullptr,
         "",
         "WIRE GAGE 12 (figs.dat, copper, solid)\n" WIRE12 COPPER12,
         "",
         0},
        {{"--temp", "75", "--material", "aluminum", "info", "w", "12"},
         FIGS,
         "",
         "WIRE GAGE 12 (GAGE.DAT, aluminium, solid)\n" WIRE12
         "  resistance    3.181 ohm/1000 ft   10.44 ohm/km   (aluminium, 75 C)\n"
         "  weight        6.003 lb/1000 ft    8.934 kg/km    (aluminium, 2.70 g/cm3)\n"
         "  stranded      7 x 0.0300 in, 0.0920 in overall    3.250 ohm/1000 ft   10.66 ohm/km   "
         "(aluminium, 75 C)\n"
         "  ampacity      15 A at 60 C, 20 A at 75 C, 25 A at 90 C (aluminium); protection at "
         "most 15 A\n",
         "",
         0},
        // no resistance for steel; under 1/128 in no fraction; below 0.5 mm2 no IEC size below
        {{"--material", "steel", "info", "w", "40"},
         FIGS,
         "",
         "WIRE GAGE 40 (GAGE.DAT, steel, solid)\n"
         "  diameter      0.0031 in      0.080 mm       nearest 1/64: -\n"
         "  area          9.888 cmil     0.005010 mm2   metric cable: - below, 0.5 mm2 at or "
         "above\n"
         "  resistance    none for steel: resistance is given for copper and aluminium only\n"
         "  weight        0.02643 lb/1000 ft  0.03933 kg/km  (steel, 7.85 g/cm3)\n",
         "",
         0},
        {{"info", "s", "16", "-"},
         FIGS,
         "35\n",
         "SHEET GAGE 16 (GAGE.DAT)\n"
         "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 "
         "in)\n" MSG16BAND "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS "\n"
         "SHEET GAGE 35 (GAGE.DAT)\n"
         "  thickness     0.0075 in      0.191 mm       nearest 1/64: -\n"
         "  weight        0.3137 lb/ft2  1.531 kg/m2   " BASIS,
         "",
         0},
        {{"--sheet", "stainless", "info", "s", "16"},
         nullptr,
         "",
         "SHEET GAGE 16 (stainless, stainless)\n"
         "  thickness     0.0625 in      1.588 mm       nearest 1/64: 1/16 in (+0.0000 in)\n"
         "  weight        2.601 lb/ft2   12.70 kg/m2    (stainless, 8.00 g/cm3)\n",
         "",
         0},
        {{"--material", "7.9", "info", "s", "16"},
         FIGS,
         "",
         "SHEET GAGE 16 (GAGE.DAT, 7.9 g/cm3)\n"
         "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 "
         "in)\n" MSG16BAND "  weight        2.458 lb/ft2   12.00 kg/m2    (7.9 g/cm3)\n",
         "",
         0},
        {{"info", "w", "12a", "12"},
         FIGS,
         "",
         "WIRE GAGE 12 (GAGE.DAT, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "gage: GAGE 12a NOT FOUND\n",
         1},
        // list -l: one header line naming the columns, none with -t
        {{"list", "-l", "w"},
         FIGS,
         "",
         "gauge\tin\tmm\tcmil\tmm2\tmetric_mm2\tohm/1000ft\tohm/km\tlb/1000ft\tkg/km\n"
         "12\t0.0808\t2.053\t6530\t3.309\t4\t1.588\t5.211\t19.77\t29.41\n"
         "40\t0.0031\t0.080\t9.888\t0.005010\t0.5\t1049\t3441\t0.02993\t0.04454\n",
         "",
         0},
        {{"list", "-l", "w", "--material", "brass"},
         FIGS,
         "",
         "gauge\tin\tmm\tcmil\tmm2\tmetric_mm2\tohm/1000ft\tohm/km\tlb/1000ft\tkg/km\n"
         "12\t0.0808\t2.053\t6530\t3.309\t4\t-\t-\t18.97\t28.22\n"
         "40\t0.0031\t0.080\t9.888\t0.005010\t0.5\t-\t-\t0.02872\t0.04274\n",
         "",
         0},
        {{"-tl", "list", "s"},
         FIGS,
         "",
         "16\t0.0598\t1.519\t1/16\t2.501\t12.21\n35\t0.0075\t0.191\t-\t0.3137\t1.531\n",
         "",
         0},
        {{"list", "s"}, FIGS, "", "16\t0.0598\t1.519\n35\t0.0075\t0.191\n", "", 0},
        // weight: lb and kg; a count; feet asked about where bare numbers look like them
        {{"weight", "sheet", "16", "48x96"},
         FIGS,
         "",
         "WEIGHT OF SHEET GAGE 16, 48 x 96 in = 80.03 lb (36.30 kg)\n",
         "",
         0},
        {{"weight", "s", "16", "4ftx8ft"},
         FIGS,
         "",
         "WEIGHT OF SHEET GAGE 16, 4 x 8 ft = 80.03 lb (36.30 kg)\n",
         "",
         0},
        {{"weight", "s", "16", "4x8"},
         FIGS,
         "",
         "WEIGHT OF SHEET GAGE 16, 4 x 8 in = 0.5557 lb (0.2521 kg)\n",
         "gage: warning: \"4x8\": did you mean 4ftx8ft?\n",
         0},
        {{"weight", "wire", "12", "500ft", "3"},
         FIGS,
         "",
         "WEIGHT OF WIRE GAGE 12, 500 ft, 3 pieces = 29.65 lb (13.45 kg)\n",
         "",
         0},
        {{"weight", "w", "12", "500"},
         FIGS,
         "",
         "WEIGHT OF WIRE GAGE 12, 500 in = 0.8236 lb (0.3736 kg)\n",
         "gage: warning: \"500\": did you mean 500ft?\n",
         0},
        {{"-t", "weight", "s", "16", "48x96"}, FIGS, "", "80.03\n", "", 0},
        {{"--mm", "-t", "weight", "s", "16", "1200x2400"}, FIGS, "", "35.17\n", "", 0},
        {{"weight", "s", "99", "48x96"}, FIGS, "", "", "gage: GAGE 99 NOT FOUND\n", 1},
        // plate by its thickness (carbon steel unless --material), rod by its diameter, and
        // the length of a weight of wire
        {{"weight", "1/4in", "4ftx8ft"},
         nullptr,
         "",
         "WEIGHT OF PLATE 1/4 in (steel, 7.85 g/cm3), 4 x 8 ft = 326.7 lb (148.2 kg)\n",
         "",
         0},
        {{"weight", "3mm", "1000x2000mm"},
         nullptr,
         "",
         "WEIGHT OF PLATE 3 mm (steel, 7.85 g/cm3), 1000 x 2000 mm = 103.8 lb (47.10 kg)\n",
         "",
         0},
        {{"weight", "0.25", "48x96in", "3"},
         nullptr,
         "",
         "WEIGHT OF PLATE 0.25 in (steel, 7.85 g/cm3), 48 x 96 in, 3 pieces = 980.1 lb (444.6 "
         "kg)\n",
         "",
         0},
        {{"weight", "1/4", "4ftx8ft"}, // a fraction alone: inches
         nullptr,
         "",
         "WEIGHT OF PLATE 1/4 in (steel, 7.85 g/cm3), 4 x 8 ft = 326.7 lb (148.2 kg)\n",
         "",
         0},
        {{"weight", "1/4in", "10ft", "--material", "304"},
         nullptr,
         "",
         "WEIGHT OF ROD 1/4 in (304 stainless, 8.00 g/cm3), 10 ft = 1.702 lb (0.7722 kg)\n",
         "",
         0},
        {{"--mm", "-t", "weight", "3", "1000x2000"}, // a whole number stays a gauge
         nullptr,
         "",
         "",
         usage("3: a gauge of which system? (gage weight 3 ga galv 4ftx8ft, gage weight 3 awg "
               "500ft, or after a kind: gage weight sheet 3 4ftx8ft)"),
         2},
        {{"--mm", "-t", "weight", "3.0", "1000x2000", "--material", "5052"},
         nullptr,
         "",
         "16.08\n",
         "",
         0},
        {{"weight", "20mwg", "5lb"},
         nullptr,
         "",
         "LENGTH OF WIRE GAGE 20mwg, 5 lb = 923.8 ft (281.6 m)\n",
         "",
         0},
        {{"-t", "weight", "wire", "14", "2kg"}, FIX, "", "354.5\n", "", 0}, // 0.0641 in
        {{"-t", "--mm", "weight", "12awg", "500g"}, nullptr, "", "17.00\n", "", 0},
        {{"weight", "1/4in", "5lb"},
         nullptr,
         "",
         "LENGTH OF ROD 1/4 in (steel, 7.85 g/cm3), 5 lb = 29.93 ft (9.123 m)\n",
         "",
         0},
        {{"weight", "12awg", "5lb", "2"}, nullptr, "", "", usage("unexpected argument: 2"), 2},
        // a bare sheet size past the longest stock sheet in inches: millimetres, most likely
        {{"weight", "s", "16", "1220x2440"},
         FIGS,
         "",
         "WEIGHT OF SHEET GAGE 16, 1220 x 2440 in = 51700 lb (23450 kg)\n",
         "gage: warning: \"1220x2440\": did you mean 1220mmx2440mm?\n",
         0},
        {{"-t", "weight", "s", "16", "60x144"}, FIGS, "", "150.1\n", "", 0}, // stock: no warning
        // grades: their densities, in weight and info
        {{"-t", "weight", "s", "16", "4ftx8ft", "--material", "C260"}, FIGS, "", "84.92\n", "", 0},
        {{"info", "16 ga", "304", "stainless"},
         FIGS,
         "",
         "SHEET GAGE 16 ga stainless (stainless, 304 stainless)\n"
         "  thickness     0.0625 in      1.588 mm       nearest 1/64: 1/16 in (+0.0000 in)\n"
         "  weight        2.601 lb/ft2   12.70 kg/m2    (304 stainless, 8.00 g/cm3)\n",
         "",
         0},
        {{"--material", "316", "info", "16ga", "304", "stainless"},
         FIGS,
         "",
         "",
         usage("304 stainless: a grade, and --material 316 too"),
         2},
        // bad input: a usage error whose first line says what is wrong
        {{"weight", "s", "16", "0x96"},
         FIGS,
         "",
         "",
         usage("\"0x96\": a size must be more than zero"),
         2},
        {{"weight", "s", "16", "4ft x"},
         FIGS,
         "",
         "",
         usage("\"4ft x\": not WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)"),
         2},
        {{"weight", "s", "16", "4ft", "x"},
         FIGS,
         "",
         "",
         usage("\"4ft\": not WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)"),
         2},
        {{"weight", "w", "12", "ft"},
         FIGS,
         "",
         "",
         usage("\"ft\": not a length (a number, then in, ft, mm, cm or m: 500ft)"),
         2},
        {{"weight", "s", "16", "48x96", "10", "more"},
         FIGS,
         "",
         "",
         usage("unexpected argument: more"),
         2},
        {{"weight", "s", "16", "48x96", "10x"},
         FIGS,
         "",
         "",
         usage("\"10x\": a count is a whole number of pieces, 1 or more"),
         2},
        {{"weight", "s", "16", "48x96", "0"},
         FIGS,
         "",
         "",
         usage("\"0\": a count is a whole number of pieces, 1 or more"),
         2},
        {{"weight", "s", "16"},
         FIGS,
         "",
         "",
         usage("weight sheet needs a designation and WIDTHxLENGTH"),
         2},
        {{"--temp", "500", "info", "w", "12"},
         FIGS,
         "",
         "",
         usage("--temp 500: a conductor temperature must be from -50 to 250 C"),
         2},
        {{"--material", "gold", "info", "w", "12"},
         FIGS,
         "",
         "",
         "gage: unknown material: gold\n" + MATERIALLINE + TRYHELP + "\n",
         2},
        {{"--material", "30", "list", "-l", "s"},
         FIGS,
         "",
         "",
         "gage: --material 30: a density must be from 0.5 to 25 g/cm3\n" + MATERIALLINE + TRYHELP +
                 "\n",
         2},
        // areas are wire sizes: the diameter of a round wire of that area
        {{"closest", "w", "2.96mm2", "6530cmil", "2.5 sqmm"},
         FIGS,
         "",
         "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\nCLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n"
         "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n",
         "",
         0},
        {{"closest", "s", "2.5mm2", "0.06"},
         FIGS,
         "",
         "CLOSEST SHEET GAGE = 16 WITH SIZE 0.0598 in\n",
         "gage: \"2.5mm2\": an area: areas are for wire sizes; a sheet needs a thickness\n",
         1},
        {{"identify", "2.5mm2"},
         nullptr,
         "",
         "musicwire\twire\t28\t0.0710\t+0.0008\nawg\twire\t13\t0.0720\t+0.0017\n"
         "swg\twire, sheet\t15\t0.0720\t+0.0018\nbwg\twire, sheet\t15\t0.0720\t+0.0018\n"
         "steelwire\twire\t15\t0.0720\t+0.0018\n",
         "",
         0},
        // drills and screws: a diameter is all there is to tell; a letter drill in any case
        {{"info", "drill", "7", "f"},
         nullptr,
         "",
         "DRILL GAGE 7 (drill)\n"
         "  diameter      0.2010 in      5.105 mm       nearest 1/64: 13/64 in (+0.0021 in)\n\n"
         "DRILL GAGE f (drill)\n"
         "  diameter      0.2570 in      6.528 mm       nearest 1/64: 1/4 in (-0.0070 in)\n",
         "",
         0},
        {{"-t", "list", "-l", "screw"},
         nullptr,
         "",
         "000\t0.0340\t0.864\t1/32\n00\t0.0470\t1.194\t3/64\n0\t0.0600\t1.524\t1/16\n"
         "1\t0.0730\t1.854\t5/64\n2\t0.0860\t2.184\t3/32\n3\t0.0990\t2.515\t3/32\n"
         "4\t0.1120\t2.845\t7/64\n5\t0.1250\t3.175\t1/8\n6\t0.1380\t3.505\t9/64\n"
         "8\t0.1640\t4.166\t5/32\n10\t0.1900\t4.826\t3/16\n12\t0.2160\t5.486\t7/32\n"
         "14\t0.2420\t6.147\t15/64\n",
         "",
         0},
        // a designation naming its system: that system's table and figures
        {{"weight", "wire", "12awg", "500ft"},
         FIX,
         "",
         "WEIGHT OF WIRE GAGE 12awg, 500 ft = 9.883 lb (4.483 kg)\n",
         "",
         0},
};

TEST(Commands, Figures)
{
	runall(FIGURES);
}

// The AWG sizes the dialogue has always printed, 0000 to 40 (the 4-decimal table): stored now
// to 9 decimals, they must still print exactly these.
static const char *const AWG4[] = {
        "0000 0.4600", "000 0.4096", "00 0.3648", "0 0.3249",  "1 0.2893",  "2 0.2576",
        "3 0.2294",    "4 0.2043",   "5 0.1819",  "6 0.1620",  "7 0.1443",  "8 0.1285",
        "9 0.1144",    "10 0.1019",  "11 0.0907", "12 0.0808", "13 0.0720", "14 0.0641",
        "15 0.0571",   "16 0.0508",  "17 0.0453", "18 0.0403", "19 0.0359", "20 0.0320",
        "21 0.0285",   "22 0.0253",  "23 0.0226", "24 0.0201", "25 0.0179", "26 0.0159",
        "27 0.0142",   "28 0.0126",  "29 0.0113", "30 0.0100", "31 0.0089", "32 0.0080",
        "33 0.0071",   "34 0.0063",  "35 0.0056", "36 0.0050", "37 0.0045", "38 0.0040",
        "39 0.0035",   "40 0.0031",
};

TEST(Dialogue, AwgSizesAsEver)
{
	gageopts o;
	o.data = slurp(GAGE_SRCDIR "/GAGE.DAT");
	ASSERT_FALSE(o.data.empty());
	for (const char *row : AWG4) {
		std::string r = row, name = r.substr(0, r.find(' '));
		SCOPED_TRACE(name);
		o.input = "\n\n" + name + "\n";
		gagerun run;
		ASSERT_TRUE(rungage(o, &run)) << run.err;
		EXPECT_EQ(HEAD("44,36") "Gage designation ? SIZE OF WIRE GAGE " + name + " = " +
		                  r.substr(r.find(' ') + 1) + " in\n",
		          run.out);
		EXPECT_EQ(0, run.status);
	}
}

// 0.019 in is the midpoint of 24 (0.0201) and 25 (0.0179) as printed, where the tie went to
// the thicker; the formula sizes (0.020100757, 0.017900241) make 25 the truly nearer.
TEST(Dialogue, ClosestAtAPrintedMidpoint)
{
	gageopts o;
	o.data = slurp(GAGE_SRCDIR "/GAGE.DAT");
	o.input = "\ng\n0.019\n";
	gagerun run;
	ASSERT_TRUE(rungage(o, &run)) << run.err;
	EXPECT_EQ(HEAD("44,36") "Thickness [0.1 in] ? CLOSEST WIRE GAGE = 25 WITH SIZE 0.0179 in\n",
	          run.out);
}

// An install tree made by hand: bin/gage and share/torvanel/ with GAGE.DAT and one system.
// It is found from the executable wherever the tree is, and only when the current
// directory holds no GAGE.DAT at all.
// info of AWG 10 stored as 0.1019, as the chart gives it
#define AWG10                                                                                      \
	"  diameter      0.1019 in      2.588 mm       nearest 1/64: 7/64 in (+0.0075 in)\n"       \
	"  area          10380 cmil     5.261 mm2      metric cable: 4 mm2 below, 6 mm2 at or "    \
	"above\n"                                                                                  \
	"  resistance    0.9988 ohm/1000 ft  3.277 ohm/km   (copper, 20 C)\n"                      \
	"  weight        31.43 lb/1000 ft    46.77 kg/km    (copper, 8.89 g/cm3)\n"

TEST(Installed, TablesBesideTheExecutable)
{
	char tmpl[] = "/tmp/gage-prefix.XXXXXX";
	ASSERT_NE(nullptr, mkdtemp(tmpl));
	std::string p = tmpl;
	std::string share = p + "/share/torvanel";
	ASSERT_EQ(0, mkdir((p + "/bin").c_str(), 0755));
	ASSERT_EQ(0, mkdir((p + "/share").c_str(), 0755));
	ASSERT_EQ(0, mkdir(share.c_str(), 0755));
	ASSERT_TRUE(writefile(p + "/bin/gage", slurp(gagebin()), 0755));
	ASSERT_TRUE(writefile(share + "/GAGE.DAT", FIX, 0644));
	ASSERT_TRUE(writefile(share + "/awg.dat", "10,0.1019\n", 0644));

	for (const char *where : {"", "moved"}) {
		SCOPED_TRACE(where);
		if (where[0] != '\0') {
			std::string q = p + "-moved";
			ASSERT_EQ(0, rename(p.c_str(), q.c_str()));
			p = q;
			share = p + "/share/torvanel";
		}
		const struct {
			const char *dat;
			std::vector<std::string> args;
			std::string out, err;
			int status;
		} RUNS[] = {
		        {nullptr,
		         {"size", "s", "10"},
		         "SIZE OF SHEET GAGE 10 = 0.1345 in\n",
		         "",
		         0},
		        {OTHER, {"size", "s", "2"}, "SIZE OF SHEET GAGE 2 = 2.0000 in\n", "", 0},
		        {DIR,
		         {"size", "s", "10"},
		         "",
		         "gage: cannot open GAGE.DAT: Is a directory\n",
		         1},
		        {nullptr, {"--wire", "awg", "list", "w"}, "10\t0.1019\t2.588\n", "", 0},
		        // no conductor tables installed: info answers as the chart does, and says
		        // what it leaves out; amps has nothing to answer from
		        {nullptr,
		         {"--wire", "awg", "info", "w", "10", "10"},
		         "WIRE GAGE 10 (awg, copper, solid)\n" AWG10
		         "\nWIRE GAGE 10 (awg, copper, solid)\n" AWG10,
		         "gage: warning: cannot open " + share +
		                 "/conductors.tab: No such file or directory; info leaves out the "
		                 "conductor lines\n",
		         0},
		        {nullptr,
		         {"amps", "10", "12"},
		         "",
		         "gage: cannot open " + share +
		                 "/conductors.tab: No such file or directory\n",
		         1},
		        {nullptr,
		         {"--wire", "swg", "list", "w"},
		         "",
		         "gage: cannot open " + share + "/swg.dat: No such file or directory\n",
		         1},
		        // no gage-chart beside this gage: the chart command says so
		        {nullptr,
		         {"chart", "awg", "-o", "c.pdf"},
		         "",
#ifdef GAGE_HAS_CHART
		         "gage: this build has no chart printer: no gage-chart beside gage (" + p +
		                 "/bin/gage-chart)\n",
#else
		         "gage: this build has no chart printer (it was built without cairo)\n",
#endif
		         1},
		        {nullptr,
		         {},
		         HEAD("3,2") "Gage designation ? SIZE OF SHEET GAGE 10 = 0.1345 in\n",
		         "",
		         0},
		};
		for (const auto &c : RUNS) {
			SCOPED_TRACE(argline(c.args));
			gageopts o = optsfor(c.dat);
			o.bin = p + "/bin/gage";
			o.args = c.args;
			o.input = "s\n\n10\n";
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			check(r, c.out, c.err, c.status);
		}
	}
	droprundir(p);
}

// For a person: aligned columns under a header, and nothing of the dialogue's screen set-up.
TEST(Terminal, ListAndIdentifyAlign)
{
	static const char DAT[] = "0000,0.4600\n10,0.1019\nxx\n7,0.1793\n";
	const struct {
		std::vector<std::string> args;
		const char *out;
	} RUNS[] = {
	        {{"list", "w"},
	         "GAGE  INCHES      MM\r\n0000  0.4600  11.684\r\n10    0.1019   2.588\r\n"},
	        {{"--mm", "list", "s"}, "GAGE  INCHES     MM\r\n7     0.1793  4.554\r\n"},
	        {{"list", "-l", "w"},
	         "gauge      in      mm    cmil    mm2  metric_mm2  ohm/1000ft  ohm/km  lb/1000ft  "
	         "kg/km\r\n"
	         "0000   0.4600  11.684  211600  107.2         120     0.04901  0.1608      640.5  "
	         "953.2\r\n"
	         "10     0.1019   2.588   10380  5.261           6      0.9988   3.277      31.43  "
	         "46.77\r\n"},
	        {{"list", "-l", "s"},
	         "gauge      in     mm  fraction  lb/ft2  kg/m2\r\n"
	         "7      0.1793  4.554     11/64   7.498  36.61\r\n"},
	        {{"-t", "identify", "0.064"}, "swg\t16\r\n"},
	        {{"--mm", "-t", "identify", "1/16in"}, "stainless\t16\r\n"},
	        {{"identify", "screw", "0.19", "0.2"},
	         "0.19:\r\nscrew       screw        10      0.1900 in   +0.0000\r\n\r\n"
	         "0.2:\r\nscrew       screw        10      0.1900 in   -0.0100\r\n"},
	        {{"--mm", "identify", "wire", "1.29"},
	         "awg         wire         16      1.291 mm   +0.001\r\n"
	         "musicwire   wire         23      1.295 mm   +0.005\r\n"
	         "bwg         wire, sheet  18      1.245 mm   -0.045\r\n"
	         "swg         wire, sheet  18      1.219 mm   -0.071\r\n"
	         "steelwire   wire         17      1.372 mm   +0.082\r\n"},
	};
	for (const auto &c : RUNS) {
		SCOPED_TRACE(argline(c.args));
		std::string out;
		int status = -1;
		ASSERT_TRUE(onterminal(c.args, DAT, &out, &status));
		EXPECT_EQ(c.out, out);
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
	}
}

// Output nobody can take is a failure that says so, never a success, in every command.
static const struct {
	const char *what;
	void (*sink)(gageopts *o);
	const char *reason;
} SINKS[] = {
        {"stdout on /dev/full", [](gageopts *o) { o->outpath = "/dev/full"; },
         "No space left on device"},
        {"stdout closed", [](gageopts *o) { o->outclosed = true; }, "Bad file descriptor"},
        {"reader gone, SIGPIPE ignored",
         [](gageopts *o) {
	         o->outgone = true;
	         o->ignorepipe = true;
         },
         "Broken pipe"},
};

TEST(Commands, WriteError)
{
	const std::vector<std::vector<std::string>> RUNS = {
	        {"size", "w", "10"}, {"-t", "closest", "w", "-"}, {"list", "w"},
	        {"systems"},         {"identify", "0.064"},       {"--help"},
	        {"--version"},
	};
	std::string lines;
	for (int i = 0; i < 100000; i++)
		lines += "0.05\n";
	for (const auto &sink : SINKS)
		for (const auto &args : RUNS) {
			SCOPED_TRACE(std::string(sink.what) + ": " + argline(args));
			gageopts o = optsfor(FIX);
			o.args = args;
			o.input = lines;
			sink.sink(&o);
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			EXPECT_EQ(1, r.status);
			EXPECT_EQ(0, r.sig);
			EXPECT_EQ(std::string("gage: write error: ") + sink.reason + "\n", r.err);
			// answers that are lost end the reading of more queries
			if (args.back() == "-") {
				EXPECT_LT(r.inpos, static_cast<long>(lines.size()) / 2);
			}
		}
	{
		SCOPED_TRACE("reader gone: SIGPIPE's default, quietly");
		gageopts o = optsfor(FIX);
		o.args = {"list", "w"};
		o.outgone = true;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(SIGPIPE, r.sig);
		EXPECT_EQ("", r.err);
	}
}

// Long and binary input is answered line by line like any other.
TEST(Commands, HostileInput)
{
	{
		SCOPED_TRACE("a megabyte line, a NUL and binary bytes");
		std::string big = "0." + std::string(1 << 20, '7');
		gageopts o = optsfor(FIX);
		o.args = {"-t", "closest", "w", "-"};
		o.input = big + "\n0.05" + std::string(1, '\0') + "junk\n\xff\xfe\n0.1\n";
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ("10\n\n\n10\n", r.out); // the line with a NUL is refused, not cut short
		EXPECT_NE(std::string::npos,
		          r.err.find("gage: stdin:2: a NUL byte in the line: 0.05\\x00junk\n"));
		EXPECT_EQ(1, r.status);
		EXPECT_NE(std::string::npos, r.err.find("gage: stdin:1: warning: \"0.777"));
		EXPECT_NE(std::string::npos,
		          r.err.find("gage: stdin:3: \"\\xff\\xfe\": not a thickness"));
	}
}

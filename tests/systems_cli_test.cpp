// systems_cli_test.cpp: the shipped gauge systems end to end: --wire and --sheet, the
// drill and screw series, systems and list of each.
#include "clirun.h"

// The shipped systems, from the source tree's data/ (the binary runs from its build tree).
static const std::string GALV16 = "SIZE OF SHEET GAGE 16 = 0.0635 in\n";

static const clicase SYSTEMRUNS[] = {
        {{"--sheet", "galvanized", "size", "s", "16"}, FIX, "", GALV16, "", 0},
        {{"--sheet=aluminum", "size", "s", "16"},
         FIX,
         "",
         "SIZE OF SHEET GAGE 16 = 0.0508 in\n",
         "",
         0},
        // the table asked for comes from the system: no GAGE.DAT is needed
        {{"--sheet", "galvanized", "size", "s", "16"}, nullptr, "", GALV16, "", 0},
        {{"--sheet", "galvanized", "size", "w", "16"},
         BARE,
         "",
         "",
         "gage: cannot open GAGE.DAT: No such file or directory (looked in the current "
         "directory and in @SHARE@)\n",
         1},
        // the other table still comes from GAGE.DAT
        {{"--sheet", "galvanized", "size", "w", "14"},
         FIX,
         "",
         "SIZE OF WIRE GAGE 14 = 0.0641 in\n",
         "",
         0},
        // GAGE.DAT holds 100 a table; -f FILE and the shipped systems more
        {{"size", "w", "101"},
         W101.c_str(),
         "",
         "",
         "gage: More than maximum (100) data items in data file GAGE.DAT\n",
         1},
        {{"-f", "w101.dat", "size", "w", "101"},
         FIX,
         "",
         "SIZE OF WIRE GAGE 101 = 0.1010 in\n",
         "",
         0},
        {{"-f", DRILLDAT, "size", "w", "80", "Z"},
         nullptr,
         "",
         "SIZE OF WIRE GAGE 80 = 0.0135 in\nSIZE OF WIRE GAGE Z = 0.4130 in\n",
         "",
         0},
        {{"-f", "w101.dat"},
         FIX,
         "\n\n101\n",
         HEAD("101,0") "Gage designation ? SIZE OF WIRE GAGE 101 = 0.1010 in\n",
         "",
         0},
        {{"--wire", "swg", "-f", "other.dat", "size", "s", "2"},
         FIX,
         "",
         "SIZE OF SHEET GAGE 2 = 2.0000 in\n",
         "",
         0},
        {{"--wire", "musicwire", "closest", "w", "0.0295"},
         FIX,
         "",
         "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0290 in\n",
         "",
         0},
        {{"--wire", "musicwire", "-t", "closest", "w", "0.180", "0.004"},
         FIX,
         "",
         "45\n000000\n",
         "",
         0},
        // the dialogue: the count line shows what was loaded
        {{"--sheet", "galvanized"},
         FIX,
         "s\n\n16\n",
         HEAD("3,25") "Gage designation ? " + GALV16,
         "",
         0},
        {{"--wire", "swg", "--sheet", "bwg"},
         nullptr,
         "\ng\n0.064\n",
         HEAD("57,41") "Thickness [0.1 in] ? CLOSEST WIRE GAGE = 16 WITH SIZE 0.0640 in\n",
         "",
         0},
        {{"--wire", "swg"}, BARE, "", "TORVANEL\n\nFAILED TO OPEN DATA FILE: GAGE.DAT\n", "", 1},
        // names and kinds
        {{"--wire", "galvanized"},
         FIX,
         "",
         "",
         "gage: galvanized is a sheet system, not a wire system\n" + systemslist(),
         2},
        {{"--sheet", "zinc", "size", "s", "3"},
         FIX,
         "",
         "",
         "gage: unknown gauge system: zinc\n" + systemslist(),
         2},
        {{"--sheet"},
         FIX,
         "",
         "",
         "gage: --sheet needs the name of a gauge system\n" + systemslist(),
         2},
        // which gauge is this: every system's nearest, nearest first, ties in the table's order
        {{"identify", "0.064"},
         nullptr,
         "",
         "swg\twire, sheet\t16\t0.0640\t+0.0000\nawg\twire\t14\t0.0641\t+0.0001\n"
         "aluminium\tsheet\t14\t0.0641\t+0.0001\ngalvanized\tsheet\t16\t0.0635\t-0.0005\n"
         "bwg\twire, sheet\t16\t0.0650\t+0.0010\nmusicwire\twire\t26\t0.0630\t-0.0010\n"
         "stainless\tsheet\t16\t0.0625\t-0.0015\nsteelwire\twire\t16\t0.0625\t-0.0015\n"
         "msg\tsheet\t15\t0.0673\t+0.0033\n",
         "",
         0},
        {{"--mm", "identify", "1/16in"},
         nullptr,
         "",
         "stainless\tsheet\t16\t1.588\t+0.000\nsteelwire\twire\t16\t1.588\t+0.000\n"
         "musicwire\twire\t26\t1.600\t+0.013\ngalvanized\tsheet\t16\t1.613\t+0.025\n"
         "swg\twire, sheet\t16\t1.626\t+0.038\nawg\twire\t14\t1.628\t+0.040\n"
         "aluminium\tsheet\t14\t1.628\t+0.040\nbwg\twire, sheet\t16\t1.651\t+0.064\n"
         "msg\tsheet\t16\t1.519\t-0.069\n",
         "",
         0},
        // -t: the nearest system and gauge; on a tie the first in systems order
        {{"-t", "identify", "0.0641"}, nullptr, "", "awg\t14\n", "", 0},
        {{"-t", "identify", "2,5"},
         nullptr,
         "",
         "\n",
         "gage: \"2,5\": a decimal comma; write 2.5\n",
         1},
        {{"identify", "-1"}, nullptr, "", "", "gage: \"-1\": a thickness cannot be negative\n", 1},
        // a tie is a tie in decimals, whatever doubles make of the two differences (here
        // 0.045 - 0.042 is the smaller): swg before bwg, in systems order, however the
        // thickness is typed; -t's answer likewise (msg 38, swg 38 and steelwire 42 are all
        // 0.0001 from 0.0061)
        // the differences are rounded once, half up, from the exact values: 0.00185 is
        // +0.0019 and 0.00085 +0.0009 (doubles gave +0.0018 and +0.0008); 1.2065 - 1.143 mm
        // is +0.064
        {{"identify", "sheet", "0.06165"},
         nullptr,
         "",
         "stainless\tsheet\t16\t0.0625\t+0.0009\nmsg\tsheet\t16\t0.0598\t-0.0019\n"
         "galvanized\tsheet\t16\t0.0635\t+0.0019\nswg\twire, sheet\t16\t0.0640\t+0.0024\n"
         "aluminium\tsheet\t14\t0.0641\t+0.0024\nbwg\twire, sheet\t16\t0.0650\t+0.0034\n",
         "",
         0},
        {{"identify", "wire", "0.045"},
         nullptr,
         "",
         "musicwire\twire\t20\t0.0450\t+0.0000\nawg\twire\t17\t0.0453\t+0.0003\n"
         "steelwire\twire\t18\t0.0475\t+0.0025\nswg\twire, sheet\t18\t0.0480\t+0.0030\n"
         "bwg\twire, sheet\t19\t0.0420\t-0.0030\n",
         "",
         0},
        {{"identify", "wire", "1.143mm"},
         nullptr,
         "",
         "musicwire\twire\t20\t0.0450\t+0.0000\nawg\twire\t17\t0.0453\t+0.0003\n"
         "steelwire\twire\t18\t0.0475\t+0.0025\nswg\twire, sheet\t18\t0.0480\t+0.0030\n"
         "bwg\twire, sheet\t19\t0.0420\t-0.0030\n",
         "",
         0},
        {{"identify", "wire", "9/200"},
         nullptr,
         "",
         "musicwire\twire\t20\t0.0450\t+0.0000\nawg\twire\t17\t0.0453\t+0.0003\n"
         "steelwire\twire\t18\t0.0475\t+0.0025\nswg\twire, sheet\t18\t0.0480\t+0.0030\n"
         "bwg\twire, sheet\t19\t0.0420\t-0.0030\n",
         "",
         0},
        {{"identify", "wire", "2025cmil"},
         nullptr,
         "",
         "musicwire\twire\t20\t0.0450\t+0.0000\nawg\twire\t17\t0.0453\t+0.0003\n"
         "steelwire\twire\t18\t0.0475\t+0.0025\nswg\twire, sheet\t18\t0.0480\t+0.0030\n"
         "bwg\twire, sheet\t19\t0.0420\t-0.0030\n",
         "",
         0},
        {{"--mm", "identify", "wire", "1.143"},
         nullptr,
         "",
         "musicwire\twire\t20\t1.143\t+0.000\nawg\twire\t17\t1.150\t+0.007\n"
         "steelwire\twire\t18\t1.207\t+0.064\nswg\twire, sheet\t18\t1.219\t+0.076\n"
         "bwg\twire, sheet\t19\t1.067\t-0.076\n",
         "",
         0},
        {{"-t", "identify", "0.0061"}, nullptr, "", "msg\t38\n", "", 0},
        {{"-t", "identify", "wire", "0.0051"}, nullptr, "", "awg\t36\n", "", 0},
        // midway between two gauges of one system: the first of them (msg 9, not 10)
        {{"identify", "sheet", "0.142"},
         nullptr,
         "",
         "stainless\tsheet\t10\t0.1406\t-0.0014\nswg\twire, sheet\t9\t0.1440\t+0.0020\n"
         "aluminium\tsheet\t7\t0.1443\t+0.0023\ngalvanized\tsheet\t10\t0.1382\t-0.0038\n"
         "bwg\twire, sheet\t9\t0.1480\t+0.0060\nmsg\tsheet\t9\t0.1495\t+0.0075\n",
         "",
         0},
        // far outside every system: a warning that points at the likely mistake, then rows
        {{"-t", "identify", "1.6", "0.0641"},
         nullptr,
         "",
         "swg\t0000000\nawg\t14\n",
         "gage: warning: \"1.6\": outside every wire and sheet system's range, 0.0010 to "
         "0.5000 in; did you mean 1.6mm?\n",
         0},
        // a kind narrows the systems; several thicknesses come in blocks
        // drill: the nearest of each series
        {{"identify", "drill", "0.257"},
         nullptr,
         "",
         "drill\tdrill\tF\t0.2570\t+0.0000\nmetric\tdrill\t6.5\t0.2559\t-0.0011\n"
         "fraction\tdrill\t1/4\t0.2500\t-0.0070\n",
         "",
         0},
        {{"identify", "screw", "0.19", "5", "mm"},
         nullptr,
         "",
         "0.19:\nscrew\tscrew\t10\t0.1900\t+0.0000\n\n5 mm:\nscrew\tscrew\t10\t0.1900\t-0.0069\n",
         "",
         0},
        {{"identify", "sheet", "0.064", "1.6", "mm"},
         nullptr,
         "",
         "0.064:\nswg\twire, sheet\t16\t0.0640\t+0.0000\naluminium\tsheet\t14\t0.0641\t+0.0001\n"
         "galvanized\tsheet\t16\t0.0635\t-0.0005\nbwg\twire, sheet\t16\t0.0650\t+0.0010\n"
         "stainless\tsheet\t16\t0.0625\t-0.0015\nmsg\tsheet\t15\t0.0673\t+0.0033\n\n"
         "1.6 mm:\nstainless\tsheet\t16\t0.0625\t-0.0005\ngalvanized\tsheet\t16\t0.0635\t+0.0005\n"
         "swg\twire, sheet\t16\t0.0640\t+0.0010\naluminium\tsheet\t14\t0.0641\t+0.0011\n"
         "bwg\twire, sheet\t16\t0.0650\t+0.0020\nmsg\tsheet\t16\t0.0598\t-0.0032\n",
         "",
         0},
        // from standard input always in blocks; a refused line is its own error
        {{"-t", "identify", "wire", "-"},
         nullptr,
         "0.064\nx\n0.1\n",
         "swg\t16\n\nmusicwire\t34\n",
         "gage: stdin:2: \"x\": not a thickness (a number or a fraction, then in, \" or mm)\n",
         1},
        {{"identify", "drill", "-"},
         nullptr,
         "0.2\n\n1/4 in\n",
         "0.2:\nmetric\tdrill\t5.1\t0.2008\t+0.0008\ndrill\tdrill\t8\t0.1990\t-0.0010\n"
         "fraction\tdrill\t13/64\t0.2031\t+0.0031\n\n"
         "1/4 in:\ndrill\tdrill\tE\t0.2500\t+0.0000\nfraction\tdrill\t1/4\t0.2500\t+0.0000\n"
         "metric\tdrill\t6.3\t0.2480\t-0.0020\n",
         "gage: stdin:2: \"\": not a thickness (a number or a fraction, then in, \" or mm)\n",
         1},
        {{"identify", "wire"},
         nullptr,
         "",
         "",
         usage("identify needs at least one thickness (or - to read them from standard input)"),
         2},
        // drill and screw: their shipped systems, whatever GAGE.DAT, -f or --wire hold
        {{"size", "drill", "7", "f", "Z", "81"},
         FIX,
         "",
         "SIZE OF DRILL GAGE 7 = 0.2010 in\nSIZE OF DRILL GAGE f = 0.2570 in\n"
         "SIZE OF DRILL GAGE Z = 0.4130 in\nGAGE 81 NOT FOUND\n",
         "",
         1},
        {{"--wire", "awg", "-f", "other.dat", "closest", "drill", "0.257"},
         nullptr,
         "",
         "CLOSEST DRILL GAGE = F WITH SIZE 0.2570 in\n",
         "",
         0},
        {{"--mm", "-t", "closest", "screw", "4.8", "-"}, nullptr, "0.19in\n", "10\n10\n", "", 0},
        {{"-t", "size", "screw", "#10", "10 screw"}, nullptr, "", "0.1900\n0.1900\n", "", 0},
        {{"closest", "drill", "0.5", "5"},
         nullptr,
         "",
         "CLOSEST DRILL GAGE = 1/2 WITH SIZE 0.5000 in\n"
         "CLOSEST DRILL GAGE = 1-1/2 WITH SIZE 1.5000 in\n",
         "gage: warning: \"5\": outside the drill table's range, 0.0135 to 1.5000 in; did you "
         "mean 5mm?\n",
         0},
        {{"list", "screw"},
         nullptr,
         "",
         "000\t0.0340\t0.864\n00\t0.0470\t1.194\n0\t0.0600\t1.524\n1\t0.0730\t1.854\n"
         "2\t0.0860\t2.184\n3\t0.0990\t2.515\n4\t0.1120\t2.845\n5\t0.1250\t3.175\n"
         "6\t0.1380\t3.505\n8\t0.1640\t4.166\n10\t0.1900\t4.826\n12\t0.2160\t5.486\n"
         "14\t0.2420\t6.147\n",
         "",
         0},
        {{"size", "drill", "-"},
         nullptr,
         "f\n12 awg\n7\n",
         "SIZE OF DRILL GAGE f = 0.2570 in\nSIZE OF DRILL GAGE 7 = 0.2010 in\n",
         "gage: stdin:2: \"12 awg\": awg is a wire system, not a drill system\n",
         1},
        // three drill series: a designation's form names its series; fractional sizes half up
        {{"size", "drill", "1/4", "17/64", "1-7/64", "1/32", "17/32", "6.8mm", "6.8", "mm", "7mm",
          "7", "#7", "F", "6.8", "1/3"},
         nullptr,
         "",
         "SIZE OF DRILL GAGE 1/4 = 0.2500 in\nSIZE OF DRILL GAGE 17/64 = 0.2656 in\n"
         "SIZE OF DRILL GAGE 1-7/64 = 1.1094 in\nSIZE OF DRILL GAGE 1/32 = 0.0313 in\n"
         "SIZE OF DRILL GAGE 17/32 = 0.5313 in\nSIZE OF DRILL GAGE 6.8mm = 0.2677 in\n"
         "SIZE OF DRILL GAGE 6.8 mm = 0.2677 in\nSIZE OF DRILL GAGE 7mm = 0.2756 in\n"
         "SIZE OF DRILL GAGE 7 = 0.2010 in\nSIZE OF DRILL GAGE #7 = 0.2010 in\n"
         "SIZE OF DRILL GAGE F = 0.2570 in\nGAGE 6.8 NOT FOUND\nGAGE 1/3 NOT FOUND\n",
         "",
         1},
        // --mm prints millimetres; it does not make 7 a metric drill
        {{"--mm", "size", "drill", "7", "7mm", "1/32"},
         nullptr,
         "",
         "SIZE OF DRILL GAGE 7 = 5.105 mm\nSIZE OF DRILL GAGE 7mm = 7.000 mm\n"
         "SIZE OF DRILL GAGE 1/32 = 0.794 mm\n",
         "",
         0},
        {{"size", "metric", "6.80", "7", "5.25"},
         nullptr,
         "",
         "SIZE OF DRILL GAGE 6.80 = 0.2677 in\nSIZE OF DRILL GAGE 7 = 0.2756 in\n"
         "GAGE 5.25 NOT FOUND\n",
         "",
         1},
        // closest drill: every series; on a tie the series of the input's form, else the
        // first in systems order
        {{"closest", "drill", "1/4", "0.25", "6.8mm", "12.7mm", "1/2", "0.5", "6.35mm"},
         nullptr,
         "",
         "CLOSEST DRILL GAGE = 1/4 WITH SIZE 0.2500 in\nCLOSEST DRILL GAGE = E WITH SIZE 0.2500 "
         "in\n"
         "CLOSEST DRILL GAGE = 6.8 mm WITH SIZE 0.2677 in\n"
         "CLOSEST DRILL GAGE = 12.7 mm WITH SIZE 0.5000 in\n"
         "CLOSEST DRILL GAGE = 1/2 WITH SIZE 0.5000 in\nCLOSEST DRILL GAGE = 1/2 WITH SIZE 0.5000 "
         "in\n"
         "CLOSEST DRILL GAGE = E WITH SIZE 0.2500 in\n",
         "",
         0},
        {{"--mm", "closest", "drill", "6.8", "12.7"},
         nullptr,
         "",
         "CLOSEST DRILL GAGE = 6.8 mm WITH SIZE 6.800 mm\n"
         "CLOSEST DRILL GAGE = 12.7 mm WITH SIZE 12.700 mm\n",
         "",
         0},
        {{"-t", "closest", "drill", "6.8mm", "17/64", "0.201", "-"},
         nullptr,
         "x\n1/2\n",
         "6.8mm\n17/64\n7\n\n1/2\n",
         "gage: stdin:1: \"x\": not a thickness (a number or a fraction, then in, \" or mm)\n",
         1},
        // one series: its system's name as the table
        // 1/4 in is 6.35 mm, exactly midway: the first of the two, as identify takes it
        {{"closest", "metric", "0.25", "1/4"},
         nullptr,
         "",
         "CLOSEST DRILL GAGE = 6.3 mm WITH SIZE 0.2480 in\n"
         "CLOSEST DRILL GAGE = 6.3 mm WITH SIZE 0.2480 in\n",
         "",
         0},
        {{"-t", "closest", "fraction", "0.257", "6.8mm", "2"},
         nullptr,
         "",
         "1/4\n17/64\n1-1/2\n",
         "gage: warning: \"2\": outside the drill table's range, 0.0156 to 1.5000 in; did you "
         "mean 2mm?\n",
         0},
        {{"info", "drill", "17/64", "6.8mm"},
         nullptr,
         "",
         "DRILL GAGE 17/64 (fraction)\n"
         "  diameter      0.2656 in      6.747 mm       nearest 1/64: 17/64 in (+0.0000 in)\n\n"
         "DRILL GAGE 6.8mm (metric)\n"
         "  diameter      0.2677 in      6.800 mm       nearest 1/64: 17/64 in (-0.0021 in)\n",
         "",
         0},
        // a designation that names its system answers from it, whatever GAGE.DAT or --wire say
        {{"--wire", "swg", "size", "wire", "12", "AWG", "12", "12awg", "No. 12"},
         nullptr,
         "",
         "SIZE OF WIRE GAGE 12 AWG = 0.0808 in\nSIZE OF WIRE GAGE 12 = 0.1040 in\n"
         "SIZE OF WIRE GAGE 12awg = 0.0808 in\nSIZE OF WIRE GAGE No. 12 = 0.1040 in\n",
         "",
         0},
        {{"size", "sheet", "16", "ga", "galvanized", "16 GSG", "16usg", "16", "No.16"},
         FIX,
         "",
         "SIZE OF SHEET GAGE 16 ga galvanized = 0.0635 in\nSIZE OF SHEET GAGE 16 GSG = 0.0635 in\n"
         "SIZE OF SHEET GAGE 16usg = 0.0625 in\nSIZE OF SHEET GAGE 16 = 0.0598 in\n"
         "SIZE OF SHEET GAGE No.16 = 0.0598 in\n",
         "",
         0},
        // every query names its system: no GAGE.DAT is read
        {{"-t", "size", "w", "16swg", "16 SWG"}, nullptr, "", "0.0640\n0.0640\n", "", 0},
        {{"-t", "size", "w", "16swg", "16"},
         BARE,
         "",
         "",
         "gage: cannot open GAGE.DAT: No such file or directory (looked in the current "
         "directory and in @SHARE@)\n",
         1},
        {{"size", "w", "12", "awg", "-"},
         FIX,
         "14 awg\n16 msg\n12 awj\n10a\n",
         "SIZE OF WIRE GAGE 12 awg = 0.0808 in\nSIZE OF WIRE GAGE 14 awg = 0.0641 in\n"
         "GAGE 10a NOT FOUND\n",
         "gage: stdin:2: \"16 msg\": msg is a sheet system, not a wire system\n"
         "gage: stdin:3: \"12 awj\": unknown gauge system: awj; did you mean awg?\n",
         1},
        // a system of another kind or a misspelt one, in the arguments: a usage error
        {{"size", "wire", "16", "msg"},
         FIX,
         "",
         "",
         "gage: \"16 msg\": msg is a sheet system, not a wire system\n" + systemslist(),
         2},
        {{"size", "wire", "12", "awj"},
         FIX,
         "",
         "",
         "gage: \"12 awj\": unknown gauge system: awj; did you mean awg?\n" + systemslist(),
         2},
        {{"--sheet", "galvanzied", "size", "s", "16"},
         FIX,
         "",
         "",
         "gage: unknown gauge system: galvanzied; did you mean galvanized?\n" + systemslist(),
         2},
        // units as words of their own; a unit with no number before it is refused
        {{"closest", "sheet", "2.5", "mm", "mm", "2.5"},
         FIX,
         "",
         "CLOSEST SHEET GAGE = 10 WITH SIZE 0.1345 in\nCLOSEST SHEET GAGE = 10 WITH SIZE 0.1345 "
         "in\n",
         "gage: \"mm\": not a thickness (a number or a fraction, then in, \" or mm)\n"
         "gage: warning: \"2.5\": outside the sheet table's range, 0.0598 to 0.1345 in; did you "
         "mean 2.5mm?\n",
         1},
        {{"-t", "closest", "wire", "1/16", "in"}, FIX, "", "14\n", "", 0},
        {{"--mm", "--sheet", "msg", "closest", "sheet", "0.06"},
         nullptr,
         "",
         "CLOSEST SHEET GAGE = 38 WITH SIZE 0.152 mm\n",
         "gage: warning: \"0.06\": outside the sheet table's range, 0.152 to 6.073 mm; did you "
         "mean 0.06in?\n",
         0},
};

TEST(Systems, Runs)
{
	runall(SYSTEMRUNS);
}

// list: each drill series on its own, whole and in order; drill is the number and letter drills
TEST(Systems, DrillSeriesListed)
{
	static const struct {
		const char *table;
		std::size_t rows;
		std::vector<std::pair<std::size_t, std::string>> samples; // row (from 0) and line
	} LISTS[] = {
	        {"drill", 106, {{0, "80\t0.0135\t0.343"}, {105, "Z\t0.4130\t10.490"}}},
	        {"fraction",
	         96,
	         {{0, "1/64\t0.0156\t0.397"},
	          {1, "1/32\t0.0313\t0.794"},
	          {15, "1/4\t0.2500\t6.350"},
	          {33, "17/32\t0.5313\t13.494"},
	          {63, "1\t1.0000\t25.400"},
	          {70, "1-7/64\t1.1094\t28.178"},
	          {95, "1-1/2\t1.5000\t38.100"}}},
	        {"metric",
	         233,
	         {{0, "0.5\t0.0197\t0.500"},
	          {31, "2.05\t0.0807\t2.050"},
	          {50, "3.0\t0.1181\t3.000"},
	          {88, "6.8\t0.2677\t6.800"},
	          {161, "14.25\t0.5610\t14.250"},
	          {232, "32.0\t1.2598\t32.000"}}},
	};
	for (const auto &c : LISTS) {
		SCOPED_TRACE(c.table);
		gageopts o = optsfor(nullptr);
		o.args = {"list", c.table};
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ("", r.err);
		EXPECT_EQ(0, r.status);
		std::vector<std::string> lines;
		for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos;
		     at = nl + 1)
			lines.push_back(r.out.substr(at, nl - at));
		ASSERT_EQ(c.rows, lines.size());
		for (const auto &sample : c.samples)
			EXPECT_EQ(sample.second, lines[sample.first]);
	}
}

TEST(Systems, Listed)
{
	gageopts o = optsfor(nullptr);
	o.args = {"systems"};
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	// the build tree's share/torvanel, beside its bin/ as in an install tree
	std::string bin = gagebin();
	bin.erase(bin.rfind('/'));
	char real[PATH_MAX];
	ASSERT_NE(nullptr, realpath((bin + "/../share/torvanel").c_str(), real));
	const std::string d = std::string(real) + "/";
	check(r,
	      "awg\twire\t0000 to 40\tAmerican Wire Gauge (Brown & Sharpe)\t" + d + "awg.dat\n" +
	              "msg\tsheet\t3 to 38\tManufacturers' Standard Gauge, uncoated steel sheet\t" +
	              d + "msg.dat\n" +
	              "galvanized\tsheet\t8 to 32\tgalvanized steel sheet, zinc coating "
	              "included\t" +
	              d + "galvanized.dat\n" +
	              "stainless\tsheet\t3 to 38\tstainless steel sheet (US Standard Gauge of "
	              "1893)\t" +
	              d + "stainless.dat\n" +
	              "aluminium\tsheet\t3 to 38\taluminium sheet (B&S, the AWG sizes)\t" + d +
	              "aluminium.dat\n" +
	              "swg\twire, sheet\t0000000 to 50\tBritish Imperial Standard Wire Gauge\t" +
	              d + "swg.dat\n" +
	              "bwg\twire, sheet\t00000 to 36\tBirmingham / Stubs' iron wire gauge, also "
	              "tubing walls\t" +
	              d + "bwg.dat\n" +
	              "steelwire\twire\t0000000 to 50\tWashburn & Moen steel wire gauge\t" + d +
	              "steelwire.dat\n" +
	              "musicwire\twire\t000000 to 45\tmusic (piano) wire gauge, thicker as the "
	              "number rises\t" +
	              d + "musicwire.dat\n" +
	              "drill\tdrill\t80 to Z\tnumber and letter twist drills, 80 to 1 then A to "
	              "Z\t" +
	              d + "drill.dat\n" +
	              "fraction\tdrill\t1/64 to 1-1/2\tfractional-inch twist drills, 1/64 to "
	              "1-1/2 in by 64ths\t" +
	              d + "fraction.dat\n" +
	              "metric\tdrill\t0.5 to 32.0\tmetric twist drills, 0.5 to 32 mm\t" + d +
	              "metric.dat\n" +
	              "screw\tscrew\t000 to 14\tmachine and wood screw numbers, major diameter\t" +
	              d + "screw.dat\n",
	      "", 0);
}

// systems on a terminal fits its width (COLUMNS, else the terminal's, else 80), the file
// only with -l; its rows stay whole, the description wrapped under its column.
TEST(Systems, OnTerminal)
{
	const struct {
		const char *columns; // nullptr: unset, and the pseudo-terminal tells no width
		bool longform;
		std::size_t fit; // every line shorter than this
	} RUNS[] = {
	        {nullptr, false, 80},
	        {"66", false, 66},
	        {"200", false, 200},
	        {"junk", false, 80},
	        {"66", true, 0},
	        // narrower than the first columns and 20 for the description: it keeps its 20
	        {"30", false, 61},
	};
	for (const auto &c : RUNS) {
		SCOPED_TRACE(std::string(c.columns != nullptr ? c.columns : "unset") +
		             (c.longform ? " -l" : ""));
		if (c.columns != nullptr)
			setenv("COLUMNS", c.columns, 1);
		else
			unsetenv("COLUMNS");
		std::string out;
		int status = -1;
		std::vector<std::string> args = {"systems"};
		if (c.longform)
			args.push_back("-l");
		bool ran = onterminal(args, FIX, &out, &status);
		unsetenv("COLUMNS");
		ASSERT_TRUE(ran);
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
		EXPECT_EQ(std::string::npos, out.find('\t'));
		EXPECT_EQ(0u,
		          out.find("awg         wire         0000 to 40     American Wire Gauge"));
		EXPECT_EQ(c.longform, out.find("share/torvanel/awg.dat") != std::string::npos)
		        << out;
		std::size_t rows = 0, at = 0, next;
		for (; (next = out.find("\r\n", at)) != std::string::npos; at = next + 2) {
			std::string line = out.substr(at, next - at);
			if (c.fit > 0) {
				EXPECT_LT(line.size(), c.fit) << line;
			}
			if (line[0] != ' ')
				rows++;
		}
		EXPECT_EQ(static_cast<std::size_t>(NSYSTEMS), rows);
		// the widest description is on one line where the screen is wide enough
		EXPECT_EQ(c.fit == 200,
		          out.find("music (piano) wire gauge, thicker as the number rises") !=
		                  std::string::npos);
	}
}

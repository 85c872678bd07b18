// asked_cli_test.cpp: questions as people say them, without a command word or a kind,
// each answered as the command it becomes.
#include <gtest/gtest-spi.h>

#include "clirun.h"

// Asked as people say it, on the shipped tables (no GAGE.DAT of the test's own: the
// installed copy): the kind left out where the words say it, no command word at all, and
// shop shorthand for systems, materials, drills and screws.
#define GALV16                                                                                     \
	"  thickness     0.0635 in      1.613 mm       nearest 1/64: 1/16 in (-0.0010 in)\n"       \
	"  tolerance     galvanized, coating included, 0.0575 to 0.0695 in (published mill "       \
	"charts, width not stated)\n"                                                              \
	"  weight        2.656 lb/ft2   12.97 kg/m2   " BASIS
// What msg 16 prints below its heading. The sign beside the nearest 64th is the fraction less the
// gauge: 1/16 in is 0.0625, less 0.0598 gives +0.0027. The weight times an area must agree with
// the weight rows in ASKED: 2.501 lb/ft2 over the 32 ft2 of a 4 x 8 ft sheet is the 80.03 lb
// expected of 16ga. A change to either figure needs the other looked at.
#define MSG16                                                                                      \
	"  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 "            \
	"in)\n" MSG16BAND "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS
// Drill 7 in one place, since "#7 drill" and "drill 7 8" must both give it. The difference is
// taken before rounding: 13/64 in is 0.203125, less 0.2010 leaves 0.002125, printed +0.0021. The
// millimetres are 0.2010 x 25.4 = 5.1054, printed 5.105.
#define DRILL7 "  diameter      0.2010 in      5.105 mm       nearest 1/64: 13/64 in (+0.0021 in)\n"

// The refusal of a bare 12, which could be a gauge of several systems or a thickness without its
// unit. ASKED is filled from this string at start-up, and objects in one source file are
// initialised in the order they are defined, so it must stay above that table. The refusals of
// "no. 12" and "#12" are written out in their own rows, because they open with the words as typed
// while their examples keep the plain 12.
static const std::string WHICH12 = usage("12: a gauge of which system? (gage 12 awg, gage 12 "
                                         "ga, gage 12 swg) or a thickness (gage 12mm)");

// Each row holds the words typed, the GAGE.DAT to use (nullptr for the installed one, DIR for a
// directory that cannot be read), standard input, then the exact standard output, standard error
// and exit status. Status 2 is a question that cannot be asked, 1 a gauge not found or a table
// that cannot be read, and 0 an answer, even one with a warning. A miss goes to standard output
// under plain size, as "GAGE 41 NOT FOUND", but to standard error, after "gage: ", under info and
// weight. Headings repeat a designation as typed, so 12awg and 12 AWG need different expected
// text.
static const clicase ASKED[] = {
        // the kind left out: the system's, wire for swg and bwg unless a kind is given
        {{"size", "12awg"}, nullptr, "", "SIZE OF WIRE GAGE 12awg = 0.0808 in\n", "", 0},
        {{"info", "12awg"},
         nullptr,
         "",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        {{"info", "16", "ga", "galvanized"},
         nullptr,
         "",
         "SHEET GAGE 16 ga galvanized (galvanized)\n" GALV16,
         "",
         0},
        {{"info", "No. 10 swg"},
         nullptr,
         "",
         "WIRE GAGE No. 10 swg (swg, copper, solid)\n"
         "  diameter      0.1280 in      3.251 mm       nearest 1/64: 1/8 in (-0.0030 in)\n"
         "  area          16380 cmil     8.302 mm2      metric cable: 6 mm2 below, 10 mm2 at or "
         "above\n"
         "  resistance    0.6330 ohm/1000 ft  2.077 ohm/km   (copper, 20 C)\n"
         "  weight        49.59 lb/1000 ft    73.80 kg/km    (copper, 8.89 g/cm3)\n",
         "",
         0},
        {{"info", "sheet", "10", "swg"},
         nullptr,
         "",
         "SHEET GAGE 10 swg (swg, steel)\n"
         "  thickness     0.1280 in      3.251 mm       nearest 1/64: 1/8 in (-0.0030 in)\n"
         "  weight        5.227 lb/ft2   25.52 kg/m2    (steel, 7.85 g/cm3)\n",
         "",
         0},
        {{"weight", "16 ga galv", "4ftx8ft"},
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16 ga galv, 4 x 8 ft = 84.98 lb (38.55 kg)\n",
         "",
         0},
        // a plate's thickness with its unit and a sheet's size: weight; two thicknesses
        // stay identify's
        {{"3mm", "1000x2000mm"},
         nullptr,
         "",
         "WEIGHT OF PLATE 3 mm (steel, 7.85 g/cm3), 1000 x 2000 mm = 103.8 lb (47.10 kg)\n",
         "",
         0},
        {{"-t", "3mm", "0.1in"}, nullptr, "", "musicwire\t37\nmusicwire\t34\n", "", 0},
        {{"14awg", "2kg"},
         nullptr,
         "",
         "LENGTH OF WIRE GAGE 14awg, 2 kg = 354.7 ft (108.1 m)\n",
         "",
         0},
        {{"16 ga", "304", "stainless", "48x96"},
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16 ga stainless, 48 x 96 in = 83.24 lb (37.76 kg)\n",
         "",
         0},
        {{"-t", "16ga", "1220x2440"},
         nullptr,
         "",
         "51700\n",
         "gage: warning: \"1220x2440\": did you mean 1220mmx2440mm?\n",
         0},
        {{"weight", "12awg", "500ft"},
         nullptr,
         "",
         "WEIGHT OF WIRE GAGE 12awg, 500 ft = 9.883 lb (4.483 kg)\n",
         "",
         0},
        {{"weight", "16swg", "4ftx8ft"}, // the shape says sheet: steel
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16swg, 4 x 8 ft = 83.64 lb (37.94 kg)\n",
         "",
         0},
        // "ga" with no system: the run's sheet table; with a kind, a gauge word as ever
        {{"size", "16ga"}, nullptr, "", "SIZE OF SHEET GAGE 16ga = 0.0598 in\n", "", 0},
        {{"--sheet", "galv", "size", "16 ga"},
         nullptr,
         "",
         "SIZE OF SHEET GAGE 16 ga = 0.0635 in\n",
         "",
         0},
        {{"size", "wire", "12", "ga"}, nullptr, "", "SIZE OF WIRE GAGE 12 ga = 0.0808 in\n", "", 0},
        {{"size", "12", "AWG", "16", "gauge", "steel"},
         nullptr,
         "",
         "SIZE OF WIRE GAGE 12 AWG = 0.0808 in\nSIZE OF SHEET GAGE 16 gauge steel = 0.0598 in\n",
         "",
         0},
        {{"size", "12awg", "14"},
         nullptr,
         "",
         "",
         "gage: \"14\": a gauge of which system? (14 awg, 14 ga, 14 swg)\n" + systemslist(),
         2},
        // every designation names its own system: GAGE.DAT (a directory here) is not read
        {{"-t", "size", "12awg", "16 ga galv"}, DIR, "", "0.0808\n0.0635\n", "", 0},
        {{"12awg"},
         DIR,
         "",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        {{"16ga"}, DIR, "", "", "gage: cannot open GAGE.DAT: Is a directory\n", 1},
        // a system where KIND stands is the table
        {{"-t", "list", "screw"},
         nullptr,
         "",
         "000\t0.0340\t0.864\n00\t0.0470\t1.194\n0\t0.0600\t1.524\n1\t0.0730\t1.854\n"
         "2\t0.0860\t2.184\n3\t0.0990\t2.515\n4\t0.1120\t2.845\n5\t0.1250\t3.175\n"
         "6\t0.1380\t3.505\n8\t0.1640\t4.166\n10\t0.1900\t4.826\n12\t0.2160\t5.486\n"
         "14\t0.2420\t6.147\n",
         "",
         0},
        {{"closest", "galv", "0.064"},
         nullptr,
         "",
         "CLOSEST SHEET GAGE = 16 WITH SIZE 0.0635 in\n",
         "",
         0},
        {{"closest", "1.5mm"},
         nullptr,
         "",
         "",
         usage("closest needs a kind (wire, sheet, drill, screw); to look in every system: gage "
               "identify 1.5mm"),
         2},
        {{"list", "galvanzied"},
         nullptr,
         "",
         "",
         "gage: unknown gauge system: galvanzied; did you mean galvanized?\n" + systemslist(),
         2},
        // no command word: a designation that says its table is info of it
        {{"12", "AWG"},
         nullptr,
         "",
         "WIRE GAGE 12 AWG (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        {{"16", "ga", "galvanized"},
         nullptr,
         "",
         "SHEET GAGE 16 ga galvanized (galvanized)\n" GALV16,
         "",
         0},
        {{"16ga"}, nullptr, "", "SHEET GAGE 16ga (GAGE.DAT)\n" MSG16, "", 0},
        {{"16 ga steel"}, nullptr, "", "SHEET GAGE 16 ga steel (msg)\n" MSG16, "", 0},
        {{"3/0"},
         nullptr,
         "",
         "WIRE GAGE 3/0 (awg, copper, solid)\n"
         "  diameter      0.4096 in      10.405 mm      nearest 1/64: 13/32 in (-0.0034 in)\n"
         "  area          167800 cmil    85.03 mm2      metric cable: 70 mm2 below, 95 mm2 at or "
         "above\n"
         "  resistance    0.06180 ohm/1000 ft 0.2028 ohm/km  (copper, 20 C)\n"
         "  weight        507.9 lb/1000 ft    755.9 kg/km    (copper, 8.89 g/cm3)\n"
         "  stranded      19 x 0.0940 in, 0.4700 in overall   0.07660 ohm/1000 ft  0.2513 ohm/km  "
         "(uncoated copper, 75 C)\n"
         "  ampacity      165 A at 60 C, 200 A at 75 C, 225 A at 90 C (copper)\n",
         "",
         0},
        {{"5/0"}, nullptr, "", "", "gage: GAGE 5/0 NOT FOUND\n", 1},
        {{"10/0"}, nullptr, "", "", "gage: GAGE 10/0 NOT FOUND\n", 1}, // no thickness either
        // a conductor size has no weight in the code's table: not found, and why
        {{"weight", "wire", "250kcmil", "500ft"},
         nullptr,
         "",
         "",
         "gage: GAGE 250kcmil NOT FOUND\ngage: 250kcmil is a stranded conductor size, which the "
         "code's table gives no weight; gage info wire 250kcmil tells what it gives\n",
         1},
        // identify narrowed to one system named where KIND stands
        {{"identify", "galv", "0.064"},
         nullptr,
         "",
         "galvanized\tsheet\t16\t0.0635\t-0.0005\n",
         "",
         0},
        {{"-t", "identify", "fraction", "0.25", "6.5mm"},
         nullptr,
         "",
         "fraction\t1/4\nfraction\t1/4\n",
         "",
         0},
        {{"identify", "--tolerance", "msg", "0.06"},
         nullptr,
         "",
         "msg\tsheet\t16\thot rolled\t0.0598\t0.0538\t0.0658\t-0.0002\n"
         "msg\tsheet\t16\tcold rolled\t0.0598\t0.0548\t0.0648\t-0.0002\n",
         "",
         0},
        {{"identify", "--tolerance", "stainless", "0.06"},
         nullptr,
         "",
         "",
         usage("--tolerance: stainless has no tolerance bands (msg and galvanized have)"),
         2},
        // a kind word, then a system of that kind: that system, read as that kind
        {{"size", "sheet", "galv", "16"},
         nullptr,
         "",
         "SIZE OF SHEET GAGE 16 = 0.0635 in\n",
         "",
         0},
        {{"-t", "size", "sheet", "swg", "10"}, nullptr, "", "0.1280\n", "", 0},
        {{"#7 drill"}, nullptr, "", "DRILL GAGE #7 drill (drill)\n" DRILL7, "", 0},
        {{"F", "drill"},
         nullptr,
         "",
         "DRILL GAGE F drill (drill)\n"
         "  diameter      0.2570 in      6.528 mm       nearest 1/64: 1/4 in (-0.0070 in)\n",
         "",
         0},
        {{"#8 screw"},
         nullptr,
         "",
         "SCREW GAGE #8 screw (screw)\n"
         "  diameter      0.1640 in      4.166 mm       nearest 1/64: 5/32 in (-0.0078 in)\n"
         "  threads       8-32 UNC, 8-36 UNF; tap 8-32 #29, 8-36 #29\n",
         "",
         0},
        {{"drill", "7", "8"},
         nullptr,
         "",
         "DRILL GAGE 7 (drill)\n" DRILL7 "\nDRILL GAGE 8 (drill)\n"
         "  diameter      0.1990 in      5.055 mm       nearest 1/64: 13/64 in (+0.0041 in)\n",
         "",
         0},
        {{"-t", "12awg"},
         nullptr,
         "",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0}, // info has no terse form
        {{"12awg", "--material", "al"},
         nullptr,
         "",
         "WIRE GAGE 12awg (awg, aluminium, solid)\n" WIRE12
         "  resistance    2.604 ohm/1000 ft   8.542 ohm/km   (aluminium, 20 C)\n"
         "  weight        6.003 lb/1000 ft    8.934 kg/km    (aluminium, 2.70 g/cm3)\n"
         "  stranded      7 x 0.0300 in, 0.0920 in overall    3.250 ohm/1000 ft   10.66 ohm/km   "
         "(aluminium, 75 C)\n"
         "  ampacity      15 A at 60 C, 20 A at 75 C, 25 A at 90 C (aluminium); protection at "
         "most 15 A\n",
         "",
         0},
        {{"12awg", "16ga"},
         nullptr,
         "",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12
         "\nSHEET GAGE 16ga (GAGE.DAT)\n" MSG16,
         "",
         0},
        {{"12awg", "-"},
         nullptr,
         "16 ga galv\n12\n3/0\n",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12
         "\nSHEET GAGE 16 ga galv (galvanized)\n" GALV16 "\nWIRE GAGE 3/0 (awg, copper, solid)\n"
         "  diameter      0.4096 in      10.405 mm      nearest 1/64: 13/32 in (-0.0034 in)\n"
         "  area          167800 cmil    85.03 mm2      metric cable: 70 mm2 below, 95 mm2 at or "
         "above\n"
         "  resistance    0.06180 ohm/1000 ft 0.2028 ohm/km  (copper, 20 C)\n"
         "  weight        507.9 lb/1000 ft    755.9 kg/km    (copper, 8.89 g/cm3)\n"
         "  stranded      19 x 0.0940 in, 0.4700 in overall   0.07660 ohm/1000 ft  0.2513 ohm/km  "
         "(uncoated copper, 75 C)\n"
         "  ampacity      165 A at 60 C, 200 A at 75 C, 225 A at 90 C (copper)\n",
         "gage: stdin:2: \"12\": a gauge of which system? (12 awg, 12 ga, 12 swg)\n",
         1},
        // ... and with a size after it, weight
        {{"16ga", "4ftx8ft"},
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16ga, 4 x 8 ft = 80.03 lb (36.30 kg)\n",
         "",
         0},
        {{"16", "ga", "galv", "4ftx8ft"},
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16 ga galv, 4 x 8 ft = 84.98 lb (38.55 kg)\n",
         "",
         0},
        {{"12awg", "500ft", "3"},
         nullptr,
         "",
         "WEIGHT OF WIRE GAGE 12awg, 500 ft, 3 pieces = 29.65 lb (13.45 kg)\n",
         "",
         0},
        {{"swg", "16", "4ftx8ft"},
         nullptr,
         "",
         "WEIGHT OF SHEET GAGE 16, 4 x 8 ft = 83.64 lb (37.94 kg)\n",
         "",
         0},
        {{"-t", "16swg", "500ft"}, nullptr, "", "6.199\n", "", 0},
        // thicknesses and areas: identify, with its blocks and warnings
        {{"-t", "0.0625"}, nullptr, "", "stainless\t16\n", "", 0},
        {{"-t", ".064", "1/16\"", "1.6mm", "2.5mm2", "1-1/8"},
         nullptr,
         "",
         "swg\t16\nstainless\t16\nmusicwire\t26\nmusicwire\t28\nswg\t0000000\n",
         "gage: warning: \"1-1/8\": outside every wire and sheet system's range, 0.0010 to "
         "0.5000 in\n",
         0},
        {{"--mm", "-t", "12"}, nullptr, "", "swg\t000000\n", "", 0},
        {{"--mm", "1.6"},
         nullptr,
         "",
         "musicwire\twire\t26\t1.600\t+0.000\nstainless\tsheet\t16\t1.588\t-0.013\n"
         "steelwire\twire\t16\t1.588\t-0.013\ngalvanized\tsheet\t16\t1.613\t+0.013\n"
         "swg\twire, sheet\t16\t1.626\t+0.026\nawg\twire\t14\t1.628\t+0.028\n"
         "aluminium\tsheet\t14\t1.628\t+0.028\nbwg\twire, sheet\t16\t1.651\t+0.051\n"
         "msg\tsheet\t16\t1.519\t-0.081\n",
         "",
         0},
        {{"drill", "0.257", "1/4"},
         nullptr,
         "",
         "0.257:\ndrill\tdrill\tF\t0.2570\t+0.0000\nmetric\tdrill\t6.5\t0.2559\t-0.0011\n"
         "fraction\tdrill\t1/4\t0.2500\t-0.0070\n\n"
         "1/4:\ndrill\tdrill\tE\t0.2500\t+0.0000\nfraction\tdrill\t1/4\t0.2500\t+0.0000\n"
         "metric\tdrill\t6.3\t0.2480\t-0.0020\n",
         "",
         0},
        {{"-t", "2,5"}, nullptr, "", "\n", "gage: \"2,5\": a decimal comma; write 2.5\n", 1},
        // what cannot be asked: a usage error, at most three lines
        {{"12"}, nullptr, "", "", WHICH12, 2},
        {{"no.", "12"},
         nullptr,
         "",
         "",
         usage("no. 12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a "
               "thickness (gage 12mm)"),
         2},
        {{"#12"},
         nullptr,
         "",
         "",
         usage("#12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a "
               "thickness (gage 12mm)"),
         2},
        {{"12awg", "0.064"},
         nullptr,
         "",
         "",
         usage("0.064: not a designation like 12awg "
               "(a question asks of one kind: designations, thicknesses or threads)"),
         2},
        {{"12awg", "500"}, nullptr, "", "", usage("500: a length needs its unit (500ft?)"), 2},
        {{"-"},
         nullptr,
         "",
         "",
         usage("-: no kind to read standard input by (gage info wire -, gage identify -)"),
         2},
        {{"identfy", "0.064"},
         nullptr,
         "",
         "",
         usage("unknown command: identfy; did you mean identify?"),
         2},
        {{"ste", "16"},
         nullptr,
         "",
         "",
         "gage: ambiguous gauge system: ste (steel, steelwire)\n" + systemslist(),
         2},
        {{"16", "stainlss"},
         nullptr,
         "",
         "",
         "gage: \"16 stainlss\": unknown gauge system: stainlss; did you mean stainless?\n" +
                 systemslist(),
         2},
        // shop shorthand: systems, materials, drills and screws
        {{"size", "s", "16 ga galv", "16ga ss", "20 ga alum", "16", "ga", "steel"},
         nullptr,
         "",
         "SIZE OF SHEET GAGE 16 ga galv = 0.0635 in\nSIZE OF SHEET GAGE 16ga ss = 0.0625 in\n"
         "SIZE OF SHEET GAGE 20 ga alum = 0.0320 in\nSIZE OF SHEET GAGE 16 ga steel = 0.0598 in\n",
         "",
         0},
        {{"--sheet", "stain", "--wire", "music", "-t", "size", "s", "16", "-"},
         nullptr,
         "",
         "0.0625\n",
         "",
         0},
        {{"--material", "cu", "-t", "weight", "wire", "12", "1000ft"},
         nullptr,
         "",
         "19.77\n",
         "",
         0},
        {{"--material", "bra", "-t", "weight", "sheet", "16", "12inx12in"},
         nullptr,
         "",
         "2.654\n",
         "",
         0},
        {{"size", "drill", "letter", "F", "number", "7", "no.", "7"},
         nullptr,
         "",
         "SIZE OF DRILL GAGE letter F = 0.2570 in\nSIZE OF DRILL GAGE number 7 = 0.2010 in\n"
         "SIZE OF DRILL GAGE no. 7 = 0.2010 in\n",
         "",
         0},
        {{"-t", "size", "screw", "number", "8", "-"}, nullptr, "", "0.1640\n", "", 0},
        {{"-t", "size", "#7 drill", "drill F", "screw #8", "8 screw"},
         nullptr,
         "",
         "0.2010\n0.2570\n0.1640\n0.1640\n",
         "",
         0},
        // no new spelling makes a non-gauge a gauge
        {{"size", "w", "10a", "10g", "41"},
         nullptr,
         "",
         "GAGE 10a NOT FOUND\nGAGE 10g NOT FOUND\nGAGE 41 NOT FOUND\n",
         "",
         1},
        {{"41awg"}, nullptr, "", "", "gage: GAGE 41awg NOT FOUND\n", 1},
        {{"10a"},
         nullptr,
         "",
         "",
         usage("10a: neither a gauge that names its system (12awg, 16 ga) nor a thickness "
               "(0.064, 1.6mm)"),
         2},
};

// Here the full text is written out, so a wrong figure shows even when every spelling of a
// question agrees on it. Several rows differ only in a later word that changes the reading: 16swg
// with 4ftx8ft is a steel sheet of 83.64 lb, while 16swg with 500ft is a wire of 6.199 lb. When a
// row is added for a new spelling, add the near miss that must still be refused, as 10a stands
// beside 12awg.
TEST(Asked, AsPeopleSayIt)
{
	// The call passes no count, so the length must come from the array's own type. Keep the table
	// a plain array: behind a pointer its length would be lost.
	runall(ASKED);
}

// A question without a command word answers exactly as the command it becomes.
TEST(Asked, AsTheCommandItBecomes)
{
	// Pairs of command lines whose output must match to the byte. Headings repeat the designation
	// as typed, so the full side has to keep the same spelling: 250 and MCM pair with "250 MCM",
	// not with 250MCM. Where -t stands on one side only, as with 1000kcmil, the command is info,
	// which has no terse form and prints the same with or without it. Rows for tap and identify
	// carry -t on both sides, since there it changes the output.
	static const struct {
		// Each string is one word as the shell would pass it, so "10 swg" is a single word with a
		// blank inside, and {"10", "swg"} is the same gauge split in two.
		std::vector<std::string> bare, full;
	} SAME[] = {
	        {{"10", "swg"}, {"info", "wire", "10 swg"}},
	        {{"1/0"}, {"info", "awg", "1/0"}},
	        // a conductor size of the code's table is that conductor; another area is an area
	        {{"250kcmil"}, {"info", "awg", "250kcmil"}},
	        {{"250", "MCM"}, {"info", "awg", "250 MCM"}},
	        {{"-t", "1000kcmil", "4/0"}, {"info", "awg", "1000kcmil", "4/0"}},
	        {{"450kcmil"}, {"identify", "450kcmil"}},
	        // a thread is tap's
	        {{"1/4-20"}, {"tap", "1/4-20"}},
	        {{"M6", "x", "0.75", "10-32"}, {"tap", "M6 x 0.75", "10-32"}},
	        {{"-t", "M6x1", "1/4-20 UNC"}, {"-t", "tap", "M6x1", "1/4-20 UNC"}},
	        {{"8", "screw"}, {"info", "screw", "8 screw"}},
	        {{"screw", "#8"}, {"info", "screw", "#8"}},
	        {{"galv", "16", "18"}, {"--sheet", "galvanized", "info", "sheet", "16", "18"}},
	        {{"0.064"}, {"identify", "0.064"}},
	        {{"0.064", "2.5", "mm", "-"}, {"identify", "0.064", "2.5 mm", "-"}},
	        {{"sheet", "0.064"}, {"identify", "sheet", "0.064"}},
	        {{"-t", "6530cmil"}, {"-t", "identify", "6530cmil"}}, // AWG 12's area
	        {{"list", "-l", "awg"}, {"--wire", "awg", "list", "-l", "wire"}},
	        {{"list", "galvanized"}, {"--sheet", "galvanized", "list", "sheet"}},
	        {{"list", "steel"}, {"list", "sheet"}}, // GAGE.DAT's sheet table is msg
	        {{"list", "ss"}, {"--sheet", "stainless", "list", "s"}},
	        {{"list", "--long", "alu"}, {"--sheet=aluminium", "list", "-l", "s"}},
	        {{"--material", "alum", "info", "w", "12"},
	         {"--material", "aluminium", "info", "w", "12"}},
	        {{"--material", "ss", "list", "-l", "s"},
	         {"--material", "stainless", "list", "-l", "s"}},
	        {{"--material", "stain", "list", "-l", "s"},
	         {"--material", "stainless", "list", "-l", "s"}},
	        {{"--material", "cop", "list", "-l", "w"},
	         {"--material", "copper", "list", "-l", "w"}},
	};
	// Both sides run one after the other in the same pass, so a row needs no expected text of its
	// own, and a change to a table moves both sides together.
	for (const auto &c : SAME) {
		// A failure below would otherwise give only the line of the check, which is the same for
		// every row. The trace adds the two command lines being compared.
		SCOPED_TRACE(argline(c.bare) + " as " + argline(c.full));
		// One set of options serves both runs and only the words change between them. Whatever
		// else optsfor sets up is then the same for both, and a difference in output can come only
		// from how the words were read. With nullptr the tables are the installed ones, on which
		// the row {"list", "steel"} depends: it equals "list sheet" only while GAGE.DAT's sheet
		// table is msg.
		gageopts o = optsfor(nullptr);
		o.args = c.bare;
		// Two results, declared afresh for each row, so that nothing left from one run can make
		// the other look right.
		gagerun bare, full;
		// This tells whether the run could be made at all, which is a separate matter from the
		// exit status compared below. An ASSERT returns from the whole test, so the rows after a
		// failed one are not tried.
		ASSERT_TRUE(rungage(o, &bare)) << bare.err;
		o.args = c.full;
		ASSERT_TRUE(rungage(o, &full)) << full.err;
		// Without this a row could pass on two failures: if both forms printed nothing on standard
		// output and the same message on standard error, the three comparisons below would all
		// hold. It also means that a question which is only refused cannot be a row here; those
		// belong in ASKED or REFUSED.
		EXPECT_FALSE(bare.out.empty());
		// The full command's output is given as the expected value, so a failure report shows the
		// bare question as the one that strayed.
		EXPECT_EQ(full.out, bare.out);
		// Warnings count too: a bare question must neither lose one that the full command gives
		// nor add one of its own about how it was read.
		EXPECT_EQ(full.err, bare.err);
		// Scripts go by the status, so equal text with a different status would still be a
		// difference.
		EXPECT_EQ(full.status, bare.status);
	}
}

// Words as people put them, each read as the form beside it says: two-word system names,
// a filler before a thread, a gauge word misspelt or with its full stop, a designation or a
// size the shell split, a metric pitch after a dash or a blank, and standard input of
// designations that name their system.
TEST(Asked, AsMeant)
{
	// Each row sets the words as typed beside a form the program already reads. The second side is
	// not always the full command: {"20 musicwire"} is itself a question without a command word,
	// and only the joining of words is on trial. Rows whose two sides spell the designation
	// differently use -t, because the plain heading would repeat "16 guage" on one side and "16
	// ga" on the other. {"16", "guage"} asks for info, which prints its heading even with -t, so
	// its other side keeps the misspelling.
	static const struct {
		// The typed words are split as a shell would split them: 4, x, 8 and ft arrive as four
		// words and must come together as the one size 4ftx8ft, the unit at the end serving both
		// sides.
		std::vector<std::string> typed, meant;
		// Standard input for the typed side only. A row that ends in "-" reads its designations
		// here, and its other side names the same ones as words: "16ga\n12awg\n" against 16ga
		// 12awg.
		const char *in;
	} MEANT[] = {
	        {{"music", "wire", "20"}, {"musicwire", "20"}, ""},
	        {{"Music", "Wire", "20"}, {"musicwire", "20"}, ""},
	        {{"20", "music", "wire"}, {"20 musicwire"}, ""},
	        {{"9", "ga", "steel", "wire"}, {"9 ga steelwire"}, ""},
	        {{"-t", "size", "9", "ga", "steel"},
	         {"-t", "--sheet", "msg", "size", "sheet", "9"},
	         ""},
	        {{"-t", "stainless", "steel", "16"}, {"-t", "stainless", "16"}, ""},
	        {{"-t", "galvanized", "steel", "16"}, {"-t", "galv", "16"}, ""},
	        {{"-t", "galv", "steel", "16"}, {"-t", "galv", "16"}, ""},
	        {{"16", "ga", "galvanized", "steel"}, {"16 ga galvanized"}, ""},
	        {{"list", "steel", "wire"}, {"list", "steelwire"}, ""},
	        {{"-t", "weight", "20", "mwg", "1000ft"}, {"-t", "weight", "20 mwg", "1000ft"}, ""},
	        {{"-t", "20", "mwg", "100m"}, {"-t", "weight", "20 mwg", "100m"}, ""},
	        {{"tap", "drill", "1/4-20"}, {"tap", "1/4-20"}, ""},
	        {{"tap", "drill", "for", "1/4-20"}, {"tap", "1/4-20"}, ""},
	        {{"M6-1.0"}, {"tap", "M6x1.0"}, ""},
	        {{"M6", "1.0"}, {"tap", "M6x1.0"}, ""},
	        {{"tap", "M6", "1.0", "M8"}, {"tap", "M6x1.0", "M8"}, ""},
	        {{"m6"}, {"tap", "M6"}, ""},
	        {{"-t", "size", "16", "guage"}, {"-t", "size", "16", "ga"}, ""},
	        {{"16", "guage"}, {"16 guage"}, ""},
	        {{"-t", "size", "16", "ga."}, {"-t", "size", "16", "ga"}, ""},
	        {{"-t", "size", "16ga."}, {"-t", "size", "16", "ga"}, ""},
	        {{"-t", "16ga", "4", "x", "8", "ft"}, {"-t", "16ga", "4ftx8ft"}, ""},
	        {{"-t", "16ga", "4'", "x", "8'"}, {"-t", "16ga", "4'x8'"}, ""},
	        {{"-t", "weight", "sheet", "16", "4", "ft", "x", "8", "ft"},
	         {"-t", "weight", "sheet", "16", "4ftx8ft"},
	         ""},
	        {{"-t", "12", "awg", "500", "ft"}, {"-t", "12awg", "500ft"}, ""},
	        {{"-t", "12", "awg", "500", "ft", "3"}, {"-t", "12awg", "500ft", "3"}, ""},
	        {{"-t", "16", "swg", "4", "x", "8", "ft"},
	         {"-t", "weight", "sheet", "16swg", "4ftx8ft"},
	         ""},
	        {{"-t", "size", "-"}, {"-t", "size", "16ga", "12awg"}, "16ga\n12awg\n"},
	        {{"info", "-"}, {"info", "12awg"}, "12awg\n"},
	};
	// The order matters in this loop: the typed words run first with their input, then the same
	// options are changed over for the other form.
	for (const auto &c : MEANT) {
		SCOPED_TRACE(argline(c.typed) + " as " + argline(c.meant));
		// The tests' own GAGE.DAT text in place of the installed copy, the same for both sides, so
		// the rows do not hang on what is installed.
		gageopts o = optsfor(FIX);
		o.args = c.typed;
		// Set for every row, an empty string where nothing is read, so that a "-" row cannot leave
		// its lines to the next one.
		o.input = c.in;
		gagerun typed, meant;
		ASSERT_TRUE(rungage(o, &typed)) << typed.err;
		o.args = c.meant;
		// The second form is given nothing to read, so its answers come from its words alone. If
		// the row's input were left in place, a form that wrongly read standard input could match
		// the first by making the same mistake.
		o.input = "";
		ASSERT_TRUE(rungage(o, &meant)) << meant.err;
		// Guards against two empty outputs passing for equal, as when both forms are refused with
		// a message only.
		EXPECT_FALSE(typed.out.empty());
		EXPECT_EQ(meant.out, typed.out);
		// Here the typed side is held to an empty standard error, not merely to the same text as
		// the other form. Words that are understood give no warning and no note on how they were
		// read, so a question that needs a warning belongs in another table.
		EXPECT_EQ("", typed.err);
		// Together with the empty standard error this makes the row a full answer: a batch in
		// which one designation was missed would end with 1 even if the rest were right.
		EXPECT_EQ(0, typed.status);
		// Equal output alone would not show a fault shared by both forms. This looks at the typed
		// run by itself for a word reported as missed beside an answer to the rest of the same
		// question, which SplitIsCaught shows it can find.
		nosplit(typed);
	}
}

// Words that cannot be read as meant are refused naming them; separate questions stay
// separate, a miss in its place.
static const clicase REFUSED[] = {
        {{"1/4", "20"}, nullptr, "", "", usage("1/4 20: did you mean 1/4-20?"), 2},
        {{"awg", "steel", "12"},
         nullptr,
         "",
         "",
         usage("steel: a second table after awg; a question asks of one table"),
         2},
        {{"0.5", "5/16", "18"}, nullptr, "", "", usage("5/16 18: did you mean 5/16-18?"), 2},
        {{"-t", "identify", "1/4", "20"},
         nullptr,
         "",
         "stainless\t3\nswg\t0000000\n",
         "gage: warning: \"20\": outside every wire and sheet system's range, 0.0010 to 0.5000 "
         "in\n",
         0},
        {{"-t", "tap", "1/4-20", "abc", "M6"},
         nullptr,
         "",
         "#7\n\n5.0mm\n",
         "gage: THREAD abc NOT FOUND\n",
         1},
        {{"-t", "size", "wire", "10a", "10", "41"},
         FIX,
         "",
         "\n0.1019\n\n",
         "gage: GAGE 10a NOT FOUND\ngage: GAGE 41 NOT FOUND\n",
         1},
};

// The rows show where joining words stops. Without a command, 1/4 and 20 might be a thread that
// lost its dash, so the question is refused with 1/4-20 offered. After identify the same two words
// are plainly thicknesses, so both are answered and 20 only draws a warning. With -t a miss keeps
// its place as an empty line: tap of 1/4-20, abc and M6 prints #7, a blank line and 5.0mm, so a
// reader counting lines still pairs each answer with its question, and the status is 1.
TEST(Asked, Refused)
{
	// These go through the same runner as ASKED, so standard output, standard error and status are
	// all given in full. A refusal with status 2 therefore also states that nothing was printed as
	// an answer.
	runall(REFUSED);
}

// The check that runs with every case of the suite can fail: a miss of words split off a
// question, then that question answered as another, as music wire 20 once was.
TEST(Asked, SplitIsCaught)
{
	// The results are made up by hand and no program is run, so this test holds however the
	// reading of words changes. Only the two texts are filled in, as they are what the cases
	// differ by.
	gagerun r;
	// The answer is right for music wire 20; what gives it away is the next line, where "wire", a
	// word of the same question, is reported as a gauge not found.
	r.out = "WIRE GAGE 20 (musicwire, steel, solid)\n";
	r.err = "gage: GAGE wire NOT FOUND\n";
	// The macro passes only if the call makes exactly one non-fatal failure whose message holds
	// this text, and it keeps that failure from counting against this test. So nosplit has to
	// report with an EXPECT or ADD_FAILURE and keep these words in its message. If it changed to
	// an ASSERT, or reported twice for one result, this line would fail.
	EXPECT_NONFATAL_FAILURE(nosplit(r), "missed, then answered");
	// Here the miss is on standard output, where the plain form prints it, with the answer after
	// it. Looking at standard error alone would not find this one.
	r.out = "THREAD drill NOT FOUND\n\nTHREAD 1/4-20 UNC\n";
	// The result is used again, so the miss from the case before must be cleared, or that one
	// could be what is caught.
	r.err = "";
	EXPECT_NONFATAL_FAILURE(nosplit(r), "missed, then answered");
	// The shape of a -t run in which abc was asked beside M6: its empty line comes first, then the
	// answer for M6.
	r.out = "\n5.0mm\n"; // a question of its own: abc
	r.err = "gage: THREAD abc NOT FOUND\n";
	// Called without the macro, so a failure here counts against the test. It shows the other
	// half: a miss that was a question of its own, with an answer after it, must pass. Without
	// this case a check that refused every miss would satisfy the two above, and would then fail
	// honest batches such as the tap row in REFUSED.
	nosplit(r);
}

// fill_cli_test.cpp: conduit and box end to end: every form of each question, its words
// asked without the command word, standard input, the options, and the errors.
#include "clirun.h"

// The answer line shared by cases that differ in what comes after it. It is a macro because a case
// joins it to its own next line by placing string literals side by side, which a variable would
// not allow. 3 + 4 + 8 makes the 15 conductors, and being more than two they come under the 40 %
// limit. 0.4171 in2 x 645.16 is the 269.1 mm2. The text ends its line, so whatever follows starts
// a new one.
#define FILL15                                                                                     \
	"CONDUIT FILL 3 x 12 AWG THWN, 4 x 10 AWG THWN, 8 x 8 AWG THWN = 0.4171 in2 (269.1 mm2), " \
	"15 conductors, at most 40 %\n"
// Four conductors count 4, the two grounds together count 1, the clamps 1 and the single device 2.
// That is 8 allowances of 2.25 in3, the volume for 12 AWG, or 18.00 in3. The padding is part of
// the expected text, including the blank where clamps have no size. The boxes are kept out of this
// macro because a question that names a box gets a verdict on that box in place of the list.
#define BOX8                                                                                       \
	"BOX FILL 4 x 12 AWG, 2 x 12 AWG grounds, clamps, 1 device = 8 allowances of 2.25 in3 = "  \
	"18.00 in3 (295.0 cm3)\n"                                                                  \
	"  conductors      4 x 12 AWG           4 x 2.25 in3\n"                                    \
	"  grounds         2 x 12 AWG           1 x 2.25 in3\n"                                    \
	"  clamps                               1 x 2.25 in3\n"                                    \
	"  devices         1                    2 x 2.25 in3\n"
#define BOXES18                                                                                    \
	"  smallest boxes  round/octagonal 4 x 2-1/8 (21.5 in3), square 4 x 1-1/4 (18.0 in3), "    \
	"device 3 x 2 x 3-1/2 (18.0 in3), masonry box 3-3/4 x 2 x 3-1/2 (21.0 in3), FD single "    \
	"cover (18.0 in3)\n"
// The count with neither grounds nor clamps: 4 for the conductors and 2 for the device make 6, and
// 6 x 2.25 = 13.50 in3. Parts that were not asked about get no line at all, not a line with a
// zero. Like BOX8 it stops before the boxes, so that a case can add either a verdict or the list.
#define BOX4DEVICE                                                                                 \
	"BOX FILL 4 x 12 AWG, 1 device = 6 allowances of 2.25 in3 = 13.50 in3 (221.2 cm3)\n"       \
	"  conductors      4 x 12 AWG           4 x 2.25 in3\n"                                    \
	"  devices         1                    2 x 2.25 in3\n"

// A case holds the words typed and, in its last four values, standard input, output, error text
// and exit status. Status 0 means the question was answered, even when the answer is "over 40 %".
// Status 1 means the tables have no answer: no trade size is large enough, or the insulation is
// not made in that size. Status 2 is a question that could not be understood. With -t and no trade
// size to give, the output is an empty line and the reason goes to the error text.
TEST(Conduit, AsTheCodesTablesCountIt)
{
	// The limit comes from the number of conductors: 53 % for one, 31 % for two, 40 % for more,
	// and 60 % in a nipple whatever the number. Two 4/0 XHHW take 0.6394 in2, just inside 31 % of
	// 2.071, which is 0.642. Three take 0.9591, which is over 40 % of the same pipe, 0.828, but
	// within 60 %, so the nipple is what keeps them in 1-1/2. An insulation word also covers the
	// groups before it that have none: in the bare case, 3x12 becomes solid bare as well.
	static const clicase CASES[] = {
	        // the smallest trade size, then a given one: within, over
	        {{"conduit", "emt", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         FILL15 "  smallest EMT    1-1/4 (27.9 % of 1.496 in2)\n",
	         "",
	         0},
	        {{"-t", "conduit", "emt", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         "1-1/4\n",
	         "",
	         0},
	        {{"conduit", "emt", "1-1/4", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         FILL15 "  1-1/4 EMT: 0.4171 in2 of 1.496 in2, 27.9 %, within 40 %\n",
	         "",
	         0},
	        {{"conduit", "emt", "1", "1/4", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         FILL15 "  1-1/4 EMT: 0.4171 in2 of 1.496 in2, 27.9 %, within 40 %\n",
	         "",
	         0},
	        {{"conduit", "EMT", "1", "3x12", "4x10", "8x8", "THWN"},
	         nullptr,
	         "",
	         FILL15 "  1 EMT: 0.4171 in2 of 0.864 in2, 48.3 %, over 40 %\n",
	         "",
	         0},
	        {{"-t", "conduit", "emt", "27", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         "48.3\n",
	         "",
	         0},
	        {{"--mm", "conduit", "emt", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         "CONDUIT FILL 3 x 12 AWG THWN, 4 x 10 AWG THWN, 8 x 8 AWG THWN = 269.1 mm2 "
	         "(0.4171 "
	         "in2), 15 conductors, at most 40 %\n"
	         "  smallest EMT    35 (1-1/4), 27.9 % of 965.2 mm2\n",
	         "",
	         0},
	        {{"--mm", "-t", "conduit", "emt", "3x12", "4x10", "8x8", "thwn"},
	         nullptr,
	         "",
	         "35\n",
	         "",
	         0},
	        // one conductor 53 %, two 31 %; a nipple 60 %
	        {{"conduit", "rmc", "1x4/0", "xhhw"},
	         nullptr,
	         "",
	         "CONDUIT FILL 1 x 4/0 AWG XHHW = 0.3197 in2 (206.3 mm2), 1 conductor, at most 53 "
	         "%\n"
	         "  smallest RMC    1 (36.0 % of 0.887 in2)\n",
	         "",
	         0},
	        {{"conduit", "grc", "2x4/0", "xhhw"},
	         nullptr,
	         "",
	         "CONDUIT FILL 2 x 4/0 AWG XHHW = 0.6394 in2 (412.5 mm2), 2 conductors, at most 31 "
	         "%\n"
	         "  smallest RMC    1-1/2 (30.9 % of 2.071 in2)\n",
	         "",
	         0},
	        {{"conduit", "--nipple", "rigid", "3x4/0", "xhhw"},
	         nullptr,
	         "",
	         "CONDUIT FILL 3 x 4/0 AWG XHHW = 0.9591 in2 (618.8 mm2), 3 conductors, at most 60 "
	         "% (a "
	         "nipple of 24 in or less)\n"
	         "  smallest RMC    1-1/2 (46.3 % of 2.071 in2)\n",
	         "",
	         0},
	        // how many of one size, Note 7, the checks at 31 % and 53 %
	        {{"conduit", "emt", "3/4", "12"},
	         nullptr,
	         "",
	         "3/4 EMT: at most 16 x 12 AWG THHN (0.213 in2 at 40 %; 0.0133 in2 each)\n",
	         "",
	         0},
	        {{"-t", "conduit", "emt", "3/4", "12"}, nullptr, "", "16\n", "", 0},
	        {{"conduit", "emt", "3/4", "3/0"},
	         nullptr,
	         "",
	         "3/4 EMT: at most 1 x 3/0 AWG THHN (0.283 in2 at 53 %; 0.2679 in2 each)\n",
	         "",
	         0},
	        {{"conduit", "emt", "1-1/2", "2/0", "rhh"},
	         nullptr,
	         "",
	         "1-1/2 EMT: at most 2 x 2/0 AWG RHH (0.631 in2 at 31 %; 0.3505 in2 each)\n",
	         "",
	         0},
	        {{"conduit", "--insulation", "xhhw", "emt", "4", "6"},
	         nullptr,
	         "",
	         "4 EMT: at most 100 x 6 AWG XHHW (5.901 in2 at 40 %; 0.0590 in2 each)\n",
	         "",
	         0},
	        {{"conduit", "emt", "1/2", "1000kcmil"},
	         nullptr,
	         "",
	         "1/2 EMT: no 1000 kcmil THHN fits (0.161 in2 at 53 %; 1.3478 in2 each)\n",
	         "",
	         0},
	        {{"conduit", "--nipple", "ent", "1/2", "12"},
	         nullptr,
	         "",
	         "1/2 ENT: at most 11 x 12 AWG THHN (0.148 in2 at 60 %; 0.0133 in2 each)\n",
	         "",
	         0},
	        // every raceway word, bare conductors, a disputed row
	        {{"-t", "conduit", "ent", "9x12"}, nullptr, "", "3/4\n", "", 0},
	        {{"-t", "conduit", "fmc", "9x12"}, nullptr, "", "1/2\n", "", 0},
	        {{"-t", "conduit", "imc", "40x12"}, nullptr, "", "1-1/4\n", "", 0},
	        {{"-t", "conduit", "lfmc", "2x12"}, nullptr, "", "3/8\n", "", 0},
	        {{"-t", "conduit", "lfnc-a", "20x12"}, nullptr, "", "1\n", "", 0},
	        {{"-t", "conduit", "LFNC-B", "20x12"}, nullptr, "", "1\n", "", 0},
	        {{"-t", "conduit", "pvc40", "40x12"}, nullptr, "", "1-1/4\n", "", 0},
	        {{"-t", "conduit", "sch40", "40x12"}, nullptr, "", "1-1/4\n", "", 0},
	        {{"-t", "conduit", "pvc80", "40x12"}, nullptr, "", "1-1/2\n", "", 0},
	        {{"-t", "conduit", "sch80", "40x12"}, nullptr, "", "1-1/2\n", "", 0},
	        {{"-t", "conduit", "pvc-a", "40x12"}, nullptr, "", "1-1/4\n", "", 0},
	        {{"conduit", "emt", "3x12", "1x12", "solid", "bare", "1x8", "bare"},
	         nullptr,
	         "",
	         "CONDUIT FILL 3 x 12 AWG solid bare, 1 x 12 AWG solid bare, 1 x 8 AWG bare = "
	         "0.0370 "
	         "in2 (23.9 mm2), 5 conductors, at most 40 %\n"
	         "  smallest EMT    1/2 (12.2 % of 0.304 in2)\n",
	         "",
	         0},
	        {{"conduit", "pvc", "1x1500kcmil", "xhhw"},
	         nullptr,
	         "",
	         "CONDUIT FILL 1 x 1500 kcmil XHHW = 2.0156 in2 (1300.4 mm2), 1 conductor, at most "
	         "53 %\n"
	         "  smallest PVC40  2-1/2 (42.9 % of 4.695 in2)\n"
	         "  note            1500 kcmil XHHW: the table's sources differ on its area; "
	         "2.0156 "
	         "in2 used\n",
	         "",
	         0},
	        // past the largest trade size
	        {{"conduit", "emt", "50x500kcmil"},
	         nullptr,
	         "",
	         "CONDUIT FILL 50 x 500 kcmil THHN = 35.3650 in2 (22816.1 mm2), 50 conductors, at "
	         "most "
	         "40 %\n"
	         "  smallest EMT    none holds it (4, the largest, allows 5.901 in2 at 40 %)\n",
	         "",
	         1},
	        {{"-t", "conduit", "ent", "40x4/0"},
	         nullptr,
	         "",
	         "\n",
	         "gage: no ENT trade size holds 12.9480 in2 (2, the largest, allows 1.282 in2 at "
	         "40 %)\n",
	         1},
	        // sizes the insulation's table has not
	        {{"conduit", "emt", "18", "thhn"},
	         nullptr,
	         "",
	         "",
	         "gage: 18 AWG THHN: the table of insulated conductors has THHN from 14 AWG to "
	         "1000 "
	         "kcmil only\n",
	         1},
	        {{"conduit", "emt", "2000kcmil", "thhn"},
	         nullptr,
	         "",
	         "",
	         "gage: 2000 kcmil THHN: the table of insulated conductors has THHN from 14 AWG to "
	         "1000 "
	         "kcmil only\n",
	         1},
	        {{"conduit", "emt", "12", "--insulation", "use"},
	         nullptr,
	         "",
	         "",
	         "gage: 12 AWG USE: the table of insulated conductors has no USE\n",
	         1},
	        // usage errors
	        {{"conduit", "emt", "3x12", "nm"},
	         nullptr,
	         "",
	         "",
	         usage("nm is a cable: the code's tables give its conductors no area (a cable "
	               "counts at "
	               "its own outside area)"),
	         2},
	        {{"conduit", "--insulation", "uf", "emt", "3x12"},
	         nullptr,
	         "",
	         "",
	         usage("--insulation UF: a cable; the code's tables give its conductors no area (a "
	               "cable counts at its own outside area)"),
	         2},
	        {{"conduit", "--insulation", "paper", "emt", "3x12"},
	         nullptr,
	         "",
	         "",
	         usage("--insulation paper: not an insulation type (THHN, THWN-2, XHHW, THW, TW, "
	               "UF, "
	               "USE, RHH, RHW, NM, ...)"),
	         2},
	        {{"conduit", "tube", "3x12"},
	         nullptr,
	         "",
	         "",
	         usage("unknown raceway: tube; raceways: emt, ent, fmc, imc, lfmc, lfnc-a, lfnc-b, "
	               "pvc40 "
	               "(pvc, sch40), pvc80 (sch80), pvc-a, rmc (rigid, grc)"),
	         2},
	        {{"conduit"},
	         nullptr,
	         "",
	         "",
	         usage("conduit needs a raceway and conductors (as gage conduit emt 3x12)"),
	         2},
	        {{"conduit", "emt", "3/4"},
	         nullptr,
	         "",
	         "",
	         usage("3/4 EMT: which conductors? (gage conduit emt 3/4 12)"),
	         2},
	        {{"conduit", "-f", "x.dat", "emt", "3x12"},
	         nullptr,
	         "",
	         "",
	         usage("conduit counts from the code's tables: -f does not apply"),
	         2},
	        {{"--nipple", "size", "w", "12"},
	         nullptr,
	         "",
	         "",
	         usage("--nipple is an option of amps, circuit, info and conduit only"),
	         2},
	        {{"--insulation", "thhn", "box", "4x12"},
	         nullptr,
	         "",
	         "",
	         usage("--insulation is an option of amps, circuit, info and conduit only"),
	         2},
	};
	// For the "at most" answers above, the allowed area is divided by the area of one conductor:
	// 0.213 / 0.0133 = 16.02 gives 16. By Note 7 a remainder of 0.8 or more counts as one more:
	// 0.631 / 0.3505 = 1.80 gives 2 of 2/0 RHH, though two of them add up to 0.7010. The number
	// must also agree with the limit it is tested at, so one 3/0 THHN of 0.2679 in2 is allowed in
	// 3/4 EMT by the 0.283 of 53 %, where 40 % would allow none.
	runall(CASES);
}

// The statuses follow the conduit cases. A box that is named and proves too small is still an
// answer, so it ends with 0, while a fill that no box of the table holds ends with 1. A known
// shape with a size the table lacks, 4x3-1/2 square, is also 1, but 4x3 square is 2, since that is
// not taken for a box size and the shape is left without one. With -t the answer is the volume
// alone, or "fits" or "too small" once a box is named.
TEST(Box, AsTheCountingRulesCountIt)
{
	// In the case of mixed sizes each part has its own rule. Six 14 AWG count 6 x 2.00 = 12. A
	// loop counts twice, so two of 12 AWG make 4 x 2.25 = 9. The first four grounds count 1 and
	// further ones a quarter each, so six make 1.5 x 2.00 = 3. Stud and hickey take 2.25 each and
	// two devices 4 x 2.25 = 9, by the largest wire present. The sum is 37.50 in3. The heading
	// names no number of allowances there, because they are not all of one volume.
	static const clicase CASES[] = {
	        {{"box", "4x12", "2x12", "ground", "clamps", "device"},
	         nullptr,
	         "",
	         BOX8 BOXES18,
	         "",
	         0},
	        {{"-t", "box", "4x12", "2x12", "ground", "clamps", "device"},
	         nullptr,
	         "",
	         "18.00\n",
	         "",
	         0},
	        {{"--mm", "-t", "box", "4x12", "2x12", "ground", "clamps", "device"},
	         nullptr,
	         "",
	         "295.0\n",
	         "",
	         0},
	        // a given box, a volume
	        {{"box", "4x12", "2x12", "ground", "clamps", "device", "4x1-1/2", "square"},
	         nullptr,
	         "",
	         BOX8 "  in a square 4 x 1-1/2 (21.0 in3): fits, 3.00 in3 to spare\n",
	         "",
	         0},
	        {{"box", "4x12", "2x12", "ground", "clamps", "device", "4 x 1-1/4", "square"},
	         nullptr,
	         "",
	         BOX8 "  in a square 4 x 1-1/4 (18.0 in3): fits, 0.00 in3 to spare\n",
	         "",
	         0},
	        {{"box", "4x12", "2x12", "ground", "clamps", "device", "3x2x2-1/2", "device"},
	         nullptr,
	         "",
	         BOX8 "  in a device 3 x 2 x 2-1/2 (12.5 in3): too small by 5.50 in3\n",
	         "",
	         0},
	        {{"-t", "box", "4x12", "2x12", "ground", "clamps", "device", "fs"},
	         nullptr,
	         "",
	         "too small\n",
	         "",
	         0},
	        {{"-t", "box", "4x12", "device", "fs", "multiple"}, nullptr, "", "fits\n", "", 0},
	        {{"box", "4x12", "device", "4x2-1/8", "round"},
	         nullptr,
	         "",
	         BOX4DEVICE
	         "  in a round/octagonal 4 x 2-1/8 (21.5 in3): fits, 8.00 in3 to spare\n",
	         "",
	         0},
	        {{"box", "4x12", "device", "344cm3"},
	         nullptr,
	         "",
	         BOX4DEVICE "  in a box of 344 cm3: fits, 7.49 in3 to spare\n",
	         "",
	         0},
	        {{"--mm", "box", "4x12", "device", "21", "in3"},
	         nullptr,
	         "",
	         "BOX FILL 4 x 12 AWG, 1 device = 6 allowances of 2.25 in3 = 221.2 cm3 (13.50 "
	         "in3)\n"
	         "  conductors      4 x 12 AWG           4 x 2.25 in3\n"
	         "  devices         1                    2 x 2.25 in3\n"
	         "  in a box of 21 in3: fits, 122.9 cm3 to spare\n",
	         "",
	         0},
	        // sizes of several allowances, loops, grounds beyond four, studs and hickeys
	        {{"box", "6x14", "2x12", "loop", "6x14", "ground", "stud", "hickey", "2",
	          "devices"},
	         nullptr,
	         "",
	         "BOX FILL 6 x 14 AWG, 2 x 12 AWG loops, 6 x 14 AWG grounds, stud, hickey, 2 "
	         "devices = "
	         "37.50 in3 (614.5 cm3)\n"
	         "  conductors      6 x 14 AWG           6 x 2.00 in3\n"
	         "  loops           2 x 12 AWG           4 x 2.25 in3\n"
	         "  grounds         6 x 14 AWG           1.5 x 2.00 in3\n"
	         "  studs                                1 x 2.25 in3\n"
	         "  hickeys                              1 x 2.25 in3\n"
	         "  devices         2                    4 x 2.25 in3\n"
	         "  smallest boxes  square 4-11/16 x 2-1/8 (42.0 in3)\n",
	         "",
	         0},
	        {{"box", "grounds", "12x6", "2", "devices"},
	         nullptr,
	         "",
	         "BOX FILL grounds, 12 x 6 AWG, 2 devices = 17 allowances of 5.00 in3 = 85.00 in3 "
	         "(1392.9 cm3)\n"
	         "  conductors      12 x 6 AWG           12 x 5.00 in3\n"
	         "  grounds                              1 x 5.00 in3\n"
	         "  devices         2                    4 x 5.00 in3\n"
	         "  smallest boxes  none of the table holds it (the largest, square 4-11/16 x "
	         "2-1/8, "
	         "is 42.0 in3)\n",
	         "",
	         1},
	        // errors
	        {{"box", "4x4"},
	         nullptr,
	         "",
	         "",
	         "gage: 4 AWG: box fill counts 18 to 6 AWG (the code's table of allowances)\n",
	         1},
	        {{"box", "4x12", "4x3", "square"},
	         nullptr,
	         "",
	         "",
	         usage("square: which box? its trade size first (square: 4 x 1-1/4, 4 x 1-1/2, 4 x "
	               "2-1/8, 4-11/16 x 1-1/4, 4-11/16 x 1-1/2, 4-11/16 x 2-1/8)"),
	         2},
	        {{"box", "4x12", "4x3-1/2", "square"},
	         nullptr,
	         "",
	         "",
	         "gage: square 4x3-1/2: not a box of the table (square: 4 x 1-1/4, 4 x 1-1/2, 4 x "
	         "2-1/8, 4-11/16 x 1-1/4, 4-11/16 x 1-1/2, 4-11/16 x 2-1/8)\n",
	         1},
	        {{"box", "clamps"},
	         nullptr,
	         "",
	         "",
	         usage("box needs the conductors entering it (as gage box 4x12 2x12 ground "
	               "device)"),
	         2},
	        {{"box", "4x12", "tape"},
	         nullptr,
	         "",
	         "",
	         usage("tape: not a box item (COUNTxSIZE, loop, ground, clamps, stud, hickey, "
	               "device) "
	               "nor a box"),
	         2},
	        {{"--nipple", "box", "4x12"},
	         nullptr,
	         "",
	         "",
	         usage("--nipple is an option of amps, circuit, info and conduit only"),
	         2},
	        {{"box", "4x12", "4x1-1/2"},
	         nullptr,
	         "",
	         "",
	         usage("4x1-1/2: a box? its type word after it (4x1-1/2 round or square)"),
	         2},
	        // typed text is printed back escaped and cut
	        {{"box", "4x12", "2\x1b[2Jx12"},
	         nullptr,
	         "",
	         "",
	         usage("2\\x1b[2Jx12: not a box item (COUNTxSIZE, loop, ground, clamps, stud, "
	               "hickey, "
	               "device) nor a box"),
	         2},
	        {{"conduit", std::string(70, 'z'), "3x12"},
	         nullptr,
	         "",
	         "",
	         usage(("unknown raceway: " + std::string(60, 'z') +
	                "...; raceways: emt, ent, fmc, imc, lfmc, lfnc-a, lfnc-b, pvc40 (pvc, "
	                "sch40), "
	                "pvc80 (sch80), pvc-a, rmc (rigid, grc)")
	                       .c_str()),
	         2},
	};
	// Volumes are compared in one unit whatever was typed: 344 cm3 is 20.99 in3, which leaves 7.49
	// over a fill of 13.50, and 21 in3 leaves 7.50, shown as 122.9 cm3 under --mm. Only the box
	// keeps the unit it was given in. The last two cases hold typed text to the rules of echoed():
	// an escape byte comes back as \x1b in visible characters, and 70 letters are cut to 60 and
	// three dots.
	runall(CASES);
}

// With no command word, the words themselves settle the question: a raceway makes it a conduit
// question, and a device among conductors makes it a box question. Order is free, so 9x12 3/4 emt
// reads like conduit emt 3/4 9x12. Where the words allow two readings the program refuses with
// status 2 and does not choose: in 4 6 emt the 4 may be a trade size or a wire size, and emt
// together with device belongs to both kinds.
TEST(FillCli, AskedAsAnElectricianAsksIt)
{
	// On standard input each line gets exactly one line of output, an empty one when it fails, so
	// that answers can be matched to questions by position: the five lines of the first such case
	// give five, the blank third line included. Errors name the line they belong to, and reading
	// goes on after them. The status at the end is 1 even though an unknown raceway typed as
	// arguments would give 2.
	static const clicase CASES[] = {
	        {{"9x12", "3/4", "emt"},
	         nullptr,
	         "",
	         "CONDUIT FILL 9 x 12 AWG THHN = 0.1197 in2 (77.2 mm2), 9 conductors, at most 40 "
	         "%\n"
	         "  3/4 EMT: 0.1197 in2 of 0.533 in2, 22.5 %, within 40 %\n",
	         "",
	         0},
	        {{"emt", "3/4", "12"},
	         nullptr,
	         "",
	         "3/4 EMT: at most 16 x 12 AWG THHN (0.213 in2 at 40 %; 0.0133 in2 each)\n",
	         "",
	         0},
	        {{"-t", "3x12", "thwn", "pvc"}, nullptr, "", "1/2\n", "", 0},
	        {{"4x12", "device"},
	         nullptr,
	         "",
	         BOX4DEVICE
	         "  smallest boxes  round/octagonal 4 x 1-1/2 (15.5 in3), square 4 x 1-1/4 "
	         "(18.0 in3), device 3 x 2 x 2-3/4 (14.0 in3), masonry box 3-3/4 x 2 x "
	         "2-1/2 (14.0 in3), FS single cover (13.5 in3)\n",
	         "",
	         0},
	        {{"4", "6", "emt"},
	         nullptr,
	         "",
	         "",
	         usage("4 is a trade size or a conductor: gage conduit emt 4 6 (in 4 EMT), or gage "
	               "conduit emt 6 1x4 (the smallest)"),
	         2},
	        {{"4x12", "device", "emt"},
	         nullptr,
	         "",
	         "",
	         usage("a raceway (emt) and a box item (device): gage conduit emt ... or gage box "
	               "... "
	               "device; a question is one or the other"),
	         2},
	        // a question a line; the words before "-" begin each
	        {{"-t", "conduit", "-"},
	         nullptr,
	         "emt 3/4 12\nrmc 9x10\n\nemt 3/4 18\nfoo 1\n",
	         "16\n3/4\n\n\n\n",
	         "gage: stdin:3: conduit needs a raceway and conductors (as gage conduit emt "
	         "3x12)\n"
	         "gage: stdin:4: 18 AWG THHN: the table of insulated conductors has THHN from 14 "
	         "AWG "
	         "to 1000 kcmil only\n"
	         "gage: stdin:5: unknown raceway: foo; raceways: emt, ent, fmc, imc, lfmc, lfnc-a, "
	         "lfnc-b, pvc40 (pvc, sch40), pvc80 (sch80), pvc-a, rmc (rigid, grc)\n",
	         1},
	        {{"-t", "conduit", "emt", "3/4", "-"},
	         nullptr,
	         "12\n10\n8 thwn\n",
	         "16\n10\n6\n",
	         "",
	         0},
	        {{"-t", "emt", "-"}, nullptr, "3x12\n", "1/2\n", "", 0},
	        {{"-t", "box", "-"},
	         nullptr,
	         "4x12 device\n4x12 2x12 ground clamps device 4x1-1/4 square\n",
	         "13.50\nfits\n",
	         "",
	         0},
	};
	runall(CASES);
}

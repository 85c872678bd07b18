// wiring_cli_test.cpp: the conductor commands end to end: info's lines of a conductor,
// amps, drop, circuit and ground, with their spellings, options, condition words and errors.
#include "clirun.h"

// The code's conductor tables: info's lines of a conductor and its kcmil sizes, amps, drop and
// circuit, with their spellings, options and errors. amps, drop and circuit read no GAGE.DAT.
#define KCMIL250                                                                                   \
	"WIRE 250 kcmil (GAGE.DAT, copper, stranded)\n"                                            \
	"  area          250000 cmil    126.7 mm2      metric cable: 120 mm2 below, 150 mm2 at "   \
	"or "                                                                                      \
	"above\n"                                                                                  \
	"  stranded      37 x 0.0820 in, 0.5750 in overall   0.05150 ohm/1000 ft  0.1690 ohm/km  " \
	"(uncoated copper, 75 C)\n"                                                                \
	"  ampacity      215 A at 60 C, 255 A at 75 C, 290 A at 90 C (copper)\n"
#define AMPS12                                                                                     \
	"AMPACITY OF WIRE GAGE 12 (copper) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 C; "           \
	"protection "                                                                              \
	"at most 20 A\n"
#define DROP12                                                                                     \
	"VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "  \
	"6.600 % of 120 V\n"
#define CIRCUIT20                                                                                  \
	"CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most "  \
	"3 "                                                                                       \
	"% drop\n"                                                                                 \
	"  by ampacity       12 AWG (20 A)\n"                                                      \
	"  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"                                           \
	"  use               8 AWG\n"                                                              \
	"  breaker           20 A\n"                                                               \
	"  ground            8 AWG (12 AWG for 20 A, upsized with the conductors: 6530 to 16510 "  \
	"cmil)\n"

static const clicase CONDUCTORS[] = {
        {{"info", "w", "250kcmil", "250 kcmil", "250 MCM", "250MCM"},
         FIGS,
         "",
         KCMIL250 "\n" KCMIL250 "\n" KCMIL250 "\n" KCMIL250,
         "",
         0},
        {{"info", "w", "250", "kcmil"}, FIGS, "", KCMIL250, "", 0},
        {{"--wire", "awg", "info", "w", "0000", "700 MCM"},
         nullptr,
         "",
         "WIRE GAGE 0000 (awg, copper, solid)\n"
         "  diameter      0.4600 in      11.684 mm      nearest 1/64: 29/64 in (-0.0069 in)\n"
         "  area          211600 cmil    107.2 mm2      metric cable: 95 mm2 below, 120 mm2 at or "
         "above\n"
         "  resistance    0.04901 ohm/1000 ft 0.1608 ohm/km  (copper, 20 C)\n"
         "  weight        640.5 lb/1000 ft    953.2 kg/km    (copper, 8.89 g/cm3)\n"
         "  stranded      19 x 0.1060 in, 0.5280 in overall   0.06080 ohm/1000 ft  0.1995 ohm/km  "
         "(uncoated copper, 75 C)\n"
         "  ampacity      195 A at 60 C, 230 A at 75 C, 260 A at 90 C (copper)\n"
         "\n"
         "WIRE 700 kcmil (awg, copper, stranded)\n"
         "  area          700000 cmil    354.7 mm2      metric cable: 300 mm2 below, 400 mm2 at or "
         "above\n"
         "  stranded      61 x 0.1070 in, 0.9640 in overall   0.01840 ohm/1000 ft  0.06037 ohm/km  "
         "(uncoated copper, 75 C)\n"
         "  ampacity      385 A at 60 C, 460 A at 75 C, 520 A at 90 C (copper) (provisional)\n",
         "",
         0},
        {{"info", "w", "2000kcmil", "--material", "aluminium", "--temp", "20"},
         FIGS,
         "",
         "WIRE 2000 kcmil (GAGE.DAT, aluminium, stranded)\n"
         "  area          2000000 cmil   1013 mm2       metric cable: 1000 mm2 below, 1200 mm2 at "
         "or above\n"
         "  stranded      127 x 0.1260 in, 1.6320 in overall  0.008676 ohm/1000 ft  0.02846 ohm/km "
         " (aluminium, 20 C)\n",
         "",
         0},
        {{"--material", "steel", "info", "w", "250kcmil", "12"},
         FIGS,
         "",
         "WIRE 250 kcmil (GAGE.DAT, steel, stranded)\n"
         "  area          250000 cmil    126.7 mm2      metric cable: 120 mm2 below, 150 mm2 at or "
         "above\n"
         "\n"
         "WIRE GAGE 12 (GAGE.DAT, steel, solid)\n"
         "  diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"
         "  area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or "
         "above\n"
         "  resistance    none for steel: resistance is given for copper and aluminium only\n"
         "  weight        17.45 lb/1000 ft    25.97 kg/km    (steel, 7.85 g/cm3)\n",
         "",
         0},
        {{"--coated", "--temp", "90", "--ambient", "40", "--rating", "90", "info", "w", "12"},
         FIGS,
         "",
         "WIRE GAGE 12 (GAGE.DAT, copper, solid)\n"
         "  diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"
         "  area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or "
         "above\n"
         "  resistance    2.025 ohm/1000 ft   6.644 ohm/km   (copper, 90 C)\n"
         "  weight        19.77 lb/1000 ft    29.41 kg/km    (copper, 8.89 g/cm3)\n"
         "  stranded      7 x 0.0300 in, 0.0920 in overall    2.149 ohm/1000 ft   7.052 ohm/km   "
         "(coated copper, 90 C)\n"
         "  ampacity      27.3 A (derated 27.3 A: 30 A at 90 C x 0.91; 30 A at 90 C terminals) "
         "(copper THHN, 40 C ambient); protection at most 20 A\n",
         "",
         0},
        {{"-f", "figs.dat", "info", "w", "250kcmil"},
         FIGS,
         "",
         "",
         "gage: GAGE 250kcmil NOT FOUND\n"
         "gage: 250kcmil is a conductor size of awg: gage --wire awg info wire 250kcmil\n",
         1},
        {{"--wire", "swg", "info", "w", "250kcmil"},
         nullptr,
         "",
         "",
         "gage: GAGE 250kcmil NOT FOUND\n"
         "gage: 250kcmil is a conductor size of awg: gage --wire awg info wire 250kcmil\n",
         1},
        {{"info", "w", "450kcmil"},
         FIGS,
         "",
         "",
         "gage: GAGE 450kcmil NOT FOUND\n"
         "gage: 450 kcmil is not in the conductor table; its kcmil sizes are 250, 300, 350, 400, "
         "500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750, 2000\n",
         1},
        {{"info", "s", "250kcmil"}, FIGS, "", "", "gage: GAGE 250kcmil NOT FOUND\n", 1},
        {{"size", "w", "250kcmil", "250", "MCM"},
         FIGS,
         "",
         "GAGE 250kcmil NOT FOUND\n"
         "GAGE 250 MCM NOT FOUND\n",
         "gage: 250kcmil is a conductor size: gage info wire 250kcmil\n"
         "gage: 250 MCM is a conductor size: gage info wire 250 MCM\n",
         1},
        {{"-t", "size", "w", "250 kcmil"},
         FIGS,
         "",
         "\n",
         "gage: GAGE 250 kcmil NOT FOUND\n"
         "gage: 250 kcmil is a conductor size: gage info wire 250 kcmil\n",
         1},
        {{"closest", "w", "250kcmil"},
         FIGS,
         "",
         "CLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\n",
         "gage: warning: \"250kcmil\": outside the wire table's range, 0.0031 to 0.0808 in\n",
         0},
        {{"amps", "12", "18", "16", "14", "10", "4/0", "0000", "1/0 AWG", "#8", "12awg", "No.",
          "6"},
         nullptr,
         "",
         AMPS12
         "AMPACITY OF WIRE GAGE 18 (copper) = 14 A at 90 C; protection at most 7 A\n"
         "AMPACITY OF WIRE GAGE 16 (copper) = 18 A at 90 C; protection at most 10 A\n"
         "AMPACITY OF WIRE GAGE 14 (copper) = 15 A at 60 C, 20 A at 75 C, 25 A at 90 C; protection "
         "at most 15 A\n"
         "AMPACITY OF WIRE GAGE 10 (copper) = 30 A at 60 C, 35 A at 75 C, 40 A at 90 C; protection "
         "at most 30 A\n"
         "AMPACITY OF WIRE GAGE 4/0 (copper) = 195 A at 60 C, 230 A at 75 C, 260 A at 90 C\n"
         "AMPACITY OF WIRE GAGE 4/0 (copper) = 195 A at 60 C, 230 A at 75 C, 260 A at 90 C\n"
         "AMPACITY OF WIRE GAGE 1/0 (copper) = 125 A at 60 C, 150 A at 75 C, 170 A at 90 C\n"
         "AMPACITY OF WIRE GAGE 8 (copper) = 40 A at 60 C, 50 A at 75 C, 55 A at 90 C\n" AMPS12
         "AMPACITY OF WIRE GAGE 6 (copper) = 55 A at 60 C, 65 A at 75 C, 75 A at 90 C\n",
         "",
         0},
        {{"amps", "700kcmil", "1000", "kcmil"},
         nullptr,
         "",
         "AMPACITY OF WIRE 700 kcmil (copper) = 385 A at 60 C, 460 A at 75 C, 520 A at 90 C "
         "(provisional)\n"
         "AMPACITY OF WIRE 1000 kcmil (copper) = 455 A at 60 C, 545 A at 75 C, 615 A at 90 C\n",
         "",
         0},
        {{"--material", "aluminium", "amps", "12", "1000kcmil", "14"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (aluminium) = 15 A at 60 C, 20 A at 75 C, 25 A at 90 C; "
         "protection at most 15 A\n"
         "AMPACITY OF WIRE 1000 kcmil (aluminium) = 375 A at 60 C, 445 A at 75 C, 500 A at 90 C\n",
         "gage: \"14\": no aluminium ampacity for 14 AWG: aluminium begins at 12 AWG\n",
         1},
        {{"--ambient", "40", "amps", "12", "18", "4/0"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 40 C ambient) = 20 A (derated 27.3 A: 30 A at 90 "
         "C x 0.91; 20 A at 60 C terminals); protection at most 20 A\n"
         "AMPACITY OF WIRE GAGE 18 (copper THHN, 40 C ambient) = 12.7 A (derated 12.7 A: 14 A at "
         "90 C x 0.91); protection at most 7 A\n"
         "AMPACITY OF WIRE GAGE 4/0 (copper THHN, 40 C ambient) = 230 A (derated 236.6 A: 260 A at "
         "90 C x 0.91; 230 A at 75 C terminals)\n",
         "",
         0},
        {{"--ambient", "25", "--rating", "75", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 25 C ambient) = 25 A (derated 31.2 A: 30 A at 90 "
         "C x 1.04; 25 A at 75 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"--ambient", "60", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 60 C ambient) = 20 A (derated 21.3 A: 30 A at 90 "
         "C x 0.71; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"--ambient", "30", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 30 C ambient) = 20 A (derated 30 A: 30 A at 90 C; "
         "20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"-t", "amps", "14", "12", "10", "8", "1", "1/0", "18", "16", "250kcmil"},
         nullptr,
         "",
         "15\n"
         "20\n"
         "30\n"
         "40\n"
         "110\n"
         "150\n"
         "7\n"
         "10\n"
         "255\n",
         "",
         0},
        {{"-t", "--ambient", "40", "amps", "12", "18", "1/0"},
         nullptr,
         "",
         "20\n"
         "7\n"
         "150\n",
         "",
         0},
        {{"-t", "--rating", "90", "amps", "12", "8"},
         nullptr,
         "",
         "20\n"
         "55\n",
         "",
         0},
        {{"-t", "--ambient", "60", "amps", "12", "1/0"},
         nullptr,
         "",
         "20\n"
         "120.7\n",
         "",
         0},
        {{"--rating", "60", "amps", "18"},
         nullptr,
         "",
         "",
         "gage: \"18\": no ampacity for 18 AWG at 60 C: the table gives 90 C only\n",
         1},
        {{"amps", "1250kcmil", "7", "450kcmil", "250"},
         nullptr,
         "",
         "",
         "gage: \"1250kcmil\": no ampacity for 1250 kcmil: the ampacity table ends at 1000 kcmil\n"
         "gage: \"7\": no conductor of this size in the table; its AWG sizes are 18, 16, 14, 12, "
         "10, 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, then kcmil from 250 to 2000\n"
         "gage: \"450kcmil\": no conductor of this size in the table; its kcmil sizes are 250, "
         "300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750, 2000\n"
         "gage: GAGE 250 NOT FOUND; did you mean 250kcmil?\n",
         1},
        {{"amps", "-"},
         nullptr,
         "12\n16swg\n\n12ga\n250 MCM",
         AMPS12
         "AMPACITY OF WIRE 250 kcmil (copper) = 215 A at 60 C, 255 A at 75 C, 290 A at 90 C\n",
         "gage: stdin:2: \"16swg\": conductors are sized in AWG and kcmil, not swg\n"
         "gage: stdin:3: GAGE  NOT FOUND\n"
         "gage: stdin:4: \"12ga\": conductors are sized in AWG and kcmil: write 12awg\n",
         1},
        {{"amps", "16swg"},
         nullptr,
         "",
         "",
         usage("\"16swg\": conductors are sized in AWG and kcmil, not swg"),
         2},
        {{"amps", "12ga"},
         nullptr,
         "",
         "",
         usage("\"12ga\": conductors are sized in AWG and kcmil: write 12awg"),
         2},
        {{"amps", "12", "awj"},
         nullptr,
         "",
         "",
         "gage: \"12 awj\": unknown gauge system: awj; did you mean awg?\n" +
                 usage("gauge systems: awg, msg, galvanized, stainless, aluminium, swg, bwg, "
                       "steelwire, musicwire, drill, fraction, metric, screw"),
         2},
        {{"--wire", "awg", "amps", "12"},
         nullptr,
         "",
         "",
         usage("amps uses the code's AWG and kcmil conductor tables: --wire does not apply"),
         2},
        {{"-f", "figs.dat", "amps", "12"},
         nullptr,
         "",
         "",
         usage("amps uses the code's AWG and kcmil conductor tables: -f does not apply"),
         2},
        {{"--material", "steel", "amps", "12"},
         nullptr,
         "",
         "",
         "gage: --material steel: the conductor tables are for copper and aluminium only\n" +
                 usage("materials of a conductor: copper, aluminium (aluminum)"),
         2},
        {{"amps"},
         nullptr,
         "",
         "",
         usage("amps needs at least one designation (or - to read them from standard input)"),
         2},
        {{"drop", "12awg", "20A", "100ft"}, nullptr, "", DROP12, "", 0},
        {{"drop", "12", "20", "A", "100", "ft"}, nullptr, "", DROP12, "", 0},
        {{"drop", "4/0", "100A", "30m"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 4/0, 100 A over 30 m (single phase, copper, 75 C) = 1.197 V, "
         "0.9974 % of 120 V\n",
         "",
         0},
        {{"drop", "0000", "100 A", "30 m"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 4/0, 100 A over 30 m (single phase, copper, 75 C) = 1.197 V, "
         "0.9974 % of 120 V\n",
         "",
         0},
        {{"drop", "250", "kcmil", "200A", "100'", "--phase", "3"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE 250 kcmil, 200 A over 100 ft (three phase, copper, 75 C) = 1.784 V, "
         "0.8577 % of 208 V\n",
         "",
         0},
        {{"drop", "250 MCM", "200A", "100ft", "--phase", "3", "--volts", "480"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE 250 kcmil, 200 A over 100 ft (three phase, copper, 75 C) = 1.784 V, "
         "0.3717 % of 480 V\n",
         "",
         0},
        {{"drop", "12", "20A", "100ft", "--solid"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, solid, 75 C) = "
         "7.720 V, 6.433 % of 120 V\n",
         "",
         0},
        {{"drop", "6", "20A", "100ft", "--solid"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 6, 20 A over 100 ft (single phase, copper, 75 C) = 1.964 V, "
         "1.637 % of 120 V\n",
         // no solid 6 in the table: the answer is the stranded one's, and says so
         "gage: warning: --solid: the table has no solid 6 AWG; the figures are the stranded "
         "conductor's\n",
         0},
        {{"drop", "12", "20A", "100ft", "--coated", "--temp", "90"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, coated copper, 90 C) = "
         "8.597 V, 7.164 % of 120 V\n",
         "",
         0},
        {{"--material", "aluminium", "drop", "1/0", "80A", "200ft", "--volts", "240"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 1/0, 80 A over 200 ft (single phase, aluminium, 75 C) = 6.432 "
         "V, 2.680 % of 240 V\n",
         "",
         0},
        {{"-t", "drop", "4/0", "100A", "100ft"}, nullptr, "", "1.216\n", "", 0},
        {{"drop", "2000kcmil", "500A", "1000ft"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE 2000 kcmil, 500 A over 1000 ft (single phase, copper, 75 C) = 6.430 "
         "V, 5.358 % of 120 V\n",
         "",
         0},
        {{"drop", "12", "20A", "100"},
         nullptr,
         "",
         "",
         usage("\"100\": a run needs its unit (100ft or 100m)"),
         2},
        {{"drop", "12", "0A", "100ft"},
         nullptr,
         "",
         "",
         usage("\"0A\": a current must be more than zero"),
         2},
        {{"drop", "12", "-5", "100ft"},
         nullptr,
         "",
         "",
         usage("\"-5\": a current must be more than zero"),
         2},
        {{"drop", "12", "abc", "100ft"},
         nullptr,
         "",
         "",
         usage("\"abc\": not a current (a number of amperes, as 20A)"),
         2},
        {{"drop", "12", "20A"},
         nullptr,
         "",
         "",
         usage("drop needs a conductor, a current and a length (as gage drop 12 20A 100ft)"),
         2},
        {{"drop", "12", "20A", "100ft", "more"},
         nullptr,
         "",
         "",
         usage("unexpected argument: more"),
         2},
        {{"drop", "20", "5A", "10ft"},
         nullptr,
         "",
         "",
         "gage: \"20\": no conductor of this size in the table; its AWG sizes are 18, 16, 14, 12, "
         "10, 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, then kcmil from 250 to 2000\n",
         1},
        {{"drop", "3000kcmil", "5A", "10ft"},
         nullptr,
         "",
         "",
         "gage: \"3000kcmil\": no conductor of this size in the table; its kcmil sizes are 250, "
         "300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750, 2000\n",
         1},
        {{"drop", "12ga", "5A", "10ft"},
         nullptr,
         "",
         "",
         usage("\"12ga\": conductors are sized in AWG and kcmil: write 12awg"),
         2},
        {{"drop", "12", "5A", "10ft", "--ambient", "40"},
         nullptr,
         "",
         "",
         usage("--ambient is an option of amps, circuit and info only"),
         2},
        {{"circuit", "20A", "100ft"}, nullptr, "", CIRCUIT20, "", 0},
        {{"circuit", "20", "A", "100", "ft"}, nullptr, "", CIRCUIT20, "", 0},
        {{"-t", "circuit", "20A", "100ft"}, nullptr, "", "8 20 8\n", "", 0},
        // no answer under -t is an empty line, the reason on stderr
        {{"-t", "circuit", "900A", "10ft"},
         nullptr,
         "",
         "\n",
         "gage: no single conductor up to 1000 kcmil carries 900 A at 75 C; use parallel "
         "conductors\n",
         1},
        {{"circuit", "20A", "100ft", "--continuous"},
         nullptr,
         "",
         "CIRCUIT 20 A continuous (125 %: 25 A), 100 ft one way, 120 V single phase, copper THHN, "
         "60 C terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (30 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n"
         "  breaker           25 A\n"
         "  ground            8 AWG (10 AWG for 25 A, upsized with the conductors: 10380 to 16510 "
         "cmil)\n",
         "",
         0},
        {{"circuit", "150A", "100ft"},
         nullptr,
         "",
         "CIRCUIT 150 A, 100 ft one way, 120 V single phase, copper THHN, 75 C terminals (60 C for "
         "1 AWG and smaller), at most 3 % drop\n"
         "  by ampacity       1/0 AWG (150 A)\n"
         "  by voltage drop   2/0 AWG (2.901 V, 2.418 %)\n"
         "  use               2/0 AWG\n"
         "  breaker           150 A\n"
         "  ground            4 AWG (6 AWG for 150 A, upsized with the conductors: 26240 to 33074 "
         "cmil)\n",
         "",
         0},
        {{"-t", "circuit", "300A", "50ft"}, nullptr, "", "350kcmil 300 4\n", "", 0},
        {{"circuit", "400A", "300ft", "--material", "aluminium", "--phase", "3", "--volts", "480"},
         nullptr,
         "",
         "CIRCUIT 400 A, 300 ft one way, 480 V three phase, aluminium THHN, 75 C terminals (60 C "
         "for 1 AWG and smaller), at most 3 % drop\n"
         "  by ampacity       900 kcmil (425 A, provisional)\n"
         "  by voltage drop   350 kcmil (12.57 V, 2.620 %)\n"
         "  use               900 kcmil\n"
         "  breaker           400 A\n"
         "  ground            1 AWG (for 400 A)\n",
         "",
         0},
        {{"circuit", "5A", "10ft"},
         nullptr,
         "",
         "CIRCUIT 5 A, 10 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most 3 % "
         "drop\n"
         "  by ampacity       14 AWG (15 A)\n"
         "  by voltage drop   14 AWG (0.3140 V, 0.2617 %)\n"
         "  use               14 AWG\n"
         "  breaker           15 A\n"
         "  ground            14 AWG (for 15 A)\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "--material", "aluminium"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 120 V single phase, aluminium THHN, 60 C terminals, at "
         "most 3 % drop\n"
         "  by ampacity       10 AWG (25 A)\n"
         "  by voltage drop   6 AWG (3.232 V, 2.693 %)\n"
         "  use               6 AWG\n"
         "  breaker           20 A\n"
         "  ground            6 AWG (10 AWG for 20 A, upsized with the conductors: 10380 to 26240 "
         "cmil)\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "--rating", "90", "--ambient", "40", "--solid", "--coated",
          "--temp", "90", "--drop", "5", "--volts", "240", "--phase", "3"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 240 V three phase, coated copper THHN, 40 C ambient, 90 C "
         "terminals, at most 5 % drop, solid up to 8 AWG, conductor at 90 C\n"
         "  by ampacity       12 AWG (27.3 A; protection at most 20 A)\n"
         "  by voltage drop   14 AWG (11.59 V, 4.827 %)\n"
         "  use               12 AWG\n"
         "  breaker           20 A\n"
         "  ground            12 AWG (for 20 A)\n",
         "",
         0},
        {{"circuit", "900A", "10ft"},
         nullptr,
         "",
         "",
         "gage: no single conductor up to 1000 kcmil carries 900 A at 75 C; use parallel "
         "conductors\n",
         1},
        {{"circuit", "200A", "1000ft"},
         nullptr,
         "",
         "",
         "gage: no single conductor up to 1000 kcmil keeps 200 A over 1000 ft within 3 % of 120 V; "
         "use parallel conductors\n",
         1},
        {{"circuit", "900A", "10000ft"},
         nullptr,
         "",
         "",
         "gage: no single conductor up to 1000 kcmil carries 900 A at 75 C; use parallel "
         "conductors\n",
         1},
        {{"circuit", "18", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("circuit finds the conductor: give a current and a length (gage circuit 20A 100ft); "
               "gage drop 18 20A 100ft gives the drop of that one"),
         2},
        {{"circuit", "18 AWG", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("circuit finds the conductor: give a current and a length (gage circuit 20A 100ft); "
               "gage drop 18 AWG 20A 100ft gives the drop of that one"),
         2},
        {{"circuit", "20A"},
         nullptr,
         "",
         "",
         usage("circuit needs a current and a length (as gage circuit 20A 100ft)"),
         2},
        {{"circuit", "20A", "100ft", "5"}, nullptr, "", "", usage("unexpected argument: 5"), 2},
        {{"circuit", "0A", "100ft"},
         nullptr,
         "",
         "",
         usage("\"0A\": a current must be more than zero"),
         2},
        {{"circuit", "20A", "30"},
         nullptr,
         "",
         "",
         usage("\"30\": a run needs its unit (30ft or 30m)"),
         2},
        {{"--drop", "0", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("--drop 0: a drop limit is a percentage over 0, to 100"),
         2},
        {{"--continuous", "drop", "12", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("--continuous is an option of circuit only"),
         2},
        {{"--ambient", "40", "size", "w", "12"},
         nullptr,
         "",
         "",
         usage("--ambient is an option of amps, circuit and info only"),
         2},
        {{"--solid", "info", "w", "12"},
         nullptr,
         "",
         "",
         usage("--solid is an option of drop and circuit only"),
         2},
        {{"--ambient", "90", "amps", "12"},
         nullptr,
         "",
         "",
         usage("--ambient 90: an ambient temperature is a whole number of degrees C from -50 to "
               "85, or of degrees F from -58 to 185 with an F (104F)"),
         2},
        {{"--rating", "80", "amps", "12"},
         nullptr,
         "",
         "",
         usage("--rating 80: a temperature rating is 60, 75 or 90 (C)"),
         2},
        {{"--phase", "2", "drop", "12", "1A", "1ft"},
         nullptr,
         "",
         "",
         usage("--phase 2: the phase is 1 (single phase or DC) or 3"),
         2},
        {{"--volts", "0", "drop", "12", "1A", "1ft"},
         nullptr,
         "",
         "",
         usage("--volts 0: a voltage is a number of volts over 0, to 2000"),
         2},
        {{"--coated", "--material", "aluminium", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("--coated is for copper: the table has no coated aluminium"),
         2},
        {{"--s", "amps", "12"},
         nullptr,
         "",
         "",
         usage("ambiguous option: --s (--sheet, --solid)"),
         2},
        {{"--v", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("ambiguous option: --v (--volts, --version)"),
         2},
        {{"--p", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("ambiguous option: --p (--paper, --phase)"),
         2},
        {{"--d", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "",
         usage("ambiguous option: --d (--dpi, --drop, --die, --dry)"),
         2},
        {{"--cont", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "CIRCUIT 20 A continuous (125 %: 25 A), 100 ft one way, 120 V single phase, copper THHN, "
         "60 C terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (30 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n"
         "  breaker           25 A\n"
         "  ground            8 AWG (10 AWG for 25 A, upsized with the conductors: 10380 to 16510 "
         "cmil)\n",
         "",
         0},
        {{"--sol", "drop", "12", "20A", "100ft"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, solid, 75 C) = "
         "7.720 V, 6.433 % of 120 V\n",
         "",
         0},

        // a GAGE.DAT row that is not awg's holds no conductor; nor, for kcmil, a GAGE.DAT whose
        // rows are not all awg's; a designation naming awg is awg's wherever it is asked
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
        {{"info", "w", "250kcmil"},
         FIX,
         "",
         "",
         "gage: GAGE 250kcmil NOT FOUND\n"
         "gage: 250kcmil is a conductor size of awg: gage --wire awg info wire 250kcmil\n",
         1},
        {{"info", "w", "12awg"},
         FIX,
         "",
         "WIRE GAGE 12awg (awg, copper, solid)\n" WIRE12 COPPER12 CONDUCTOR12,
         "",
         0},
        // without the installed tables there is nothing to answer from
        {{"amps", "12"},
         BARE,
         "",
         "",
         "gage: cannot open @SHARE@/conductors.tab: No such file or directory\n",
         1},
};

TEST(Commands, Conductors)
{
	runall(CONDUCTORS);
}

// The branch circuit: the conditions of use (options and words), circuit's four checks, its
// breaker and ground wire, ground, the questions without a command word and standard input.
static const clicase BRANCH[] = {
        // the conditions of use: the insulation's column derated, the terminals' column not
        {{"amps", "12", "--conductors", "9", "--ambient", "40"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 9 current-carrying conductors, 40 C ambient) = "
         "19.1 A (derated 19.1 A: 30 A at 90 C x 0.91 x 0.70; 20 A at 60 C terminals); protection "
         "at most 20 A\n",
         "",
         0},
        {{"amps", "12", "--conductors", "9"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 9 current-carrying conductors) = 20 A (derated "
         "21.0 A: 30 A at 90 C x 0.70; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "12", "--insulation", "THHN"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN) = 20 A (derated 30 A: 30 A at 90 C; 20 A at 60 C "
         "terminals); protection at most 20 A\n",
         "",
         0},
        {{"-t", "amps", "12", "10", "--conductors", "9", "--ambient", "40"},
         nullptr,
         "",
         "19.1\n"
         "25.4\n",
         "",
         0},
        {{"amps", "4/0", "--ambient", "104F"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 4/0 (copper THHN, 104 F ambient) = 230 A (derated 236.6 A: 260 A "
         "at 90 C x 0.91; 230 A at 75 C terminals)\n",
         "",
         0},
        {{"amps", "12", "--ambient", "87F"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 87 F ambient) = 20 A (derated 28.8 A: 30 A at 90 "
         "C x 0.96; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "12", "--ambient", "86F"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 86 F ambient) = 20 A (derated 30 A: 30 A at 90 C; "
         "20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "10", "--insulation", "tw", "--ambient", "55"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 10 (copper TW, 55 C ambient) = 12.3 A (derated 12.3 A: 30 A at 60 "
         "C x 0.41; 30 A at 60 C terminals); protection at most 30 A\n",
         "",
         0},
        {{"amps", "10", "--insulation", "tw", "--ambient", "56"},
         nullptr,
         "",
         "",
         "gage: \"10\": no ambient factor for TW (60 C) at 56 C ambient: the table leaves it empty "
         "(the insulation's rating is exceeded)\n",
         1},
        {{"-t", "amps", "10", "8", "--insulation", "uf", "--ambient", "140F"},
         nullptr,
         "",
         "\n"
         "\n",
         "gage: \"10\": no ambient factor for UF (60 C) at 140 F ambient: the table leaves it "
         "empty (the insulation's rating is exceeded)\n"
         "gage: \"8\": no ambient factor for UF (60 C) at 140 F ambient: the table leaves it empty "
         "(the insulation's rating is exceeded)\n",
         1},
        {{"amps", "12", "--insulation", "xhhw"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper XHHW) = 20 A (derated 25 A: 25 A at 75 C; 20 A at 60 C "
         "terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "12", "--insulation", "xhhw", "--dry"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper XHHW, dry or damp location) = 20 A (derated 30 A: 30 A "
         "at 90 C; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "6", "--insulation", "THWN-2"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 6 (copper THWN-2) = 55 A (derated 75 A: 75 A at 90 C; 55 A at 60 C "
         "terminals)\n",
         "",
         0},
        {{"amps", "6", "--insulation", "thhw"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 6 (copper THHW) = 55 A (derated 65 A: 65 A at 75 C; 55 A at 60 C "
         "terminals)\n",
         "",
         0},
        {{"amps", "6", "--insulation", "xhh"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 6 (copper XHH) = 55 A (derated 75 A: 75 A at 90 C; 55 A at 60 C "
         "terminals)\n",
         "",
         0},
        {{"amps", "6", "--insulation", "rhw"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 6 (copper RHW) = 55 A (derated 65 A: 65 A at 75 C; 55 A at 60 C "
         "terminals)\n",
         "",
         0},
        {{"amps", "6", "--insulation", "use-2"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 6 (copper USE-2) = 55 A (derated 75 A: 75 A at 90 C; 55 A at 60 C "
         "terminals)\n",
         "",
         0},
        {{"amps", "250kcmil", "--insulation", "nm-b", "--rating", "75"},
         nullptr,
         "",
         "AMPACITY OF WIRE 250 kcmil (copper NM-B) = 215 A (derated 290 A: 290 A at 90 C; 215 A at "
         "60 C terminals)\n",
         "",
         0},
        {{"amps", "2/0", "--insulation", "thw", "--rating", "90"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 2/0 (copper THW) = 175 A (derated 175 A: 175 A at 75 C; 175 A at "
         "75 C terminals)\n",
         "",
         0},
        {{"amps", "2/0", "--conductors", "12", "--nipple"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 2/0 (copper THHN, 12 current-carrying conductors, a nipple of 24 "
         "in or less) = 175 A (derated 195 A: 195 A at 90 C; 175 A at 75 C terminals)\n",
         "",
         0},
        {{"amps", "2/0", "--conductors", "41"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 2/0 (copper THHN, 41 current-carrying conductors) = 68.2 A "
         "(derated 68.2 A: 195 A at 90 C x 0.35; 175 A at 75 C terminals)\n",
         "",
         0},
        {{"amps", "18", "--conductors", "5"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 18 (copper THHN, 5 current-carrying conductors) = 11.2 A (derated "
         "11.2 A: 14 A at 90 C x 0.80); protection at most 7 A\n",
         "",
         0},
        {{"info", "w", "12", "--conductors", "9", "--ambient", "40"},
         nullptr,
         "",
         "WIRE GAGE 12 (GAGE.DAT, copper, solid)\n"
         "  diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"
         "  area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or "
         "above\n"
         "  resistance    1.588 ohm/1000 ft   5.211 ohm/km   (copper, 20 C)\n"
         "  weight        19.77 lb/1000 ft    29.41 kg/km    (copper, 8.89 g/cm3)\n"
         "  stranded      7 x 0.0300 in, 0.0920 in overall    1.980 ohm/1000 ft   6.496 ohm/km   "
         "(uncoated copper, 75 C)\n"
         "  ampacity      19.1 A (derated 19.1 A: 30 A at 90 C x 0.91 x 0.70; 20 A at 60 C "
         "terminals) (copper THHN, 9 current-carrying conductors, 40 C ambient); protection at "
         "most 20 A\n",
         "",
         0},
        {{"amps", "12", "--conductors", "0"},
         nullptr,
         "",
         "",
         usage("--conductors 0: a count of current-carrying conductors is a whole number from 1 to "
               "99"),
         2},
        {{"amps", "12", "--conductors", "100"},
         nullptr,
         "",
         "",
         usage("--conductors 100: a count of current-carrying conductors is a whole number from 1 "
               "to 99"),
         2},
        {{"amps", "12", "--insulation", "thhx"},
         nullptr,
         "",
         "",
         usage("--insulation thhx: not an insulation type (THHN, THWN-2, XHHW, THW, TW, UF, USE, "
               "RHH, RHW, NM, ...)"),
         2},
        {{"amps", "12", "--ambient", "186F"},
         nullptr,
         "",
         "",
         usage("--ambient 186F: an ambient temperature is a whole number of degrees C from -50 to "
               "85, or of degrees F from -58 to 185 with an F (104F)"),
         2},
        {{"drop", "12", "1A", "1ft", "--insulation", "thhn"},
         nullptr,
         "",
         "",
         usage("--insulation is an option of amps, circuit, info and conduit only"),
         2},
        {{"drop", "12", "1A", "1ft", "--nipple"},
         nullptr,
         "",
         "",
         usage("--nipple is an option of amps, circuit, info and conduit only"),
         2},
        // the conditions as words among the operands
        {{"amps", "12", "thhn"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN) = 20 A (derated 30 A: 30 A at 90 C; 20 A at 60 C "
         "terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "12", "4", "conductors"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 4 current-carrying conductors) = 20 A (derated "
         "24.0 A: 30 A at 90 C x 0.80; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"amps", "12", "al", "9", "ccc", "nm"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (aluminium NM-B, 9 current-carrying conductors) = 15 A (derated "
         "17.5 A: 25 A at 90 C x 0.70; 15 A at 60 C terminals); protection at most 15 A\n",
         "",
         0},
        {{"amps", "12", "aluminum", "--material", "copper"},
         nullptr,
         "",
         "",
         usage("aluminum: the material is given twice (copper and aluminium)"),
         2},
        {{"amps", "12", "thhn", "tw"},
         nullptr,
         "",
         "",
         usage("tw: the insulation is given twice"),
         2},
        {{"amps", "12", "9", "conductors", "--conductors", "4"},
         nullptr,
         "",
         "",
         usage("9 conductors: the current-carrying conductors are given twice"),
         2},
        {{"amps", "12", "ten", "conductors"},
         nullptr,
         "",
         "",
         usage("ten conductors: a count of current-carrying conductors is a whole number from 1 to "
               "99 (9 conductors)"),
         2},
        {{"amps", "12", "conductors"},
         nullptr,
         "",
         "",
         usage("amps needs at least one designation (or - to read them from standard input)"),
         2},
        {{"amps", "12", "thhnx"},
         nullptr,
         "",
         "",
         usage("thhnx: neither a conductor size (12, 4/0, 250kcmil) nor a condition of amps (thhn, "
               "al, 9 conductors)"),
         2},
        {{"amps", "12", "-"},
         nullptr,
         "10\n"
         "thhn\n"
         "foo\n",
         "AMPACITY OF WIRE GAGE 12 (copper) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 C; protection "
         "at most 20 A\n"
         "AMPACITY OF WIRE GAGE 10 (copper) = 30 A at 60 C, 35 A at 75 C, 40 A at 90 C; protection "
         "at most 30 A\n",
         "gage: stdin:2: thhn: a condition is given with the command, for every line (gage amps "
         "thhn -)\n"
         "gage: stdin:3: foo: neither a conductor size (12, 4/0, 250kcmil) nor a condition of amps "
         "(thhn, al, 9 conductors)\n",
         1},
        {{"drop", "12", "20A", "100ft", "al", "240V", "3ph"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (three phase, aluminium, 75 C) = 11.26 V, "
         "4.691 % of 240 V\n",
         "",
         0},
        {{"drop", "12", "20A", "100ft", "480", "V"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "
         "1.650 % of 480 V\n",
         "",
         0},
        {{"drop", "12", "20A", "100ft", "thhn"},
         nullptr,
         "",
         "",
         usage("thhn: an insulation is no condition of drop (its drop is the conductor's "
               "resistance alone)"),
         2},
        {{"drop", "12", "20A", "100ft", "9", "conductors"},
         nullptr,
         "",
         "",
         usage("conductors: a conductor count is no condition of drop (its drop is the conductor's "
               "resistance alone)"),
         2},
        {{"drop", "12", "20A", "100ft", "240V", "--volts", "120"},
         nullptr,
         "",
         "",
         usage("240V: the voltage is given twice"),
         2},
        {{"drop", "12", "20A", "100ft", "3000V"},
         nullptr,
         "",
         "",
         usage("3000V: a voltage is a number of volts over 0, to 2000"),
         2},
        {{"circuit", "20A", "100ft", "3-phase", "480v"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 480 V three phase, copper THHN, 60 C terminals, at most 3 "
         "% drop\n"
         "  by ampacity       12 AWG (20 A)\n"
         "  by voltage drop   14 AWG (10.88 V, 2.266 %)\n"
         "  use               12 AWG\n"
         "  breaker           20 A\n"
         "  ground            12 AWG (for 20 A)\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "single-phase", "--phase", "3"},
         nullptr,
         "",
         "",
         usage("single-phase: the phase is given twice"),
         2},
        {{"12", "al"},
         nullptr,
         "",
         "SHEET GAGE 12 al (aluminium, aluminium)\n"
         "  thickness     0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"
         "  weight        1.135 lb/ft2   5.542 kg/m2    (aluminium, 2.70 g/cm3)\n",
         "",
         0},
        // circuit: a case where each of the four checks decides
        {{"circuit", "57A", "10ft"},
         nullptr,
         "",
         "CIRCUIT 57 A, 10 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most 3 "
         "% drop\n"
         "  by ampacity       4 AWG (70 A)\n"
         "  by voltage drop   14 AWG (3.580 V, 2.983 %)\n"
         "  use               4 AWG\n"
         "  breaker           60 A\n"
         "  ground            10 AWG (for 60 A)\n",
         "",
         0},
        {{"circuit", "39A", "10ft", "--conductors", "9"},
         nullptr,
         "",
         "CIRCUIT 39 A, 10 ft one way, 120 V single phase, copper THHN, 9 current-carrying "
         "conductors, 60 C terminals, at most 3 % drop\n"
         "  by ampacity       6 AWG (52.5 A)\n"
         "  by voltage drop   14 AWG (2.449 V, 2.041 %)\n"
         "  use               6 AWG\n"
         "  breaker           40 A\n"
         "  ground            10 AWG (for 40 A)\n",
         "",
         0},
        {{"circuit", "35A", "10ft", "--rating", "75"},
         nullptr,
         "",
         "CIRCUIT 35 A, 10 ft one way, 120 V single phase, copper THHN, 75 C terminals, at most 3 "
         "% drop\n"
         "  by ampacity       8 AWG (50 A)\n"
         "  by voltage drop   14 AWG (2.198 V, 1.832 %)\n"
         "  use               8 AWG\n"
         "  breaker           35 A\n"
         "  ground            10 AWG (for 35 A)\n",
         "",
         0},
        {{"circuit", "30A", "10ft", "--continuous", "al", "thw", "9", "conductors"},
         nullptr,
         "",
         "CIRCUIT 30 A continuous (125 %: 37.5 A), 10 ft one way, 120 V single phase, aluminium "
         "THW, 9 current-carrying conductors, 60 C terminals, at most 3 % drop\n"
         "  by ampacity       4 AWG (45.5 A)\n"
         "  by voltage drop   12 AWG (1.950 V, 1.625 %)\n"
         "  use               4 AWG\n"
         "  breaker           40 A\n"
         "  ground            8 AWG (for 40 A)\n",
         "",
         0},
        {{"circuit", "55A", "10ft"},
         nullptr,
         "",
         "CIRCUIT 55 A, 10 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most 3 "
         "% drop\n"
         "  by ampacity       6 AWG (55 A)\n"
         "  by voltage drop   14 AWG (3.454 V, 2.878 %)\n"
         "  use               6 AWG\n"
         "  breaker           60 A\n"
         "  ground            10 AWG (for 60 A)\n",
         "",
         0},
        {{"circuit", "30A", "10ft", "--ambient", "45"},
         nullptr,
         "",
         "CIRCUIT 30 A, 10 ft one way, 120 V single phase, copper THHN, 45 C ambient, 60 C "
         "terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (30 A)\n"
         "  by voltage drop   14 AWG (1.884 V, 1.570 %)\n"
         "  use               10 AWG\n"
         "  breaker           30 A\n"
         "  ground            10 AWG (for 30 A)\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "nm", "--ambient", "104F"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper NM-B, 104 F ambient, 60 C "
         "terminals, at most 3 % drop\n"
         "  by ampacity       12 AWG (20 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n"
         "  breaker           20 A\n"
         "  ground            8 AWG (12 AWG for 20 A, upsized with the conductors: 6530 to 16510 "
         "cmil)\n",
         "",
         0},
        {{"circuit", "150A", "10ft", "--insulation", "tw"},
         nullptr,
         "",
         "CIRCUIT 150 A, 10 ft one way, 120 V single phase, copper TW, 60 C terminals, at most 3 % "
         "drop\n"
         "  by ampacity       3/0 AWG (165 A)\n"
         "  by voltage drop   8 AWG (2.334 V, 1.945 %)\n"
         "  use               3/0 AWG\n"
         "  breaker           150 A\n"
         "  ground            6 AWG (for 150 A)\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "tw", "--ambient", "60"},
         nullptr,
         "",
         "",
         "gage: no ambient factor for TW (60 C) at 60 C ambient: the table leaves it empty (the "
         "insulation's rating is exceeded)\n",
         1},
        {{"-t", "circuit", "20A", "100ft", "tw", "--ambient", "60"},
         nullptr,
         "",
         "\n",
         "gage: no ambient factor for TW (60 C) at 60 C ambient: the table leaves it empty (the "
         "insulation's rating is exceeded)\n",
         1},
        {{"circuit", "7000A", "10ft"},
         nullptr,
         "",
         "",
         "gage: no standard breaker rating at or above 7000 A: the ratings end at 6000 A\n",
         1},
        // the ground wire increased with the conductors, and held to their size
        {{"circuit", "100A", "500ft", "--drop", "2"},
         nullptr,
         "",
         "CIRCUIT 100 A, 500 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most "
         "2 % drop\n"
         "  by ampacity       1 AWG (110 A)\n"
         "  by voltage drop   600 kcmil (2.140 V, 1.783 %)\n"
         "  use               600 kcmil\n"
         "  breaker           100 A\n"
         "  ground            2/0 AWG (8 AWG for 100 A, upsized with the conductors: 16510 to "
         "118366 cmil)\n",
         "",
         0},
        {{"-t", "circuit", "15A", "300ft", "al"}, nullptr, "", "2 15 2\n", "", 0},
        // ground
        {{"ground", "60A"}, nullptr, "", "GROUND FOR 60 A (copper) = 10 AWG\n", "", 0},
        {{"ground", "20", "A", "45A", "100.5"},
         nullptr,
         "",
         "GROUND FOR 20 A (copper) = 12 AWG\n"
         "GROUND FOR 45 A (copper) = 10 AWG (the table's row for 60 A)\n"
         "GROUND FOR 100.5 A (copper) = 6 AWG (the table's row for 200 A)\n",
         "",
         0},
        {{"ground", "5000A", "--material", "aluminium"},
         nullptr,
         "",
         "GROUND FOR 5000 A (aluminium) = 1200 kcmil (disputed: 1200 or 1250 kcmil)\n",
         "",
         0},
        {{"ground", "6000A", "al"},
         nullptr,
         "",
         "GROUND FOR 6000 A (aluminium) = 1200 kcmil (disputed: 1200 or 1250 kcmil)\n",
         "",
         0},
        {{"-t", "ground", "5000", "6000A", "15A"},
         nullptr,
         "",
         "700kcmil\n"
         "800kcmil\n"
         "14\n",
         "",
         0},
        {{"ground", "6001A"},
         nullptr,
         "",
         "",
         "gage: no ground wire for 6001 A: the ground-wire table ends at 6000 A\n",
         1},
        {{"-t", "ground", "-"},
         nullptr,
         "60\n"
         "7000A\n"
         "sixty\n"
         "400 A\n",
         "10\n"
         "\n"
         "\n"
         "3\n",
         "gage: stdin:2: no ground wire for 7000 A: the ground-wire table ends at 6000 A\n"
         "gage: stdin:3: \"sixty\": not a current (a number of amperes, as 20A)\n",
         1},
        {{"ground"},
         nullptr,
         "",
         "",
         usage("ground needs the rating of the overcurrent device (as gage ground 60A, or - to "
               "read them from standard input)"),
         2},
        {{"ground", "0A"}, nullptr, "", "", usage("\"0A\": a current must be more than zero"), 2},
        {{"ground", "60A", "thhn"}, nullptr, "", "GROUND FOR 60 A (copper) = 10 AWG\n", "", 0},
        {{"ground", "60A", "240V"},
         nullptr,
         "",
         "",
         usage("\"240V\": not a current (a number of amperes, as 20A)"),
         2},
        // said as an electrician says it, and standard input
        {{"12awg", "20A", "100ft"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "
         "6.600 % of 120 V\n",
         "",
         0},
        {{"12", "AWG", "20", "A", "100", "ft", "240", "V"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "
         "3.300 % of 240 V\n",
         "",
         0},
        {{"250kcmil", "200A", "300ft", "3ph", "480V"},
         nullptr,
         "",
         "VOLTAGE DROP OF WIRE 250 kcmil, 200 A over 300 ft (three phase, copper, 75 C) = 5.352 V, "
         "1.115 % of 480 V\n",
         "",
         0},
        {{"20A", "100ft"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most 3 "
         "% drop\n"
         "  by ampacity       12 AWG (20 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n"
         "  breaker           20 A\n"
         "  ground            8 AWG (12 AWG for 20 A, upsized with the conductors: 6530 to 16510 "
         "cmil)\n",
         "",
         0},
        {{"-t", "20A", "100ft", "240V"}, nullptr, "", "10 20 10\n", "", 0},
        {{"20A", "100ft", "9", "conductors", "thhn", "al"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 120 V single phase, aluminium THHN, 9 current-carrying "
         "conductors, 60 C terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (24.5 A)\n"
         "  by voltage drop   6 AWG (3.232 V, 2.693 %)\n"
         "  use               6 AWG\n"
         "  breaker           20 A\n"
         "  ground            6 AWG (10 AWG for 20 A, upsized with the conductors: 10380 to 26240 "
         "cmil)\n",
         "",
         0},
        {{"12awg", "20A", "100ft", "thhn"},
         nullptr,
         "",
         "",
         usage("thhn: an insulation is no condition of drop (its drop is the conductor's "
               "resistance alone)"),
         2},
        {{"20A"},
         nullptr,
         "",
         "",
         usage("20A: neither a gauge that names its system (12awg, 16 ga) nor a thickness (0.064, "
               "1.6mm)"),
         2},
        {{"-t", "drop", "-"},
         nullptr,
         "12 20A 100ft\n"
         "250kcmil 200 A 300 ft\n"
         "12 20A\n"
         "13 1A 1ft\n",
         "7.920\n"
         "6.180\n"
         "\n"
         "\n",
         "gage: stdin:3: drop needs a conductor, a current and a length (as gage drop 12 20A "
         "100ft)\n"
         "gage: stdin:4: \"13\": no conductor of this size in the table; its AWG sizes are 18, 16, "
         "14, 12, 10, 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, then kcmil from 250 to 2000\n",
         1},
        {{"drop", "12", "20A", "100ft", "-"},
         nullptr,
         "10 20A 100ft\n",
         "VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "
         "6.600 % of 120 V\n"
         "VOLTAGE DROP OF WIRE GAGE 10, 20 A over 100 ft (single phase, copper, 75 C) = 4.960 V, "
         "4.133 % of 120 V\n",
         "",
         0},
        {{"-t", "circuit", "-"},
         nullptr,
         "20A 100ft\n"
         "20 A 100 ft\n"
         "900A 10ft\n"
         "20A\n",
         "8 20 8\n"
         "8 20 8\n"
         "\n"
         "\n",
         "gage: stdin:3: no single conductor up to 1000 kcmil carries 900 A at 75 C; use parallel "
         "conductors\n"
         "gage: stdin:4: circuit needs a current and a length (as gage circuit 20A 100ft)\n",
         1},
        {{"circuit", "-", "--conductors", "9"},
         nullptr,
         "39A 10ft\n",
         "CIRCUIT 39 A, 10 ft one way, 120 V single phase, copper THHN, 9 current-carrying "
         "conductors, 60 C terminals, at most 3 % drop\n"
         "  by ampacity       6 AWG (52.5 A)\n"
         "  by voltage drop   14 AWG (2.449 V, 2.041 %)\n"
         "  use               6 AWG\n"
         "  breaker           40 A\n"
         "  ground            10 AWG (for 40 A)\n",
         "",
         0},

        // conductors named as such with a condition, without a command word: what they carry there
        {{"12awg", "thhn", "9", "conductors"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper THHN, 9 current-carrying conductors) = 20 A (derated "
         "21.0 A: 30 A at 90 C x 0.70; 20 A at 60 C terminals); protection at most 20 A\n",
         "",
         0},
        {{"4/0", "al"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 4/0 (aluminium) = 150 A at 60 C, 180 A at 75 C, 205 A at 90 C\n",
         "",
         0},
        {{"-t", "250kcmil", "12", "AWG", "nm"},
         nullptr,
         "",
         "215\n"
         "20\n",
         "",
         0},

};

TEST(Commands, BranchCircuit)
{
	runall(BRANCH);
}

// Condition words after a conductor named as one read as the options they stand for: the
// same answer both ways, with the ampacity's arithmetic; elsewhere no NOT FOUND and no
// answer, a usage error naming the word.
TEST(Commands, ConditionWordsOfTheFigures)
{
	static const struct {
		std::vector<std::string> words, options;
	} SAME[] = {
	        {{"info", "12awg", "thhn", "9", "conductors"},
	         {"--insulation", "thhn", "--conductors", "9", "info", "12awg"}},
	        {{"info", "4/0", "xhhw", "al"},
	         {"--insulation", "xhhw", "--material", "aluminium", "info", "4/0"}},
	        {{"info", "awg", "12", "nm"}, {"--insulation", "nm", "info", "awg", "12"}},
	        {{"weight", "12awg", "al", "100ft"},
	         {"--material", "aluminium", "weight", "12awg", "100ft"}},
	};
	for (const auto &c : SAME) {
		SCOPED_TRACE(argline(c.words));
		gagerun w = shippedrun(c.words), o = shippedrun(c.options);
		EXPECT_EQ(0, w.status) << w.err;
		EXPECT_EQ("", w.err);
		EXPECT_EQ(o.out, w.out);
		if (c.words[0] == "info") {
			EXPECT_NE(std::string::npos, w.out.find("(derated ")) << w.out;
		}
	}
	static const clicase REFUSED[] = {
	        {{"info", "w", "12", "thhn"},
	         FIX,
	         "",
	         "",
	         usage("thhn: a condition of a conductor named as one, after it (gage info 12awg "
	               "thhn)"),
	         2},
	        {{"size", "wire", "12", "thhn"},
	         FIX,
	         "",
	         "",
	         usage("thhn: a condition of a conductor named as one, after it (gage info 12awg "
	               "thhn)"),
	         2},
	        {{"identify", "0.0808", "thhn"},
	         FIX,
	         "",
	         "",
	         usage("thhn: a condition of a conductor named as one, after it (gage info 12awg "
	               "thhn)"),
	         2},
	        {{"size", "12awg", "thhn"},
	         FIX,
	         "",
	         "",
	         usage("thhn: an insulation is no condition of size (gage info 12awg thhn)"),
	         2},
	        // a metal word elsewhere is still the aluminium sheet system
	        {{"size", "12", "al"}, FIX, "", "SIZE OF SHEET GAGE 12 al = 0.0808 in\n", "", 0},
	};
	runall(REFUSED);
}

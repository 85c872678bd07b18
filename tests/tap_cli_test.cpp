// tap_cli_test.cpp: tap end to end: every spelling of a thread, its blocks and errors.
#include "clirun.h"

// tap: the blocks of the tables' threads, as the wall chart gives them
#define TAP1420                                                                                    \
	"THREAD 1/4-20 UNC  (major 0.2500 in, 20 threads per inch)\n"                              \
	"  tap drill     #7      0.2010 in    5.105 mm    75 % thread\n"                           \
	"  metric drill  5.1 mm  0.2008 in                76 % thread\n"                           \
	"  clearance     close 17/64 (0.2656 in), free 9/32 (0.2813 in)\n"
#define TAPM6                                                                                      \
	"THREAD M6 x 1 coarse  (major 6.000 mm, pitch 1 mm)\n"                                     \
	"  tap drill     5.0 mm  0.1969 in    77 % thread\n"                                       \
	"  clearance     fine 6.4 mm, medium 6.6 mm, coarse 7.0 mm (ISO 273)\n"

// Every way a thread is written, each answered with its tap drill alone (-t).
static const struct {
	std::vector<std::string> args; // after "-t tap"
	const char *drills;            // the lines printed
} TAPSPELLINGS[] = {
        {{"1/4-20"}, "#7\n"},
        {{"#10-32"}, "#21\n"},
        {{"10-32"}, "#21\n"}, // screw 10: the tables hold 10-32
        {{"1/4-20 UNC"}, "#7\n"},
        {{"1/4-20", "UNC"}, "#7\n"},
        {{"1/4-20unc"}, "#7\n"},
        {{"1/4\"-20"}, "#7\n"},
        {{"1-1/8-7"}, "63/64\n"},
        {{"M6"}, "5.0mm\n"},
        {{"m6"}, "5.0mm\n"},
        {{"M6x1"}, "5.0mm\n"},
        {{"M6x0.75"}, "5.25mm\n"}, // a special drill, off the metric series
        {{"M6 x 0.75"}, "5.25mm\n"},
        {{"M6", "x", "0.75"}, "5.25mm\n"},
        {{"M6", "x0.75"}, "5.25mm\n"},
        {{"8-32"}, "#29\n"},
        {{"4-40"}, "#43\n"},
        {{"1-64"}, "#53\n"},
        {{"1-8"}, "7/8\n"}, // 1-8 is no screw's thread: 1 in
        {{"1-12"}, "59/64\n"},
        {{"5/16-18", "3/8-16", "M8"}, "F\n5/16\n6.8mm\n"},
        {{"M6", "M8x1", "1/4-28"}, "5.0mm\n7.0mm\n#3\n"},
};

TEST(Tap, Spellings)
{
	for (const auto &c : TAPSPELLINGS) {
		SCOPED_TRACE(argline(c.args));
		gageopts o = optsfor(nullptr);
		o.args = {"-t", "tap"};
		o.args.insert(o.args.end(), c.args.begin(), c.args.end());
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		check(r, c.drills, "", 0);
	}
}

static const clicase TAPRUNS[] = {
        {{"tap", "1/4-20"}, nullptr, "", TAP1420, "", 0},
        {{"tap", "M6x1"}, nullptr, "", TAPM6, "", 0},
        // several threads, several blocks; a fine thread takes its diameter's clearance
        {{"tap", "1/4-20", "M6", "1/4-28"},
         nullptr,
         "",
         TAP1420 "\n" TAPM6 "\n"
                 "THREAD 1/4-28 UNF  (major 0.2500 in, 28 threads per inch)\n"
                 "  tap drill     #3      0.2130 in    5.410 mm    80 % thread\n"
                 "  metric drill  5.5 mm  0.2165 in                72 % thread\n"
                 "  clearance     close 17/64 (0.2656 in), free 9/32 (0.2813 in)\n",
         "",
         0},
        // millimetres first
        {{"--mm", "tap", "1/4-20"},
         nullptr,
         "",
         "THREAD 1/4-20 UNC  (major 6.350 mm, 20 threads per inch)\n"
         "  tap drill     #7      5.105 mm    0.2010 in    75 % thread\n"
         "  metric drill  5.1 mm              0.2008 in    76 % thread\n"
         "  clearance     close 17/64 (6.747 mm), free 9/32 (7.144 mm)\n",
         "",
         0},
        // a screw number's thread, a special drill, no clearance row past 1 in
        {{"tap", "10-32", "M6", "x", "0.75", "1-1/8-7"},
         nullptr,
         "",
         "THREAD #10-32 UNF  (major 0.1900 in, 32 threads per inch)\n"
         "  tap drill     #21     0.1590 in    4.039 mm    76 % thread\n"
         "  metric drill  4.1 mm  0.1614 in                70 % thread\n"
         "  clearance     close #9 (0.1960 in), free #7 (0.2010 in)\n\n"
         "THREAD M6 x 0.75 fine  (major 6.000 mm, pitch 0.75 mm)\n"
         "  tap drill     5.25 mm  0.2067 in    77 % thread\n"
         "  clearance     fine 6.4 mm, medium 6.6 mm, coarse 7.0 mm (ISO 273)\n\n"
         "THREAD 1-1/8-7 UNC  (major 1.1250 in, 7 threads per inch)\n"
         "  tap drill     63/64    0.9844 in    25.003 mm   76 % thread\n"
         "  metric drill  25.0 mm  0.9843 in                76 % thread\n"
         "  clearance     the table has none for this size\n",
         "",
         0},
        // threads the tables do not hold: by rule
        {{"tap", "1/4-24", "M6x0.5", "#7-32"},
         nullptr,
         "",
         "THREAD 1/4-24 (by rule)  (major 0.2500 in, 24 threads per inch)\n"
         "  tap drill     #4      0.2090 in    5.309 mm    76 % thread\n"
         "  metric drill  5.3 mm  0.2087 in                76 % thread\n"
         "  clearance     close 17/64 (0.2656 in), free 9/32 (0.2813 in)\n\n"
         "THREAD M6 x 0.5 (by rule)  (major 6.000 mm, pitch 0.5 mm)\n"
         "  tap drill     5.5 mm  0.2165 in    77 % thread\n"
         "  clearance     fine 6.4 mm, medium 6.6 mm, coarse 7.0 mm (ISO 273)\n\n"
         "THREAD #7-32 (by rule)  (major 0.1510 in, 32 threads per inch)\n"
         "  tap drill     #31     0.1200 in    3.048 mm    76 % thread\n"
         "  metric drill  3.1 mm  0.1220 in                71 % thread\n"
         "  clearance     the table has none for this size\n",
         "",
         0},
        // misses on stdout as size reports them; a pitch too coarse is an error
        {{"tap", "M40", "1/4", "M1x1", "1/4-20", "UNF", "#0-8", "M6"},
         nullptr,
         "",
         "THREAD M40 NOT FOUND\n\nTHREAD 1/4 NOT FOUND\n\nTHREAD 1/4-20 UNF NOT FOUND\n\n" TAPM6,
         "gage: THREAD M1x1: the pitch is too coarse for the diameter: the tap drill by rule "
         "would be 0 mm\n"
         "gage: THREAD #0-8: the pitch is too coarse for the diameter: the tap drill by rule "
         "would be -0.0618 in\n",
         1},
        // ... and one so fine that the nearest drill cuts no thread, or more than all of it
        {{"-t", "tap", "M6x0.05", "1/4-2000", "M0.5x0.1"},
         nullptr,
         "",
         "\n\n\n",
         "gage: THREAD M6x0.05: the pitch is too fine for a drilled tap hole: the nearest "
         "drill, 5.9 mm, would cut more than 100 % of thread\n"
         "gage: THREAD 1/4-2000: the pitch is too fine for a drilled tap hole: the nearest "
         "drill, 1/4, is not smaller than the major diameter\n"
         "gage: THREAD M0.5x0.1: its tap drill by rule, 0.400 mm, is below every metric "
         "drill\n",
         1},
        {{"-t", "tap", "M40", "M6", "2-4.5"},
         nullptr,
         "",
         "\n5.0mm\n\n",
         "gage: THREAD M40 NOT FOUND\n"
         "gage: THREAD 2-4.5: its tap drill by rule, 1.7835 in, is past every number, letter "
         "and fractional drill\n",
         1},
        // from standard input, one a line, with its words as they are
        {{"-t", "tap", "1/4-20", "-"},
         nullptr,
         "M6 x 0.75\n\n#10-24 UNC\n",
         "#7\n5.25mm\n\n#25\n",
         "gage: stdin:2: THREAD  NOT FOUND\n",
         1},
        // the tables must be there
        {{"tap", "1/4-20"},
         BARE,
         "",
         "",
         "gage: cannot open @SHARE@/unified-taps.dat: No such file or directory\n",
         1},
        {{"info", "screw", "10"},
         BARE,
         "",
         "",
         "gage: cannot open @SHARE@/screw.dat: No such file or directory\n",
         1},
        {{"tap"},
         nullptr,
         "",
         "",
         usage("tap needs at least one thread (or - to read them from standard input)"),
         2},
        // info screw: the screw's threads in the tables and their tap drills
        {{"info", "screw", "10", "14", "0"},
         nullptr,
         "",
         "SCREW GAGE 10 (screw)\n"
         "  diameter      0.1900 in      4.826 mm       nearest 1/64: 3/16 in (-0.0025 in)\n"
         "  threads       10-24 UNC, 10-32 UNF; tap 10-24 #25, 10-32 #21\n\n"
         "SCREW GAGE 14 (screw)\n"
         "  diameter      0.2420 in      6.147 mm       nearest 1/64: 15/64 in (-0.0076 in)\n\n"
         "SCREW GAGE 0 (screw)\n"
         "  diameter      0.0600 in      1.524 mm       nearest 1/64: 1/16 in (+0.0025 in)\n"
         "  threads       0-80 UNF; tap 0-80 3/64\n",
         "",
         0},
};

TEST(Tap, Runs)
{
	runall(TAPRUNS);
}

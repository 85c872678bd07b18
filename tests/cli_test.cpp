// cli_test.cpp: gage's commands end to end: each case runs the built binary with arguments
// and piped input against a small inline GAGE.DAT and compares stdout, stderr and the exit
// status whole.
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/request.h"
#include "gauges/systems.h"
#include "rungage.h"

#ifndef GAGE_SRCDIR
#error "GAGE_SRCDIR must name the source tree"
#endif

// Runs the built gage binary against small data files and compares its output, error text and
// ending with literal text. Most tests are tables of clicase rows: runall turns a row into
// gageopts through optsfor, has rungage run it and gives the result to check. Tests that need an
// install tree, a pseudo-terminal or an output that fails set those up themselves and reuse the
// same helpers. Expected text shared by rows is kept in macros, because adjacent literals join, or
// in std::string constants, which stand above the tables using them because file-scope objects are
// initialised in order.
#define HEAD(counts)                                                                               \
	"TORVANEL\n\nNumber of (wire,sheet) data items read = " counts "\n"                        \
	"[W]ire or (S)heet ?\nFind (G)age or [S]ize ?\n"

// wire: AWG 16, 14 and 10; sheet: MSG 16 and 10
static const char FIX[] = "16,0.0508\n14,0.0641\n10,0.1019\nxx\n16,0.0598\n10,0.1345\n";
// The rows are chosen so that a shop spelling and an exact one give different answers: "10ga"
// falls back to row 10 and gives 0.1019, while "10 ga" matches its own row and gives 0.5000. "3/0"
// has to reach 000, and 12 has to reach the row stored as "#12". With no xx line the rows are all
// wire gauges.
static const char SHOP[] = "000,0.4096\n10,0.1019\n10 ga,0.5\n#12,0.0808\n";
// Its sizes, 1.0 and 2.0, occur nowhere in FIX, so an answer such as 2.0000 proves that the file
// named by -f was read and not GAGE.DAT. It doubles as a GAGE.DAT in the install tree test, where
// it shows that the file in the current directory wins over the installed one.
static const char OTHER[] = "1,1.0\nxx\n2,2.0\n";
// wire: AWG 12 and 40 as stored; sheet: MSG 16 and 35
static const char FIGS[] = "12,0.080808086\n40,0.003144531\nxx\n16,0.0598\n35,0.0075\n";
// Without an xx line the sheet table stays empty, which the commands treat differently: closest
// has nothing to choose from and ends with status 1, while list prints nothing and ends with 0.
static const char WIREONLY[] = "1,0.1\n2,0.2\n";

static const std::string DRILLDAT = std::string(GAGE_SRCDIR) + "/data/drill.dat";

// 101 wire gauges: one more than GAGE.DAT holds, well within the room of -f FILE
static const std::string W101 = [] {
	// Built at start-up by a lambda that is called once. SYSTEMRUNS keeps W101.c_str() as a plain
	// pointer, so this string must be defined above that table and must not change afterwards.
	std::string t;
	// The size is the gauge number written after "0.", so 9 gets 0.9, 10 gets 0.10 and 101 gets
	// 0.101. The sizes therefore neither rise steadily nor differ from row to row, which does no
	// harm because the tests look up only gauge 101 by its name and expect 0.1010.
	for (int i = 1; i <= 101; i++)
		t += std::to_string(i) + ",0." + std::to_string(i) + "\n";
	return t;
}();

// Recognised by its address and not by its contents: optsfor compares the pointer with this array.
// A row must name DIR itself, since a literal or a copy with the same text would be taken for the
// contents of a file.
static const char DIR[] = "";  // marks a row whose GAGE.DAT is a directory
// An array of its own although it looks like DIR, because two named arrays have two addresses and
// optsfor needs to tell the markers apart. nullptr leaves out GAGE.DAT too but keeps the installed
// tables within reach, so the same "size w 10" answers 0.1019 with nullptr and fails with BARE.
static const char BARE[] = ""; // marks a row with no GAGE.DAT and no installed tables at all;
                               // "@SHARE@" in its messages is where gage looked for them

// usage: a usage error as gage prints it: what is wrong, then where to read more.
static std::string usage(const char *first)
{
	// The reason goes in without its "gage: " or newline: usage("--mm needs a command") gives two
	// lines, the second of them TRYHELP from the included headers. Errors with an extra line in
	// between, such as the list of systems or materials, are put together by the rows themselves.
	return std::string("gage: ") + first + "\n" + TRYHELP + "\n";
}

// One run: its arguments, GAGE.DAT and standard input, and all it must print and end with.
struct clicase {
	// What follows the program name, one element for each argument, so {"12", "AWG"} and {"12
	// AWG"} are different cases. Several rows exist only to show that both are answered.
	std::vector<std::string> args;
	// A pointer and not a std::string, because nullptr, DIR and BARE are told apart by pointer
	// value.
	const char *dat; // GAGE.DAT; nullptr: none; DIR: a directory
	// Must not be null, since runall appends it to a std::string for the trace; a row without
	// input uses "". It ends at the first NUL, so input with a NUL in it cannot be written as a
	// row and HostileInput builds its own.
	const char *in;
	// std::string, so that a row can join literals with usage(), MATERIALLINE or TRYHELP. In err
	// alone the marker @SHARE@ is replaced before the comparison; in out it would be compared as
	// it stands.
	std::string out, err;
	// The rows use three values: 0 when each query was answered, warnings included, 1 when a query
	// missed or was refused or a file could not be read, and 2 for a usage error, where nothing is
	// printed on standard output.
	int status;
};

// Each row is a separate process, so rows do not depend on their order. Sizes are picked so that
// the choice is clear: 1/16 in is 0.0625, which is 0.0016 from gauge 14 and 0.0117 from 16, so 14
// is expected. Under -t a query without an answer still gives an empty line, which keeps output
// lines in step with queries. The range warning has slack: 2.8 mm is about 8 % over the largest
// wire, 2.588 mm, and passes quietly, while 5 mm is warned about.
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

// Compares the streams whole and not by a search, so one stray warning or blank line fails the
// case. It also insists on a normal ending, which is why the tests that expect death by a signal
// compare the fields themselves.
static void check(const gagerun &r, const std::string &out, const std::string &err, int status)
{
	// These are EXPECT and not ASSERT, so one failing case shows its output, its errors and its
	// status together.
	EXPECT_EQ(out, r.out);
	EXPECT_EQ(err, r.err);
	EXPECT_EQ(status, r.status);
	// A signal and a hang have fields of their own in gagerun, so they are checked separately from
	// the exit status and show up under their own names.
	EXPECT_EQ(0, r.sig);
	EXPECT_FALSE(r.hung);
}

// The brackets make empty arguments and inner spaces visible in a failure: {"size", "w", ""}
// becomes " [size] [w] []", and {"12 AWG"} is not mistaken for {"12", "AWG"}.
static std::string argline(const std::vector<std::string> &args)
{
	// Starts empty, so a run without arguments, which is the dialogue, has an empty trace.
	std::string s;
	for (const auto &a : args)
		s += " [" + a + "]";
	return s;
}

// Translates the one dat pointer of a row into the separate settings rungage takes. Tests that are
// not tables call it as well, with nullptr when only the installed tables matter, and then set
// args, bin or input on the result.
static gageopts optsfor(const char *dat)
{
	gageopts o;
	// The tests are on addresses and are taken in this order: nullptr and BARE both mean no file,
	// DIR means a directory of that name, and any other pointer is the contents of a file.
	o.dat = dat == nullptr || dat == BARE ? DATNONE : dat == DIR ? DATDIR : DATFILE;
	// This is what separates BARE from nullptr once both have become DATNONE: only with bare set
	// are the installed tables out of reach too.
	o.bare = dat == BARE;
	// data is a std::string, and building one from a null pointer is undefined, so it is filled
	// only when dat really points at contents.
	if (o.dat == DATFILE)
		o.data = dat;
	// Each run gets these three, whether it names them or not, so a row can say -f other.dat
	// without any set-up. The names are plain because the rows expect them to appear so in
	// messages and headings, as in "WIRE GAGE 12 (figs.dat, copper, solid)".
	o.files = {{"other.dat", OTHER}, {"w101.dat", W101}, {"figs.dat", FIGS}};
	return o;
}

// runall -- every case run and checked whole.
template <std::size_t N> static void runall(const clicase (&cases)[N])
{
	// The array is taken by reference, so N is its length and a new row is run without changing
	// any count.
	for (const auto &c : cases) {
		// The trace is the way to find the row, because a failure inside check carries the same
		// source position for each of them.
		SCOPED_TRACE(argline(c.args) + " input=" + c.in);
		// Fresh options for each row, so that nothing set for one row, such as bare or a directory
		// in place of GAGE.DAT, is carried into the next.
		gageopts o = optsfor(c.dat);
		o.args = c.args;
		o.input = c.in;
		gagerun r;
		// A run that could not be set up ends the whole table, since its results would mean
		// nothing. A wrong answer does not: check goes on to the next row.
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// A copy, because the table is const and the marker has to be filled in.
		std::string err = c.err;
		// The directory is known only from the finished run, in r.share, so the expected text is
		// completed here and not in the table.
		std::size_t at = err.find("@SHARE@");
		// Only the first marker is replaced, so a message can hold one; 7 is the length of
		// "@SHARE@". "cannot open @SHARE@/screw.dat" becomes a message with the real directory in
		// it.
		if (at != std::string::npos)
			err.replace(at, 7, r.share);
		// Reached for usage errors and file errors too: those are ordinary results, and rungage
		// returning true says only that the program ran.
		check(r, c.out, err, c.status);
	}
}

// Covers size, closest, list, -f, the dialogue, help and usage errors in one table, because they
// share how options, data files and exit statuses work.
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

// The rows fix the line rules: an empty line is a query of its own, a carriage return and outer
// spaces are dropped so " 16\r" is 16, and a last line without a newline still counts. Numbers
// start at 1 with the first line of input, arguments not counted, so in "10\n\nzz\n16\n" the miss
// zz is stdin:3.
TEST(Commands, StandardInput)
{
	runall(STDIN);
}

// Gives the whole file, or an empty string when it cannot be opened. The two cannot be told apart
// by the result, so the tests that parse GAGE.DAT check first that it is not empty.
static std::string slurp(const std::string &path)
{
	std::string data;
	// Binary mode and counted appends keep each byte, NULs included. The install tree tests depend
	// on that, because they copy the executable through this function.
	std::FILE *f = std::fopen(path.c_str(), "rb");
	if (f == nullptr)
		return data;
	char buf[4096];
	size_t n;
	// fread returns 0 both at the end and on an error, so a failed read gives what was read up to
	// then.
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		data.append(buf, n);
	std::fclose(f);
	return data;
}

// shippedrun -- gage on args (and standard input) in a directory holding the shipped GAGE.DAT.
static gagerun shippedrun(const std::vector<std::string> &args, const std::string &input = "")
{
	// Read on the first call and kept, because the bulk test calls this once for each line it
	// asks. optsfor gets a pointer into it and copies the text into the options, so runs do not
	// share data.
	static const std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	gageopts o = optsfor(dat.c_str());
	o.args = args;
	o.input = input;
	gagerun r;
	// EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
	// function that returns one. The caller gets the failed run and fails again on its contents.
	EXPECT_TRUE(rungage(o, &r)) << r.err;
	return r;
}

// info on standard input answers every line byte for byte as info answers it alone on the
// command line, though each entry's block is made once a run and kept: every entry of each
// table asked twice, in two orders, with shop spellings, designations that name another
// system (their own figures), misses, a material, a temperature and --mm.
TEST(Commands, InfoInBulkIsTheOneLineAnswers)
{
	// Each entry gives one table under one set of options, so an answer that was kept from an
	// earlier question but depends on the material, the temperature or --mm would show up as a
	// difference.
	static const struct {
		// The word "info" must be an element of its own, because the loop below finds it by
		// comparing whole elements.
		std::vector<std::string>
		        opts; // then the designations ("list" for "info": the names)
		// These reach what the listing cannot: spellings that lead to an entry already asked, as
		// #10 does for 10, designations with their own system, as 10 swg, and misses such as 41 or
		// 10a. Each must be one that fails as an argument with the same status as on standard
		// input. A wrong kind would not fit: size gives 2 for "16 msg" as an argument and 1 for it
		// as a line.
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
		// The same options with list in place of info, so {"--mm", "info", "drill"} becomes
		// {"--mm", "list", "drill"} and the names come from the very table that info will read.
		std::vector<std::string> listing = run.opts;
		for (auto &a : listing)
			if (a == "info")
				a = "list";
		SCOPED_TRACE(argline(run.opts));
		// gage itself supplies the designations, so the test follows the shipped tables when rows
		// are added to them.
		gagerun names = shippedrun(listing);
		ASSERT_EQ(0, names.status) << names.err;
		std::vector<std::string> table;
		// Takes the text before the first tab of each line: "10\t0.1019\t2.588" gives "10". The
		// listing has to end in a newline, because the position for the next round is taken from
		// the newline found.
		for (std::size_t at = 0; at < names.out.size();) {
			std::size_t end = names.out.find('\n', at);
			table.push_back(names.out.substr(at, names.out.find('\t', at) - at));
			at = end + 1;
		}
		// Guards against a listing that was read wrongly and would leave almost nothing to
		// compare. The smallest table used here, screw, has 13 rows.
		ASSERT_GT(table.size(), 10U);
		// The table forwards, then backwards, then the extra lines twice. An entry is so asked
		// again at different distances, the last one immediately and the first one after the whole
		// table. For screw that makes 13 + 13 + 2 + 2 = 30 lines.
		std::vector<std::string> lines = table;
		lines.insert(lines.end(), table.rbegin(), table.rend());
		lines.insert(lines.end(), run.more.begin(), run.more.end());
		lines.insert(lines.end(), run.more.begin(), run.more.end());
		// These gather what one bulk run should print, line by line from separate runs, while
		// input gathers the same lines for the bulk run itself.
		std::string input, out, err;
		int status = 0, n = 0;
		for (const std::string &line : lines) {
			input += line + "\n";
			// One process for each line, with the designation as the last argument. This is the
			// slow and plain way that the bulk answer is measured against.
			std::vector<std::string> args = run.opts;
			args.push_back(line);
			gagerun one = shippedrun(args);
			// Blocks are separated by an empty line, placed before each block but the first. A
			// miss prints nothing on standard output and so adds no separator either, which keeps
			// two blocks around a miss one line apart.
			if (!one.out.empty())
				out += (out.empty() ? "" : "\n") + one.out;
			// Counts misses too, because the number in a message is that of the input line and not
			// of the answer.
			n++;
			if (one.err.rfind("gage: ", 0) == 0) // named by its line of standard input
				one.err.insert(6, "stdin:" + std::to_string(n) + ": ");
			err += one.err;
			// The bulk run ends with the worst status of its lines, so one miss among many answers
			// makes it 1.
			status = std::max(status, one.status);
		}
		// The same options with "-" as the last argument, the only place where it means standard
		// input.
		std::vector<std::string> args = run.opts;
		args.emplace_back("-");
		// A single process answers the whole list, so check sees both the text of repeated entries
		// and their order.
		gagerun bulk = shippedrun(args, input);
		check(bulk, out, err, status);
	}
}

// nanoinches -- a data file's size text ("0.080808086", "0.1019") in billionths of an inch.
static long long nanoinches(const std::string &text)
{
	// The text must hold a decimal point, since both halves are cut at its position.
	std::size_t dot = text.find('.');
	std::string frac = text.substr(dot + 1);
	// Exactly nine digits make the fraction a count of billionths: "0641" becomes "064100000",
	// which is 64100000, and "080808086" stays as it is. Digits after the ninth would be cut off.
	frac.resize(9, '0');
	// stoll reads decimal here although the text may begin with 0, so no digit is taken as octal.
	// Working in integers keeps this calculation free of the double rounding that it is meant to
	// check.
	return std::stoll(text.substr(0, dot)) * 1000000000LL + std::stoll(frac);
}

// Every row of the shipped tables: inches are the stored size rounded half up to 4 decimals
// (so the AWG rows, stored to 9, print as they always have), millimetres the stored size x
// 25.4 rounded half up to 3, both worked out here in whole billionths of an inch from the
// text of GAGE.DAT.
TEST(Commands, MillimetresOfEveryShippedRow)
{
	// The expected figures are derived from the file's text and not through gage's own loader, so
	// an error in reading the table cannot appear on both sides.
	std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	ASSERT_FALSE(dat.empty());
	std::vector<std::string> rows[2]; // "designation\tinches\tmm" for wire, sheet
	// Index into rows, 0 for wire until the xx line and 1 for sheet after it. The array has two
	// places, so the file may hold one such line.
	int section = 0;
	// Steps from newline to newline, so the file has to end with one.
	for (size_t at = 0; at < dat.size();) {
		size_t end = dat.find('\n', at);
		std::string line = dat.substr(at, end - at);
		at = end + 1;
		// Only the beginning is compared. The xx line itself is then skipped below because it has
		// no comma.
		if (line.rfind("xx", 0) == 0)
			section++;
		size_t comma = line.find(',');
		// The order matters: line[0] is looked at only when the line is known not to be empty.
		// Comment lines start with a semicolon and may contain commas, so they need a test of
		// their own.
		if (line.empty() || line[0] == ';' || comma == std::string::npos)
			continue;
		// What follows the comma is the size; the designation before it is kept as text, because
		// 0000 and 0 are different gauges.
		long long n = nanoinches(line.substr(comma + 1));
		// AWG 12 is stored as 0.080808086, so n is 80808086; adding half a step gives 80858086,
		// and the division leaves 808, printed as 0.0808.
		long long tenk = (n + 50000) / 100000;           // inches x 10000, half up
		// A billionth of an inch is 25.4 billionths of a millimetre, so thousandths of a
		// millimetre are n * 254 / 10000000. For AWG 12 that is 20525253844 plus the half step,
		// divided down to 2053, printed as 2.053. The product needs long long, being far past 32
		// bits.
		long long thou = (n * 254 + 5000000) / 10000000; // mm x 1000, half up
		char text[64];
		// The part after the point is padded with zeros: 641 ten-thousandths must print as 0.0641
		// and not as 0.641.
		std::snprintf(text, sizeof text, "\t%lld.%04lld\t%lld.%03lld", tenk / 10000,
		              tenk % 10000, thou / 1000, thou % 1000);
		// The row has the form of list's piped output, for example "12\t0.0808\t2.053", so it can
		// be compared as it is and cut apart again below.
		rows[section].push_back(line.substr(0, comma) + text);
	}
	// AWG runs from 0000 to 40, which is 4 + 40 rows, and the sheet table from 3 to 38, which is
	// 36. Without these counts a parser that skipped rows would still produce a matching but
	// shorter list of names.
	ASSERT_EQ(44u, rows[0].size());
	ASSERT_EQ(36u, rows[1].size());
	// The one-letter forms of wire and sheet, used both as gage's argument and to choose the
	// expected rows.
	for (const char *material : {"w", "s"}) {
		SCOPED_TRACE(material);
		const std::vector<std::string> &want = rows[material[0] == 's' ? 1 : 0];
		gageopts o;
		o.data = dat;
		// list is the first half of the check and proves the rounding and the order of the rows at
		// once.
		o.args = {"list", material};
		gagerun list;
		ASSERT_TRUE(rungage(o, &list)) << list.err;
		ASSERT_EQ(0, list.status);
		// Three texts are cut from the same rows: the whole line, the designation before the first
		// tab and the millimetres after the last one.
		std::string wantlist, names, wantmm;
		for (const std::string &r : want) {
			wantlist += r + "\n";
			names += r.substr(0, r.find('\t')) + "\n";
			wantmm += r.substr(r.rfind('\t') + 1) + "\n";
		}
		EXPECT_EQ(wantlist, list.out);
		// The second half asks for each designation through standard input, so a row that is
		// listed but cannot be looked up is caught. -t reduces each answer to the number, which
		// must equal the millimetre column of list.
		o.args = {"--mm", "-t", "size", material, "-"};
		o.input = names;
		gagerun size;
		ASSERT_TRUE(rungage(o, &size)) << size.err;
		EXPECT_EQ(wantmm, size.out);
		// Status 0 means that not one designation missed.
		EXPECT_EQ(0, size.status);
	}
}

// The size lines of AWG 12, kept as a macro so that they join with the literals around them. The
// figure after the nearest 64th is the fraction minus the size: 5/64 is 0.078125, less 0.080808 is
// -0.0027. The area in circular mils is the diameter in thousandths squared, 80.808 squared being
// 6530. 3.309 mm2 lies between the metric cables 2.5 and 4.
#define WIRE12                                                                                     \
	"  diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"       \
	"  area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or "  \
	"above\n"
// The solid wire at 20 C, the temperature info uses when --temp is not given. The stranded line of
// STRANDED12 is at 75 C, which is why the two resistances differ by more than the stranding. The
// weight follows from the area: 3.309 mm2 at 8.89 g/cm3 is about 29.41 kg/km.
#define COPPER12                                                                                   \
	"  resistance    1.588 ohm/1000 ft   5.211 ohm/km   (copper, 20 C)\n"                      \
	"  weight        19.77 lb/1000 ft    29.41 kg/km    (copper, 8.89 g/cm3)\n"
// Ends the weight line when no material was asked for: the weight is then the thickness times this
// figure, and 0.0598 in x 41.82 gives 2.501 lb/ft2. With --material, or for a system without this
// basis, the row shows a density in its place.
#define BASIS " (41.82 lb/ft2 per inch, the gauge's own basis)\n"
// what info adds for a conductor of the code's tables: 12 AWG stranded, its ampacity
#define STRANDED12                                                                                 \
	"  stranded      7 x 0.0300 in, 0.0920 in overall    1.980 ohm/1000 ft   6.496 ohm/km   "  \
	"(uncoated copper, 75 C)\n"
// Kept apart from COPPER12 because only rows that belong to the conductor tables have it. The same
// figures read through -f figs.dat print WIRE12 and COPPER12 alone.
#define CONDUCTOR12                                                                                \
	STRANDED12 "  ampacity      20 A at 60 C, 25 A at 75 C, 30 A at 90 C (copper); "           \
	           "protection at "                                                                \
	           "most 20 A\n"

// A std::string, so that rows can add it to literals and to TRYHELP. It stands above FIGURES
// because that table copies it while being initialised.
static const std::string MATERIALLINE =
        "gage: materials: steel, stainless, aluminium (aluminum), copper, brass, or a density in "
        "g/cm3 (0.5 to 25)\n";

// The tolerance line of MSG 16, which GAGE.DAT's 16 at msg's own size shares.
#define MSG16BAND                                                                                  \
	"  tolerance     hot rolled 0.0538 to 0.0658 in, cold rolled 0.0548 to 0.0648 in "         \
	"(published mill charts, width not stated)\n"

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

// The weights can be followed by hand: a 48 x 96 in sheet is 32 ft2, and at 2.501 lb/ft2 it weighs
// 80.03 lb, which 4ftx8ft must match. 4x8 is taken as inches and gives 0.5557 lb, with a warning
// that suggests feet but leaves the status at 0. Three pieces of 500 ft at 19.77 lb/1000 ft make
// 29.65 lb.
TEST(Commands, Figures)
{
	runall(FIGURES);
}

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
// Used for "12", for "12awg" and for input from a file of lines, because the heading shows the
// size in the table's own form and not as typed. 0000 likewise comes out as 4/0.
#define AMPS12                                                                                     \
	"AMPACITY OF WIRE GAGE 12 (copper) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 C; "           \
	"protection "                                                                              \
	"at most 20 A\n"
// Out and back over 100 ft is 200 ft, at 1.980 ohm/1000 ft for stranded copper at 75 C and 20 A:
// 0.2 x 1.980 x 20 = 7.920 V, which is 6.6 % of the default 120 V.
#define DROP12                                                                                     \
	"VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, "  \
	"6.600 % of 120 V\n"
// Two sizes are found independently and the larger conductor is used. 12 AWG carries the 20 A but
// drops 7.920 V, while 3 % of 120 V allows 3.6 V; 8 AWG drops 3.112 V and so decides.
#define CIRCUIT20                                                                                  \
	"CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper, 60 C terminals, at most 3 % "   \
	"drop\n"                                                                                   \
	"  by ampacity       12 AWG (20 A)\n"                                                      \
	"  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"                                           \
	"  use               8 AWG\n"

// Some rules show only in the figures. With --continuous the ampacity is sought for 25 A, which
// moves 12 AWG to 10, but the drop is still that of 20 A. Three phase uses the square root of 3 in
// place of 2, so 250 kcmil at 200 A over 100 ft drops 1.784 V. Under -t amps prints one usable
// figure: 1 AWG gives 110, its 60 C rating, 1/0 gives 150, its 75 C rating, and 18 gives 7, the
// limit of its protection.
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
         "  ampacity      27.3 A at 90 C (copper, 40 C ambient); protection at most 20 A\n",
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
         "AMPACITY OF WIRE GAGE 12 (copper, 40 C ambient) = 16.4 A at 60 C, 22.0 A at 75 C, 27.3 A "
         "at 90 C; protection at most 20 A\n"
         "AMPACITY OF WIRE GAGE 18 (copper, 40 C ambient) = 12.7 A at 90 C; protection at most 7 "
         "A\n"
         "AMPACITY OF WIRE GAGE 4/0 (copper, 40 C ambient) = 159.9 A at 60 C, 202.4 A at 75 C, "
         "236.6 A at 90 C\n",
         "",
         0},
        {{"--ambient", "25", "--rating", "75", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper, 25 C ambient) = 26.2 A at 75 C; protection at most 20 "
         "A\n",
         "",
         0},
        {{"--ambient", "60", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper, 60 C ambient) = - at 60 C, 14.5 A at 75 C, 21.3 A at "
         "90 C; protection at most 20 A\n",
         "",
         0},
        {{"--ambient", "30", "amps", "12"},
         nullptr,
         "",
         "AMPACITY OF WIRE GAGE 12 (copper, 30 C ambient) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 "
         "C; protection at most 20 A\n",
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
         "16.4\n"
         "7\n"
         "132.0\n",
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
         "\n"
         "87.0\n",
         "gage: \"12\": no ampacity for 12 AWG at 60 C in 60 C ambient: the conductor's rating is "
         "exceeded\n",
         1},
        {{"--rating", "60", "amps", "18"},
         nullptr,
         "",
         "",
         "gage: \"18\": no ampacity for 18 AWG at 60 C: the table gives 90 C only\n",
         1},
        {{"amps", "1250kcmil", "7", "450kcmil", "250", "abc"},
         nullptr,
         "",
         "",
         "gage: \"1250kcmil\": no ampacity for 1250 kcmil: the ampacity table ends at 1000 kcmil\n"
         "gage: \"7\": no conductor of this size in the table; its AWG sizes are 18, 16, 14, 12, "
         "10, 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, then kcmil from 250 to 2000\n"
         "gage: \"450kcmil\": no conductor of this size in the table; its kcmil sizes are 250, "
         "300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750, 2000\n"
         "gage: GAGE 250 NOT FOUND; did you mean 250kcmil?\n"
         "gage: GAGE abc NOT FOUND\n",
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
         "",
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
        {{"-t", "circuit", "20A", "100ft"}, nullptr, "", "8\n", "", 0},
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
         "CIRCUIT 20 A continuous (125 %: 25 A), 100 ft one way, 120 V single phase, copper, 60 C "
         "terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (30 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n",
         "",
         0},
        {{"circuit", "150A", "100ft"},
         nullptr,
         "",
         "CIRCUIT 150 A, 100 ft one way, 120 V single phase, copper, 75 C terminals (60 C for 1 "
         "AWG and smaller), at most 3 % drop\n"
         "  by ampacity       1/0 AWG (150 A)\n"
         "  by voltage drop   2/0 AWG (2.901 V, 2.418 %)\n"
         "  use               2/0 AWG\n",
         "",
         0},
        {{"-t", "circuit", "300A", "50ft"}, nullptr, "", "350kcmil\n", "", 0},
        {{"circuit", "400A", "300ft", "--material", "aluminium", "--phase", "3", "--volts", "480"},
         nullptr,
         "",
         "CIRCUIT 400 A, 300 ft one way, 480 V three phase, aluminium, 75 C terminals (60 C for 1 "
         "AWG and smaller), at most 3 % drop\n"
         "  by ampacity       900 kcmil (425 A, provisional)\n"
         "  by voltage drop   350 kcmil (12.57 V, 2.620 %)\n"
         "  use               900 kcmil\n",
         "",
         0},
        {{"circuit", "5A", "10ft"},
         nullptr,
         "",
         "CIRCUIT 5 A, 10 ft one way, 120 V single phase, copper, 60 C terminals, at most 3 % "
         "drop\n"
         "  by ampacity       14 AWG (15 A)\n"
         "  by voltage drop   14 AWG (0.3140 V, 0.2617 %)\n"
         "  use               14 AWG\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "--material", "aluminium"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 120 V single phase, aluminium, 60 C terminals, at most 3 % "
         "drop\n"
         "  by ampacity       10 AWG (25 A)\n"
         "  by voltage drop   6 AWG (3.232 V, 2.693 %)\n"
         "  use               6 AWG\n",
         "",
         0},
        {{"circuit", "20A", "100ft", "--rating", "90", "--ambient", "40", "--solid", "--coated",
          "--temp", "90", "--drop", "5", "--volts", "240", "--phase", "3"},
         nullptr,
         "",
         "CIRCUIT 20 A, 100 ft one way, 240 V three phase, coated copper, 90 C terminals, at most "
         "5 % drop, 40 C ambient, solid up to 8 AWG, conductor at 90 C\n"
         "  by ampacity       12 AWG (27.3 A; protection at most 20 A)\n"
         "  by voltage drop   14 AWG (11.59 V, 4.827 %)\n"
         "  use               12 AWG\n",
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
               "85"),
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
         usage("ambiguous option: --d (--dpi, --drop)"),
         2},
        {{"--cont", "circuit", "20A", "100ft"},
         nullptr,
         "",
         "CIRCUIT 20 A continuous (125 %: 25 A), 100 ft one way, 120 V single phase, copper, 60 C "
         "terminals, at most 3 % drop\n"
         "  by ampacity       10 AWG (30 A)\n"
         "  by voltage drop   8 AWG (3.112 V, 2.593 %)\n"
         "  use               8 AWG\n",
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

// Rows that read only the conductor tables pass nullptr and so also prove that no GAGE.DAT is
// needed. The info rows keep FIGS or FIX, because whether a GAGE.DAT row counts as a conductor
// depends on its size being awg's: 16 stored as 0.0508 gets no ampacity line.
TEST(Commands, Conductors)
{
	runall(CONDUCTORS);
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

// Goes through the question-and-answer dialogue and not a command, so the prompts are compared
// together with the sizes.
TEST(Dialogue, AwgSizesAsEver)
{
	// No args are set: run without arguments gage asks its questions on standard input.
	gageopts o;
	o.data = slurp(GAGE_SRCDIR "/GAGE.DAT");
	// slurp gives an empty string for a file it cannot open. Stopping here says so once, where the
	// loop would fail for each gauge.
	ASSERT_FALSE(o.data.empty());
	// One run for each of the 44 gauges, since the dialogue answers one question and ends.
	for (const char *row : AWG4) {
		// Each entry is a designation and a size with one space between them, cut apart here.
		std::string r = row, name = r.substr(0, r.find(' '));
		SCOPED_TRACE(name);
		// The first two answers are empty and take the defaults in square brackets, wire and size;
		// the third is the designation.
		o.input = "\n\n" + name + "\n";
		gagerun run;
		ASSERT_TRUE(rungage(o, &run)) << run.err;
		// Standard input is not echoed, so the answer follows directly after the prompt on the
		// same line. 44,36 are the row counts of the shipped GAGE.DAT.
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
	// The shipped file is needed here, because the rounded sizes in FIX or AWG4 would not show the
	// difference.
	gageopts o;
	o.data = slurp(GAGE_SRCDIR "/GAGE.DAT");
	// An empty line for wire, g to find a gauge, then the thickness. The distances are 0.020100757
	// - 0.019 = 0.001100757 for 24 and 0.019 - 0.017900241 = 0.001099759 for 25, so 25 wins by a
	// millionth of an inch.
	o.input = "\ng\n0.019\n";
	gagerun run;
	ASSERT_TRUE(rungage(o, &run)) << run.err;
	// The size is still printed with 4 decimals, so the output looks like a tie although the
	// comparison behind it was not one.
	EXPECT_EQ(HEAD("44,36") "Thickness [0.1 in] ? CLOSEST WIRE GAGE = 25 WITH SIZE 0.0179 in\n",
	          run.out);
}

// The shipped systems, from the source tree's data/ (the binary runs from its build tree).
static const std::string GALV16 = "SIZE OF SHEET GAGE 16 = 0.0635 in\n";

// systemslist: the two lines after an error about a system's name.
static std::string systemslist()
{
	// Writes the names in the order of the systems table, the order that also settles ties in
	// identify. A new system has to be added here as well, and in the messages that rows spell out
	// for themselves.
	return "gage: gauge systems: awg, msg, galvanized, stainless, aluminium, swg, bwg, "
	       "steelwire, musicwire, drill, fraction, metric, screw\n" +
	       std::string(TRYHELP) + "\n";
}

// GALV16 in these rows is the string above; a macro of the same name is defined further down and
// takes over from there on. The counts in HEAD tell which table was loaded: galvanized 8 to 32 is
// 25 rows beside FIX's 3 wires, and swg 0000000 to 50 is 57 beside bwg's 41. Differences are
// compared as decimals, so 0.045 ranks swg 0.0480 before bwg 0.0420, both 0.0030 away, by the
// order of the systems.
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

// Many rows differ only in how a thickness is typed, as 0.045, 1.143mm, 9/200 and 2025cmil, and
// expect identical output. Changing one expected block there means changing the others too.
TEST(Systems, Runs)
{
	runall(SYSTEMRUNS);
}

// tap: the blocks of the tables' threads, as the wall chart gives them
#define TAP1420                                                                                    \
	"THREAD 1/4-20 UNC  (major 0.2500 in, 20 threads per inch)\n"                              \
	"  tap drill     #7      0.2010 in    5.105 mm    75 % thread\n"                           \
	"  metric drill  5.1 mm  0.2008 in                76 % thread\n"                           \
	"  clearance     close 17/64 (0.2656 in), free 9/32 (0.2813 in)\n"
// Metric threads have no separate metric drill line, as the tap drill is one already. The
// percentage follows from the usual formula: (6 - 5.0) / (1.299 x 1) is 77 %. TAP1420 gives 75 %
// in the same way, from 0.049 in of cut at 20 threads per inch.
#define TAPM6                                                                                      \
	"THREAD M6 x 1 coarse  (major 6.000 mm, pitch 1 mm)\n"                                     \
	"  tap drill     5.0 mm  0.1969 in    77 % thread\n"                                       \
	"  clearance     fine 6.4 mm, medium 6.6 mm, coarse 7.0 mm (ISO 273)\n"

// Every way a thread is written, each answered with its tap drill alone (-t).
static const struct {
	// Holds only what varies; the test puts "-t tap" in front. Rows with one thread split over
	// several arguments check that the words are joined, and {"5/16-18", "3/8-16", "M8"} checks
	// that separate threads are not.
	std::vector<std::string> args; // after "-t tap"
	// The form of the name tells the series: "#7" is a number drill, "F" a letter, "5/16" a
	// fraction and "5.0mm" metric.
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

// Spelling is tested apart from the full blocks of TAPRUNS, so a change in the layout of a block
// does not touch these rows.
TEST(Tap, Spellings)
{
	for (const auto &c : TAPSPELLINGS) {
		SCOPED_TRACE(argline(c.args));
		// No GAGE.DAT: the thread tables are found among the installed files.
		gageopts o = optsfor(nullptr);
		o.args = {"-t", "tap"};
		// Appends the row's words as separate arguments, exactly as a shell would pass them.
		o.args.insert(o.args.end(), c.args.begin(), c.args.end());
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// Requires an empty stderr and status 0, so a spelling that is answered but warned about
		// fails as well.
		check(r, c.drills, "", 0);
	}
}

// Threads outside the tables follow a rule that the messages let one trace. For metric threads it
// is the diameter minus the pitch: M6x0.5 gives 5.5 mm and M1x1 gives 0, which is refused. The
// inch figures fit the diameter minus about 0.974 divided by the threads per inch: 2-4.5 gives 2 -
// 0.2165 = 1.7835 in. The nearest drill to that size is then taken, or an error says why none will
// do.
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
         "  metric drill  25.0 mm  0.9843 in                76 % thread\n",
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
         "  metric drill  3.1 mm  0.1220 in                71 % thread\n",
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

// A miss is an answer on standard output, as with size, while a pitch that no drill suits is an
// error on stderr; both lead to status 1. Under -t both leave an empty line in the output.
TEST(Tap, Runs)
{
	runall(TAPRUNS);
}

// list: each drill series on its own, whole and in order; drill is the number and letter drills
TEST(Systems, DrillSeriesListed)
{
	// Only a few rows of each series are spelled out: the ends, and places where the form of the
	// name or the rounding changes.
	static const struct {
		// One system's name each, since the kind word drill lists just the number and letter
		// drills.
		const char *table;
		// 80 numbers and 26 letters make 106. The fractions run in 64ths up to 1-1/2, which is 96.
		std::size_t rows;
		// In fraction, row k holds (k + 1)/64 in lowest terms: row 33 is 34/64 = 17/32 and row 70
		// is 71/64 = 1-7/64. 17/32 is 0.53125 and has to print as 0.5313, rounded half up.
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
		// Collects complete lines only; text after the last newline would be left out and would
		// then show in the count.
		for (std::size_t at = 0, nl; (nl = r.out.find('\n', at)) != std::string::npos;
		     at = nl + 1)
			lines.push_back(r.out.substr(at, nl - at));
		// ASSERT, because the samples index into lines and the last of them is the final row, 105
		// of 106 for example.
		ASSERT_EQ(c.rows, lines.size());
		for (const auto &sample : c.samples)
			EXPECT_EQ(sample.second, lines[sample.first]);
	}
}

// The whole table of systems as tab-separated columns: name, kinds, range, description and file.
// The order of these lines is what "systems order" means in the tie rules of the other tests.
TEST(Systems, Listed)
{
	gageopts o = optsfor(nullptr);
	// Piped, the path column is there without -l; on a terminal it is shown only with -l.
	o.args = {"systems"};
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	// the build tree's share/torvanel, beside its bin/ as in an install tree
	std::string bin = gagebin();
	// Cuts the file name off and leaves the directory of the binary, from which the shared tables
	// are reached by going up one level.
	bin.erase(bin.rfind('/'));
	char real[PATH_MAX];
	// The expected paths have no ".." in them, so the directory is resolved before it is compared.
	// realpath also fails when the directory does not exist, which stops the test here with a
	// clear cause.
	ASSERT_NE(nullptr, realpath((bin + "/../share/torvanel").c_str(), real));
	// The separator is added once here, so each file name below can be appended directly.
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

// True only when the file was written completely and has the given mode. The callers wrap it in
// ASSERT_TRUE, because a half-made install tree would produce misleading failures.
static bool writefile(const std::string &path, const std::string &data, mode_t mode)
{
	std::FILE *f = std::fopen(path.c_str(), "wb");
	if (f == nullptr)
		return false;
	// An empty string gives 0 == 0 and counts as success, so empty files can be made.
	bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
	// fclose stands first, so the file is closed even after a short write, and its result is used
	// because buffered data may fail only then. chmod sets the mode exactly, where the mode of a
	// newly created file would be cut by the umask.
	return std::fclose(f) == 0 && ok && chmod(path.c_str(), mode) == 0;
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
	// An array and not a pointer to a literal, since mkdtemp writes the chosen name into it.
	char tmpl[] = "/tmp/gage-prefix.XXXXXX";
	ASSERT_NE(nullptr, mkdtemp(tmpl));
	std::string p = tmpl;
	// Kept in step with p, because the expected messages name files by this directory.
	std::string share = p + "/share/torvanel";
	// mkdir makes one level at a time, so the parents come before share/torvanel.
	ASSERT_EQ(0, mkdir((p + "/bin").c_str(), 0755));
	ASSERT_EQ(0, mkdir((p + "/share").c_str(), 0755));
	ASSERT_EQ(0, mkdir(share.c_str(), 0755));
	// A real copy with the execute bit: the program has to find its tables from where it lies, and
	// a copy in this tree must not find those of the build tree.
	ASSERT_TRUE(writefile(p + "/bin/gage", slurp(gagebin()), 0755));
	ASSERT_TRUE(writefile(share + "/GAGE.DAT", FIX, 0644));
	// The only system file in the tree. awg can therefore be listed with its single row, while swg
	// and the conductor tables have to be reported as absent by path.
	ASSERT_TRUE(writefile(share + "/awg.dat", "10,0.1019\n", 0644));

	// The same runs twice, first where the tree was made and then after it was renamed, so a path
	// fixed at build time would fail in the second round. The order of the two matters, as the
	// second round moves the tree for good.
	for (const char *where : {"", "moved"}) {
		SCOPED_TRACE(where);
		if (where[0] != '\0') {
			std::string q = p + "-moved";
			// Both p and share must follow the move before RUNS is built, because the messages and
			// o.bin are made from them.
			ASSERT_EQ(0, rename(p.c_str(), q.c_str()));
			p = q;
			share = p + "/share/torvanel";
		}
		// Built inside the loop, so that its strings hold the directory of this round.
		const struct {
			// nullptr leaves the installed GAGE.DAT to answer, OTHER must win over it, and DIR
			// must fail and not fall back on it: a GAGE.DAT that exists but cannot be read is an
			// error.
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
		// Unlike runall this needs its own program path, and its texts are already complete,
		// without @SHARE@.
		for (const auto &c : RUNS) {
			SCOPED_TRACE(argline(c.args));
			gageopts o = optsfor(c.dat);
			// Starts the copy inside the tree in place of the build tree's binary.
			o.bin = p + "/bin/gage";
			o.args = c.args;
			// Given to each run but meant for the one without arguments: sheet, the default
			// question for a size, then gauge 10. The commands here have no "-" and do not ask for
			// it.
			o.input = "s\n\n10\n";
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			check(r, c.out, c.err, c.status);
		}
	}
	// p names the renamed tree by now, so this removes the one that exists.
	droprundir(p);
}

// onterminal -- gage run with args on a pseudo-terminal of its own in a fresh directory
// holding dat as GAGE.DAT; all it wrote (the terminal turns "\n" into "\r\n") and its status.
static bool onterminal(const std::vector<std::string> &args, const char *dat, std::string *out,
                       int *status)
{
	// The caller gives only the contents of GAGE.DAT. The side files of optsfor are not put here,
	// so terminal cases cannot use -f other.dat.
	std::string dir;
	if (!makerundir(DATFILE, dat, &dir))
		return false;
	// The first element is the program's name by convention. The casts are needed because execv
	// takes pointers to non-const char; the strings themselves are not written to.
	std::vector<char *> argv{const_cast<char *>("gage")};
	for (const auto &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	// execv finds the end of the list by this null pointer. The list is finished before the fork,
	// so the child has nothing to allocate.
	argv.push_back(nullptr);
	int master;
	// Joins the child's three standard streams to a new pseudo-terminal, which is what makes gage
	// choose its layout for a person. No window size is given, so width has to come from COLUMNS
	// or from the fallback.
	pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
	if (pid == 0) {
		// The child changes directory first, so that gage finds the GAGE.DAT made for this run.
		if (chdir(dir.c_str()) == 0)
			execv(gagebin(), argv.data());
		// Reached only when chdir or execv failed. _exit leaves without running the exit handlers
		// or flushing the buffers inherited from the test program, which would otherwise print its
		// output twice; 127 then fails the status checks of the callers.
		_exit(127);
	}
	if (pid < 0) {
		// No child exists at this point, so the directory is the only thing to clean up.
		droprundir(dir);
		return false;
	}
	char buf[4096];
	ssize_t n;
	// Reads until the terminal is closed and only then waits. The other order could hang, as a
	// child with more output than the terminal's buffer holds would wait for a reader.
	while ((n = read(master, buf, sizeof buf)) > 0) // EIO once gage has gone
		out->append(buf, static_cast<size_t>(n));
	close(master);
	// status is left in waitpid's raw form, so the callers take it apart with WIFEXITED and
	// WEXITSTATUS.
	bool ok = waitpid(pid, status, 0) == pid;
	droprundir(dir);
	return ok;
}

// For a person: aligned columns under a header, and nothing of the dialogue's screen set-up.
TEST(Terminal, ListAndIdentifyAlign)
{
	// One gauge with a two-digit size in millimetres and one with a single digit, so the alignment
	// to the right can be seen. The sheet table has one row, which gives a narrower column.
	static const char DAT[] = "0000,0.4600\n10,0.1019\nxx\n7,0.1793\n";
	// Piped output has tabs and no header; here the columns are padded to their widest entry. "MM"
	// stands one place further left in the sheet list because 4.554 is a character shorter than
	// 11.684.
	const struct {
		std::vector<std::string> args;
		// Each line ends in "\r\n", which the terminal makes out of gage's newline. With -t the
		// output keeps its tab even on a terminal.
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
		// ASSERT, since without a finished run both out and status are meaningless.
		ASSERT_TRUE(onterminal(c.args, DAT, &out, &status));
		EXPECT_EQ(c.out, out);
		// The raw status is printed on failure, because a signal or 127 from the child would
		// otherwise look the same as an ordinary error.
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
	}
}

// systems on a terminal fits its width (COLUMNS, else the terminal's, else 80), the file
// only with -l; its rows stay whole, the description wrapped under its column.
TEST(Systems, OnTerminal)
{
	// The cases walk through the sources of the width: none at all, a usable COLUMNS, one that is
	// no number, and one too small to hold the table.
	const struct {
		// Set in the environment of the test program, which the child inherits.
		const char *columns; // nullptr: unset, and the pseudo-terminal tells no width
		// With the path on the line the row is not fitted to any width, so these cases have no
		// limit to check.
		bool longform;
		// 0 means no limit. The first three columns take 12 + 13 + 15 = 40 places and the
		// description keeps at least 20, so for a width of 30 the lines are at most 60 long and
		// the limit is 61.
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
		// The variable is removed when the case has none, because the shell that started the tests
		// may have set it.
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
		// Cleared before the first ASSERT can leave the test, so that later terminal tests do not
		// inherit a width.
		unsetenv("COLUMNS");
		ASSERT_TRUE(ran);
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
		// No tab may remain: a leftover one would move the columns by an amount that depends on
		// the terminal.
		EXPECT_EQ(std::string::npos, out.find('\t'));
		// Must stand at the very start, so it also proves that no header or screen set-up comes
		// before the first row.
		EXPECT_EQ(0u,
		          out.find("awg         wire         0000 to 40     American Wire Gauge"));
		// The path may appear only in the long form, whatever the width.
		EXPECT_EQ(c.longform, out.find("share/torvanel/awg.dat") != std::string::npos)
		        << out;
		// Goes through the lines by their "\r\n" and counts as rows those that do not begin with a
		// space, since the continuation of a description is indented under its column.
		std::size_t rows = 0, at = 0, next;
		for (; (next = out.find("\r\n", at)) != std::string::npos; at = next + 2) {
			std::string line = out.substr(at, next - at);
			// The ends of lines are cut off already, so the size compared is the number of
			// characters on the screen.
			if (c.fit > 0) {
				EXPECT_LT(line.size(), c.fit) << line;
			}
			if (line[0] != ' ')
				rows++;
		}
		// One row for each system, which shows that wrapping neither lost a row nor began a
		// continuation at the margin.
		EXPECT_EQ(static_cast<std::size_t>(NSYSTEMS), rows);
		// the widest description is on one line where the screen is wide enough
		EXPECT_EQ(c.fit == 200,
		          out.find("music (piano) wire gauge, thicker as the number rises") !=
		                  std::string::npos);
	}
}

// Output nobody can take is a failure that says so, never a success, in every command.
static const struct {
	// Only for the trace; it says which of the ways to lose the output was in use.
	const char *what;
	// A plain function pointer, which a lambda converts to when it captures nothing. It changes
	// options that are otherwise complete.
	void (*sink)(gageopts *o);
	// The system's own text for the error, since gage's message ends with it.
	const char *reason;
} SINKS[] = {
        {"stdout on /dev/full", [](gageopts *o) { o->outpath = "/dev/full"; },
         "No space left on device"},
        {"stdout closed", [](gageopts *o) { o->outclosed = true; }, "Bad file descriptor"},
        {"reader gone, SIGPIPE ignored",
         [](gageopts *o) {
	         // With the reader gone a write raises SIGPIPE, which normally ends the process before
	         // it can report anything. Ignoring the signal turns the same event into an EPIPE
	         // error that gage can name.
	         o->outgone = true;
	         o->ignorepipe = true;
         },
         "Broken pipe"},
};

TEST(Commands, WriteError)
{
	// One run for each way of producing output, help and version included, as they print by paths
	// of their own. None is an empty list, which args.back() below relies on.
	const std::vector<std::vector<std::string>> RUNS = {
	        {"size", "w", "10"}, {"-t", "closest", "w", "-"}, {"list", "w"},
	        {"systems"},         {"identify", "0.064"},       {"--help"},
	        {"--version"},
	};
	// 100000 lines of 5 bytes are 500000 bytes, much more than one buffer, so stopping early can
	// be told from having read the whole input.
	std::string lines;
	for (int i = 0; i < 100000; i++)
		lines += "0.05\n";
	for (const auto &sink : SINKS)
		for (const auto &args : RUNS) {
			SCOPED_TRACE(std::string(sink.what) + ": " + argline(args));
			gageopts o = optsfor(FIX);
			o.args = args;
			o.input = lines;
			// Applied last, on top of the ordinary options of the run.
			sink.sink(&o);
			gagerun r;
			ASSERT_TRUE(rungage(o, &r)) << r.err;
			// Status 1 and no signal: each command has to notice the failed write itself. The
			// message must come once, however many answers were lost.
			EXPECT_EQ(1, r.status);
			EXPECT_EQ(0, r.sig);
			EXPECT_EQ(std::string("gage: write error: ") + sink.reason + "\n", r.err);
			// answers that are lost end the reading of more queries
			if (args.back() == "-") {
				// inpos must lie in the first 250000 bytes. The rest of the input may stay unread,
				// since its answers could not be delivered either.
				EXPECT_LT(r.inpos, static_cast<long>(lines.size()) / 2);
			}
		}
	{
		// The counterpart of the third sink: SIGPIPE keeps its default action, so the process is
		// to die by the signal and print nothing, as is usual for a program in a pipeline.
		SCOPED_TRACE("reader gone: SIGPIPE's default, quietly");
		gageopts o = optsfor(FIX);
		o.args = {"list", "w"};
		o.outgone = true;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// Looked at directly and not through check, which demands that no signal ended the run.
		EXPECT_EQ(SIGPIPE, r.sig);
		EXPECT_EQ("", r.err);
	}
}

// Long and binary input is answered line by line like any other.
TEST(Commands, HostileInput)
{
	{
		SCOPED_TRACE("a megabyte line, a NUL and binary bytes");
		// "0." and 1048576 sevens, so the line is longer than any fixed buffer likely to hold it.
		// Its value, about 0.78, is still a thickness and lies above the range.
		std::string big = "0." + std::string(1 << 20, '7');
		gageopts o = optsfor(FIX);
		o.args = {"-t", "closest", "w", "-"};
		// The NUL is added as a string of its own, because a literal would end at it. The pieces
		// after it belong to the same line, and the two high bytes make a line that is not valid
		// UTF-8.
		o.input = big + "\n0.05" + std::string(1, '\0') + "junk\n\xff\xfe\n0.1\n";
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// Four lines of input and four of output. 0.777... goes to the thickest gauge, 10, the
		// line with the NUL is answered as 0.05 with 16, the binary line is refused and leaves an
		// empty line, and 0.1 shows that reading went on normally.
		EXPECT_EQ("10\n16\n\n10\n", r.out);
		EXPECT_EQ(1, r.status);
		// Only the beginning is looked for, as the line it quotes is a megabyte long. The number
		// in front proves that the long line counted as one.
		EXPECT_NE(std::string::npos, r.err.find("gage: stdin:1: warning: \"0.777"));
		EXPECT_NE(std::string::npos,
		          r.err.find("gage: stdin:3: \"\xff\xfe\": not a thickness"));
	}
}

// Asked as people say it, on the shipped tables (no GAGE.DAT of the test's own: the
// installed copy): the kind left out where the words say it, no command word at all, and
// shop shorthand for systems, materials, drills and screws.
#define GALV16                                                                                     \
	"  thickness     0.0635 in      1.613 mm       nearest 1/64: 1/16 in (-0.0010 in)\n"       \
	"  tolerance     galvanized, coating included, 0.0575 to 0.0695 in (published mill "       \
	"charts, width not stated)\n"                                                              \
	"  weight        2.656 lb/ft2   12.97 kg/m2   " BASIS
#define MSG16                                                                                      \
	"  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 "            \
	"in)\n" MSG16BAND "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS
// A drill has a diameter and nothing else, so this single line is its whole block.
#define DRILL7 "  diameter      0.2010 in      5.105 mm       nearest 1/64: 13/64 in (+0.0021 in)\n"

// What a bare 12 is answered with, since it could be a gauge of several systems or a thickness.
// The same text has to begin with the words as typed, so the rows for "no. 12" and "#12" write it
// out themselves.
static const std::string WHICH12 = usage("12: a gauge of which system? (gage 12 awg, gage 12 "
                                         "ga, gage 12 swg) or a thickness (gage 12mm)");

// Reading the rows, a few rules decide what a question means. A system in the designation picks
// the table, "16ga" alone means the run's sheet table, and a size after it makes the question one
// of weight. 16swg with 4ftx8ft is read as sheet because of its two dimensions. A number with a
// decimal point, a fraction or a unit is a thickness and goes to identify, and a bare 12 becomes
// one only under --mm.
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

// Rows without GAGE.DAT use the installed copy. Those with DIR would fail as soon as that file was
// opened, so they prove that a designation naming its system leaves it alone, while "16ga" has to
// fail there.
TEST(Asked, AsPeopleSayIt)
{
	runall(ASKED);
}

// A question without a command word answers exactly as the command it becomes.
TEST(Asked, AsTheCommandItBecomes)
{
	// Pairs without expected text: the second command is the reference, and its own output is
	// covered by the other tables. A change in the layout therefore needs no change here.
	static const struct {
		// bare is what a person types and full the command it should turn into. The options of the
		// two need not agree: "-t 1000kcmil 4/0" is compared with info without -t, because info
		// has no terse form.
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
	for (const auto &c : SAME) {
		// Names both commands, since a failure shows only that two outputs differ.
		SCOPED_TRACE(argline(c.bare) + " as " + argline(c.full));
		// One set of options serves both runs, and only args changes between them, so nothing else
		// can cause a difference. The side files are there but no GAGE.DAT is.
		gageopts o = optsfor(nullptr);
		o.args = c.bare;
		gagerun bare, full;
		ASSERT_TRUE(rungage(o, &bare)) << bare.err;
		o.args = c.full;
		ASSERT_TRUE(rungage(o, &full)) << full.err;
		// Two commands that both fail in the same way would be equal too; this makes sure that
		// there was an answer to compare.
		EXPECT_FALSE(bare.out.empty());
		EXPECT_EQ(full.out, bare.out);
		EXPECT_EQ(full.err, bare.err);
		EXPECT_EQ(full.status, bare.status);
	}
}

// identify --tolerance: every band that holds a thickness, on the shipped data.
#define R0575                                                                                      \
	"galvanized\tsheet\t17\tgalvanized\t0.0575\t0.0525\t0.0625\t+0.0000\n"                     \
	"msg\tsheet\t16\thot rolled\t0.0598\t0.0538\t0.0658\t+0.0023\n"                            \
	"msg\tsheet\t16\tcold rolled\t0.0598\t0.0548\t0.0648\t+0.0023\n"                           \
	"msg\tsheet\t17\thot rolled\t0.0538\t0.0478\t0.0598\t-0.0037\n"                            \
	"msg\tsheet\t17\tcold rolled\t0.0538\t0.0498\t0.0578\t-0.0037\n"                           \
	"galvanized\tsheet\t16\tgalvanized\t0.0635\t0.0575\t0.0695\t+0.0060\n"
// The terse form of R0575, in the same order of distance: 0.0000, 0.0023, 0.0037, 0.0060. Hot and
// cold rolled bands of one gauge shrink to a single system:gauge pair, so six rows become four
// pairs.
#define PAIRS0575 "galvanized:17 msg:16 msg:17 galvanized:16\n"
// The nearest band is measured from its end and not from the nominal size: 0.25 lies 0.0168 above
// 0.2332, the top of msg 4.
#define NOBAND025                                                                                  \
	"gage: 0.25: within no tolerance band; nearest: msg 4 hot rolled 0.2152 to 0.2332 in\n"
// Closes the tolerance line of info only; identify prints its bands without it.
#define CAVEAT " (published mill charts, width not stated)\n"

// Most rows ask about 0.0575 because it touches two kinds of end: it is the nominal size of
// galvanized 17 and exactly the lower end of galvanized 16. 1.4605 mm is the same size and keeps
// galvanized 16, whereas 1.46 mm is 0.05748 in and loses it. A thickness in no band keeps its
// block heading, goes to stderr with the nearest band and makes the status 1.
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

// The last rows are about abbreviated options: --to is enough for --tolerance, while --t and --te
// stay ambiguous and must list their candidates. A new long option that begins with the same
// letters would change those messages.
TEST(Tolerance, Identify)
{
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

// Where GAGE.DAT is concerned, a row shares msg's tolerance when its size equals msg's. 17 stored
// as 0.05380 equals 0.0538 and has the line, 16 stored as 0.0600 is not 0.0598 and has none, so
// the comparison is by value and not by the text or the gauge number.
TEST(Tolerance, Info)
{
	runall(TOLINFO);
}

// The tolerance files are read only by what needs them: without them every other answer is
// as it was, and what needs them says which file failed and why, once.
TEST(Tolerance, FilesMissingOrBroken)
{
	// An install tree like that of the Installed tests, but filled with the shipped tables, so
	// that the tolerance files are all that differs from a complete one.
	char tmpl[] = "/tmp/gage-tol.XXXXXX";
	ASSERT_NE(nullptr, mkdtemp(tmpl));
	std::string p = tmpl;
	std::string share = p + "/share/torvanel";
	ASSERT_EQ(0, mkdir((p + "/bin").c_str(), 0755));
	ASSERT_EQ(0, mkdir((p + "/share").c_str(), 0755));
	ASSERT_EQ(0, mkdir(share.c_str(), 0755));
	ASSERT_TRUE(writefile(p + "/bin/gage", slurp(gagebin()), 0755));
	std::string data = std::string(GAGE_SRCDIR) + "/data/";
	// The files these runs need for everything but tolerances. conductors.tab and its companions
	// are there so that info on wire does not add a warning of its own.
	for (const char *f : {"msg.dat", "galvanized.dat", "awg.dat", "conductors.tab",
	                      "ampacity.tab", "protection.tab", "ambient.tab"})
		ASSERT_TRUE(writefile(share + "/" + f, slurp(data + f), 0644));
	// FIX's sheet rows have msg's sizes for 16 and 10, so info on them wants msg.tol.
	ASSERT_TRUE(writefile(share + "/GAGE.DAT", FIX, 0644));
	// msg.tol missing, galvanized.tol not a band file
	ASSERT_TRUE(writefile(share + "/galvanized.tol", "; bands\n16,galvanized,0.0575\n", 0644));
	// The block of gauge 16 without its tolerance line. The other figures are still to be printed
	// when the tolerances cannot be read.
	static const char MSGTHICK[] =
	        "SHEET GAGE 16 (GAGE.DAT)\n"
	        "  thickness     0.0598 in      1.519 mm       nearest 1/64: 1/16 in (+0.0027 in)\n"
	        "  weight        2.501 lb/ft2   12.21 kg/m2   " BASIS;
	// Expected once although the run asks for gauge 16 twice: the failure belongs to the file and
	// not to the query.
	const std::string nomsg =
	        "gage: cannot open " + share + "/msg.tol: No such file or directory\n";
	const std::string badgalv = "gage: cannot read " + share +
	                            "/galvanized.tol: line 2 is no tolerance band "
	                            "(gauge,finish,minimum,maximum)\n";
	// The first three runs have to succeed with the damaged files in place, which shows that these
	// files are opened only on demand. The others need them and end with status 1, even where most
	// of the answer could be given.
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
		gageopts o = optsfor(nullptr);
		o.bin = p + "/bin/gage";
		o.args = c.args;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		// This listing is checked by its status, an empty stderr and its first row, since the
		// figures of the whole table are tested elsewhere. args[2] is looked at only when the run
		// starts with --sheet, and such runs have enough arguments.
		if (c.args[0] == "--sheet" && c.args[2] == "list") {
			EXPECT_EQ(0, r.status);
			EXPECT_EQ("", r.err);
			EXPECT_EQ(0u, r.out.find("8\t0.1681\t4.270\n"));
			continue;
		}
		// Likewise only the heading of the block: the point is that info on a wire succeeds
		// without opening a tolerance file.
		if (c.args[0] == "info" && c.args[1] == "w") {
			EXPECT_EQ(0, r.status);
			EXPECT_EQ("", r.err);
			EXPECT_EQ(0u, r.out.find("WIRE GAGE 16 (GAGE.DAT, copper, solid)\n"));
			continue;
		}
		// Reached by the runs whose text is given in full; the two kinds above have left the loop
		// round by continue.
		check(r, c.out, c.err, c.status);
	}
	// Removed before the last part, which runs the ordinary binary and does not use the tree.
	droprundir(p);

	// a GAGE.DAT here and nothing installed: whether its rows are msg's cannot be told
	gageopts o = optsfor(FIX);
	// Set by hand, because optsfor connects bare with having no GAGE.DAT at all. Here the file
	// exists and only the installed tables are out of reach, a combination that no clicase row can
	// express.
	o.bare = true;
	o.args = {"info", "s", "16", "10"};
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	// Both blocks are printed without a tolerance line, and the failure to read msg.dat is
	// reported once for the two. r.share supplies the directory that gage looked in.
	check(r,
	      std::string(MSGTHICK) + "\n" +
	              "SHEET GAGE 10 (GAGE.DAT)\n"
	              "  thickness     0.1345 in      3.416 mm       nearest 1/64: 9/64 in "
	              "(+0.0061 "
	              "in)\n"
	              "  weight        5.625 lb/ft2   27.46 kg/m2   " BASIS,
	      "gage: cannot open " + r.share + "/msg.dat: No such file or directory\n", 1);
}

// The terminal layout of the bands: two spaces or more between columns, a unit after the size and
// "to" between the ends, where the piped form has tabs and bare numbers.
TEST(Tolerance, OnTerminal)
{
	// The second case has two thicknesses and so shows the block headings and the empty line
	// between blocks. Within a block the order is by distance from the nominal size, whatever its
	// sign: for 1 mm it is 0.006, 0.062, 0.070.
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
		// onterminal appends to this string, so it has to start empty in each round.
		std::string out;
		int status = -1;
		ASSERT_TRUE(onterminal(c.args, FIX, &out, &status));
		// Compared whole, with the carriage returns that the terminal adds; a column that moved by
		// one place fails the case.
		EXPECT_EQ(c.out, out);
		EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
	}
}

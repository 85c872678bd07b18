// request_test.cpp: the pure parts of the command line: argv to a request, thickness texts
// to inches, sizes to millimetre texts, and shop spellings of designations.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/request.h"
#include "gage/output.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/units.h"

namespace
{

// argv from one string, split at spaces; "|" stands for an empty argument, "_" for a blank
// inside one.
std::vector<std::string> words(const char *line)
{
	std::vector<std::string> w{"gage"};
	std::string cur;
	for (const char *p = line;; p++) {
		if (*p == ' ' || *p == '\0') {
			if (!cur.empty())
				w.push_back(cur == "|" ? "" : cur);
			cur.clear();
			if (*p == '\0')
				break;
		} else {
			cur += *p == '_' ? ' ' : *p;
		}
	}
	return w;
}

request parse(const char *line)
{
	static std::vector<std::string> keep; // inputs point into argv: keep it alive
	keep = words(line);
	static std::vector<const char *> argv;
	argv.clear();
	for (const auto &s : keep)
		argv.push_back(s.c_str());
	return parseargs(static_cast<int>(argv.size()), argv.data());
}

std::string joined(const request &rq)
{
	std::string s;
	for (std::size_t i = 0; i < rq.inputs.size(); i++)
		s += (i > 0 ? "," : "") + std::string(rq.inputs[i]);
	return s;
}

const int AWG = findsystem("awg");
const int GALV = findsystem("galvanized");
const int SWG = findsystem("swg");
const int ALU = findsystem("aluminium");

} // namespace

// flags: the options that are on, as letters: m --mm, t -t, l -l, i a last "-" (stdin).
static std::string flags(const request &rq)
{
	std::string f;
	if (rq.mm)
		f += 'm';
	if (rq.terse)
		f += 't';
	if (rq.longform)
		f += 'l';
	if (rq.fromstdin)
		f += 'i';
	return f;
}

static const struct {
	const char *argv;
	command cmd;
	gagekind kind;
	const char *inputs; // the designations or thicknesses, comma-joined
	const char *flags;  // as flags() spells them
	const char *file;
	int wiresys, sheetsys;
	const char *message; // usage error, or ""
} ARGS[] = {
        {"", CMDDIALOGUE, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"-f my.dat", CMDDIALOGUE, KINDWIRE, "", "", "my.dat", -1, -1, ""},
        {"-fmy.dat --wire swg", CMDDIALOGUE, KINDWIRE, "", "", "my.dat", SWG, -1, ""},
        {"--file=my.dat", CMDDIALOGUE, KINDWIRE, "", "", "my.dat", -1, -1, ""},
        {"--sheet=galvanized --wire awg", CMDDIALOGUE, KINDWIRE, "", "", nullptr, AWG, GALV, ""},
        {"--sheet aluminum size s 16", CMDSIZE, KINDSHEET, "16", "", nullptr, -1, ALU, ""},
        {"--sheet swg", CMDDIALOGUE, KINDWIRE, "", "", nullptr, -1, SWG, ""},
        {"size wire 10 12", CMDSIZE, KINDWIRE, "10,12", "", nullptr, -1, -1, ""},
        {"size W 10", CMDSIZE, KINDWIRE, "10", "", nullptr, -1, -1, ""},
        {"--mm -t size Sheet 10 -", CMDSIZE, KINDSHEET, "10", "mti", nullptr, -1, -1, ""},
        {"size s -", CMDSIZE, KINDSHEET, "", "i", nullptr, -1, -1, ""},
        // options anywhere among the operands
        {"size wire 12 --mm", CMDSIZE, KINDWIRE, "12", "m", nullptr, -1, -1, ""},
        {"list -t sheet", CMDLIST, KINDSHEET, "", "t", nullptr, -1, -1, ""},
        {"size -f x.dat w 10 -t", CMDSIZE, KINDWIRE, "10", "t", "x.dat", -1, -1, ""},
        {"list -l wire", CMDLIST, KINDWIRE, "", "l", nullptr, -1, -1, ""},
        {"list --long wire", CMDLIST, KINDWIRE, "", "l", nullptr, -1, -1, ""},
        // bundles: flags together, a value attached or in the next word
        {"-tf x.dat size w 10", CMDSIZE, KINDWIRE, "10", "t", "x.dat", -1, -1, ""},
        {"-tfx.dat size w 10", CMDSIZE, KINDWIRE, "10", "t", "x.dat", -1, -1, ""},
        {"-tl list s", CMDLIST, KINDSHEET, "", "tl", nullptr, -1, -1, ""},
        // unambiguous prefixes; an exact name wins over a longer one it begins
        {"--she galvanized", CMDDIALOGUE, KINDWIRE, "", "", nullptr, -1, GALV, ""},
        {"--wi=swg --ters size w 10", CMDSIZE, KINDWIRE, "10", "t", nullptr, SWG, -1, ""},
        {"--te size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --te (--terse, --temp)"},
        {"--m size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --m (--mm, --material)"},
        {"--mm size w 10", CMDSIZE, KINDWIRE, "10", "m", nullptr, -1, -1, ""},
        // "--" ends the options: what follows is an operand, "-" too
        {"-- size w 10", CMDSIZE, KINDWIRE, "10", "", nullptr, -1, -1, ""},
        {"size w -- -t --mm", CMDSIZE, KINDWIRE, "-t,--mm", "", nullptr, -1, -1, ""},
        {"size w -- -", CMDSIZE, KINDWIRE, "", "i", nullptr, -1, -1, ""},
        {"size w 10 -- -", CMDSIZE, KINDWIRE, "10", "i", nullptr, -1, -1, ""},
        // a "-" and a digit or '.' is a number to refuse, not an option
        {"closest s -0.05 -.5 -1/16", CMDCLOSEST, KINDSHEET, "-0.05,-.5,-1/16", "", nullptr, -1, -1,
         ""},
        {"closest s - 0.05", CMDCLOSEST, KINDSHEET, "-,0.05", "", nullptr, -1, -1, ""},
        {"weight sheet 16 -48x96", CMDWEIGHT, KINDSHEET, "16,-48x96", "", nullptr, -1, -1, ""},
        {"closest w 1/16 3/32in", CMDCLOSEST, KINDWIRE, "1/16,3/32in", "", nullptr, -1, -1, ""},
        {"list sheet", CMDLIST, KINDSHEET, "", "", nullptr, -1, -1, ""},
        {"--mm identify 1.6", CMDIDENTIFY, KINDWIRE, "1.6", "m", nullptr, -1, -1, ""},
        {"identify -", CMDIDENTIFY, KINDWIRE, "", "i", nullptr, -1, -1, ""},
        {"identify 1 2 -", CMDIDENTIFY, KINDWIRE, "1,2", "i", nullptr, -1, -1, ""},
        {"identify drill 0.257", CMDIDENTIFY, KINDDRILL, "0.257", "", nullptr, -1, -1, ""},
        {"identify Sheet -", CMDIDENTIFY, KINDSHEET, "", "i", nullptr, -1, -1, ""},
        {"size drill 7 f", CMDSIZE, KINDDRILL, "7,f", "", nullptr, -1, -1, ""},
        {"-t closest screw 0.19 -", CMDCLOSEST, KINDSCREW, "0.19", "ti", nullptr, -1, -1, ""},
        {"--mm list drill", CMDLIST, KINDDRILL, "", "m", nullptr, -1, -1, ""},
        {"systems", CMDSYSTEMS, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"systems -l", CMDSYSTEMS, KINDWIRE, "", "l", nullptr, -1, -1, ""},
        {"info wire 12 14", CMDINFO, KINDWIRE, "12,14", "", nullptr, -1, -1, ""},
        {"weight wire 12 500ft 3", CMDWEIGHT, KINDWIRE, "12,500ft,3", "", nullptr, -1, -1, ""},
        {"-f my.dat chart sheet -o s.pdf", CMDCHART, KINDWIRE, "sheet", "", "my.dat", -1, -1, ""},
        {"chart", CMDCHART, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"chart swg W Sheet aluminum --dpi 1200 --paper LETTER -o a.B.SVG", CMDCHART, KINDWIRE,
         "swg,W,Sheet,aluminum", "", nullptr, -1, -1, ""},
        {"--sheet swg chart s --dpi 1 -o x/c.png", CMDCHART, KINDWIRE, "s", "", nullptr, -1, SWG,
         ""},
        {"--help size", CMDHELP, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"size w 10 --help", CMDHELP, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"-t -h", CMDHELP, KINDWIRE, "", "t", nullptr, -1, -1, ""},
        {"-th", CMDHELP, KINDWIRE, "", "t", nullptr, -1, -1, ""},
        {"--version", CMDVERSION, KINDWIRE, "", "", nullptr, -1, -1, ""},
        {"--vers", CMDVERSION, KINDWIRE, "", "", nullptr, -1, -1, ""},
        // usage errors
        {"bogus", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown command: bogus"},
        {"-x size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: -x"},
        {"-tx size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: -x"},
        {"--mmm", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: --mmm"},
        {"--mm=1 size w 1", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--mm takes no value"},
        {"-", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown command: -"},
        {"size", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "size needs a table: wire or sheet"},
        {"size plate 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown table: plate (wire or sheet)"},
        {"size w", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "size needs at least one designation (or - to read them from standard input)"},
        {"closest s", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "closest needs at least one thickness (or - to read them from standard input)"},
        {"list w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unexpected argument: 10"},
        {"systems awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unexpected argument: awg"},
        {"identify", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "identify needs at least one thickness (or - to read them from standard input)"},
        {"identify wire", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "identify needs at least one thickness (or - to read them from standard input)"},
        {"-f", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "-f needs a file name"},
        {"--file", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--file needs a file name"},
        {"-f |", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "-f needs a file name"},
        {"--mm", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--mm needs a command"},
        {"-t -f x", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "-t needs a command"},
        {"--dpi 300", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--dpi needs a command"},
        {"list w -o x.pdf", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-o is an option of chart only"},
        // chart's values and operands, refused before anything is drawn
        {"chart --dpi 0", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dpi must be a whole number from 1 to 1200: 0"},
        {"chart --dpi 1300", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dpi must be a whole number from 1 to 1200: 1300"},
        {"chart --dpi 300x", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dpi must be a whole number from 1 to 1200: 300x"},
        {"chart --dpi=", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dpi must be a whole number from 1 to 1200: "},
        {"chart --paper legal", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown paper: legal (a4 or letter)"},
        {"chart -o chart.jpg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-o needs a file ending in .pdf, .svg or .png: chart.jpg"},
        {"chart -o out/.pdf", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-o needs a file ending in .pdf, .svg or .png: out/.pdf"},
        {"chart -o pdf", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-o needs a file ending in .pdf, .svg or .png: pdf"},
        {"chart awg zinc", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown gauge system: zinc"},
        {"--wire", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--wire needs the name of a gauge system"},
        {"--wire zinc", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown gauge system: zinc"},
        // a near miss of a name suggests it; equally near names are all given
        {"--sheet galvanzied", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown gauge system: galvanzied; did you mean galvanized?"},
        {"--wire=stelwire", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown gauge system: stelwire; did you mean steelwire?"},
        {"--wire ewg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown gauge system: ewg; did you mean awg, swg, bwg or mwg?"},
        {"--sheet AWG size s 1", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "awg is a wire system, not a sheet system"},
        {"--sheet GSG --wire MWG", CMDDIALOGUE, KINDWIRE, "", "", nullptr, findsystem("musicwire"),
         GALV, ""},
        {"--wire galvanized", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "galvanized is a sheet system, not a wire system"},
        {"--sheet=musicwire list s", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "musicwire is a wire system, not a sheet system"},
        // --material and --temp: checked here, whatever the command
        {"--material steel info s 16", CMDINFO, KINDSHEET, "16", "", nullptr, -1, -1, ""},
        {"list -l --material=Aluminum w", CMDLIST, KINDWIRE, "", "l", nullptr, -1, -1, ""},
        {"--material 7.9 weight s 16 48x96", CMDWEIGHT, KINDSHEET, "16,48x96", "", nullptr, -1, -1,
         ""},
        {"info w 12 --temp -50", CMDINFO, KINDWIRE, "12", "", nullptr, -1, -1, ""},
        {"--temp=250 list -l w", CMDLIST, KINDWIRE, "", "l", nullptr, -1, -1, ""},
        {"--material gold info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown material: gold"},
        {"--material 30 list -l w", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material 30: a density must be from 0.5 to 25 g/cm3"},
        {"--material 0.4 list -l w", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material 0.4: a density must be from 0.5 to 25 g/cm3"},
        {"--material | info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown material: "},
        {"--temp 500 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp 500: a conductor temperature must be from -50 to 250 C"},
        {"--temp -51 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp -51: a conductor temperature must be from -50 to 250 C"},
        {"--temp hot info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp hot: not a temperature (degrees C, as 75)"},
        {"--temp 1e2 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp 1e2: not a temperature (degrees C, as 75)"},
};

TEST(Request, Table)
{
	for (const auto &c : ARGS) {
		SCOPED_TRACE(c.argv);
		request rq = parse(c.argv);
		EXPECT_EQ(c.cmd, rq.cmd);
		EXPECT_EQ(c.message, rq.message);
		if (rq.cmd == CMDUSAGE)
			continue;
		EXPECT_EQ(c.kind, rq.kind);
		EXPECT_EQ(c.inputs, joined(rq));
		EXPECT_EQ(c.flags, flags(rq));
		EXPECT_STREQ(c.file != nullptr ? c.file : "(none)",
		             rq.file != nullptr ? rq.file : "(none)");
		EXPECT_EQ(c.wiresys, rq.wiresys);
		EXPECT_EQ(c.sheetsys, rq.sheetsys);
	}
}

// queries: each query of a request as "text", "text>name" when the lookup's name differs,
// and "@system" when it names one; joined by " | ".
static std::string queries(const request &rq)
{
	std::string s;
	for (const query &q : rq.queries) {
		s += s.empty() ? "" : " | ";
		s += q.text;
		if (q.name != q.text)
			s += ">" + q.name;
		if (q.sys >= 0)
			s += std::string("@") + SYSTEMS[q.sys].name;
	}
	return s;
}

// Shop spellings: the queries the parser makes of the arguments, the words a shell split
// apart joined again, and the designations that name their system resolved.
static const struct {
	const char *argv;
	const char *queries; // as queries() spells them, or the usage error
} SPELLINGS[] = {
        {"size w 12awg 12AWG 12_AWG", "12awg>12@awg | 12AWG>12@awg | 12 AWG>12@awg"},
        {"size w 12 AWG 14", "12 AWG>12@awg | 14"},
        {"size w 16swg 16 SWG", "16swg>16@swg | 16 SWG>16@swg"},
        {"size s 16_ga_galvanized", "16 ga galvanized>16 ga@galvanized"},
        {"size s 16 ga galvanized 14", "16 ga galvanized>16 ga@galvanized | 14"},
        {"size s 16 ga 14", "16 ga | 14"},
        {"size s 16 galvanised 16gsg 16_usg",
         "16 galvanised>16@galvanized | 16gsg>16@galvanized | 16 usg>16@stainless"},
        {"size s 14 aluminum 14_Aluminium", "14 aluminum>14@aluminium | 14 Aluminium>14@aluminium"},
        {"size w 20mwg", "20mwg>20@musicwire"},
        {"size w No._12 No.12 no12 NO_12", "No. 12>12 | No.12>12 | no12>12 | NO 12>12"},
        {"size w No. 12 No 14 # 10", "No. 12>12 | No 14>14 | # 10"},
        {"size w No._12_AWG", "No. 12 AWG>12@awg"},
        {"size w #12 3/0 #10 10ga 10_gauge", "#12 | 3/0 | #10 | 10ga | 10 gauge"},
        // no system, nor nearly one: the designation as it is, for the lookup to miss
        {"size w awg 10a 10g note No. nothing", "awg | 10a | 10g | note | No. nothing"},
        {"size w 12 awg awg", "12 awg>12@awg | awg"},
        {"size w No.", "No."},
        {"size drill f A 7 F_drill", "f>F | A | 7 | F drill>F@drill"},
        {"size screw #10 10_screw", "#10 | 10 screw>10@screw"},
        // errors: a system of another kind, a near miss
        {"size wire 16 msg", "\"16 msg\": msg is a sheet system, not a wire system"},
        {"size wire 16_ga_galvanized", "\"16 ga galvanized\": galvanized is a sheet system, not "
                                       "a wire system"},
        {"size drill 12awg", "\"12awg\": awg is a wire system, not a drill system"},
        {"size wire 12 awj", "\"12 awj\": unknown gauge system: awj; did you mean awg?"},
        {"size s 16_galvanzied", "\"16 galvanzied\": unknown gauge system: galvanzied; did you "
                                 "mean galvanized?"},
        {"size w 12 drils", "\"12 drils\": unknown gauge system: drils; did you mean drill?"},
        {"size w 10 ewg", "\"10 ewg\": unknown gauge system: ewg; did you mean awg, swg, bwg or "
                          "mwg?"},
        // units as words join a bare number before them
        {"closest s 2.5 mm", "2.5 mm"},
        {"closest w 1/16 in 0.05 \" 3 inches", "1/16 in | 0.05 \" | 3 inches"},
        {"closest w mm 2.5", "mm | 2.5"},
        {"closest w 2.5mm mm", "2.5mm | mm"},
        {"closest w 2.5 mm mm", "2.5 mm | mm"},
        {"closest w abc mm", "abc | mm"},
        {"identify 2.5 mm 0.064", "2.5 mm | 0.064"},
        {"identify drill 0.257 in", "0.257 in"},
        // a thickness is no designation: its words are not read as systems
        {"closest w 12 awg", "12 | awg"},
};

TEST(Request, Spellings)
{
	for (const auto &c : SPELLINGS) {
		SCOPED_TRACE(c.argv);
		request rq = parse(c.argv);
		if (rq.cmd == CMDUSAGE) {
			EXPECT_EQ(c.queries, rq.message);
			EXPECT_EQ(0u, rq.hint.find("gauge systems: awg, msg, "));
		} else {
			EXPECT_EQ(c.queries, queries(rq));
		}
	}
}

// A line of standard input is read as an argument is, its faults its own.
TEST(Request, ReadQuery)
{
	request rq = parse("size wire -");
	query q;
	EXPECT_TRUE(readquery(rq, "12 AWG", &q));
	EXPECT_EQ("12", q.name);
	EXPECT_EQ(findsystem("awg"), q.sys);
	EXPECT_TRUE(q.why.empty());
	EXPECT_FALSE(readquery(rq, "16 msg", &q));
	EXPECT_EQ("\"16 msg\": msg is a sheet system, not a wire system", q.why);
	EXPECT_TRUE(readquery(rq, "No. 14", &q)); // a fault does not stay for the next line
	EXPECT_EQ("14", q.name);
	EXPECT_EQ(-1, q.sys);
	EXPECT_TRUE(q.why.empty());
	rq = parse("closest wire -");
	EXPECT_TRUE(readquery(rq, "16 msg", &q));
	EXPECT_EQ("16 msg", q.name);
}

// Near misses: one letter wrong, missing or extra, or two neighbours swapped.
TEST(Systems, NearMisses)
{
	static const struct {
		const char *word, *near;
	} NEAR[] = {
	        {"galvanzied", "galvanized"},  // swapped
	        {"galvanize", "galvanized"},   // missing
	        {"galvanizeed", "galvanized"}, // extra
	        {"galvanixed", "galvanized"},  // wrong
	        {"GALVANZIED", "galvanized"},  // any case
	        {"aluminim", "aluminium"},     // one system once, by its first near name
	        {"galvanisde", "galvanised"},  // an alias
	        {"awj", "awg"},
	        {"mgs", "msg"},
	        {"mxg", "msg or mwg"},
	        {"awg", ""}, // a name is no near miss
	        {"Usg", ""}, // nor an alias
	        {"aw", ""},  // too short to guess at
	        {"ga", ""},
	        {"galvnzd", ""}, // two slips
	        {"xyz", ""},
	        {"", ""},
	};
	for (const auto &c : NEAR) {
		SCOPED_TRACE(c.word);
		EXPECT_EQ(c.near, nearsystems(c.word));
	}
	EXPECT_EQ(findsystem("galvanized"), findsystem("GalvaniSed"));
	EXPECT_EQ(findsystem("stainless"), findsystem("USG"));
	EXPECT_EQ(-1, findsystem("galvanize"));
}

TEST(Request, MaterialErrorsListTheMaterials)
{
	EXPECT_EQ("materials: steel, stainless, aluminium (aluminum), copper, brass, or a density "
	          "in g/cm3 (0.5 to 25)",
	          parse("--material gold info w 12").hint);
	EXPECT_EQ(parse("--material 30 info w 12").hint, parse("--material gold info w 12").hint);
	EXPECT_EQ("", parse("--temp 500 info w 12").hint);
	request rq = parse("--material brass --temp 75 info w 12");
	EXPECT_STREQ("brass", rq.material);
	EXPECT_STREQ("75", rq.temp);
}

TEST(Request, SystemErrorsListTheSystems)
{
	const std::string names = parse("--wire galvanized").hint;
	EXPECT_EQ(0u, names.find("gauge systems: awg, msg, "));
	EXPECT_EQ(names, parse("--sheet nope").hint);
	EXPECT_EQ(names, parse("--sheet").hint);
	EXPECT_EQ("", parse("bogus").hint);
	EXPECT_EQ(names + "; wire and sheet are the run's tables", parse("chart zinc").hint);
}

TEST(Request, ChartValuesAndCommandWord)
{
	request rq = parse("-f my.dat chart --paper=letter awg --dpi 600 -o a.png sheet");
	ASSERT_EQ(CMDCHART, rq.cmd);
	EXPECT_STREQ("letter", rq.paper);
	EXPECT_STREQ("600", rq.dpi);
	EXPECT_STREQ("a.png", rq.output);
	EXPECT_EQ("awg,sheet", joined(rq));

	static const struct {
		const char *argv;
		int at; // the command word's index in argv, 0 for none
	} WORDS[] = {
	        {"chart", 1},
	        {"-f my.dat chart sheet", 3},
	        {"--wire=awg -t chart", 3},
	        {"-fchart size", 2},
	        {"-f chart", 0},
	        {"", 0},
	        {"-- -x chart", 2},
	        {"--paper a4 chart", 3},
	        {"-x chart", 0},
	};
	for (const auto &w : WORDS) {
		SCOPED_TRACE(w.argv);
		std::vector<std::string> keep = words(w.argv);
		std::vector<const char *> argv;
		argv.reserve(keep.size());
		for (const auto &k : keep)
			argv.push_back(k.c_str());
		EXPECT_EQ(w.at, commandword(static_cast<int>(argv.size()), argv.data()));
	}
}

static const struct {
	const char *text;
	bool mm;
	thickerr err;
	double inches; // when accepted
} THICK[] = {
        {"0.05", false, THICKOK, 0.05},
        {".05", false, THICKOK, 0.05},
        {"5.", false, THICKOK, 5},
        {"+0.05", false, THICKOK, 0.05},
        {"1e-3", false, THICKOK, 0.001},
        {"1.5E+1mm", false, THICKOK, 15 / 25.4},
        {"1/16", false, THICKOK, 0.0625},
        {"3/32in", false, THICKOK, 0.09375},
        {"3/32 IN", false, THICKOK, 0.09375},
        {"0.064\"", false, THICKOK, 0.064},
        {"0.064 \"", false, THICKOK, 0.064},
        {"0.1 inch", false, THICKOK, 0.1},
        {"0.1inches", false, THICKOK, 0.1},
        {"2.5mm", false, THICKOK, 2.5 / 25.4},
        {"2.5 mm", false, THICKOK, 2.5 / 25.4},
        {"2.5", true, THICKOK, 2.5 / 25.4}, // no unit under --mm: millimetres
        {"0.1 in", true, THICKOK, 0.1},     // a unit wins over --mm
        {"1/2mm", false, THICKOK, 0.5 / 25.4},
        {"2,5", false, THICKCOMMA, 0},
        {"2,5mm", false, THICKCOMMA, 0},
        {"0", false, THICKZERO, 0},
        {"0.000mm", false, THICKZERO, 0},
        {"-0", false, THICKZERO, 0},
        {"0/5", false, THICKZERO, 0},
        {"1e-400", false, THICKZERO, 0}, // underflows to nothing
        {"-0.05", false, THICKNEG, 0},
        {"-1/16", false, THICKNEG, 0},
        {"1e999", false, THICKINF, 0},
        {"1/0", false, THICKINF, 0},
        {"0x10", false, THICKNOTNUM, 0},
        {"0x1p-3", false, THICKNOTNUM, 0},
        {"inf", false, THICKNOTNUM, 0},
        {"nan", false, THICKNOTNUM, 0},
        {"abc", false, THICKNOTNUM, 0},
        {"", false, THICKNOTNUM, 0},
        {".", false, THICKNOTNUM, 0},
        {"0.05x", false, THICKNOTNUM, 0},
        {"0.05 mm mm", false, THICKNOTNUM, 0},
        {"0.05mmx", false, THICKNOTNUM, 0},
        {"1/", false, THICKNOTNUM, 0},
        {"/16", false, THICKNOTNUM, 0},
        {"1.5/2", false, THICKNOTNUM, 0},
        {"1 1/2", false, THICKNOTNUM, 0},
        {"5e", false, THICKNOTNUM, 0},
        {"- 5", false, THICKNOTNUM, 0},
        {"1,500.5", false, THICKCOMMA, 0},
        {"2;5", false, THICKNOTNUM, 0},
};

TEST(Thickness, Table)
{
	for (const auto &c : THICK) {
		SCOPED_TRACE(testing::Message() << '"' << c.text << "\" mm=" << c.mm);
		double in = -1;
		EXPECT_EQ(c.err, parsethick(c.text, c.mm, &in));
		if (c.err == THICKOK)
			EXPECT_DOUBLE_EQ(c.inches, in);
		else
			EXPECT_EQ(-1, in); // a refused text stores nothing
	}
}

TEST(Thickness, Messages)
{
	EXPECT_EQ("\"2,5mm\": a decimal comma; write 2.5mm", thickwhy(THICKCOMMA, "2,5mm"));
	EXPECT_EQ("\"0\": a thickness must be more than zero", thickwhy(THICKZERO, "0"));
	EXPECT_EQ("\"-1\": a thickness cannot be negative", thickwhy(THICKNEG, "-1"));
	EXPECT_EQ("\"abc\": not a thickness (a number or a fraction, then in, \" or mm)",
	          thickwhy(THICKNOTNUM, "abc"));
}

static const struct {
	double inches;
	const char *mm;
} MM[] = {
        {0.1019, "2.588"},
        {0.0625, "1.588"}, // exactly 1.5875: half up
        {0.0075, "0.191"}, // 0.1905, though 0.0075 is below in binary
        {0.0025, "0.064"},
        {0.4600, "11.684"},
        {0.0040, "0.102"},
        {0.0, "0.000"},
        {1.0, "25.400"},
        {0.03125, "0.794"}, // 0.79375
        {0.00001, "0.000"},
        {0.00002, "0.001"}, // 0.000508
        {39.37007874015748, "1000.000"},
        {0.99999, "25.400"},
        {-0.0625, "-1.588"},
        {-0.00001, "0.000"},
        {123456789.0, "3135802440.600"},
        {1e-300, "0.000"},
};

TEST(Millimetres, ExactHalfUp)
{
	for (const auto &c : MM) {
		SCOPED_TRACE(c.inches);
		EXPECT_EQ(c.mm, mmtext(c.inches, 3));
	}
	EXPECT_EQ("1.5875", mmtext(0.0625, 4));
	EXPECT_EQ("2", mmtext(0.0625, 0));   // 1.5875 to a whole millimetre
	std::string huge = mmtext(1e300, 3); // 2.54e301: 302 digits, a point and 3 decimals
	EXPECT_EQ(306u, huge.size());
	EXPECT_EQ("254000", huge.substr(0, 6));
	EXPECT_EQ(".000", huge.substr(302));
	EXPECT_EQ("inf", mmtext(INFINITY, 3));
}

static const struct {
	const char *typed, *plain;
} SHOP[] = {
        {"10", "10"},
        {"#10", "10"},
        {"10ga", "10"},
        {"10 GA", "10"},
        {"10 gauge", "10"},
        {"10Gage", "10"},
        {"#10 ga", "10"},
        {"3/0", "000"},
        {"1/0", "0"},
        {"7/0", "0000000"},
        {"3/0 ga", "000"},
        {"8/0", "8/0"},
        {"0/0", "0/0"},
        {"omega", "omega"},
        {"ga", "ga"},
        {"#", ""},
        {"10a", "10a"},
        {"3/00", "3/00"},
        {"10 gauge ga", "10 gauge ga"},
};

TEST(Shop, Spellings)
{
	for (const auto &c : SHOP) {
		SCOPED_TRACE(c.typed);
		EXPECT_EQ(c.plain, shopname(c.typed));
	}
}

TEST(Shop, ExactTextWinsThenShopSpelling)
{
	GageTable t{};
	const char *names[] = {"000", "10", "#10", "4/0", ""};
	for (const char *n : names) {
		std::snprintf(t.entry[t.count].designation, NAMELEN, "%s", n);
		t.entry[t.count].size = t.count;
		t.count++;
	}
	EXPECT_EQ(0, findshop(&t, "3/0"));
	EXPECT_EQ(0, findshop(&t, "000"));
	EXPECT_EQ(1, findshop(&t, "10"));
	EXPECT_EQ(2, findshop(&t, "#10"));  // exact, though "10" comes first
	EXPECT_EQ(1, findshop(&t, "10ga")); // the first entry that is 10 plainly
	EXPECT_EQ(3, findshop(&t, "0000")); // a table that writes 4/0 is found by its zeros
	EXPECT_EQ(-1, findshop(&t, ""));    // nothing typed names no gage, blank entry or not
	EXPECT_EQ(-1, findshop(&t, "#"));
	EXPECT_EQ(-1, findshop(&t, "12"));
}

// wrap: cut at spaces, a word too long for the line cut where the line ends.
TEST(Output, Wrap)
{
	const struct {
		const char *text;
		std::size_t width;
		std::vector<std::string> lines;
	} CASES[] = {
	        {"", 10, {""}},
	        {"short", 10, {"short"}},
	        {"exactly ten", 11, {"exactly ten"}},
	        {"exactly ten", 10, {"exactly", "ten"}},
	        {"one two three", 7, {"one two", "three"}},
	        {"a  b", 1, {"a", "b"}},
	        {"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},
	        {"trailing   ", 8, {"trailing"}},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
		EXPECT_EQ(c.lines, wrap(c.text, c.width));
	}
}

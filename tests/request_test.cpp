// request_test.cpp: the pure parts of the command line: argv to a request, thickness texts
// to inches, sizes to millimetre texts, and shop spellings of designations.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/bare.h"
#include "cli/request.h"
#include "gage/output.h"
#include "gauges/exact.h"
#include "gauges/figures.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "wiring/insulation.h"

namespace
{

// argv from one string, split at spaces; "|" stands for an empty argument, "_" for a blank
// inside one.
std::vector<std::string> words(const char *line)
{
	// The first entry stands for argv[0], so the words of the line begin at index 1, as in a real
	// command line. Bare.Table relies on this when it starts copying at 1, and the indices
	// expected of commandword count it too.
	std::vector<std::string> w{"gage"};
	// Collects the word being read. It is tested when a separator comes, which is how a run of
	// blanks is told from a word.
	std::string cur;
	// The loop has no end condition of its own, because the terminating NUL has to be handled as a
	// separator too. Stopping the loop at the NUL would lose the last word, the "10" of "size w
	// 10".
	for (const char *p = line;; p++) {
		// A blank and the end of the text both close a word. Nothing is pushed when no character
		// was collected, so two blanks in a row make no empty argument and the line "" gives the
		// program's name alone. An empty argument has to be asked for with "|", as in "-f |".
		if (*p == ' ' || *p == '\0') {
			if (!cur.empty())
				w.push_back(cur == "|" ? "" : cur);
			// Cleared after a blank whether or not a word was pushed, so the next word starts from
			// nothing.
			cur.clear();
			// The end is tested after the push above, so the word that ends at the NUL is already
			// in the list when the loop stops.
			if (*p == '\0')
				break;
		} else {
			// The underscore is turned into a blank while the word is collected, after the
			// separator test, so the blank does not split it: "16_ga_galvanized" becomes the one
			// argument "16 ga galvanized", while "16 ga galvanized" becomes three. A literal
			// underscore therefore cannot be written in a row.
			cur += *p == '_' ? ' ' : *p;
		}
	}
	// Returned by value, so each caller decides how long the strings live. Pointers taken from
	// them are good only as long as the caller keeps the vector.
	return w;
}

// Runs the parser on a line as if the shell had split it. The request points into storage that the
// next call overwrites, so read what is needed from one request before parsing another; the tests
// that assign rq again go by this.
request parse(const char *line)
{
	// Static, because a local vector would be destroyed on return and leave the returned request
	// with dangling inputs.
	static std::vector<std::string> keep; // inputs point into argv: keep it alive
	// All the words are in place before a pointer is taken below. Adding a string afterwards could
	// reallocate the vector and move short strings, whose characters live inside the string
	// object, away from the pointers.
	keep = words(line);
	// The pointer array is static for the same reason as the words: whatever the request refers to
	// in it must outlive this function.
	static std::vector<const char *> argv;
	// The vector keeps its contents between calls, so without this the arguments of the previous
	// row would come first.
	argv.clear();
	// The loop goes by reference, so c_str() points into keep itself. A copy of each string would
	// die at the end of its turn and take its characters along.
	for (const auto &s : keep)
		argv.push_back(s.c_str());
	// The count is the only end the parser is given: unlike main's argv, this array has no null
	// pointer after the last argument.
	return parseargs(static_cast<int>(argv.size()), argv.data());
}

// Turns the inputs of a request into one text that a table row can hold: inputs 10 and 12 give
// "10,12". No inputs give "", and so would one empty input, so a row cannot tell those two apart.
std::string joined(const request &rq)
{
	// Grows by one input at a time and stays "" when there are none.
	std::string s;
	// The comma goes before each input but the first, so none trails. The explicit std::string
	// makes the plus join texts; two plain character pointers could not be added.
	for (std::size_t i = 0; i < rq.inputs.size(); i++)
		s += (i > 0 ? "," : "") + std::string(rq.inputs[i]);
	return s;
}

// Indices into SYSTEMS, looked up by name so that the tables below do not depend on the order of
// the systems. ARGS copies these values when it is initialised, and initialisation in one source
// file runs from top to bottom, so they have to stay above it. findsystem gives -1 for a name it
// lacks, which in a row would read as "no system given".
const int AWG = findsystem("awg");
const int GALV = findsystem("galvanized");
const int SWG = findsystem("swg");
const int MUSICWIRE = findsystem("musicwire");
const int STEELWIRE = findsystem("steelwire");
// The name is the British spelling; the rows also type "aluminum" and expect this same index.
const int ALU = findsystem("aluminium");

} // namespace

// flags: the options that are on, as letters: m --mm, t -t, l -l, i a last "-" (stdin),
// T --tolerance.
static std::string flags(const request &rq)
{
	// The letters are added in a fixed order, m t l i T, whatever the order typed. "--to -t
	// identify s 1.46 mm" therefore has to be written "tT" in its row, and "--mm -t size Sheet 10
	// -" has to be "mti".
	std::string f;
	// Each letter depends on its own field alone, so options in combination simply add up, and a
	// flag that is set without being asked for shows as an extra letter.
	if (rq.mm)
		f += 'm';
	if (rq.terse)
		f += 't';
	if (rq.longform)
		f += 'l';
	// A last "-" is recorded here and not among the inputs: "identify 1 2 -" expects the inputs
	// "1,2" and the letter i. A "-" elsewhere stays an input, as "closest s - 0.05" shows with
	// "-,0.05".
	if (rq.fromstdin)
		f += 'i';
	// A capital, since the small t is taken by -t.
	if (rq.tolerance)
		f += 'T';
	// No options give "", the value most rows expect.
	return f;
}

// One row is one command line and the request it must become. Request.Table compares the command
// and the message for each row and the remaining columns only when the command is not CMDUSAGE, so
// what a usage row holds there is filler. The rows are independent of one another; a new case can
// go anywhere.
static const struct {
	// Split by words(), so blanks separate arguments, an underscore is a blank inside one and a
	// lone "|" is an empty one: "--mm --tolerance 2.5_sqmm" ends in the single argument "2.5
	// sqmm".
	const char *argv;
	// CMDUSAGE marks a refused line; CMDDIALOGUE is what a line without a command gives, even with
	// options such as "--sheet swg".
	command cmd;
	// Rows whose command takes no kind, such as systems and chart, expect KINDWIRE here. The kind
	// word itself is consumed: "size W 10" leaves only "10" in the inputs. For chart it is not:
	// "chart sheet" keeps "sheet" as an input.
	gagekind kind;
	// Inputs are kept as typed, with nothing normalised: "-1/16" and "3/32in" come through
	// unchanged.
	const char *inputs; // the designations or thicknesses, comma-joined
	// The letters must follow the order in which flags() adds them, or a correct request fails its
	// row.
	const char *flags;  // as flags() spells them
	// nullptr when no file was named, which Request.Table tells apart from an empty name.
	const char *file;
	// Indices into SYSTEMS, -1 when the line chose none. A system standing where the kind would
	// fills them as well: "music wire 20" expects MUSICWIRE in the wire column although --wire was
	// not typed.
	int wiresys, sheetsys;
	// Compared for accepted rows too, so a request that succeeds must leave no message behind.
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
        // --tolerance: a flag of identify, anywhere; alone before a thickness it is identify
        {"identify --tolerance 0.0575", CMDIDENTIFY, KINDWIRE, "0.0575", "T", nullptr, -1, -1, ""},
        {"identify 0.0575 1/16 --tol", CMDIDENTIFY, KINDWIRE, "0.0575,1/16", "T", nullptr, -1, -1,
         ""},
        {"--to -t identify s 1.46 mm", CMDIDENTIFY, KINDSHEET, "1.46,mm", "tT", nullptr, -1, -1,
         ""},
        {"--tolerance 0.0575", CMDIDENTIFY, KINDWIRE, "0.0575", "T", nullptr, -1, -1, ""},
        {"--mm --tolerance sheet 1.46 -", CMDIDENTIFY, KINDSHEET, "1.46", "miT", nullptr, -1, -1,
         ""},
        {"--tolerance -", CMDIDENTIFY, KINDWIRE, "", "iT", nullptr, -1, -1, ""},
        {"--tolerance", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--tolerance needs a command"},
        {"--tolerance sheet", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "identify needs at least one thickness (or - to read them from standard input)"},
        {"list s --tolerance", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is an option of identify only"},
        {"--tolerance chart", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is an option of identify only"},
        {"identify --tolerance w 0.05", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is for sheet gauges: wire gauges have no tolerance bands"},
        {"--tolerance drill -", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is for sheet gauges: drill gauges have no tolerance bands"},
        {"identify screw --tolerance 0.19", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is for sheet gauges: screw gauges have no tolerance bands"},
        {"identify --tolerance 0.05 250kcmil", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "\"250kcmil\": an area: areas are for wire sizes; a sheet needs a thickness"},
        {"--mm --tolerance 2.5_sqmm", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "\"2.5 sqmm\": an area: areas are for wire sizes; a sheet needs a thickness"},
        {"--tolerance=yes identify 1", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance takes no value"},
        {"--t identify 1", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --t (--terse, --temp, --tolerance)"},
        {"--wi swg --tol 1", CMDIDENTIFY, KINDWIRE, "1", "T", nullptr, SWG, -1, ""},
        // usage errors
        {"bogus", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown command: bogus"},
        {"-x size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: -x"},
        {"-tx size w 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: -x"},
        {"--mmm", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "unknown option: --mmm"},
        {"--mm=1 size w 1", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--mm takes no value"},
        {"-", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-: no kind to read standard input by (gage info wire -, gage identify -)"},
        {"size", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "size needs a table: wire, sheet, drill, screw or a system"},
        {"size plate 10", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown table: plate (wire, sheet, drill, screw or a system: "
         "gage systems lists them)"},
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
         "unknown paper: legal (a4, letter, a3, a2 or tabloid)"},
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
        // the conductor commands: amps takes designations (or "-"); drop and circuit read
        // their own operands, so a negative number is theirs to refuse
        {"amps 12 250kcmil", CMDAMPS, KINDWIRE, "12,250kcmil", "", nullptr, -1, -1, ""},
        {"-t amps 12 -", CMDAMPS, KINDWIRE, "12", "ti", nullptr, -1, -1, ""},
        {"drop 12 20A 100ft --solid", CMDDROP, KINDWIRE, "12,20A,100ft", "", nullptr, -1, -1, ""},
        {"circuit 20 A 100 ft", CMDCIRCUIT, KINDWIRE, "20,A,100,ft", "", nullptr, -1, -1, ""},
        {"circuit -20A 100ft", CMDCIRCUIT, KINDWIRE, "-20A,100ft", "", nullptr, -1, -1, ""},
        {"--ambient=85 --rating=90 amps 12", CMDAMPS, KINDWIRE, "12", "", nullptr, -1, -1, ""},
        {"--amb -50 info w 12", CMDINFO, KINDWIRE, "12", "", nullptr, -1, -1, ""},
        {"--vol 240 --ph 3 --dro 2 --cont --so --co circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "",
         nullptr, -1, -1, "ambiguous option: --co (--coated, --continuous, --conductors)"},
        {"--vol 240 --ph 3 --dr 2 circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --dr (--drop, --dry)"},
        {"--con 4 circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --con (--continuous, --conductors)"},
        {"--vol 240 --ph 3 --dro 2 --cont --so --coa circuit 20A 100ft", CMDCIRCUIT, KINDWIRE,
         "20A,100ft", "", nullptr, -1, -1, ""},
        {"amps", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "amps needs at least one designation (or - to read them from standard input)"},
        {"--solid", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "--solid needs a command"},
        {"--ambient", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--ambient needs an ambient temperature in degrees C or F"},
        {"--solid=1 drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--solid takes no value"},
        // the new names make some prefixes ambiguous, and the message names the candidates
        {"--s amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --s (--sheet, --solid)"},
        {"--v", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --v (--volts, --version)"},
        {"--p a4 chart", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --p (--paper, --phase)"},
        {"--d 300 chart", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ambiguous option: --d (--dpi, --drop, --die, --dry)"},
        {"--wi swg size w 1", CMDSIZE, KINDWIRE, "1", "", nullptr, SWG, -1, ""},
        // each option where it means something, and amps, drop and circuit's own conditions
        {"--ambient 40 size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--ambient is an option of amps, circuit and info only"},
        {"--rating 75 drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--rating is an option of amps, circuit and info only"},
        {"--coated amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--coated is an option of drop, circuit and info only"},
        {"--volts 240 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--volts is an option of drop and circuit only"},
        {"--phase 3 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--phase is an option of drop and circuit only"},
        {"--drop 2 drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--drop is an option of circuit only"},
        {"--wire awg drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "drop uses the code's AWG and kcmil conductor tables: --wire does not apply"},
        {"--sheet msg circuit 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "circuit uses the code's AWG and kcmil conductor tables: --sheet does not apply"},
        {"-f x.dat amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "amps uses the code's AWG and kcmil conductor tables: -f does not apply"},
        {"--material brass amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material brass: the conductor tables are for copper and aluminium only"},
        {"--material brass info w 12", CMDINFO, KINDWIRE, "12", "", nullptr, -1, -1, ""},
        {"--coated --material aluminum info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--coated is for copper: the table has no coated aluminium"},
        {"--ambient 86 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--ambient 86: an ambient temperature is a whole number of degrees C from -50 to 85, or "
         "of degrees F from -58 to 185 with an F (104F)"},
        // the value as typed is echoed: a byte that is no UTF-8 reaches no message raw
        {"--ambient 4\xf3 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--ambient 4\\xf3: an ambient temperature is a whole number of degrees C from -50 to "
         "85, or of degrees F from -58 to 185 with an F (104F)"},
        {"--rating 65 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--rating 65: a temperature rating is 60, 75 or 90 (C)"},
        {"--volts 120V drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--volts 120V: a voltage is a number of volts over 0, to 2000"},
        {"--phase 2 drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--phase 2: the phase is 1 (single phase or DC) or 3"},
        {"--drop 3% circuit 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--drop 3%: a drop limit is a percentage over 0, to 100"},
        // an option no part of the command acts on is refused, not taken silently
        {"--material steel tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material is an option of list, info, weight, amps, drop, circuit, ground, bend and "
         "chart only"},
        {"--material brass size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material is an option of list, info, weight, amps, drop, circuit, ground, bend and "
         "chart only"},
        {"--temp 50 tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"--temp 50 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"-l amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"-l 16ga", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        // the place of every option in the ground wire, fill and bend, and of their options
        // in every command that does not act on them
        {"--temp 50 ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"-l ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"--temp 50 conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"-l conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"--temp 50 box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"-l box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"--temp 50 bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp is an option of list, info, drop and circuit only"},
        {"-l bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"-l bend 16ga", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "-l is an option of list and systems only"},
        {"--tolerance ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is an option of identify only"},
        {"--tolerance bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--tolerance is an option of identify only"},
        {"--wire awg ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ground uses the code's AWG and kcmil conductor tables: --wire does not apply"},
        {"--sheet msg ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ground uses the code's AWG and kcmil conductor tables: --sheet does not apply"},
        {"-f x.dat ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "ground uses the code's AWG and kcmil conductor tables: -f does not apply"},
        {"--material steel ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--material steel: the conductor tables are for copper and aluminium only"},
        {"--wire awg bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "bend bends sheet: --wire does not apply (--sheet names the sheet's system)"},
        {"--wire awg conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "conduit counts from the code's tables: --wire does not apply"},
        {"--sheet msg box 4x12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "box counts from the code's tables: --sheet does not apply"},
        {"-f x.dat conduit emt 3x12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "conduit counts from the code's tables: -f does not apply"},
        {"--material copper box 4x12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "box counts from the code's tables: --material does not apply"},
        {"--radius 1in size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in info 12awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--radius 1in box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--radius is an option of bend only"},
        {"--k 0.4 size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 info 12awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--k 0.4 box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--k is an option of bend only"},
        {"--die 1in size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in info 12awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--die 1in box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--die is an option of bend only"},
        {"--length 10ft size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft info 12awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft amps 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft circuit 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--length 10ft box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--length is an option of bend only"},
        {"--insulation thhn size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--insulation thhn bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--insulation is an option of amps, circuit, info and conduit only"},
        {"--conductors 4 size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--conductors 4 bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--conductors is an option of amps, circuit and info only"},
        {"--nipple size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--nipple bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--nipple is an option of amps, circuit, info and conduit only"},
        {"--dry size w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry closest w 0.08", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry weight 16ga 4ftx8ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry identify 0.0808", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry drop 12 20A 100ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry tap M6", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry list awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry systems", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry chart awg", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry ground 60A", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry conduit emt 3x12 thhn", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry box 4x12 4 x 1-1/2 square", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        {"--dry bend 16ga 2in 90 1in", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--dry is an option of amps, circuit and info only"},
        // limits compared exactly, past what a double tells apart
        {"--volts 2000.0000000000000000001 drop 12 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1,
         -1, "--volts 2000.0000000000000000001: a voltage is a number of volts over 0, to 2000"},
        {"--temp 250.0000000000000000001 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp 250.0000000000000000001: a conductor temperature must be from -50 to 250 C"},
        {"--temp -50.0000000000000000001 info w 12", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "--temp -50.0000000000000000001: a conductor temperature must be from -50 to 250 C"},
        {"--drop 100.0000000000000000001 circuit 1A 1ft", CMDUSAGE, KINDWIRE, "", "", nullptr, -1,
         -1, "--drop 100.0000000000000000001: a drop limit is a percentage over 0, to 100"},
        // words as people say them: a system's name in two words, fillers before a thread
        {"music wire 20", CMDINFO, KINDWIRE, "20", "", nullptr, MUSICWIRE, -1, ""},
        {"size MUSIC WIRE 20", CMDSIZE, KINDWIRE, "20", "", nullptr, MUSICWIRE, -1, ""},
        {"list steel wire", CMDLIST, KINDWIRE, "", "", nullptr, STEELWIRE, -1, ""},
        {"20 music wire", CMDINFO, KINDSHEET, "20,musicwire", "", nullptr, -1, -1, ""},
        {"tap drill for 1/4-20", CMDTAP, KINDWIRE, "1/4-20", "", nullptr, -1, -1, ""},
        {"tap drill 1/4-20 drill", CMDTAP, KINDWIRE, "1/4-20", "", nullptr, -1, -1, ""},
        {"tap M6 1.0 M8", CMDTAP, KINDWIRE, "M6,1.0,M8", "", nullptr, -1, -1, ""},
        // "for" and "drill" are tap's alone; elsewhere they are what they always were
        {"info drill for", CMDINFO, KINDDRILL, "for", "", nullptr, -1, -1, ""},
        {"weight 20 mwg 1000ft", CMDWEIGHT, KINDWIRE, "20,mwg,1000ft", "", nullptr, -1, -1, ""},
        {"1/4 20", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1, "1/4 20: did you mean 1/4-20?"},
        {"info -", CMDINFO, KINDSHEET, "", "i", nullptr, -1, -1, ""},
        {"size - -", CMDUSAGE, KINDWIRE, "", "", nullptr, -1, -1,
         "unknown table: - (wire, sheet, drill, screw or a system: gage systems lists them)"},
};

// Runs the ARGS rows through the parser and checks the whole request, not just the command, so an
// option that leaks into another field is noticed as well.
TEST(Request, Table)
{
	// The EXPECT checks do not stop the loop, so one run reports all the rows that fail.
	for (const auto &c : ARGS) {
		// Adds the command line to any failure below; without it the report would show only the
		// two values and the same source position for each row.
		SCOPED_TRACE(c.argv);
		// A fresh request for each row. The words it refers to live until the next call of parse,
		// which is long enough for the checks of this turn.
		request rq = parse(c.argv);
		EXPECT_EQ(c.cmd, rq.cmd);
		// The message is checked before the skip below, since for a usage error it is the
		// substance of the row.
		EXPECT_EQ(c.message, rq.message);
		// A refused line promises nothing about its other fields, so they are not compared. A row
		// that should be refused but was accepted has already failed on the command by now.
		if (rq.cmd == CMDUSAGE)
			continue;
		EXPECT_EQ(c.kind, rq.kind);
		// Compared as one joined text, so a wrong count, a wrong order and a wrong word all show
		// in the same line of the report.
		EXPECT_EQ(c.inputs, joined(rq));
		EXPECT_EQ(c.flags, flags(rq));
		// Both sides go through the same substitution, so an absent file matches only an absent
		// file, and an empty name where none was expected still fails. The report then prints
		// "(none)" for the missing side.
		EXPECT_STREQ(c.file != nullptr ? c.file : "(none)",
		             rq.file != nullptr ? rq.file : "(none)");
		// -1 must match -1, so a system chosen when none was asked for fails here.
		EXPECT_EQ(c.wiresys, rq.wiresys);
		EXPECT_EQ(c.sheetsys, rq.sheetsys);
	}
}

// queries: each query of a request as "text", "text>name" when the lookup's name differs,
// and "@system" when it names one; joined by " | ".
static std::string queries(const request &rq)
{
	// Builds one text for all the queries, for comparison with a SPELLINGS row. For "size w 12 AWG
	// 14" it gives "12 AWG>12@awg | 14".
	std::string s;
	// The order of the queries is part of what is compared: it has to be the order in which the
	// arguments were typed.
	for (const query &q : rq.queries) {
		// The separator is put before a query when something is already there, so the first has
		// none in front and the last none behind.
		s += s.empty() ? "" : " | ";
		// The text is what was typed, with words split by the shell joined by one blank: the
		// arguments "12" and "AWG" give "12 AWG".
		s += q.text;
		// The name is shown only where reading changed it. "#10" stays "#10" here because the
		// parser leaves that spelling to the lookup, while "No. 12" is already reduced to "12".
		if (q.name != q.text)
			s += ">" + q.name;
		// A negative index means that the designation named no system. The test also guards the
		// array access below it.
		if (q.sys >= 0)
			s += std::string("@") + SYSTEMS[q.sys].name;
	}
	// A request without queries gives "", which matches no row of SPELLINGS.
	return s;
}

// Shop spellings: the queries the parser makes of the arguments, the words a shell split
// apart joined again, and the designations that name their system resolved.
static const struct {
	// The rows come in pairs that differ in who split the words: "12_AWG" is one argument, "12
	// AWG" two, and both must become the same query. An alias resolves to the main name of its
	// system, so "16_usg" expects "@stainless" and "16gsg" expects "@galvanized".
	const char *argv;
	// One column serves both outcomes, so the row does not say which it expects. A line that is
	// wrongly accepted is compared by its queries with the message and fails, and the other way
	// round.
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
        {"size w 10a 10g note No. nothing", "10a | 10g | note | No. nothing"},
        // a system of the kind right after the kind word is the table: "size sheet galv 16"
        {"size w awg 10a 10g", "10a | 10g"},
        {"size sheet galv 16", "16"},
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
        // a drill's form names its series: a fraction or mixed number, a number with mm
        {"size drill 1/4 2/8 1-7/64 1/4\" 1in 1/4 in",
         "1/4@fraction | 2/8>1/4@fraction | 1-7/64@fraction | 1/4\">1/4@fraction | "
         "1in>1@fraction | 1/4 in>1/4@fraction"},
        {"size drill 6.8mm 6.8 mm 7MM 6.80_mm .5mm 14.250mm",
         "6.8mm>6.8@metric | 6.8 mm>6.8@metric | 7MM>7.0@metric | 6.80 mm>6.8@metric | "
         ".5mm>0.5@metric | 14.250mm>14.25@metric"},
        // a number or letter is a number or letter drill, with --mm too; no 64th is not found
        {"size drill 7 #7 6.8 1/3", "7 | #7 | 6.8 | 1/3@fraction"},
        {"--mm size drill 7 F", "7 | F"},
        // a series named as the table reads its own designations, the metric ones unit or not
        {"size metric 6.80 7 6.8mm 1/4", "6.80>6.8 | 7>7.0 | 6.8mm>6.8 | 1/4"},
        {"info fraction 2/8 1 1/4 in", "2/8>1/4 | 1 | 1/4 in>1/4"},
        // or the designation names its system
        {"size drill 6.8 metric 17/64_fraction",
         "6.8 metric>6.8@metric | 17/64 fraction>17/64@fraction"},
        {"closest drill 6.8 mm 1/4", "6.8 mm | 1/4"},
        // a kcmil size's unit is a word of it, in every command that reads designations
        {"amps 250 MCM 12 AWG 250_kcmil", "250 MCM | 12 AWG>12@awg | 250 kcmil"},
        {"size w 250 kcmil", "250 kcmil"},
        {"info w 250kcmil awg", "250kcmil awg>250kcmil@awg"},
        {"amps 12 awj", "\"12 awj\": unknown gauge system: awj; did you mean awg?"},
        // an area's unit typed apart is a word of the area, as a thickness's unit is
        {"closest w 250 kcmil", "250 kcmil"},
        {"identify 2.5 mm2 6530 cmil 1.5 sqmm", "2.5 mm2 | 6530 cmil | 1.5 sqmm"},
};

// Checks how arguments are grouped into queries and how a designation gives up its system, which
// the comma-joined inputs of Request.Table cannot show.
TEST(Request, Spellings)
{
	for (const auto &c : SPELLINGS) {
		SCOPED_TRACE(c.argv);
		// Read completely within this turn, before the next row's parse replaces the words.
		request rq = parse(c.argv);
		// An error ends the parse, so there is no list of queries to compare and the message is
		// taken in its place.
		if (rq.cmd == CMDUSAGE) {
			EXPECT_EQ(c.queries, rq.message);
			// Position 0 means that the hint begins with the list of systems; a hint without the
			// list gives npos and fails. Each error row added to SPELLINGS must therefore be about
			// a gauge system, since other errors carry other hints or none.
			EXPECT_EQ(0u, rq.hint.find("gauge systems: awg, msg, "));
		} else {
			// Compared as a whole, so a word wrongly joined to its neighbour shows as one query
			// too few.
			EXPECT_EQ(c.queries, queries(rq));
		}
	}
}

// The conductor options' values, read once by the parser.
TEST(Request, ConductorOptions)
{
	// The options stand before the command word, and their values must still reach the command.
	request rq = parse("--ambient 40 --rating 75 amps 12");
	// An ASSERT, since the values below mean nothing if the line was refused; it ends the test
	// here.
	ASSERT_EQ(CMDAMPS, rq.cmd);
	// The temperature is read as a number of degrees C. The typed text is kept apart from it, in
	// ambient, which the next request checks.
	EXPECT_EQ(40, rq.ambientc);
	// An index and not the rating: 75 is the second of the ratings 60, 75 and 90, so it is 1.
	EXPECT_EQ(1, rq.ratingi);
	// The same command without its options, to pin the defaults.
	rq = parse("amps 12");
	// The typed text is a null pointer when the option was not given, so presence is asked of the
	// pointer and not of the number.
	EXPECT_EQ(nullptr, rq.ambient);
	// -1 stands for no rating, since 0 is a valid index.
	EXPECT_EQ(-1, rq.ratingi);
	// The phase has a real default, 1, so unlike the rating it needs no value for "not given".
	EXPECT_EQ(1, rq.phasen);
	// Options after the operands, with the value joined by "=" and in the next word: both forms
	// must give the same kind of result.
	rq = parse(
	        "circuit 20A 100ft --volts=277 --phase 3 --drop 2.5 --continuous --solid --coated");
	// The message is added to the failure, because a refusal is the likely cause and the command
	// alone would not say why.
	ASSERT_EQ(CMDCIRCUIT, rq.cmd) << rq.message;
	// The voltage is kept twice, as typed here and as a value in voltsv on the next line.
	EXPECT_STREQ("277", rq.volts);
	// The value is turned into text by sigtext before the comparison, so the test does not depend
	// on the type that holds it.
	EXPECT_EQ("277", sigtext(rq.voltsv, 3));
	EXPECT_EQ(3, rq.phasen);
	// A fraction of a percent must survive: 2.5 is read as 2.5 and not cut to 2.
	EXPECT_EQ("2.5", sigtext(rq.droppct, 2));
	// These three take no value, so only their being on is checked. --coated is accepted here
	// because no --material is given; with aluminum it is a usage error in ARGS.
	EXPECT_TRUE(rq.continuous);
	EXPECT_TRUE(rq.solid);
	EXPECT_TRUE(rq.coated);
	// Refused because amps reads fixed conductor tables. The case is here for its hint, which ARGS
	// has no column for.
	rq = parse("--wire awg amps 12");
	EXPECT_EQ("", rq.hint); // the systems' names would be no help here
	// Steel is a known material but not one of a conductor, so the hint must list the two that are
	// and not the full list that "--material gold" gets.
	rq = parse("--material steel drop 12 1A 1ft");
	EXPECT_EQ("materials of a conductor: copper, aluminium (aluminum)", rq.hint);
}

// Condition words among the figures' operands: after a conductor named as one they are info's
// conditions (a metal is weight's material too); anywhere else an insulation or a count is a
// usage error naming it, never a designation looked up and missed beside an answer.
TEST(Request, ConditionWordsOfTheFigures)
{
	// A condition word taken as a condition must vanish from the inputs and turn up in its own
	// column. Where it is not taken, the row expects either a usage error or, for a metal, the
	// word still among the inputs: "tap M6 al" gives "M6,al".
	static const struct {
		const char *argv;
		command cmd;
		// What is left once the conditions are taken out: "info 12awg xhhw 4 ccc" leaves "12awg".
		// Words that the shell split stay apart here, so "info 12 awg thhn" gives "12,awg".
		const char *inputs;     // joined as the table of requests joins them
		// The proper spelling and not the typed one: "nm" expects "NM-B" and "thhn" expects
		// "THHN".
		const char *insulation; // as the code writes it, "" for none given
		// The count in front of "conductors" or "ccc". A count outside 1 to 99 is refused with a
		// message, as the row with 100 shows.
		int conductors;         // 0: none given
		// The full name even for a short word: "al" expects "aluminium". The null pointer of "info
		// 12 al" shows that the word was not read as a material there.
		const char *material;   // nullptr: none given
		// Each message repeats the offending word first, then says why it cannot stand there. For
		// a refused count that is both words, "9 conductors".
		const char *message;
	} CASES[] = {
	        {"info 12awg thhn", CMDINFO, "12awg", "THHN", 0, nullptr, ""},
	        {"info 12awg THWN-2 al", CMDINFO, "12awg", "THWN-2", 0, "aluminium", ""},
	        {"info 12awg 9 conductors", CMDINFO, "12awg", "", 9, nullptr, ""},
	        {"info 12awg xhhw 4 ccc", CMDINFO, "12awg", "XHHW", 4, nullptr, ""},
	        {"info 12 awg thhn", CMDINFO, "12,awg", "THHN", 0, nullptr, ""},
	        {"info 4/0 thhn", CMDINFO, "4/0", "THHN", 0, nullptr, ""},
	        {"info 250kcmil xhhw al", CMDINFO, "250kcmil", "XHHW", 0, "aluminium", ""},
	        {"info awg 12 nm", CMDINFO, "12", "NM-B", 0, nullptr, ""},
	        {"weight 12awg al 100ft", CMDWEIGHT, "12awg,100ft", "", 0, "aluminium", ""},
	        // a metal word elsewhere is what it always was: the aluminium sheet system
	        {"info 12 al", CMDINFO, "12,al", "", 0, nullptr, ""},
	        {"info w 12 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: a condition of a conductor named as one, after it (gage info 12awg thhn)"},
	        {"info wire 12 9 conductors", CMDUSAGE, "", "", 0, nullptr,
	         "9 conductors: a condition of a conductor named as one, after it (gage info 12awg "
	         "9 "
	         "conductors)"},
	        {"size wire 12 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: a condition of a conductor named as one, after it (gage info 12awg thhn)"},
	        {"identify 0.0808 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: a condition of a conductor named as one, after it (gage info 12awg thhn)"},
	        {"closest wire 0.08 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: a condition of a conductor named as one, after it (gage info 12awg thhn)"},
	        {"tap M6 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: a condition of a conductor named as one, after it (gage info 12awg thhn)"},
	        {"tap M6 al", CMDTAP, "M6,al", "", 0, nullptr, ""},
	        {"size 12awg thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: an insulation is no condition of size (gage info 12awg thhn)"},
	        {"size awg 12 thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: an insulation is no condition of size (gage info 12awg thhn)"},
	        {"size 12awg cu", CMDUSAGE, "", "", 0, nullptr,
	         "cu: a metal is no condition of size (gage info 12awg cu)"},
	        {"weight 12awg thhn 100ft", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: an insulation is no condition of weight (gage info 12awg thhn)"},
	        {"weight 12awg 9 conductors 100ft", CMDUSAGE, "", "", 0, nullptr,
	         "9 conductors: a conductor count is no condition of weight (gage info 12awg 9 "
	         "conductors)"},
	        {"identify 12awg thhn", CMDUSAGE, "", "", 0, nullptr,
	         "thhn: an insulation is no condition of identify (gage info 12awg thhn)"},
	        {"info 12awg thhn thwn", CMDUSAGE, "", "", 0, nullptr,
	         "thwn: the insulation is given twice"},
	        {"--insulation thhn info 12awg xhhw", CMDUSAGE, "", "", 0, nullptr,
	         "xhhw: the insulation is given twice"},
	        {"info 12awg 100 conductors", CMDUSAGE, "", "", 0, nullptr,
	         "100 conductors: a count of current-carrying conductors is a whole number from 1 "
	         "to "
	         "99 (9 conductors)"},
	        {"--material copper info 12awg al", CMDUSAGE, "", "", 0, nullptr,
	         "al: the material is given twice (copper and aluminium)"},
	};
	// Each row is parsed afresh, so a condition found in one cannot carry over to the next.
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.argv);
		request rq = parse(c.argv);
		EXPECT_EQ(c.cmd, rq.cmd);
		// Checked for accepted rows as well: an accepted condition word must leave no message.
		EXPECT_EQ(c.message, rq.message);
		// The columns below are filler in the rows that expect an error.
		if (rq.cmd == CMDUSAGE)
			continue;
		EXPECT_EQ(c.inputs, joined(rq));
		// insulationi is an index into INSULATIONNAMES, negative when none was given. The test has
		// to come before the array is read, and "" then matches the rows without an insulation.
		EXPECT_STREQ(c.insulation,
		             rq.insulationi >= 0 ? INSULATIONNAMES[rq.insulationi] : "");
		// The count is read only when countword says that it was typed as words; otherwise 0
		// stands in, whatever conductorsn holds.
		EXPECT_EQ(c.conductors, rq.countword ? rq.conductorsn : 0);
		// The substitution lets a missing material be compared as text and be printed by a
		// failure.
		EXPECT_STREQ(c.material != nullptr ? c.material : "(none)",
		             rq.material != nullptr ? rq.material : "(none)");
	}
}

// A drill series' system in the place of the table: drills from that series alone.
TEST(Request, DrillSeriesAsTable)
{
	// The table sits inside the test and is static, so its findsystem calls run when the test is
	// first entered.
	static const struct {
		const char *argv;
		// An index into SYSTEMS. "closest drill" and "closest metric" both give the drill kind and
		// differ only in this field, which is why it has a test of its own.
		int drillsys; // -1: the drills of every series
	} CASES[] = {
	        {"closest drill 0.25", -1},
	        {"size drill 7", -1},
	        {"closest metric 0.25", findsystem("metric")},
	        {"list fraction", findsystem("fraction")},
	        {"info METRIC 6.8", findsystem("metric")},
	};
	// In three rows the word after the command is the series itself, once in capitals, and has to
	// be taken as the table and not as a designation.
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.argv);
		request rq = parse(c.argv);
		// Fatal, so the first refused row ends the test, and the message tells why it was refused.
		ASSERT_NE(CMDUSAGE, rq.cmd) << rq.message;
		// The kind is not typed in the rows with a series; it has to follow from the system.
		EXPECT_EQ(KINDDRILL, rq.kind);
		// A system named as the table goes to drillsys; the rows with the plain word drill must
		// leave it at -1.
		EXPECT_EQ(c.drillsys, rq.drillsys);
	}
	// a system of another kind is no table here
	EXPECT_EQ("unknown gauge system: screwy; did you mean screw?",
	          parse("closest screwy 1").message);
}

// A line of standard input is read as an argument is, its faults its own.
TEST(Request, ReadQuery)
{
	// The "-" makes this a request that reads standard input. Its command and kind then decide how
	// each later line is read: here a line is a wire designation.
	request rq = parse("size wire -");
	// One query is used for several lines on purpose, so that anything left over from the line
	// before would show.
	query q;
	// readquery returns whether the line could be read, and fills the query through the pointer.
	EXPECT_TRUE(readquery(rq, "12 AWG", &q));
	EXPECT_EQ("12", q.name);
	// The system is taken out of the line, as it is from an argument, which leaves "12" as the
	// name above.
	EXPECT_EQ(findsystem("awg"), q.sys);
	EXPECT_TRUE(q.why.empty());
	// The line is refused because msg is a sheet system and the request is for wire. The reason
	// goes into the query and not into the request, which stays usable for the next line.
	EXPECT_FALSE(readquery(rq, "16 msg", &q));
	// The reason quotes the line, so it can be reported without further context.
	EXPECT_EQ("\"16 msg\": msg is a sheet system, not a wire system", q.why);
	EXPECT_TRUE(readquery(rq, "No. 14", &q)); // a fault does not stay for the next line
	// "No." is dropped as it is from an argument.
	EXPECT_EQ("14", q.name);
	// The previous line named a system, so a stale index would show here.
	EXPECT_EQ(-1, q.sys);
	// The reason of the refused line must be cleared too, not just the return value.
	EXPECT_TRUE(q.why.empty());
	// The same text under another command: closest reads thicknesses, so the words of a line are
	// not searched for a system.
	rq = parse("closest wire -");
	// Accepted although "16 msg" is no thickness: at this point the text is only taken over, as
	// the name on the next line shows.
	EXPECT_TRUE(readquery(rq, "16 msg", &q));
	// Whole and unsplit, where size refused the very same line.
	EXPECT_EQ("16 msg", q.name);
}

// Near misses: one letter wrong, missing or extra, or two neighbours swapped.
TEST(Systems, NearMisses)
{
	// A row with "" expects no suggestion, either because the word already names a system or
	// because it is too far from one.
	static const struct {
		// Several candidates come in one text joined by "or": "mxg" is one wrong letter away from
		// both msg and mwg and expects "msg or mwg".
		const char *word, *near;
	} NEAR[] = {
	        {"galvanzied", "galvanized"},  // swapped
	        {"galvanzed", "galvanized"},   // missing
	        {"galvanize", ""},             // a beginning names the system: no near miss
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
	// Words go to nearsystems directly and not through the parser, so this table is about the
	// guess alone and not about the message built from it.
	for (const auto &c : NEAR) {
		SCOPED_TRACE(c.word);
		// The suggestion keeps the spelling of the name that was near: "galvanisde" gets
		// "galvanised", an alias, and not the main name.
		EXPECT_EQ(c.near, nearsystems(c.word));
	}
	// An alias in mixed case gives the same index as the main name, so systems can be compared by
	// index whatever was typed.
	EXPECT_EQ(findsystem("galvanized"), findsystem("GalvaniSed"));
	EXPECT_EQ(findsystem("stainless"), findsystem("USG"));
	// findsystem wants a whole name. The beginning "galvanize" gives -1 here, while namedsystem
	// accepts it, as Systems.Shorthand shows.
	EXPECT_EQ(-1, findsystem("galvanize"));
}

// The hint is separate from the message. This test fixes when it lists the materials and when it
// stays empty.
TEST(Request, MaterialErrorsListTheMaterials)
{
	// The full text is fixed, so a material or grade added to the program's list has to be added
	// here as well.
	EXPECT_EQ("materials: steel, stainless, aluminium (aluminum), copper, brass; grades: 304, "
	          "316, 430, 1100, 3003, 5052, 6061, C110, C260; or a density in g/cm3 (0.5 to 25)",
	          parse("--material gold info w 12").hint);
	// A density out of range gets the same help as an unknown name, because the list also gives
	// the limits of a density. The two calls may run in either order, since each hint is a string
	// of its own.
	EXPECT_EQ(parse("--material 30 info w 12").hint, parse("--material gold info w 12").hint);
	// A bad temperature says all there is to say in its message, so the hint must be empty.
	EXPECT_EQ("", parse("--temp 500 info w 12").hint);
	// The accepted case: both options together, with values in range.
	request rq = parse("--material brass --temp 75 info w 12");
	// Both are kept as typed, as text. Compared with STREQ because they are character pointers,
	// which EXPECT_EQ would compare by address.
	EXPECT_STREQ("brass", rq.material);
	EXPECT_STREQ("75", rq.temp);
}

// Four errors about a system share one hint. It is taken once and compared with the others, so the
// list of names is not repeated in the test.
TEST(Request, SystemErrorsListTheSystems)
{
	// Copied into a string, because several more parses follow before its last use.
	const std::string names = parse("--wire galvanized").hint;
	// Only the beginning is fixed, so a system added at the end of the list does not break the
	// test.
	EXPECT_EQ(0u, names.find("gauge systems: awg, msg, "));
	// An unknown name gets the same list as a name of the wrong kind does above.
	EXPECT_EQ(names, parse("--sheet nope").hint);
	// So does an option whose value is missing.
	EXPECT_EQ(names, parse("--sheet").hint);
	// An unknown command has nothing to do with systems, so the list would be out of place.
	EXPECT_EQ("", parse("bogus").hint);
	// chart takes further words besides systems, so its hint is the common list with these added
	// at the end.
	EXPECT_EQ(names + "; wire and sheet are the run's tables, tap and drills the machinist's "
	                  "charts",
	          parse("chart zinc").hint);
}

// Two things about chart: the values of its options are carried in the request as typed, and
// commandword finds the command word without a full parse.
TEST(Request, ChartValuesAndCommandWord)
{
	// The operands are split up by options on purpose: "awg" and "sheet" stand on either side of
	// --dpi and -o.
	request rq = parse("-f my.dat chart --paper=letter awg --dpi 600 -o a.png sheet");
	// Fatal, since the pointers read below may be null in a refused request.
	ASSERT_EQ(CMDCHART, rq.cmd);
	EXPECT_STREQ("letter", rq.paper);
	// Still text here, although the parser has checked that it is a whole number from 1 to 1200.
	EXPECT_STREQ("600", rq.dpi);
	EXPECT_STREQ("a.png", rq.output);
	// The option values are gone and the operands have closed up in the order typed.
	EXPECT_EQ("awg,sheet", joined(rq));

	// The hard part is telling a command word from the value of an option. "-f chart" has no
	// command, because chart is the file name; in "-fchart size" the value is attached, so the
	// next word is the command.
	static const struct {
		const char *argv;
		// The program's name is at index 0 and can never be the command word, which frees 0 to
		// mean none. In "-f my.dat chart sheet" the option is 1, its value 2 and chart 3. After
		// "--" the next word counts whatever it looks like, so "-- -x chart" gives 2, while an
		// unknown option gives 0.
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
	// The result is a position in argv, so this loop builds the array itself instead of calling
	// parse, which returns a request.
	for (const auto &w : WORDS) {
		SCOPED_TRACE(w.argv);
		// Held in a local so that the strings outlive the pointers taken from them in this turn.
		std::vector<std::string> keep = words(w.argv);
		std::vector<const char *> argv;
		// The size is known beforehand, so the pointers are stored without reallocation. That is
		// for economy; growing this vector would not harm the strings.
		argv.reserve(keep.size());
		// By reference, so that the pointers lead into keep and not into a copy that is gone after
		// each step.
		for (const auto &k : keep)
			argv.push_back(k.c_str());
		// The count includes the program's name, to match the indices in the table.
		EXPECT_EQ(w.at, commandword(static_cast<int>(argv.size()), argv.data()));
	}
}

// Each row gives a text, the unit that a bare number has, and either the inches or the reason for
// refusing it. The reasons are kept apart even where a double would merge them: "1e-400"
// underflows to 0 but expects THICKRANGE, since what was typed is not zero, and "1e999" expects
// THICKINF while the finite "1e308" expects THICKRANGE.
static const struct {
	const char *text;
	// Whether --mm is on. It matters only to a number without a unit: "2.5" is then 2.5 mm, but
	// "0.1 in" stays inches, and so does the mixed number "1-1/8".
	bool mm;
	// THICKOK for an accepted text. Both limits belong to the range: "100" is accepted and
	// "100.000001" is not, "0.000001" is accepted and "0.00000099" is not.
	thickerr err;
	// Millimetre rows give the quotient and not a rounded decimal: "1.5E+1mm" is 15 mm, so 15 /
	// 25.4. In refused rows the 0 is filler and is not compared.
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
        {"1e-400", false, THICKRANGE, 0}, // no zero, though it underflows to nothing
        // the sizes any table can be about: 0.000001 in to 100 in, 0.0000254 to 2540 mm
        {"100", false, THICKOK, 100},
        {"100.000001", false, THICKRANGE, 0},
        {"1e308", false, THICKRANGE, 0},
        {"0.000001", false, THICKOK, 0.000001},
        {"0.00000099", false, THICKRANGE, 0},
        {"1/10000000", false, THICKRANGE, 0},
        {"2540mm", false, THICKOK, 100},
        {"2540", true, THICKOK, 100},
        {"2540.01 mm", false, THICKRANGE, 0},
        {"0.0000254mm", false, THICKOK, 0.0000254 / 25.4},
        {"0.0000253mm", false, THICKRANGE, 0},
        {"101-1/2", false, THICKRANGE, 0},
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
        // a mixed number: whole inches and a fraction, inches even under --mm
        {"1-1/8", false, THICKOK, 1.125},
        {"1-1/8", true, THICKOK, 1.125},
        {"1-1/8in", false, THICKOK, 1.125},
        {"2-3/4 \"", true, THICKOK, 2.75},
        {"1-1/2 mm", false, THICKOK, 1.5 / 25.4},
        {"0-1/8", false, THICKOK, 0.125},
        {"-1-1/8", false, THICKNEG, 0},
        {"1-1/0", false, THICKINF, 0},
        {"1-/8", false, THICKNOTNUM, 0},
        {"1-1", false, THICKNOTNUM, 0},
        {"1-1/8-1/2", false, THICKNOTNUM, 0},
        {"1-1.5/2", false, THICKNOTNUM, 0},
        {"1.5-1/2", false, THICKNOTNUM, 0},
        {"5e", false, THICKNOTNUM, 0},
        {"- 5", false, THICKNOTNUM, 0},
        {"1,500.5", false, THICKCOMMA, 0},
        {"2;5", false, THICKNOTNUM, 0},
};

// Checks the outcome of each text and also that a refusal leaves the caller's variable untouched.
TEST(Thickness, Table)
{
	for (const auto &c : THICK) {
		// The text is put in quotes because blanks matter in some rows and one row is empty, and
		// the unit is added because some texts come twice with a different mm.
		SCOPED_TRACE(testing::Message() << '"' << c.text << "\" mm=" << c.mm);
		// A value no accepted text can produce, since negative thicknesses are refused. If it is
		// still there afterwards, nothing was stored.
		double in = -1;
		// The row's unit setting is passed on, and the inches come back through the pointer.
		EXPECT_EQ(c.err, parsethick(c.text, c.mm, &in));
		// Compared as doubles within a few units in the last place, because a division by 25.4 may
		// round differently in the parser and in the table.
		if (c.err == THICKOK)
			EXPECT_DOUBLE_EQ(c.inches, in);
		else
			EXPECT_EQ(-1, in); // a refused text stores nothing
	}
}

// One message for each reason that is listed here, with the typed text quoted at the front.
TEST(Thickness, Messages)
{
	// The correction is made from what was typed: the comma of "2,5mm" becomes a point and the
	// unit stays.
	EXPECT_EQ("\"2,5mm\": a decimal comma; write 2.5mm", thickwhy(THICKCOMMA, "2,5mm"));
	// The text is passed along with the reason, since the reason alone does not say what was
	// typed.
	EXPECT_EQ("\"0\": a thickness must be more than zero", thickwhy(THICKZERO, "0"));
	EXPECT_EQ("\"-1\": a thickness cannot be negative", thickwhy(THICKNEG, "-1"));
	// The message gives the limits in both units, and they agree: 100 in times 25.4 is 2540 mm,
	// and 0.000001 in times 25.4 is 0.0000254 mm.
	EXPECT_EQ("\"1e308\": outside every table: a thickness or diameter is from 0.000001 to "
	          "100 in (0.0000254 to 2540 mm)",
	          thickwhy(THICKRANGE, "1e308"));
	// typed text is shown escaped and cut, however it came
	EXPECT_EQ("\"\\x1b[2J,5\": a decimal comma; write \\x1b[2J.5",
	          thickwhy(THICKCOMMA, "\x1b[2J,5"));
	// The message for a text that is no number says what forms are accepted, so it must be kept in
	// step with the units the parser knows.
	EXPECT_EQ("\"abc\": not a thickness (a number or a fraction, then in, \" or mm)",
	          thickwhy(THICKNOTNUM, "abc"));
}

// Sizes in inches and the millimetre text they must give with 3 decimals. The rows sit on or near
// a half in the fourth decimal, where multiplying and rounding in binary may go the wrong way:
// 0.0075 in is exactly 0.1905 mm as a decimal and must give "0.191".
static const struct {
	// Written as the decimal that is meant. The stored double can lie just beside it, and the
	// result has to follow the decimal.
	double inches;
	// Halves go away from zero on both sides: 0.0625 gives "1.588" and -0.0625 gives "-1.588". A
	// negative size that rounds to nothing loses its sign, so -0.00001 gives "0.000".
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

// Covers the 3 decimals of the table first, then other numbers of decimals, then sizes beyond any
// table.
TEST(Millimetres, ExactHalfUp)
{
	for (const auto &c : MM) {
		// The trace prints the size as a stream writes a double, which may show fewer digits than
		// the row.
		SCOPED_TRACE(c.inches);
		// Compared as text, since the rounding of the last digit is the point.
		EXPECT_EQ(c.mm, mmtext(c.inches, 3));
	}
	// With 4 decimals the product 0.0625 x 25.4 = 1.5875 fits exactly and nothing is rounded.
	EXPECT_EQ("1.5875", mmtext(0.0625, 4));
	// With no decimals there is no point in the text either.
	EXPECT_EQ("2", mmtext(0.0625, 0));   // 1.5875 to a whole millimetre
	std::string huge = mmtext(1e300, 3); // 2.54e301: 302 digits, a point and 3 decimals
	// 302 digits, a point and 3 decimals make 306 characters, so the text must not be built in a
	// small fixed buffer.
	EXPECT_EQ(306u, huge.size());
	// The leading digits show that the conversion has taken place: 1e300 in is 2.54e301 mm.
	EXPECT_EQ("254000", huge.substr(0, 6));
	// The first 302 characters are the whole part, so the rest begins at index 302 with the point.
	EXPECT_EQ(".000", huge.substr(302));
	// An infinite size has no digits to round, so it has a text of its own without a point or
	// decimals.
	EXPECT_EQ("inf", mmtext(INFINITY, 3));
}

// Inches: 4 decimals, half up from the shortest decimal that reads back as the size, as the
// decimal-equivalent charts print them, where printf rounds a binary tie to even.
static const struct {
	// The rows are chosen around the fifth decimal. 1/32 is 0.03125, a tie that binary holds
	// exactly: rounding to even would give 0.0312, and half up must give 0.0313.
	double inches;
	// Four decimals, also for whole numbers and zero. A carry may run through the whole number, as
	// 0.99995 giving "1.0000" shows.
	const char *in;
} INCHES[] = {
        {0.03125, "0.0313"},                          // 1/32, an exact tie
        {0.53125, "0.5313"},                          // 17/32
        {0.015625, "0.0156"},    {0.12355, "0.1236"}, // a decimal tie the double lies just below
        {0.0135, "0.0135"},      {0.080808086, "0.0808"}, {0.99995, "1.0000"}, {0.00005, "0.0001"},
        {0.000049999, "0.0000"}, {-0.03125, "-0.0313"},   {0.0, "0.0000"},     {1.5, "1.5000"},
};

// The inch counterpart of Millimetres.ExactHalfUp, with no conversion in between, so it is about
// rounding alone.
TEST(Inches, HalfUp)
{
	for (const auto &c : INCHES) {
		SCOPED_TRACE(c.inches);
		// intext takes no number of decimals: four are fixed for inches.
		EXPECT_EQ(c.in, intext(c.inches));
	}
	// 1e300 has 301 digits before the point; with the point and 4 decimals that makes 306, by
	// chance the length of the millimetre text of the same size.
	EXPECT_EQ(306u, intext(1e300).size()); // 301 digits, a point and 4 decimals
}

// Pairs of a typed spelling and the plain one that tables use. A count of zeros is written out
// from 1/0 to 7/0, so "3/0" gives "000"; "8/0" and "0/0" are outside that range and stay as they
// are.
static const struct {
	// plain equals typed where the text is not a known spelling. "10a", "3/00" and "10 gauge ga"
	// come back whole and are not stripped in part, so a text that is no gauge does not turn into
	// one.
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

// Tests the spelling by itself, without a table; how it is used in a search is tested below.
TEST(Shop, Spellings)
{
	for (const auto &c : SHOP) {
		SCOPED_TRACE(c.typed);
		// "#" gives "" here, an empty name that a search has to refuse, as the next test checks.
		EXPECT_EQ(c.plain, shopname(c.typed));
	}
}

// Builds a small table by hand and checks the order of the search: first an entry written exactly
// as typed, then the first entry whose plain spelling is the same.
TEST(Shop, ExactTextWinsThenShopSpelling)
{
	// The braces set everything to zero, so count starts at 0 and can serve as the index below.
	GageTable t{};
	// The positions are the expected answers. "10" is placed before "#10" so that an exact match
	// must pass over an earlier entry that is equal in its plain spelling, and the blank entry is
	// there to be found by mistake.
	const char *names[] = {"000", "10", "#10", "4/0", ""};
	// Adds the entries in order, so that each name gets its position in the list as its index.
	for (const char *n : names) {
		// Written with the size of the field as a limit, so a name that is too long would be cut
		// and still be terminated.
		std::snprintf(t.entry[t.count].designation, NAMELEN, "%s", n);
		// The searches below are by name; the position serves as a size that differs from entry to
		// entry.
		t.entry[t.count].size = t.count;
		// Raised last, because the two lines above use it as the index of the entry being filled.
		t.count++;
	}
	// No entry is written "3/0", so the plain spelling "000" decides and finds entry 0.
	EXPECT_EQ(0, findshop(&t, "3/0"));
	// The same entry by its exact text.
	EXPECT_EQ(0, findshop(&t, "000"));
	// Exact text again; the entry "#10", which is also 10 plainly, comes later.
	EXPECT_EQ(1, findshop(&t, "10"));
	EXPECT_EQ(2, findshop(&t, "#10"));  // exact, though "10" comes first
	// Entries 1 and 2 both have the plain spelling "10"; with no exact match the earlier one wins.
	EXPECT_EQ(1, findshop(&t, "10ga")); // the first entry that is 10 plainly
	// The spelling of the table's entry is reduced as well as that of the typed text: "4/0" is
	// "0000" plainly, so entry 3 is found.
	EXPECT_EQ(3, findshop(&t, "0000")); // a table that writes 4/0 is found by its zeros
	EXPECT_EQ(-1, findshop(&t, ""));    // nothing typed names no gage, blank entry or not
	// The plain spelling of "#" is empty and would equal the blank entry 4, so an empty result has
	// to be refused and not looked up.
	EXPECT_EQ(-1, findshop(&t, "#"));
	// A proper gauge that the table lacks gives -1, as an empty text does.
	EXPECT_EQ(-1, findshop(&t, "12"));
}

// wrap: cut at spaces, a word too long for the line cut where the line ends.
TEST(Output, Wrap)
{
	// The table is a plain local and not static, since its rows hold vectors and are used just
	// once.
	const struct {
		const char *text;
		// The greatest number of characters in a line. "exactly ten" has 11: it stays whole at
		// width 11 and breaks at its blank at width 10.
		std::size_t width;
		// Blanks at a break are dropped, so two blanks make no empty line and trailing ones make
		// no extra line. An empty text still gives one line, an empty one. In "abcdefghij klm" at
		// width 4 the rest "ij" stands alone, because "ij klm" would be 6 long.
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
	// Runs each text at its width; the same text appears at two widths.
	for (const auto &c : CASES) {
		// Text and width are both in the trace, since the text alone does not identify a row.
		SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
		// The vectors are compared whole, so the number of lines counts as much as their text.
		EXPECT_EQ(c.lines, wrap(c.text, c.width));
	}
}

// The commands as the cases below name them, in the order of the command enum.
static const char *const CMDNAMES[] = {"dialogue", "size",     "closest", "list",    "info",
                                       "weight",   "identify", "systems", "amps",    "drop",
                                       "circuit",  "tap",      "ground",  "conduit", "box",
                                       "bend",     "chart",    "help",    "version", "usage"};
// CMDNAMES is indexed by the command, so it needs an entry for each value up to CMDUSAGE. The
// check counts entries: a command added to the enum without a name stops the build, but two names
// in the wrong order would not be noticed.
static_assert(sizeof CMDNAMES / sizeof CMDNAMES[0] == CMDUSAGE + 1, "a name for every command");

// A question without a command word: the command it becomes, as bareof spells it ("info
// own from 0": info, each designation saying its own table, inputs from operand 0;
// "weight sheet@galvanized from 1 words 2"), or the usage error.
static std::string bareof(const bareq &q)
{
	// An error has no table or first operand worth showing, so the message is the whole answer.
	if (q.cmd == CMDUSAGE)
		return q.message;
	// Each part below is added in a fixed order: kind, system, given, own, first operand, words.
	// The BARE rows must be written in that order.
	std::string s = CMDNAMES[q.cmd];
	// CMDDIALOGUE is how bareask says that the words are no question at all, as for "bogus". The
	// other fields are then not looked at.
	if (q.cmd == CMDDIALOGUE)
		return s;
	// When each designation brings its own table there is no common kind, so the kind is left out
	// and "own" is added further down.
	if (!q.ownkinds)
		s += std::string(" ") + kindword(q.kind);
	// A system for the whole question, as in "galv 16". The test keeps a negative index away from
	// the array.
	if (q.sys >= 0)
		s += std::string("@") + SYSTEMS[q.sys].name;
	// Tells a kind that was typed from one that was worked out: "drill 7 8" has it, "12awg 500ft"
	// does not, although both end up with a kind.
	if (q.kindgiven)
		s += " given";
	if (q.ownkinds)
		s += " own";
	// Counted from 0 among the operands, which do not include the program's name. "sheet galv 16
	// 4ftx8ft" gives 2, as the kind and the system are consumed and the designation is the third
	// word.
	s += " from " + std::to_string(q.first);
	// Shown only above 1, which keeps the common rows short. "16 ga galv 4ftx8ft" gives 3: the
	// three words before the size are one designation.
	if (q.desigwords > 1)
		s += " words " + std::to_string(q.desigwords);
	// The finished text, for instance "weight sheet@galvanized given from 1 words 2".
	return s;
}

// Each row is a line typed without a command word and what it is taken to ask. The same number
// changes its meaning with its company: "12" alone is refused as unclear, after "wire" it is a
// gauge, and after "0.064" it is a thickness.
static const struct {
	// An underscore joins words here too: "#7_drill" is one operand and "F drill" two, and both
	// have to be understood.
	const char *ops; // as words() splits them, without the program's name
	// --mm settles some lines: a bare "12" is an error without it and a thickness with it. "#12"
	// stays an error either way, since the sign marks it as a gauge.
	bool mm;
	// A usage error is given by its message, which names the first word that does not fit. Without
	// a row saying "dialogue" an unknown word could not be told from a question that was
	// understood.
	const char *asked; // as bareof spells it
} BARE[] = {
        // designations that say their table: info of each
        {"12awg", false, "info own from 0"},
        {"12 AWG", false, "info own from 0"},
        {"16 ga galvanized", false, "info own from 0"},
        {"16ga", false, "info own from 0"}, // the run's sheet table
        {"10 swg", false, "info own from 0"},
        {"3/0", false, "info own from 0"},
        {"1/0 5/0", false, "info own from 0"},
        {"#7_drill", false, "info own from 0"},
        {"F drill", false, "info own from 0"},
        {"#8_screw 8 screw", false, "info own from 0"},
        {"12awg 16ga 14 awg", false, "info own from 0"},
        {"12awg -", false, "info own from 0"},
        {"16 ga steel 20 ga alum 16ga ss", false, "info own from 0"},
        {"No. 12 awg", false, "info own from 0"},
        {"12 awj", false, "info own from 0"}, // the misspelling is info's to report
        // followed by a size: weight of it; the words before the size are the designation
        {"16ga 4ftx8ft", false, "weight sheet from 0"},
        {"16 ga galv 4ftx8ft", false, "weight sheet from 0 words 3"},
        {"12awg 500ft 3", false, "weight wire from 0"},
        {"12 AWG 500ft", false, "weight wire from 0 words 2"},
        {"16swg 4ftx8ft", false, "weight sheet from 0"}, // the size's shape: sheet
        {"16swg 500ft", false, "weight wire from 0"},
        {"3/0 100m", false, "weight wire@awg from 0"},
        {"16ga 48x96", false, "weight sheet from 0"},
        // a leading kind or system applies to every designation after it
        {"drill 7 8", false, "info drill given from 1"},
        {"drill F", false, "info drill given from 1"},
        {"screw #8", false, "info screw given from 1"},
        {"drill letter F", false, "info drill given from 1"},
        {"wire 12 14", false, "info wire given from 1"},
        {"galv 16", false, "info sheet@galvanized given from 1"},
        {"AWG 12", false, "info wire@awg given from 1"},
        {"swg 10", false, "info wire@swg given from 1"},
        {"sheet swg 10", false, "info sheet@swg given from 2"}, // the kind, then its system
        {"sheet galv 16 4ftx8ft", false, "weight sheet@galvanized given from 2"},
        {"sheet 16 4ftx8ft", false, "weight sheet given from 1"},
        {"swg 16 4ftx8ft", false, "weight sheet@swg given from 1"},
        {"galv 16 ga 4ftx8ft 2", false, "weight sheet@galvanized given from 1 words 2"},
        {"drill -", false, "info drill given from 1"},
        // ... and thicknesses after it: identify in a kind, closest in a system
        {"drill 0.257", false, "identify drill given from 1"},
        {"sheet 1/16", false, "identify sheet given from 1"},
        {"galv 0.064", false, "closest sheet@galvanized given from 1"},
        // ... but a drill series' own designations are its drills
        {"metric 6.8 7", false, "info drill@metric given from 1"},
        {"fraction 1/4", false, "info drill@fraction given from 1"},
        {"metric 0.25in", false, "closest drill@metric given from 1"},
        // threads: tap, their words as the shell split them
        {"1/4-20", false, "tap wire from 0"},
        {"M6x1 #10-32 UNF", false, "tap wire from 0"},
        {"M6 x 0.75 10-32 -", false, "tap wire from 0"},
        {"1/4-20 0.064", false,
         "0.064: not a thread like 1/4-20 "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        {"0.064 1/4-20", false,
         "1/4-20: not a thickness like 0.064 "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        // a conductor size of the code's table names AWG; another area is identify's
        {"250kcmil", false, "info own from 0"},
        {"450kcmil", false, "identify wire from 0"},
        // thicknesses and areas: identify
        {"0.0625", false, "identify wire from 0"},
        {".064 1/16\" 1-1/8", false, "identify wire from 0"},
        {"1.6mm 2.5mm2", false, "identify wire from 0"},
        {"2.5 mm 0.064 -", false, "identify wire from 0"},
        {"0.064 12", false, "identify wire from 0"},  // among thicknesses, 12 is inches
        {"2,5 -0.05", false, "identify wire from 0"}, // identify refuses them
        {"12", true, "identify wire from 0"},         // --mm: a bare number is millimetres
        {"12 mm", false, "identify wire from 0"},
        // a whole number alone: a gauge of which system, or a thickness in what?
        {"12", false,
         "12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a thickness "
         "(gage 12mm)"},
        {"no. 12", false,
         "no. 12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a "
         "thickness (gage 12mm)"},
        {"#12", true,
         "#12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a thickness "
         "(gage 12mm)"},
        {"12 14", false,
         "12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a thickness "
         "(gage 12mm)"},
        // one kind of question at a time: the first word that does not fit
        {"12awg 0.064", false,
         "0.064: not a designation like 12awg "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        {"0.064 12awg", false,
         "12awg: not a thickness like 0.064 "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        {"0.064 #12", false,
         "#12: not a thickness like 0.064 "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        {"12awg - 14awg", false,
         "-: not a designation like 12awg "
         "(a question asks of one kind: designations, thicknesses or threads)"},
        {"12awg 500", false, "500: a length needs its unit (500ft?)"},
        // a unit after a spaced size or number applies as it does joined
        {"12awg 500 ft", false, "weight wire from 0"},
        {"12 awg 500 ft 3", false, "weight wire from 0 words 2"},
        {"16ga 4 x 8 ft", false, "weight sheet from 0"},
        {"16ga 4' x 8'", false, "weight sheet from 0"},
        {"16 swg 4 x 8 ft", false, "weight sheet from 0 words 2"},
        {"16 swg 500 ft", false, "weight wire from 0 words 2"},
        {"galv 16 4 ft x 8 ft", false, "weight sheet@galvanized given from 1"},
        {"16ga 48", false,
         "48: a sheet's size needs its units, WIDTHxLENGTH (4ftx8ft, 1200x2400mm)"},
        {"12awg 14awg 500ft", false,
         "500ft: a size after several designations; a weight is of one (gage 14awg 500ft)"},
        {"12awg 500 mm", false, "weight wire from 0"},
        {"-", false, "-: no kind to read standard input by (gage info wire -, gage identify -)"},
        {"- 12awg", false,
         "-: no kind to read standard input by (gage info wire -, gage identify -)"},
        {"awg", false, "awg: which of its gauges? (gage list awg lists them)"},
        {"galvanzied 16", false, "unknown gauge system: galvanzied; did you mean galvanized?"},
        {"ste 16", false, "ambiguous gauge system: ste (steel, steelwire)"},
        {"10a", false,
         "10a: neither a gauge that names its system (12awg, 16 ga) nor a thickness (0.064, "
         "1.6mm)"},
        {"10g", false,
         "10g: neither a gauge that names its system (12awg, 16 ga) nor a thickness (0.064, "
         "1.6mm)"},
        // no question at all: the caller's unknown command
        {"identfy 0.064", false, "dialogue"},
        {"bogus", false, "dialogue"},
};

// Calls the reader of such questions directly; the requests made from its answers are in
// Request.SaidAsPeopleSayIt.
TEST(Bare, Table)
{
	for (const auto &c : BARE) {
		SCOPED_TRACE(c.ops);
		// Kept in a local for this turn, because ops holds pointers into these strings while
		// bareask runs.
		std::vector<std::string> w = words(c.ops);
		std::vector<const char *> ops;
		// Starts at 1 to leave out the "gage" that words() puts first: bareask takes operands
		// only, and the positions it reports count from the first of them.
		for (std::size_t k = 1; k < w.size(); k++)
			ops.push_back(w[k].c_str());
		// One text comparison covers the command, the kind, the system, the positions and the
		// message.
		EXPECT_EQ(c.asked, bareof(bareask(ops, c.mm)));
	}
}

// requestof: a request as the cases below spell it: the command and its table ("own" when
// each designation says its own), the systems of --wire and --sheet (or of a system where
// KIND stands), -l, weight's designation words, then the queries as "text>name@system/kind"
// (the kind only when each query has its own), or the inputs comma-joined.
static std::string requestof(const request &rq)
{
	// A refused line is shown by its message alone, so SAID needs no separate column for errors.
	if (rq.cmd == CMDUSAGE)
		return rq.message;
	// CMDUSAGE + 1 names are guaranteed by the static_assert, so the command can index the array
	// without a check.
	std::string s = CMDNAMES[rq.cmd];
	// Either "own" or the common kind stands here, never both, as the kind means nothing when each
	// query has one.
	s += rq.ownkinds ? " own" : std::string(" ") + kindword(rq.kind);
	// Shown for a system from an option and for one standing in the kind's place alike. In "--wire
	// awg list steelw" the second wins, and the row expects "w=steelwire".
	if (rq.wiresys >= 0)
		s += std::string(" w=") + SYSTEMS[rq.wiresys].name;
	// The wire and sheet systems are shown separately because a request can carry both.
	if (rq.sheetsys >= 0)
		s += std::string(" s=") + SYSTEMS[rq.sheetsys].name;
	if (rq.longform)
		s += " -l";
	// How many inputs make up the designation when there is more than one: "16 ga galv 4ftx8ft"
	// gives "words 3" and leaves all four words in the inputs.
	if (rq.desigwords > 1)
		s += " words " + std::to_string(rq.desigwords);
	// A request without queries, such as weight, chart or list, shows its inputs as typed. The
	// colon appears only when there are some, so "list drill" ends after the kind.
	if (rq.queries.empty())
		return joined(rq).empty() ? s : s + ": " + joined(rq);
	// From here on there is at least one query, so the colon always has something after it.
	s += ":";
	// By index, because the separator depends on whether the query is the first.
	for (std::size_t k = 0; k < rq.queries.size(); k++) {
		const query &q = rq.queries[k];
		// A blank follows the colon for the first query and " | " goes before each later one.
		s += std::string(k > 0 ? " | " : " ") + q.text;
		// As in queries(): the name appears only where it differs from the typed text.
		if (q.name != q.text)
			s += ">" + q.name;
		// A system named by the query itself, which may differ from query to query, unlike w= and
		// s= above.
		if (q.sys >= 0)
			s += std::string("@") + SYSTEMS[q.sys].name;
		// For "info 12awg 16ga 10_bwg" the kinds are wire, sheet and wire. Where the request has
		// one kind it already stands at the front and is not repeated.
		if (rq.ownkinds)
			s += std::string("/") + kindword(q.kind);
	}
	// A full example: "size 12awg" gives "size own: 12awg>12@awg/wire".
	return s;
}

// Complete command lines, with and without a command word, and the request each must make. They
// check that the pieces work together: shorthand, kinds left out, words joined and suggestions for
// misspelt words.
static const struct {
	// Options may be part of a row, as in "--sheet galvanized size 16ga", since the whole parser
	// runs and not just the reader of bare questions.
	const char *argv;
	// The rows without a kind show two ways a system is found: "10 swg" names it and is wire by
	// default, while "16ga" names none and is given the sheet kind without an "@".
	const char *request; // as requestof spells it, or the usage error
} SAID[] = {
        // the kind may be left out where the designation names its system; swg and bwg are
        // wire then, unless a kind is given
        {"size 12awg", "size own: 12awg>12@awg/wire"},
        {"info 16 ga galvanized", "info own: 16 ga galvanized>16 ga@galvanized/sheet"},
        {"info No._10_swg", "info own: No. 10 swg>10@swg/wire"},
        {"info sheet 10 swg", "info sheet: 10 swg>10@swg"},
        {"info 12awg 16ga 10_bwg", "info own: 12awg>12@awg/wire | 16ga/sheet | 10 bwg>10@bwg/wire"},
        {"size 3/0 F_drill #8_screw", "size own: 3/0@awg/wire | F drill>F@drill/drill | #8 "
                                      "screw>#8@screw/screw"},
        {"size 12awg -", "size own: 12awg>12@awg/wire"},
        // "ga", "gauge" or "gage" with no system names the run's sheet table; with a kind
        // given it is a gauge word, as ever
        {"size 16ga", "size own: 16ga/sheet"},
        {"size 16 ga 14 gauge", "size own: 16 ga/sheet | 14 gauge/sheet"},
        {"--sheet galvanized size 16ga", "size own s=galvanized: 16ga/sheet"},
        {"size wire 12 ga", "size wire: 12 ga"},
        // weight's designation is one argument; its system says the kind, and for swg and
        // bwg the size's shape
        {"weight 16_ga_galv 4ftx8ft", "weight sheet: 16 ga galv,4ftx8ft"},
        {"weight 12awg 500ft", "weight wire: 12awg,500ft"},
        {"weight 16swg 4ftx8ft", "weight sheet: 16swg,4ftx8ft"},
        {"weight 16swg 500ft 2", "weight wire: 16swg,500ft,2"},
        {"weight 16ga 48x96", "weight sheet: 16ga,48x96"},
        {"weight 3/0 500ft", "weight wire w=awg: 3/0,500ft"},
        // a system where KIND stands: its table
        {"list galvanized", "list sheet s=galvanized"},
        {"list -l awg", "list wire w=awg -l"},
        {"list drill", "list drill"},
        {"list dri", "list drill"},
        {"list swg", "list wire w=swg"},
        {"--wire awg list steelw", "list wire w=steelwire"},
        {"size galv 16", "size sheet s=galvanized: 16"},
        {"closest alu 0.05", "closest sheet s=aluminium: 0.05"},
        {"info music 20", "info wire w=musicwire: 20"},
        // closest with a thickness where its kind stands: identify is the way
        {"closest 1.5mm",
         "closest needs a kind (wire, sheet, drill, screw); to look in every system: gage "
         "identify 1.5mm"},
        {"closest 1.5 mm 2",
         "closest needs a kind (wire, sheet, drill, screw); to look in every system: gage "
         "identify 1.5 mm 2"},
        {"--mm closest 1.5",
         "closest needs a kind (wire, sheet, drill, screw); to look in every system: gage --mm "
         "identify 1.5"},
        {"closest 2,5",
         "closest needs a kind (wire, sheet, drill, screw); to look in every system: gage "
         "identify 2,5"},
        // a condition word is left out of the way shown: identify would refuse it
        {"closest 0.08 thhn",
         "closest needs a kind (wire, sheet, drill, screw); to look in every system: gage "
         "identify 0.08"},
        {"closest 12awg", "unknown table: 12awg (wire, sheet, drill, screw or a system: "
                          "gage systems lists them)"},
        {"list 12awg", "unknown table: 12awg (wire, sheet, drill, screw or a system: "
                       "gage systems lists them)"},
        {"weight plate 16 48x96", "unknown table: plate (wire, sheet, drill, screw or a system: "
                                  "gage systems lists them)"},
        {"size 12 14",
         "12: a gauge of which system? (gage size 12awg, gage size 12ga, gage size wire "
         "12)"},
        // without a kind, every designation says its own
        {"size 12awg 14", "\"14\": a gauge of which system? (14 awg, 14 ga, 14 swg)"},
        {"info 12awg No._14", "\"No. 14\": a gauge of which system? (14 awg, 14 ga, 14 swg)"},
        {"size 12awg foo", "\"foo\": names no gauge system; without a kind each designation "
                           "names its own (12awg, 16 ga galv)"},
        {"size awj 12", "unknown gauge system: awj; did you mean awg?"},
        {"size 12 awj", "\"12 awj\": unknown gauge system: awj; did you mean awg?"},
        {"list galvanzied", "unknown gauge system: galvanzied; did you mean galvanized?"},
        {"list stee", "ambiguous gauge system: stee (steel, steelwire)"},
        {"weight 16_stee 4ftx8ft", "\"16 stee\": ambiguous gauge system: stee (steel, steelwire)"},
        // shop shorthand in designations: a beginning of three letters or more, ss and al;
        // steel names msg, the steel sheet gauge
        {"size s 16 ga galv 16ga ss 20_ga_alum 16 ga steel 16 galvan",
         "size sheet: 16 ga galv>16 ga@galvanized | 16ga ss>16ga@stainless | 20 ga alum>20 "
         "ga@aluminium | 16 ga steel>16 ga@msg | 16 galvan>16@galvanized"},
        {"size 16_stain 20al", "size own: 16 stain>16@stainless/sheet | 20al>20@aluminium/sheet"},
        {"size w 20 music 10 steelw 12 alu",
         "\"12 alu\": aluminium is a sheet system, not a wire system"},
        {"size w 20 music 10 steelw", "size wire: 20 music>20@musicwire | 10 steelw>10@steelwire"},
        {"size s 16 stee", "\"16 stee\": ambiguous gauge system: stee (steel, steelwire)"},
        {"size s 16 stainlss", "\"16 stainlss\": unknown gauge system: stainlss; did you mean "
                               "stainless?"},
        // the words a drill or a screw is called by
        {"size drill letter F letter_f number 7 no. 7 No._7",
         "size drill: letter F>F | letter f>F | number 7>7 | no. 7>7 | No. 7>7"},
        {"size screw number 8 #8", "size screw: number 8>8 | #8"},
        {"size #7_drill F_drill drill_F drill_#7 #8_screw 8_screw screw_#8",
         "size own: #7 drill>#7@drill/drill | F drill>F@drill/drill | drill F>F@drill/drill | "
         "drill #7>#7@drill/drill | #8 screw>#8@screw/screw | 8 screw>8@screw/screw | screw "
         "#8>#8@screw/screw"},
        {"size wire letter F", "size wire: letter | F"}, // a wire is no letter
        {"size wire drill_F", "\"drill F\": drill is a drill system, not a wire system"},
        // no spelling added makes a non-gauge a gauge
        {"size w 10a 10g 41 10_g", "size wire: 10a | 10g | 41 | 10 g"},
        // mixed numbers join their unit as any thickness does
        {"identify 1-1/8 in", "identify wire: 1-1/8 in"},
        {"closest s 1-1/8 \"", "closest sheet: 1-1/8 \""},
        // a system of chart by its beginning or shorthand
        {"chart galv ss alu", "chart wire: galv,ss,alu"},
        {"chart ste", "ambiguous gauge system: ste (steel, steelwire)"},
        // a command one slip away is suggested; other words are no command
        {"identfy 0.064", "unknown command: identfy; did you mean identify?"},
        {"sise w 10", "unknown command: sise; did you mean size?"},
        {"lst sheet", "unknown command: lst; did you mean list?"},
        {"sytems", "unknown command: sytems; did you mean systems?"},
        {"chrat", "unknown command: chrat; did you mean chart?"},
        {"inf", "unknown command: inf; did you mean info?"},
        {"bogus", "unknown command: bogus"},
        {"zz", "unknown command: zz"},
        // without a command word: the command the question becomes (the cases of Bare.Table
        // are its reader's; these are the requests made of them)
        {"12awg", "info own: 12awg>12@awg/wire"},
        {"12 AWG 16 ga galvanized", "info own: 12 AWG>12@awg/wire | 16 ga galvanized>16 "
                                    "ga@galvanized/sheet"},
        {"3/0 1/0 5/0", "info own: 3/0@awg/wire | 1/0@awg/wire | 5/0@awg/wire"},
        {"#7_drill F drill #8_screw", "info own: #7 drill>#7@drill/drill | F drill>F@drill/drill "
                                      "| #8 screw>#8@screw/screw"},
        {"16ga 4ftx8ft", "weight sheet: 16ga,4ftx8ft"},
        {"16 ga galv 4ftx8ft", "weight sheet words 3: 16,ga,galv,4ftx8ft"},
        {"12awg 500ft 3", "weight wire: 12awg,500ft,3"},
        {"0.0625 .064 1/16\" 1-1/8 1.6mm 2.5mm2",
         "identify wire: 0.0625 | .064 | 1/16\" | 1-1/8 | 1.6mm | 2.5mm2"},
        {"--mm 12", "identify wire: 12"},
        {"-t 0.064", "identify wire: 0.064"},
        {"drill 7 8", "info drill: 7 | 8"},
        {"drill 0.257", "identify drill: 0.257"},
        {"galv 16 0.064", "info sheet s=galvanized: 16 | 0.064"},
        {"12awg --material aluminium", "info own: 12awg>12@awg/wire"},
        {"250kcmil", "info own: 250kcmil@awg/wire"},
        {"250 kcmil 16ga", "info own: 250 kcmil@awg/wire | 16ga/sheet"},
        {"450kcmil", "identify wire: 450kcmil"},
        {"info 2000MCM", "info own: 2000MCM@awg/wire"},
        {"12awg -o x.pdf", "-o is an option of chart only"},
        {"12", "12: a gauge of which system? (gage 12 awg, gage 12 ga, gage 12 swg) or a "
               "thickness (gage 12mm)"},
};

// Uses the richest of the three spellings of a request, because these lines exercise kinds and
// systems that differ within one request.
TEST(Request, SaidAsPeopleSayIt)
{
	for (const auto &c : SAID) {
		SCOPED_TRACE(c.argv);
		// The request is turned into a text before the statement ends, so the storage shared by
		// the calls of parse causes no trouble here.
		EXPECT_EQ(c.request, requestof(parse(c.argv)));
	}
}

// --material's shop shorthand: a short word, or the beginning of a name.
TEST(Request, MaterialShorthand)
{
	// Tests parsematter directly, without a command that might refuse the material for reasons of
	// its own.
	static const struct {
		// Shorthand is accepted as a fixed short word (ss, al, cu) or as a beginning of three
		// letters or more: "cop" is copper, while "co" and "st" are refused. A density comes back
		// with its unit, "7.9 g/cm3".
		const char *typed, *material; // the material read, or the message
	} WORDS[] = {
	        {"ss", "stainless"},
	        {"SS", "stainless"},
	        {"al", "aluminium"},
	        {"alu", "aluminium"},
	        {"alum", "aluminium"},
	        {"cu", "copper"},
	        {"stain", "stainless"},
	        {"cop", "copper"},
	        {"bra", "brass"},
	        {"ste", "steel"},
	        {"Aluminum", "aluminium"},
	        {"st", "unknown material: st"}, // two letters are no beginning
	        {"co", "unknown material: co"},
	        {"brasss", "unknown material: brasss"},
	        {"7.9", "7.9 g/cm3"},
	};
	// Accepted and refused words share the loop; the expected text alone tells them apart.
	for (const auto &w : WORDS) {
		SCOPED_TRACE(w.typed);
		// Filled only by a successful read, which is why mattername is called on that branch
		// alone.
		matter m;
		// Receives the reason for a refusal. It is new for each word, so an old reason cannot
		// satisfy a later row.
		std::string why;
		// A word that should be read but is refused compares the reason with the material's name,
		// so the failure prints why it was refused.
		if (parsematter(w.typed, &m, &why))
			EXPECT_EQ(w.material, mattername(m));
		else
			EXPECT_EQ(w.material, why);
	}
}

// --wire and --sheet by shorthand, and what a word names as a system.
TEST(Systems, Shorthand)
{
	// The beginnings expected here are read by namedsystem, which is looser than findsystem: it
	// takes "galvan" and "gal" as well as whole names.
	static const struct {
		const char *word;
		// There are three kinds of answer: an index, -1 for a word that names nothing, and
		// AMBIGUOUS for a beginning that fits several. "ste" begins both steel and steelwire,
		// while "steelw" is long enough to be one of them.
		int sys; // namedsystem's answer
	} NAMES[] = {
	        {"galv", GALV},
	        {"galvan", GALV},
	        {"GALVANIZE", GALV},
	        {"gal", GALV},
	        {"stain", findsystem("stainless")},
	        {"ss", findsystem("stainless")},
	        {"alum", ALU},
	        {"alu", ALU},
	        {"al", ALU},
	        {"music", findsystem("musicwire")},
	        {"steelw", findsystem("steelwire")},
	        {"steel", findsystem("msg")}, // the material word is msg's, never a beginning
	        {"Steel", findsystem("msg")},
	        {"ste", AMBIGUOUS},
	        {"stee", AMBIGUOUS},
	        {"dri", findsystem("drill")},
	        {"aw", -1}, // too short to be a beginning
	        {"ga", -1},
	        {"galvanzied", -1},
	        {"awgx", -1},
	        {"", -1},
	};
	// A misspelling such as "galvanzied" must give -1 here; suggestions are left to nearsystems.
	for (const auto &n : NAMES) {
		SCOPED_TRACE(n.word);
		// Compared as plain integers, which works because AMBIGUOUS is expected to differ from -1
		// and from the indices.
		EXPECT_EQ(n.sys, namedsystem(n.word));
	}
	// The same shorthand through the options. No command is needed, as a line with only these
	// options is a valid dialogue request that carries the system.
	EXPECT_EQ(GALV, parse("--sheet galv").sheetsys);
	EXPECT_EQ(findsystem("stainless"), parse("--sheet=ss").sheetsys);
	// The option is shortened as well as its value: "--sh" fits --sheet alone, where "--s" would
	// also fit --solid.
	EXPECT_EQ(ALU, parse("--sh al").sheetsys);
	// A beginning works for a wire system too, and fills the wire field.
	EXPECT_EQ(findsystem("musicwire"), parse("--wire music").wiresys);
	// The whole word steel is the sheet gauge msg and is not ambiguous, although steelwire begins
	// with it.
	EXPECT_EQ(findsystem("msg"), parse("--sheet steel").sheetsys);
	// The same word under --wire is therefore refused as a sheet system; it does not fall back to
	// steelwire. The message uses the system's main name and not the word typed.
	EXPECT_EQ("msg is a sheet system, not a wire system", parse("--wire steel").message);
	// Here the candidates are listed so that the user can type more of one of them.
	EXPECT_EQ("ambiguous gauge system: ste (steel, steelwire)", parse("--wire ste").message);
	// A word that is neither a name nor a beginning gets the usual suggestion, so shorthand has
	// not replaced the check for near misses.
	EXPECT_EQ("unknown gauge system: stainlss; did you mean stainless?",
	          parse("--sheet stainlss").message);
}

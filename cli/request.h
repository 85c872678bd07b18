// request.h: one run of gage as data, and the pure parser from argv to it.
#ifndef CLI_REQUEST_H
#define CLI_REQUEST_H

#include <string>
#include <vector>

#include "gauges/exact.h"
#include "gauges/figures.h"

enum command {
	CMDDIALOGUE, // no command: the questions, exactly as without arguments
	CMDSIZE,
	CMDCLOSEST,
	CMDLIST,
	CMDINFO,
	CMDWEIGHT,
	CMDIDENTIFY,
	CMDSYSTEMS,
	CMDAMPS,    // the ampacity of conductors
	CMDDROP,    // the voltage drop of a run
	CMDCIRCUIT, // the conductor a circuit needs
	CMDTAP,     // tap drills and clearance holes of threads
	CMDGROUND,  // the equipment grounding conductor for an overcurrent device
	CMDCONDUIT, // conduit fill
	CMDBOX,     // box fill
	CMDBEND,    // bend allowance and deduction, flat length, the press brake
	CMDCHART,   // handed whole to the chart printer
	CMDHELP,
	CMDVERSION,
	CMDUSAGE // a usage error: message says what is wrong
};

// The kind of table a command asks about: the run's wire or sheet table, or a kind whose
// table is the shipped system of that name.
enum gagekind { KINDWIRE, KINDSHEET, KINDDRILL, KINDSCREW };

// One query of size, closest, info or identify, as the parser reads it.
struct query {
	std::string text;  // as typed; words a shell split apart joined again ("12 AWG", "2.5 mm")
	std::string shown; // text as a message or an answer shows it: echoed (text/echo.h)
	std::string name;  // a designation to look up, its spelling taken apart ("12"); else text
	int sys = -1;      // the shipped system the designation names (index in SYSTEMS), or -1
	gagekind kind = KINDWIRE; // the kind of table it asks of: the request's, or without a
	                          // kind given, that of the system it names ("16 ga": sheet)
	std::string why;          // not empty: the query cannot be asked, and why (a line of stdin)
};

struct request {
	command cmd = CMDDIALOGUE;
	gagekind kind = KINDWIRE;         // the table of size, closest, list, info and weight
	const char *file = nullptr;       // -f FILE, or nullptr for GAGE.DAT
	int wiresys = -1;                 // --wire: index in SYSTEMS, or -1
	int sheetsys = -1;                // --sheet: index in SYSTEMS, or -1
	int drillsys = -1;                // a drill system named as the table ("closest metric"):
	                                  // index in SYSTEMS; -1: the drills of every series
	bool mm = false;                  // --mm
	bool terse = false;               // -t
	bool longform = false;            // -l: every figure of a row
	bool tolerance = false;           // --tolerance: identify by the mill tolerance bands
	const char *material = nullptr;   // --material, as typed, or nullptr
	const char *temp = nullptr;       // --temp, as typed, or nullptr
	matter mat;                       // --material, read (when material is not nullptr)
	double celsius = ROOMTEMP;        // --temp, read
	const char *output = nullptr;     // chart's -o FILE, or nullptr
	const char *paper = nullptr;      // chart's --paper, as typed, or nullptr
	const char *dpi = nullptr;        // chart's --dpi, as typed, or nullptr
	const char *ambient = nullptr;    // --ambient, as typed, or nullptr
	int ambientc = 30;                // --ambient, read: whole degrees C
	const char *rating = nullptr;     // --rating, as typed, or nullptr
	int ratingi = -1;                 // --rating, read: an index in RATINGS
	bool solid = false;               // --solid
	bool coated = false;              // --coated
	const char *volts = nullptr;      // --volts, as typed, or nullptr
	exact voltsv;                     // --volts, read
	const char *phase = nullptr;      // --phase, as typed, or nullptr
	int phasen = 1;                   // --phase, read: 1 or 3
	const char *droplimit = nullptr;  // --drop, as typed, or nullptr
	exact droppct;                    // --drop, read
	bool continuous = false;          // --continuous
	const char *radius = nullptr;     // bend's --radius, as typed, or nullptr
	const char *kfactor = nullptr;    // bend's --k, as typed, or nullptr
	const char *die = nullptr;        // bend's --die, as typed, or nullptr
	const char *bendlength = nullptr; // bend's --length, as typed, or nullptr
	std::vector<const char *> inputs; // the operands after the command (and its kind), a
	                                  // last "-" left out
	std::vector<query> queries;       // size, closest, info, identify: the inputs as queries
	bool kindgiven = false;           // identify: a kind narrows the systems looked at
	int onlysys = -1;                 // identify: a system named where KIND stands, alone
	bool ownkinds = false;            // size, info: no kind given; each designation names
	                                  // its system, or with "ga" alone the sheet table
	std::size_t desigwords = 1;       // weight: the inputs its designation is ("16" "ga"
	                                  // "galv", asked without a command word)
	bool fromstdin = false;           // a last "-": more inputs, one a line, from stdin
	// conduit and box
	bool anyorder = false; // asked without the command word: the words in any order
	std::string message;   // CMDUSAGE: what is wrong, without the "gage: "
	std::string hint;      // CMDUSAGE: a second line, such as the names allowed

	// The conditions of use of a conductor (amps, circuit, info), as options or as words
	// among the operands ("thhn", "9 conductors", "al", "240V", "3ph").
	const char *insulation = nullptr; // --insulation, as typed, or nullptr
	int insulationi = -1;             // read: an insulation (wiring/insulation.h)
	bool insulationword = false;      // given as a word among the operands
	const char *conductors = nullptr; // --conductors, as typed, or nullptr
	int conductorsn = 3;              // read: current-carrying conductors
	bool countword = false;           // given as "N conductors" among the operands
	bool nipple = false;              // --nipple
	bool dry = false;                 // --dry
	bool fahrenheit = false;          // --ambient in F: ambientc holds degrees F
	std::string voltword;             // a voltage given as a word ("240V"): its number
};

// parseargs: the request argv asks for. Options may come anywhere among the operands, as
// getopt_long takes them: "-tf FILE", "-fFILE", "--wire=NAME", "--wire NAME", a unique
// prefix such as "--she"; "--" ends them. "-" alone, and a word of "-" and a digit or '.'
// ("-0.05", "-48x96"), are operands. Looks nothing up outside argv and the table of
// shipped systems; prints nothing.
request parseargs(int argc, const char *const *argv);

// readquery: one query text of rq's command (an argument's words joined, or a line of
// standard input, trimmed) as a query; false and q->why when a designation's system is
// misspelt or of another kind, or (rq.ownkinds) when it names none.
bool readquery(const request &rq, const char *text, query *q);

// commandword: the index in argv of the command word (the first word that is neither an
// option nor an option's value), or 0 when there is none.
int commandword(int argc, const char *const *argv);

constexpr long MAXDPI = 1200; // chart's --dpi: an A4 page at this size is 557 MB of pixels

enum chartfmt { FMTPDF, FMTSVG, FMTPNG };

// chartformat: the chartfmt of an output file by its extension (in any case), or -1.
int chartformat(const char *path);

// USAGE: the usage text, for --help.
extern const char USAGE[];

// TRYHELP: the last line of every usage error.
extern const char TRYHELP[];

// plaincmd: answers --help, --version and a usage error (at most three lines on stderr);
// returns the exit status, 0 or 2.
int plaincmd(const request &rq);

#endif

// threads.h: screw threads, their tap drills and clearance holes: the four shipped thread
// tables, a thread as people write it ("1/4-20", "#10-32 UNF", "M6 x 0.75"), and its answer
// from the tables or, for a thread they do not hold, by rule.
#ifndef GAUGES_THREADS_H
#define GAUGES_THREADS_H

#include <string>

#include "gauges/drills.h"
#include "gauges/exact.h"
#include "gauges/tables.h"

constexpr int FIELDLEN = 20;       // a field of a thread table: 19 characters and the terminator
constexpr int MAXFIELDS = 5;       // fields of a row, at most
constexpr int MAXTHREADROWS = 100; // rows of a thread table (the unified tap drills have 43)

// The thread tables, each its file in the data directory, data/NAME.dat in the source.
enum threadfile { UNIFIEDTAPS, UNIFIEDCLEAR, METRICTAPS, METRICCLEAR };
constexpr int NTHREADFILES = 4;

// threadfilename: "unified-taps", "unified-clearance", "metric-taps", "metric-clearance".
const char *threadfilename(threadfile f);

// threadfields: the fields of a row of table f: 5, 4, 5 and 4.
int threadfields(threadfile f);

// The fields of the rows, by table. A drill is named as its series' table names it: "#7"
// (number), "F" (letter), "17/64" (fraction); a metric one by its millimetres ("5.0").
enum {
	UTNAME = 0,   // unified-taps: the thread ("#10-24", "1/4-20", "1-1/8-7")
	UTMAJOR = 1,  // its major diameter, inches
	UTTPI = 2,    // threads per inch
	UTSERIES = 3, // UNC, UNF, UNEF
	UTDRILL = 4,  // the tap drill by name
	UCSCREW = 0,  // unified-clearance: the screw ("#10", "1/4")
	UCMAJOR = 1,  // its major diameter, inches
	UCCLOSE = 2,  // the close-fit drill by name
	UCFREE = 3,   // the free-fit drill by name
	MTNAME = 0,   // metric-taps: the thread ("M6", "M6x0.75")
	MTMAJOR = 1,  // its major diameter, mm
	MTPITCH = 2,  // its pitch, mm
	MTSERIES = 3, // coarse or fine
	MTDRILL = 4,  // the tap drill, mm
	MCNAME = 0,   // metric-clearance: the screw ("M6")
	MCFINE = 1,   // the ISO 273 fine, medium and coarse holes, mm
	MCMEDIUM = 2,
	MCCOARSE = 3,
};

struct threadrow {
	char f[MAXFIELDS][FIELDLEN];
};

struct threadtable {
	threadrow row[MAXTHREADROWS];
	int count;
};

struct threadtables {
	threadtable t[NTHREADFILES];
};

// parsethreads: the text of table f's file into *t. A row is its fields apart by commas,
// each of 1 to 19 characters (numbers plain decimals); lines that start with ';' and blank
// lines are skipped; a line holding ENDOFDATA ends the table. False and *why ("line 7: 4
// fields, not 5") at the first line that is none of these, or at a row too many.
// sample lines: "; unified-taps: ...", "1/4-20,0.2500,20,UNC,#7", "M6x0.75,6,0.75,fine,5.25"
bool parsethreads(threadfile f, const char *text, threadtable *t, std::string *why);

// loadthreads: the four tables from the data directory into *tt; false and *why, naming the
// file, when one cannot be read or is not a table.
bool loadthreads(threadtables *tt, std::string *why);

// A thread as typed, read apart: what it says, before any table is asked.
enum threadform {
	NOTHREAD,       // no thread: "abc", "1/4-", "M6x", "1-8 UNX"
	THREADDIAMETER, // a unified diameter with no threads per inch: "1/4", "#10", "1-1/8"
	THREADFULL,     // a thread: "1/4-20", "10-32", "#10-32 UNF", "1-1/8-7", "M6", "M6x0.75"
};

struct threadspec {
	bool metric = false;
	std::string diameter;  // unified: as the tables name it ("#10", "1/4", "1-1/8", "1");
	                       // metric: its millimetres, a plain decimal ("6", "1.6")
	bool numbered = false; // unified: a screw number, "#10" (or "10" when the tables say so)
	bool bare = false;     // unified: a whole number without '#' ("10-32", "1-8"): a screw
	                       // number when the tables hold that thread of the screw, else inches
	int screw = 0;         // unified, numbered or bare: the screw number N (00 is -1, 000 -2)
	exact major;           // unified: inches (of a screw number N, 0.060 + 0.013 N); metric: mm
	std::string pitch;     // unified: threads per inch; metric: mm, "" for the coarse pitch;
	                       // a plain decimal in its shortest form ("20", "0.75")
	std::string label;     // unified: the series typed, upper case ("UNC"), or ""
};

// parsethread: a thread text, trimmed, read apart. Unified: a diameter (#N, a fraction or
// mixed number of inches, optionally with ", or a whole number), '-', threads per inch, then
// optionally a series label (UNC, UNF, UNEF, UN, UNS; any case, attached or after blanks).
// Metric: M (any case), the diameter in mm, then optionally x and the pitch in mm, blanks
// allowed around the x. Pure: no table is asked.
// sample texts: "1/4-20", "#10-32", "10-32", "1/4-20 UNC", "1/4\"-20", "1-1/8-7", "M6",
// "m6", "M6x0.75", "M6 x 0.75"
threadform parsethread(const char *text, threadspec *t);

// isthread: whether text is a whole thread (THREADFULL), for a question asked with no
// command: "1/4-20", "#10-32 UNF", "M6", "M6 x 0.75" are; "1/4", "10", "0.25", "M" are not.
bool isthread(const char *text);

// threadwords: how many of words[0] to words[n - 1], joined by blanks, make the longest
// whole thread from words[0]: 3 for "M6" "x" "0.75", 2 for "1/4-20" "UNC", 1 for "M6" "M8";
// 0 when words[0] begins none. At most 4 words are looked at.
int threadwords(const char *const *words, int n);

// threadjoins: whether an argument continues the thread text before it, as a shell splits
// "M6 x 0.75" and "1/4-20 UNC": the two joined by a blank are a whole thread, or the text is
// a metric diameter and the word is the x ("M6" "x").
bool threadjoins(const char *sofar, const char *word);

// The figures of one drill in an answer.
struct drillfig {
	drillseries series = SERIESNUMBER;
	std::string name;     // as its table names it ("#7", "17/64", "5.0"), or a special drill's
	                      // millimetres ("5.25")
	bool special = false; // off the metric series: its sizes come from its millimetres
	int entry = -1;       // in its series' table; -1 for a special drill
	std::string in;       // inches, 4 decimals half up: "0.2010"
	std::string mm;       // millimetres, 3 decimals half up: "5.105"
	std::string percent;  // of thread, whole, half up: "75"
};

// drillname: a drill of an answer as a machinist names it: "#7" for a number drill, "F",
// "17/64", and a metric one with its unit, "5.0 mm" ("5.0mm" when terse).
std::string drillname(const drillfig &f, bool terse);

enum tapstatus {
	TAPOK,
	TAPNOTFOUND, // no thread, a diameter alone, no coarse row (M40), a label it is not
	TAPCOARSE,   // a pitch coarser than the diameter allows: a tap drill of 0 or less
	TAPFAR,      // a tap drill by rule past every drill of the series
	TAPFINE,     // a pitch so fine that the nearest drill cuts no thread, or more than all
	TAPDATA      // the tables name a drill no series holds
};

// The answer for one thread.
struct tapanswer {
	std::string title; // "1/4-20 UNC", "#10-32 UNF", "M6 x 1 coarse", "1/4-24 (by rule)"
	bool metric = false;
	bool byrule = false; // not in the tables: the tap drill by rule
	exact major;         // inches (unified) or mm (metric)
	std::string pitch;   // threads per inch (unified) or mm (metric), as in title
	drillfig tap;        // the tap drill
	bool hasmetric = false;
	drillfig metricdrill; // unified: the metric drill nearest the by-rule target
	int clearance = -1;   // the row of the clearance table of the major diameter, or -1
};

// The drills the answers pick from: the number and letter, fractional and metric series'
// tables, in drillseries order.
struct drillsets {
	const GageTable *t[NSERIES];
};

// namedrill: the figures of a number, letter or fractional drill by the name a thread table
// gives it ("#7", "F", "17/64"); false when no series holds it.
bool namedrill(const drillsets &d, const char *name, drillfig *f);

// drillinches: a drill's inches as namedrill gives them ("0.2010"), without its other
// figures: the checks of a table ask every row's, and millimetres would double the cost.
bool drillinches(const drillsets &d, const char *name, std::string *in);

// drillentry: the size its series stores for the drill a thread table names, in inches.
bool drillentry(const drillsets &d, const char *name, double *size);

// THREADDEPTH: 1.299038 (3 sqrt(3) / 4, 1.5 times the sharp V's height per unit of pitch):
// the thread's depth on the diameter, in pitches, that the charts count as 100 % thread.
extern const char THREADDEPTH[];

// percentthread: (major - drill) / (THREADDEPTH x pitch) x 100, whole, half up; pitch is 1 /
// tpi when tpi is given (unified, inches) else pitch (metric, mm). Exact.
std::string percentthread(const exact &major, const exact &drill, const exact *tpi,
                          const exact *pitch);

// tapfor: the answer for a thread text from the tables and drills. The tables' threads take
// their tap drill; another well-formed one is answered by rule: unified, the number, letter
// or fractional drill nearest major - THREADDEPTH x 0.75 / TPI, metric the metric drill
// nearest D - P, the smaller on a tie. A unified thread also gets the metric drill nearest
// that target, and every thread the clearance row of its major diameter. *why says what
// is wrong when the status is TAPCOARSE, TAPFAR, TAPFINE or TAPDATA.
tapstatus tapfor(const threadtables &tt, const drillsets &d, const char *text, tapanswer *a,
                 std::string *why);

// screwthreads: the unified threads of the tables of screw number designation ("10", "0",
// "000"): row indexes in the unified tap table, at most max; how many.
int screwthreads(const threadtables &tt, const char *designation, int *rows, int max);

#endif

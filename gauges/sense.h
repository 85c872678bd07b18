// sense.h: the checks a command makes of the tables it has read, before any answer: every
// shipped table for sense (sizes finite and above zero, in the order of their kind, a
// thread's drill below its major, a band's minimum below its maximum, no empty table), and
// GAGE.DAT or -f FILE only for the sizes no table can mean (not a number, infinite,
// negative), as the dialogue reads everything else in them. The dialogue never calls them.
#ifndef GAUGES_SENSE_H
#define GAUGES_SENSE_H

#include <string>

#include "gauges/load.h"
#include "gauges/tables.h"
#include "gauges/threads.h"
#include "gauges/tolerance.h"

// Where a table fails its check: the row (from 0, in the order read; -1 for the table as a
// whole, as an empty one) and what is wrong with it.
struct tablefault {
	int row = -1;
	std::string what;
};

// rowline: the line (from 1) of data row `row` of a table's text, as the thread, conductor
// and tolerance readers count rows: lines blank or starting with ';' (after blanks) are
// none, with header the first other line is the field names, and a line holding ENDOFDATA
// ends the rows. 0 when there is no such row.
int rowline(const std::string &text, int row, bool header);

// faulttext: a table's failed check as one message: "PATH: line 12: WHAT", the line found
// by reading the file again (as rowline counts), or "PATH: WHAT" for the table as a whole.
std::string faulttext(const std::string &path, const tablefault &f, bool header);

// sizesense: a gauge table's sizes. A shipped one (shipped): every size finite and above
// zero, every size above the one before it (ascending) or below it, and at least one row;
// any other: no size is NaN, infinite or negative. False and *f at the first that fails.
bool sizesense(const GageTable &t, bool shipped, bool ascending, tablefault *f);

// systemascending: whether shipped system sys lists its sizes thinnest first (drills,
// screws, music wire) rather than thickest first (the wire and sheet gauges).
bool systemascending(int sys);

// sensesystem: sizesense of shipped system sys's table t, and its file within
// MAXTABLEFILE; false and *why ("PATH: line 7: ...") otherwise.
bool sensesystem(int sys, const GageTable &t, std::string *why);

// senserun: the checks of a run loaded by loadrun as p says (f as loadrun left it): the
// data file's tables for the sizes no table can mean, the named systems in full.
bool senserun(const loadplan &p, const loadfail &f, const GageTable &w, const GageTable &s,
              std::string *why);

// sensethreads: a thread table's rows: each thread's name says the major diameter (and the
// pitch, where it names one) that its fields give; sizes above zero; a metric tap drill
// below the major, leaving at most 100 % of thread; metric clearance holes above the major,
// fine below medium below coarse; majors in order (by series, for the metric taps); and at
// least one row.
bool sensethreads(threadfile f, const threadtable &t, tablefault *fault);

// sensetapdrills: the unified tables' drills by their series' sizes: a tap drill below its
// major leaving at most 100 % of thread, a close clearance drill above the major and below
// the free one. A drill no series holds is left to the answer, which names it. False and *f,
// *fault at the first row that fails.
bool sensetapdrills(const threadtables &tt, const drillsets &d, threadfile *f, tablefault *fault);

// sensebands: a tolerance table of shipped system t: at least one band, every band's
// minimum below its maximum, its gauge a row of t whose size the band holds.
bool sensebands(const bandtable &b, const GageTable &t, tablefault *fault);

#endif

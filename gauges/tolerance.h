// tolerance.h: mill thickness tolerances of sheet gauges (data/NAME.tol), and which gauges'
// bands hold a measured thickness, compared as exact decimals.
#ifndef GAUGES_TOLERANCE_H
#define GAUGES_TOLERANCE_H

#include <string>
#include <vector>

#include "gauges/exact.h"
#include "gauges/tables.h"

// The finish a band is for, in the order rows of one gauge are given.
enum finishkind { FINHOT, FINCOLD, FINGALV };
constexpr int NFINISHES = 3;

// TOLCAVEAT: what every printed band must say of itself: its sources give no width.
extern const char TOLCAVEAT[];

// One gauge's band for one finish: the least and greatest thickness, inches.
struct band {
	char designation[NAMELEN];
	finishkind fin;
	double lo, hi;
	exact exactlo, exacthi; // lo and hi as written, for the comparisons that decide
};

constexpr int MAXBANDS = NFINISHES * MAXROWS; // every finish of every gauge a system may hold

struct bandtable {
	band b[MAXBANDS];
	int count;
};

// tolerances: whether shipped system sys (an index in SYSTEMS) has a tolerance file.
bool tolerances(int sys);

// tolpath: the tolerance file of shipped system sys, beside its NAME.dat.
std::string tolpath(int sys);

// parseband: one trimmed data line of a tolerance file; false when it is not a designation
// of 1 to 19 characters, a finish word (hot, cold, galvanized), and two plain decimals of
// inches, the first above zero and none above the second.
// sample lines: "16,hot,0.0538,0.0658", "17,galvanized,0.0525,0.0625"
bool parseband(const char *line, band *out);

// readbands: every band of an open tolerance file into t; comment (';') and blank lines
// are skipped. LOADERROR with *badline (from 1) at the first line that is no band, repeats
// a gauge and finish, is longer than 127 characters or is a band more than MAXBANDS; and
// at a read error (*badline 0).
loadstatus readbands(std::FILE *in, bandtable *t, int *badline);

// loadbands: readbands on the regular file at path; LOADERROR with *why as loadpath gives
// it when it cannot be opened (and 0 when it was opened but is no tolerance file).
loadstatus loadbands(const char *path, bandtable *t, int *why, int *badline);

// bandfor: the band of a designation and finish in t, or nullptr.
const band *bandfor(const bandtable &t, const char *designation, finishkind f);

// finishname: "hot rolled", "cold rolled", "galvanized".
const char *finishname(finishkind f);

// sameasrow: whether designation d of size is a row of table t, the same gauge at the same
// size as a number (so GAGE.DAT's copy of msg shares msg's tolerances).
bool sameasrow(const GageTable &t, const char *d, double size);

// A measured thickness: the double the commands compare with, and its exact value.
struct measure {
	double inches;
	exact value;
};

// measured: the thickness text that parsewire read as inches (THICKOK, not an area) as an
// exact decimal: the number or fraction as typed, divided by 25.4 when it is millimetres
// (mm: a bare number is). A number too long to read exactly is taken as the double.
measure measured(const char *text, bool mm, double inches);

// One system's gauges and bands, as the tolerance answer looks at them.
struct tolsource {
	int sys; // index in SYSTEMS
	const GageTable *t;
	const bandtable *b;
	const int *entries = nullptr; // each band's entry in t, or -1 (bandentries); or looked up
};

// bandentries: the entry of t each band of b is for, or -1, into entries (b.count of them).
void bandentries(const GageTable &t, const bandtable &b, int *entries);

// One band that holds a thickness (or, for nearestband, the one nearest it).
struct tolrow {
	int src;   // index in the sources
	int entry; // the gauge, in its table
	const band *b;
	exact diff; // nominal minus measurement, inches
};

// A row as tolhits finds it: a tolrow without its exact difference.
struct tolhit {
	int src, entry;
	const band *b;
};

// tolrows: every band of the sources that holds m, its ends included: nearest nominal
// first (compared exactly), then in the order of the sources, hot rolled before cold
// rolled, then in table order.
std::vector<tolrow> tolrows(const tolsource *src, int n, const measure &m);

// tolhits: tolrows' rows for a reading of the measurement (text, mm, inches as parsewire
// reads them), in its order, into *rows (cleared first; kept from call to call, it needs no
// new memory once it has held the most rows). Doubles decide whether a band holds it and
// which row is nearer wherever their error cannot change the answer; the reading's exact
// value decides the rest (an end within a billionth of an inch, a near tie). A printed
// difference needs the exact one only where it lies near a half: see fixdiff.
struct reading;
void tolhits(const tolsource *src, int n, const reading &r, std::vector<tolhit> *rows);

// nearestband: the band whose nearer end is closest to m (on a tie, the first in tolrows'
// order); false when the sources have no band at all.
bool nearestband(const tolsource *src, int n, const measure &m, tolrow *out);

#endif

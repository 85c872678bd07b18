// nearer.h: which of two stored sizes lies nearer a thickness as it was typed, decided in
// exact arithmetic, so that differences equal as decimals are a tie however binary floating
// point rounds them.
#ifndef GAUGES_NEARER_H
#define GAUGES_NEARER_H

#include <vector>

#include "gauges/exact.h"
#include "gauges/tables.h"

// A thickness or a wire's cross-section as typed, and as parsewire read it.
struct reading {
	const char *text = ""; // as typed, trimmed: one that parsewire reads
	bool mm = false;       // a number without a unit is millimetres
	double inches = 0;     // parsewire's value of text, a diameter for an area
};

constexpr int AREADIGITS = 40; // significant digits of an mm2 area's diameter (irrational)

// nearer: -1 when stored size a (inches) is nearer the reading than stored size b, 1 when b
// is, 0 when they are equally near. A stored size is its shortest decimal (0.045, as the
// figures take it); the reading is its text's exact value: a decimal or fraction in inches,
// a millimetre reading's decimal / 25.4, a circular-mil area's diameter as the exact square
// root it is (250 kcmil is 0.5 in; 6530 cmil's irrational root is compared exactly too),
// and an mm2 area's diameter to AREADIGITS significant digits. A text the exact reader does
// not know is taken as the shortest decimal of r.inches.
int nearer(double a, double b, const reading &r);

// exactvalue: a thickness reading's exact value in inches, as nearer takes it (a decimal or
// fraction, a mixed number, a millimetre reading's decimal / 25.4); false for an area and
// for a text the exact reader does not know, or whose value is not parsewire's.
bool exactvalue(const reading &r, exact *v);

// nearestrow: the first entry of t nearest the reading by nearer; 0 for an empty table.
int nearestrow(const GageTable *t, const reading &r);

// The distinct sizes of one table in order, for nearestin: made once a run for a table, so
// that a long input looks each thickness up by bisection and not against every entry. A run
// of a few readings asks the table entry by entry, which costs less than sorting it.
struct nearindex {
	const GageTable *t = nullptr;
	int asked = 0;           // readings looked up before the index is made
	bool built = false;      // v, mid and first are made
	bool linear = false;     // a size is an infinity or a NaN, which nearer orders its own way
	std::vector<double> v;   // the distinct sizes, ascending
	std::vector<double> mid; // mid[i]: between v[i] and v[i + 1], in doubles
	std::vector<int> first;  // the first entry of each size
	std::vector<exact> ex;   // v[i] as its shortest decimal, once a near tie needs it
	std::vector<unsigned char> known; // whether ex[i] is made
};

constexpr int INDEXAFTER = 8; // readings of a table asked entry by entry, before its index

// indexof: an index of t, made when first needed. It copies the sizes then: a later change
// to t is not seen.
void indexof(const GageTable *t, nearindex *x);

// nearestin: nearestrow's answer, from x's index: doubles place the reading between two
// midpoints, and only a reading within rounding of a midpoint (a near tie) is compared
// exactly.
int nearestin(nearindex *x, const reading &r);

// beside: the sign of v less the reading's exact value, as nearer takes the reading.
int beside(const exact &v, const reading &r);

// fixdiff: (size - the reading) x factor as fixtext prints it to places decimals, from the
// doubles alone, where their error cannot move the rounding: *text and true; false, with
// nothing made, when the scaled difference lies within that error of a half (or is too large
// to count in a double), where only the exact values can say. factor is 1 or 25.4.
bool fixdiff(double size, double inches, double factor, int places, std::string *text);

// fixnear: fixdiff's answer where fixdiff leaves it to the exact values: the reading's
// exact value (as nearer reads it) less the size's shortest decimal, rounded half away from
// zero, in kept rationals. False, with nothing made, for a reading with no exact value of its
// own (an area, a text the exact reader does not know), or one too large for fixdiff.
bool fixnear(double size, const reading &r, double factor, int places, std::string *text);

// nearerexact: nearer without its shortcut in doubles; nearestexact: the first entry of t
// nearest the reading by nearerexact. They are what the shortcuts must agree with.
int nearerexact(double a, double b, const reading &r);
int nearestexact(const GageTable *t, const reading &r);

#endif

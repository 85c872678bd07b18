// units.h: thicknesses as people write them, and sizes in inches and millimetres as text.
#ifndef GAUGES_UNITS_H
#define GAUGES_UNITS_H

#include <string>

constexpr double MMPERINCH = 25.4; // exactly, by definition

enum thickerr {
	THICKOK,
	THICKNOTNUM, // not a number, a fraction or a unit we know (hexadecimal, "abc", "1.5x")
	THICKCOMMA,  // a decimal comma: "2,5"
	THICKZERO,   // zero, which no gauge is
	THICKNEG,    // below zero
	THICKINF,    // too large to be a number, or a zero denominator
	THICKAREA,   // a wire's cross-section ("2.5mm2") where only a thickness will do
	THICKRANGE   // a number no gauge, drill or wire is near: above MAXTHICK, below MINTHICK
};

// What a thickness or a diameter may be, inches: past these no table has an answer, and a
// difference from one would be a figure of no use (1e308 in, 62 digits of it).
constexpr double MAXTHICK = 100;      // 100 in, 2540 mm: past any plate or bar stock gauged
constexpr double MINTHICK = 0.000001; // 0.000001 in, 0.0000254 mm: below any foil gauged
constexpr double MAXTHICKMM = 2540;   // the same in millimetres, compared as typed
constexpr double MINTHICKMM = 0.0000254;

// parsethick: a trimmed thickness text in inches. A decimal number ("0.05", ".05", "1e-3"),
// a fraction ("1/16") or a mixed number ("1-1/8", 1.125), then optionally a unit, with or
// without a space between: in, inch, inches, " or mm, in any case. Without a unit it is in
// mm when mm is set, else in inches; a mixed number without a unit is inches always.
// sample texts: "0.05", "3/32in", "1.2 mm", "0.064\"", "1-1/8"
thickerr parsethick(const char *text, bool mm, double *inches);

// parsewire: parsethick, and also a wire size as a cross-section: the number (or fraction)
// then mm2, mm^2 or sqmm, cmil, kcmil or MCM, in any case, with or without a space. An area
// comes back as the diameter of a round wire of that area, and *area is set.
// sample texts: "2.5mm2", "2.5 sqmm", "6530cmil", "250MCM", "0.0808"
thickerr parsewire(const char *text, bool mm, double *inches, bool *area);

// thickwhy: the message for a refused text, naming it ("2,5": ... write 2.5).
std::string thickwhy(thickerr e, const char *text);

// intext: a size in inches to 4 decimals ("0.1019"), rounded half up from the shortest
// decimal that reads back as the size, as the charts print it (1/32 in is "0.0313").
std::string intext(double inches);

// mmtext: inches x 25.4 as exact decimal arithmetic on the shortest decimal that reads back
// as the size (0.0625 -> "1.588", where a double product would print 1.587), rounded half
// away from zero to places decimals.
std::string mmtext(double inches, int places);

// shortestdigits: the fewest significant digits that read back as v (v >= 0, finite), and
// the decimal exponent of the first: 0.0625 -> "625", -2.
void shortestdigits(double v, std::string *sig, int *exp10);

#endif

// spell.h: designations as people write them ("12 AWG", "No. 12", "16 ga galvanized") taken
// apart into the system they name and the gauge to look up, and the words of one designation
// or thickness that a shell splits into several arguments.
#ifndef GAUGES_SPELL_H
#define GAUGES_SPELL_H

#include <cstddef>
#include <string>

// What one typed designation asks for.
struct spelt {
	std::string name; // the designation to look up: "12" of "12 AWG" and of "No. 12"
	int sys = -1;     // the shipped system it names (an index in SYSTEMS), or -1
	std::string why;  // not empty: the designation cannot be asked, and why
};

// spell: text (trimmed) as a designation of a table of kind (WIREKIND, SHEETKIND, DRILLKIND
// or SCREWKIND, or several of them: any of those). A last word that names a system
// (namedsystem: a name, an alias or the beginning of one), in any case, attached to the
// number ("12awg") or after a blank ("16 ga galv"), names that system, and so does a first
// word naming drill or screw ("drill F", "screw #8"); a system of another kind, a word that
// begins several names, or a word of three or more letters one slip from a name, is refused
// with a message. "No. 12", "No.12" and "no12" are "12", and for a drill or a screw
// "number 7" and "letter F" are "7" and "F"; a letter drill is upper case. Any other text
// is the designation as it is, for the lookup's own shop spellings ("#12", "3/0").
// sample texts: "12 AWG", "16swg", "No. 12", "16 ga galv", "f", "F drill", "10a"
spelt spell(const char *text, unsigned kind);

// designationword: whether an argument after a designation is a further word of it: a
// system's name, alias or beginning (or one of several) or a near miss of one, a gauge
// word (ga, gage, gauge), or the unit of a kcmil size (kcmil, MCM).
// sample words: "AWG", "galvanised", "galv", "awj", "ga", "MCM"
bool designationword(const char *word);

// roundnumberword: whether an argument is a word a drill or screw is called by before its
// designation: "letter" (letter F), "number" (number 7).
bool roundnumberword(const char *word);

// gaugeform: whether text is a number with a gauge word after it and no system: "16ga",
// "16 ga", "No. 16 gauge", the way a shop says "16 gauge" of sheet steel.
bool gaugeform(const char *text);

// zerosform: whether text is the AWG way of writing a gauge of zeros: "1/0", "3/0", and
// any count past the table ("10/0", not found there, and no thickness either).
constexpr std::size_t MAXZEROS = 3; // digits of the count: no table has a gauge of 999 zeros
bool zerosform(const char *text);

// numberword: whether an argument is the number sign of the designation after it: "No.",
// "No", "#".
bool numberword(const char *word);

// areaword: whether an argument is the unit of a cross-section alone, a word of the area
// before it ("mm2", "sqmm", "cmil", "kcmil", "MCM"): "2.5" "mm2" is one area.
bool areaword(const char *word);

// unitword: whether an argument is a unit alone, a word of the thickness before it ("mm",
// "in", "\"").
bool unitword(const char *word);

#endif

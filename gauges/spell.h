// spell.h: designations as people write them ("12 AWG", "No. 12", "16 ga galvanized") taken
// apart into the system they name and the gauge to look up, and the words of one designation
// or thickness that a shell splits into several arguments.
#ifndef GAUGES_SPELL_H
#define GAUGES_SPELL_H

#include <string>

// What one typed designation asks for.
struct spelt {
	std::string name; // the designation to look up: "12" of "12 AWG" and of "No. 12"
	int sys = -1;     // the shipped system it names (an index in SYSTEMS), or -1
	std::string why;  // not empty: the designation cannot be asked, and why
};

// spell: text (trimmed) as a designation of a table of kind (WIREKIND, SHEETKIND, DRILLKIND
// or SCREWKIND). A last word that is a system's name or alias, in any case, attached to the
// number ("12awg") or after a blank ("16 ga galvanized"), names that system; a system of
// another kind, or a word of three or more letters one slip from a name, is refused with a
// message. "No. 12", "No.12" and "no12" are "12"; a letter drill is upper case. Any other
// text is the designation as it is, for the lookup's own shop spellings ("#12", "3/0").
// sample texts: "12 AWG", "16swg", "No. 12", "16 ga galvanized", "f", "10a"
spelt spell(const char *text, unsigned kind);

// designationword: whether an argument after a designation is a further word of it: a
// system's name or alias or a near miss of one, a gauge word (ga, gage, gauge), or the unit
// of a kcmil size (kcmil, MCM).
// sample words: "AWG", "galvanised", "awj", "ga", "MCM"
bool designationword(const char *word);

// numberword: whether an argument is the number sign of the designation after it: "No.",
// "No", "#".
bool numberword(const char *word);

// unitword: whether an argument is a unit alone, a word of the thickness before it ("mm",
// "in", "\"").
bool unitword(const char *word);

#endif

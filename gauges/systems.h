// systems.h: the gauge systems shipped as data files, and finding one by name.
#ifndef GAUGES_SYSTEMS_H
#define GAUGES_SYSTEMS_H

#include <cstddef>
#include <string>

constexpr unsigned WIREKIND = 1;  // a system of wire gauges
constexpr unsigned SHEETKIND = 2; // a system of sheet gauges
constexpr unsigned DRILLKIND = 4; // twist-drill sizes
constexpr unsigned SCREWKIND = 8; // screw numbers
constexpr unsigned ANYKIND = WIREKIND | SHEETKIND | DRILLKIND | SCREWKIND;

constexpr int MAXALIAS = 2; // other names a system is known by, at most

struct gagesystem {
	const char *name; // as typed after --wire or --sheet, and the file's name without ".dat"
	const char *alias[MAXALIAS]; // other spellings and names users type; unused ones nullptr
	unsigned kinds;              // WIREKIND, SHEETKIND or both; or DRILLKIND or SCREWKIND alone
	const char *description;
};

constexpr int NSYSTEMS = 13; // entries of SYSTEMS
extern const gagesystem SYSTEMS[NSYSTEMS];

// findsystem: the index in SYSTEMS of the system called name or one of its aliases, in any
// case, or -1.
int findsystem(const char *name);

constexpr std::size_t SHORTPREFIX = 3; // letters a shortened name needs: "galv", "alu"
constexpr int AMBIGUOUS = -2;          // namedsystem: a prefix of several systems' names

// namedsystem: the system a typed word names: findsystem's, else the one system whose name
// or alias the word begins, when it has SHORTPREFIX letters or more ("galv", "stain",
// "alu", "steelw"); -1 when it names none, AMBIGUOUS when it begins several ("ste": steel
// and steelwire).
int namedsystem(const char *name);

// nearsystems: the names nearly typed as word when it names no system: the names and
// aliases of three or more letters one slip away (a letter wrong, missing or extra, or two
// neighbours swapped), one a system, as "galvanized", "awg or swg", "awg, bwg or swg";
// "" when there is none.
std::string nearsystems(const char *word);

// unknownsystem: the usage message for a word that names no one system: the names it
// begins when several ("ambiguous gauge system: ste (steel, steelwire)"), else the names
// it nearly is: "unknown gauge system: galvanzied; did you mean galvanized?"
std::string unknownsystem(const char *word);

// kindname: "wire", "sheet", "wire, sheet", "drill" or "screw".
const char *kindname(unsigned kinds);

#endif

// branch.h: the code's rules for a branch circuit, decided once: a conductor's usable
// ampacity under its conditions of use (insulation, ambient, current-carrying conductors,
// terminals), the conductor, breaker and ground wire a circuit needs, and the ground wire
// of an overcurrent device. Each question comes in as typed values and goes back as one
// answer with every figure an answer line prints; nothing here prints or reads a request.
#ifndef WIRING_BRANCH_H
#define WIRING_BRANCH_H

#include <string>
#include <vector>

#include "gauges/exact.h"
#include "wiring/conductors.h"
#include "wiring/insulation.h"
#include "wiring/rules.h"

constexpr int MAXAMBIENTF = 185;   // F: 85 C, the table's last band
constexpr int MAXCONDUCTORS = 99;  // --conductors: 1 to 99
constexpr int USUALCONDUCTORS = 3; // the table's ampacities are for up to three

// The conditions of use of a conductor.
struct conditions {
	metal m = METALCU;
	insulation ins = INSTHHN; // the building wire the code's table is most often read for
	bool insgiven = false;
	int conductors = USUALCONDUCTORS; // current-carrying, in the raceway or cable
	bool countgiven = false;
	bool nipple = false; // a raceway of 24 in or less: no adjustment
	bool dry = false;    // a dry or damp location: a type's dry rating
	bool ambientgiven = false;
	bool fahrenheit = false;   // ambient in whole degrees F, else C
	int ambient = BASEAMBIENT; // degrees, C or F as fahrenheit says
	int rating = -1;           // the terminals' column forced (--rating): index in RATINGS
};

// conditioned: whether any condition of use is given (insulation, conductors, ambient,
// nipple, dry): amps and info then answer with the derating's arithmetic.
bool conditioned(const conditions &k);

// What one conductor carries under its conditions, in ten-thousandths of an ampere where
// a figure is a product (exact: amperes x two factors in hundredths).
constexpr long UNITS = 10000; // ten-thousandths of an ampere in one
struct derating {
	std::string why;         // not empty: the tables give no answer (a factor left empty)
	int column = -1;         // the insulation's column, index in RATINGS
	int base = -1;           // that column's ampacity, amperes
	int fambient = 100;      // the ambient factor, hundredths
	int fadjust = 100;       // the adjustment factor, hundredths
	long derated = 0;        // base x fambient x fadjust, in UNITS
	int terminal = -1;       // the terminals' column, index in RATINGS
	int termamps = -1;       // its ampacity, amperes, not derated
	long usable = 0;         // the smaller of derated and termamps, in UNITS
	bool byterminal = false; // usable is the terminal column's value
	int limit = -1;          // the small-conductor protection limit, amperes, or -1
	bool only90 = false;     // 18 or 16 AWG: a 90 C value alone, no terminal column of its own
};

// insulationcolumn: the column (index in RATINGS) of insulation ins in the rating table,
// its wet rating unless dry; -1 when the table does not rate it.
int insulationcolumn(const ruletables &r, insulation ins, bool dry);

// adjustmentfactor: the factor in hundredths for n current-carrying conductors (100 in a
// nipple); -1 where the table has no band.
int adjustmentfactor(const ruletables &r, int n, bool nipple);

// derate: conductor c under conditions k, its terminals at column terminal (index in
// RATINGS; -1: the code's default, 60 C for 14 to 1 AWG, 75 C above), never above the
// insulation's own column, and for NM never above 60 C. 18 and 16 AWG, which have a 90 C
// value only, are read at 90 C alone.
derating derate(const conductortables &t, const ruletables &r, const conductor &c,
                const conditions &k, int terminal);

// unitstext: a figure in UNITS rounded down to one decimal ("19.1", "21.0").
std::string unitstext(long units);

// deratedtext: the derated figure as an answer prints it: whole amperes where both factors
// are 1.00 ("30"), else rounded down to one decimal; usabletext likewise for the usable
// ampacity (the terminal column's value whole).
std::string deratedtext(const derating &d);
std::string usabletext(const derating &d);

// factortext: a factor in hundredths as the table prints it, "0.70".
std::string factortext(int hundredths);

// A circuit as asked: the load, the run, the supply and the conditions.
struct circuitask {
	exact amps; // the load
	bool continuous = false;
	exact feet;  // one way
	exact volts; // the supply
	int phase = 1;
	exact droppct; // the drop allowed, %
	rcolumn col = RUNCOATED;
	bool solid = false; // solid conductors where the table has them
	bool warm = false;  // a conductor temperature given
	exact celsius;      // the conductor temperature when warm
	conditions k;
};

// What fails a circuit, when it fails.
enum circuitfail { CIRCUITOK, NOBREAKER, NOFACTOR, NOAMPACITY, NODROP };

struct circuitanswer {
	circuitfail fail = CIRCUITOK;
	std::string why;       // NOFACTOR: the factor the table leaves empty
	exact carry;           // the design current: the load, x 1.25 continuous
	int breaker = -1;      // the smallest standard rating at or above carry
	int terminals = 0;     // the terminals' column of the circuit, index in RATINGS, and
	bool small60 = false;  // whether 14 to 1 AWG stay at 60 C under it (75 C above 100 A)
	int lastsize = -1;     // the last candidate's row (for the messages), or -1
	int lastterminal = -1; // its terminal column
	int byamps = -1, bydrop = -1, use = -1; // rows of the conductor table
	derating ampacity;                      // byamps' derating
	exact dropv, droppctv;                  // bydrop's drop, volts and %
	int ground = -1;                        // the ground wire's row
	int egcrating = -1;                     // the rating of the ground table's row used
	int egcsize = -1;     // the ground table's own size, a row of the conductor table
	bool upsized = false; // the ground increased with the conductors
	exact groundarea;     // the area it was increased to, cmil
	bool capped = false;  // the ground held to the size used
};

// sizecircuit: the smallest conductor of metal k.m that serves the circuit by ampacity
// (the terminal column, not derated, carries the design current; the derated ampacity the
// load; the protection limit and the usable ampacity the breaker, or the breaker is the
// next standard rating above a usable ampacity that is none, up to 800 A) and keeps the
// drop within the limit; its breaker, and its ground wire, increased in proportion to the
// circular mils where the conductor is larger than the size by ampacity.
circuitanswer sizecircuit(const conductortables &t, const ruletables &r, const circuitask &a);

// circuitterminal: the terminals' column of candidate c on a breaker (110.14(C)): --rating,
// else 60 C where the breaker is 100 A or less or c is 14 to 1 AWG, 75 C otherwise.
int circuitterminal(const conductortables &t, const conductor &c, const conditions &k, int breaker);

// findrow: the row of the conductor table a designation names (name: its lookup name,
// "12", "250kcmil"; text: as typed, for the messages): with solid, the solid row where the
// size has one; with ampacities, one the ampacity table gives a value in metal m. -1 and
// *why (naming the text and what the table holds) when there is none.
int findrow(const conductortables &t, const std::string &name, const std::string &text, bool solid,
            bool ampacities, metal m, std::string *why);

// One ampacity column of a conductor, as the table gives it: its rating (index in
// RATINGS) and amperes.
struct ampcolumn {
	int rating;
	int amps;
};

// tablecolumns: the columns of row c in metal m that have a value, all or (rating >= 0)
// that one alone.
std::vector<ampcolumn> tablecolumns(const conductortables &t, const conductor &c, metal m,
                                    int rating);

// terminalampacity: the one figure the terminals allow without conditions: the column of
// rating (-1: the code's default, 60 C for 14 to 1 AWG, 75 C above, 90 C for 18 and 16 AWG),
// at most the protection limit; false and *why where the table has no value there.
bool terminalampacity(const conductortables &t, const conductor &c, metal m, int rating, int *amps,
                      std::string *why);

// resistancecolumn: the resistance column of a conductor of metal m, coated copper when
// coated; usualvolts: the voltage of a circuit given none, the usual branch circuit of its
// phase ("120" single phase, "208" three phase).
rcolumn resistancecolumn(metal m, bool coated);
const char *usualvolts(int phase);

// rundrop: the voltage lost over a run of row c (*v, volts) and its share of the supply
// (*pct, %), from column col's resistance at 75 C or at *celsius when given; false where
// the table gives c no resistance.
bool rundrop(const conductor &c, rcolumn col, const exact *celsius, const exact &amps,
             const exact &feet, int phase, const exact &volts, exact *v, exact *pct);

// A ground wire for an overcurrent device.
struct groundanswer {
	std::string why;   // not empty: no answer (past the table)
	int rating = -1;   // the row's rating
	std::string size;  // as the tables write it ("10", "1/0", "1200")
	int row = -1;      // the conductor table's row of that size, -1 where it has none
	std::string other; // the size another transcription gives, "" where they agree
};

// groundof: the ground wire the table gives for a device rated amps in metal m: the first
// row at or above it.
groundanswer groundof(const conductortables &t, const ruletables &r, const exact &amps, metal m);

// sizename: a size as the tables write it as electricians name it, "12 AWG", "1200 kcmil";
// sizeback: as gage reads it again, "12", "1200kcmil".
std::string sizename(const std::string &size);
std::string sizeback(const std::string &size);

// tablesize: the stranded row of a size as the tables write it ("12", "1/0", "250"), or -1.
int tablesize(const conductortables &t, const std::string &size);

// parseambientof: --ambient as whole degrees C ("40", "-5") or F with an F ("104F",
// "104 F"); false and *why outside -50 to 85 C (-58 to 185 F).
bool parseambientof(const char *text, int *degrees, bool *fahrenheit, std::string *why);

// parseconductors: --conductors, a whole number from 1 to 99.
bool parseconductors(const char *text, int *n, std::string *why);

// voltword: a voltage as a word, "240V", "480v", "240 V", "120volts": its number as typed
// in *number; false for any other text.
bool voltword(const char *text, std::string *number);

#endif

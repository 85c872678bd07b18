// conductors.h: building wire as the electrical code tables it: conductor sizes (AWG, then
// kcmil), the shipped tables of conductor properties, ampacities, small-conductor protection
// limits and ambient correction factors (data/*.tab), and the figures of amps, drop and
// circuit, worked out exactly from the tables' values and rounded once. Reading a table's
// text and every figure are pure; loadconductors alone reads the files.
#ifndef WIRING_CONDUCTORS_H
#define WIRING_CONDUCTORS_H

#include <string>
#include <vector>

#include "gauges/exact.h"
#include "gauges/kcmil.h"

// The metals the code tables conductors of, and the three temperature ratings of their
// ampacity columns.
enum metal { METALCU, METALAL };
constexpr int NRATINGS = 3;
extern const int RATINGS[NRATINGS]; // 60, 75, 90 C

// The resistance columns of the properties table, ohm per 1000 ft at 75 C.
enum rcolumn { RUNCOATED, RCOATED, RALUMINIUM };

// One row of the properties table (Chapter 9, Table 8): texts as the table writes them,
// "" where it gives nothing; every figure an exact decimal.
struct conductor {
	std::string size; // "18" to "1", "1/0" to "4/0", then kcmil: "250" to "2000"
	bool kcmil;       // a size in kcmil, else AWG
	bool solid;       // the solid row of a size that also has a stranded one
	std::string cmil; // area, circular mils
	int strands;      // 1 for solid
	std::string stranddia, overalldia, area; // inches, inches, in2
	std::string r75[3];                      // by rcolumn
};

// One row of the ampacity table (310.16): amperes by metal and rating, -1 where none.
struct ampacityrow {
	std::string size;
	int amps[2][NRATINGS];
	bool provisional; // found only in the code's earlier edition
};

// One small-conductor protection limit (240.4(D)): the largest overcurrent device.
struct protectionrow {
	std::string size;
	metal m;
	int amps;
};

// One ambient band (310.15(B)(1)): whole degrees from lo to hi, the factors in hundredths
// by rating, -1 where a column has none.
struct ambientband {
	int lo, hi;   // lo is MINAMBIENT for "10 or less"
	int flo, fhi; // the same band in whole degrees F as the table prints it, MINAMBIENTF
	int factor[NRATINGS];
};

constexpr int MINAMBIENT = -50;  // C: the coldest --ambient taken
constexpr int MINAMBIENTF = -58; // F: the same
constexpr int MAXAMBIENT = 85;   // C: the last band of the table
constexpr int BASEAMBIENT = 30;  // C: the ambient the ampacities are given for

struct conductortables {
	std::vector<conductor> rows;       // smallest first, as the table
	std::vector<ampacityrow> amps;     // likewise
	std::vector<protectionrow> limits; //
	std::vector<ambientband> bands;    // coldest first
};

// The shipped files, in data/ and share/torvanel beside the gauge systems.
enum tabfile { TABCONDUCTORS, TABAMPACITY, TABPROTECTION, TABAMBIENT };
constexpr int NTABFILES = 4;
extern const char *const TABFILES[NTABFILES];   // "conductors.tab", ...
extern const char *const TABHEADERS[NTABFILES]; // each file's line of field names

// readtab: the text of shipped file f into its part of *t; false and *why ("line 12: ...")
// at the first line that is not a row of the table. Comment lines start with ';', blank
// lines are skipped, the first other line must be TABHEADERS[f], fields are separated by
// one tab, and "-" is a field without a value.
bool readtab(tabfile f, const std::string &text, conductortables *t, std::string *why);

// loadconductors: the four files read into *t from the data directory (datadir()), where
// the shipped gauge systems are; false and *why (the file, and what is wrong with it) when
// one cannot be opened or read. Prints nothing.
bool loadconductors(conductortables *t, std::string *why);

// findconductor: the row of a designation as its lookup name ("12", "#12", "1/0", "0000",
// "250kcmil", "250 MCM"): the stranded row, or with solid the solid one where the size has
// one; -1 when the table has no such size.
int findconductor(const conductortables &t, const char *name, bool solid);

// conductorname: a row's size as electricians name it, "12 AWG", "4/0 AWG", "250 kcmil"
// (awg false: "12", "4/0", "250 kcmil", as after "WIRE GAGE"); readback: a form gage reads
// again, "12", "4/0", "250kcmil".
std::string conductorname(const conductor &c, bool awg);
std::string readback(const conductor &c);

// sizelist: the sizes of the table that are AWG (kcmil false) or kcmil, "18, 16, ..., 4/0".
std::string sizelist(const conductortables &t, bool kcmil, bool ampacities);

// ohmkft: row c's resistance, ohm per 1000 ft, from column col at 75 C, or at celsius
// (when given) by the table's note: R2 = R1 [1 + alpha (T2 - 75)]; false where the table
// gives none.
bool ohmkft(const conductor &c, rcolumn col, const exact *celsius, exact *r);

// The ampacity table's values for size (a row's size text): amperes, -1 for none.
int ampacity(const conductortables &t, const std::string &size, metal m, int rating);
bool provisional(const conductortables &t, const std::string &size);
int protectionlimit(const conductortables &t, const std::string &size, metal m);

// ambientfactor: the correction factor in hundredths of the column of rating (index in
// RATINGS) at an ambient of celsius; -1 for none (the rating is exceeded).
int ambientfactor(const conductortables &t, int celsius, int rating);

// ambientfactorf: the same at an ambient of whole degrees F, read against the table's own
// bands in F (87 F is in 31-35 C's band, 87-95 F).
int ambientfactorf(const conductortables &t, int fahrenheit, int rating);

// defaultrating: the index in RATINGS the code assumes for terminals when nothing says
// otherwise: 60 C for 14 to 1 AWG, 75 C above 1 AWG, and 90 C for 18 and 16 AWG, which have
// no other column.
int defaultrating(const conductortables &t, const std::string &size, metal m);

// ampstext: amperes times a factor in hundredths, rounded down to one decimal (never more
// than the table allows): "16.4", "22.0"; whole amperes for a factor of 1.00: "20".
std::string ampstext(int amps, int factor);

// corrected: amperes times a factor in hundredths, exactly.
exact corrected(int amps, int factor);

// The values of the conductor options, read as the parser reads --temp: false and *why.
bool parseambient(const char *text, int *celsius, std::string *why); // whole, -50 to 85
bool parserating(const char *text, int *rating, std::string *why);   // 60, 75 or 90: index
bool parsevolts(const char *text, exact *volts, std::string *why);   // over 0, to 2000
bool parsephase(const char *text, int *phase, std::string *why);     // 1 or 3
bool parsedroplimit(const char *text, exact *pct, std::string *why); // over 0, to 100

// parsecurrent: a current, a plain decimal number of amperes with an optional unit A, amp
// or amps (any case, a blank allowed before it): its value and the number as typed. False
// and *why (naming the text) for anything else, zero or less among it.
// sample texts: "20A", "20 A", "20", "15.5 amps"
bool parsecurrent(const char *text, exact *amps, std::string *number, std::string *why);

// parserun: a run's one-way length with its unit ("100ft", "100 ft", "100'", "30m",
// "30 m"; in, ft, mm, cm, m as weight takes them): its length in feet and its text in an
// answer ("100 ft"). A bare number is refused: a run is never given in inches.
bool parserun(const char *text, exact *feet, std::string *shown, std::string *why);

// conductorwords: the operands of drop (sized true: a designation first) or circuit, with
// the words a shell splits one of them into put together again: "12" "AWG", "250" "kcmil",
// "No." "12", "20" "A", "100" "ft".
std::vector<std::string> conductorwords(const std::vector<const char *> &ops, bool sized);

// dropvolts: the voltage lost over a run: 2 L I R (single phase or DC) or sqrt(3) L I R
// (phase 3), L in feet, R in ohm per 1000 ft.
exact dropvolts(const exact &ohmkft, const exact &amps, const exact &feet, int phase);

// plaindecimal: a value whose decimals end within places as a plain decimal without
// trailing zeros ("25", "19.375"); 4 significant figures when it has more.
std::string plaindecimal(const exact &a, int places);

#endif

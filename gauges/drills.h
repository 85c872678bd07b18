// drills.h: the three drill series (number and letter, fractional, metric): which one a
// designation or a thickness names by its form, designations written as each series' table
// writes them, and the drill nearest a size across several series.
#ifndef GAUGES_DRILLS_H
#define GAUGES_DRILLS_H

#include <string>

#include "gauges/nearer.h"
#include "gauges/tables.h"

// The series, in the order of SYSTEMS, which also settles ties.
enum drillseries { SERIESNUMBER, SERIESFRACTION, SERIESMETRIC };
constexpr int NSERIES = 3;

// seriesname: the shipped system of a series: "drill", "fraction" or "metric".
const char *seriesname(drillseries s);

// seriessystem: the index in SYSTEMS of a series' system, or -1 when it is not shipped.
int seriessystem(drillseries s);

// fractionname: the fractional drill of n 64ths as the table names it, reduced: 1 is
// "1/64", 16 "1/4", 64 "1", 71 "1-7/64"; "" for n of 0 or less.
std::string fractionname(long n);

// metricname: a plain decimal number of millimetres ("6.80", "7", ".5") as the metric
// table names it, in its shortest form with at least one decimal ("6.8", "7.0", "0.5");
// false for any other text.
bool metricname(const char *number, std::string *name);

// seriesof: the series a drill designation names by its form, and the designation as that
// series' table writes it. A fraction or mixed number, optionally with an inch unit, is a
// fractional drill, named reduced ("2/8" and "1/4\"" are "1/4"; "1-7/64"; "1in" is "1"); a
// number with mm is a metric drill ("6.80 mm" and "6.8MM" are "6.8", "7mm" is "7.0");
// anything else ("7", "#7", "F") a number or letter drill, the text as it is.
// sample texts: "17/64", "1-7/64", "6.8mm", "6.8 mm", "#7"
drillseries seriesof(const char *text, std::string *name);

// drilldesignation: a designation of size or info about drills, where tablesys is the
// drill system named as the table (-1: the drills of every series). True when the text
// reads as a designation of its own series (tablesys -1) or of the table's series, with
// the system to look it up in (*sys: an index in SYSTEMS, or -1 for the table itself) and
// the name its table writes; false leaves the text to the lookup's own spellings.
// sample texts: "1/4" (any table: fraction), "6.8mm", "6.80" (the metric table)
bool drilldesignation(const char *text, int tablesys, int *sys, std::string *name);

// drillunitword: whether an argument is the unit of the drill designation before it
// ("6.8" "mm", "1/4" "in"): a word a shell split off one designation.
bool drillunitword(const char *last, const char *word);

// drilllabel: a drill of series s as an answer names it among drills of every series: a
// metric drill with its unit, "6.8 mm" ("6.8mm" when terse, one word that reads back as the
// same drill), any other as its table writes it.
std::string drilllabel(drillseries s, const char *designation, bool terse);

// thicknessseries: the series a thickness text's form points to, which wins a tie: a
// fraction the fractional drills, millimetres (a unit mm, or no unit with --mm) the metric
// drills, a decimal inch the number and letter drills. sample texts: "1/4", "6.8mm", "0.25"
drillseries thicknessseries(const char *text, bool mm);

// A drill picked from several tables.
struct drillpick {
	int table; // index in the tables given
	int entry; // index in that table
};

// nearestdrill: the entry nearest the reading among tables[0] to tables[n - 1], decided
// exactly (see nearer); on a tie the entry of table prefer (-1: none), else the first
// table's, and within one table the first entry. {-1, -1} when every table is empty.
drillpick nearestdrill(const GageTable *const *tables, int n, const reading &r, int prefer);

#endif

// conductor.h: what amps, drop, circuit and info share of the code's conductor tables: the
// tables loaded once, a query read as a conductor of them, and the texts of an ampacity
// and a resistance.
#ifndef GAGE_CONDUCTOR_H
#define GAGE_CONDUCTOR_H

#include <string>
#include <vector>

#include "cli/request.h"
#include "gauges/figures.h"
#include "gauges/tables.h"
#include "wiring/branch.h"
#include "wiring/conductors.h"
#include "wiring/rules.h"

// conductortablesfor: the four tables, read the first time they are asked for; nullptr
// after saying why (once a run).
const conductortables *conductortablesfor();

// ruletablesfor: the insulation, adjustment, ground-wire and breaker tables, read the first
// time they are asked for; nullptr after saying why (once a run).
const ruletables *ruletablesfor();

// conditionsof: rq's conditions of use of a conductor of metal m, as typed values.
conditions conditionsof(const request &rq, metal m);

// conditionbasis: what a conditioned answer is of: "copper THHN, 9 current-carrying
// conductors, 40 C ambient" (the count, the nipple, the location and the ambient as given).
std::string conditionbasis(const conditions &k);

// deratebracket: the arithmetic of a derating: "derated 19.1 A: 30 A at 90 C x 0.91 x 0.70;
// 20 A at 60 C terminals" (a factor of 1.00 left out).
std::string deratebracket(const derating &d);

// conditionedline: amps' and info's answer under conditions: "19.1 A (derated ...)"; false
// and *why where the table gives none.
bool conditionedline(const conductortables &t, const conductor &c, const conditions &k,
                     std::string *line, std::string *why);

// metalof: the metal of a material, false when the code tables no conductor of it.
bool metalof(const matter &m, metal *out);

// runmetal: the metal of amps, drop and circuit: aluminium for --material aluminium, else
// copper (the parser has refused any other).
metal runmetal(const request &rq);

// conductorquery: whether a query of amps or drop may name a conductor: no system but
// awg, no gauge word ("12ga"); false and *why (naming the text) otherwise.
bool conductorquery(const query &q, std::string *why);

// conductortext: a designation typed for drop or circuit as a query of the wire kind, its
// system read; false and *why as conductorquery, or for a system misspelt.
bool conductortext(const std::string &text, query *q, std::string *why);

// circuitvolts: the voltage of rq's circuit, --volts or the phase's usual one (120 V single
// phase, 208 V three phase), and its text.
exact circuitvolts(const request &rq, std::string *text);

// conductorfor: the row of the table that query q names (with solid, the solid row where
// the size has one); with ampacities, one that has an ampacity in metal m. -1 and *why
// (naming the text and what the table holds) when there is none.
int conductorfor(const conductortables &t, const query &q, bool solid, bool ampacities, metal m,
                 std::string *why);

// ampacities: the ampacity columns of row c in metal m as rq asks for them (--rating one):
// "20 A at 60 C, 25 A at 75 C, 30 A at 90 C"; "" when it has none there. (With conditions
// of use an answer is a derating's: conditionedline.)
std::string ampacities(const request &rq, const conductortables &t, const conductor &c, metal m);

// ampacitybasis: what the table's ampacities are of: "copper", "aluminium".
std::string ampacitybasis(metal m);

// ampacitytail: what follows the columns: " (provisional)" for a row of the earlier edition,
// "; protection at most 20 A" for a small conductor; "" for neither.
std::string ampacitytail(const conductortables &t, const conductor &c, metal m, bool provisional,
                         bool protection);

// rcolumnof: the resistance column of metal m, coated copper with --coated.
rcolumn rcolumnof(const request &rq, metal m);

// rwords: what a resistance column is named in an answer: "uncoated copper", "coated
// copper", "aluminium" (plain: "copper" for uncoated copper).
std::string rwords(rcolumn col, bool plain);

// conductortemp: the conductor temperature of a resistance: --temp when given (its text in
// *text, its value in *celsius, and true), else the table's 75 C (false).
bool conductortemp(const request &rq, std::string *text, exact *celsius);

// conductorlines: info's stranded and ampacity lines for entry e of a wire table, added to
// *block, when e is an AWG conductor of the code's tables: of awg (the run's --wire awg or
// the designation's system, sys), or of GAGE.DAT found without -f where e equals awg's row.
// A table it needs that cannot be read leaves the lines out, with a warning once a run.
void conductorlines(const request &rq, int sys, const GageEntry &e, const matter &m,
                    std::string *block);

// What kcmilblock made of a query.
enum kcmilanswer { KCMILNONE, KCMILBLOCK, KCMILMISSED };

// kcmilblock: info's block for a query that is a kcmil size (KCMILBLOCK, in *block), or its
// error said (KCMILMISSED); KCMILNONE when the query is no kcmil size. t is the block's wire
// table, called tname: the size is awg's, and GAGE.DAT's (found without -f) when each of its
// rows is awg's.
kcmilanswer kcmilblock(const request &rq, const query &q, const GageTable *t,
                       const std::string &tname, const matter &m, const char *where,
                       std::string *block);

// lineops: a line of standard input of drop (sized true: a conductor first) or circuit cut
// at its blanks (spaces and tabs), as the shell cuts arguments, and its words put together
// again as conductorwords puts the arguments' ("20" "A").
std::vector<std::string> lineops(const std::string &line, bool sized);

#endif

// kcmil.h: conductor sizes as designations: a kcmil size as people type it, the kcmil sizes
// of the code's tables, and AWG gauge numbers. The spelling of a designation needs them;
// the conductor tables themselves live in wiring/.
#ifndef GAUGES_KCMIL_H
#define GAUGES_KCMIL_H

#include <cstddef>

constexpr int MAXAWG = 40;          // the last AWG gauge: a larger plain number is kcmil
constexpr std::size_t MAXKCMIL = 7; // digits of a kcmil size read: 9999999 kcmil at most

// conductorsize: whether text (trimmed) is a conductor size designation in kcmil, and which:
// a whole number, then kcmil or MCM in any case, attached or after one blank. *kcmil is the
// number. Any other text is none, an AWG size among them ("12", "4/0", "250"): those are
// gauges of a wire table. Whether the code's tables hold that size is findconductor's
// question. sample texts: "250kcmil", "250 kcmil", "250 MCM", "250MCM", "1000KCMIL"
bool conductorsize(const char *text, long *kcmil);

// The kcmil sizes of the code's conductor properties table (Chapter 9, Table 8), 250 to
// 2000: the sizes a kcmil designation names where no table is read yet (a question without
// a command word). The shipped table is checked against them.
constexpr long KCMILSIZES[] = {250, 300, 350,  400,  500,  600,  700, 750,
                               800, 900, 1000, 1250, 1500, 1750, 2000};

// tabledkcmil: whether text is a conductor size in kcmil (conductorsize) of KCMILSIZES.
bool tabledkcmil(const char *text);

// kcmilword: whether an argument is the unit of a kcmil size, the word after its number
// ("kcmil", "MCM", any case).
bool kcmilword(const char *word);

// gaugesuffix: whether a designation ends in a gauge word after its number ("12ga",
// "12 gauge", "12 gage"), which says no system: no conductor size is spelt so.
bool gaugesuffix(const char *name);

// awgsize: whether a lookup name is an AWG gauge number, 0000 to 40 ("12", "#12", "3/0").
bool awgsize(const char *name);

#endif

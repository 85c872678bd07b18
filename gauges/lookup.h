// lookup.h: finding a gage in a table, by its designation or nearest to a thickness.
#ifndef GAUGES_LOOKUP_H
#define GAUGES_LOOKUP_H

#include <cstdio>
#include <string>

#include "gauges/tables.h"

// findsize: index of the first entry whose designation is exactly name, or -1.
int findsize(const GageTable *t, const char *name);

// shopname: the plain designation behind a shop spelling: "#10", "10ga", "10 gauge" and
// "10 gage" are "10"; "1/0" to "7/0" are "0" to "0000000". Other text comes back as it is.
std::string shopname(const char *name);

// findshop: findsize, then, when that finds nothing, the first entry whose designation
// means the same once both are written plainly ("3/0" finds "000", "#10" finds "10").
// Nothing typed names no gage.
int findshop(const GageTable *t, const char *name);

// nearest: index of the first entry nearest to thickness; 0 when none is within 1e6 in,
// so an empty table answers with its blank entry 0.
int nearest(const GageTable *t, double thickness);

// readline: one whole input line, without its newline, however long; false at end of input
// with nothing read.
bool readline(std::FILE *in, std::string *line);

#endif

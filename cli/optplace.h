// optplace.h: whether the options of the figures (--material, --temp, -l) mean something to
// the command they were given to (one no command of the run acts on is a usage error, never
// taken silently), and the papers --paper names.
#ifndef CLI_OPTPLACE_H
#define CLI_OPTPLACE_H

#include <string>

#include "cli/request.h"

// PAPERLIST: the chart's papers as --paper takes them (chart/paper.cpp), for messages: the
// desk sizes, then the wall charts'.
constexpr const char *PAPERLIST = "a4, letter, a3, a2 or tabloid";

// optionplace: false and *why ("--temp is an option of list, info, drop and circuit only") when
// an option is given to a command that does not act on it.
bool optionplace(const request &rq, std::string *why);

#endif

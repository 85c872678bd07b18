// scan.h: the option scanner's side of the parser, shared by the operand reader.
#ifndef CLI_SCAN_H
#define CLI_SCAN_H

#include <string>
#include <vector>

#include "cli/request.h"

// The scan's state: the request being filled, the operands in order, and whether a flag
// that needs a command was given (its spelling, for the message).
struct scan {
	request rq;
	std::vector<const char *> operands;
	std::string needscommand; // the first option given that means nothing to the dialogue
	std::string chartopt;     // the first of -o, --paper and --dpi given
};

// scanargs: options applied to s, operands collected; false and *why (and *hint) at the
// first argument that cannot be used. Stops early at --help or --version.
bool scanargs(scan *s, int argc, const char *const *argv, std::string *why, std::string *hint);

// readconductoropts: the values of --ambient, --rating, --volts, --phase and --drop read
// into rq; false and *why at the first that cannot be used.
bool readconductoropts(request *rq, std::string *why);

// conductorplace: whether the conductor options given mean something to rq's command, and
// amps, drop and circuit's own conditions (no -f, --wire or --sheet; copper or aluminium);
// false and *why (and *hint) otherwise.
bool conductorplace(const request &rq, std::string *why, std::string *hint);

// systemnames: "gauge systems: awg, msg, ...", the second line of an error about one.
std::string systemnames();

#endif

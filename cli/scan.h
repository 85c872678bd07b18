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
	std::string bendopt;      // the first of bend's own options given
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

// pickkind: the kind a word names, in any case; false when it names none. drill and screw
// are kinds only where their shipped systems are.
bool pickkind(const char *a, gagekind *kind);

// kindbits: the SYSTEMS kind of a request's table.
unsigned kindbits(gagekind k);

// The words of one query as joinwords puts them together, and how many arguments they were.
struct joined {
	std::string text;
	std::size_t words;
};

constexpr unsigned JOINDESIGNATIONS = 1; // a system or gauge word after a designation
                                         // ("12" "AWG", "16" "ga" "galv"), and "No." (for
                                         // a drill or screw "letter", "number") before one
constexpr unsigned JOINUNITS = 2;        // a unit after a bare number ("2.5" "mm")
constexpr unsigned JOINTHREADS = 4;      // the words of a thread ("M6" "x" "0.75")

// joinwords: args, each trimmed, with the words a shell splits one query into put together
// again as joins says, a designation read as one of kinds (SYSTEMS bits).
std::vector<joined> joinwords(const std::vector<const char *> &args, unsigned kinds,
                              unsigned joins);

// Where KIND stands, and designations that say their own table (words.cpp).

// systemkind: the kind of table shipped system sys is read as where no kind is given: its
// own, and wire for one of wire and sheet both (swg, bwg).
gagekind systemkind(int sys);

// tableof: what a word where KIND stands names: a kind (*sys is -1), or a shipped system by
// its name, an alias or their beginning ("galv"): its kind, the run's table of that kind to
// come from *sys. 1 then; 0 for neither; -1 and *why for a word that begins several names
// or is one slip from one.
int tableof(const char *word, gagekind *kind, int *sys, std::string *why);

// settable: rq's table is of kind, from shipped system sys when sys >= 0 (a wire or sheet
// system: drill and screw are always their own).
void settable(request *rq, gagekind kind, int sys);

// kindsystem: the shipped system of kind a word names after that kind word ("sheet galv",
// "sheet swg": the system, read as that kind), or -1.
int kindsystem(gagekind kind, const char *word);

// tableword: the operand ops[k] where a command's KIND stands (with a system of that kind
// after a kind word, two operands): 1 when it is a kind or a
// system (rq's table set); 0 when a designation that says its own table stands there
// instead (size and info then read every designation so; weight's kind is its
// designation's); -1 and *why (and *hint) otherwise: closest with a thickness there points
// to identify.
int tableword(const std::vector<const char *> &ops, std::size_t k, request *rq, std::string *why,
              std::string *hint);

// namesown: whether a designation says its table: it names a system (or misnames one, an
// error of its own), or is "16 ga" (the sheet table) or AWG's "3/0".
bool namesown(const char *text);

// weightof: the table of a weight whose designation says its own: its system's kind (for
// swg and bwg sheet when dims, the next argument or nullptr, is WIDTHxLENGTH, else wire),
// the sheet table for "16 ga", AWG for "3/0"; *sys the system or -1. False, and *why when
// it misnames a system ("" when it says no table at all), otherwise.
bool weightof(const char *designation, const char *dims, bool mm, gagekind *kind, int *sys,
              std::string *why);

// wholenumber: the number of a designation that is a whole number and no more, a number
// sign allowed ("12", "#12", "No. 12": "12"); "" for any other text.
std::string wholenumber(const char *text);

// ownquery: a designation read where no kind is given (rq.ownkinds): its system's table,
// or for "16 ga" the sheet table; false and q->why when it names none.
bool ownquery(const char *text, query *q);

#endif

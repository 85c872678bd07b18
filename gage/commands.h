// commands.h: the answers gage gives from its command line, for scripts and people.
#ifndef GAGE_COMMANDS_H
#define GAGE_COMMANDS_H

#include <string>

#include "cli/request.h"

// runcommand: answers rq (any command but the dialogue and chart): answers on stdout, every error
// and warning on stderr after "gage: ". Returns the exit status: 0 when every query was answered, 1
// when one was not or the tables could not be read, 2 for a usage error.
int runcommand(const request &rq);

// The commands, each with runcommand's contract.
int sizecmd(const request &rq);     // the size of each designation
int closestcmd(const request &rq);  // the gauge nearest each thickness
int listcmd(const request &rq);     // the whole table; with -l every figure of each row
int infocmd(const request &rq);     // every figure of each designation
int weightcmd(const request &rq);   // the weight of pieces of a sheet or a wire
int identifycmd(const request &rq); // every shipped system's nearest gauge
int systemscmd(const request &rq);  // the shipped systems
int ampscmd(const request &rq);     // the ampacity of conductors
int dropcmd(const request &rq);     // the voltage drop of a run
int circuitcmd(const request &rq);  // the conductor a circuit needs
int bendcmd(const request &rq);     // bend allowance, deduction, flat length, the press brake

// drillclosest: closest about drills, with runcommand's contract: the nearest drill of
// every series, or of the one named as the table.
int drillclosest(const request &rq);

// tapcmd: tap, with runcommand's contract: the tap drill, metric drill and clearance holes
// of each thread.
int tapcmd(const request &rq);

// threadsline: info screw's line of the unified threads of screw designation ("10") and
// their tap drills, "" when the tables hold none; "" and *missed counted up after saying why
// when the thread tables cannot be read.
std::string threadsline(const char *designation, int *missed);

// chartcmd: runs the chart printer with argv, gage's own arguments; returns only when it
// cannot, with 1 after saying why.
int chartcmd(char **argv);

#endif

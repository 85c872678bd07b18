// bare.h: a question asked without a command word, and the command that answers it.
#ifndef CLI_BARE_H
#define CLI_BARE_H

#include <cstddef>
#include <string>
#include <vector>

#include "cli/request.h"

// What the words of a question without a command word ask: the command that answers them,
// and how it is to read them.
struct bareq {
	command cmd = CMDDIALOGUE;  // CMDINFO, CMDWEIGHT, CMDIDENTIFY, CMDCLOSEST or CMDTAP;
	                            // CMDUSAGE when the words cannot be asked (message says why);
	                            // CMDDIALOGUE when they are no question (an unknown command)
	gagekind kind = KINDWIRE;   // the command's table
	int sys = -1;               // the shipped system that table comes from, or -1
	bool kindgiven = false;     // a kind word led: identify looks in its systems alone
	bool ownkinds = false;      // info: each designation says its own table
	std::size_t first = 0;      // the command's inputs are the operands from this one on
	std::size_t desigwords = 1; // weight: the operands its designation is
	bool anyorder = false;      // conduit, box: the words in any order
	std::string message, hint;  // CMDUSAGE
};

// bareask: what the operands ask when the first, ops[0], is no command word; mm is --mm.
// Designations that say their system ("12awg", "16 ga galv", "3/0") are info, or weight
// with a size after one; thicknesses and areas are identify; threads are tap; a leading kind or
// system applies to every designation after it. Pure: looks at nothing but ops and the tables of
// names.
// sample operands: "12awg"; "16" "ga" "galv" "4ftx8ft"; "0.064" "1/16\""; "drill" "7" "8"
bareq bareask(const std::vector<const char *> &ops, bool mm);

// wiringbare: CMDDROP for a conductor, a current and a length ("12awg 20A 100ft"),
// CMDCIRCUIT for a current and a length ("20A 100ft"), each with any of their condition
// words among them ("240V", "3ph", "al"); CMDAMPS for conductors named as such ("12awg",
// "4/0", "250kcmil") with a condition ("thhn", "al", "9 conductors"); CMDDIALOGUE for any
// other words (barewiring.cpp).
command wiringbare(const std::vector<const char *> &ops);

// namedconductor: a conductor size that says it is one: "12awg", "12 AWG", "4/0",
// "250kcmil" (barewiring.cpp).
bool namedconductor(const std::string &text);

#endif

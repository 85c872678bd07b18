// wordtable.h: the one table of words that stand among a question's operands for an option
// or a condition, as people say them ("gage amps 12 thhn al", "gage 20A 100ft 3ph"), with
// the commands each word may stand in. A word outside its commands means what it always
// did there ("gage 12 al" is aluminium sheet 12).
#ifndef CLI_WORDTABLE_H
#define CLI_WORDTABLE_H

#include "cli/request.h"

// What a word stands for; value says which.
enum wordrole {
	WORDINSULATION, // value: an insulation (wiring/insulation.h), as --insulation
	WORDMETAL,      // value: a metal (wiring/conductors.h), the conductor's material
	WORDPHASE,      // value: 1 or 3, as --phase
	WORDCOUNT,      // "conductors", "ccc" after a number: value unused, as --conductors N
	WORDRACEWAY,    // value: a raceway, conduit's RACEWAY
	WORDBOXITEM,    // value: a box item, box's ITEM
	WORDGRADE,      // value: an alloy grade, as --material
	WORDFILLER,     // a word people put in that asks nothing more ("tap drill for 1/4-20")
	WORDSYSTEM      // two words that name one shipped system ("music wire"): value indexes
	                // SYSTEMWORDS
};

// SYSTEMWORDS: the name of the shipped system each WORDSYSTEM row stands for, by its value.
constexpr int NSYSTEMWORDS = 4;
extern const char *const SYSTEMWORDS[NSYSTEMWORDS];

// cmdbit: the bit of command c in a word's commands.
constexpr unsigned cmdbit(command c)
{
	return 1U << static_cast<unsigned>(c);
}

struct placeword {
	const char *text; // in any case
	wordrole role;
	int value;
	unsigned commands; // cmdbit()s of the commands it stands in
};

// findword: the row of text (any case) that may stand in command cmd, or nullptr.
const placeword *findword(const char *text, command cmd);

// anyword: the first row of text in any command, or nullptr: for a message that says where
// a word may stand.
const placeword *anyword(const char *text);

#endif

// wordtable.cpp: the words that stand for options and conditions, and where each may stand.
#include "cli/wordtable.h"

#include <strings.h>

#include "wiring/conductors.h"
#include "wiring/fill.h"
#include "wiring/insulation.h"

// The conductor's conditions: amps, circuit and ground read them anywhere among their
// operands; drop reads the metal alone (its other conditions are not drop's).
constexpr unsigned CONDITIONS = cmdbit(CMDAMPS) | cmdbit(CMDCIRCUIT) | cmdbit(CMDGROUND);
constexpr unsigned METALS = CONDITIONS | cmdbit(CMDDROP);
constexpr unsigned INSULATED = CONDITIONS | cmdbit(CMDCONDUIT);
constexpr unsigned SUPPLY = cmdbit(CMDDROP) | cmdbit(CMDCIRCUIT);
// the commands of the gauge systems, and a question asked without a command word
constexpr unsigned GAUGED = cmdbit(CMDDIALOGUE) | cmdbit(CMDSIZE) | cmdbit(CMDCLOSEST) |
                            cmdbit(CMDLIST) | cmdbit(CMDINFO) | cmdbit(CMDWEIGHT) |
                            cmdbit(CMDIDENTIFY) | cmdbit(CMDCHART);
constexpr unsigned GRADED = cmdbit(CMDWEIGHT) | cmdbit(CMDINFO) | cmdbit(CMDBEND);

static const placeword WORDS[] = {
        // insulation types (wiring/insulation.h names them all; these are the words typed)
        {"thhn", WORDINSULATION, INSTHHN, INSULATED},
        {"thwn", WORDINSULATION, INSTHWN, INSULATED},
        {"thwn-2", WORDINSULATION, INSTHWN2, INSULATED},
        {"xhhw", WORDINSULATION, INSXHHW, INSULATED},
        {"xhhw-2", WORDINSULATION, INSXHHW2, INSULATED},
        {"xhh", WORDINSULATION, INSXHH, INSULATED},
        {"thw", WORDINSULATION, INSTHW, INSULATED},
        {"thw-2", WORDINSULATION, INSTHW2, INSULATED},
        {"thhw", WORDINSULATION, INSTHHW, INSULATED},
        {"tw", WORDINSULATION, INSTW, INSULATED},
        {"rhh", WORDINSULATION, INSRHH, INSULATED},
        {"rhw", WORDINSULATION, INSRHW, INSULATED},
        {"rhw-2", WORDINSULATION, INSRHW2, INSULATED},
        {"use", WORDINSULATION, INSUSE, CONDITIONS},
        {"use-2", WORDINSULATION, INSUSE2, CONDITIONS},
        {"uf", WORDINSULATION, INSUF, INSULATED},   // conduit refuses a cable by name
        {"nm", WORDINSULATION, INSNM, INSULATED},   // likewise
        {"nm-b", WORDINSULATION, INSNM, INSULATED}, //
        // the conductor's metal
        {"cu", WORDMETAL, METALCU, METALS},
        {"copper", WORDMETAL, METALCU, METALS},
        {"al", WORDMETAL, METALAL, METALS},
        {"aluminium", WORDMETAL, METALAL, METALS},
        {"aluminum", WORDMETAL, METALAL, METALS},
        // the supply
        {"3ph", WORDPHASE, 3, SUPPLY},
        {"3-phase", WORDPHASE, 3, SUPPLY},
        {"single-phase", WORDPHASE, 1, SUPPLY},
        // a count of current-carrying conductors, after its number ("9 conductors")
        {"conductors", WORDCOUNT, 0, cmdbit(CMDAMPS) | cmdbit(CMDCIRCUIT)},
        {"ccc", WORDCOUNT, 0, cmdbit(CMDAMPS) | cmdbit(CMDCIRCUIT)},
        // raceways (conduit)
        {"emt", WORDRACEWAY, RWEMT, cmdbit(CMDCONDUIT)},
        {"ent", WORDRACEWAY, RWENT, cmdbit(CMDCONDUIT)},
        {"fmc", WORDRACEWAY, RWFMC, cmdbit(CMDCONDUIT)},
        {"imc", WORDRACEWAY, RWIMC, cmdbit(CMDCONDUIT)},
        {"lfmc", WORDRACEWAY, RWLFMC, cmdbit(CMDCONDUIT)},
        {"lfnc-a", WORDRACEWAY, RWLFNCA, cmdbit(CMDCONDUIT)},
        {"lfnc-b", WORDRACEWAY, RWLFNCB, cmdbit(CMDCONDUIT)},
        {"pvc40", WORDRACEWAY, RWPVC40, cmdbit(CMDCONDUIT)},
        {"pvc", WORDRACEWAY, RWPVC40, cmdbit(CMDCONDUIT)},
        {"sch40", WORDRACEWAY, RWPVC40, cmdbit(CMDCONDUIT)},
        {"pvc80", WORDRACEWAY, RWPVC80, cmdbit(CMDCONDUIT)},
        {"sch80", WORDRACEWAY, RWPVC80, cmdbit(CMDCONDUIT)},
        {"pvc-a", WORDRACEWAY, RWPVCA, cmdbit(CMDCONDUIT)},
        {"rmc", WORDRACEWAY, RWRMC, cmdbit(CMDCONDUIT)},
        {"rigid", WORDRACEWAY, RWRMC, cmdbit(CMDCONDUIT)},
        {"grc", WORDRACEWAY, RWRMC, cmdbit(CMDCONDUIT)},
        // box items (box)
        {"loop", WORDBOXITEM, ITEMLOOP, cmdbit(CMDBOX)},
        {"loops", WORDBOXITEM, ITEMLOOP, cmdbit(CMDBOX)},
        {"ground", WORDBOXITEM, ITEMGROUND, cmdbit(CMDBOX)},
        {"grounds", WORDBOXITEM, ITEMGROUNDS, cmdbit(CMDBOX)},
        {"clamp", WORDBOXITEM, ITEMCLAMPS, cmdbit(CMDBOX)},
        {"clamps", WORDBOXITEM, ITEMCLAMPS, cmdbit(CMDBOX)},
        {"stud", WORDBOXITEM, ITEMSTUD, cmdbit(CMDBOX)},
        {"studs", WORDBOXITEM, ITEMSTUD, cmdbit(CMDBOX)},
        {"hickey", WORDBOXITEM, ITEMHICKEY, cmdbit(CMDBOX)},
        {"hickeys", WORDBOXITEM, ITEMHICKEY, cmdbit(CMDBOX)},
        {"device", WORDBOXITEM, ITEMDEVICE, cmdbit(CMDBOX)},
        {"devices", WORDBOXITEM, ITEMDEVICE, cmdbit(CMDBOX)},
        // alloy grades (weight, info, bend), before a system or material word: "16 ga 304
        // stainless"; value: the index in GRADES
        {"304", WORDGRADE, 0, GRADED},
        {"316", WORDGRADE, 1, GRADED},
        {"430", WORDGRADE, 2, GRADED},
        {"1100", WORDGRADE, 3, GRADED},
        {"3003", WORDGRADE, 4, GRADED},
        {"5052", WORDGRADE, 5, GRADED},
        {"6061", WORDGRADE, 6, GRADED},
        {"C110", WORDGRADE, 7, GRADED},
        {"C260", WORDGRADE, 8, GRADED},
        // fillers
        // what a machinist says before a thread: the question is tap's all the same
        {"drill", WORDFILLER, 0, cmdbit(CMDTAP)},
        {"for", WORDFILLER, 0, cmdbit(CMDTAP)},
        // a system's name in two words, as people say it: where a system may stand, and in
        // a question without a command word (CMDDIALOGUE's bit)
        {"music wire", WORDSYSTEM, 0, GAUGED},
        {"steel wire", WORDSYSTEM, 1, GAUGED},
        {"stainless steel", WORDSYSTEM, 2, GAUGED},
        {"galvanized steel", WORDSYSTEM, 3, GAUGED},
        {"galvanised steel", WORDSYSTEM, 3, GAUGED},
        {"galv steel", WORDSYSTEM, 3, GAUGED},
};

const char *const SYSTEMWORDS[NSYSTEMWORDS] = {"musicwire", "steelwire", "stainless", "galvanized"};

const placeword *findword(const char *text, command cmd)
{
	for (const placeword &w : WORDS)
		if ((w.commands & cmdbit(cmd)) != 0 && strcasecmp(text, w.text) == 0)
			return &w;
	return nullptr;
}

const placeword *anyword(const char *text)
{
	for (const placeword &w : WORDS)
		if (strcasecmp(text, w.text) == 0)
			return &w;
	return nullptr;
}

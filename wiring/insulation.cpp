// insulation.cpp: the insulation type words.
#include "wiring/insulation.h"

#include <strings.h>

// Turns a typed word into an insulation type, and says which type another is rated as and whether
// it is a cable. The names must stand in the enum's order, since readinsulation returns the index
// it matches as the type.
const char *const INSULATIONNAMES[NINSULATIONS] = {
        "THHN", "THWN", "THWN-2", "XHHW",  "XHHW-2", "XHH", "THW",   "THW-2", "THHW",
        "TW",   "UF",   "USE",    "USE-2", "RHH",    "RHW", "RHW-2", "NM-B"};

// WORDS: the spellings beyond the names themselves.
static const insulationword WORDS[] = {
        {"nm", INSNM},
        {"nmb", INSNM},
};

int readinsulation(const char *word)
{
	for (int i = 0; i < NINSULATIONS; i++)
		if (strcasecmp(word, INSULATIONNAMES[i]) == 0)
			return i;
	// Reached only when no table name matched, so "NM-B" is found above and "nmb" here.
	for (const insulationword &w : WORDS)
		if (strcasecmp(word, w.word) == 0)
			return w.type;
	return -1;
}

insulation ratedas(insulation t)
{
	if (t == INSTHHW)
		return INSTHW;
	return t == INSXHH ? INSXHHW2 : t;
}

bool cable(insulation t)
{
	return t == INSNM || t == INSUF;
}

// barewiring.cpp: the conductor questions asked without a command word, as electricians
// say them: a conductor, a current and a length is drop ("12awg 20A 100ft"); a current and
// a length is circuit ("20A 100ft 240V"); conductors named as such with their conditions
// are amps ("12awg thhn 9 conductors", "4/0 al").
#include <cstring>
#include <string>
#include <vector>

#include "cli/bare.h"
#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/kcmil.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "wiring/branch.h"
#include "wiring/conductors.h"

// condition -- whether word (with next after it) is a condition among the operands, and
// how many words it takes: an insulation, a metal, a phase, a voltage, "9 conductors".
static std::size_t condition(const char *word, const char *next)
{
	std::string volts;
	if (next != nullptr) {
		const placeword *n = anyword(next);
		if (n != nullptr && n->role == WORDCOUNT)
			return 2;
		if (voltword((std::string(word) + next).c_str(), &volts))
			return 2;
	}
	if (voltword(word, &volts))
		return 1;
	const placeword *w = anyword(word);
	return w != nullptr && (w->role == WORDINSULATION || w->role == WORDMETAL ||
	                        w->role == WORDPHASE)
	               ? 1
	               : 0;
}

// current -- a current with its unit ("20A", "20 A"): a bare number is no current here.
static bool current(const std::string &text)
{
	exact amps;
	std::string number, why;
	return std::strpbrk(text.c_str(), "aA") != nullptr &&
	       parsecurrent(text.c_str(), &amps, &number, &why);
}

static bool run(const std::string &text)
{
	exact feet;
	std::string shown, why;
	return parserun(text.c_str(), &feet, &shown, &why);
}

// conductor -- a conductor size, as a bare AWG number, an AWG size that says so, or kcmil.
static bool conductor(const std::string &text)
{
	spelt sp = spell(text.c_str(), WIREKIND);
	long kcmil;
	if (!sp.why.empty() || (sp.sys >= 0 && std::strcmp(SYSTEMS[sp.sys].name, "awg") != 0))
		return false;
	return awgsize(sp.name.c_str()) || conductorsize(sp.name.c_str(), &kcmil);
}

bool namedconductor(const std::string &text)
{
	spelt sp = spell(text.c_str(), WIREKIND);
	long kcmil;
	if (!sp.why.empty())
		return false;
	if (sp.sys >= 0)
		return std::strcmp(SYSTEMS[sp.sys].name, "awg") == 0;
	return conductorsize(sp.name.c_str(), &kcmil) ||
	       (awgsize(sp.name.c_str()) && sp.name.find('/') != std::string::npos);
}

command wiringbare(const std::vector<const char *> &ops)
{
	std::vector<const char *> rest;
	std::size_t conditions = 0;
	for (std::size_t i = 0; i < ops.size();) {
		std::size_t took = condition(ops[i], i + 1 < ops.size() ? ops[i + 1] : nullptr);
		if (took == 0)
			rest.push_back(ops[i]);
		conditions += took == 0 ? 0 : 1;
		i += took == 0 ? 1 : took;
	}
	// conductors named as such with a condition of theirs ("12awg thhn 9 conductors",
	// "4/0 al"): what they carry there
	bool allnamed = !rest.empty() && conditions > 0;
	for (const joined &j : joinwords(rest, WIREKIND, JOINDESIGNATIONS))
		allnamed = allnamed && namedconductor(j.text);
	if (allnamed)
		return CMDAMPS;
	if (!rest.empty() && std::strcmp(rest.back(), "-") == 0)
		return CMDDIALOGUE; // standard input needs its command word
	std::vector<std::string> sized = conductorwords(rest, true);
	if (sized.size() == 3 && conductor(sized[0]) && current(sized[1]) && run(sized[2]))
		return CMDDROP;
	std::vector<std::string> plain = conductorwords(rest, false);
	if (plain.size() == 2 && current(plain[0]) && run(plain[1]))
		return CMDCIRCUIT;
	return CMDDIALOGUE;
}

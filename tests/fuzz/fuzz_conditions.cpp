// fuzz_conditions.cpp: the readers of a conductor's conditions on arbitrary text: the
// ambient in C or F, the count of current-carrying conductors, a voltage as a word, the
// insulation words and the word table, the rule tables' text, and the parser on the
// conductor commands with those words among their operands (and without a command word).
// sample input: the words separated by NUL bytes, "12\0thhn\09\0conductors\0104F"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/bare.h"
#include "cli/request.h"
#include "cli/wordtable.h"
#include "wiring/branch.h"
#include "wiring/insulation.h"
#include "wiring/rules.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// words -- each word read by every condition reader, its results within their ranges.
static void words(const std::string &w)
{
	int degrees = 0, n = 0;
	bool f = false;
	std::string why, number;
	if (parseambientof(w.c_str(), &degrees, &f, &why))
		check(f ? degrees >= MINAMBIENTF && degrees <= MAXAMBIENTF
		        : degrees >= MINAMBIENT && degrees <= MAXAMBIENT);
	else
		check(!why.empty());
	if (parseconductors(w.c_str(), &n, &why))
		check(n >= 1 && n <= MAXCONDUCTORS);
	if (voltword(w.c_str(), &number))
		check(!number.empty() && number.size() <= w.size());
	int ins = readinsulation(w.c_str());
	check(ins >= -1 && ins < NINSULATIONS);
	if (ins >= 0)
		check(ratedas(static_cast<insulation>(ins)) < NINSULATIONS);
	const placeword *pw = anyword(w.c_str());
	if (pw != nullptr && pw->role == WORDINSULATION)
		check(pw->value >= 0 && pw->value < NINSULATIONS);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string all(reinterpret_cast<const char *>(data), size);
	std::vector<std::string> split;
	for (std::size_t at = 0; at <= all.size();) {
		std::size_t end = all.find('\0', at);
		if (end == std::string::npos)
			end = all.size();
		split.push_back(all.substr(at, end - at));
		at = end + 1;
	}
	for (const std::string &w : split)
		words(w);
	// the rule tables' text: read or refused with a reason, never half
	for (int f = 0; f < NRULEFILES; f++) {
		ruletables t;
		std::string why;
		if (!readrules(static_cast<rulefile>(f), all, &t, &why))
			check(!why.empty());
		for (std::size_t i = 1; i < t.ocpd.size(); i++)
			check(t.ocpd[i - 1] < t.ocpd[i]);
		for (std::size_t i = 1; i < t.adjustments.size(); i++)
			check(t.adjustments[i - 1].hi + 1 == t.adjustments[i].lo);
	}
	// the parser with the words after each conductor command, and alone
	static const char *const COMMANDS[] = {"amps", "drop", "circuit", "ground", nullptr};
	for (const char *cmd : COMMANDS) {
		std::vector<const char *> argv{"gage"};
		if (cmd != nullptr)
			argv.push_back(cmd);
		for (const std::string &w : split)
			argv.push_back(w.c_str());
		request rq = parseargs(static_cast<int>(argv.size()), argv.data());
		check(rq.cmd == CMDUSAGE ? !rq.message.empty() : true);
		if (rq.cmd != CMDUSAGE) {
			check(rq.conductorsn >= 1 && rq.conductorsn <= MAXCONDUCTORS);
			check(rq.insulationi >= -1 && rq.insulationi < NINSULATIONS);
			check(rq.phasen == 1 || rq.phasen == 3);
		}
		std::vector<const char *> ops(argv.begin() + 1, argv.end());
		command c = wiringbare(ops);
		check(c == CMDDROP || c == CMDCIRCUIT || c == CMDAMPS || c == CMDDIALOGUE);
	}
	return 0;
}

// optplace.cpp: the commands that do not act on each option of the figures. The
// commands are named that do not act, so a command added later keeps its own options until
// it says which it ignores.
#include "cli/optplace.h"

#include <algorithm>
#include <iterator>

// nomaterial -- the commands whose answers no material changes: sizes, drills and threads.
static bool nomaterial(command c)
{
	return c == CMDSIZE || c == CMDCLOSEST || c == CMDIDENTIFY || c == CMDSYSTEMS ||
	       c == CMDTAP;
}

// newcmd -- the ground wire, fill and bend: no resistance, no longer form of their rows.
static bool newcmd(command c)
{
	return c == CMDGROUND || c == CMDCONDUIT || c == CMDBOX || c == CMDBEND;
}

// notemp -- the commands that give no resistance, which --temp moves from 75 C.
static bool notemp(command c)
{
	return c == CMDSIZE || c == CMDCLOSEST || c == CMDIDENTIFY || c == CMDSYSTEMS ||
	       c == CMDTAP || c == CMDWEIGHT || c == CMDAMPS || c == CMDCHART || newcmd(c);
}

// nolong -- the commands with no longer form of their rows.
static bool nolong(command c)
{
	return c == CMDSIZE || c == CMDCLOSEST || c == CMDINFO || c == CMDWEIGHT ||
	       c == CMDIDENTIFY || c == CMDAMPS || c == CMDDROP || c == CMDCIRCUIT || c == CMDTAP ||
	       c == CMDCHART || newcmd(c);
}

bool optionplace(const request &rq, std::string *why)
{
	const struct {
		const char *name;
		bool given;
		bool (*ignores)(command c);
		const char *commands;
	} PLACES[] = {
	        {"--material", rq.material != nullptr, nomaterial,
	         "list, info, weight, amps, drop, circuit, ground, bend and chart"},
	        {"--temp", rq.temp != nullptr, notemp, "list, info, drop and circuit"},
	        {"-l", rq.longform, nolong, "list and systems"},
	};
	const auto *p = std::find_if(std::begin(PLACES), std::end(PLACES),
	                             [&rq](const auto &o) { return o.given && o.ignores(rq.cmd); });
	if (p == std::end(PLACES))
		return true;
	*why = std::string(p->name) + " is an option of " + p->commands + " only";
	return false;
}

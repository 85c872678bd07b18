// optplace.cpp: the commands each option of the figures acts on.
#include "cli/optplace.h"

#include <algorithm>
#include <iterator>

// materialcmd -- the commands whose figures depend on a material: weights, the conductor
// tables' metal, and the charts' weight columns.
static bool materialcmd(command c)
{
	return c == CMDLIST || c == CMDINFO || c == CMDWEIGHT || c == CMDAMPS || c == CMDDROP ||
	       c == CMDCIRCUIT || c == CMDCHART;
}

// tempcmd -- the commands that give a resistance, which --temp moves from 75 C (list's in
// its long rows).
static bool tempcmd(command c)
{
	return c == CMDLIST || c == CMDINFO || c == CMDDROP || c == CMDCIRCUIT;
}

// longcmd -- the commands with a longer form of their rows.
static bool longcmd(command c)
{
	return c == CMDLIST || c == CMDSYSTEMS;
}

bool optionplace(const request &rq, std::string *why)
{
	const struct {
		const char *name;
		bool given;
		bool (*where)(command c);
		const char *commands;
	} PLACES[] = {
	        {"--material", rq.material != nullptr, materialcmd,
	         "list, info, weight, amps, drop, circuit and chart"},
	        {"--temp", rq.temp != nullptr, tempcmd, "list, info, drop and circuit"},
	        {"-l", rq.longform, longcmd, "list and systems"},
	};
	const auto *p = std::find_if(std::begin(PLACES), std::end(PLACES),
	                             [&rq](const auto &o) { return o.given && !o.where(rq.cmd); });
	if (p == std::end(PLACES))
		return true;
	*why = std::string(p->name) + " is an option of " + p->commands + " only";
	return false;
}

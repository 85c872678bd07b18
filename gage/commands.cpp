// commands.cpp: the command table's dispatch, and the usage and version texts.
// No screen set-up, colours or tone in any command: output may be a pipe into a script.
#include "gage/commands.h"

#include <cstdio>
#include <string>

#include "gage/output.h"
#include "gauges/systems.h"

#ifndef GAGE_VERSION
#define GAGE_VERSION "unknown"
#endif

int runcommand(const request &rq)
{
	switch (rq.cmd) {
	case CMDHELP:
		std::fputs(USAGE, stdout);
		return 0;
	case CMDVERSION:
		std::puts("gage (TORVANEL) " GAGE_VERSION);
		return 0;
	case CMDUSAGE:
		// What is wrong, what is allowed, and where to read more: no screenful of usage
		// burying the one line that matters.
		complain("", rq.message);
		if (!rq.hint.empty())
			complain("", rq.hint);
		std::fprintf(stderr, "%s\n", TRYHELP);
		return 2;
	case CMDSIZE:
		return sizecmd(rq);
	case CMDCLOSEST:
		return closestcmd(rq);
	case CMDLIST:
		return listcmd(rq);
	case CMDIDENTIFY:
		return identifycmd(rq);
	case CMDSYSTEMS:
		return systemscmd(rq);
	case CMDINFO:
		return infocmd(rq);
	case CMDWEIGHT:
		return weightcmd(rq);
	case CMDCHART:    // main hands it to the chart printer, argv and all
	case CMDDIALOGUE: // main holds the dialogue itself
		break;
	}
	return 2;
}

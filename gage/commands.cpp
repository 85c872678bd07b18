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

static void showsystems(std::FILE *f)
{
	std::fputs("gauge systems:\n", f);
	for (int i = 0; i < NSYSTEMS; i++)
		std::fprintf(f, "  %-11s %s\n", SYSTEMS[i].name, kindname(SYSTEMS[i].kinds));
}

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
		complain("", rq.message);
		if (rq.showsystems)
			showsystems(stderr);
		std::fputs(USAGE, stderr);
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
		return systemscmd();
	case CMDDIALOGUE:
		break;
	}
	return 2;
}

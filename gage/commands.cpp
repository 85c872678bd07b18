// commands.cpp: the command table's dispatch.
// No screen set-up, colours or tone in any command: output may be a pipe into a script.
#include "gage/commands.h"

#include <cstdio>
#include <string>

#include "gage/output.h"
#include "gauges/systems.h"

int runcommand(const request &rq)
{
	switch (rq.cmd) {
	case CMDHELP:
		out(USAGE); // past one buffer of stdio: a write error must keep its reason
		return 0;
	case CMDVERSION:
	case CMDUSAGE:
		return plaincmd(rq);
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
	case CMDAMPS:
		return ampscmd(rq);
	case CMDDROP:
		return dropcmd(rq);
	case CMDCIRCUIT:
		return circuitcmd(rq);
	case CMDTAP:
		return tapcmd(rq);
	case CMDBEND:
		return bendcmd(rq);
	case CMDGROUND: // not yet a command word
	case CMDCONDUIT:
	case CMDBOX:
	case CMDCHART:    // main hands it to the chart printer, argv and all
	case CMDDIALOGUE: // main holds the dialogue itself
		break;
	}
	return 2;
}

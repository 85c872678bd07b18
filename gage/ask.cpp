// ask.cpp: the dialogue's tables, its report of their load, and its two questions.
#include "gage/ask.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "dialogue/dialogue.h"
#include "gage/output.h"
#include "gauges/files.h"
#include "gauges/lookup.h"
#include "gauges/systems.h"

constexpr double DEFTHICK = 0.1; // inches, the thickness taken when none is typed

GageTable wire;
GageTable sheet;

void alert()
{
	outnote(std::fflush(stdout) == 0);
	tone(440, 100);
}

std::int8_t reportload(loadstatus st, const char *path, int limit)
{
	if (st == LOADERROR) {
		outnote(std::printf("FAILED TO OPEN DATA FILE: %s\n", path) >= 0);
		alert();
		return 1;
	}
	if (st == LOADFULL) {
		outnote(std::printf("More than maximum (%d) data items in data file\n", limit) >=
		        0);
		alert();
		std::exit(finish(1));
	}
	return 0;
}

std::int8_t loadgage(const char *path)
{
	return reportload(loadpath(path, &wire, &sheet), path);
}

loadplan planfor(const request &rq)
{
	loadplan p;
	p.file = rq.file;
	p.wiresys = rq.wiresys;
	p.sheetsys = rq.sheetsys;
	// A command about one table needs no data file when a shipped system gives that table.
	bool one = rq.cmd == CMDSIZE || rq.cmd == CMDCLOSEST || rq.cmd == CMDLIST ||
	           rq.cmd == CMDINFO || rq.cmd == CMDWEIGHT;
	p.needwire = !one || rq.kind == KINDWIRE;
	p.needsheet = !one || rq.kind == KINDSHEET;
	if (one && (rq.kind == KINDDRILL || rq.kind == KINDSCREW)) {
		// their table is the shipped system of that name, read as the wire table
		p.wiresys = rq.kind == KINDDRILL && rq.drillsys >= 0
		                    ? rq.drillsys
		                    : findsystem(kindword(rq.kind));
		p.needwire = true;
	}
	return p;
}

int dialogueload(const request &rq)
{
	if (rq.file == nullptr && rq.wiresys < 0 && rq.sheetsys < 0)
		return loadgage(gagedat().c_str());
	loadfail failed;
	loadstatus st = loadrun(planfor(rq), &wire, &sheet, &failed);
	return reportload(st, failed.file.c_str(), failed.limit);
}

static const char *tablename(char material)
{
	return material == 's' ? "SHEET" : "WIRE";
}

bool sizequery(const GageTable *t, char material)
{
	outnote(std::fputs("Gage designation ? ", stdout) >= 0);
	if (!outflush())
		return false;
	std::string line;
	readline(stdin, &line);
	// The designation is text: it ends at a NUL byte, should one be typed.
	char *name = trim(line.data());
	// Nothing typed names no gage, even where the file has a blank entry (",,,").
	int i = name[0] != '\0' ? findsize(t, name) : -1;
	if (i >= 0) {
		outnote(std::printf("SIZE OF %s GAGE %s = %.4lf in\n", tablename(material), name,
		                    t->entry[i].size) >= 0);
		return true;
	}
	alert();
	outnote(std::printf("GAGE %s NOT FOUND\n", name) >= 0);
	return true;
}

bool closest(const GageTable *t, char material)
{
	double thickness = DEFTHICK;
	vin("Thickness", &thickness, "lf", DEFTHICK, "in");
	// vin reads nothing after a prompt that did not go out; errno still says why
	if (!outnote(std::ferror(stdout) == 0))
		return false;
	const GageEntry *e = &t->entry[nearest(t, thickness)];
	outnote(std::printf("CLOSEST %s GAGE = %s WITH SIZE %.4lf in\n", tablename(material),
	                    e->designation, e->size) >= 0);
	return true;
}

// load.cpp: which files fill a run's tables, in which order.
#include "gage/load.h"

#include "gage/files.h"
#include "gage/systems.h"

std::string systempath(int i)
{
	return datadir() + "/" + SYSTEMS[i].name + ".dat";
}

loadstatus loadsystem(int i, GageTable *t)
{
	static GageTable unused; // a system file has one section; anything after it is dropped
	return loadpath(systempath(i).c_str(), t, &unused);
}

loadstatus loadrun(const request &rq, GageTable *w, GageTable *s, std::string *failed)
{
	loadstatus st = LOADOK;
	w->count = 0;
	s->count = 0;
	// A command about one table needs no data file when a shipped system gives that table.
	bool one = rq.cmd == CMDSIZE || rq.cmd == CMDCLOSEST || rq.cmd == CMDLIST;
	bool wirefromfile = rq.wiresys < 0 && (!one || rq.material == 'w');
	bool sheetfromfile = rq.sheetsys < 0 && (!one || rq.material == 's');
	if (wirefromfile || sheetfromfile) {
		// The current directory's file is tried first, and the installed copy is looked
		// for only when that fails: a run in a directory with GAGE.DAT makes no extra call.
		*failed = rq.file != nullptr ? rq.file : DATAFILE;
		st = loadpath(failed->c_str(), w, s);
		if (st == LOADERROR && rq.file == nullptr) {
			std::string copy = gagedat();
			if (copy != DATAFILE) {
				*failed = copy;
				st = loadpath(failed->c_str(), w, s);
			}
		}
	}
	if (st == LOADOK && rq.wiresys >= 0) {
		*failed = systempath(rq.wiresys);
		st = loadsystem(rq.wiresys, w);
	}
	if (st == LOADOK && rq.sheetsys >= 0) {
		*failed = systempath(rq.sheetsys);
		st = loadsystem(rq.sheetsys, s);
	}
	return st;
}

int dialogueload(const request &rq)
{
	if (rq.file == nullptr && rq.wiresys < 0 && rq.sheetsys < 0)
		return loadgage(gagedat().c_str());
	std::string failed;
	loadstatus st = loadrun(rq, &wire, &sheet, &failed);
	return reportload(st, failed.c_str());
}

// load.cpp: which files fill a run's tables, in which order.
#include "gauges/load.h"

#include "gauges/files.h"
#include "gauges/systems.h"

std::string systempath(int i)
{
	return datadir() + "/" + SYSTEMS[i].name + ".dat";
}

loadstatus loadsystem(int i, GageTable *t)
{
	static GageTable unused; // a system file has one section; anything after it is dropped
	return loadpath(systempath(i).c_str(), t, &unused, MAXROWS);
}

loadstatus loadrun(const loadplan &p, GageTable *w, GageTable *s, std::string *failed, int *limit)
{
	loadstatus st = LOADOK;
	w->count = 0;
	s->count = 0;
	bool wirefromfile = p.wiresys < 0 && p.needwire;
	bool sheetfromfile = p.sheetsys < 0 && p.needsheet;
	if (wirefromfile || sheetfromfile) {
		// The current directory's file is tried first, and the installed copy is looked
		// for only when that fails: a run in a directory with GAGE.DAT makes no extra call.
		*failed = p.file != nullptr ? p.file : DATAFILE;
		*limit = p.file != nullptr ? MAXROWS : MAXGAGE;
		st = loadpath(failed->c_str(), w, s, *limit);
		if (st == LOADERROR && p.file == nullptr) {
			std::string copy = gagedat();
			if (copy != DATAFILE) {
				*failed = copy;
				st = loadpath(failed->c_str(), w, s);
			}
		}
	}
	if (st == LOADOK && p.wiresys >= 0) {
		*failed = systempath(p.wiresys);
		*limit = MAXROWS;
		st = loadsystem(p.wiresys, w);
	}
	if (st == LOADOK && p.sheetsys >= 0) {
		*failed = systempath(p.sheetsys);
		*limit = MAXROWS;
		st = loadsystem(p.sheetsys, s);
	}
	return st;
}

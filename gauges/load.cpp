// load.cpp: which files fill a run's tables, in which order.
#include "gauges/load.h"

#include <cerrno>

#include "gauges/files.h"
#include "gauges/systems.h"

std::string systempath(int i)
{
	return datadir() + "/" + SYSTEMS[i].name + ".dat";
}

loadstatus loadsystem(int i, GageTable *t, loadfail *failed)
{
	static GageTable unused; // a system file has one section; anything after it is dropped
	std::string path = systempath(i);
	int why = 0;
	loadstatus st = loadpath(path.c_str(), t, &unused, MAXROWS, &why);
	if (st != LOADOK && failed != nullptr) {
		failed->file = path;
		failed->why = why;
		failed->alsoin.clear();
		failed->limit = MAXROWS;
	}
	return st;
}

loadstatus loadrun(const loadplan &p, GageTable *w, GageTable *s, loadfail *failed)
{
	loadstatus st = LOADOK;
	w->count = 0;
	s->count = 0;
	*failed = loadfail();
	bool wirefromfile = p.wiresys < 0 && p.needwire;
	bool sheetfromfile = p.sheetsys < 0 && p.needsheet;
	if (wirefromfile || sheetfromfile) {
		// The current directory's file is tried first, and the installed copy is looked
		// for only when there is none: a run in a directory with GAGE.DAT makes no extra
		// call, and one of that name that cannot be read is the failure.
		failed->file = p.file != nullptr ? p.file : DATAFILE;
		failed->limit = p.file != nullptr ? MAXROWS : MAXGAGE;
		st = loadpath(failed->file.c_str(), w, s, failed->limit, &failed->why);
		if (st == LOADERROR && p.file == nullptr) {
			std::string copy = gagedat();
			if (copy != DATAFILE) {
				failed->file = copy;
				st = loadpath(copy.c_str(), w, s, failed->limit, &failed->why);
			} else if (failed->why == ENOENT && !entryhere()) {
				failed->alsoin = datadir(); // the copy is not there either
			}
		}
	}
	if (st == LOADOK && p.wiresys >= 0)
		st = loadsystem(p.wiresys, w, failed);
	if (st == LOADOK && p.sheetsys >= 0)
		st = loadsystem(p.sheetsys, s, failed);
	return st;
}

std::string failtext(loadstatus st, const loadfail &f)
{
	if (st == LOADFULL)
		return "More than maximum (" + std::to_string(f.limit) +
		       ") data items in data file " + f.file;
	std::string text = "cannot open " + f.file + ": " + whytext(f.why);
	if (!f.alsoin.empty())
		text += " (looked in the current directory and in " + f.alsoin + ")";
	return text;
}

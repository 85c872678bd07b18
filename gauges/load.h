// load.h: filling a run's two tables from GAGE.DAT, -f FILE and the shipped systems.
#ifndef GAUGES_LOAD_H
#define GAUGES_LOAD_H

#include <string>

#include "gauges/tables.h"

// systempath: the file of shipped system i (an index in SYSTEMS).
std::string systempath(int i);

// What one run reads: the data file (file, or GAGE.DAT when nullptr) for the tables it
// needs that no shipped system replaces.
struct loadplan {
	const char *file = nullptr; // -f FILE, or nullptr for GAGE.DAT
	int wiresys = -1;           // the wire table from shipped system i, or -1
	int sheetsys = -1;          // the sheet table from shipped system i, or -1
	bool needwire = true;       // the run asks about the wire table
	bool needsheet = true;      // the run asks about the sheet table
};

// What failed in a run's load.
struct loadfail {
	std::string file;    // the file as it was tried ("GAGE.DAT", "-f"'s FILE, a full path)
	int why = 0;         // an errno value, or NOTREGULAR (see loadpath)
	std::string alsoin;  // GAGE.DAT, found in neither place, was looked for in this data
	                     // directory too after the current one; "" otherwise
	int limit = MAXGAGE; // the entries a table of file may hold
};

// loadsystem: the one table of shipped system i into t, up to MAXROWS entries; on a
// failure, *failed (when given) says which file, why, and the limit.
loadstatus loadsystem(int i, GageTable *t, loadfail *failed = nullptr);

// loadrun: fills w and s as p says: the data file (p.file, or GAGE.DAT: the current
// directory's, or when it has none the installed copy) unless every table the run needs
// comes from a shipped system, then the named systems over it. GAGE.DAT holds MAXGAGE
// entries a table, -f FILE and a system MAXROWS. On a failure, *failed says which file,
// why, and how many entries a table of it may hold. Prints nothing.
loadstatus loadrun(const loadplan &p, GageTable *w, GageTable *s, loadfail *failed);

// failtext: a command's message on a load that ended in st (LOADERROR or LOADFULL), without
// the "gage: ".
std::string failtext(loadstatus st, const loadfail &f);

#endif

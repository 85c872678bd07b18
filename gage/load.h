// load.h: filling a run's two tables from GAGE.DAT, -f FILE and the shipped systems.
#ifndef GAGE_LOAD_H
#define GAGE_LOAD_H

#include <string>

#include "gage/request.h"
#include "gage/tables.h"

// systempath: the file of shipped system i (an index in SYSTEMS).
std::string systempath(int i);

// loadsystem: the one table of shipped system i into t.
loadstatus loadsystem(int i, GageTable *t);

// loadrun: fills w and s for rq: the data file (-f FILE, or gagedat()) unless every table
// the run needs comes from a system named by --wire or --sheet, then the named systems over
// it. A command about one table (size, closest, list) needs that table only. On a failure,
// *failed is the file that failed. Prints nothing.
loadstatus loadrun(const request &rq, GageTable *w, GageTable *s, std::string *failed);

// dialogueload: loadrun into wire and sheet as the dialogue reports it: returns 0, or 1
// after "FAILED TO OPEN DATA FILE: FILE" and the tone; an overflow ends the program. With
// no option it is loadgage of gagedat().
int dialogueload(const request &rq);

#endif

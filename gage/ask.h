// ask.h: the dialogue's side of the gage tables: the program's two tables, their load as
// the dialogue reports it, and the two questions.
#ifndef GAGE_ASK_H
#define GAGE_ASK_H

#include <cstdint>

#include "cli/request.h"
#include "gauges/load.h"
#include "gauges/tables.h"

extern GageTable wire;
extern GageTable sheet;

// alert: the program's one failure sound, after what was printed so far has gone out.
void alert();

// reportload: the dialogue's report of a load of path that ended in st: 0 when it loaded;
// 1 after "FAILED TO OPEN DATA FILE: path" and the tone; an overflow's message (naming
// limit, the entries a table of path may hold) and tone end the program.
std::int8_t reportload(loadstatus st, const char *path, int limit = MAXGAGE);

// loadgage: loads the data file at path (DATAFILE, as a rule) into wire and sheet. Returns 0,
// or 1 when the file cannot be opened or read (after the message naming path and the tone).
// A table overflow ends the program.
std::int8_t loadgage(const char *path);

// planfor: what rq's run reads (the tables a command about one table does not need are
// left out).
loadplan planfor(const request &rq);

// dialogueload: loadrun into wire and sheet as the dialogue reports it: returns 0, or 1
// after "FAILED TO OPEN DATA FILE: FILE" and the tone; an overflow ends the program. With
// no option it is loadgage of gagedat().
int dialogueload(const request &rq);

// sizequery: asks for a designation and prints its size in t, or sounds the alert and says
// it was not found; material is 'w' or 's'. False, having read nothing, when the question
// did not reach stdout.
bool sizequery(const GageTable *t, char material);

// closest: asks for a thickness and prints the nearest gage of t; material is 'w' or 's'.
// False, having read nothing, when the question did not reach stdout.
bool closest(const GageTable *t, char material);

#endif

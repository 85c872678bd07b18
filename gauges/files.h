// files.h: where a run finds its tables: GAGE.DAT, its installed copy, the shipped systems.
#ifndef GAUGES_FILES_H
#define GAUGES_FILES_H

#include <string>

// gagedat: the data file to read when none is named. DATAFILE in the current directory
// whenever an entry of that name is there (usable or not: a directory of that name is still
// the failure it always was); else the installed copy beside the executable, when there is
// one; else DATAFILE again, so the failure message is the one it has always been.
std::string gagedat();

// datadir: the directory that holds the shipped system files (NAME.dat): the installed
// share/torvanel beside the executable's bin/ when that directory exists, else the source
// tree's data/, for a binary run from its build tree.
std::string datadir();

// exedir: the directory of the running executable, "" when it cannot be told.
std::string exedir();

#endif

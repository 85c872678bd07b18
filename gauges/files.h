// files.h: where a run finds its tables: GAGE.DAT, its installed copy, the shipped systems.
#ifndef GAUGES_FILES_H
#define GAUGES_FILES_H

#include <cstddef>
#include <string>

// gagedat: the data file to read when none is named. DATAFILE in the current directory
// whenever an entry of that name is there (usable or not: a directory of that name is still
// the failure it always was); else the installed copy beside the executable, when there is
// one; else DATAFILE again, so the dialogue's failure message is the one it has always been.
std::string gagedat();

// entryhere: the current directory holds an entry called DATAFILE, usable or not.
bool entryhere();

// datadir: the directory that holds the installed copy of GAGE.DAT and the shipped system
// files (NAME.dat): share/torvanel beside the executable's bin/, in an install tree and in
// the build tree alike; named (symbolic links resolved) even where it does not exist, so
// a failure can say where it looked.
std::string datadir();

// MAXTABLEFILE: bytes a shipped table (conductors, threads, systems, tolerances) may hold:
// ten times the largest shipped; a longer file is refused, never read in part.
constexpr std::size_t MAXTABLEFILE = 1 << 20;

// readtable: the text of the regular file path, at most MAXTABLEFILE bytes; false and *why
// ("cannot open PATH: REASON", "cannot read PATH: REASON", "PATH: longer than ...") when it
// cannot be read, is not a regular file (a FIFO is never waited on) or is longer.
bool readtable(const std::string &path, std::string *text, std::string *why);

// exedir: the directory of the running executable, "" when it cannot be told.
std::string exedir();

#endif

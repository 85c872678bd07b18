// tables.h: the wire and sheet gage tables and their loader from the data file.
#ifndef GAGE_TABLES_H
#define GAGE_TABLES_H

#include <cstdint>
#include <cstdio>

constexpr int MAXGAGE = 100; // entries per table; one more data line is an overflow
constexpr int NAMELEN = 20;  // designation field: 19 characters and the terminator
constexpr int PIECELEN = 80; // the data file is read in pieces of at most this many characters
constexpr const char *DATAFILE = "GAGE.DAT";

struct GageEntry {
	char designation[NAMELEN];
	double size; // inches
};

struct GageTable {
	GageEntry entry[MAXGAGE];
	std::int16_t count;
};

extern GageTable wire;
extern GageTable sheet;

enum linekind { LINEEND, LINEBLANK, LINECOMMENT, LINEMARKER, LINEDATA };

// classify: what one trimmed piece of the data file is.
// sample lines: "; wire gauges", "xx sheet", "10,0.1019\t; AWG 10", "ENDOFDATA"
linekind classify(const char *line);

// parseentry: the designation (cut to 19 characters) and size of a data line.
void parseentry(const char *line, GageEntry *out);

enum loadstatus { LOADOK, LOADFULL, LOADERROR };

// loadfrom: fills both tables from an open stream; stops at a full table (LOADFULL) or a
// read error (LOADERROR), leaving what was read so far in the tables.
loadstatus loadfrom(std::FILE *in, GageTable *w, GageTable *s);

// alert: the program's one failure sound, after what was printed so far has gone out.
void alert();

// loadpath: loadfrom on the regular file at path; LOADERROR when it cannot be opened
// (missing, a directory, a FIFO, no permission) or read. Prints nothing.
loadstatus loadpath(const char *path, GageTable *w, GageTable *s);

// reportload: the dialogue's report of a load of path that ended in st: 0 when it loaded;
// 1 after "FAILED TO OPEN DATA FILE: path" and the tone; an overflow's message and tone end
// the program.
std::int8_t reportload(loadstatus st, const char *path);

// loadgage: loads the data file at path (DATAFILE, as a rule) into wire and sheet. Returns 0,
// or 1 when the file cannot be opened or read (after the message naming path and the tone).
// A table overflow ends the program.
std::int8_t loadgage(const char *path);

#endif

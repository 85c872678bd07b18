// tables.h: a gage table and its loader from a file in the GAGE.DAT format.
#ifndef GAUGES_TABLES_H
#define GAUGES_TABLES_H

#include <cstdint>
#include <cstdio>

constexpr int MAXGAGE = 100; // entries a GAGE.DAT table may hold; one more is an overflow
constexpr int MAXROWS = 250; // room in a table: -f FILE and the shipped systems may hold more
                             // than GAGE.DAT (drill has 106 rows)
constexpr int NAMELEN = 20;  // designation field: 19 characters and the terminator
constexpr int PIECELEN = 80; // the data file is read in pieces of at most this many characters
constexpr const char *DATAFILE = "GAGE.DAT";

struct GageEntry {
	char designation[NAMELEN];
	double size; // inches
};

struct GageTable {
	GageEntry entry[MAXROWS];
	std::int16_t count;
};

enum linekind { LINEEND, LINEBLANK, LINECOMMENT, LINEMARKER, LINEDATA };

// classify: what one trimmed piece of the data file is.
// sample lines: "; wire gauges", "xx sheet", "10,0.1019\t; AWG 10", "ENDOFDATA"
linekind classify(const char *line);

// parseentry: the designation (cut to 19 characters) and size of a data line.
void parseentry(const char *line, GageEntry *out);

enum loadstatus { LOADOK, LOADFULL, LOADERROR };

// loadfrom: fills both tables from an open stream, at most limit (1 to MAXROWS) entries
// each; stops at one entry more (LOADFULL) or a read error (LOADERROR), leaving what was
// read so far in the tables.
loadstatus loadfrom(std::FILE *in, GageTable *w, GageTable *s, int limit = MAXGAGE);

constexpr int NOTREGULAR = -1; // a why of loadpath's: the path is a FIFO, a device, ...

// loadpath: loadfrom on the regular file at path; LOADERROR when it cannot be opened
// (missing, a directory, a FIFO, no permission) or read, with *why (when why is given) the
// errno value that says so, EISDIR for a directory, NOTREGULAR for another kind of file.
// Prints nothing.
loadstatus loadpath(const char *path, GageTable *w, GageTable *s, int limit = MAXGAGE,
                    int *why = nullptr);

// opendata: the file at path for reading, only when it is a regular file (a directory or a
// device of that name is no data file, and a FIFO is never waited on); nullptr and *why (an
// errno value, EISDIR, NOTREGULAR) otherwise. One file at a time: they share a buffer.
std::FILE *opendata(const char *path, int *why);

// whytext: a why of loadpath's as words: "No such file or directory", "not a regular file".
const char *whytext(int why);

#endif

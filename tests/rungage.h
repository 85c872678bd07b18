// rungage.h: runs the built gage binary in a throw-away directory with a chosen GAGE.DAT
// and standard input, and collects its whole output, exit status and fate.
#ifndef TESTS_RUNGAGE_H
#define TESTS_RUNGAGE_H

#include <string>
#include <utility>
#include <vector>

enum gagedat { DATNONE, DATFILE, DATDIR }; // no GAGE.DAT, a file of given bytes, a directory
enum gagein { INBYTES, INNULL, INCLOSED }; // stdin from given bytes, /dev/null, or not open

struct gageopts {
	gagedat dat = DATFILE;
	std::string data; // GAGE.DAT content when dat is DATFILE
	gagein in = INBYTES;
	std::string input; // stdin content when in is INBYTES
	const char *outpath =
	        nullptr; // stdout opened on this path (say "/dev/full") instead of captured
	long outcap =
	        -1; // keep at most this many stdout bytes, then close the pipe, as `| head -c N`
	bool outclosed = false; // stdout not open at all (outpath and outcap do not apply)
	bool outgone =
	        false; // stdout a pipe whose reader is gone before the start: every write fails
	long outlimit = -1; // stdout a file that may grow to this many bytes, no further (EFBIG);
	                    // r->out is what it holds at the end
	bool ignorepipe = false;       // SIGPIPE ignored, as a parent that ignores it passes it on
	int limitms = 10000;           // the child is killed when it runs longer
	std::vector<std::string> args; // argv after the program name
	std::string bin;               // the binary to run, when not the one under test
	bool bare = false; // a copy of it run from the run directory's bin/, with no share/ beside
	                   // it: no installed tables at all (r->share names where it looks)
	// more files made in the run directory before the start: name, content
	std::vector<std::pair<std::string, std::string>> files;
};

struct gagerun {
	std::string out; // all of stdout (up to outcap)
	std::string
	        err; // all of stderr; the harness's own complaints when the child could not start
	int status = -1;   // exit status, -1 when it did not exit
	int sig = 0;       // signal that ended it, 0 when it exited
	bool hung = false; // killed for running past limitms
	long inpos = -1;   // how far the child's stdin offset got (stdin shares the harness's file)
	long ms = -1;      // from the start of the child to its end
	std::string share; // with o.bare: the installed data directory the copy looks in
};

// rungage -- one run of gage. False only when the harness itself failed (r->err says why).
bool rungage(const gageopts &o, gagerun *r);

// The pieces, for tests that run gage their own way (on a pseudo-terminal, say).
const char *gagebin(); // the binary under test
bool makerundir(gagedat dat, const std::string &data,
                std::string *dir);       // fresh dir holding GAGE.DAT
void droprundir(const std::string &dir); // removes it and all inside

#endif

// request.h: one run of gage as data, and the pure parser from argv to it.
#ifndef GAGE_REQUEST_H
#define GAGE_REQUEST_H

#include <string>

enum command {
	CMDDIALOGUE, // no command: the questions, exactly as without arguments
	CMDSIZE,
	CMDCLOSEST,
	CMDLIST,
	CMDIDENTIFY,
	CMDSYSTEMS,
	CMDHELP,
	CMDVERSION,
	CMDUSAGE // a usage error: message says what is wrong
};

struct request {
	command cmd = CMDDIALOGUE;
	char material = 'w';         // 'w' or 's': the table of size, closest and list
	const char *file = nullptr;  // -f FILE, or nullptr for GAGE.DAT
	int wiresys = -1;            // --wire: index in SYSTEMS, or -1
	int sheetsys = -1;           // --sheet: index in SYSTEMS, or -1
	bool mm = false;             // --mm
	bool terse = false;          // -t
	const char *const *inputs{}; // designations or thicknesses, from argv
	int ninputs = 0;
	bool fromstdin = false;   // a last "-": more inputs, one a line, from stdin
	std::string message;      // CMDUSAGE: what is wrong, without the "gage: "
	bool showsystems = false; // CMDUSAGE: about a system name, so list the systems
};

// parseargs: the request argv asks for. Looks nothing up outside argv and the table of
// shipped systems; prints nothing.
request parseargs(int argc, const char *const *argv);

// USAGE: the usage text, for --help (stdout) and usage errors (stderr).
extern const char USAGE[];

#endif

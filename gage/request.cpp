// request.cpp: argv to a request. Options come first; after the command every argument is
// a designation or a thickness, so "-0.05" is a thickness to refuse, not an option.
#include "gage/request.h"

#include <cstring>

#include "gauges/systems.h"

const char USAGE[] =
        "usage: gage [-f FILE] [--wire NAME] [--sheet NAME]\n"
        "       gage [OPTION]... size wire|sheet DESIGNATION...\n"
        "       gage [OPTION]... closest wire|sheet THICKNESS...\n"
        "       gage [OPTION]... list wire|sheet\n"
        "       gage [OPTION]... identify THICKNESS\n"
        "       gage systems\n"
        "       gage --help | --version\n"
        "With no command gage asks its questions. w and s stand for wire and sheet; a last\n"
        "argument - reads more designations or thicknesses from standard input, one a line.\n"
        "A THICKNESS is a number or a fraction with an optional unit, in, \" or mm:\n"
        "0.05, 1/16, 3/32in, 1.2 mm.\n"
        "Options:\n"
        "  -f FILE       the tables from FILE instead of GAGE.DAT\n"
        "  --wire NAME   the wire table from the shipped system NAME (see gage systems)\n"
        "  --sheet NAME  the sheet table from the shipped system NAME\n"
        "  --mm          sizes in millimetres; a thickness without a unit is in millimetres\n"
        "  -t            terse: only the value, one line for each query\n"
        "  -h, --help    this text\n"
        "  --version     the version\n";

static const struct {
	const char *word;
	command cmd;
} COMMANDS[] = {
        {"size", CMDSIZE},         {"closest", CMDCLOSEST}, {"list", CMDLIST},
        {"identify", CMDIDENTIFY}, {"systems", CMDSYSTEMS},
};

static request usage(std::string message, bool systems = false)
{
	request rq;
	rq.cmd = CMDUSAGE;
	rq.message = std::move(message);
	rq.showsystems = systems;
	return rq;
}

// optvalue -- the value of an option that takes one, as "-f FILE", "-fFILE", "--wire NAME"
// or "--wire=NAME"; nullptr when it is missing.
static const char *optvalue(const char *name, int argc, const char *const *argv, int *i)
{
	const char *a = argv[*i];
	std::size_t n = std::strlen(name);
	if (a[n] == '=' && a[1] == '-')
		return a + n + 1;
	if (a[n] != '\0' && a[1] != '-')
		return a + n;
	if (*i + 1 >= argc)
		return nullptr;
	++*i;
	return argv[*i];
}

// isopt -- whether a is the option name, alone or with its value attached.
static bool isopt(const char *a, const char *name)
{
	std::size_t n = std::strlen(name);
	if (std::strncmp(a, name, n) != 0)
		return false;
	return a[n] == '\0' || (name[1] == '-' ? a[n] == '=' : name[2] == '\0');
}

// pickmaterial -- "wire", "w", "sheet" or "s", in any case.
static char pickmaterial(const char *a)
{
	if (strcasecmp(a, "wire") == 0 || strcasecmp(a, "w") == 0)
		return 'w';
	if (strcasecmp(a, "sheet") == 0 || strcasecmp(a, "s") == 0)
		return 's';
	return '\0';
}

// pick -- the system --wire or --sheet names, checked against the table's kind.
static bool pick(const char *name, unsigned kind, int *out, std::string *why)
{
	const char *what = kind == WIREKIND ? "wire" : "sheet";
	int i = findsystem(name);
	if (i < 0) {
		*why = std::string("unknown gauge system: ") + name;
		return false;
	}
	if ((SYSTEMS[i].kinds & kind) == 0) {
		*why = std::string(SYSTEMS[i].name) + " is a " + kindname(SYSTEMS[i].kinds) +
		       " system, not a " + what + " system";
		return false;
	}
	*out = i;
	return true;
}

request parseargs(int argc, const char *const *argv)
{
	request rq;
	int i = 1;
	for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; i++) {
		const char *a = argv[i];
		if (std::strcmp(a, "--") == 0) {
			i++;
			break;
		}
		if (std::strcmp(a, "-h") == 0 || std::strcmp(a, "--help") == 0) {
			rq.cmd = CMDHELP;
			return rq;
		}
		if (std::strcmp(a, "--version") == 0) {
			rq.cmd = CMDVERSION;
			return rq;
		}
		if (std::strcmp(a, "--mm") == 0) {
			rq.mm = true;
		} else if (std::strcmp(a, "-t") == 0) {
			rq.terse = true;
		} else if (isopt(a, "-f")) {
			rq.file = optvalue("-f", argc, argv, &i);
			if (rq.file == nullptr || rq.file[0] == '\0')
				return usage("-f needs a file name");
		} else if (isopt(a, "--wire") || isopt(a, "--sheet")) {
			bool w = isopt(a, "--wire");
			const char *opt = w ? "--wire" : "--sheet";
			const char *name = optvalue(opt, argc, argv, &i);
			if (name == nullptr)
				return usage(std::string(opt) + " needs the name of a gauge system",
				             true);
			std::string why;
			if (!pick(name, w ? WIREKIND : SHEETKIND, w ? &rq.wiresys : &rq.sheetsys,
			          &why))
				return usage(why, true);
		} else {
			return usage(std::string("unknown argument: ") + a);
		}
	}
	if (i >= argc) {
		if (rq.mm || rq.terse)
			return usage(std::string(rq.mm ? "--mm" : "-t") + " needs a command");
		return rq; // the dialogue
	}

	const char *word = argv[i++];
	for (const auto &c : COMMANDS)
		if (std::strcmp(word, c.word) == 0)
			rq.cmd = c.cmd;
	if (rq.cmd == CMDDIALOGUE)
		return usage(std::string("unknown argument: ") + word);

	if (rq.cmd == CMDSIZE || rq.cmd == CMDCLOSEST || rq.cmd == CMDLIST) {
		if (i >= argc)
			return usage(std::string(word) + " needs a table: wire or sheet");
		rq.material = pickmaterial(argv[i]);
		if (rq.material == '\0')
			return usage(std::string("unknown table: ") + argv[i] + " (wire or sheet)");
		i++;
	}
	if (rq.cmd == CMDLIST || rq.cmd == CMDSYSTEMS) {
		if (i < argc)
			return usage(std::string("unexpected argument: ") + argv[i]);
		return rq;
	}
	if (rq.cmd == CMDIDENTIFY && argc - i != 1)
		return usage(i < argc ? std::string("identify takes one thickness")
		                      : std::string("identify needs a thickness"));
	rq.inputs = argv + i;
	rq.ninputs = argc - i;
	if (rq.cmd != CMDIDENTIFY && rq.ninputs > 0 && std::strcmp(argv[argc - 1], "-") == 0) {
		rq.fromstdin = true;
		rq.ninputs--;
	}
	if (rq.ninputs == 0 && !rq.fromstdin)
		return usage(std::string(word) + " needs at least one " +
		             (rq.cmd == CMDSIZE ? "designation" : "thickness") +
		             " (or - to read them from standard input)");
	return rq;
}

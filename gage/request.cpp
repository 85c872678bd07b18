// request.cpp: argv to a request. Options are scanned as getopt_long scans them, wherever
// they stand; the operands left, in order, are the command, its kind and its queries.
#include "gage/request.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "console/console.h"
#include "gauges/figures.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/units.h"

const char USAGE[] =
        "usage: gage [-f FILE] [--wire NAME] [--sheet NAME]\n"
        "       gage [OPTION]... size     KIND DESIGNATION...\n"
        "       gage [OPTION]... closest  KIND THICKNESS...\n"
        "       gage [OPTION]... list     KIND\n"
        "       gage [OPTION]... info     KIND DESIGNATION...\n"
        "       gage [OPTION]... weight   sheet DESIGNATION WIDTHxLENGTH [COUNT]\n"
        "       gage [OPTION]... weight   wire DESIGNATION LENGTH [COUNT]\n"
        "       gage [OPTION]... identify [KIND] THICKNESS...\n"
        "       gage [OPTION]... chart    [-o FILE] [--paper a4|letter] [--dpi N] [SYSTEM]...\n"
        "       gage systems\n"
        "       gage --help | --version\n"
        "With no command gage asks its questions. KIND is wire, sheet, drill or screw (w and s\n"
        "stand for wire and sheet); a last argument - reads more designations or thicknesses\n"
        "from standard input, one a line. A THICKNESS is a number or a fraction with an\n"
        "optional unit, in, \" or mm: 0.05, 1/16, 3/32in, 1.2 mm.\n"
        "Options:\n"
        "  -f, --file FILE     the tables from FILE instead of GAGE.DAT\n"
        "      --wire NAME     the wire table from the shipped system NAME (see gage systems)\n"
        "      --sheet NAME    the sheet table from the shipped system NAME\n"
        "      --mm            sizes in millimetres; a number without a unit is millimetres\n"
        "  -t, --terse         only the value, one line for each query\n"
        "  -l, --long          every figure of a row (list), the file of a system (systems)\n"
        "      --material NAME the material of the figures, or its density in g/cm3\n"
        "      --temp C        the conductor temperature of a resistance, in degrees C\n"
        "  -o, --output FILE   chart: the file to write (.pdf, .svg or .png)\n"
        "      --paper NAME    chart: a4 or letter\n"
        "      --dpi N         chart: the resolution of a .png\n"
        "  -h, --help          this text\n"
        "      --version       the version\n";

const char TRYHELP[] = "Try 'gage --help' for more information.";

enum optid {
	OPTFILE,
	OPTWIRE,
	OPTSHEET,
	OPTMM,
	OPTTERSE,
	OPTLONG,
	OPTMATERIAL,
	OPTTEMP,
	OPTOUTPUT,
	OPTPAPER,
	OPTDPI,
	OPTHELP,
	OPTVERSION
};

// The options, long name first: a short letter of '\0' has none. what names the value
// an option takes, for the message when it is missing, or is nullptr for a flag.
static const struct optdef {
	const char *name;
	char letter;
	const char *what;
	optid id;
} OPTIONS[] = {
        {"file", 'f', "a file name", OPTFILE},
        {"wire", '\0', "the name of a gauge system", OPTWIRE},
        {"sheet", '\0', "the name of a gauge system", OPTSHEET},
        {"mm", '\0', nullptr, OPTMM},
        {"terse", 't', nullptr, OPTTERSE},
        {"long", 'l', nullptr, OPTLONG},
        {"material", '\0', "a material name or a density", OPTMATERIAL},
        {"temp", '\0', "a temperature in degrees C", OPTTEMP},
        {"output", 'o', "a file name", OPTOUTPUT},
        {"paper", '\0', "a paper name", OPTPAPER},
        {"dpi", '\0', "a resolution", OPTDPI},
        {"help", 'h', nullptr, OPTHELP},
        {"version", '\0', nullptr, OPTVERSION},
};

// What a command takes after its word: a kind, queries (at least one, or a last "-").
constexpr unsigned TAKESKIND = 1;
constexpr unsigned TAKESQUERIES = 2;

static const struct {
	const char *word;
	command cmd;
	unsigned takes;
	const char *query; // what one query is, for the message when none is given
} COMMANDS[] = {
        {"size", CMDSIZE, TAKESKIND | TAKESQUERIES, "designation"},
        {"closest", CMDCLOSEST, TAKESKIND | TAKESQUERIES, "thickness"},
        {"list", CMDLIST, TAKESKIND, nullptr},
        {"info", CMDINFO, TAKESKIND | TAKESQUERIES, "designation"},
        {"weight", CMDWEIGHT, TAKESKIND, nullptr},
        {"identify", CMDIDENTIFY, TAKESQUERIES, "thickness"},
        {"systems", CMDSYSTEMS, 0, nullptr},
        {"chart", CMDCHART, 0, nullptr},
};

static const struct {
	const char *word;
	gagekind kind;
} KINDS[] = {
        {"wire", KINDWIRE}, {"w", KINDWIRE},      {"sheet", KINDSHEET},
        {"s", KINDSHEET},   {"drill", KINDDRILL}, {"screw", KINDSCREW},
};

static request usage(std::string message, std::string hint = "")
{
	request rq;
	rq.cmd = CMDUSAGE;
	rq.message = std::move(message);
	rq.hint = std::move(hint);
	return rq;
}

// systemnames -- "gauge systems: awg, msg, ...", the second line of an error about one.
static std::string systemnames()
{
	std::string s = "gauge systems:";
	for (int i = 0; i < NSYSTEMS; i++)
		s += std::string(i > 0 ? ", " : " ") + SYSTEMS[i].name;
	return s;
}

// isoperand -- whether a word is an operand, not an option: "-" alone, and a negative
// number or dimension ("-0.05", "-.5", "-48x96") that the command refuses as it should.
static bool isoperand(const char *a)
{
	if (a[0] != '-' || a[1] == '\0')
		return true;
	return (a[1] >= '0' && a[1] <= '9') || a[1] == '.';
}

// findlong -- the option a long name (without "--", up to '=' or n characters) names:
// itself, or the one option it is a prefix of; nullptr and *why when none or several.
static const optdef *findlong(const char *name, std::size_t n, std::string *why)
{
	const optdef *found = nullptr;
	int matches = 0;
	std::string all;
	for (const auto &o : OPTIONS) {
		if (std::strncmp(o.name, name, n) != 0)
			continue;
		if (o.name[n] == '\0')
			return &o; // exact, even where it also begins a longer name
		all += std::string(matches > 0 ? ", " : "") + "--" + o.name;
		found = &o;
		matches++;
	}
	if (matches == 1)
		return found;
	std::string typed = "--" + std::string(name, n);
	*why = matches == 0 ? "unknown option: " + typed
	                    : "ambiguous option: " + typed + " (" + all + ")";
	return nullptr;
}

static const optdef *findshort(char c)
{
	for (const auto &o : OPTIONS)
		if (o.letter == c && c != '\0')
			return &o;
	return nullptr;
}

// pick -- the system --wire or --sheet names, checked against the table's kind.
static bool pick(const char *name, unsigned kind, int *out, std::string *why)
{
	const char *what = kind == WIREKIND ? "wire" : "sheet";
	int i = findsystem(name);
	if (i < 0) {
		*why = unknownsystem(name);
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

// The scan's state: the request being filled, the operands in order, and whether a flag
// that needs a command was given (its spelling, for the message).
struct scan {
	request rq;
	std::vector<const char *> operands;
	std::string needscommand; // the first option given that means nothing to the dialogue
	std::string chartopt;     // the first of -o, --paper and --dpi given
};

// setopt -- applies option o (spelt as typed) with its value v; false and *why when the
// value cannot be used.
static bool setopt(scan *s, const optdef &o, const std::string &spelt, const char *v,
                   std::string *why, std::string *hint)
{
	request &rq = s->rq;
	switch (o.id) {
	case OPTFILE:
		if (v[0] == '\0') {
			*why = spelt + " needs a file name";
			return false;
		}
		rq.file = v;
		return true;
	case OPTWIRE:
	case OPTSHEET:
		*hint = systemnames();
		return pick(v, o.id == OPTWIRE ? WIREKIND : SHEETKIND,
		            o.id == OPTWIRE ? &rq.wiresys : &rq.sheetsys, why);
	case OPTMATERIAL:
		rq.material = v;
		break;
	case OPTTEMP:
		rq.temp = v;
		break;
	case OPTOUTPUT:
		rq.output = v;
		break;
	case OPTPAPER:
		rq.paper = v;
		break;
	case OPTDPI:
		rq.dpi = v;
		break;
	case OPTMM:
		rq.mm = true;
		break;
	case OPTTERSE:
		rq.terse = true;
		break;
	case OPTLONG:
		rq.longform = true;
		break;
	case OPTHELP:
		rq.cmd = CMDHELP;
		return true;
	case OPTVERSION:
		rq.cmd = CMDVERSION;
		return true;
	}
	bool chart = o.id == OPTOUTPUT || o.id == OPTPAPER || o.id == OPTDPI;
	std::string &first = chart ? s->chartopt : s->needscommand;
	if (first.empty())
		first = spelt;
	return true;
}

// scanargs -- options applied to s, operands collected; false and *why (and *hint) at the
// first argument that cannot be used. Stops early at --help or --version.
static bool scanargs(scan *s, int argc, const char *const *argv, std::string *why,
                     std::string *hint)
{
	bool options = true;
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		if (!options || isoperand(a)) {
			s->operands.push_back(a);
			continue;
		}
		if (std::strcmp(a, "--") == 0) {
			options = false;
			continue;
		}
		if (a[1] == '-') {
			const char *name = a + 2;
			const char *eq = std::strchr(name, '=');
			std::size_t n = eq != nullptr ? static_cast<std::size_t>(eq - name)
			                              : std::strlen(name);
			const optdef *o = findlong(name, n, why);
			if (o == nullptr)
				return false;
			std::string typed = std::string("--") + o->name;
			const char *v = nullptr;
			if (o->what == nullptr && eq != nullptr) {
				*why = typed + " takes no value";
				return false;
			}
			if (o->what != nullptr) {
				v = eq != nullptr ? eq + 1 : (i + 1 < argc ? argv[++i] : nullptr);
				if (v == nullptr) {
					*why = typed + " needs " + o->what;
					if (o->id == OPTWIRE || o->id == OPTSHEET)
						*hint = systemnames();
					return false;
				}
			}
			if (!setopt(s, *o, typed, v, why, hint))
				return false;
		} else {
			for (const char *p = a + 1; *p != '\0'; p++) {
				const optdef *o = findshort(*p);
				std::string spelt = {'-', *p};
				if (o == nullptr) {
					*why = "unknown option: " + spelt;
					return false;
				}
				const char *v = nullptr;
				if (o->what != nullptr) {
					v = p[1] != '\0' ? p + 1
					                 : (i + 1 < argc ? argv[++i] : nullptr);
					if (v == nullptr) {
						*why = spelt + " needs " + o->what;
						return false;
					}
				}
				if (!setopt(s, *o, spelt, v, why, hint))
					return false;
				if (v != nullptr)
					break; // the rest of the word was the value
			}
		}
		if (s->rq.cmd == CMDHELP || s->rq.cmd == CMDVERSION)
			return true;
	}
	return true;
}

int commandword(int argc, const char *const *argv)
{
	scan s;
	std::string why, hint;
	// The operands of a run that fails later are still the operands up to that point;
	// the command word is the first of them either way.
	scanargs(&s, argc, argv, &why, &hint);
	if (s.operands.empty())
		return 0;
	for (int i = 1; i < argc; i++)
		if (argv[i] == s.operands[0])
			return i;
	return 0;
}

// pickkind -- the kind a word names, in any case; false when it names none. drill and
// screw are kinds only where their shipped systems are.
static bool pickkind(const char *a, gagekind *kind)
{
	for (const auto &k : KINDS)
		if (strcasecmp(a, k.word) == 0) {
			if ((k.kind == KINDDRILL || k.kind == KINDSCREW) && findsystem(k.word) < 0)
				return false;
			*kind = k.kind;
			return true;
		}
	return false;
}

// chartcheck -- chart's values and operands: a resolution from 1 to MAXDPI, a paper it
// knows, an output file it can tell the format of, and tables it can draw.
static bool chartcheck(const request &rq, std::string *why, std::string *hint)
{
	if (rq.dpi != nullptr) {
		char *end = nullptr;
		long dpi = std::strtol(rq.dpi, &end, 10);
		if (end == rq.dpi || *end != '\0' || dpi < 1 || dpi > MAXDPI) {
			*why = std::string("--dpi must be a whole number from 1 to ") +
			       std::to_string(MAXDPI) + ": " + rq.dpi;
			return false;
		}
	}
	if (rq.paper != nullptr && strcasecmp(rq.paper, "a4") != 0 &&
	    strcasecmp(rq.paper, "letter") != 0) {
		*why = std::string("unknown paper: ") + rq.paper + " (a4 or letter)";
		return false;
	}
	if (rq.output != nullptr && chartformat(rq.output) < 0) {
		*why = std::string("-o needs a file ending in .pdf, .svg or .png: ") + rq.output;
		return false;
	}
	for (const char *name : rq.inputs) {
		gagekind kind;
		if (findsystem(name) < 0 && !(pickkind(name, &kind) && kind <= KINDSHEET)) {
			*why = unknownsystem(name);
			*hint = systemnames() + "; wire and sheet are the run's tables";
			return false;
		}
	}
	return true;
}

int chartformat(const char *path)
{
	static const char *const EXTS[] = {".pdf", ".svg", ".png"}; // in chartfmt's order
	const char *slash = std::strrchr(path, '/');
	const char *dot = std::strrchr(slash != nullptr ? slash : path, '.');
	for (int i = 0; dot != nullptr && i < 3; i++)
		if (strcasecmp(dot, EXTS[i]) == 0 && dot != path && dot[-1] != '/')
			return i; // ".pdf" alone is a hidden file's name, not an extension
	return -1;
}

// kindbits -- the SYSTEMS kind of a request's table.
static unsigned kindbits(gagekind k)
{
	switch (k) {
	case KINDSHEET:
		return SHEETKIND;
	case KINDDRILL:
		return DRILLKIND;
	case KINDSCREW:
		return SCREWKIND;
	case KINDWIRE:
		break;
	}
	return WIREKIND;
}

static bool takesdesignations(command cmd)
{
	return cmd == CMDSIZE || cmd == CMDINFO || cmd == CMDWEIGHT;
}

bool readquery(const request &rq, const char *text, query *q)
{
	q->text = text;
	q->name = text;
	q->sys = -1;
	q->why.clear();
	if (!takesdesignations(rq.cmd))
		return true;
	// Without a letter there is no system, "No." or letter drill to read: the designation is
	// the text, as for most lines of a long input.
	const char *c = text;
	while (*c != '\0' && std::isalpha(static_cast<unsigned char>(*c)) == 0)
		c++;
	if (*c == '\0')
		return true;
	spelt sp = spell(text, kindbits(rq.kind));
	if (!sp.why.empty()) {
		q->why = "\"" + q->text + "\": " + sp.why;
		return false;
	}
	q->name = sp.name;
	q->sys = sp.sys;
	return true;
}

// barenumber -- a thickness typed without a unit: it reads differently as inches and as
// millimetres.
static bool barenumber(const char *text)
{
	double in, mm;
	return parsethick(text, false, &in) == THICKOK && parsethick(text, true, &mm) == THICKOK &&
	       in != mm;
}

// joinwords -- the queries of rq.inputs, with the words a shell splits one query into put
// together again: a unit after a bare number ("2.5" "mm"), a system or gauge word after a
// designation ("12" "AWG", "16" "ga" "galvanized"), and "No." before one ("No." "12").
static std::vector<std::string> joinwords(const request &rq)
{
	std::vector<std::string> texts;
	bool designations = takesdesignations(rq.cmd);
	bool numbersign = false; // the last text is "No." waiting for its number
	for (const char *in : rq.inputs) {
		std::string typed = in;
		std::string word = trim(typed.data()); // as each query is trimmed
		bool joins = false;
		if (!texts.empty()) {
			const char *last = texts.back().c_str();
			if (!designations) {
				joins = unitword(word.c_str()) && barenumber(last);
			} else if (numbersign) {
				joins = true;
			} else if (designationword(word.c_str())) {
				spelt sp =
				        spell(last, kindbits(rq.kind)); // one system a designation
				joins = sp.sys < 0 && sp.why.empty();
			}
		}
		if (joins)
			texts.back() += " " + word;
		else
			texts.push_back(word);
		numbersign = designations && !joins && numberword(word.c_str());
	}
	return texts;
}

request parseargs(int argc, const char *const *argv)
{
	scan s;
	std::string why, hint;
	if (!scanargs(&s, argc, argv, &why, &hint))
		return usage(why, hint);
	request &rq = s.rq;
	if (rq.cmd == CMDHELP || rq.cmd == CMDVERSION)
		return rq;
	// Read here, once, so a bad one is a usage error at once.
	if (rq.material != nullptr && !parsematter(rq.material, &rq.mat, &why))
		return usage(why, materialnames());
	if (rq.temp != nullptr && !parsetemp(rq.temp, &rq.celsius, &why))
		return usage(why);
	const std::vector<const char *> &ops = s.operands;
	if (ops.empty()) {
		if (!s.needscommand.empty() || !s.chartopt.empty())
			return usage((s.needscommand.empty() ? s.chartopt : s.needscommand) +
			             " needs a command");
		return rq; // the dialogue
	}

	const char *word = ops[0];
	unsigned takes = 0;
	const char *query = nullptr;
	for (const auto &c : COMMANDS)
		if (std::strcmp(word, c.word) == 0) {
			rq.cmd = c.cmd;
			takes = c.takes;
			query = c.query;
		}
	if (rq.cmd == CMDDIALOGUE)
		return usage(std::string("unknown command: ") + word);
	if (!s.chartopt.empty() && rq.cmd != CMDCHART)
		return usage(s.chartopt + " is an option of chart only");

	std::size_t k = 1;
	if ((takes & TAKESKIND) != 0) {
		if (k >= ops.size())
			return usage(std::string(word) + " needs a table: wire or sheet");
		if (!pickkind(ops[k], &rq.kind))
			return usage(std::string("unknown table: ") + ops[k] + " (wire or sheet)");
		k++;
	}
	rq.inputs.assign(ops.begin() + static_cast<std::ptrdiff_t>(k), ops.end());
	if (rq.cmd == CMDLIST || rq.cmd == CMDSYSTEMS) {
		if (!rq.inputs.empty())
			return usage(std::string("unexpected argument: ") + rq.inputs[0]);
		return rq;
	}
	if ((takes & TAKESQUERIES) == 0) { // weight and chart read their operands themselves
		if (rq.cmd == CMDCHART && !chartcheck(rq, &why, &hint))
			return usage(why, hint);
		return rq;
	}
	if (rq.cmd == CMDIDENTIFY && !rq.inputs.empty() && pickkind(rq.inputs[0], &rq.kind)) {
		rq.kindgiven = true;
		rq.inputs.erase(rq.inputs.begin());
	}
	if (!rq.inputs.empty() && std::strcmp(rq.inputs.back(), "-") == 0) {
		rq.fromstdin = true;
		rq.inputs.pop_back();
	}
	if (rq.inputs.empty() && !rq.fromstdin)
		return usage(std::string(word) + " needs at least one " + query +
		             " (or - to read them from standard input)");
	for (const std::string &text : joinwords(rq)) {
		::query q; // "query" here is also the word for one in messages
		if (!readquery(rq, text.c_str(), &q))
			return usage(q.why, systemnames());
		rq.queries.push_back(q);
	}
	return rq;
}

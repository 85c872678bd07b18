// options.cpp: the option scanner. Options are scanned as getopt_long scans them, wherever
// they stand, with bundled short options, "--name=value" and unique prefixes of long names;
// what is left, in order, are the operands.
#include "cli/scan.h"

#include <cstring>

#include "gauges/systems.h"
#include "text/echo.h"

enum optid {
	OPTFILE,
	OPTWIRE,
	OPTSHEET,
	OPTMM,
	OPTTERSE,
	OPTLONG,
	OPTMATERIAL,
	OPTTEMP,
	OPTTOLERANCE,
	OPTOUTPUT,
	OPTPAPER,
	OPTDPI,
	OPTAMBIENT,
	OPTRATING,
	OPTSOLID,
	OPTCOATED,
	OPTVOLTS,
	OPTPHASE,
	OPTDROP,
	OPTCONTINUOUS,
	// bend's
	OPTRADIUS,
	OPTK,
	OPTDIE,
	OPTLENGTH,
	// the conditions of use of a conductor, and the raceway's length
	OPTINSULATION,
	OPTCONDUCTORS,
	OPTNIPPLE,
	OPTDRY,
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
        {"tolerance", '\0', nullptr, OPTTOLERANCE}, // "--to": --t and --te stay ambiguous
        {"output", 'o', "a file name", OPTOUTPUT},
        {"paper", '\0', "a paper name", OPTPAPER},
        {"dpi", '\0', "a resolution", OPTDPI},
        {"ambient", '\0', "an ambient temperature in degrees C or F", OPTAMBIENT},
        {"rating", '\0', "a temperature rating, 60, 75 or 90", OPTRATING},
        {"solid", '\0', nullptr, OPTSOLID},
        {"coated", '\0', nullptr, OPTCOATED},
        {"volts", '\0', "a voltage", OPTVOLTS},
        {"phase", '\0', "a phase, 1 or 3", OPTPHASE},
        {"drop", '\0', "a percentage", OPTDROP},
        {"continuous", '\0', nullptr, OPTCONTINUOUS},
        // bend's
        {"radius", '\0', "an inside radius", OPTRADIUS},
        {"k", '\0', "a K factor, 0.25 to 0.50", OPTK},
        {"die", '\0', "a die opening", OPTDIE},
        {"length", '\0', "the length of the bend", OPTLENGTH},
        // the conditions of use of a conductor, and the raceway's length
        {"insulation", '\0', "an insulation type", OPTINSULATION},
        {"conductors", '\0', "a number of current-carrying conductors", OPTCONDUCTORS},
        {"nipple", '\0', nullptr, OPTNIPPLE},
        {"dry", '\0', nullptr, OPTDRY},
        {"help", 'h', nullptr, OPTHELP},
        {"version", '\0', nullptr, OPTVERSION},
};

std::string systemnames()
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
	std::string typed = "--" + echoed(std::string(name, n));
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

// pick -- the system --wire or --sheet names (a name, an alias or the beginning of one),
// checked against the table's kind.
static bool pick(const char *name, unsigned kind, int *out, std::string *why)
{
	const char *what = kind == WIREKIND ? "wire" : "sheet";
	int i = namedsystem(name);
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
	case OPTAMBIENT:
		rq.ambient = v;
		break;
	case OPTRATING:
		rq.rating = v;
		break;
	case OPTSOLID:
		rq.solid = true;
		break;
	case OPTCOATED:
		rq.coated = true;
		break;
	case OPTVOLTS:
		rq.volts = v;
		break;
	case OPTPHASE:
		rq.phase = v;
		break;
	case OPTDROP:
		rq.droplimit = v;
		break;
	case OPTCONTINUOUS:
		rq.continuous = true;
		break;
	case OPTRADIUS:
		rq.radius = v;
		break;
	case OPTK:
		rq.kfactor = v;
		break;
	case OPTDIE:
		rq.die = v;
		break;
	case OPTLENGTH:
		rq.bendlength = v;
		break;
	// the conditions of use of a conductor, and the raceway's length
	case OPTINSULATION:
		rq.insulation = v;
		break;
	case OPTCONDUCTORS:
		rq.conductors = v;
		break;
	case OPTNIPPLE:
		rq.nipple = true;
		break;
	case OPTDRY:
		rq.dry = true;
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
	case OPTTOLERANCE:
		rq.tolerance = true;
		break;
	case OPTHELP:
		rq.cmd = CMDHELP;
		return true;
	case OPTVERSION:
		rq.cmd = CMDVERSION;
		return true;
	}
	bool bend = o.id == OPTRADIUS || o.id == OPTK || o.id == OPTDIE || o.id == OPTLENGTH;
	if (bend && s->bendopt.empty())
		s->bendopt = spelt;
	bool chart = o.id == OPTOUTPUT || o.id == OPTPAPER || o.id == OPTDPI;
	std::string &first = chart ? s->chartopt : s->needscommand;
	if (first.empty())
		first = spelt;
	return true;
}

bool scanargs(scan *s, int argc, const char *const *argv, std::string *why, std::string *hint)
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
				std::string spelt = "-" + echoed(std::string(1, *p));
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

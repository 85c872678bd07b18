// request.cpp: argv to a request. The scanner leaves the operands in order: the command,
// its kind and its queries, read here.
#include "cli/request.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "cli/bare.h"
#include "cli/optplace.h"
#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/drills.h"
#include "gauges/figures.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/tolerance.h"
#include "gauges/units.h"
#include "text/echo.h"
#include "text/text.h"

// What a command takes after its word: a kind, queries (at least one, or a last "-").
constexpr unsigned TAKESKIND = 1;
constexpr unsigned TAKESQUERIES = 2;

static const struct cmddef {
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
        {"amps", CMDAMPS, TAKESQUERIES, "designation"},
        {"drop", CMDDROP, 0, nullptr},
        {"circuit", CMDCIRCUIT, 0, nullptr},
        {"tap", CMDTAP, TAKESQUERIES, "thread"},
        {"ground", CMDGROUND, 0, nullptr},
        {"chart", CMDCHART, 0, nullptr},
        {"bend", CMDBEND, 0, nullptr}, // reads its own: a sheet, then angles and legs
        // fill: each reads its own words, with the tables that say what they are
        {"conduit", CMDCONDUIT, 0, nullptr},
        {"box", CMDBOX, 0, nullptr},
};

static const struct {
	const char *word;
	gagekind kind;
} KINDS[] = {
        {"wire", KINDWIRE}, {"w", KINDWIRE},      {"sheet", KINDSHEET},
        {"s", KINDSHEET},   {"drill", KINDDRILL}, {"screw", KINDSCREW},
};

static const cmddef *findcommand(const char *word)
{
	for (const auto &c : COMMANDS)
		if (std::strcmp(word, c.word) == 0)
			return &c;
	return nullptr;
}

static const cmddef *commandof(command cmd)
{
	for (const auto &c : COMMANDS)
		if (c.cmd == cmd)
			return &c;
	return &COMMANDS[0]; // never: a question becomes one of the commands above
}

// unknowncommand -- the message for a first word that is neither a command nor a question,
// with the command it is one slip from, as a system's near miss is given.
static std::string unknowncommand(const char *word)
{
	std::string why = "unknown command: " + echoed(word);
	constexpr std::size_t SHORTEST = 3; // as for the names of systems
	if (std::strlen(word) < SHORTEST)
		return why;
	for (const auto &c : COMMANDS)
		if (oneslip(word, c.word))
			return why + "; did you mean " + c.word + "?";
	return why;
}

static request usage(std::string message, std::string hint = "")
{
	request rq;
	rq.cmd = CMDUSAGE;
	rq.message = std::move(message);
	rq.hint = std::move(hint);
	return rq;
}

bool pickkind(const char *a, gagekind *kind)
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
			       std::to_string(MAXDPI) + ": " + echoed(rq.dpi);
			return false;
		}
	}
	// the chart printer's papers (chart/paper.cpp): the desk sizes, then the wall charts'
	static const char *const PAPERNAMES[] = {"a4", "letter", "a3", "a2", "tabloid"};
	bool known = rq.paper == nullptr;
	for (const char *name : PAPERNAMES)
		known = known || strcasecmp(rq.paper, name) == 0;
	if (!known) {
		*why = "unknown paper: " + echoed(rq.paper) + " (" + PAPERLIST + ")";
		return false;
	}
	if (rq.output != nullptr && chartformat(rq.output) < 0) {
		*why = "-o needs a file ending in .pdf, .svg or .png: " + echoed(rq.output);
		return false;
	}
	for (const char *name : rq.inputs) {
		gagekind kind;
		// tap and drills: the tap-drill and decimal-equivalents charts
		bool machinist = strcasecmp(name, "tap") == 0 || strcasecmp(name, "drills") == 0 ||
		                 strcasecmp(name, "bend") == 0; // the press brake's
		if (namedsystem(name) < 0 && !(pickkind(name, &kind) && kind <= KINDSHEET) &&
		    !machinist) {
			*why = unknownsystem(name);
			*hint = systemnames() +
			        "; wire and sheet are the run's tables, tap and drills "
			        "the machinist's charts";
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

unsigned kindbits(gagekind k)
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

// tolerancecheck -- what --tolerance cannot answer: a kind without tolerance bands, and a
// wire's cross-section for a thickness; false and *why.
static bool tolerancecheck(const request &rq, std::string *why)
{
	static const char *const KINDNAMES[] = {"wire", "sheet", "drill", "screw"}; // gagekind's
	if (rq.kindgiven && rq.kind != KINDSHEET && rq.onlysys < 0) {
		*why = std::string("--tolerance is for sheet gauges: ") + KINDNAMES[rq.kind] +
		       " gauges have no tolerance bands";
		return false;
	}
	if (rq.onlysys >= 0 && !tolerances(rq.onlysys)) {
		*why = std::string("--tolerance: ") + SYSTEMS[rq.onlysys].name +
		       " has no tolerance bands (msg and galvanized have)";
		return false;
	}
	for (const query &q : rq.queries) {
		double inches;
		bool area;
		if (parsewire(q.text.c_str(), rq.mm, &inches, &area) == THICKOK && area) {
			*why = thickwhy(THICKAREA, q.text.c_str());
			return false;
		}
	}
	return true;
}

static bool takesdesignations(command cmd)
{
	return cmd == CMDSIZE || cmd == CMDINFO || cmd == CMDWEIGHT || cmd == CMDAMPS;
}

bool readquery(const request &rq, const char *text, query *q)
{
	q->text = text;
	echointo(&q->shown, q->text.data(), q->text.size());
	q->name = text;
	q->sys = -1;
	q->kind = rq.kind;
	q->why.clear();
	if (!takesdesignations(rq.cmd))
		return true;
	if (rq.ownkinds)
		return ownquery(text, q);
	// A drill designation's form names its series ("17/64", "6.8mm").
	if (rq.kind == KINDDRILL && drilldesignation(text, rq.drillsys, &q->sys, &q->name))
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
		q->why = "\"" + q->shown + "\": " + sp.why;
		return false;
	}
	q->name = sp.name;
	q->sys = sp.sys;
	return true;
}

// barenumber -- a thickness typed without a unit, even one past every table: one more word
// may be its unit.
static bool barenumber(const char *text)
{
	double in;
	thickerr e = parsethick(text, false, &in);
	thickerr u = parsethick((std::string(text) + "in").c_str(), false, &in);
	return (e == THICKOK || e == THICKRANGE) && (u == THICKOK || u == THICKRANGE);
}

std::vector<joined> joinwords(const std::vector<const char *> &args, unsigned kinds, unsigned joins)
{
	std::vector<joined> texts;
	bool designations = (joins & JOINDESIGNATIONS) != 0;
	bool round = kinds == DRILLKIND || kinds == SCREWKIND; // "letter F", "number 7"
	bool numbersign = false; // the last text is "No." waiting for its number
	for (const char *in : args) {
		std::string typed = in;
		std::string word = trim(typed.data()); // as each query is trimmed
		bool join = false;
		if (!texts.empty()) {
			const char *last = texts.back().text.c_str();
			if ((joins & JOINTHREADS) != 0) {
				join = threadjoins(last, word.c_str()); // "M6" "x" "0.75"
			} else if (numbersign ||
			           ((joins & JOINUNITS) != 0 &&
			            (unitword(word.c_str()) || areaword(word.c_str())) &&
			            barenumber(last))) {
				join = true;
			} else if (designations && designationword(word.c_str())) {
				spelt sp = spell(last, kinds); // one system a designation
				join = sp.sys < 0 && sp.why.empty();
			} else if (designations && kinds == DRILLKIND) {
				join = drillunitword(last, word.c_str()); // "6.8" "mm"
			}
		}
		if (join) {
			texts.back().text += " " + word;
			texts.back().words++;
		} else {
			texts.push_back({word, 1});
		}
		numbersign = designations && !join &&
		             (numberword(word.c_str()) || (round && roundnumberword(word.c_str())));
	}
	return texts;
}

// spoken -- the operands with the word table's words as people put them read: a system's
// name in two words one operand ("music" "wire": musicwire), a filler left out ("tap" "drill"
// "for" "1/4-20"). Where each may stand is the command's, or a question's without one.
static std::vector<const char *> spoken(const std::vector<const char *> &ops)
{
	const cmddef *c = ops.empty() ? nullptr : findcommand(ops[0]);
	command cmd = c != nullptr ? c->cmd : CMDDIALOGUE;
	std::vector<const char *> said;
	for (std::size_t i = 0; i < ops.size(); i++) {
		const placeword *w = nullptr;
		if (i + 1 < ops.size()) {
			std::string two = std::string(ops[i]) + " " + ops[i + 1];
			w = findword(two.c_str(), cmd);
		}
		if (w != nullptr && w->role == WORDSYSTEM) {
			said.push_back(SYSTEMWORDS[w->value]);
			i++;
			continue;
		}
		w = findword(ops[i], cmd);
		if (w != nullptr && w->role == WORDFILLER && c != nullptr && i > 0)
			continue;
		said.push_back(ops[i]);
	}
	return said;
}

// gradewords -- an alloy grade before a system or material word ("16 ga 304 stainless",
// "5052 aluminium 16"): the grade is --material's, the system word stays the designation's,
// a material word goes with the grade. cmd is the command word's, or CMDDIALOGUE for a
// question without one (weight or info then). False and *why when --material says another.
static bool gradewords(scan *s, command cmd, std::string *why)
{
	std::vector<const char *> &ops = s->operands;
	request &rq = s->rq;
	for (std::size_t i = 0; i + 1 < ops.size(); i++) {
		const placeword *w = findword(ops[i], cmd == CMDDIALOGUE ? CMDWEIGHT : cmd);
		if (w == nullptr && cmd == CMDDIALOGUE)
			w = findword(ops[i], CMDINFO);
		if (w == nullptr || w->role != WORDGRADE)
			continue;
		const char *next = ops[i + 1];
		bool materialword = false;
		if (gradeof(ops[i], next, &materialword) != w->value)
			continue; // "304 awg": no grade's
		if (rq.material != nullptr && (rq.mat.grade != w->value)) {
			*why = echoed(ops[i]) + " " + echoed(next) + ": a grade, and --material " +
			       echoed(rq.material) + " too";
			return false;
		}
		rq.material = ops[i];
		std::string ignored;
		parsematter(ops[i], &rq.mat, &ignored);
		ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i),
		          ops.begin() + static_cast<std::ptrdiff_t>(i + (materialword ? 2 : 1)));
	}
	return true;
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
	// A number an answer shows as typed is read only when it can be shown whole.
	const struct {
		const char *name, *value;
	} SHOWN[] = {{"--temp", rq.temp},   {"--ambient", rq.ambient}, {"--rating", rq.rating},
	             {"--volts", rq.volts}, {"--phase", rq.phase},     {"--drop", rq.droplimit}};
	for (const auto &o : SHOWN)
		if (o.value != nullptr && std::strlen(o.value) > ECHOCHARS)
			return usage(std::string(o.name) + " " + echoed(o.value) +
			             ": too long to be read");
	// Read here, once, so a bad one is a usage error at once.
	if (rq.material != nullptr && !parsematter(rq.material, &rq.mat, &why))
		return usage(why, materialnames());
	if (rq.temp != nullptr && !parsetemp(rq.temp, &rq.celsius, &why))
		return usage(why);
	if (!readconductoropts(&rq, &why))
		return usage(why);
	if (!s.operands.empty()) {
		const cmddef *said = findcommand(s.operands[0]);
		if (!gradewords(&s, said != nullptr ? said->cmd : CMDDIALOGUE, &why))
			return usage(why);
	}
	const std::vector<const char *> ops = spoken(s.operands);
	if (ops.empty()) {
		if (!s.needscommand.empty() || !s.chartopt.empty())
			return usage((s.needscommand.empty() ? s.chartopt : s.needscommand) +
			             " needs a command");
		return rq; // the dialogue
	}

	// An empty word where a command or a question stands asks nothing: said so, not as an
	// unknown command of no name. After a kind it is a designation, as the dialogue takes one.
	auto empty = [](const char *w) { return *w == '\0'; };
	const char *word = ops[0];
	if (empty(word))
		return usage("empty argument");
	const cmddef *c = findcommand(word);
	if (c == nullptr && !rq.tolerance && std::any_of(ops.begin(), ops.end(), empty))
		return usage("empty argument");
	bool said = c != nullptr; // a command word was given
	std::size_t k = 1;
	if (said) {
		rq.cmd = c->cmd;
	} else if (rq.tolerance) {
		// --tolerance belongs to identify alone: the words are identify's, as typed.
		c = commandof(CMDIDENTIFY);
		rq.cmd = CMDIDENTIFY;
		k = 0;
	} else {
		// No command word: the words ask a question, and say which command answers it.
		bareq b = bareask(ops, rq.mm);
		if (b.cmd == CMDDIALOGUE)
			return usage(unknowncommand(word));
		if (b.cmd == CMDUSAGE)
			return usage(b.message, b.hint);
		rq.cmd = b.cmd;
		settable(&rq, b.kind, b.sys);
		rq.kindgiven = b.kindgiven;
		rq.ownkinds = b.ownkinds;
		rq.desigwords = b.desigwords;
		rq.anyorder = b.anyorder;
		k = b.first;
		c = commandof(b.cmd);
	}
	word = c->word;
	unsigned takes = c->takes;
	const char *query = c->query;
	if (!s.chartopt.empty() && rq.cmd != CMDCHART)
		return usage(s.chartopt + " is an option of chart only");
	if (rq.tolerance && rq.cmd != CMDIDENTIFY)
		return usage("--tolerance is an option of identify only");
	if (!s.bendopt.empty() && rq.cmd != CMDBEND)
		return usage(s.bendopt + " is an option of bend only");
	if (!conductorplace(rq, &why, &hint))
		return usage(why, hint);
	if (!optionplace(rq, &why))
		return usage(why);

	if ((takes & TAKESKIND) != 0 && said) {
		if (k >= ops.size())
			return usage(std::string(word) +
			             " needs a table: wire, sheet, drill, screw or a system");
		if (empty(ops[k]))
			return usage("empty argument");
		int took = tableword(ops, k, &rq, &why, &hint);
		if (took < 0)
			return usage(why, hint);
		k += static_cast<std::size_t>(took);
	}
	rq.inputs.assign(ops.begin() + static_cast<std::ptrdiff_t>(k), ops.end());
	if ((takes & TAKESKIND) == 0 && std::any_of(rq.inputs.begin(), rq.inputs.end(), empty))
		return usage("empty argument"); // no kind to take it as a designation of
	if (!conditionwords(&rq, &why))
		return usage(why);
	if (rq.cmd == CMDLIST || rq.cmd == CMDSYSTEMS) {
		if (!rq.inputs.empty())
			return usage("unexpected argument: " + echoed(rq.inputs[0]));
		return rq;
	}
	if ((takes & TAKESQUERIES) == 0) { // weight, drop, circuit and chart read their own
		if (rq.cmd == CMDCHART && !chartcheck(rq, &why, &hint))
			return usage(why, hint);
		return rq;
	}
	if (rq.cmd == CMDIDENTIFY && !rq.kindgiven && !rq.inputs.empty()) {
		// a kind narrows identify to its systems; a system ("galv", "fraction") to itself
		gagekind kind = KINDWIRE;
		int sys = -1;
		int took = tableof(rq.inputs[0], &kind, &sys, &why);
		if (took < 0)
			return usage(why, systemnames());
		if (took > 0) {
			rq.kind = kind;
			rq.kindgiven = true;
			rq.onlysys = sys;
			rq.inputs.erase(rq.inputs.begin());
		}
	}
	if (!rq.inputs.empty() && std::strcmp(rq.inputs.back(), "-") == 0) {
		rq.fromstdin = true;
		rq.inputs.pop_back();
	}
	if (rq.inputs.empty() && !rq.fromstdin)
		return usage(std::string(word) + " needs at least one " + query +
		             " (or - to read them from standard input)");
	bool designations = takesdesignations(rq.cmd);
	unsigned joins = rq.cmd == CMDTAP ? JOINTHREADS
	                 : designations   ? JOINDESIGNATIONS
	                                  : JOINUNITS;
	for (const joined &j :
	     joinwords(rq.inputs, rq.ownkinds ? ANYKIND : kindbits(rq.kind), joins)) {
		::query q; // "query" here is also the word for one in messages
		if (!readquery(rq, j.text.c_str(), &q))
			return usage(q.why, systemnames());
		rq.queries.push_back(q);
	}
	if (rq.tolerance && !tolerancecheck(rq, &why))
		return usage(why);
	return rq;
}

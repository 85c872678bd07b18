// request.cpp: argv to a request. The scanner leaves the operands in order: the command,
// its kind and its queries, read here.
#include "cli/request.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "cli/scan.h"
#include "gauges/drills.h"
#include "gauges/figures.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/units.h"
#include "text/text.h"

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
        {"tap", CMDTAP, TAKESQUERIES, "thread"},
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

// pickdrills -- a drill series' own system named as the table ("closest metric"): the drill
// kind, from that system alone.
static bool pickdrills(const char *a, request *rq)
{
	int i = findsystem(a);
	if (i < 0 || SYSTEMS[i].kinds != DRILLKIND)
		return false;
	rq->kind = KINDDRILL;
	rq->drillsys = i;
	return true;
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
		// tap and drills: the tap-drill and decimal-equivalents charts
		bool machinist = strcasecmp(name, "tap") == 0 || strcasecmp(name, "drills") == 0;
		if (findsystem(name) < 0 && !(pickkind(name, &kind) && kind <= KINDSHEET) &&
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
			if (rq.cmd == CMDTAP) {
				joins = threadjoins(last, word.c_str()); // "M6" "x" "0.75"
			} else if (!designations) {
				joins = unitword(word.c_str()) && barenumber(last);
			} else if (numbersign) {
				joins = true;
			} else if (designationword(word.c_str())) {
				spelt sp =
				        spell(last, kindbits(rq.kind)); // one system a designation
				joins = sp.sys < 0 && sp.why.empty();
			} else {
				joins = rq.kind == KINDDRILL &&
				        drillunitword(last, word.c_str()); // "6.8" "mm"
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
		if (!pickkind(ops[k], &rq.kind) && !pickdrills(ops[k], &rq))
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

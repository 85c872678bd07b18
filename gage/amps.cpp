// amps, the ampacity of conductors by the code's table, one line each; with -t the one
// number the terminals allow. sample: gage amps 12 4/0 250kcmil
//   AMPACITY OF WIRE GAGE 12 (copper) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 C; protection at
//   most 20 A
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

#include "cli/wordtable.h"
#include "console/console.h"
#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

// notasize -- the message for a word that is no designation: a condition misspelt, or none.
static std::string notasize(const std::string &text)
{
	return echoed(text) + ": neither a conductor size (12, 4/0, 250kcmil) nor a condition of "
	                      "amps (thhn, al, 9 conductors)";
}

constexpr std::size_t KEPTAMPS = 4096; // answers kept for a run: a long input asks the same
                                       // few sizes again and again

struct ampsctx {
	const request *rq;
	const conductortables *t;
	metal m;
	int missed;
	conditions k;
	std::unordered_map<std::string, std::string> kept; // each size's answer, once made
};

// derated -- the answer under conditions of use: the usable ampacity and its arithmetic,
// or with -t the usable ampacity alone, at most the protection limit as -t is without
// conditions; false and *why where the tables give none.
static bool derated(const ampsctx &a, const conductor &c, std::string *line, std::string *why)
{
	const ruletables *r = ruletablesfor();
	if (r == nullptr) {
		*why = "the insulation and adjustment tables cannot be read";
		return false;
	}
	derating d = derate(*a.t, *r, c, a.k, a.k.rating);
	if (!d.why.empty()) {
		*why = d.why;
		return false;
	}
	if (a.rq->terse) {
		bool capped = d.limit >= 0 && static_cast<long>(d.limit) * UNITS < d.usable;
		*line = (capped ? std::to_string(d.limit) : usabletext(d)) + "\n";
		return true;
	}
	*line = "AMPACITY OF WIRE " + std::string(c.kcmil ? "" : "GAGE ") +
	        conductorname(c, false) + " (" + conditionbasis(a.k) + ") = " + usabletext(d) +
	        " A (" + deratebracket(d) + ")" + ampacitytail(*a.t, c, a.m, true, true) + "\n";
	return true;
}

// terse -- the ampacity the terminals allow, as wiring/ decides it; false and *why when the
// table has none.
static bool terse(const ampsctx &a, const conductor &c, std::string *value, std::string *why)
{
	int amps = 0;
	if (!terminalampacity(*a.t, c, a.m, a.rq->ratingi, &amps, why))
		return false;
	*value = std::to_string(amps);
	return true;
}

static void answeramps(void *ctx, const query &q, const char *where)
{
	auto *a = static_cast<ampsctx *>(ctx);
	const request &rq = *a->rq;
	// An answer depends on the size's text and the run's options alone: kept once made.
	auto k = a->kept.find(q.text);
	if (k != a->kept.end()) {
		out(k->second);
		return;
	}
	std::string why;
	int i = -1;
	if (!q.why.empty())
		why = q.why;
	else if (*where != '\0' && anyword(q.text.c_str()) != nullptr)
		why = echoed(q.text) +
		      ": a condition is given with the command, for every line "
		      "(gage amps " +
		      q.text + " -)";
	else if (!q.text.empty() && q.text.find_first_of("0123456789") == std::string::npos)
		why = notasize(q.text);
	else if (conductorquery(q, &why))
		i = conductorfor(*a->t, q, false, true, a->m, &why);
	const conductor *c = i >= 0 ? &a->t->rows[static_cast<std::size_t>(i)] : nullptr;
	std::string line;
	if (c != nullptr && conditioned(a->k)) {
		if (derated(*a, *c, &line, &why)) {
			out(line);
			if (a->kept.size() < KEPTAMPS)
				a->kept.emplace(q.text, std::move(line));
			return;
		}
		a->missed++;
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain(where, "\"" + q.shown + "\": " + why);
		return;
	}
	std::string values = c != nullptr ? ampacities(rq, *a->t, *c, a->m) : "";
	if (c != nullptr && values.empty())
		why = "no ampacity for " + conductorname(*c, true) + " at " +
		      std::to_string(RATINGS[rq.ratingi]) + " C: the table gives 90 C only";
	std::string value;
	if (c != nullptr && !values.empty() && (!rq.terse || terse(*a, *c, &value, &why))) {
		std::string answer =
		        rq.terse ? value + "\n"
		                 : "AMPACITY OF WIRE " + std::string(c->kcmil ? "" : "GAGE ") +
		                           conductorname(*c, false) + " (" + ampacitybasis(a->m) +
		                           ") = " + values +
		                           ampacitytail(*a->t, *c, a->m, true, true) + "\n";
		out(answer);
		if (q.why.empty() && a->kept.size() < KEPTAMPS)
			a->kept.emplace(q.text, std::move(answer));
		return;
	}
	a->missed++;
	if (rq.terse)
		outnote(std::fputc('\n', stdout) != EOF);
	// the table's answer for a size it has: named as typed, as the lookup's errors are
	complain(where, c != nullptr ? "\"" + q.shown + "\": " + why : why);
}

int ampscmd(const request &rq)
{
	// A designation of the arguments that names no conductor is a usage error, found before
	// anything is answered; on standard input it is its line's error.
	for (const query &q : rq.queries) {
		std::string why;
		if (!conductorquery(q, &why))
			return misuse(why);
		// a word with no digit is no designation: a condition misspelt or none at all
		if (q.why.empty() && q.text.find_first_of("0123456789") == std::string::npos)
			return misuse(notasize(q.text));
	}
	const conductortables *t = conductortablesfor();
	if (t == nullptr)
		return 1;
	ampsctx a{&rq, t, runmetal(rq), 0, conditionsof(rq, runmetal(rq)), {}};
	// the rule tables are refused whole, once, before any question is answered
	if (conditioned(a.k) && ruletablesfor() == nullptr)
		return 1;
	eachinput(rq, answeramps, &a);
	return a.missed > 0 ? 1 : 0;
}

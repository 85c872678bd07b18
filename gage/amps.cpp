// amps, the ampacity of conductors by the code's table, one line each; with -t the one
// number the terminals allow. sample: gage amps 12 4/0 250kcmil
//   AMPACITY OF WIRE GAGE 12 (copper) = 20 A at 60 C, 25 A at 75 C, 30 A at 90 C; protection at
//   most 20 A
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"

constexpr std::size_t KEPTAMPS = 4096; // answers kept for a run: a long input asks the same
                                       // few sizes again and again

struct ampsctx {
	const request *rq;
	const conductortables *t;
	metal m;
	int missed;
	std::unordered_map<std::string, std::string> kept; // each size's answer, once made
};

// terse -- the ampacity the terminals allow: the rating's column (the code's default, or
// --rating) times the ambient factor, at most the protection limit; false and *why when
// the table has none.
static bool terse(const ampsctx &a, const conductor &c, std::string *value, std::string *why)
{
	const request &rq = *a.rq;
	int r = rq.ratingi >= 0 ? rq.ratingi : defaultrating(*a.t, c.size, a.m);
	int amps = ampacity(*a.t, c.size, a.m, r);
	std::string at = std::to_string(RATINGS[r]) + " C";
	if (amps < 0) {
		*why = "no ampacity for " + conductorname(c, true) + " at " + at +
		       ": the table gives 90 C only";
		return false;
	}
	int f = rq.ambient != nullptr ? ambientfactor(*a.t, rq.ambientc, r) : 100;
	if (f < 0) {
		*why = "no ampacity for " + conductorname(c, true) + " at " + at + " in " +
		       std::to_string(rq.ambientc) +
		       " C ambient: the conductor's rating is exceeded";
		return false;
	}
	int limit = protectionlimit(*a.t, c.size, a.m);
	bool capped = limit >= 0 && compare(corrected(limit, 100), corrected(amps, f)) < 0;
	*value = capped ? std::to_string(limit) : ampstext(amps, f);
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
	else if (conductorquery(q, &why))
		i = conductorfor(*a->t, q, false, true, a->m, &why);
	const conductor *c = i >= 0 ? &a->t->rows[static_cast<std::size_t>(i)] : nullptr;
	std::string values = c != nullptr ? ampacities(rq, *a->t, *c, a->m) : "";
	if (c != nullptr && values.empty())
		why = "no ampacity for " + conductorname(*c, true) + " at " +
		      std::to_string(RATINGS[rq.ratingi]) + " C: the table gives 90 C only";
	std::string value;
	if (c != nullptr && !values.empty() && (!rq.terse || terse(*a, *c, &value, &why))) {
		std::string answer =
		        rq.terse ? value + "\n"
		                 : "AMPACITY OF WIRE " + std::string(c->kcmil ? "" : "GAGE ") +
		                           conductorname(*c, false) + " (" +
		                           ampacitybasis(rq, a->m) + ") = " + values +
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
	complain(where, c != nullptr ? "\"" + q.text + "\": " + why : why);
}

int ampscmd(const request &rq)
{
	// A designation of the arguments that names no conductor is a usage error, found before
	// anything is answered; on standard input it is its line's error.
	for (const query &q : rq.queries) {
		std::string why;
		if (!conductorquery(q, &why))
			return misuse(why);
	}
	const conductortables *t = conductortablesfor();
	if (t == nullptr)
		return 1;
	ampsctx a{&rq, t, runmetal(rq), 0, {}};
	eachinput(rq, answeramps, &a);
	return a.missed > 0 ? 1 : 0;
}

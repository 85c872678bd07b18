// answer.cpp: size and closest, each query answered from one table of the run.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/lookup.h"
#include "gauges/nearer.h"
#include "gauges/units.h"
#include "text/echo.h"
#include "wiring/conductors.h"

constexpr double SLACK = 0.1; // beyond 10 % past a table's sizes, a closest gauge is a guess

// One table being asked, with the text of each answer made once, not once a query.
struct asked {
	const request *rq;
	const GageTable *t;
	const char *tname;         // "WIRE", "SHEET", ..., as the dialogue says it
	const char *tword;         // "wire", "sheet", ..., for messages
	std::string said[MAXROWS]; // the answer naming each entry (for size, what follows the
	                           // designation as typed) with its newline, once asked for
	const char *unit;          // " in" or " mm"
	double lo, hi;             // the smallest and largest size, inches
	int missed;                // queries not answered
	nearindex near;            // t's sizes in order, for closest
};

// put -- the pieces of one answer, joined in a buffer kept from line to line and written at
// once: a new std::string for each line of a long input, or a fputs for each piece, cost
// more than the lookup itself.
static void put(std::initializer_list<const char *> pieces)
{
	static std::string line;
	line.clear();
	for (const char *p : pieces)
		line += p;
	out(line);
}

// saying -- what a's command answers when g is the entry asked for.
static std::string saying(const asked *a, const GageEntry &g)
{
	const request &rq = *a->rq;
	std::string size = sizetext(g.size, rq.mm);
	if (rq.cmd == CMDSIZE)
		return rq.terse ? size + "\n" : " = " + size + a->unit + "\n";
	if (rq.terse)
		return std::string(g.designation) + "\n";
	return std::string("CLOSEST ") + a->tname + " GAGE = " + g.designation + " WITH SIZE " +
	       size + a->unit + "\n";
}

// said -- the answer naming entry i, made the first time it is given: a run of one query
// need not pay for the texts of the whole table.
static const std::string &said(asked *a, int i)
{
	if (a->said[i].empty())
		a->said[i] = saying(a, a->t->entry[i]);
	return a->said[i];
}

static void prepare(asked *a, const request &rq, const GageTable *t)
{
	a->rq = &rq;
	a->t = t;
	a->tname = kindtitle(rq.kind);
	a->tword = kindword(rq.kind);
	a->unit = rq.mm ? " mm" : " in";
	a->missed = 0;
	a->lo = a->hi = t->count > 0 ? t->entry[0].size : 0;
	for (int i = 0; i < t->count; i++) {
		a->said[i].clear();
		a->lo = std::min(a->lo, t->entry[i].size);
		a->hi = std::max(a->hi, t->entry[i].size);
	}
	indexof(t, &a->near);
}

// unanswered -- a query without an answer: in terse output an empty line keeps the lines in
// step with the queries, and the reason goes to stderr.
static void unanswered(asked *a, const char *where, const std::string &why)
{
	a->missed++;
	if (a->rq->terse)
		outnote(std::fputc('\n', stdout) != EOF);
	complain(where, why);
}

static void answersize(void *ctx, const query &q, const char *where)
{
	auto *a = static_cast<asked *>(ctx);
	if (!q.why.empty()) {
		unanswered(a, where, q.why);
		return;
	}
	const char *typed = q.shown.c_str(); // as the answer shows it: echoed
	// A designation that names its system is looked up there, whatever the run's table.
	const GageTable *t = q.sys >= 0 ? systemtable(q.sys) : a->t;
	if (t == nullptr) {
		unanswered(a, where, std::string("GAGE ") + typed + " NOT ANSWERED");
		return;
	}
	int i = findshop(t, q.name.c_str());
	if (i < 0) {
		if (a->rq->terse) {
			unanswered(a, where, std::string("GAGE ") + typed + " NOT FOUND");
		} else {
			a->missed++;
			// the dialogue's own report of a miss
			outnote(std::printf("GAGE %s NOT FOUND\n", typed) >= 0);
		}
		long kcmil; // no gauge, but info tells it
		if (q.kind == KINDWIRE && conductorsize(q.name.c_str(), &kcmil))
			complain(where,
			         q.shown + " is a conductor size: gage info wire " + q.shown);
		return;
	}
	std::string other; // the texts of the run's table are made once, another's each time
	const std::string &answer = t == a->t ? said(a, i) : (other = saying(a, t->entry[i]));
	if (a->rq->terse)
		out(answer);
	else
		put({"SIZE OF ", kindtitle(q.kind), " GAGE ", typed, answer.c_str()});
}

// outside -- whether a thickness is more than SLACK outside the sizes lo to hi.
static bool outside(double inches, double lo, double hi)
{
	return inches < lo * (1 - SLACK) || inches > hi * (1 + SLACK);
}

static void answerclosest(void *ctx, const query &q, const char *where)
{
	auto *a = static_cast<asked *>(ctx);
	const char *text = q.text.c_str();
	double inches;
	bool area; // a cross-section, which only a wire table takes
	thickerr e = a->rq->kind == KINDWIRE ? parsewire(text, a->rq->mm, &inches, &area)
	                                     : parsethick(text, a->rq->mm, &inches);
	if (e != THICKOK) {
		unanswered(a, where, thickwhy(e, text));
		return;
	}
	reading exactly; // a tie in decimals is a tie, as identify sees it
	exactly.text = text;
	exactly.mm = a->rq->mm;
	exactly.inches = inches;
	int i = nearestin(&a->near, exactly);
	if (outside(inches, a->lo, a->hi)) {
		std::string warn = "warning: \"" + q.shown + "\": outside the " + a->tword +
		                   " table's range, " + sizetext(a->lo, a->rq->mm) + " to " +
		                   sizetext(a->hi, a->rq->mm) + a->unit;
		double other;
		std::string spelt;
		if (otherreading(text, a->rq->mm, &other, &spelt) && !outside(other, a->lo, a->hi))
			warn += "; did you mean " + echoed(spelt) + "?";
		complain(where, warn);
	}
	out(said(a, i));
}

static int asktable(const request &rq, inputfn *fn)
{
	static const GageTable none{}; // the table of a run whose every query names its own
	const GageTable *t = fn == answersize && ownsystems(rq) ? &none : tablefor(rq);
	if (t == nullptr)
		return 1;
	static asked a; // 250 texts: too big for the stack of a small thread, and made once
	prepare(&a, rq, t);
	if (fn == answerclosest && t->count == 0) {
		complain("",
		         std::string("the ") + a.tword + " table is empty: no gauge is closest");
		return 1;
	}
	eachinput(rq, fn, &a);
	return a.missed > 0 ? 1 : 0;
}

int sizecmd(const request &rq)
{
	return asktable(rq, answersize);
}

int closestcmd(const request &rq)
{
	if (rq.kind == KINDDRILL)
		return drillclosest(rq); // every drill series, or the one named
	return asktable(rq, answerclosest);
}

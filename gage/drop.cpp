// drop, the voltage lost over a run of a conductor: 2 L I R, or sqrt(3) L I R three phase,
// from the code's DC resistance at 75 C; wiring/ works it out, this prints. sample:
//   $ gage drop 12awg 20A 100ft
//   VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, 6.600 %
//   of 120 V
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

// A drop question read: its conductor, its current and its run.
struct dropq {
	query q;
	exact amps, feet;
	std::string number, run;
};

// What every question of a run shares.
struct droprun {
	const request *rq;
	const conductortables *t;
	metal m;
	rcolumn col;
	std::string temp, voltstext;
	bool warm;
	exact celsius, volts;
	int missed;
	keptlines kept; // each line's answer, once made
};

// readdrop -- the words of one question; false and *why when they are none.
static bool readdrop(const std::vector<std::string> &ops, dropq *d, std::string *why)
{
	if (ops.size() < 3) {
		*why = "drop needs a conductor, a current and a length (as gage drop 12 20A 100ft)";
		return false;
	}
	if (ops.size() > 3) {
		*why = "unexpected argument: " + echoed(ops[3]);
		return false;
	}
	return conductortext(ops[0], &d->q, why) &&
	       parsecurrent(ops[1].c_str(), &d->amps, &d->number, why) &&
	       parserun(ops[2].c_str(), &d->feet, &d->run, why);
}

// answer -- one question read; false and *why (exit 1) where the table has no answer.
static bool answer(const droprun &k, const dropq &d, std::string *why)
{
	const request &rq = *k.rq;
	int i = conductorfor(*k.t, d.q, rq.solid, false, k.m, why);
	if (i < 0)
		return false;
	const conductor &c = k.t->rows[static_cast<std::size_t>(i)];
	if (rq.solid && !c.solid)
		complain("", "warning: --solid: the table has no solid " + conductorname(c, true) +
		                     "; the figures are the stranded conductor's");
	exact v, pct;
	if (!rundrop(c, k.col, k.warm ? &k.celsius : nullptr, d.amps, d.feet, rq.phasen, k.volts,
	             &v, &pct)) {
		*why = "\"" + d.q.shown + "\": no resistance for " + conductorname(c, true) +
		       " in the conductor table";
		return false;
	}
	if (compare(v, k.volts) >= 0) {
		// a drop of the whole supply or more is no voltage at the load: no answer
		*why = conductorname(c, true) + " cannot serve " + d.number + " A over " + d.run +
		       " at " + k.voltstext + " V: the drop, " + sigtext(v, FIGSIG) +
		       " V, would be " + sigtext(pct, FIGSIG) + " % of the supply";
		return false;
	}
	if (rq.terse) {
		out(sigtext(v, FIGSIG) + "\n");
		return true;
	}
	out("VOLTAGE DROP OF WIRE " + std::string(c.kcmil ? "" : "GAGE ") +
	    conductorname(c, false) + ", " + d.number + " A over " + d.run + " (" +
	    (rq.phasen == 3 ? "three phase" : "single phase") + ", " + rwords(k.col, true) +
	    (c.solid ? ", solid" : "") + ", " + k.temp + " C) = " + sigtext(v, FIGSIG) + " V, " +
	    sigtext(pct, FIGSIG) + " % of " + k.voltstext + " V\n");
	return true;
}

static void answerline(void *ctx, const query &q, const char *where)
{
	auto *k = static_cast<droprun *>(ctx);
	if (replayed(&k->kept, q.text))
		return;
	dropq d;
	std::string why;
	keepstart();
	bool answered = readdrop(lineops(q.text, true), &d, &why) && answer(*k, d, &why);
	keepend(&k->kept, q.text, answered);
	if (answered)
		return;
	k->missed++;
	if (k->rq->terse)
		outnote(std::fputc('\n', stdout) != EOF);
	complain(where, why);
}

int dropcmd(const request &rq)
{
	std::vector<const char *> inputs = rq.inputs;
	bool fromstdin = !inputs.empty() && std::string(inputs.back()) == "-";
	if (fromstdin)
		inputs.pop_back();
	std::vector<std::string> ops = conductorwords(inputs, true);
	dropq d;
	std::string why;
	bool asked = !fromstdin || !ops.empty();
	if (asked && !readdrop(ops, &d, &why))
		return misuse(why);
	droprun k;
	k.rq = &rq;
	k.t = conductortablesfor();
	if (k.t == nullptr)
		return 1;
	k.m = runmetal(rq);
	k.col = rcolumnof(rq, k.m);
	k.warm = conductortemp(rq, &k.temp, &k.celsius);
	k.volts = circuitvolts(rq, &k.voltstext);
	k.missed = 0;
	if (asked && !answer(k, d, &why)) {
		complain("", why);
		k.missed++;
	}
	if (fromstdin) {
		request lines = rq;
		lines.queries.clear();
		lines.fromstdin = true;
		eachinput(lines, answerline, &k);
	}
	return k.missed > 0 ? 1 : 0;
}

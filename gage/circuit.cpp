// circuit, the conductor, breaker and ground wire a branch circuit needs: wiring/ decides
// (branch.h), this prints. sample:
//   $ gage circuit 20A 100ft
//   CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper THHN, 60 C terminals, at most 3 % drop
//     by ampacity       12 AWG (20 A)
//     by voltage drop   8 AWG (3.112 V, 2.593 %)
//     use               8 AWG
//     breaker           20 A
//     ground            8 AWG (12 AWG for 20 A, upsized with the conductors: 6530 to 16510 cmil)
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

constexpr std::size_t LABELWIDTH = 18; // "by voltage drop" and the spaces after it
static const char DROPLIMIT[] = "3";   // %: the drop limit without --drop

// What every question of a run shares.
struct circuitrun {
	const request *rq;
	const conductortables *t;
	const ruletables *r;
	circuitask ask; // the supply and conditions; each question adds its load and run
	std::string voltstext, temp;
};

// largestsolid -- the largest size the table has a solid row of, as --solid reaches.
static std::string largestsolid(const conductortables &t)
{
	std::string s;
	for (const conductor &c : t.rows)
		if (c.solid)
			s = conductorname(c, true);
	return s;
}

// sizegiven -- circuit given a conductor too: the drop of one size is drop's question.
static bool sizegiven(const std::vector<const char *> &inputs, std::string *why)
{
	std::vector<std::string> sized = conductorwords(inputs, true);
	query q;
	long kcmil;
	std::string ignored;
	if (sized.size() != 3 || !conductortext(sized[0], &q, &ignored) ||
	    (!awgsize(q.name.c_str()) && !conductorsize(q.name.c_str(), &kcmil)))
		return false;
	*why = "circuit finds the conductor: give a current and a length (gage circuit " +
	       sized[1] + " " + sized[2] + "); gage drop " + sized[0] + " " + sized[1] + " " +
	       sized[2] + " gives the drop of that one";
	return true;
}

// terminalstext -- the terminals' column as the conditions line names it.
static std::string terminalstext(const circuitanswer &ans)
{
	return std::to_string(RATINGS[ans.terminals]) + " C terminals" +
	       (ans.small60 ? " (60 C for 1 AWG and smaller)" : "");
}

// areatext -- an area in cmil, rounded up to the whole cmil (the least the wire must have).
static std::string areatext(const exact &a)
{
	std::string s = fixtext(a, 0);
	exact back;
	if (s.empty() || !decimal(s.c_str(), &back))
		return sigtext(a, FIGSIG);
	if (compare(back, a) < 0)
		back = sum(back, constant("1"));
	return plaindecimal(back, 0);
}

static std::string rowname(const conductortables &t, int row)
{
	return conductorname(t.rows[static_cast<std::size_t>(row)], true);
}

// groundtext -- the ground line's size and why it is that size.
static std::string groundtext(const conductortables &t, const circuitanswer &a)
{
	if (a.ground < 0)
		return "none in the ground-wire table for " + std::to_string(a.breaker) + " A";
	std::string s = rowname(t, a.ground) + " (";
	if (a.ground != a.egcsize || a.upsized)
		s += rowname(t, a.egcsize) + " ";
	s += "for " + std::to_string(a.breaker) + " A";
	if (a.upsized)
		s += ", upsized with the conductors: " +
		     t.rows[static_cast<std::size_t>(a.egcsize)].cmil + " to " +
		     areatext(a.groundarea) + " cmil";
	if (a.capped)
		s += "; no larger than the circuit conductors";
	return s + ")";
}

// fails -- what a circuit that cannot be served says; 1.
static int fails(const circuitrun &run, const circuitanswer &a, const std::string &number,
                 const std::string &length, const char *where)
{
	const request &rq = *run.rq;
	const conductortables &t = *run.t;
	std::string carry = plaindecimal(a.carry, 10) + " A";
	std::string upto = a.lastsize >= 0 ? rowname(t, a.lastsize) : "";
	std::string pct = rq.droplimit != nullptr ? rq.droplimit : DROPLIMIT;
	const conditions &k = run.ask.k;
	switch (a.fail) {
	case NOBREAKER:
		complain(where,
		         "no standard breaker rating at or above " + carry +
		                 ": the ratings end at " +
		                 std::to_string(run.r->ocpd.empty() ? 0 : run.r->ocpd.back()) +
		                 " A");
		break;
	case NOFACTOR:
		complain(where, a.why);
		break;
	case NOAMPACITY:
		complain(where,
		         "no single conductor up to " + upto + " carries " + carry + " at " +
		                 std::to_string(RATINGS[a.lastterminal < 0 ? 0 : a.lastterminal]) +
		                 " C" +
		                 (k.ambientgiven ? " in " + std::to_string(k.ambient) +
		                                           (k.fahrenheit ? " F" : " C") + " ambient"
		                                 : "") +
		                 "; use parallel conductors");
		break;
	case NODROP:
		complain(where, "no single conductor up to " + upto + " keeps " + number +
		                        " A over " + length + " within " + pct + " % of " +
		                        run.voltstext + " V; use parallel conductors");
		break;
	case CIRCUITOK:
		break;
	}
	if (rq.terse)
		outnote(std::fputc('\n', stdout) != EOF); // one line a question, answered or not
	return 1;
}

// answer -- one question, a current and a length; 0, 1 (no conductor serves) or 2 (the
// words are no question: *why).
static int answer(const circuitrun &run, const std::vector<std::string> &ops, const char *where,
                  std::string *why)
{
	const request &rq = *run.rq;
	if (ops.size() < 2) {
		*why = "circuit needs a current and a length (as gage circuit 20A 100ft)";
		return 2;
	}
	if (ops.size() > 2) {
		*why = "unexpected argument: " + echoed(ops[2]);
		return 2;
	}
	circuitask ask = run.ask;
	std::string number, length;
	if (!parsecurrent(ops[0].c_str(), &ask.amps, &number, why) ||
	    !parserun(ops[1].c_str(), &ask.feet, &length, why))
		return 2;
	const conductortables &t = *run.t;
	circuitanswer a = sizecircuit(t, *run.r, ask);
	if (a.fail != CIRCUITOK)
		return fails(run, a, number, length, where);
	if (rq.terse) {
		out(readback(t.rows[static_cast<std::size_t>(a.use)]) + " " +
		    std::to_string(a.breaker) + " " +
		    (a.ground < 0 ? "-" : readback(t.rows[static_cast<std::size_t>(a.ground)])) +
		    "\n");
		return 0;
	}
	const conditions &k = ask.k;
	std::string carry = plaindecimal(a.carry, 10) + " A";
	std::string pct = rq.droplimit != nullptr ? rq.droplimit : DROPLIMIT;
	std::string basis = conditionbasis(k);
	// the metal as the resistance column names it ("coated copper"), then the rest
	basis = rwords(ask.col, true) + basis.substr(basis.find(' '));
	std::string head = "CIRCUIT " + number + " A" +
	                   (ask.continuous ? " continuous (125 %: " + carry + ")" : "") + ", " +
	                   length + " one way, " + run.voltstext + " V " +
	                   (ask.phase == 3 ? "three phase" : "single phase") + ", " + basis + ", " +
	                   terminalstext(a) + ", at most " + pct + " % drop";
	if (ask.solid)
		head += ", solid up to " + largestsolid(t);
	if (ask.warm)
		head += ", conductor at " + run.temp + " C";
	const derating &d = a.ampacity;
	const conductor &byamps = t.rows[static_cast<std::size_t>(a.byamps)];
	std::string amps =
	        usabletext(d) + " A" + (provisional(t, byamps.size) ? ", provisional" : "");
	if (d.limit >= 0 && static_cast<long>(d.limit) * UNITS < d.usable)
		amps += "; protection at most " + std::to_string(d.limit) + " A";
	auto line = [](const char *label, const std::string &text) {
		return "  " + column(label, LABELWIDTH, false) + text + "\n";
	};
	out(head + "\n" + line("by ampacity", rowname(t, a.byamps) + " (" + amps + ")") +
	    line("by voltage drop", rowname(t, a.bydrop) + " (" + sigtext(a.dropv, FIGSIG) +
	                                    " V, " + sigtext(a.droppctv, FIGSIG) + " %)") +
	    line("use", rowname(t, a.use)) + line("breaker", std::to_string(a.breaker) + " A") +
	    line("ground", groundtext(t, a)));
	return 0;
}

struct linectx {
	const circuitrun *run;
	int missed;
	keptlines kept; // each line's answer, once made
};

static void answerline(void *ctx, const query &q, const char *where)
{
	auto *l = static_cast<linectx *>(ctx);
	if (replayed(&l->kept, q.text))
		return;
	std::string why;
	keepstart();
	int st = answer(*l->run, lineops(q.text, false), where, &why);
	keepend(&l->kept, q.text, st == 0);
	if (st == 2) {
		complain(where, why);
		if (l->run->rq->terse)
			outnote(std::fputc('\n', stdout) != EOF);
	}
	l->missed += st != 0 ? 1 : 0;
}

int circuitcmd(const request &rq)
{
	std::vector<const char *> inputs = rq.inputs;
	bool fromstdin = !inputs.empty() && std::string(inputs.back()) == "-";
	if (fromstdin)
		inputs.pop_back();
	std::vector<std::string> ops = conductorwords(inputs, false);
	std::string why;
	if (ops.size() > 2 && sizegiven(inputs, &why))
		return misuse(why);
	if (!fromstdin || !ops.empty()) {
		// the arguments' question is read before any table: a usage error first
		circuitask probe;
		std::string number, length;
		if (ops.size() < 2)
			return misuse("circuit needs a current and a length (as gage circuit 20A "
			              "100ft)");
		if (ops.size() > 2)
			return misuse("unexpected argument: " + echoed(ops[2]));
		if (!parsecurrent(ops[0].c_str(), &probe.amps, &number, &why) ||
		    !parserun(ops[1].c_str(), &probe.feet, &length, &why))
			return misuse(why);
	}
	circuitrun run;
	run.rq = &rq;
	run.t = conductortablesfor();
	run.r = run.t != nullptr ? ruletablesfor() : nullptr;
	if (run.t == nullptr || run.r == nullptr)
		return 1;
	metal m = runmetal(rq);
	circuitask &ask = run.ask;
	ask.k = conditionsof(rq, m);
	ask.continuous = rq.continuous;
	ask.volts = circuitvolts(rq, &run.voltstext);
	ask.phase = rq.phasen;
	ask.droppct = rq.droplimit != nullptr ? rq.droppct : constant(DROPLIMIT);
	ask.col = rcolumnof(rq, m);
	ask.solid = rq.solid;
	ask.warm = conductortemp(rq, &run.temp, &ask.celsius);
	int status = 0;
	if (!ops.empty())
		status = answer(run, ops, "", &why);
	if (status == 2)
		return misuse(why);
	if (!fromstdin)
		return status;
	request lines = rq;
	lines.queries.clear();
	lines.fromstdin = true;
	linectx l{&run, 0, {}};
	eachinput(lines, answerline, &l);
	return status != 0 || l.missed > 0 ? 1 : 0;
}

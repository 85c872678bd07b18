// circuit, the conductor a circuit needs: the smallest that carries the current at the
// terminals' rating and keeps the voltage drop within the limit. sample:
//   $ gage circuit 20A 100ft
//   CIRCUIT 20 A, 100 ft one way, 120 V single phase, copper, 60 C terminals, at most 3 % drop
//     by ampacity       12 AWG (20 A)
//     by voltage drop   8 AWG (3.112 V, 2.593 %)
//     use               8 AWG
#include <string>
#include <vector>

#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

constexpr std::size_t LABELWIDTH = 18;   // "by voltage drop" and the spaces after it
constexpr int SMALLCIRCUIT = 100;        // A: up to it, every terminal is taken as 60 C
constexpr int FACTOR1 = 100;             // an ambient factor of 1.00, in hundredths
static const char CONTINUOUS[] = "1.25"; // a continuous load: the conductor carries 125 %
static const char DROPLIMIT[] = "3";     // %: the drop limit without --drop

// What one run asks and what is found for it.
struct circuit {
	const request *rq;
	const conductortables *t;
	metal m;
	rcolumn col;
	exact amps, carry, feet, volts, limit; // carry: the current the conductor must carry
	bool warm;                             // --temp given
	exact celsius;
};

// ratingfor -- the rating of candidate c's column: --rating, else the code's default for
// terminals: 60 C for a circuit up to 100 A or a conductor of 14 to 1 AWG, 75 C otherwise.
static int ratingfor(const circuit &k, const conductor &c)
{
	if (k.rq->ratingi >= 0)
		return k.rq->ratingi;
	if (compare(k.carry, corrected(SMALLCIRCUIT, FACTOR1)) <= 0)
		return 0;
	return defaultrating(*k.t, c.size, k.m) == 0 ? 0 : 1;
}

// carries -- whether c carries the current: its rating's column times the ambient factor,
// and its protection limit, each at least the current to carry.
static bool carries(const circuit &k, const conductor &c, std::string *amps)
{
	int r = ratingfor(k, c);
	int a = ampacity(*k.t, c.size, k.m, r);
	int f = k.rq->ambient != nullptr ? ambientfactor(*k.t, k.rq->ambientc, r) : FACTOR1;
	if (a < 0 || f < 0 || compare(corrected(a, f), k.carry) < 0)
		return false;
	int limit = protectionlimit(*k.t, c.size, k.m);
	if (limit >= 0 && compare(corrected(limit, FACTOR1), k.carry) < 0)
		return false;
	*amps = ampstext(a, f) + " A" + (provisional(*k.t, c.size) ? ", provisional" : "");
	if (limit >= 0 && compare(corrected(limit, FACTOR1), corrected(a, f)) < 0)
		*amps += "; protection at most " + std::to_string(limit) + " A";
	return true;
}

// within -- whether c keeps the drop within the limit, and the drop (V) and its share (%).
static bool within(const circuit &k, const conductor &c, std::string *drop)
{
	int i = findconductor(*k.t, readback(c).c_str(),
	                      k.rq->solid); // --solid: where there is one
	exact r;
	if (i < 0 || !ohmkft(k.t->rows[static_cast<std::size_t>(i)], k.col,
	                     k.warm ? &k.celsius : nullptr, &r))
		return false;
	exact v = dropvolts(r, k.amps, k.feet, k.rq->phasen);
	exact pct = mul(quot(v, k.volts), constant("100"));
	*drop = sigtext(v, FIGSIG) + " V, " + sigtext(pct, FIGSIG) + " %";
	return compare(pct, k.limit) <= 0;
}

// candidates -- the branch-circuit conductors of metal m, smallest first: every size with
// a 60 C ampacity (18 and 16 AWG, fixture wire, have none), up to the table's last.
static std::vector<const conductor *> candidates(const conductortables &t, metal m)
{
	std::vector<const conductor *> c;
	for (const conductor &row : t.rows)
		if (!row.solid && ampacity(t, row.size, m, 0) >= 0)
			c.push_back(&row);
	return c;
}

// largestsolid -- the largest size the table has a solid row of, as --solid reaches.
static std::string largestsolid(const conductortables &t)
{
	std::string s;
	for (const conductor &c : t.rows)
		if (c.solid)
			s = conductorname(c, true);
	return s;
}

// sizecheck -- circuit given a conductor too: the drop of one size is drop's question.
static bool sizegiven(const request &rq, std::string *why)
{
	std::vector<std::string> sized = conductorwords(rq.inputs, true);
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

int circuitcmd(const request &rq)
{
	std::vector<std::string> ops = conductorwords(rq.inputs, false);
	std::string why, number, run;
	if (ops.size() > 2 && sizegiven(rq, &why))
		return misuse(why);
	if (ops.size() < 2)
		return misuse("circuit needs a current and a length (as gage circuit 20A 100ft)");
	if (ops.size() > 2)
		return misuse("unexpected argument: " + echoed(ops[2]));
	circuit k;
	k.rq = &rq;
	if (!parsecurrent(ops[0].c_str(), &k.amps, &number, &why) ||
	    !parserun(ops[1].c_str(), &k.feet, &run, &why))
		return misuse(why);
	k.t = conductortablesfor();
	if (k.t == nullptr)
		return 1;
	k.m = runmetal(rq);
	k.col = rcolumnof(rq, k.m);
	k.carry = rq.continuous ? mul(k.amps, constant(CONTINUOUS)) : k.amps;
	std::string voltstext, temp;
	k.volts = circuitvolts(rq, &voltstext);
	k.limit = rq.droplimit != nullptr ? rq.droppct : constant(DROPLIMIT);
	k.warm = conductortemp(rq, &temp, &k.celsius);

	std::vector<const conductor *> sizes = candidates(*k.t, k.m);
	const conductor *byamps = nullptr, *bydrop = nullptr, *use = nullptr;
	std::string ampstext, droptext, a, d;
	for (const conductor *c : sizes) {
		bool ok = carries(k, *c, &a);
		if (ok && byamps == nullptr) {
			byamps = c;
			ampstext = a;
		}
		bool low = within(k, *c, &d);
		if (low && bydrop == nullptr) {
			bydrop = c;
			droptext = d;
		}
		if (ok && low) {
			use = c;
			break;
		}
	}
	std::string carry = plaindecimal(k.carry, 10) + " A";
	std::string upto = sizes.empty() ? "" : conductorname(*sizes.back(), true);
	std::string pct = rq.droplimit != nullptr ? rq.droplimit : DROPLIMIT;
	if (byamps == nullptr) {
		std::string at =
		        sizes.empty() ? "" : std::to_string(RATINGS[ratingfor(k, *sizes.back())]);
		complain("", "no single conductor up to " + upto + " carries " + carry + " at " +
		                     at + " C" +
		                     (rq.ambient != nullptr
		                              ? " in " + std::to_string(rq.ambientc) + " C ambient"
		                              : "") +
		                     "; use parallel conductors");
		if (rq.terse)
			out("\n"); // one line a question, answered or not
		return 1;
	}
	if (use == nullptr) {
		complain("", "no single conductor up to " + upto + " keeps " + number + " A over " +
		                     run + " within " + pct + " % of " + voltstext +
		                     " V; use parallel conductors");
		if (rq.terse)
			out("\n");
		return 1;
	}
	if (rq.terse) {
		out(readback(*use) + "\n");
		return 0;
	}
	std::string terminals = rq.ratingi >= 0
	                                ? std::to_string(RATINGS[rq.ratingi]) + " C terminals"
	                        : compare(k.carry, corrected(SMALLCIRCUIT, FACTOR1)) <= 0
	                                ? "60 C terminals"
	                                : "75 C terminals (60 C for 1 AWG and smaller)";
	std::string head = "CIRCUIT " + number + " A" +
	                   (rq.continuous ? " continuous (125 %: " + carry + ")" : "") + ", " +
	                   run + " one way, " + voltstext + " V " +
	                   (rq.phasen == 3 ? "three phase" : "single phase") + ", " +
	                   rwords(k.col, true) + ", " + terminals + ", at most " + pct + " % drop";
	if (rq.ambient != nullptr)
		head += ", " + std::to_string(rq.ambientc) + " C ambient";
	if (rq.solid)
		head += ", solid up to " + largestsolid(*k.t);
	if (k.warm)
		head += ", conductor at " + temp + " C";
	out(head + "\n" + "  " + column("by ampacity", LABELWIDTH, false) +
	    conductorname(*byamps, true) + " (" + ampstext + ")\n" + "  " +
	    column("by voltage drop", LABELWIDTH, false) + conductorname(*bydrop, true) + " (" +
	    droptext + ")\n" + "  " + column("use", LABELWIDTH, false) + conductorname(*use, true) +
	    "\n");
	return 0;
}

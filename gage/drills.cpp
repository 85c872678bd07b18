// drills.cpp: closest for drills: the drill nearest each thickness among the number and
// letter, fractional and metric drills, or in the one series named as the table.
// sample lines: CLOSEST DRILL GAGE = 1/4 WITH SIZE 0.2500 in
//               CLOSEST DRILL GAGE = 6.8 mm WITH SIZE 0.2677 in
#include <cstdio>
#include <string>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/drills.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"

constexpr double DRILLSLACK = 0.1; // as closest: 10 % past the drills' sizes is a guess

// The series looked in, and what every answer shares.
struct drillrun {
	const request *rq;
	const GageTable *t[NSERIES];
	drillseries series[NSERIES]; // of each table
	int n;
	double lo, hi; // the smallest and largest drill, inches
	int missed;
};

static bool outside(const drillrun &r, double inches)
{
	return inches < r.lo * (1 - DRILLSLACK) || inches > r.hi * (1 + DRILLSLACK);
}

static void answerdrill(void *ctx, const query &q, const char *where)
{
	auto *r = static_cast<drillrun *>(ctx);
	const request &rq = *r->rq;
	const char *text = q.text.c_str();
	double inches;
	thickerr e = parsethick(text, rq.mm, &inches);
	if (e != THICKOK) {
		r->missed++;
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain(where, thickwhy(e, text));
		return;
	}
	const char *unit = rq.mm ? " mm" : " in";
	if (outside(*r, inches)) {
		std::string warn = "warning: \"" + q.shown +
		                   "\": outside the drill table's range, " +
		                   sizetext(r->lo, rq.mm) + " to " + sizetext(r->hi, rq.mm) + unit;
		double other;
		std::string spelt;
		if (otherreading(text, rq.mm, &other, &spelt) && !outside(*r, other))
			warn += "; did you mean " + echoed(spelt) + "?";
		complain(where, warn);
	}
	drillseries form = thicknessseries(text, rq.mm);
	int prefer = -1;
	for (int k = 0; k < r->n; k++)
		if (r->series[k] == form)
			prefer = k;
	reading exactly;
	exactly.text = text;
	exactly.mm = rq.mm;
	exactly.inches = inches;
	drillpick p = nearestdrill(r->t, r->n, exactly, prefer);
	const GageEntry &g = r->t[p.table]->entry[p.entry];
	std::string name = drilllabel(r->series[p.table], g.designation, rq.terse);
	if (rq.terse)
		out(name + "\n");
	else
		out("CLOSEST DRILL GAGE = " + name + " WITH SIZE " + sizetext(g.size, rq.mm) +
		    unit + "\n");
}

int drillclosest(const request &rq)
{
	drillrun r{};
	r.rq = &rq;
	for (int s = 0; s < NSERIES; s++) {
		auto series = static_cast<drillseries>(s);
		int sys = seriessystem(series);
		if (sys < 0 || (rq.drillsys >= 0 && sys != rq.drillsys))
			continue;
		const GageTable *t = systemtable(sys);
		if (t == nullptr)
			return 1;
		if (t->count == 0)
			continue;
		widen(t, r.n == 0, &r.lo, &r.hi);
		r.series[r.n] = series;
		r.t[r.n++] = t;
	}
	if (r.n == 0) {
		complain("", "the drill table is empty: no gauge is closest");
		return 1;
	}
	eachinput(rq, answerdrill, &r);
	return r.missed > 0 ? 1 : 0;
}

// identify.cpp: which gauge a measured piece is, in every shipped system of the kinds looked
// at, nearest first.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/tty.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gage/tolerance.h"
#include "gauges/lookup.h"
#include "gauges/nearer.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"

constexpr int IDNAMEWIDTH = 12; // identify's columns on a terminal
constexpr int IDKINDWIDTH = 13; // "wire, sheet" and two blanks
constexpr int IDDESWIDTH = 8;
constexpr double IDSLACK = 0.1; // as closest: 10 % past a system's sizes is outside it

struct row {
	int k, entry;
};

// The systems looked at, their tables and ranges, and how the answers are laid out.
struct looked {
	const request *rq;
	int sys[NSYSTEMS]; // indexes in SYSTEMS, in its order
	const GageTable *t[NSYSTEMS];
	std::vector<nearindex> near;                 // each table's sizes in order
	std::vector<std::vector<std::string>> heads; // each gauge's rowhead, once made
	int n;
	double lo, hi;  // the smallest and largest size of them all, inches
	bool blocks;    // a header line before each thickness's rows
	bool aligned;   // on a terminal
	int printed;    // blocks printed so far
	int missed;     // thicknesses refused
	std::string of; // "wire and sheet", "drill", ...: the systems looked at, for messages
};

// within -- whether a thickness is within SLACK of the sizes of system k.
static bool within(const looked *l, int k, double inches)
{
	double lo = 0, hi = 0;
	widen(l->t[k], true, &lo, &hi);
	return inches >= lo * (1 - IDSLACK) && inches <= hi * (1 + IDSLACK);
}

static bool withinany(const looked *l, double inches)
{
	for (int k = 0; k < l->n; k++)
		if (within(l, k, inches))
			return true;
	return false;
}

// warnfar -- the warning for a thickness outside every system looked at, with the reading
// the user probably meant when that one is inside.
static void warnfar(const looked *l, const char *text, const char *where)
{
	bool mm = l->rq->mm;
	std::string warn = "warning: \"" + echoed(text) + "\": outside every " + l->of +
	                   " system's range, " + sizetext(l->lo, mm) + " to " +
	                   sizetext(l->hi, mm) + (mm ? " mm" : " in");
	double other;
	std::string spelt;
	if (otherreading(text, mm, &other, &spelt) && withinany(l, other))
		warn += "; did you mean " + echoed(spelt) + "?";
	complain(where, warn);
}

// The measurement's exact value, read once a line and only when a difference needs it.
struct exactly {
	const reading *rd;
	int state; // 0 not read yet, 1 read into value, -1 the reading has none
	exact *value;
};

// difftext -- size minus measurement, rounded half up once from the exact difference where
// the measurement has an exact value, else from the doubles. The doubles settle the rounding
// of all but a difference within their error of a half (fixdiff): only that one needs the
// exact values, and where the reading has none the doubles give it as they are.
static void difftext(const request &rq, const GageEntry &g, exactly *m, std::string *text)
{
	int places = rq.mm ? MMPLACES : INPLACES;
	double factor = rq.mm ? MMPERINCH : 1, inches = m->rd->inches;
	if (fixdiff(g.size, inches, factor, places, text) ||
	    fixnear(g.size, *m->rd, factor, places, text))
		return;
	if (m->state == 0)
		m->state = exactvalue(*m->rd, m->value) ? 1 : -1;
	exact size;
	if (m->state > 0 && ofdouble(g.size, &size)) {
		exact d = diff(size, *m->value);
		*text = fixtext(rq.mm ? mul(d, constant("25.4")) : d, places);
		if (!text->empty())
			return;
	}
	*text = signedtext((g.size - inches) * factor, places);
}

// rowhead -- a row up to its difference: system, kind, gauge and size, made the first time
// the gauge is in a row and kept for the run.
static const std::string &rowhead(looked *l, const row &r)
{
	std::string &head = l->heads[r.k][static_cast<std::size_t>(r.entry)];
	if (!head.empty())
		return head;
	const request &rq = *l->rq;
	const gagesystem &sys = SYSTEMS[l->sys[r.k]];
	const GageEntry &g = l->t[r.k]->entry[r.entry];
	std::string size = sizetext(g.size, rq.mm);
	if (!l->aligned)
		head = std::string(sys.name) + "\t" + kindname(sys.kinds) + "\t" + g.designation +
		       "\t" + size + "\t";
	else
		head = column(sys.name, IDNAMEWIDTH - 1, false) + " " +
		       column(kindname(sys.kinds), IDKINDWIDTH - 1, false) + " " +
		       column(g.designation, IDDESWIDTH - 1, false) + " " + size +
		       (rq.mm ? " mm" : " in") + "   ";
	return head;
}

// rowtext -- one row: system, kind, gauge, size and difference, added to block.
static void rowtext(looked *l, const row &r, exactly *m, std::string *block)
{
	static std::string diff; // kept from row to row: no new string a row
	difftext(*l->rq, l->t[r.k]->entry[r.entry], m, &diff);
	block->append(rowhead(l, r)).append(diff).push_back('\n');
}

// anywire -- whether a wire system is among those looked at, to answer a cross-section.
static bool anywire(const looked *l)
{
	for (int k = 0; k < l->n; k++)
		if ((SYSTEMS[l->sys[k]].kinds & WIREKIND) != 0)
			return true;
	return false;
}

static void answerid(void *ctx, const query &q, const char *where)
{
	auto *l = static_cast<looked *>(ctx);
	const request &rq = *l->rq;
	const char *text = q.text.c_str();
	double inches;
	bool area; // a wire's cross-section: only the wire systems answer it
	thickerr e = parsewire(text, rq.mm, &inches, &area);
	if (e == THICKOK && area && !anywire(l))
		e = THICKAREA;
	if (e != THICKOK) {
		l->missed++;
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain(where, thickwhy(e, text));
		return;
	}
	if (!withinany(l, inches))
		warnfar(l, text, where);
	row rows[NSYSTEMS];
	int n = 0;
	reading rd; // compared exactly: a tie in decimals is a tie
	rd.text = text;
	rd.mm = rq.mm;
	rd.inches = inches;
	for (int k = 0; k < l->n; k++) {
		if (area && (SYSTEMS[l->sys[k]].kinds & WIREKIND) == 0)
			continue;
		int i = nearestin(&l->near[k], rd);
		rows[n++] = {k, i};
	}
	// stable: on a tie the system first in SYSTEMS comes first. An insertion sort, as
	// std::stable_sort would take a buffer from the heap for every line of a long input.
	for (int i = 1; i < n; i++) {
		row r = rows[i];
		double size = l->t[r.k]->entry[r.entry].size;
		int j = i;
		for (; j > 0 &&
		       nearer(size, l->t[rows[j - 1].k]->entry[rows[j - 1].entry].size, rd) < 0;
		     j--)
			rows[j] = rows[j - 1];
		rows[j] = r;
	}
	if (rq.terse) {
		out(std::string(SYSTEMS[l->sys[rows[0].k]].name) + "\t" +
		    l->t[rows[0].k]->entry[rows[0].entry].designation + "\n");
		return;
	}
	static std::string block; // kept from line to line: no new string a line
	block.clear();
	if (l->blocks)
		block.append(l->printed > 0 ? "\n" : "").append(q.shown).append(":\n");
	static exact measure;
	exactly m = {&rd, 0, &measure};
	for (int k = 0; k < n; k++)
		rowtext(l, rows[k], &m, &block);
	out(block);
	l->printed++;
}

int identifycmd(const request &rq)
{
	if (rq.tolerance)
		return tolerancecmd(rq);
	static looked l; // NSYSTEMS of everything: kept off the stack
	l = looked{};
	l.rq = &rq;
	l.near.resize(NSYSTEMS);
	l.heads.resize(NSYSTEMS);
	unsigned kinds = WIREKIND | SHEETKIND;
	if (rq.kindgiven) {
		static const unsigned BITS[] = {WIREKIND, SHEETKIND, DRILLKIND, SCREWKIND};
		kinds = BITS[rq.kind];
	}
	l.of = rq.onlysys >= 0 ? SYSTEMS[rq.onlysys].name
	       : rq.kindgiven  ? kindword(rq.kind)
	                       : "wire and sheet";
	for (int i = 0; i < NSYSTEMS; i++) {
		if ((SYSTEMS[i].kinds & kinds) == 0 || (rq.onlysys >= 0 && i != rq.onlysys))
			continue;
		const GageTable *t = systemtable(i);
		if (t == nullptr)
			return 1;
		if (t->count == 0)
			continue;
		widen(t, l.n == 0, &l.lo, &l.hi);
		l.sys[l.n] = i;
		indexof(t, &l.near[l.n]);
		l.heads[l.n].assign(static_cast<std::size_t>(t->count), std::string());
		l.t[l.n++] = t;
	}
	if (l.n == 0) {
		complain("", "no " + l.of + " system has a gauge to compare with");
		return 1;
	}
	l.blocks = rq.queries.size() > 1 || rq.fromstdin;
	l.aligned = outterminal();
	eachinput(rq, answerid, &l);
	return l.missed > 0 ? 1 : 0;
}

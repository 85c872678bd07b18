// info.cpp: info, every figure a gauge chart gives for a designation, one block each.
// sample block:
//   WIRE GAGE 12 (awg, copper, solid)
//     diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)
//     area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or above
//     resistance    1.588 ohm/1000 ft   5.211 ohm/km   (copper, 20 C)
//     weight        19.77 lb/1000 ft    29.41 kg/km    (copper, 8.89 g/cm3)
#include <cstring>
#include <string>
#include <unordered_map>

#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "gage/tolerance.h"
#include "gauges/figures.h"
#include "gauges/lookup.h"
#include "gauges/units.h"

constexpr std::size_t LABELWIDTH = 14; // "resistance" and the space after it
constexpr std::size_t SIZEWIDTH = 15;  // "0.0808 in", "6530 cmil" and the spaces after them
constexpr std::size_t PERWIDTH = 20;   // "1.588 ohm/1000 ft" and the spaces after it

// Each entry's block once made, by shipped system (or -1) and entry: see keptblock.
using keptblocks = std::unordered_map<int, std::string>;

// What every block of one run shares, and the table one block is about.
struct infoctx {
	const request *rq;
	const GageTable *t; // the run's table
	matter m;           // of the block's table
	std::string name;   // the block's table: its system or file
	int blocks;         // printed so far
	int missed;         // designations not found
	keptblocks *kept;   // the blocks made so far: see keptblock
};

static std::string line(const char *label, const std::string &a, std::size_t width,
                        const std::string &b, const std::string &rest)
{
	return "  " + column(label, LABELWIDTH, false) + column(a, width, false) +
	       column(b, SIZEWIDTH, false) + rest + "\n";
}

// basisof -- what a weight line says it is computed from.
static std::string basisof(const matter &m)
{
	if (m.basis)
		return std::string("(") + BASISTEXT + " lb/ft2 per inch, the gauge's own basis)";
	if (m.index < 0)
		return "(" + mattername(m) + ")";
	return "(" + mattername(m) + ", " + densitytext(m) + " g/cm3)";
}

// nearline -- the size's line: inches, millimetres and the nearest 1/64.
static std::string nearline(const char *label, double d)
{
	std::string frac, dif;
	std::string near = nearest64(d, &frac, &dif)
	                           ? "nearest 1/64: " + frac + " in (" + dif + " in)"
	                           : "nearest 1/64: -";
	return line(label, intext(d) + " in", SIZEWIDTH, mmtext(d, MMPLACES) + " mm", near);
}

// roundblock -- a drill or a screw: its diameter is all there is to tell.
static std::string roundblock(const infoctx &c, gagekind k, const std::string &typed, double d)
{
	const char *kind = k == KINDDRILL ? "DRILL" : "SCREW";
	return std::string(kind) + " GAGE " + typed + " (" + c.name + ")\n" +
	       nearline("diameter", d);
}

static std::string wireblock(const infoctx &c, const std::string &typed, double d)
{
	const matter &m = c.m;
	std::string s = "WIRE GAGE " + typed + " (" + c.name + ", " + mattername(m) + ", solid)\n";
	s += nearline("diameter", d);
	std::string below = iecbelow(d), above = iecabove(d);
	s += line("area", cmiltext(d) + " cmil", SIZEWIDTH, mm2text(d) + " mm2",
	          "metric cable: " + below + (below == "-" ? "" : " mm2") + " below, " + above +
	                  (above == "-" ? "" : " mm2") + " at or above");
	if (resists(m)) {
		std::string temp = c.rq->temp != nullptr ? c.rq->temp : "20"; // as typed
		s += line("resistance", ohmkfttext(d, m, c.rq->celsius) + " ohm/1000 ft", PERWIDTH,
		          ohmkmtext(d, m, c.rq->celsius) + " ohm/km",
		          "(" + mattername(m) + ", " + temp + " C)");
	} else {
		s += "  " + column("resistance", LABELWIDTH, false) + "none for " + mattername(m) +
		     ": resistance is given for copper and aluminium only\n";
	}
	s += line("weight", lbkfttext(d, m) + " lb/1000 ft", PERWIDTH, kgkmtext(d, m) + " kg/km",
	          basisof(m));
	return s;
}

// tolerance: the band line of a sheet block, after its thickness; "" for none.
static std::string sheetblock(const infoctx &c, const std::string &typed, double t,
                              const std::string &tolerance)
{
	const matter &m = c.m;
	std::string s = "SHEET GAGE " + typed + " (" + c.name +
	                (m.basis ? "" : ", " + mattername(m)) + ")\n";
	s += nearline("thickness", t);
	if (!tolerance.empty())
		s += "  " + column("tolerance", LABELWIDTH, false) + tolerance + "\n";
	s += line("weight", lbft2text(t, m) + " lb/ft2", SIZEWIDTH, kgm2text(t, m) + " kg/m2",
	          basisof(m));
	return s;
}

// keptblock -- the block of entry i of one's table (the table of q's kind, from shipped
// system q.sys or the run's for -1) with no designation after its "GAGE ", made the first
// time the entry is asked for: its figures, in exact arithmetic, cost a hundred lookups,
// and a long input asks for the same few entries again and again. The lines of the code's
// tables depend on the entry and the run's options alone, so they are kept with it; a table
// that cannot be read counts as missed once, which is all the exit status needs.
static const std::string &keptblock(infoctx *c, const infoctx &one, const query &q, int i)
{
	constexpr int NKINDS = KINDSCREW + 1;
	std::string &kept = (*c->kept)[((q.sys + 1) * NKINDS + q.kind) * MAXROWS + i];
	if (!kept.empty())
		return kept;
	const GageEntry &e = one.t->entry[i];
	switch (q.kind) {
	case KINDSHEET: {
		std::string tolerance; // bands that cannot be read leave the block without them
		if (!toleranceline(*c->rq, q.sys, e, &tolerance))
			c->missed++;
		kept = sheetblock(one, "", e.size, tolerance);
		break;
	}
	case KINDWIRE:
		kept = wireblock(one, "", e.size);
		conductorlines(*c->rq, q.sys, e, one.m, &kept);
		break;
	case KINDDRILL:
	case KINDSCREW:
		kept = roundblock(one, q.kind, "", e.size);
		if (q.kind == KINDSCREW) // its unified threads and their tap drills
			kept += threadsline(e.designation, &c->missed);
		break;
	}
	return kept;
}

static void answerinfo(void *ctx, const query &q, const char *where)
{
	auto *c = static_cast<infoctx *>(ctx);
	if (!q.why.empty()) {
		c->missed++;
		complain(where, q.why);
		return;
	}
	// A designation that names its system ("12awg") is that system's, figures and all.
	infoctx one = *c;
	if (q.sys >= 0) {
		one.t = systemtable(q.sys);
		if (one.t == nullptr) {
			c->missed++;
			return;
		}
		one.name = tablename(*c->rq, q.sys);
		one.m = matterfor(*c->rq, q.sys, q.kind);
	}
	const char *typed = q.shown.c_str(); // as the answer shows it: echoed
	int i = findshop(one.t, q.name.c_str());
	std::string kcmil; // a conductor size past 4/0: no gauge, and its own block
	kcmilanswer k =
	        i < 0 ? kcmilblock(*c->rq, q, one.t, one.name, one.m, where, &kcmil) : KCMILNONE;
	if (k == KCMILBLOCK) {
		out((c->blocks++ > 0 ? "\n" : "") + kcmil);
		return;
	}
	if (i < 0) {
		c->missed++;
		if (k == KCMILNONE)
			complain(where, std::string("GAGE ") + typed + " NOT FOUND");
		return;
	}
	const std::string &kept = keptblock(c, one, q, i);
	std::size_t at = kept.find(" GAGE ") + std::strlen(" GAGE "); // where the designation goes
	static std::string block; // kept from block to block: no new string an answer
	block.assign(c->blocks++ > 0 ? "\n" : "");
	block.append(kept, 0, at).append(typed).append(kept, at, std::string::npos);
	out(block);
}

int infocmd(const request &rq)
{
	static const GageTable none{}; // the table of a run whose every query names its own
	const GageTable *t = ownsystems(rq) ? &none : tablefor(rq);
	if (t == nullptr)
		return 1;
	// conditions asked for need the rule tables: refused whole, once, before any answer
	if (conditioned(conditionsof(rq, METALCU)) && ruletablesfor() == nullptr)
		return 1;
	keptblocks kept;
	infoctx c{&rq, t, matterfor(rq, -1), tablename(rq, -1), 0, 0, &kept};
	eachinput(rq, answerinfo, &c);
	return c.missed > 0 ? 1 : 0;
}

// conductor.cpp: the code's conductor tables as amps, drop, circuit and info answer from
// them, and info's lines and blocks of a conductor. sample lines of info (12 AWG, spaced less):
//   stranded  7 x 0.0300 in, 0.0920 in overall  1.980 ohm/1000 ft  6.496 ohm/km  (...)
//   ampacity  20 A at 60 C, 25 A at 75 C, 30 A at 90 C (copper); protection at most 20 A
#include "gage/conductor.h"

#include <cstring>

#include "gage/output.h"
#include "gauges/load.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "text/echo.h"

constexpr std::size_t LABELWIDTH = 14;  // as info's other lines: "resistance" and a space
constexpr std::size_t SIZEWIDTH = 15;   // "6530 cmil" and the spaces after it, as info's
constexpr std::size_t STRANDWIDTH = 36; // "127 x 0.1260 in, 1.6320 in overall" and two more
constexpr std::size_t PERWIDTH = 20;    // "1.980 ohm/1000 ft" and the spaces after it
constexpr std::size_t GAP = 2;          // spaces at least between two figures of a line
constexpr int INDIAMETER = 4;           // decimals of a diameter in inches, as gage prints them
static const char FOOTKM[] = "0.3048";  // km per 1000 ft, exactly by definition

// readtables -- the four tables, read once a run; nullptr and *why when they cannot be.
static const conductortables *readtables(std::string *why)
{
	static conductortables t;
	static int state = 0; // 0 not read yet, 1 read, 2 failed
	static std::string failure;
	if (state == 0)
		state = loadconductors(&t, &failure) ? 1 : 2;
	*why = failure;
	return state == 1 ? &t : nullptr;
}

const conductortables *conductortablesfor()
{
	static bool said = false;
	std::string why;
	const conductortables *t = readtables(&why);
	if (t == nullptr && !said)
		complain("", why);
	said = said || t == nullptr;
	return t;
}

// leftout -- info's warning, once a run, that a table it needs for the conductor lines
// cannot be read: the block is still the chart's, as it was before there were any.
static void leftout(const std::string &why)
{
	static bool said = false;
	if (!said)
		complain("", "warning: " + why + "; info leaves out the conductor lines");
	said = true;
}

bool metalof(const matter &m, metal *out)
{
	if (m.index < 0)
		return false;
	const char *name = MATERIALS[m.index].name;
	if (std::strcmp(name, "copper") != 0 && std::strcmp(name, "aluminium") != 0)
		return false;
	*out = std::strcmp(name, "copper") == 0 ? METALCU : METALAL;
	return true;
}

metal runmetal(const request &rq)
{
	metal m = METALCU;
	if (rq.material != nullptr)
		metalof(rq.mat, &m);
	return m;
}

bool conductorquery(const query &q, std::string *why)
{
	const std::string said = "\"" + q.shown + "\": ";
	if (q.sys >= 0 && std::strcmp(SYSTEMS[q.sys].name, "awg") != 0) {
		*why = said + "conductors are sized in AWG and kcmil, not " + SYSTEMS[q.sys].name;
		return false;
	}
	if (gaugesuffix(q.name.c_str())) {
		*why = said + "conductors are sized in AWG and kcmil: write " +
		       shopname(q.name.c_str()) + "awg";
		return false;
	}
	return true;
}

bool conductortext(const std::string &text, query *q, std::string *why)
{
	spelt sp = spell(text.c_str(), WIREKIND);
	q->text = text;
	q->shown = echoed(text);
	q->name = sp.name;
	q->sys = sp.sys;
	if (!sp.why.empty()) {
		*why = "\"" + q->shown + "\": " + sp.why;
		return false;
	}
	return conductorquery(*q, why);
}

exact circuitvolts(const request &rq, std::string *text)
{
	if (rq.volts != nullptr) {
		*text = rq.volts;
		return rq.voltsv;
	}
	*text = rq.phasen == 3 ? "208" : "120"; // the usual branch circuits of each
	return constant(text->c_str());
}

// hasampacity -- whether the ampacity table gives row c any value in metal m.
static bool hasampacity(const conductortables &t, const conductor &c, metal m)
{
	for (int r = 0; r < NRATINGS; r++)
		if (ampacity(t, c.size, m, r) >= 0)
			return true;
	return false;
}

// firstof -- the first size of the ampacity table with a value in metal m, and the last.
static std::string firstof(const conductortables &t, metal m, bool last)
{
	std::string found;
	for (const conductor &c : t.rows)
		if (!c.solid && hasampacity(t, c, m)) {
			found = conductorname(c, true);
			if (!last)
				break;
		}
	return found;
}

// kcmilrange -- the table's kcmil sizes, first to last: "250 to 2000".
static std::string kcmilrange(const conductortables &t)
{
	std::string first, last;
	for (const conductor &c : t.rows)
		if (c.kcmil) {
			first = first.empty() ? c.size : first;
			last = c.size;
		}
	return first + " to " + last;
}

int conductorfor(const conductortables &t, const query &q, bool solid, bool ampacities, metal m,
                 std::string *why)
{
	const char *name = q.name.c_str();
	const std::string said = "\"" + q.shown + "\": ";
	int i = findconductor(t, name, solid);
	long kcmil;
	if (i < 0 && conductorsize(name, &kcmil)) {
		*why = said + "no conductor of this size in the table; its kcmil sizes are " +
		       sizelist(t, true, false);
		return -1;
	}
	if (i < 0 && awgsize(name)) {
		*why = said + "no conductor of this size in the table; its AWG sizes are " +
		       sizelist(t, false, false) + ", then kcmil from " + kcmilrange(t);
		return -1;
	}
	if (i < 0) {
		*why = "GAGE " + q.shown + " NOT FOUND";
		std::string k = q.name + "kcmil";
		if (findconductor(t, k.c_str(), false) >= 0)
			*why += "; did you mean " + k + "?";
		return -1;
	}
	const conductor &c = t.rows[static_cast<std::size_t>(i)];
	if (ampacities && !hasampacity(t, c, m)) {
		const char *metalname = m == METALCU ? "copper" : "aluminium";
		bool before = false; // below the metal's first size, else past its last
		for (const conductor &r : t.rows) {
			if (&r == &c)
				break;
			before = before || hasampacity(t, r, m);
		}
		*why = before ? said + "no ampacity for " + conductorname(c, true) +
		                        ": the ampacity table ends at " + firstof(t, m, true)
		              : said + "no " + metalname + " ampacity for " +
		                        conductorname(c, true) + ": " + metalname + " begins at " +
		                        firstof(t, m, false);
		return -1;
	}
	return i;
}

std::string ampacities(const request &rq, const conductortables &t, const conductor &c, metal m)
{
	std::string s;
	for (int r = 0; r < NRATINGS; r++) {
		int a = ampacity(t, c.size, m, r);
		if (a < 0 || (rq.ratingi >= 0 && r != rq.ratingi))
			continue;
		int f = rq.ambient != nullptr ? ambientfactor(t, rq.ambientc, r) : 100;
		s += (s.empty() ? "" : ", ") + (f < 0 ? std::string("-") : ampstext(a, f) + " A") +
		     " at " + std::to_string(RATINGS[r]) + " C";
	}
	return s;
}

std::string ampacitybasis(const request &rq, metal m)
{
	std::string s = m == METALCU ? "copper" : "aluminium";
	if (rq.ambient != nullptr)
		s += ", " + std::to_string(rq.ambientc) + " C ambient";
	return s;
}

std::string ampacitytail(const conductortables &t, const conductor &c, metal m, bool prov,
                         bool protection)
{
	std::string s;
	if (prov && provisional(t, c.size))
		s += " (provisional)";
	int limit = protectionlimit(t, c.size, m);
	if (protection && limit >= 0)
		s += "; protection at most " + std::to_string(limit) + " A";
	return s;
}

rcolumn rcolumnof(const request &rq, metal m)
{
	if (m == METALAL)
		return RALUMINIUM;
	return rq.coated ? RCOATED : RUNCOATED;
}

std::string rwords(rcolumn col, bool plain)
{
	switch (col) {
	case RCOATED:
		return "coated copper";
	case RALUMINIUM:
		return "aluminium";
	case RUNCOATED:
		break;
	}
	return plain ? "copper" : "uncoated copper";
}

bool conductortemp(const request &rq, std::string *text, exact *celsius)
{
	if (rq.temp == nullptr) {
		*text = "75";
		return false;
	}
	*text = rq.temp; // as typed, as info's resistance line says it
	return ofdouble(rq.celsius, celsius);
}

// padded -- text and the spaces after it to width, never fewer than GAP.
static std::string padded(const std::string &text, std::size_t width)
{
	std::size_t n = text.size() + GAP > width ? GAP : width - text.size();
	return text + std::string(n, ' ');
}

// inches -- a diameter of the table to 4 decimals, exactly as written ("0.030": "0.0300").
static std::string inches(const std::string &text)
{
	exact x;
	if (!decimal(text.c_str(), &x))
		return "-";
	std::string s = fixtext(x, INDIAMETER);
	return s.empty() ? "-" : s.substr(1);
}

// strandedline -- the stranded conductor's make-up and resistance; "" without its data.
static std::string strandedline(const request &rq, const conductor &c, metal m)
{
	rcolumn col = rcolumnof(rq, m);
	std::string temp;
	exact celsius, r;
	bool warm = conductortemp(rq, &temp, &celsius);
	if (c.solid || c.stranddia.empty() || c.overalldia.empty() ||
	    !ohmkft(c, col, warm ? &celsius : nullptr, &r))
		return "";
	std::string make = std::to_string(c.strands) + " x " + inches(c.stranddia) + " in, " +
	                   inches(c.overalldia) + " in overall";
	std::string kft = sigtext(r, FIGSIG) + " ohm/1000 ft";
	std::string km = sigtext(quot(r, constant(FOOTKM)), FIGSIG) + " ohm/km";
	return "  " + column("stranded", LABELWIDTH, false) + padded(make, STRANDWIDTH) +
	       padded(kft, PERWIDTH) + padded(km, SIZEWIDTH) + "(" + rwords(col, false) + ", " +
	       temp + " C)\n";
}

// ampacityline -- info's ampacity line of row c; "" when it has none as asked.
static std::string ampacityline(const request &rq, const conductortables &t, const conductor &c,
                                metal m)
{
	std::string values = ampacities(rq, t, c, m);
	if (values.empty())
		return "";
	return "  " + column("ampacity", LABELWIDTH, false) + values + " (" + ampacitybasis(rq, m) +
	       ")" + ampacitytail(t, c, m, true, true) + "\n";
}

// awgtable -- the shipped awg table, read once a run, quietly; nullptr and *why when it
// cannot be.
static const GageTable *awgtable(std::string *why)
{
	static GageTable t;
	static int state = 0; // 0 not read yet, 1 read, 2 failed
	static std::string failure;
	if (state == 0) {
		loadfail f;
		loadstatus st = loadsystem(findsystem("awg"), &t, &f);
		state = st == LOADOK ? 1 : 2;
		if (st != LOADOK)
			failure = failtext(st, f);
	}
	*why = failure;
	return state == 1 ? &t : nullptr;
}

// awgrow -- whether entry e of GAGE.DAT's wire table is awg's: the same gauge, the same size.
static bool awgrow(const GageEntry &e, std::string *why)
{
	const GageTable *a = awgtable(why);
	if (a == nullptr)
		return false;
	int i = findsize(a, e.designation);
	return i >= 0 && a->entry[i].size == e.size;
}

// servedby -- whether the block's table (of system sys, or the run's data file) holds the
// code's conductors: awg, or GAGE.DAT found without -f where entry e is awg's, or (e
// nullptr) every entry of t is. *why says why awg could not be read to tell.
static bool servedby(const request &rq, int sys, const GageTable *t, const GageEntry *e,
                     std::string *why)
{
	if (sys < 0)
		sys = rq.wiresys;
	if (sys >= 0)
		return std::strcmp(SYSTEMS[sys].name, "awg") == 0;
	if (rq.file != nullptr)
		return false;
	if (e != nullptr)
		return awgrow(*e, why);
	for (int i = 0; i < t->count; i++)
		if (!awgrow(t->entry[i], why))
			return false;
	return t->count > 0;
}

void conductorlines(const request &rq, int sys, const GageEntry &e, const matter &m,
                    std::string *block)
{
	std::string why;
	metal mt;
	if (!metalof(m, &mt) || !servedby(rq, sys, nullptr, &e, &why)) {
		if (!why.empty())
			leftout(why);
		return;
	}
	const conductortables *t = readtables(&why);
	if (t == nullptr) {
		leftout(why);
		return;
	}
	int i = findconductor(*t, e.designation, false);
	if (i < 0)
		return; // an AWG gauge the code does not table (20, 7)
	const conductor &c = t->rows[static_cast<std::size_t>(i)];
	*block += strandedline(rq, c, mt) + ampacityline(rq, *t, c, mt);
}

kcmilanswer kcmilblock(const request &rq, const query &q, const GageTable *t,
                       const std::string &tname, const matter &m, const char *where,
                       std::string *block)
{
	long kcmil;
	if (q.kind != KINDWIRE || !conductorsize(q.name.c_str(), &kcmil))
		return KCMILNONE;
	std::string why;
	if (!servedby(rq, q.sys, t, nullptr, &why)) {
		complain(where, "GAGE " + q.shown + " NOT FOUND");
		if (why.empty())
			why = q.shown + " is a conductor size of awg: gage --wire awg info wire " +
			      q.shown;
		complain(where, why);
		return KCMILMISSED;
	}
	const conductortables *ct = conductortablesfor();
	if (ct == nullptr)
		return KCMILMISSED;
	int i = findconductor(*ct, q.name.c_str(), false);
	if (i < 0) {
		complain(where, "GAGE " + q.shown + " NOT FOUND");
		complain(where,
		         std::to_string(kcmil) +
		                 " kcmil is not in the conductor table; its kcmil sizes are " +
		                 sizelist(*ct, true, false));
		return KCMILMISSED;
	}
	const conductor &c = ct->rows[static_cast<std::size_t>(i)];
	const char *cmil = c.cmil.c_str();
	std::string below = iecbelowcmil(cmil), above = iecabovecmil(cmil);
	exact area;
	decimal(cmil, &area);
	*block = "WIRE " + conductorname(c, false) + " (" + tname + ", " + mattername(m) +
	         ", stranded)\n";
	*block += "  " + column("area", LABELWIDTH, false) +
	          column(sigtext(area, FIGSIG) + " cmil", SIZEWIDTH, false) +
	          column(cmilmm2text(cmil) + " mm2", SIZEWIDTH, false) + "metric cable: " + below +
	          (below == "-" ? "" : " mm2") + " below, " + above + (above == "-" ? "" : " mm2") +
	          " at or above\n";
	metal mt;
	if (metalof(m, &mt))
		*block += strandedline(rq, c, mt) + ampacityline(rq, *ct, c, mt);
	return KCMILBLOCK;
}

// conductor.cpp: the code's conductor tables as amps, drop, circuit and info answer from
// them, and info's lines and blocks of a conductor. sample lines of info (12 AWG, spaced less):
//   stranded  7 x 0.0300 in, 0.0920 in overall  1.980 ohm/1000 ft  6.496 ohm/km  (...)
//   ampacity  20 A at 60 C, 25 A at 75 C, 30 A at 90 C (copper); protection at most 20 A
#include "gage/conductor.h"

#include <cstring>

#include "gage/output.h"
#include "gauges/load.h"
#include "gauges/lookup.h"
#include "gauges/sense.h"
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

const ruletables *ruletablesfor()
{
	static ruletables t;
	static int state = 0; // 0 not read yet, 1 read, 2 failed
	if (state == 0) {
		std::string why;
		state = loadrules(&t, &why) ? 1 : 2;
		if (state == 2)
			complain("", why);
	}
	return state == 1 ? &t : nullptr;
}

conditions conditionsof(const request &rq, metal m)
{
	conditions k;
	k.m = m;
	if (rq.insulationi >= 0) {
		k.ins = static_cast<insulation>(rq.insulationi);
		k.insgiven = true;
	}
	k.conductors = rq.conductorsn;
	k.countgiven = rq.conductors != nullptr || rq.countword;
	k.nipple = rq.nipple;
	k.dry = rq.dry;
	k.ambientgiven = rq.ambient != nullptr;
	k.fahrenheit = rq.fahrenheit;
	k.ambient = rq.ambientc;
	k.rating = rq.ratingi;
	return k;
}

std::string conditionbasis(const conditions &k)
{
	std::string s =
	        std::string(k.m == METALCU ? "copper" : "aluminium") + " " + INSULATIONNAMES[k.ins];
	if (k.countgiven)
		s += ", " + std::to_string(k.conductors) + " current-carrying conductor" +
		     (k.conductors == 1 ? "" : "s");
	if (k.nipple)
		s += ", a nipple of 24 in or less";
	if (k.dry)
		s += ", dry or damp location";
	if (k.ambientgiven)
		s += ", " + std::to_string(k.ambient) + (k.fahrenheit ? " F" : " C") + " ambient";
	return s;
}

std::string deratebracket(const derating &d)
{
	std::string s = "derated " + deratedtext(d) + " A: " + std::to_string(d.base) + " A at " +
	                std::to_string(RATINGS[d.column]) + " C";
	if (d.fambient != 100)
		s += " x " + factortext(d.fambient);
	if (d.fadjust != 100)
		s += " x " + factortext(d.fadjust);
	if (d.only90)
		return s; // fixture wire: the 90 C value is all the table gives
	return s + "; " + std::to_string(d.termamps) + " A at " +
	       std::to_string(RATINGS[d.terminal]) + " C terminals";
}

bool conditionedline(const conductortables &t, const conductor &c, const conditions &k,
                     std::string *line, std::string *why)
{
	const ruletables *r = ruletablesfor();
	if (r == nullptr) {
		*why = "the insulation and adjustment tables cannot be read";
		return false;
	}
	derating d = derate(t, *r, c, k, k.rating);
	if (!d.why.empty()) {
		*why = d.why;
		return false;
	}
	*line = usabletext(d) + " A (" + deratebracket(d) + ")";
	return true;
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
	if (!rq.voltword.empty()) {
		*text = rq.voltword;
		return rq.voltsv;
	}
	if (rq.volts != nullptr) {
		*text = rq.volts;
		return rq.voltsv;
	}
	*text = usualvolts(rq.phasen);
	return constant(text->c_str());
}

int conductorfor(const conductortables &t, const query &q, bool solid, bool ampacities, metal m,
                 std::string *why)
{
	return findrow(t, q.name, q.shown, solid, ampacities, m, why);
}

std::string ampacities(const request &rq, const conductortables &t, const conductor &c, metal m)
{
	std::string s;
	for (const ampcolumn &col : tablecolumns(t, c, m, rq.ratingi))
		s += (s.empty() ? "" : ", ") + std::to_string(col.amps) + " A at " +
		     std::to_string(RATINGS[col.rating]) + " C";
	return s;
}

std::string ampacitybasis(metal m)
{
	return m == METALCU ? "copper" : "aluminium";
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
	return resistancecolumn(m, rq.coated);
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
	conditions k = conditionsof(rq, m);
	if (conditioned(k)) {
		std::string line, why;
		if (!conditionedline(t, c, k, &line, &why)) {
			leftout(why);
			return "";
		}
		return "  " + column("ampacity", LABELWIDTH, false) + line + " (" +
		       conditionbasis(k) + ")" + ampacitytail(t, c, m, true, true) + "\n";
	}
	std::string values = ampacities(rq, t, c, m);
	if (values.empty())
		return "";
	return "  " + column("ampacity", LABELWIDTH, false) + values + " (" + ampacitybasis(m) +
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
		state = st == LOADOK && sensesystem(findsystem("awg"), t, &failure) ? 1 : 2;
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

std::vector<std::string> lineops(const std::string &line, bool sized)
{
	std::vector<std::string> words;
	std::size_t at = 0;
	while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
		std::size_t end = line.find_first_of(" \t", at);
		words.push_back(line.substr(at, end == std::string::npos ? end : end - at));
		at = end;
	}
	std::vector<const char *> ptrs;
	ptrs.reserve(words.size());
	for (const std::string &w : words)
		ptrs.push_back(w.c_str());
	return conductorwords(ptrs, sized);
}

// branch.cpp: the code's method for a conductor's ampacity (310.15, 110.14(C), 240.4(D),
// 334.80), the sizing of a branch circuit (210.19(A), 240.4(B), 240.6(A)) and its ground
// wire (250.122), worked out in whole units and exact decimals from the tables' values.
#include "wiring/branch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "gauges/kcmil.h"
#include "text/echo.h"

constexpr int FACTOR1 = 100;             // a factor of 1.00, in hundredths
constexpr int SMALLCIRCUIT = 100;        // A: a circuit up to it takes its terminals as 60 C
constexpr int NEXTHIGHERMAX = 800;       // A: the next higher rating is allowed up to it (240.4(B))
constexpr int NMCOLUMN = 0;              // NM cable: its result at most the 60 C column (334.80)
constexpr int NINETY = 2;                // the 90 C column: 18 and 16 AWG have no other
static const char CONTINUOUS[] = "1.25"; // a continuous load: the conductor carries 125 %

static exact number(long v)
{
	exact x;
	decimal(std::to_string(v).c_str(), &x);
	return x;
}

// ofunits -- a figure in UNITS as an exact value.
static exact ofunits(long units)
{
	return quot(number(units), number(UNITS));
}

bool conditioned(const conditions &k)
{
	return k.insgiven || k.countgiven || k.nipple || k.dry || k.ambientgiven;
}

static int columnof(int celsius)
{
	for (int i = 0; i < NRATINGS; i++)
		if (RATINGS[i] == celsius)
			return i;
	return -1;
}

int insulationcolumn(const ruletables &r, insulation ins, bool dry)
{
	const char *name = INSULATIONNAMES[ratedas(ins)];
	for (const insulationrating &x : r.ratings)
		if (x.type == name)
			return columnof(!dry && x.wet >= 0 ? x.wet : x.dry);
	return -1;
}

int adjustmentfactor(const ruletables &r, int n, bool nipple)
{
	if (nipple)
		return FACTOR1;
	for (const adjustmentband &b : r.adjustments)
		if (n >= b.lo && (b.hi < 0 || n <= b.hi))
			return b.factor;
	return -1;
}

// ninetyonly -- whether the ampacity table gives size c a 90 C value alone (18, 16 AWG).
static bool ninetyonly(const conductortables &t, const conductor &c, metal m)
{
	return ampacity(t, c.size, m, 0) < 0 && ampacity(t, c.size, m, 1) < 0;
}

static std::string ambienttext(const conditions &k)
{
	return std::to_string(k.ambient) + (k.fahrenheit ? " F" : " C");
}

derating derate(const conductortables &t, const ruletables &r, const conductor &c,
                const conditions &k, int terminal)
{
	derating d;
	bool only90 = ninetyonly(t, c, k.m);
	d.only90 = only90;
	d.column = only90 ? NINETY : insulationcolumn(r, k.ins, k.dry);
	if (d.column < 0) {
		d.why = std::string("the rating table has no ") + INSULATIONNAMES[ratedas(k.ins)];
		return d;
	}
	d.base = ampacity(t, c.size, k.m, d.column);
	if (d.base < 0) {
		d.why = "no ampacity for " + conductorname(c, true) + " at " +
		        std::to_string(RATINGS[d.column]) + " C";
		return d;
	}
	if (k.ambientgiven) {
		d.fambient = k.fahrenheit ? ambientfactorf(t, k.ambient, d.column)
		                          : ambientfactor(t, k.ambient, d.column);
		if (d.fambient < 0) {
			d.why = "no ambient factor for " + std::string(INSULATIONNAMES[k.ins]) +
			        " (" + std::to_string(RATINGS[d.column]) + " C) at " +
			        ambienttext(k) +
			        " ambient: the table leaves it empty (the insulation's rating is "
			        "exceeded)";
			return d;
		}
	}
	d.fadjust = adjustmentfactor(r, k.conductors, k.nipple);
	if (d.fadjust < 0) {
		d.why = "no adjustment factor for " + std::to_string(k.conductors) + " conductors";
		return d;
	}
	d.derated = static_cast<long>(d.base) * d.fambient * d.fadjust;
	if (only90) {
		d.terminal = NINETY;
	} else {
		d.terminal = terminal >= 0 ? terminal : defaultrating(t, c.size, k.m);
		if (d.terminal > d.column)
			d.terminal = d.column; // never a column above the insulation's own
		if (k.ins == INSNM && d.terminal > NMCOLUMN)
			d.terminal = NMCOLUMN;
	}
	d.termamps = ampacity(t, c.size, k.m, d.terminal);
	long term = static_cast<long>(d.termamps) * UNITS;
	d.byterminal = term <= d.derated;
	d.usable = d.byterminal ? term : d.derated;
	d.limit = protectionlimit(t, c.size, k.m);
	return d;
}

std::string unitstext(long units)
{
	long tenths = units / (UNITS / 10); // down: never more than the table allows
	return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string deratedtext(const derating &d)
{
	if (d.fambient == FACTOR1 && d.fadjust == FACTOR1)
		return std::to_string(d.base);
	return unitstext(d.derated);
}

std::string usabletext(const derating &d)
{
	if (d.byterminal)
		return std::to_string(d.termamps);
	return deratedtext(d);
}

std::string factortext(int hundredths)
{
	std::string s = std::to_string(hundredths % FACTOR1);
	return std::to_string(hundredths / FACTOR1) + "." + (s.size() < 2 ? "0" : "") + s;
}

// kcmiltext -- whether a size as the tables write it is in kcmil.
static bool kcmiltext(const std::string &size)
{
	return std::strspn(size.c_str(), "0123456789") == size.size() &&
	       std::strtol(size.c_str(), nullptr, 10) > MAXAWG;
}

std::string sizename(const std::string &size)
{
	return size + (kcmiltext(size) ? " kcmil" : " AWG");
}

std::string sizeback(const std::string &size)
{
	return size + (kcmiltext(size) ? "kcmil" : "");
}

int tablesize(const conductortables &t, const std::string &size)
{
	for (std::size_t i = 0; i < t.rows.size(); i++)
		if (!t.rows[i].solid && t.rows[i].size == size)
			return static_cast<int>(i);
	return -1;
}

int circuitterminal(const conductortables &t, const conductor &c, const conditions &k, int breaker)
{
	if (k.rating >= 0)
		return k.rating;
	if (breaker <= SMALLCIRCUIT)
		return 0;
	return defaultrating(t, c.size, k.m); // 60 C for 14 to 1 AWG, 75 C above
}

// standard -- whether a figure in UNITS is a standard rating.
static bool standard(const ruletables &r, long units)
{
	return units % UNITS == 0 &&
	       std::any_of(r.ocpd.begin(), r.ocpd.end(), [&](int a) { return a == units / UNITS; });
}

// nextabove -- the smallest standard rating above a figure in UNITS, or -1.
static int nextabove(const ruletables &r, long units)
{
	for (int a : r.ocpd)
		if (static_cast<long>(a) * UNITS > units)
			return a;
	return -1;
}

// serves -- whether derating d of a candidate serves the circuit: the terminal column
// carries the design current, the derated ampacity the load, and the breaker protects it.
static bool serves(const ruletables &r, const derating &d, const circuitanswer &ans,
                   const exact &load)
{
	if (compare(number(d.termamps), ans.carry) < 0 || compare(ofunits(d.derated), load) < 0)
		return false;
	if (d.limit >= 0 && d.limit < ans.breaker)
		return false;
	long breaker = static_cast<long>(ans.breaker) * UNITS;
	if (d.usable >= breaker)
		return true;
	return ans.breaker <= NEXTHIGHERMAX && !standard(r, d.usable) &&
	       nextabove(r, d.usable) == ans.breaker;
}

// dropof -- the drop of row c over the circuit's run, volts and %; false without its
// resistance (with solid, the solid row where the size has one).
static bool dropof(const conductortables &t, const conductor &c, const circuitask &a, exact *v,
                   exact *pct)
{
	int i = findconductor(t, readback(c).c_str(), a.solid);
	return i >= 0 &&
	       rundrop(t.rows[static_cast<std::size_t>(i)], a.col, a.warm ? &a.celsius : nullptr,
	               a.amps, a.feet, a.phase, a.volts, v, pct);
}

bool rundrop(const conductor &c, rcolumn col, const exact *celsius, const exact &amps,
             const exact &feet, int phase, const exact &volts, exact *v, exact *pct)
{
	exact r;
	if (!ohmkft(c, col, celsius, &r))
		return false;
	*v = dropvolts(r, amps, feet, phase);
	*pct = mul(quot(*v, volts), constant("100"));
	return true;
}

// cmil -- row i's area, circular mils.
static exact cmil(const conductortables &t, int i)
{
	exact a;
	decimal(t.rows[static_cast<std::size_t>(i)].cmil.c_str(), &a);
	return a;
}

// groundwire -- the circuit's ground wire: the table's for the breaker, increased in
// proportion to the circular mils where the conductor used is larger than by ampacity.
static void groundwire(const conductortables &t, const ruletables &r, const circuitask &a,
                       circuitanswer *ans)
{
	groundanswer g = groundof(t, r, number(ans->breaker), a.k.m);
	if (!g.why.empty() || g.row < 0)
		return; // past the conductor table: no circuit reaches it
	ans->egcrating = g.rating;
	ans->egcsize = g.row;
	ans->ground = g.row;
	exact used = cmil(t, ans->use), least = cmil(t, ans->byamps);
	if (compare(used, least) > 0) {
		ans->upsized = true;
		ans->groundarea = quot(mul(cmil(t, g.row), used), least);
		for (std::size_t i = 0; i < t.rows.size(); i++)
			if (!t.rows[i].solid &&
			    compare(cmil(t, static_cast<int>(i)), ans->groundarea) >= 0) {
				ans->ground = static_cast<int>(i);
				break;
			}
	}
	if (compare(cmil(t, ans->ground), used) > 0) {
		ans->ground = ans->use; // never larger than the circuit conductors (250.122(A))
		ans->capped = true;
	}
}

circuitanswer sizecircuit(const conductortables &t, const ruletables &r, const circuitask &a)
{
	circuitanswer ans;
	ans.carry = a.continuous ? mul(a.amps, constant(CONTINUOUS)) : a.amps;
	for (int rating : r.ocpd)
		if (compare(number(rating), ans.carry) >= 0) {
			ans.breaker = rating;
			break;
		}
	if (ans.breaker < 0) {
		ans.fail = NOBREAKER;
		return ans;
	}
	int top = a.k.ins == INSNM ? NMCOLUMN : insulationcolumn(r, a.k.ins, a.k.dry);
	if (a.k.rating >= 0) {
		ans.terminals = a.k.rating < top ? a.k.rating : top;
	} else if (ans.breaker > SMALLCIRCUIT && top > 0) {
		ans.terminals = 1; // 75 C, and 60 C for 14 to 1 AWG (110.14(C)(1))
		ans.small60 = true;
	}
	for (std::size_t i = 0; i < t.rows.size(); i++) {
		const conductor &c = t.rows[i];
		// the branch-circuit conductors: every size with a 60 C ampacity (18 and 16 AWG,
		// fixture wire, have none)
		if (c.solid || ampacity(t, c.size, a.k.m, 0) < 0)
			continue;
		int row = static_cast<int>(i);
		derating d = derate(t, r, c, a.k, circuitterminal(t, c, a.k, ans.breaker));
		if (!d.why.empty()) {
			ans.fail = NOFACTOR;
			ans.why = d.why;
			return ans;
		}
		ans.lastsize = row;
		ans.lastterminal = d.terminal;
		bool ok = serves(r, d, ans, a.amps);
		if (ok && ans.byamps < 0) {
			ans.byamps = row;
			ans.ampacity = d;
		}
		exact v, pct;
		bool low = dropof(t, c, a, &v, &pct) && compare(pct, a.droppct) <= 0;
		if (low && ans.bydrop < 0) {
			ans.bydrop = row;
			ans.dropv = v;
			ans.droppctv = pct;
		}
		if (ok && low) {
			ans.use = row;
			break;
		}
	}
	if (ans.byamps < 0) {
		ans.fail = NOAMPACITY;
		return ans;
	}
	if (ans.use < 0) {
		ans.fail = NODROP;
		return ans;
	}
	groundwire(t, r, a, &ans);
	return ans;
}

groundanswer groundof(const conductortables &t, const ruletables &r, const exact &amps, metal m)
{
	groundanswer g;
	for (const egcrow &e : r.grounds)
		if (compare(number(e.rating), amps) >= 0) {
			g.rating = e.rating;
			g.size = e.size[m];
			g.row = tablesize(t, e.size[m]);
			g.other = m == METALAL ? e.other : "";
			return g;
		}
	g.why = r.grounds.empty() ? "the ground-wire table is empty"
	                          : "the ground-wire table ends at " +
	                                    std::to_string(r.grounds.back().rating) + " A";
	return g;
}

bool parseambientof(const char *text, int *degrees, bool *fahrenheit, std::string *why)
{
	const char *p = text + (*text == '-' ? 1 : 0);
	std::size_t n = std::strspn(p, "0123456789");
	const char *unit = p + n;
	while (*unit == ' ')
		unit++;
	bool f = strcasecmp(unit, "f") == 0;
	bool c = *unit == '\0' || strcasecmp(unit, "c") == 0;
	long v = n > 0 && n <= 3 ? std::strtol(text, nullptr, 10) : 0;
	if (n == 0 || n > 3 || (!f && !c) || (c && (v < MINAMBIENT || v > MAXAMBIENT)) ||
	    (f && (v < MINAMBIENTF || v > MAXAMBIENTF))) {
		*why = "--ambient " + echoed(text) +
		       ": an ambient temperature is a whole number of degrees C from -50 to 85, "
		       "or of degrees F from -58 to 185 with an F (104F)";
		return false;
	}
	*degrees = static_cast<int>(v);
	*fahrenheit = f;
	return true;
}

bool parseconductors(const char *text, int *n, std::string *why)
{
	std::size_t len = std::strlen(text);
	long v = std::strtol(text, nullptr, 10);
	if (len == 0 || len > 2 || std::strspn(text, "0123456789") != len || v < 1 ||
	    v > MAXCONDUCTORS) {
		*why = "--conductors " + echoed(text) +
		       ": a count of current-carrying conductors is a whole number from 1 to 99";
		return false;
	}
	*n = static_cast<int>(v);
	return true;
}

bool voltword(const char *text, std::string *number)
{
	std::size_t n = std::strspn(text, "0123456789.");
	const char *unit = text + n;
	while (*unit == ' ')
		unit++;
	if (n == 0 || (strcasecmp(unit, "v") != 0 && strcasecmp(unit, "volts") != 0 &&
	               strcasecmp(unit, "volt") != 0))
		return false;
	*number = std::string(text, n);
	return true;
}

// hasampacity -- whether the ampacity table gives row c any value in metal m.
static bool hasampacity(const conductortables &t, const conductor &c, metal m)
{
	for (int r = 0; r < NRATINGS; r++)
		if (ampacity(t, c.size, m, r) >= 0)
			return true;
	return false;
}

// firstof -- the first size of the ampacity table with a value in metal m, or the last.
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

int findrow(const conductortables &t, const std::string &name, const std::string &text, bool solid,
            bool ampacities, metal m, std::string *why)
{
	const std::string said = "\"" + text + "\": ";
	int i = findconductor(t, name.c_str(), solid);
	long kcmil;
	if (i < 0 && conductorsize(name.c_str(), &kcmil)) {
		*why = said + "no conductor of this size in the table; its kcmil sizes are " +
		       sizelist(t, true, false);
		return -1;
	}
	if (i < 0 && awgsize(name.c_str())) {
		*why = said + "no conductor of this size in the table; its AWG sizes are " +
		       sizelist(t, false, false) + ", then kcmil from " + kcmilrange(t);
		return -1;
	}
	if (i < 0) {
		*why = "GAGE " + text + " NOT FOUND";
		std::string k = name + "kcmil";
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

std::vector<ampcolumn> tablecolumns(const conductortables &t, const conductor &c, metal m,
                                    int rating)
{
	std::vector<ampcolumn> cols;
	for (int r = 0; r < NRATINGS; r++) {
		int a = ampacity(t, c.size, m, r);
		if (a >= 0 && (rating < 0 || r == rating))
			cols.push_back({r, a});
	}
	return cols;
}

bool terminalampacity(const conductortables &t, const conductor &c, metal m, int rating, int *amps,
                      std::string *why)
{
	int r = rating >= 0 ? rating : defaultrating(t, c.size, m);
	int a = ampacity(t, c.size, m, r);
	if (a < 0) {
		*why = "no ampacity for " + conductorname(c, true) + " at " +
		       std::to_string(RATINGS[r]) + " C: the table gives 90 C only";
		return false;
	}
	int limit = protectionlimit(t, c.size, m);
	*amps = limit >= 0 && limit < a ? limit : a;
	return true;
}

rcolumn resistancecolumn(metal m, bool coated)
{
	if (m == METALAL)
		return RALUMINIUM;
	return coated ? RCOATED : RUNCOATED;
}

const char *usualvolts(int phase)
{
	return phase == 3 ? "208" : "120"; // the usual branch circuits of each
}

// conductors.cpp: the code's conductor tables read from their text, conductor sizes as
// people type them, and the figures of amps, drop and circuit in exact arithmetic.
#include "wiring/conductors.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <strings.h>

#include "gauges/dimensions.h"
#include "gauges/files.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "text/echo.h"
#include "text/text.h"
#include "wiring/tabsense.h"
#include "wiring/tabtext.h"

const int RATINGS[NRATINGS] = {60, 75, 90};

const char *const TABFILES[NTABFILES] = {"conductors.tab", "ampacity.tab", "protection.tab",
                                         "ambient.tab"};
const char *const TABHEADERS[NTABFILES] = {
        ("size\tstranding\tcmil\tstrands\tstrand_dia_in\toverall_dia_in\tarea_in2\t"
         "r75_cu_uncoated\tr75_cu_coated\tr75_al"),
        "size\tcu60\tcu75\tcu90\tal60\tal75\tal90\tprovisional",
        "size\tmaterial\tmax_ocpd_a",
        "ambient_c\tambient_f\tf60\tf75\tf90",
};

// The temperature coefficients of the properties table's note, per kelvin from 75 C.
static const char ALPHACU[] = "0.00323";
static const char ALPHAAL[] = "0.00330";
static const char BASETEMP[] = "75"; // C: the table's resistances are at this temperature
static const char SQRT3[] = "1.7320508075688772935274463415058723669428052538103806"; // 52 digits
constexpr int FACTORSCALE = 100;  // ambient factors are kept in hundredths
constexpr double MAXVOLTS = 2000; // V: the ampacity table's conductors are rated up to it
constexpr double MAXPCT = 100;    // %: a drop limit above it means nothing

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static bool blank(char c)
{
	return c == ' ' || c == '\t';
}

static bool alldigits(const std::string &s)
{
	return !s.empty() && std::strspn(s.c_str(), "0123456789") == s.size();
}

// number -- a whole number as an exact value.
static exact number(long v)
{
	exact x;
	decimal(std::to_string(v).c_str(), &x);
	return x;
}

// figure -- a field that is a non-negative exact decimal, or "-" for none ("" kept).
static bool figure(const std::string &field, std::string *out)
{
	if (field == "-") {
		out->clear();
		return true;
	}
	if (!decimalform(field.c_str()) || field[0] == '+' || field[0] == '-')
		return false;
	*out = field;
	return true;
}

// whole -- a field that is a whole number of amperes, or "-" (-1).
static bool whole(const std::string &field, int *out)
{
	if (field == "-") {
		*out = -1;
		return true;
	}
	if (!alldigits(field) || field.size() > 6)
		return false;
	*out = static_cast<int>(std::strtol(field.c_str(), nullptr, 10));
	return true;
}

// hundredths -- a factor written with two decimals ("0.82", "1.00"), or "-" (-1).
static bool hundredths(const std::string &field, int *out)
{
	if (field == "-") {
		*out = -1;
		return true;
	}
	if (field.size() != 4 || !digit(field[0]) || field[1] != '.' || !digit(field[2]) ||
	    !digit(field[3]))
		return false;
	*out = (field[0] - '0') * FACTORSCALE + (field[2] - '0') * 10 + (field[3] - '0');
	return true;
}

// plainsize -- whether a size text is one the tables write: "18", "1/0", "250".
static bool plainsize(const std::string &s)
{
	if (s.size() == 3 && s[0] >= '1' && s[0] <= '4' && s[1] == '/' && s[2] == '0')
		return true;
	return alldigits(s) && s[0] != '0' && s.size() <= MAXKCMIL;
}

static bool kcmilsize(const std::string &s)
{
	return alldigits(s) && std::strtol(s.c_str(), nullptr, 10) > MAXAWG;
}

static bool conductorrow(const std::vector<std::string> &f, conductortables *t)
{
	conductor c;
	c.size = f[0];
	c.kcmil = kcmilsize(f[0]);
	if (!plainsize(f[0]) || (f[1] != "solid" && f[1] != "stranded"))
		return false;
	c.solid = f[1] == "solid";
	int strands;
	if (!figure(f[2], &c.cmil) || c.cmil.empty() || !whole(f[3], &strands) || strands < 1 ||
	    !figure(f[4], &c.stranddia) || !figure(f[5], &c.overalldia) || !figure(f[6], &c.area))
		return false;
	c.strands = strands;
	for (int k = 0; k < 3; k++)
		if (!figure(f[7 + static_cast<std::size_t>(k)], &c.r75[k]))
			return false;
	t->rows.push_back(c);
	return true;
}

static bool ampacityline(const std::vector<std::string> &f, conductortables *t)
{
	ampacityrow a;
	a.size = f[0];
	if (!plainsize(f[0]))
		return false;
	for (int m = 0; m < 2; m++)
		for (int r = 0; r < NRATINGS; r++)
			if (!whole(f[1 + static_cast<std::size_t>(m * NRATINGS + r)],
			           &a.amps[m][r]))
				return false;
	if (f[7] != "provisional" && f[7] != "-")
		return false;
	a.provisional = f[7] == "provisional";
	t->amps.push_back(a);
	return true;
}

static bool protectionline(const std::vector<std::string> &f, conductortables *t)
{
	protectionrow p;
	p.size = f[0];
	if (!plainsize(f[0]) || (f[1] != "copper" && f[1] != "aluminium"))
		return false;
	p.m = f[1] == "copper" ? METALCU : METALAL;
	if (!whole(f[2], &p.amps) || p.amps < 0)
		return false;
	t->limits.push_back(p);
	return true;
}

// bandof -- "10 or less" or "11-15" as the whole degrees it covers.
static bool bandof(const std::string &text, int coldest, int *lo, int *hi)
{
	std::size_t n = std::strspn(text.c_str(), "0123456789");
	if (n == 0 || n > 3)
		return false;
	int first = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
	std::string rest = text.substr(n);
	if (rest == " or less") {
		*lo = coldest;
		*hi = first;
		return true;
	}
	if (rest.size() < 2 || rest[0] != '-' || !alldigits(rest.substr(1)) || rest.size() > 4)
		return false;
	*lo = first;
	*hi = static_cast<int>(std::strtol(rest.c_str() + 1, nullptr, 10));
	return *lo <= *hi;
}

static bool ambientline(const std::vector<std::string> &f, conductortables *t)
{
	ambientband b;
	if (!bandof(f[0], MINAMBIENT, &b.lo, &b.hi) || !bandof(f[1], MINAMBIENTF, &b.flo, &b.fhi))
		return false;
	for (int r = 0; r < NRATINGS; r++)
		if (!hundredths(f[2 + static_cast<std::size_t>(r)], &b.factor[r]))
			return false;
	if (!t->bands.empty() && t->bands.back().hi + 1 != b.lo)
		return false; // bands must follow on, degree by degree
	t->bands.push_back(b);
	return true;
}

// One file of the conductor tables being read: which, and into what.
struct tabread {
	tabfile f;
	conductortables *t;
};

static const char *tabrow(const std::vector<std::string> &fl, void *ctx)
{
	auto *r = static_cast<tabread *>(ctx);
	bool ok = false;
	switch (r->f) {
	case TABCONDUCTORS:
		ok = conductorrow(fl, r->t);
		break;
	case TABAMPACITY:
		ok = ampacityline(fl, r->t);
		break;
	case TABPROTECTION:
		ok = protectionline(fl, r->t);
		break;
	case TABAMBIENT:
		ok = ambientline(fl, r->t);
		break;
	}
	return ok ? nullptr : ROWFIELDS;
}

bool readtab(tabfile f, const std::string &text, conductortables *t, std::string *why)
{
	// an empty table is refused by the checks of the tables together, which name it
	tabread r{f, t};
	return readrows(text, TABFILES[f], TABHEADERS[f], true, tabrow, &r, why);
}

bool loadconductors(conductortables *t, std::string *why)
{
	*t = conductortables{};
	for (int i = 0; i < NTABFILES; i++) {
		std::string path = datadir() + "/" + TABFILES[i];
		std::string text;
		if (!readtable(path, &text, why))
			return false;
		std::string what;
		if (!readtab(static_cast<tabfile>(i), text, t, &what)) {
			*why = path;
			*why += ": " + what;
			return false;
		}
	}
	tabfile f;
	tablefault fault;
	if (sensetabs(*t, &f, &fault))
		return true;
	*why = faulttext(datadir() + "/" + TABFILES[f], fault, true);
	return false;
}

int findconductor(const conductortables &t, const char *name, bool solid)
{
	long k;
	int found = -1;
	if (conductorsize(name, &k)) {
		for (std::size_t i = 0; i < t.rows.size(); i++)
			if (t.rows[i].kcmil &&
			    std::strtol(t.rows[i].size.c_str(), nullptr, 10) == k)
				return static_cast<int>(i);
		return -1;
	}
	if (!awgsize(name))
		return -1;
	std::string plain = shopname(name);
	for (std::size_t i = 0; i < t.rows.size(); i++) {
		const conductor &c = t.rows[i];
		if (c.kcmil || shopname(c.size.c_str()) != plain)
			continue;
		if (c.solid == solid)
			return static_cast<int>(i);
		if (!c.solid)
			found = static_cast<int>(i); // no solid row of this size: the stranded one
	}
	return found;
}

std::string conductorname(const conductor &c, bool awg)
{
	if (c.kcmil)
		return c.size + " kcmil";
	return awg ? c.size + " AWG" : c.size;
}

std::string readback(const conductor &c)
{
	return c.kcmil ? c.size + "kcmil" : c.size;
}

std::string sizelist(const conductortables &t, bool kcmil, bool ampacities)
{
	std::string s;
	for (const conductor &c : t.rows) {
		if (c.solid || c.kcmil != kcmil)
			continue;
		if (ampacities && ampacity(t, c.size, METALCU, 2) < 0)
			continue; // every row of the ampacity table has a copper 90 C value
		s += (s.empty() ? "" : ", ") + c.size;
	}
	return s;
}

bool ohmkft(const conductor &c, rcolumn col, const exact *celsius, exact *r)
{
	if (c.r75[col].empty() || !decimal(c.r75[col].c_str(), r))
		return false;
	if (celsius != nullptr) {
		exact alpha = constant(col == RALUMINIUM ? ALPHAAL : ALPHACU);
		exact warm = sum(constant("1"), mul(alpha, diff(*celsius, constant(BASETEMP))));
		*r = mul(*r, warm);
	}
	return true;
}

static const ampacityrow *ampacityof(const conductortables &t, const std::string &size)
{
	for (const ampacityrow &a : t.amps)
		if (a.size == size)
			return &a;
	return nullptr;
}

int ampacity(const conductortables &t, const std::string &size, metal m, int rating)
{
	const ampacityrow *a = ampacityof(t, size);
	return a != nullptr && rating >= 0 && rating < NRATINGS ? a->amps[m][rating] : -1;
}

bool provisional(const conductortables &t, const std::string &size)
{
	const ampacityrow *a = ampacityof(t, size);
	return a != nullptr && a->provisional;
}

int protectionlimit(const conductortables &t, const std::string &size, metal m)
{
	for (const protectionrow &p : t.limits)
		if (p.size == size && p.m == m)
			return p.amps;
	return -1;
}

int ambientfactor(const conductortables &t, int celsius, int rating)
{
	for (const ambientband &b : t.bands)
		if (celsius >= b.lo && celsius <= b.hi)
			return b.factor[rating];
	return -1;
}

int ambientfactorf(const conductortables &t, int fahrenheit, int rating)
{
	for (const ambientband &b : t.bands)
		if (fahrenheit >= b.flo && fahrenheit <= b.fhi)
			return b.factor[rating];
	return -1;
}

int defaultrating(const conductortables &t, const std::string &size, metal m)
{
	bool ninetyonly = ampacity(t, size, m, 0) < 0 && ampacity(t, size, m, 1) < 0;
	if (ninetyonly)
		return 2;
	bool small = alldigits(size) && std::strtol(size.c_str(), nullptr, 10) <= MAXAWG;
	return small ? 0 : 1; // 14 to 1 AWG: 60 C; 1/0 and up: 75 C
}

std::string ampstext(int amps, int factor)
{
	if (factor == FACTORSCALE)
		return std::to_string(amps);
	long tenths = static_cast<long>(amps) * factor / 10; // down: both are positive
	return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

exact corrected(int amps, int factor)
{
	return quot(mul(number(amps), number(factor)), number(FACTORSCALE));
}

// plainnumber -- text is a plain decimal without sign or exponent ("20", "2.5", ".5").
static bool plainnumber(const char *text)
{
	std::size_t whole = std::strspn(text, "0123456789");
	std::size_t frac = text[whole] == '.' ? std::strspn(text + whole + 1, "0123456789") : 0;
	std::size_t end = whole + (text[whole] == '.' ? 1 + frac : 0);
	return whole + frac > 0 && text[end] == '\0';
}

// positive -- a plain decimal above zero and at most limit, exactly.
static bool positive(const char *text, double limit, exact *out)
{
	exact most;
	if (!plainnumber(text) || !decimal(text, out) || iszero(*out) || !ofdouble(limit, &most))
		return false;
	return compare(*out, most) <= 0; // exactly: 2000.0000000000000000001 is past 2000
}

bool parseambient(const char *text, int *celsius, std::string *why)
{
	const char *p = text + (*text == '-' ? 1 : 0);
	std::size_t n = std::strlen(p);
	long v = std::strtol(text, nullptr, 10);
	if (n == 0 || n > 3 || std::strspn(p, "0123456789") != n || v < MINAMBIENT ||
	    v > MAXAMBIENT) {
		*why = "--ambient " + echoed(text) +
		       ": an ambient temperature is a whole number of degrees C from -50 to 85";
		return false;
	}
	*celsius = static_cast<int>(v);
	return true;
}

bool parserating(const char *text, int *rating, std::string *why)
{
	for (int r = 0; r < NRATINGS; r++)
		if (std::strcmp(text, std::to_string(RATINGS[r]).c_str()) == 0) {
			*rating = r;
			return true;
		}
	*why = "--rating " + echoed(text) + ": a temperature rating is 60, 75 or 90 (C)";
	return false;
}

bool parsevolts(const char *text, exact *volts, std::string *why)
{
	if (positive(text, MAXVOLTS, volts))
		return true;
	*why = "--volts " + echoed(text) + ": a voltage is a number of volts over 0, to 2000";
	return false;
}

bool parsephase(const char *text, int *phase, std::string *why)
{
	if (std::strcmp(text, "1") == 0 || std::strcmp(text, "3") == 0) {
		*phase = text[0] - '0';
		return true;
	}
	*why = "--phase " + echoed(text) + ": the phase is 1 (single phase or DC) or 3";
	return false;
}

bool parsedroplimit(const char *text, exact *pct, std::string *why)
{
	if (positive(text, MAXPCT, pct))
		return true;
	*why = "--drop " + echoed(text) + ": a drop limit is a percentage over 0, to 100";
	return false;
}

// currentunit -- the unit words of a current.
static bool currentunit(const char *word)
{
	return strcasecmp(word, "a") == 0 || strcasecmp(word, "amp") == 0 ||
	       strcasecmp(word, "amps") == 0;
}

// The largest current and run a circuit's answer can be about: past them no conductor of the
// tables serves, and the figures would say nothing of use.
static const char MAXAMPS[] = "10000";  // A: beyond the largest service a table sizes
static const char MAXFEET[] = "100000"; // ft: about 19 miles one way

bool parsecurrent(const char *text, exact *amps, std::string *number, std::string *why)
{
	std::string q = "\"" + echoed(text) + "\": ";
	const char *p = text;
	bool neg = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	std::size_t n = std::strspn(p, "0123456789.");
	std::string num(p, n);
	const char *unit = p + n;
	while (blank(*unit))
		unit++;
	if (!plainnumber(num.c_str()) || (*unit != '\0' && !currentunit(unit)) ||
	    !decimal(num.c_str(), amps)) {
		*why = q + "not a current (a number of amperes, as 20A)";
		return false;
	}
	if (neg || iszero(*amps)) {
		*why = q + "a current must be more than zero";
		return false;
	}
	if (compare(*amps, constant(MAXAMPS)) > 0) {
		*why = q + "a current is at most 10,000 A";
		return false;
	}
	*number = echoed(num); // shown as typed in the answer
	return true;
}

bool parserun(const char *text, exact *feet, std::string *shown, std::string *why)
{
	dimension d;
	std::string q = "\"" + echoed(text) + "\": ";
	if (*text == '-') {
		*why = q + "a length cannot be negative";
		return false;
	}
	if (!parsedims(text, 1, false, &d, why))
		return false;
	if (d.bare) {
		*why = q + "a run needs its unit (" + echoed(d.number) + "ft or " +
		       echoed(d.number) + "m)";
		return false;
	}
	// feet per unit: in, ft, mm, cm, m
	static const char *const NUM[] = {"1", "1", "1", "10", "1000"};
	static const char *const DEN[] = {"12", "1", "304.8", "304.8", "304.8"};
	exact v;
	if (!decimal(d.number.c_str(), &v)) {
		*why = q + "not a length";
		return false;
	}
	*feet = quot(mul(v, constant(NUM[d.unit])), constant(DEN[d.unit]));
	if (compare(*feet, constant(MAXFEET)) > 0) {
		*why = q + "a length is at most 100,000 ft (30,480 m)";
		return false;
	}
	*shown = dimstext(&d, 1);
	return true;
}

// lengthword -- a unit alone that a length takes after its number ("ft", "m", "'").
static bool lengthword(const char *word)
{
	if (word[0] == '\0' || blank(word[0]))
		return false;
	dimension d;
	std::string why;
	return parsedims((std::string("1 ") + word).c_str(), 1, false, &d, &why) && !d.bare;
}

std::vector<std::string> conductorwords(const std::vector<const char *> &ops, bool sized)
{
	std::vector<std::string> groups;
	std::size_t current = sized ? 1 : 0; // the group that is the current, then the run
	for (const char *op : ops) {
		std::string typed = op;
		std::string word = trim(typed.data());
		bool joins = false;
		if (!groups.empty()) {
			std::size_t last = groups.size() - 1;
			const std::string &l = groups.back();
			if (sized && last == 0)
				joins = numberword(l.c_str()) ||
				        (designationword(word.c_str()) || kcmilword(word.c_str()));
			else if (last == current)
				joins = plainnumber(l.c_str()) && currentunit(word.c_str());
			else if (last == current + 1)
				joins = plainnumber(l.c_str()) && lengthword(word.c_str());
		}
		if (joins)
			groups.back() += " " + word;
		else
			groups.push_back(word);
	}
	return groups;
}

exact dropvolts(const exact &ohmkft, const exact &amps, const exact &feet, int phase)
{
	exact k = constant(phase == 3 ? SQRT3 : "2");
	return quot(mul(mul(k, feet), mul(amps, ohmkft)), constant("1000"));
}

std::string plaindecimal(const exact &a, int places)
{
	std::string s = fixtext(a, places);
	exact back;
	if (s.empty() || !decimal(s.c_str(), &back) || compare(back, a) != 0)
		return sigtext(a, 4);
	s.erase(0, 1); // the sign fixtext always gives
	if (s.find('.') != std::string::npos) {
		s.erase(s.find_last_not_of('0') + 1);
		if (s.back() == '.')
			s.pop_back();
	}
	return s;
}

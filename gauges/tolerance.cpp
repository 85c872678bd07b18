// tolerance.cpp: reading tolerance files, and finding the bands that hold a thickness. The
// doubles only narrow the search: whether a band holds a thickness, and which difference is
// smaller, is decided on the exact decimals, so 0.0575 is inside a band that ends at 0.0575.
#include "gauges/tolerance.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "gauges/files.h"
#include "gauges/nearer.h"
#include "gauges/systems.h"
#include "text/text.h"

const char TOLCAVEAT[] = "published mill charts, width not stated";

// The shipped systems with a tolerance file (data/NAME.tol), by name.
static const char *const TOLSYSTEMS[] = {"msg", "galvanized"};

constexpr double NEAR = 1e-9;         // inches: far more than a double's error on a sheet's size,
                                      // far less than the 0.0001 in the data are given to
constexpr std::size_t BANDLINE = 128; // a tolerance line and its terminator; longer is no band

static const struct {
	const char *word; // in a tolerance file
	finishkind fin;
} FINISHES[] = {{"hot", FINHOT}, {"cold", FINCOLD}, {"galvanized", FINGALV}};

bool tolerances(int sys)
{
	if (sys < 0 || sys >= NSYSTEMS)
		return false;
	return std::any_of(std::begin(TOLSYSTEMS), std::end(TOLSYSTEMS), [sys](const char *name) {
		return std::strcmp(SYSTEMS[sys].name, name) == 0;
	});
}

std::string tolpath(int sys)
{
	return datadir() + "/" + SYSTEMS[sys].name + ".tol";
}

// plaininches -- a field of digits with at most one '.', as the files write sizes.
static bool plaininches(const std::string &field, double *v)
{
	int digits = 0, points = 0;
	for (char c : field) {
		if (c == '.')
			points++;
		else if (c >= '0' && c <= '9')
			digits++;
		else
			return false;
	}
	if (digits == 0 || points > 1)
		return false;
	char *end = nullptr;
	*v = std::strtod(field.c_str(), &end);
	return *end == '\0';
}

bool parseband(const char *line, band *out)
{
	std::string f[4];
	int n = 0; // the field being read
	for (const char *p = line; *p != '\0'; p++) {
		if (*p != ',') {
			f[n] += *p;
		} else if (++n == 4) {
			return false; // a fifth field
		}
	}
	if (n != 3 || f[0].empty() || f[0].size() >= NAMELEN)
		return false;
	bool known = false;
	for (const auto &w : FINISHES)
		if (f[1] == w.word) {
			out->fin = w.fin;
			known = true;
		}
	if (!known || !plaininches(f[2], &out->lo) || !plaininches(f[3], &out->hi) ||
	    !(out->lo > 0) || out->lo > out->hi || !decimal(f[2].c_str(), &out->exactlo) ||
	    !decimal(f[3].c_str(), &out->exacthi))
		return false;
	std::memcpy(out->designation, f[0].c_str(), f[0].size() + 1);
	return true;
}

loadstatus readbands(std::FILE *in, bandtable *t, int *badline)
{
	t->count = 0;
	*badline = 0;
	char buf[BANDLINE + 1];
	int line = 0;
	while (std::fgets(buf, sizeof buf, in) != nullptr) {
		line++;
		std::size_t len = std::strlen(buf);
		if (len == BANDLINE && buf[len - 1] != '\n') {
			*badline = line; // a line longer than any band is written in
			return LOADERROR;
		}
		char *text = trim(buf);
		if (text[0] == '\0' || text[0] == ';')
			continue;
		band &b = t->b[t->count < MAXBANDS ? t->count : 0];
		if (t->count >= MAXBANDS || !parseband(text, &b) ||
		    bandfor(*t, b.designation, b.fin) != nullptr) { // a second band of one finish
			*badline = line;
			return LOADERROR;
		}
		t->count++;
	}
	return std::ferror(in) != 0 ? LOADERROR : LOADOK;
}

loadstatus loadbands(const char *path, bandtable *t, int *why, int *badline)
{
	*why = 0;
	*badline = 0;
	t->count = 0;
	std::FILE *f = opendata(path, why);
	if (f == nullptr)
		return LOADERROR;
	errno = 0;
	loadstatus s = readbands(f, t, badline);
	if (s == LOADERROR && *badline == 0)
		*why = errno != 0 ? errno : EIO;
	std::fclose(f);
	return s;
}

const band *bandfor(const bandtable &t, const char *designation, finishkind f)
{
	for (int i = 0; i < t.count; i++)
		if (t.b[i].fin == f && std::strcmp(t.b[i].designation, designation) == 0)
			return &t.b[i];
	return nullptr;
}

const char *finishname(finishkind f)
{
	static const char *const NAMES[] = {"hot rolled", "cold rolled", "galvanized"};
	return NAMES[f];
}

bool sameasrow(const GageTable &t, const char *d, double size)
{
	for (int i = 0; i < t.count; i++)
		if (std::strcmp(t.entry[i].designation, d) == 0)
			return t.entry[i].size == size;
	return false;
}

measure measured(const char *text, bool mm, double inches)
{
	measure m;
	m.inches = inches;
	reading r;
	r.text = text;
	r.mm = mm;
	r.inches = inches;
	if (!exactvalue(r, &m.value))
		ofdouble(inches, &m.value); // a text too long to read exactly: its double
	return m;
}

static exact exactof(double v)
{
	exact e;
	ofdouble(v, &e); // a band's or a table's size: always finite
	return e;
}

static exact absolute(const exact &a)
{
	exact zero = constant("0");
	return compare(a, zero) < 0 ? diff(zero, a) : a;
}

// entryof -- the index of a band's gauge in its system's table, or -1.
static int entryof(const GageTable &t, const band &b)
{
	for (int i = 0; i < t.count; i++)
		if (std::strcmp(t.entry[i].designation, b.designation) == 0)
			return i;
	return -1;
}

// A row with what it is sorted by.
struct keyed {
	tolrow row;
	exact key; // |nominal - measurement|, or the distance to the nearer end
};

static bool before(const keyed &x, const keyed &y)
{
	int c = compare(x.key, y.key);
	if (c != 0)
		return c < 0;
	if (x.row.src != y.row.src)
		return x.row.src < y.row.src;
	if (x.row.b->fin != y.row.b->fin)
		return x.row.b->fin < y.row.b->fin;
	return x.row.entry < y.row.entry;
}

static tolrow rowof(const tolsource &s, int src, int entry, const band &b, const measure &m)
{
	return {src, entry, &b, diff(exactof(s.t->entry[entry].size), m.value)};
}

std::vector<tolrow> tolrows(const tolsource *src, int n, const measure &m)
{
	std::vector<keyed> found;
	for (int k = 0; k < n; k++)
		for (int i = 0; i < src[k].b->count; i++) {
			const band &b = src[k].b->b[i];
			if (m.inches < b.lo - NEAR || m.inches > b.hi + NEAR)
				continue;
			int e = entryof(*src[k].t, b);
			if (e < 0 || compare(m.value, b.exactlo) < 0 ||
			    compare(m.value, b.exacthi) > 0)
				continue;
			tolrow r = rowof(src[k], k, e, b, m);
			found.push_back({r, absolute(r.diff)});
		}
	std::sort(found.begin(), found.end(), before);
	std::vector<tolrow> rows;
	rows.reserve(found.size());
	for (const keyed &f : found)
		rows.push_back(f.row);
	return rows;
}

// holds -- whether band b holds the reading, its ends included: the doubles where it is
// more than NEAR inside or outside, the exact values at an end.
static bool holds(const band &b, const reading &r)
{
	double x = r.inches;
	if (x < b.lo - NEAR || x > b.hi + NEAR)
		return false;
	if (x > b.lo + NEAR && x < b.hi - NEAR)
		return true;
	return beside(b.exactlo, r) <= 0 && beside(b.exacthi, r) >= 0;
}

// after -- whether row x comes after row y in tolrows' order: nearer the nominal first, then
// source, finish and entry.
static bool after(const tolsource *src, const tolhit &x, const tolhit &y, const reading &r)
{
	int c = nearer(src[x.src].t->entry[x.entry].size, src[y.src].t->entry[y.entry].size, r);
	if (c != 0)
		return c > 0;
	if (x.src != y.src)
		return x.src > y.src;
	if (x.b->fin != y.b->fin)
		return x.b->fin > y.b->fin;
	return x.entry > y.entry;
}

// entrynumber -- the entry of band i of s in its table, or -1.
static int entrynumber(const tolsource &s, int i)
{
	return s.entries != nullptr ? s.entries[i] : entryof(*s.t, s.b->b[i]);
}

void bandentries(const GageTable &t, const bandtable &b, int *entries)
{
	for (int i = 0; i < b.count; i++)
		entries[i] = entryof(t, b.b[i]);
}

void tolhits(const tolsource *src, int n, const reading &r, std::vector<tolhit> *rows)
{
	rows->clear();
	for (int k = 0; k < n; k++)
		for (int i = 0; i < src[k].b->count; i++) {
			const band &b = src[k].b->b[i];
			if (!holds(b, r))
				continue;
			int e = src[k].entries != nullptr ? src[k].entries[i]
			                                  : entryof(*src[k].t, b);
			if (e < 0)
				continue;
			tolhit row{k, e, &b};
			// insertion into order: a few rows, and no buffer from the heap as a sort's
			rows->push_back(row);
			std::size_t j = rows->size() - 1;
			for (; j > 0 && after(src, (*rows)[j - 1], row, r); j--)
				(*rows)[j] = (*rows)[j - 1];
			(*rows)[j] = row;
		}
}

// outside -- how far m is from a band, as a double: 0 inside it.
static double outside(const band &b, double x)
{
	return x < b.lo ? b.lo - x : x > b.hi ? x - b.hi : 0;
}

bool nearestband(const tolsource *src, int n, const measure &m, tolrow *out)
{
	// The doubles find the nearest few; the exact distances choose among them.
	double best = HUGE_VAL;
	for (int k = 0; k < n; k++)
		for (int i = 0; i < src[k].b->count; i++) {
			double d = outside(src[k].b->b[i], m.inches);
			if (d < best && entrynumber(src[k], i) >= 0)
				best = d;
		}
	if (best == HUGE_VAL)
		return false;
	double within = best + NEAR + best * NEAR;
	bool any = false;
	keyed pick;
	for (int k = 0; k < n; k++)
		for (int i = 0; i < src[k].b->count; i++) {
			const band &b = src[k].b->b[i];
			int e = entrynumber(src[k], i);
			if (e < 0 || outside(b, m.inches) > within)
				continue;
			exact lo = diff(b.exactlo, m.value), hi = diff(m.value, b.exacthi);
			exact zero = constant("0");
			exact dist = compare(lo, zero) > 0 ? lo : compare(hi, zero) > 0 ? hi : zero;
			keyed c = {rowof(src[k], k, e, b, m), dist};
			if (!any || before(c, pick))
				pick = c;
			any = true;
		}
	*out = pick.row;
	return any;
}

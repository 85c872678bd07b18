// drills.cpp: drill designations by their form, and the nearest drill across series.
#include "gauges/drills.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "gauges/lookup.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int SIXTYFOURTHS = 64;   // the fractional drills step by 1/64 in
constexpr std::size_t MAXPART = 6; // digits of a fraction's part: more is no drill

static const char *const SERIESNAMES[NSERIES] = {"drill", "fraction", "metric"};

const char *seriesname(drillseries s)
{
	return SERIESNAMES[s];
}

int seriessystem(drillseries s)
{
	return findsystem(SERIESNAMES[s]);
}

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static bool blank(char c)
{
	return c == ' ' || c == '\t';
}

std::string fractionname(long n)
{
	if (n <= 0)
		return "";
	long whole = n / SIXTYFOURTHS, rest = n % SIXTYFOURTHS, den = SIXTYFOURTHS;
	while (rest != 0 && rest % 2 == 0) {
		rest /= 2;
		den /= 2;
	}
	if (rest == 0)
		return std::to_string(whole);
	std::string part = std::to_string(rest) + "/" + std::to_string(den);
	return whole == 0 ? part : std::to_string(whole) + "-" + part;
}

// wholepart -- a run of 1 to MAXPART digits at *p, its value, and *p past it.
static bool wholepart(const char **p, long *v)
{
	std::size_t n = 0;
	while (digit((*p)[n]))
		n++;
	if (n == 0 || n > MAXPART)
		return false;
	*v = std::strtol(*p, nullptr, 10);
	*p += n;
	return true;
}

// inchunit -- whether p is nothing, or an inch unit with or without a blank before it.
static bool inchunit(const char *p)
{
	while (blank(*p))
		p++;
	return *p == '\0' || std::strcmp(p, "\"") == 0 || strcasecmp(p, "in") == 0;
}

// fractionof -- a fraction or mixed number of inches in 64ths: "17/64", "1-7/64", "2/8",
// "1/4\"", "1in"; false for any other text (a whole number needs its unit, or it is a
// number drill), and *n 0 for one that is no 64th ("1/3").
static bool fractionof(const char *text, long *n)
{
	const char *p = text;
	long whole = 0, num = 0, den = 1;
	if (!wholepart(&p, &num))
		return false;
	if (*p == '-') { // a mixed number: the whole inches came first
		p++;
		whole = num;
		if (!wholepart(&p, &num) || *p != '/')
			return false;
	}
	bool slash = *p == '/';
	if (slash) {
		p++;
		if (!wholepart(&p, &den))
			return false;
	}
	if (!inchunit(p) || (!slash && *p == '\0'))
		return false;
	*n = den != 0 && num * SIXTYFOURTHS % den == 0
	             ? whole * SIXTYFOURTHS + num * SIXTYFOURTHS / den
	             : 0;
	return true;
}

bool metricname(const char *number, std::string *name)
{
	const char *p = number;
	while (*p == '0' && digit(p[1]))
		p++; // leading zeros
	std::size_t whole = std::strspn(p, "0123456789");
	std::string s(p, whole);
	p += whole;
	std::string frac;
	if (*p == '.') {
		p++;
		std::size_t n = std::strspn(p, "0123456789");
		frac.assign(p, n);
		p += n;
	}
	if (*p != '\0' || (s.empty() && frac.empty()))
		return false;
	while (!frac.empty() && frac.back() == '0')
		frac.pop_back();
	*name = (s.empty() ? "0" : s) + "." + (frac.empty() ? "0" : frac);
	return true;
}

// millimetres -- a number with the unit mm, with or without a blank: its number as text.
static bool millimetres(const char *text, std::string *number)
{
	std::size_t n = std::strlen(text);
	if (n < 3 || strcasecmp(text + n - 2, "mm") != 0)
		return false;
	std::size_t end = n - 2;
	while (end > 0 && blank(text[end - 1]))
		end--;
	number->assign(text, end);
	return !number->empty();
}

drillseries seriesof(const char *text, std::string *name)
{
	long n;
	std::string number;
	if (fractionof(text, &n)) {
		*name = n > 0 ? fractionname(n) : text;
		return SERIESFRACTION;
	}
	if (millimetres(text, &number) && metricname(number.c_str(), name))
		return SERIESMETRIC;
	*name = text;
	return SERIESNUMBER;
}

bool drilldesignation(const char *text, int tablesys, int *sys, std::string *name)
{
	std::string own;
	drillseries s = seriesof(text, &own);
	int in = -1; // the system to look in
	if (s == SERIESNUMBER) {
		// the metric table's own designations need no unit: "size metric 6.80"
		if (tablesys < 0 || tablesys != seriessystem(SERIESMETRIC) ||
		    !metricname(text, &own))
			return false;
	} else if (tablesys < 0) {
		in = seriessystem(s);
		if (in < 0)
			return false;
	} else if (tablesys != seriessystem(s)) {
		return false; // another series' form: "size metric 1/4" is not found as typed
	}
	*sys = in;
	*name = own;
	return true;
}

bool drillunitword(const char *last, const char *word)
{
	if (strcasecmp(word, "mm") != 0 && strcasecmp(word, "in") != 0 &&
	    std::strcmp(word, "\"") != 0)
		return false;
	std::string joined = std::string(last) + " " + word, name;
	return seriesof(joined.c_str(), &name) != SERIESNUMBER;
}

std::string drilllabel(drillseries s, const char *designation, bool terse)
{
	if (s != SERIESMETRIC)
		return designation;
	return std::string(designation) + (terse ? "mm" : " mm");
}

drillseries thicknessseries(const char *text, bool mm)
{
	std::size_t n = std::strlen(text);
	if (n >= 2 && strcasecmp(text + n - 2, "mm") == 0)
		return SERIESMETRIC;
	if (std::strchr(text, '/') != nullptr)
		return SERIESFRACTION;
	double in, asmm;
	// a text that reads differently with and without --mm has no unit of its own
	bool bare = parsethick(text, false, &in) == THICKOK &&
	            parsethick(text, true, &asmm) == THICKOK && in != asmm;
	return bare && mm ? SERIESMETRIC : SERIESNUMBER;
}

drillpick nearestdrill(const GageTable *const *tables, int n, const reading &r, int prefer)
{
	drillpick best = {-1, -1};
	for (int k = 0; k < n; k++) {
		if (tables[k]->count == 0)
			continue;
		int i = nearestrow(tables[k], r);
		int c = best.table < 0 ? -1
		                       : nearer(tables[k]->entry[i].size,
		                                tables[best.table]->entry[best.entry].size, r);
		if (c < 0 || (c == 0 && k == prefer))
			best = {k, i};
	}
	return best;
}

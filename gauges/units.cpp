// units.cpp: reading thicknesses and writing sizes. Numbers are read and written in the C
// locale, which gage never leaves, so '.' is the decimal point whatever the user's locale.
#include "gauges/units.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/echo.h"

constexpr int MAXDIGITS = 17; // significant digits that always read back as the same double
constexpr int INPLACES = 4;   // decimals of a size in inches, as the dialogue prints them

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

// digits -- skips a run of decimal digits; how many there were.
static int digits(const char **p)
{
	int n = 0;
	while (digit(**p)) {
		++*p;
		n++;
	}
	return n;
}

// unitof -- what follows the number: 'i' inches, 'm' millimetres, ' ' none, '\0' junk; and
// the areas: 'a' mm2, 'c' circular mils, 'k' thousands of them.
static char unitof(const char *p)
{
	while (*p == ' ' || *p == '\t')
		p++;
	static const struct {
		const char *word;
		char unit;
	} UNITS[] = {{"", ' '},     {"in", 'i'},   {"inch", 'i'},  {"inches", 'i'},
	             {"\"", 'i'},   {"mm", 'm'},   {"mm2", 'a'},   {"mm^2", 'a'},
	             {"sqmm", 'a'}, {"cmil", 'c'}, {"kcmil", 'k'}, {"mcm", 'k'}};
	for (const auto &u : UNITS)
		if (strcasecmp(p, u.word) == 0)
			return u.unit;
	return '\0';
}

// diameterof -- the diameter in inches of a round wire of an area in unit ('a', 'c', 'k');
// the roots are taken apart so that no square of a large area overflows.
static double diameterof(double area, char unit)
{
	constexpr double PI = 3.14159265358979323846;
	constexpr double MILSPERINCH = 1000;
	constexpr double CMILPERKCMIL = 1000;
	if (unit == 'a') // pi/4 d^2 = area, d in mm
		return std::sqrt(area) * std::sqrt(4 / PI) / MMPERINCH;
	if (unit == 'k')
		return std::sqrt(area) * std::sqrt(CMILPERKCMIL) / MILSPERINCH;
	return std::sqrt(area) / MILSPERINCH; // a circular mil is a one-mil circle
}

thickerr parsethick(const char *text, bool mm, double *inches)
{
	bool area = false;
	double v;
	thickerr e = parsewire(text, mm, &v, &area);
	if (e == THICKOK && area)
		return THICKAREA;
	if (e == THICKOK)
		*inches = v;
	return e;
}

thickerr parsewire(const char *text, bool mm, double *inches, bool *area)
{
	*area = false;
	const char *p = text;
	bool neg = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	const char *start = p;
	double v;
	bool nonzero = false; // a decimal's digits: not all zero
	int whole = digits(&p);
	// a mixed number, "1-1/8": whole inches and a fraction of one, as a rule and a tape say
	bool mixed = false;
	if (*p == '-' && whole > 0) {
		const char *num = p + 1;
		mixed = digits(&num) > 0 && *num == '/';
	}
	double wholein = 0; // the whole inches of a mixed number
	if (mixed) {
		wholein = std::strtod(start, nullptr); // strtod stops at the '-'
		start = ++p;
		whole = digits(&p);
	}
	if (*p == '/' && whole > 0) { // a fraction of two whole numbers
		p++;
		const char *den = p;
		if (digits(&p) == 0)
			return THICKNOTNUM;
		double d = std::strtod(den, nullptr);
		v = wholein + std::strtod(start, nullptr) / d; // strtod stops at the '/'
		if (d == 0)
			return THICKINF;
	} else {
		int frac = 0;
		if (*p == '.') {
			p++;
			frac = digits(&p);
		}
		if (whole + frac == 0)
			return THICKNOTNUM;
		if (*p == ',' && digit(p[1]))
			return THICKCOMMA;
		// a digit other than 0 makes a number that is not zero, however small
		for (const char *d = start; d < p && !nonzero; d++)
			nonzero = *d >= '1' && *d <= '9';
		const char *e = p;
		if (*e == 'e' || *e == 'E') { // an exponent only when digits follow
			e++;
			if (*e == '+' || *e == '-')
				e++;
			if (digits(&e) > 0)
				p = e;
		}
		v = std::strtod(start, nullptr); // reads exactly the text checked above
	}
	char unit = unitof(p);
	if (unit == '\0')
		return THICKNOTNUM;
	if (!std::isfinite(v))
		return THICKINF;
	if (neg && v != 0)
		return THICKNEG;
	*area = unit == 'a' || unit == 'c' || unit == 'k';
	bool inmm = !*area && (unit == 'm' || (unit == ' ' && mm && !mixed)); // mixed: inches
	if (v == 0 && !nonzero) // zero, or a fraction of zero
		return THICKZERO;
	if (inmm && (v > MAXTHICKMM || v < MINTHICKMM))
		return THICKRANGE;
	if (*area)
		v = diameterof(v, unit);
	else if (inmm)
		v /= MMPERINCH;
	if (!inmm && (v > MAXTHICK || v < MINTHICK))
		return THICKRANGE;
	*inches = v;
	return THICKOK;
}

std::string thickwhy(thickerr e, const char *text)
{
	std::string q = "\"" + echoed(text) + "\": ";
	switch (e) {
	case THICKOK:
		break;
	case THICKCOMMA: {
		std::string fixed = text;
		fixed[fixed.find(',')] = '.';
		return q + "a decimal comma; write " + echoed(fixed);
	}
	case THICKZERO:
		return q + "a thickness must be more than zero";
	case THICKNEG:
		return q + "a thickness cannot be negative";
	case THICKINF:
		return q + "not a finite thickness";
	case THICKAREA:
		return q + "an area: areas are for wire sizes; a sheet needs a thickness";
	case THICKRANGE:
		return q +
		       "outside every table: a thickness or diameter is from 0.000001 to 100 in "
		       "(0.0000254 to 2540 mm)";
	case THICKNOTNUM:
		return q + "not a thickness (a number or a fraction, then in, \" or mm)";
	}
	return q;
}

// placed -- prod x 10^scale, a whole number of units of 10^-places, as text with places
// decimals, rounded half away from zero; "-" first when negative and not zero.
static std::string placed(const std::string &prod, int scale, int places, bool negative)
{
	std::string units;
	if (scale >= 0) {
		units = prod + std::string(static_cast<std::size_t>(scale), '0');
	} else {
		std::size_t drop = static_cast<std::size_t>(-scale);
		bool up = false;
		if (drop <= prod.size()) {
			up = prod[prod.size() - drop] >= '5';
			units = prod.substr(0, prod.size() - drop);
		}
		// add the rounding to the kept digits
		for (std::size_t k = units.size(); up && k > 0; k--) {
			if (units[k - 1] == '9') {
				units[k - 1] = '0';
			} else {
				units[k - 1]++;
				up = false;
			}
		}
		if (up)
			units.insert(units.begin(), '1');
	}
	std::size_t lead = units.find_first_not_of('0');
	units = lead == std::string::npos ? "" : units.substr(lead);
	negative = negative && !units.empty();
	if (units.size() < static_cast<std::size_t>(places) + 1)
		units.insert(0, static_cast<std::size_t>(places) + 1 - units.size(), '0');
	if (places > 0)
		units.insert(units.size() - static_cast<std::size_t>(places), 1, '.');
	return negative ? "-" + units : units;
}

std::string intext(double inches)
{
	constexpr double NEARTIE = 1e-6; // of the 4th decimal: a size this near a tie may be one
	double scaled = inches * 10000;
	if (std::isfinite(inches) && std::fabs(scaled - std::floor(scaled) - 0.5) < NEARTIE) {
		// printf rounds the binary value, and an exact tie (1/32 is 0.03125) to even: the
		// charts round the decimal half up (0.0313), as is done here from the size's
		// shortest decimal.
		std::string sig;
		int exp10;
		shortestdigits(std::fabs(inches), &sig, &exp10);
		return placed(sig, exp10 - static_cast<int>(sig.size()) + 1 + INPLACES, INPLACES,
		              std::signbit(inches));
	}
	char buf[32];
	int n = std::snprintf(buf, sizeof buf, "%.4f", inches);
	if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf)
		return buf;
	std::string big(static_cast<std::size_t>(n) + 1, '\0'); // a size of 1e300, say
	std::snprintf(big.data(), big.size(), "%.4f", inches);
	big.resize(static_cast<std::size_t>(n));
	return big;
}

void shortestdigits(double v, std::string *sig, int *exp10)
{
	char buf[40];
	for (int p = 1; p <= MAXDIGITS; p++) {
		std::snprintf(buf, sizeof buf, "%.*e", p - 1, v);
		if (std::strtod(buf, nullptr) == v || p == MAXDIGITS)
			break;
	}
	sig->clear();
	const char *c = buf;
	for (; *c != 'e'; c++)
		if (digit(*c))
			sig->push_back(*c);
	*exp10 = static_cast<int>(std::strtol(c + 1, nullptr, 10)); // "e-02"
}

std::string mmtext(double inches, int places)
{
	if (!std::isfinite(inches)) {
		char buf[16];
		std::snprintf(buf, sizeof buf, "%.*f", places, inches);
		return buf;
	}
	std::string sig;
	int exp10;
	shortestdigits(std::fabs(inches), &sig, &exp10);
	// |inches| = sig x 10^(exp10 - len + 1); x 25.4 is sig x 254 x 10^(exp10 - len).
	std::string prod(sig.size() + 3, '0');
	int carry = 0;
	for (std::size_t k = 0; k < prod.size(); k++) {
		int d = k < sig.size() ? sig[sig.size() - 1 - k] - '0' : 0;
		int x = d * 254 + carry;
		prod[prod.size() - 1 - k] = static_cast<char>('0' + x % 10);
		carry = x / 10;
	}
	int scale = exp10 - static_cast<int>(sig.size()) + places; // prod x 10^scale, in units
	return placed(prod, scale, places, std::signbit(inches));
}

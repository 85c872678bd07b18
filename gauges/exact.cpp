// exact.cpp: decimals read into GMP's rationals, the few operations the figures use, and
// the two roundings they are printed with, each done once on the exact value.
#include "gauges/exact.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gauges/units.h"

constexpr std::size_t MAXDECIMAL = 400; // characters of a decimal text read: no constant
                                        // needs more, and a text has no need to be longer
constexpr int CONSTANTS = 64;           // constants kept once read; more are read each time
constexpr int FIXDIGITS = 18;           // fixtext's rounded values: at most this many digits

// pow10 -- 10^n, n >= 0, as a whole number.
static mpz_class pow10(int n)
{
	mpz_class r;
	mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(n));
	return r;
}

bool decimal(const char *text, exact *out)
{
	const char *p = text;
	bool neg = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	if (std::strlen(p) > MAXDECIMAL)
		return false;
	std::string digits;
	int places = -1;
	for (; (*p >= '0' && *p <= '9') || (*p == '.' && places < 0); p++) {
		if (*p == '.') {
			places = 0;
			continue;
		}
		digits.push_back(*p);
		if (places >= 0)
			places++;
	}
	if (*p != '\0' || digits.empty())
		return false;
	mpz_class num(digits, 10);
	exact r(num, pow10(places < 0 ? 0 : places));
	r.canonicalize();
	*out = neg ? exact(-r) : r;
	return true;
}

// A decimal text taken apart: its sign, and its digits before and after the point without
// the zeros that say nothing (leading, trailing).
struct decimalparts {
	bool neg = false;
	std::string whole, frac;
};

static bool partsof(const char *text, decimalparts *d)
{
	const char *p = text;
	d->neg = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	if (std::strlen(p) > MAXDECIMAL)
		return false;
	const char *start = p;
	while (*p >= '0' && *p <= '9')
		p++;
	d->whole.assign(start, p);
	if (*p == '.') {
		const char *f = ++p;
		while (*p >= '0' && *p <= '9')
			p++;
		d->frac.assign(f, p);
	}
	if (*p != '\0' || (d->whole.empty() && d->frac.empty()))
		return false;
	d->whole.erase(0, std::min(d->whole.find_first_not_of('0'), d->whole.size()));
	std::size_t last = d->frac.find_last_not_of('0');
	d->frac.erase(last == std::string::npos ? 0 : last + 1);
	if (d->whole.empty() && d->frac.empty())
		d->neg = false; // -0 is 0
	return true;
}

bool decimalform(const char *text)
{
	decimalparts d;
	return partsof(text, &d);
}

// magnitude -- |a| against |b|: the longer whole part is the larger, then digit by digit.
static int magnitude(const decimalparts &a, const decimalparts &b)
{
	if (a.whole.size() != b.whole.size())
		return a.whole.size() < b.whole.size() ? -1 : 1;
	int c = a.whole.compare(b.whole);
	if (c == 0)
		c = a.frac.compare(b.frac); // no trailing zeros: a prefix is the smaller
	return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool comparedecimals(const char *a, const char *b, int *order)
{
	decimalparts x, y;
	if (!partsof(a, &x) || !partsof(b, &y))
		return false;
	if (x.neg != y.neg)
		*order = x.neg ? -1 : 1;
	else
		*order = x.neg ? -magnitude(x, y) : magnitude(x, y);
	return true;
}

bool ofdouble(double v, exact *out)
{
	if (!std::isfinite(v))
		return false;
	std::string sig;
	int exp10;
	shortestdigits(std::fabs(v), &sig, &exp10);
	int shift = exp10 - static_cast<int>(sig.size()) + 1; // v = sig x 10^shift
	mpz_class num(sig, 10);
	exact r;
	if (shift >= 0)
		r = exact(num * pow10(shift));
	else
		r = exact(num, pow10(-shift));
	r.canonicalize();
	*out = std::signbit(v) ? exact(-r) : r;
	return true;
}

exact constant(const char *text)
{
	// The same few constants are asked for in every figure of every row: read each once.
	static struct {
		std::string text;
		exact value;
	} known[CONSTANTS];
	static int nknown = 0;
	for (int i = 0; i < nknown; i++)
		if (known[i].text == text)
			return known[i].value;
	exact r;
	if (!decimal(text, &r))
		std::abort(); // a constant of the program's own that is no decimal: a bug
	if (nknown < CONSTANTS) {
		known[nknown].text = text;
		known[nknown++].value = r;
	}
	return r;
}

exact mul(const exact &a, const exact &b)
{
	return a * b;
}

exact quot(const exact &a, const exact &b)
{
	return a / b;
}

exact sum(const exact &a, const exact &b)
{
	return a + b;
}

exact diff(const exact &a, const exact &b)
{
	return a - b;
}

bool iszero(const exact &a)
{
	return sgn(a) == 0;
}

bool isneg(const exact &a)
{
	return sgn(a) < 0;
}

exact absval(const exact &a)
{
	return abs(a);
}

int compare(const exact &a, const exact &b)
{
	int c = cmp(a, b);
	return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// halfup -- x (x >= 0) rounded half up to a whole number: floor(x + 1/2).
static mpz_class halfup(const exact &x)
{
	mpz_class twice = 2 * x.get_num() + x.get_den(), r;
	mpz_fdiv_q(r.get_mpz_t(), twice.get_mpz_t(), mpz_class(2 * x.get_den()).get_mpz_t());
	return r;
}

// scaled -- x x 10^k.
static exact scaled(const exact &x, int k)
{
	exact r = k >= 0 ? exact(x * exact(pow10(k))) : exact(x / exact(pow10(-k)));
	return r;
}

std::string sigtext(const exact &a, int sig)
{
	if (sgn(a) == 0)
		return "0";
	exact x = abs(a);
	mpz_class lo = pow10(sig - 1), hi = pow10(sig);
	// x x 10^k is in [10^(sig-1), 10^sig): estimated from the sizes in bits, then settled
	constexpr double LOG10OF2 = 0.30102999566398120; // decimal digits per bit
	long bits = static_cast<long>(mpz_sizeinbase(x.get_num_mpz_t(), 2)) -
	            static_cast<long>(mpz_sizeinbase(x.get_den_mpz_t(), 2));
	int k = sig - 1 - static_cast<int>(std::floor(static_cast<double>(bits) * LOG10OF2));
	exact s = scaled(x, k);
	while (s < exact(lo))
		s = scaled(x, ++k);
	while (s >= exact(hi))
		s = scaled(x, --k);
	mpz_class n = halfup(s);
	if (n == hi) { // 9999.5 went up to 10000
		n = lo;
		k--;
	}
	std::string digits = n.get_str();
	std::string text;
	if (k <= 0) {
		text = digits + std::string(static_cast<std::size_t>(-k), '0');
	} else if (k >= sig) {
		text = "0." + std::string(static_cast<std::size_t>(k - sig), '0') + digits;
	} else {
		std::size_t whole = static_cast<std::size_t>(sig - k);
		text = digits.substr(0, whole) + "." + digits.substr(whole);
	}
	return sgn(a) < 0 ? "-" + text : text;
}

std::string fixtext(const exact &a, int places)
{
	exact s = scaled(abs(a), places);
	if (s >= exact(pow10(FIXDIGITS)))
		return "";
	mpz_class n = halfup(s);
	std::string digits = n.get_str();
	if (digits.size() < static_cast<std::size_t>(places) + 1)
		digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
	if (places > 0)
		digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
	return (sgn(a) < 0 && n != 0 ? "-" : "+") + digits;
}

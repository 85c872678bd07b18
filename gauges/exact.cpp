// exact.cpp: whole numbers of any size by schoolbook arithmetic on 32-bit limbs, and the
// rationals and roundings built on them. Small by design: the figures of one chart row need
// numbers of a few hundred digits at most, multiplied and compared, never divided.
#include "gauges/exact.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gauges/units.h"

constexpr std::uint64_t LIMBBASE = 1ULL << 32;
constexpr double LOG10OF2 = 0.30102999566398120; // decimal digits per bit
constexpr std::size_t MAXDECIMAL = 400; // characters of a decimal text read: the work grows
                                        // as their square, and no constant needs more
constexpr int CONSTANTS = 64;           // constants kept once read; more are read each time
constexpr std::uint64_t FIXLIMIT = 1000000000000000000ULL; // 10^18: fixtext's values fit 64 bits

static void trimbig(bignum *a)
{
	while (!a->limb.empty() && a->limb.back() == 0)
		a->limb.pop_back();
}

static bignum ofuint(std::uint64_t v)
{
	bignum b;
	while (v != 0) {
		b.limb.push_back(static_cast<std::uint32_t>(v % LIMBBASE));
		v /= LIMBBASE;
	}
	return b;
}

static bool zerobig(const bignum &a)
{
	return a.limb.empty();
}

// muladd -- a x m + c, for small m and c.
static bignum muladd(const bignum &a, std::uint32_t m, std::uint32_t c)
{
	bignum r;
	r.limb.reserve(a.limb.size() + 1);
	std::uint64_t carry = c;
	for (std::uint32_t l : a.limb) {
		std::uint64_t x = static_cast<std::uint64_t>(l) * m + carry;
		r.limb.push_back(static_cast<std::uint32_t>(x % LIMBBASE));
		carry = x / LIMBBASE;
	}
	if (carry != 0)
		r.limb.push_back(static_cast<std::uint32_t>(carry));
	trimbig(&r);
	return r;
}

static bignum mulbig(const bignum &a, const bignum &b)
{
	bignum r;
	if (zerobig(a) || zerobig(b))
		return r;
	r.limb.assign(a.limb.size() + b.limb.size(), 0);
	for (std::size_t i = 0; i < a.limb.size(); i++) {
		std::uint64_t carry = 0;
		for (std::size_t j = 0; j < b.limb.size(); j++) {
			std::uint64_t x = static_cast<std::uint64_t>(a.limb[i]) * b.limb[j] +
			                  r.limb[i + j] + carry;
			r.limb[i + j] = static_cast<std::uint32_t>(x % LIMBBASE);
			carry = x / LIMBBASE;
		}
		for (std::size_t k = i + b.limb.size(); carry != 0; k++) {
			std::uint64_t x = r.limb[k] + carry;
			r.limb[k] = static_cast<std::uint32_t>(x % LIMBBASE);
			carry = x / LIMBBASE;
		}
	}
	trimbig(&r);
	return r;
}

static int cmpbig(const bignum &a, const bignum &b)
{
	if (a.limb.size() != b.limb.size())
		return a.limb.size() < b.limb.size() ? -1 : 1;
	for (std::size_t i = a.limb.size(); i > 0; i--)
		if (a.limb[i - 1] != b.limb[i - 1])
			return a.limb[i - 1] < b.limb[i - 1] ? -1 : 1;
	return 0;
}

static bignum addbig(const bignum &a, const bignum &b)
{
	bignum r;
	std::uint64_t carry = 0;
	std::size_t n = a.limb.size() > b.limb.size() ? a.limb.size() : b.limb.size();
	r.limb.reserve(n + 1);
	for (std::size_t i = 0; i < n; i++) {
		std::uint64_t x = carry;
		x += i < a.limb.size() ? a.limb[i] : 0;
		x += i < b.limb.size() ? b.limb[i] : 0;
		r.limb.push_back(static_cast<std::uint32_t>(x % LIMBBASE));
		carry = x / LIMBBASE;
	}
	if (carry != 0)
		r.limb.push_back(static_cast<std::uint32_t>(carry));
	return r;
}

// subbig -- a - b, for a >= b.
static bignum subbig(const bignum &a, const bignum &b)
{
	bignum r;
	r.limb.reserve(a.limb.size());
	std::int64_t borrow = 0;
	for (std::size_t i = 0; i < a.limb.size(); i++) {
		std::int64_t x = static_cast<std::int64_t>(a.limb[i]) - borrow -
		                 (i < b.limb.size() ? static_cast<std::int64_t>(b.limb[i]) : 0);
		borrow = x < 0 ? 1 : 0;
		if (x < 0)
			x += static_cast<std::int64_t>(LIMBBASE);
		r.limb.push_back(static_cast<std::uint32_t>(x));
	}
	trimbig(&r);
	return r;
}

static bignum pow10big(int n)
{
	bignum r = ofuint(1);
	for (; n >= 9; n -= 9)
		r = muladd(r, 1000000000U, 0);
	for (; n > 0; n--)
		r = muladd(r, 10, 0);
	return r;
}

static int bits(const bignum &a)
{
	if (a.limb.empty())
		return 0;
	int n = static_cast<int>(a.limb.size() - 1) * 32;
	for (std::uint32_t top = a.limb.back(); top != 0; top >>= 1)
		n++;
	return n;
}

bool decimal(const char *text, exact *out)
{
	exact r;
	const char *p = text;
	r.neg = *p == '-';
	if (*p == '-' || *p == '+')
		p++;
	int digits = 0, places = -1;
	if (std::strlen(p) > MAXDECIMAL)
		return false;
	for (; (*p >= '0' && *p <= '9') || (*p == '.' && places < 0); p++) {
		if (*p == '.') {
			places = 0;
			continue;
		}
		r.num = muladd(r.num, 10, static_cast<std::uint32_t>(*p - '0'));
		digits++;
		if (places >= 0)
			places++;
	}
	if (*p != '\0' || digits == 0)
		return false;
	r.den = pow10big(places < 0 ? 0 : places);
	r.neg = r.neg && !zerobig(r.num);
	*out = r;
	return true;
}

bool ofdouble(double v, exact *out)
{
	if (!std::isfinite(v))
		return false;
	std::string sig;
	int exp10;
	shortestdigits(std::fabs(v), &sig, &exp10);
	std::string text = sig;
	int shift = exp10 - static_cast<int>(sig.size()) + 1; // v = sig x 10^shift
	if (!decimal(text.c_str(), out))
		return false;
	if (shift >= 0)
		out->num = mulbig(out->num, pow10big(shift));
	else
		out->den = pow10big(-shift);
	out->neg = std::signbit(v) && !zerobig(out->num);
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
	exact r;
	r.num = mulbig(a.num, b.num);
	r.den = mulbig(a.den, b.den);
	r.neg = a.neg != b.neg && !zerobig(r.num);
	return r;
}

exact quot(const exact &a, const exact &b)
{
	exact r;
	r.num = mulbig(a.num, b.den);
	r.den = mulbig(a.den, b.num);
	r.neg = a.neg != b.neg && !zerobig(r.num);
	return r;
}

exact sum(const exact &a, const exact &b)
{
	bignum x = mulbig(a.num, b.den), y = mulbig(b.num, a.den);
	exact r;
	r.den = mulbig(a.den, b.den);
	if (a.neg == b.neg) {
		r.num = addbig(x, y);
		r.neg = a.neg;
	} else if (cmpbig(x, y) >= 0) {
		r.num = subbig(x, y);
		r.neg = a.neg;
	} else {
		r.num = subbig(y, x);
		r.neg = b.neg;
	}
	trimbig(&r.num);
	r.neg = r.neg && !zerobig(r.num);
	return r;
}

exact diff(const exact &a, const exact &b)
{
	exact nb = b;
	nb.neg = !b.neg && !zerobig(b.num);
	return sum(a, nb);
}

bool iszero(const exact &a)
{
	return zerobig(a.num);
}

int compare(const exact &a, const exact &b)
{
	exact d = diff(a, b);
	if (iszero(d))
		return 0;
	return d.neg ? -1 : 1;
}

// Scaled by 10^k: a x 10^k = top / bottom, both whole.
struct scaled {
	bignum top, bottom;
};

static scaled scale(const exact &a, int k)
{
	return {k > 0 ? mulbig(a.num, pow10big(k)) : a.num,
	        k < 0 ? mulbig(a.den, pow10big(-k)) : a.den};
}

// below -- whether top / bottom < n.
static bool below(const scaled &s, std::uint64_t n)
{
	if (n < LIMBBASE)
		return cmpbig(s.top, muladd(s.bottom, static_cast<std::uint32_t>(n), 0)) < 0;
	return cmpbig(s.top, mulbig(s.bottom, ofuint(n))) < 0;
}

// rounded -- top / bottom rounded half up to a whole number, for a quotient below limit.
static std::uint64_t rounded(const scaled &s, std::uint64_t limit)
{
	std::uint64_t lo = 0, hi = limit; // floor(top / bottom) is in [lo, hi)
	while (hi - lo > 1) {
		std::uint64_t mid = lo + (hi - lo) / 2;
		if (below(s, mid))
			hi = mid;
		else
			lo = mid;
	}
	// half up: top / bottom >= lo + 1/2, that is 2 top >= (2 lo + 1) bottom
	bignum twice = muladd(s.top, 2, 0);
	if (cmpbig(twice, mulbig(s.bottom, ofuint(2 * lo + 1))) >= 0)
		lo++;
	return lo;
}

std::string sigtext(const exact &a, int sig)
{
	if (iszero(a))
		return "0";
	std::uint64_t lo = 1, hi;
	for (int i = 1; i < sig; i++)
		lo *= 10;
	hi = lo * 10;
	// a x 10^k is in [10^(sig-1), 10^sig): estimated from the sizes in bits, then settled
	int k = sig - 1 - static_cast<int>(std::floor((bits(a.num) - bits(a.den)) * LOG10OF2));
	scaled s = scale(a, k);
	while (below(s, lo))
		s = scale(a, ++k);
	while (!below(s, hi))
		s = scale(a, --k);
	std::uint64_t n = rounded(s, hi);
	if (n == hi) { // 9999.5 went up to 10000
		n = lo;
		k--;
	}
	std::string digits = std::to_string(n);
	std::string text;
	if (k <= 0) {
		text = digits + std::string(static_cast<std::size_t>(-k), '0');
	} else if (k >= sig) {
		text = "0." + std::string(static_cast<std::size_t>(k - sig), '0') + digits;
	} else {
		std::size_t whole = static_cast<std::size_t>(sig - k);
		text = digits.substr(0, whole) + "." + digits.substr(whole);
	}
	return a.neg ? "-" + text : text;
}

std::string fixtext(const exact &a, int places)
{
	scaled s = scale(a, places);
	if (!below(s, FIXLIMIT))
		return "";
	std::uint64_t n = rounded(s, FIXLIMIT);
	std::string digits = std::to_string(n);
	if (digits.size() < static_cast<std::size_t>(places) + 1)
		digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
	if (places > 0)
		digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
	return (a.neg && n != 0 ? "-" : "+") + digits;
}

// nearer.cpp: a typed thickness read again as an exact number (or, for a circular-mil area,
// an exact square root), and two distances from it compared without rounding. Doubles
// decide wherever the two distances differ by far more than their rounding can move them.
#include "gauges/nearer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include <strings.h>

#include "gauges/exact.h"
#include "gauges/figures.h"

constexpr double AGREE = 1e-9; // relative: how near the exact value must come to
                               // parsewire's, or the text is read some other way
// CLEARLY, relative to the largest of the sizes and the reading: two distances, or a reading
// and a midpoint, that differ by more are ordered in doubles as they are exactly. The exact
// reading lies within AGREE of its double (targetof checks it); a stored size within half an
// ulp (1.1e-16) of its decimal, and a difference or a midpoint of them is rounded once more:
// the errors add to at most 2 AGREE and a few ulp. A near tie falls to the exact values, so
// the bound costs only how often that happens, and decimals that tie tie exactly anyway.
constexpr double CLEARLY = 3 * AGREE;
constexpr std::size_t KEPTSIZES = 4096; // stored sizes kept as exact values, at most
constexpr std::size_t MAXTEXT = 400;    // characters of a number read exactly
constexpr std::size_t MAXEXPONENT = 3;  // digits of an exponent: a double has no more

// What the reading's exact value is.
struct target {
	bool root = false; // t = sqrt(q), q > 0; else t = q
	bool area = false; // the diameter of a cross-section, not a thickness
	bool read = false; // q is the text's value, not the shortest decimal of its double
	exact q;
};

enum unitkind { UNONE, UINCH, UMM, UMM2, UCMIL, UKCMIL, UJUNK };

// unitword -- the unit after the number, as parsewire knows them.
static unitkind unitword(const char *p)
{
	while (*p == ' ' || *p == '\t')
		p++;
	static const struct {
		const char *word;
		unitkind unit;
	} UNITS[] = {{"", UNONE},    {"in", UINCH},   {"inch", UINCH},   {"inches", UINCH},
	             {"\"", UINCH},  {"mm", UMM},     {"mm2", UMM2},     {"mm^2", UMM2},
	             {"sqmm", UMM2}, {"cmil", UCMIL}, {"kcmil", UKCMIL}, {"mcm", UKCMIL}};
	for (const auto &u : UNITS)
		if (strcasecmp(p, u.word) == 0)
			return u.unit;
	return UJUNK;
}

static std::size_t digitrun(const char *p)
{
	return std::strspn(p, "0123456789");
}

// Rationals and integers the readers below work in, kept from reading to reading: GMP
// reuses their limbs, so a near tie of a long input takes no memory from the heap.
struct scratch {
	mpz_class a, b, c;
	exact q;
};

static scratch &work()
{
	static scratch w;
	return w;
}

// setint -- z = the n decimal digits at p (n >= 1, at most MAXTEXT).
static void setint(mpz_class *z, const char *p, std::size_t n)
{
	char digits[MAXTEXT + 1];
	std::memcpy(digits, p, n);
	digits[n] = '\0';
	mpz_set_str(z->get_mpz_t(), digits, 10);
}

// setdecimal -- v = the plain decimal of n characters at p: digits with at most one '.'.
static void setdecimal(exact *v, const char *p, std::size_t n)
{
	char digits[MAXTEXT + 1];
	std::size_t k = 0;
	unsigned long places = 0;
	bool point = false;
	for (std::size_t i = 0; i < n; i++) {
		if (p[i] == '.') {
			point = true;
			continue;
		}
		digits[k++] = p[i];
		places += point ? 1 : 0;
	}
	digits[k] = '\0';
	scratch &w = work();
	mpz_set_str(w.a.get_mpz_t(), digits, 10);
	mpz_ui_pow_ui(w.b.get_mpz_t(), 10, places);
	mpq_set_num(v->get_mpq_t(), w.a.get_mpz_t());
	mpq_set_den(v->get_mpq_t(), w.b.get_mpz_t());
	mpq_canonicalize(v->get_mpq_t());
}

// number -- the number at the start of text: whole/whole, whole-whole/whole (1-1/8), or a
// decimal with an optional exponent; *end after it. False for anything else. The text is
// at most MAXTEXT characters (targetof checks).
static bool number(const char *text, exact *v, const char **end)
{
	const char *p = text;
	if (*p == '+')
		p++;
	std::size_t whole = digitrun(p);
	scratch &w = work();
	if (whole > 0 && (p[whole] == '/' || p[whole] == '-')) { // a fraction, or a mixed number
		const char *num = p;
		std::size_t numlen = whole;
		const char *n = p + whole + 1;
		std::size_t nd = digitrun(n);
		bool mixed = p[whole] == '-';
		if (mixed) { // 1-1/8: whole, then a fraction
			if (nd == 0 || n[nd] != '/')
				return false;
			setint(&w.c, p, whole); // the whole part
			num = n;
			numlen = nd;
			n += nd + 1;
			nd = digitrun(n);
		}
		if (nd == 0)
			return false;
		setint(&w.b, n, nd);
		if (sgn(w.b) == 0)
			return false;
		setint(&w.a, num, numlen);
		if (mixed) // (whole x den + num) / den
			mpz_addmul(w.a.get_mpz_t(), w.c.get_mpz_t(), w.b.get_mpz_t());
		mpq_set_num(v->get_mpq_t(), w.a.get_mpz_t());
		mpq_set_den(v->get_mpq_t(), w.b.get_mpz_t());
		mpq_canonicalize(v->get_mpq_t());
		*end = n + nd;
		return true;
	}
	std::size_t frac = p[whole] == '.' ? digitrun(p + whole + 1) : 0;
	const char *e = p + whole + (p[whole] == '.' ? 1 + frac : 0);
	if (whole + frac == 0)
		return false;
	setdecimal(v, p, static_cast<std::size_t>(e - p));
	if (*e == 'e' || *e == 'E') { // an exponent only when digits follow, as parsewire reads it
		const char *x = e + 1;
		bool down = *x == '-';
		if (*x == '+' || *x == '-')
			x++;
		std::size_t xd = digitrun(x);
		if (xd > 0 && xd <= MAXEXPONENT) {
			long shift = std::strtol(x, nullptr, 10); // stops after the digits counted
			mpz_ui_pow_ui(w.a.get_mpz_t(), 10, static_cast<unsigned long>(shift));
			mpq_set_z(w.q.get_mpq_t(), w.a.get_mpz_t());
			if (down)
				mpq_div(v->get_mpq_t(), v->get_mpq_t(), w.q.get_mpq_t());
			else
				mpq_mul(v->get_mpq_t(), v->get_mpq_t(), w.q.get_mpq_t());
			e = x + xd;
		} else if (xd > 0) {
			return false; // an exponent past any gauge: left to the doubles
		}
	}
	*end = e;
	return true;
}

// divide -- *q = v / the constant text, in place.
static void divide(exact *q, const exact &v, const char *text)
{
	static exact c; // the constants are few: read again, into kept limbs
	setdecimal(&c, text, std::strlen(text));
	mpq_div(q->get_mpq_t(), v.get_mpq_t(), c.get_mpq_t());
}

// areadiameter -- the diameter in inches of a round wire of mm2 square millimetres, to
// AREADIGITS significant digits, half up: pi/4 d^2 = area, d in mm.
static exact areadiameter(const exact &mm2, double estimate)
{
	exact inch = constant("25.4");
	exact square = mm2 * 4 / (constant(PIDIGITS) * inch * inch); // d^2, in2
	int k = AREADIGITS - 1 - static_cast<int>(std::floor(std::log10(estimate)));
	mpz_class lo, hi, n;
	mpz_ui_pow_ui(lo.get_mpz_t(), 10, AREADIGITS - 1);
	hi = lo * 10;
	for (int tries = 0; tries < 4; tries++) { // the estimate is off by a digit at most
		// n = sqrt(square) x 10^k rounded half up: s = floor of the root, then s + 1 when
		// square x 10^2k >= (s + 1/2)^2, i.e. 4x >= 4 s^2 + 4 s + 1
		mpz_class p10;
		mpz_ui_pow_ui(p10.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(k)));
		exact x = k >= 0 ? exact(square * p10 * p10) : exact(square / p10 / p10);
		mpz_class fl = x.get_num() / x.get_den();
		mpz_class s = sqrt(fl);
		n = 4 * x >= exact(4 * s * s + 4 * s + 1) ? mpz_class(s + 1) : s;
		if (s < lo)
			k++;
		else if (s >= hi)
			k--;
		else
			break; // n may be 10^AREADIGITS, rounded up: the same value
	}
	mpz_class p10;
	mpz_ui_pow_ui(p10.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(k)));
	return k >= 0 ? exact(exact(n) / exact(p10)) : exact(exact(n) * exact(p10));
}

// targetof -- the reading's exact value; false when its text is not one read here.
static bool targetof(const reading &r, target *t)
{
	if (std::strlen(r.text) > MAXTEXT || !(r.inches > 0) || !std::isfinite(r.inches))
		return false;
	static exact v; // kept, as the readers' scratch
	const char *end;
	if (!number(r.text, &v, &end) || sgn(v) <= 0)
		return false;
	switch (unitword(end)) {
	case UNONE:
		if (r.mm)
			divide(&t->q, v, "25.4");
		else
			t->q = v;
		break;
	case UINCH:
		t->q = v;
		break;
	case UMM:
		divide(&t->q, v, "25.4");
		break;
	case UCMIL: // a circular mil is a one-mil circle: d^2 = cmil / 10^6 in2
		t->root = true;
		divide(&t->q, v, "1000000");
		break;
	case UKCMIL:
		t->root = true;
		divide(&t->q, v, "1000");
		break;
	case UMM2:
		t->area = true;
		t->q = areadiameter(v, r.inches);
		break;
	case UJUNK:
		return false;
	}
	// the same number parsewire read, or this reader does not know the text's form
	double d = t->root ? std::sqrt(t->q.get_d()) : t->q.get_d();
	return std::fabs(d - r.inches) <= AGREE * r.inches;
}

// readingof -- the reading's exact value, made once for all the comparisons with one text.
static const target &readingof(const reading &r)
{
	static std::string text; // the last reading's: a text is compared with many sizes
	static bool mm = false;
	static double inches = 0;
	static target last;
	if (text == r.text && mm == r.mm && inches == r.inches)
		return last;
	text = r.text;
	mm = r.mm;
	inches = r.inches;
	last.root = last.area = false; // its q keeps its limbs
	last.read = targetof(r, &last);
	if (!last.read) {
		last.root = false;
		if (!ofdouble(r.inches, &last.q))
			last.q = 0;
	}
	return last;
}

// side -- the sign of m - t.
static int side(const exact &m, const target &t)
{
	if (!t.root)
		return compare(m, t.q);
	if (sgn(m) <= 0)
		return -1;
	static exact square; // kept: its limbs are reused, not allocated, from tie to tie
	mpq_mul(square.get_mpq_t(), m.get_mpq_t(), m.get_mpq_t());
	return compare(square, t.q); // both sides positive: compare their squares
}

// sizeexact -- a stored size as its shortest decimal, kept for the run: the same few sizes
// meet in every near tie, and making one costs a snprintf and a strtod or more. False for
// an infinity or a NaN.
static const exact *sizeexact(double v)
{
	static std::unordered_map<double, exact> kept;
	static exact scratch; // once KEPTSIZES are kept: made each time
	if (!std::isfinite(v))
		return nullptr;
	auto it = kept.find(v);
	if (it != kept.end())
		return &it->second;
	exact *e = kept.size() < KEPTSIZES ? &kept[v] : &scratch;
	ofdouble(v, e);
	return e;
}

// midside -- the sign of (x + y) / 2 - t.
static int midside(const exact &x, const exact &y, const target &t)
{
	static exact mid; // kept, as side's square
	mpq_add(mid.get_mpq_t(), x.get_mpq_t(), y.get_mpq_t());
	mpq_div_2exp(mid.get_mpq_t(), mid.get_mpq_t(), 1);
	return side(mid, t);
}

// exactorder -- nearer's answer from the exact values of a and b, or from the doubles when
// one of them has none.
static int exactorder(double a, double b, const reading &r)
{
	const exact *x = sizeexact(a), *y = x != nullptr ? sizeexact(b) : nullptr;
	if (x == nullptr || y == nullptr) {
		double da = std::fabs(a - r.inches), db = std::fabs(b - r.inches);
		return da < db ? -1 : da > db ? 1 : 0;
	}
	// |x - t|^2 - |y - t|^2 = (x - y)(x + y - 2t): the sign of x - y times that of the
	// midpoint less t
	int c = compare(*x, *y);
	if (c == 0)
		return 0;
	return c * midside(*x, *y, readingof(r));
}

bool exactvalue(const reading &r, exact *v)
{
	static target t; // kept, as readingof's
	t.root = t.area = false;
	if (!targetof(r, &t) || t.root || t.area)
		return false;
	*v = t.q;
	return true;
}

int nearer(double a, double b, const reading &r)
{
	if (a == b)
		return 0;
	double da = std::fabs(a - r.inches), db = std::fabs(b - r.inches);
	double scale = std::max(std::max(std::fabs(a), std::fabs(b)), std::fabs(r.inches));
	if (std::fabs(da - db) > CLEARLY * scale)
		return da < db ? -1 : 1;
	return exactorder(a, b, r);
}

int beside(const exact &v, const reading &r)
{
	return side(v, readingof(r));
}

int nearerexact(double a, double b, const reading &r)
{
	return a == b ? 0 : exactorder(a, b, r);
}

int nearestrow(const GageTable *t, const reading &r)
{
	int best = 0;
	for (int i = 1; i < t->count; i++)
		if (nearer(t->entry[i].size, t->entry[best].size, r) < 0) // a tie keeps the earlier
			best = i;
	return best;
}

int nearestexact(const GageTable *t, const reading &r)
{
	int best = 0;
	for (int i = 1; i < t->count; i++)
		if (nearerexact(t->entry[i].size, t->entry[best].size, r) < 0)
			best = i;
	return best;
}

void indexof(const GageTable *t, nearindex *x)
{
	*x = nearindex{};
	x->t = t;
}

// build -- x's index of its table.
static void build(nearindex *x)
{
	const GageTable *t = x->t;
	x->built = true;
	std::vector<int> order;
	for (int i = 0; i < t->count; i++) {
		x->linear = x->linear || !std::isfinite(t->entry[i].size);
		order.push_back(i);
	}
	if (x->linear)
		return;
	std::stable_sort(order.begin(), order.end(), [t](int a, int b) {
		return t->entry[a].size < t->entry[b].size; // equal sizes keep the first first
	});
	for (int i : order) {
		double v = t->entry[i].size;
		if (!x->v.empty() && x->v.back() == v)
			continue;
		if (!x->v.empty())
			x->mid.push_back(x->v.back() + (v - x->v.back()) / 2);
		x->v.push_back(v);
		x->first.push_back(i);
	}
	x->ex.resize(x->v.size());
	x->known.assign(x->v.size(), 0);
}

// valueof -- x.v[i] as an exact decimal, made the first time a near tie needs it.
static const exact &valueof(nearindex *x, std::size_t i)
{
	if (x->known[i] == 0) {
		ofdouble(x->v[i], &x->ex[i]); // finite: an index of other sizes is linear
		x->known[i] = 1;
	}
	return x->ex[i];
}

int nearestin(nearindex *xp, const reading &r)
{
	if (!xp->built && xp->asked < INDEXAFTER) {
		xp->asked++;
		return nearestrow(xp->t, r);
	}
	if (!xp->built)
		build(xp);
	const nearindex &x = *xp;
	if (x.linear)
		return nearestrow(x.t, r);
	std::size_t n = x.v.size();
	if (n == 0)
		return 0;
	double in = r.inches;
	// j: the reading's cell in doubles, mid[j - 1] < in <= mid[j]
	auto j = static_cast<std::size_t>(std::lower_bound(x.mid.begin(), x.mid.end(), in) -
	                                  x.mid.begin());
	auto near = [&x, in](std::size_t m) {
		double scale = std::max(std::fabs(x.v[m + 1]), std::fabs(in));
		return !(std::fabs(in - x.mid[m]) > CLEARLY * scale);
	};
	if (!(j > 0 && near(j - 1)) && !(j + 1 < n && near(j)))
		return x.first[j];
	// A near tie: walk to the exact cell; on a midpoint the first of its two entries.
	const target &t = readingof(r);
	while (j > 0) {
		int s = midside(valueof(xp, j - 1), valueof(xp, j), t);
		if (s == 0)
			return std::min(x.first[j - 1], x.first[j]);
		if (s < 0)
			break;
		j--; // the reading is below the midpoint: the smaller size is nearer
	}
	while (j + 1 < n) {
		int s = midside(valueof(xp, j), valueof(xp, j + 1), t);
		if (s == 0)
			return std::min(x.first[j], x.first[j + 1]);
		if (s > 0)
			break;
		j++;
	}
	return x.first[j];
}

bool fixdiff(double size, double inches, double factor, int places, std::string *text)
{
	constexpr double MAXCOUNT = 1e15; // the rounded count stays exact in a double
	double scale = factor;
	for (int i = 0; i < places; i++)
		scale *= 10;
	double x = std::fabs(size - inches) * scale;
	// what the doubles may be off by, scaled as x is: the reading's exact value within
	// AGREE of its double, the size and each operation within an ulp or two
	double err = CLEARLY * std::max(std::fabs(size), std::fabs(inches)) * scale;
	double whole = std::floor(x);
	if (!(x < MAXCOUNT) || std::fabs(x - whole - 0.5) <= err || places > 9)
		return false;
	auto n = static_cast<unsigned long long>(whole) + (x - whole > 0.5 ? 1 : 0);
	char digits[24];
	int len = 0;
	do {
		digits[len++] = static_cast<char>('0' + n % 10);
		n /= 10;
	} while (n > 0 || len < places + 1);
	text->clear();
	text->push_back(size < inches && !(x - whole < 0.5 && whole == 0) ? '-' : '+');
	for (int i = len - 1; i >= 0; i--) {
		text->push_back(digits[i]);
		if (i == places && places > 0)
			text->push_back('.');
	}
	return true;
}

bool fixnear(double size, const reading &r, double factor, int places, std::string *text)
{
	const target &t = readingof(r);
	const exact *s = sizeexact(size);
	double scale = factor;
	for (int i = 0; i < places; i++)
		scale *= 10;
	double x = std::fabs(size - r.inches) * scale;
	if (!t.read || t.root || t.area || s == nullptr || !(x < 1e15) || places > 9)
		return false;
	// Only the rounding of x's half is in doubt (fixdiff settled the rest): whole is
	// floor(x) for certain, and the exact |d| x scale decides whether it goes up.
	auto whole = static_cast<unsigned long long>(std::floor(x));
	static exact d, k, half;
	static mpz_class z;
	mpq_sub(d.get_mpq_t(), s->get_mpq_t(), t.q.get_mpq_t());
	int sign = sgn(d);
	mpz_set_ui(z.get_mpz_t(), 10);
	mpz_pow_ui(z.get_mpz_t(), z.get_mpz_t(), static_cast<unsigned long>(places));
	mpq_set_z(k.get_mpq_t(), z.get_mpz_t());
	if (factor != 1) { // 25.4 = 127/5, exactly
		mpz_mul_ui(z.get_mpz_t(), z.get_mpz_t(), 127);
		mpq_set_z(k.get_mpq_t(), z.get_mpz_t());
		mpz_set_ui(z.get_mpz_t(), 5);
		mpq_set_den(k.get_mpq_t(), z.get_mpz_t());
		mpq_canonicalize(k.get_mpq_t());
	}
	mpq_mul(d.get_mpq_t(), d.get_mpq_t(), k.get_mpq_t());
	mpq_abs(d.get_mpq_t(), d.get_mpq_t());
	mpz_set_ui(z.get_mpz_t(), static_cast<unsigned long>(2 * whole + 1));
	mpq_set_z(half.get_mpq_t(), z.get_mpz_t());
	mpq_div_2exp(half.get_mpq_t(), half.get_mpq_t(), 1);
	unsigned long long n = whole + (compare(d, half) >= 0 ? 1 : 0);
	char digits[24];
	int len = 0;
	do {
		digits[len++] = static_cast<char>('0' + n % 10);
		n /= 10;
	} while (n > 0 || len < places + 1);
	bool zero = whole == 0 && compare(d, half) < 0;
	text->clear();
	text->push_back(sign < 0 && !zero ? '-' : '+');
	for (int i = len - 1; i >= 0; i--) {
		text->push_back(digits[i]);
		if (i == places && places > 0)
			text->push_back('.');
	}
	return true;
}

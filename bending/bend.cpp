// bend.cpp: the bend's figures from the published rules of thumb, each constant with its
// source (the bending survey, by section), in exact arithmetic.
#include "bending/bend.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <strings.h>

#include "gauges/systems.h"

// Machinery's Handbook, "Allowances for Bending Sheet Metal": the 90 degree allowance
// Y T + 1.57 R for three classes; K = Y / (pi/2), as a CAD maker's reprint prints it.
static const char *const CLASSK[] = {"0.35", "0.41", "0.45"}; // kclass order

static const char DIEPITCH[] = "0.125";       // in: dies come in steps of 1/8 in
static const char DIENARROW[] = "8";          // the rule of 8, mild steel up to 1/2 in
static const char DIEWIDE[] = "10";           // about 10 x above 1/2 in (a brake maker's rule)
static const char DIEBREAK[] = "0.5";         // in: where the rule of 8 ends
static const char RADIUSOFV[] = "0.15625";    // 5/32: air-bend inside radius over the die
static const char TONSRULE[] = "575";         // tons per foot x V / T^2, 60,000 psi steel
static const char FLANGEOFV[] = "0.7";        // the shortest flange over the die opening
static const char TONLBF[] = "2000";          // lbf per US ton-force, exactly
static const char LBFN[] = "4.4482216152605"; // N per lbf, exactly
static const char FOOTM[] = "0.3048";         // m per foot, exactly

// What each material and grade means to a bend. The classes: sheet steel is sold cold
// rolled (the hard class); stainless is in none of the Handbook's classes and bends harder
// than cold-rolled steel, so the hard class is the nearer. Force factors on the mild-steel
// rule, from four press brake and tooling charts: stainless 1.5, soft aluminium 0.5,
// heat-treated aluminium 1.0, soft brass 0.5; none is published for copper.
static const struct {
	const char *name; // a material or a grade
	bendmatter b;
} BENDMATTERS[] = {
        {"steel", {KHARD, "cold-rolled steel", "1", "60,000 psi steel"}},
        {"stainless",
         {KHARD, "cold-rolled steel class, for stainless", "1.5", "stainless, 1.5 x mild steel"}},
        {"aluminium", {KMEDIUM, "aluminum", "0.5", "soft aluminium, 0.5 x mild steel"}},
        {"copper", {KSOFT, "soft copper", "", ""}},
        {"brass", {KSOFT, "soft brass", "0.5", "soft brass, 0.5 x mild steel"}},
        {"6061", {KMEDIUM, "aluminum", "1.0", "heat-treated aluminium, 1.0 x mild steel"}},
};

static const bendmatter *bendnamed(const char *name)
{
	for (const auto &b : BENDMATTERS)
		if (strcasecmp(name, b.name) == 0)
			return &b.b;
	return nullptr;
}

bendmatter bendof(const matter &m, int sys)
{
	(void)sys; // the gauge's own basis is steel's for every sheet system that has it
	const bendmatter *b = nullptr;
	if (m.grade >= 0 && m.grade < NGRADES)
		b = bendnamed(GRADES[m.grade].name);
	if (b == nullptr && m.grade >= 0 && m.grade < NGRADES)
		b = bendnamed(MATERIALS[GRADES[m.grade].material].name);
	else if (b == nullptr && m.index >= 0)
		b = bendnamed(MATERIALS[m.index].name);
	else if (b == nullptr && m.basis)
		b = bendnamed("steel");
	return b != nullptr ? *b : bendmatter{};
}

const char *classk(kclass k)
{
	return k == KNONE ? "" : CLASSK[k];
}

// roundup -- x up to the next multiple of step; an exact multiple stays.
static exact roundup(const exact &x, const exact &step)
{
	mpz_class n = x.get_num() * step.get_den();
	mpz_class d = x.get_den() * step.get_num();
	mpz_class q;
	mpz_cdiv_q(q.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
	return mul(exact(q), step);
}

static bool wide(const exact &t)
{
	return compare(t, constant(DIEBREAK)) > 0;
}

exact dieopening(const exact &t)
{
	exact times = constant(wide(t) ? DIEWIDE : DIENARROW);
	return roundup(mul(t, times), constant(DIEPITCH));
}

const char *dierule(const exact &t)
{
	return wide(t) ? "10 x thickness" : "8 x thickness";
}

exact airradius(const exact &v)
{
	return mul(v, constant(RADIUSOFV));
}

exact tanhalf(const exact &a)
{
	if (compare(a, constant("90")) == 0)
		return constant("1");
	long double deg = a.get_d();
	long double pi = 3.141592653589793238462643383279502884L;
	long double t = std::tan(deg * pi / 360.0L);
	char buf[80];
	// 15 decimals: beyond a long double's own digits for tangents up to about 1000 (179.9
	// degrees), and far past the 4 decimals any figure is printed to
	std::snprintf(buf, sizeof buf, "%.15Lf", t);
	exact e;
	if (!decimal(buf, &e))
		return constant("0");
	return e;
}

exact allowance(const exact &a, const exact &r, const exact &k, const exact &t)
{
	exact arc = quot(mul(constant(PIDIGITS), a), constant("180"));
	return mul(arc, sum(r, mul(k, t)));
}

exact setback(const exact &a, const exact &r, const exact &t)
{
	return mul(sum(r, t), tanhalf(a));
}

exact deduction(const exact &a, const exact &r, const exact &k, const exact &t)
{
	return diff(mul(constant("2"), setback(a, r, t)), allowance(a, r, k, t));
}

exact tonsperfoot(const exact &t, const exact &v, const exact &factor)
{
	return mul(quot(mul(constant(TONSRULE), mul(t, t)), v), factor);
}

exact knperm(const exact &tonsft)
{
	exact n = mul(mul(tonsft, constant(TONLBF)), constant(LBFN));
	return quot(quot(n, constant(FOOTM)), constant("1000"));
}

exact minflange(const exact &v)
{
	return mul(v, constant(FLANGEOFV));
}

bool angletext(const char *text, exact *a)
{
	std::size_t n = std::strlen(text);
	constexpr std::size_t MAXANGLE = 40; // characters of an angle: far past any degree
	if (n == 0 || n > MAXANGLE)
		return false;
	char buf[MAXANGLE + 1];
	std::memcpy(buf, text, n + 1);
	static const char *const SUFFIXES[] = {"degrees", "degree", "deg", "d"};
	for (const char *s : SUFFIXES) {
		std::size_t k = std::strlen(s);
		if (n > k && strcasecmp(buf + n - k, s) == 0) {
			buf[n - k] = '\0';
			break;
		}
	}
	return decimal(buf, a);
}

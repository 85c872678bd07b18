// rules.cpp: the insulation ratings, adjustment factors, ground-wire sizes and standard
// breaker ratings read from their shipped text.
#include "wiring/rules.h"

#include <cstdlib>
#include <cstring>

#include "gauges/files.h"
#include "wiring/tabtext.h"

const char *const RULEFILES[NRULEFILES] = {"insulation.tab", "adjustment.tab", "egc.tab",
                                           "ocpd.tab"};
const char *const RULEHEADERS[NRULEFILES] = {
        "type\trating_c\trating_c_wet",
        "conductors_min\tconductors_max\tfactor",
        "rating_a\tcopper\taluminium\taluminium_other",
        "rating_a",
};

constexpr std::size_t MAXWHOLE = 5; // digits of a rating or a count: the tables end at 6000
constexpr int SCALE = 100;          // factors are kept in hundredths

// count -- a field of digits alone, above zero; "-" is -1 where none is allowed.
static bool count(const std::string &field, bool none, int *out)
{
	if (none && field == "-") {
		*out = -1;
		return true;
	}
	if (field.empty() || field.size() > MAXWHOLE ||
	    std::strspn(field.c_str(), "0123456789") != field.size() || field[0] == '0')
		return false;
	*out = static_cast<int>(std::strtol(field.c_str(), nullptr, 10));
	return true;
}

// sizefield -- a conductor size as the tables write it: "12", "1/0", "250".
static bool sizefield(const std::string &s)
{
	int n;
	if (s.size() == 3 && s[0] >= '1' && s[0] <= '4' && s[1] == '/' && s[2] == '0')
		return true;
	return count(s, false, &n);
}

// hundredths -- a factor written with two decimals ("0.80", "1.00").
static bool hundredths(const std::string &f, int *out)
{
	auto digit = [](char c) { return c >= '0' && c <= '9'; };
	if (f.size() != 4 || !digit(f[0]) || f[1] != '.' || !digit(f[2]) || !digit(f[3]))
		return false;
	*out = (f[0] - '0') * SCALE + (f[2] - '0') * 10 + (f[3] - '0');
	return *out > 0 && *out <= SCALE;
}

// The hottest rating the code's table gives an insulation, in degrees C: a higher one is a
// slip.
constexpr int MAXRATINGC = 250;

static const char *ratingline(const std::vector<std::string> &f, ruletables *t)
{
	insulationrating r;
	r.type = f[0];
	if (r.type.empty() || r.type == "-" || !count(f[1], false, &r.dry) ||
	    !count(f[2], true, &r.wet))
		return ROWFIGURES;
	if (r.dry > MAXRATINGC || r.wet > MAXRATINGC)
		return "a rating past any insulation's";
	if (r.wet > r.dry)
		return "a wet rating above the dry one";
	for (const insulationrating &o : t->ratings)
		if (o.type == r.type)
			return "a type tabled twice";
	t->ratings.push_back(r);
	return nullptr;
}

static const char *adjustmentline(const std::vector<std::string> &f, ruletables *t)
{
	adjustmentband b;
	if (!count(f[0], false, &b.lo) || !count(f[1], true, &b.hi) || !hundredths(f[2], &b.factor))
		return ROWFIGURES;
	if (b.hi >= 0 && b.hi < b.lo)
		return "a band whose last count is below its first";
	if (t->adjustments.empty() ? b.lo != 1 : t->adjustments.back().hi + 1 != b.lo)
		return "out of order: the bands must follow on from 1 conductor, each from the "
		       "count after the last band's, the last open";
	if (!t->adjustments.empty() && b.factor >= t->adjustments.back().factor)
		return "a factor not below the band before's";
	t->adjustments.push_back(b);
	return nullptr;
}

static const char *egcline(const std::vector<std::string> &f, ruletables *t)
{
	egcrow g;
	if (!count(f[0], false, &g.rating) || !sizefield(f[1]) || !sizefield(f[2]) ||
	    (f[3] != "-" && !sizefield(f[3])))
		return ROWFIGURES;
	if (!t->grounds.empty() && t->grounds.back().rating >= g.rating)
		return "out of order: the ratings must rise, smallest first";
	g.size[0] = f[1];
	g.size[1] = f[2];
	g.other = f[3] == "-" ? "" : f[3];
	t->grounds.push_back(g);
	return nullptr;
}

static const char *ocpdline(const std::vector<std::string> &f, ruletables *t)
{
	int a;
	if (!count(f[0], false, &a))
		return ROWFIGURES;
	if (!t->ocpd.empty() && t->ocpd.back() >= a)
		return "out of order: the ratings must rise, smallest first";
	t->ocpd.push_back(a);
	return nullptr;
}

// One file of these tables being read: which, and into what.
struct ruleread {
	rulefile f;
	ruletables *t;
};

static const char *rulerow(const std::vector<std::string> &fl, void *ctx)
{
	auto *r = static_cast<ruleread *>(ctx);
	const char *wrong = nullptr;
	switch (r->f) {
	case RULEINSULATION:
		wrong = ratingline(fl, r->t);
		break;
	case RULEADJUSTMENT:
		wrong = adjustmentline(fl, r->t);
		break;
	case RULEEGC:
		wrong = egcline(fl, r->t);
		break;
	case RULEOCPD:
		wrong = ocpdline(fl, r->t);
		break;
	}
	return wrong;
}

bool readrules(rulefile f, const std::string &text, ruletables *t, std::string *why)
{
	ruleread r{f, t};
	return readrows(text, RULEFILES[f], RULEHEADERS[f], false, rulerow, &r, why);
}

bool loadrules(ruletables *t, std::string *why)
{
	*t = ruletables{};
	for (int i = 0; i < NRULEFILES; i++) {
		std::string path = datadir() + "/" + RULEFILES[i];
		std::string text, what;
		if (!readtable(path, &text, why))
			return false;
		if (!readrules(static_cast<rulefile>(i), text, t, &what)) {
			*why = path;
			*why += ": " + what;
			return false;
		}
	}
	return true;
}

// systems.cpp: the table of shipped gauge systems. The order is the order of every listing,
// and it settles ties when several systems are equally near a measurement.
#include "gauges/systems.h"

#include <cctype>
#include <cstring>

#include <strings.h>

const gagesystem SYSTEMS[NSYSTEMS] = {
        {"awg", {}, WIREKIND, "American Wire Gauge (Brown & Sharpe)"},
        {"msg", {}, SHEETKIND, "Manufacturers' Standard Gauge, uncoated steel sheet"},
        {"galvanized",
         {"galvanised", "gsg"},
         SHEETKIND,
         "galvanized steel sheet, zinc coating included"},
        {"stainless", {"usg"}, SHEETKIND, "stainless steel sheet (US Standard Gauge of 1893)"},
        {"aluminium", {"aluminum"}, SHEETKIND, "aluminium sheet (B&S, the AWG sizes)"},
        {"swg", {}, WIREKIND | SHEETKIND, "British Imperial Standard Wire Gauge"},
        {"bwg", {}, WIREKIND | SHEETKIND, "Birmingham / Stubs' iron wire gauge, also tubing walls"},
        {"steelwire", {}, WIREKIND, "Washburn & Moen steel wire gauge"},
        {"musicwire", {"mwg"}, WIREKIND, "music (piano) wire gauge, thicker as the number rises"},
        {"drill", {}, DRILLKIND, "number and letter twist drills, 80 to 1 then A to Z"},
        {"fraction", {}, DRILLKIND, "fractional-inch twist drills, 1/64 to 1-1/2 in by 64ths"},
        {"metric", {}, DRILLKIND, "metric twist drills, 0.5 to 32 mm"},
        {"screw", {}, SCREWKIND, "machine and wood screw numbers, major diameter"},
};

// samecase -- a and b equal in any case; the first letters settle most words at once.
static bool samecase(const char *a, const char *b)
{
	return std::tolower(static_cast<unsigned char>(a[0])) ==
	               std::tolower(static_cast<unsigned char>(b[0])) &&
	       strcasecmp(a, b) == 0;
}

int findsystem(const char *name)
{
	for (int i = 0; i < NSYSTEMS; i++) {
		if (samecase(SYSTEMS[i].name, name))
			return i;
		for (const char *a : SYSTEMS[i].alias)
			if (a != nullptr && samecase(a, name))
				return i;
	}
	return -1;
}

// oneslip -- whether typed is name with one letter wrong, missing or extra, or two
// neighbouring letters swapped, in any case. Equal texts are no slip.
static bool oneslip(const char *typed, const char *name)
{
	std::size_t m = std::strlen(typed), n = std::strlen(name);
	if (m + 1 < n || n + 1 < m)
		return false;
	std::size_t k = 0; // the first difference
	while (k < m && k < n &&
	       std::tolower(static_cast<unsigned char>(typed[k])) ==
	               std::tolower(static_cast<unsigned char>(name[k])))
		k++;
	if (k == m && k == n)
		return false;
	// what is left after the slip must match whole
	auto same = [](const char *a, const char *b) { return strcasecmp(a, b) == 0; };
	if (m == n)
		return same(typed + k + 1, name + k + 1) ||
		       (k + 1 < m &&
		        std::tolower(static_cast<unsigned char>(typed[k])) ==
		                std::tolower(static_cast<unsigned char>(name[k + 1])) &&
		        std::tolower(static_cast<unsigned char>(typed[k + 1])) ==
		                std::tolower(static_cast<unsigned char>(name[k])) &&
		        same(typed + k + 2, name + k + 2));
	return m > n ? same(typed + k + 1, name + k) : same(typed + k, name + k + 1);
}

std::string nearsystems(const char *word)
{
	constexpr std::size_t SHORTEST = 3; // a shorter word is one slip from too much
	if (std::strlen(word) < SHORTEST || findsystem(word) >= 0)
		return "";
	const char *found[NSYSTEMS];
	int n = 0;
	for (const auto &sys : SYSTEMS) {
		const char *hit = oneslip(word, sys.name) ? sys.name : nullptr;
		for (const char *a : sys.alias)
			if (hit == nullptr && a != nullptr && oneslip(word, a))
				hit = a;
		if (hit != nullptr)
			found[n++] = hit;
	}
	std::string names;
	for (int k = 0; k < n; k++) {
		if (k > 0)
			names += k == n - 1 ? " or " : ", ";
		names += found[k];
	}
	return names;
}

std::string unknownsystem(const char *word)
{
	std::string near = nearsystems(word);
	std::string why = std::string("unknown gauge system: ") + word;
	return near.empty() ? why : why + "; did you mean " + near + "?";
}

const char *kindname(unsigned kinds)
{
	switch (kinds) {
	case WIREKIND | SHEETKIND:
		return "wire, sheet";
	case SHEETKIND:
		return "sheet";
	case DRILLKIND:
		return "drill";
	case SCREWKIND:
		return "screw";
	default:
		return "wire";
	}
}

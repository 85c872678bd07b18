// systems.cpp: the table of shipped gauge systems. The order is the order of every listing,
// and it settles ties when several systems are equally near a measurement.
#include "gauges/systems.h"

#include <cctype>
#include <cstring>

#include <strings.h>

#include "text/echo.h"
#include "text/text.h"

const gagesystem SYSTEMS[NSYSTEMS] = {
        {"awg", {}, WIREKIND, "American Wire Gauge (Brown & Sharpe)"},
        // "steel" is the material word a shop says of this gauge ("16 ga steel"), so it
        // names msg and is never taken as the beginning of steelwire
        {"msg", {"steel"}, SHEETKIND, "Manufacturers' Standard Gauge, uncoated steel sheet"},
        {"galvanized",
         {"galvanised", "gsg"},
         SHEETKIND,
         "galvanized steel sheet, zinc coating included"},
        {"stainless",
         {"usg", "ss"},
         SHEETKIND,
         "stainless steel sheet (US Standard Gauge of 1893)"},
        {"aluminium", {"aluminum", "al"}, SHEETKIND, "aluminium sheet (B&S, the AWG sizes)"},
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

// begins -- whether word (SHORTPREFIX letters or more) begins name, in any case.
static bool begins(const char *word, std::size_t n, const char *name)
{
	return name != nullptr && n >= SHORTPREFIX && strncasecmp(word, name, n) == 0;
}

// prefixed -- the names and aliases word begins, one a system: how many systems, their
// indexes in found, and the first name of each that it begins in names.
static int prefixed(const char *word, int *found, const char **names)
{
	std::size_t n = std::strlen(word);
	int k = 0;
	for (int i = 0; i < NSYSTEMS; i++) {
		const char *hit = begins(word, n, SYSTEMS[i].name) ? SYSTEMS[i].name : nullptr;
		for (const char *a : SYSTEMS[i].alias)
			if (hit == nullptr && begins(word, n, a))
				hit = a;
		if (hit != nullptr) {
			found[k] = i;
			names[k++] = hit;
		}
	}
	return k;
}

int namedsystem(const char *name)
{
	int i = findsystem(name);
	if (i >= 0)
		return i;
	int found[NSYSTEMS];
	const char *names[NSYSTEMS];
	int n = prefixed(name, found, names);
	if (n == 0)
		return -1;
	return n == 1 ? found[0] : AMBIGUOUS;
}

std::string nearsystems(const char *word)
{
	constexpr std::size_t SHORTEST = 3; // a shorter word is one slip from too much
	if (std::strlen(word) < SHORTEST || namedsystem(word) != -1)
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
	int found[NSYSTEMS];
	const char *names[NSYSTEMS];
	int n = findsystem(word) < 0 ? prefixed(word, found, names) : 0;
	if (n > 1) {
		std::string all;
		for (int k = 0; k < n; k++)
			all += std::string(k > 0 ? ", " : "") + names[k];
		return "ambiguous gauge system: " + echoed(word) + " (" + all + ")";
	}
	std::string near = nearsystems(word);
	std::string why = "unknown gauge system: " + echoed(word);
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

// systems.cpp: the table of shipped gauge systems. The order is the order of every listing,
// and it settles ties when several systems are equally near a measurement.
#include "gauges/systems.h"

#include <cstring>

const gagesystem SYSTEMS[NSYSTEMS] = {
        {"awg", nullptr, WIREKIND, "American Wire Gauge (Brown & Sharpe)"},
        {"msg", nullptr, SHEETKIND, "Manufacturers' Standard Gauge, uncoated steel sheet"},
        {"galvanized", nullptr, SHEETKIND, "galvanized steel sheet, zinc coating included"},
        {"stainless", nullptr, SHEETKIND, "stainless steel sheet (US Standard Gauge of 1893)"},
        {"aluminium", "aluminum", SHEETKIND, "aluminium sheet (B&S, the AWG sizes)"},
        {"swg", nullptr, WIREKIND | SHEETKIND, "British Imperial Standard Wire Gauge"},
        {"bwg", nullptr, WIREKIND | SHEETKIND,
         "Birmingham / Stubs' iron wire gauge, also tubing walls"},
        {"steelwire", nullptr, WIREKIND, "Washburn & Moen steel wire gauge"},
        {"musicwire", nullptr, WIREKIND, "music (piano) wire gauge, thicker as the number rises"},
        {"drill", nullptr, DRILLKIND, "number and letter twist drills, 80 to 1 then A to Z"},
        {"screw", nullptr, SCREWKIND, "machine and wood screw numbers, major diameter"},
};

int findsystem(const char *name)
{
	for (int i = 0; i < NSYSTEMS; i++)
		if (std::strcmp(SYSTEMS[i].name, name) == 0 ||
		    (SYSTEMS[i].alias != nullptr && std::strcmp(SYSTEMS[i].alias, name) == 0))
			return i;
	return -1;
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

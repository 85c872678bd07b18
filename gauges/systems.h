// systems.h: the gauge systems shipped as data files, and finding one by name.
#ifndef GAUGES_SYSTEMS_H
#define GAUGES_SYSTEMS_H

constexpr unsigned WIREKIND = 1;  // a system of wire gauges
constexpr unsigned SHEETKIND = 2; // a system of sheet gauges
constexpr unsigned DRILLKIND = 4; // twist-drill sizes
constexpr unsigned SCREWKIND = 8; // screw numbers

struct gagesystem {
	const char *name;  // as typed after --wire or --sheet, and the file's name without ".dat"
	const char *alias; // another spelling users type, or nullptr
	unsigned kinds;    // WIREKIND, SHEETKIND or both; or DRILLKIND or SCREWKIND alone
	const char *description;
};

constexpr int NSYSTEMS = 11; // entries of SYSTEMS
extern const gagesystem SYSTEMS[NSYSTEMS];

// findsystem: the index in SYSTEMS of the system called name (or by its alias), or -1.
int findsystem(const char *name);

// kindname: "wire", "sheet", "wire, sheet", "drill" or "screw".
const char *kindname(unsigned kinds);

#endif

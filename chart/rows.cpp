// rows.cpp: the tables a chart request names, loaded, and the columns each row shows.
#include "chart/rows.h"

#include <strings.h>

#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int MMPLACES = 3;        // decimals of a size in millimetres, as list prints it
constexpr unsigned FORCIRCLES = 1; // a column of wire-like sheets (circles)
constexpr unsigned FORBARS = 2;    // a column of sheet sheets (bars)

static std::string designation(const GageEntry &e)
{
	return printable(e.designation);
}

static std::string inches(const GageEntry &e)
{
	return intext(e.size); // the dialogue's four decimals
}

static std::string millimetres(const GageEntry &e)
{
	return mmtext(e.size, MMPLACES);
}

// The columns of a row, in order. The figures of list -l join as further rows here (wire's
// area and metric size, sheet's weights and nearest 1/64), each for the shapes it suits.
static const struct chartcolumn {
	const char *heading;
	bool right; // numbers are right-aligned
	unsigned shapes;
	std::string (*cell)(const GageEntry &e);
} COLUMNS[] = {
        {"gauge", false, FORCIRCLES | FORBARS, designation},
        {"in", true, FORCIRCLES | FORBARS, inches},
        {"mm", true, FORCIRCLES | FORBARS, millimetres},
};

std::string printable(const std::string &s)
{
	std::string p = s;
	for (char &c : p)
		if (c < ' ' || c > '~')
			c = '?';
	return p;
}

chartsheet sheetfrom(const GageTable &t, markshape shape)
{
	chartsheet s;
	s.shape = shape;
	unsigned want = shape == MARKCIRCLE ? FORCIRCLES : FORBARS;
	s.basis =
	        std::string("Sizes in inches as the table gives them; mm = in \u00d7 25.4. ") +
	        (shape == MARKCIRCLE ? "Each circle is the gauge's diameter, true to scale."
	                             : "Each bar is as high as the sheet is thick, true to scale.");
	for (const auto &c : COLUMNS)
		if ((c.shapes & want) != 0) {
			s.headings.emplace_back(c.heading);
			s.right.push_back(c.right);
		}
	for (int i = 0; i < t.count; i++) {
		std::vector<std::string> row;
		for (const auto &c : COLUMNS)
			if ((c.shapes & want) != 0)
				row.push_back(c.cell(t.entry[i]));
		s.cells.push_back(row);
		s.sizes.push_back(t.entry[i].size);
	}
	return s;
}

static std::string basename(const std::string &path)
{
	std::size_t slash = path.rfind('/');
	return printable(slash == std::string::npos ? path : path.substr(slash + 1));
}

static std::string loadwhy(loadstatus st, const std::string &file, int limit)
{
	if (st == LOADFULL)
		return "More than maximum (" + std::to_string(limit) + ") data items in data file " +
		       file;
	return "FAILED TO OPEN DATA FILE: " + file;
}

// runsheet -- the run's wire (or sheet) table as a sheet: a shipped system's name when
// --wire or --sheet chose one, else the data file's.
static chartsheet runsheet(const request &rq, const GageTable &t, bool wire)
{
	chartsheet s = sheetfrom(t, wire ? MARKCIRCLE : MARKBAR);
	int sys = wire ? rq.wiresys : rq.sheetsys;
	if (sys >= 0) {
		s.name = SYSTEMS[sys].name;
		s.description = SYSTEMS[sys].description;
		s.source = basename(systempath(sys));
	} else {
		s.source = basename(rq.file != nullptr ? rq.file : DATAFILE);
		s.name = wire ? "wire" : "sheet";
		s.description = std::string("the ") + s.name + " table of " + s.source;
	}
	return s;
}

// istable -- whether a name is "wire" ('w') or "sheet" ('s') in any spelling, else '\0'.
static char istable(const char *name)
{
	if (strcasecmp(name, "wire") == 0 || strcasecmp(name, "w") == 0)
		return 'w';
	if (strcasecmp(name, "sheet") == 0 || strcasecmp(name, "s") == 0)
		return 's';
	return '\0';
}

bool chartsheets(const request &rq, std::vector<chartsheet> *out, std::string *why)
{
	std::vector<const char *> names = rq.inputs;
	if (names.empty())
		names = {"wire", "sheet"};
	loadplan plan;
	plan.file = rq.file;
	plan.wiresys = rq.wiresys;
	plan.sheetsys = rq.sheetsys;
	plan.needwire = plan.needsheet = false;
	for (const char *n : names) {
		// A system's own name wins over a table's: "s" is no system, "swg" no table.
		if (findsystem(n) < 0 && istable(n) == 'w')
			plan.needwire = true;
		if (findsystem(n) < 0 && istable(n) == 's')
			plan.needsheet = true;
	}
	static GageTable wire, sheet; // too large for the stack of a sanitized build
	if (plan.needwire || plan.needsheet) {
		std::string failed;
		int limit = MAXGAGE;
		loadstatus st = loadrun(plan, &wire, &sheet, &failed, &limit);
		if (st != LOADOK) {
			*why = loadwhy(st, failed, limit);
			return false;
		}
	}
	for (const char *n : names) {
		int i = findsystem(n);
		if (i < 0) {
			bool w = istable(n) == 'w';
			out->push_back(runsheet(rq, w ? wire : sheet, w));
			continue;
		}
		static GageTable t;
		loadstatus st = loadsystem(i, &t);
		if (st != LOADOK) {
			*why = loadwhy(st, systempath(i), MAXROWS);
			return false;
		}
		// Drill, screw and wire systems, and those that are wire and sheet (swg, bwg), are
		// drawn as circles when named; only a sheet-only system as bars.
		chartsheet s = sheetfrom(t, SYSTEMS[i].kinds == SHEETKIND ? MARKBAR : MARKCIRCLE);
		s.name = SYSTEMS[i].name;
		s.description = SYSTEMS[i].description;
		s.source = basename(systempath(i));
		out->push_back(s);
	}
	return true;
}

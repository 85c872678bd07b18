// rows.cpp: the tables a chart request names, loaded, and the columns each row shows.
#include "chart/rows.h"

#include <strings.h>

#include "chart/bendchart.h"
#include "chart/machinist.h"
#include "gauges/drills.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int MMPLACES = 3;      // decimals of a size in millimetres, as list prints it
constexpr unsigned FORWIRE = 1;  // a column of a wire's row
constexpr unsigned FORSHEET = 2; // of a sheet's
constexpr unsigned FORROUND = 4; // of a drill's or a screw's
constexpr unsigned FORALL = FORWIRE | FORSHEET | FORROUND;

// What a cell is made from: the gauge, and the material of its figures.
struct cellof {
	const GageEntry *e;
	const matter *m;
};

static std::string designation(const cellof &c)
{
	return printable(c.e->designation);
}

static std::string inches(const cellof &c)
{
	return intext(c.e->size); // the dialogue's four decimals
}

static std::string millimetres(const cellof &c)
{
	return mmtext(c.e->size, MMPLACES);
}

static std::string area(const cellof &c)
{
	return mm2text(c.e->size);
}

static std::string metric(const cellof &c)
{
	return iecabove(c.e->size);
}

static std::string lbft2(const cellof &c)
{
	return lbft2text(c.e->size, *c.m);
}

static std::string kgm2(const cellof &c)
{
	return kgm2text(c.e->size, *c.m);
}

static std::string fraction(const cellof &c)
{
	std::string f, diff;
	return nearest64(c.e->size, &f, &diff) ? f : "-";
}

// The columns of a row, in order, each on the rows of the kinds it suits: the figures of
// list -l that a chart has room for.
static const struct chartcolumn {
	const char *heading;
	bool right; // numbers are right-aligned
	unsigned kinds;
	std::string (*cell)(const cellof &c);
} COLUMNS[] = {
        {"gauge", false, FORALL, designation},
        {"in", true, FORALL, inches},
        {"mm", true, FORALL, millimetres},
        {"mm\u00b2", true, FORWIRE, area},                // list -l's mm2
        {"metric mm\u00b2", true, FORWIRE, metric},       // list -l's metric_mm2
        {"lb/ft\u00b2", true, FORSHEET, lbft2},           // list -l's lb/ft2
        {"kg/m\u00b2", true, FORSHEET, kgm2},             // list -l's kg/m2
        {"1/64 in", true, FORSHEET | FORROUND, fraction}, // the nearest 1/64, list -l's fraction
};

std::string printable(const std::string &s)
{
	std::string p = s;
	for (char &c : p)
		if (c < ' ' || c > '~')
			c = '?';
	return p;
}

chartsheet sheetfrom(const GageTable &t, markshape shape, figkind kind, const matter &m)
{
	chartsheet s;
	s.shape = shape;
	unsigned want = kind == FIGWIRE ? FORWIRE : kind == FIGSHEET ? FORSHEET : FORROUND;
	s.basis =
	        std::string("Sizes in inches as the table gives them; mm = in \u00d7 25.4. ") +
	        (shape == MARKCIRCLE ? "Each circle is the gauge's diameter, true to scale."
	                             : "Each bar is as high as the sheet is thick, true to scale.");
	if (kind == FIGSHEET)
		s.basis += m.basis ? std::string(" Weights: ") + BASISTEXT + " lb/ft\u00b2 an inch."
		                   : " Weights of " + mattername(m) + ".";
	for (const auto &c : COLUMNS)
		if ((c.kinds & want) != 0) {
			s.headings.emplace_back(c.heading);
			s.right.push_back(c.right);
		}
	for (int i = 0; i < t.count; i++) {
		std::vector<std::string> row;
		for (const auto &c : COLUMNS)
			if ((c.kinds & want) != 0)
				row.push_back(c.cell({&t.entry[i], &m}));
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

// matterof -- the material of a table's figures: --material's, else the system's (sys, or
// -1 for the run's data file) for that kind.
static matter matterof(const request &rq, int sys, figkind kind)
{
	return rq.material != nullptr ? rq.mat : defaultmatter(sys, kind);
}

// runsheet -- the run's wire (or sheet) table as a sheet: a shipped system's name when
// --wire or --sheet chose one, else the data file's.
static chartsheet runsheet(const request &rq, const GageTable &t, bool wire)
{
	int sys = wire ? rq.wiresys : rq.sheetsys;
	figkind kind = wire ? FIGWIRE : FIGSHEET;
	chartsheet s = sheetfrom(t, wire ? MARKCIRCLE : MARKBAR, kind, matterof(rq, sys, kind));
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

// machinist -- the tap-drill chart's sheets or the drills chart's, named n, appended to out;
// false and *why when their tables cannot be read.
static bool machinist(const char *n, std::vector<chartsheet> *out, std::string *why)
{
	static GageTable series[NSERIES]; // the three drill series at once
	drillsets d{};
	for (int k = 0; k < NSERIES; k++) {
		int sys = seriessystem(static_cast<drillseries>(k));
		loadfail failed;
		loadstatus st = sys >= 0 ? loadsystem(sys, &series[k], &failed) : LOADOK;
		if (st != LOADOK) {
			*why = failtext(st, failed);
			return false;
		}
		d.t[k] = &series[k];
	}
	if (strcasecmp(n, DRILLCHART) == 0) {
		out->push_back(drillsheet(d));
		return true;
	}
	static threadtables tt; // 40 kB
	if (!loadthreads(&tt, why))
		return false;
	for (const chartsheet &s : tapsheets(tt, d))
		out->push_back(s);
	return true;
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
		if (namedsystem(n) < 0 && istable(n) == 'w')
			plan.needwire = true;
		if (namedsystem(n) < 0 && istable(n) == 's')
			plan.needsheet = true;
	}
	static GageTable wire, sheet; // too large for the stack of a sanitized build
	if (plan.needwire || plan.needsheet) {
		loadfail failed;
		loadstatus st = loadrun(plan, &wire, &sheet, &failed);
		if (st != LOADOK) {
			*why = failtext(st, failed);
			return false;
		}
	}
	for (std::size_t j = 0; j < names.size(); j++) {
		const char *n = names[j];
		if (strcasecmp(n, BENDCHART) == 0) { // its system after it, msg without one
			int sys = j + 1 < names.size() ? namedsystem(names[j + 1]) : -1;
			if (bendchartsystem(sys))
				j++;
			else
				sys = findsystem(BENDDEFAULT);
			static GageTable bt;
			GageTable *t = &bt;
			loadfail failed;
			loadstatus st = loadsystem(sys, t, &failed);
			if (st != LOADOK) {
				*why = failtext(st, failed);
				return false;
			}
			matter m = rq.material != nullptr ? rq.mat : defaultmatter(sys, FIGSHEET);
			out->push_back(bendsheet(*t, sys, m));
			continue;
		}
		if (strcasecmp(n, TAPCHART) == 0 || strcasecmp(n, DRILLCHART) == 0) {
			if (!machinist(n, out, why))
				return false;
			continue;
		}
		int i = namedsystem(n);
		if (i < 0) {
			bool w = istable(n) == 'w';
			out->push_back(runsheet(rq, w ? wire : sheet, w));
			continue;
		}
		static GageTable t;
		loadfail failed;
		loadstatus st = loadsystem(i, &t, &failed);
		if (st != LOADOK) {
			*why = failtext(st, failed);
			return false;
		}
		// Drill, screw and wire systems, and those that are wire and sheet (swg, bwg), are
		// drawn as circles when named; only a sheet-only system as bars.
		unsigned k = SYSTEMS[i].kinds;
		figkind kind = (k & WIREKIND) != 0 ? FIGWIRE : k == SHEETKIND ? FIGSHEET : FIGROUND;
		chartsheet s = sheetfrom(t, k == SHEETKIND ? MARKBAR : MARKCIRCLE, kind,
		                         matterof(rq, i, kind));
		s.name = SYSTEMS[i].name;
		s.description = SYSTEMS[i].description;
		s.source = basename(systempath(i));
		out->push_back(s);
	}
	return true;
}

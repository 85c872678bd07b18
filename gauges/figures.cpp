// figures.cpp: the chart figures of a row, from the stored size and the defining constants
// only, in exact rational arithmetic (exact.h), rounded once. Never from rounded derived
// constants such as 10.3712 ohm cmil/ft: those change the fourth figure of some rows.
#include "gauges/figures.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "gauges/exact.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"

// The materials, each value with its source (the chart constants' survey, by section).
const material MATERIALS[NMATERIALS] = {
        // 7.85 g/cm3, the common engineering density of carbon steel (several references
        // agree; a chart's 18 ga 0.0478 in at 1.952 lb/ft2 is this density).
        {"steel", nullptr, "7.85", nullptr, nullptr, "carbon steel, common engineering value"},
        // 8.00 g/cm3 (41.616 lb/ft2 per inch): the basis of the one stainless chart with
        // weights found; others use 7.90 or 7.89. Not confirmed by a second chart.
        {"stainless", nullptr, "8.00", nullptr, nullptr,
         "one stainless chart's basis, not confirmed by a second"},
        // 2.70 g/cm3, alloy 6061 (three density tables). Conductor grade 1350: 61 % IACS,
        // alpha 0.00403/K at 20 C (two handbooks).
        {"aluminium", "aluminum", "2.70", "0.61", "0.00403",
         "alloy 6061; resistance as EC grade 1350, 61 % IACS"},
        // 8.89 g/cm3, the IACS standard density that wire tables use; 100 % IACS is
        // 1/58 ohm mm2/m at 20 C; alpha 0.00393/K for annealed copper (two handbooks).
        {"copper", nullptr, "8.89", "1", "0.00393", "IACS standard, annealed, 100 % IACS"},
        // 8.53 g/cm3, cartridge brass C26000 (three mill data sheets against one).
        {"brass", nullptr, "8.53", nullptr, nullptr, "cartridge brass C26000"},
};

// The grades, with the densities their alloy data sheets and associations print (the
// densities survey, "grades"): stainless from the ASM data sheets (304 disputed: 7.90 to
// 8.03 across sources), aluminium the association's nominal densities, copper the IACS
// standard, brass three mill sheets against one.
const grade GRADES[NGRADES] = {
        {"304", 1, "8.00"},  {"316", 1, "8.00"},  {"430", 1, "7.75"},
        {"1100", 2, "2.71"}, {"3003", 2, "2.73"}, {"5052", 2, "2.68"},
        {"6061", 2, "2.70"}, {"C110", 3, "8.89"}, {"C260", 4, "8.53"},
};

int findgrade(const char *name)
{
	for (int i = 0; i < NGRADES; i++) {
		const char *g = GRADES[i].name;
		if (strcasecmp(name, g) == 0)
			return i;
		// the UNS form of a copper alloy: C11000, C26000
		std::size_t n = std::strlen(g);
		if (g[0] == 'C' && strncasecmp(name, g, n) == 0 && std::strcmp(name + n, "00") == 0)
			return i;
	}
	return -1;
}

int gradeof(const char *word, const char *next, bool *material)
{
	int g = findgrade(word);
	if (g < 0)
		return -1;
	const char *own = MATERIALS[GRADES[g].material].name;
	int sys = namedsystem(next);
	*material = false;
	if (sys >= 0 && std::strcmp(SYSTEMS[sys].name, own) == 0)
		return g;
	matter m;
	std::string ignored;
	*material = parsematter(next, &m, &ignored) && m.grade < 0 && m.index >= 0 &&
	            std::strcmp(MATERIALS[m.index].name, own) == 0;
	return *material ? g : -1;
}

// 41.82 lb/ft2 per inch: the Manufacturers' Standard Gauge is the 1893 gauge weight divided
// by it, so weight = thickness x 41.82 is the gauge's own figure (galvanized likewise).
const char BASISTEXT[] = "41.82";

const char PIDIGITS[] = "3.14159265358979323846264338327950288419716939937510"; // 50 digits
static const char INCHMM[] = "25.4";        // mm per inch, exactly by definition
static const char FOOTM[] = "0.3048";       // m per foot, exactly by definition
static const char POUNDKG[] = "0.45359237"; // kg per pound, exactly by definition
static const char IACSMSM[] = "58";         // 100 % IACS: 58 MS/m, i.e. 1/58 ohm mm2/m
static const char *const IECSIZES[] = {     // IEC 60228 nominal conductor sizes, mm2
        "0.5", "0.75", "1",   "1.5", "2.5", "4",   "6",   "10",  "16",  "25",  "35",   "50",  "70",
        "95",  "120",  "150", "185", "240", "300", "400", "500", "630", "800", "1000", "1200"};
constexpr int NIEC = sizeof IECSIZES / sizeof IECSIZES[0];
constexpr int MMDECIMALS = 3;       // millimetres, as --mm prints them
constexpr double FRACTIONMAX = 1e9; // inches: no nearest 1/64 is given for a larger size

// Each shipped system's default material by kind; "" is the gauge's own 41.82 basis.
static const struct {
	const char *system;
	const char *wire, *sheet;
} DEFAULTS[] = {
        {"awg", "copper", "copper"},
        {"msg", "steel", ""},
        {"galvanized", "steel", ""},
        {"stainless", "stainless", "stainless"},
        {"aluminium", "aluminium", "aluminium"},
        {"swg", "copper", "steel"},
        {"bwg", "steel", "steel"},
        {"steelwire", "steel", "steel"},
        {"musicwire", "steel", "steel"},
};

// Shop shorthand for a material, beside its name, its alias and their beginnings.
static const struct {
	const char *word, *material;
} SHORTMATTER[] = {{"ss", "stainless"}, {"al", "aluminium"}, {"cu", "copper"}};

constexpr std::size_t MATTERPREFIX = 3; // letters a shortened material name needs: "cop"

static int findmaterial(const char *name)
{
	for (int i = 0; i < NMATERIALS; i++)
		if (strcasecmp(name, MATERIALS[i].name) == 0 ||
		    (MATERIALS[i].alias != nullptr && strcasecmp(name, MATERIALS[i].alias) == 0))
			return i;
	return -1;
}

// typedmaterial -- the material a typed word names: findmaterial's, a shorthand ("ss",
// "cu"), or the one material whose name or alias it begins with MATTERPREFIX letters or
// more ("stain", "alu"); -1 for none, -2 when it begins several.
static int typedmaterial(const char *word)
{
	int i = findmaterial(word);
	if (i >= 0)
		return i;
	for (const auto &s : SHORTMATTER)
		if (strcasecmp(word, s.word) == 0)
			return findmaterial(s.material);
	std::size_t n = std::strlen(word);
	int found = -1;
	for (int k = 0; k < NMATERIALS && n >= MATTERPREFIX; k++) {
		const material &m = MATERIALS[k];
		if (strncasecmp(word, m.name, n) != 0 &&
		    (m.alias == nullptr || strncasecmp(word, m.alias, n) != 0))
			continue;
		if (found >= 0)
			return -2;
		found = k;
	}
	return found;
}

// plainnumber -- text is a decimal number without exponent ("-50", "7.9", "+.5"), and its
// value. Read by strtod, however long: a text of any length costs one pass.
static bool plainnumber(const char *text, double *v)
{
	const char *p = text + (*text == '-' || *text == '+' ? 1 : 0);
	std::size_t whole = std::strspn(p, "0123456789");
	std::size_t frac = p[whole] == '.' ? std::strspn(p + whole + 1, "0123456789") : 0;
	const char *end = p + whole + (p[whole] == '.' ? 1 + frac : 0);
	if (whole + frac == 0 || *end != '\0')
		return false;
	*v = std::strtod(text, nullptr);
	return std::isfinite(*v);
}

bool parsematter(const char *text, matter *out, std::string *why)
{
	matter m;
	m.grade = findgrade(text);
	if (m.grade >= 0) {
		m.index = GRADES[m.grade].material;
		*out = m;
		return true;
	}
	m.index = typedmaterial(text);
	if (m.index >= 0) {
		*out = m;
		return true;
	}
	double v;
	if (!plainnumber(text, &v)) {
		*why = std::string(m.index == -2 ? "ambiguous material: " : "unknown material: ") +
		       echoed(text);
		return false;
	}
	if (v < MINDENSITY || v > MAXDENSITY) {
		*why = "--material " + echoed(text) + ": a density must be from 0.5 to 25 g/cm3";
		return false;
	}
	m.density = v;
	m.typed = echoed(text); // shown in answers: a 100,000-digit density cut short
	*out = m;
	return true;
}

std::string materialnames()
{
	std::string s = "materials:";
	for (int i = 0; i < NMATERIALS; i++) {
		s += std::string(i > 0 ? ", " : " ") + MATERIALS[i].name;
		if (MATERIALS[i].alias != nullptr)
			s += std::string(" (") + MATERIALS[i].alias + ")";
	}
	s += "; grades:";
	for (int i = 0; i < NGRADES; i++)
		s += std::string(i > 0 ? ", " : " ") + GRADES[i].name;
	return s + "; or a density in g/cm3 (0.5 to 25)";
}

std::string densitytext(const matter &m)
{
	if (m.grade >= 0)
		return GRADES[m.grade].density;
	if (m.index >= 0)
		return MATERIALS[m.index].density;
	return m.basis ? "" : m.typed;
}

bool parsetemp(const char *text, double *celsius, std::string *why)
{
	double v;
	if (!plainnumber(text, &v)) {
		*why = "--temp " + echoed(text) + ": not a temperature (degrees C, as 75)";
		return false;
	}
	// compared exactly where the text is short enough: 250.0000000000000000001 is past 250
	exact x, lo, hi;
	bool outside = v < MINTEMP || v > MAXTEMP;
	if (decimal(text + (*text == '+' ? 1 : 0), &x) && ofdouble(MINTEMP, &lo) &&
	    ofdouble(MAXTEMP, &hi))
		outside = compare(x, lo) < 0 || compare(x, hi) > 0;
	if (outside) {
		*why = "--temp " + echoed(text) +
		       ": a conductor temperature must be from -50 to 250 C";
		return false;
	}
	*celsius = v;
	return true;
}

matter defaultmatter(int sys, figkind kind)
{
	const char *name = kind == FIGWIRE ? "copper" : "";
	if (sys >= 0 && sys < NSYSTEMS)
		for (const auto &d : DEFAULTS)
			if (std::strcmp(d.system, SYSTEMS[sys].name) == 0)
				name = kind == FIGWIRE ? d.wire : d.sheet;
	matter m;
	m.index = findmaterial(name);
	m.basis = m.index < 0;
	return m;
}

std::string mattername(const matter &m)
{
	if (m.grade >= 0)
		return std::string(GRADES[m.grade].name) + " " + MATERIALS[m.index].name;
	if (m.index >= 0)
		return MATERIALS[m.index].name;
	return m.basis ? "" : m.typed + " g/cm3";
}

bool resists(const matter &m)
{
	return m.index >= 0 && MATERIALS[m.index].iacs != nullptr;
}

// exactsize -- the stored size as an exact positive number; false for anything else. Every
// figure of a row starts from it: the last one read is kept for the next.
static bool exactsize(double inches, exact *d)
{
	static double lastsize = 0;
	static exact lastexact;
	if (!(inches > 0))
		return false;
	if (inches != lastsize) {
		if (!ofdouble(inches, &lastexact))
			return false;
		lastsize = inches;
	}
	*d = lastexact;
	return true;
}

static exact densityof(const matter &m)
{
	if (m.grade >= 0)
		return constant(GRADES[m.grade].density);
	if (m.index >= 0)
		return constant(MATERIALS[m.index].density);
	exact d;
	if (!ofdouble(m.density, &d))
		d = constant("0");
	return d;
}

// areamm2 -- pi/4 (25.4 d)^2 of a wire d inches across.
static exact areamm2(const exact &d)
{
	exact mm = mul(d, constant(INCHMM));
	return quot(mul(mul(mm, mm), constant(PIDIGITS)), constant("4"));
}

// ohmkm -- the resistance of a km of wire d inches across at celsius: the resistivity
// 1/(58 iacs) ohm mm2/m over the area, times 1 + alpha (celsius - 20).
static bool ohmkm(double inches, const matter &m, double celsius, exact *r)
{
	exact d, t;
	if (!resists(m) || !exactsize(inches, &d) || !ofdouble(celsius, &t))
		return false;
	const material &mt = MATERIALS[m.index];
	exact rho = quot(constant("1"), mul(constant(IACSMSM), constant(mt.iacs)));
	exact warm = sum(constant("1"), mul(constant(mt.alpha), diff(t, constant("20"))));
	*r = mul(quot(mul(rho, constant("1000")), areamm2(d)), warm);
	return true;
}

// kgkm -- the weight of a km of wire: density (g/cm3) x area (mm2) is kg/km.
static bool kgkm(double inches, const matter &m, exact *w)
{
	exact d;
	if (m.basis || !exactsize(inches, &d))
		return false;
	*w = mul(densityof(m), areamm2(d));
	return true;
}

static bool lbkft(double inches, const matter &m, exact *w)
{
	if (!kgkm(inches, m, w))
		return false;
	*w = quot(mul(*w, constant(FOOTM)), constant(POUNDKG));
	return true;
}

// kgm2 -- a sheet's weight per square metre: density x thickness (mm) is kg/m2; on the
// basis, lb/ft2 converted.
static bool kgm2(double inches, const matter &m, exact *w)
{
	exact d;
	if (!exactsize(inches, &d))
		return false;
	exact foot = constant(FOOTM);
	if (m.basis)
		*w = quot(mul(mul(d, constant(BASISTEXT)), constant(POUNDKG)), mul(foot, foot));
	else
		*w = mul(mul(densityof(m), d), constant(INCHMM));
	return true;
}

// lbft2 -- the same weight in lb/ft2; exact, so on the basis it is thickness x 41.82 again.
static bool lbft2(double inches, const matter &m, exact *w)
{
	if (!kgm2(inches, m, w))
		return false;
	exact foot = constant(FOOTM);
	*w = quot(mul(*w, mul(foot, foot)), constant(POUNDKG));
	return true;
}

static std::string text(bool ok, const exact &x)
{
	return ok ? sigtext(x, FIGSIG) : "-";
}

std::string cmiltext(double inches)
{
	exact d;
	bool ok = exactsize(inches, &d);
	exact mil = mul(d, constant("1000"));
	return text(ok, mul(mil, mil));
}

std::string mm2text(double inches)
{
	exact d;
	bool ok = exactsize(inches, &d);
	return text(ok, ok ? areamm2(d) : d);
}

// iecindex -- the first IEC size at or above the area of a wire, NIEC when none is; -1 for
// a size that is no positive number.
static int iecindex(double inches)
{
	exact d;
	if (!exactsize(inches, &d))
		return -1;
	exact a = areamm2(d);
	int i = 0;
	while (i < NIEC && compare(constant(IECSIZES[i]), a) < 0)
		i++;
	return i;
}

std::string iecbelow(double inches)
{
	int i = iecindex(inches);
	return i > 0 ? IECSIZES[i - 1] : "-";
}

std::string iecabove(double inches)
{
	int i = iecindex(inches);
	return i >= 0 && i < NIEC ? IECSIZES[i] : "-";
}

std::string ohmkmtext(double inches, const matter &m, double celsius)
{
	exact r;
	return text(ohmkm(inches, m, celsius, &r), r);
}

std::string ohmkfttext(double inches, const matter &m, double celsius)
{
	exact r;
	bool ok = ohmkm(inches, m, celsius, &r);
	return text(ok, mul(r, constant(FOOTM)));
}

std::string kgkmtext(double inches, const matter &m)
{
	exact w;
	return text(kgkm(inches, m, &w), w);
}

std::string lbkfttext(double inches, const matter &m)
{
	exact w;
	return text(lbkft(inches, m, &w), w);
}

std::string lbft2text(double inches, const matter &m)
{
	exact w;
	return text(lbft2(inches, m, &w), w);
}

std::string kgm2text(double inches, const matter &m)
{
	exact w;
	return text(kgm2(inches, m, &w), w);
}

bool nearest64(double inches, std::string *fraction, std::string *diffout)
{
	exact d;
	if (!(inches * 128 >= 1) || !(inches < FRACTIONMAX) || !ofdouble(inches, &d))
		return false;
	double x = inches * 64; // exact: a power of two
	long n = static_cast<long>(std::floor(x));
	if (x - static_cast<double>(n) >= 0.5)
		n++;
	long den = 64, rest = n % 64, whole = n / 64;
	while (rest != 0 && rest % 2 == 0) {
		rest /= 2;
		den /= 2;
	}
	std::string part = std::to_string(rest) + "/" + std::to_string(den);
	if (rest == 0)
		*fraction = std::to_string(whole);
	else
		*fraction = whole == 0 ? part : std::to_string(whole) + "-" + part;
	exact f = quot(constant(std::to_string(n).c_str()), constant("64"));
	*diffout = fixtext(diff(f, d), 4);
	return true;
}

std::vector<std::string> columnnames(figkind kind)
{
	if (kind == FIGWIRE)
		return {"in",         "mm",     "cmil",      "mm2",  "metric_mm2",
		        "ohm/1000ft", "ohm/km", "lb/1000ft", "kg/km"};
	if (kind == FIGROUND)
		return {"in", "mm", "fraction"};
	return {"in", "mm", "fraction", "lb/ft2", "kg/m2"};
}

std::vector<std::string> rowfigures(figkind kind, double inches, const matter &m, double celsius)
{
	std::vector<std::string> row = {intext(inches), mmtext(inches, MMDECIMALS)};
	if (kind == FIGWIRE) {
		row.insert(row.end(),
		           {cmiltext(inches), mm2text(inches), iecabove(inches),
		            ohmkfttext(inches, m, celsius), ohmkmtext(inches, m, celsius),
		            lbkfttext(inches, m), kgkmtext(inches, m)});
		return row;
	}
	std::string frac, ignored;
	if (!nearest64(inches, &frac, &ignored))
		frac = "-";
	if (kind == FIGROUND) {
		row.push_back(frac);
		return row;
	}
	row.insert(row.end(), {frac, lbft2text(inches, m), kgm2text(inches, m)});
	return row;
}

const char *unitname(lengthunit u)
{
	static const char *const NAMES[] = {"in", "ft", "mm", "cm", "m"};
	return NAMES[u];
}

// inchesof -- a dimension in inches, exactly; false for one that is no positive number.
static bool inchesof(const dimension &v, exact *in)
{
	static const char *const NUM[] = {"1", "12", "1", "10", "1000"};     // per unit, over
	static const char *const DEN[] = {"1", "1", INCHMM, INCHMM, INCHMM}; // inches
	if (!exactsize(v.value, in))
		return false;
	*in = quot(mul(*in, constant(NUM[v.unit])), constant(DEN[v.unit]));
	return true;
}

static std::string pieces(bool ok, exact lb, long count, bool kg)
{
	if (!ok || count <= 0)
		return "-";
	lb = mul(lb, constant(std::to_string(count).c_str()));
	return sigtext(kg ? mul(lb, constant(POUNDKG)) : lb, FIGSIG);
}

std::string sheetweight(double inches, const matter &m, const dimension &w, const dimension &l,
                        long count, bool kg)
{
	exact perft2, wi, li;
	bool ok = lbft2(inches, m, &perft2) && inchesof(w, &wi) && inchesof(l, &li);
	exact lb = quot(mul(perft2, mul(wi, li)), constant("144"));
	return pieces(ok, lb, count, kg);
}

std::string wireweight(double inches, const matter &m, const dimension &len, long count, bool kg)
{
	exact perkft, li;
	bool ok = lbkft(inches, m, &perkft) && inchesof(len, &li);
	exact lb = quot(mul(perkft, li), constant("12000"));
	return pieces(ok, lb, count, kg);
}

const char *massname(massunit u)
{
	static const char *const NAMES[] = {"lb", "kg", "g", "oz"};
	return NAMES[u];
}

std::string wirelength(double inches, const matter &m, const mass &w, bool metres)
{
	// units per pound: by the pound's definition in kilograms, and 16 ounces a pound
	static const char *const DEN[] = {"1", POUNDKG, "453.59237", "16"};
	exact perkft, v;
	if (!lbkft(inches, m, &perkft) || iszero(perkft) || !decimal(w.number.c_str(), &v) ||
	    iszero(v))
		return "-";
	exact lb = quot(v, constant(DEN[w.unit]));
	exact ft = quot(mul(lb, constant("1000")), perkft);
	return sigtext(metres ? mul(ft, constant(FOOTM)) : ft, FIGSIG);
}

// cmilarea -- an area in circular mils as mm2: a circular mil is a circle one mil across.
static bool cmilarea(const char *cmil, exact *mm2)
{
	exact a;
	if (!decimal(cmil, &a) || isneg(a) || iszero(a))
		return false;
	exact mil = quot(constant(INCHMM), constant("1000"));
	*mm2 = quot(mul(mul(a, mul(mil, mil)), constant(PIDIGITS)), constant("4"));
	return true;
}

// ieccmil -- the first IEC size at or above an area in circular mils, NIEC when none is;
// -1 for an area that is no positive number.
static int ieccmil(const char *cmil)
{
	exact a;
	if (!cmilarea(cmil, &a))
		return -1;
	int i = 0;
	while (i < NIEC && compare(constant(IECSIZES[i]), a) < 0)
		i++;
	return i;
}

std::string cmilmm2text(const char *cmil)
{
	exact a;
	bool ok = cmilarea(cmil, &a);
	return text(ok, a);
}

std::string iecbelowcmil(const char *cmil)
{
	int i = ieccmil(cmil);
	return i > 0 ? IECSIZES[i - 1] : "-";
}

std::string iecabovecmil(const char *cmil)
{
	int i = ieccmil(cmil);
	return i >= 0 && i < NIEC ? IECSIZES[i] : "-";
}

// figures.h: what a gauge chart gives on a row beside the size: millimetres, the nearest
// 1/64, a wire's area, metric cable size, resistance and weight, a sheet's weight per area,
// and the weight of a piece. Pure: a stored size (inches), its kind and a material in, texts
// out, each computed exactly from the size's shortest decimal and the defining constants and
// rounded once, half up, to 4 significant figures.
#ifndef GAUGES_FIGURES_H
#define GAUGES_FIGURES_H

#include <string>
#include <vector>

constexpr int FIGSIG = 4; // significant figures of every figure but inches and millimetres

// A material: what a row weighs, and for a conductor what it resists.
struct material {
	const char *name;
	const char *alias;   // another spelling users type, or nullptr
	const char *density; // g/cm3, exact decimal text
	const char *iacs;    // conductivity as a fraction of the IACS 58 MS/m, or nullptr: none
	const char *alpha;   // temperature coefficient of resistance at 20 C, 1/K, or nullptr
	const char *source;  // where the values come from, for gage(1) and the code's reader
};

constexpr int NMATERIALS = 5; // entries of MATERIALS
extern const material MATERIALS[NMATERIALS];

// An alloy grade a shop names its sheet, plate or rod by ("304", "5052", "C260"): its
// material (an index in MATERIALS, for its resistance and its name) and its own density.
struct grade {
	const char *name;
	int material;
	const char *density; // g/cm3, exact decimal text
};

constexpr int NGRADES = 9; // entries of GRADES
extern const grade GRADES[NGRADES];

// findgrade: the index in GRADES of a grade's name (any case, "C26000" for "C260"), or -1.
int findgrade(const char *name);

// gradeof: a grade typed before a word that names its own material, as a system or a
// material ("304 stainless", "5052 aluminum", "C260 brass"; "304 awg" is none): its index in
// GRADES, and *material whether the next word is a material word only (no system, so the
// grade's words are both), or -1.
int gradeof(const char *word, const char *next, bool *material);

// BASISTEXT: the Manufacturers' Standard Gauge weight basis, lb/ft2 per inch of thickness,
// that msg, galvanized and the sheet table of GAGE.DAT are defined by.
extern const char BASISTEXT[];

// PIDIGITS: pi to 50 decimals, exact decimal text, for the areas of round wires.
extern const char PIDIGITS[];

// What a row's figures are of: a material of the table, a plain density, or for sheet the
// gauge's own 41.82 lb/ft2 per inch basis.
struct matter {
	int index = -1;     // in MATERIALS, or -1
	int grade = -1;     // in GRADES, or -1; index is then its material
	bool basis = false; // the 41.82 basis (index -1)
	double density = 0; // g/cm3 when index is -1 and basis is false
	std::string typed;  // the density as typed, for the text that names it
};

// The kinds of row figures are given for: a wire, a sheet, and a round size that is a
// diameter only (a drill, a screw), whose figures (mm, nearest 1/64) need no material.
enum figkind { FIGWIRE, FIGSHEET, FIGROUND };

constexpr double MINDENSITY = 0.5; // g/cm3: the lightest density --material takes
constexpr double MAXDENSITY = 25;  // g/cm3: the heaviest (osmium is 22.6)
constexpr double MINTEMP = -50;    // C: the coldest conductor --temp takes
constexpr double MAXTEMP = 250;    // C: the hottest
constexpr double ROOMTEMP = 20;    // C: the temperature resistivities are given at

// parsematter: --material's text: a grade of GRADES, a name or alias of MATERIALS (any case), shop
// shorthand (ss, al, cu) or the beginning of one name of three letters or more (stain, alu, cop,
// bra), or a density in g/cm3 between MINDENSITY and MAXDENSITY. False and *why (what is
// wrong) otherwise.
bool parsematter(const char *text, matter *out, std::string *why);

// densitytext: m's density in g/cm3 as text ("7.85", "8.00", "7.9"); "" for the basis.
std::string densitytext(const matter &m);

// materialnames: "materials: steel, stainless, ..., or a density in g/cm3 (0.5 to 25)".
std::string materialnames();

// parsetemp: --temp's text, a decimal number of degrees C from MINTEMP to MAXTEMP; false and
// *why otherwise.
bool parsetemp(const char *text, double *celsius, std::string *why);

// defaultmatter: the material figures of a kind are given in when --material is not given:
// shipped system sys's (an index in SYSTEMS), or for -1 (GAGE.DAT, -f FILE) the kind's.
matter defaultmatter(int sys, figkind kind);

// mattername: "copper", "304 stainless", "7.9 g/cm3", or "" for the basis.
std::string mattername(const matter &m);

// resists: whether m has a resistivity (copper and aluminium).
bool resists(const matter &m);

// The figures of one row. Each is "-" when the size is not a positive finite number, or the
// figure does not exist for it (no resistivity, no IEC size below the area).
std::string cmiltext(double inches); // area, circular mils
std::string mm2text(double inches);  // area, mm2
std::string iecbelow(double inches); // the IEC 60228 size below: "2.5"
std::string iecabove(double inches); // and at or above: "4"
std::string ohmkfttext(double inches, const matter &m, double celsius); // ohm/1000 ft
std::string ohmkmtext(double inches, const matter &m, double celsius);  // ohm/km
std::string lbkfttext(double inches, const matter &m);                  // wire weight, lb/1000 ft
std::string kgkmtext(double inches, const matter &m);                   // and kg/km
std::string lbft2text(double inches, const matter &m);                  // sheet weight, lb/ft2
std::string kgm2text(double inches, const matter &m);                   // and kg/m2

// The area figures of a conductor known by its area in circular mils (exact decimal text),
// as a stranded one is, which has no one diameter: mm2 (pi/4 x 0.0254^2 mm2 each), and the
// IEC 60228 sizes below and at or above it; "-" as for the row figures.
std::string cmilmm2text(const char *cmil);
std::string iecbelowcmil(const char *cmil);
std::string iecabovecmil(const char *cmil);

// nearest64: the nearest multiple of 1/64 in, reduced ("5/64", "1/16", "1", "1-1/2"), and
// fraction minus size to 4 decimals with its sign ("-0.0027"); false (none) for a size under
// 1/128 in, or one too large or not finite. A size midway goes to the larger.
bool nearest64(double inches, std::string *fraction, std::string *diff);

// The long listing: the names of kind's columns after the gauge, and one row's texts.
std::vector<std::string> columnnames(figkind kind);
std::vector<std::string> rowfigures(figkind kind, double inches, const matter &m, double celsius);

// A dimension as typed: its number and its unit.
enum lengthunit { UNITIN, UNITFT, UNITMM, UNITCM, UNITM };
struct dimension {
	double value = 0; // in unit
	lengthunit unit = UNITIN;
	bool bare = false;  // typed without a unit (of its own or after the last number)
	std::string number; // the number as typed: "48", "0.5"
};

// unitname: "in", "ft", "mm", "cm" or "m".
const char *unitname(lengthunit u);

// The weight of pieces: count sheets of width x length, or count wires of a length, in lb or
// (kg) in kg, 4 significant figures; "-" as for the row figures.
std::string sheetweight(double inches, const matter &m, const dimension &w, const dimension &l,
                        long count, bool kg);
std::string wireweight(double inches, const matter &m, const dimension &len, long count, bool kg);

// A weight of wire as typed, for the length it is: its number and its unit.
enum massunit { MASSLB, MASSKG, MASSG, MASSOZ };
struct mass {
	double value = 0; // in unit
	massunit unit = MASSLB;
	std::string number; // as typed: "5", "0.5"
};

// massname: "lb", "kg", "g" or "oz".
const char *massname(massunit u);

// wirelength: the length of a weight of round wire (the inverse of wireweight), in ft or
// (metres) in m, 4 significant figures; "-" as for the row figures.
std::string wirelength(double inches, const matter &m, const mass &w, bool metres);

#endif

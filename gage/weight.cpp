// weight.cpp: weight, what pieces of a gauge weigh: sheets of a width and length, or wire
// of a length. sample: gage weight sheet 16 48x96   gage weight wire 12 500ft 3
#include <cstdlib>
#include <cstring>
#include <string>

#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/dimensions.h"
#include "gauges/figures.h"
#include "gauges/lookup.h"
#include "text/echo.h"
#include "wiring/conductors.h"

constexpr std::size_t COUNTDIGITS = 9; // a count of pieces up to 999999999

// parsecount -- a count of pieces: a whole number, 1 or more, digits only.
static bool parsecount(const char *text, long *count)
{
	std::size_t n = std::strlen(text);
	if (n == 0 || n > COUNTDIGITS || std::strspn(text, "0123456789") != n)
		return false;
	*count = std::strtol(text, nullptr, 10);
	return *count > 0;
}

// mmguess -- a sheet's bare size whose numbers are both past the longest stock sheet in
// inches (48x144, 60x144 are stock): millimetres, most likely ("1220mmx2440mm"); "" else.
static std::string mmguess(const dimension *d, int n, bool mm)
{
	constexpr double LONGESTSHEET = 144; // in: 12 ft, the longest stock sheet
	if (n != 2 || mm || !d[0].bare || !d[1].bare || d[0].value <= LONGESTSHEET ||
	    d[1].value <= LONGESTSHEET)
		return "";
	return d[0].number + "mmx" + d[1].number + "mm";
}

// lengthofweight -- the length of a weight of wire (or of a rod, diameter >= 0): the inverse
// of its weight line.
static int lengthofweight(const request &rq, const char *typed, double diameter,
                          const matter &rodmatter, const std::string &rodname, const mass &w)
{
	double size = diameter;
	matter m = rodmatter;
	std::string title = "ROD " + rodname;
	if (diameter < 0) {
		query q;
		if (!readquery(rq, typed, &q))
			return misuse(q.why);
		const GageTable *t = q.sys >= 0 ? systemtable(q.sys) : tablefor(rq);
		if (t == nullptr)
			return 1;
		int i = findshop(t, q.name.c_str());
		if (i < 0) {
			complain("", std::string("GAGE ") + typed + " NOT FOUND");
			return 1;
		}
		size = t->entry[i].size;
		m = matterfor(rq, q.sys);
		title = std::string("WIRE GAGE ") + typed;
	}
	std::string ft = wirelength(size, m, w, false);
	std::string metres = wirelength(size, m, w, true);
	if (rq.terse) {
		out((rq.mm ? metres : ft) + "\n");
		return 0;
	}
	out("LENGTH OF " + title + ", " + w.number + " " + massname(w.unit) + " = " + ft + " ft (" +
	    metres + " m)\n");
	return 0;
}

int weightcmd(const request &rq)
{
	bool sheet = rq.kind == KINDSHEET;
	if (!sheet && rq.kind != KINDWIRE)
		return misuse("weight is given for sheet and wire only");
	const char *what = sheet ? "WIDTHxLENGTH" : "LENGTH";
	std::vector<const char *> ops = rq.inputs;
	if (rq.fromstdin) // "-" means nothing here: it is an operand like any other
		ops.push_back("-");
	// A designation of several words ("16" "ga" "galv", asked without a command word) is
	// one text, as the answer shows it.
	std::string typed = ops.empty() ? "" : ops[0];
	for (std::size_t k = 1; k < rq.desigwords && k < ops.size(); k++)
		typed += std::string(" ") + ops[k];
	if (rq.desigwords > 1 && ops.size() >= rq.desigwords) {
		ops.erase(ops.begin() + 1,
		          ops.begin() + static_cast<std::ptrdiff_t>(rq.desigwords));
		ops[0] = typed.c_str();
	}
	if (ops.size() < 2)
		return misuse(std::string("weight ") + (sheet ? "sheet" : "wire") +
		              " needs a designation and " + what);
	double plate = 0; // a plate's thickness, a rod's diameter: no table
	bool isplate = platethickness(ops[0], rq.mm, &plate);
	matter platematter;
	if (isplate && rq.material != nullptr)
		platematter = rq.mat;
	else if (isplate) {
		std::string ignored;
		parsematter("steel", &platematter, &ignored); // carbon steel plate and rod
	}
	std::string platename = isplate ? echoed(platetext(ops[0], rq.mm)) + " (" +
	                                          mattername(platematter) + ", " +
	                                          densitytext(platematter) + " g/cm3)"
	                                : "";
	mass w;
	if (!sheet && parsemass(ops[1], &w)) {
		if (ops.size() > 2)
			return misuse("unexpected argument: " + echoed(ops[2]));
		return lengthofweight(rq, ops[0], isplate ? plate : -1, platematter, platename, w);
	}
	int n = sheet ? 2 : 1;
	// a size a shell split apart ("4" "x" "8" "ft", "500" "ft") is one size, as joined
	std::string spaced;
	std::size_t took = piecewords(ops.data() + 1, ops.size() - 1, n, rq.mm, &spaced);
	if (took > 1) {
		ops.erase(ops.begin() + 2, ops.begin() + 1 + static_cast<std::ptrdiff_t>(took));
		ops[1] = spaced.c_str();
	}
	if (ops.size() > 3)
		return misuse("unexpected argument: " + echoed(ops[3]));
	dimension dims[MAXDIMS];
	std::string why;
	if (!parsedims(ops[1], n, rq.mm, dims, &why))
		return misuse(why);
	long count = 1;
	if (ops.size() == 3 && !parsecount(ops[2], &count))
		return misuse("\"" + echoed(ops[2]) +
		              "\": a count is a whole number of pieces, 1 or more");
	std::string guess = feetguess(dims, n);
	if (guess.empty())
		guess = mmguess(dims, n, rq.mm);
	if (!guess.empty())
		complain("", "warning: \"" + echoed(ops[1]) + "\": did you mean " + guess + "?");
	if (isplate) {
		std::string lb =
		        sheet ? sheetweight(plate, platematter, dims[0], dims[1], count, false)
		              : wireweight(plate, platematter, dims[0], count, false);
		std::string kg =
		        sheet ? sheetweight(plate, platematter, dims[0], dims[1], count, true)
		              : wireweight(plate, platematter, dims[0], count, true);
		if (rq.terse) {
			out((rq.mm ? kg : lb) + "\n");
			return 0;
		}
		std::string pieces = count > 1 ? ", " + std::to_string(count) + " pieces" : "";
		out(std::string("WEIGHT OF ") + (sheet ? "PLATE " : "ROD ") + platename + ", " +
		    dimstext(dims, n) + pieces + " = " + lb + " lb (" + kg + " kg)\n");
		return 0;
	}

	query q; // "12awg": the designation in the system it names
	if (!readquery(rq, ops[0], &q))
		return misuse(q.why);
	const GageTable *t = q.sys >= 0 ? systemtable(q.sys) : tablefor(rq);
	if (t == nullptr)
		return 1;
	int i = findshop(t, q.name.c_str());
	if (i < 0) {
		complain("", "GAGE " + q.shown + " NOT FOUND");
		long kcmil; // a conductor past 4/0: the code's table gives it no weight
		if (!sheet && conductorsize(q.name.c_str(), &kcmil))
			complain("", q.shown +
			                     " is a stranded conductor size, which the code's "
			                     "table gives "
			                     "no weight; gage info wire " +
			                     q.shown + " tells what it gives");
		return 1;
	}
	matter m = matterfor(rq, q.sys);
	double size = t->entry[i].size;
	std::string lb = sheet ? sheetweight(size, m, dims[0], dims[1], count, false)
	                       : wireweight(size, m, dims[0], count, false);
	std::string kg = sheet ? sheetweight(size, m, dims[0], dims[1], count, true)
	                       : wireweight(size, m, dims[0], count, true);
	if (rq.terse) {
		out((rq.mm ? kg : lb) + "\n");
		return 0;
	}
	std::string pieces = count > 1 ? ", " + std::to_string(count) + " pieces" : "";
	out(std::string("WEIGHT OF ") + (sheet ? "SHEET" : "WIRE") + " GAGE " + q.shown + ", " +
	    dimstext(dims, n) + pieces + " = " + lb + " lb (" + kg + " kg)\n");
	return 0;
}

// drillchart.cpp: the decimal-equivalents chart: every drill of the number and letter,
// fractional and metric series in one list by size.
#include <algorithm>

#include "chart/machinist.h"
#include "chart/rows.h"
#include "gauges/units.h"

constexpr int MMPLACES = 3; // decimals of a size in millimetres, as list prints it

// seriesword -- the series column: number and letter drills apart, as a machinist says them.
static const char *seriesword(drillseries s, const char *designation)
{
	if (s == SERIESFRACTION)
		return "fraction";
	if (s == SERIESMETRIC)
		return "metric";
	return designation[0] >= '0' && designation[0] <= '9' ? "number" : "letter";
}

chartsheet drillsheet(const drillsets &d)
{
	chartsheet s;
	s.name = "drills";
	s.description = "every drill by size: number and letter, fractional (64ths) and metric "
	                "drills, their decimal equivalents";
	s.basis =
	        "Sizes in inches as the series give them (a fraction is n/64 exactly, a metric "
	        "drill mm / 25.4); mm = in \u00d7 25.4. Each circle is the drill's diameter, true "
	        "to scale.";
	s.shape = MARKCIRCLE;
	s.across = true;
	s.plate = true; // on a wall chart's paper
	s.headings = {"drill", "series", "in", "mm"};
	s.right = {false, false, true, true};
	struct one {
		double size;
		int series, entry;
	};
	std::vector<one> all;
	std::string files;
	for (int k = 0; k < NSERIES; k++) {
		files += (k > 0 ? ", " : "") +
		         std::string(seriesname(static_cast<drillseries>(k))) + ".dat";
		for (int i = 0; d.t[k] != nullptr && i < d.t[k]->count; i++)
			all.push_back({d.t[k]->entry[i].size, k, i});
	}
	s.source = files;
	// by size; equal sizes (E and 1/4) in series order, as they were put in
	std::stable_sort(all.begin(), all.end(),
	                 [](const one &a, const one &b) { return a.size < b.size; });
	for (const one &o : all) {
		const GageEntry &e = d.t[o.series]->entry[o.entry];
		auto series = static_cast<drillseries>(o.series);
		std::string name = printable(e.designation);
		s.cells.push_back({name, seriesword(series, e.designation), intext(e.size),
		                   mmtext(e.size, MMPLACES)});
		// on the plate: the drill as a machinist names it, over its decimal
		std::string said = series == SERIESMETRIC ? name + " mm"
		                   : series == SERIESNUMBER && name[0] >= '0' && name[0] <= '9'
		                           ? "#" + name
		                           : name;
		s.under.push_back({said, intext(e.size)});
		s.sizes.push_back(e.size);
	}
	return s;
}

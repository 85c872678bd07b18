// identify.cpp: which gauge a measured piece is, in every shipped system, nearest first.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/tty.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/lookup.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int IDNAMEWIDTH = 12; // identify's columns on a terminal
constexpr int IDDESWIDTH = 8;

int identifycmd(const request &rq)
{
	double inches;
	const char *text = rq.inputs[0];
	std::string trimmed = text;
	trim(trimmed.data());
	thickerr e = parsethick(trimmed.c_str(), rq.mm, &inches);
	if (e != THICKOK) {
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain("", thickwhy(e, trimmed.c_str()));
		return 1;
	}
	static GageTable tables[NSYSTEMS];
	if (!loadall(tables))
		return 1;
	struct row {
		int sys, entry;
		double diff; // inches, size minus measurement
	};
	row rows[NSYSTEMS];
	int n = 0;
	for (int i = 0; i < NSYSTEMS; i++)
		if (tables[i].count > 0) {
			int k = nearest(&tables[i], inches);
			rows[n++] = {i, k, tables[i].entry[k].size - inches};
		}
	std::stable_sort(rows, rows + n, [](const row &x, const row &y) {
		return std::fabs(x.diff) < std::fabs(y.diff);
	});
	if (rq.terse && n > 1)
		n = 1;
	bool aligned = outterminal();
	const char *unit = rq.mm ? " mm" : " in";
	int places = rq.mm ? MMPLACES : INPLACES;
	for (int k = 0; k < n; k++) {
		const row &r = rows[k];
		const GageEntry &g = tables[r.sys].entry[r.entry];
		std::string size = sizetext(g.size, rq.mm);
		std::string diff = signedtext(rq.mm ? r.diff * MMPERINCH : r.diff, places);
		std::string line;
		if (aligned) {
			line = column(SYSTEMS[r.sys].name, IDNAMEWIDTH - 1, false);
			line += " ";
			line += column(g.designation, IDDESWIDTH - 1, false);
			line += " " + size + unit + "   ";
		} else {
			line = SYSTEMS[r.sys].name;
			line += "\t";
			line += g.designation;
			line += "\t" + size + "\t";
		}
		out(line + diff + "\n");
	}
	return 0;
}

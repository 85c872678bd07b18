// list.cpp: list, a whole table (with -l every figure of each row), and systems, the
// shipped gauge systems.
#include <algorithm>
#include <string>
#include <vector>

#include "console/tty.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/sense.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int MAXCOLUMNS = 10; // the gauge and a wire row's nine figures

// longlist -- list -l: the figures of every row under one header line naming the columns
// (none with -t), aligned on a terminal, tab-separated in a pipe.
static int longlist(const request &rq, const GageTable *t)
{
	figkind kind = figkindof(rq.kind);
	matter m = matterfor(rq, -1);
	std::vector<std::vector<std::string>> rows;
	if (!rq.terse) {
		rows.push_back({"gauge"});
		for (const std::string &c : columnnames(kind))
			rows.back().push_back(c);
	}
	for (int i = 0; i < t->count; i++) {
		rows.push_back({t->entry[i].designation});
		for (const std::string &f : rowfigures(kind, t->entry[i].size, m, rq.celsius))
			rows.back().push_back(f);
	}
	bool right[MAXCOLUMNS]; // the gauge on the left, every figure on the right
	for (int c = 0; c < MAXCOLUMNS; c++)
		right[c] = c > 0;
	table(rows, right, outterminal());
	return 0;
}

int listcmd(const request &rq)
{
	const GageTable *t = tablefor(rq);
	if (t == nullptr)
		return 1;
	if (rq.longform)
		return longlist(rq, t);
	bool aligned = outterminal();
	std::vector<std::vector<std::string>> rows;
	if (aligned)
		rows.push_back({"GAGE", "INCHES", "MM"});
	for (int i = 0; i < t->count; i++)
		rows.push_back({t->entry[i].designation, intext(t->entry[i].size),
		                mmtext(t->entry[i].size, MMPLACES)});
	static const bool RIGHT[] = {false, true, true};
	table(rows, RIGHT, aligned);
	return 0;
}

// systemsscreen -- rows (name, kind, range, description, file) laid out for a screen of
// cols columns: the description wraps in what the first three columns leave of it, and the
// file follows only with -l (however long it is).
static void systemsscreen(const std::vector<std::vector<std::string>> &rows, bool withfile,
                          int cols)
{
	constexpr std::size_t GAP = 2;      // spaces between columns
	constexpr std::size_t MINDESC = 20; // a description narrower than this is hard to read
	constexpr std::size_t FIXED = 3;    // name, kind and range: never cut
	std::size_t width[FIXED] = {};
	std::size_t descmax = 0;
	for (const auto &r : rows) {
		for (std::size_t c = 0; c < FIXED; c++)
			width[c] = std::max(width[c], r[c].size());
		descmax = std::max(descmax, r[FIXED].size());
	}
	std::size_t at = width[0] + width[1] + width[2] + FIXED * GAP; // the description column
	std::size_t room =
	        static_cast<std::size_t>(cols) > at ? static_cast<std::size_t>(cols) - at : 0;
	// the last column of a full line stays empty: a terminal that wraps there adds a line
	room = room > 0 ? room - 1 : 0;
	std::size_t descw = std::min(descmax, std::max(room, MINDESC));
	for (const auto &r : rows) {
		std::vector<std::string> desc = wrap(r[FIXED], descw);
		std::string line;
		for (std::size_t c = 0; c < FIXED; c++)
			line += column(r[c], width[c] + GAP, false);
		for (std::size_t k = 0; k < desc.size(); k++) {
			if (k > 0)
				line = std::string(at, ' ');
			line += desc[k];
			if (withfile && k == 0)
				line = column(line, at + descw + GAP, false) + r[FIXED + 1];
			out(line + "\n");
		}
	}
}

int systemscmd(const request &rq)
{
	int status = 0;
	std::vector<std::vector<std::string>> rows;
	for (int i = 0; i < NSYSTEMS; i++) {
		GageTable t;
		std::string path = systempath(i);
		std::string range = "?";
		loadfail failed;
		loadstatus st = loadsystem(i, &t, &failed);
		std::string why;
		if (st != LOADOK) {
			complain("", failtext(st, failed));
			status = 1;
		} else if (!sensesystem(i, t, &why)) {
			complain("", why);
			status = 1;
		} else if (t.count > 0) {
			range = std::string(t.entry[0].designation) + " to " +
			        t.entry[t.count - 1].designation;
		}
		rows.push_back({SYSTEMS[i].name, kindname(SYSTEMS[i].kinds), range,
		                SYSTEMS[i].description, path});
	}
	// Piped, every field on one line, the file last, for scripts (and shell completion,
	// which takes the first field).
	static const bool RIGHT[] = {false, false, false, false, false};
	if (outterminal())
		systemsscreen(rows, rq.longform, outcolumns());
	else
		table(rows, RIGHT, false);
	return status;
}

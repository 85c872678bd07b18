// list.cpp: list, a whole table (with -l every figure of each row), and systems, the
// shipped gauge systems.
#include <string>
#include <vector>

#include "console/tty.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"

constexpr int MAXCOLUMNS = 10; // the gauge and a wire row's nine figures

// longlist -- list -l: the figures of every row under one header line naming the columns
// (none with -t), aligned on a terminal, tab-separated in a pipe.
static int longlist(const request &rq, const GageTable *t)
{
	figkind kind = figkindof(rq.kind);
	matter m;
	double celsius;
	figuresfor(rq, -1, &m, &celsius);
	std::vector<std::vector<std::string>> rows;
	if (!rq.terse) {
		rows.push_back({"gauge"});
		for (const std::string &c : columnnames(kind))
			rows.back().push_back(c);
	}
	for (int i = 0; i < t->count; i++) {
		rows.push_back({t->entry[i].designation});
		for (const std::string &f : rowfigures(kind, t->entry[i].size, m, celsius))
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

int systemscmd()
{
	int status = 0;
	std::vector<std::vector<std::string>> rows;
	for (int i = 0; i < NSYSTEMS; i++) {
		GageTable t;
		std::string path = systempath(i);
		std::string range = "?";
		if (loadsystem(i, &t) != LOADOK) {
			complain("", "FAILED TO OPEN DATA FILE: " + path);
			status = 1;
		} else if (t.count > 0) {
			range = std::string(t.entry[0].designation) + " to " +
			        t.entry[t.count - 1].designation;
		}
		rows.push_back({SYSTEMS[i].name, kindname(SYSTEMS[i].kinds), range,
		                SYSTEMS[i].description, path});
	}
	static const bool RIGHT[] = {false, false, false, false, false};
	table(rows, RIGHT, outterminal());
	return status;
}

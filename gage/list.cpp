// list.cpp: list, a whole table, and systems, the shipped gauge systems.
#include <string>
#include <vector>

#include "console/tty.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/load.h"
#include "gauges/systems.h"
#include "gauges/units.h"

int listcmd(const request &rq)
{
	const GageTable *t = tablefor(rq);
	if (t == nullptr)
		return 1;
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
		loadfail failed;
		failed.file = path;
		loadstatus st = loadsystem(i, &t, &failed.why);
		if (st != LOADOK) {
			complain("", failtext(st, failed));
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

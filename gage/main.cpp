// main.cpp: gage -- with no arguments one run of the dialogue: load the gage tables, ask wire
// or sheet and size or gage, answer once. With arguments, the command they ask for.
// Exit status 0 after an answer, 1 when there is no data, a query went unanswered or the
// answer could not be written, 2 for a usage error.
#include <cstdio>

#include "console/console.h"
#include "gage/ask.h"
#include "gage/commands.h"
#include "gage/request.h"
#include "gauges/lookup.h"
#include "gauges/tables.h"

// finish -- the answer counts only if it reached standard output.
static int finish(int status)
{
	bool lost = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
	if (std::fclose(stdout) != 0)
		lost = true;
	return lost && status == 0 ? 1 : status;
}

int main(int argc, char **argv)
{
	request rq = parseargs(argc, argv);
	if (rq.cmd == CMDCHART)
		return finish(chartcmd(argv));
	if (rq.cmd != CMDDIALOGUE)
		return finish(runcommand(rq));

	scrinit();
	std::fputs("TORVANEL\n\n", stdout);
	if (dialogueload(rq) != 0)
		return finish(1); // no tables, nothing to answer
	std::printf("Number of (wire,sheet) data items read = %d,%d\n", wire.count, sheet.count);

	char material = askkey("[W]ire or (S)heet ?") == 's' ? 's' : 'w';
	char mode = askkey("Find (G)age or [S]ize ?") == 'g' ? 'g' : 's';
	const GageTable *t = material == 's' ? &sheet : &wire;
	if (mode == 's')
		sizequery(t, material);
	else
		closest(t, material);
	return finish(0);
}

// main.cpp: gage -- with no arguments one run of the dialogue: load the gage tables, ask wire
// or sheet and size or gage, answer once. With arguments, the command they ask for.
// Exit status 0 after an answer, 1 when there is no data, a query went unanswered or the
// answer could not be written, 2 for a usage error.
#include <cstdio>

#include "cli/request.h"
#include "console/console.h"
#include "gage/ask.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/lookup.h"
#include "gauges/tables.h"

int main(int argc, char **argv)
{
	request rq = parseargs(argc, argv);
	if (rq.cmd == CMDCHART)
		return finish(chartcmd(argv));
	if (rq.cmd != CMDDIALOGUE)
		return finish(runcommand(rq));

	scrinit();
	outnote(std::fputs("TORVANEL\n\n", stdout) >= 0);
	if (dialogueload(rq) != 0)
		return finish(1); // no tables, nothing to answer
	outnote(std::printf("Number of (wire,sheet) data items read = %d,%d\n", wire.count,
	                    sheet.count) >= 0);

	// Each question stops the run when it could not be shown, before another key is read.
	std::int16_t key = askkey("[W]ire or (S)heet ?");
	if (key == KEYLOST)
		return finish(1);
	char material = key == 's' ? 's' : 'w';
	key = askkey("Find (G)age or [S]ize ?");
	if (key == KEYLOST)
		return finish(1);
	const GageTable *t = material == 's' ? &sheet : &wire;
	bool asked = key == 'g' ? closest(t, material) : sizequery(t, material);
	return finish(asked ? 0 : 1);
}

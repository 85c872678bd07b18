// tolerance.h: the answers from the mill tolerance bands: identify --tolerance, and the
// tolerance line of a sheet gauge's info block.
#ifndef GAGE_TOLERANCE_H
#define GAGE_TOLERANCE_H

#include <string>

#include "cli/request.h"
#include "gauges/tables.h"

// tolerancecmd: identify --tolerance, with runcommand's contract: for each thickness every
// (system, gauge, finish) whose band holds it; a thickness within no band says so on stderr
// and makes the status 1.
int tolerancecmd(const request &rq);

// toleranceline: what info's tolerance line says of row e of the sheet table a block is
// about (shipped system sys, or -1 for the run's own sheet table): "hot rolled 0.0538 to
// 0.0658 in, ... (published mill charts, width not stated)", or "" for a table or gauge
// without bands. False after saying why the bands could not be read.
bool toleranceline(const request &rq, int sys, const GageEntry &e, std::string *text);

#endif

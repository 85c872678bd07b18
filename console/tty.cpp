// tty.cpp: the terminal test behind outterminal, and the width behind outcolumns.
#include "console/tty.h"

#include <cstdlib>

#include <sys/ioctl.h>
#include <unistd.h>

constexpr long MAXCOLUMNS = 100000; // wider than any screen: a COLUMNS beyond it is junk

bool outterminal()
{
	return isatty(STDOUT_FILENO) != 0;
}

int outcolumns()
{
	const char *env = std::getenv("COLUMNS");
	if (env != nullptr && *env != '\0') {
		char *end;
		long n = std::strtol(env, &end, 10);
		if (*end == '\0' && n > 0 && n <= MAXCOLUMNS)
			return static_cast<int>(n);
	}
	struct winsize ws;
	if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0)
		return ws.ws_col;
	return DEFCOLUMNS;
}

// tty.cpp: the terminal test behind outterminal.
#include "console/tty.h"

#include <unistd.h>

bool outterminal()
{
	return isatty(STDOUT_FILENO) != 0;
}

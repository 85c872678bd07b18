// chartexec.cpp: gage chart, handed whole to the chart printer gage-chart beside gage, the
// way git runs git-foo: gage itself stays free of cairo.
#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/files.h"

constexpr const char *CHARTPROGRAM = "gage-chart"; // in gage's own directory

int chartcmd(char **argv)
{
#ifdef GAGE_NOCHART
	(void)argv;
	complain("", "this build has no chart printer (it was built without cairo)");
	return 1;
#else
	std::string path = exedir() + "/" + CHARTPROGRAM;
	argv[0] = path.data();
	execv(path.c_str(), argv);
	if (errno == ENOENT)
		complain("", "this build has no chart printer: no " + std::string(CHARTPROGRAM) +
		                     " beside gage (" + path + ")");
	else
		complain("", "cannot run " + path + ": " + std::strerror(errno));
	return 1;
#endif
}

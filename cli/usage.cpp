// usage.cpp: the usage and version texts, and the answers that need no table.
#include <cstdio>

#include "cli/request.h"

#ifndef GAGE_VERSION
#define GAGE_VERSION "unknown"
#endif

const char USAGE[] =
        "usage: gage [-f FILE] [--wire NAME] [--sheet NAME]\n"
        "       gage [OPTION]... size     KIND DESIGNATION...\n"
        "       gage [OPTION]... closest  KIND THICKNESS...\n"
        "       gage [OPTION]... list     KIND\n"
        "       gage [OPTION]... info     KIND DESIGNATION...\n"
        "       gage [OPTION]... weight   sheet DESIGNATION WIDTHxLENGTH [COUNT]\n"
        "       gage [OPTION]... weight   wire DESIGNATION LENGTH [COUNT]\n"
        "       gage [OPTION]... identify [KIND] THICKNESS...\n"
        "       gage [OPTION]... tap      THREAD...\n"
        "       gage [OPTION]... chart    [-o FILE] [--paper a4|letter] [--dpi N] [SYSTEM]...\n"
        "                                 (SYSTEM also wire, sheet, tap or drills)\n"
        "       gage systems\n"
        "       gage --help | --version\n"
        "With no command gage asks its questions. KIND is wire, sheet, drill or screw (w and s\n"
        "stand for wire and sheet), or fraction or metric for one drill series; a drill is\n"
        "7, F, 17/64 or 6.8mm. A last argument - reads more designations, thicknesses or\n"
        "threads from standard input, one a line. A THICKNESS is a number or a fraction with\n"
        "an optional unit, in, \" or mm: 0.05, 1/16, 3/32in, 1.2 mm. A THREAD is 1/4-20,\n"
        "#10-32 UNF, M6 or M6x0.75.\n"
        "Options:\n"
        "  -f, --file FILE     the tables from FILE instead of GAGE.DAT\n"
        "      --wire NAME     the wire table from the shipped system NAME (see gage systems)\n"
        "      --sheet NAME    the sheet table from the shipped system NAME\n"
        "      --mm            sizes in millimetres; a number without a unit is millimetres\n"
        "  -t, --terse         only the value, one line for each query\n"
        "  -l, --long          every figure of a row (list), the file of a system (systems)\n"
        "      --material NAME the material of the figures, or its density in g/cm3\n"
        "      --temp C        the conductor temperature of a resistance, in degrees C\n"
        "  -o, --output FILE   chart: the file to write (.pdf, .svg or .png)\n"
        "      --paper NAME    chart: a4 or letter\n"
        "      --dpi N         chart: the resolution of a .png\n"
        "  -h, --help          this text\n"
        "      --version       the version\n";

const char TRYHELP[] = "Try 'gage --help' for more information.";

int plaincmd(const request &rq)
{
	switch (rq.cmd) {
	case CMDHELP:
		std::fputs(USAGE, stdout);
		return 0;
	case CMDVERSION:
		std::puts("gage (TORVANEL) " GAGE_VERSION);
		return 0;
	case CMDUSAGE:
		// What is wrong, what is allowed, and where to read more: no screenful of usage
		// burying the one line that matters.
		std::fprintf(stderr, "gage: %s\n", rq.message.c_str());
		if (!rq.hint.empty())
			std::fprintf(stderr, "gage: %s\n", rq.hint.c_str());
		std::fprintf(stderr, "%s\n", TRYHELP);
		return 2;
	default:
		break;
	}
	return 2;
}

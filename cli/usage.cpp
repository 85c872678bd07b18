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
        "       gage [OPTION]... chart    [-o FILE] [--paper a4|letter] [--dpi N] [SYSTEM]...\n"
        "       gage [OPTION]... amps     DESIGNATION...\n"
        "       gage [OPTION]... drop     DESIGNATION CURRENT LENGTH\n"
        "       gage [OPTION]... circuit  CURRENT LENGTH\n"
        "       gage systems\n"
        "       gage --help | --version\n"
        "With no command gage asks its questions. KIND is wire, sheet, drill or screw (w and s\n"
        "stand for wire and sheet); a last argument - reads more designations or thicknesses\n"
        "from standard input, one a line. A THICKNESS is a number or a fraction with an\n"
        "optional unit, in, \" or mm: 0.05, 1/16, 3/32in, 1.2 mm.\n"
        "amps, drop and circuit answer from the electrical code's tables of AWG and kcmil\n"
        "conductors (12, 4/0, 250kcmil): the table's answer, which the code in force and the\n"
        "installation decide on. A CURRENT is 20A, a LENGTH one way 100ft or 30m.\n"
        "Options:\n"
        "  -f, --file FILE     the tables from FILE instead of GAGE.DAT\n"
        "      --wire NAME     the wire table from the shipped system NAME (see gage systems)\n"
        "      --sheet NAME    the sheet table from the shipped system NAME\n"
        "      --mm            sizes in millimetres; a number without a unit is millimetres\n"
        "  -t, --terse         only the value, one line for each query\n"
        "  -l, --long          every figure of a row (list), the file of a system (systems)\n"
        "      --material NAME the material of the figures, or its density in g/cm3\n"
        "      --temp C        the conductor temperature of a resistance, in degrees C\n"
        "                      (20 C for a solid wire's figures, the table's 75 C for a "
        "conductor)\n"
        "  -o, --output FILE   chart: the file to write (.pdf, .svg or .png)\n"
        "      --paper NAME    chart: a4 or letter\n"
        "      --dpi N         chart: the resolution of a .png\n"
        "      --ambient C     amps, circuit, info: the ambient temperature (30), whole C to 85\n"
        "      --rating C      amps, circuit, info: one ampacity column, 60, 75 or 90 C\n"
        "      --solid         drop, circuit: solid conductors where the table has them (18-8)\n"
        "      --coated        drop, circuit, info: coated (tinned) copper\n"
        "      --volts V       drop, circuit: the circuit's voltage (120; 208 three phase)\n"
        "      --phase 1|3     drop, circuit: single phase or DC (1), or three phase\n"
        "      --drop PCT      circuit: the largest voltage drop, per cent (3)\n"
        "      --continuous    circuit: a continuous load, the conductor carries 125 %\n"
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

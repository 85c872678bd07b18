// usage.cpp: the usage and version texts, and the answers that need no table.
#include <cstdio>

#include "cli/request.h"
#include "text/echo.h"

#ifndef GAGE_VERSION
// Stands in only when the build passes no version of its own. Whatever the build defines must be a
// string literal, quotes included, because the --version answer joins it to the literal before it
// at compile time; a bare token such as 1.2 would not compile there.
#define GAGE_VERSION "unknown"
#endif

// The compiler joins these adjacent literals into one array, so each line carries its own \n, the
// last one too, and a piece without it would run into the next line. The text is not a printf
// format: "125 %" under --continuous would be read as a broken conversion. Defaults quoted here
// are typed by hand and must follow the code: the 30 of --ambient is ambientc in struct request,
// the 3 of --conductors is conductorsn. A const array is local to its file by default in C++; the
// extern declaration in cli/request.h is what lets other files link to it.
const char USAGE[] =
        "usage: gage [-f FILE] [--wire NAME] [--sheet NAME]\n"
        "       gage [OPTION]... DESIGNATION... | DESIGNATION SIZE [COUNT] | THICKNESS...\n"
        "       gage [OPTION]... size     [KIND] DESIGNATION...\n"
        "       gage [OPTION]... closest  KIND THICKNESS...\n"
        "       gage [OPTION]... list     [-l] KIND\n"
        "       gage [OPTION]... info     [KIND] DESIGNATION...\n"
        "       gage [OPTION]... weight   [sheet] DESIGNATION WIDTHxLENGTH [COUNT]\n"
        "       gage [OPTION]... weight   [wire] DESIGNATION LENGTH [COUNT]\n"
        "       gage [OPTION]... identify [KIND] THICKNESS...\n"
        "       gage [OPTION]... identify --tolerance [sheet] THICKNESS...\n"
        "       gage [OPTION]... tap      THREAD...\n"
        "       gage [OPTION]... chart    [-o FILE] [--paper NAME] [--dpi N]\n"
        "                                 [SYSTEM]... (also wire, sheet, tap, drills,\n"
        "                                 bend [SYSTEM])\n"
        "       gage [OPTION]... amps     DESIGNATION... [CONDITION]...\n"
        "       gage [OPTION]... drop     DESIGNATION CURRENT LENGTH [VOLTS] [PHASE]\n"
        "       gage [OPTION]... circuit  CURRENT LENGTH [VOLTS] [PHASE] [CONDITION]...\n"
        "       gage [OPTION]... ground   RATING...\n"
        "       gage [OPTION]... [DESIGNATION] CURRENT LENGTH [VOLTS] (drop, circuit)\n"
        "       gage [OPTION]... bend     SHEET [ANGLE]\n"
        "       gage [OPTION]... bend     SHEET LEG ANGLE LEG [ANGLE LEG]...\n"
        "       gage [OPTION]... conduit  RACEWAY [TRADE-SIZE] CONDUCTORS...\n"
        "       gage [OPTION]... box      ITEM... [BOX]\n"
        "       gage systems\n"
        "       gage --help | --version\n"
        "With no arguments gage asks its questions. Without a command word it answers\n"
        "what the words ask: a designation that names its system is info of it (gage\n"
        "12awg, gage 16 ga galv, gage 3/0, gage F drill), with a size after it weight\n"
        "(gage 16ga 4ftx8ft, gage 12awg 500ft 3), thicknesses are identify (gage 0.064\n"
        "1-1/8 1.6mm), a thread is tap (gage 1/4-20, gage M6), and a kind or system first\n"
        "applies to each designation after it (gage drill 7 8).\n"
        "KIND is wire, sheet, drill or screw (w and s stand for wire and sheet) or a\n"
        "shipped system (galvanized, or galv: any 3 letters or more that begin one name;\n"
        "fraction or metric for one drill series); size, info and weight need none where\n"
        "the designation names its system (size 12awg), and \"16 ga\" alone is the sheet\n"
        "table. A drill is 7, F, 17/64 or 6.8mm. A last argument - reads more\n"
        "designations, thicknesses or threads from standard input, one a line. A\n"
        "THICKNESS is a number, a fraction or a mixed number with an optional unit, in, \"\n"
        "or mm: 0.05, 1/16, 1-1/8, 1.2 mm. A THREAD is 1/4-20, #10-32 UNF, M6 or M6x0.75.\n"
        "amps, drop and circuit answer from the electrical code's tables of AWG and kcmil\n"
        "conductors (12, 4/0, 250kcmil): the table's answer, which the code in force and\n"
        "the installation decide on. A CURRENT is 20A, a LENGTH one way 100ft or 30m.\n"
        "weight takes a plate's THICKNESS (3mm, 1/4in, 0.25) for a DESIGNATION, a rod's\n"
        "diameter with a LENGTH, and a wire's weight (5lb, 2kg, 500g, 8oz) for a length.\n"
        "bend: SHEET is a designation (16ga, 16 ga galv) or a THICKNESS; an ANGLE is the\n"
        "degrees bent through (90); a LEG an outside length with its unit (1in, 25mm).\n"
        "Its figures are published rules of thumb (air bend, rule of 8, 575 T^2/V tons\n"
        "per foot): the shop's own brake and tooling decide.\n"
        "conduit and box count fill by the code's tables (Chapter 9, 314.16). A RACEWAY\n"
        "is emt, ent, fmc, imc, lfmc, lfnc-a, lfnc-b, pvc (pvc40), pvc80, pvc-a or rmc;\n"
        "a TRADE-SIZE 3/4, 1-1/4 or 35; CONDUCTORS 3x12 4x10 thwn 1x8 bare (an insulation\n"
        "word names the groups before it; THHN otherwise); a trade size and one size, how\n"
        "many fit (gage conduit emt 3/4 12). An ITEM is 4x12, 2x12 loop, 2x12 ground,\n"
        "grounds, clamps, stud, hickey, device or 2 devices; a BOX 4x1-1/2 square,\n"
        "3x2x3-1/2 device, 4x2-1/8 round, fs, fd multiple, or 21in3 (gage box 4x12\n"
        "device). Asked without the command word: gage 9x12 3/4 emt, gage 4x12 device.\n"
        "A CONDITION is an insulation (thhn, thwn-2, xhhw, thw, tw, uf, use, rhh, rhw,\n"
        "nm), a metal (cu, al) or a count (9 conductors, 9 ccc); VOLTS is 240V, PHASE\n"
        "3ph, 3-phase or single-phase. ground gives the ground wire for the RATING of a\n"
        "breaker (60A). drop, circuit and ground read - as amps does, a question a line.\n"
        "Without a command word, conductors named as such with a CONDITION are amps\n"
        "(gage 12awg thhn 9 conductors).\n"
        "Options:\n"
        "  -f, --file FILE     the tables from FILE instead of GAGE.DAT\n"
        "      --wire NAME     the wire table from the shipped system NAME (gage systems)\n"
        "      --sheet NAME    the sheet table from the shipped system NAME\n"
        "      --mm            sizes in millimetres; a number without a unit is mm\n"
        "  -t, --terse         only the value, one line for each query\n"
        "  -l, --long          every figure of a row (list), a system's file (systems)\n"
        "      --material NAME steel, ss, al, cu, brass, a grade (304, 316, 430, 1100,\n"
        "                      3003, 5052, 6061, C110, C260), or a density in g/cm3\n"
        "      --temp C        the conductor temperature of a resistance, in degrees C\n"
        "                      (20 C for a solid wire's figures, 75 C for a conductor's)\n"
        "      --tolerance     identify: every sheet gauge whose mill tolerance band\n"
        "                      holds the thickness (published mill charts, width not\n"
        "                      stated)\n"
        "  -o, --output FILE   chart: the file to write (.pdf, .svg or .png)\n"
        "      --paper NAME    chart: a4, letter; for a wall chart a3, a2, tabloid\n"
        "      --dpi N         chart: the resolution of a .png\n"
        "      --ambient T     amps, circuit, info: the ambient, whole C to 85 (30),\n"
        "                      or F with an F (104F)\n"
        "      --rating C      amps, circuit, info: one ampacity column, 60, 75 or 90 C\n"
        "      --solid         drop, circuit: solid conductors where tabled (18 to 8 AWG)\n"
        "      --coated        drop, circuit, info: coated (tinned) copper\n"
        "      --volts V       drop, circuit: the voltage (120; 208 three phase)\n"
        "      --phase 1|3     drop, circuit: single phase or DC (1), or three phase\n"
        "      --drop PCT      circuit: the largest voltage drop, per cent (3)\n"
        "      --continuous    circuit: a continuous load, the conductor carries 125 %\n"
        "      --radius R      bend: the inside radius (the air bend's: 5/32 of the die)\n"
        "      --k K           bend: the K factor, 0.25 to 0.50 (by material class)\n"
        "      --die V         bend: the die opening (8 x thickness, up to the next 1/8)\n"
        "      --length L      bend: the length of the bend, for the total force (8ft)\n"
        "      --insulation T  amps, circuit, info, conduit: the insulation type (THHN)\n"
        "      --conductors N  amps, circuit, info: current-carrying conductors (3)\n"
        "      --nipple        amps, circuit, info, conduit: a raceway of 24 in or less\n"
        "      --dry           amps, circuit, info: a dry or damp location (XHHW 90 C)\n"
        "  -h, --help          this text\n"
        "      --version       the version\n";

// Unlike USAGE it has no newline at its end, so whoever prints it adds one. It also gets no "gage:
// " before it, which sets it apart from the lines that say what is wrong.
const char TRYHELP[] = "Try 'gage --help' for more information.";

// Takes the outcome of parsing from rq.cmd and reads nothing else of the request but message and
// hint. The parser prints nothing itself, so the error it stored is put into words for the user
// here. Answers that were asked for go to stdout with status 0, where they can be piped or paged;
// complaints go to stderr with status 2, so they don't mix with a command's output.
int plaincmd(const request &rq)
{
	// Because of the default label, a compiler's check for unhandled enum values will usually stay
	// silent when a command is added. One that needs no table has to be given its case here by
	// hand.
	switch (rq.cmd) {
	case CMDHELP:
		// fputs adds no newline, and USAGE already ends in one; puts would leave an empty line
		// after the text.
		std::fputs(USAGE, stdout);
		return 0;
	case CMDVERSION:
		// One literal by the time it runs, and puts supplies the newline. With the fallback
		// definition above, the line ends in "unknown".
		std::puts("gage (TORVANEL) " GAGE_VERSION);
		return 0;
	// Both texts are passed as arguments to %s, so a % in a word the user typed is printed as it
	// stands. The string unraw yields lives until the end of its full expression, long enough for
	// fprintf to use c_str(); keeping that pointer for a later statement would leave it dangling.
	case CMDUSAGE:
		// What is wrong, what is allowed, and where to read more: no screenful of usage
		// burying the one line that matters.
		// typed words in them are echoed already; unraw keeps out any byte missed
		std::fprintf(stderr, "gage: %s\n", unraw(rq.message).c_str());
		// An empty hint is skipped, as it would otherwise print a bare "gage: ". So an error takes
		// two lines without a hint and three with one, for example a message about a gauge system,
		// then the list from systemnames(), then TRYHELP.
		if (!rq.hint.empty())
			std::fprintf(stderr, "gage: %s\n", unraw(rq.hint).c_str());
		std::fprintf(stderr, "%s\n", TRYHELP);
		return 2;
	// The dialogue and the commands that work from tables are not answered here. A request for
	// one, say CMDSIZE, prints nothing and falls out to the return below, so the caller has to
	// send those elsewhere first.
	default:
		break;
	}
	// Reached only through default: the three cases above return by themselves. The status is the
	// same 2 as a usage error, so a request sent here by mistake does not pass for success.
	return 2;
}

// main.cpp: gage-chart -- the chart printer gage runs for "gage chart": the same arguments,
// parsed by the same parser; the tables named are laid out and drawn as PDF, SVG or PNG.
// Exit status 0 when the chart was written, 1 when it could not be, 2 for a usage error.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "chart/draw.h"
#include "chart/layout.h"
#include "chart/paper.h"
#include "chart/rows.h"
#include "cli/request.h"
#include "text/echo.h"

#ifndef GAGE_VERSION
#define GAGE_VERSION "unknown"
#endif

constexpr int DEFAULTDPI = 300; // a PNG's resolution without --dpi: a printer's least

static int fail(const std::string &why)
{
	std::fprintf(stderr, "gage: %s\n", unraw(why).c_str()); // typed parts echoed already
	return 1;
}

int main(int argc, char **argv)
{
	request rq = parseargs(argc, argv);
	if (rq.cmd == CMDHELP || rq.cmd == CMDVERSION || rq.cmd == CMDUSAGE)
		return plaincmd(rq);
	if (rq.cmd != CMDCHART) {
		std::fputs("gage: gage-chart draws charts only: gage-chart [OPTION]... chart "
		           "[SYSTEM]...\n",
		           stderr);
		return 2;
	}
	int format = rq.output != nullptr ? chartformat(rq.output) : FMTPDF;
	if (rq.output == nullptr && isatty(STDOUT_FILENO) != 0)
		return fail("a PDF chart is no text for a terminal: give -o FILE or redirect it");

	std::vector<chartsheet> sheets;
	std::string why;
	if (!chartsheets(rq, &sheets, &why))
		return fail(why);
	std::string conf, warning;
	bool hasconf = papersizefile(&conf);
	const paper &p = choosepaper(rq.paper, std::getenv("PAPERSIZE"),
	                             hasconf ? conf.c_str() : nullptr, &warning);
	if (!warning.empty())
		std::fprintf(stderr, "gage: %s\n", warning.c_str());

	cairo_t *fonts = fontcontext();
	std::vector<page> pages =
	        layout(sheets, p, "gage-chart (TORVANEL) " GAGE_VERSION, cairomeasure(fonts));
	int dpi =
	        rq.dpi != nullptr ? static_cast<int>(std::strtol(rq.dpi, nullptr, 10)) : DEFAULTDPI;
	bool ok = writechart(pages, p, format, dpi, rq.output, &why);
	cairo_destroy(fonts);
	return ok ? 0 : fail(why);
}

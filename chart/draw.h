// draw.h: a chart's pages through cairo: one drawing routine for the PDF, SVG and PNG
// surfaces, and the files (or standard output) they are written to.
#ifndef CHART_DRAW_H
#define CHART_DRAW_H

#include <string>
#include <vector>

#include <cairo.h>

#include "chart/layout.h"

constexpr const char *FONT = "DejaVu Sans"; // fonts-dejavu-core; fontconfig picks a stand-in

// fontcontext: a context to measure text on, with the drawing's font options; the caller
// destroys it (cairo_destroy).
cairo_t *fontcontext();

// cairomeasure: text widths as drawpage sets them, measured on cr (a fontcontext).
measurer cairomeasure(cairo_t *cr);

// drawpage: pg onto cr, whose user space is points from the page's top left corner.
void drawpage(cairo_t *cr, const page &pg);

// writechart: pages on paper p as format (FMTPDF, FMTSVG, FMTPNG at dpi) to path, or as
// PDF to standard output when path is nullptr. SVG and PNG pages beyond one go to
// path's name with -1, -2, ... before the extension. Each file is written beside its
// name and renamed into place only when all are complete. false and *why when not.
bool writechart(const std::vector<page> &pages, const paper &p, int format, int dpi,
                const char *path, std::string *why);

// pagepath: the file page n (from 1) of pages goes to: path itself for a single page.
std::string pagepath(const std::string &path, int n, int pages);

#endif

// paper.h: the paper a chart is laid out on: --paper, else the system's default paper.
#ifndef CHART_PAPER_H
#define CHART_PAPER_H

#include <string>

#include "chart/layout.h"

constexpr int NPAPERS = 5;
extern const paper PAPERS[NPAPERS]; // A4 first: the fallback; the desk sizes, then the posters

// findpaper: the paper called name, in any case, or nullptr.
const paper *findpaper(const char *name);

// choosepaper: the paper named by opt (--paper), else by env (PAPERSIZE) when it is not
// empty, else by the first word of conf (the text of /etc/papersize, nullptr when there is
// none; '#' starts a comment), else A4. A name there that is no paper gives A4 and sets
// *warning to say so; otherwise *warning is left alone.
const paper &choosepaper(const char *opt, const char *env, const char *conf, std::string *warning);

// papersizefile: the text of /etc/papersize, or "" and false when it cannot be read.
bool papersizefile(std::string *text);

#endif

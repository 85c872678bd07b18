// fill.h: what conduit and box share: the fill tables loaded once, a question's words
// classed by the one word table, and the run of questions from the arguments or from
// standard input, one a line.
#ifndef GAGE_FILL_H
#define GAGE_FILL_H

#include <string>
#include <vector>

#include "cli/request.h"
#include "wiring/conductors.h"
#include "wiring/fill.h"

// filltablesfor: the fill tables, read the first time they are asked for; nullptr after
// saying why (once a run).
const filltables *filltablesfor();

// fillwords: words as the command cmd's word table classes them.
std::vector<fillword> fillwords(const std::vector<std::string> &words, command cmd);

// What one question came to: answered (0), not answerable from the tables (1), or a usage
// error (2). Its answer is on stdout; where it has none, nothing is, and *why says why (not
// yet said). A question answered that still fails (no trade size holds it) leaves *why "".
typedef int askfn(const request &rq, const filltables &ft, const conductortables &ct,
                  const std::vector<std::string> &words, std::string *why);

// eachquestion: fn on rq's question, or with a last "-" on each line of standard input,
// the arguments before the "-" first; the run's exit status. A usage error of the
// arguments is one of the run (2); on a line it is said with the line's place (1).
int eachquestion(const request &rq, askfn *fn);

#endif

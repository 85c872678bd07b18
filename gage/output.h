// output.h: what every command prints with: answers on stdout, messages on stderr, sizes
// as text, tables aligned or tab-separated, and the run's tables loaded with their report.
#ifndef GAGE_OUTPUT_H
#define GAGE_OUTPUT_H

#include <string>
#include <unordered_map>
#include <vector>

#include "cli/request.h"
#include "gauges/figures.h"
#include "gauges/tables.h"

constexpr int INPLACES = 4; // decimals of a size in inches, as the dialogue prints them
constexpr int MMPLACES = 3; // decimals of a size in millimetres

// complain: "gage: " where what on stderr; where is "" or "stdin:N: ".
void complain(const char *where, const std::string &what);

// misuse: a usage error found by a command: "gage: " what, the help hint; returns 2.
int misuse(const std::string &what);

// figkindof: the figures a table of kind has: a wire's, a sheet's, or a diameter's alone.
figkind figkindof(gagekind kind);

// matterfor: the material of rq's figures about its table, or shipped system sys's when
// sys >= 0: --material's, as the parser read it, else the table's default. (The
// conductor temperature is rq.celsius.)
matter matterfor(const request &rq, int sys);

// matterfor: the same for a table of kind, where a query's kind is its own (no kind given).
matter matterfor(const request &rq, int sys, gagekind kind);

// ownsystems: whether every query of rq's arguments names its own system, and none is read
// from standard input, so the run's table is not asked at all.
bool ownsystems(const request &rq);

// tablename: what names rq's table in an answer, or shipped system sys's when sys >= 0: its
// shipped system, else its file (GAGE.DAT or -f FILE).
std::string tablename(const request &rq, int sys);

// out: s on stdout as it is.
void out(const std::string &s);

// A line's answer kept for the run. A command whose answer to a line of standard input
// depends on the line's text and the run's options alone answers a line it has answered
// before from here: a long input asks the same few questions again and again.
struct keptlines {
	std::unordered_map<std::string, std::string> answers;
};
constexpr std::size_t KEPTLINES = 4096; // answers kept a run at most

// replayed: whether the answer to text is kept; printed on stdout if it is.
bool replayed(keptlines *k, const std::string &text);

// keepstart: what out() prints from here on is also taken down, and whether complain is
// called meanwhile; keepend: stop, and keep what was taken down as text's answer when ok
// and nothing was said on stderr (a message names its line, so it is never replayed).
void keepstart();
void keepend(keptlines *k, const std::string &text, bool ok);

// finish: the run's exit status once stdout is flushed and closed. Output that was lost on
// the way (a full disk, a closed descriptor, a reader gone with SIGPIPE ignored) says
// "gage: write error: REASON" on stderr, and a status of 0 becomes 1.
int finish(int status);

// sizetext: a size in inches as the dialogue prints it, or in millimetres (3 decimals).
std::string sizetext(double inches, bool mm);

// signedtext: d with places decimals and its sign always shown; never "-0.0000".
std::string signedtext(double d, int places);

// column: text padded to width, on the left (right) or on the right.
std::string column(const std::string &text, std::size_t width, bool right);

// wrap: text cut at spaces into lines of at most width characters (a longer word is cut
// where the width ends); at least one line, "" for empty text.
std::vector<std::string> wrap(const std::string &text, std::size_t width);

// table: rows of cells aligned under their widths (aligned), or tab-separated for a pipe;
// right[c] right-aligns column c.
void table(const std::vector<std::vector<std::string>> &rows, const bool *right, bool aligned);

// tablefor: the table rq asks about, loaded into the program's tables; nullptr after
// saying why it is not there.
const GageTable *tablefor(const request &rq);

// systemtable: shipped system i's table, read the first time it is asked for; nullptr after
// naming the file that failed.
const GageTable *systemtable(int i);

// widen: [*lo, *hi] grown to hold every size of t (a table of at least one entry); first
// says no table came before it, so the range starts at t's own.
void widen(const GageTable *t, bool first, double *lo, double *hi);

// kindtitle: "WIRE", "SHEET", "DRILL" or "SCREW", as an answer line names its table.
const char *kindtitle(gagekind k);

// kindword: "wire", "sheet", "drill" or "screw", for messages.
const char *kindword(gagekind k);

// otherreading: a thickness text typed without a unit read the other way (as millimetres,
// or as inches with --mm) into *inches, with the text that says so ("2.5mm", "0.06in");
// false when the text has a unit or is no thickness.
bool otherreading(const char *text, bool mm, double *inches, std::string *spelt);

// inputfn: answers one query (or reports its q.why); where is "" for an argument or
// "stdin:N: ".
typedef void inputfn(void *ctx, const query &q, const char *where);

// eachinput: fn on every query of rq: the arguments' rq.queries, then (after a last "-")
// each line of standard input to its end, trimmed as the dialogue trims what is typed and
// read by readquery.
void eachinput(const request &rq, inputfn *fn, void *ctx);

#endif

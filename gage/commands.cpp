// commands.cpp: size, closest, list, identify and systems, and the usage and version texts.
// No screen set-up, colours or tone here: output may be a pipe into a script.
#include "gage/commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/tty.h"
#include "gage/ask.h"
#include "gauges/files.h"
#include "gauges/load.h"
#include "gauges/lookup.h"
#include "gauges/systems.h"
#include "gauges/units.h"

#ifndef GAGE_VERSION
#define GAGE_VERSION "unknown"
#endif

constexpr double SLACK = 0.1;   // beyond 10 % past a table's sizes, a closest gauge is a guess
constexpr int INPLACES = 4;     // decimals of a size in inches, as the dialogue prints them
constexpr int MMPLACES = 3;     // decimals of a size in millimetres
constexpr int IDNAMEWIDTH = 12; // identify's columns on a terminal
constexpr int IDDESWIDTH = 8;
constexpr int LONGDIGITS = 20;        // decimal digits of the largest long, and to spare
constexpr std::size_t LINEWHERE = 40; // "stdin:N: " and its NUL

// One table being asked, with the text of each answer made once, not once a query.
struct asked {
	const request *rq;
	const GageTable *t;
	const char *tname;         // "WIRE" or "SHEET", as the dialogue says it
	const char *tword;         // "wire" or "sheet", for messages
	std::string said[MAXGAGE]; // the answer naming each entry (for size, what follows the
	                           // designation as typed) with its newline, once asked for
	const char *unit;          // " in" or " mm"
	double lo, hi;             // the smallest and largest size, inches
	int missed;                // queries not answered
};

static void complain(const char *where, const std::string &what)
{
	std::fprintf(stderr, "gage: %s%s\n", where, what.c_str());
}

static void out(const std::string &s)
{
	std::fwrite(s.data(), 1, s.size(), stdout);
}

// put -- the pieces of one answer, joined in a buffer kept from line to line and written at
// once: a new std::string for each line of a long input, or a fputs for each piece, cost
// more than the lookup itself.
static void put(std::initializer_list<const char *> pieces)
{
	static std::string line;
	line.clear();
	for (const char *p : pieces)
		line += p;
	out(line);
}

static std::string sizetext(double inches, bool mm)
{
	return mm ? mmtext(inches, MMPLACES) : intext(inches);
}

// saying -- what a's command answers when g is the entry asked for.
static std::string saying(const asked *a, const GageEntry &g)
{
	const request &rq = *a->rq;
	std::string size = sizetext(g.size, rq.mm);
	if (rq.cmd == CMDSIZE)
		return rq.terse ? size + "\n" : " = " + size + a->unit + "\n";
	if (rq.terse)
		return std::string(g.designation) + "\n";
	return std::string("CLOSEST ") + a->tname + " GAGE = " + g.designation + " WITH SIZE " +
	       size + a->unit + "\n";
}

// said -- the answer naming entry i, made the first time it is given: a run of one query
// need not pay for the texts of the whole table.
static const std::string &said(asked *a, int i)
{
	if (a->said[i].empty())
		a->said[i] = saying(a, a->t->entry[i]);
	return a->said[i];
}

static void prepare(asked *a, const request &rq, const GageTable *t)
{
	a->rq = &rq;
	a->t = t;
	bool sheet = rq.material == 's';
	a->tname = sheet ? "SHEET" : "WIRE";
	a->tword = sheet ? "sheet" : "wire";
	a->unit = rq.mm ? " mm" : " in";
	a->missed = 0;
	a->lo = a->hi = t->count > 0 ? t->entry[0].size : 0;
	for (int i = 0; i < t->count; i++) {
		a->said[i].clear();
		a->lo = std::min(a->lo, t->entry[i].size);
		a->hi = std::max(a->hi, t->entry[i].size);
	}
}

// unanswered -- a query without an answer: in terse output an empty line keeps the lines in
// step with the queries, and the reason goes to stderr.
static void unanswered(asked *a, const char *where, const std::string &why)
{
	a->missed++;
	if (a->rq->terse)
		std::fputc('\n', stdout);
	complain(where, why);
}

static void answersize(asked *a, const char *name, const char *where)
{
	int i = findshop(a->t, name);
	if (i < 0) {
		if (a->rq->terse) {
			unanswered(a, where, std::string("GAGE ") + name + " NOT FOUND");
		} else {
			a->missed++;
			std::printf("GAGE %s NOT FOUND\n",
			            name); // the dialogue's own report of a miss
		}
		return;
	}
	if (a->rq->terse)
		out(said(a, i));
	else
		put({"SIZE OF ", a->tname, " GAGE ", name, said(a, i).c_str()});
}

static void answerclosest(asked *a, const char *text, const char *where)
{
	double inches;
	thickerr e = parsethick(text, a->rq->mm, &inches);
	if (e != THICKOK) {
		unanswered(a, where, thickwhy(e, text));
		return;
	}
	int i = nearest(a->t, inches);
	if (inches < a->lo * (1 - SLACK) || inches > a->hi * (1 + SLACK))
		complain(where, std::string("warning: \"") + text + "\": outside the " + a->tword +
		                        " table's range, " + sizetext(a->lo, a->rq->mm) + " to " +
		                        sizetext(a->hi, a->rq->mm) + a->unit);
	out(said(a, i));
}

typedef void answerfn(asked *a, const char *text, const char *where);

// linewhere -- "stdin:N: ", where messages about line n of standard input begin. Written by
// hand: snprintf took a quarter of the time of every line of a long input.
static void linewhere(char (&where)[LINEWHERE], long n)
{
	char digits[LONGDIGITS];
	int k = 0;
	do {
		digits[k++] = static_cast<char>('0' + n % 10);
		n /= 10;
	} while (n > 0);
	std::size_t w = std::strlen(std::strcpy(where, "stdin:"));
	while (k > 0)
		where[w++] = digits[--k];
	std::strcpy(where + w, ": ");
}

// eachinput -- every query of the run: the arguments, then (after a last "-") each line of
// standard input to its end, each trimmed as the dialogue trims what is typed.
static void eachinput(asked *a, answerfn *fn)
{
	const request &rq = *a->rq;
	std::string text;
	for (int k = 0; k < rq.ninputs; k++) {
		text = rq.inputs[k];
		fn(a, trim(text.data()), "");
	}
	if (!rq.fromstdin)
		return;
	char *line = nullptr;
	std::size_t cap = 0;
	long n = 0;
	char where[LINEWHERE];
	while (getline(&line, &cap, stdin) >= 0) {
		linewhere(where, ++n);
		fn(a, trim(line), where);
	}
	std::free(line);
}

// tablefor -- the table rq asks about, loaded; nullptr after saying why it is not there.
static const GageTable *tablefor(const request &rq)
{
	GageTable &w = wire, &s = sheet; // the program's tables, unused by a command otherwise
	std::string failed;
	loadstatus st = loadrun(planfor(rq), &w, &s, &failed);
	if (st == LOADERROR) {
		complain("", "FAILED TO OPEN DATA FILE: " + failed);
		return nullptr;
	}
	if (st == LOADFULL) {
		complain("", "More than maximum (" + std::to_string(MAXGAGE) +
		                     ") data items in data file " + failed);
		return nullptr;
	}
	return rq.material == 's' ? &s : &w;
}

static int asktable(const request &rq, answerfn *fn)
{
	const GageTable *t = tablefor(rq);
	if (t == nullptr)
		return 1;
	static asked a; // 100 texts: too big for the stack of a small thread, and made once
	prepare(&a, rq, t);
	if (fn == answerclosest && t->count == 0) {
		complain("",
		         std::string("the ") + a.tword + " table is empty: no gauge is closest");
		return 1;
	}
	eachinput(&a, fn);
	return a.missed > 0 ? 1 : 0;
}

// column -- text padded to width, on the left (right-aligned) or on the right.
static std::string column(const std::string &text, std::size_t width, bool right)
{
	if (text.size() >= width)
		return text;
	std::string pad(width - text.size(), ' ');
	return right ? pad + text : text + pad;
}

// table -- rows of cells: aligned under their widths for a person, tab-separated for a pipe.
// right[c] right-aligns column c.
static void table(const std::vector<std::vector<std::string>> &rows, const bool *right,
                  bool aligned)
{
	std::vector<std::size_t> width;
	for (const auto &r : rows)
		for (std::size_t c = 0; c < r.size(); c++) {
			if (width.size() <= c)
				width.push_back(0);
			width[c] = std::max(width[c], r[c].size());
		}
	for (const auto &r : rows) {
		std::string line;
		for (std::size_t c = 0; c < r.size(); c++) {
			bool last = c + 1 == r.size();
			if (!aligned)
				line += r[c] + (last ? "" : "\t");
			else
				line += last && !right[c] ? r[c]
				                          : column(r[c], width[c], right[c]) +
				                                    (last ? "" : "  ");
		}
		out(line + "\n");
	}
}

static int list(const request &rq)
{
	const GageTable *t = tablefor(rq);
	if (t == nullptr)
		return 1;
	bool aligned = outterminal();
	std::vector<std::vector<std::string>> rows;
	if (aligned)
		rows.push_back({"GAGE", "INCHES", "MM"});
	for (int i = 0; i < t->count; i++)
		rows.push_back({t->entry[i].designation, intext(t->entry[i].size),
		                mmtext(t->entry[i].size, MMPLACES)});
	static const bool RIGHT[] = {false, true, true};
	table(rows, RIGHT, aligned);
	return 0;
}

// loadall -- every shipped system's table, or false after naming the file that failed.
static bool loadall(GageTable *tables)
{
	for (int i = 0; i < NSYSTEMS; i++)
		if (loadsystem(i, &tables[i]) != LOADOK) {
			complain("", "FAILED TO OPEN DATA FILE: " + systempath(i));
			return false;
		}
	return true;
}

// signedtext -- a difference with its sign always shown, and no "-0.0000" for a difference
// that rounds to nothing.
static std::string signedtext(double d, int places)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, "%+.*f", places, d);
	if (buf[0] == '-' && std::strspn(buf + 1, "0.") == std::strlen(buf + 1))
		buf[0] = '+';
	return buf;
}

static int identify(const request &rq)
{
	double inches;
	const char *text = rq.inputs[0];
	std::string trimmed = text;
	trim(trimmed.data());
	thickerr e = parsethick(trimmed.c_str(), rq.mm, &inches);
	if (e != THICKOK) {
		if (rq.terse)
			std::fputc('\n', stdout);
		complain("", thickwhy(e, trimmed.c_str()));
		return 1;
	}
	static GageTable tables[NSYSTEMS];
	if (!loadall(tables))
		return 1;
	struct row {
		int sys, entry;
		double diff; // inches, size minus measurement
	};
	row rows[NSYSTEMS];
	int n = 0;
	for (int i = 0; i < NSYSTEMS; i++)
		if (tables[i].count > 0) {
			int k = nearest(&tables[i], inches);
			rows[n++] = {i, k, tables[i].entry[k].size - inches};
		}
	std::stable_sort(rows, rows + n, [](const row &x, const row &y) {
		return std::fabs(x.diff) < std::fabs(y.diff);
	});
	if (rq.terse && n > 1)
		n = 1;
	bool aligned = outterminal();
	const char *unit = rq.mm ? " mm" : " in";
	int places = rq.mm ? MMPLACES : INPLACES;
	for (int k = 0; k < n; k++) {
		const row &r = rows[k];
		const GageEntry &g = tables[r.sys].entry[r.entry];
		std::string size = sizetext(g.size, rq.mm);
		std::string diff = signedtext(rq.mm ? r.diff * MMPERINCH : r.diff, places);
		std::string line;
		if (aligned) {
			line = column(SYSTEMS[r.sys].name, IDNAMEWIDTH - 1, false);
			line += " ";
			line += column(g.designation, IDDESWIDTH - 1, false);
			line += " " + size + unit + "   ";
		} else {
			line = SYSTEMS[r.sys].name;
			line += "\t";
			line += g.designation;
			line += "\t" + size + "\t";
		}
		out(line + diff + "\n");
	}
	return 0;
}

static int systems()
{
	int status = 0;
	std::vector<std::vector<std::string>> rows;
	for (int i = 0; i < NSYSTEMS; i++) {
		GageTable t;
		std::string path = systempath(i);
		std::string range = "?";
		if (loadsystem(i, &t) != LOADOK) {
			complain("", "FAILED TO OPEN DATA FILE: " + path);
			status = 1;
		} else if (t.count > 0) {
			range = std::string(t.entry[0].designation) + " to " +
			        t.entry[t.count - 1].designation;
		}
		rows.push_back({SYSTEMS[i].name, kindname(SYSTEMS[i].kinds), range,
		                SYSTEMS[i].description, path});
	}
	static const bool RIGHT[] = {false, false, false, false, false};
	table(rows, RIGHT, outterminal());
	return status;
}

static void showsystems(std::FILE *f)
{
	std::fputs("gauge systems:\n", f);
	for (int i = 0; i < NSYSTEMS; i++)
		std::fprintf(f, "  %-11s %s\n", SYSTEMS[i].name, kindname(SYSTEMS[i].kinds));
}

int runcommand(const request &rq)
{
	switch (rq.cmd) {
	case CMDHELP:
		std::fputs(USAGE, stdout);
		return 0;
	case CMDVERSION:
		std::puts("gage (TORVANEL) " GAGE_VERSION);
		return 0;
	case CMDUSAGE:
		complain("", rq.message);
		if (rq.showsystems)
			showsystems(stderr);
		std::fputs(USAGE, stderr);
		return 2;
	case CMDSIZE:
		return asktable(rq, answersize);
	case CMDCLOSEST:
		return asktable(rq, answerclosest);
	case CMDLIST:
		return list(rq);
	case CMDIDENTIFY:
		return identify(rq);
	case CMDSYSTEMS:
		return systems();
	case CMDDIALOGUE:
		break;
	}
	return 2;
}

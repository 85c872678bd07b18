// output.cpp: the printing, loading and input helpers the commands share.
#include "gage/output.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "gage/ask.h"
#include "gauges/figures.h"
#include "gauges/load.h"
#include "gauges/sense.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"

constexpr int LONGDIGITS = 20;        // decimal digits of the largest long, and to spare
constexpr std::size_t LINEWHERE = 40; // "stdin:N: " and its NUL

// What keepstart takes down, and whether a message came meanwhile.
static bool keeping = false;
static bool keptmessage = false;
static std::string takendown;

bool replayed(keptlines *k, const std::string &text)
{
	auto at = k->answers.find(text);
	if (at == k->answers.end())
		return false;
	out(at->second);
	return true;
}

void keepstart()
{
	keeping = true;
	keptmessage = false;
	takendown.clear();
}

void keepend(keptlines *k, const std::string &text, bool ok)
{
	keeping = false;
	if (ok && !keptmessage && k->answers.size() < KEPTLINES)
		k->answers.emplace(text, takendown);
}

void complain(const char *where, const std::string &what)
{
	keptmessage = true;
	// the typed parts of what are echoed where the message is made; a byte they missed
	// still reaches no terminal raw
	std::fprintf(stderr, "gage: %s%s\n", where, unraw(what).c_str());
}

int misuse(const std::string &what)
{
	complain("", what);
	std::fprintf(stderr, "%s\n", TRYHELP);
	return 2;
}

// tablesystem -- the shipped system the run's table of rq's kind comes from, or -1 for a
// data file; a drill or screw table is always its shipped system.
static int tablesystem(const request &rq)
{
	if (rq.kind == KINDDRILL && rq.drillsys >= 0)
		return rq.drillsys; // a drill series named as the table
	if (rq.kind == KINDDRILL || rq.kind == KINDSCREW)
		return findsystem(kindword(rq.kind));
	return rq.kind == KINDSHEET ? rq.sheetsys : rq.wiresys;
}

figkind figkindof(gagekind kind)
{
	if (kind == KINDWIRE)
		return FIGWIRE;
	return kind == KINDSHEET ? FIGSHEET : FIGROUND;
}

matter matterfor(const request &rq, int sys)
{
	return matterfor(rq, sys, rq.kind);
}

matter matterfor(const request &rq, int sys, gagekind kind)
{
	if (rq.material != nullptr)
		return rq.mat;
	return defaultmatter(sys >= 0 ? sys : tablesystem(rq), figkindof(kind));
}

bool ownsystems(const request &rq)
{
	return !rq.fromstdin && std::all_of(rq.queries.begin(), rq.queries.end(),
	                                    [](const query &q) { return q.sys >= 0; });
}

std::string tablename(const request &rq, int sys)
{
	if (sys < 0)
		sys = tablesystem(rq);
	if (sys >= 0)
		return SYSTEMS[sys].name;
	return rq.file != nullptr ? echoed(rq.file) : DATAFILE;
}

void out(const std::string &s)
{
	if (keeping)
		takendown += s;
	outnote(std::fwrite(s.data(), 1, s.size(), stdout) == s.size());
}

// Lines of standard input refused before any command saw them (a NUL byte in one): each an
// unanswered question, as a miss is.
static long refusedlines = 0;

int finish(int status)
{
	if (status == 0 && refusedlines > 0)
		status = 1;
	bool ok = outflush();
	// A close that finds no descriptor lost nothing: anything written would have failed the
	// flush already.
	if (std::fclose(stdout) != 0 && errno != EBADF)
		ok = outnote(false);
	if (ok)
		return status;
	std::fprintf(stderr, "gage: write error: %s\n", std::strerror(outreason()));
	return status == 0 ? 1 : status;
}

std::string sizetext(double inches, bool mm)
{
	return mm ? mmtext(inches, MMPLACES) : intext(inches);
}

std::string signedtext(double d, int places)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, "%+.*f", places, d);
	if (buf[0] == '-' && std::strspn(buf + 1, "0.") == std::strlen(buf + 1))
		buf[0] = '+';
	return buf;
}

std::string column(const std::string &text, std::size_t width, bool right)
{
	if (text.size() >= width)
		return text;
	std::string pad(width - text.size(), ' ');
	return right ? pad + text : text + pad;
}

std::vector<std::string> wrap(const std::string &text, std::size_t width)
{
	std::vector<std::string> lines;
	std::size_t at = 0;
	if (width == 0)
		width = 1;
	while (at < text.size()) {
		while (at < text.size() && text[at] == ' ')
			at++;
		if (at == text.size())
			break;
		if (text.size() - at <= width) {
			lines.push_back(text.substr(at));
			break;
		}
		std::size_t cut = text.rfind(' ', at + width);
		if (cut == std::string::npos || cut <= at)
			cut = at + width; // one word wider than the line
		std::size_t end = cut;
		while (end > at && text[end - 1] == ' ')
			end--;
		lines.push_back(text.substr(at, end - at));
		at = cut;
	}
	if (lines.empty())
		lines.emplace_back();
	return lines;
}

void table(const std::vector<std::vector<std::string>> &rows, const bool *right, bool aligned)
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

const GageTable *tablefor(const request &rq)
{
	GageTable &w = wire, &s = sheet; // the program's tables, unused by a command otherwise
	loadfail failed;
	loadplan plan = planfor(rq);
	loadstatus st = loadrun(plan, &w, &s, &failed);
	if (st != LOADOK && rq.file != nullptr && failed.file == rq.file)
		failed.file = echoed(rq.file); // typed: shown as any typed text is
	if (st != LOADOK) {
		complain("", failtext(st, failed));
		return nullptr;
	}
	std::string why;
	if (!senserun(plan, failed, w, s, &why)) {
		complain("", why);
		return nullptr;
	}
	return rq.kind == KINDSHEET ? &s : &w;
}

const GageTable *systemtable(int i)
{
	// Room for a system's table is taken when it is first read: a run reads one or two of
	// them, and 250 rows of every system would be 100 kB of the program's own.
	static GageTable *tables[NSYSTEMS];
	static bool loaded[NSYSTEMS];
	if (!loaded[i]) {
		if (tables[i] == nullptr)
			tables[i] = new GageTable();
		loadfail failed;
		loadstatus st = loadsystem(i, tables[i], &failed);
		if (st != LOADOK) {
			complain("", failtext(st, failed));
			return nullptr;
		}
		std::string why;
		if (!sensesystem(i, *tables[i], &why)) {
			complain("", why);
			return nullptr;
		}
		loaded[i] = true;
	}
	return tables[i];
}

void widen(const GageTable *t, bool first, double *lo, double *hi)
{
	for (int i = 0; i < t->count; i++) {
		double size = t->entry[i].size;
		*lo = first && i == 0 ? size : std::min(*lo, size);
		*hi = first && i == 0 ? size : std::max(*hi, size);
	}
}

const char *kindtitle(gagekind k)
{
	static const char *const TITLES[] = {"WIRE", "SHEET", "DRILL", "SCREW"};
	return TITLES[k];
}

const char *kindword(gagekind k)
{
	static const char *const WORDS[] = {"wire", "sheet", "drill", "screw"};
	return WORDS[k];
}

bool otherreading(const char *text, bool mm, double *inches, std::string *spelt)
{
	double asis;
	if (parsethick(text, mm, &asis) != THICKOK || parsethick(text, !mm, inches) != THICKOK ||
	    asis == *inches)
		return false; // a unit reads the same either way
	*spelt = std::string(text) + (mm ? "in" : "mm");
	return true;
}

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

void eachinput(const request &rq, inputfn *fn, void *ctx)
{
	for (const query &q : rq.queries)
		fn(ctx, q, "");
	if (!rq.fromstdin)
		return;
	char *line = nullptr;
	std::size_t cap = 0;
	long n = 0;
	char where[LINEWHERE];
	query q; // kept from line to line: its strings keep their room
	// Once answers are lost, the rest of a long input is not worth reading.
	ssize_t len;
	while (std::ferror(stdout) == 0 && (len = getline(&line, &cap, stdin)) >= 0) {
		linewhere(where, ++n);
		// A NUL would end the line's text early and the part before it be answered as if
		// it were the whole: the line is refused instead, and shown whole.
		if (std::memchr(line, '\0', static_cast<std::size_t>(len)) != nullptr) {
			std::size_t shown = static_cast<std::size_t>(len);
			if (shown > 0 && line[shown - 1] == '\n')
				shown--;
			complain(where, "a NUL byte in the line: " + echoed(line, shown));
			if (rq.terse)
				out("\n"); // its place in the answers, as a miss keeps one
			refusedlines++;
			continue;
		}
		readquery(rq, trim(line), &q);
		fn(ctx, q, where);
	}
	std::free(line);
}

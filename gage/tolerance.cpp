// tolerance.cpp: every sheet gauge a measured piece may be, by the mill tolerance bands of
// the shipped systems that have them, and the band line of info.
// sample rows, on a terminal and piped:
//   msg         sheet        16      hot rolled   0.0598 in   0.0538 to 0.0658 in   +0.0023
//   msg	sheet	16	hot rolled	0.0598	0.0538	0.0658	+0.0023
#include "gage/tolerance.h"

#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "console/console.h"
#include "console/tty.h"
#include "gage/output.h"
#include "gauges/files.h"
#include "gauges/nearer.h"
#include "gauges/sense.h"
#include "gauges/systems.h"
#include "gauges/tolerance.h"
#include "gauges/units.h"
#include "text/echo.h"

constexpr int TOLNAMEWIDTH = 12;   // the columns of a row on a terminal: identify's first three
constexpr int TOLKINDWIDTH = 13;   // "wire, sheet" and two blanks
constexpr int TOLDESWIDTH = 8;     // a gauge and the blanks after it
constexpr int TOLFINISHWIDTH = 13; // "cold rolled" and two blanks

// bandsense -- the bands of system sys checked against its gauges, and their file within
// the limit of a table; false after saying, once, what is wrong.
static bool bandsense(int sys, const bandtable &b)
{
	std::string path = tolpath(sys);
	struct stat st;
	if (stat(path.c_str(), &st) == 0 && st.st_size > static_cast<off_t>(MAXTABLEFILE)) {
		complain("", path + ": longer than " + std::to_string(MAXTABLEFILE) +
		                     " bytes, more than a table may hold");
		return false;
	}
	const GageTable *t = systemtable(sys);
	tablefault fault;
	if (t == nullptr)
		return false;
	if (sensebands(b, *t, &fault))
		return true;
	complain("", faulttext(path, fault, false));
	return false;
}

// systembands: the bands of shipped system sys, read the first time they are asked for;
// nullptr after saying, once, why they cannot be read.
static const bandtable *systembands(int sys)
{
	// A table of bands (100 kB, an exact value at each end) is made when first read, for
	// the system read: a fixed one for every system would be a megabyte of the program's.
	static bandtable *tables[NSYSTEMS];
	static int state[NSYSTEMS]; // 0 not read yet, 1 read, -1 failed and said so
	if (state[sys] == 0) {
		std::string path = tolpath(sys);
		int why = 0, bad = 0;
		tables[sys] = new bandtable();
		state[sys] = loadbands(path.c_str(), tables[sys], &why, &bad) == LOADOK ? 1 : -1;
		if (state[sys] < 0 && bad > 0)
			complain("",
			         "cannot read " + path + ": line " + std::to_string(bad) +
			                 " is no tolerance band (gauge,finish,minimum,maximum)");
		else if (state[sys] < 0)
			complain("", "cannot open " + path + ": " + whytext(why));
		if (state[sys] > 0 && !bandsense(sys, *tables[sys]))
			state[sys] = -1;
	}
	return state[sys] > 0 ? tables[sys] : nullptr;
}

static std::string range(const band &b, bool mm)
{
	return sizetext(b.lo, mm) + " to " + sizetext(b.hi, mm) + (mm ? " mm" : " in");
}

bool toleranceline(const request &rq, int sys, const GageEntry &e, std::string *text)
{
	text->clear();
	if (sys < 0)
		sys = rq.sheetsys;
	if (sys < 0) {
		// The GAGE.DAT found without -f shares msg's bands where its row is msg's own.
		static bool msgfailed = false; // said once; every block then lacks the line
		int msg = findsystem("msg");
		if (rq.file != nullptr || msg < 0)
			return true;
		const GageTable *t = msgfailed ? nullptr : systemtable(msg);
		msgfailed = t == nullptr;
		if (t == nullptr)
			return false;
		if (!sameasrow(*t, e.designation, e.size))
			return true;
		sys = msg;
	}
	if (!tolerances(sys))
		return true;
	const bandtable *bands = systembands(sys);
	if (bands == nullptr)
		return false;
	static const char *const SAID[] = {"hot rolled ", "cold rolled ",
	                                   "galvanized, coating included, "}; // in finish order
	for (int f = 0; f < NFINISHES; f++) {
		const band *b = bandfor(*bands, e.designation, static_cast<finishkind>(f));
		if (b != nullptr)
			*text += (text->empty() ? "" : ", ") + std::string(SAID[f]) +
			         range(*b, rq.mm);
	}
	if (!text->empty())
		*text += std::string(" (") + TOLCAVEAT + ")";
	return true;
}

// What every thickness of one run shares.
struct tolctx {
	const request *rq;
	tolsource src[NSYSTEMS];
	std::vector<std::vector<std::string>>
	        heads;                         // each band's row up to its difference, once made
	std::vector<std::vector<int>> entries; // each band's gauge in its table
	int n;
	bool blocks;  // a header line before each thickness's rows
	bool aligned; // on a terminal
	int printed;  // blocks printed so far
	int missed;   // thicknesses refused or within no band
};

// difftext -- nominal minus measurement, to 4 decimals in inches or 3 in millimetres,
// rounded once from the exact difference.
static std::string difftext(const exact &d, bool mm)
{
	return mm ? fixtext(mul(d, constant("25.4")), MMPLACES) : fixtext(d, INPLACES);
}

// rowhead -- a row up to its difference, made the first time its band holds a thickness.
static const std::string &rowhead(tolctx *c, const tolhit &r)
{
	const tolsource &s = c->src[r.src];
	std::string &head = c->heads[r.src][static_cast<std::size_t>(r.b - s.b->b)];
	if (!head.empty())
		return head;
	bool mm = c->rq->mm;
	const gagesystem &sys = SYSTEMS[s.sys];
	const char *gauge = s.t->entry[r.entry].designation;
	std::string nominal = sizetext(s.t->entry[r.entry].size, mm);
	if (!c->aligned)
		head = std::string(sys.name) + "\t" + kindname(sys.kinds) + "\t" + gauge + "\t" +
		       finishname(r.b->fin) + "\t" + nominal + "\t" + sizetext(r.b->lo, mm) + "\t" +
		       sizetext(r.b->hi, mm) + "\t";
	else
		head = column(sys.name, TOLNAMEWIDTH - 1, false) + " " +
		       column(kindname(sys.kinds), TOLKINDWIDTH - 1, false) + " " +
		       column(gauge, TOLDESWIDTH - 1, false) + " " +
		       column(finishname(r.b->fin), TOLFINISHWIDTH - 1, false) + " " + nominal +
		       (mm ? " mm" : " in") + "   " + range(*r.b, mm) + "   ";
	return head;
}

// rowtext -- one row added to block. Its difference is rounded from the doubles where they
// settle it (fixdiff), else from the exact one, the measurement read exactly once a line.
static void rowtext(tolctx *c, const tolhit &r, const char *text, double inches, int *read,
                    measure *m, std::string *block)
{
	bool mm = c->rq->mm;
	static std::string diff; // kept from row to row
	double nominal = c->src[r.src].t->entry[r.entry].size;
	reading rd;
	rd.text = text;
	rd.mm = mm;
	rd.inches = inches;
	double factor = mm ? MMPERINCH : 1;
	int places = mm ? MMPLACES : INPLACES;
	if (!fixdiff(nominal, inches, factor, places, &diff) &&
	    !fixnear(nominal, rd, factor, places, &diff)) {
		if (*read == 0)
			*m = measured(text, mm, inches);
		*read = 1;
		exact size;
		ofdouble(nominal, &size); // a table's size: finite
		diff = difftext(exact(size - m->value), mm);
	}
	block->append(rowhead(c, r)).append(diff).push_back('\n');
}

// pairs -- -t's line: the distinct system:gauge pairs of the rows, in their order.
static void pairs(const tolctx *c, const std::vector<tolhit> &rows, std::string *line)
{
	line->clear();
	for (std::size_t i = 0; i < rows.size(); i++) {
		bool seen = false;
		for (std::size_t j = 0; j < i && !seen; j++)
			seen = rows[j].src == rows[i].src && rows[j].entry == rows[i].entry;
		if (seen)
			continue;
		const tolsource &s = c->src[rows[i].src];
		line->append(line->empty() ? "" : " ").append(SYSTEMS[s.sys].name).append(":");
		line->append(s.t->entry[rows[i].entry].designation);
	}
	line->push_back('\n');
}

// nobandwhy -- the message for a thickness within no band: the band nearest it, and the
// other reading of a number without a unit when that one is within a band.
static std::string nobandwhy(const tolctx *c, const char *text, const measure &m)
{
	bool mm = c->rq->mm;
	std::string why = echoed(text) + ": within no tolerance band";
	tolrow near;
	if (nearestband(c->src, c->n, m, &near)) {
		const tolsource &s = c->src[near.src];
		why += std::string("; nearest: ") + SYSTEMS[s.sys].name + " " +
		       s.t->entry[near.entry].designation + " " + finishname(near.b->fin) + " " +
		       range(*near.b, mm);
	}
	double other;
	std::string spelt;
	if (otherreading(text, mm, &other, &spelt) &&
	    !tolrows(c->src, c->n, measured(spelt.c_str(), mm, other)).empty())
		why += "; did you mean " + echoed(spelt) + "?";
	return why;
}

static void answertol(void *ctx, const query &q, const char *where)
{
	auto *c = static_cast<tolctx *>(ctx);
	const request &rq = *c->rq;
	const char *text = q.text.c_str();
	double inches;
	thickerr e = parsethick(text, rq.mm, &inches); // an area is refused: no sheet has one
	if (e != THICKOK) {
		c->missed++;
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain(where, thickwhy(e, text));
		return;
	}
	reading rd;
	rd.text = text;
	rd.mm = rq.mm;
	rd.inches = inches;
	static std::vector<tolhit> rows; // kept from line to line, as the texts below
	tolhits(c->src, c->n, rd, &rows);
	static measure m; // the exact measurement, read only when a difference needs it
	int read = 0;
	if (rows.empty()) {
		c->missed++;
		m = measured(text, rq.mm, inches);
		complain(where, nobandwhy(c, text, m));
	}
	static std::string block;
	if (rq.terse) {
		pairs(c, rows, &block);
		out(block);
		return;
	}
	block.clear();
	if (c->blocks)
		block.append(c->printed > 0 ? "\n" : "").append(q.shown).append(":\n");
	for (const tolhit &r : rows)
		rowtext(c, r, text, inches, &read, &m, &block);
	out(block);
	c->printed++;
}

int tolerancecmd(const request &rq)
{
	static tolctx c; // the sources point into tables kept for the run
	c = tolctx{};
	c.rq = &rq;
	c.heads.resize(NSYSTEMS);
	c.entries.resize(NSYSTEMS);
	for (int i = 0; i < NSYSTEMS; i++) {
		if ((SYSTEMS[i].kinds & SHEETKIND) == 0 || !tolerances(i) ||
		    (rq.onlysys >= 0 && i != rq.onlysys))
			continue;
		const GageTable *t = systemtable(i);
		const bandtable *b = t != nullptr ? systembands(i) : nullptr;
		if (b == nullptr)
			return 1;
		c.heads[c.n].assign(static_cast<std::size_t>(b->count), std::string());
		c.entries[c.n].resize(static_cast<std::size_t>(b->count));
		bandentries(*t, *b, c.entries[c.n].data());
		c.src[c.n] = {i, t, b, c.entries[c.n].data()};
		c.n++;
	}
	c.blocks = rq.queries.size() > 1 || rq.fromstdin;
	c.aligned = outterminal();
	eachinput(rq, answertol, &c);
	return c.missed > 0 ? 1 : 0;
}

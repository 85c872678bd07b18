// tap.cpp: tap, the tap drill, metric drill and clearance holes of each thread, one block
// each, and the threads line of info screw.
// sample block:
//   THREAD 1/4-20 UNC  (major 0.2500 in, 20 threads per inch)
//     tap drill     #7      0.2010 in    5.105 mm    75 % thread
//     metric drill  5.1 mm  0.2008 in                76 % thread
//     clearance     close 17/64 (0.2656 in), free 9/32 (0.2813 in)
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/exact.h"
#include "gauges/files.h"
#include "gauges/sense.h"
#include "gauges/threads.h"

constexpr std::size_t LABELWIDTH = 14; // "metric drill" and the blanks after it, as info's
constexpr std::size_t NAMEWIDTH = 8;   // "5.0 mm", "17/64" and the blanks after them
constexpr std::size_t INWIDTH = 13;    // "0.2010 in" and four blanks
constexpr std::size_t MMWIDTH = 12;    // "5.105 mm" and four blanks
constexpr int MAXSCREWTHREADS = 8;     // threads of one screw number in the table, at most
constexpr std::size_t KEPTTAPS = 4096; // answers kept for a run: a long input asks the same
                                       // few threads again and again
static const char INCHMM[] = "25.4";   // mm per inch, exactly by definition

// What every answer of one run shares.
struct tapctx {
	const request *rq;
	const threadtables *tt;
	drillsets d;
	int printed;                                       // blocks and misses printed so far
	int missed;                                        // threads not answered
	std::unordered_map<std::string, std::string> kept; // each thread's answer, once made
};

// threadtablesonce -- the thread tables, read the first time they are asked for; nullptr
// after saying why they cannot be.
static const threadtables *threadtablesonce()
{
	static threadtables tt; // 40 kB: kept off the stack
	static int state = 0;   // 0 not read, 1 read, -1 failed
	if (state == 0) {
		std::string why;
		state = loadthreads(&tt, &why) ? 1 : -1;
		if (state < 0)
			complain("", why);
	}
	return state > 0 ? &tt : nullptr;
}

// drillsetsonce -- the three drill series' tables; false after naming the file that failed.
static bool drillsetsfor(drillsets *d)
{
	for (int s = 0; s < NSERIES; s++) {
		int sys = seriessystem(static_cast<drillseries>(s));
		d->t[s] = sys >= 0 ? systemtable(sys) : nullptr;
		if (sys >= 0 && d->t[s] == nullptr)
			return false;
	}
	return true;
}

// cell -- text padded to width, with two blanks after it at least.
static std::string cell(const std::string &text, std::size_t width)
{
	return text.size() + 2 > width ? text + "  " : column(text, width, false);
}

// namewidth -- the drill names' column of a block: NAMEWIDTH, or wider for a long name, so
// that the sizes and percents of its lines stay in line.
static std::size_t namewidth(const tapanswer &a)
{
	std::size_t w = NAMEWIDTH;
	w = std::max(w, drillname(a.tap, false).size() + 2);
	if (a.hasmetric)
		w = std::max(w, drillname(a.metricdrill, false).size() + 2);
	return w;
}

static std::string unsignedfix(const exact &v, int places)
{
	std::string s = fixtext(v, places);
	return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

// drillrow -- a drill's line: its name, sizes and percent of thread. A metric drill's name is
// its millimetres, so it has inches alone, in the inch column of a unified block; a metric
// block has no millimetre column.
static std::string drillrow(const char *label, const drillfig &f, std::size_t width, bool mm,
                            bool unified)
{
	std::string in = f.in + " in";
	std::string s = "  " + column(label, LABELWIDTH, false) + cell(drillname(f, false), width);
	if (!unified)
		s += cell(in, INWIDTH);
	else if (f.series == SERIESMETRIC)
		s += mm ? std::string(MMWIDTH, ' ') + cell(in, INWIDTH)
		        : cell(in, INWIDTH) + std::string(MMWIDTH, ' ');
	else if (mm)
		s += cell(f.mm + " mm", MMWIDTH) + cell(in, INWIDTH);
	else
		s += cell(in, INWIDTH) + cell(f.mm + " mm", MMWIDTH);
	return s + f.percent + " % thread\n";
}

// clearancedrill -- "17/64 (0.2656 in)", or in mm.
static std::string clearancedrill(const tapctx &c, const char *name)
{
	drillfig f;
	if (!namedrill(c.d, name, &f))
		return name;
	return std::string(name) + " (" + (c.rq->mm ? f.mm + " mm" : f.in + " in") + ")";
}

static std::string block(const tapctx &c, const tapanswer &a)
{
	bool mm = c.rq->mm;
	std::string major = a.metric ? unsignedfix(a.major, 3) + " mm"
	                    : mm     ? unsignedfix(mul(a.major, constant(INCHMM)), 3) + " mm"
	                             : unsignedfix(a.major, 4) + " in";
	std::string pitch = a.metric ? "pitch " + a.pitch + " mm" : a.pitch + " threads per inch";
	std::string s = "THREAD " + a.title + "  (major " + major + ", " + pitch + ")\n";
	std::size_t w = namewidth(a);
	s += drillrow("tap drill", a.tap, w, mm, !a.metric);
	if (a.hasmetric)
		s += drillrow("metric drill", a.metricdrill, w, mm, true);
	if (a.clearance >= 0 && !a.metric) {
		const threadrow &r = c.tt->t[UNIFIEDCLEAR].row[a.clearance];
		s += "  " + column("clearance", LABELWIDTH, false) + "close " +
		     clearancedrill(c, r.f[UCCLOSE]) + ", free " + clearancedrill(c, r.f[UCFREE]) +
		     "\n";
	} else if (a.clearance >= 0) {
		const threadrow &r = c.tt->t[METRICCLEAR].row[a.clearance];
		s += "  " + column("clearance", LABELWIDTH, false) + "fine " + r.f[MCFINE] +
		     " mm, medium " + r.f[MCMEDIUM] + " mm, coarse " + r.f[MCCOARSE] +
		     " mm (ISO 273)\n";
	} else {
		// a missing line would read as an oversight; the table simply stops short of it
		s += "  " + column("clearance", LABELWIDTH, false) +
		     "the table has none for this size\n";
	}
	return s;
}

static void answertap(void *ctx, const query &q, const char *where)
{
	auto *c = static_cast<tapctx *>(ctx);
	const request &rq = *c->rq;
	const char *typed = q.shown.c_str(); // as the answer shows it: echoed
	// A thread's answer depends on its text and the run's options alone: its drills' exact
	// figures are worked out the first time it is asked for, and the answer kept.
	auto k = c->kept.find(q.text);
	if (k != c->kept.end()) {
		if (!rq.terse && c->printed++ > 0)
			out("\n");
		out(k->second);
		return;
	}
	tapanswer a;
	std::string why;
	tapstatus st = tapfor(*c->tt, c->d, q.text.c_str(), &a, &why);
	if (st != TAPOK) {
		c->missed++;
		std::string miss = std::string("THREAD ") + typed + " NOT FOUND";
		if (rq.terse)
			outnote(std::fputc('\n', stdout) != EOF);
		if (st != TAPNOTFOUND)
			complain(where, std::string("THREAD ") + typed + ": " + why);
		else if (rq.terse)
			complain(where, miss);
		else
			out((c->printed++ > 0 ? "\n" : "") + miss + "\n"); // as size reports a miss
		return;
	}
	std::string answer = rq.terse ? drillname(a.tap, true) + "\n" : block(*c, a);
	if (!rq.terse && c->printed++ > 0)
		out("\n");
	out(answer);
	if (c->kept.size() < KEPTTAPS)
		c->kept.emplace(q.text, std::move(answer));
}

int tapcmd(const request &rq)
{
	tapctx c{};
	c.rq = &rq;
	c.tt = threadtablesonce();
	if (c.tt == nullptr || !drillsetsfor(&c.d))
		return 1;
	// the unified tables' drills are sizes only with the drill series beside them
	threadfile f;
	tablefault fault;
	if (!sensetapdrills(*c.tt, c.d, &f, &fault)) {
		complain("", faulttext(datadir() + "/" + threadfilename(f) + ".dat", fault, false));
		return 1;
	}
	eachinput(rq, answertap, &c);
	return c.missed > 0 ? 1 : 0;
}

std::string threadsline(const char *designation, int *missed)
{
	const threadtables *tt = threadtablesonce();
	if (tt == nullptr) {
		++*missed;
		return "";
	}
	int rows[MAXSCREWTHREADS];
	int n = screwthreads(*tt, designation, rows, MAXSCREWTHREADS);
	if (n == 0)
		return "";
	std::string threads, taps;
	for (int k = 0; k < n; k++) {
		const threadrow &r = tt->t[UNIFIEDTAPS].row[rows[k]];
		std::string name = r.f[UTNAME] + 1; // "10-24": the screw number is said already
		threads += (k > 0 ? ", " : "") + name + " " + r.f[UTSERIES];
		taps += (k > 0 ? ", " : "") + name + " " + r.f[UTDRILL];
	}
	return "  " + column("threads", LABELWIDTH, false) + threads + "; tap " + taps + "\n";
}

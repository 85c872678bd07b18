// sense.cpp: the checks of loaded tables. They look at the rows as read, in memory, so a
// table that passes costs no second reading; only a fault reads its file again, to name
// the line.
#include "gauges/sense.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <sys/stat.h>

#include "gauges/exact.h"
#include "gauges/files.h"
#include "gauges/systems.h"
#include "text/echo.h"
#include "text/text.h"

// The shipped systems that list their sizes thinnest first; every other one thickest first.
static const char *const ASCENDING[] = {"musicwire", "drill", "fraction", "metric", "screw"};

constexpr double NEAR = 1e-9;   // inches: a double's error on a size, far below the 0.0001 in
                                // the bands are written to
constexpr int DATASECTIONS = 2; // GAGE.DAT's wire and sheet sections, as loadfrom reads them

int rowline(const std::string &text, int row, bool header)
{
	int lineno = 0, seen = header ? -1 : 0;
	for (std::size_t at = 0; at < text.size();) {
		std::size_t nl = text.find('\n', at);
		std::size_t end = nl == std::string::npos ? text.size() : nl;
		std::string line = text.substr(at, end - at);
		at = nl == std::string::npos ? text.size() : nl + 1;
		lineno++;
		if (line.find("ENDOFDATA") != std::string::npos)
			return 0;
		std::size_t start = line.find_first_not_of(" \t\r");
		if (start == std::string::npos || line[start] == ';')
			continue;
		if (seen++ == row)
			return lineno;
	}
	return 0;
}

std::string faulttext(const std::string &path, const tablefault &f, bool header)
{
	if (f.row < 0)
		return path + ": " + f.what;
	std::string text, unused;
	int line = readtable(path, &text, &unused) ? rowline(text, f.row, header) : 0;
	return path + (line > 0 ? ": line " + std::to_string(line) : "") + ": " + f.what;
}

// entryline -- the line of entry k of section sect of a file in GAGE.DAT's form, counted as
// loadfrom reads it (a long line comes in pieces, each of them a line of the count's
// line); 0 when the file cannot be read again.
static int entryline(const std::string &path, int sect, int k)
{
	int why = 0;
	std::FILE *in = opendata(path.c_str(), &why);
	if (in == nullptr)
		return 0;
	char piece[PIECELEN + 1];
	int lineno = 1, section = 0, seen = 0, found = 0;
	while (found == 0 && std::fgets(piece, sizeof piece, in) != nullptr) {
		int here = lineno;
		bool whole = std::strchr(piece, '\n') != nullptr;
		if (whole)
			lineno++;
		trim(piece);
		linekind kind = classify(piece);
		if (kind == LINEEND)
			break;
		if (kind == LINEMARKER && section < DATASECTIONS)
			section++;
		else if (kind == LINEDATA && section == sect && seen++ == k)
			found = here;
	}
	std::fclose(in);
	return found;
}

// gaugefault -- the message of a gauge table's fault: the file, the line, the gauge.
static std::string gaugefault(const std::string &path, int sect, const GageTable &t,
                              const tablefault &f)
{
	if (f.row < 0)
		return path + ": " + f.what;
	int line = entryline(path, sect, f.row);
	return path + (line > 0 ? ": line " + std::to_string(line) : "") + ": gauge " +
	       echoed(t.entry[f.row].designation) + ": " + f.what;
}

bool sizesense(const GageTable &t, bool shipped, bool ascending, tablefault *f)
{
	for (int i = 0; i < t.count; i++) {
		double v = t.entry[i].size;
		f->row = i;
		if (std::isnan(v)) {
			f->what = "its size is not a number";
			return false;
		}
		if (std::isinf(v)) {
			f->what = "its size is infinite";
			return false;
		}
		if (v < 0) {
			f->what = "its size is negative";
			return false;
		}
		if (!shipped)
			continue;
		if (!(v > 0)) {
			f->what = "no size more than zero";
			return false;
		}
		double before = i > 0 ? t.entry[i - 1].size : 0;
		if (i > 0 && (ascending ? !(v > before) : !(v < before))) {
			f->what = std::string("out of order: each size must be ") +
			          (ascending ? "larger" : "smaller") + " than the one before it";
			return false;
		}
	}
	if (shipped && t.count == 0) {
		f->row = -1;
		f->what = "no gauges: the table is empty";
		return false;
	}
	return true;
}

bool systemascending(int sys)
{
	return std::any_of(std::begin(ASCENDING), std::end(ASCENDING), [sys](const char *name) {
		return std::strcmp(SYSTEMS[sys].name, name) == 0;
	});
}

bool sensesystem(int sys, const GageTable &t, std::string *why)
{
	std::string path = systempath(sys);
	struct stat st;
	if (stat(path.c_str(), &st) == 0 && st.st_size > static_cast<off_t>(MAXTABLEFILE)) {
		*why = path + ": longer than " + std::to_string(MAXTABLEFILE) +
		       " bytes, more than a table may hold";
		return false;
	}
	tablefault f;
	if (sizesense(t, true, systemascending(sys), &f))
		return true;
	*why = gaugefault(path, 0, t, f);
	return false;
}

bool senserun(const loadplan &p, const loadfail &f, const GageTable &w, const GageTable &s,
              std::string *why)
{
	const GageTable *tables[DATASECTIONS] = {&w, &s};
	const int sys[DATASECTIONS] = {p.wiresys, p.sheetsys};
	const bool need[DATASECTIONS] = {p.needwire, p.needsheet};
	for (int k = 0; k < DATASECTIONS; k++) {
		tablefault fault;
		if (sys[k] >= 0) {
			if (!sensesystem(sys[k], *tables[k], why))
				return false;
		} else if (need[k] && !sizesense(*tables[k], false, false, &fault)) {
			*why = gaugefault(f.file, k, *tables[k], fault);
			return false;
		}
	}
	return true;
}

// Reading a table's field: every numeric field was checked a plain decimal by the reader.
static exact field(const char *text)
{
	exact v;
	decimal(text, &v);
	return v;
}

static bool positive(const exact &v)
{
	return !isneg(v) && !iszero(v);
}

// depth -- 100 % of thread on the diameter: THREADDEPTH pitches (a pitch of 1 / tpi inches
// when tpi is given).
static exact depth(const exact *tpi, const exact *pitch)
{
	return tpi != nullptr ? quot(constant(THREADDEPTH), *tpi)
	                      : mul(constant(THREADDEPTH), *pitch);
}

// rowsense -- one row of table f, alone; "" when it makes sense, else what is wrong.
static std::string rowsense(threadfile f, const threadrow &r, exact *major)
{
	threadspec s;
	threadform form = parsethread(r.f[0], &s);
	if (f == UNIFIEDCLEAR && form == NOTHREAD && std::strspn(r.f[0], "0123456789") > 0 &&
	    r.f[0][std::strspn(r.f[0], "0123456789")] == '\0') {
		form = THREADDIAMETER; // "1": a screw of whole inches
		s.major = field(r.f[0]);
	}
	bool metric = f == METRICTAPS || f == METRICCLEAR;
	bool full = f == UNIFIEDTAPS || f == METRICTAPS;
	if (form == NOTHREAD || s.metric != metric || (full && form != THREADFULL))
		return std::string("no ") + (metric ? "metric " : "unified ") +
		       (full ? "thread" : "screw") + ": " + echoed(r.f[0]);
	*major = metric && f == METRICCLEAR ? s.major : field(r.f[1]);
	if (!positive(*major))
		return "a major diameter of zero";
	if (!s.bare && compare(s.major, *major) != 0)
		return std::string("the major diameter ") + r.f[1] + " is not " + echoed(r.f[0]) +
		       "'s";
	if (f == UNIFIEDTAPS || f == METRICTAPS) {
		exact pitch = field(r.f[f == UNIFIEDTAPS ? UTTPI : MTPITCH]);
		if (!positive(pitch))
			return f == UNIFIEDTAPS ? "no threads per inch" : "a pitch of zero";
		if (!s.pitch.empty() && compare(field(s.pitch.c_str()), pitch) != 0)
			return std::string(f == UNIFIEDTAPS ? "the threads per inch "
			                                    : "the pitch ") +
			       (f == UNIFIEDTAPS ? r.f[UTTPI] : r.f[MTPITCH]) + " is not " +
			       echoed(r.f[0]) + "'s";
		if (f == METRICTAPS) {
			exact drill = field(r.f[MTDRILL]);
			exact cut = diff(*major, drill);
			if (!positive(drill) || !positive(cut))
				return std::string("the tap drill ") + r.f[MTDRILL] +
				       " is not above zero and below the major diameter";
			if (compare(cut, depth(nullptr, &pitch)) > 0)
				return std::string("the tap drill ") + r.f[MTDRILL] +
				       " would cut more than 100 % of thread";
		}
	}
	if (f == METRICCLEAR) {
		exact fine = field(r.f[MCFINE]), medium = field(r.f[MCMEDIUM]),
		      coarse = field(r.f[MCCOARSE]);
		if (compare(fine, *major) <= 0 || compare(medium, fine) <= 0 ||
		    compare(coarse, medium) <= 0)
			return "the holes are not above the major diameter, fine below medium "
			       "below "
			       "coarse";
	}
	return "";
}

bool sensethreads(threadfile f, const threadtable &t, tablefault *fault)
{
	exact before;
	std::string series;
	for (int i = 0; i < t.count; i++) {
		exact major;
		fault->row = i;
		fault->what = rowsense(f, t.row[i], &major);
		if (!fault->what.empty())
			return false;
		// the metric taps give the coarse threads, then the fine ones, each by size
		std::string kind = f == METRICTAPS ? t.row[i].f[MTSERIES] : "";
		if (i > 0 && kind == series && compare(major, before) < 0) {
			fault->what =
			        "out of order: a major diameter smaller than the row before it";
			return false;
		}
		before = major;
		series = kind;
	}
	if (t.count == 0) {
		fault->row = -1;
		fault->what = "no rows: the table is empty";
		return false;
	}
	return true;
}

// drillsize -- a unified table's drill, by its series' size in inches; false where no
// series holds it.
static bool drillsize(const drillsets &d, const char *name, exact *in)
{
	std::string inches;
	return drillinches(d, name, &inches) && decimal(inches.c_str(), in);
}

// approx -- a field read as a double, where it is a plain finite number and nothing more.
static bool approx(const char *text, double *v)
{
	char *end = nullptr;
	*v = std::strtod(text, &end);
	return end != text && *end == '\0' && std::isfinite(*v);
}

// Every run that reads the thread tables checks their rows: in doubles, a row whose margins
// are wide is plainly sound, and only one within SLACK of a limit is decided exactly. The
// slack covers the drill's size rounded to 4 decimals, as the exact check takes it (half
// of 0.0001 in), and every double's error many times over.
constexpr double SLACK = 2e-4; // inches

// plaintap -- whether a unified tap row is plainly sound: its drill below the major and
// cutting at most 100 % of thread, each by more than SLACK.
static bool plaintap(const threadrow &r, const drillsets &d)
{
	double major, tpi, drill, depth = std::strtod(THREADDEPTH, nullptr);
	if (!approx(r.f[UTMAJOR], &major) || !approx(r.f[UTTPI], &tpi) || tpi <= 0 ||
	    !drillentry(d, r.f[UTDRILL], &drill))
		return false;
	double cut = major - drill;
	return cut > SLACK && cut < depth / tpi - SLACK;
}

// plainclearance -- whether a unified clearance row is plainly sound: the close drill
// above the major and the free above the close, each by more than SLACK.
static bool plainclearance(const threadrow &r, const drillsets &d)
{
	double major, close, free;
	return approx(r.f[UCMAJOR], &major) && drillentry(d, r.f[UCCLOSE], &close) &&
	       drillentry(d, r.f[UCFREE], &free) && close > major + SLACK && free > close + SLACK;
}

bool sensetapdrills(const threadtables &tt, const drillsets &d, threadfile *f, tablefault *fault)
{
	*f = UNIFIEDTAPS;
	const threadtable &taps = tt.t[UNIFIEDTAPS];
	for (int i = 0; i < taps.count; i++) {
		const threadrow &r = taps.row[i];
		if (plaintap(r, d))
			continue;
		exact major = field(r.f[UTMAJOR]), tpi = field(r.f[UTTPI]), drill;
		if (!drillsize(d, r.f[UTDRILL], &drill) || !positive(tpi))
			continue;
		exact cut = diff(major, drill);
		fault->row = i;
		if (!positive(cut)) {
			fault->what = std::string("the tap drill ") + echoed(r.f[UTDRILL]) +
			              " is not below the major diameter";
			return false;
		}
		if (compare(cut, depth(&tpi, nullptr)) > 0) {
			fault->what = std::string("the tap drill ") + echoed(r.f[UTDRILL]) +
			              " would cut more than 100 % of thread";
			return false;
		}
	}
	*f = UNIFIEDCLEAR;
	const threadtable &clear = tt.t[UNIFIEDCLEAR];
	for (int i = 0; i < clear.count; i++) {
		const threadrow &r = clear.row[i];
		if (plainclearance(r, d))
			continue;
		exact major = field(r.f[UCMAJOR]), close, free;
		if (!drillsize(d, r.f[UCCLOSE], &close) || !drillsize(d, r.f[UCFREE], &free))
			continue;
		fault->row = i;
		if (compare(close, major) <= 0 || compare(free, close) <= 0) {
			fault->what = std::string("the clearance drills ") + echoed(r.f[UCCLOSE]) +
			              " and " + echoed(r.f[UCFREE]) +
			              " are not above the major diameter, close below free";
			return false;
		}
	}
	return true;
}

bool sensebands(const bandtable &b, const GageTable &t, tablefault *fault)
{
	for (int i = 0; i < b.count; i++) {
		const band &x = b.b[i];
		fault->row = i;
		if (compare(x.exactlo, x.exacthi) >= 0) {
			fault->what = "the minimum is not below the maximum";
			return false;
		}
		int k = 0;
		while (k < t.count && std::strcmp(t.entry[k].designation, x.designation) != 0)
			k++;
		if (k == t.count) {
			fault->what = std::string("gauge ") + echoed(x.designation) +
			              " is no gauge of the system";
			return false;
		}
		double nominal = t.entry[k].size;
		if (!(nominal >= x.lo - NEAR && nominal <= x.hi + NEAR)) {
			fault->what = std::string("the band does not hold gauge ") +
			              echoed(x.designation) + "'s own size";
			return false;
		}
	}
	if (b.count == 0) {
		fault->row = -1;
		fault->what = "no bands: the table is empty";
		return false;
	}
	return true;
}

// threads.cpp: the thread tables read, threads read apart, and their tap and clearance
// drills found, in exact decimal arithmetic wherever a figure or a tie depends on it.
#include "gauges/threads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <strings.h>

#include "gauges/files.h"
#include "gauges/lookup.h"
#include "gauges/sense.h"
#include "gauges/units.h"

// 1.299038 is 3 sqrt(3) / 4 to 6 decimals: the charts' percent of thread, TPI x (major -
// drill) / 0.01299, and their drills for 75 %, major - 0.01299 x 75 / TPI, use it.
const char THREADDEPTH[] = "1.299038";
static const char THREADPART[] = "0.75"; // the 75 % of thread the charts' drills give
static const char SCREWBASE[] = "0.060"; // inches: the major diameter of screw number 0, and
static const char SCREWSTEP[] = "0.013"; // what each number adds (ASME B1.1, as screw.dat)
static const char INCHMM[] = "25.4";     // mm per inch, exactly by definition
static const char HUNDRED[] = "100";

constexpr std::size_t MAXDIGITS = 9; // digits of a number in a thread: more is none
constexpr int MAXWORDS = 4;          // "M6" "x" "0.75" and one to spare
constexpr double NEARBY = 1e-6;      // inches or mm: candidates this near the best are
                                     // compared exactly

static const char *const FILENAMES[NTHREADFILES] = {"unified-taps", "unified-clearance",
                                                    "metric-taps", "metric-clearance"};
static const int FIELDS[NTHREADFILES] = {5, 4, 5, 4};
// the fields of each table that are plain decimal numbers
static const unsigned NUMBERS[NTHREADFILES] = {1u << UTMAJOR | 1u << UTTPI, 1u << UCMAJOR,
                                               1u << MTMAJOR | 1u << MTPITCH | 1u << MTDRILL,
                                               1u << MCFINE | 1u << MCMEDIUM | 1u << MCCOARSE};
static const char *const LABELS[] = {"UNC", "UNF", "UNEF", "UN", "UNS"};

const char *threadfilename(threadfile f)
{
	return FILENAMES[f];
}

int threadfields(threadfile f)
{
	return FIELDS[f];
}

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static bool blank(char c)
{
	return c == ' ' || c == '\t';
}

// plain -- whether text is a plain decimal: digits with at most one '.', a digit at least,
// as decimal() reads them (at most MAXPLAIN characters). Checked by its characters: every
// field of every table is checked when the tables are read, and making each one a rational
// to see whether it is one cost more than the rest of the reading.
static bool plain(const char *text)
{
	constexpr std::size_t MAXPLAIN = 400; // decimal()'s longest text
	std::size_t digits = 0, points = 0, len = 0;
	for (const char *p = text; *p != '\0'; p++, len++) {
		if (*p == '.')
			points++;
		else if (digit(*p))
			digits++;
		else
			return false;
	}
	return digits > 0 && points <= 1 && len <= MAXPLAIN;
}

// value -- a plain decimal the program has checked already (a table's field, a parsed text).
static exact value(const char *text)
{
	exact v;
	decimal(text, &v);
	return v;
}

// rowof -- one line of table f as a row; false and *why when it is none.
static bool rowof(threadfile f, const char *line, threadrow *r, std::string *why)
{
	int n = 0;
	const char *p = line;
	for (;;) {
		std::size_t len = std::strcspn(p, ",");
		if (n == FIELDS[f]) {
			n++; // one too many: counted for the message
			break;
		}
		if (len == 0 || len >= FIELDLEN) {
			*why = "field " + std::to_string(n + 1) + " is empty or longer than " +
			       std::to_string(FIELDLEN - 1) + " characters";
			return false;
		}
		std::memcpy(r->f[n], p, len);
		r->f[n][len] = '\0';
		if ((NUMBERS[f] >> n & 1u) != 0 && !plain(r->f[n])) {
			*why = "field " + std::to_string(n + 1) +
			       " is no plain decimal: " + r->f[n];
			return false;
		}
		n++;
		p += len;
		if (*p == '\0')
			break;
		p++;
	}
	if (n != FIELDS[f]) {
		*why = (n > FIELDS[f] ? "more than " + std::to_string(FIELDS[f])
		                      : std::to_string(n)) +
		       " fields, not " + std::to_string(FIELDS[f]);
		return false;
	}
	return true;
}

bool parsethreads(threadfile f, const char *text, threadtable *t, std::string *why)
{
	t->count = 0;
	int lineno = 0;
	for (const char *p = text; *p != '\0';) {
		std::size_t len = std::strcspn(p, "\n");
		std::string line(p, len);
		p += len;
		if (*p == '\n')
			p++;
		lineno++;
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		std::size_t start = line.find_first_not_of(" \t");
		if (line.find("ENDOFDATA") != std::string::npos)
			break;
		if (start == std::string::npos || line[start] == ';')
			continue;
		line = line.substr(start, line.find_last_not_of(" \t") + 1 - start);
		std::string what;
		if (t->count == MAXTHREADROWS)
			what = "more than " + std::to_string(MAXTHREADROWS) + " rows";
		else if (rowof(f, line.c_str(), &t->row[t->count], &what))
			t->count++;
		if (!what.empty()) {
			*why = "line " + std::to_string(lineno) + ": " + what;
			return false;
		}
	}
	return true;
}

bool loadthreads(threadtables *tt, std::string *why)
{
	for (int f = 0; f < NTHREADFILES; f++) {
		std::string path = datadir() + "/" + FILENAMES[f] + ".dat";
		std::string text;
		if (!readtable(path, &text, why))
			return false;
		std::string what;
		if (!parsethreads(static_cast<threadfile>(f), text.c_str(), &tt->t[f], &what)) {
			*why = path;
			*why += ": " + what;
			return false;
		}
		tablefault fault;
		if (!sensethreads(static_cast<threadfile>(f), tt->t[f], &fault)) {
			*why = faulttext(path, fault, false);
			return false;
		}
	}
	return true;
}

// number -- a plain decimal at *p, of 1 to MAXDIGITS digits; its text, and *p past it.
static bool number(const char **p, std::string *text)
{
	const char *s = *p, *q = s;
	std::size_t digits = 0;
	while (digit(*q)) {
		q++;
		digits++;
	}
	if (*q == '.') {
		q++;
		while (digit(*q)) {
			q++;
			digits++;
		}
	}
	if (digits == 0 || digits > MAXDIGITS)
		return false;
	text->assign(s, static_cast<std::size_t>(q - s));
	*p = q;
	return true;
}

// shortest -- a plain decimal in its shortest form: "20.0" is "20", ".750" "0.75".
static std::string shortest(const std::string &t)
{
	std::string s = t;
	if (s.find('.') != std::string::npos) {
		while (s.back() == '0')
			s.pop_back();
		if (s.back() == '.')
			s.pop_back();
	}
	std::size_t lead = s.find_first_not_of('0');
	if (lead == std::string::npos)
		return "0";
	s.erase(0, lead);
	return s.empty() || s[0] == '.' ? "0" + s : s;
}

static bool positive(const std::string &t)
{
	return t.find_first_of("123456789") != std::string::npos;
}

// whole -- a run of 1 to MAXDIGITS digits at *p, its value and its text; *p past it.
static bool whole(const char **p, long *v, std::string *text)
{
	std::size_t n = 0;
	while (digit((*p)[n]))
		n++;
	if (n == 0 || n > MAXDIGITS)
		return false;
	text->assign(*p, n);
	*v = std::strtol(text->c_str(), nullptr, 10);
	*p += n;
	return true;
}

static long gcd(long a, long b)
{
	while (b != 0) {
		long r = a % b;
		a = b;
		b = r;
	}
	return a;
}

// screwname -- "#N" of screw number n, "#00" and "#000" below 0.
static std::string screwname(int n)
{
	return n < 0 ? "#" + std::string(static_cast<std::size_t>(1 - n), '0')
	             : "#" + std::to_string(n);
}

// screwmajor -- 0.060 + 0.013 n in, exactly.
static exact screwmajor(int n)
{
	exact step = mul(constant(SCREWSTEP), constant(std::to_string(n < 0 ? -n : n).c_str()));
	return n < 0 ? diff(constant(SCREWBASE), step) : sum(constant(SCREWBASE), step);
}

// screwnumber -- a screw number's digits as N: "10" is 10, "0" 0, "00" -1, "000" -2; false
// for more zeros than that.
static bool screwnumber(const std::string &digits, long v, int *n)
{
	if (v != 0) {
		*n = static_cast<int>(v);
		return true;
	}
	if (digits.size() > 3)
		return false;
	*n = 1 - static_cast<int>(digits.size());
	return true;
}

static threadform metricthread(const char *p, threadspec *t)
{
	std::string d, pitch;
	if (!number(&p, &d) || !positive(d))
		return NOTHREAD;
	const char *after = p;
	while (blank(*p))
		p++;
	bool times = std::strncmp(p, "\xc3\x97", 2) == 0; // U+00D7, the multiplication sign
	// "M6-1.0" and "M6 1.0": the pitch after a dash or a blank alone, as people write it too
	bool spaced = p != after && (digit(*p) || *p == '.');
	if (*p == 'x' || *p == 'X' || times || (*p == '-' && p == after) || spaced) {
		p += times ? 2 : spaced ? 0 : 1;
		while (blank(*p))
			p++;
		if (!number(&p, &pitch) || !positive(pitch))
			return NOTHREAD;
		while (blank(*p))
			p++;
	}
	if (*p != '\0')
		return NOTHREAD;
	t->metric = true;
	t->diameter = shortest(d);
	t->major = value(d.c_str());
	t->pitch = pitch.empty() ? "" : shortest(pitch);
	return THREADFULL;
}

// fractiontext -- num/den reduced, with the whole inches before it: "1/4", "1-1/8", "1".
static std::string fractiontext(long w, long num, long den)
{
	w += num / den;
	num %= den;
	long g = gcd(num, den);
	if (num == 0)
		return std::to_string(w);
	std::string part = std::to_string(num / g) + "/" + std::to_string(den / g);
	return w == 0 ? part : std::to_string(w) + "-" + part;
}

threadform parsethread(const char *text, threadspec *t)
{
	*t = threadspec();
	const char *p = text;
	if (*p == 'M' || *p == 'm')
		return metricthread(p + 1, t);
	bool hash = *p == '#';
	if (hash)
		p++;
	long a = 0, w = 0, num = 0, den = 1;
	std::string digits, unused;
	if (!whole(&p, &a, &digits))
		return NOTHREAD;
	if (hash) {
		if (!screwnumber(digits, a, &t->screw))
			return NOTHREAD;
		t->numbered = true;
		t->diameter = screwname(t->screw);
		t->major = screwmajor(t->screw);
	} else {
		const char *q = p;
		long b;
		if (*q == '-' && (q++, whole(&q, &b, &unused)) && *q == '/') {
			w = a; // a mixed number: the whole inches first
			a = b;
			p = q;
		}
		if (*p == '/') {
			p++;
			if (!whole(&p, &den, &unused) || den == 0 || a == 0)
				return NOTHREAD;
			num = a;
		} else if (w == 0) {
			w = a; // a whole number: a screw number or inches, as the tables say
			t->bare = true;
			if (!screwnumber(digits, a, &t->screw))
				return NOTHREAD;
		}
		t->diameter = fractiontext(w, num, den);
		t->major = quot(constant(std::to_string(w * den + num).c_str()),
		                constant(std::to_string(den).c_str()));
		if (*p == '"')
			p++;
	}
	if (*p == '\0')
		return t->bare ? NOTHREAD : THREADDIAMETER; // "1/4", "#10": no thread yet
	std::string tpi;
	if (*p++ != '-' || !number(&p, &tpi) || !positive(tpi))
		return NOTHREAD;
	t->pitch = shortest(tpi);
	while (blank(*p))
		p++;
	if (*p != '\0') {
		for (const char *l : LABELS)
			if (strcasecmp(p, l) == 0)
				t->label = l;
		if (t->label.empty())
			return NOTHREAD;
	}
	return THREADFULL;
}

bool isthread(const char *text)
{
	threadspec t;
	return parsethread(text, &t) == THREADFULL;
}

int threadwords(const char *const *words, int n)
{
	int best = 0;
	std::string joined;
	for (int k = 0; k < n && k < MAXWORDS; k++) {
		joined += (k > 0 ? " " : "") + std::string(words[k]);
		if (isthread(joined.c_str()))
			best = k + 1;
	}
	return best;
}

bool threadjoins(const char *sofar, const char *word)
{
	if (isthread((std::string(sofar) + " " + word).c_str()))
		return true;
	threadspec t;
	bool x = std::strcmp(word, "x") == 0 || std::strcmp(word, "X") == 0 ||
	         std::strcmp(word, "\xc3\x97") == 0;
	return x && parsethread(sofar, &t) == THREADFULL && t.metric && t.pitch.empty();
}

std::string percentthread(const exact &major, const exact &drill, const exact *tpi,
                          const exact *pitch)
{
	if ((tpi != nullptr && iszero(*tpi)) || (tpi == nullptr && iszero(*pitch)))
		return ""; // no thread: never divided by
	exact depth = tpi != nullptr ? quot(constant(THREADDEPTH), *tpi)
	                             : mul(constant(THREADDEPTH), *pitch);
	std::string p = fixtext(quot(mul(diff(major, drill), constant(HUNDRED)), depth), 0);
	return !p.empty() && p[0] == '+' ? p.substr(1) : p;
}

// cuts -- whether a drill leaves a thread to tap: smaller than the major diameter, and no
// smaller than the basic thread's root allows (at most 100 % of thread). A by-rule drill of
// a very fine pitch can be neither.
static bool cuts(const exact &major, const exact &drill, const exact *tpi, const exact *pitch)
{
	exact depth = tpi != nullptr ? quot(constant(THREADDEPTH), *tpi)
	                             : mul(constant(THREADDEPTH), *pitch);
	exact cut = diff(major, drill);
	return !isneg(cut) && !iszero(cut) && compare(cut, depth) <= 0;
}

// finewhy -- the message for a by-rule drill that cuts no thread, or more than all of it.
static std::string finewhy(const std::string &drill, const exact &major, const exact &d)
{
	return "the pitch is too fine for a drilled tap hole: the nearest drill, " + drill +
	       (compare(d, major) >= 0 ? ", is not smaller than the major diameter"
	                               : ", would cut more than 100 % of thread");
}

// unsigned -- fixtext without the sign of a positive figure.
static std::string unsignedtext(const exact &v, int places)
{
	std::string s = fixtext(v, places);
	return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

// A drill that may be picked: its size exact (inches, or mm for a metric thread's drill)
// and roughly, and where it is.
struct candidate {
	double approx;
	int series, entry;
};

// candidates -- the entries of series s (in the order given), sized as inches from the stored
// size, or as millimetres from the designation when mm is set.
static void candidates(const drillsets &d, const drillseries *s, int ns, bool mm,
                       std::vector<candidate> *out)
{
	for (int k = 0; k < ns; k++) {
		const GageTable *t = d.t[s[k]];
		for (int i = 0; t != nullptr && i < t->count; i++) {
			double v = mm ? std::strtod(t->entry[i].designation, nullptr)
			              : t->entry[i].size;
			out->push_back({v, s[k], i});
		}
	}
}

// belowall -- whether a size lies below every candidate, not past the largest.
static bool belowall(const std::vector<candidate> &cs, double approx)
{
	return std::all_of(cs.begin(), cs.end(),
	                   [approx](const candidate &c) { return approx < c.approx; });
}

static exact exactof(const drillsets &d, const candidate &c, bool mm)
{
	const GageEntry &e = d.t[c.series]->entry[c.entry];
	exact v;
	if (mm ? !decimal(e.designation, &v) : !ofdouble(e.size, &v))
		v = constant("0");
	return v;
}

// nearestto -- the candidate nearest target, the smaller on a tie and the first of equal
// sizes; false when target is past every candidate by more than the step at that end.
static bool nearestto(const drillsets &d, const std::vector<candidate> &cs, const exact &target,
                      double approx, bool mm, candidate *best)
{
	if (cs.size() < 2)
		return false;
	std::vector<double> sizes;
	sizes.reserve(cs.size());
	for (const candidate &c : cs)
		sizes.push_back(c.approx);
	std::sort(sizes.begin(), sizes.end());
	double lo = sizes[0], hi = sizes.back();
	if (approx < lo - (sizes[1] - lo) || approx > hi + (hi - sizes[sizes.size() - 2]))
		return false;
	double bestd = std::fabs(cs[0].approx - approx);
	for (const candidate &c : cs)
		bestd = std::min(bestd, std::fabs(c.approx - approx));
	bool found = false;
	exact bestdiff, bestv;
	for (const candidate &c : cs) {
		if (std::fabs(c.approx - approx) > bestd + NEARBY)
			continue;
		exact v = exactof(d, c, mm);
		exact dv = diff(v, target);
		dv = absval(dv);
		int cmp = found ? compare(dv, bestdiff) : -1;
		if (cmp < 0 || (cmp == 0 && compare(v, bestv) < 0)) {
			*best = c;
			bestdiff = dv;
			bestv = v;
			found = true;
		}
	}
	return found;
}

// seriesfig -- the figures of entry i of series s.
static drillfig seriesfig(const drillsets &d, drillseries s, int i)
{
	drillfig f;
	const GageEntry &e = d.t[s]->entry[i];
	f.series = s;
	f.entry = i;
	f.name = e.designation;
	f.in = intext(e.size);
	f.mm = mmtext(e.size, 3);
	return f;
}

// unifiedtarget -- major - THREADDEPTH x 0.75 / TPI, inches.
static exact unifiedtarget(const exact &major, const exact &tpi)
{
	return diff(major, quot(mul(constant(THREADDEPTH), constant(THREADPART)), tpi));
}

static double approxof(const exact &v)
{
	std::string t = fixtext(v, 9);
	return t.empty() ? HUGE_VAL : std::strtod(t.c_str(), nullptr);
}

std::string drillname(const drillfig &f, bool terse)
{
	if (f.series == SERIESNUMBER && digit(f.name[0]))
		return "#" + f.name;
	return drilllabel(f.series, f.name.c_str(), terse);
}

// drillat -- the entry of its series' table a thread table's drill name is (*s the series),
// or -1 where no series holds it.
static int drillat(const drillsets &d, const char *name, drillseries *s)
{
	std::string own;
	*s = seriesof(name, &own);
	if (*s == SERIESMETRIC || d.t[*s] == nullptr)
		return -1;
	return *s == SERIESNUMBER ? findshop(d.t[*s], own.c_str()) : findsize(d.t[*s], own.c_str());
}

bool drillentry(const drillsets &d, const char *name, double *size)
{
	drillseries s;
	int i = drillat(d, name, &s);
	if (i < 0)
		return false;
	*size = d.t[s]->entry[i].size;
	return true;
}

bool drillinches(const drillsets &d, const char *name, std::string *in)
{
	double size = 0;
	if (!drillentry(d, name, &size))
		return false;
	*in = intext(size);
	return true;
}

bool namedrill(const drillsets &d, const char *name, drillfig *f)
{
	drillseries s;
	int i = drillat(d, name, &s);
	if (i < 0)
		return false;
	*f = seriesfig(d, s, i);
	return true;
}

static tapstatus unifiedtap(const threadtables &tt, const drillsets &d, const threadspec &s,
                            tapanswer *a, std::string *why)
{
	const threadtable &taps = tt.t[UNIFIEDTAPS];
	auto find = [&taps](const std::string &name) {
		for (int i = 0; i < taps.count; i++)
			if (name == taps.row[i].f[UTNAME])
				return i;
		return -1;
	};
	std::string dia = s.diameter;
	exact major = s.major;
	int row = -1;
	if (s.bare) {
		// "10-32" is screw 10's thread when the tables hold it; 0, 00 and 000 are only
		// screws, and any other number inches ("1-8")
		std::string screw = screwname(s.screw);
		row = find(screw + "-" + s.pitch);
		if (row >= 0 || s.screw <= 0) {
			dia = screw;
			major = screwmajor(s.screw);
		}
	}
	if (row < 0)
		row = find(dia + "-" + s.pitch);
	if (row >= 0)
		major = value(taps.row[row].f[UTMAJOR]);
	if (!s.label.empty()) {
		if (row >= 0 && s.label != taps.row[row].f[UTSERIES])
			return TAPNOTFOUND; // "1/4-20 UNF"
		// by rule, a label may not be one the tables give another thread of the diameter
		for (int i = 0; row < 0 && i < taps.count; i++)
			if (s.label == taps.row[i].f[UTSERIES] &&
			    compare(value(taps.row[i].f[UTMAJOR]), major) == 0)
				return TAPNOTFOUND;
	}
	std::string name = dia + "-" + s.pitch;
	exact tpi = value(s.pitch.c_str());
	a->metric = false;
	a->byrule = row < 0;
	a->major = major;
	a->pitch = s.pitch;
	if (row >= 0)
		a->title = name + " " + taps.row[row].f[UTSERIES];
	else
		a->title = name + (s.label.empty() ? "" : " " + s.label) + " (by rule)";
	exact target = unifiedtarget(major, tpi);
	double approx = approxof(target);
	if (row >= 0) {
		if (!namedrill(d, taps.row[row].f[UTDRILL], &a->tap)) {
			*why = "the tap drill of " + name + " in the tables, " +
			       taps.row[row].f[UTDRILL] +
			       ", is no number, letter or fractional drill";
			return TAPDATA;
		}
	} else {
		if (isneg(target) || iszero(target)) {
			*why = "the pitch is too coarse for the diameter: the tap drill by rule "
			       "would be " +
			       (iszero(target) ? std::string("0") : fixtext(target, 4)) + " in";
			return TAPCOARSE;
		}
		static const drillseries INCH[] = {SERIESFRACTION, SERIESNUMBER}; // 1/4 before E
		std::vector<candidate> cs;
		candidates(d, INCH, 2, false, &cs);
		candidate c{};
		if (!nearestto(d, cs, target, approx, false, &c)) {
			*why = "its tap drill by rule, " + unsignedtext(target, 4) + " in, is " +
			       (belowall(cs, approx) ? "below" : "past") +
			       " every number, letter and fractional drill";
			return TAPFAR;
		}
		a->tap = seriesfig(d, static_cast<drillseries>(c.series), c.entry);
	}
	exact drill; // the percent from the drill's stored size
	ofdouble(d.t[a->tap.series]->entry[a->tap.entry].size, &drill);
	if (row < 0 && !cuts(major, drill, &tpi, nullptr)) {
		*why = finewhy(a->tap.name, major, drill);
		return TAPFINE;
	}
	a->tap.percent = percentthread(major, drill, &tpi, nullptr);
	// the metric drill nearest the same target, for shops that keep only those
	static const drillseries METRIC[] = {SERIESMETRIC};
	std::vector<candidate> cs;
	candidates(d, METRIC, 1, false, &cs);
	candidate c{};
	a->hasmetric =
	        !isneg(target) && !iszero(target) && nearestto(d, cs, target, approx, false, &c);
	if (a->hasmetric) {
		a->metricdrill = seriesfig(d, SERIESMETRIC, c.entry);
		exact m;
		ofdouble(d.t[SERIESMETRIC]->entry[c.entry].size, &m);
		a->metricdrill.percent = percentthread(major, m, &tpi, nullptr);
		a->hasmetric = cuts(major, m, &tpi, nullptr); // no line for a drill that cuts none
	}
	const threadtable &clear = tt.t[UNIFIEDCLEAR];
	a->clearance = -1;
	for (int i = 0; i < clear.count && a->clearance < 0; i++)
		if (compare(value(clear.row[i].f[UCMAJOR]), major) == 0)
			a->clearance = i;
	return TAPOK;
}

static tapstatus metrictap(const threadtables &tt, const drillsets &d, const threadspec &s,
                           tapanswer *a, std::string *why)
{
	const threadtable &taps = tt.t[METRICTAPS];
	exact dia = s.major;
	int row = -1;
	for (int i = 0; i < taps.count && row < 0; i++) {
		const threadrow &r = taps.row[i];
		if (compare(value(r.f[MTMAJOR]), dia) != 0)
			continue;
		if (s.pitch.empty() ? std::strcmp(r.f[MTSERIES], "coarse") == 0
		                    : compare(value(r.f[MTPITCH]), value(s.pitch.c_str())) == 0)
			row = i;
	}
	if (row < 0 && s.pitch.empty())
		return TAPNOTFOUND; // no coarse pitch known: "M40"
	std::string pitch = row >= 0 ? shortest(taps.row[row].f[MTPITCH]) : s.pitch;
	exact p = value(pitch.c_str());
	a->metric = true;
	a->byrule = row < 0;
	a->major = dia;
	a->pitch = pitch;
	a->title = "M" + s.diameter + " x " + pitch + " " +
	           (row >= 0 ? std::string(taps.row[row].f[MTSERIES]) : "(by rule)");
	exact drillmm;
	const GageTable *metric = d.t[SERIESMETRIC];
	if (row >= 0) {
		drillmm = value(taps.row[row].f[MTDRILL]);
		int hit = -1;
		for (int i = 0; metric != nullptr && i < metric->count && hit < 0; i++) {
			exact v;
			if (decimal(metric->entry[i].designation, &v) && compare(v, drillmm) == 0)
				hit = i;
		}
		if (hit >= 0) {
			a->tap = seriesfig(d, SERIESMETRIC, hit);
		} else { // a special drill, off the series: its sizes from the table's mm
			a->tap.series = SERIESMETRIC;
			a->tap.special = true;
			a->tap.name = shortest(taps.row[row].f[MTDRILL]);
			if (a->tap.name.find('.') == std::string::npos)
				a->tap.name += ".0";
			a->tap.in = unsignedtext(quot(drillmm, constant(INCHMM)), 4);
			a->tap.mm = unsignedtext(drillmm, 3);
		}
	} else {
		exact target = diff(dia, p);
		if (isneg(target) || iszero(target)) {
			*why = "the pitch is too coarse for the diameter: the tap drill by rule "
			       "would be " +
			       (iszero(target) ? std::string("0") : fixtext(target, 3)) + " mm";
			return TAPCOARSE;
		}
		static const drillseries METRIC[] = {SERIESMETRIC};
		std::vector<candidate> cs;
		candidates(d, METRIC, 1, true, &cs);
		candidate c{};
		if (!nearestto(d, cs, target, approxof(target), true, &c)) {
			*why = "its tap drill by rule, " + unsignedtext(target, 3) + " mm, is " +
			       (belowall(cs, approxof(target)) ? "below" : "past") +
			       " every metric drill";
			return TAPFAR;
		}
		a->tap = seriesfig(d, SERIESMETRIC, c.entry);
		drillmm = exactof(d, c, true);
		if (!cuts(dia, drillmm, nullptr, &p)) {
			*why = finewhy(a->tap.name + " mm", dia, drillmm);
			return TAPFINE;
		}
	}
	a->tap.percent = percentthread(dia, drillmm, nullptr, &p);
	a->hasmetric = false;
	const threadtable &clear = tt.t[METRICCLEAR];
	a->clearance = -1;
	for (int i = 0; i < clear.count && a->clearance < 0; i++) {
		const char *n = clear.row[i].f[MCNAME];
		exact v;
		if ((n[0] == 'M' || n[0] == 'm') && decimal(n + 1, &v) && compare(v, dia) == 0)
			a->clearance = i;
	}
	return TAPOK;
}

tapstatus tapfor(const threadtables &tt, const drillsets &d, const char *text, tapanswer *a,
                 std::string *why)
{
	*a = tapanswer();
	threadspec s;
	if (parsethread(text, &s) != THREADFULL)
		return TAPNOTFOUND;
	return s.metric ? metrictap(tt, d, s, a, why) : unifiedtap(tt, d, s, a, why);
}

int screwthreads(const threadtables &tt, const char *designation, int *rows, int max)
{
	std::string prefix = std::string("#") + designation + "-";
	const threadtable &taps = tt.t[UNIFIEDTAPS];
	int n = 0;
	for (int i = 0; i < taps.count && n < max; i++)
		if (std::strncmp(taps.row[i].f[UTNAME], prefix.c_str(), prefix.size()) == 0)
			rows[n++] = i;
	return n;
}

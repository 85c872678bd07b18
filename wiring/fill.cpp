// fill.cpp: the fill tables read from their text, conduit and box questions read from their
// words, and their sums in exact arithmetic.
#include "wiring/fill.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <strings.h>

#include "gauges/files.h"
#include "gauges/kcmil.h"
#include "text/echo.h"
#include "wiring/insulation.h"
#include "wiring/tabsense.h"
#include "wiring/tabtext.h"

const char *const RACEWAYNAMES[NRACEWAYS] = {"EMT",    "ENT",   "FMC",   "IMC",   "LFMC", "LFNC-A",
                                             "LFNC-B", "PVC40", "PVC80", "PVC-A", "RMC"};

const char *const FILLFILES[NFILLFILES] = {"raceway-areas.tab", "insulated-areas.tab",
                                           "fill-percent.tab", "box-allowances.tab",
                                           "box-volumes.tab"};
const char *const FILLHEADERS[NFILLFILES] = {
        ("raceway\ttrade_size\tmetric\tid_in\tarea_in2\tpct60_in2\tpct53_in2\tpct31_in2\t"
         "pct40_in2"),
        "insulation\tsize\tarea_in2\tdiameter_in\tstatus",
        "condition\tpercent",
        "size\tin3",
        "type\ttrade_size_in\tin3",
};

// Table 1's conditions as fill-percent.tab words them, and the percent of Table 4's column
// each must be (the raceway table has those columns and no others).
static const struct {
	const char *condition; // the beginning of the row's words for the nipple
	int percent;
} CONDITIONS[NFILLCONDS] = {
        {"1 conductor or cable", 53},
        {"2 conductors or cables", 31},
        {"over 2 conductors or cables", 40},
        {"nipple", 60},
};

// The columns of raceway-areas.tab holding each fill's allowed area, by fillcond.
static const std::size_t ALLOWEDFIELD[NFILLCONDS] = {6, 7, 8, 5};

// The fills by their percent, largest first: 60 (a nipple), 53, 40, 31.
static const fillcond FILLORDER[NFILLCONDS] = {FILLNIPPLE, FILLONE, FILLMORE, FILLTWO};

constexpr long MAXCOUNT = 9999;    // conductors of one group, devices: more is a slip
constexpr std::size_t MAXJOIN = 5; // words a box's trade size may be typed as
constexpr int NOTE7 = 8;           // tenths: Note 7's fraction that rounds a count up

// The word that names each kind of box after its trade size, for a message (by boxkind).
static const char *const BOXTYPEWORDS[NBOXKINDS] = {"round", "square", "device", "masonry", "fs"};

// The words of a box's type, as typed, and the kind of box each names.
static const struct {
	const char *word;
	boxkind kind;
} BOXWORDS[] = {
        {"round", BOXROUND},   {"octagon", BOXROUND},    {"octagonal", BOXROUND},
        {"square", BOXSQUARE}, {"device", BOXDEVICEBOX}, {"masonry", BOXMASONRY},
};

static bool alldigits(const std::string &s)
{
	return !s.empty() && std::strspn(s.c_str(), "0123456789") == s.size();
}

// figure -- a field that is a plain non-negative decimal, exactly.
static bool figure(const std::string &field, exact *out)
{
	return !field.empty() && field[0] != '-' && field[0] != '+' &&
	       decimal(field.c_str(), out) && !isneg(*out);
}

static bool positive(const std::string &field, exact *out)
{
	return figure(field, out) && !iszero(*out);
}

static int racewaynamed(const std::string &name)
{
	for (int i = 0; i < NRACEWAYS; i++)
		if (name == RACEWAYNAMES[i])
			return i;
	return -1;
}

static const char *tradeline(const std::vector<std::string> &f, filltables *t)
{
	tradesize s;
	int r = racewaynamed(f[0]);
	exact id;
	if (r < 0 || f[1].empty() || f[1] == "-" || !alldigits(f[2]) || !positive(f[3], &id) ||
	    !positive(f[4], &s.area))
		return ROWFIGURES;
	s.r = static_cast<raceway>(r);
	s.size = f[1];
	s.metric = f[2];
	s.areatext = f[4];
	for (int c = 0; c < NFILLCONDS; c++) {
		const std::string &v = f[ALLOWEDFIELD[c]];
		if (!positive(v, &s.allowed[c]))
			return ROWFIGURES;
		if (compare(s.allowed[c], s.area) > 0)
			return "an allowed fill above the raceway's whole area";
		s.allowedtext[c] = v;
	}
	// the fill columns are 60, 53, 40 and 31 % of the area: in that order, largest first
	for (int c = 0; c + 1 < NFILLCONDS; c++)
		if (compare(s.allowed[FILLORDER[c]], s.allowed[FILLORDER[c + 1]]) <= 0)
			return "the fill columns out of their order (60, 53, 40, 31 % of the area)";
	// the raceway's last row so far must be the row before, of a smaller area
	auto last = std::find_if(t->trades.rbegin(), t->trades.rend(),
	                         [&s](const tradesize &o) { return o.r == s.r; });
	if (last != t->trades.rend() &&
	    (last != t->trades.rbegin() || compare(last->area, s.area) >= 0))
		return "out of order: a raceway's trade sizes must rise, smallest first, "
		       "its rows together";
	t->trades.push_back(s);
	return nullptr;
}

// plainsize -- a size as conductors.tab writes it: "14", "1/0", "250".
static bool plainsize(const std::string &s)
{
	if (s.size() == 3 && s[0] >= '1' && s[0] <= '4' && s[1] == '/' && s[2] == '0')
		return true;
	return alldigits(s) && s[0] != '0' && s.size() <= MAXKCMIL;
}

static const char *insulatedline(const std::vector<std::string> &f, filltables *t)
{
	insulatedrow r;
	exact dia;
	if (f[0].empty() || !plainsize(f[1]) || !positive(f[2], &r.area) || !positive(f[3], &dia) ||
	    (f[4] != "confirmed" && f[4] != "disputed"))
		return ROWFIGURES;
	// A round conductor's area is pi/4 d^2, less than its diameter squared and more than
	// half of it: a swapped or mistyped figure falls outside.
	exact square = mul(dia, dia);
	if (compare(r.area, square) >= 0 || compare(sum(r.area, r.area), square) <= 0)
		return "an area that is not that of its diameter (pi/4 x d^2)";
	if (!t->insulated.empty() && t->insulated.back().types == f[0]) {
		const insulatedrow &b = t->insulated.back();
		if (sizerank(b.size) >= sizerank(f[1]) || compare(b.area, r.area) >= 0)
			return "out of order: a type's sizes must rise, smallest first, in area as "
			       "in name";
	}
	r.types = f[0];
	r.size = f[1];
	r.areatext = f[2];
	r.disputed = f[4] == "disputed";
	t->insulated.push_back(r);
	return nullptr;
}

static const char *percentline(const std::vector<std::string> &f, filltables *t)
{
	for (int c = 0; c < NFILLCONDS; c++) {
		const char *cond = CONDITIONS[c].condition;
		bool named = c == FILLNIPPLE ? f[0].compare(0, std::strlen(cond), cond) == 0
		                             : f[0] == cond;
		if (!named)
			continue;
		if (t->percent[c] != 0)
			return "a condition tabled twice";
		if (f[1] != std::to_string(CONDITIONS[c].percent))
			return "a percent no column of the raceway table holds for its condition";
		t->percent[c] = CONDITIONS[c].percent;
		return nullptr;
	}
	return "no condition of the code's Table 1";
}

static const char *allowanceline(const std::vector<std::string> &f, filltables *t)
{
	allowance a;
	if (!plainsize(f[0]) || f[0].size() > 2 || !positive(f[1], &a.in3))
		return ROWFIGURES;
	if (!t->allowances.empty() && (sizerank(t->allowances.back().size) >= sizerank(f[0]) ||
	                               compare(t->allowances.back().in3, a.in3) >= 0))
		return "out of order: the sizes must rise, smallest first, and their volumes "
		       "with them";
	a.size = f[0];
	a.in3text = f[1];
	t->allowances.push_back(a);
	return nullptr;
}

// kindof -- the kind of box a type of the table is.
static bool kindof(const std::string &type, boxkind *k)
{
	static const struct {
		const char *type;
		boxkind kind;
	} TYPES[] = {
	        {"round/octagonal", BOXROUND},  {"square", BOXSQUARE},
	        {"device", BOXDEVICEBOX},       {"masonry box", BOXMASONRY},
	        {"FS single cover", BOXFSFD},   {"FD single cover", BOXFSFD},
	        {"FS multiple cover", BOXFSFD}, {"FD multiple cover", BOXFSFD},
	};
	const auto *ty = std::find_if(std::begin(TYPES), std::end(TYPES),
	                              [&type](const auto &t) { return type == t.type; });
	if (ty == std::end(TYPES))
		return false;
	*k = ty->kind;
	return true;
}

static std::string squeezed(const std::string &text);

static const char *boxrowline(const std::vector<std::string> &f, filltables *t)
{
	boxrow b;
	if (!kindof(f[0], &b.kind) || f[1].empty() || f[1] == "-" || !positive(f[2], &b.in3))
		return ROWFIGURES;
	b.type = f[0];
	b.trade = f[1];
	b.in3text = f[2];
	b.key = squeezed(b.trade);
	for (const boxrow &o : t->boxes)
		if (o.type == b.type && o.key == b.key)
			return "a box tabled twice";
	t->boxes.push_back(b);
	return nullptr;
}

// One file of these tables being read: which, and into what.
struct fillread {
	fillfile f;
	filltables *t;
};

static const char *fillrow(const std::vector<std::string> &fl, void *ctx)
{
	auto *r = static_cast<fillread *>(ctx);
	const char *wrong = nullptr;
	switch (r->f) {
	case FILLRACEWAYS:
		wrong = tradeline(fl, r->t);
		break;
	case FILLINSULATED:
		wrong = insulatedline(fl, r->t);
		break;
	case FILLPERCENT:
		wrong = percentline(fl, r->t);
		break;
	case FILLALLOWANCES:
		wrong = allowanceline(fl, r->t);
		break;
	case FILLBOXES:
		wrong = boxrowline(fl, r->t);
		break;
	}
	return wrong;
}

bool readfill(fillfile f, const std::string &text, filltables *t, std::string *why)
{
	fillread r{f, t};
	return readrows(text, FILLFILES[f], FILLHEADERS[f], false, fillrow, &r, why);
}

bool loadfill(filltables *t, std::string *why)
{
	*t = filltables{};
	for (int i = 0; i < NFILLFILES; i++) {
		std::string path = datadir() + "/" + FILLFILES[i];
		std::string text;
		if (!readtable(path, &text, why))
			return false;
		std::string what;
		if (!readfill(static_cast<fillfile>(i), text, t, &what)) {
			*why = path;
			*why += ": " + what;
			return false;
		}
	}
	for (int c = 0; c < NFILLCONDS; c++)
		if (t->percent[c] == 0) {
			*why = datadir() + "/" + FILLFILES[FILLPERCENT] + ": no row for " +
			       CONDITIONS[c].condition;
			return false;
		}
	return true;
}

std::vector<std::string> splitwords(const std::vector<std::string> &args)
{
	std::vector<std::string> w;
	for (const std::string &a : args) {
		std::size_t at = 0;
		for (;;) {
			at = a.find_first_not_of(" \t\r\n\f\v", at);
			if (at == std::string::npos)
				break;
			std::size_t end = a.find_first_of(" \t\r\n\f\v", at);
			w.push_back(a.substr(at, end == std::string::npos ? end : end - at));
			at = end;
		}
	}
	return w;
}

std::string groupname(const group &g)
{
	std::string s = std::to_string(g.count) + " x " + g.size + (g.kcmil ? " kcmil" : " AWG");
	if (g.insulation == BARE)
		return s + (g.solid ? " solid bare" : " bare");
	if (g.insulation >= 0 && g.insulation < NINSULATIONS)
		s += std::string(" ") + INSULATIONNAMES[g.insulation];
	return s;
}

int findtrade(const filltables &ft, raceway r, const std::string &text)
{
	for (std::size_t i = 0; i < ft.trades.size(); i++)
		if (ft.trades[i].r == r &&
		    (ft.trades[i].size == text || ft.trades[i].metric == text))
			return static_cast<int>(i);
	return -1;
}

// fraction -- "1/4", "3/8": the fraction of a trade size typed apart from its whole inches.
static bool fraction(const std::string &s)
{
	std::size_t slash = s.find('/');
	return slash != std::string::npos && slash > 0 && alldigits(s.substr(0, slash)) &&
	       alldigits(s.substr(slash + 1));
}

// tradeat -- the words of a trade size of r at w[i] ("1-1/4", "35", "1" "1/4"): how many
// (*k its index), or 0.
static std::size_t tradeat(const filltables &ft, raceway r, const std::vector<fillword> &w,
                           std::size_t i, int *k)
{
	if (i + 1 < w.size() && alldigits(w[i].text) && fraction(w[i + 1].text)) {
		*k = findtrade(ft, r, w[i].text + "-" + w[i + 1].text);
		if (*k >= 0)
			return 2;
	}
	*k = findtrade(ft, r, w[i].text);
	return *k >= 0 ? 1 : 0;
}

static int fail(int status, const std::string &what, std::string *why)
{
	*why = what;
	return status;
}

// sizeof -- a conductor size of Table 8 into g: "12", "#12", "1/0", "250kcmil".
static bool sizeinto(const conductortables &ct, const std::string &text, group *g)
{
	int i = findconductor(ct, text.c_str(), false);
	if (i < 0)
		return false;
	const conductor &c = ct.rows[static_cast<std::size_t>(i)];
	g->size = c.size;
	g->kcmil = c.kcmil;
	return true;
}

// countof -- a group's count, 1 to MAXCOUNT.
static bool countof(const std::string &text, long *n)
{
	if (!alldigits(text) || text.size() > 5)
		return false;
	*n = std::strtol(text.c_str(), nullptr, 10);
	return true;
}

// groupat -- the conductor group at w[i]: COUNTxSIZE, COUNT x SIZE, COUNTx SIZE or SIZE,
// a kcmil size's unit a word of its own or not ("250 kcmil"). The words it takes, or 0 (and
// *why when it begins as a group and is none).
static std::size_t groupat(const conductortables &ct, const std::vector<fillword> &w, std::size_t i,
                           group *g, std::string *why)
{
	why->clear();
	const std::string &a = w[i].text;
	std::string count, size;
	std::size_t took = 1;
	std::size_t x = a.find_first_of("xX");
	if (x != std::string::npos && x > 0 && alldigits(a.substr(0, x))) {
		count = a.substr(0, x);
		size = a.substr(x + 1);
		if (size.empty() && i + 1 < w.size()) {
			size = w[i + 1].text;
			took = 2;
		}
	} else if (alldigits(a) && i + 2 < w.size() &&
	           strcasecmp(w[i + 1].text.c_str(), "x") == 0) {
		count = a;
		size = w[i + 2].text;
		took = 3;
	} else {
		size = a;
	}
	if (i + took < w.size() && kcmilword(w[i + took].text.c_str())) {
		size += " " + w[i + took].text;
		took++;
	}
	*g = group{};
	if (!count.empty()) {
		if (!countof(count, &g->count) || g->count < 1 || g->count > MAXCOUNT) {
			*why = echoed(a) + ": a count of conductors is 1 to " +
			       std::to_string(MAXCOUNT);
			return 0;
		}
		g->counted = true;
	}
	if (!sizeinto(ct, size, g)) {
		if (!count.empty())
			*why = echoed(size) +
			       ": not a conductor size (14, 1/0, 250kcmil: 18 AWG to 2000 kcmil)";
		return 0;
	}
	return took;
}

static std::string racewaylist()
{
	return "raceways: emt, ent, fmc, imc, lfmc, lfnc-a, lfnc-b, pvc40 (pvc, sch40), pvc80 "
	       "(sch80), pvc-a, rmc (rigid, grc)";
}

// insulate -- ins (an insulation, or BARE with solid) for the groups from from on.
static void insulate(std::vector<group> *gs, std::size_t from, int ins, bool solid, bool typed)
{
	for (std::size_t k = from; k < gs->size(); k++) {
		(*gs)[k].insulation = ins;
		(*gs)[k].solid = solid;
		(*gs)[k].typed = typed;
	}
}

// groupsof -- the conductor groups of w with their insulation words (and bare, solid bare);
// the groups no word names take ins.
static int groupsof(const conductortables &ct, const std::vector<fillword> &w, int ins,
                    std::vector<group> *gs, std::string *why)
{
	std::size_t named = 0; // groups before it have their insulation
	for (std::size_t i = 0; i < w.size();) {
		const std::string &a = w[i].text;
		int type = w[i].insulation;
		bool bare = strcasecmp(a.c_str(), "bare") == 0;
		bool solid = strcasecmp(a.c_str(), "solid") == 0 && i + 1 < w.size() &&
		             strcasecmp(w[i + 1].text.c_str(), "bare") == 0;
		if (type >= 0 || bare || solid) {
			std::string word = solid ? a + " " + w[i + 1].text : a;
			if (type >= 0 && cable(static_cast<insulation>(type)))
				return fail(
				        2,
				        word + " is a cable: the code's tables give its conductors "
				               "no area (a cable counts at its own outside area)",
				        why);
			if (named == gs->size()) {
				std::string none = word;
				none += ": names the conductors before it, and none comes before "
				        "(3x12 ";
				none += word + ")";
				return fail(2, none, why);
			}
			insulate(gs, named, bare || solid ? BARE : type, solid, true);
			named = gs->size();
			i += solid ? 2 : 1;
			continue;
		}
		group g;
		std::size_t took = groupat(ct, w, i, &g, why);
		if (took == 0) {
			if (why->empty())
				*why = echoed(a) +
				       ": not a conductor group (COUNTxSIZE, as 3x12 or "
				       "1x250kcmil) "
				       "nor an insulation word";
			return 2;
		}
		gs->push_back(g);
		i += took;
	}
	insulate(gs, named, ins, false, false);
	return READOK;
}

int readconduit(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
                bool anywhere, int ins, conduitq *q, std::string *why)
{
	*q = conduitq{};
	if (w.empty())
		return fail(2, "conduit needs a raceway and conductors (as gage conduit emt 3x12)",
		            why);
	std::size_t at = w.size();
	for (std::size_t i = 0; i < w.size(); i++) {
		if (w[i].raceway < 0)
			continue;
		if (at < w.size())
			return fail(2,
			            "two raceways: " + w[at].text + " and " + w[i].text +
			                    "; a question is of one",
			            why);
		at = i;
	}
	if (at == w.size() || (!anywhere && at != 0))
		return fail(2, "unknown raceway: " + echoed(w[0].text) + "; " + racewaylist(), why);
	q->r = static_cast<raceway>(w[at].raceway);
	std::vector<fillword> rest(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(at));
	rest.insert(rest.end(), w.begin() + static_cast<std::ptrdiff_t>(at) + 1, w.end());
	if (rest.empty())
		return fail(2,
		            std::string(RACEWAYNAMES[q->r]) + ": which conductors? (gage conduit " +
		                    w[at].text + " 3x12)",
		            why);
	std::size_t from = 0, took = 0; // the trade size's words in rest
	int k = -1;
	if (at == 0) {
		// the first word after the raceway is its trade size when conductors follow it,
		// and no "x" makes it a count ("emt 3 x 12")
		bool counted = rest.size() > 1 && strcasecmp(rest[1].text.c_str(), "x") == 0;
		took = counted ? 0 : tradeat(ft, q->r, rest, 0, &k);
		bool conductors = false; // more than insulation words after it ("emt 4 bare")
		for (std::size_t i = took; i < rest.size(); i++)
			conductors = conductors || (rest[i].insulation < 0 &&
			                            strcasecmp(rest[i].text.c_str(), "bare") != 0 &&
			                            strcasecmp(rest[i].text.c_str(), "solid") != 0);
		if (took > 0 && took < rest.size() && !conductors)
			took = 0;
		if (took > 0 && took == rest.size())
			return fail(2,
			            ft.trades[static_cast<std::size_t>(k)].size + " " +
			                    RACEWAYNAMES[q->r] +
			                    ": which conductors? (gage conduit " + w[0].text + " " +
			                    rest[0].text + " 12)",
			            why);
	} else {
		// in any order: a trade size no conductor size can be, or where a number may be
		// either, the two readings named
		int sure = 0;
		for (std::size_t i = 0; i < rest.size(); i++) {
			int ki;
			std::size_t n = tradeat(ft, q->r, rest, i, &ki);
			if (n == 0 ||
			    (i + 1 < rest.size() && strcasecmp(rest[i + 1].text.c_str(), "x") == 0))
				continue;
			group g;
			std::string ignored;
			bool conductor = n == 1 && groupat(ct, rest, i, &g, &ignored) > 0;
			if (!conductor) {
				if (sure++ > 0)
					return fail(2,
					            "two trade sizes: " +
					                    ft.trades[static_cast<std::size_t>(k)]
					                            .size +
					                    " and " +
					                    ft.trades[static_cast<std::size_t>(ki)]
					                            .size,
					            why);
				from = i;
				took = n;
				k = ki;
				continue;
			}
			if (sure == 0 && rest.size() > 1) {
				std::string race = w[at].text;
				std::string others;
				for (std::size_t j = 0; j < rest.size(); j++)
					if (j != i)
						others += " " + echoed(rest[j].text);
				std::string two = rest[i].text;
				two += " is a trade size or a conductor: gage conduit ";
				two += race + " " + rest[i].text;
				two += others + " (in " + rest[i].text + " " + RACEWAYNAMES[q->r];
				two += "), or gage conduit " + race;
				two += others + " 1x" + rest[i].text + " (the smallest)";
				return fail(2, two, why);
			}
		}
		if (sure == 0)
			took = 0;
	}
	if (took > 0) {
		q->trade = k;
		rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(from),
		           rest.begin() + static_cast<std::ptrdiff_t>(from + took));
		if (rest.empty())
			return fail(2,
			            ft.trades[static_cast<std::size_t>(k)].size + " " +
			                    RACEWAYNAMES[q->r] + ": which conductors?",
			            why);
	}
	int status = groupsof(ct, rest, ins, &q->groups, why);
	if (status != READOK)
		return status;
	q->most = q->trade >= 0 && q->groups.size() == 1 && !q->groups[0].counted;
	return READOK;
}

// typed -- whether Table 5's row heading names insulation t: its types before any
// parenthesis, cut at their commas; RHH* and the like (without the outer covering) are no
// type a word names.
static bool heads(const std::string &types, insulation t)
{
	std::string list = types.substr(0, types.find('('));
	std::size_t at = 0;
	while (at < list.size()) {
		std::size_t comma = list.find(',', at);
		std::string one = list.substr(at, comma == std::string::npos ? comma : comma - at);
		std::size_t b = one.find_first_not_of(' '), e = one.find_last_not_of(' ');
		if (b != std::string::npos && one.substr(b, e - b + 1) == INSULATIONNAMES[t])
			return true;
		if (comma == std::string::npos)
			break;
		at = comma + 1;
	}
	return false;
}

// tabled -- the sizes Table 5 has of t, "14 AWG to 1000 kcmil".
static std::string tabled(const filltables &ft, insulation t)
{
	const insulatedrow *first = nullptr, *last = nullptr;
	for (const insulatedrow &r : ft.insulated)
		if (heads(r.types, t)) {
			if (first == nullptr)
				first = &r;
			last = &r;
		}
	if (first == nullptr)
		return "";
	auto name = [](const std::string &s) {
		bool kcmil = alldigits(s) && std::strtol(s.c_str(), nullptr, 10) > MAXAWG;
		return s + (kcmil ? " kcmil" : " AWG");
	};
	return name(first->size) + " to " + name(last->size);
}

bool conductorarea(const filltables &ft, const conductortables &ct, const group &g, exact *area,
                   std::string *text, const insulatedrow **row, std::string *why)
{
	*row = nullptr;
	std::string name = g.size + (g.kcmil ? " kcmil" : " AWG");
	if (g.insulation == BARE) {
		int i = findconductor(ct, g.kcmil ? (g.size + "kcmil").c_str() : g.size.c_str(),
		                      g.solid);
		const conductor *c = i < 0 ? nullptr : &ct.rows[static_cast<std::size_t>(i)];
		if (c == nullptr || c->solid != g.solid || !decimal(c->area.c_str(), area)) {
			*why = name + (g.solid ? " solid" : "") +
			       " bare: the conductor table has no such row" +
			       (g.solid ? " (solid: 18 to 8 AWG)" : "");
			return false;
		}
		*text = c->area;
		return true;
	}
	insulation t = static_cast<insulation>(g.insulation);
	for (const insulatedrow &r : ft.insulated)
		if (r.size == g.size && heads(r.types, t)) {
			*area = r.area;
			*text = r.areatext;
			*row = &r;
			return true;
		}
	std::string has = tabled(ft, t);
	*why = name + " " + INSULATIONNAMES[t] + ": the table of insulated conductors has " +
	       (has.empty() ? std::string("no ") + INSULATIONNAMES[t]
	                    : INSULATIONNAMES[t] + std::string(" from ") + has + " only");
	return false;
}

fillcond fillfor(long conductors, bool nipple)
{
	if (nipple)
		return FILLNIPPLE;
	return conductors == 1 ? FILLONE : conductors == 2 ? FILLTWO : FILLMORE;
}

int smallesttrade(const filltables &ft, raceway r, const exact &area, fillcond c)
{
	for (std::size_t i = 0; i < ft.trades.size(); i++)
		if (ft.trades[i].r == r && compare(area, ft.trades[i].allowed[c]) <= 0)
			return static_cast<int>(i);
	return -1;
}

int largesttrade(const filltables &ft, raceway r)
{
	int k = -1;
	for (std::size_t i = 0; i < ft.trades.size(); i++)
		if (ft.trades[i].r == r)
			k = static_cast<int>(i);
	return k;
}

long ofonesize(const exact &allowed, const exact &area)
{
	exact q = quot(allowed, area);
	mpz_class whole = q.get_num() / q.get_den(); // both are positive: rounded down
	exact frac = q - exact(whole);
	if (frac >= exact(NOTE7, 10))
		whole += 1;
	return whole.fits_slong_p() ? whole.get_si() : MAXCOUNT;
}

long mostof(const filltables &ft, int k, const exact &area, bool nipple, fillcond *at)
{
	const tradesize &t = ft.trades[static_cast<std::size_t>(k)];
	if (nipple) {
		*at = FILLNIPPLE;
		return ofonesize(t.allowed[FILLNIPPLE], area);
	}
	*at = FILLMORE;
	long n = ofonesize(t.allowed[FILLMORE], area);
	if (n > 2)
		return n;
	*at = FILLTWO;
	if (ofonesize(t.allowed[FILLTWO], area) >= 2)
		return 2;
	*at = FILLONE;
	return ofonesize(t.allowed[FILLONE], area) >= 1 ? 1 : 0;
}

// squeezed -- text lower-cased with its blanks left out: "4 x 1-1/2" and "4X1-1/2" alike.
static std::string squeezed(const std::string &text)
{
	std::string s;
	for (char c : text)
		if (c != ' ' && c != '\t')
			s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
	return s;
}

// boxword -- the kind of box a word names, or -1.
static int boxword(const std::string &word)
{
	for (const auto &b : BOXWORDS)
		if (strcasecmp(word.c_str(), b.word) == 0)
			return b.kind;
	return -1;
}

// boxesof -- the trade sizes the table has of kind k, for a message.
static std::string boxesof(const filltables &ft, boxkind k)
{
	std::string s;
	for (const boxrow &b : ft.boxes)
		if (b.kind == k)
			s += (s.empty() ? "" : ", ") + b.trade;
	return s;
}

// volumeat -- a volume at w[i]: "21in3", "344cm3", "21 in3": the words it takes, or 0.
static std::size_t volumeat(const std::vector<fillword> &w, std::size_t i, boxq *q)
{
	const std::string &a = w[i].text;
	std::size_t n = std::strspn(a.c_str(), "0123456789.");
	if (n == 0)
		return 0;
	std::string unit = a.substr(n);
	std::size_t took = 1;
	if (unit.empty() && i + 1 < w.size()) {
		unit = w[i + 1].text;
		took = 2;
	}
	bool cm3 = strcasecmp(unit.c_str(), "cm3") == 0;
	if (!cm3 && strcasecmp(unit.c_str(), "in3") != 0)
		return 0;
	exact v;
	std::string number = a.substr(0, n);
	if (!decimal(number.c_str(), &v) || iszero(v))
		return 0;
	q->in3 = cm3 ? quot(v, constant(CM3PERIN3)) : v;
	q->volume = true;
	q->volumetext = echoed(number) + (cm3 ? " cm3" : " in3");
	return took;
}

// boxat -- the standard box whose type word is w[i] (its trade size in the words before it,
// FS and FD and the words after them): 1, *first its first word, *took how many, *k its
// index. 0 when w[i] names no box; -1 (a box the table has not) or -2 (a type word alone)
// and *why.
static int boxat(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
                 std::size_t i, const std::vector<bool> &used, std::size_t *first,
                 std::size_t *took, int *k, std::string *why)
{
	const std::string &a = w[i].text;
	bool fs = strcasecmp(a.c_str(), "fs") == 0, fd = strcasecmp(a.c_str(), "fd") == 0;
	if (fs || fd) {
		std::size_t n = 1;
		bool multiple = false;
		if (i + n < w.size() && (strcasecmp(w[i + n].text.c_str(), "single") == 0 ||
		                         strcasecmp(w[i + n].text.c_str(), "multiple") == 0)) {
			multiple = strcasecmp(w[i + n].text.c_str(), "multiple") == 0;
			n++;
		}
		if (i + n < w.size() && strcasecmp(w[i + n].text.c_str(), "cover") == 0)
			n++;
		std::string type = std::string(fs ? "FS" : "FD") +
		                   (multiple ? " multiple" : " single") + " cover";
		for (std::size_t b = 0; b < ft.boxes.size(); b++)
			if (ft.boxes[b].type == type) {
				*first = i;
				*took = n;
				*k = static_cast<int>(b);
				return 1;
			}
		*why = type + ": not a box of the table";
		return -1;
	}
	int kind = boxword(a);
	if (kind < 0)
		return 0;
	for (std::size_t n = 1; n <= MAXJOIN && n <= i; n++) {
		if (used[i - n])
			break;
		std::string trade;
		for (std::size_t j = i - n; j < i; j++)
			trade += w[j].text;
		trade = squeezed(trade);
		for (std::size_t b = 0; b < ft.boxes.size(); b++)
			if (ft.boxes[b].kind == kind && ft.boxes[b].key == trade) {
				*first = i - n;
				*took = n + 1;
				*k = static_cast<int>(b);
				return 1;
			}
	}
	if (kind == BOXDEVICEBOX)
		return 0; // "4x12 device": a device on the conductors' yoke
	std::string before = i > 0 && !used[i - 1] ? w[i - 1].text : "";
	group g;
	std::string ignored;
	bool tradelike = before.find_first_of("0123456789") != std::string::npos &&
	                 before.find_first_of("xX") != std::string::npos &&
	                 groupat(ct, w, i - 1, &g, &ignored) == 0; // "4x12 square": no box

	std::string all = boxesof(ft, static_cast<boxkind>(kind));
	if (tradelike) {
		*why = a + " " + echoed(before) + ": not a box of the table (" + a + ": " + all +
		       ")";
		return -1;
	}
	*why = a + ": which box? its trade size first (" + a + ": " + all + ")";
	return -2;
}

int readbox(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
            boxq *q, std::string *why)
{
	*q = boxq{};
	std::vector<bool> used(w.size(), false);
	// the box first: its words are never a conductor group nor an item
	for (std::size_t i = 0; i < w.size(); i++) {
		std::size_t first = 0, took = 0;
		int k = -1;
		why->clear();
		int found = boxat(ft, ct, w, i, used, &first, &took, &k, why);
		if (found == 0)
			continue;
		if (found < 0)
			return fail(found == -1 ? 1 : 2, *why, why);
		if (q->box >= 0)
			return fail(2, "two boxes: a question is of one", why);
		q->box = k;
		for (std::size_t j = first; j < first + took; j++)
			used[j] = true;
		i = first + took - 1;
	}
	const group *ground = nullptr; // a ground group, for the message
	int volumes = 0;
	for (std::size_t i = 0; i < w.size();) {
		if (used[i]) {
			i++;
			continue;
		}
		const std::string &a = w[i].text;
		std::size_t took = volumeat(w, i, q);
		if (took > 0) {
			if (q->box >= 0 || volumes++ > 0)
				return fail(2, "a box and a volume, or two: a question is of one",
				            why);
			i += took;
			continue;
		}
		if (alldigits(a) && i + 1 < w.size() && w[i + 1].item == ITEMDEVICE &&
		    !used[i + 1]) {
			long n;
			if (!countof(a, &n) || n < 1 || n > MAXCOUNT)
				return fail(2,
				            echoed(a) + ": a count of devices is 1 to " +
				                    std::to_string(MAXCOUNT),
				            why);
			q->devices += n;
			q->said.push_back(a + (n == 1 ? " device" : " devices"));
			i += 2;
			continue;
		}
		switch (w[i].item) {
		case ITEMDEVICE:
			q->devices++;
			q->said.push_back("1 device");
			i++;
			continue;
		case ITEMGROUND:
		case ITEMGROUNDS:
			if (q->grounds || ground != nullptr)
				return fail(2, a + ": the grounds are counted once (2x12 ground)",
				            why);
			q->grounds = true;
			q->said.push_back("grounds");
			i++;
			continue;
		case ITEMCLAMPS:
		case ITEMSTUD:
		case ITEMHICKEY: {
			bool *flag = w[i].item == ITEMCLAMPS ? &q->clamps
			             : w[i].item == ITEMSTUD ? &q->stud
			                                     : &q->hickey;
			// one allowance for each type, however many there are
			if (!*flag)
				q->said.push_back(w[i].item == ITEMCLAMPS ? "clamps"
				                  : w[i].item == ITEMSTUD ? "stud"
				                                          : "hickey");
			*flag = true;
			i++;
			continue;
		}
		case ITEMLOOP:
			return fail(
			        2, a + ": after its conductors (2x12 " + std::string(a).append(")"),
			        why);
		default:
			break;
		}
		group g;
		took = groupat(ct, w, i, &g, why);
		if (took == 0) {
			std::string key = squeezed(a), types;
			for (const boxrow &b : ft.boxes)
				if (b.kind != BOXFSFD && b.key == key)
					types += (types.empty() ? "" : " or ") +
					         std::string(BOXTYPEWORDS[b.kind]);
			if (!types.empty())
				return fail(2,
				            echoed(a) + ": a box? its type word after it (" +
				                    echoed(a) + " " + types + ")",
				            why);
			if (why->empty())
				*why = echoed(a) +
				       ": not a box item (COUNTxSIZE, loop, ground, clamps, stud, "
				       "hickey, device) nor a box";
			return 2;
		}
		i += took;
		std::string suffix;
		if (i < w.size() && !used[i] &&
		    (w[i].item == ITEMLOOP || w[i].item == ITEMGROUND ||
		     w[i].item == ITEMGROUNDS)) {
			g.loop = w[i].item == ITEMLOOP;
			g.ground = !g.loop;
			if (g.ground && q->grounds)
				return fail(2,
				            w[i].text +
				                    ": the grounds are counted once (2x12 ground)",
				            why);
			suffix = g.loop ? (g.count == 1 ? " loop" : " loops")
			                : (g.count == 1 ? " ground" : " grounds");
			i++;
		}
		bool tabled = false;
		for (const allowance &al : ft.allowances)
			tabled = tabled || al.size == g.size;
		if (!tabled)
			return fail(1,
			            g.size + (g.kcmil ? " kcmil" : " AWG") +
			                    ": box fill counts 18 to 6 AWG (the code's table of "
			                    "allowances)",
			            why);
		q->said.push_back(std::to_string(g.count) + " x " + g.size + " AWG" + suffix);
		q->conductors.push_back(g);
		if (g.ground)
			ground = &q->conductors.back();
	}
	if (q->conductors.empty())
		return fail(2,
		            "box needs the conductors entering it (as gage box 4x12 2x12 ground "
		            "device)",
		            why);
	return READOK;
}

static const allowance *allowanceof(const filltables &ft, const std::string &size)
{
	for (const allowance &a : ft.allowances)
		if (a.size == size)
			return &a;
	return nullptr;
}

void boxfill(const filltables &ft, const boxq &q, std::vector<boxline> *lines, exact *in3)
{
	lines->clear();
	const allowance *largest = nullptr, *groundsize = nullptr;
	long grounds = 0;
	std::string groundwhat;
	for (const group &g : q.conductors) {
		const allowance *a = allowanceof(ft, g.size);
		if (a == nullptr)
			continue; // readbox has refused it
		if (largest == nullptr || compare(a->in3, largest->in3) > 0)
			largest = a;
		if (g.ground) {
			grounds += g.count;
			groundwhat += (groundwhat.empty() ? "" : ", ") + std::to_string(g.count) +
			              " x " + g.size + " AWG";
			if (groundsize == nullptr || compare(a->in3, groundsize->in3) > 0)
				groundsize = a;
		}
	}
	// the conductors' lines first, then the loops', as the rule lists them
	for (int loops = 0; loops < 2; loops++) {
		bool first = true;
		for (const group &g : q.conductors) {
			const allowance *a = allowanceof(ft, g.size);
			if (g.ground || g.loop != (loops == 1) || a == nullptr)
				continue;
			lines->push_back({first ? (g.loop ? "loops" : "conductors") : "",
			                  std::to_string(g.count) + " x " + g.size + " AWG",
			                  exact(g.loop ? 2 * g.count : g.count), a});
			first = false;
		}
	}
	if (groundsize != nullptr) {
		// up to four: one allowance; each beyond four, a quarter more (2020 and later)
		exact n(1);
		if (grounds > 4)
			n += exact(grounds - 4, 4);
		lines->push_back({"grounds", groundwhat, n, groundsize});
	} else if (q.grounds && largest != nullptr) {
		lines->push_back({"grounds", "", exact(1), largest});
	}
	if (largest != nullptr) {
		if (q.clamps)
			lines->push_back({"clamps", "", exact(1), largest});
		if (q.stud)
			lines->push_back({"studs", "", exact(1), largest});
		if (q.hickey)
			lines->push_back({"hickeys", "", exact(1), largest});
		if (q.devices > 0)
			lines->push_back({"devices", std::to_string(q.devices),
			                  exact(2 * q.devices), largest});
	}
	*in3 = exact(0);
	for (const boxline &l : *lines)
		*in3 += l.allowances * l.size->in3;
}

int smallestbox(const filltables &ft, boxkind k, const exact &in3)
{
	int best = -1;
	for (std::size_t i = 0; i < ft.boxes.size(); i++) {
		const boxrow &b = ft.boxes[i];
		if (b.kind != k || compare(b.in3, in3) < 0)
			continue;
		if (best < 0 || compare(b.in3, ft.boxes[static_cast<std::size_t>(best)].in3) < 0)
			best = static_cast<int>(i);
	}
	return best;
}

std::string boxname(const boxrow &b)
{
	if (b.kind == BOXFSFD)
		return b.type;
	return b.type + " " + b.trade;
}

// bare.cpp: questions asked without a command word. A list of recognisers, in order, each
// looking at the first words: the first that knows them reads the rest as the same kind of
// question, or names the first word that does not fit.
#include "cli/bare.h"

#include <cstring>

#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/dimensions.h"
#include "gauges/drills.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/units.h"
#include "text/echo.h"

// The operands of one question, and its words as one designation's or thickness's words
// are put together ("16" "ga" "galv", "2.5" "mm").
struct asking {
	const std::vector<const char *> &ops;
	bool mm;
	std::vector<joined> items;
};

static bareq refuse(std::string message, std::string hint = "")
{
	bareq q;
	q.cmd = CMDUSAGE;
	q.message = std::move(message);
	q.hint = std::move(hint);
	return q;
}

static bool stdinword(const std::string &text)
{
	return text == "-";
}

// thickness -- whether a text is read as a thickness (or an area): a number, a fraction or
// a mixed number, with or without a unit, even one identify will refuse ("2,5", "-1"); a
// whole number without a unit only with --mm, where it is millimetres.
static bool thickness(const std::string &text, bool mm)
{
	double inches;
	bool area;
	if (parsewire(text.c_str(), mm, &inches, &area) == THICKNOTNUM)
		return false;
	return mm || wholenumber(text.c_str()).empty();
}

// piece -- whether a text is the size of a piece: a sheet's WIDTHxLENGTH, or a length with
// its unit; *sheet says which.
static bool piece(const std::string &text, bool mm, bool *sheet)
{
	dimension d[MAXDIMS];
	std::string why;
	*sheet = parsedims(text.c_str(), 2, mm, d, &why);
	return *sheet || (parsedims(text.c_str(), 1, mm, d, &why) && !d[0].bare);
}

// sizeat -- how many operands from operand from are the size of a piece (0: none), as a
// shell split it ("4" "x" "8" "ft", "500" "ft"), their text in *text; *sheet says whether
// it is WIDTHxLENGTH.
static std::size_t sizeat(const asking &a, std::size_t from, bool *sheet,
                          std::string *text = nullptr)
{
	*sheet = false;
	if (from >= a.ops.size())
		return 0;
	const char *const *words = a.ops.data() + from;
	std::size_t n = a.ops.size() - from;
	std::string joined;
	std::size_t k = piecewords(words, n, 2, a.mm, &joined);
	*sheet = k > 0;
	if (k == 0)
		k = piecewords(words, n, 1, a.mm, &joined);
	if (text != nullptr)
		*text = joined;
	return k;
}

// misfit -- the message for the first word that is not of the question's kind.
static bareq misfit(const std::string &word, const char *kind, const std::string &first)
{
	return refuse(echoed(word) + ": not a " + kind + " like " + echoed(first) +
	              " (a question asks of one kind: designations, thicknesses or threads)");
}

// weighing -- weight of the one designation items[0] (at operand at) and the size of a
// piece after it (in one word or several), with an optional count after that.
static bareq weighing(const asking &a, std::size_t at, const std::vector<joined> &items,
                      const bareq &asked)
{
	bareq q = asked;
	q.cmd = CMDWEIGHT;
	q.first = at;
	q.desigwords = items[0].words;
	if (q.kind == KINDWIRE || q.kind == KINDSHEET) {
		bool sheet = false;
		// a system of wire and sheet both is the kind the size's shape says
		if (q.sys >= 0 && SYSTEMS[q.sys].kinds == (WIREKIND | SHEETKIND) &&
		    sizeat(a, at + items[0].words, &sheet) > 0)
			q.kind = sheet ? KINDSHEET : KINDWIRE;
	}
	return q;
}

// A recogniser: false when the first words are not of its kind of question, else true with
// *q the command they become (or the usage error they are).
typedef bool recogniser(const asking &a, bareq *q);

// leading -- a kind or a system first: "drill 7 8", "galv 16", "sheet 16 4ftx8ft",
// "drill 0.257". It applies to every designation after it; thicknesses after a kind are
// identify's in that kind, after a system closest's in it.
static bool leading(const asking &a, bareq *q)
{
	gagekind kind = KINDWIRE;
	int sys = -1;
	std::string why;
	int took = tableof(a.ops[0], &kind, &sys, &why);
	if (took == 0)
		return false;
	if (took < 0) {
		*q = refuse(why, systemnames());
		return true;
	}
	std::size_t first = 1;
	if (sys < 0 && a.ops.size() > 1 && kindsystem(kind, a.ops[1]) >= 0) {
		sys = kindsystem(kind, a.ops[1]); // "sheet swg 10": swg, read as sheet
		first = 2;
	}
	const char *word = a.ops[first - 1];
	if (a.ops.size() == first) {
		*q = refuse(echoed(word) + ": which of its gauges? (gage list " + echoed(word) +
		            " lists them)");
		return true;
	}
	std::vector<const char *> rest(a.ops.begin() + static_cast<std::ptrdiff_t>(first),
	                               a.ops.end());
	std::vector<joined> items = joinwords(rest, kindbits(kind), JOINDESIGNATIONS);
	bareq b;
	b.kind = kind;
	b.sys = sys;
	b.kindgiven = true;
	b.first = first;
	const std::string &t = items[0].text;
	double inches;
	bool area;
	// a drill series' own designations are no thicknesses: "metric 6.8" is the 6.8 mm drill
	int series = -1;
	std::string name;
	bool drillname =
	        kind == KINDDRILL && sys >= 0 && drilldesignation(t.c_str(), sys, &series, &name);
	if (!drillname && !zerosform(t.c_str()) && wholenumber(t.c_str()).empty() &&
	    parsewire(t.c_str(), a.mm, &inches, &area) != THICKNOTNUM) {
		b.cmd = sys >= 0 ? CMDCLOSEST : CMDIDENTIFY; // a kind word is no system here
		*q = b;
		return true;
	}
	bool sheet = false;
	if (sizeat(a, first + items[0].words, &sheet) > 0) {
		*q = weighing(a, first, items, b);
		return true;
	}
	// a second table's name is no designation of the first: "awg steel 12" asks of two
	for (const joined &j : items) {
		gagekind other = KINDWIRE;
		int othersys = -1;
		std::string ignored;
		if (tableof(j.text.c_str(), &other, &othersys, &ignored) > 0) {
			*q = refuse(echoed(j.text) + ": a second table after " + echoed(word) +
			            "; a question asks of one table");
			return true;
		}
	}
	b.cmd = CMDINFO;
	*q = b;
	return true;
}

// designations -- designations that say their table: "12awg", "16 ga galv", "3/0",
// "F drill"; info of each, or weight of one with a size after it ("12awg 500ft 3").
static bool designations(const asking &a, bareq *q)
{
	const std::vector<joined> &items = a.items;
	if (!namesown(items[0].text.c_str()))
		return false;
	bool sheet = false;
	std::string size;
	mass w; // "14awg 2kg": the length of that weight of wire
	if (sizeat(a, items[0].words, &sheet, &size) > 0 ||
	    (items.size() > 1 && parsemass(items[1].text.c_str(), &w))) {
		if (size.empty())
			size = items[1].text;
		bareq b;
		std::string why;
		if (!weightof(items[0].text.c_str(), size.c_str(), a.mm, &b.kind, &b.sys, &why)) {
			*q = refuse(why, systemnames());
			return true;
		}
		*q = weighing(a, 0, items, b);
		return true;
	}
	for (std::size_t k = 0; k < items.size(); k++) {
		const std::string &t = items[k].text;
		if (namesown(t.c_str()) || (stdinword(t) && k + 1 == items.size()))
			continue;
		if (piece(t, a.mm, &sheet)) {
			std::string why = echoed(t);
			why += ": a size after several designations; a weight is of one (gage ";
			why += echoed(items[k - 1].text) + " " + echoed(t) + ")";
			*q = refuse(why);
			return true;
		}
		if (!wholenumber(t.c_str()).empty()) {
			// "12awg 500": the length of wire, most likely, without its unit
			gagekind kind = KINDWIRE;
			int sys = -1;
			std::string ignored;
			weightof(items[0].text.c_str(), nullptr, a.mm, &kind, &sys, &ignored);
			std::string why = echoed(t);
			if (kind == KINDSHEET)
				why += ": a sheet's size needs its units, WIDTHxLENGTH (4ftx8ft, "
				       "1200x2400mm)";
			else
				why += ": a length needs its unit (" + echoed(t) + "ft?)";
			*q = refuse(why);
			return true;
		}
		*q = misfit(t, "designation", items[0].text);
		return true;
	}
	q->cmd = CMDINFO;
	q->ownkinds = true;
	q->kind = KINDSHEET; // the table of "16 ga", the one a designation may leave unnamed
	q->first = 0;
	return true;
}

// plates -- a thickness with its unit and a sheet's size: "3mm 1000x2000mm", weight of
// that plate; two thicknesses stay identify's ("3mm 25mm").
static bool plates(const asking &a, bareq *q)
{
	const std::vector<joined> &items = a.items;
	double inches;
	dimension d[MAXDIMS];
	std::string why;
	const std::string &t = items[0].text;
	bool unit = t.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\"") !=
	            std::string::npos;
	if (items.size() < 2 || !unit || !platethickness(t.c_str(), a.mm, &inches) ||
	    !parsedims(items[1].text.c_str(), 2, a.mm, d, &why))
		return false;
	bareq b;
	b.kind = KINDSHEET;
	*q = weighing(a, 0, items, b);
	return true;
}

// thicknesses -- "0.0625", ".064", "1/16\"", "1-1/8", "1.6mm", "2.5mm2": identify of each.
static bool thicknesses(const asking &a, bareq *q)
{
	const std::vector<joined> &items = a.items;
	if (!thickness(items[0].text, a.mm))
		return false;
	for (std::size_t k = 1; k < items.size(); k++) {
		const std::string &t = items[k].text;
		// "1/4 20": a thread with its dash left out, not two thicknesses
		std::string thread = items[k - 1].text + "-" + t;
		if (!wholenumber(t.c_str()).empty() && isthread(thread.c_str())) {
			*q = refuse(echoed(items[k - 1].text) + " " + echoed(t) +
			            ": did you mean " + echoed(thread) + "?");
			return true;
		}
		double inches;
		bool area;
		if (parsewire(t.c_str(), a.mm, &inches, &area) == THICKNOTNUM &&
		    !(stdinword(t) && k + 1 == items.size())) {
			*q = misfit(t, "thickness", items[0].text);
			return true;
		}
	}
	q->cmd = CMDIDENTIFY;
	q->first = 0;
	return true;
}

// wholenumbers -- "12", "#12", "No. 12": a gauge of some system, or a thickness in some unit.
static bool wholenumbers(const asking &a, bareq *q)
{
	const std::string &t = a.items[0].text;
	std::string n = echoed(wholenumber(t.c_str()));
	if (n.empty())
		return false;
	if (n.find_first_not_of('0') == std::string::npos) {
		// no thickness and no sheet gauge is 0: only the wire gauges that have this one
		constexpr std::size_t AWGZEROS = 4; // data/awg.dat: 0000 (4/0) the thickest
		constexpr std::size_t SWGZEROS = 7; // data/swg.dat: 0000000 (7/0) the thickest
		std::string awg = n.size() <= AWGZEROS ? "gage " + n + " awg, " : "";
		if (n.size() > SWGZEROS)
			*q = refuse(echoed(t) +
			            ": no gauge of any system (the thickest is swg's 0000000, "
			            "7/0)");
		else
			*q = refuse(echoed(t) + ": a gauge of which system? (" + awg + "gage " + n +
			            " swg)");
		return true;
	}
	*q = refuse(echoed(t) + ": a gauge of which system? (gage " + n + " awg, gage " + n +
	            " ga, gage " + n + " swg) or a thickness (gage " + n + "mm)");
	return true;
}

// standardinput -- "-" first: lines of standard input, but of what?
static bool standardinput(const asking &a, bareq *q)
{
	if (!stdinword(a.items[0].text))
		return false;
	*q = refuse("-: no kind to read standard input by (gage info wire -, gage identify -)");
	return true;
}

// unreadable -- a first word that begins as a gauge or a thickness does and is neither:
// "10a", "10g", "1/4-2x".
static bool unreadable(const asking &a, bareq *q)
{
	const std::string &t = a.items[0].text;
	if (t.empty() || std::strchr("0123456789.#", t[0]) == nullptr)
		return false;
	*q = refuse(echoed(t) +
	            ": neither a gauge that names its system (12awg, 16 ga) nor a thickness " +
	            "(0.064, 1.6mm)");
	return true;
}

// threads -- "1/4-20", "#10-32 UNF", "M6", "M6 x 0.75": tap of each. A shell splits a
// thread's words apart ("M6" "x" "0.75"): each thread is as many words as make one.
static bool threads(const asking &a, bareq *q)
{
	const char *const *words = a.ops.data();
	int n = static_cast<int>(a.ops.size());
	int took = threadwords(words, n);
	if (took == 0)
		return false;
	std::string first = words[0];
	for (int k = 1; k < took; k++)
		first += std::string(" ") + words[k];
	for (int at = took; at < n; at += took) {
		took = threadwords(words + at, n - at);
		if (took > 0)
			continue;
		if (stdinword(words[at]) && at + 1 == n)
			break;
		*q = misfit(words[at], "thread", first);
		return true;
	}
	q->cmd = CMDTAP;
	q->first = 0;
	return true;
}

// filling -- a raceway or a box item among the words, anywhere: "9x12 3/4 emt", "emt 3/4 12"
// are conduit, "4x12 device" is box, their words read in any order by the command.
static bool filling(const asking &a, bareq *q)
{
	const char *raceway = nullptr, *item = nullptr;
	for (const char *op : a.ops) {
		const placeword *w = findword(op, CMDCONDUIT);
		if (w != nullptr && w->role == WORDRACEWAY && raceway == nullptr)
			raceway = op;
		w = findword(op, CMDBOX);
		if (w != nullptr && w->role == WORDBOXITEM && item == nullptr)
			item = op;
	}
	if (raceway == nullptr && item == nullptr)
		return false;
	if (raceway != nullptr && item != nullptr) {
		*q = refuse(std::string("a raceway (") + raceway + ") and a box item (" + item +
		            "): gage conduit " + raceway + " ... or gage box ... " + item +
		            "; a question is one or the other");
		return true;
	}
	q->cmd = raceway != nullptr ? CMDCONDUIT : CMDBOX;
	q->first = 0;
	q->anyorder = true;
	return true;
}

// wiring -- a conductor, a current and a length (drop), or a current and a length
// (circuit), as electricians say them: "12awg 20A 100ft", "20A 100ft 240V".
static bool wiring(const asking &a, bareq *q)
{
	command c = wiringbare(a.ops);
	if (c == CMDDIALOGUE)
		return false;
	q->cmd = c;
	q->first = 0;
	return true;
}

// The questions, tried in this order: conduit and box first, whose words no other question
// has; then a thread, whose dashes and slashes no other question reads ("1/4-20", not a
// fraction); then a conductor, a current and a length as electricians say them; a conductor
// size of the code's table ("250kcmil") is among the designations that name their system,
// where any other area is identify's.
static recogniser *const QUESTIONS[] = {filling,       threads,   wiring,      leading,
                                        designations,  plates,    thicknesses, wholenumbers,
                                        standardinput, unreadable};

bareq bareask(const std::vector<const char *> &ops, bool mm)
{
	asking a{ops, mm, joinwords(ops, ANYKIND, JOINDESIGNATIONS | JOINUNITS)};
	bareq q;
	for (recogniser *r : QUESTIONS)
		if (r(a, &q))
			return q;
	return q; // CMDDIALOGUE: no question at all
}

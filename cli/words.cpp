// words.cpp: what stands where a command's KIND does (a kind, a system, or a designation that
// says its own table), and designations read without a kind.
#include <cstring>

#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/dimensions.h"
#include "gauges/drills.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"
#include "wiring/conductors.h"

gagekind systemkind(int sys)
{
	unsigned k = SYSTEMS[sys].kinds;
	if ((k & WIREKIND) != 0)
		return KINDWIRE;
	if ((k & SHEETKIND) != 0)
		return KINDSHEET;
	return (k & DRILLKIND) != 0 ? KINDDRILL : KINDSCREW;
}

int tableof(const char *word, gagekind *kind, int *sys, std::string *why)
{
	*sys = -1;
	if (pickkind(word, kind))
		return 1;
	int i = namedsystem(word);
	if (i >= 0) {
		*kind = systemkind(i);
		*sys = i;
		return 1;
	}
	if (i == AMBIGUOUS || !nearsystems(word).empty()) {
		*why = unknownsystem(word);
		return -1;
	}
	return 0;
}

void settable(request *rq, gagekind kind, int sys)
{
	rq->kind = kind;
	if (sys >= 0 && kind == KINDWIRE)
		rq->wiresys = sys;
	else if (sys >= 0 && kind == KINDSHEET)
		rq->sheetsys = sys;
	else if (sys >= 0 && kind == KINDDRILL)
		rq->drillsys = sys; // one drill series ("closest metric")
}

std::string wholenumber(const char *text)
{
	std::string plain = shopname(spell(text, ANYKIND).name.c_str());
	if (plain.empty() || plain.find_first_not_of("0123456789") != std::string::npos ||
	    gaugeform(text))
		return "";
	return plain;
}

bool namesown(const char *text)
{
	spelt sp = spell(text, ANYKIND);
	return sp.sys >= 0 || !sp.why.empty() || gaugeform(sp.name.c_str()) ||
	       zerosform(sp.name.c_str()) || tabledkcmil(sp.name.c_str());
}

bool ownquery(const char *text, query *q)
{
	spelt sp = spell(text, ANYKIND);
	if (!sp.why.empty()) {
		q->why = "\"" + q->shown + "\": " + sp.why;
		return false;
	}
	q->name = sp.name;
	q->sys = sp.sys;
	if (sp.sys >= 0) {
		q->kind = systemkind(sp.sys);
		// "17/64 drill", "6.8mm drill": the form names the series
		int sys = -1;
		std::string name;
		if (q->kind == KINDDRILL &&
		    drilldesignation(sp.name.c_str(),
		                     sp.sys == seriessystem(SERIESNUMBER) ? -1 : sp.sys, &sys,
		                     &name)) {
			q->sys = sys >= 0 ? sys : sp.sys;
			q->name = name;
		}
		return true;
	}
	if (gaugeform(sp.name.c_str())) { // "16 gauge", as a shop says it of sheet steel
		q->kind = KINDSHEET;
		return true;
	}
	// "3/0": AWG's own way to write 000; "250kcmil": a conductor size past 4/0, AWG's too
	if (zerosform(sp.name.c_str()) || tabledkcmil(sp.name.c_str())) {
		q->sys = findsystem("awg");
		q->kind = KINDWIRE;
		return q->sys >= 0;
	}
	std::string n = echoed(wholenumber(text));
	if (!n.empty())
		q->why = "\"" + q->shown + "\": a gauge of which system? (" + n + " awg, " + n +
		         " ga, " + n + " swg)";
	else
		q->why = "\"" + q->shown +
		         "\": names no gauge system; without a kind each designation names its "
		         "own (12awg, 16 ga galv)";
	return false;
}

bool weightof(const char *designation, const char *dims, bool mm, gagekind *kind, int *sys,
              std::string *why)
{
	*sys = -1;
	spelt sp = spell(designation, ANYKIND);
	if (!sp.why.empty()) {
		*why = "\"" + echoed(designation) + "\": " + sp.why;
		return false;
	}
	unsigned kinds = 0;
	if (sp.sys >= 0) {
		kinds = SYSTEMS[sp.sys].kinds;
	} else if (gaugeform(sp.name.c_str())) {
		kinds = SHEETKIND;
	} else if (zerosform(sp.name.c_str()) || tabledkcmil(sp.name.c_str())) {
		kinds = WIREKIND;
		*sys = findsystem("awg");
	} else {
		why->clear(); // it says no table: the caller says what it wanted
		return false;
	}
	dimension d[MAXDIMS];
	std::string ignored;
	// the shape of the piece tells a gauge of wire and sheet both which it is
	bool sheet = dims != nullptr && parsedims(dims, 2, mm, d, &ignored);
	if (kinds == (WIREKIND | SHEETKIND))
		*kind = sheet ? KINDSHEET : KINDWIRE;
	else
		*kind = sp.sys >= 0 ? systemkind(sp.sys)
		                    : (kinds == SHEETKIND ? KINDSHEET : KINDWIRE);
	return true;
}

// identifyhint -- closest's message for a thickness where its KIND stands: identify looks in
// every system.
static std::string identifyhint(const std::vector<const char *> &ops, std::size_t k, bool mm)
{
	std::string s = "closest needs a kind (wire, sheet, drill, screw); to look in every "
	                "system: gage ";
	s += mm ? "--mm identify" : "identify";
	for (std::size_t i = k; i < ops.size() && s.size() < ECHOCHARS * 2; i++) {
		// a conductor's condition is no thickness's: identify would refuse it
		const placeword *w = anyword(ops[i]);
		if (w != nullptr && (w->role == WORDINSULATION || w->role == WORDCOUNT))
			continue;
		s += " " + echoed(ops[i]);
	}
	if (ops.size() > k + 1 && s.size() >= ECHOCHARS * 2)
		s += " ...";
	return s;
}

int kindsystem(gagekind kind, const char *word)
{
	int i = namedsystem(word);
	return i >= 0 && (SYSTEMS[i].kinds & kindbits(kind)) != 0 ? i : -1;
}

int tableword(const std::vector<const char *> &ops, std::size_t k, request *rq, std::string *why,
              std::string *hint)
{
	const char *a = ops[k];
	gagekind kind = KINDWIRE;
	int sys = -1;
	int took = tableof(a, &kind, &sys, why);
	if (took < 0)
		*hint = systemnames();
	if (took > 0 && sys < 0 && k + 1 < ops.size() && kindsystem(kind, ops[k + 1]) >= 0) {
		sys = kindsystem(kind, ops[k + 1]); // "size sheet galv 16"
		took = 2;
	}
	if (took != 0) {
		if (took > 0)
			settable(rq, kind, sys);
		return took;
	}
	std::vector<const char *> rest(ops.begin() + static_cast<std::ptrdiff_t>(k), ops.end());
	double inches;
	bool area;
	switch (rq->cmd) {
	case CMDSIZE:
	case CMDINFO:
		// a last "-" alone: lines that each name their system, as arguments would
		if (!namesown(joinwords(rest, ANYKIND, JOINDESIGNATIONS)[0].text.c_str()) &&
		    !(std::strcmp(a, "-") == 0 && k + 1 == ops.size()))
			break;
		// the table of "16 ga", the one a designation may leave unnamed
		rq->ownkinds = true;
		rq->kind = KINDSHEET;
		return 0;
	case CMDWEIGHT: {
		if (platethickness(a, rq->mm, &inches)) { // a plate, or with a length a rod
			dimension d[MAXDIMS];
			std::string ignored;
			bool sheet =
			        k + 1 < ops.size() && parsedims(ops[k + 1], 2, rq->mm, d, &ignored);
			settable(rq, sheet ? KINDSHEET : KINDWIRE, -1);
			return 0;
		}
		// a designation a shell split apart ("20" "mwg"), as a question without the
		// command word reads it
		joined d = joinwords(rest, ANYKIND, JOINDESIGNATIONS)[0];
		std::size_t after = k + d.words;
		if (weightof(d.text.c_str(), after < ops.size() ? ops[after] : nullptr, rq->mm,
		             &kind, &sys, why)) {
			settable(rq, kind, sys);
			rq->desigwords = d.words;
			return 0;
		}
	}
		if (why->empty())
			break;
		*hint = systemnames();
		return -1;
	case CMDCLOSEST:
		if (parsewire(joinwords(rest, 0, JOINUNITS)[0].text.c_str(), rq->mm, &inches,
		              &area) != THICKNOTNUM) {
			*why = identifyhint(ops, k, rq->mm);
			return -1;
		}
		break;
	default:
		break;
	}
	const char *cmd = k > 0 ? ops[k - 1] : "info";
	std::string n = echoed(wholenumber(a));
	std::string shown = echoed(a);
	if (!n.empty() && rq->cmd == CMDWEIGHT) {
		*why = shown + ": a gauge of which system? (gage weight " + shown +
		       " ga galv 4ftx8ft, gage weight " + shown +
		       " awg 500ft, or after a kind: gage "
		       "weight sheet " +
		       shown + " 4ftx8ft)";
		return -1;
	}
	if (!n.empty() &&
	    (rq->cmd == CMDSIZE || rq->cmd == CMDINFO)) { // "info 12": of which table?
		*why = shown + ": a gauge of which system? (gage " + cmd + " " + n + "awg, gage " +
		       cmd + " " + n + "ga, gage " + cmd + " wire " + n + ")";
		return -1;
	}
	*why = "unknown table: " + shown +
	       " (wire, sheet, drill, screw or a system: gage systems lists them)";
	return -1;
}

// bend.cpp: bend, a bend's allowance, setback and deduction on the standard air-bend die,
// the flat length of a profile of legs and bends, the press brake's force and the minimum
// flange. sample: gage bend 16ga   gage bend 16ga 1in 90 2in 90 1in   gage -t bend -
// sample block:
//   BEND OF SHEET GAGE 16ga (GAGE.DAT, 0.0598 in), 90 degrees
//     die             0.5000 in V     (8 x thickness, up to the next 1/8 in)
//     inside radius   0.0781 in   1.984 mm   (5/32 of the die, air bend)
//     K factor        0.45            (Machinery's Handbook: cold-rolled steel)
//     allowance       0.1650 in   4.191 mm
//     ...
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <strings.h>

#include "bending/bend.h"
#include "cli/scan.h"
#include "gage/commands.h"
#include "gage/output.h"
#include "gauges/dimensions.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/units.h"
#include "text/echo.h"
#include "text/text.h"

constexpr std::size_t LABELWIDTH = 16;    // "minimum flange" and the blanks after it
constexpr std::size_t ONEWIDTH = 16;      // a line's one figure ("0.5000 in V") and blanks
constexpr int INDECIMALS = 4;             // lengths in inches
constexpr int MMDECIMALS = 3;             // and in millimetres
constexpr int FORCESIG = 4;               // forces, significant figures
constexpr std::size_t MAXWORDS = 64;      // words of one question: a profile of MAXBENDS
constexpr std::size_t KEPTANSWERS = 4096; // answers of a long input kept by their line
static const char INCHMM[] = "25.4";      // mm per inch, exactly by definition
static const char FOOTIN[] = "12";        // inches per foot
static const char MTOIN[] = "0.0254";     // m per inch, exactly

enum bendstatus { BENDOK, BENDFAIL, BENDUSAGE };

// bend's options, read once: the run's unit is in them (--mm).
struct bendopts {
	bool hasradius = false, hask = false, hasdie = false, haslength = false;
	exact radius, k, die, lengthin;
	std::string ktext, lengthtext;
};

// What every question of one run shares.
struct bendctx {
	const request *rq;
	bendopts o;
	const GageTable *sheet; // the run's sheet table, read once; nullptr until asked
	bool sheetfailed;
	int missed;
};

// One question's answer: what goes to stdout and to stderr (warnings), and its status.
struct bendanswer {
	bendstatus st = BENDOK;
	std::string out, why;
	std::vector<std::string> warn;
};

static std::string unsignedfix(const exact &v, int places)
{
	std::string s = fixtext(v, places);
	return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

static std::string intxt(const exact &in)
{
	return unsignedfix(in, INDECIMALS) + " in";
}

static std::string mmtxt(const exact &in)
{
	return unsignedfix(mul(in, constant(INCHMM)), MMDECIMALS) + " mm";
}

// both -- a length in the run's two units, its own first: "0.0781 in   1.984 mm".
static std::string both(const exact &in, bool mm)
{
	return mm ? mmtxt(in) + "   " + intxt(in) : intxt(in) + "   " + mmtxt(in);
}

static std::string line(const char *label, const std::string &figures, const std::string &note)
{
	std::string s = "  " + column(label, LABELWIDTH, false) + figures;
	if (!note.empty())
		s += (figures.size() < ONEWIDTH ? std::string(ONEWIDTH - figures.size(), ' ')
		                                : std::string("   ")) +
		     note;
	return s + "\n";
}

static std::string twoline(const char *label, const std::string &figures, const std::string &note)
{
	return "  " + column(label, LABELWIDTH, false) + figures +
	       (note.empty() ? "" : "   " + note) + "\n";
}

// lengthof -- a radius, a die or a leg with its unit (in, mm, "), or a bare number in the
// run's unit; false and *why (naming what) otherwise.
static bool lengthof(const char *what, const char *text, bool mm, exact *in, std::string *why)
{
	double d;
	thickerr e = parsethick(text, mm, &d);
	if (e == THICKZERO || e == THICKNEG) {
		*why = std::string(what) + " " + echoed(text) + ": must be more than zero";
		return false;
	}
	if (e != THICKOK || !ofdouble(d, in)) {
		*why = std::string(what) + " " + echoed(text) + ": " + thickwhy(e, text);
		return false;
	}
	return true;
}

static bool readopts(const request &rq, bendopts *o, std::string *why)
{
	if (rq.kfactor != nullptr) {
		o->hask = true;
		o->ktext = rq.kfactor;
		if (!decimal(rq.kfactor, &o->k) || compare(o->k, constant("0.25")) < 0 ||
		    compare(o->k, constant("0.5")) > 0) {
			*why = std::string("--k ") + echoed(rq.kfactor) +
			       ": a K factor is from 0.25 to 0.50";
			return false;
		}
	}
	if (rq.radius != nullptr) {
		o->hasradius = true;
		if (!lengthof("--radius", rq.radius, rq.mm, &o->radius, why))
			return false;
	}
	if (rq.die != nullptr) {
		o->hasdie = true;
		if (!lengthof("--die", rq.die, rq.mm, &o->die, why))
			return false;
	}
	if (rq.bendlength != nullptr) {
		o->haslength = true;
		dimension d[MAXDIMS];
		std::string dwhy;
		if (!parsedims(rq.bendlength, 1, rq.mm, d, &dwhy)) {
			*why = "--length: " + dwhy;
			return false;
		}
		exact v;
		if (!ofdouble(d[0].value, &v)) {
			*why = "--length: " + echoed(rq.bendlength) + ": not a length";
			return false;
		}
		switch (d[0].unit) {
		case UNITIN:
			o->lengthin = v;
			break;
		case UNITFT:
			o->lengthin = mul(v, constant(FOOTIN));
			break;
		case UNITMM:
			o->lengthin = quot(v, constant(INCHMM));
			break;
		case UNITCM:
			o->lengthin = quot(mul(v, constant("10")), constant(INCHMM));
			break;
		case UNITM:
			o->lengthin = quot(v, constant(MTOIN));
			break;
		}
		o->lengthtext = dimstext(d, 1);
	}
	return true;
}

// The sheet of a question.
struct bendsheet {
	std::string title; // "SHEET GAGE 16ga (GAGE.DAT, 0.0598 in)"
	exact t;
	matter m;
	int sys = -1;
};

static bool kindsheetword(const std::string &w)
{
	return strcasecmp(w.c_str(), "sheet") == 0 || strcasecmp(w.c_str(), "s") == 0;
}

// isthickness -- a designation's text that is a thickness: a unit, a decimal point or a
// fraction; a whole number alone is a gauge.
static bool isthickness(const std::string &d, bool mm, double *in)
{
	if (parsethick(d.c_str(), mm, in) != THICKOK)
		return false;
	return d.find_first_not_of("0123456789") != std::string::npos;
}

// sheetof -- the sheet the first words of a question name, its words taken off *k.
static bendstatus sheetof(bendctx *c, const std::vector<std::string> &w, std::size_t *k,
                          bendsheet *s, std::string *why)
{
	const request &rq = *c->rq;
	std::size_t i = 0;
	int kindsys = -1;
	if (i < w.size() && kindsheetword(w[i])) {
		i++;
		if (i < w.size() && w.size() - i > 1) {
			kindsys = kindsystem(KINDSHEET, w[i].c_str());
			if (kindsys >= 0)
				i++;
		}
	}
	if (i >= w.size()) {
		*why = "bend needs a sheet: a designation (16ga, 16 ga galv) or a thickness "
		       "(1/8in)";
		return BENDUSAGE;
	}
	std::string d = w[i++];
	std::string typed = d; // as the title names it, a grade word and all
	int gradei = -1;
	double in;
	if (i < w.size() && unitword(w[i].c_str()) &&
	    parsethick((d + "in").c_str(), false, &in) == THICKOK) {
		typed += " " + w[i];
		d += w[i++]; // "1/8" "in"
	}
	while (i < w.size()) {
		if (designationword(w[i].c_str())) {
			typed += " " + w[i];
			d += " " + w[i++];
		} else if (bool material = false;
		           i + 1 < w.size() &&
		           (gradei = gradeof(w[i].c_str(), w[i + 1].c_str(), &material)) >= 0) {
			typed += " " + w[i] + " " + w[i + 1]; // "16 ga 304 stainless"
			if (!material)
				d += " " + w[i + 1];
			i += 2;
		} else {
			break;
		}
	}
	*k = i;
	s->sys = kindsys;
	if (rq.material != nullptr)
		s->m = rq.mat;
	if (gradei >= 0) {
		s->m = matter{};
		s->m.grade = gradei;
		s->m.index = GRADES[gradei].material;
	}
	bool given = rq.material != nullptr || gradei >= 0;
	if (kindsys < 0 && isthickness(d, rq.mm, &in)) {
		if (!ofdouble(in, &s->t)) {
			*why = echoed(d) + ": not a thickness";
			return BENDUSAGE;
		}
		if (!given)
			parsematter("steel", &s->m,
			            why); // plate and sheet by thickness: carbon steel
		std::string size = rq.mm ? mmtxt(s->t) : intxt(s->t);
		s->title = "SHEET " + echoed(typed) + " (" + mattername(s->m) + ", " + size + ")";
		return BENDOK;
	}
	std::string name = d;
	if (kindsys < 0) {
		spelt sp = spell(d.c_str(), SHEETKIND);
		if (!sp.why.empty()) {
			*why = "\"" + echoed(d) + "\": " + sp.why;
			return BENDUSAGE;
		}
		name = sp.name;
		s->sys = sp.sys;
	}
	const GageTable *t = nullptr;
	if (s->sys >= 0) {
		t = systemtable(s->sys);
	} else {
		if (c->sheet == nullptr && !c->sheetfailed) {
			request srq = rq;
			srq.kind = KINDSHEET;
			c->sheet = tablefor(srq);
			c->sheetfailed = c->sheet == nullptr;
		}
		t = c->sheet;
	}
	if (t == nullptr) {
		*why = "";
		return BENDFAIL;
	}
	int row = findshop(t, name.c_str());
	if (row < 0) {
		*why = "SHEET GAGE " + echoed(d) + " NOT FOUND";
		return BENDFAIL;
	}
	if (!given)
		s->m = matterfor(rq, s->sys, KINDSHEET);
	if (!ofdouble(t->entry[row].size, &s->t)) {
		*why = "SHEET GAGE " + echoed(d) + ": no thickness";
		return BENDFAIL;
	}
	std::string tname = tablename(rq, s->sys);
	std::string mname = mattername(s->m);
	if (s->m.grade >= 0 && tname == MATERIALS[s->m.index].name)
		mname = GRADES[s->m.grade].name; // "stainless, 304"
	std::string size = rq.mm ? mmtxt(s->t) : intxt(s->t);
	s->title = "SHEET GAGE " + echoed(typed) + " (" + tname +
	           (mname.empty() || mname == tname ? "" : ", " + mname) + ", " + size + ")";
	return BENDOK;
}

// hasunit -- a leg is typed with its unit; a bare number is an angle.
static bool hasunit(const std::string &w)
{
	char last = w.empty() ? '\0' : w.back();
	return std::isalpha(static_cast<unsigned char>(last)) != 0 || last == '"';
}

// anglesay -- an angle for the answer: as typed without its unit word.
static std::string anglesay(const exact &a)
{
	std::string s = unsignedfix(a, 6);
	while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.'))
		s.pop_back();
	return s;
}

static bendstatus readangle(const std::string &w, exact *a, std::string *why)
{
	if (!angletext(w.c_str(), a)) {
		*why = "\"" + echoed(w) + "\": not an angle (degrees bent through, as 90)";
		return BENDUSAGE;
	}
	if (!(compare(*a, constant("0")) > 0 && compare(*a, constant("180")) < 0)) {
		*why = "angle " + echoed(w) +
		       ": a bend is more than 0 and less than 180 degrees (the angle bent through)";
		return BENDUSAGE;
	}
	return BENDOK;
}

static bendstatus readleg(const std::string &w, exact *in, std::string *why)
{
	if (!hasunit(w)) {
		*why = "\"" + echoed(w) +
		       "\": a leg needs its unit (1in, 25mm); a bare number is an angle";
		return BENDUSAGE;
	}
	return lengthof("leg", w.c_str(), false, in, why) ? BENDOK : BENDUSAGE;
}

// legsum -- the legs' sum as the note names it: in their one unit when all share it.
static std::string legsum(const std::vector<std::string> &typed, const exact &sumin, bool mm)
{
	bool allmm = true, allin = true;
	for (const std::string &t : typed) {
		std::string low = t;
		for (char &ch : low)
			ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
		bool ismm = low.size() > 2 && low.compare(low.size() - 2, 2, "mm") == 0;
		allmm = allmm && ismm;
		allin = allin && !ismm;
	}
	bool inmm = allmm || (!allin && mm);
	exact v = inmm ? mul(sumin, constant(INCHMM)) : sumin;
	std::string s = unsignedfix(v, inmm ? MMDECIMALS : INDECIMALS);
	while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.'))
		s.pop_back();
	return s + (inmm ? " mm" : " in");
}

static std::string forcetext(const exact &tons, const exact &kn, bool mm)
{
	std::string t = sigtext(tons, FORCESIG) + " tons per foot";
	std::string k = sigtext(kn, FORCESIG) + " kN/m";
	return mm ? k + "   " + t : t + "   " + k;
}

// answer -- one question's words.
static bendanswer answer(bendctx *c, const std::vector<std::string> &w)
{
	bendanswer a;
	const request &rq = *c->rq;
	const bendopts &o = c->o;
	bendsheet s;
	std::size_t k = 0;
	a.st = sheetof(c, w, &k, &s, &a.why);
	if (a.st != BENDOK)
		return a;
	if (compare(s.t, constant("1")) > 0) {
		a.st = BENDFAIL;
		a.why = s.title + ": thicker than 1 in, plate past a press brake chart's rules";
		return a;
	}
	// the profile: [ANGLE], or LEG ANGLE LEG [ANGLE LEG]...
	std::vector<exact> angles, legs;
	std::vector<std::string> legtyped;
	std::size_t n = w.size() - k;
	double in;
	if (n == 0) {
		angles.push_back(constant("90"));
	} else if (n == 1) {
		exact an;
		if (hasunit(w[k]) && parsethick(w[k].c_str(), false, &in) == THICKOK) {
			a.st = BENDUSAGE;
			a.why = "\"" + echoed(w[k]) +
			        "\": a profile is LEG ANGLE LEG, as 1in 90 2in; a bare number is "
			        "an "
			        "angle";
			return a;
		}
		if ((a.st = readangle(w[k], &an, &a.why)) != BENDOK)
			return a;
		angles.push_back(an);
	} else {
		bool toomany = (n - 1) / 2 > static_cast<std::size_t>(MAXBENDS);
		if (toomany || n % 2 == 0) {
			a.st = BENDUSAGE;
			a.why = toomany ? "at most " + std::to_string(MAXBENDS) + " bends a profile"
			                : "a profile is LEG ANGLE LEG [ANGLE LEG]..., a leg at "
			                  "each end: " +
			                          std::to_string(n) + " words after the sheet";
			return a;
		}
		for (std::size_t j = k; j < w.size(); j++) {
			exact v;
			bool leg = (j - k) % 2 == 0;
			a.st = leg ? readleg(w[j], &v, &a.why) : readangle(w[j], &v, &a.why);
			if (a.st != BENDOK)
				return a;
			(leg ? legs : angles).push_back(v);
			if (leg)
				legtyped.push_back(w[j]);
		}
	}
	bendmatter bm = bendof(s.m, s.sys);
	if (!o.hask && bm.k == KNONE) {
		a.st = BENDUSAGE;
		a.why = "--material " + echoed(rq.material != nullptr ? rq.material : "") +
		        ": a density alone has no K class; give --k (0.25 to 0.50)";
		return a;
	}
	bool mild = std::strcmp(bm.forcewhy, "60,000 psi steel") == 0 || bm.k == KNONE;
	std::string rule = mild ? "" : ", mild steel's rule";
	exact v = o.hasdie ? o.die : dieopening(s.t);
	exact r = o.hasradius ? o.radius : airradius(v);
	exact kf = o.hask ? o.k : constant(classk(bm.k));
	bool mm = rq.mm;

	// one setback and deduction an angle
	std::vector<exact> ossb, bd;
	for (const exact &an : angles) {
		ossb.push_back(setback(an, r, s.t));
		bd.push_back(deduction(an, r, kf, s.t));
	}
	exact flat = constant("0");
	exact legtotal = constant("0");
	for (const exact &l : legs)
		legtotal = sum(legtotal, l);
	flat = legtotal;
	for (const exact &d : bd)
		flat = diff(flat, d);
	exact flange = minflange(v);
	for (std::size_t j = 0; j < legs.size(); j++) {
		exact backs = constant("0");
		if (j > 0)
			backs = sum(backs, ossb[j - 1]);
		if (j < angles.size())
			backs = sum(backs, ossb[j]);
		std::string name =
		        "leg " + std::to_string(j + 1) + " (" + echoed(legtyped[j]) + ")";
		if (compare(legs[j], backs) < 0) {
			a.st = BENDFAIL;
			a.why = s.title + ": " + name +
			        " is shorter than the setbacks of its bends (" +
			        (mm ? mmtxt(backs) : intxt(backs)) + "): it cannot be formed";
			return a;
		}
		if (compare(legs[j], flange) < 0)
			a.warn.push_back("warning: " + name +
			                 " is shorter than the minimum flange of its die (" +
			                 (mm ? mmtxt(flange) : intxt(flange)) + ")");
	}
	if (rq.terse) {
		const exact &t = legs.empty() ? bd[0] : flat;
		a.out = unsignedfix(mm ? mul(t, constant(INCHMM)) : t,
		                    mm ? MMDECIMALS : INDECIMALS) +
		        "\n";
		return a;
	}

	// the distinct angles, in the order given
	std::vector<std::size_t> firsts;
	for (std::size_t j = 0; j < angles.size(); j++) {
		bool seen = false;
		for (std::size_t f : firsts)
			seen = seen || compare(angles[f], angles[j]) == 0;
		if (!seen)
			firsts.push_back(j);
	}
	std::string degrees;
	for (std::size_t f = 0; f < firsts.size(); f++)
		degrees += (f == 0                   ? ""
		            : f + 1 == firsts.size() ? " and "
		                                     : ", ") +
		           anglesay(angles[firsts[f]]);
	std::string &b = a.out;
	b = "BEND OF " + s.title + ", " + degrees + " degrees\n";
	std::string die = (mm ? mmtxt(v) : intxt(v)) + " V";
	b += line("die", die,
	          o.hasdie ? "(as given)"
	                   : "(" + std::string(dierule(s.t)) + ", up to the next 1/8 in" + rule +
	                             ")");
	b += twoline("inside radius", both(r, mm),
	             o.hasradius ? "(as given)" : "(5/32 of the die, air bend" + rule + ")");
	b += line("K factor", o.hask ? echoed(o.ktext) : classk(bm.k),
	          o.hask ? "(as given)" : std::string("(Machinery's Handbook: ") + bm.kwhy + ")");
	for (std::size_t f : firsts) {
		if (firsts.size() > 1)
			b += "  at " + anglesay(angles[f]) + " degrees\n";
		b += twoline("allowance", both(allowance(angles[f], r, kf, s.t), mm), "");
		b += twoline("setback", both(ossb[f], mm), "");
		b += twoline("deduction", both(bd[f], mm), "");
	}
	if (bm.k != KNONE && bm.factor[0] == '\0') {
		b += "  " + column("force", LABELWIDTH, false) + "none published for " +
		     mattername(s.m) + ": no material factor on the mild-steel rule\n";
	} else if (bm.k != KNONE) {
		exact tons = tonsperfoot(s.t, v, constant(bm.factor));
		exact kn = knperm(tons);
		std::string basis = std::string("(575 T^2 / V") +
		                    (mild ? ", " : std::string(" x ") + bm.factor + ", ") +
		                    bm.forcewhy + ")";
		if (!mild)
			basis = std::string("(575 T^2 / V x ") + bm.factor + ", " +
			        std::string(bm.forcewhy).substr(0, std::strcspn(bm.forcewhy, ",")) +
			        ")";
		b += twoline("force", forcetext(tons, kn, mm), basis);
		if (o.haslength) {
			exact feet = quot(o.lengthin, constant(FOOTIN));
			exact metres = mul(o.lengthin, constant(MTOIN));
			std::string t = sigtext(mul(tons, feet), FORCESIG) + " tons";
			std::string kt = sigtext(mul(kn, metres), FORCESIG) + " kN";
			b += twoline("total force", mm ? kt + "   " + t : t + "   " + kt,
			             "(over " + o.lengthtext + " of bend)");
		}
	}
	b += twoline("minimum flange", both(flange, mm), "(about 0.7 of the die)");
	if (!legs.empty())
		b += twoline("flat length", both(flat, mm),
		             "(" + legsum(legtyped, legtotal, mm) + " of legs less " +
		                     std::to_string(angles.size()) +
		                     (angles.size() == 1 ? " deduction)" : " deductions)"));
	return a;
}

// words -- a line of standard input split at blanks, at most MAXWORDS words (the rest one
// more word, which no profile reads).
static std::vector<std::string> words(const char *line)
{
	std::vector<std::string> w;
	const char *p = line;
	while (*p != '\0') {
		while (*p == ' ' || *p == '\t')
			p++;
		if (*p == '\0')
			break;
		const char *e = p;
		while (*e != '\0' && *e != ' ' && *e != '\t')
			e++;
		if (w.size() == MAXWORDS) {
			w.emplace_back(p);
			break;
		}
		w.emplace_back(p, static_cast<std::size_t>(e - p));
		p = e;
	}
	return w;
}

static void answerline(void *ctx, const query &q, const char *where)
{
	auto *c = static_cast<bendctx *>(ctx);
	static std::unordered_map<std::string, bendanswer> kept;
	auto it = kept.find(q.text);
	bendanswer a;
	if (it != kept.end()) {
		a = it->second;
	} else {
		a = answer(c, words(q.text.c_str()));
		if (kept.size() < KEPTANSWERS && !c->sheetfailed)
			kept.emplace(q.text, a);
	}
	if (a.st != BENDOK) {
		c->missed++;
		if (c->rq->terse)
			out("\n");
		if (!a.why.empty())
			complain(where, a.why);
		return;
	}
	for (const std::string &warn : a.warn)
		complain(where, warn);
	out(a.out);
}

int bendcmd(const request &rq)
{
	bendctx c{};
	c.rq = &rq;
	std::string why;
	if (!readopts(rq, &c.o, &why))
		return misuse(why);
	if (rq.inputs.size() == 1 && std::strcmp(rq.inputs[0], "-") == 0) {
		request lines = rq; // each line a question, read as bend reads its own
		lines.fromstdin = true;
		lines.queries.clear();
		eachinput(lines, answerline, &c);
		return c.missed > 0 ? 1 : 0;
	}
	if (rq.inputs.empty())
		return misuse("bend needs a sheet: a designation (16ga, 16 ga galv) or a thickness "
		              "(1/8in), or - to read questions from standard input");
	std::vector<std::string> w;
	for (const char *in : rq.inputs) {
		std::string t = in;
		w.emplace_back(trim(t.data()));
	}
	bendanswer a = answer(&c, w);
	if (a.st == BENDUSAGE)
		return misuse(a.why);
	if (a.st == BENDFAIL) {
		if (!a.why.empty())
			complain("", a.why);
		return 1;
	}
	for (const std::string &warn : a.warn)
		complain("", warn);
	out(a.out);
	return 0;
}

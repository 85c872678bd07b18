// conductoropts.cpp: the values of the conductor options (--ambient, --rating, --volts,
// --phase, --drop, --insulation, --conductors), which commands each option means something
// to, and the words among the operands that stand for them ("thhn", "9 conductors", "al",
// "240V", "3ph").
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/bare.h"
#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/systems.h"
#include "text/echo.h"
#include "wiring/branch.h"
#include "wiring/conductors.h"
#include "wiring/insulation.h"

// What an option is for: the commands it acts on, named for the message.
struct optplace {
	const char *name; // the option, "--ambient"
	bool given;
	// A predicate rather than one command, since several commands can share an option; the text in
	// commands has to be kept in step with it by hand.
	bool (*where)(command c);
	const char *commands; // "amps, circuit and info"
};

static bool ampacitycmd(command c)
{
	return c == CMDAMPS || c == CMDCIRCUIT || c == CMDINFO;
}

static bool resistancecmd(command c)
{
	return c == CMDDROP || c == CMDCIRCUIT;
}

static bool coatedcmd(command c)
{
	return c == CMDDROP || c == CMDCIRCUIT || c == CMDINFO;
}

static bool circuitcmd(command c)
{
	return c == CMDCIRCUIT;
}

// conditionscmd -- the commands of a conductor's conditions of use.
static bool conditionscmd(command c)
{
	return c == CMDAMPS || c == CMDCIRCUIT || c == CMDINFO;
}

// insulatedcmd -- the commands of the conductors' insulation and the raceway's length: the
// conditions' and conduit's.
static bool insulatedcmd(command c)
{
	return conditionscmd(c) || c == CMDCONDUIT;
}

bool readconductoropts(request *rq, std::string *why)
{
	if (rq->ambient != nullptr &&
	    !parseambientof(rq->ambient, &rq->ambientc, &rq->fahrenheit, why))
		return false;
	if (rq->insulation != nullptr) {
		rq->insulationi = readinsulation(rq->insulation);
		if (rq->insulationi < 0) {
			*why = "--insulation " + echoed(rq->insulation) +
			       ": not an insulation type (THHN, THWN-2, XHHW, THW, TW, UF, USE, "
			       "RHH, RHW, NM, ...)";
			return false;
		}
	}
	if (rq->conductors != nullptr && !parseconductors(rq->conductors, &rq->conductorsn, why))
		return false;
	if (rq->rating != nullptr && !parserating(rq->rating, &rq->ratingi, why))
		return false;
	if (rq->volts != nullptr && !parsevolts(rq->volts, &rq->voltsv, why))
		return false;
	if (rq->phase != nullptr && !parsephase(rq->phase, &rq->phasen, why))
		return false;
	if (rq->droplimit != nullptr && !parsedroplimit(rq->droplimit, &rq->droppct, why))
		return false;
	return true;
}

// conductormetal -- whether --material, when given, is one the code tables conductors of.
static bool conductormetal(const request &rq)
{
	if (rq.material == nullptr)
		return true;
	// The index is tested first because it subscripts MATERIALS; a material with a negative index
	// is refused.
	return rq.mat.index >= 0 && (std::strcmp(MATERIALS[rq.mat.index].name, "copper") == 0 ||
	                             std::strcmp(MATERIALS[rq.mat.index].name, "aluminium") == 0);
}

static bool aluminium(const request &rq)
{
	// False without --material, so --coated alone passes.
	return rq.material != nullptr && rq.mat.index >= 0 &&
	       std::strcmp(MATERIALS[rq.mat.index].name, "aluminium") == 0;
}

static const char *cmdword(command c);

bool conductorplace(const request &rq, std::string *why, std::string *hint)
{
	hint->clear(); // --wire's list of systems, left by the scan: no help here
	const optplace PLACES[] = {
	        {"--ambient", rq.ambient != nullptr, ampacitycmd, "amps, circuit and info"},
	        {"--rating", rq.rating != nullptr, ampacitycmd, "amps, circuit and info"},
	        {"--solid", rq.solid, resistancecmd, "drop and circuit"},
	        {"--coated", rq.coated, coatedcmd, "drop, circuit and info"},
	        {"--volts", rq.volts != nullptr, resistancecmd, "drop and circuit"},
	        {"--phase", rq.phase != nullptr, resistancecmd, "drop and circuit"},
	        {"--drop", rq.droplimit != nullptr, circuitcmd, "circuit"},
	        {"--continuous", rq.continuous, circuitcmd, "circuit"},
	        // the conditions of use, and conduit's insulation and raceway length
	        {"--insulation", rq.insulation != nullptr, insulatedcmd,
	         "amps, circuit, info and conduit"},
	        {"--conductors", rq.conductors != nullptr, conditionscmd, "amps, circuit and info"},
	        {"--nipple", rq.nipple, insulatedcmd, "amps, circuit, info and conduit"},
	        {"--dry", rq.dry, conditionscmd, "amps, circuit and info"},
	};
	for (const optplace &p : PLACES)
		if (p.given && !p.where(rq.cmd)) {
			*why = std::string(p.name) + " is an option of " + p.commands + " only";
			return false;
		}
	if (rq.coated && aluminium(rq)) {
		*why = "--coated is for copper: the table has no coated aluminium";
		return false;
	}
	// conduit and box count from the code's tables alone
	if ((rq.cmd == CMDCONDUIT || rq.cmd == CMDBOX) &&
	    (rq.file != nullptr || rq.wiresys >= 0 || rq.sheetsys >= 0 || rq.material != nullptr)) {
		*why = std::string(rq.cmd == CMDBOX ? "box" : "conduit") +
		       " counts from the code's tables: " +
		       (rq.file != nullptr ? "-f"
		        : rq.wiresys >= 0  ? "--wire"
		        : rq.sheetsys >= 0 ? "--sheet"
		                           : "--material") +
		       " does not apply";
		return false;
	}
	// bend bends sheet: its thickness is read in a sheet system, never a wire one
	if (rq.cmd == CMDBEND && rq.wiresys >= 0) {
		*why = "bend bends sheet: --wire does not apply (--sheet names the sheet's system)";
		return false;
	}
	if (rq.cmd != CMDAMPS && rq.cmd != CMDDROP && rq.cmd != CMDCIRCUIT && rq.cmd != CMDGROUND)
		return true;
	const char *word = cmdword(rq.cmd);
	const char *other = rq.file != nullptr ? "-f"
	                    : rq.wiresys >= 0  ? "--wire"
	                    : rq.sheetsys >= 0 ? "--sheet"
	                                       : nullptr;
	if (other != nullptr) {
		*why = std::string(word) +
		       " uses the code's AWG and kcmil conductor tables: " + other +
		       " does not apply";
		return false;
	}
	if (!conductormetal(rq)) {
		*why = "--material " + echoed(rq.material) +
		       ": the conductor tables are for copper and aluminium only";
		*hint = "materials of a conductor: copper, aluminium (aluminum)";
		return false;
	}
	return true;
}

// Where the words of the conditions are read: the commands of the conductor tables.
static bool wordscmd(command c)
{
	return c == CMDAMPS || c == CMDDROP || c == CMDCIRCUIT || c == CMDGROUND;
}

static const char *const CMDWORDS[] = {"amps", "drop", "circuit", "ground"};

static const char *cmdword(command c)
{
	return c == CMDAMPS      ? CMDWORDS[0]
	       : c == CMDDROP    ? CMDWORDS[1]
	       : c == CMDCIRCUIT ? CMDWORDS[2]
	                         : CMDWORDS[3];
}

// setmetal -- the conductor's material said as a word; false where --material says another.
static bool setmetal(request *rq, const char *word, int m, std::string *why)
{
	const char *name = m == METALCU ? "copper" : "aluminium";
	if (rq->material != nullptr &&
	    !(rq->mat.index >= 0 && std::strcmp(MATERIALS[rq->mat.index].name, name) == 0)) {
		*why = echoed(word) + ": the material is given twice (" + echoed(rq->material) +
		       " and " + name + ")";
		return false;
	}
	rq->material = name;
	return parsematter(name, &rq->mat, why);
}

// countword -- whether word stands for "current-carrying conductors" after its number.
static bool countword(const char *word, command c)
{
	const placeword *w = word != nullptr ? findword(word, c) : nullptr;
	return w != nullptr && w->role == WORDCOUNT;
}

// notthere -- the message for a word of the table that does not stand in command c.
static std::string notthere(const placeword &w, const char *word, command c)
{
	static const char *const ROLES[] = {"an insulation",     "a metal",      "a phase",
	                                    "a conductor count", "a raceway",    "a box item",
	                                    "a grade",           "a filler word"};
	return echoed(word) + ": " + ROLES[w.role] + " is no condition of " + cmdword(c) +
	       (c == CMDDROP ? " (its drop is the conductor's resistance alone)" : "");
}

// figurecmd -- the commands of figures and threads, where a condition word reads only after
// a conductor named as one.
static bool figurecmd(command c)
{
	return c == CMDINFO || c == CMDSIZE || c == CMDWEIGHT || c == CMDIDENTIFY ||
	       c == CMDCLOSEST || c == CMDTAP;
}

static const char *figureword(command c)
{
	return c == CMDINFO       ? "info"
	       : c == CMDSIZE     ? "size"
	       : c == CMDWEIGHT   ? "weight"
	       : c == CMDIDENTIFY ? "identify"
	       : c == CMDTAP      ? "tap"
	                          : "closest";
}

// afternamed -- whether the words kept so far end in a conductor named as one ("12awg",
// "12 awg", "4/0", "250kcmil").
static bool afternamed(const std::vector<const char *> &kept)
{
	std::size_t n = kept.size();
	return (n >= 1 && namedconductor(kept[n - 1])) ||
	       (n >= 2 && namedconductor(std::string(kept[n - 2]) + " " + kept[n - 1]));
}

// figureconditions -- the condition words among the figures' operands. After a conductor
// named as one, an insulation, a metal and "N conductors" are info's conditions (a metal is
// weight's material too); in the other commands, and after anything else, an insulation or
// a count is a usage error naming it: it is never looked up as a designation. A metal word
// elsewhere is left as it is: "al" is the aluminium sheet system there.
static bool figureconditions(request *rq, std::string *why)
{
	command c = rq->cmd;
	std::vector<const char *> kept;
	const std::vector<const char *> &in = rq->inputs;
	for (std::size_t i = 0; i < in.size(); i++) {
		const char *word = in[i];
		const char *next = i + 1 < in.size() ? in[i + 1] : nullptr;
		const placeword *nw = next != nullptr ? anyword(next) : nullptr;
		bool count = nw != nullptr && nw->role == WORDCOUNT;
		const placeword *w = anyword(word);
		int role = count ? WORDCOUNT : w != nullptr ? w->role : -1;
		if (role != WORDINSULATION && role != WORDMETAL && role != WORDCOUNT) {
			kept.push_back(word);
			continue;
		}
		std::string shown = count ? std::string(word) + " " + next : word;
		// "info awg 12 thhn": the table named is the conductors' own
		bool awgtable = rq->kind == KINDWIRE && rq->wiresys >= 0 &&
		                std::strcmp(SYSTEMS[rq->wiresys].name, "awg") == 0;
		bool named = afternamed(kept) || (awgtable && !kept.empty());
		bool acts = c == CMDINFO || (c == CMDWEIGHT && role == WORDMETAL);
		if (!named && role == WORDMETAL) {
			kept.push_back(word); // a sheet system or a material, as it always was
			continue;
		}
		if (!named) {
			*why = echoed(shown) +
			       ": a condition of a conductor named as one, after it "
			       "(gage info 12awg " +
			       echoed(shown) + ")";
			return false;
		}
		if (!acts) {
			*why = echoed(shown) + ": " +
			       (role == WORDINSULATION ? "an insulation"
			        : role == WORDMETAL    ? "a metal"
			                               : "a conductor count") +
			       " is no condition of " + figureword(c) + " (gage info " +
			       echoed(std::string(kept.back()) + (afternamed(kept) ? " " : "awg ") +
			              shown) +
			       ")";
			return false;
		}
		if (role == WORDMETAL) {
			if (!setmetal(rq, word, w->value, why))
				return false;
			continue;
		}
		if (role == WORDINSULATION) {
			if (rq->insulation != nullptr || rq->insulationword) {
				*why = echoed(word) + ": the insulation is given twice";
				return false;
			}
			rq->insulationi = w->value;
			rq->insulationword = true;
			continue;
		}
		if (rq->conductors != nullptr || rq->countword) {
			*why = echoed(shown) + ": the current-carrying conductors are given twice";
			return false;
		}
		std::string what;
		if (!parseconductors(word, &rq->conductorsn, &what)) {
			*why = echoed(shown) +
			       ": a count of current-carrying conductors is a whole number from 1 "
			       "to 99 (9 conductors)";
			return false;
		}
		rq->countword = true;
		i++;
	}
	rq->inputs = kept;
	return true;
}

bool conditionwords(request *rq, std::string *why)
{
	command c = rq->cmd;
	if (figurecmd(c))
		return figureconditions(rq, why);
	if (!wordscmd(c))
		return true;
	std::vector<const char *> kept;
	const std::vector<const char *> &in = rq->inputs;
	for (std::size_t i = 0; i < in.size(); i++) {
		const char *word = in[i];
		const char *next = i + 1 < in.size() ? in[i + 1] : nullptr;
		std::string volts;
		if (countword(next, c)) {
			std::string count = word;
			if (rq->conductors != nullptr || rq->countword) {
				*why = echoed(count + " " + next) +
				       ": the current-carrying conductors are given twice";
				return false;
			}
			std::string what;
			if (!parseconductors(word, &rq->conductorsn, &what)) {
				*why = echoed(count + " " + next) +
				       ": a count of current-carrying conductors is a whole number "
				       "from 1 to 99 (9 conductors)";
				return false;
			}
			rq->countword = true;
			i++;
			continue;
		}
		bool split =
		        next != nullptr && voltword((std::string(word) + next).c_str(), &volts);
		if ((c == CMDDROP || c == CMDCIRCUIT) && (split || voltword(word, &volts))) {
			if (rq->volts != nullptr || !rq->voltword.empty()) {
				*why = echoed(word) + ": the voltage is given twice";
				return false;
			}
			std::string what;
			if (!parsevolts(volts.c_str(), &rq->voltsv, &what)) {
				*why = echoed(word) +
				       ": a voltage is a number of volts over 0, to 2000";
				return false;
			}
			rq->voltword = volts;
			i += split ? 1 : 0;
			continue;
		}
		const placeword *w = findword(word, c);
		if (w == nullptr) {
			const placeword *other = anyword(word);
			if (other != nullptr &&
			    (other->role == WORDINSULATION || other->role == WORDMETAL ||
			     other->role == WORDPHASE || other->role == WORDCOUNT)) {
				*why = notthere(*other, word, c);
				return false;
			}
			kept.push_back(word);
			continue;
		}
		switch (w->role) {
		case WORDINSULATION:
			if (rq->insulation != nullptr || rq->insulationword) {
				*why = echoed(word) + ": the insulation is given twice";
				return false;
			}
			rq->insulationi = w->value;
			rq->insulationword = true;
			break;
		case WORDMETAL:
			if (!setmetal(rq, word, w->value, why))
				return false;
			break;
		case WORDPHASE:
			if (rq->phase != nullptr && rq->phasen != w->value) {
				*why = echoed(word) + ": the phase is given twice";
				return false;
			}
			rq->phase = w->value == 3 ? "3" : "1";
			rq->phasen = w->value;
			break;
		case WORDCOUNT:
			*why = echoed(word) +
			       ": after the number of current-carrying conductors (" + cmdword(c) +
			       " ... 9 " + word + ")";
			return false;
		default:
			kept.push_back(word); // another command's word: the command reads it
			break;
		}
	}
	rq->inputs = kept;
	if (rq->coated && rq->material != nullptr && std::strcmp(rq->material, "aluminium") == 0) {
		*why = "--coated is for copper: the table has no coated aluminium";
		return false;
	}
	return true;
}

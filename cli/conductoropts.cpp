// conductoropts.cpp: the values of the conductor options (--ambient, --rating, --volts,
// --phase, --drop), and which commands each option means something to.
#include <cstring>
#include <string>

#include "cli/scan.h"
#include "wiring/conductors.h"
#include "wiring/insulation.h"

// What an option is for: the commands it acts on, named for the message.
struct optplace {
	const char *name; // the option, "--ambient"
	bool given;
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

// fillcmd -- the commands of the conductors' insulation and the raceway's length.
static bool fillcmd(command c)
{
	return c == CMDCONDUIT;
}

bool readconductoropts(request *rq, std::string *why)
{
	if (rq->ambient != nullptr && !parseambient(rq->ambient, &rq->ambientc, why))
		return false;
	if (rq->rating != nullptr && !parserating(rq->rating, &rq->ratingi, why))
		return false;
	if (rq->volts != nullptr && !parsevolts(rq->volts, &rq->voltsv, why))
		return false;
	if (rq->phase != nullptr && !parsephase(rq->phase, &rq->phasen, why))
		return false;
	if (rq->droplimit != nullptr && !parsedroplimit(rq->droplimit, &rq->droppct, why))
		return false;
	// the conductors' insulation
	if (rq->insulation != nullptr) {
		rq->insulationi = readinsulation(rq->insulation);
		if (rq->insulationi < 0) {
			*why = std::string("unknown insulation: ") + rq->insulation +
			       " (thhn, thwn, thwn-2, xhhw, xhhw-2, xhh, thw, thw-2, thhw, tw, "
			       "rhh, rhw, "
			       "rhw-2, use, use-2, uf, nm-b)";
			return false;
		}
	}
	return true;
}

// conductormetal -- whether --material, when given, is one the code tables conductors of.
static bool conductormetal(const request &rq)
{
	if (rq.material == nullptr)
		return true;
	return rq.mat.index >= 0 && (std::strcmp(MATERIALS[rq.mat.index].name, "copper") == 0 ||
	                             std::strcmp(MATERIALS[rq.mat.index].name, "aluminium") == 0);
}

static bool aluminium(const request &rq)
{
	return rq.material != nullptr && rq.mat.index >= 0 &&
	       std::strcmp(MATERIALS[rq.mat.index].name, "aluminium") == 0;
}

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
	        // the conductors' insulation and the raceway's length
	        {"--insulation", rq.insulation != nullptr, fillcmd, "conduit"},
	        {"--nipple", rq.nipple, fillcmd, "conduit"},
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
	if (rq.cmd != CMDAMPS && rq.cmd != CMDDROP && rq.cmd != CMDCIRCUIT)
		return true;
	const char *word = rq.cmd == CMDAMPS ? "amps" : rq.cmd == CMDDROP ? "drop" : "circuit";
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
		*why = std::string("--material ") + rq.material +
		       ": the conductor tables are for copper and aluminium only";
		*hint = "materials of a conductor: copper, aluminium (aluminum)";
		return false;
	}
	return true;
}

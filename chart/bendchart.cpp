// bendchart.cpp: the press brake chart, from the bending room's figures for each gauge.
#include "chart/bendchart.h"

#include "bending/bend.h"
#include "gauges/systems.h"

// Turns a sheet system's gauge table into rows of text for the press brake chart. The material's K
// class and force factor are looked up once; then each row's die comes from its thickness, and
// radius, force and flange follow from that die. Values stay exact until a cell is formatted, so
// no column inherits another's rounding.
static const char BENDBASIS[] =
        "Inches, 90\u00b0 air bend: die V = 8 T (10 T past 1/2 in) up to the next 1/8; R = "
        "5/32 V; K by Machinery's Handbook; allowance \u03c0/2 (R + K T); deduction 2 (R + T) "
        "\u2212 allowance; tons/ft 575 T\u00d7T/V \u00d7 material factor; flange 0.7 V. "
        "Rules of thumb.";

bool bendchartsystem(int sys)
{
	return sys >= 0 && sys < NSYSTEMS && SYSTEMS[sys].kinds == SHEETKIND;
}

static std::string fix(const exact &v, int places)
{
	std::string s = fixtext(v, places);
	return !s.empty() && s[0] == '+' ? s.substr(1) : s;
}

// Indexes SYSTEMS with sys unchecked, so sys must already be in range, as bendchartsystem tests.
chartsheet bendsheet(const GageTable &t, int sys, const matter &m)
{
	chartsheet s;
	s.name = std::string("bend: ") + SYSTEMS[sys].name;
	bendmatter b = bendof(m, sys);
	std::string what = mattername(m); // said where it is not the system's own
	bool own = what.empty() || what == SYSTEMS[sys].name;
	s.description = std::string(SYSTEMS[sys].description) + (own ? "" : " (" + what + ")") +
	                ": the press brake's figures";
	s.basis = BENDBASIS;
	s.source = std::string(SYSTEMS[sys].name) + ".dat";
	s.marks = false;
	s.headings = {"gauge",     "thickness", "die",     "radius", "K",
	              "allowance", "deduction", "tons/ft", "kN/m",   "flange"};
	for (std::size_t k = 0; k < s.headings.size(); k++)
		s.right.push_back(k >= 1);
	exact ninety = constant("90");
	for (int i = t.count - 1; i >= 0; i--) {
		const GageEntry &e = t.entry[i];
		exact th;
		// Written as a negation so that a NaN size is skipped too.
		if (!(e.size > 0) || e.size > MAXBENDTHICK || !ofdouble(e.size, &th))
			continue;
		// For 0.0598 in: 8 x 0.0598 = 0.4784, up to V = 0.5, giving R = 0.078125 and flange 0.35.
		exact v = dieopening(th);
		exact r = airradius(v);
		bool hask = b.k != KNONE;
		// Without a K class the 0.45 only fills k; the cells that would use it print "-".
		exact k = constant(hask ? classk(b.k) : "0.45");
		std::string tons = "-", kn = "-";
		// Copper has a K but no factor, so only its force columns stay "-".
		if (hask && b.factor[0] != '\0') {
			exact f = tonsperfoot(th, v, constant(b.factor));
			tons = sigtext(f, 4);
			kn = sigtext(knperm(f), 4);
		}
		s.cells.push_back({e.designation, fix(th, 4), fix(v, 4), fix(r, 4),
		                   hask ? classk(b.k) : "-",
		                   hask ? fix(allowance(ninety, r, k, th), 4) : "-",
		                   hask ? fix(deduction(ninety, r, k, th), 4) : "-", tons, kn,
		                   fix(minflange(v), 4)});
		s.sizes.push_back(0); // no mark
	}
	return s;
}

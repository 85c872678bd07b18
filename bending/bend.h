// bend.h: what a press brake operator computes from a sheet's thickness: the bend
// allowance, outside setback and bend deduction of a bend, the standard air-bend die and the
// inside radius it forms, K by material class, the force per foot and the minimum flange.
// Pure: exact rationals in (inches, degrees), exact rationals out; the caller rounds once.
#ifndef BENDING_BEND_H
#define BENDING_BEND_H

#include <string>

#include "gauges/exact.h"
#include "gauges/figures.h"

constexpr double MAXBENDTHICK = 1; // in: past it a sheet is plate, past a brake chart's rules
constexpr double MINK = 0.25;      // the K factors --k takes: an air bend's neutral line
constexpr double MAXK = 0.50;      // lies from a quarter to half the thickness in
constexpr int MAXBENDS = 16;       // bends of one profile

// Machinery's Handbook's three classes of sheet for the bend allowance, and none (a
// density alone says nothing of how the sheet bends).
enum kclass { KSOFT, KMEDIUM, KHARD, KNONE };

// What a sheet's material means to a bend: its K class and what the K line says of it, and
// its factor on the mild-steel force (factor "" when none is published).
struct bendmatter {
	kclass k = KNONE;
	const char *kwhy = "";     // "cold-rolled steel"
	const char *factor = "";   // on the mild-steel force: "1", "1.5", "0.5"; "" for none
	const char *forcewhy = ""; // "60,000 psi steel", "stainless, 1.5 x mild steel"
};

// bendof: what a matter means to a bend; sys, the shipped system (index in SYSTEMS) the
// sheet is from, or -1, decides for the gauge's own weight basis (steel, galvanized).
bendmatter bendof(const matter &m, int sys);

// classk: the K factor of a class (0.35, 0.41, 0.45) as exact decimal text; "" for KNONE.
const char *classk(kclass k);

// dieopening: the standard die for thickness t: 8 t (10 t above 1/2 in) rounded up to the
// next 1/8 in; an exact multiple stays.
exact dieopening(const exact &t);

// dierule: what dieopening's rule was for t: "8 x thickness" or "10 x thickness".
const char *dierule(const exact &t);

// airradius: the inside radius an air bend forms on a die of opening v: 5/32 v.
exact airradius(const exact &v);

// tanhalf: tan(a/2) of an angle a in degrees, 0 < a < 180, to 15 decimals (exactly 1 for
// 90): the one figure that is not a rational of the inputs.
exact tanhalf(const exact &a);

// allowance: the length of the neutral line in a bend through a degrees, inside radius r,
// thickness t, K factor k: pi/180 a (r + k t). Any angle, 180 and past included.
exact allowance(const exact &a, const exact &r, const exact &k, const exact &t);

// setback: the outside setback (r + t) tan(a/2), 0 < a < 180.
exact setback(const exact &a, const exact &r, const exact &t);

// deduction: 2 setback - allowance.
exact deduction(const exact &a, const exact &r, const exact &k, const exact &t);

// tonsperfoot: the air-bend force, US tons per foot of bend: 575 t^2 / v times factor.
exact tonsperfoot(const exact &t, const exact &v, const exact &factor);

// kNperm: a force in US tons per foot as kN per metre.
exact knperm(const exact &tonsft);

// minflange: the shortest flange a die of opening v holds: 0.7 v.
exact minflange(const exact &v);

// angletext: an angle as typed ("90", "120.5", "90deg") read into *a, in degrees; false
// for a text that is no plain decimal number of degrees.
bool angletext(const char *text, exact *a);

#endif

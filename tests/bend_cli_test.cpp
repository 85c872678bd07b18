// bend_cli_test.cpp: bend end to end: sheets by designation, system and thickness, angles
// and profiles, each option and material class, -t, --mm, standard input and the errors,
// with its figures checked against the bending rules computed here on their own.
#include <cmath>
#include <cstdio>

#include "clirun.h"

// The issue's own answers on the shipped GAGE.DAT.
#define BEND16HEAD "BEND OF SHEET GAGE 16ga (GAGE.DAT, 0.0598 in), 90 degrees\n"
#define BEND16                                                                                     \
	"  die             0.5000 in V     (8 x thickness, up to the next 1/8 in)\n"               \
	"  inside radius   0.0781 in   1.984 mm   (5/32 of the die, air bend)\n"                   \
	"  K factor        0.45            (Machinery's Handbook: cold-rolled steel)\n"            \
	"  allowance       0.1650 in   4.191 mm\n"                                                 \
	"  setback         0.1379 in   3.503 mm\n"                                                 \
	"  deduction       0.1109 in   2.816 mm\n"                                                 \
	"  force           4.112 tons per foot   120.0 kN/m   (575 T^2 / V, 60,000 psi steel)\n"   \
	"  minimum flange  0.3500 in   8.890 mm   (about 0.7 of the die)\n"

TEST(Bend, TheIssuesExamples)
{
	gagerun r = shippedrun({"bend", "16ga"});
	check(r, BEND16HEAD BEND16, "", 0);
	// The flat length shows that deductions are added before rounding: 4 - 2 x 0.110861 is
	// 3.778278, printed 3.7783, while two rounded deductions of 0.1109 would give 3.7782.
	r = shippedrun({"bend", "16ga", "1in", "90", "2in", "90", "1in"});
	check(r,
	      BEND16HEAD BEND16
	      "  flat length     3.7783 in   95.968 mm   (4 in of legs less 2 deductions)\n",
	      "", 0);
}

// The Handbook's 60 degree example (T = 1/8, R = 5/8, K = 0.64 / (pi/2)) through the
// command: 0.7078 in by the K form, 0.707 in the Handbook's rounding of pi/2.
TEST(Bend, HandbookExample)
{
	// The Handbook's factor already includes pi/2, so K is 0.64 / 1.5708 = 0.40744. Then 60
	// degrees is 1.0472 radians, times (0.625 + 0.40744 x 0.125) = 0.67593, which gives 0.7078.
	gagerun r = shippedrun({"bend", "0.125", "60", "--radius", "0.625", "--k", "0.40744"});
	EXPECT_NE(std::string::npos, r.out.find("  allowance       0.7078 in   17.979 mm\n"))
	        << r.out;
	// The note must change with the source of the radius: "as given" shows that --radius took the
	// place of 5/32 of the die.
	EXPECT_NE(std::string::npos,
	          r.out.find("inside radius   0.6250 in   15.875 mm   (as given)"));
	EXPECT_EQ(0, r.status);
}

// The rules of bending's survey, computed here in long double, apart from the program's exact
// arithmetic: the die, the air-bend radius, the allowance, setback and deduction, the force.
struct rulefigs {
	// All in inches except tons, which is per foot of bend. Nothing here is rounded; that is left
	// to fmt, so sums of several bends stay exact enough.
	long double v, r, ba, ossb, bd, tons, flange;
};

// Takes the thickness in inches, the angle bent through in degrees, K, and the material's factor
// on the force. The angle must be below 180, where the tangent of its half has no value.
static rulefigs byrule(long double t, long double a, long double k, long double factor)
{
	rulefigs f{};
	// Ten times the thickness above half an inch, eight up to and including it. The thickest sheet
	// tried here is 0.2391 in, so the expected text below can say 8 throughout.
	long double times = t > 0.5L ? 10 : 8;
	// Up to the next eighth: 0.4784 / 0.125 is 3.83, so 4 eighths. The small amount taken off
	// keeps a thickness that lands on an eighth, as 8 x 0.125 = 1, from being pushed up a step by
	// a rounding error in binary.
	f.v = std::ceil(times * t / 0.125L - 1e-12L) * 0.125L;
	// Multiplied before it is divided, so this is long double arithmetic; written as 5 / 32 first
	// it would be integer division and give 0.
	f.r = f.v * 5 / 32;
	long double pi = std::acos(-1.0L);
	// The length of the arc at K times the thickness out from the inside face, with the angle in
	// radians.
	f.ba = pi / 180 * a * (f.r + k * t);
	// From the tangent point to the corner where the outside faces would meet. At 90 degrees the
	// tangent is 1 and this is simply radius plus thickness.
	f.ossb = (f.r + t) * std::tan(a / 2 * pi / 180);
	// What the two outside legs count twice, less the metal really in the bend; a flat blank is
	// the legs less this.
	f.bd = 2 * f.ossb - f.ba;
	// For 0.0598 over a 0.5 in die: 575 x 0.003576 / 0.5 = 4.112. The factor is 1.5 for stainless
	// and 0.5 for soft aluminium.
	f.tons = 575 * t * t / f.v * factor;
	f.flange = 0.7L * f.v;
	return f;
}

// fmt -- v printed by form, half up as the program rounds: a tie (0.7875 in is 20.0025 mm,
// held just below in binary) goes up.
static std::string fmt(const char *form, long double v)
{
	char buf[64];
	// The amount added is far below the last printed place, so it changes only ties. The form must
	// hold one conversion, and it must be an L one, as the argument is long double.
	std::snprintf(buf, sizeof buf, form, v + 1e-12L);
	return buf;
}

// Four significant figures for values from 1 up: 4.112, 32.90, 120.0.
static std::string sig4(long double v)
{
	int digits = v >= 1000 ? 0 : v >= 100 ? 1 : v >= 10 ? 2 : 3;
	char form[16];
	// The doubled percent sign leaves one in the result, so 3 digits makes the form "%.3Lf" for
	// fmt.
	std::snprintf(form, sizeof form, "%%.%dLf", digits);
	return fmt(form, v);
}

// The inch and millimetre columns as bend prints them, three blanks between. The millimetres are
// worked from the value passed in, not from its four printed decimals.
static std::string pair(long double in)
{
	return fmt("%.4Lf in   ", in) + fmt("%.3Lf mm", in * 25.4L);
}

TEST(Bend, FiguresFollowTheRules)
{
	// The thickness is repeated here by hand, so a wrong table entry shows as a wrong figure.
	// Aluminium 16 has nine decimals because the figures are worked from the full thickness, not
	// from the four printed.
	static const struct {
		const char *sys;
		const char *gauge;
		long double t, k, factor;
		const char *tonswhy; // the force line's basis
	} SHEETS[] = {
	        {"msg", "10", 0.1345L, 0.45L, 1, "(575 T^2 / V, 60,000 psi steel)"},
	        {"msg", "16", 0.0598L, 0.45L, 1, "(575 T^2 / V, 60,000 psi steel)"},
	        {"msg", "24", 0.0239L, 0.45L, 1, "(575 T^2 / V, 60,000 psi steel)"},
	        {"msg", "3", 0.2391L, 0.45L, 1, "(575 T^2 / V, 60,000 psi steel)"},
	        {"galvanized", "20", 0.0396L, 0.45L, 1, "(575 T^2 / V, 60,000 psi steel)"},
	        {"stainless", "10", 0.1406L, 0.45L, 1.5L, "(575 T^2 / V x 1.5, stainless)"},
	        {"stainless", "28", 0.0156L, 0.45L, 1.5L, "(575 T^2 / V x 1.5, stainless)"},
	        {"aluminium", "16", 0.050820705L, 0.41L, 0.5L,
	         "(575 T^2 / V x 0.5, soft aluminium)"},
	};
	// They run from shallow to nearly closed, with one that is not whole. At 170 the tangent of 85
	// degrees is 11.43, so an error in radius or thickness is enlarged in the setback.
	static const char *const ANGLES[] = {"30", "45", "90", "120.5", "135", "170"};
	for (const auto &s : SHEETS)
		for (const char *angle : ANGLES) {
			SCOPED_TRACE(std::string(s.sys) + " " + s.gauge + " at " + angle);
			// The angle is read from the same string the program is given, so the two cannot drift
			// apart.
			rulefigs f = byrule(s.t, std::strtold(angle, nullptr), s.k, s.factor);
			gagerun r = shippedrun({"bend", std::string(s.gauge) + s.sys, angle});
			ASSERT_EQ(0, r.status) << r.err;
			// The die and radius rules are mild steel's, and the output says so for other metals.
			// A factor of 1 stands for steel here, galvanized included.
			std::string rule = s.factor == 1 ? "" : ", mild steel's rule";
			std::string want = "  die             " + fmt("%.4Lf in V", f.v);
			want += "     (8 x thickness, up to the next 1/8 in" + rule + ")\n";
			want += "  inside radius   " + pair(f.r);
			want += "   (5/32 of the die, air bend" + rule + ")\n";
			EXPECT_NE(std::string::npos, r.out.find(want)) << r.out;
			// One string for three lines, so their order and the absence of anything between them
			// are checked too.
			EXPECT_NE(std::string::npos,
			          r.out.find("  allowance       " + pair(f.ba) + "\n" +
			                     "  setback         " + pair(f.ossb) + "\n" +
			                     "  deduction       " + pair(f.bd) + "\n"))
			        << r.out;
			// 29.18781 turns short tons per foot into kN/m: 8.896443 kN a ton over 0.3048 m. The
			// unrounded tons are converted, 4.11245 giving 120.0.
			EXPECT_NE(std::string::npos,
			          r.out.find("  force           " + sig4(f.tons) +
			                     " tons per foot   " + sig4(f.tons * 29.18781L) +
			                     " kN/m   " + s.tonswhy + "\n"))
			        << r.out;
			EXPECT_NE(std::string::npos,
			          r.out.find("  minimum flange  " + pair(f.flange) +
			                     "   (about 0.7 of"))
			        << r.out;
			// -t: the deduction alone
			r = shippedrun({"-t", "bend", std::string(s.gauge) + s.sys, angle});
			// The whole output is compared, so -t must print this one line and nothing else.
			EXPECT_EQ(fmt("%.4Lf\n", f.bd), r.out);
		}
}

// Profiles of one to four bends: the flat length, the legs less one deduction a bend, each
// bend its own angle, computed here by the rules.
TEST(Bend, FlatLengthsFollowTheRules)
{
	// A profile has one leg more than it has angles. Legs are given again in inches, so 25mm is
	// entered as 25 / 25.4.
	static const struct {
		std::vector<std::string> profile; // after the sheet, 16 msg
		std::vector<long double> legs, angles;
	} CASES[] = {
	        {{"2in", "90", "3in"}, {2, 3}, {90}},
	        {{"1in", "90", "2in", "90", "1in"}, {1, 2, 1}, {90, 90}},
	        {{"1in", "45", "2-1/2in", "135", "1.5in"}, {1, 2.5L, 1.5L}, {45, 135}},
	        {{"25mm", "90", "50mm", "60", "50mm", "90", "25mm"},
	         {25 / 25.4L, 50 / 25.4L, 50 / 25.4L, 25 / 25.4L},
	         {90, 60, 90}},
	        {{"1in", "90", "1in", "90", "1in", "90", "1in", "90", "1in"},
	         {1, 1, 1, 1, 1},
	         {90, 90, 90, 90}},
	};
	for (const auto &c : CASES) {
		std::vector<std::string> args = {"-t", "bend", "16msg"};
		args.insert(args.end(), c.profile.begin(), c.profile.end());
		SCOPED_TRACE(argline(args));
		long double flat = 0;
		for (long double l : c.legs)
			flat += l;
		// Each bend takes off its own deduction: 2 in, 90, 3 in is 5 - 0.1109 = 4.8891.
		for (long double a : c.angles)
			flat -= byrule(0.0598L, a, 0.45L, 1).bd;
		gagerun r = shippedrun(args);
		check(r, fmt("%.4Lf\n", flat), "", 0);
		// The legs carry their own units, so --mm changes only how the result is printed, and the
		// same flat length serves for both.
		args.insert(args.begin(), "--mm");
		r = shippedrun(args);
		check(r, fmt("%.3Lf\n", flat * 25.4L), "", 0);
	}
}

// A density names no metal, so K has to be given and there is no force line at all. K 0.40 makes
// the allowance 1.5708 x 0.102045 = 0.1603 and the deduction 0.1156; die, radius and setback do
// not depend on K and match BEND16.
#define DENSITYK                                                                                   \
	"BEND OF SHEET GAGE 16ga (GAGE.DAT, 7.9 g/cm3, 0.0598 in), 90 degrees\n"                   \
	"  die             0.5000 in V     (8 x thickness, up to the next 1/8 in)\n"               \
	"  inside radius   0.0781 in   1.984 mm   (5/32 of the die, air bend)\n"                   \
	"  K factor        0.40            (as given)\n"                                           \
	"  allowance       0.1603 in   4.071 mm\n"                                                 \
	"  setback         0.1379 in   3.503 mm\n"                                                 \
	"  deduction       0.1156 in   2.935 mm\n"                                                 \
	"  minimum flange  0.3500 in   8.890 mm   (about 0.7 of the die)\n"

// Copper has a K of its own but no force factor, so the force line stays and says why it has no
// figure, unlike DENSITYK, which leaves it out.
#define COPPER16                                                                                   \
	"BEND OF SHEET GAGE 16ga (GAGE.DAT, C110 copper, 0.0598 in), 90 degrees\n"                 \
	"  die             0.5000 in V     (8 x thickness, up to the next 1/8 in, mild steel's "   \
	"rule)\n"                                                                                  \
	"  inside radius   0.0781 in   1.984 mm   (5/32 of the die, air bend, mild steel's "       \
	"rule)\n"                                                                                  \
	"  K factor        0.35            (Machinery's Handbook: soft copper)\n"                  \
	"  allowance       0.1556 in   3.952 mm\n"                                                 \
	"  setback         0.1379 in   3.503 mm\n"                                                 \
	"  deduction       0.1203 in   3.054 mm\n"                                                 \
	"  force           none published for C110 copper: no material factor on the mild-steel "  \
	"rule\n"                                                                                   \
	"  minimum flange  0.3500 in   8.890 mm   (about 0.7 of the die)\n"

// 4.112 tons per foot over 8 ft, 120.0 kN/m over 2.4384 m: after the force, before the flange
static const std::string BEND16TOTAL =
        std::string(BEND16HEAD BEND16)
                .insert(std::string(BEND16HEAD BEND16).find("  minimum flange"),
                        "  total force     32.90 tons   292.7 kN   (over 8 ft of bend)\n");

// Runs gives every row the shipped table, so nullptr and "" in the second column come to the same.
// Two rows mark the limits for a short leg: 0.1 in is under the 0.1379 in setback and is refused,
// while 0.25 in clears that but not the 0.3500 in flange, so it is answered, 2.25 - 0.1109 =
// 2.1391, with a warning.
static const clicase BENDRUNS[] = {
        // the sheet: a designation, a system, a kind and its system, --sheet, a thickness
        {{"bend", "16", "ga"}, "", "", "", "", 0}, // filled below: the same as 16ga
        {{"-t", "bend", "16"}, nullptr, "", "0.1109\n", "", 0},
        {{"-t", "bend", "16", "ga", "galv"}, nullptr, "", "0.1240\n", "", 0},
        {{"-t", "bend", "sheet", "galv", "16"}, nullptr, "", "0.1240\n", "", 0},
        {{"-t", "--sheet", "galvanized", "bend", "16"}, nullptr, "", "0.1240\n", "", 0},
        {{"-t", "bend", "sheet", "16"}, nullptr, "", "0.1109\n", "", 0},
        {{"-t", "bend", "16 ga ss"}, nullptr, "", "0.1144\n", "", 0},
        {{"-t", "bend", "0.0598"}, nullptr, "", "0.1109\n", "", 0},
        {{"-t", "bend", "0.0598in"}, nullptr, "", "0.1109\n", "", 0},
        {{"-t", "bend", "1/16\""}, nullptr, "", "0.1144\n", "", 0},
        {{"-t", "bend", "1/8", "in"}, nullptr, "", "0.2287\n", "", 0},
        {{"-t", "--mm", "bend", "1.519"}, nullptr, "", "2.816\n", "", 0}, // 0.0598 in, in mm
        {{"-t", "bend", "16ga", "90deg"}, nullptr, "", "0.1109\n", "", 0},
        // the options
        {{"-t", "bend", "16ga", "--die", "0.75in"}, nullptr, "", "0.1276\n", "", 0},
        {{"-t", "bend", "16ga", "--radius", "1/8"}, nullptr, "", "0.1310\n", "", 0},
        {{"-t", "--mm", "bend", "16ga", "--radius", "3"}, nullptr, "", "3.252\n", "", 0},
        {{"-t", "bend", "16ga", "--k", "0.33"}, nullptr, "", "0.1221\n", "", 0},
        // grades and materials: K and force by class
        {{"-t", "bend", "16ga", "--material", "5052"}, nullptr, "", "0.1146\n", "", 0},
        {{"-t", "bend", "16", "ga", "304", "stainless"}, nullptr, "", "0.1144\n", "", 0},
        {{"-t", "bend", "16ga", "--material", "7.9", "--k", "0.40"},
         nullptr,
         "",
         "0.1156\n",
         "",
         0},
        {{"bend", "16ga", "--material", "7.9", "--k", "0.40"}, "", "", DENSITYK, "", 0},
        {{"bend", "16ga", "--material", "C110"}, "", "", COPPER16, "", 0},
        {{"bend", "16ga", "--length", "8ft"}, "", "", BEND16TOTAL, "", 0},
        // the force by material: heat-treated aluminium 1.0, brass 0.5 (and K 0.35)
        {{"-t", "bend", "16ga", "--material", "6061"}, nullptr, "", "0.1146\n", "", 0},
        {{"-t", "bend", "16ga", "--material", "brass"}, nullptr, "", "0.1203\n", "", 0},
        // more than four bends, each its own angle
        {{"-t", "bend", "16ga", "1in", "90", "1in", "45", "1in", "90", "1in", "30", "1in", "90",
          "1in"},
         nullptr,
         "",
         "5.6167\n",
         "",
         0},
        // the errors
        {{"bend", "16ga", "1in", "90", "1in", "90", "1in", "90", "1in", "90",
          "1in",  "90",   "1in", "90", "1in", "90", "1in", "90", "1in", "90",
          "1in",  "90",   "1in", "90", "1in", "90", "1in", "90", "1in", "90",
          "1in",  "90",   "1in", "90", "1in", "90", "1in"},
         nullptr,
         "",
         "",
         usage("at most 16 bends a profile"),
         2},
        {{"bend", "16ga", "--die", "0"},
         nullptr,
         "",
         "",
         usage("--die 0: must be more than zero"),
         2},
        {{"bend", "16ga", "0"},
         nullptr,
         "",
         "",
         usage("angle 0: a bend is more than 0 and less than 180 degrees (the angle bent "
               "through)"),
         2},
        {{"bend", "16ga", "180"},
         nullptr,
         "",
         "",
         usage("angle 180: a bend is more than 0 and less than 180 degrees (the angle bent "
               "through)"),
         2},
        {{"bend", "16ga", "-5"},
         nullptr,
         "",
         "",
         usage("angle -5: a bend is more than 0 and less than 180 degrees (the angle bent "
               "through)"),
         2},
        {{"bend", "16ga", "ninety"},
         nullptr,
         "",
         "",
         usage("\"ninety\": not an angle (degrees bent through, as 90)"),
         2},
        {{"bend", "16ga", "--k", "0.6"},
         nullptr,
         "",
         "",
         usage("--k 0.6: a K factor is from 0.25 to 0.50"),
         2},
        {{"bend", "16ga", "--k", "0.2"},
         nullptr,
         "",
         "",
         usage("--k 0.2: a K factor is from 0.25 to 0.50"),
         2},
        {{"bend", "16ga", "--radius", "0"},
         nullptr,
         "",
         "",
         usage("--radius 0: must be more than zero"),
         2},
        {{"bend", "16ga", "--radius", "-1in"},
         nullptr,
         "",
         "",
         usage("--radius -1in: must be more than zero"),
         2},
        {{"bend", "16ga", "1", "90", "2in"},
         nullptr,
         "",
         "",
         usage("\"1\": a leg needs its unit (1in, 25mm); a bare number is an angle"),
         2},
        {{"bend", "16ga", "1in", "90"},
         nullptr,
         "",
         "",
         usage("a profile is LEG ANGLE LEG [ANGLE LEG]..., a leg at each end: 2 words after "
               "the sheet"),
         2},
        {{"bend", "16ga", "--material", "7.9"},
         nullptr,
         "",
         "",
         usage("--material 7.9: a density alone has no K class; give --k (0.25 to 0.50)"),
         2},
        {{"bend"},
         nullptr,
         "",
         "",
         usage("bend needs a sheet: a designation (16ga, 16 ga galv) or a thickness (1/8in), or "
               "- to read questions from standard input"),
         2},
        {{"size", "16", "--radius", "1in"},
         nullptr,
         "",
         "",
         usage("--radius is an option of bend only"),
         2},
        {{"bend", "1.25in"},
         nullptr,
         "",
         "",
         "gage: SHEET 1.25in (steel, 1.2500 in): thicker than 1 in, plate past a press brake "
         "chart's rules\n",
         1},
        {{"bend", "16ga", "0.1in", "90", "2in"},
         nullptr,
         "",
         "",
         "gage: SHEET GAGE 16ga (GAGE.DAT, 0.0598 in): leg 1 (0.1in) is shorter than the "
         "setbacks of its bends (0.1379 in): it cannot be formed\n",
         1},
        {{"bend", "99ga"}, nullptr, "", "", "gage: SHEET GAGE 99ga NOT FOUND\n", 1},
        // a short leg: a warning, and the answer
        {{"-t", "bend", "16ga", "0.25in", "90", "2in"},
         nullptr,
         "",
         "2.1391\n",
         "gage: warning: leg 1 (0.25in) is shorter than the minimum flange of its die (0.3500 "
         "in)\n",
         0},
        // standard input: one question a line, -t a line each, errors by line
        {{"-t", "bend", "-"},
         nullptr,
         "16ga 90\n16ga 1in 90 2in\n16ga 200\n\n16 ga galv\n",
         "0.1109\n2.8891\n\n\n0.1240\n",
         "gage: stdin:3: angle 200: a bend is more than 0 and less than 180 degrees (the angle "
         "bent through)\n"
         "gage: stdin:4: bend needs a sheet: a designation (16ga, 16 ga galv) or a thickness "
         "(1/8in)\n",
         1},
};

TEST(Bend, Runs)
{
	// Read once, and static so that the text outlives every pointer taken from it by c_str() in
	// the loop.
	static const std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	for (const auto &c : BENDRUNS) {
		SCOPED_TRACE(argline(c.args) + " input=" + c.in);
		gageopts o = optsfor(dat.c_str());
		o.args = c.args;
		o.input = c.in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		std::string want = c.out;
		// Only the first row has this shape; a new three-word row with 16 second would get this
		// text too. The size is tested first because {"bend"} has no second word. The heading
		// keeps the blank as typed, and the rest equals 16ga.
		if (c.args.size() == 3 && c.args[1] == "16") // "16 ga": as 16ga
			want = "BEND OF SHEET GAGE 16 ga (GAGE.DAT, 0.0598 in), 90 "
			       "degrees\n" BEND16;
		check(r, want, c.err, c.status);
	}
}

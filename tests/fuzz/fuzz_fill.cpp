// fuzz_fill.cpp: the fill tables' reader on arbitrary text, and the readers of conduit and
// box questions (conductor groups, trade sizes, insulation words, box items, boxes and
// volumes) on arbitrary words, with every answer they lead to worked out.
// sample input: a byte choosing the reader, then the text, "emt 1 1/4 3x12 thwn".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gage/fill.h"
#include "wiring/conductors.h"
#include "wiring/fill.h"

// std::abort works in any build, where assert would vanish under NDEBUG, so a broken rule stops
// the fuzzer on the input that broke it.
static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// A few rows of each table, enough for every path of the readers.
static const char *const TEXTS[NFILLFILES] = {
        "raceway\ttrade_size\tmetric\tid_in\tarea_in2\tpct60_in2\tpct53_in2\tpct31_in2\tpct40_in2\n"
        "EMT\t1/2\t16\t0.622\t0.304\t0.182\t0.161\t0.094\t0.122\n"
        "EMT\t3/4\t21\t0.824\t0.533\t0.320\t0.283\t0.165\t0.213\n"
        "EMT\t1-1/4\t35\t1.380\t1.496\t0.897\t0.793\t0.464\t0.598\n"
        "RMC\t4\t103\t4.050\t12.882\t7.729\t6.828\t3.994\t5.153\n",
        "insulation\tsize\tarea_in2\tdiameter_in\tstatus\n"
        "THHN, THWN, THWN-2\t12\t0.0133\t0.130\tconfirmed\n"
        "THHN, THWN, THWN-2\t250\t0.3970\t0.711\tconfirmed\n"
        "RHH, RHW, RHW-2 (with outer covering)\t12\t0.0353\t0.212\tconfirmed\n"
        "XHHW, XHHW-2, XHH\t1500\t2.0156\t1.602\tdisputed\n",
        "condition\tpercent\n1 conductor or cable\t53\n2 conductors or cables\t31\n"
        "over 2 conductors or cables\t40\nnipple <= 24 in.\t60\n",
        "size\tin3\n14\t2.00\n12\t2.25\n6\t5.00\n",
        "type\ttrade_size_in\tin3\nsquare\t4 x 1-1/2\t21.0\ndevice\t3 x 2 x 3-1/2\t18.0\n"
        "FD single cover\tmin. 2-3/8 depth\t18.0\n",
};
static const char CONDUCTORS[] =
        "size\tstranding\tcmil\tstrands\tstrand_dia_in\toverall_dia_in\tarea_in2\t"
        "r75_cu_uncoated\tr75_cu_coated\tr75_al\n"
        "12\tsolid\t6530\t1\t-\t0.081\t0.005\t1.93\t2.01\t3.18\n"
        "12\tstranded\t6530\t7\t0.030\t0.092\t0.006\t1.98\t2.05\t3.25\n"
        "250\tstranded\t250000\t37\t0.082\t0.575\t0.260\t0.0515\t0.0535\t0.0847\n";

// Entry f of TEXTS is read as fillfile f, so the texts must stand in the order of that enum. All
// of them fill the same ft, and the first refusal ends the load.
static bool tables(filltables *ft, conductortables *ct)
{
	std::string why;
	for (int f = 0; f < NFILLFILES; f++)
		if (!readfill(static_cast<fillfile>(f), TEXTS[f], ft, &why))
			return false;
	return readtab(TABCONDUCTORS, CONDUCTORS, ct, &why);
}

static void conduit(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
                    bool anywhere)
{
	conduitq q;
	std::string why;
	// A status of 1 or 2 is a refusal and must come with a reason; q is looked at only after
	// READOK.
	int st = readconduit(ft, ct, w, anywhere, 0, &q, &why);
	check(st == READOK || st == 1 || st == 2);
	if (st != READOK) {
		check(!why.empty());
		return;
	}
	check(!q.groups.empty());
	// Only the upper bound is checked: a negative trade names no entry of ft.trades, and the
	// mostof step below is then skipped.
	check(q.trade < static_cast<int>(ft.trades.size()));
	exact total(0), area;
	long n = 0;
	for (const group &g : q.groups) {
		check(g.count >= 1 && g.count <= 9999);
		check(!groupname(g).empty());
		std::string text;
		const insulatedrow *row;
		// A question that was read well may still have a group whose area can't be found. That
		// needs a reason too, and ends the run because the total would be incomplete.
		if (!conductorarea(ft, ct, g, &area, &text, &row, &why)) {
			check(!why.empty());
			return;
		}
		check(!isneg(area) && !text.empty());
		// With an area of 0.0133, a group of 3 adds 0.0399 to total and 3 to n.
		total += area * g.count;
		n += g.count;
	}
	// The condition follows from the conductors of all groups together: groups of 1 and 2 count as
	// 3.
	fillcond c = fillfor(n, anywhere);
	int k = smallesttrade(ft, q.r, total, c);
	// A negative k means no trade size was found; a total exactly equal to the allowed area still
	// fits.
	check(k < 0 || compare(total, ft.trades[static_cast<std::size_t>(k)].allowed[c]) <= 0);
	// Here area is still that of the last group in the loop. A zero area is kept out, since no
	// finite count would fill the conduit.
	if (q.trade >= 0 && !iszero(area)) {
		fillcond at;
		long most = mostof(ft, q.trade, area, anywhere, &at);
		check(most >= 0);
	}
}

static void box(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w)
{
	boxq q;
	std::string why;
	int st = readbox(ft, ct, w, &q, &why);
	check(st == READOK || st == 1 || st == 2);
	if (st != READOK) {
		check(!why.empty());
		return;
	}
	check(!q.conductors.empty() && !q.said.empty());
	check(q.box < static_cast<int>(ft.boxes.size()));
	std::vector<boxline> lines;
	exact in3;
	// The volume summed here is then looked up in each box kind; those results are dropped, so
	// that loop only exercises the search.
	boxfill(ft, q, &lines, &in3);
	check(!lines.empty() && !isneg(in3));
	for (const boxline &l : lines)
		check(l.size != nullptr && !isneg(l.allowances));
	for (int k = 0; k < NBOXKINDS; k++)
		smallestbox(ft, static_cast<boxkind>(k), in3);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < 1)
		return 0;
	std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
	// Low modes feed a table reader, 5 and 6 ask about conduit (6 with anywhere set), and 7 asks
	// about a box; a first byte of 13 gives 5. A sixth fill file would take mode 5 away from
	// conduit.
	unsigned mode = data[0] % 8;
	if (mode < NFILLFILES) {
		// A fresh table for each input keeps arbitrary text out of the shared ones below.
		filltables t;
		std::string why;
		if (!readfill(static_cast<fillfile>(mode), text, &t, &why))
			check(!why.empty());
		return 0;
	}
	static filltables ft;
	static conductortables ct;
	// Loaded once, on the first input that asks a question; ft and ct must be declared before this
	// line, which fills them.
	static const bool ok = tables(&ft, &ct);
	check(ok);
	std::vector<std::string> words = splitwords({text});
	if (mode == 5 || mode == 6)
		conduit(ft, ct, fillwords(words, CMDCONDUIT), mode == 6);
	else
		box(ft, ct, fillwords(words, CMDBOX));
	return 0;
}

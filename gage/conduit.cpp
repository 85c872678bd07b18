// conduit, whether conductors fit a raceway: their areas summed from the code's tables
// (Chapter 9 Tables 4 and 5, bare ones Table 8) against the raceway's allowed area. sample:
//   $ gage conduit emt 3x12 4x10 8x8 thwn
//   CONDUIT FILL 3 x 12 AWG THWN, 4 x 10 AWG THWN, 8 x 8 AWG THWN = 0.4171 in2 (269.1 mm2), ...
//     smallest EMT    1-1/4 (27.9 % of 1.496 in2)
#include <string>
#include <vector>

#include "gage/commands.h"
#include "gage/fill.h"
#include "gage/output.h"
#include "wiring/insulation.h"

constexpr std::size_t LABELWIDTH = 16; // "smallest LFNC-A" and a space
constexpr int IN2PLACES = 4;           // a sum of areas, in2
constexpr int MM2PLACES = 1;           // mm2
constexpr int PCTPLACES = 1;           // how full, per cent

// plain -- a non-negative value to places decimals, half up.
static std::string plain(const exact &a, int places)
{
	return fixtext(a, places).substr(1);
}

static std::string mm2(const exact &in2)
{
	return plain(mul(in2, constant(MM2PERIN2)), MM2PLACES) + " mm2";
}

// sumtext -- a sum of areas: in2 first, or with --mm mm2 first.
static std::string sumtext(const exact &in2, bool mm)
{
	std::string i = plain(in2, IN2PLACES) + " in2";
	return mm ? mm2(in2) + " (" + i + ")" : i + " (" + mm2(in2) + ")";
}

// tabletext -- a figure of the table: as it writes it in in2, or in mm2 worked out from it.
static std::string tabletext(const std::string &text, const exact &in2, bool mm)
{
	return mm ? mm2(in2) : text + " in2";
}

static std::string percent(const exact &part, const exact &whole)
{
	return plain(quot(mul(part, constant("100")), whole), PCTPLACES);
}

// tradename -- a trade size as the table writes it; with --mm its metric designator first.
static std::string tradename(const tradesize &t, bool mm)
{
	return mm ? t.metric + " (" + t.size + ")" : t.size;
}

// sizename -- a group's conductor without its count: "12 AWG THHN", "6 AWG bare".
static std::string sizename(const group &g)
{
	std::string s = groupname(g);
	return s.substr(s.find(" x ") + 3);
}

static std::string notes(const std::vector<const insulatedrow *> &disputed,
                         const std::vector<group> &groups)
{
	std::string s;
	for (std::size_t i = 0; i < disputed.size(); i++)
		if (disputed[i] != nullptr && disputed[i]->disputed)
			s += "  " + column("note", LABELWIDTH, false) + sizename(groups[i]) +
			     ": the table's sources differ on its area; " + disputed[i]->areatext +
			     " in2 used\n";
	return s;
}

// most -- how many conductors of one size a trade size holds.
static int most(const request &rq, const filltables &ft, const conduitq &q, const exact &area,
                const std::string &areatext, const std::string &notelines)
{
	const tradesize &t = ft.trades[static_cast<std::size_t>(q.trade)];
	fillcond at;
	long n = mostof(ft, q.trade, area, rq.nipple, &at);
	if (rq.terse) {
		out(std::to_string(n) + "\n");
		return 0;
	}
	std::string of = sizename(q.groups[0]);
	std::string what =
	        n > 0 ? "at most " + std::to_string(n) + " x " + of : "no " + of + " fits";
	out(tradename(t, rq.mm) + " " + RACEWAYNAMES[t.r] + ": " + what + " (" +
	    tabletext(t.allowedtext[at], t.allowed[at], rq.mm) + " at " +
	    std::to_string(ft.percent[at]) + " %; " + tabletext(areatext, area, rq.mm) +
	    " each)\n" + notelines);
	return 0;
}

static int askconduit(const request &rq, const filltables &ft, const conductortables &ct,
                      const std::vector<std::string> &words, std::string *why)
{
	if (rq.insulation != nullptr && cable(static_cast<insulation>(rq.insulationi))) {
		*why = std::string("--insulation ") + INSULATIONNAMES[rq.insulationi] +
		       ": a cable; the code's tables give its conductors no area (a cable counts "
		       "at its own outside area)";
		return 2;
	}
	conduitq q;
	// THHN, the usual building wire, where neither a word nor --insulation says
	int ins = rq.insulation != nullptr ? rq.insulationi : INSTHHN;
	int st = readconduit(ft, ct, fillwords(words, CMDCONDUIT), rq.anyorder, ins, &q, why);
	if (st != READOK)
		return st;
	exact total(0);
	long n = 0;
	std::string names, areatext;
	std::vector<const insulatedrow *> rows;
	exact area;
	for (const group &g : q.groups) {
		const insulatedrow *row;
		if (!conductorarea(ft, ct, g, &area, &areatext, &row, why))
			return 1;
		rows.push_back(row);
		total += area * g.count;
		n += g.count;
		names += (names.empty() ? "" : ", ") + groupname(g);
	}
	std::string notelines = rq.terse ? "" : notes(rows, q.groups);
	if (q.most)
		return most(rq, ft, q, area, areatext, notelines);
	fillcond c = fillfor(n, rq.nipple);
	std::string race = RACEWAYNAMES[q.r];
	std::string head = "CONDUIT FILL " + names + " = " + sumtext(total, rq.mm) + ", " +
	                   std::to_string(n) + (n == 1 ? " conductor" : " conductors") +
	                   ", at most " + std::to_string(ft.percent[c]) + " %" +
	                   (rq.nipple ? " (a nipple of 24 in or less)" : "") + "\n";
	if (q.trade >= 0) {
		const tradesize &t = ft.trades[static_cast<std::size_t>(q.trade)];
		std::string full = percent(total, t.area);
		if (rq.terse) {
			out(full + "\n");
			return 0;
		}
		bool within = compare(total, t.allowed[c]) <= 0;
		out(head + "  " + tradename(t, rq.mm) + " " + race + ": " +
		    (rq.mm ? mm2(total) : plain(total, IN2PLACES) + " in2") + " of " +
		    tabletext(t.areatext, t.area, rq.mm) + ", " + full + " %, " +
		    (within ? "within " : "over ") + std::to_string(ft.percent[c]) + " %\n" +
		    notelines);
		return 0;
	}
	int k = smallesttrade(ft, q.r, total, c);
	if (k < 0) {
		int big = largesttrade(ft, q.r);
		if (big < 0) {
			*why = race + ": the raceway table has no trade size of it";
			return 1;
		}
		const tradesize &t = ft.trades[static_cast<std::size_t>(big)];
		std::string allows = tabletext(t.allowedtext[c], t.allowed[c], rq.mm) + " at " +
		                     std::to_string(ft.percent[c]) + " %";
		if (rq.terse) {
			*why = "no " + race + " trade size holds " +
			       (rq.mm ? mm2(total) : plain(total, IN2PLACES) + " in2") + " (" +
			       tradename(t, rq.mm) + ", the largest, allows " + allows + ")";
			return 1;
		}
		out(head + "  " + column("smallest " + race, LABELWIDTH, false) +
		    "none holds it (" + tradename(t, rq.mm) + ", the largest, allows " + allows +
		    ")\n" + notelines);
		return 1;
	}
	const tradesize &t = ft.trades[static_cast<std::size_t>(k)];
	if (rq.terse) {
		out((rq.mm ? t.metric : t.size) + "\n");
		return 0;
	}
	std::string full = percent(total, t.area) + " % of " + tabletext(t.areatext, t.area, rq.mm);
	out(head + "  " + column("smallest " + race, LABELWIDTH, false) + tradename(t, rq.mm) +
	    (rq.mm ? ", " + full : " (" + full + ")") + "\n" + notelines);
	return 0;
}

int conduitcmd(const request &rq)
{
	return eachquestion(rq, askconduit);
}

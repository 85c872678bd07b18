// tapchart.cpp: the tap-drill chart, unified then metric threads, from the thread tables and
// the answers tap gives for them.
#include "chart/machinist.h"

// Worked example for 1/4-20 with a 0.201 in drill: the pitch is 0.05 in, so (0.25 − 0.201) /
// (1.299038 × 0.05) is about 75 %.
static const char TAPBASIS[] =
        "Tap drills for cut taps (form taps need larger holes), for about 75 % thread; "
        "% thread = (major \u2212 drill) / (1.299038 \u00d7 pitch). Drill sizes from their "
        "series: a fraction is n/64 exactly.";

// blank -- a sheet of the tap chart with its headings, right-aligned from column right on.
static chartsheet blank(const char *name, const char *description,
                        std::vector<std::string> headings, std::size_t right)
{
	chartsheet s;
	s.name = name;
	s.description = description;
	s.basis = TAPBASIS;
	s.source = TAPSOURCE;
	s.marks = false;
	s.headings = std::move(headings);
	// Walks s.headings because headings has been moved from. Each heading gets one flag: with
	// right = 3, the first three columns stay left-aligned and "in" onwards align right.
	for (std::size_t k = 0; k < s.headings.size(); k++)
		s.right.push_back(k >= right);
	return s;
}

// withsize -- a clearance drill by name with its decimal size, as a chart beside the drill
// stand gives it: "17/64 0.2656"; the name alone where no series holds it.
static std::string withsize(const drillsets &d, const char *name)
{
	drillfig f;
	return namedrill(d, name, &f) ? std::string(name) + " " + f.in : std::string(name);
}

std::vector<chartsheet> tapsheets(const threadtables &tt, const drillsets &d)
{
	chartsheet u = blank(
	        "tap drills: unified inch threads",
	        "UNC, UNF and UNEF threads with their tap drills and the close- and "
	        "free-fit clearance drills of their diameter",
	        {"thread", "series", "tap drill", "in", "mm", "% thread", "close", "free"}, 3);
	chartsheet m = blank("tap drills: ISO metric threads",
	                     "coarse and fine threads with their tap drills and the ISO 273 fine, "
	                     "medium and coarse clearance holes (mm) of their diameter",
	                     {"thread", "pitch", "series", "tap drill", "in", "mm", "% thread",
	                      "fine", "medium", "coarse"},
	                     4);
	for (threadfile f : {UNIFIEDTAPS, METRICTAPS}) {
		const threadtable &t = tt.t[f];
		chartsheet &s = f == UNIFIEDTAPS ? u : m;
		for (int i = 0; i < t.count; i++) {
			const threadrow &r = t.row[i];
			tapanswer a;
			std::string why;
			std::vector<std::string> row;
			bool ok = tapfor(tt, d, r.f[UTNAME], &a, &why) == TAPOK;
			std::string drill = ok ? drillname(a.tap, false) : "?";
			std::string in = ok ? a.tap.in : "-", mm = ok ? a.tap.mm : "-";
			std::string pct = ok ? a.tap.percent : "-";
			if (f == UNIFIEDTAPS) {
				row = {r.f[UTNAME], r.f[UTSERIES], drill, in, mm, pct, "-", "-"};
				if (ok && a.clearance >= 0) {
					const threadrow &c = tt.t[UNIFIEDCLEAR].row[a.clearance];
					row[6] = withsize(d, c.f[UCCLOSE]);
					row[7] = withsize(d, c.f[UCFREE]);
				}
			} else {
				row = {r.f[MTNAME], r.f[MTPITCH], r.f[MTSERIES], drill, in,
				       mm,          pct,          "-",           "-",   "-"};
				for (int k = 0; ok && a.clearance >= 0 && k < 3; k++)
					row[7 + static_cast<std::size_t>(k)] =
					        tt.t[METRICCLEAR].row[a.clearance].f[MCFINE + k];
			}
			s.cells.push_back(row);
			s.sizes.push_back(0); // no mark
		}
	}
	return {u, m};
}

// tabsense.cpp: the conductor tables' checks, each a rule the code's tables keep.
#include "wiring/tabsense.h"

#include <cstdlib>

#include "gauges/exact.h"
#include "gauges/kcmil.h"

// Checks the conductor tables against themselves and each other once they are read, stopping at
// the first fault. sensetabs runs one check for each table, and each check writes the row it is on
// into the shared fault before testing it, so a failure already points at its row. sizerank turns
// size names into numbers, which the order checks compare in place of the text. The conductor
// table goes first because the ampacity and protection checks look their sizes up in it.
constexpr long KCMILBASE = 100; // ranks past every AWG and aught size: kcmil sizes start here

long sizerank(const std::string &size)
{
	if (size.size() == 3 && size[1] == '/')
		return size[0] - '0'; // 1/0 is 1, 4/0 is 4
	// AWG numbers fall as the wire grows, so they are negated: 12 gives -12, below 10 at -10. 1
	// AWG at -1 stays under 1/0 at 1, and 250 becomes 350, past 4/0 at 4.
	long n = std::strtol(size.c_str(), nullptr, 10);
	return n > MAXAWG ? KCMILBASE + n : -n; // 18 AWG is -18, 1 AWG -1
}

// less -- a < b as the tables' decimal texts; "" is no figure, never compared.
static bool less(const std::string &a, const std::string &b)
{
	int order = 0;
	// A comparison that fails also gives false, so a caller testing !less reports a fault then.
	return comparedecimals(a.c_str(), b.c_str(), &order) && order < 0;
}

static bool zero(const std::string &a)
{
	int order = 0;
	// Compares by value, so "0.00" counts as zero too; an empty field does not.
	return !a.empty() && comparedecimals(a.c_str(), "0", &order) && order == 0;
}

static bool conductorsense(const conductortables &t, tablefault *fault)
{
	for (std::size_t i = 0; i < t.rows.size(); i++) {
		const conductor &c = t.rows[i];
		fault->row = static_cast<int>(i);
		if (zero(c.cmil) || zero(c.stranddia) || zero(c.overalldia) || zero(c.area) ||
		    zero(c.r75[0]) || zero(c.r75[1]) || zero(c.r75[2])) {
			fault->what = "a figure of zero";
			return false;
		}
		if (!c.stranddia.empty() && !less(c.stranddia, c.overalldia)) {
			fault->what = "a strand not thinner than the conductor";
			return false;
		}
		if (i == 0)
			continue;
		const conductor &b = t.rows[i - 1];
		// A size may fill several rows running, provided their cmil text is identical; a larger
		// size must have a larger cmil.
		bool same = sizerank(c.size) == sizerank(b.size);
		if (sizerank(c.size) < sizerank(b.size) || (same && c.cmil != b.cmil) ||
		    (!same && !less(b.cmil, c.cmil))) {
			fault->what =
			        "out of order: the sizes must rise, smallest first, in area as "
			        "in name";
			return false;
		}
		// Rows of the same size are not held to falling resistance, and a column is skipped where
		// either row has no figure.
		for (int k = 0; k < 3 && !same; k++)
			if (!c.r75[k].empty() && !b.r75[k].empty() && !less(c.r75[k], b.r75[k])) {
				fault->what = "a resistance not below the smaller size's";
				return false;
			}
	}
	return true;
}

// tabled -- whether the conductor table holds a size: the others speak of none it lacks.
static bool tabled(const conductortables &t, const std::string &size, tablefault *fault)
{
	for (const conductor &c : t.rows)
		if (c.size == size)
			return true;
	fault->what = "size " + size + " is no size of " + TABFILES[TABCONDUCTORS];
	return false;
}

static bool ampacitysense(const conductortables &t, tablefault *fault)
{
	for (std::size_t i = 0; i < t.amps.size(); i++) {
		const ampacityrow &a = t.amps[i];
		fault->row = static_cast<int>(i);
		if (!tabled(t, a.size, fault))
			return false;
		if (i > 0 && sizerank(a.size) <= sizerank(t.amps[i - 1].size)) {
			fault->what = "out of order: the sizes must rise, smallest first";
			return false;
		}
		for (int m = 0; m < 2; m++)
			for (int r = 0; r < NRATINGS; r++) {
				int v = a.amps[m][r];
				// -1 stands in where there is no lower rating or smaller size, so it never trips
				// the test below.
				int below = r > 0 ? a.amps[m][r - 1] : -1;
				int smaller = i > 0 ? t.amps[i - 1].amps[m][r] : -1;
				if (v == 0) {
					fault->what = "an ampacity of zero";
					return false;
				}
				// Equal figures pass: after 20 in the column before, 20 or 25 is accepted and 15
				// is refused. A negative entry skips the test.
				if (v > 0 && (v < below || v < smaller)) {
					fault->what =
					        "an ampacity below a lower rating's or a smaller "
					        "size's";
					return false;
				}
			}
	}
	return true;
}

static bool protectionsense(const conductortables &t, tablefault *fault)
{
	for (std::size_t i = 0; i < t.limits.size(); i++) {
		const protectionrow &p = t.limits[i];
		fault->row = static_cast<int>(i);
		if (!tabled(t, p.size, fault))
			return false;
		if (p.amps <= 0) {
			fault->what = "a limit of zero";
			return false;
		}
		// Compares with every earlier row of the same metal, not just the last, so rows of the two
		// metals may be interleaved.
		for (std::size_t k = 0; k < i; k++) {
			const protectionrow &q = t.limits[k];
			if (q.m == p.m &&
			    (sizerank(q.size) >= sizerank(p.size) || q.amps >= p.amps)) {
				fault->what = "out of order: a metal's sizes and limits must rise "
				              "together, smallest first";
				return false;
			}
		}
	}
	return true;
}

static bool ambientsense(const conductortables &t, tablefault *fault)
{
	for (std::size_t i = 0; i < t.bands.size(); i++) {
		const ambientband &b = t.bands[i];
		fault->row = static_cast<int>(i);
		for (int r = 0; r < NRATINGS; r++) {
			int before = i > 0 ? t.bands[i - 1].factor[r] : -1;
			// Factors may stay level or fall from band to band. Once a rating's column turns
			// negative it must stay negative, so a figure after a gap is refused.
			if (b.factor[r] == 0 || (i > 0 && before < 0 && b.factor[r] >= 0) ||
			    (before >= 0 && b.factor[r] > before)) {
				fault->what = "a factor of zero, or one above a colder band's";
				return false;
			}
		}
	}
	return true;
}

bool sensetabs(const conductortables &t, tabfile *f, tablefault *fault)
{
	// Indexed by tabfile, so the counts must keep that enum's order.
	const std::size_t rows[NTABFILES] = {t.rows.size(), t.amps.size(), t.limits.size(),
	                                     t.bands.size()};
	for (int k = 0; k < NTABFILES; k++) {
		*f = static_cast<tabfile>(k);
		if (rows[k] == 0) {
			// No row is to blame for an empty table, hence -1.
			fault->row = -1;
			fault->what = "no rows: the table is empty";
			return false;
		}
		bool ok = k == TABCONDUCTORS   ? conductorsense(t, fault)
		          : k == TABAMPACITY   ? ampacitysense(t, fault)
		          : k == TABPROTECTION ? protectionsense(t, fault)
		                               : ambientsense(t, fault);
		if (!ok)
			return false;
	}
	return true;
}

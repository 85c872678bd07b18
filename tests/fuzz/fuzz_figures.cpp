// fuzz_figures.cpp: the readers of the figure commands (dimensions and lengths, areas,
// materials, temperatures, conductor sizes, currents, runs, the conductor options and the
// conductor tables' text) on arbitrary text, every figure of an arbitrary size, and which
// of two sizes is nearer a thickness as typed.
// sample input: 8 bytes of a size (a double), then the text, "48x96", "2.5mm2", "7.9".
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gauges/dimensions.h"
#include "gauges/exact.h"
#include "gauges/figures.h"
#include "gauges/nearer.h"
#include "gauges/units.h"
#include "wiring/conductors.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// plain -- a figure is "-" or digits with at most one '.' (a '-' first for a difference).
static void plain(const std::string &f)
{
	check(!f.empty());
	if (f == "-")
		return;
	std::size_t start = f[0] == '-' || f[0] == '+' ? 1 : 0;
	check(f.size() > start);
	check(f.find_first_not_of("0123456789.", start) == std::string::npos);
	check(f.find('.') == f.rfind('.'));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < sizeof(double))
		return 0;
	double v;
	std::memcpy(&v, data, sizeof v);
	std::string text(reinterpret_cast<const char *>(data) + sizeof v, size - sizeof v);
	text = text.substr(0, text.find('\0'));
	const char *t = text.c_str();

	for (int n = 1; n <= MAXDIMS; n++)
		for (bool mm : {false, true}) {
			dimension d[MAXDIMS];
			std::string why;
			if (parsedims(t, n, mm, d, &why)) {
				for (int i = 0; i < n; i++)
					check(std::isfinite(d[i].value) && d[i].value > 0);
				check(!dimstext(d, n).empty());
				feetguess(d, n);
			} else {
				check(!why.empty());
			}
		}
	double in = -1;
	bool area = false;
	thickerr e = parsewire(t, false, &in, &area);
	check(e == THICKOK ? std::isfinite(in) && in > 0 : in == -1);
	matter m;
	std::string why;
	if (parsematter(t, &m, &why))
		check(m.index >= 0 || (m.density >= MINDENSITY && m.density <= MAXDENSITY));
	else
		check(!why.empty());
	double celsius = ROOMTEMP;
	if (parsetemp(t, &celsius, &why))
		check(celsius >= MINTEMP && celsius <= MAXTEMP);

	// every figure of the size, in the material read (or copper) at the temperature read
	if (m.index < 0 && m.density == 0)
		m = defaultmatter(-1, FIGWIRE);
	for (figkind k : {FIGWIRE, FIGSHEET}) {
		auto row = rowfigures(k, v, m, celsius);
		auto names = columnnames(k);
		check(row.size() == names.size());
		for (std::size_t c = 2; c < row.size(); c++)
			if (names[c] == "fraction") // "5/64", "1-1/2"
				check(row[c].find_first_not_of("0123456789/-") ==
				      std::string::npos);
			else
				plain(row[c]);
	}
	std::string frac, diff;
	if (nearest64(v, &frac, &diff))
		plain(diff);
	dimension one;
	one.value = 1;
	plain(sheetweight(v, m, one, one, 1, true));
	plain(wireweight(v, m, one, 1, false));

	// the conductor commands' readers, and a drop of what they read
	long kcmil = 0;
	if (conductorsize(t, &kcmil))
		check(kcmil > 0);
	awgsize(t);
	gaugesuffix(t);
	exact amps, feet, x;
	std::string number, shown;
	bool current = parsecurrent(t, &amps, &number, &why);
	check(current ? !isneg(amps) && !iszero(amps) && !number.empty() : !why.empty());
	bool run = parserun(t, &feet, &shown, &why);
	check(run ? !isneg(feet) && !iszero(feet) && !shown.empty() : !why.empty());
	if (current && run) {
		plain(sigtext(dropvolts(feet, amps, feet, 1), 4));
		plain(sigtext(dropvolts(amps, amps, feet, 3), 4));
	}
	int n = 0;
	if (parseambient(t, &n, &why))
		check(n >= MINAMBIENT && n <= MAXAMBIENT);
	if (parserating(t, &n, &why))
		check(n >= 0 && n < NRATINGS);
	if (parsephase(t, &n, &why))
		check(n == 1 || n == 3);
	if (parsevolts(t, &x, &why) || parsedroplimit(t, &x, &why))
		check(!isneg(x) && !iszero(x));
	for (int f = 0; f < NTABFILES; f++) {
		conductortables ct;
		if (!readtab(static_cast<tabfile>(f), text, &ct, &why))
			continue;
		for (const conductor &c : ct.rows)
			check(!c.size.empty() && !c.cmil.empty() && c.strands >= 1);
		for (const ambientband &b : ct.bands)
			check(b.lo <= b.hi);
		findconductor(ct, t, false);
	}
	plain(ampstext(static_cast<int>(data[0]), static_cast<int>(data[1])));
	// which of two sizes is nearer the text read as a thickness: the size and the reading's
	// own value, compared both ways round, and each with itself
	if (e == THICKOK && std::isfinite(v) && v > 0) {
		reading r;
		r.text = t;
		r.inches = in;
		int c = nearer(v, in, r);
		check(c >= -1 && c <= 1 && nearer(in, v, r) == -c);
		check(nearer(v, v, r) == 0);
		check(v == in || c == 1 ||
		      std::fabs(v - in) < 1e-12 * in); // the reading is nearest
	}
	return 0;
}

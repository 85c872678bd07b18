// fuzz_tables.cpp: the shipped tables' readers and their checks on arbitrary text, and the
// answers over any table the checks pass: tap's over a thread table, the bands' over a
// tolerance table, amps' and drop's over a conductor table, the lookups over a gauge table,
// and the table file reader on any file.
// sample input: a first byte choosing the table (0-3 a thread table, 4-7 a conductor table,
// 8 a tolerance table, 9 a gauge system, 10 a file read whole), then its text:
// "\x02M6,6,1,coarse,5.0\n"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "gauges/files.h"
#include "gauges/load.h"
#include "gauges/lookup.h"
#include "gauges/sense.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/tolerance.h"
#include "wiring/conductors.h"
#include "wiring/tabsense.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// The shipped tables beside the target, read once; the fuzzed one takes its table's place.
static GageTable drills[NSERIES], msg;
static threadtables shippedthreads, tt;
static conductortables shippedtabs;
static bandtable bands;
static bool haveshipped = [] {
	std::string why;
	bool ok = loadthreads(&shippedthreads, &why) && loadconductors(&shippedtabs, &why);
	for (int k = 0; ok && k < NSERIES; k++)
		ok = loadsystem(seriessystem(static_cast<drillseries>(k)), &drills[k]) == LOADOK;
	return ok && loadsystem(findsystem("msg"), &msg) == LOADOK;
}();

// percent -- a percent of thread as printed: whole, 0 to 100 for a drill that cuts.
static void percent(const std::string &p)
{
	check(!p.empty() && std::strspn(p.c_str(), "0123456789") == p.size());
	check(std::strtol(p.c_str(), nullptr, 10) <= 100);
}

static void threads(threadfile f, const char *text)
{
	threadtable &t = tt.t[f];
	tt = shippedthreads;
	std::string why;
	if (!parsethreads(f, text, &t, &why)) {
		check(!why.empty());
		return;
	}
	check(t.count >= 0 && t.count <= MAXTHREADROWS);
	tablefault fault;
	if (!sensethreads(f, t, &fault)) {
		check(!fault.what.empty() && fault.row < t.count);
		return;
	}
	drillsets d{};
	for (int k = 0; k < NSERIES; k++)
		d.t[k] = &drills[k];
	threadfile bad;
	if (!sensetapdrills(tt, d, &bad, &fault))
		return;
	// every thread of the table, and a few it may not hold, asked of the tables
	static const char *const OTHERS[] = {"1/4-20", "M6", "M6x0.75", "#10-32", "1-8", "M1"};
	for (int i = 0; i < t.count + 6; i++) {
		const char *name = i < t.count ? t.row[i].f[0] : OTHERS[i - t.count];
		tapanswer a;
		tapstatus st = tapfor(tt, d, name, &a, &why);
		if (st == TAPOK)
			percent(a.tap.percent);
		else
			check(st == TAPNOTFOUND || !why.empty());
	}
}

static void conductors(tabfile f, const std::string &text)
{
	conductortables t = shippedtabs;
	if (f == TABCONDUCTORS)
		t.rows.clear();
	else if (f == TABAMPACITY)
		t.amps.clear();
	else if (f == TABPROTECTION)
		t.limits.clear();
	else
		t.bands.clear();
	std::string why;
	if (!readtab(f, text, &t, &why))
		return;
	tabfile bad;
	tablefault fault;
	if (!sensetabs(t, &bad, &fault)) {
		check(!fault.what.empty());
		return;
	}
	exact amps, feet;
	decimal("20", &amps);
	decimal("100", &feet);
	for (const conductor &c : t.rows) {
		for (int m = 0; m < 2; m++) {
			int limit = protectionlimit(t, c.size, static_cast<metal>(m));
			check(limit == -1 || limit > 0);
			for (int r = 0; r < NRATINGS; r++) {
				int a = ampacity(t, c.size, static_cast<metal>(m), r);
				check(a == -1 || a > 0);
			}
		}
		exact ohms;
		for (int col = RUNCOATED; col <= RALUMINIUM; col++)
			if (ohmkft(c, static_cast<rcolumn>(col), nullptr, &ohms)) {
				check(!isneg(ohms) && !iszero(ohms));
				check(!isneg(dropvolts(ohms, amps, feet, 1)));
			}
	}
	for (int celsius = MINAMBIENT; celsius <= MAXAMBIENT; celsius += 5)
		for (int r = 0; r < NRATINGS; r++) {
			int k = ambientfactor(t, celsius, r);
			check(k == -1 || k > 0);
		}
}

static void tolerances(const std::string &text)
{
	std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
	if (in == nullptr)
		return;
	int bad = 0;
	loadstatus st = text.empty() ? LOADOK : readbands(in, &bands, &bad);
	std::fclose(in);
	if (text.empty())
		bands.count = 0;
	tablefault fault;
	if (st != LOADOK || !sensebands(bands, msg, &fault))
		return;
	tolsource src{findsystem("msg"), &msg, &bands};
	for (const char *thick : {"0.0598", "0.0575", "0.001", "0.3"}) {
		measure m = measured(thick, false, std::strtod(thick, nullptr));
		for (const tolrow &r : tolrows(&src, 1, m))
			check(compare(r.b->exactlo, m.value) <= 0 &&
			      compare(m.value, r.b->exacthi) <= 0);
	}
}

static void gauges(const std::string &text, bool ascending)
{
	static GageTable t, unused;
	std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
	if (in == nullptr)
		return;
	loadstatus st = text.empty() ? LOADOK : loadfrom(in, &t, &unused, MAXROWS);
	std::fclose(in);
	if (text.empty())
		t.count = 0;
	tablefault fault;
	if (st != LOADOK || !sizesense(t, true, ascending, &fault))
		return;
	for (double x : {0.0001, 0.05, 0.2, 10.0}) {
		int i = nearest(&t, x);
		check(i >= 0 && i < t.count);
	}
	for (int i = 0; i < t.count; i++)
		check(std::isfinite(t.entry[i].size) && t.entry[i].size > 0);
}

static void wholefile(const std::string &text)
{
	char path[] = "/tmp/fuzz-tables.XXXXXX";
	int fd = mkstemp(path);
	if (fd < 0)
		return;
	bool wrote = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
	close(fd);
	std::string got, why;
	bool ok = readtable(path, &got, &why);
	unlink(path);
	if (!wrote)
		return;
	// read whole, or refused as too long: never read cut
	check(ok == (text.size() <= MAXTABLEFILE));
	check(ok ? got == text : !why.empty());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size == 0 || !haveshipped)
		return 0;
	std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
	int which = data[0] % 11;
	if (which < NTHREADFILES)
		threads(static_cast<threadfile>(which), text.c_str());
	else if (which < NTHREADFILES + NTABFILES)
		conductors(static_cast<tabfile>(which - NTHREADFILES), text);
	else if (which == 8)
		tolerances(text);
	else if (which == 9)
		gauges(text, (data[0] & 0x80) != 0);
	else
		wholefile(text);
	return 0;
}

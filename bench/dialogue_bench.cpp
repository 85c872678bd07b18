// dialogue_bench.cpp: timings of the value dialogue -- cf on the descriptors callers pass,
// mindec on easy and worst-case values, and vpr with its output thrown away.
#include <cstdint>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "dialogue/dialogue.h"

constexpr int REPEATS = 5; // runs per benchmark; the median of these is the figure to read

// The descriptors gage and typical callers hand to cf.
static const struct {
	const char *name;
	const char *desc;
} CFCASES[] = {
        {"lf", "lf"},              // the thickness prompt, the program's own
        {"d", "d"},                // plain integer
        {"ld", "ld"},              // 32-bit integer
        {"hu", "hu"},              // short unsigned
        {"s", "s"},                // text: decided at the second test
        {"le", "le"},              // engineering value
        {"full_f_mm", "%8.3f mm"}, // full descriptor: every letter is scanned
        {"full_ld_mm", "%ld mm"},  // full descriptor of a 32-bit integer
};

static const double THIRD = 1.0 / 3.0;

// mindec inputs: from one round trip (0.1) to all ten (1/3 needs 9, the large value none).
static const struct {
	const char *name;
	double value;
	const char *desc;
} MINDECCASES[] = {
        {"0.1", 0.1, "lf"},                               // 1 decimal
        {"0.1019", 0.1019, "lf"},                         // 4 decimals, the gage sizes' usual case
        {"third", THIRD, "lf"},                           // 9 decimals
        {"1.2345678901234e20", 1.2345678901234e20, "le"}, // no precision passes: 10
};

static const double VPRDOUBLE = 0.1019;
static const std::int32_t VPRLONG = 1234567;
static const double VPRENG = 0.00012;

static const struct {
	const char *name;
	const void *value;
	const char *desc;
} VPRCASES[] = {
        {"double_0.1019_lf", &VPRDOUBLE, "lf"}, // separators checked, none inserted
        {"long_1234567_ld", &VPRLONG, "ld"},    // two separators
        {"eng_0.00012_le", &VPRENG, "le"},      // engineering rendering, a second mindec
};

static void bmcf(benchmark::State &state, const char *desc)
{
	for (auto _ : state)
		benchmark::DoNotOptimize(cf(desc));
}

static void bmmindec(benchmark::State &state, double value, const char *desc)
{
	for (auto _ : state) {
		benchmark::DoNotOptimize(&value);
		benchmark::DoNotOptimize(mindec(&value, desc));
	}
}

// mute -- sends standard output to /dev/null while vpr runs, so the terminal's speed is not
// timed; returns the saved descriptor for unmute, or -1 when it could not be done.
static int mute()
{
	std::fflush(stdout);
	int saved = dup(STDOUT_FILENO);
	int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
	if (saved < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) {
		if (saved >= 0)
			close(saved);
		if (null >= 0)
			close(null);
		return -1;
	}
	close(null);
	return saved;
}

// unmute -- writes out what vpr left in the buffer (still to /dev/null) and puts the
// reporter's standard output back.
static void unmute(int saved)
{
	std::fflush(stdout);
	dup2(saved, STDOUT_FILENO);
	close(saved);
}

static void bmvpr(benchmark::State &state, const void *value, const char *desc)
{
	int saved = mute();
	if (saved < 0) {
		state.SkipWithError("cannot send standard output to /dev/null");
		return;
	}
	for (auto _ : state)
		vpr("", value, desc);
	unmute(saved);
}

// registerall -- one benchmark per table row, named after the row.
static int registerall()
{
	for (const auto &c : CFCASES)
		benchmark::RegisterBenchmark((std::string("cf/") + c.name).c_str(), bmcf, c.desc)
		        ->Repetitions(REPEATS)
		        ->ReportAggregatesOnly(true);
	for (const auto &c : MINDECCASES)
		benchmark::RegisterBenchmark((std::string("mindec/") + c.name).c_str(), bmmindec,
		                             c.value, c.desc)
		        ->Repetitions(REPEATS)
		        ->ReportAggregatesOnly(true);
	for (const auto &c : VPRCASES)
		benchmark::RegisterBenchmark((std::string("vpr/") + c.name).c_str(), bmvpr, c.value,
		                             c.desc)
		        ->Repetitions(REPEATS)
		        ->ReportAggregatesOnly(true);
	return 0;
}

[[maybe_unused]] static const int registered = registerall();

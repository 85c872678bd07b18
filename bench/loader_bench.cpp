// loader_bench.cpp: loadfrom's throughput on the shipped GAGE.DAT and on a generated 100 MB
// file whose bulk sits in a third section, so every line is read, classified and dropped.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "gauges/tables.h"

#ifndef GAGE_DATPATH
#define GAGE_DATPATH DATAFILE // the build names the shipped file; else the working directory's
#endif

constexpr long GENBYTES = 100L * 1000 * 1000; // size of the generated file: 100 MB
constexpr int LOADREPEATS = 5;                // runs per benchmark; read the median
constexpr int PATHLEN = 4096;

static char gendir[PATHLEN]; // the temp dir holding the generated file, empty until made
static char genpath[PATHLEN + sizeof "/GAGE.DAT"]; // the generated file
static long genbytes;                              // its size as written

static GageTable w;
static GageTable s;

// removegen -- deletes the generated file and its directory; safe in a signal handler.
static void removegen()
{
	if (genpath[0] != '\0')
		unlink(genpath);
	if (gendir[0] != '\0')
		rmdir(gendir);
}

// ongone -- an interrupted run must not leave 100 MB behind in the temp dir.
static void ongone(int sig)
{
	removegen();
	std::signal(sig, SIG_DFL);
	raise(sig);
}

// nextrand -- a fixed pseudo-random sequence, so every run reads the same file.
static std::uint32_t nextrand(std::uint32_t *state)
{
	*state = *state * 1664525u + 1013904223u;
	return *state >> 8;
}

// genline -- one line of the bulk section, shaped like the data file's own lines.
// sample output: "123,0.0123\t; comment 45", "7,0.5417", "; gauge 311 note", ""
static int genline(char *out, std::size_t room, std::uint32_t *rs)
{
	std::uint32_t r = nextrand(rs);
	unsigned gauge = r % 1000;
	unsigned size = nextrand(rs) % 100000;
	switch (r % 16) {
	case 0:
		return std::snprintf(out, room,
		                     "; gauge %u of a longer table, kept for reference\n", gauge);
	case 1:
		return std::snprintf(out, room, "\n");
	case 2:
	case 3:
	case 4:
		return std::snprintf(out, room, "%u,0.%05u\n", gauge, size);
	case 5:
		return std::snprintf(out, room,
		                     "  %u ,  0.%05u  \t; padded, as hand-edited files are\n",
		                     gauge, size);
	default:
		return std::snprintf(out, room, "%u,0.%05u\t; comment %u\n", gauge, size,
		                     gauge % 50);
	}
}

// copyhead -- the shipped file up to its end marker, so the real wire and sheet sections
// come first and fill the tables as they do in a real run.
static bool copyhead(std::FILE *out)
{
	std::FILE *in = std::fopen(GAGE_DATPATH, "r");
	if (in == nullptr)
		return false;
	char line[256];
	while (std::fgets(line, sizeof line, in) != nullptr &&
	       std::strstr(line, "ENDOFDATA") == nullptr)
		std::fputs(line, out);
	bool ok = std::ferror(in) == 0;
	std::fclose(in);
	return ok;
}

// makegen -- writes the generated file once per process; false if it could not be made.
static bool makegen()
{
	if (genbytes > 0)
		return true;
	const char *tmp = std::getenv("TMPDIR");
	std::snprintf(gendir, sizeof gendir, "%s/gagebench.XXXXXX",
	              tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp");
	if (mkdtemp(gendir) == nullptr) {
		gendir[0] = '\0';
		return false;
	}
	std::atexit(removegen);
	std::signal(SIGINT, ongone);
	std::signal(SIGTERM, ongone);
	std::snprintf(genpath, sizeof genpath, "%s/GAGE.DAT", gendir);

	std::FILE *out = std::fopen(genpath, "w");
	if (out == nullptr) {
		genpath[0] = '\0';
		return false;
	}
	bool ok = copyhead(out);
	std::fputs("xx\n; everything below is a third section: read and ignored\n", out);
	std::uint32_t rs = 12345;
	char line[128];
	long written = std::ftell(out);
	while (ok && written < GENBYTES) {
		int n = genline(line, sizeof line, &rs);
		std::fwrite(line, 1, static_cast<std::size_t>(n), out);
		written += n;
	}
	std::fputs("ENDOFDATA\n", out);
	written = std::ftell(out);
	ok = ok && std::ferror(out) == 0;
	if (std::fclose(out) != 0 || !ok)
		return false;
	genbytes = written;
	return true;
}

static long filesize(const char *path)
{
	struct stat st;
	return stat(path, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// timeload -- loads path over and over; the counts must match the shipped file's, or the
// third section leaked into a table (or the head was not copied) and the figure means nothing.
static void timeload(benchmark::State &state, const char *path, long bytes)
{
	std::FILE *ref = std::fopen(GAGE_DATPATH, "r");
	if (ref == nullptr) {
		state.SkipWithError("cannot open the shipped GAGE.DAT");
		return;
	}
	loadfrom(ref, &w, &s);
	std::fclose(ref);
	std::int16_t wantw = w.count;
	std::int16_t wants = s.count;

	std::FILE *in = std::fopen(path, "r");
	if (in == nullptr) {
		state.SkipWithError("cannot open the data file");
		return;
	}
	loadstatus st = LOADOK;
	for (auto _ : state) {
		std::rewind(in);
		st = loadfrom(in, &w, &s);
		benchmark::ClobberMemory();
	}
	std::fclose(in);
	if (st != LOADOK || w.count != wantw || s.count != wants) {
		state.SkipWithError("the load did not give the shipped tables");
		return;
	}
	state.SetBytesProcessed(state.iterations() * bytes);
	state.counters["wire"] = w.count;
	state.counters["sheet"] = s.count;
}

static void bmshipped(benchmark::State &state)
{
	long bytes = filesize(GAGE_DATPATH);
	if (bytes < 0) {
		state.SkipWithError("cannot find the shipped GAGE.DAT");
		return;
	}
	timeload(state, GAGE_DATPATH, bytes);
}

static void bmgenerated(benchmark::State &state)
{
	if (!makegen()) {
		state.SkipWithError("cannot write the generated data file");
		return;
	}
	timeload(state, genpath, genbytes);
}

BENCHMARK(bmshipped)
        ->Name("loadfrom/shipped")
        ->Repetitions(LOADREPEATS)
        ->ReportAggregatesOnly(true);
BENCHMARK(bmgenerated)
        ->Name("loadfrom/generated_100MB")
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(LOADREPEATS)
        ->ReportAggregatesOnly(true);

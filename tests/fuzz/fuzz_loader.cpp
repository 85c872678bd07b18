// fuzz_loader.cpp: the data file loader and the tolerance file reader on arbitrary file bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gauges/tables.h"
#include "gauges/tolerance.h"

static GageTable w, s;
static bandtable bands;

static void check(const GageTable *t)
{
	if (t->count < 0 || t->count > MAXGAGE)
		std::abort();
	for (int i = 0; i < t->count; i++)
		if (std::memchr(t->entry[i].designation, '\0', NAMELEN) == nullptr)
			std::abort(); // a designation must end inside its field
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::FILE *f = std::tmpfile();
	if (f == nullptr)
		return 0;
	std::fwrite(data, 1, size, f);
	std::rewind(f);
	loadstatus st = loadfrom(f, &w, &s);
	std::fclose(f);
	if (st == LOADERROR)
		std::abort(); // a regular file always reads
	check(&w);
	check(&s);
	if (st == LOADFULL && w.count != MAXGAGE && s.count != MAXGAGE)
		std::abort(); // an overflow is only ever of a full table

	f = std::tmpfile();
	if (f == nullptr)
		return 0;
	std::fwrite(data, 1, size, f);
	std::rewind(f);
	int bad = -1;
	st = readbands(f, &bands, &bad);
	std::fclose(f);
	if ((st == LOADERROR) != (bad > 0) || bands.count < 0 || bands.count > MAXBANDS)
		std::abort(); // only a line that is no band fails a regular file
	for (int i = 0; i < bands.count; i++) {
		const band &b = bands.b[i];
		if (std::memchr(b.designation, '\0', NAMELEN) == nullptr ||
		    b.designation[0] == '\0' || !(b.lo > 0) || !(b.lo <= b.hi) || b.fin < FINHOT ||
		    b.fin > FINGALV || bandfor(bands, b.designation, b.fin) != &b)
			std::abort(); // a band as parseband promises, one a gauge and finish
	}
	return 0;
}

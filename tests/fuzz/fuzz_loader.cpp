// fuzz_loader.cpp: the data file loader on arbitrary file bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gauges/tables.h"

static GageTable w, s;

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
	return 0;
}

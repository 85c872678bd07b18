// fuzz_print.cpp: cf, mindec and vpr on arbitrary descriptors with arbitrary value bytes.
// sample input: 8 bytes of value, then the descriptor; for text kinds the value bytes
// (cut at the first NUL) are the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogue/dialogue.h"

constexpr std::size_t VALUELEN = 8; // room for the widest kind, a double

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
	if (std::freopen("/dev/null", "w", stdout) == nullptr)
		std::abort();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < VALUELEN)
		return 0;
	// value bytes, zero-terminated so the text kind reads a text, aligned for a double
	alignas(double) char value[VALUELEN + 1] = {};
	std::memcpy(value, data, VALUELEN);
	std::string descriptor(reinterpret_cast<const char *>(data) + VALUELEN, size - VALUELEN);

	std::int8_t kind = cf(descriptor.c_str());
	if (kind > 9)
		std::abort();
	std::int16_t n = mindec(value, descriptor.c_str());
	if (n < 0 || n > 10)
		std::abort();
	vpr("x", value, descriptor.c_str());
	vpr("", value, descriptor.c_str());
	return 0;
}

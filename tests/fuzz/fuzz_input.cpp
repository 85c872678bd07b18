// fuzz_input.cpp: vin on arbitrary descriptors, defaults, units and input lines.
// sample input: 8 bytes of default, then descriptor, unit and the typed input, split at the
// first two NUL bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogue/dialogue.h"

constexpr std::size_t DESTLEN = 64; // more than the 40 bytes a text needs
constexpr std::size_t GUARD = 16;   // bytes past what vin may write; must stay untouched

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
	if (std::freopen("/dev/null", "w", stdout) == nullptr)
		std::abort();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < sizeof(double))
		return 0;
	double def;
	std::memcpy(&def, data, sizeof def);
	std::string rest(reinterpret_cast<const char *>(data) + sizeof def, size - sizeof def);
	std::size_t a = rest.find('\0');
	std::size_t b = a == std::string::npos ? a : rest.find('\0', a + 1);
	std::string descriptor = rest.substr(0, a);
	std::string unit = a == std::string::npos
	                           ? ""
	                           : rest.substr(a + 1, b == std::string::npos ? b : b - a - 1);
	std::string typed = b == std::string::npos ? "" : rest.substr(b + 1);
	typed = typed.substr(0, typed.find('\n')); // one line; the harness adds the next

	std::FILE *in = std::tmpfile();
	if (in == nullptr)
		return 0;
	std::fwrite(typed.data(), 1, typed.size(), in);
	std::fputs("\nnext line\n", in);
	std::rewind(in);
	std::FILE *old = stdin;
	stdin = in;

	alignas(double) char dest[DESTLEN + GUARD];
	std::memset(dest, 'g', sizeof dest);
	std::memcpy(dest, "default", 8);
	vin("Value", dest, descriptor.c_str(), def, unit.c_str());
	for (std::size_t i = 40; i < sizeof dest; i++)
		if (dest[i] != 'g')
			std::abort(); // no kind may write past the 40 bytes a caller must provide

	// vin must take the whole first line and leave the next one unread
	char next[16] = {};
	if (cf(descriptor.c_str()) >= 0 && (std::fgets(next, sizeof next, stdin) == nullptr ||
	                                    std::strcmp(next, "next line\n") != 0))
		std::abort();
	stdin = old;
	std::fclose(in);
	return 0;
}

// fuzz_args.cpp: the command-line parser on arbitrary argv, and the thickness reader, the
// millimetre writer and the shop spellings on arbitrary text.
// sample input: the arguments separated by NUL bytes, "size\0w\0-0.05\0-"; each argument is
// also read as a thickness and a designation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gage/request.h"
#include "gauges/lookup.h"
#include "gauges/units.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string all(reinterpret_cast<const char *>(data), size);
	std::vector<std::string> args{"gage"};
	for (std::size_t at = 0; at <= all.size();) {
		std::size_t end = all.find('\0', at);
		if (end == std::string::npos)
			end = all.size();
		args.push_back(all.substr(at, end - at));
		at = end + 1;
	}
	std::vector<const char *> argv;
	argv.reserve(args.size() + 1);
	for (const auto &a : args)
		argv.push_back(a.c_str());
	argv.push_back(nullptr);
	int argc = static_cast<int>(args.size());
	request rq = parseargs(argc, argv.data());
	check((rq.cmd == CMDUSAGE) == !rq.message.empty());
	// every input is one of argv's words, never a pointer of the parser's own
	check(rq.ninputs <= static_cast<int>(rq.inputs.size()));
	for (const char *in : rq.inputs)
		check(std::find(argv.begin() + 1, argv.begin() + argc, in) != argv.begin() + argc);
	int at = commandword(argc, argv.data());
	check(at >= 0 && at < argc);

	for (std::size_t k = 1; k < args.size(); k++) {
		const char *text = args[k].c_str();
		for (bool mm : {false, true}) {
			double in = -1;
			thickerr e = parsethick(text, mm, &in);
			check(e == THICKOK ? std::isfinite(in) && in > 0 : in == -1);
			if (e == THICKOK)
				check(!mmtext(in, 3).empty() && !intext(in).empty());
			else
				check(!thickwhy(e, text).empty());
		}
		check(shopname(text).size() <=
		      std::strlen(text) + 7); // "7/0" grows by four at most
	}
	if (size >= sizeof(double)) { // any double, the odd ones included
		double v;
		std::memcpy(&v, data, sizeof v);
		std::string mm = mmtext(v, 3);
		check(!std::isfinite(v) || mm.size() >= 5);
	}
	return 0;
}

// fuzz_args.cpp: the command-line parser on arbitrary argv, and the thickness reader (and
// its exact reading), the millimetre writer, the shop spellings, the designation parser (a
// system named in it, its near misses), the thread reader and the drill series by form on
// arbitrary text.
// sample input: the arguments separated by NUL bytes, "size\0w\0-0.05\0-"; each argument is
// also read as a thickness and a designation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/request.h"
#include "cli/wordtable.h"
#include "gauges/drills.h"
#include "gauges/lookup.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "gauges/threads.h"
#include "gauges/tolerance.h"
#include "gauges/units.h"
#include "text/echo.h"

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
	// a usage error shows typed words echoed: nothing raw, and no wall of text
	constexpr std::size_t MESSAGEMOST = 1000;
	check(echosafe(rq.message.data(), rq.message.size()) && rq.message.size() < MESSAGEMOST);
	check(echosafe(rq.hint.data(), rq.hint.size()) && rq.hint.size() < MESSAGEMOST);
	// every input is one of argv's words, or the name a system's two words stand for (a
	// static text), never a pointer of the parser's own that could die before it
	for (const char *in : rq.inputs)
		check(std::find(argv.begin() + 1, argv.begin() + argc, in) != argv.begin() + argc ||
		      std::any_of(std::begin(SYSTEMWORDS), std::end(SYSTEMWORDS),
		                  [in](const char *w) { return w == in; }));
	int at = commandword(argc, argv.data());
	check(at >= 0 && at < argc);
	// a query of the arguments is asked as it is: its faults are usage errors
	for (const query &q : rq.queries)
		check(q.why.empty() && q.sys >= -1 && q.sys < NSYSTEMS &&
		      !(q.text.empty() && q.sys >= 0));
	if (rq.cmd != CMDUSAGE && rq.cmd != CMDCHART && rq.cmd != CMDWEIGHT)
		check(rq.queries.size() <= rq.inputs.size());

	for (std::size_t k = 1; k < args.size(); k++) {
		const char *text = args[k].c_str();
		for (bool mm : {false, true}) {
			double in = -1;
			thickerr e = parsethick(text, mm, &in);
			check(e == THICKOK ? std::isfinite(in) && in > 0 : in == -1);
			if (e == THICKOK)
				check(!mmtext(in, 3).empty() && !intext(in).empty());
			// the exact reading is the double's within its rounding (where a double
			// has all its digits)
			exact d;
			if (e == THICKOK && in > 1e-300 && ofdouble(in, &d)) {
				exact off = diff(measured(text, mm, in).value, d);
				exact room = mul(d, constant("0.000000001"));
				check(compare(off, room) <= 0 &&
				      compare(diff(constant("0"), off), room) <= 0);
			} else {
				std::string why = thickwhy(e, text);
				check(!why.empty() && echosafe(why.data(), why.size()));
			}
		}
		check(shopname(text).size() <=
		      std::strlen(text) + 7); // "7/0" grows by four at most
		for (unsigned kind : {WIREKIND, SHEETKIND, DRILLKIND, SCREWKIND}) {
			spelt sp = spell(text, kind);
			check(sp.sys >= -1 && sp.sys < NSYSTEMS);
			check(sp.why.empty() || sp.sys == -1);
			check(sp.name.size() <= std::strlen(text));
			if (sp.sys >= 0) // a system named is one of the table's kind
				check((SYSTEMS[sp.sys].kinds & kind) != 0);
		}
		std::string near = nearsystems(text);
		check(near.empty() || (std::strlen(text) >= 3 && findsystem(text) < 0));
		std::string unknown = unknownsystem(text);
		check(unknown.size() >= echoed(text).size() &&
		      echosafe(unknown.data(), unknown.size()));
		// a word after a number is a unit or a system's, never both
		check(!(unitword(text) && designationword(text)));
		check(!(numberword(text) && unitword(text)));
		query q;
		if (!readquery(rq, text, &q))
			check(!q.why.empty() && q.sys == -1 &&
			      echosafe(q.why.data(), q.why.size()));
		check(q.shown == echoed(text));
		// a thread and a drill by its form: read apart whatever the text
		threadspec ts;
		threadform tf = parsethread(text, &ts);
		check((tf == THREADFULL) == isthread(text));
		check(tf == NOTHREAD || ts.metric || !ts.diameter.empty());
		std::string drill;
		if (seriesof(text, &drill) != SERIESNUMBER)
			check(!drill.empty());
	}
	if (size >= sizeof(double)) { // any double, the odd ones included
		double v;
		std::memcpy(&v, data, sizeof v);
		std::string mm = mmtext(v, 3);
		check(!std::isfinite(v) || mm.size() >= 5);
	}
	return 0;
}

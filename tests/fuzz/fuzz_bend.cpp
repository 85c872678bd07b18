// fuzz_bend.cpp: bend's readers (angles, legs and plate thicknesses, weights of wire, alloy
// grades) on arbitrary text, a profile's words split as a line of standard input is, and
// every bend figure of what they read.
// sample input: "16ga 1in 90 2-1/2in 45.5deg 25mm", "1/4in", "5lb", "c26000"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bending/bend.h"
#include "gauges/dimensions.h"
#include "gauges/figures.h"
#include "gauges/units.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// plain -- a rounded figure: digits, at most one '.', a sign first at most.
static void plain(const std::string &f)
{
	check(!f.empty());
	std::size_t start = f[0] == '-' || f[0] == '+' ? 1 : 0;
	check(f.size() > start);
	check(f.find_first_not_of("0123456789.", start) == std::string::npos);
	check(f.find('.') == f.rfind('.'));
}

// figures -- every figure of a bend of sheet t through a, as bend prints them.
static void figures(const exact &t, const exact &a)
{
	exact v = dieopening(t);
	check(compare(v, t) > 0); // a die is wider than its sheet
	exact r = airradius(v);
	for (const char *k : {"0.25", "0.35", "0.41", "0.45", "0.5"}) {
		exact kf = constant(k);
		exact ba = allowance(a, r, kf, t);
		check(!isneg(ba));
		exact ossb = setback(a, r, t);
		check(!isneg(ossb));
		plain(fixtext(ba, 4));
		plain(fixtext(ossb, 4));
		plain(fixtext(deduction(a, r, kf, t), 4));
	}
	exact tons = tonsperfoot(t, v, constant("1.5"));
	plain(sigtext(tons, 4));
	plain(sigtext(knperm(tons), 4));
	plain(fixtext(minflange(v), 4));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string text(reinterpret_cast<const char *>(data), size);
	text = text.substr(0, text.find('\0'));
	// the words of a question, as a line is split at blanks
	std::vector<std::string> words;
	std::size_t at = 0;
	while (at < text.size()) {
		std::size_t end = text.find_first_of(" \t", at);
		if (end == std::string::npos)
			end = text.size();
		if (end > at)
			words.push_back(text.substr(at, end - at));
		at = end + 1;
	}
	exact sheet = constant("0.0598");
	for (std::size_t k = 0; k + 1 < words.size(); k++) { // "16 ga 304 stainless"
		bool material = false;
		int g = gradeof(words[k].c_str(), words[k + 1].c_str(), &material);
		check(g >= -1 && g < NGRADES);
		check(g >= 0 || !material);
	}
	for (const std::string &w : words) {
		const char *t = w.c_str();
		exact a;
		if (angletext(t, &a) && compare(a, constant("0")) > 0 &&
		    compare(a, constant("180")) < 0)
			figures(sheet, a);
		for (bool mm : {false, true}) {
			double in = 0;
			if (platethickness(t, mm, &in)) {
				check(in > 0);
				check(!platetext(t, mm).empty());
				exact e;
				if (in <= MAXBENDTHICK && ofdouble(in, &e))
					sheet = e; // the next angle bends this sheet
			}
		}
		mass m;
		if (parsemass(t, &m)) {
			check(m.value > 0);
			matter steel;
			std::string why;
			check(parsematter("steel", &steel, &why));
			std::string ft = wirelength(0.0808, steel, m, false);
			if (ft != "-")
				plain(ft);
		}
		int g = findgrade(t);
		check(g >= -1 && g < NGRADES);
		matter mt;
		std::string why;
		if (parsematter(t, &mt, &why)) {
			bendmatter b = bendof(mt, -1);
			check(b.k == KNONE || classk(b.k)[0] == '0');
			check(!mattername(mt).empty() || mt.basis);
		} else {
			check(!why.empty());
		}
	}
	return 0;
}

// kcmil.cpp: conductor sizes as people type them: kcmil sizes and AWG gauge numbers.
#include "gauges/kcmil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include <strings.h>

#include "gauges/lookup.h"

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static bool blank(char c)
{
	return c == ' ' || c == '\t';
}

static bool alldigits(const std::string &s)
{
	// An embedded NUL stops strspn early, so the count falls short of size() and the string is
	// refused.
	return !s.empty() && std::strspn(s.c_str(), "0123456789") == s.size();
}

bool conductorsize(const char *text, long *kcmil)
{
	std::size_t n = std::strspn(text, "0123456789");
	// The digit count is capped before strtol sees the number; text with no leading digit, a sign
	// included, fails here.
	if (n == 0 || n > MAXKCMIL)
		return false;
	const char *p = text + n;
	// One blank at most is skipped, since kcmilword compares all that is left: "250 kcmil" and
	// "250kcmil" pass, two blanks fail.
	if (blank(*p))
		p++;
	if (!kcmilword(p))
		return false;
	long v = std::strtol(text, nullptr, 10);
	if (v <= 0)
		return false;
	*kcmil = v;
	return true;
}

bool tabledkcmil(const char *text)
{
	long k = 0;
	if (!conductorsize(text, &k))
		return false;
	return std::any_of(std::begin(KCMILSIZES), std::end(KCMILSIZES),
	                   [k](long size) { return size == k; });
}

bool kcmilword(const char *word)
{
	return strcasecmp(word, "kcmil") == 0 || strcasecmp(word, "mcm") == 0;
}

bool gaugesuffix(const char *name)
{
	static const char *const WORDS[] = {"ga", "ga.", "gage", "gauge", "guage"};
	std::size_t n = std::strlen(name);
	for (const char *w : WORDS) {
		std::size_t k = std::strlen(w);
		if (n <= k || strcasecmp(name + n - k, w) != 0)
			continue;
		// For "12 gauge", at starts at 3, steps back over the blank to 2, and name[1], '2', is the
		// digit required.
		std::size_t at = n - k;
		while (at > 0 && blank(name[at - 1]))
			at--;
		if (at > 0 && digit(name[at - 1]))
			return true;
	}
	return false;
}

bool awgsize(const char *name)
{
	std::string plain = shopname(name);
	if (!plain.empty() && plain.size() <= 4 &&
	    plain.find_first_not_of('0') == std::string::npos)
		return true; // 0 to 0000
	// alldigits refuses an empty string before plain[0] is read; "07" and "00000" fail on their
	// leading zero.
	return alldigits(plain) && plain[0] != '0' && plain.size() <= 2 &&
	       std::strtol(plain.c_str(), nullptr, 10) <= MAXAWG;
}

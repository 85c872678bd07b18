// dimensions.cpp: reading "48x96"-style sizes. Numbers are plain decimals in the C locale:
// no sign, no exponent, so "1e3x2" is refused rather than read as a thousand.
#include "gauges/dimensions.h"
#include "text/echo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <strings.h>

#include "gauges/units.h"

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static void blanks(const char **p)
{
	while (**p == ' ' || **p == '\t')
		++*p;
}

// unitlen -- the length of word when the text at p starts with it (any case) and no
// letter but an 'x' follows ("mmm" is no "mm"; "inx8" is "in" then 'x'); else 0.
static std::size_t unitlen(const char *p, const char *word)
{
	std::size_t n = std::strlen(word);
	if (strncasecmp(p, word, n) != 0)
		return 0;
	char next = p[n];
	bool letter = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
	return letter && next != 'x' && next != 'X' ? 0 : n;
}

// unitat -- the unit that starts at *p (the longest spelling that fits), and *p past it;
// false when none does.
static bool unitat(const char **p, lengthunit *u)
{
	static const struct {
		const char *word;
		lengthunit unit;
	} UNITS[] = {{"inches", UNITIN}, {"inch", UNITIN}, {"in", UNITIN}, {"\"", UNITIN},
	             {"feet", UNITFT},   {"foot", UNITFT}, {"ft", UNITFT}, {"'", UNITFT},
	             {"mm", UNITMM},     {"cm", UNITCM},   {"m", UNITM}};
	const auto *w = std::find_if(std::begin(UNITS), std::end(UNITS),
	                             [p](const auto &x) { return unitlen(*p, x.word) > 0; });
	if (w == std::end(UNITS))
		return false;
	*p += unitlen(*p, w->word);
	*u = w->unit;
	return true;
}

// numberat -- a plain decimal at *p, as typed, and *p past it; "" when there is none.
static std::string numberat(const char **p)
{
	const char *start = *p;
	int digits = 0;
	bool dot = false;
	for (; digit(**p) || (**p == '.' && !dot); ++*p) {
		if (**p == '.')
			dot = true;
		else
			digits++;
	}
	if (digits == 0) {
		*p = start;
		return "";
	}
	return std::string(start, static_cast<std::size_t>(*p - start));
}

bool parsedims(const char *text, int n, bool mm, dimension *out, std::string *why)
{
	std::string q = "\"" + echoed(text) + "\": ";
	const char *what = n == 1 ? "a length (a number, then in, ft, mm, cm or m: 500ft)"
	                          : "WIDTHxLENGTH (as 48x96, 4ftx8ft or 1200x2400mm)";
	const char *p = text;
	int got = 0;
	bool unit[MAXDIMS] = {false, false};
	for (;;) {
		blanks(&p);
		if (*p == '-') {
			*why = q + "a size cannot be negative";
			return false;
		}
		std::string num = numberat(&p);
		if (num.empty() || got >= n) {
			*why = q + "not " + what;
			return false;
		}
		dimension &d = out[got];
		d = dimension{};
		d.number = num;
		d.value = std::strtod(num.c_str(), nullptr);
		blanks(&p);
		unit[got] = unitat(&p, &d.unit);
		got++;
		blanks(&p);
		if (*p == 'x' || *p == 'X' || *p == '*') {
			p++;
			continue;
		}
		if (*p != '\0' || got != n) {
			*why = q + "not " + what;
			return false;
		}
		break;
	}
	lengthunit bare = mm ? UNITMM : UNITIN;
	for (int i = n - 1; i >= 0; i--) {
		if (unit[i])
			continue;
		bool inherit = i < n - 1 && unit[n - 1];
		out[i].unit = inherit ? out[n - 1].unit : bare;
		out[i].bare = !inherit;
	}
	for (int i = 0; i < n; i++) {
		if (!std::isfinite(out[i].value)) {
			*why = q + "too large to be a size";
			return false;
		}
		if (out[i].value == 0) {
			*why = q + "a size must be more than zero";
			return false;
		}
	}
	return true;
}

std::string feetguess(const dimension *d, int n)
{
	std::string s;
	for (int i = 0; i < n; i++) {
		if (!d[i].bare || (n > 1 && d[i].value > FEETHINT))
			return "";
		s += (i > 0 ? "x" : "") + echoed(d[i].number) + "ft"; // as typed: cut
	}
	return s;
}

std::string dimstext(const dimension *d, int n)
{
	bool same = true;
	for (int i = 1; i < n; i++)
		same = same && d[i].unit == d[0].unit;
	std::string s;
	for (int i = 0; i < n; i++) {
		s += (i > 0 ? " x " : "") + echoed(d[i].number); // as typed: cut
		if (!same || i == n - 1)
			s += std::string(" ") + unitname(d[i].unit);
	}
	return s;
}

std::size_t piecewords(const char *const *words, std::size_t n, int dims, bool mm,
                       std::string *joined)
{
	for (std::size_t k = n < PIECEWORDS ? n : PIECEWORDS; k > 0; k--) {
		std::string text = words[0];
		for (std::size_t i = 1; i < k; i++)
			text += std::string(" ") + words[i];
		dimension d[MAXDIMS];
		std::string why;
		if (parsedims(text.c_str(), dims, mm, d, &why) && (dims > 1 || !d[0].bare)) {
			*joined = text;
			return k;
		}
	}
	return 0;
}

// unitstart -- where the unit of a thickness text begins: its first letter or '"'.
static std::size_t unitstart(const char *text)
{
	std::size_t n = std::strlen(text);
	for (std::size_t i = 0; i < n; i++)
		if (std::isalpha(static_cast<unsigned char>(text[i])) != 0 || text[i] == '"')
			return i;
	return n;
}

bool platethickness(const char *text, bool mm, double *inches)
{
	std::size_t n = std::strlen(text);
	if (n == 0 || std::strspn(text, "0123456789") == n)
		return false;
	bool unit = unitstart(text) < n;
	bool fraction = !unit && std::strchr(text, '/') != nullptr;
	return parsethick(text, fraction ? false : mm, inches) == THICKOK;
}

std::string platetext(const char *text, bool mm)
{
	std::size_t u = unitstart(text);
	std::string number(text, u);
	while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
		number.pop_back();
	const char *unit = text + u;
	bool inmm = *unit == '\0' ? mm && std::strchr(text, '/') == nullptr
	                          : strncasecmp(unit, "mm", 2) == 0;
	return number + (inmm ? " mm" : " in");
}

bool parsemass(const char *text, mass *out)
{
	static const struct {
		const char *word;
		massunit unit;
	} UNITS[] = {{"lbs", MASSLB}, {"lb", MASSLB}, {"kg", MASSKG}, {"g", MASSG}, {"oz", MASSOZ}};
	const char *p = text;
	std::string number = numberat(&p);
	if (number.empty())
		return false;
	blanks(&p);
	for (const auto &u : UNITS)
		if (strcasecmp(p, u.word) == 0) {
			out->number = number;
			out->unit = u.unit;
			out->value = std::strtod(number.c_str(), nullptr);
			return out->value > 0 && std::isfinite(out->value);
		}
	return false;
}

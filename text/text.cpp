// text.cpp: white-space trimming, the way the dialogue and the loader both trim, and the
// one-slip rule that near misses of names are suggested by.
#include "text/text.h"

#include <cctype>
#include <cstddef>
#include <cstring>

#include <strings.h>

// white -- the C locale's white space, without depending on the locale in force.
static bool white(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char *trim(char *text)
{
	std::size_t end = std::strlen(text);
	while (end > 0 && white(text[end - 1]))
		end--;
	text[end] = '\0';
	std::size_t lead = 0;
	while (white(text[lead]))
		lead++;
	if (lead > 0)
		std::memmove(text, text + lead, end - lead + 1);
	return text;
}

static char lower(char c)
{
	return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool oneslip(const char *typed, const char *name)
{
	std::size_t m = std::strlen(typed), n = std::strlen(name);
	if (m + 1 < n || n + 1 < m)
		return false;
	std::size_t k = 0; // the first difference
	while (k < m && k < n && lower(typed[k]) == lower(name[k]))
		k++;
	if (k == m && k == n)
		return false;
	// what is left after the slip must match whole
	auto same = [](const char *a, const char *b) { return strcasecmp(a, b) == 0; };
	if (m == n)
		return same(typed + k + 1, name + k + 1) ||
		       (k + 1 < m && lower(typed[k]) == lower(name[k + 1]) &&
		        lower(typed[k + 1]) == lower(name[k]) && same(typed + k + 2, name + k + 2));
	return m > n ? same(typed + k + 1, name + k) : same(typed + k, name + k + 1);
}

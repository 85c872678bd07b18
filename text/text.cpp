// text.cpp: white-space trimming, the way the dialogue and the loader both trim.
#include "text/text.h"

#include <cstddef>
#include <cstring>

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

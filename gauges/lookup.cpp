// lookup.cpp: the entry of a named gage and the entry nearest to a thickness.
#include "gauges/lookup.h"

#include <cmath>
#include <cstring>

#include <strings.h>

constexpr double FARAWAY = 1000000.0; // inches; no gage is this far from a thickness asked for

int findsize(const GageTable *t, const char *name)
{
	// The first letters tell most entries apart without the cost of a strcmp call.
	for (int i = 0; i < t->count; i++)
		if (t->entry[i].designation[0] == name[0] &&
		    std::strcmp(t->entry[i].designation, name) == 0)
			return i;
	return -1;
}

// cutsuffix -- cuts suffix (in any case) and the blanks before it off a gauge number:
// "10 ga" -> "10", but "omega" stays, as no digit comes before its "ga".
static bool cutsuffix(std::string *s, const char *suffix)
{
	std::size_t n = std::strlen(suffix);
	if (s->size() <= n || strcasecmp(s->c_str() + s->size() - n, suffix) != 0)
		return false;
	std::size_t end = s->find_last_not_of(" \t", s->size() - n - 1);
	if (end == std::string::npos || (*s)[end] < '0' || (*s)[end] > '9')
		return false;
	s->resize(end + 1);
	return true;
}

std::string shopname(const char *name)
{
	std::string s = name;
	if (!s.empty() && s[0] == '#')
		s.erase(0, 1);
	static const char *const SUFFIXES[] = {"gauge", "guage", "gage", "ga.", "ga"};
	for (const char *suffix : SUFFIXES)
		if (cutsuffix(&s, suffix))
			break;
	if (s.size() == 3 && s[0] >= '1' && s[0] <= '7' && s[1] == '/' && s[2] == '0')
		s.assign(static_cast<std::size_t>(s[0] - '0'), '0'); // "3/0" is gauge 000
	return s;
}

int findshop(const GageTable *t, const char *name)
{
	if (name[0] == '\0')
		return -1;
	int i = findsize(t, name);
	if (i >= 0)
		return i;
	std::string plain = shopname(name);
	if (plain.empty())
		return -1;
	for (i = 0; i < t->count; i++)
		if (shopname(t->entry[i].designation) == plain)
			return i;
	return -1;
}

int nearest(const GageTable *t, double thickness)
{
	double best = FARAWAY;
	int besti = 0;
	for (int i = 0; i < t->count; i++) {
		double d = std::fabs(thickness - t->entry[i].size);
		if (d < best) { // strictly: on a tie the earlier entry stays
			best = d;
			besti = i;
		}
	}
	return besti;
}

bool readline(std::FILE *in, std::string *line)
{
	line->clear();
	int c;
	while ((c = std::getc(in)) != EOF && c != '\n')
		line->push_back(static_cast<char>(c));
	return c != EOF || !line->empty();
}

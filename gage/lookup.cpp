// lookup.cpp: the size of a named gage and the gage nearest to a thickness.
#include "gage/lookup.h"

#include <cmath>
#include <cstring>

#include "console/console.h"
#include "dialogue/dialogue.h"

constexpr double FARAWAY = 1000000.0; // inches; no gage is this far from a thickness asked for
constexpr double DEFTHICK = 0.1;      // inches, the thickness taken when none is typed

int findsize(const GageTable *t, const char *name)
{
	for (int i = 0; i < t->count; i++)
		if (std::strcmp(t->entry[i].designation, name) == 0)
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

static const char *tablename(char material)
{
	return material == 's' ? "SHEET" : "WIRE";
}

void sizequery(const GageTable *t, char material)
{
	std::fputs("Gage designation ? ", stdout);
	std::fflush(stdout);
	std::string line;
	readline(stdin, &line);
	// The designation is text: it ends at a NUL byte, should one be typed.
	char *name = trim(line.data());
	// Nothing typed names no gage, even where the file has a blank entry (",,,").
	int i = name[0] != '\0' ? findsize(t, name) : -1;
	if (i >= 0) {
		std::printf("SIZE OF %s GAGE %s = %.4lf in\n", tablename(material), name,
		            t->entry[i].size);
		return;
	}
	alert();
	std::printf("GAGE %s NOT FOUND\n", name);
}

void closest(const GageTable *t, char material)
{
	double thickness = DEFTHICK;
	vin("Thickness", &thickness, "lf", DEFTHICK, "in");
	const GageEntry *e = &t->entry[nearest(t, thickness)];
	std::printf("CLOSEST %s GAGE = %s WITH SIZE %.4lf in\n", tablename(material),
	            e->designation, e->size);
}

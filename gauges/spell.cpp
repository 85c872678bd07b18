// spell.cpp: shop spellings of a designation, and which arguments belong together.
#include "gauges/spell.h"

#include <cctype>
#include <cstring>

#include <strings.h>

#include "gauges/kcmil.h"
#include "gauges/systems.h"
#include "gauges/units.h"

static bool isletter(char c)
{
	return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

static bool digit(char c)
{
	return c >= '0' && c <= '9';
}

static bool blank(char c)
{
	return c == ' ' || c == '\t';
}

// gaugeword -- the word for a gauge after its number, as written: "guage" as often as not,
// "ga." with its full stop.
static bool gaugeword(const char *word)
{
	return strcasecmp(word, "ga") == 0 || strcasecmp(word, "gage") == 0 ||
	       strcasecmp(word, "gauge") == 0 || strcasecmp(word, "guage") == 0 ||
	       strcasecmp(word, "ga.") == 0;
}

// cutnumbersign -- "No. 12", "No.12", "no 12" and "no12" to "12": only before a digit, so a
// designation that merely begins with "no" stays whole.
static void cutnumbersign(std::string *s)
{
	if (s->size() < 3 || strncasecmp(s->c_str(), "no", 2) != 0)
		return;
	std::size_t k = 2;
	if ((*s)[k] == '.')
		k++;
	while (k < s->size() && blank((*s)[k]))
		k++;
	if (k < s->size() && digit((*s)[k]))
		s->erase(0, k);
}

// kindcheck -- r names system sys, which must be of one of the kinds asked; false and r->why
// when it is of none.
static bool kindcheck(spelt *r, int sys, unsigned kind)
{
	if ((SYSTEMS[sys].kinds & kind) != 0) {
		r->sys = sys;
		return true;
	}
	r->why = std::string(SYSTEMS[sys].name) + " is a " + kindname(SYSTEMS[sys].kinds) +
	         " system, not a " + kindname(kind) + " system";
	return false;
}

// roundword -- a drill or screw system named by the word that leads a designation:
// "drill F", "screw #8"; -1 for any other.
static int roundword(const std::string &word)
{
	int sys = namedsystem(word.c_str());
	return sys >= 0 && (SYSTEMS[sys].kinds & (DRILLKIND | SCREWKIND)) != 0 ? sys : -1;
}

// cutword -- "letter F" and "number 7" to "F" and "7": the words a drill or a screw is
// called by before its designation.
static void cutword(std::string *s)
{
	static const char *const WORDS[] = {"letter", "number"};
	for (const char *w : WORDS) {
		std::size_t n = std::strlen(w);
		if (s->size() > n && strncasecmp(s->c_str(), w, n) == 0 && blank((*s)[n])) {
			std::size_t k = s->find_first_not_of(" \t", n);
			s->erase(0, k);
			return;
		}
	}
}

spelt spell(const char *text, unsigned kind)
{
	spelt r;
	r.name = text;
	// the last word: a run of letters after a digit or a blank, with something before it
	std::size_t end = r.name.size(), k = end;
	while (k > 0 && isletter(r.name[k - 1]))
		k--;
	if (k > 0 && k < end && (digit(r.name[k - 1]) || blank(r.name[k - 1]))) {
		std::string word = r.name.substr(k);
		std::size_t keep = r.name.find_last_not_of(" \t", k - 1);
		int sys = gaugeword(word.c_str()) ? -1
		                                  : namedsystem(word.c_str()); // "10ga" is common
		if (sys >= 0 && keep != std::string::npos) {
			if (!kindcheck(&r, sys, kind))
				return r;
			r.name.resize(keep + 1);
		} else if (sys == AMBIGUOUS ||
		           (!gaugeword(word.c_str()) && !nearsystems(word.c_str()).empty())) {
			r.why = unknownsystem(word.c_str());
			return r;
		}
	}
	// the first word, when the last named nothing: "drill F", "screw #8"
	std::size_t gap = r.name.find_first_of(" \t");
	if (r.sys < 0 && gap != std::string::npos) {
		int sys = roundword(r.name.substr(0, gap));
		if (sys >= 0) {
			if (!kindcheck(&r, sys, kind))
				return r;
			r.name.erase(0, r.name.find_first_not_of(" \t", gap));
		}
	}
	unsigned asked = r.sys >= 0 ? SYSTEMS[r.sys].kinds & kind : kind;
	if (asked == DRILLKIND || asked == SCREWKIND)
		cutword(&r.name);
	cutnumbersign(&r.name);
	if (asked == DRILLKIND && r.name.size() == 1 && isletter(r.name[0]))
		r.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r.name[0])));
	return r;
}

bool designationword(const char *word)
{
	return namedsystem(word) != -1 || gaugeword(word) || !nearsystems(word).empty() ||
	       kcmilword(word); // "250" "MCM"
}

bool roundnumberword(const char *word)
{
	return strcasecmp(word, "letter") == 0 || strcasecmp(word, "number") == 0;
}

bool gaugeform(const char *text)
{
	std::string s = text;
	std::size_t end = s.size(), k = end;
	if (k > 0 && s[k - 1] == '.') // "16 ga."
		k--;
	while (k > 0 && isletter(s[k - 1]))
		k--;
	if (k == end || k == 0 || !gaugeword(s.c_str() + k))
		return false;
	std::size_t before = s.find_last_not_of(" \t", k - 1);
	return before != std::string::npos && digit(s[before]);
}

bool zerosform(const char *text)
{
	if (text[0] < '1' || text[0] > '9')
		return false;
	std::size_t n = std::strspn(text, "0123456789");
	return n <= MAXZEROS && text[n] == '/' && text[n + 1] == '0' && text[n + 2] == '\0';
}

bool numberword(const char *word)
{
	return strcasecmp(word, "no.") == 0 || strcasecmp(word, "no") == 0 ||
	       std::strcmp(word, "#") == 0;
}

bool areaword(const char *word)
{
	if (word[0] == '\0' || blank(word[0]))
		return false;
	double inches;
	bool area = false;
	return parsewire((std::string("1 ") + word).c_str(), false, &inches, &area) == THICKOK &&
	       area;
}

bool unitword(const char *word)
{
	// A unit is what the thickness reader takes after a number and a blank, so every unit
	// it knows is one here too.
	if (word[0] == '\0' || blank(word[0]))
		return false;
	double inches;
	return parsethick((std::string("1 ") + word).c_str(), false, &inches) == THICKOK;
}

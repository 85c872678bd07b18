// rules.h: the code's tables behind a branch circuit beyond the conductor tables: the
// temperature rating of each insulation, the adjustment factors for more than three
// current-carrying conductors, the equipment grounding conductor by the rating of the
// overcurrent device, and the standard ratings of fuses and breakers (data/*.tab). Reading
// a table's text is pure; loadrules alone reads the files.
#ifndef WIRING_RULES_H
#define WIRING_RULES_H

#include <string>
#include <vector>

// One insulation type (Table 310.104(A)): its rating in dry and damp locations, and in wet
// ones (-1 where the type has no rating of its own there).
struct insulationrating {
	std::string type; // as the code writes it: "THWN-2", "NM-B"
	int dry, wet;     // degrees C
};

// One band of the adjustment table (310.15(C)(1)): from lo to hi conductors (hi -1: and
// more), the factor in hundredths.
struct adjustmentband {
	int lo, hi;
	int factor;
};

// One row of the ground-wire table (250.122): the largest rating it serves, and the size
// in each metal as the conductor tables write it ("12", "1/0", "250"); other: the
// aluminium size another transcription gives, "" where they agree.
struct egcrow {
	int rating;
	std::string size[2]; // by metal
	std::string other;
};

struct ruletables {
	std::vector<insulationrating> ratings;
	std::vector<adjustmentband> adjustments; // fewest conductors first
	std::vector<egcrow> grounds;             // smallest rating first
	std::vector<int> ocpd;                   // standard ratings, smallest first
};

enum rulefile { RULEINSULATION, RULEADJUSTMENT, RULEEGC, RULEOCPD };
constexpr int NRULEFILES = 4;
extern const char *const RULEFILES[NRULEFILES];   // "insulation.tab", ...
extern const char *const RULEHEADERS[NRULEFILES]; // each file's line of field names

// readrules: the text of shipped file f into its part of *t, in the format of the conductor
// tables (';' comments, a header line, one tab between fields, "-" for none); false and
// *why ("line 12: ...") at the first line that is not a row of the table, or where a table
// is out of order (bands that do not follow on, ratings that do not rise).
bool readrules(rulefile f, const std::string &text, ruletables *t, std::string *why);

// loadrules: the four files read into *t from the data directory; false and *why (the
// file, and what is wrong with it) when one cannot be opened or read. Prints nothing.
bool loadrules(ruletables *t, std::string *why);

#endif

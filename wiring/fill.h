// fill.h: conduit fill and box fill as the electrical code's tables count them: the
// raceways' areas (Chapter 9 Table 4), the insulated conductors' areas (Table 5), the fill
// percentages (Table 1), the box allowances and the standard boxes (314.16); the questions
// of conduit and box read from their words, and their answers worked out exactly from the
// tables' decimals. Pure: tables in, answers out; loadfill alone reads the files.
#ifndef WIRING_FILL_H
#define WIRING_FILL_H

#include <string>
#include <vector>

#include "gauges/exact.h"
#include "wiring/conductors.h"

// The raceways of Table 4, in the order of RACEWAYNAMES (the table's own words).
enum raceway {
	RWEMT,
	RWENT,
	RWFMC,
	RWIMC,
	RWLFMC,
	RWLFNCA,
	RWLFNCB,
	RWPVC40,
	RWPVC80,
	RWPVCA,
	RWRMC,
	NRACEWAYS
};
extern const char *const RACEWAYNAMES[NRACEWAYS]; // "EMT", ..., "PVC40", "PVC-A", "RMC"

// The fills of Table 1 and Note 4, and Table 4's column of each.
enum fillcond { FILLONE, FILLTWO, FILLMORE, FILLNIPPLE, NFILLCONDS };

// One trade size of one raceway: texts as the table writes them, figures exact.
struct tradesize {
	raceway r;
	std::string size, metric;            // "1-1/4", "35"
	std::string areatext;                // "1.496"
	std::string allowedtext[NFILLCONDS]; // the table's 53, 31, 40 and 60 % columns
	exact area;
	exact allowed[NFILLCONDS];
};

// One row of Table 5: the types it heads, a conductor size as conductors.tab writes it.
struct insulatedrow {
	std::string types; // "THHN, THWN, THWN-2"
	std::string size;  // "12", "1/0", "250"
	std::string areatext;
	exact area;
	bool disputed; // the table's sources differ on this row
};

struct allowance {
	std::string size; // "18" to "6"
	std::string in3text;
	exact in3;
};

// The kinds of standard box, as smallest boxes are given: FS and FD are one kind.
enum boxkind { BOXROUND, BOXSQUARE, BOXDEVICEBOX, BOXMASONRY, BOXFSFD, NBOXKINDS };

struct boxrow {
	std::string type;  // "round/octagonal", "FS multiple cover", as the table
	std::string trade; // "4 x 1-1/2"; FS and FD: "min. 1-3/4 depth"
	boxkind kind;
	std::string in3text; // "21.0"
	exact in3;
	std::string key; // the trade size lower-cased without blanks, as typed ones are matched
};

struct filltables {
	std::vector<tradesize> trades; // by raceway, smallest first, as the table
	std::vector<insulatedrow> insulated;
	int percent[NFILLCONDS] = {0, 0, 0, 0};
	std::vector<allowance> allowances; // 18 AWG first, as the table
	std::vector<boxrow> boxes;
};

enum fillfile { FILLRACEWAYS, FILLINSULATED, FILLPERCENT, FILLALLOWANCES, FILLBOXES };
constexpr int NFILLFILES = 5;
extern const char *const FILLFILES[NFILLFILES];   // "raceway-areas.tab", ...
extern const char *const FILLHEADERS[NFILLFILES]; // each file's line of field names

// readfill: the text of shipped file f into its part of *t, as readtab reads the conductor
// tables (';' comments, blank lines skipped, the header line first, one tab between fields,
// "-" for none); false and *why ("line 12: ...") at the first line that is not a row.
bool readfill(fillfile f, const std::string &text, filltables *t, std::string *why);

// loadfill: the five files read into *t from the data directory; false and *why (the file
// and what is wrong with it) when one cannot be opened or read. Prints nothing.
bool loadfill(filltables *t, std::string *why);

// One word of a question, as the one word table classes it (the command's caller does:
// the table lives with the argv parser): a raceway, an insulation or a box item, or -1.
struct fillword {
	std::string text;
	int raceway = -1;
	int insulation = -1;
	int item = -1;
};

// The box items of box's word table rows (their values).
enum boxitem { ITEMLOOP, ITEMGROUND, ITEMGROUNDS, ITEMCLAMPS, ITEMSTUD, ITEMHICKEY, ITEMDEVICE };

// splitwords: the words of arguments or of a line, cut at blanks.
std::vector<std::string> splitwords(const std::vector<std::string> &args);

constexpr int BARE = -1; // a group's insulation: a bare conductor

// One conductor group: count of one conductor size (a row of conductors.tab).
struct group {
	long count = 1;
	bool counted = false; // the count was typed
	std::string size;     // as conductors.tab writes it: "12", "4/0", "250"
	bool kcmil = false;
	int insulation = BARE; // an insulation (wiring/insulation.h) or BARE
	bool solid = false;    // a bare solid conductor
	bool typed = false;    // an insulation word named it (else the default)
	bool loop = false;     // box: unspliced loops
	bool ground = false;   // box: equipment grounding conductors
};

// groupname: "3 x 12 AWG THWN", "1 x 250 kcmil XHHW", "1 x 6 AWG solid bare".
std::string groupname(const group &g);

// What a reader found: answered (0), or a usage error (2) or a question the tables cannot
// answer (1), *why saying what.
constexpr int READOK = 0;

// A conduit question.
struct conduitq {
	raceway r = RWEMT;
	int trade = -1; // an index in trades, or -1: find the smallest
	std::vector<group> groups;
	bool most = false; // a trade size and one size without a count: how many fit
};

// readconduit: words (RACEWAY [TRADE-SIZE] CONDUCTORS, or with anywhere, the raceway word
// anywhere among them as a question without a command word) as a conduit question: groups
// COUNTxSIZE, COUNT x SIZE or SIZE, an insulation word naming the groups before it back to
// the previous one, ins (an insulation) the rest, bare and solid bare. READOK, or 2 or 1
// and *why.
int readconduit(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
                bool anywhere, int ins, conduitq *q, std::string *why);

// findtrade: the index in trades of raceway r's trade size or metric designator text
// ("1-1/4", "35"), or -1.
int findtrade(const filltables &ft, raceway r, const std::string &text);

// conductorarea: the area of one conductor of g, in2, and its text as the table writes it:
// Table 5's (RHH, RHW and RHW-2 with their outer covering), or for a bare one Table 8's
// area of its overall diameter; *row its Table 5 row (nullptr for bare). False and *why
// where the table has no such size of that insulation.
bool conductorarea(const filltables &ft, const conductortables &ct, const group &g, exact *area,
                   std::string *text, const insulatedrow **row, std::string *why);

// fillfor: the fill a count of conductors may take: 53 % for one, 31 % for two, 40 % for
// more, and 60 % in a nipple of 24 in or less.
fillcond fillfor(long conductors, bool nipple);

// smallesttrade: the index of raceway r's smallest trade size whose allowed area in the
// column of c holds area, or -1.
int smallesttrade(const filltables &ft, raceway r, const exact &area, fillcond c);

// largesttrade: the index of raceway r's largest trade size (-1 for none).
int largesttrade(const filltables &ft, raceway r);

// ofonesize: how many conductors of one area an allowed area holds by Note 7: the quotient
// rounded down, or up where its fraction is 0.8 or more.
long ofonesize(const exact &allowed, const exact &area);

// mostof: the most conductors of one area trade size k holds, and the fill they are
// counted at (*at): at 40 %, or where that gives two or fewer, two at 31 % or one at 53 %
// (Note 7 in each); at 60 % in a nipple.
long mostof(const filltables &ft, int k, const exact &area, bool nipple, fillcond *at);

// A box question.
struct boxq {
	std::vector<group> conductors; // each with loop or ground for those items
	bool grounds = false;          // "grounds" alone: one allowance of the largest
	bool clamps = false, stud = false, hickey = false;
	long devices = 0;
	int box = -1;                  // an index in boxes, or -1
	bool volume = false;           // a volume given instead: in3
	exact in3;                     // the volume given, in3
	std::string volumetext;        // as it is to be shown: "21 in3", "344 cm3"
	std::vector<std::string> said; // the items as an answer names them, in their order
};

// readbox: words (ITEM... [BOX]) as a box question. READOK, or 2 or 1 and *why.
int readbox(const filltables &ft, const conductortables &ct, const std::vector<fillword> &w,
            boxq *q, std::string *why);

// One line of a box's count: what counts, how many allowances of which size.
struct boxline {
	std::string label; // "conductors", "grounds", ...; "" for a line that follows its own
	std::string what;  // "4 x 12 AWG", "1" (devices), ""
	exact allowances;
	const allowance *size;
};

// boxfill: the count of q line by line and the volume it needs, in3. Pure.
void boxfill(const filltables &ft, const boxq &q, std::vector<boxline> *lines, exact *in3);

// smallestbox: the index in boxes of the smallest box of kind k that holds in3 (on equal
// volumes the table's first), or -1.
int smallestbox(const filltables &ft, boxkind k, const exact &in3);

// boxname: a box as an answer names it: "square 4 x 1-1/2", "FD single cover".
std::string boxname(const boxrow &b);

constexpr const char CM3PERIN3[] = "16.387064"; // cm3 in one in3: 2.54^3, exactly
constexpr const char MM2PERIN2[] = "645.16";    // mm2 in one in2: 25.4^2, exactly

#endif

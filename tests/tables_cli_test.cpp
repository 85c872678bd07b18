// tables_cli_test.cpp: every shipped table corrupted in each way a table can lie (a size of
// zero, not a number, negative, columns swapped, rows out of order, no rows, past the read
// limit, a FIFO in its place), and the command that reads it refusing it whole: one line
// naming the file and the line, exit 1, no answer.
#include <sys/stat.h>

#include <filesystem>
#include <regex>

#include "clirun.h"

namespace
{

enum way { ZERO, NOTNUMBER, NEGATIVE, SWAPCOLUMNS, ORDER, EMPTY, LONG, FIFO };
const char *const WAYS[] = {"zero",         "nan",   "negative", "columns swapped",
                            "out of order", "empty", "long",     "fifo"};

// One shipped table: the command that reads it, how its fields are parted, the data row
// (from 0) the corruptions edit, its numeric field, the two fields swapped, and whether its
// rows have an order to break.
struct tablecase {
	const char *file;
	std::vector<std::string> args;
	char sep;
	int row, field, swapa, swapb;
	bool ordered;
	const char *zero; // the field's zero as the table writes one
	// rows out of order by the case's row and the next changing places, where the first
	// and the last would only move a group of rows whole
	bool adjacent = false;
};

const tablecase TABLES[] = {
        {"awg.dat", {"list", "awg"}, ',', 2, 1, 0, 1, true, "0"},
        {"msg.dat", {"list", "msg"}, ',', 2, 1, 0, 1, true, "0"},
        {"galvanized.dat", {"list", "galvanized"}, ',', 2, 1, 0, 1, true, "0"},
        {"stainless.dat", {"list", "stainless"}, ',', 2, 1, 0, 1, true, "0"},
        {"aluminium.dat", {"list", "aluminium"}, ',', 2, 1, 0, 1, true, "0"},
        {"swg.dat", {"list", "swg"}, ',', 2, 1, 0, 1, true, "0"},
        {"bwg.dat", {"list", "bwg"}, ',', 2, 1, 0, 1, true, "0"},
        {"steelwire.dat", {"list", "steelwire"}, ',', 2, 1, 0, 1, true, "0"},
        {"musicwire.dat", {"list", "musicwire"}, ',', 2, 1, 0, 1, true, "0"},
        {"drill.dat", {"list", "drill"}, ',', 2, 1, 0, 1, true, "0"},
        {"fraction.dat", {"list", "fraction"}, ',', 2, 1, 0, 1, true, "0"},
        {"metric.dat", {"list", "metric"}, ',', 2, 1, 0, 1, true, "0"},
        {"screw.dat", {"list", "screw"}, ',', 2, 1, 0, 1, true, "0"},
        {"unified-taps.dat", {"tap", "1/4-20"}, ',', 2, 2, 1, 2, true, "0"},
        {"unified-clearance.dat", {"tap", "1/4-20"}, ',', 2, 1, 1, 2, true, "0"},
        {"metric-taps.dat", {"tap", "M6"}, ',', 2, 2, 1, 2, false, "0"},
        {"metric-clearance.dat", {"tap", "M6"}, ',', 2, 1, 1, 3, true, "0"},
        {"msg.tol", {"identify", "--tolerance", "0.0575"}, ',', 2, 2, 2, 3, false, "0"},
        {"galvanized.tol", {"identify", "--tolerance", "0.0575"}, ',', 2, 2, 2, 3, false, "0"},
        {"conductors.tab", {"amps", "12"}, '\t', 3, 2, 4, 5, true, "0"},
        {"ampacity.tab", {"amps", "12"}, '\t', 2, 1, 1, 3, true, "0"},
        {"protection.tab", {"amps", "12"}, '\t', 2, 2, 0, 2, true, "0"},
        {"ambient.tab", {"amps", "12"}, '\t', 1, 2, 2, 4, true, "0.00"},
        // the branch circuit's rules (swapa -1: a table of one column has none to swap)
        {"insulation.tab", {"amps", "12", "--insulation", "thhn"}, '\t', 2, 1, 0, 1, false, "0"},
        {"insulation.tab", {"info", "12awg", "thhn"}, '\t', 2, 1, 0, 1, false, "0"},
        {"adjustment.tab", {"amps", "12", "--conductors", "4"}, '\t', 1, 2, 0, 1, true, "0.00"},
        {"egc.tab", {"ground", "60A"}, '\t', 2, 0, 0, 1, true, "0"},
        {"ocpd.tab", {"circuit", "20A", "10ft"}, '\t', 2, 0, -1, -1, true, "0"},
        // conduit and box fill
        {"raceway-areas.tab",
         {"conduit", "emt", "1", "3x12", "thhn"},
         '\t',
         2,
         4,
         4,
         5,
         true,
         "0.000",
         true},
        {"insulated-areas.tab",
         {"conduit", "emt", "1", "3x12", "thhn"},
         '\t',
         2,
         2,
         2,
         3,
         true,
         "0.0000",
         true},
        {"fill-percent.tab", {"conduit", "emt", "1", "3x12", "thhn"}, '\t', 1, 1, 0, 1, false, "0"},
        {"box-allowances.tab",
         {"box", "4", "x", "1-1/2", "square", "4x12"},
         '\t',
         2,
         1,
         0,
         1,
         true,
         "0.00"},
        {"box-volumes.tab",
         {"box", "4", "x", "1-1/2", "square", "4x12"},
         '\t',
         2,
         2,
         1,
         2,
         false,
         "0.0"},
};

// The lines of a table's text, and which of them are data rows (after the field names of a
// .tab file).
struct lines {
	std::vector<std::string> text;
	std::vector<int> rows; // indexes in text
};

lines split(const std::string &t, bool header)
{
	lines l;
	std::size_t at = 0;
	while (at < t.size()) {
		std::size_t nl = t.find('\n', at);
		l.text.push_back(t.substr(at, nl - at));
		at = nl == std::string::npos ? t.size() : nl + 1;
	}
	bool seen = !header;
	for (std::size_t i = 0; i < l.text.size(); i++) {
		const std::string &s = l.text[i];
		if (s.find("ENDOFDATA") != std::string::npos)
			break;
		if (s.empty() || s[0] == ';')
			continue;
		if (seen)
			l.rows.push_back(static_cast<int>(i));
		seen = true;
	}
	return l;
}

std::string join(const std::vector<std::string> &v, char sep)
{
	std::string s;
	for (std::size_t i = 0; i < v.size(); i++)
		s += (i > 0 ? std::string(1, sep) : "") + v[i];
	return s;
}

std::vector<std::string> cut(const std::string &s, char sep)
{
	std::vector<std::string> f;
	std::size_t at = 0;
	for (;;) {
		std::size_t p = s.find(sep, at);
		f.push_back(s.substr(at, p - at));
		if (p == std::string::npos)
			return f;
		at = p + 1;
	}
}

// corrupt -- the table's text corrupted one way; *edited the lines (from 1) changed.
std::string corrupt(const tablecase &c, const std::string &orig, way w, std::vector<int> *edited)
{
	bool tab = c.sep == '\t';
	lines l = split(orig, tab);
	int at = l.rows[static_cast<std::size_t>(c.row)];
	std::vector<std::string> f = cut(l.text[static_cast<std::size_t>(at)], c.sep);
	std::size_t k = static_cast<std::size_t>(c.field);
	edited->assign(1, at + 1);
	switch (w) {
	case ZERO:
		f[k] = c.zero;
		break;
	case NOTNUMBER:
		f[k] = "nan";
		break;
	case NEGATIVE:
		f[k] = "-" + f[k];
		break;
	case SWAPCOLUMNS:
		std::swap(f[static_cast<std::size_t>(c.swapa)],
		          f[static_cast<std::size_t>(c.swapb)]);
		break;
	case ORDER: {
		// the first row and the last change places, or the case's row and the next
		int first = c.adjacent ? at : l.rows.front();
		int last = c.adjacent ? l.rows[static_cast<std::size_t>(c.row) + 1] : l.rows.back();
		std::swap(l.text[static_cast<std::size_t>(first)],
		          l.text[static_cast<std::size_t>(last)]);
		*edited = {first + 1, last + 1};
		return join(l.text, '\n') + "\n";
	}
	case EMPTY: {
		edited->clear();
		std::string t;
		for (std::size_t i = 0; i < l.text.size(); i++)
			if (l.text[i].empty() || l.text[i][0] == ';' ||
			    (tab && static_cast<int>(i) < l.rows.front()))
				t += l.text[i] + "\n";
		return t;
	}
	case LONG:
		edited->clear();
		return orig + std::string(1 << 20, ';') + "\n";
	case FIFO:
		break;
	}
	l.text[static_cast<std::size_t>(at)] = join(f, c.sep);
	return join(l.text, '\n') + "\n";
}

struct tree {
	std::string root, share;
};

// maketree -- an install tree made by hand: bin/gage and share/torvanel with every shipped
// table and GAGE.DAT.
void maketree(tree *t)
{
	char tmpl[] = "/tmp/gage-tables.XXXXXX";
	ASSERT_NE(nullptr, mkdtemp(tmpl));
	t->root = tmpl;
	t->share = t->root + "/share/torvanel";
	ASSERT_EQ(0, mkdir((t->root + "/bin").c_str(), 0755));
	ASSERT_EQ(0, mkdir((t->root + "/share").c_str(), 0755));
	ASSERT_EQ(0, mkdir(t->share.c_str(), 0755));
	ASSERT_TRUE(writefile(t->root + "/bin/gage", slurp(gagebin()), 0755));
	std::string data = std::string(GAGE_SRCDIR) + "/data/";
	for (const auto &e : std::filesystem::directory_iterator(data)) {
		std::string name = e.path().filename().string();
		ASSERT_TRUE(writefile(t->share + "/" + name, slurp(data + name), 0644));
	}
	ASSERT_TRUE(writefile(t->share + "/GAGE.DAT", slurp(std::string(GAGE_SRCDIR) + "/GAGE.DAT"),
	                      0644));
}

gagerun runin(const tree &t, const std::vector<std::string> &args)
{
	gageopts o = optsfor(nullptr);
	o.bin = t.root + "/bin/gage";
	o.args = args;
	o.limitms = 5000;
	gagerun r;
	EXPECT_TRUE(rungage(o, &r)) << r.err;
	return r;
}

} // namespace

// Every table whole answers first: the corruptions, not the tree, make the refusals.
TEST(Tables, EachCorruptionRefusedWhole)
{
	tree t;
	maketree(&t);
	for (const tablecase &c : TABLES) {
		gagerun ok = runin(t, c.args);
		EXPECT_EQ(0, ok.status) << c.file << ": " << ok.err;
		std::string path = t.share + "/" + c.file;
		std::string orig = slurp(path);
		for (int w = ZERO; w <= FIFO; w++) {
			if ((w == ORDER && !c.ordered) || (w == SWAPCOLUMNS && c.swapa < 0))
				continue;
			SCOPED_TRACE(std::string(c.file) + ", " + WAYS[w]);
			std::vector<int> edited;
			ASSERT_EQ(0, unlink(path.c_str()));
			if (w == FIFO) {
				ASSERT_EQ(0, mkfifo(path.c_str(), 0644));
			} else {
				std::string bad = corrupt(c, orig, static_cast<way>(w), &edited);
				ASSERT_NE(orig, bad);
				ASSERT_TRUE(writefile(path, bad, 0644));
			}
			gagerun r = runin(t, c.args);
			EXPECT_FALSE(r.hung);
			EXPECT_EQ(1, r.status);
			EXPECT_EQ("", r.out);
			// one line, naming the file, and the line that is wrong where one is
			EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
			EXPECT_NE(std::string::npos, r.err.find(path)) << r.err;
			std::smatch m;
			static const std::regex LINE("line ([0-9]+)");
			if (!edited.empty()) {
				ASSERT_TRUE(std::regex_search(r.err, m, LINE)) << r.err;
				// an edited line, or a line next to it, where the order it broke
				// shows
				int n = std::stoi(m[1]);
				EXPECT_TRUE(std::any_of(edited.begin(), edited.end(), [n](int e) {
					return n >= e - 1 && n <= e + 1;
				})) << r.err;
			}
			if (w == FIFO) {
				EXPECT_LT(r.ms, 1000);
			}
			ASSERT_EQ(0, unlink(path.c_str()));
			ASSERT_TRUE(writefile(path, orig, 0644));
		}
	}
	droprundir(t.root);
}

// A line of standard input is answered whole or refused whole: one holding a NUL byte is
// that line's error, shown escaped, and the lines around it are answered.
TEST(Tables, StdinLineWithNulRefused)
{
	gageopts o = optsfor(nullptr);
	o.args = {"-t", "tap", "-"};
	o.input = std::string("M6\n1/4-20") + '\0' + "x\n#10-32\n";
	gagerun r;
	ASSERT_TRUE(rungage(o, &r)) << r.err;
	EXPECT_EQ("5.0mm\n\n#21\n", r.out);
	EXPECT_EQ("gage: stdin:2: a NUL byte in the line: 1/4-20\\x00x\n", r.err);
	EXPECT_EQ(1, r.status);
}

// The limits of the drop and of the voltage: a drop of the whole supply or more is no
// answer, and the voltage past 2000 by any amount is refused.
TEST(Tables, DropOfTheWholeSupply)
{
	const struct {
		std::vector<std::string> args;
		std::string out, err;
		int status;
	} RUNS[] = {
	        {{"drop", "12", "1000A", "100ft"},
	         "",
	         "gage: 12 AWG cannot serve 1000 A over 100 ft at 120 V: the drop, 396.0 V, would "
	         "be "
	         "330.0 % of the supply\n",
	         1},
	        {{"--volts", "79.2", "-t", "drop", "12", "200A", "100ft"}, // exactly the supply
	         "",
	         "gage: 12 AWG cannot serve 200 A over 100 ft at 79.2 V: the drop, 79.20 V, would "
	         "be "
	         "100.0 % of the supply\n",
	         1},
	        {{"--volts", "79.2", "-t", "drop", "12", "199.99A", "100ft"}, "79.20\n", "", 0},
	        {{"--volts", "2000", "-t", "drop", "12", "20A", "100ft"}, "7.920\n", "", 0},
	};
	for (const auto &c : RUNS) {
		SCOPED_TRACE(argline(c.args));
		gageopts o = optsfor(nullptr);
		o.args = c.args;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		EXPECT_EQ(c.out, r.out);
		EXPECT_EQ(c.err, r.err);
		EXPECT_EQ(c.status, r.status);
	}
}

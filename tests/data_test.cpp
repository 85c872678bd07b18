// data_test.cpp: the shipped gauge files and tolerance bands in data/ against the reference
// tables they were made from, GAGE.DAT against the two shipped files it is made of, and the
// conductor tables (data/*.tab) against theirs, field by field.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "gauges/tables.h"
#include "gauges/threads.h"
#include "gauges/tolerance.h"
#include "wiring/conductors.h"
#include "wiring/fill.h"
#include "wiring/rules.h"

// One row a shipped system; a new system is one more row (and its file in data/).
static const struct {
	const char *name;      // the file is data/NAME.dat
	const char *reference; // the reference table in GAGE_REFDIR that it must equal
	const char *first;     // the reference's rows from this designation, or nullptr: all
	const char *last;      // to this one, or nullptr: to its end
} SYSTEMS[] = {
        {"awg", "awg-exact.tsv", nullptr, nullptr},
        {"msg", "sheet-steel.tsv", nullptr, nullptr},
        {"galvanized", "galvanized-sheet.tsv", nullptr, nullptr},
        {"stainless", "stainless-sheet.tsv", nullptr, nullptr},
        {"aluminium", "awg-exact.tsv", "3", "38"}, // B&S sheet is the AWG series
        {"swg", "swg.tsv", nullptr, nullptr},
        {"bwg", "bwg.tsv", nullptr, nullptr},
        {"steelwire", "steel-wire.tsv", nullptr, nullptr},
        {"musicwire", "music-wire.tsv", nullptr, nullptr},
        {"drill", "drill.tsv", nullptr, nullptr},
        {"screw", "screw.tsv", nullptr, nullptr},
};

// The tolerance bands shipped beside two systems, and the reference tables they are made of.
static const struct {
	const char *name;      // the file is data/NAME.tol, the bands of system NAME
	const char *reference; // in GAGE_REFDIR
} TOLERANCES[] = {
        {"msg", "tolerance-msg.tsv"},
        {"galvanized", "tolerance-galvanized.tsv"},
};

// The reference's columns of one finish's band, and the word a tolerance file names it by.
static const struct {
	const char *min, *max;
	finishkind fin;
	const char *word;
} BANDCOLUMNS[] = {
        {"hr_min_in", "hr_max_in", FINHOT, "hot"},
        {"cr_min_in", "cr_max_in", FINCOLD, "cold"},
        {"min_in", "max_in", FINGALV, "galvanized"},
};

// The AWG series is stored to 9 decimals, the formula's; the published 4-decimal tables are
// what they round to.
static const struct {
	const char *exact, *rounded; // reference tables: the same rows, to 9 and to 4 decimals
	const char *first, *last;
} ROUNDED[] = {
        {"awg-exact.tsv", "awg.tsv", nullptr, nullptr},
        {"awg-exact.tsv", "aluminium-sheet.tsv", "3", "38"},
};

static std::string datafile(const char *name)
{
	return std::string(GAGE_SRCDIR) + "/data/" + name + ".dat";
}

// readlines -- a file's lines without their line feeds; false when it cannot be opened.
// A carriage return stays in the line, so a CR LF file shows up as a text difference.
static bool readlines(const std::string &path, std::vector<std::string> *out)
{
	std::FILE *f = std::fopen(path.c_str(), "rb");
	if (f == nullptr)
		return false;
	out->clear();
	std::string line;
	int c;
	while ((c = std::fgetc(f)) != EOF) {
		if (c == '\n') {
			out->push_back(line);
			line.clear();
		} else {
			line += static_cast<char>(c);
		}
	}
	if (!line.empty())
		out->push_back(line); // no final line feed
	std::fclose(f);
	return true;
}

struct Row {
	std::string designation, inches; // both as the reference writes them
};

// readreference -- the rows of a reference table. Fails the test on a file that is missing or
// not in the expected shape, so a damaged reference is never compared as an empty one.
// sample lines: "designation\tinches", "0000\t0.4600"
static std::vector<Row> readreference(const char *file)
{
	std::vector<Row> rows;
	std::vector<std::string> lines;
	std::string path = std::string(GAGE_REFDIR) + "/" + file;
	if (!readlines(path, &lines) || lines.empty() || lines[0] != "designation\tinches") {
		ADD_FAILURE() << "no reference table with its header at " << path;
		return rows;
	}
	for (std::size_t i = 1; i < lines.size(); i++) {
		std::size_t tab = lines[i].find('\t');
		if (tab == std::string::npos || tab == 0 || tab + 1 == lines[i].size() ||
		    lines[i].find('\t', tab + 1) != std::string::npos) {
			ADD_FAILURE()
			        << path << " line " << i + 1 << " is no designation<TAB>inches";
			continue;
		}
		rows.push_back({lines[i].substr(0, tab), lines[i].substr(tab + 1)});
	}
	return rows;
}

// between -- the rows from designation first to last (nullptr: from the start, to the end);
// none when first is not there.
static std::vector<Row> between(const std::vector<Row> &rows, const char *first, const char *last)
{
	std::vector<Row> out;
	bool in = first == nullptr;
	for (const Row &r : rows) {
		in = in || r.designation == first;
		if (in)
			out.push_back(r);
		if (in && last != nullptr && r.designation == last)
			break;
	}
	return out;
}

// loadpath -- a file through the program's own loader into fresh tables.
static loadstatus loadpath(const std::string &path, GageTable *w, GageTable *s, int limit = MAXGAGE)
{
	*w = GageTable{};
	*s = GageTable{};
	std::FILE *f = std::fopen(path.c_str(), "r");
	if (f == nullptr)
		return LOADERROR;
	loadstatus st = loadfrom(f, w, s, limit);
	std::fclose(f);
	return st;
}

static GageTable w, s;

// The reference tables live beside the repository, not in it: a checkout without them skips
// the comparison, but CI always has them, so there their absence is a failure.
class Reference : public testing::Test
{
      protected:
	void SetUp() override
	{
		std::error_code ec;
		if (std::filesystem::is_directory(GAGE_REFDIR, ec))
			return;
		if (std::getenv("CI") != nullptr)
			FAIL() << "reference tables missing at " GAGE_REFDIR " (CI is set)";
		GTEST_SKIP() << "reference tables not found at " GAGE_REFDIR
		             << "; the shipped files are not compared with them";
	}
};

TEST_F(Reference, LoadAsTheReference)
{
	for (const auto &sys : SYSTEMS) {
		SCOPED_TRACE(sys.name);
		std::vector<Row> ref = between(readreference(sys.reference), sys.first, sys.last);
		ASSERT_FALSE(ref.empty());
		ASSERT_LE(ref.size(), static_cast<std::size_t>(MAXROWS));
		ASSERT_EQ(LOADOK, loadpath(datafile(sys.name), &w, &s, MAXROWS));
		// A comment piece the loader takes for data, a marker or an early end changes a
		// count, whatever the values are.
		EXPECT_EQ(ref.size(), static_cast<std::size_t>(w.count));
		EXPECT_EQ(0, s.count) << "a shipped file is one section, read as the wire table";
		for (std::size_t i = 0; i < ref.size() && i < static_cast<std::size_t>(w.count);
		     i++) {
			SCOPED_TRACE(ref[i].designation);
			EXPECT_EQ(ref[i].designation, w.entry[i].designation);
			EXPECT_EQ(std::strtod(ref[i].inches.c_str(), nullptr), w.entry[i].size);
		}
	}
}

TEST_F(Reference, WriteTheReferenceText)
{
	for (const auto &sys : SYSTEMS) {
		SCOPED_TRACE(sys.name);
		std::vector<Row> ref = between(readreference(sys.reference), sys.first, sys.last);
		std::vector<std::string> lines;
		ASSERT_TRUE(readlines(datafile(sys.name), &lines));
		std::vector<std::string> data;
		std::size_t end = lines.size();
		for (std::size_t i = 0; i < lines.size(); i++) {
			SCOPED_TRACE(lines[i]);
			// fgets pieces: a longer line would be read as two
			EXPECT_LE(lines[i].size(), static_cast<std::size_t>(PIECELEN));
			std::string piece = lines[i].substr(0, PIECELEN);
			linekind k = classify(trim(piece.data()));
			EXPECT_NE(LINEMARKER, k);
			if (k == LINEEND) {
				end = i;
				break;
			}
			if (k == LINEDATA)
				data.push_back(lines[i]);
		}
		ASSERT_LT(end, lines.size()) << "no end line";
		EXPECT_EQ("ENDOFDATA", lines[end]);
		EXPECT_EQ(lines.size(), end + 1) << "lines after the end line";
		ASSERT_EQ(ref.size(), data.size());
		for (std::size_t i = 0; i < ref.size(); i++)
			EXPECT_EQ(ref[i].designation + "," + ref[i].inches, data[i]);
	}
}

TEST_F(Reference, ExactRoundsToThePublished)
{
	for (const auto &r : ROUNDED) {
		SCOPED_TRACE(r.rounded);
		std::vector<Row> exact = between(readreference(r.exact), r.first, r.last);
		std::vector<Row> rounded = readreference(r.rounded);
		ASSERT_FALSE(rounded.empty());
		ASSERT_EQ(rounded.size(), exact.size());
		for (std::size_t i = 0; i < exact.size(); i++) {
			SCOPED_TRACE(exact[i].designation);
			EXPECT_EQ(rounded[i].designation, exact[i].designation);
			// half up at the 5th decimal, on the text: "0.080808086" -> "0.0808"
			const std::string &x = exact[i].inches;
			ASSERT_EQ(11u, x.size());
			long tenk = std::stol(x.substr(0, 1)) * 10000 + std::stol(x.substr(2, 4)) +
			            (x[6] >= '5' ? 1 : 0);
			char want[32];
			std::snprintf(want, sizeof want, "%ld.%04ld", tenk / 10000, tenk % 10000);
			EXPECT_EQ(rounded[i].inches, want);
		}
	}
}

// The drill series that are a rule, not a published table: written out here from the rule
// alone, in whole numbers, as the lines their files must hold.
// fractionseries -- 1/64 to 1-1/2 in 64ths, reduced, each exactly n/64 to 6 decimals.
static std::vector<std::string> fractionseries()
{
	std::vector<std::string> rows;
	for (long n = 1; n <= 96; n++) {
		long num = n % 64, den = 64;
		while (num != 0 && num % 2 == 0) {
			num /= 2;
			den /= 2;
		}
		std::string name = std::to_string(num) + "/" + std::to_string(den);
		if (num == 0)
			name = std::to_string(n / 64);
		else if (n > 64)
			name.insert(0, std::to_string(n / 64) + "-");
		char size[32];
		std::snprintf(size, sizeof size, "%ld.%06ld", n * 15625 / 1000000,
		              n * 15625 % 1000000);
		rows.push_back(name + "," + size);
	}
	return rows;
}

// metricseries -- 0.50 to 2.95 mm by 0.05, 3.0 to 13.9 by 0.1, 14.00 to 32.00 by 0.25, named
// in their shortest form with a decimal at least, each mm / 25.4 half up to 9 decimals.
static std::vector<std::string> metricseries()
{
	std::vector<long> hundredths;
	for (long h = 50; h <= 295; h += 5)
		hundredths.push_back(h);
	for (long h = 300; h <= 1390; h += 10)
		hundredths.push_back(h);
	for (long h = 1400; h <= 3200; h += 25)
		hundredths.push_back(h);
	std::vector<std::string> rows;
	for (long h : hundredths) {
		std::string name = std::to_string(h / 100) + "." + std::to_string(h / 10 % 10);
		if (h % 10 != 0)
			name += std::to_string(h % 10);
		// h / 100 mm is h / 2540 in; in billionths, half up
		long long nano = (2LL * h * 1000000000LL + 2540) / (2LL * 2540);
		char size[32];
		std::snprintf(size, sizeof size, "%lld.%09lld", nano / 1000000000LL,
		              nano % 1000000000LL);
		rows.push_back(name + "," + size);
	}
	return rows;
}

static const struct {
	const char *name;
	std::vector<std::string> (*rows)();
	std::size_t count;
} RULED[] = {
        {"fraction", fractionseries, 96},
        {"metric", metricseries, 233},
};

TEST(Shipped, DrillSeriesRowForRow)
{
	for (const auto &sys : RULED) {
		SCOPED_TRACE(sys.name);
		std::vector<std::string> want = sys.rows();
		ASSERT_EQ(sys.count, want.size());
		ASSERT_LE(want.size(), static_cast<std::size_t>(MAXROWS));
		std::vector<std::string> lines, data;
		ASSERT_TRUE(readlines(datafile(sys.name), &lines));
		for (const std::string &l : lines) {
			ASSERT_LE(l.size(), static_cast<std::size_t>(PIECELEN)) << l;
			std::string piece = l;
			linekind k = classify(trim(piece.data()));
			EXPECT_NE(LINEMARKER, k) << l;
			if (k == LINEDATA)
				data.push_back(l);
		}
		EXPECT_EQ("ENDOFDATA", lines.back());
		EXPECT_EQ(want, data);
		ASSERT_EQ(LOADOK, loadpath(datafile(sys.name), &w, &s, MAXROWS));
		ASSERT_EQ(want.size(), static_cast<std::size_t>(w.count));
		for (std::size_t i = 0; i < want.size(); i++) {
			std::size_t comma = want[i].find(',');
			EXPECT_EQ(want[i].substr(0, comma), w.entry[i].designation);
			EXPECT_EQ(std::strtod(want[i].c_str() + comma + 1, nullptr),
			          w.entry[i].size);
			if (i > 0) {
				EXPECT_LT(w.entry[i - 1].size, w.entry[i].size) << want[i];
			}
		}
	}
	// the rule's own samples
	EXPECT_EQ("1/32,0.031250", fractionseries()[1]);
	EXPECT_EQ("1-1/2,1.500000", fractionseries().back());
	std::vector<std::string> m = metricseries();
	EXPECT_EQ("0.5,0.019685039", m.front());
	EXPECT_EQ("2.05,0.080708661", m[31]);
	EXPECT_EQ("3.0,0.118110236", m[50]);
	EXPECT_EQ("6.8,0.267716535", m[88]);
	EXPECT_EQ("14.0,0.551181102", m[160]);
	EXPECT_EQ("14.25,0.561023622", m[161]);
	EXPECT_EQ("32.0,1.259842520", m.back());
}

// The thread tables: each shipped as a file of its reference's columns, in its order.
static const struct {
	threadfile file;
	const char *reference;
	std::vector<const char *> columns; // the reference's columns the fields are, in order
} THREADTABLES[] = {
        {UNIFIEDTAPS,
         "unified-tap-drills.tsv",
         {"designation", "major_in", "tpi", "series", "tap_drill"}},
        {UNIFIEDCLEAR, "unified-clearance.tsv", {"screw", "major_in", "close_drill", "free_drill"}},
        {METRICTAPS,
         "metric-tap-drills.tsv",
         {"designation", "major_mm", "pitch_mm", "series", "tap_drill_mm"}},
        {METRICCLEAR, "metric-clearance.tsv", {"designation", "fine_mm", "medium_mm", "coarse_mm"}},
};

// readcolumns -- a reference table as rows of named cells; fails the test on a damaged one.
static std::vector<std::vector<std::string>> readcolumns(const char *file,
                                                         std::vector<std::string> *header)
{
	std::vector<std::vector<std::string>> rows;
	std::vector<std::string> lines;
	std::string path = std::string(GAGE_REFDIR) + "/" + file;
	if (!readlines(path, &lines) || lines.empty()) {
		ADD_FAILURE() << "no reference table at " << path;
		return rows;
	}
	for (std::size_t i = 0; i < lines.size(); i++) {
		std::vector<std::string> cells;
		for (std::size_t at = 0, tab;; at = tab + 1) {
			tab = lines[i].find('\t', at);
			cells.push_back(
			        lines[i].substr(at, tab == std::string::npos ? tab : tab - at));
			if (tab == std::string::npos)
				break;
		}
		if (i == 0)
			*header = cells;
		else
			rows.push_back(cells);
	}
	return rows;
}

static std::string readtext(const std::string &path)
{
	std::vector<std::string> lines;
	std::string text;
	if (readlines(path, &lines))
		for (const std::string &l : lines)
			text += l + "\n";
	return text;
}

TEST_F(Reference, ThreadTablesAsTheReference)
{
	static threadtables tt;
	for (const auto &tab : THREADTABLES) {
		const char *name = threadfilename(tab.file);
		SCOPED_TRACE(name);
		std::string why;
		ASSERT_TRUE(parsethreads(tab.file, readtext(datafile(name)).c_str(),
		                         &tt.t[tab.file], &why))
		        << why;
		std::vector<std::string> header;
		std::vector<std::vector<std::string>> ref = readcolumns(tab.reference, &header);
		ASSERT_FALSE(ref.empty());
		std::vector<std::size_t> at;
		for (const char *col : tab.columns) {
			auto it = std::find(header.begin(), header.end(), col);
			ASSERT_NE(header.end(), it) << col;
			at.push_back(static_cast<std::size_t>(it - header.begin()));
		}
		ASSERT_EQ(ref.size(), static_cast<std::size_t>(tt.t[tab.file].count));
		ASSERT_EQ(tab.columns.size(), static_cast<std::size_t>(threadfields(tab.file)));
		for (std::size_t r = 0; r < ref.size(); r++) {
			SCOPED_TRACE(ref[r][0]);
			for (std::size_t k = 0; k < at.size(); k++)
				EXPECT_EQ(ref[r][at[k]], tt.t[tab.file].row[r].f[k])
				        << tab.columns[k];
		}
	}
}

// Every drill the inch tables name is a drill of its series, and the size the series gives it
// is what the reference's charts print, rounded or cut to 4 decimals.
TEST_F(Reference, ThreadDrillsAreSeriesDrills)
{
	static GageTable series[NSERIES], unused;
	drillsets d{};
	const char *names[NSERIES] = {"drill", "fraction", "metric"};
	for (int k = 0; k < NSERIES; k++) {
		ASSERT_EQ(LOADOK, loadpath(datafile(names[k]), &series[k], &unused, MAXROWS));
		d.t[k] = &series[k];
	}
	static const struct {
		const char *reference;
		const char *drill, *inches; // columns
	} DRILLS[] = {
	        {"unified-tap-drills.tsv", "tap_drill", "tap_drill_in"},
	        {"unified-clearance.tsv", "close_drill", "close_in"},
	        {"unified-clearance.tsv", "free_drill", "free_in"},
	};
	for (const auto &c : DRILLS) {
		SCOPED_TRACE(std::string(c.reference) + " " + c.drill);
		std::vector<std::string> header;
		std::vector<std::vector<std::string>> ref = readcolumns(c.reference, &header);
		std::size_t name = static_cast<std::size_t>(
		        std::find(header.begin(), header.end(), c.drill) - header.begin());
		std::size_t in = static_cast<std::size_t>(
		        std::find(header.begin(), header.end(), c.inches) - header.begin());
		ASSERT_LT(name, header.size());
		ASSERT_LT(in, header.size());
		for (const auto &row : ref) {
			SCOPED_TRACE(row[0]);
			drillfig f;
			ASSERT_TRUE(namedrill(d, row[name].c_str(), &f)) << row[name];
			double size = d.t[f.series]->entry[f.entry].size;
			double printed = std::strtod(row[in].c_str(), nullptr);
			EXPECT_TRUE(printed <= size + 0.00005 && printed > size - 0.0001)
			        << row[name] << " is " << size << ", printed " << row[in];
		}
	}
}

TEST(Shipped, EveryFileIsListed)
{
	// An unlisted file would ship without being compared with any reference.
	std::set<std::string> listed;
	for (const auto &sys : SYSTEMS)
		listed.insert(std::string(sys.name) + ".dat");
	for (const char *tab : TABFILES)
		listed.insert(tab);
	for (const char *tab : FILLFILES) // compared in fill_test
		listed.insert(tab);
	for (const char *tab : RULEFILES)
		listed.insert(tab);
	for (const auto &tol : TOLERANCES)
		listed.insert(std::string(tol.name) + ".tol");
	for (const auto &sys : RULED)
		listed.insert(std::string(sys.name) + ".dat");
	for (const auto &tab : THREADTABLES)
		listed.insert(std::string(threadfilename(tab.file)) + ".dat");
	int files = 0;
	std::error_code ec;
	std::filesystem::directory_iterator it(GAGE_SRCDIR "/data", ec);
	ASSERT_FALSE(ec) << GAGE_SRCDIR "/data: " << ec.message();
	for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
		ASSERT_FALSE(ec) << ec.message();
		std::string file = it->path().filename().string();
		SCOPED_TRACE(file);
		EXPECT_EQ(1u, listed.count(file)) << "data/ holds a file that is no listed system";
		files++;
	}
	EXPECT_EQ(listed.size(), static_cast<std::size_t>(files));
}

// expectsame -- two loaded tables hold the same entries in the same order.
static void expectsame(const GageTable &want, const GageTable &got)
{
	ASSERT_EQ(want.count, got.count);
	for (int i = 0; i < want.count; i++) {
		SCOPED_TRACE(want.entry[i].designation);
		EXPECT_STREQ(want.entry[i].designation, got.entry[i].designation);
		EXPECT_EQ(want.entry[i].size, got.entry[i].size);
	}
}

TEST(Shipped, GageDatIsAwgThenMsg)
{
	static GageTable gw, gs, unused;
	ASSERT_EQ(LOADOK, loadpath(GAGE_SRCDIR "/GAGE.DAT", &gw, &gs));
	ASSERT_EQ(LOADOK, loadpath(datafile("awg"), &w, &unused));
	{
		SCOPED_TRACE("wire section and data/awg.dat");
		expectsame(w, gw);
	}
	ASSERT_EQ(LOADOK, loadpath(datafile("msg"), &w, &unused));
	{
		SCOPED_TRACE("sheet section and data/msg.dat");
		expectsame(w, gs);
	}
}

// The conductor tables: each shipped file and the reference it is made from. A shipped field
// is the reference's field of the same name, "-" standing for an empty one; the fields the
// reference spells otherwise are mapped below.
static const struct {
	tabfile file;
	const char *reference;
} TABLES[] = {
        {TABCONDUCTORS, "conductors.tsv"},
        {TABAMPACITY, "ampacity.tsv"},
        {TABPROTECTION, "small-conductor-limits.tsv"},
        {TABAMBIENT, "ambient-correction.tsv"},
};

// cells -- a line cut at its tabs.
static std::vector<std::string> cells(const std::string &line)
{
	std::vector<std::string> c;
	std::size_t at = 0;
	for (;;) {
		std::size_t tab = line.find('\t', at);
		c.push_back(
		        line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
		if (tab == std::string::npos)
			return c;
		at = tab + 1;
	}
}

// shippedfield -- what the shipped file must hold for a reference row's field.
static std::string shippedfield(const std::string &name, const std::vector<std::string> &refhead,
                                const std::vector<std::string> &ref)
{
	auto field = [&](const char *n) {
		for (std::size_t i = 0; i < refhead.size() && i < ref.size(); i++)
			if (refhead[i] == n)
				return ref[i];
		ADD_FAILURE() << "the reference has no field " << n;
		return std::string();
	};
	if (name == "provisional") // the reference says so in its note
		return field("note").find("PROVISIONAL") != std::string::npos ? "provisional" : "-";
	std::string v = field(name.c_str());
	if (name == "material" && v == "aluminum_or_cu_clad_al")
		return "aluminium";
	return v.empty() ? "-" : v;
}

TEST_F(Reference, ConductorTablesAsTheReference)
{
	for (const auto &tab : TABLES) {
		SCOPED_TRACE(TABFILES[tab.file]);
		std::vector<std::string> ref, shipped;
		ASSERT_TRUE(readlines(std::string(GAGE_REFDIR) + "/" + tab.reference, &ref));
		ASSERT_TRUE(readlines(std::string(GAGE_SRCDIR) + "/data/" + TABFILES[tab.file],
		                      &shipped));
		ASSERT_GT(ref.size(), 1u);
		std::vector<std::string> refhead = cells(ref[0]);
		std::vector<std::string> rows;
		for (const std::string &line : shipped)
			if (!line.empty() && line[0] != ';')
				rows.push_back(line);
		ASSERT_FALSE(rows.empty());
		EXPECT_EQ(TABHEADERS[tab.file], rows[0]);
		std::vector<std::string> head = cells(rows[0]);
		// every reference row, in its order, and nothing else
		ASSERT_EQ(ref.size(), rows.size());
		for (std::size_t i = 1; i < ref.size(); i++) {
			SCOPED_TRACE(ref[i]);
			std::vector<std::string> r = cells(ref[i]), got = cells(rows[i]);
			ASSERT_EQ(refhead.size(), r.size()) << "a reference row of another shape";
			ASSERT_EQ(head.size(), got.size());
			for (std::size_t k = 0; k < head.size(); k++)
				EXPECT_EQ(shippedfield(head[k], refhead, r), got[k]) << head[k];
		}
		// and the program reads it whole
		std::string text;
		for (const std::string &line : shipped)
			text += line + "\n";
		conductortables t;
		std::string why;
		EXPECT_TRUE(readtab(tab.file, text, &t, &why)) << why;
		std::size_t n = tab.file == TABCONDUCTORS   ? t.rows.size()
		                : tab.file == TABAMPACITY   ? t.amps.size()
		                : tab.file == TABPROTECTION ? t.limits.size()
		                                            : t.bands.size();
		EXPECT_EQ(ref.size() - 1, n);
	}
}

// The ambient bands cover every whole degree from the coldest taken to the last, and the
// resistance of a size falls as it grows, in every column: a row out of place shows.
// A kcmil size is known before any table is read: the list it is known by is the table's.
TEST(Shipped, KcmilSizesAreTheTables)
{
	std::vector<std::string> lines;
	ASSERT_TRUE(
	        readlines(std::string(GAGE_SRCDIR) + "/data/" + TABFILES[TABCONDUCTORS], &lines));
	std::string text, why;
	for (const std::string &line : lines)
		text += line + "\n";
	conductortables t;
	ASSERT_TRUE(readtab(TABCONDUCTORS, text, &t, &why)) << why;
	std::vector<long> shipped, known(std::begin(KCMILSIZES), std::end(KCMILSIZES));
	for (const conductor &c : t.rows)
		if (c.kcmil) {
			long size = std::strtol(c.size.c_str(), nullptr, 10);
			if (shipped.empty() || shipped.back() != size)
				shipped.push_back(size);
		}
	EXPECT_EQ(known, shipped);
	EXPECT_TRUE(tabledkcmil("250 MCM"));
	EXPECT_FALSE(tabledkcmil("450kcmil"));
	EXPECT_FALSE(tabledkcmil("250"));
}

TEST(Shipped, ConductorTablesHangTogether)
{
	conductortables t;
	for (int f = 0; f < NTABFILES; f++) {
		std::vector<std::string> lines;
		ASSERT_TRUE(readlines(std::string(GAGE_SRCDIR) + "/data/" + TABFILES[f], &lines));
		std::string text, why;
		for (const std::string &line : lines)
			text += line + "\n";
		ASSERT_TRUE(readtab(static_cast<tabfile>(f), text, &t, &why)) << TABFILES[f] << why;
	}
	for (int c = MINAMBIENT; c <= MAXAMBIENT; c++)
		EXPECT_GE(ambientfactor(t, c, 2), 0) << c << " C has no band";
	EXPECT_EQ(100, ambientfactor(t, BASEAMBIENT, 0));
	for (std::size_t i = 1; i < t.rows.size(); i++) {
		const conductor &a = t.rows[i - 1], &b = t.rows[i];
		SCOPED_TRACE(b.size);
		if (a.size == b.size) {
			EXPECT_TRUE(a.solid && !b.solid) << "solid first, then stranded";
			continue;
		}
		for (int col = 0; col < 3; col++) {
			exact ra, rb;
			ASSERT_TRUE(decimal(a.r75[col].c_str(), &ra) &&
			            decimal(b.r75[col].c_str(), &rb));
			EXPECT_LT(compare(rb, ra), 0);
		}
	}
	// every size with an ampacity is a conductor of the properties table
	for (const ampacityrow &a : t.amps) {
		bool found = false;
		for (const conductor &c : t.rows)
			found = found || c.size == a.size;
		EXPECT_TRUE(found) << a.size;
	}
}

// One band as the reference gives it, its ends as written there.
struct RefBand {
	std::string gauge, nominal, min, max;
	finishkind fin;
	const char *word;
};

// readbandref -- the bands of a tolerance reference, gauge by gauge in its order, each
// gauge's finishes in BANDCOLUMNS' order; a cell left empty is no band. Fails the test on a
// table that is missing or not in the expected shape.
// sample lines: "gauge\tnominal_in\thr_min_in\t...", "16\t0.0598\t0.0538\t0.0658\t..."
static std::vector<RefBand> readbandref(const char *file)
{
	std::vector<RefBand> bands;
	std::vector<std::string> lines;
	std::string path = std::string(GAGE_REFDIR) + "/" + file;
	if (!readlines(path, &lines) || lines.size() < 2) {
		ADD_FAILURE() << "no tolerance reference at " << path;
		return bands;
	}
	std::vector<std::string> head = cells(lines[0]);
	auto col = [&head](const char *name) {
		for (std::size_t i = 0; i < head.size(); i++)
			if (head[i] == name)
				return static_cast<int>(i);
		return -1;
	};
	if (col("gauge") != 0 || col("nominal_in") < 0) {
		ADD_FAILURE() << path << ": no gauge and nominal_in columns";
		return bands;
	}
	int finishes = 0;
	for (const auto &c : BANDCOLUMNS)
		finishes += col(c.min) >= 0 && col(c.max) >= 0 ? 1 : 0;
	EXPECT_GT(finishes, 0) << path << ": no minimum and maximum columns";
	for (std::size_t i = 1; i < lines.size(); i++) {
		std::vector<std::string> row = cells(lines[i]);
		if (row.size() != head.size()) {
			ADD_FAILURE() << path << " line " << i + 1 << " has " << row.size()
			              << " fields, not " << head.size();
			continue;
		}
		for (const auto &c : BANDCOLUMNS) {
			int lo = col(c.min), hi = col(c.max);
			if (lo < 0 || hi < 0)
				continue;
			const std::string &a = row[static_cast<std::size_t>(lo)];
			const std::string &b = row[static_cast<std::size_t>(hi)];
			EXPECT_EQ(a.empty(), b.empty()) << path << " line " << i + 1
			                                << ": one end of a band without the other";
			if (!a.empty() && !b.empty())
				bands.push_back({row[0],
				                 row[static_cast<std::size_t>(col("nominal_in"))],
				                 a, b, c.fin, c.word});
		}
	}
	return bands;
}

static std::string tolfile(const char *name)
{
	return std::string(GAGE_SRCDIR) + "/data/" + name + ".tol";
}

// Every band the reference gives is shipped, in its order, and nothing else.
TEST_F(Reference, TolerancesLoadAsTheReference)
{
	static bandtable t;
	for (const auto &tol : TOLERANCES) {
		SCOPED_TRACE(tol.name);
		std::vector<RefBand> ref = readbandref(tol.reference);
		ASSERT_FALSE(ref.empty());
		std::FILE *f = std::fopen(tolfile(tol.name).c_str(), "r");
		ASSERT_NE(nullptr, f);
		int bad = -1;
		loadstatus st = readbands(f, &t, &bad);
		std::fclose(f);
		ASSERT_EQ(LOADOK, st) << "line " << bad;
		ASSERT_EQ(ref.size(), static_cast<std::size_t>(t.count));
		for (std::size_t i = 0; i < ref.size(); i++) {
			SCOPED_TRACE(ref[i].gauge + " " + ref[i].word);
			EXPECT_EQ(ref[i].gauge, t.b[i].designation);
			EXPECT_EQ(ref[i].fin, t.b[i].fin);
			EXPECT_EQ(std::strtod(ref[i].min.c_str(), nullptr), t.b[i].lo);
			EXPECT_EQ(std::strtod(ref[i].max.c_str(), nullptr), t.b[i].hi);
		}
	}
}

// The data lines are the reference's texts, digit for digit: gauge,finish,minimum,maximum.
TEST_F(Reference, TolerancesWriteTheReferenceText)
{
	for (const auto &tol : TOLERANCES) {
		SCOPED_TRACE(tol.name);
		std::vector<RefBand> ref = readbandref(tol.reference);
		std::vector<std::string> lines, data;
		ASSERT_TRUE(readlines(tolfile(tol.name), &lines));
		for (const std::string &l : lines) {
			SCOPED_TRACE(l);
			EXPECT_LE(l.size(), static_cast<std::size_t>(PIECELEN));
			if (!l.empty() && l[0] != ';')
				data.push_back(l);
		}
		ASSERT_EQ(ref.size(), data.size());
		for (std::size_t i = 0; i < ref.size(); i++)
			EXPECT_EQ(ref[i].gauge + "," + ref[i].word + "," + ref[i].min + "," +
			                  ref[i].max,
			          data[i]);
	}
}

// The bands are of the shipped rows: each reference nominal is its system's size.
TEST_F(Reference, TolerancesAreOfTheShippedRows)
{
	for (const auto &tol : TOLERANCES) {
		SCOPED_TRACE(tol.name);
		ASSERT_EQ(LOADOK, loadpath(datafile(tol.name), &w, &s, MAXROWS));
		std::vector<RefBand> ref = readbandref(tol.reference);
		ASSERT_FALSE(ref.empty());
		for (const RefBand &b : ref) {
			SCOPED_TRACE(b.gauge);
			EXPECT_TRUE(sameasrow(w, b.gauge.c_str(),
			                      std::strtod(b.nominal.c_str(), nullptr)))
			        << "no row " << b.gauge << " at " << b.nominal << " in " << tol.name
			        << ".dat";
		}
	}
}

// The code's tables behind a branch circuit: each shipped file and its reference, whose
// comment lines ('#') are no rows. A shipped field is the reference's field of the same name,
// "-" for an empty one; aluminium_other is the second size of a row the reference marks
// disputed ("aluminium disputed (1200 vs 1250)").
static const struct {
	rulefile file;
	const char *reference;
} RULETABLES[] = {
        {RULEINSULATION, "insulation-ratings.tsv"},
        {RULEADJUSTMENT, "adjustment-factors.tsv"},
        {RULEEGC, "egc.tsv"},
        {RULEOCPD, "ocpd-ratings.tsv"},
};

static std::string rulefield(const std::string &name, const std::vector<std::string> &refhead,
                             const std::vector<std::string> &ref)
{
	for (std::size_t i = 0; i < refhead.size() && i < ref.size(); i++) {
		if (name == "aluminium_other" && refhead[i] == "status") {
			std::size_t vs = ref[i].find(" vs ");
			if (ref[i].find("disputed") == std::string::npos || vs == std::string::npos)
				return "-";
			std::size_t end = ref[i].find(')', vs);
			return ref[i].substr(vs + 4, end == std::string::npos ? end : end - vs - 4);
		}
		if (refhead[i] == name)
			return ref[i].empty() ? "-" : ref[i];
	}
	ADD_FAILURE() << "the reference has no field " << name;
	return "";
}

TEST_F(Reference, RuleTablesAsTheReference)
{
	ruletables t;
	std::size_t want[NRULEFILES] = {};
	for (const auto &tab : RULETABLES) {
		SCOPED_TRACE(RULEFILES[tab.file]);
		std::vector<std::string> lines, shipped, ref, rows;
		ASSERT_TRUE(readlines(std::string(GAGE_REFDIR) + "/" + tab.reference, &lines));
		for (const std::string &line : lines)
			if (!line.empty() && line[0] != '#')
				ref.push_back(line);
		ASSERT_TRUE(readlines(std::string(GAGE_SRCDIR) + "/data/" + RULEFILES[tab.file],
		                      &shipped));
		for (const std::string &line : shipped)
			if (!line.empty() && line[0] != ';')
				rows.push_back(line);
		ASSERT_GT(ref.size(), 1u);
		ASSERT_FALSE(rows.empty());
		EXPECT_EQ(RULEHEADERS[tab.file], rows[0]);
		std::vector<std::string> refhead = cells(ref[0]), head = cells(rows[0]);
		// every reference row, in its order, and nothing else
		ASSERT_EQ(ref.size(), rows.size());
		want[tab.file] = ref.size() - 1;
		for (std::size_t i = 1; i < ref.size(); i++) {
			SCOPED_TRACE(ref[i]);
			std::vector<std::string> r = cells(ref[i]), got = cells(rows[i]);
			ASSERT_EQ(refhead.size(), r.size()) << "a reference row of another shape";
			ASSERT_EQ(head.size(), got.size());
			for (std::size_t k = 0; k < head.size(); k++)
				EXPECT_EQ(rulefield(head[k], refhead, r), got[k]) << head[k];
		}
		// and the program reads it whole
		std::string text, why;
		for (const std::string &line : shipped)
			text += line + "\n";
		EXPECT_TRUE(readrules(tab.file, text, &t, &why)) << why;
	}
	// every row read, none dropped on the way
	EXPECT_EQ(want[RULEINSULATION], t.ratings.size());
	EXPECT_EQ(want[RULEADJUSTMENT], t.adjustments.size());
	EXPECT_EQ(want[RULEEGC], t.grounds.size());
	EXPECT_EQ(want[RULEOCPD], t.ocpd.size());
	// the adjustment bands reach every count --conductors takes
	EXPECT_EQ(1, t.adjustments.front().lo);
	EXPECT_EQ(-1, t.adjustments.back().hi);
}

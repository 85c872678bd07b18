// data_test.cpp: the shipped gauge files in data/ against the reference tables they were made
// from, and GAGE.DAT against the two shipped files it is made of.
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

// sense_test.cpp: the table checks on rows that each read well alone and lie together or
// against their own names: the faults a corruption of a field cannot show, each found at
// its row, and the shipped tables passing whole.
#include <string>

#include <gtest/gtest.h>

#include "gauges/load.h"
#include "gauges/sense.h"
#include "gauges/systems.h"
#include "wiring/conductors.h"
#include "wiring/tabsense.h"

namespace
{

// The drill series as shipped, for the unified tables' drill sizes.
drillsets shippeddrills()
{
	static GageTable t[NSERIES];
	drillsets d{};
	for (int k = 0; k < NSERIES; k++) {
		EXPECT_EQ(LOADOK, loadsystem(seriessystem(static_cast<drillseries>(k)), &t[k]));
		d.t[k] = &t[k];
	}
	return d;
}

} // namespace

// A thread table's rows: each case a table's text, the row that fails (-1: none), and the
// words of the fault.
TEST(Sense, ThreadTables)
{
	const struct {
		threadfile f;
		const char *text;
		int row;
		const char *what;
	} CASES[] = {
	        {METRICTAPS, "M6,6,1,coarse,5.0\nM8,8,1.25,coarse,6.8\n", -1, ""},
	        {METRICTAPS, "M6,6,0,coarse,5.0\n", 0, "a pitch of zero"},
	        {METRICTAPS, "M6,8,1,coarse,5.0\n", 0, "is not M6's"},           // major of M8
	        {METRICTAPS, "M6x0.75,6,1,fine,5.0\n", 0, "the pitch 1 is not"}, // name's pitch
	        {METRICTAPS, "M6,6,1,coarse,6.0\n", 0, "below the major diameter"},
	        {METRICTAPS, "M6,6,1,coarse,4.5\n", 0, "more than 100 % of thread"},
	        {METRICTAPS, "M8,8,1.25,coarse,6.8\nM6,6,1,coarse,5.0\n", 1, "out of order"},
	        // fine after coarse starts again from the small sizes
	        {METRICTAPS, "M8,8,1.25,coarse,6.8\nM6x0.75,6,0.75,fine,5.25\n", -1, ""},
	        {UNIFIEDTAPS, "1/4-20,20,0.2500,UNC,#7\n", 0, "is not 1/4-20's"},
	        {UNIFIEDTAPS, "#10-24,0.1900,24,UNC,#25\n", -1, ""},
	        {UNIFIEDCLEAR, "#10,0.1900,#9,#7\n1,1.0000,1-1/64,1-1/32\n", -1, ""},
	        {UNIFIEDCLEAR, "#10,0.2500,#9,#7\n", 0, "is not #10's"},
	        {METRICCLEAR, "M6,6.4,6.6,7.0\n", -1, ""},
	        {METRICCLEAR, "M6,6.6,6.4,7.0\n", 0, "fine below medium below coarse"},
	        {METRICCLEAR, "M6,5.9,6.6,7.0\n", 0, "above the major diameter"},
	        {METRICCLEAR, "; no rows\n", -1, "the table is empty"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		static threadtable t;
		std::string why;
		ASSERT_TRUE(parsethreads(c.f, c.text, &t, &why)) << why;
		tablefault fault;
		bool ok = sensethreads(c.f, t, &fault);
		EXPECT_EQ(std::string(c.what).empty(), ok);
		if (!ok) {
			EXPECT_EQ(c.row, fault.row);
			EXPECT_NE(std::string::npos, fault.what.find(c.what)) << fault.what;
		}
	}
}

// The unified tables' drills by their series' sizes: a tap drill the size of the major, or
// one cutting past the thread's depth; a close drill not below the free one.
TEST(Sense, UnifiedDrills)
{
	drillsets d = shippeddrills();
	static threadtables tt;
	std::string why;
	ASSERT_TRUE(loadthreads(&tt, &why)) << why;
	threadfile f;
	tablefault fault;
	EXPECT_TRUE(sensetapdrills(tt, d, &f, &fault)) << fault.what;
	const struct {
		threadfile f;
		const char *text;
		const char *what;
	} CASES[] = {
	        {UNIFIEDTAPS, "1/4-20,0.2500,20,UNC,1/4\n", "not below the major diameter"},
	        {UNIFIEDTAPS, "1/4-20,0.2500,20,UNC,#20\n", "more than 100 % of thread"},
	        {UNIFIEDCLEAR, "1/4,0.2500,9/32,17/64\n", "close below free"},
	        {UNIFIEDCLEAR, "1/4,0.2500,#7,9/32\n", "above the major diameter"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.text);
		static threadtables bad;
		bad = tt;
		ASSERT_TRUE(parsethreads(c.f, c.text, &bad.t[c.f], &why)) << why;
		EXPECT_FALSE(sensetapdrills(bad, d, &f, &fault));
		EXPECT_EQ(c.f, f);
		EXPECT_EQ(0, fault.row);
		EXPECT_NE(std::string::npos, fault.what.find(c.what)) << fault.what;
	}
}

// A gauge table's order by its system's kind, and the sizes GAGE.DAT may not hold.
TEST(Sense, GaugeSizes)
{
	GageTable t{};
	t.count = 3;
	const double sizes[] = {0.3, 0.2, 0.1};
	for (int i = 0; i < 3; i++)
		t.entry[i].size = sizes[i];
	tablefault f;
	EXPECT_TRUE(sizesense(t, true, false, &f));
	EXPECT_FALSE(sizesense(t, true, true, &f)); // a drill table must rise
	EXPECT_EQ(1, f.row);
	t.entry[2].size = 0;
	EXPECT_FALSE(sizesense(t, true, false, &f));
	EXPECT_EQ(2, f.row);
	EXPECT_TRUE(sizesense(t, false, false, &f)); // GAGE.DAT reads a 0 as the dialogue does
	t.entry[2].size = -0.1;
	EXPECT_FALSE(sizesense(t, false, false, &f));
	EXPECT_EQ("its size is negative", f.what);
	EXPECT_TRUE(systemascending(findsystem("musicwire")));
	EXPECT_FALSE(systemascending(findsystem("awg")));
	t.count = 0;
	EXPECT_FALSE(sizesense(t, true, false, &f));
	EXPECT_TRUE(sizesense(t, false, false, &f));
}

// The conductor tables as shipped pass; rows each well formed that the code's tables never
// hold together are each found at their row.
TEST(Sense, ConductorTables)
{
	conductortables shipped;
	std::string why;
	ASSERT_TRUE(loadconductors(&shipped, &why)) << why;
	const struct {
		tabfile f;
		const char *rows; // after the header
		int row;
		const char *what;
	} CASES[] = {
	        {TABAMPACITY, "14\t15\t20\t25\t-\t-\t-\t-\n12\t20\t25\t30\t15\t20\t25\t-\n", -1,
	         ""},
	        {TABAMPACITY, "14\t15\t20\t25\t-\t-\t-\t-\n12\t20\t25\t20\t15\t20\t25\t-\n", 1,
	         "below a lower rating's"},
	        {TABAMPACITY, "12\t20\t25\t30\t15\t20\t25\t-\n14\t15\t20\t25\t-\t-\t-\t-\n", 1,
	         "out of order"},
	        {TABAMPACITY, "15\t15\t20\t25\t-\t-\t-\t-\n", 0, "no size of conductors.tab"},
	        {TABPROTECTION, "14\tcopper\t15\n12\tcopper\t10\n", 1, "rise together"},
	        {TABAMBIENT,
	         "10 or less\t50 or less\t1.29\t1.20\t1.15\n11-15\t51-59\t1.30\t1.15\t1.12\n", 1,
	         "above a colder band's"},
	        {TABCONDUCTORS,
	         "14\tsolid\t4110\t1\t-\t0.064\t0.003\t3.07\t3.19\t5.06\n"
	         "12\tsolid\t6530\t1\t-\t0.081\t0.005\t3.10\t2.01\t3.18\n",
	         1, "resistance not below"},
	        {TABCONDUCTORS, "14\tstranded\t4110\t7\t0.070\t0.064\t0.004\t3.14\t3.26\t5.17\n", 0,
	         "strand not thinner"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.rows);
		conductortables t = shipped;
		if (c.f == TABAMPACITY)
			t.amps.clear();
		else if (c.f == TABPROTECTION)
			t.limits.clear();
		else if (c.f == TABAMBIENT)
			t.bands.clear();
		else
			t.rows.clear();
		ASSERT_TRUE(readtab(c.f, std::string(TABHEADERS[c.f]) + "\n" + c.rows, &t, &why))
		        << why;
		tabfile f;
		tablefault fault;
		bool ok = sensetabs(t, &f, &fault);
		EXPECT_EQ(std::string(c.what).empty(), ok) << fault.what;
		if (!ok) {
			EXPECT_EQ(c.f, f);
			EXPECT_EQ(c.row, fault.row);
			EXPECT_NE(std::string::npos, fault.what.find(c.what)) << fault.what;
		}
	}
}

// A tolerance band must hold its own gauge's size, of a gauge the system has.
TEST(Sense, Bands)
{
	GageTable msg;
	ASSERT_EQ(LOADOK, loadsystem(findsystem("msg"), &msg));
	const struct {
		const char *line;
		const char *what;
	} CASES[] = {
	        {"16,hot,0.0538,0.0658", ""},
	        {"16,hot,0.0600,0.0658", "does not hold gauge 16's own size"},
	        {"99,hot,0.0538,0.0658", "no gauge of the system"},
	        {"16,hot,0.0598,0.0598", "the minimum is not below the maximum"},
	};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.line);
		static bandtable b;
		ASSERT_TRUE(parseband(c.line, &b.b[0]));
		b.count = 1;
		tablefault fault;
		bool ok = sensebands(b, msg, &fault);
		EXPECT_EQ(std::string(c.what).empty(), ok);
		EXPECT_NE(std::string::npos, fault.what.find(c.what)) << fault.what;
	}
}

// rowline counts as the readers do: blank and comment lines are none, the field names of a
// .tab file are none, and ENDOFDATA ends the rows.
TEST(Sense, RowLines)
{
	const std::string text = "; a comment\n\nsize\tx\n  ; indented comment\n18\t1\n16\t2\n"
	                         "ENDOFDATA\n14\t3\n";
	EXPECT_EQ(5, rowline(text, 0, true));
	EXPECT_EQ(6, rowline(text, 1, true));
	EXPECT_EQ(0, rowline(text, 2, true)); // after ENDOFDATA
	EXPECT_EQ(3, rowline(text, 0, false));
}

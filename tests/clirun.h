// clirun.h: what the end-to-end tests of the commands share: the fixture tables, one case
// as data (arguments, GAGE.DAT, standard input, all it must print), and the runners that
// check a case whole, piped or on a pseudo-terminal.
#ifndef TESTS_CLIRUN_H
#define TESTS_CLIRUN_H

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/request.h"
#include "cli/scan.h"
#include "cli/wordtable.h"
#include "gauges/spell.h"
#include "gauges/systems.h"
#include "rungage.h"

#ifndef GAGE_SRCDIR
#error "GAGE_SRCDIR must name the source tree"
// systemslist: the two lines after an error about a system's name.
inline std::string systemslist()
{
	return "gage: gauge systems: awg, msg, galvanized, stainless, aluminium, swg, bwg, "
	       "steelwire, musicwire, drill, fraction, metric, screw\n" +
	       std::string(TRYHELP) + "\n";
}

#endif

#define HEAD(counts)                                                                               \
	"TORVANEL\n\nNumber of (wire,sheet) data items read = " counts "\n"                        \
	"[W]ire or (S)heet ?\nFind (G)age or [S]ize ?\n"

// wire: AWG 16, 14 and 10; sheet: MSG 16 and 10
static const char FIX[] = "16,0.0508\n14,0.0641\n10,0.1019\nxx\n16,0.0598\n10,0.1345\n";
static const char SHOP[] = "000,0.4096\n10,0.1019\n10 ga,0.5\n#12,0.0808\n";
static const char OTHER[] = "1,1.0\nxx\n2,2.0\n";
// wire: AWG 12 and 40 as stored; sheet: MSG 16 and 35
static const char FIGS[] = "12,0.080808086\n40,0.003144531\nxx\n16,0.0598\n35,0.0075\n";
static const char WIREONLY[] = "1,0.1\n2,0.2\n";

static const std::string DRILLDAT = std::string(GAGE_SRCDIR) + "/data/drill.dat";

// 101 wire gauges: one more than GAGE.DAT holds, well within the room of -f FILE
static const std::string W101 = [] {
	std::string t;
	for (int i = 1; i <= 101; i++)
		t += std::to_string(i) + ",0." + std::to_string(i) + "\n";
	return t;
}();

static const char DIR[] = "";  // marks a row whose GAGE.DAT is a directory
static const char BARE[] = ""; // marks a row with no GAGE.DAT and no installed tables at all;
                               // "@SHARE@" in its messages is where gage looked for them

// usage: a usage error as gage prints it: what is wrong, then where to read more.
inline std::string usage(const char *first)
{
	return std::string("gage: ") + first + "\n" + TRYHELP + "\n";
}

// One run: its arguments, GAGE.DAT and standard input, and all it must print and end with.
struct clicase {
	std::vector<std::string> args;
	const char *dat; // GAGE.DAT; nullptr: none; DIR: a directory
	const char *in;
	std::string out, err;
	int status;
};

inline void check(const gagerun &r, const std::string &out, const std::string &err, int status)
{
	EXPECT_EQ(out, r.out);
	EXPECT_EQ(err, r.err);
	EXPECT_EQ(status, r.status);
	EXPECT_EQ(0, r.sig);
	EXPECT_FALSE(r.hung);
}

inline std::string argline(const std::vector<std::string> &args)
{
	std::string s;
	for (const auto &a : args)
		s += " [" + a + "]";
	return s;
}

inline gageopts optsfor(const char *dat)
{
	gageopts o;
	o.dat = dat == nullptr || dat == BARE ? DATNONE : dat == DIR ? DATDIR : DATFILE;
	o.bare = dat == BARE;
	if (o.dat == DATFILE)
		o.data = dat;
	o.files = {{"other.dat", OTHER}, {"w101.dat", W101}, {"figs.dat", FIGS}};
	return o;
}

// partword -- whether a word is one that only ever stands in a question with others: a
// system's name, a kind, a unit, a gauge word, a word of the word table ("wire", "steel",
// "drill", "for", "ga", "ft").
inline bool partword(const std::string &w)
{
	gagekind kind;
	return designationword(w.c_str()) || pickkind(w.c_str(), &kind) || unitword(w.c_str()) ||
	       roundnumberword(w.c_str()) || anyword(w.c_str()) != nullptr || w == "x" ||
	       w == "ft" || w == "m";
}

// nosplit -- no miss in r is of words split off a question that was then answered as
// another: a NOT FOUND of nothing but such words, with an answer beside it, is one.
inline void nosplit(const gagerun &r)
{
	bool answered = false;
	std::vector<std::string> missed;
	for (const std::string *s : {&r.out, &r.err}) {
		std::size_t at = 0;
		while (at < s->size()) {
			std::size_t nl = s->find('\n', at);
			std::string line = s->substr(at, nl == std::string::npos ? nl : nl - at);
			at = nl == std::string::npos ? s->size() : nl + 1;
			std::size_t miss = line.find(" NOT FOUND");
			std::size_t head = line.find("GAGE ") == std::string::npos
			                           ? line.find("THREAD ")
			                           : line.find("GAGE ");
			if (miss != std::string::npos && head != std::string::npos && head < miss) {
				std::size_t from = line.find(' ', head) + 1;
				missed.push_back(line.substr(from, miss - from));
			} else if (s == &r.out && !line.empty()) {
				answered = true;
			}
		}
	}
	for (const std::string &m : missed) {
		bool parts = !m.empty();
		std::size_t at = 0;
		while (parts && at < m.size()) {
			std::size_t sp = m.find(' ', at);
			std::string w = m.substr(at, sp == std::string::npos ? sp : sp - at);
			parts = partword(w);
			at = sp == std::string::npos ? m.size() : sp + 1;
		}
		EXPECT_FALSE(parts && answered)
		        << "\"" << m << "\" missed, then answered: " << r.out;
	}
}

// runall -- every case run and checked whole.
template <std::size_t N> inline void runall(const clicase (&cases)[N])
{
	for (const auto &c : cases) {
		SCOPED_TRACE(argline(c.args) + " input=" + c.in);
		gageopts o = optsfor(c.dat);
		o.args = c.args;
		o.input = c.in;
		gagerun r;
		ASSERT_TRUE(rungage(o, &r)) << r.err;
		std::string err = c.err;
		std::size_t at = err.find("@SHARE@");
		if (at != std::string::npos)
			err.replace(at, 7, r.share);
		check(r, c.out, err, c.status);
		nosplit(r);
	}
}

inline std::string slurp(const std::string &path)
{
	std::string data;
	std::FILE *f = std::fopen(path.c_str(), "rb");
	if (f == nullptr)
		return data;
	char buf[4096];
	size_t n;
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		data.append(buf, n);
	std::fclose(f);
	return data;
}

// shippedrun -- gage on args (and standard input) in a directory holding the shipped GAGE.DAT.
inline gagerun shippedrun(const std::vector<std::string> &args, const std::string &input = "")
{
	static const std::string dat = slurp(GAGE_SRCDIR "/GAGE.DAT");
	gageopts o = optsfor(dat.c_str());
	o.args = args;
	o.input = input;
	gagerun r;
	EXPECT_TRUE(rungage(o, &r)) << r.err;
	nosplit(r);
	return r;
}

#define WIRE12                                                                                     \
	"  diameter      0.0808 in      2.053 mm       nearest 1/64: 5/64 in (-0.0027 in)\n"       \
	"  area          6530 cmil      3.309 mm2      metric cable: 2.5 mm2 below, 4 mm2 at or "  \
	"above\n"
#define COPPER12                                                                                   \
	"  resistance    1.588 ohm/1000 ft   5.211 ohm/km   (copper, 20 C)\n"                      \
	"  weight        19.77 lb/1000 ft    29.41 kg/km    (copper, 8.89 g/cm3)\n"
#define BASIS " (41.82 lb/ft2 per inch, the gauge's own basis)\n"
// what info adds for a conductor of the code's tables: 12 AWG stranded, its ampacity
#define STRANDED12                                                                                 \
	"  stranded      7 x 0.0300 in, 0.0920 in overall    1.980 ohm/1000 ft   6.496 ohm/km   "  \
	"(uncoated copper, 75 C)\n"
#define CONDUCTOR12                                                                                \
	STRANDED12 "  ampacity      20 A at 60 C, 25 A at 75 C, 30 A at 90 C (copper); "           \
	           "protection at "                                                                \
	           "most 20 A\n"

static const std::string MATERIALLINE =
        "gage: materials: steel, stainless, aluminium (aluminum), copper, brass; grades: 304, 316, "
        "430, 1100, 3003, 5052, 6061, C110, C260; or a density in g/cm3 (0.5 to 25)\n";

// The tolerance line of MSG 16, which GAGE.DAT's 16 at msg's own size shares.
#define MSG16BAND                                                                                  \
	"  tolerance     hot rolled 0.0538 to 0.0658 in, cold rolled 0.0548 to 0.0648 in "         \
	"(published mill charts, width not stated)\n"

inline bool writefile(const std::string &path, const std::string &data, mode_t mode)
{
	std::FILE *f = std::fopen(path.c_str(), "wb");
	if (f == nullptr)
		return false;
	bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
	return std::fclose(f) == 0 && ok && chmod(path.c_str(), mode) == 0;
}

// onterminal -- gage run with args on a pseudo-terminal of its own in a fresh directory
// holding dat as GAGE.DAT; all it wrote (the terminal turns "\n" into "\r\n") and its status.
inline bool onterminal(const std::vector<std::string> &args, const char *dat, std::string *out,
                       int *status)
{
	std::string dir;
	if (!makerundir(DATFILE, dat, &dir))
		return false;
	std::vector<char *> argv{const_cast<char *>("gage")};
	for (const auto &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	int master;
	pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
	if (pid == 0) {
		if (chdir(dir.c_str()) == 0)
			execv(gagebin(), argv.data());
		_exit(127);
	}
	if (pid < 0) {
		droprundir(dir);
		return false;
	}
	char buf[4096];
	ssize_t n;
	while ((n = read(master, buf, sizeof buf)) > 0) // EIO once gage has gone
		out->append(buf, static_cast<size_t>(n));
	close(master);
	bool ok = waitpid(pid, status, 0) == pid;
	droprundir(dir);
	return ok;
}

// systemslist: the two lines after an error about a system's name.
inline std::string systemslist()
{
	return "gage: gauge systems: awg, msg, galvanized, stainless, aluminium, swg, bwg, "
	       "steelwire, musicwire, drill, fraction, metric, screw\n" +
	       std::string(TRYHELP) + "\n";
}

#endif

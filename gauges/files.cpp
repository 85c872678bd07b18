// files.cpp: finding the tables relative to the running executable.
#include "gauges/files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "gauges/tables.h"

static const char *const SHAREDIR = "/share/torvanel"; // below the executable's bin/..

std::string exedir()
{
	char path[PATH_MAX];
	ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
	if (n <= 0)
		return "";
	std::string p(path, static_cast<std::size_t>(n));
	std::size_t slash = p.rfind('/');
	return slash == std::string::npos ? "" : p.substr(0, slash);
}

static bool exists(const std::string &path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0;
}

bool entryhere()
{
	return exists(DATAFILE);
}

std::string gagedat()
{
	if (entryhere())
		return DATAFILE;
	std::string copy = datadir() + "/" + DATAFILE;
	return exists(copy) ? copy : DATAFILE;
}

std::string datadir()
{
	// It cannot change while gage runs; identify and systems ask for it once a system.
	static const std::string dir = [] {
		// The executable's own path has no symbolic links left: its directory's parent
		// is the prefix (or the build tree), "/" for an executable in /bin.
		std::string bin = exedir();
		std::size_t slash = bin.rfind('/');
		std::string prefix = slash == std::string::npos ? "." : bin.substr(0, slash);
		std::string share = prefix + SHAREDIR;
		// "/opt/t/share/torvanel" where share is a link, as the user would look for it
		char real[PATH_MAX];
		return realpath(share.c_str(), real) != nullptr ? std::string(real) : share;
	}();
	return dir;
}

bool readtable(const std::string &path, std::string *text, std::string *why)
{
	// Opened as a data file is: a FIFO or a device in a table's place is refused, never
	// waited on.
	int reason = 0;
	std::FILE *in = opendata(path.c_str(), &reason);
	if (in == nullptr) {
		*why = "cannot open " + path + ": " + whytext(reason);
		return false;
	}
	text->clear();
	char buf[4096];
	std::size_t n;
	// One byte past the limit is read, so a table longer than the limit is told from one
	// exactly as long: the longer one is refused, never read cut.
	while (text->size() <= MAXTABLEFILE && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
		text->append(buf, n);
	bool bad = std::ferror(in) != 0;
	int err = errno;
	std::fclose(in);
	if (bad) {
		*why = "cannot read " + path + ": " + std::strerror(err);
		return false;
	}
	if (text->size() > MAXTABLEFILE) {
		*why = path + ": longer than " + std::to_string(MAXTABLEFILE) +
		       " bytes, more than a table may hold";
		text->clear();
		return false;
	}
	return true;
}

// files.cpp: finding the tables relative to the running executable.
#include "gauges/files.h"

#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "gauges/tables.h"

#ifndef GAGE_SRCDATA
#define GAGE_SRCDATA "data"
#endif

static const char *const SHAREDIR = "/../share/torvanel"; // from the executable's directory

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

static bool isdir(const std::string &path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// installed -- the installed share directory, or "" when this binary is not installed.
static std::string installed()
{
	std::string dir = exedir();
	if (dir.empty())
		return "";
	dir += SHAREDIR;
	if (!isdir(dir))
		return "";
	char real[PATH_MAX]; // "/opt/t/share/torvanel" reads better than "/opt/t/bin/../share/..."
	return realpath(dir.c_str(), real) != nullptr ? std::string(real) : dir;
}

std::string gagedat()
{
	if (exists(DATAFILE))
		return DATAFILE;
	std::string dir = installed();
	if (dir.empty())
		return DATAFILE;
	std::string copy = dir + "/" + DATAFILE;
	return exists(copy) ? copy : DATAFILE;
}

std::string datadir()
{
	// It cannot change while gage runs; identify and systems ask for it once a system.
	static const std::string dir = installed();
	return dir.empty() ? GAGE_SRCDATA : dir;
}

// tables.cpp: the loader that fills gage tables from a data file.
#include "gauges/tables.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/text.h"

constexpr std::size_t DATABUF = 65536; // bytes read from a data file at a time
constexpr int LASTSECTION = 2; // sections past the sheet section are all alike: read and ignored

linekind classify(const char *line)
{
	if (std::strstr(line, "ENDOFDATA") != nullptr)
		return LINEEND; // wins even inside a comment
	if (line[0] == '\0')
		return LINEBLANK;
	if (line[0] == ';')
		return LINECOMMENT;
	if (line[0] == 'x' && line[1] == 'x')
		return LINEMARKER;
	return LINEDATA;
}

// plainsize -- a size written as plain digits with at most one '.', such as nearly every
// size in a data file, converted without strtod's general machinery. With at most 15
// significant digits the digits form an exact double, and so does a power of ten up to
// 10^22, so their one quotient is correctly rounded: the very double strtod gives. Anything
// else (signs, exponents, more digits, text after the number) is left to strtod.
static bool plainsize(const char *text, double *size)
{
	constexpr int EXACTDIGITS = 15; // digits that always fit in a double's 53 bits
	static const double TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
	                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
	const char *p = text;
	while (*p == ' ')
		p++;
	long long digits = 0;
	int n = 0, frac = -1;
	for (; (*p >= '0' && *p <= '9') || (*p == '.' && frac < 0); p++) {
		if (*p == '.') {
			frac = 0;
			continue;
		}
		if (++n > EXACTDIGITS)
			return false;
		digits = digits * 10 + (*p - '0');
		if (frac >= 0)
			frac++;
	}
	if (n == 0)
		return false;
	while (*p == ' ')
		p++;
	if (*p != '\0')
		return false;
	*size = static_cast<double>(digits) / TEN[frac < 0 ? 0 : frac];
	return true;
}

// parseentry -- sample lines: "10,0.1019\t; AWG 10", "12,;0.1019", "12", ",0.5"
void parseentry(const char *line, GageEntry *out)
{
	while (*line == ',')
		line++;
	std::size_t n = std::strcspn(line, ",");
	std::size_t kept = n < NAMELEN - 1 ? n : NAMELEN - 1;
	std::memcpy(out->designation, line, kept);
	out->designation[kept] = '\0';
	out->size = 0;
	if (line[n] != ',')
		return;

	const char *field = line + n + 1;
	field += std::strspn(field, "\t;");
	// The size ends at a tab or semicolon; copy it out so strtod cannot read past that
	// point (it would skip a tab as white space and take the comment's number).
	char text[PIECELEN + 1];
	std::size_t len = std::strcspn(field, "\t;");
	if (len > PIECELEN)
		len = PIECELEN;
	std::memcpy(text, field, len);
	text[len] = '\0';
	if (!plainsize(text, &out->size))
		out->size = std::strtod(text, nullptr);
}

loadstatus loadfrom(std::FILE *in, GageTable *w, GageTable *s, int limit)
{
	if (limit > MAXROWS)
		limit = MAXROWS;
	GageTable *section[] = {w, s, nullptr};
	int sect = 0;
	w->count = 0;
	s->count = 0;

	char piece[PIECELEN + 1]; // fgets keeps the newline, so a longer line comes in pieces
	while (std::fgets(piece, sizeof piece, in) != nullptr) {
		trim(piece);
		switch (classify(piece)) {
		case LINEEND:
			return LOADOK;
		case LINEBLANK:
		case LINECOMMENT:
			break;
		case LINEMARKER:
			if (sect < LASTSECTION)
				sect++;
			break;
		case LINEDATA: {
			GageTable *t = section[sect];
			if (t == nullptr)
				break;
			if (t->count >= limit)
				return LOADFULL;
			parseentry(piece, &t->entry[t->count]);
			t->count++;
			break;
		}
		}
	}
	return std::ferror(in) != 0 ? LOADERROR : LOADOK;
}

std::FILE *opendata(const char *path, int *why)
{
	int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		*why = errno;
		return nullptr;
	}
	struct stat st;
	bool known = fstat(fd, &st) == 0;
	if (!known || !S_ISREG(st.st_mode)) {
		*why = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : NOTREGULAR;
		close(fd);
		return nullptr;
	}
	std::FILE *f = fdopen(fd, "r");
	if (f == nullptr) {
		*why = errno;
		close(fd);
		return nullptr;
	}
	// One data file is open at a time (loadpath closes it before it returns), so one buffer
	// serves them all; stdio would otherwise ask the file's size and allocate one each time.
	static char buffer[DATABUF];
	std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
	return f;
}

loadstatus loadpath(const char *path, GageTable *w, GageTable *s, int limit, int *why)
{
	int unused;
	int *reason = why != nullptr ? why : &unused;
	std::FILE *f = opendata(path, reason);
	if (f == nullptr)
		return LOADERROR;
	errno = 0;
	loadstatus st = loadfrom(f, w, s, limit);
	if (st == LOADERROR)
		*reason = errno != 0 ? errno : EIO;
	std::fclose(f);
	return st;
}

const char *whytext(int why)
{
	return why == NOTREGULAR ? "not a regular file" : std::strerror(why);
}

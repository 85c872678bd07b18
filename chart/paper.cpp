// paper.cpp: the two papers a chart knows, and the default paper in libpaper's order.
#include "chart/paper.h"

#include <cstdio>
#include <cstring>

#include <strings.h>

#include "cli/optplace.h"

constexpr const char *PAPERCONF = "/etc/papersize"; // the system's default paper, one name
constexpr std::size_t CONFMAX = 4096;               // more than any papersize file holds

const paper PAPERS[NPAPERS] = {
        {"A4", 210 * PTPERMM, 297 * PTPERMM, false},    // ISO 216: 210 x 297 mm
        {"Letter", 8.5 * PTPERIN, 11 * PTPERIN, false}, // ANSI A: 8.5 x 11 in
        // the wall charts' papers
        {"A3", 297 * PTPERMM, 420 * PTPERMM, true},    // ISO 216: 297 x 420 mm
        {"A2", 420 * PTPERMM, 594 * PTPERMM, true},    // ISO 216: 420 x 594 mm
        {"Tabloid", 11 * PTPERIN, 17 * PTPERIN, true}, // ANSI B: 11 x 17 in
};

const paper *findpaper(const char *name)
{
	for (const auto &p : PAPERS)
		if (strcasecmp(p.name, name) == 0)
			return &p;
	return nullptr;
}

// firstword -- the first word of conf outside comments.
// sample text: "# written by the installer\nletter\n"
static std::string firstword(const char *conf)
{
	const char *p = conf;
	while (*p != '\0') {
		p += std::strspn(p, " \t\r\n");
		if (*p == '#') {
			p += std::strcspn(p, "\n");
			continue;
		}
		return std::string(p, std::strcspn(p, " \t\r\n#"));
	}
	return "";
}

const paper &choosepaper(const char *opt, const char *env, const char *conf, std::string *warning)
{
	std::string name, from;
	if (opt != nullptr) {
		name = opt;
		from = "--paper";
	} else if (env != nullptr && env[0] != '\0') {
		name = env;
		from = "PAPERSIZE";
	} else if (conf != nullptr) {
		name = firstword(conf);
		from = PAPERCONF;
	}
	if (name.empty())
		return PAPERS[0];
	const paper *p = findpaper(name.c_str());
	if (p != nullptr)
		return *p;
	*warning = "unknown paper " + name + " in " + from + " (" + PAPERLIST + "): using A4";
	return PAPERS[0];
}

bool papersizefile(std::string *text)
{
	std::FILE *f = std::fopen(PAPERCONF, "r");
	if (f == nullptr)
		return false;
	char buf[CONFMAX];
	std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
	buf[n] = '\0';
	std::fclose(f);
	*text = buf;
	return true;
}

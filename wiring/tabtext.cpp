// tabtext.cpp: the code tables' text cut into rows and fields, checked against its header.
#include "wiring/tabtext.h"

// Cuts a table's text into lines and fields and hands each data row to the caller's row reader.
// readrows skips blanks and comments, requires the header line first, then stops at the first row
// refused. Readers return a message or nullptr; ROWFIELDS is recognised by its address, not its
// text, so they must return this very array.
const char ROWFIELDS[] = "not a row of the header's fields";
const char ROWFIGURES[] =
        "not a row of the table (a field that is no figure above zero, or not of its kind)";

std::vector<std::string> tabfields(const std::string &line)
{
	std::vector<std::string> f;
	std::size_t at = 0;
	for (;;) {
		std::size_t tab = line.find('\t', at);
		// Empty fields are kept: a line with two tabs always gives three fields.
		f.push_back(
		        line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
		if (tab == std::string::npos)
			return f;
		at = tab + 1;
	}
}

bool readrows(const std::string &text, const char *file, const char *header, bool empty,
              rowreader *row, void *ctx, std::string *why)
{
	std::size_t nfields = tabfields(header).size();
	const std::string notarow = "not a row of " + std::to_string(nfields) +
	                            " tab-separated fields as the header names them";
	bool named = false;
	int rows = 0;
	std::size_t at = 0;
	// n counts skipped lines too, so messages match the line numbers of the text.
	for (int n = 1; at < text.size(); n++) {
		std::size_t nl = text.find('\n', at);
		std::string line =
		        text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
		at = nl == std::string::npos ? text.size() : nl + 1;
		// Drops the carriage return of a CRLF line, which would otherwise spoil the header match
		// and the last field.
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (line.find_first_not_of(" \t") == std::string::npos || line[0] == ';')
			continue;
		std::string where = "line " + std::to_string(n) + ": ";
		if (!named) {
			if (line != header) {
				*why = where + "not the fields of " + file + " (" + header + ")";
				return false;
			}
			named = true;
			continue;
		}
		std::vector<std::string> fl = tabfields(line);
		// The reader runs only when the count matches, so it may index its fields unchecked.
		const char *wrong = fl.size() == nfields ? row(fl, ctx) : ROWFIELDS;
		if (wrong != nullptr) {
			*why = where + (wrong == ROWFIELDS ? notarow : std::string(wrong));
			return false;
		}
		rows++;
	}
	if (!named) {
		*why = std::string("no line of field names (") + header + ")";
		return false;
	}
	if (rows == 0 && !empty) {
		*why = "no rows: the table is empty";
		return false;
	}
	return true;
}

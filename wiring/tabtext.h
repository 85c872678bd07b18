// tabtext.h: the plain text every code table of this room is shipped in, read one way:
// lines starting with ';' and blank lines skipped, a first line of field names, then rows of
// fields separated by one tab ("-" a field without a value, as each table's reader says).
#ifndef WIRING_TABTEXT_H
#define WIRING_TABTEXT_H

#include <string>
#include <vector>

// tabfields: one line cut at its tabs.
std::vector<std::string> tabfields(const std::string &line);

// A row's reader: the fields of one row (as many as the header names) into the table ctx
// stands for; nullptr when they are a row of it, else what is wrong with them, or ROWFIELDS.
typedef const char *rowreader(const std::vector<std::string> &fields, void *ctx);

// ROWFIELDS: what a row reader returns to say only that the fields are no row, the message
// a row of the wrong number of fields gets ("not a row of N tab-separated fields ...").
extern const char ROWFIELDS[];

// ROWFIGURES: what a row reader returns for a field that is no figure above zero, or not of
// the kind its column holds.
extern const char ROWFIGURES[];

// readrows: text as the table of file whose line of field names is header, each row given to
// row with ctx; false and *why ("line 12: ...") at the first line that is not a row, where
// there is no line of field names, or (empty false) where there are no rows.
bool readrows(const std::string &text, const char *file, const char *header, bool empty,
              rowreader *row, void *ctx, std::string *why);

#endif

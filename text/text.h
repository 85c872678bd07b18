// text.h: small text helpers shared by the terminal layer, the gauge library and the parser.
#ifndef TEXT_TEXT_H
#define TEXT_TEXT_H

char *trim(char *text); // strips leading and trailing white space in place

// oneslip: whether typed is name with one letter wrong, missing or extra, or two
// neighbouring letters swapped, in any case. Equal texts are no slip.
// sample pairs: "galvanzied" of "galvanized", "identfy" of "identify", "awj" of "awg"
bool oneslip(const char *typed, const char *name);

#endif

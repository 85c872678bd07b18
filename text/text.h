// text.h: small text helpers shared by the terminal layer and the gauge library.
#ifndef TEXT_TEXT_H
#define TEXT_TEXT_H

char *trim(char *text); // strips leading and trailing white space in place

#endif

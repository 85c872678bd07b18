// tty.h: whether a person is watching, and how wide their screen is, for output that lays
// itself out for a screen.
#ifndef CONSOLE_TTY_H
#define CONSOLE_TTY_H

constexpr int DEFCOLUMNS = 80; // the width of a terminal that does not tell its own

bool outterminal(); // standard output is a terminal

// outcolumns: the width to lay standard output out in: COLUMNS when it is a positive
// number, else the terminal's own width, else DEFCOLUMNS.
int outcolumns();

#endif

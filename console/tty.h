// tty.h: whether a person is watching, for output that lays itself out for a screen.
#ifndef CONSOLE_TTY_H
#define CONSOLE_TTY_H

bool outterminal(); // standard output is a terminal

#endif

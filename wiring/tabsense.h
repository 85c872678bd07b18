// tabsense.h: the checks of the conductor tables once read: the sense their rows must make
// together, which no single row shows (sizes in the table's order, figures above zero,
// resistance falling and ampacity rising with the size), and no empty table.
#ifndef WIRING_TABSENSE_H
#define WIRING_TABSENSE_H

#include "gauges/sense.h"
#include "wiring/conductors.h"

// sizerank: a conductor size as a number that orders sizes as the code does, smallest
// first: 18 AWG lowest, then up to 1 AWG, 1/0 to 4/0, then kcmil by its number.
long sizerank(const std::string &size);

// sensetabs: the four tables of t; false with *f the file and *fault its row at the first
// that fails. Pure.
bool sensetabs(const conductortables &t, tabfile *f, tablefault *fault);

#endif

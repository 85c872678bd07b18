// dimensions.h: the sizes of a piece as people type them on one argument: a sheet's
// "48x96", "4ftx8ft", "1200x2400mm", a wire's "500ft", "100m".
#ifndef GAUGES_DIMENSIONS_H
#define GAUGES_DIMENSIONS_H

#include <string>

#include "gauges/figures.h"

constexpr int MAXDIMS = 2;      // a sheet's width and length
constexpr double FEETHINT = 12; // bare sizes up to this many are likely feet ("4x8")

// parsedims: n dimensions (1 for a length, 2 for WIDTHxLENGTH) from one trimmed text:
// numbers joined by 'x' (or '*'), each with an optional unit (in, inch, inches, ", ft,
// foot, feet, ', mm, cm, m, any case, a space allowed before it); a unit after the last
// number applies to every number before it that has none. A number without any unit is
// in mm when mm is set, else in inches, and marked bare. False and *why (naming the text)
// for a missing, unreadable, zero or negative number, or a count of numbers other than n.
// sample texts: "48x96", "4ft x 8ft", "1200x2400mm", "4'x96\"", "500ft", "100 m"
bool parsedims(const char *text, int n, bool mm, dimension *out, std::string *why);

constexpr std::size_t PIECEWORDS = 5; // the most words one size is split into: "4 ft x 8 ft"

// piecewords: how many of the n words a shell split from one size make it, the most that
// do (at most PIECEWORDS), with *joined their text: dims dimensions (2: WIDTHxLENGTH) as
// parsedims reads them, a length (1) with its unit; 0 when none do. A unit after a spaced
// size or number applies as it does joined.
// sample words: "4" "x" "8" "ft" (4); "500" "ft" "3" (2); "4ftx8ft" (1)
std::size_t piecewords(const char *const *words, std::size_t n, int dims, bool mm,
                       std::string *joined);

// feetguess: for n dimensions all bare and each FEETHINT or less, the same in feet, as the
// user probably meant ("4ftx8ft", "500ft" for a bare length of any size); "" otherwise.
std::string feetguess(const dimension *d, int n);

// dimstext: the dimensions as an answer names them: "48 x 96 in", "4 ft x 96 in", "500 ft".
std::string dimstext(const dimension *d, int n);

// platethickness: a thickness typed where weight's designation stands, a plate's (or with a
// length, a rod's diameter): a number with its unit (in, mm, "), a decimal ("0.25") or a
// fraction or mixed number ("1/4", "1-1/2", in inches always). A whole number alone is a
// gauge, and so is anything parsethick does not read ("16ga", "3/0"). *inches its size.
bool platethickness(const char *text, bool mm, double *inches);

// platetext: a plate thickness as an answer names it: its number, a blank, its unit ("1/4
// in", "3 mm", "0.25 in").
std::string platetext(const char *text, bool mm);

// parsemass: a weight of wire as typed: a plain decimal, then lb (lbs), kg, g or oz in any
// case, a blank allowed before it. False for any other text.
// sample texts: "5lb", "2kg", "500 g", "8oz"
bool parsemass(const char *text, mass *out);

#endif

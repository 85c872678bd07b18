// exact.h: exact rational arithmetic on decimals, for figures that must round as the
// published tables round them: 4 significant figures half up from the true value.
#ifndef GAUGES_EXACT_H
#define GAUGES_EXACT_H

#include <string>

#include <gmpxx.h>

// A rational number, exactly: GMP's, kept in lowest terms, of any size.
using exact = mpq_class;

// decimal: the value of a plain decimal text ("41.82", "-0.00393", "58") of at most 400
// characters; false for any other text (longer, an exponent, junk, no digits).
bool decimal(const char *text, exact *out);

// decimalform: whether decimal() reads text, found without making its value.
bool decimalform(const char *text);

// comparedecimals: *order below, at or above 0 as a is below, equal to or above b, two
// texts decimal() reads, compared digit by digit without making their values (a table's
// checks compare every row's figures on every run); false when either is none.
bool comparedecimals(const char *a, const char *b, int *order);

// ofdouble: v exactly as its shortest round-trip decimal (0.0808 is 808/10000, not the
// binary fraction nearest it); false for an infinity or a NaN.
bool ofdouble(double v, exact *out);

// constant: the value of a decimal text the program itself holds (a constant); it must be
// one that decimal() reads.
exact constant(const char *text);

exact mul(const exact &a, const exact &b);
exact quot(const exact &a, const exact &b); // a / b; b must not be zero
exact sum(const exact &a, const exact &b);
exact diff(const exact &a, const exact &b); // a - b
bool iszero(const exact &a);
bool isneg(const exact &a);                  // a < 0
exact absval(const exact &a);                // |a|
int compare(const exact &a, const exact &b); // -1, 0 or 1 as a <, = or > b

// sigtext: a to sig significant figures, half away from zero, as a plain decimal that keeps
// its trailing zeros and has no exponent: 211600, 36.30, 0.0002509, 0; "-" first when below 0.
std::string sigtext(const exact &a, int sig);

// fixtext: a to places decimals, half away from zero, with its sign always shown and never
// "-0.0000"; "" when the rounded value has more than 18 digits.
std::string fixtext(const exact &a, int places);

#endif

// dialogue.h: the value dialogue, printing any scalar from a short format descriptor and
// prompting for one with a default. Output goes to stdout (flushed before any read),
// input comes from stdin. No state is kept between calls.
//
// A descriptor is printf letters without the '%' ("lf", "hd", "le\n") or a full printf
// format holding one conversion ("%8.3f mm"). cf maps it to a kind, and the kind fixes
// the type that value/dest points to:
//   kind 0 char            kind 5 std::uint16_t
//   kind 1 char text       kind 6 std::int32_t
//   kind 2 std::int16_t    kind 7 std::uint32_t
//   kind 3 std::uint16_t   kind 8 float
//   kind 4 std::int16_t    kind 9 double
// cf looks only at which letters occur, so a descriptor may classify and still be one
// vpr cannot print: '%8.3f sec' is kind 0 (the 'c' of "sec"), '%d items' kind 1.
#ifndef DIALOGUE_DIALOGUE_H
#define DIALOGUE_DIALOGUE_H

#include <cstdint>

// cf: the kind of a descriptor, 0 to 9, or negative after printing "cf ERROR".
std::int8_t cf(const char *descriptor);

// mindec: fewest decimals, 0 to 10, whose rendering with the descriptor's conversion letter
// reads back within 1e-9 of *value (a float for kind 8, a double otherwise).
// A descriptor without any of e, E, f, F, g, G gives 0 and *value is not read.
std::int16_t mindec(const void *value, const char *descriptor);

// vpr: prints "label = " (when label is not empty) and the value, with just enough
// decimals, engineering notation where the rendering has an exponent, thousands separators.
// Renderings of any length print whole. Zero in engineering notation is "0 E0"; infinity
// and NaN always print plainly ("inf", "nan"). In engineering notation a full descriptor's
// text stays around the number ('W: %.2f feet' of 1.5 is "W: 1.5 E0 feet").
// The engineering power of ten is a double for floats too, subnormal ones included; what
// is rounded to float are the results of the arithmetic on the value (its logarithm, each
// product), so the mantissa carries no float power's error (12345.6f is "12.3456 E3",
// 999.99994f is "999.99994 E0", not "1 E3"). Those roundings remain: a float's mantissa
// may still read back as a neighbouring float.
// Separators go into the number's own rendering (its sign and padding included), counted
// from its last '.' or else its last digit; the descriptor's text before and after the
// conversion prints as it stands ("ld m2" of 1234567 is "1,234,567 m2", "No. %ld" is
// "No. 1,234,567", "lF mm." of 55.8 is "55.8 mm."). Kinds 0 to 3 and engineering
// renderings get none.
// A descriptor printf cannot be trusted with prints only "vpr ERROR": one that is not
// exactly one conversion (besides "%%"), or has '*', %n, %p, a width or precision above
// 65535, a flag, precision or length printf leaves undefined for the letter, or a
// conversion that does not take the kind's whole value (kinds 2, 4: d or i with h, l, ll
// or none; 3, 5: u, o, x or X likewise; 6: d or i, 7: u, o, x or X, with l, ll or none;
// 8, 9: f F e E g G a A, L passing a long double; 0: plain c; 1: plain s). So "hh" is
// refused for every kind: it would print one byte of the value.
void vpr(const char *label, const void *value, const char *descriptor);

// vin: prompts "label [default unit] ? ", reads one whole line and stores the first value
// on it, or the default converted to the kind when nothing usable was typed.
// The default truncates toward zero and keeps the kind's low bits (-1 as kind 5 is 65535;
// NaN and infinities are 0); kind 8 rounds it to float. Typed integers keep their low bits
// too ("70000" as kind 2 is 4464, "-1" as kind 3 is 65535); kinds 8 and 9 read as strtod.
// The line ends at "\n" or "\r\n" (a NUL ends its text); only its first value counts, the
// rest of it is consumed. End of input gives the default.
// Kind 1: dest is a buffer of at least 40 bytes whose contents are the default; at most
// 39 characters of the line are copied. An empty line keeps the contents.
// A descriptor cf cannot classify prints "cf ERROR" and "VIN ERROR", reads and stores
// nothing; one vpr refuses ("hhd" among them) shows "vpr ERROR" in place of the default,
// then reads as usual. The default shows with vpr's separators: "ld m2" prompts
// "[1,234,567 m2]".
void vin(const char *label, void *dest, const char *descriptor, double def, const char *unit);

#endif

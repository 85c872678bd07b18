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
#ifndef DIALOGUE_DIALOGUE_H
#define DIALOGUE_DIALOGUE_H

#include <cstdint>

// cf: the kind of a descriptor, 0 to 9, or negative after printing "cf ERROR".
std::int8_t cf(const char *descriptor);

// mindec: fewest decimals, 0 to 10, whose rendering with the descriptor's conversion letter
// reads back within 1e-9 of *value (a float for kind 8, a double otherwise).
std::int16_t mindec(const void *value, const char *descriptor);

// vpr: prints "label = " (when label is not empty) and the value, with just enough
// decimals, engineering notation where the rendering has an exponent, thousands separators.
void vpr(const char *label, const void *value, const char *descriptor);

// vin: prompts "label [default unit] ? ", reads one whole line and stores the first value
// on it, or the default converted to the kind when nothing usable was typed.
// Kind 1: dest is a buffer of at least 40 bytes whose contents are the default; at most
// 39 characters of the line are copied.
void vin(const char *label, void *dest, const char *descriptor, double def, const char *unit);

#endif

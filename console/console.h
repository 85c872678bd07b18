// console.h: the program's only window on the terminal, the keyboard and the speaker.
#ifndef CONSOLE_CONSOLE_H
#define CONSOLE_CONSOLE_H

#include <cstdint>

#include "text/text.h" // trim, which the dialogue uses on what is typed

constexpr std::int16_t KEYENTER = 13; // what askkey returns for Enter, and for an empty piped line
constexpr std::int16_t KEYEOF = -1;   // end of input: no key will come; callers take their default
constexpr std::int16_t KEYLOST = -2;  // the question could not be written: no key was read

// scrinit -- yellow on green, cleared; nothing when stdout is no terminal or NO_COLOR is set
// to a non-empty value.
void scrinit();
// askkey -- one key, no echo; lower-cased A-Z; Enter is 13. On a terminal, keys typed ahead
// answer the next questions and what is left is line input: stdin is then replaced by a
// stream that gives it first, so lines are read through stdin as it is after the question,
// not through a copy of the pointer taken before. KEYLOST, without reading, when the
// question (or anything before it) did not reach stdout.
std::int16_t askkey(const char *prompt);
// outnote -- ok as it is; a false one is a failed write to stdout, whose errno is kept
// (the first such) for outreason.
bool outnote(bool ok);
// outflush -- stdout flushed: false when anything written to it so far was lost.
bool outflush();
// outreason -- the errno of the first lost write; EIO when stdout's error was seen but
// its reason not kept (stdio drops it with the data).
int outreason();
void tone(std::int16_t hz, std::int32_t ms); // the alert; delays the caller by ms

#endif

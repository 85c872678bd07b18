// console.h: the program's only window on the terminal, the keyboard and the speaker.
#ifndef CONSOLE_CONSOLE_H
#define CONSOLE_CONSOLE_H

#include <cstdint>

constexpr std::int16_t KEYENTER = 13; // what askkey returns for Enter, and for an empty piped line
constexpr std::int16_t KEYEOF = -1;   // end of input: no key will come; callers take their default

void scrinit(); // yellow on green, cleared; nothing when stdout is no terminal
std::int16_t askkey(const char *prompt);     // one key, no echo; lower-cased A-Z; Enter is 13
char *trim(char *text);                      // strips leading and trailing white space in place
void tone(std::int16_t hz, std::int32_t ms); // the alert; delays the caller by ms

#endif

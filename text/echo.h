// echo.h: typed input made safe to print back: no byte of it can move the cursor, retitle
// the terminal or change its colours, and no line of it can fill a screen.
#ifndef TEXT_ECHO_H
#define TEXT_ECHO_H

#include <cstddef>
#include <string>

constexpr std::size_t ECHOCHARS = 60; // characters of typed text a message shows at most

// echoed: text as a message may show it: its first ECHOCHARS characters (UTF-8 code
// points; an invalid byte counts as one), then "..." where there were more; a control
// character (0x00-0x1f, 0x7f, the C1 controls U+0080-U+009F) or a byte that is not valid
// UTF-8 written as \xHH, a tab as \t and a newline as \n. Plain text comes back unchanged.
// sample: "M6" ESC "[2J" comes back as the text M6\x1b[2J; "2,5 mm²" unchanged
std::string echoed(const char *text, std::size_t len);
std::string echoed(const std::string &text);

// echointo: echoed(text, len) into *out, which keeps its room: for a line of a long input.
void echointo(std::string *out, const char *text, std::size_t len);

// unraw: text with every byte echoed escapes escaped as it does, and nothing cut: a whole
// message as it is written, its typed parts echoed already (unraw leaves echoed's own
// output as it is).
std::string unraw(const std::string &text);

// echosafe: whether text holds nothing echoed would change (no control byte, valid UTF-8).
bool echosafe(const char *text, std::size_t len);

#endif

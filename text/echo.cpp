// echo.cpp: typed input escaped and cut short for messages and answers.
#include "text/echo.h"

// seqlen -- the length of the valid UTF-8 sequence at p (n bytes left), or 0 when the bytes
// there are none: overlong forms, surrogates and code points past U+10FFFF are invalid.
static std::size_t seqlen(const unsigned char *p, std::size_t n, unsigned *cp)
{
	unsigned c = p[0];
	if (c < 0x80) {
		*cp = c;
		return 1;
	}
	std::size_t len;
	unsigned min;
	if (c >= 0xc2 && c <= 0xdf) {
		len = 2;
		min = 0x80;
		c &= 0x1f;
	} else if (c >= 0xe0 && c <= 0xef) {
		len = 3;
		min = 0x800;
		c &= 0x0f;
	} else if (c >= 0xf0 && c <= 0xf4) {
		len = 4;
		min = 0x10000;
		c &= 0x07;
	} else {
		return 0;
	}
	if (n < len)
		return 0;
	for (std::size_t i = 1; i < len; i++) {
		if ((p[i] & 0xc0) != 0x80)
			return 0;
		c = (c << 6) | (p[i] & 0x3f);
	}
	if (c < min || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
		return 0;
	*cp = c;
	return len;
}

static bool control(unsigned cp)
{
	return cp < 0x20 || cp == 0x7f || (cp >= 0x80 && cp <= 0x9f);
}

static void hex(std::string *out, unsigned char b)
{
	static const char DIGITS[] = "0123456789abcdef";
	*out += "\\x";
	*out += DIGITS[b >> 4];
	*out += DIGITS[b & 0xf];
}

// escape -- text as echoed shows it, appended to *out: its first most characters.
static void escape(std::string *out, const char *text, std::size_t len, std::size_t most)
{
	const auto *p = reinterpret_cast<const unsigned char *>(text);
	std::size_t at = 0, chars = 0;
	while (at < len) {
		if (chars == most) {
			*out += "...";
			break;
		}
		unsigned cp = 0;
		std::size_t n = seqlen(p + at, len - at, &cp);
		if (n == 0) {
			hex(out, p[at]);
			n = 1;
		} else if (cp == '\t') {
			*out += "\\t";
		} else if (cp == '\n') {
			*out += "\\n";
		} else if (control(cp)) {
			for (std::size_t i = 0; i < n; i++)
				hex(out, p[at + i]);
		} else {
			out->append(text + at, n);
		}
		at += n;
		chars++;
	}
}

std::string echoed(const char *text, std::size_t len)
{
	std::string out;
	escape(&out, text, len, ECHOCHARS);
	return out;
}

void echointo(std::string *out, const char *text, std::size_t len)
{
	out->clear();
	escape(out, text, len, ECHOCHARS);
}

std::string unraw(const std::string &text)
{
	if (echosafe(text.data(), text.size()))
		return text;
	std::string out;
	escape(&out, text.data(), text.size(), text.size());
	return out;
}

std::string echoed(const std::string &text)
{
	return echoed(text.data(), text.size());
}

bool echosafe(const char *text, std::size_t len)
{
	const auto *p = reinterpret_cast<const unsigned char *>(text);
	for (std::size_t at = 0; at < len;) {
		unsigned cp = 0;
		std::size_t n = seqlen(p + at, len - at, &cp);
		if (n == 0 || control(cp))
			return false;
		at += n;
	}
	return true;
}

// dialogue.cpp: the value dialogue. cf classifies descriptors, mindec finds the fewest
// decimals, vpr prints and vin prompts. The pure rules (classifying, checking a printf
// format, rendering, separators, converting, scanning) come first; the thin stdio layer last.
#include "dialogue/dialogue.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace
{

const char *const FLOATS = "eEfFgG"; // letters that make a descriptor floating point
constexpr double TOL = 1e-9;         // round-trip tolerance of mindec, absolute
constexpr int MAXDEC = 10;           // mindec's answer when no precision 0..9 round-trips
constexpr std::size_t TEXTMAX = 39;  // characters vin copies into a kind-1 buffer (of >= 40 bytes)
constexpr long MAXFIELD = 65535;     // largest width or precision a full descriptor may ask for
// mindec's rendering: %.9f of -DBL_MAX is 1 + 309 + 1 + 9 = 320 characters; %e and %g are shorter.
constexpr int MDTEXT = 400;
constexpr int MDFORMAT = 16; // "%.9lf" and its kin, with room to spare

// hh, h and no length take an int, which must hold a kind-6 value.
static_assert(sizeof(int) * CHAR_BIT >= 32, "int must hold 32 bits");

// Length modifiers a conversion may carry.
enum lenmod { LENNONE, LENHH, LENH, LENL, LENLL, LENBIGL };

// One printf conversion found in a full descriptor.
struct conversion {
	char conv;         // conversion letter
	lenmod len;        // its length modifier
	std::size_t start; // offset of its '%'
	std::size_t end;   // offset just past the conversion letter
};

// A value's rendering in its three parts: separators go into the number alone.
struct rendering {
	std::string lead; // a full descriptor's text before its conversion
	std::string num;  // the conversion's rendering, sign and padding included
	std::string rest; // the descriptor's text after its conversion
};

// Storage for a converted default of any kind but 1.
union scalar {
	char c;
	std::int16_t i16;
	std::uint16_t u16;
	std::int32_t i32;
	std::uint32_t u32;
	float f;
	double d;
};

} // namespace

// txt -- a null text pointer reads as the empty text, so no caller can make us follow it.
static const char *txt(const char *s)
{
	return s != nullptr ? s : "";
}

// has -- whether any of letters occurs anywhere in s.
static bool has(const char *s, const char *letters)
{
	return std::strpbrk(s, letters) != nullptr;
}

// tofloat -- a double rounded to float the way IEEE rounds, without the undefined
// out-of-range conversion: beyond FLT_MAX it gives FLT_MAX or infinity as rounding would.
static float tofloat(double d)
{
	const double INFEDGE = 0x1.ffffffp127; // halfway from FLT_MAX to 2^128: rounds to infinity
	if (std::isnan(d))
		return std::signbit(d) ? -std::numeric_limits<float>::quiet_NaN()
		                       : std::numeric_limits<float>::quiet_NaN();
	if (std::fabs(d) >= INFEDGE)
		return d > 0 ? std::numeric_limits<float>::infinity()
		             : -std::numeric_limits<float>::infinity();
	if (std::fabs(d) > FLT_MAX)
		return d > 0 ? FLT_MAX : -FLT_MAX;
	return static_cast<float>(d);
}

// rnd -- an arithmetic result at the precision of the kind: float for 8, double otherwise.
static double rnd(double x, int kind)
{
	return kind == 8 ? tofloat(x) : x;
}

// render -- the whole printf rendering of fmt, however long; false when printf fails.
// Callers pass only formats checked by safeconv or built here, with the arguments they take.
template <typename... Args> static bool render(std::string *out, const char *fmt, Args... args)
{
	int n = std::snprintf(nullptr, 0, fmt, args...);
	if (n < 0)
		return false;
	out->assign(static_cast<std::size_t>(n) + 1, '\0');
	std::snprintf(out->data(), out->size(), fmt, args...);
	out->resize(static_cast<std::size_t>(n));
	return true;
}

std::int8_t cf(const char *descriptor)
{
	const char *d = txt(descriptor);
	if (has(d, "c"))
		return 0;
	if (has(d, "s"))
		return 1;
	int k = -1;
	if (has(d, "di"))
		k = 4;
	if (has(d, "u"))
		k = 5;
	if (has(d, FLOATS))
		k = 8;
	if (has(d, "h"))
		k -= 2;
	if (has(d, "lL"))
		k += k == 8 ? 1 : 2;
	if (k < 0)
		std::fputs("cf ERROR\n", stdout);
	return static_cast<std::int8_t>(k);
}

// roundtrips -- whether v rendered with n decimals of conversion c reads back within TOL.
static bool roundtrips(double v, int n, char c, int kind)
{
	char fmt[MDFORMAT];
	char text[MDTEXT];
	std::snprintf(fmt, sizeof fmt, "%%.%d%s%c", n, kind == 9 ? "l" : "", c);
	int len = std::snprintf(text, sizeof text, fmt, v);
	if (len < 0 || len >= MDTEXT)
		return false; // cannot happen for n <= 9 (see MDTEXT); never trust a cut text
	double back = std::strtod(text, nullptr);
	if (kind == 8)
		back = tofloat(back); // a float is compared as a float
	return std::fabs(v - back) < TOL;
}

// decimals -- mindec for a value in hand: kind 8 means v holds a float.
static std::int16_t decimals(double v, char c, int kind)
{
	for (int n = 0; n < MAXDEC; n++)
		if (roundtrips(v, n, c, kind))
			return static_cast<std::int16_t>(n);
	return MAXDEC;
}

std::int16_t mindec(const void *value, const char *descriptor)
{
	const char *d = txt(descriptor);
	int kind = cf(d);
	const char *c = std::strpbrk(d, FLOATS);
	if (c == nullptr)
		return 0; // no floating conversion to try, so nothing is read
	double v = kind == 8 ? *static_cast<const float *>(value)
	                     : *static_cast<const double *>(value);
	return decimals(v, *c, kind);
}

// field -- skips a width or precision of digits; a '*' (an extra argument) or a number
// past MAXFIELD is refused.
static bool field(const char *fmt, std::size_t *i)
{
	long n = 0;
	if (fmt[*i] == '*')
		return false;
	for (; fmt[*i] >= '0' && fmt[*i] <= '9'; ++*i) {
		n = n * 10 + (fmt[*i] - '0');
		if (n > MAXFIELD)
			return false;
	}
	return true;
}

// length -- reads a length modifier: hh, h, l, ll or L.
static lenmod length(const char *fmt, std::size_t *i)
{
	char a = fmt[*i];
	char b = a != '\0' ? fmt[*i + 1] : '\0';
	if ((a == 'h' || a == 'l') && b == a) {
		*i += 2;
		return a == 'h' ? LENHH : LENLL;
	}
	if (a == 'h' || a == 'l' || a == 'L') {
		++*i;
		return a == 'h' ? LENH : a == 'l' ? LENL : LENBIGL;
	}
	return LENNONE;
}

// oneconv -- parses the conversion after a '%' at fmt[*i]; false for anything whose meaning
// printf leaves undefined or that we never pass an argument for (%n, %p, %%-with-flags).
// sample: "-08.3lf" of "%-08.3lf mm"
static bool oneconv(const char *fmt, std::size_t *i, conversion *cs)
{
	bool alt = false;
	bool zero = false;
	for (; fmt[*i] != '\0' && std::strchr("-+ #0", fmt[*i]) != nullptr; ++*i) {
		alt = alt || fmt[*i] == '#';
		zero = zero || fmt[*i] == '0';
	}
	bool prec = false;
	if (!field(fmt, i))
		return false;
	if (fmt[*i] == '.') {
		++*i;
		prec = true;
		if (!field(fmt, i))
			return false;
	}
	cs->len = length(fmt, i);
	cs->conv = fmt[*i];
	if (cs->conv == '\0' || std::strchr("diouxXfFeEgGaAcs", cs->conv) == nullptr)
		return false;
	cs->end = ++*i;
	bool integer = std::strchr("diouxX", cs->conv) != nullptr;
	bool real = std::strchr("fFeEgGaA", cs->conv) != nullptr;
	if (alt && !(real || std::strchr("oxX", cs->conv) != nullptr))
		return false; // '#' means nothing for d, i, u, c, s
	if (zero && !(real || integer))
		return false;
	if (prec && cs->conv == 'c')
		return false;
	if (cs->len == LENBIGL || (cs->len == LENL && !integer))
		return real; // L only with floating; l with floating is a no-op, with c/s it is
		             // wide
	return cs->len == LENNONE || integer;
}

// scanfmt -- whether a full descriptor holds exactly one conversion besides "%%", and which.
static bool scanfmt(const char *fmt, conversion *cs)
{
	int found = 0;
	for (std::size_t i = 0; fmt[i] != '\0'; i++) {
		if (fmt[i] != '%')
			continue;
		if (fmt[i + 1] == '%') {
			i++;
			continue;
		}
		std::size_t j = i + 1;
		if (!oneconv(fmt, &j, cs) || ++found > 1)
			return false;
		cs->start = i;
		i = j - 1;
	}
	return found == 1;
}

// fits -- whether a conversion takes the kind's value without losing it.
static bool fits(int kind, const conversion &cs)
{
	// h passes a short, which holds a 16-bit kind whole; hh would print one byte of it
	bool narrow = cs.len == LENH;
	bool wide = cs.len == LENNONE || cs.len == LENL || cs.len == LENLL;
	switch (kind) {
	case 0:
		return cs.conv == 'c' && cs.len == LENNONE;
	case 1:
		return cs.conv == 's' && cs.len == LENNONE;
	case 2:
	case 4:
		return std::strchr("di", cs.conv) != nullptr && (narrow || wide);
	case 3:
	case 5:
		return std::strchr("uoxX", cs.conv) != nullptr && (narrow || wide);
	case 6:
		return std::strchr("di", cs.conv) != nullptr && wide;
	case 7:
		return std::strchr("uoxX", cs.conv) != nullptr && wide;
	case 8:
	case 9:
		return std::strchr("fFeEgGaA", cs.conv) != nullptr &&
		       (cs.len == LENNONE || cs.len == LENL || cs.len == LENBIGL);
	}
	return false;
}

// safeconv -- the one conversion of fmt when printf can take the kind's value with it.
static bool safeconv(const char *fmt, int kind, conversion *cs)
{
	return scanfmt(fmt, cs) && fits(kind, *cs);
}

// signedof -- the value of a signed integer kind (2, 4, 6).
static long long signedof(int kind, const void *value)
{
	if (kind == 6)
		return *static_cast<const std::int32_t *>(value);
	return *static_cast<const std::int16_t *>(value);
}

// unsignedof -- the value of an unsigned integer kind (3, 5, 7).
static unsigned long long unsignedof(int kind, const void *value)
{
	if (kind == 7)
		return *static_cast<const std::uint32_t *>(value);
	return *static_cast<const std::uint16_t *>(value);
}

// literal -- descriptor text around the conversion as printf prints it. safeconv lets no
// '%' through there but "%%", and that prints one '%'.
static std::string literal(const char *s, std::size_t n)
{
	std::string out;
	for (std::size_t i = 0; i < n; i++) {
		out.push_back(s[i]);
		if (s[i] == '%' && i + 1 < n && s[i + 1] == '%')
			i++;
	}
	return out;
}

// split -- the texts of fmt before and after its conversion cs into r; the conversion alone,
// to render the number with.
static std::string split(rendering *r, const char *fmt, const conversion &cs)
{
	r->lead = literal(fmt, cs.start);
	r->rest = literal(fmt + cs.end, std::strlen(fmt + cs.end));
	return std::string(fmt + cs.start, cs.end - cs.start);
}

// renderint -- kinds 0 to 7, with the argument promoted to exactly the type fmt expects.
static bool renderint(rendering *r, const char *fmt, int kind, const void *value)
{
	conversion cs;
	if (!safeconv(fmt, kind, &cs))
		return false;
	std::string conv = split(r, fmt, cs);
	const char *f = conv.c_str();
	std::string *n = &r->num;
	if (kind == 0)
		return render(n, f, static_cast<int>(*static_cast<const char *>(value)));
	if (kind == 1)
		return render(n, f, txt(static_cast<const char *>(value)));
	if (kind == 2 || kind == 4 || kind == 6) {
		long long v = signedof(kind, value);
		if (cs.len == LENL)
			return render(n, f, static_cast<long>(v));
		if (cs.len == LENLL)
			return render(n, f, v);
		return render(n, f, static_cast<int>(v)); // int holds 32 bits (asserted above)
	}
	unsigned long long v = unsignedof(kind, value);
	if (cs.len == LENL)
		return render(n, f, static_cast<unsigned long>(v));
	if (cs.len == LENLL)
		return render(n, f, v);
	return render(n, f, static_cast<unsigned>(v));
}

// scale -- a * 10^p at the kind's precision, the power always a double: a float power would
// shift the mantissa by up to a float step. For floats 10^p is a normal double for every p
// they need (10^45 for the smallest); for doubles, where 10^p alone would overflow or lose
// digits (the exponent of a denormal), it is applied in two halves.
static double scale(double a, int p, int kind)
{
	if (kind == 8)
		return tofloat(a * std::pow(10.0, p));
	double whole = std::pow(10.0, p);
	if (std::isnormal(whole))
		return a * whole;
	int half = p / 2;
	return a * std::pow(10.0, half) * std::pow(10.0, p - half);
}

// engineer -- v as a mantissa from 1 to below 1000 and an exponent that is a multiple of
// three ("120 E-6"). Zero has no exponent to find and shows as "0 E0".
// v must be finite; then the loop ends within three steps, as m starts near [1, 10).
static bool engineer(std::string *num, double v, int kind)
{
	double m = 0;
	int e = 0;
	if (v != 0) {
		double a = std::fabs(v);
		e = static_cast<std::int16_t>(std::floor(rnd(std::log10(a), kind)));
		m = scale(a, -e, kind);
		while (!(e % 3 == 0 && m >= 1)) {
			m = rnd(m * 10, kind);
			e--;
		}
		if (v < 0)
			m = -m;
	}
	// mindec of m with "f" (kind 8) or "lf" (kind 9); m already holds a float for kind 8
	std::string fmt =
	        "%." + std::to_string(decimals(m, 'f', kind)) + (kind == 8 ? "f E%d" : "lf E%d");
	return render(num, fmt.c_str(), m, e);
}

// renderreal -- kinds 8 and 9. A plain descriptor gets mindec's decimals; a full one is
// used as it stands. An exponent letter anywhere in the rendering means engineering
// notation, between the descriptor's texts before and after its conversion. Infinity and
// NaN keep their ordinary rendering: they have no exponent to show.
static bool renderreal(rendering *r, bool *eng, const char *desc, int kind, const void *value)
{
	double v = kind == 8 ? *static_cast<const float *>(value)
	                     : *static_cast<const double *>(value);
	bool ok;
	if (std::strchr(desc, '%') != nullptr) {
		conversion cs;
		if (!safeconv(desc, kind, &cs))
			return false;
		std::string conv = split(r, desc, cs);
		ok = cs.len == LENBIGL ? render(&r->num, conv.c_str(), static_cast<long double>(v))
		                       : render(&r->num, conv.c_str(), v);
	} else {
		const char *c = std::strpbrk(desc, FLOATS); // always there for kinds 8 and 9
		r->rest = c + 1;                            // holds no '%', so prints as it stands
		std::string conv =
		        "%." + std::to_string(mindec(value, desc)) + (kind == 9 ? "l" : "") + *c;
		ok = render(&r->num, conv.c_str(), v);
	}
	*eng = ok && std::isfinite(v) &&
	       (r->lead + r->num + r->rest).find_first_of("eE") != std::string::npos;
	return *eng ? engineer(&r->num, v, kind) : ok;
}

// addseps -- thousands separators in a number, counted from the last '.' or else from the
// last digit: "1234567.5" -> "1,234,567.5", "-1234" -> "-1,234". Only after a digit.
static void addseps(std::string *r)
{
	std::ptrdiff_t p;
	std::size_t dot = r->rfind('.');
	if (dot != std::string::npos) {
		p = static_cast<std::ptrdiff_t>(dot) - 3;
	} else {
		std::size_t digit = r->find_last_of("0123456789");
		if (digit == std::string::npos)
			return;
		p = static_cast<std::ptrdiff_t>(digit) - 2;
	}
	for (; p > 0; p -= 3) // insertions only shift what lies right of p
		if (std::isdigit(
		            static_cast<unsigned char>((*r)[static_cast<std::size_t>(p) - 1])) != 0)
			r->insert(static_cast<std::size_t>(p), 1, ',');
}

void vpr(const char *label, const void *value, const char *descriptor)
{
	const char *d = txt(descriptor);
	int kind = cf(d);
	// A plain descriptor is checked like a full one: "d items" is kind 1 yet converts with %d.
	std::string fmt = std::strchr(d, '%') != nullptr ? std::string(d) : "%" + std::string(d);
	rendering r;
	bool eng = false;
	bool ok = false;
	if (kind >= 8)
		ok = renderreal(&r, &eng, d, kind, value);
	else if (kind >= 0)
		ok = renderint(&r, fmt.c_str(), kind, value);
	if (!ok) {
		std::fputs("vpr ERROR\n", stdout);
		return;
	}
	if (kind >= 4 && !eng)
		addseps(&r.num); // the descriptor's own digits and '.' are text, never counted
	std::string out = r.lead + r.num + r.rest;
	if (*txt(label) != '\0')
		std::printf("%s = ", label);
	std::fwrite(out.data(), 1, out.size(), stdout); // whole, even a "%c" of a NUL
	if (std::strchr(d, '\n') != nullptr && out.find('\n') == std::string::npos)
		std::fputc('\n', stdout);
}

// lowbits -- a double truncated toward zero, modulo 2^32, as two's complement bits.
// NaN and the infinities have no integer part and give 0.
static std::uint32_t lowbits(double d)
{
	const double TWO32 = 4294967296.0; // 2^32: every integer kind is at most this wide
	if (!std::isfinite(d))
		return 0;
	double m = std::fmod(std::trunc(d), TWO32); // exact, in (-2^32, 2^32)
	if (m < 0)
		m += TWO32;
	return static_cast<std::uint32_t>(m);
}

// putbits -- stores the low bits of an integer kind's width; signed kinds read them as
// two's complement.
static void putbits(void *dest, int kind, std::uint64_t bits)
{
	unsigned char b = static_cast<unsigned char>(bits & 0xFF);
	std::uint16_t w = static_cast<std::uint16_t>(bits & 0xFFFF);
	std::uint32_t l = static_cast<std::uint32_t>(bits & 0xFFFFFFFF);
	switch (kind) {
	case 0:
		std::memcpy(dest, &b, 1); // char may be signed: keep the byte, not the number
		break;
	case 2:
	case 4:
		*static_cast<std::int16_t *>(dest) =
		        static_cast<std::int16_t>(w >= 0x8000 ? w - 0x10000L : w);
		break;
	case 3:
	case 5:
		*static_cast<std::uint16_t *>(dest) = w;
		break;
	case 6:
		*static_cast<std::int32_t *>(dest) =
		        static_cast<std::int32_t>(l >= 0x80000000u ? l - 0x100000000LL : l);
		break;
	case 7:
		*static_cast<std::uint32_t *>(dest) = l;
		break;
	}
}

// putreal -- stores a double as kind 8 (rounded to float) or 9.
static void putreal(void *dest, int kind, double x)
{
	if (kind == 8)
		*static_cast<float *>(dest) = tofloat(x);
	else
		*static_cast<double *>(dest) = x;
}

// putdefault -- the default converted to the kind and stored: integers truncate toward
// zero and keep their low bits (-1 as kind 5 is 65535, 70000 as kind 4 is 4464).
static void putdefault(void *dest, int kind, double def)
{
	if (kind >= 8)
		putreal(dest, kind, def);
	else
		putbits(dest, kind, lowbits(def));
}

// slot -- the member of a scalar that holds the kind.
static void *slot(scalar *v, int kind)
{
	switch (kind) {
	case 0:
		return &v->c;
	case 2:
	case 4:
		return &v->i16;
	case 3:
	case 5:
		return &v->u16;
	case 6:
		return &v->i32;
	case 7:
		return &v->u32;
	case 8:
		return &v->f;
	}
	return &v->d;
}

// scanint -- a decimal integer as scanf's %d and %u read it: white space, a sign, digits,
// stopping at the first other character. The bits are the number modulo 2^64, so any
// narrower width keeps exactly the low bits of what was typed. sample: "  -12abc" -> -12
static bool scanint(const char *s, std::uint64_t *bits)
{
	while (std::isspace(static_cast<unsigned char>(*s)) != 0)
		s++;
	bool neg = *s == '-';
	if (*s == '-' || *s == '+')
		s++;
	if (std::isdigit(static_cast<unsigned char>(*s)) == 0)
		return false;
	std::uint64_t n = 0;
	for (; std::isdigit(static_cast<unsigned char>(*s)) != 0; s++)
		n = n * 10 + static_cast<std::uint64_t>(*s - '0'); // wraps modulo 2^64 by design
	*bits = neg ? 0 - n : n;
	return true;
}

// scanvalue -- stores the first value of a line of kind 0 or 2 to 9; false when the line
// holds none. Kind 0 takes the first character as it is, even a space.
static bool scanvalue(const char *s, int kind, void *dest)
{
	if (kind == 0) {
		if (*s == '\0')
			return false;
		putbits(dest, 0, static_cast<unsigned char>(*s));
		return true;
	}
	if (kind >= 8) {
		char *end;
		double x = std::strtod(s, &end);
		if (end == s)
			return false;
		putreal(dest, kind, x);
		return true;
	}
	std::uint64_t bits;
	if (!scanint(s, &bits))
		return false;
	putbits(dest, kind, bits);
	return true;
}

// readline -- one whole line of stdin, however long, without its "\n" or "\r\n";
// false at end of input before any character. Flushes the prompt first, and reads nothing
// when the prompt did not go out (lost is stdout's error flag before it was written): a
// question nobody saw has no answer to wait for.
static bool readline(std::string *line, bool lost)
{
	int ch;
	line->clear();
	if (std::fflush(stdout) != 0 || (!lost && std::ferror(stdout) != 0))
		return false;
	while ((ch = std::getchar()) != EOF && ch != '\n')
		line->push_back(static_cast<char>(ch));
	if (ch == EOF && line->empty())
		return false;
	if (!line->empty() && line->back() == '\r')
		line->pop_back();
	return true;
}

// puttext -- kind 1: a non-empty line replaces the text, cut to TEXTMAX characters.
static void puttext(char *dest, const char *line)
{
	std::size_t n = 0;
	while (n < TEXTMAX && line[n] != '\0')
		n++;
	if (n == 0)
		return;
	std::memcpy(dest, line, n);
	dest[n] = '\0';
}

void vin(const char *label, void *dest, const char *descriptor, double def, const char *unit)
{
	const char *d = txt(descriptor);
	std::string line;
	bool lost = std::ferror(stdout) != 0;
	std::fputs(txt(label), stdout);
	std::fputs(" [", stdout);
	int kind = cf(d);
	if (kind < 0) {
		std::fputs("VIN ERROR\n", stdout);
		return;
	}
	if (kind == 1) {
		char *text = static_cast<char *>(dest);
		std::fputs(text, stdout);
		std::fputs("] ? ", stdout);
		if (readline(&line, lost))
			puttext(text, line.c_str());
		return;
	}
	scalar shown;
	putdefault(slot(&shown, kind), kind, def);
	vpr("", slot(&shown, kind), d); // a refused descriptor shows "vpr ERROR"; the read goes on
	if (*txt(unit) != '\0') {
		std::fputc(' ', stdout);
		std::fputs(unit, stdout);
	}
	std::fputs("] ? ", stdout);
	if (!readline(&line, lost) || !scanvalue(line.c_str(), kind, dest))
		putdefault(dest, kind, def);
}

// console.cpp: screen set-up, one-key questions, white-space trimming and the alert tone,
// on a Linux terminal or on piped input.
#include "console/console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/ports.h"

constexpr int SEQWAIT = 100; // ms to wait for the rest of a key the terminal sends as several bytes
constexpr unsigned char ESC = 0x1b;

// The signals that end the program while a key is awaited; each must put the terminal back.
// SIGTSTP (Ctrl-Z) does too, and key mode returns when the program is continued.
static const int KEYSIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
constexpr int NKEYSIGNALS = sizeof KEYSIGNALS / sizeof KEYSIGNALS[0];

static struct termios saved;             // the mode to restore; valid while rawon is set
static struct termios raw;               // key mode, to return to after a stop
static volatile std::sig_atomic_t rawon; // the terminal is in key mode
static struct sigaction oldactions[NKEYSIGNALS];

void scrinit()
{
	if (isatty(STDOUT_FILENO) == 0)
		return; // piped output stays plain text
	// green background, bright yellow text, then clear so the new colours fill the screen
	std::fputs("\x1b[42;93m\x1b[2J\x1b[H", stdout);
}

static void onkeysignal(int sig);

static void arm(int sig, struct sigaction *old)
{
	struct sigaction sa;
	std::memset(&sa, 0, sizeof sa);
	sa.sa_handler = onkeysignal;
	sigemptyset(&sa.sa_mask);
	sigaction(sig, nullptr, old);
	if (old->sa_handler != SIG_IGN) // a signal ignored by whoever started us stays ignored
		sigaction(sig, &sa, nullptr);
}

// onkeysignal -- put the terminal back and take the signal's default action: end, so the
// shell sees why, or stop, after which key mode is set again.
static void onkeysignal(int sig)
{
	int err = errno;
	if (rawon != 0)
		tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	std::signal(sig, SIG_DFL);
	sigset_t self;
	sigemptyset(&self);
	sigaddset(&self, sig);
	sigprocmask(SIG_UNBLOCK, &self, nullptr);
	raise(sig); // an ending signal does not return; SIGTSTP returns once continued
	struct sigaction ignored;
	arm(sig, &ignored);
	if (rawon != 0)
		tcsetattr(STDIN_FILENO, TCSANOW, &raw);
	errno = err;
}

static void keymode()
{
	raw = saved;
	raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
	raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR); // Enter arrives as 13
	raw.c_cc[VMIN] = 1;
	raw.c_cc[VTIME] = 0;
	for (int i = 0; i < NKEYSIGNALS; i++)
		arm(KEYSIGNALS[i], &oldactions[i]);
	rawon = 1;
	tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

static void linemode()
{
	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	rawon = 0;
	for (int i = 0; i < NKEYSIGNALS; i++)
		sigaction(KEYSIGNALS[i], &oldactions[i], nullptr);
}

// readbyte -- one byte from the terminal; waitms < 0 waits for ever. -1 on timeout or end.
static int readbyte(int waitms)
{
	for (;;) {
		if (waitms >= 0) {
			struct pollfd p = {STDIN_FILENO, POLLIN, 0};
			int n = poll(&p, 1, waitms);
			if (n < 0 && errno == EINTR)
				continue;
			if (n <= 0)
				return -1;
		}
		unsigned char c;
		ssize_t n = read(STDIN_FILENO, &c, 1);
		if (n == 1)
			return c;
		if (n < 0 && errno == EINTR)
			continue;
		return -1;
	}
}

// swallow -- the terminal sends arrow and function keys and non-ASCII characters as several
// bytes; read the rest of the key so it never answers the next question.
static void swallow(int first)
{
	if (first == ESC) {
		int c = readbyte(SEQWAIT);
		if (c == '[') { // CSI: parameters and intermediates up to a final byte
			while ((c = readbyte(SEQWAIT)) >= 0 && (c < 0x40 || c > 0x7e))
				;
		} else if (c == 'O') { // SS3: one more byte
			readbyte(SEQWAIT);
		}
		return; // a lone ESC, or Alt with a key (ESC and that key)
	}
	int more = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0;
	while (more-- > 0 && readbyte(SEQWAIT) >= 0)
		;
}

static int termkey()
{
	keymode();
	int c = readbyte(-1);
	if (c >= 0)
		swallow(c);
	linemode();
	return c < 0 ? KEYEOF : c;
}

// pipekey -- piped answers come one a line: the first character is the key, the rest of the
// line is dropped; an empty line is Enter.
static int pipekey()
{
	int c = std::getc(stdin);
	if (c == EOF)
		return KEYEOF;
	if (c == '\n')
		return KEYENTER;
	int rest = c;
	while (rest != '\n' && rest != EOF)
		rest = std::getc(stdin);
	return c;
}

std::int16_t askkey(const char *prompt)
{
	std::fputs(prompt, stdout);
	std::fflush(stdout);
	bool terminal = isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &saved) == 0;
	int c = terminal ? termkey() : pipekey();
	std::fputs("\n", stdout);
	if (c >= 'A' && c <= 'Z')
		c += 'a' - 'A';
	return static_cast<std::int16_t>(c);
}

static bool white(char c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char *trim(char *text)
{
	std::size_t end = std::strlen(text);
	while (end > 0 && white(text[end - 1]))
		end--;
	text[end] = '\0';
	std::size_t lead = 0;
	while (white(text[lead]))
		lead++;
	if (lead > 0)
		std::memmove(text, text + lead, end - lead + 1);
	return text;
}

void tone(std::int16_t hz, std::int32_t ms)
{
	tonevia(realports(), hz, ms);
}

void tonevia(const portlayer *ports, std::int16_t hz, std::int32_t ms)
{
	// A frequency of 0 or less has no divisor; the caller is still delayed, in silence.
	bool audible = hz > 0;
	if (audible) {
		std::uint32_t divisor = PITHZ / static_cast<std::uint32_t>(hz);
		ports->out(PITCMD, PITSQUARE);
		ports->out(PITCH2, static_cast<std::uint8_t>(divisor & 0xff));
		ports->out(PITCH2, static_cast<std::uint8_t>((divisor >> 8) & 0xff));
	}
	std::int32_t start = ports->msclock();
	if (audible)
		ports->out(SPKPORT, static_cast<std::uint8_t>(ports->in(SPKPORT) | SPKON));
	// unsigned difference: the clock may wrap, and signed overflow must not decide the wait
	while (static_cast<std::int32_t>(static_cast<std::uint32_t>(ports->msclock()) -
	                                 static_cast<std::uint32_t>(start)) < ms)
		ports->idle();
	if (audible) {
		std::uint8_t bits = ports->in(SPKPORT);
		ports->out(SPKPORT, static_cast<std::uint8_t>(bits & ~SPKON));
	}
}

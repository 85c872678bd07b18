// console.cpp: screen set-up, one-key questions and the alert tone,
// on a Linux terminal or on piped input.
#include "console/console.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "console/ports.h"

constexpr int SEQWAIT = 100; // ms to wait for the rest of a key the terminal sends as several bytes
constexpr unsigned char ESC = 0x1b;
constexpr int AHEADMAX = 4096; // bytes typed ahead that are kept: as many as a terminal queues
constexpr int ECHOMAX = 256;   // echo is written out in pieces of this size

// The signals that end the program while a key is awaited; each must put the terminal back.
// SIGTSTP (Ctrl-Z) does too, and key mode returns when the program is continued.
static const int KEYSIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
constexpr int NKEYSIGNALS = sizeof KEYSIGNALS / sizeof KEYSIGNALS[0];

static struct termios saved;             // the mode to restore; valid while rawon is set
static struct termios raw;               // key mode, to return to after a stop
static volatile std::sig_atomic_t rawon; // the terminal is in key mode
static struct sigaction oldactions[NKEYSIGNALS];
static struct sigaction oldcont;
static volatile std::sig_atomic_t continued; // SIGCONT came: a stop really happened
static const char *volatile question;        // the key question, to show again after a stop
static volatile std::size_t questionlen;
static volatile std::sig_atomic_t questionshown; // stdout is a terminal: the question is seen

// Typed ahead: bytes the terminal received in key mode that no key question has taken yet.
// Key questions take them first; what remains is line input, handed to stdin's readers.
static unsigned char ahead[AHEADMAX];
static int aheadat, aheadend;
static bool handedoff; // stdin is the stream that gives what was typed ahead first
static int lostreason; // errno of the first write to stdout that failed, 0 while none did

bool outnote(bool ok)
{
	if (!ok && lostreason == 0)
		lostreason = errno != 0 ? errno : EIO;
	return ok;
}

bool outflush()
{
	outnote(std::fflush(stdout) == 0);
	return std::ferror(stdout) == 0;
}

int outreason()
{
	return lostreason != 0 ? lostreason : EIO;
}

void scrinit()
{
	if (isatty(STDOUT_FILENO) == 0)
		return; // piped output stays plain text
	const char *nocolor = std::getenv("NO_COLOR");
	if (nocolor != nullptr && nocolor[0] != '\0')
		return; // the user asked for no colours; the screen is left as it is too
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

static void oncontinue(int /*sig*/)
{
	continued = 1;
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
	continued = 0;
	raise(sig); // an ending signal does not return; SIGTSTP returns once continued
	struct sigaction ignored;
	arm(sig, &ignored);
	if (rawon != 0) {
		tcsetattr(STDIN_FILENO, TCSANOW, &raw);
		// The shell had the screen meanwhile: say again what is asked. Without a
		// job-control shell the stop is dropped (no SIGCONT came), and the question is
		// still in view.
		if (continued != 0 && questionshown != 0) {
			ssize_t said = write(STDOUT_FILENO, question, questionlen);
			static_cast<void>(said); // unsaid, the key is awaited all the same
		}
	}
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
	// SIGCONT continues us whatever its disposition; catching it only tells a stop happened
	struct sigaction sa;
	std::memset(&sa, 0, sizeof sa);
	sa.sa_handler = oncontinue;
	sigemptyset(&sa.sa_mask);
	sigaction(SIGCONT, &sa, &oldcont);
	rawon = 1;
	tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

static void linemode()
{
	tcsetattr(STDIN_FILENO, TCSANOW, &saved);
	rawon = 0;
	for (int i = 0; i < NKEYSIGNALS; i++)
		sigaction(KEYSIGNALS[i], &oldactions[i], nullptr);
	sigaction(SIGCONT, &oldcont, nullptr);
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

// nextbyte -- what was typed ahead first, then the terminal.
static int nextbyte(int waitms)
{
	if (aheadat < aheadend)
		return ahead[aheadat++];
	return readbyte(waitms);
}

// takeahead -- bytes the terminal holds now came in key mode: not echoed, Enter a bare CR.
// Left there, line mode would pass them on as a line with no end, so they are taken, without
// waiting, before key mode is left.
static void takeahead()
{
	if (aheadat > 0) {
		std::memmove(ahead, ahead + aheadat, static_cast<std::size_t>(aheadend - aheadat));
		aheadend -= aheadat;
		aheadat = 0;
	}
	while (aheadend < AHEADMAX) {
		struct pollfd p = {STDIN_FILENO, POLLIN, 0};
		int n = poll(&p, 1, 0);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0 || (p.revents & POLLIN) == 0)
			return;
		ssize_t got = read(STDIN_FILENO, ahead + aheadend,
		                   static_cast<std::size_t>(AHEADMAX - aheadend));
		if (got < 0 && errno == EINTR)
			continue;
		if (got <= 0)
			return;
		aheadend += static_cast<int>(got);
	}
}

// swallow -- the terminal sends arrow and function keys and non-ASCII characters as several
// bytes; read the rest of the key so it never answers the next question.
static void swallow(int first)
{
	if (first == ESC) {
		int c = nextbyte(SEQWAIT);
		if (c == '[') { // CSI: parameters and intermediates up to a final byte
			while ((c = nextbyte(SEQWAIT)) >= 0 && (c < 0x40 || c > 0x7e))
				;
		} else if (c == 'O') { // SS3: one more byte
			nextbyte(SEQWAIT);
		}
		return; // a lone ESC, or Alt with a key (ESC and that key)
	}
	int more = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : first >= 0xc0 ? 1 : 0;
	while (more-- > 0 && nextbyte(SEQWAIT) >= 0)
		;
}

static int termkey()
{
	keymode();
	int c = nextbyte(-1);
	if (c >= 0)
		swallow(c);
	takeahead();
	linemode();
	return c < 0 ? KEYEOF : c;
}

// Line input typed ahead is edited and echoed here as the terminal's line mode would have
// done had it come in that mode, so a key typed early reads and shows as if typed late.

enum erasekind { ERASECHAR, ERASEWORD, ERASELINE };

// echoer -- echo collected and written in pieces to where the terminal echoes.
struct echoer {
	int fd;
	int n;
	char buf[ECHOMAX];
};

static void eflush(echoer *e)
{
	int done = 0;
	while (e->fd >= 0 && done < e->n) {
		ssize_t w = write(e->fd, e->buf + done, static_cast<std::size_t>(e->n - done));
		if (w < 0 && errno == EINTR)
			continue;
		if (w <= 0)
			break; // echo is a courtesy: the input counts all the same
		done += static_cast<int>(w);
	}
	e->n = 0;
}

static void eput(echoer *e, const char *s)
{
	for (; *s != '\0'; s++) {
		if (e->n == ECHOMAX)
			eflush(e);
		e->buf[e->n++] = *s;
	}
}

// echofd -- the terminal itself, where its own echo appears; stdout when stdin was opened
// for reading only and stdout is a terminal; -1 for nowhere.
static int echofd()
{
	int fl = fcntl(STDIN_FILENO, F_GETFL);
	if (fl >= 0 && (fl & O_ACCMODE) != O_RDONLY)
		return STDIN_FILENO;
	return isatty(STDOUT_FILENO) != 0 ? STDOUT_FILENO : -1;
}

static bool control(unsigned char c)
{
	return c < 0x20 || c == 0x7f;
}

// is -- c is the terminal's character for cc, and that one is not switched off.
static bool is(const struct termios *t, int cc, unsigned char c)
{
	return t->c_cc[cc] != _POSIX_VDISABLE && t->c_cc[cc] == c;
}

// echochar -- a character as the terminal echoes it: control characters as ^X if so set.
static void echochar(echoer *e, const struct termios *t, unsigned char c)
{
	if ((t->c_lflag & ECHO) == 0)
		return;
	char shown[3] = {static_cast<char>(c), '\0', '\0'};
	if ((t->c_lflag & ECHOCTL) != 0 && control(c) && c != '\t') {
		shown[0] = '^';
		shown[1] = static_cast<char>(c ^ 0x40); // ^A for 1, ^? for 127
	}
	eput(e, shown);
}

// echotyped -- the echo of a character put in the line: a line end is a new line.
static void echotyped(echoer *e, const struct termios *t, unsigned char c)
{
	if (c != '\n')
		echochar(e, t, c);
	else if ((t->c_lflag & (ECHO | ECHONL)) != 0)
		eput(e, "\n");
}

// wordchar -- what the word-erase key takes back; bytes past ASCII count as letters.
static bool wordchar(unsigned char c)
{
	return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
	       c == '_' || c >= 0x80;
}

// eraser -- the erase, word-erase or kill key (key) on the line so far: characters come
// off the end, and off the screen when the terminal is set to show that.
static void eraser(echoer *e, const struct termios *t, unsigned char key, erasekind kind,
                   const char *line, std::size_t *len)
{
	tcflag_t lf = t->c_lflag;
	if (*len == 0)
		return;
	if (kind == ERASELINE &&
	    ((lf & ECHO) == 0 || (lf & ECHOK) == 0 || (lf & ECHOKE) == 0 || (lf & ECHOE) == 0)) {
		*len = 0;
		echochar(e, t, key); // the kill key itself stands for the line
		if ((lf & ECHO) != 0 && (lf & ECHOK) != 0)
			eput(e, "\n");
		return;
	}
	bool inword = false;
	while (*len > 0) {
		std::size_t at = *len - 1;
		if ((t->c_iflag & IUTF8) != 0) // a character, not a byte, comes off
			while (at > 0 && (static_cast<unsigned char>(line[at]) & 0xc0) == 0x80)
				at--;
		auto c = static_cast<unsigned char>(line[at]);
		if (kind == ERASEWORD) { // white space and marks, then the word before them
			if (wordchar(c))
				inword = true;
			else if (inword)
				break;
		}
		*len = at;
		if (kind == ERASECHAR && (lf & ECHOE) == 0) {
			echochar(e, t, key);
		} else if ((lf & ECHO) != 0) {
			// a control character was shown as two columns (^X), or not at all; a tab
			// counts as one, for only the terminal knows the column the line began at
			int cols = !control(c) || c == '\t' ? 1 : (lf & ECHOCTL) != 0 ? 2 : 0;
			while (cols-- > 0)
				eput(e, "\b \b");
		}
		if (kind == ERASECHAR)
			break;
	}
}

// cook -- the next line of what was typed ahead into buf (at most size bytes), edited and
// echoed; *ended when a line end or the end-of-file key closed it.
static std::size_t cook(char *buf, std::size_t size, bool *ended)
{
	struct termios t;
	if (tcgetattr(STDIN_FILENO, &t) != 0)
		t = saved;
	bool canon = (t.c_lflag & ICANON) != 0;
	bool ext = (t.c_lflag & IEXTEN) != 0;
	bool shown = (t.c_lflag & ECHO) != 0;
	echoer e = {echofd(), 0, {}};
	std::size_t len = 0;
	bool literal = false; // the key before was the literal-next key
	*ended = false;
	while (!*ended && len < size && aheadat < aheadend) {
		unsigned char c = ahead[aheadat++];
		if ((t.c_iflag & ISTRIP) != 0)
			c &= 0x7f;
		if ((t.c_iflag & IUCLC) != 0 && ext && c >= 'A' && c <= 'Z')
			c = static_cast<unsigned char>(c - 'A' + 'a');
		if (literal) {
			literal = false;
			buf[len++] = static_cast<char>(c);
			echochar(&e, &t, c);
			continue;
		}
		if (c == '\r' && (t.c_iflag & IGNCR) != 0)
			continue;
		if (c == '\r' && (t.c_iflag & ICRNL) != 0)
			c = '\n';
		else if (c == '\n' && (t.c_iflag & INLCR) != 0)
			c = '\r';
		if (!canon) {
			buf[len++] = static_cast<char>(c);
			echotyped(&e, &t, c);
			continue;
		}
		if (is(&t, VERASE, c) || (ext && is(&t, VWERASE, c)) || is(&t, VKILL, c)) {
			erasekind kind = is(&t, VERASE, c)  ? ERASECHAR
			                 : is(&t, VKILL, c) ? ERASELINE
			                                    : ERASEWORD;
			eraser(&e, &t, c, kind, buf, &len);
		} else if (ext && is(&t, VLNEXT, c)) {
			literal = true;
			if (shown && (t.c_lflag & ECHOCTL) != 0)
				eput(&e, "^\b");
		} else if (ext && shown && is(&t, VREPRINT, c)) {
			echochar(&e, &t, c);
			eput(&e, "\n");
			for (std::size_t i = 0; i < len; i++)
				echochar(&e, &t, static_cast<unsigned char>(buf[i]));
		} else if (is(&t, VEOF, c)) {
			*ended = true;
		} else {
			buf[len++] = static_cast<char>(c);
			*ended = c == '\n' || is(&t, VEOL, c) || (ext && is(&t, VEOL2, c));
			echotyped(&e, &t, c);
		}
	}
	eflush(&e);
	return len;
}

// lineread -- stdin's reads once something was typed ahead: that first, a line at a time as
// the terminal gives lines, then the terminal itself.
static ssize_t lineread(void * /*cookie*/, char *buf, std::size_t size)
{
	// the prompt comes before the echo, as before any read of a terminal
	outnote(std::fflush(stdout) == 0);
	if (aheadat < aheadend) {
		bool ended = false;
		std::size_t n = cook(buf, size, &ended);
		// an empty line closed by the end-of-file key is the end of input, as on a terminal
		if (n > 0 || ended)
			return static_cast<ssize_t>(n);
	}
	return read(STDIN_FILENO, buf, size);
}

// handoff -- what the key questions leave is line input for stdin's readers, who read it
// through stdio: stdin becomes a stream that gives it first.
static void handoff()
{
	if (handedoff)
		return;
	cookie_io_functions_t io = {lineread, nullptr, nullptr, nullptr};
	std::FILE *f = fopencookie(nullptr, "r", io);
	if (f == nullptr)
		return; // no memory for it: what was typed ahead serves key questions only
	stdin = f;
	handedoff = true;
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
	// A question nobody can see is not asked: the key it would take stays unread.
	outnote(std::fputs(prompt, stdout) >= 0);
	if (!outflush())
		return KEYLOST;
	bool terminal = isatty(STDIN_FILENO) != 0 && tcgetattr(STDIN_FILENO, &saved) == 0;
	if (terminal) {
		question = prompt;
		questionlen = std::strlen(prompt);
		questionshown = isatty(STDOUT_FILENO);
	}
	int c = terminal ? termkey() : pipekey();
	if (terminal && aheadat < aheadend)
		handoff();
	outnote(std::fputs("\n", stdout) >= 0);
	if (c >= 'A' && c <= 'Z')
		c += 'a' - 'A';
	return static_cast<std::int16_t>(c);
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

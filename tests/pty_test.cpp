// pty_test.cpp: the built gage on a pseudo-terminal: colours, keys without echo, keys of
// several bytes, the alert, and the terminal mode after normal and signalled ends.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "rungage.h"

constexpr int STEPMS = 5000; // longest wait for any one thing the program should do
constexpr int QUIETMS = 200; // silence on the master that means the child's output is all in

static const char DAT[] = "10,0.1019\n12,0.0808\nxx\n10,0.1345\n12,0.1046\n";

#define SCREEN "\x1b[42;93m\x1b[2J\x1b[H"
#define HEAD                                                                                       \
	SCREEN "TORVANEL\r\n\r\nNumber of (wire,sheet) data items read = 2,2\r\n"                  \
	       "[W]ire or (S)heet ?\r\nFind (G)age or [S]ize ?\r\n"

static long nowms()
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

// One gage on its own terminal. The slave stays open here too, so that its mode can be
// read at any time and reads on the master never fail for want of a slave.
struct ptykid {
	int master = -1, slave = -1;
	pid_t pid = -1;
	std::string dir;
	std::string out;       // everything read from the master
	size_t seen = 0;       // out up to here has been matched by waitfor
	struct termios before; // the slave's mode before gage started
	int status = 0;        // wait status once reaped
	~ptykid()
	{
		if (pid > 0) { // the test gave up on it
			kill(pid, SIGKILL);
			waitpid(pid, nullptr, 0);
		}
		if (master >= 0)
			close(master);
		if (slave >= 0)
			close(slave);
		droprundir(dir);
	}
};

static bool ptystart(ptykid *k)
{
	if (!makerundir(DATFILE, DAT, &k->dir) ||
	    openpty(&k->master, &k->slave, nullptr, nullptr, nullptr) != 0)
		return false;
	fcntl(k->master, F_SETFD, FD_CLOEXEC);
	if (tcgetattr(k->slave, &k->before) != 0)
		return false;
	k->pid = fork();
	if (k->pid == 0) {
		setsid();
		if (ioctl(k->slave, TIOCSCTTY, 0) != 0)
			_exit(126);
		for (int fd = 0; fd < 3; fd++)
			if (dup2(k->slave, fd) < 0)
				_exit(126);
		close(k->slave);
		if (chdir(k->dir.c_str()) != 0)
			_exit(126);
		signal(SIGPIPE, SIG_DFL);
		sigset_t none;
		sigemptyset(&none);
		sigprocmask(SIG_SETMASK, &none, nullptr);
		char *const argv[] = {const_cast<char *>("gage"), nullptr};
		execv(gagebin(), argv);
		_exit(127);
	}
	return k->pid > 0;
}

// readsome -- what the master has within ms; false when nothing came.
static bool readsome(ptykid *k, int ms)
{
	struct pollfd p = {k->master, POLLIN, 0};
	if (poll(&p, 1, ms) <= 0 || (p.revents & POLLIN) == 0)
		return false;
	char buf[4096];
	ssize_t n = read(k->master, buf, sizeof buf);
	if (n <= 0)
		return false;
	k->out.append(buf, static_cast<size_t>(n));
	return true;
}

// waitfor -- reads until text shows up after what was matched before.
static bool waitfor(ptykid *k, const char *text)
{
	long deadline = nowms() + STEPMS;
	for (;;) {
		size_t at = k->out.find(text, k->seen);
		if (at != std::string::npos) {
			k->seen = at + std::strlen(text);
			return true;
		}
		long left = deadline - nowms();
		if (left <= 0)
			return false;
		readsome(k, static_cast<int>(left));
	}
}

// waitraw -- until the program has put the terminal into key mode (no echo, no lines).
// Typing before that would let the line discipline echo the key itself.
static bool waitraw(ptykid *k)
{
	long deadline = nowms() + STEPMS;
	while (nowms() < deadline) {
		struct termios t;
		if (tcgetattr(k->slave, &t) == 0 && (t.c_lflag & (ICANON | ECHO)) == 0)
			return true;
		readsome(k, 2);
	}
	return false;
}

static void type(ptykid *k, const char *bytes)
{
	ssize_t n = write(k->master, bytes, std::strlen(bytes));
	EXPECT_EQ(static_cast<ssize_t>(std::strlen(bytes)), n);
}

// reap -- drains the master until the child is gone and its last output has arrived.
static bool reap(ptykid *k)
{
	long deadline = nowms() + STEPMS;
	pid_t w;
	while ((w = waitpid(k->pid, &k->status, WNOHANG)) == 0 && nowms() < deadline)
		readsome(k, 5);
	if (w != k->pid)
		return false;
	k->pid = -1;
	while (readsome(k, QUIETMS)) {
	}
	return true;
}

// asktwo -- answers both key questions, each only once the program waits for it.
static void asktwo(ptykid *k, const char *k1, const char *k2)
{
	ASSERT_TRUE(waitfor(k, "[W]ire or (S)heet ?")) << k->out;
	ASSERT_TRUE(waitraw(k)) << "first question never took the terminal";
	type(k, k1);
	ASSERT_TRUE(waitfor(k, "Find (G)age or [S]ize ?")) << k->out;
	ASSERT_TRUE(waitraw(k)) << "second question never took the terminal";
	type(k, k2);
}

static const struct {
	const char *k1, *k2; // the two key presses, each sent in one write
	const char *line;    // the typed line; the terminal echoes it and turns \r into \n
	const char *out;     // the whole screen transcript
} SESSIONS[] = {
        // Enter twice: wire and size are the defaults; the colours come first of all.
        {"\r", "\r", "10\r", HEAD "Gage designation ? 10\r\nSIZE OF WIRE GAGE 10 = 0.1019 in\r\n"},
        // Keys are not echoed; upper case counts.
        {"S", "s", "12\r", HEAD "Gage designation ? 12\r\nSIZE OF SHEET GAGE 12 = 0.1046 in\r\n"},
        // An arrow key is one press: its '[' must not answer the mode question ('g' must).
        {"\x1b[A", "g", "\r",
         HEAD "Thickness [0.1 in] ? \r\nCLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\r\n"},
        // F5 is five bytes.
        {"\x1b[15~", "g", "\r",
         HEAD "Thickness [0.1 in] ? \r\nCLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\r\n"},
        // UTF-8 'e' with acute: the second byte is no answer either.
        {"\xc3\xa9", "g", "\r",
         HEAD "Thickness [0.1 in] ? \r\nCLOSEST WIRE GAGE = 10 WITH SIZE 0.1019 in\r\n"},
        // An arrow at the second question must not leak "[B" into the designation line.
        {"s", "\x1b[B", "10\r",
         HEAD "Gage designation ? 10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n"},
        // A miss rings the terminal bell right before the message.
        {"\r", "\r", "99\r", HEAD "Gage designation ? 99\r\n\aGAGE 99 NOT FOUND\r\n"},
};

TEST(Pty, Sessions)
{
	for (const auto &c : SESSIONS) {
		SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string(c.k1)) << " "
		                                << testing::PrintToString(std::string(c.k2)) << " "
		                                << testing::PrintToString(std::string(c.line)));
		ptykid k;
		ASSERT_TRUE(ptystart(&k));
		asktwo(&k, c.k1, c.k2);
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(waitfor(&k, " ? ")) << k.out; // the designation or thickness prompt
		type(&k, c.line);
		ASSERT_TRUE(reap(&k)) << k.out;
		EXPECT_EQ(c.out, k.out);
		ASSERT_TRUE(WIFEXITED(k.status));
		EXPECT_EQ(0, WEXITSTATUS(k.status));
	}
}

// The alert holds the answer back by its duration.
TEST(Pty, ToneDelays)
{
	ptykid k;
	ASSERT_TRUE(ptystart(&k));
	asktwo(&k, "\r", "\r");
	if (HasFatalFailure())
		return;
	ASSERT_TRUE(waitfor(&k, "Gage designation ? "));
	long sent = nowms();
	type(&k, "99\r");
	ASSERT_TRUE(waitfor(&k, "\aGAGE 99 NOT FOUND")) << k.out;
	EXPECT_GE(nowms() - sent, 100); // the key was typed before the program could read it
	ASSERT_TRUE(reap(&k));
}

enum ending { ENDNORMAL, ENDCTRLC, ENDKILL };

static const struct {
	const char *what;
	ending how;
	int sig;     // signal sent (ENDKILL) or expected to end it; 0 for a normal end
	bool second; // at the second key question rather than the first
} ENDS[] = {
        {"normal end", ENDNORMAL, 0, false},
        {"Ctrl-C at the first question", ENDCTRLC, SIGINT, false},
        {"Ctrl-C at the second question", ENDCTRLC, SIGINT, true},
        {"SIGTERM while a key is awaited", ENDKILL, SIGTERM, false},
        {"SIGHUP while a key is awaited", ENDKILL, SIGHUP, false},
};

// However it ends, gage leaves the terminal in the mode it found it in.
TEST(Pty, ModeRestored)
{
	for (const auto &c : ENDS) {
		SCOPED_TRACE(c.what);
		ptykid k;
		ASSERT_TRUE(ptystart(&k));
		if (c.how == ENDNORMAL) {
			asktwo(&k, "\r", "\r");
			if (HasFatalFailure())
				return;
			ASSERT_TRUE(waitfor(&k, "Gage designation ? "));
			type(&k, "10\r");
		} else {
			ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
			ASSERT_TRUE(waitraw(&k));
			if (c.second) {
				type(&k, "s");
				ASSERT_TRUE(waitfor(&k, "Find (G)age or [S]ize ?")) << k.out;
				ASSERT_TRUE(waitraw(&k));
			}
			if (c.how == ENDCTRLC)
				type(&k, "\x03"); // the line discipline turns it into SIGINT
			else
				kill(k.pid, c.sig);
		}
		ASSERT_TRUE(reap(&k)) << "still running; output: " << k.out;
		if (c.sig == 0) {
			ASSERT_TRUE(WIFEXITED(k.status));
			EXPECT_EQ(0, WEXITSTATUS(k.status));
		} else {
			ASSERT_TRUE(WIFSIGNALED(k.status)) << "it must die by the signal, not exit";
			EXPECT_EQ(c.sig, WTERMSIG(k.status));
		}
		struct termios after;
		ASSERT_EQ(0, tcgetattr(k.slave, &after));
		EXPECT_EQ(k.before.c_lflag, after.c_lflag);
		EXPECT_EQ(k.before.c_iflag, after.c_iflag);
		EXPECT_EQ(k.before.c_oflag, after.c_oflag);
		EXPECT_EQ(k.before.c_cc[VMIN], after.c_cc[VMIN]);
		EXPECT_EQ(k.before.c_cc[VTIME], after.c_cc[VTIME]);
	}
}

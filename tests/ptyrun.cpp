// ptyrun.cpp: forks gage onto a pseudo-terminal as its controlling terminal, and waits on the
// master for its prompts, its key mode and its end.
#include "ptyrun.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "rungage.h"

constexpr int STEPMS = 5000; // longest wait for any one thing the program should do
constexpr int QUIETMS = 200; // silence on the master that means the child's output is all in

long nowms()
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

ptykid::~ptykid()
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

// child -- in the forked child: the slave as controlling terminal and standard streams.
static void child(ptykid *k)
{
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
	if (k->ignored != 0)
		signal(k->ignored, SIG_IGN);
	// the caller's own NO_COLOR must not change what the tests see
	if (k->nocolor != nullptr)
		setenv("NO_COLOR", k->nocolor, 1);
	else
		unsetenv("NO_COLOR");
	sigset_t none;
	sigemptyset(&none);
	sigprocmask(SIG_SETMASK, &none, nullptr);
	struct rlimit nocore = {0, 0}; // a test that sends SIGQUIT wants no core file
	setrlimit(RLIMIT_CORE, &nocore);
}

static void execgage()
{
	char *const argv[] = {const_cast<char *>("gage"), nullptr};
	execv(gagebin(), argv);
	_exit(127);
}

// minishell -- runs gage as a foreground job and does what a job-control shell does when
// it stops: takes the terminal, says so, and on a line typed puts gage back and continues it.
static void minishell()
{
	signal(SIGTTOU, SIG_IGN); // a background shell handing the terminal over must not stop
	pid_t job = fork();
	if (job == 0) {
		setpgid(0, 0);
		signal(SIGTTOU, SIG_DFL);
		execgage();
	}
	setpgid(job, job);
	tcsetpgrp(0, job);
	int st = 0;
	while (waitpid(job, &st, WUNTRACED) == job && WIFSTOPPED(st)) {
		tcsetpgrp(0, getpgrp());
		if (write(1, "[stopped]\n", 10) != 10)
			_exit(126);
		char line[64];
		if (read(0, line, sizeof line) <= 0)
			_exit(126);
		tcsetpgrp(0, job);
		kill(-job, SIGCONT);
	}
	_exit(WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st));
}

static bool spawn(ptykid *k, const char *dat, bool job)
{
	if (!makerundir(DATFILE, dat, &k->dir) ||
	    openpty(&k->master, &k->slave, nullptr, nullptr, nullptr) != 0)
		return false;
	fcntl(k->master, F_SETFD, FD_CLOEXEC);
	if (tcgetattr(k->slave, &k->before) != 0)
		return false;
	if (k->utf8) {
		k->before.c_iflag |= IUTF8;
		if (tcsetattr(k->slave, TCSANOW, &k->before) != 0)
			return false;
	}
	k->pid = fork();
	if (k->pid == 0) {
		child(k);
		if (job)
			minishell();
		execgage();
	}
	return k->pid > 0;
}

bool ptystart(ptykid *k, const char *dat)
{
	return spawn(k, dat, false);
}

bool ptyjob(ptykid *k, const char *dat)
{
	return spawn(k, dat, true);
}

bool readsome(ptykid *k, int ms)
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

bool waitfor(ptykid *k, const char *text)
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

// Typing before key mode is on would let the line discipline echo the key itself.
bool waitraw(ptykid *k)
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

void type(ptykid *k, const char *bytes)
{
	ssize_t n = write(k->master, bytes, std::strlen(bytes));
	EXPECT_EQ(static_cast<ssize_t>(std::strlen(bytes)), n);
}

// waitgone -- keeps draining the master meanwhile, so a child writing to a full terminal
// cannot block on it.
bool waitgone(ptykid *k)
{
	long deadline = nowms() + STEPMS;
	pid_t w;
	while ((w = waitpid(k->pid, &k->status, WNOHANG)) == 0 && nowms() < deadline)
		readsome(k, 5);
	if (w != k->pid)
		return false;
	k->pid = -1;
	return true;
}

bool reap(ptykid *k)
{
	if (!waitgone(k))
		return false;
	while (readsome(k, QUIETMS)) {
	}
	return true;
}

void asktwo(ptykid *k, const char *k1, const char *k2)
{
	ASSERT_TRUE(waitfor(k, "[W]ire or (S)heet ?")) << k->out;
	ASSERT_TRUE(waitraw(k)) << "first question never took the terminal";
	type(k, k1);
	ASSERT_TRUE(waitfor(k, "Find (G)age or [S]ize ?")) << k->out;
	ASSERT_TRUE(waitraw(k)) << "second question never took the terminal";
	type(k, k2);
}

void expectmode(ptykid *k)
{
	struct termios now;
	ASSERT_EQ(0, tcgetattr(k->slave, &now));
	EXPECT_EQ(k->before.c_iflag, now.c_iflag);
	EXPECT_EQ(k->before.c_oflag, now.c_oflag);
	EXPECT_EQ(k->before.c_cflag, now.c_cflag);
	EXPECT_EQ(k->before.c_lflag, now.c_lflag);
	EXPECT_EQ(0, std::memcmp(k->before.c_cc, now.c_cc, sizeof now.c_cc));
}

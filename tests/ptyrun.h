// ptyrun.h: the built gage on a pseudo-terminal of its own, for tests that type keys at it,
// signal it and read back its screen and the terminal mode it leaves behind.
#ifndef TESTS_PTYRUN_H
#define TESTS_PTYRUN_H

#include <string>

#include <sys/types.h>
#include <termios.h>

// One gage on its own terminal. The slave stays open here too, so that its mode can be
// read at any time and reads on the master never fail for want of a slave.
struct ptykid {
	int master = -1, slave = -1;
	pid_t pid = -1;
	std::string dir;
	std::string out;               // everything read from the master
	size_t seen = 0;               // out up to here has been matched by waitfor
	struct termios before;         // the slave's mode before gage started
	int status = 0;                // wait status once reaped
	int ignored = 0;               // a signal gage inherits as ignored (as under nohup), or 0
	const char *nocolor = nullptr; // NO_COLOR in gage's environment; nullptr: not set at all
	bool utf8 = false;             // the terminal edits UTF-8 characters whole (IUTF8)
	ptykid() = default;
	ptykid(const ptykid &) = delete;
	ptykid &operator=(const ptykid &) = delete;
	~ptykid();
};

long nowms(); // a monotonic clock in milliseconds

// ptystart -- gage started on a fresh terminal in a fresh directory holding dat as GAGE.DAT.
bool ptystart(ptykid *k, const char *dat);

// ptyjob -- the same, but gage runs as a job under a tiny shell, which alone lets Ctrl-Z
// stop it (a stop signal to a process group with no parent in its session is discarded).
// When gage stops, the shell takes the terminal back and prints "[stopped]\n"; a line
// typed then continues gage in the foreground. The shell exits with gage's exit status.
bool ptyjob(ptykid *k, const char *dat);

bool readsome(ptykid *k, int ms);          // what the master has within ms; false when nothing came
bool waitfor(ptykid *k, const char *text); // reads until text shows up after the last match
bool waitraw(ptykid *k);                   // until gage has put the terminal into key mode
void type(ptykid *k, const char *bytes); // sends bytes in one write (a failed write fails the test)
bool waitgone(ptykid *k);                // until the child has ended; its status is then in k
bool reap(ptykid *k);                    // waitgone, then drains its last output

// expectmode -- the slave's mode now is the one it had before gage started.
void expectmode(ptykid *k);

// asktwo -- answers both key questions, each only once the program waits for it (fatal
// failures on the way; check HasFatalFailure after it).
void asktwo(ptykid *k, const char *k1, const char *k2);

#endif

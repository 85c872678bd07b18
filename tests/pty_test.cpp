// pty_test.cpp: the built gage on a pseudo-terminal: colours, keys without echo, keys of
// several bytes, the alert, and the terminal mode after normal and signalled ends.
#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <termios.h>

#include "ptyrun.h"

static const char DAT[] = "10,0.1019\n12,0.0808\nxx\n10,0.1345\n12,0.1046\n";

#define SCREEN "\x1b[42;93m\x1b[2J\x1b[H"
#define HEAD                                                                                       \
	SCREEN "TORVANEL\r\n\r\nNumber of (wire,sheet) data items read = 2,2\r\n"                  \
	       "[W]ire or (S)heet ?\r\nFind (G)age or [S]ize ?\r\n"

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
		ASSERT_TRUE(ptystart(&k, DAT));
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
	ASSERT_TRUE(ptystart(&k, DAT));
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
		ASSERT_TRUE(ptystart(&k, DAT));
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
		expectmode(&k);
	}
}

// sheet10 -- from the first key question in key mode: sheet, find size, "10", and the
// run must answer and end normally.
static void sheet10(ptykid *k)
{
	type(k, "s");
	ASSERT_TRUE(waitfor(k, "Find (G)age or [S]ize ?")) << k->out;
	ASSERT_TRUE(waitraw(k));
	type(k, "\r");
	ASSERT_TRUE(waitfor(k, "Gage designation ? ")) << k->out;
	type(k, "10\r");
	ASSERT_TRUE(waitfor(k, "SIZE OF SHEET GAGE 10 = ")) << k->out;
	ASSERT_TRUE(reap(k));
	ASSERT_TRUE(WIFEXITED(k->status));
	EXPECT_EQ(0, WEXITSTATUS(k->status));
}

// Ctrl-Z at a key question: the stopped program gives the terminal back as it found it,
// and once continued it takes key mode again and answers as usual.
TEST(Pty, StopAndContinue)
{
	ptykid k;
	ASSERT_TRUE(ptyjob(&k, DAT));
	ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
	ASSERT_TRUE(waitraw(&k));
	type(&k, "\x1a"); // the line discipline turns it into SIGTSTP
	ASSERT_TRUE(waitfor(&k, "[stopped]")) << k.out;
	expectmode(&k);
	type(&k, "fg\r");
	ASSERT_TRUE(waitraw(&k)) << "key mode must come back after the stop";
	sheet10(&k);
}

// Started with SIGHUP ignored (nohup), gage must not be ended by one at a key question.
TEST(Pty, IgnoredSignalStaysIgnored)
{
	ptykid k;
	k.ignored = SIGHUP;
	ASSERT_TRUE(ptystart(&k, DAT));
	ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
	ASSERT_TRUE(waitraw(&k));
	kill(k.pid, SIGHUP);
	sheet10(&k);
}

// pty_test.cpp: the built gage on a pseudo-terminal: colours and NO_COLOR, keys without echo,
// keys of several bytes, keys and lines typed ahead, the alert, stops, and the terminal mode
// after normal and signalled ends.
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

// size10 -- from the second key question in key mode: find size, "10", and the run must
// answer and end normally.
static void size10(ptykid *k)
{
	type(k, "\r");
	ASSERT_TRUE(waitfor(k, "Gage designation ? ")) << k->out;
	type(k, "10\r");
	ASSERT_TRUE(waitfor(k, "SIZE OF SHEET GAGE 10 = ")) << k->out;
	ASSERT_TRUE(reap(k));
	ASSERT_TRUE(WIFEXITED(k->status));
	EXPECT_EQ(0, WEXITSTATUS(k->status));
}

// sheet10 -- from the first key question in key mode: sheet, then size10.
static void sheet10(ptykid *k)
{
	type(k, "s");
	ASSERT_TRUE(waitfor(k, "Find (G)age or [S]ize ?")) << k->out;
	ASSERT_TRUE(waitraw(k));
	size10(k);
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

#define ASKS "[W]ire or (S)heet ?\r\nFind (G)age or [S]ize ?\r\n"
#define THICK "Thickness [0.1 in] ? "
#define NAME "Gage designation ? "

// Keys typed ahead of their question: the terminal holds them in key mode, without echo and
// with Enter a bare CR. They must answer the questions in order and what is left must read,
// and show, as the line typed at its prompt.
static const struct {
	const char *what;
	const char *ahead1; // typed at the first question, in one write
	const char *ahead2; // typed once the second question waits; nullptr: ahead1 answers it
	const char *shown;  // what must show before `after` is typed
	const char *after;  // typed at the line prompt; nullptr: nothing more is typed
	const char *out;    // the screen from the questions on
} AHEAD[] = {
        {"a whole run pasted at the first question", "sg0.05\r", nullptr, nullptr, nullptr,
         ASKS THICK "0.05\r\nCLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\r\n"},
        {"the thickness typed with the second key", "s", "g0.05\r", nullptr, nullptr,
         ASKS THICK "0.05\r\nCLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\r\n"},
        {"a designation after Enter for the default", "s\r10\r", nullptr, nullptr, nullptr,
         ASKS NAME "10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n"},
        {"part of the line ahead, the rest at the prompt", "sg0.0", nullptr, THICK "0.0", "5\r",
         ASKS THICK "0.05\r\nCLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\r\n"},
        {"an arrow ahead is one key", "\x1b[Ag0.05\r", nullptr, nullptr, nullptr,
         ASKS THICK "0.05\r\nCLOSEST WIRE GAGE = 12 WITH SIZE 0.0808 in\r\n"},
        {"an arrow ahead at the second question", "s\x1b[B10\r", nullptr, nullptr, nullptr,
         ASKS NAME "10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n"},
        {"a two-byte character ahead is one key", "\xc3\xa9\r12\r", nullptr, nullptr, nullptr,
         ASKS NAME "12\r\nSIZE OF WIRE GAGE 12 = 0.0808 in\r\n"},
        // only the line that is read is shown; the rest is never used
        {"more than one line ahead", "s\r10\r12\r", nullptr, nullptr, nullptr,
         ASKS NAME "10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n"},
        {"end of input ahead takes the default", "sg\x04", nullptr, nullptr, nullptr,
         ASKS THICK "CLOSEST SHEET GAGE = 12 WITH SIZE 0.1046 in\r\n"},
};

TEST(Pty, TypedAhead)
{
	const std::string head =
	        SCREEN "TORVANEL\r\n\r\nNumber of (wire,sheet) data items read = 2,2\r\n";
	for (const auto &c : AHEAD) {
		SCOPED_TRACE(c.what);
		ptykid k;
		ASSERT_TRUE(ptystart(&k, DAT));
		ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
		ASSERT_TRUE(waitraw(&k));
		type(&k, c.ahead1);
		if (c.ahead2 != nullptr) {
			ASSERT_TRUE(waitfor(&k, "Find (G)age or [S]ize ?")) << k.out;
			ASSERT_TRUE(waitraw(&k));
			type(&k, c.ahead2);
		}
		if (c.after != nullptr) {
			ASSERT_TRUE(waitfor(&k, c.shown)) << k.out;
			type(&k, c.after);
		}
		ASSERT_TRUE(reap(&k)) << "still waiting; output: " << k.out;
		EXPECT_EQ(head + c.out, k.out);
		ASSERT_TRUE(WIFEXITED(k.status));
		EXPECT_EQ(0, WEXITSTATUS(k.status));
		expectmode(&k);
	}
}

// Line editing typed ahead: the screen and the answer must be what the terminal's own line
// mode gives for the same keys typed at the prompt. The line-mode keys of a fresh terminal
// are named, each ended so that no digit after it joins its escape.
#define DEL "\x7f"  // erase
#define KILL "\x15" // ^U
#define WERASE "\x17"
#define LNEXT "\x16"
#define REPRINT "\x12"
#define EOFKEY "\x04"

static const struct {
	const char *line;
	bool utf8; // the terminal set for UTF-8
} EDITS[] = {
        // erase, kill the line, erase a word twice
        {"13" DEL "0\r", false},
        {"99" KILL "10\r", false},
        {"ab cd" WERASE WERASE "10\r", false},
        // a control character is shown as ^A and erased as two columns; one stays in the line
        {"1\x01" DEL "0\r", false},
        {"1\x02z\r", false},
        // erase and kill on an empty line do nothing; end of input on an empty line
        {DEL KILL " 10 \r", false},
        {EOFKEY, false},
        // literal next: the erase key goes into the line, and so does a CR, which ends nothing
        {"1" LNEXT DEL "0\r", false},
        {"1" LNEXT "\r0\r", false},
        {"10" REPRINT "\r", false},
        // erase takes one byte of a two-byte character, or the whole character under UTF-8
        {"1\xc3\xa9" DEL "0\r", false},
        {"1\xc3\xa9" DEL "0\r", true},
};

static std::string sessionwith(bool utf8, const char *ahead, const char *line)
{
	ptykid k;
	k.utf8 = utf8;
	bool started = ptystart(&k, DAT);
	EXPECT_TRUE(started);
	if (!started)
		return "";
	if (line != nullptr) {
		asktwo(&k, "s", "\r");
		EXPECT_TRUE(waitfor(&k, NAME)) << k.out;
		type(&k, line);
	} else {
		EXPECT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
		EXPECT_TRUE(waitraw(&k));
		type(&k, ahead);
	}
	EXPECT_TRUE(reap(&k)) << "still waiting; output: " << k.out;
	return k.out;
}

TEST(Pty, TypedAheadEditsAsTheTerminal)
{
	for (const auto &c : EDITS) {
		SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string(c.line))
		                                << (c.utf8 ? " UTF-8" : ""));
		std::string atprompt = sessionwith(c.utf8, nullptr, c.line);
		std::string ahead =
		        sessionwith(c.utf8, (std::string("s\r") + c.line).c_str(), nullptr);
		EXPECT_NE(std::string::npos, atprompt.find(NAME)) << atprompt;
		EXPECT_EQ(atprompt, ahead);
	}
	// and the edits count: "13", erase, "0" finds gage 10
	std::string ahead = sessionwith(false, "s\r13" DEL "0\r", nullptr);
	EXPECT_NE(std::string::npos, ahead.find("SIZE OF SHEET GAGE 10 = 0.1345 in")) << ahead;
}

// tail -- what gage showed from the first match of from on.
static std::string tail(const ptykid &k, const char *from)
{
	size_t at = k.out.find(from);
	return at == std::string::npos ? k.out : k.out.substr(at);
}

// Ctrl-Z at a key question and fg: the question is asked again, on its own line after what
// the shell printed, and the run goes on from there.
TEST(Pty, StopShowsTheQuestionAgain)
{
	for (bool second : {false, true}) {
		SCOPED_TRACE(second ? "second question" : "first question");
		ptykid k;
		ASSERT_TRUE(ptyjob(&k, DAT));
		ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
		ASSERT_TRUE(waitraw(&k));
		const char *q = "[W]ire or (S)heet ?";
		if (second) {
			type(&k, "s");
			q = "Find (G)age or [S]ize ?";
			ASSERT_TRUE(waitfor(&k, q)) << k.out;
			ASSERT_TRUE(waitraw(&k));
		}
		type(&k, "\x1a");
		ASSERT_TRUE(waitfor(&k, "[stopped]")) << k.out;
		type(&k, "fg\r");
		ASSERT_TRUE(waitfor(&k, q)) << "the question was not shown again: " << k.out;
		ASSERT_TRUE(waitraw(&k));
		if (second)
			size10(&k);
		else
			sheet10(&k);
		if (HasFatalFailure())
			return;
		std::string after = std::string("[stopped]\r\nfg\r\n") + q +
		                    (second ? "" : "\r\nFind (G)age or [S]ize ?") +
		                    "\r\n" NAME "10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n";
		EXPECT_EQ(after, tail(k, "[stopped]"));
	}
}

// With no job-control shell above it Ctrl-Z stops nothing: the question is not repeated.
TEST(Pty, DroppedStopSaysNothing)
{
	ptykid k;
	ASSERT_TRUE(ptystart(&k, DAT));
	ASSERT_TRUE(waitfor(&k, "[W]ire or (S)heet ?")) << k.out;
	ASSERT_TRUE(waitraw(&k));
	type(&k, "\x1a");
	// the key only once the stop has come to nothing, or the line mode of the handler's
	// moment might echo it
	EXPECT_FALSE(readsome(&k, 300)) << "Ctrl-Z printed: " << k.out;
	ASSERT_TRUE(waitraw(&k));
	sheet10(&k);
	if (HasFatalFailure())
		return;
	EXPECT_EQ(HEAD NAME "10\r\nSIZE OF SHEET GAGE 10 = 0.1345 in\r\n", k.out);
}

// NO_COLOR with a value leaves the screen alone: no colours, no clearing. Empty, it is as
// if unset. Nothing else changes, the alert included.
TEST(Pty, NoColor)
{
	static const struct {
		const char *value; // nullptr: not set
		bool coloured;
	} CASES[] = {{nullptr, true}, {"", true}, {"1", false}, {"no", false}};
	for (const auto &c : CASES) {
		SCOPED_TRACE(c.value == nullptr ? "unset" : testing::PrintToString(c.value));
		ptykid k;
		k.nocolor = c.value;
		ASSERT_TRUE(ptystart(&k, DAT));
		asktwo(&k, "\r", "\r");
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(waitfor(&k, NAME));
		type(&k, "99\r");
		ASSERT_TRUE(reap(&k)) << k.out;
		std::string plain =
		        "TORVANEL\r\n\r\nNumber of (wire,sheet) data items read = 2,2\r\n" ASKS NAME
		        "99\r\n\aGAGE 99 NOT FOUND\r\n";
		EXPECT_EQ(c.coloured ? SCREEN + plain : plain, k.out);
	}
}

// fuzz_run.cpp: the whole command on arbitrary arguments and standard input: argv parsed,
// then run against the shipped tables beside the target, standard input read to its end.
// Whatever it is asked, it ends with 0, 1 or 2, a usage error prints no answer, and nothing
// it prints, on standard output or standard error, holds a raw control byte (C0 but the
// line end and the tab, DEL, C1) or a byte that is not UTF-8: typed input shows escaped.
// sample input: the arguments apart by NUL bytes, then two NUL bytes and standard input:
// "tap\0-\0\0M6\n1/4-20\n"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/request.h"
#include "gage/commands.h"
#include "text/echo.h"

static void check(bool ok)
{
	if (!ok)
		std::abort();
}

// onfd -- a new temporary file holding text, at its start; -1 when none can be made.
static int onfd(const std::string &text)
{
	std::FILE *f = std::tmpfile();
	if (f == nullptr)
		return -1;
	int fd = dup(fileno(f));
	std::fclose(f);
	if (fd < 0)
		return -1;
	if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
	    lseek(fd, 0, SEEK_SET) != 0) {
		close(fd);
		return -1;
	}
	return fd;
}

// clean -- whether text is safe on a terminal: its lines and fields (apart at the line ends
// and tabs that are the output's own) hold nothing echoed would change.
static bool clean(const std::string &text)
{
	std::size_t at = 0;
	while (at < text.size()) {
		std::size_t end = text.find_first_of("\n\t", at);
		if (end == std::string::npos)
			end = text.size();
		if (!echosafe(text.data() + at, end - at))
			return false;
		at = end + 1;
	}
	return true;
}

// slurpfd -- all of fd from its start.
static std::string slurpfd(int fd)
{
	std::string s;
	char buf[4096];
	ssize_t n;
	lseek(fd, 0, SEEK_SET);
	while ((n = read(fd, buf, sizeof buf)) > 0)
		s.append(buf, static_cast<std::size_t>(n));
	return s;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	std::string all(reinterpret_cast<const char *>(data), size);
	std::size_t split = all.find(std::string(2, '\0'));
	std::string input = split == std::string::npos ? "" : all.substr(split + 2);
	std::string words = all.substr(0, split);
	std::vector<std::string> args{"gage"};
	for (std::size_t at = 0; at <= words.size();) {
		std::size_t end = words.find('\0', at);
		if (end == std::string::npos)
			end = words.size();
		args.push_back(words.substr(at, end - at));
		at = end + 1;
	}
	std::vector<char *> argv;
	argv.reserve(args.size() + 1);
	for (auto &a : args)
		argv.push_back(a.data());
	argv.push_back(nullptr);
	request rq = parseargs(static_cast<int>(args.size()), argv.data());
	// the dialogue is the terminal's, and the chart another program's
	if (rq.cmd == CMDDIALOGUE || rq.cmd == CMDCHART)
		return 0;

	int in = onfd(input), out = onfd(""), err = onfd("");
	int keptin = dup(0), keptout = dup(1), kepterr = dup(2);
	if (in < 0 || out < 0 || err < 0 || keptin < 0 || keptout < 0 || kepterr < 0) {
		for (int fd : {in, out, err, keptin, keptout, kepterr})
			if (fd >= 0)
				close(fd);
		return 0;
	}
	std::fflush(stdout);
	std::fflush(stderr);
	dup2(in, 0);
	dup2(out, 1);
	dup2(err, 2);
	std::clearerr(stdin);
	std::fseek(stdin, 0, SEEK_SET);
	int status = runcommand(rq);
	std::fflush(stdout);
	std::fflush(stderr);
	std::clearerr(stdout);
	std::clearerr(stderr);
	std::string printed = slurpfd(out), said = slurpfd(err);
	dup2(keptin, 0);
	dup2(keptout, 1);
	dup2(kepterr, 2);
	for (int fd : {in, out, err, keptin, keptout, kepterr})
		close(fd);
	std::clearerr(stdin);

	if (!clean(printed) || !clean(said)) {
		// shown escaped, so the finding can be read where it stopped
		std::fprintf(stderr, "raw byte printed:\n%s\n%s\n", echoed(printed).c_str(),
		             echoed(said).c_str());
		std::abort();
	}

	check(status >= 0 && status <= 2);
	if (rq.cmd == CMDUSAGE)
		check(status == 2 && printed.empty()); // a usage error answers nothing
	return 0;
}

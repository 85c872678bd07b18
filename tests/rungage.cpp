// rungage.cpp: fork/exec of the gage binary in a temporary directory, with stdin from an
// unlinked temporary file and stdout/stderr drained through pipes under a time limit.
#include "rungage.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#ifndef GAGE_BIN
#error "GAGE_BIN must name the gage binary under test"
#endif

constexpr int CHUNK = 65536; // bytes per read from the child's pipes

const char *gagebin()
{
	return GAGE_BIN;
}

static std::string tmpbase()
{
	const char *t = std::getenv("TMPDIR");
	return t != nullptr && *t != '\0' ? t : "/tmp";
}

static long nowms()
{
	struct timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

// writeall -- the whole buffer, across short writes.
static bool writeall(int fd, const std::string &s)
{
	size_t done = 0;
	while (done < s.size()) {
		ssize_t n = write(fd, s.data() + done, s.size() - done);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			return false;
		done += static_cast<size_t>(n);
	}
	return true;
}

bool makerundir(gagedat dat, const std::string &data, std::string *dir)
{
	std::string tmpl = tmpbase() + "/gage-e2e.XXXXXX";
	if (mkdtemp(tmpl.data()) == nullptr)
		return false;
	*dir = tmpl;
	std::string path = tmpl + "/GAGE.DAT";
	if (dat == DATDIR)
		return mkdir(path.c_str(), 0755) == 0;
	if (dat == DATNONE)
		return true;
	int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
	if (fd < 0)
		return false;
	bool ok = writeall(fd, data);
	return close(fd) == 0 && ok;
}

static int rmone(const char *path, const struct stat *st, int flag, struct FTW *walk)
{
	(void)st;
	(void)flag;
	(void)walk;
	return remove(path);
}

void droprundir(const std::string &dir)
{
	if (!dir.empty())
		nftw(dir.c_str(), rmone, 8, FTW_DEPTH | FTW_PHYS);
}

// copybin -- the binary copied into dir (made) as dir/gage.
static bool copybin(const std::string &bin, const std::string &dir)
{
	int in = open(bin.c_str(), O_RDONLY | O_CLOEXEC);
	if (in < 0)
		return false;
	bool ok = mkdir(dir.c_str(), 0755) == 0;
	int out = ok ? open((dir + "/gage").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755)
	             : -1;
	char buf[CHUNK];
	ssize_t got = 0;
	while (out >= 0 && ok && (got = read(in, buf, sizeof buf)) > 0)
		ok = writeall(out, std::string(buf, static_cast<size_t>(got)));
	close(in);
	return out >= 0 && close(out) == 0 && ok && got == 0;
}

// stdinfile -- an unlinked temporary file holding input, at offset 0; -1 on failure.
static int stdinfile(const std::string &input)
{
	std::string tmpl = tmpbase() + "/gage-in.XXXXXX";
	int fd = mkstemp(tmpl.data());
	if (fd < 0)
		return -1;
	unlink(tmpl.c_str());
	if (!writeall(fd, input) || lseek(fd, 0, SEEK_SET) != 0) {
		close(fd);
		return -1;
	}
	return fd;
}

// child -- never returns. Only async-signal-safe calls: the parent may have threads.
static void child(const gageopts &o, const char *bin, const char *dir, char *const *argv, int infd,
                  int outfd, int outw, int errw)
{
	setsid(); // no controlling terminal: the alert cannot reach the tester's own screen
	// `| head -c N` must be able to kill it as a shell would, unless the test says otherwise
	signal(SIGPIPE, o.ignorepipe ? SIG_IGN : SIG_DFL);
	sigset_t none;
	sigemptyset(&none);
	sigprocmask(SIG_SETMASK, &none, nullptr);

	if (o.in == INCLOSED)
		close(0);
	else if (o.in == INNULL) {
		int fd = open("/dev/null", O_RDONLY);
		if (fd < 0 || dup2(fd, 0) < 0)
			_exit(126);
		close(fd);
	} else if (dup2(infd, 0) < 0)
		_exit(126);
	if (o.outclosed)
		close(1);
	else if (outfd >= 0) {
		struct rlimit lim = {static_cast<rlim_t>(o.outlimit),
		                     static_cast<rlim_t>(o.outlimit)};
		signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
		if (dup2(outfd, 1) < 0 || setrlimit(RLIMIT_FSIZE, &lim) != 0)
			_exit(126);
	} else if (o.outpath != nullptr) {
		int fd = open(o.outpath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
		if (fd < 0 || dup2(fd, 1) < 0)
			_exit(126);
		close(fd);
	} else if (dup2(outw, 1) < 0)
		_exit(126);
	if (dup2(errw, 2) < 0)
		_exit(126);
	if (chdir(dir) != 0)
		_exit(126);
	execv(bin, argv);
	static const char why[] = "gage harness: cannot exec " GAGE_BIN "\n";
	ssize_t said = write(2, why, sizeof why - 1);
	(void)said; // nobody to tell if even that fails
	_exit(127);
}

// collect -- drains both pipes until they close or the time runs out; then reaps.
static void collect(const gageopts &o, pid_t pid, int outr, int errr, long deadline, gagerun *r)
{
	int fds[2] = {outr, errr};
	std::string *dst[2] = {&r->out, &r->err};
	char buf[CHUNK];
	while (fds[0] >= 0 || fds[1] >= 0) {
		long left = deadline - nowms();
		if (left <= 0)
			break;
		struct pollfd p[2];
		for (int i = 0; i < 2; i++)
			p[i] = {fds[i], POLLIN, 0}; // a negative fd is skipped by poll
		int n = poll(p, 2, static_cast<int>(left));
		if (n < 0 && errno != EINTR)
			break;
		for (int i = 0; i < 2 && n > 0; i++) {
			if (fds[i] < 0 || p[i].revents == 0)
				continue;
			size_t want = sizeof buf;
			if (i == 0 && o.outcap >= 0)
				want = std::min(want,
				                static_cast<size_t>(o.outcap) - r->out.size());
			ssize_t got = want > 0 ? read(fds[i], buf, want) : 0;
			if (got < 0 && errno == EINTR)
				continue;
			if (got > 0)
				dst[i]->append(buf, static_cast<size_t>(got));
			bool capped = i == 0 && o.outcap >= 0 &&
			              r->out.size() >= static_cast<size_t>(o.outcap);
			if (got <= 0 || capped) {
				close(fds[i]); // the reader goes away, as head does after N bytes
				fds[i] = -1;
			}
		}
	}
	for (int fd : fds)
		if (fd >= 0)
			close(fd);

	int st = 0;
	pid_t w;
	while (((w = waitpid(pid, &st, WNOHANG)) == 0 || (w < 0 && errno == EINTR)) &&
	       nowms() < deadline)
		usleep(2000);
	if (w <= 0) {
		kill(pid, SIGKILL);
		r->hung = true;
		while ((w = waitpid(pid, &st, 0)) < 0 && errno == EINTR) {
		}
	}
	if (w != pid)
		r->err += "gage harness: lost track of the child\n"; // status stays -1
	else if (WIFEXITED(st))
		r->status = WEXITSTATUS(st);
	else if (WIFSIGNALED(st))
		r->sig = WTERMSIG(st);
}

bool rungage(const gageopts &o, gagerun *r)
{
	*r = gagerun();
	std::string dir;
	if (!makerundir(o.dat, o.data, &dir)) {
		r->err = "gage harness: cannot make the run directory\n";
		droprundir(dir);
		return false;
	}
	for (const auto &f : o.files) {
		int fd = open((dir + "/" + f.first).c_str(),
		              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		bool ok = fd >= 0 && writeall(fd, f.second);
		if (fd < 0 || close(fd) != 0 || !ok) {
			r->err = "gage harness: cannot make " + f.first + "\n";
			droprundir(dir);
			return false;
		}
	}
	std::string bin = o.bin.empty() ? GAGE_BIN : o.bin;
	if (o.bare) {
		char real[PATH_MAX];
		if (!copybin(bin, dir + "/bin") || realpath(dir.c_str(), real) == nullptr) {
			r->err = "gage harness: cannot copy the binary\n";
			droprundir(dir);
			return false;
		}
		bin = dir + "/bin/gage";
		r->share = std::string(real) + "/share/torvanel";
	}
	// argv is made before the fork: the child may not allocate
	std::vector<char *> argv{const_cast<char *>("gage")};
	for (const std::string &a : o.args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	int infd = o.in == INBYTES ? stdinfile(o.input) : -1;
	int outfd = o.outlimit >= 0 ? stdinfile("") : -1;
	int outp[2] = {-1, -1}, errp[2] = {-1, -1};
	bool ready =
	        (o.in != INBYTES || infd >= 0) && (o.outlimit < 0 || outfd >= 0) &&
	        pipe2(errp, O_CLOEXEC) == 0 &&
	        (o.outclosed || o.outpath != nullptr || outfd >= 0 || pipe2(outp, O_CLOEXEC) == 0);
	if (ready && o.outgone && outp[0] >= 0) {
		close(outp[0]); // no reader from the first write on: EPIPE, or SIGPIPE
		outp[0] = -1;
	}
	long start = nowms();
	pid_t pid = ready ? fork() : -1;
	if (pid == 0)
		child(o, bin.c_str(), dir.c_str(), argv.data(), infd, outfd, outp[1], errp[1]);
	for (int fd : {outp[1], errp[1]})
		if (fd >= 0)
			close(fd);
	if (pid < 0) {
		for (int fd : {infd, outfd, outp[0], errp[0]})
			if (fd >= 0)
				close(fd);
		droprundir(dir);
		r->err = "gage harness: cannot start the child\n";
		return false;
	}
	collect(o, pid, outp[0], errp[0], nowms() + o.limitms, r);
	r->ms = nowms() - start;
	if (infd >= 0) {
		r->inpos = static_cast<long>(lseek(infd, 0, SEEK_CUR));
		close(infd);
	}
	if (outfd >= 0) {
		char buf[CHUNK];
		ssize_t got;
		lseek(outfd, 0, SEEK_SET);
		while ((got = read(outfd, buf, sizeof buf)) > 0)
			r->out.append(buf, static_cast<size_t>(got));
		close(outfd);
	}
	droprundir(dir);
	return true;
}

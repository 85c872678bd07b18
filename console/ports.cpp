// ports.cpp: the real port layer. It keeps the timer and speaker ports as state and turns
// "speaker on with divisor N" into a Linux console tone, or a bell on the controlling
// terminal, or nothing where there is neither.
#include "console/ports.h"

#include <cstdio>
#include <ctime>

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/console.h"

constexpr long IDLENS = 1000000; // ns to sleep between clock reads while a tone waits

static std::uint16_t divisor; // channel 2's count, as last loaded
static int bytesdue;          // divisor bytes still expected on the data port after a command
static std::uint8_t control;  // what port 0x61 holds
static int soundfd = -1;      // the virtual console that KIOCSOUND drives, while it sounds

static void speakeron()
{
	int fd = isatty(STDOUT_FILENO) != 0 ? STDOUT_FILENO : -1;
	if (fd >= 0 && ioctl(fd, KIOCSOUND, static_cast<unsigned long>(divisor)) == 0) {
		soundfd = fd;
		return;
	}
	// No console speaker: ring the terminal the user sits at, never piped output.
	outnote(std::fflush(stdout) == 0); // so the bell falls where the output stands
	int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
	if (tty < 0)
		return;
	if (ioctl(tty, KIOCSOUND, static_cast<unsigned long>(divisor)) == 0) {
		soundfd = tty;
		return;
	}
	ssize_t n = write(tty, "\a", 1);
	(void)n; // a bell that cannot ring is no failure of the program's
	close(tty);
}

static void speakeroff()
{
	if (soundfd < 0)
		return;
	ioctl(soundfd, KIOCSOUND, 0UL);
	if (soundfd != STDOUT_FILENO)
		close(soundfd);
	soundfd = -1;
}

static void outport(std::uint16_t port, std::uint8_t value)
{
	if (port == PITCMD) {
		bytesdue = value == PITSQUARE ? 2 : 0;
	} else if (port == PITCH2 && bytesdue > 0) {
		if (bytesdue == 2)
			divisor = value;
		else
			divisor = static_cast<std::uint16_t>(divisor | value << 8);
		bytesdue--;
	} else if (port == SPKPORT) {
		bool was = (control & SPKON) == SPKON;
		control = value;
		bool now = (control & SPKON) == SPKON;
		if (now && !was)
			speakeron();
		else if (was && !now)
			speakeroff();
	}
}

static std::uint8_t inport(std::uint16_t port)
{
	return port == SPKPORT ? control : 0xff;
}

// msclock -- a monotonic clock, so a change of the wall clock can neither hang nor skip a wait
static std::int32_t msclock()
{
	struct timespec t;
	clock_gettime(CLOCK_MONOTONIC, &t);
	std::uint64_t ms = static_cast<std::uint64_t>(t.tv_sec) * 1000u +
	                   static_cast<std::uint64_t>(t.tv_nsec / 1000000);
	return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

static void idle()
{
	struct timespec t = {0, IDLENS};
	nanosleep(&t, nullptr);
}

static const portlayer REAL = {outport, inport, msclock, idle};

const portlayer *realports()
{
	return &REAL;
}

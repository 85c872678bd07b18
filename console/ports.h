// ports.h: the PC speaker's timer and control ports and a millisecond clock, as a layer that
// tone drives; the real layer maps it onto what a Linux terminal offers, tests swap in a fake.
#ifndef CONSOLE_PORTS_H
#define CONSOLE_PORTS_H

#include <cstdint>

constexpr std::uint16_t PITCMD = 0x43;   // timer command port
constexpr std::uint16_t PITCH2 = 0x42;   // timer channel 2 data port: divisor low byte, then high
constexpr std::uint16_t SPKPORT = 0x61;  // speaker control: bit 0 timer gate, bit 1 speaker data
constexpr std::uint8_t SPKON = 0x03;     // bits of SPKPORT that sound the speaker together
constexpr std::uint8_t PITSQUARE = 0xB6; // channel 2, low then high byte, mode 3, binary
constexpr std::uint32_t PITHZ = 1193180; // timer input clock, in hertz

struct portlayer {
	void (*out)(std::uint16_t port, std::uint8_t value);
	std::uint8_t (*in)(std::uint16_t port);
	std::int32_t (*msclock)(); // ms since an arbitrary start; wraps: compare by difference
	void (*idle)();            // called between clock reads in a wait, so it need not spin hot
};

const portlayer *realports(); // the speaker as a virtual console, a bell or silence
void tonevia(const portlayer *ports, std::int16_t hz, std::int32_t ms);

#endif

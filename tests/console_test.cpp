// console_test.cpp: trim, and the tone's port sequence against a recording port layer.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/ports.h"

static const struct {
	const char *in;
	const char *out;
} TRIMS[] = {
        {"  10 ga \t\n", "10 ga"},  {"\n", ""}, {"", ""},
        {" \t\v\f\r\n ", ""}, // every white-space character, nothing else
        {"a  b", "a  b"},     // inner white space stays
        {"\r\n10,0.1\r", "10,0.1"}, {"x", "x"},
};

TEST(Trim, Cases)
{
	for (const auto &c : TRIMS) {
		SCOPED_TRACE(c.in);
		char buf[64];
		std::strcpy(buf, c.in);
		EXPECT_EQ(buf, trim(buf)); // the same text comes back
		EXPECT_STREQ(c.out, buf);
	}
}

TEST(Trim, StaysInsideTheText)
{
	// Guards on both sides: trim of an all-white text must not look before its start.
	char buf[8] = {'\t', '\0', ' ', ' ', ' ', '\0', '\t', '\0'};
	trim(buf + 2);
	EXPECT_EQ('\t', buf[0]);
	EXPECT_EQ('\0', buf[1]);
	EXPECT_EQ('\0', buf[2]);
	EXPECT_EQ('\t', buf[6]);
}

// A fake port layer: records every port portio, keeps port 0x61, and advances its clock
// by a fixed step on each read.
struct portio {
	char dir; // 'o' out, 'i' in
	std::uint16_t port;
	std::uint8_t value;
};
static std::vector<portio> log;
static std::uint8_t spk;
static std::int32_t now;
static std::int32_t step;
static int idles;
static std::vector<std::int32_t> reads; // every clock reading, in order
static std::size_t readsaton;           // readings taken before the speaker went on

static void fakeout(std::uint16_t port, std::uint8_t value)
{
	log.push_back({'o', port, value});
	if (port == SPKPORT) {
		if ((value & 3) == 3 && (spk & 3) != 3)
			readsaton = reads.size();
		spk = value;
	}
}
static std::uint8_t fakein(std::uint16_t port)
{
	std::uint8_t v = port == SPKPORT ? spk : 0;
	log.push_back({'i', port, v});
	return v;
}
static std::int32_t fakeclock()
{
	std::int32_t t = now;
	reads.push_back(t);
	now = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) +
	                                static_cast<std::uint32_t>(step));
	return t;
}
static void fakeidle()
{
	idles++;
}
static const portlayer FAKE = {fakeout, fakein, fakeclock, fakeidle};

static void reset(std::uint8_t spkstart, std::int32_t clockstart, std::int32_t clockstep)
{
	log.clear();
	spk = spkstart;
	now = clockstart;
	step = clockstep;
	idles = 0;
	reads.clear();
	readsaton = 0;
}

TEST(Tone, PortSequence)
{
	reset(0x4c, 5000, 7); // other bits of 0x61 set: they must survive
	tonevia(&FAKE, 440, 100);
	// 1193180 / 440 = 2711 = 0x0a97
	ASSERT_GE(log.size(), 7u);
	EXPECT_EQ('o', log[0].dir);
	EXPECT_EQ(PITCMD, log[0].port);
	EXPECT_EQ(0xb6, log[0].value);
	EXPECT_EQ(PITCH2, log[1].port);
	EXPECT_EQ(0x97, log[1].value);
	EXPECT_EQ(PITCH2, log[2].port);
	EXPECT_EQ(0x0a, log[2].value);
	EXPECT_EQ('i', log[3].dir);
	EXPECT_EQ(SPKPORT, log[3].port);
	EXPECT_EQ('o', log[4].dir);
	EXPECT_EQ(0x4f, log[4].value); // bits 0 and 1 set, the rest kept
	EXPECT_EQ('o', log.back().dir);
	EXPECT_EQ(SPKPORT, log.back().port);
	EXPECT_EQ(0x4c, spk); // bits 0 and 1 cleared at the end, the rest as before
	// the start is read once, before the speaker goes on; the last reading is 100 ms on
	EXPECT_EQ(1u, readsaton);
	EXPECT_GE(reads.back() - reads.front(), 100);
	EXPECT_LT(reads[reads.size() - 2] - reads.front(), 100); // and it stopped at once
	EXPECT_GT(idles, 0);
}

TEST(Tone, WaitSurvivesClockWrap)
{
	// The clock passes from INT32_MAX to INT32_MIN during the wait: neither hang nor skip.
	reset(0, INT32_MAX - 30, 1);
	tonevia(&FAKE, 440, 100);
	std::int32_t waited = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
	                                                static_cast<std::uint32_t>(INT32_MAX - 30));
	EXPECT_GE(waited, 100);
	EXPECT_LE(waited, 103);
	EXPECT_EQ(0, spk & 3);
}

TEST(Tone, NoDivisorForZeroHertz)
{
	reset(0, 0, 10);
	tonevia(&FAKE, 0, 50); // no division by zero, no sound, still the delay
	for (const auto &a : log)
		EXPECT_NE('o', a.dir);
	EXPECT_GE(now, 50);
}

TEST(Tone, RealLayerDelays)
{
	// No terminal in a test run: silent, but the caller is still held for the duration.
	const portlayer *p = realports();
	std::int32_t t0 = p->msclock();
	tone(440, 100);
	std::int32_t t1 = p->msclock();
	EXPECT_GE(t1 - t0, 100);
	EXPECT_LT(t1 - t0, 1000);
	EXPECT_EQ(0, p->in(SPKPORT)&3);
}

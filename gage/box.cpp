// box, the volume a box's conductors, clamps, studs, hickeys and devices need by the code's
// counting rules (314.16(B), the 2020 edition and later) and the standard boxes that hold
// it (Table 314.16(A)). sample:
//   $ gage box 4x12 2x12 ground clamps device
//   BOX FILL 4 x 12 AWG, 2 x 12 AWG grounds, clamps, 1 device = 8 allowances of 2.25 in3 = ...
//     conductors      4 x 12 AWG           4 x 2.25 in3
#include <string>
#include <vector>

#include "gage/commands.h"
#include "gage/fill.h"
#include "gage/output.h"

constexpr std::size_t LABELWIDTH = 16; // "smallest boxes" and two spaces
constexpr std::size_t WHATWIDTH = 21;  // "4 x 12 AWG" and room for several ground groups
constexpr int IN3PLACES = 2;           // a volume, in3
constexpr int CM3PLACES = 1;           // cm3

static std::string plain(const exact &a, int places)
{
	return fixtext(a, places).substr(1);
}

static std::string cm3(const exact &in3)
{
	return plain(mul(in3, constant(CM3PERIN3)), CM3PLACES) + " cm3";
}

// volumetext -- a volume worked out: in3 first, or with --mm cm3 first.
static std::string volumetext(const exact &in3, bool mm)
{
	std::string i = plain(in3, IN3PLACES) + " in3";
	return mm ? cm3(in3) + " (" + i + ")" : i + " (" + cm3(in3) + ")";
}

// amount -- a difference of volumes, in in3 or with --mm in cm3.
static std::string amount(const exact &in3, bool mm)
{
	return mm ? cm3(in3) : plain(in3, IN3PLACES) + " in3";
}

// boxvolume -- a box of the table's volume: as the table writes it, or in cm3 from it.
static std::string boxvolume(const boxrow &b, bool mm)
{
	return mm ? cm3(b.in3) : b.in3text + " in3";
}

static int askbox(const request &rq, const filltables &ft, const conductortables &ct,
                  const std::vector<std::string> &words, std::string *why)
{
	boxq q;
	int st = readbox(ft, ct, fillwords(words, CMDBOX), &q, why);
	if (st != READOK)
		return st;
	std::vector<boxline> lines;
	exact need;
	boxfill(ft, q, &lines, &need);
	if (rq.terse) {
		if (q.box >= 0 || q.volume) {
			exact room =
			        q.volume ? q.in3 : ft.boxes[static_cast<std::size_t>(q.box)].in3;
			out(compare(need, room) <= 0 ? "fits\n" : "too small\n");
			return 0;
		}
		out((rq.mm ? plain(mul(need, constant(CM3PERIN3)), CM3PLACES)
		           : plain(need, IN3PLACES)) +
		    "\n");
		for (int k = 0; k < NBOXKINDS; k++)
			if (smallestbox(ft, static_cast<boxkind>(k), need) >= 0)
				return 0;
		return 1; // no box of the table holds it
	}
	// one size throughout: "= 8 allowances of 2.25 in3"
	bool one = true;
	exact count(0);
	for (const boxline &l : lines) {
		one = one && l.size == lines[0].size;
		count += l.allowances;
	}
	std::string said;
	for (const std::string &s : q.said)
		said += (said.empty() ? "" : ", ") + s;
	std::string text = "BOX FILL " + said + " = ";
	if (one && !lines.empty())
		text += plaindecimal(count, 2) + (count == 1 ? " allowance" : " allowances") +
		        " of " + lines[0].size->in3text + " in3 = ";
	text += volumetext(need, rq.mm) + "\n";
	for (const boxline &l : lines)
		text += "  " + column(l.label, LABELWIDTH, false) +
		        column(l.what, WHATWIDTH, false) + plaindecimal(l.allowances, 2) + " x " +
		        l.size->in3text + " in3\n";
	if (q.box >= 0 || q.volume) {
		exact room = q.volume ? q.in3 : ft.boxes[static_cast<std::size_t>(q.box)].in3;
		bool fits = compare(need, room) <= 0;
		std::string in;
		if (q.volume)
			in = "in a box of " + q.volumetext;
		else
			in = "in a " + boxname(ft.boxes[static_cast<std::size_t>(q.box)]) + " (" +
			     boxvolume(ft.boxes[static_cast<std::size_t>(q.box)], rq.mm) + ")";
		in += fits ? ": fits, " + amount(room - need, rq.mm) + " to spare"
		           : ": too small by " + amount(need - room, rq.mm);
		out(text + "  " + in + "\n");
		return 0;
	}
	std::string boxes;
	for (int k = 0; k < NBOXKINDS; k++) {
		int b = smallestbox(ft, static_cast<boxkind>(k), need);
		if (b < 0)
			continue;
		const boxrow &r = ft.boxes[static_cast<std::size_t>(b)];
		boxes +=
		        (boxes.empty() ? "" : ", ") + boxname(r) + " (" + boxvolume(r, rq.mm) + ")";
	}
	if (boxes.empty()) {
		const boxrow *big = nullptr;
		for (const boxrow &r : ft.boxes)
			if (big == nullptr || compare(r.in3, big->in3) > 0)
				big = &r;
		boxes = "none of the table holds it";
		if (big != nullptr)
			boxes += " (the largest, " + boxname(*big) + ", is " +
			         boxvolume(*big, rq.mm) + ")";
		out(text + "  " + column("smallest boxes", LABELWIDTH, false) + boxes + "\n");
		return 1;
	}
	out(text + "  " + column("smallest boxes", LABELWIDTH, false) + boxes + "\n");
	return 0;
}

int boxcmd(const request &rq)
{
	return eachquestion(rq, askbox);
}

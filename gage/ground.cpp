// ground, the equipment grounding conductor the code's Table 250.122 gives for the rating
// of the overcurrent device ahead of it; with -t the size alone. sample: gage ground 60A
//   GROUND FOR 60 A (copper) = 10 AWG
#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

struct groundctx {
	const request *rq;
	const conductortables *t;
	const ruletables *r;
	metal m;
	int missed;
	keptlines kept; // each line's answer, once made
};

// rating -- one question's words as the rating of a device: "60A", "60 A", "60"; false and
// *why otherwise.
static bool rating(const std::string &text, exact *amps, std::string *number, std::string *why)
{
	return parsecurrent(text.c_str(), amps, number, why);
}

// answer -- the ground wire for one rating; false and *why (exit 1) past the table.
static bool answer(const groundctx &g, const exact &amps, const std::string &number,
                   std::string *why)
{
	groundanswer a = groundof(*g.t, *g.r, amps, g.m);
	if (!a.why.empty()) {
		*why = "no ground wire for " + number + " A: " + a.why;
		return false;
	}
	if (g.rq->terse) {
		out(sizeback(a.size) + "\n");
		return true;
	}
	std::string s = "GROUND FOR " + number + " A (" +
	                (g.m == METALCU ? "copper" : "aluminium") + ") = " + sizename(a.size);
	exact row;
	decimal(std::to_string(a.rating).c_str(), &row);
	if (compare(row, amps) != 0)
		s += " (the table's row for " + std::to_string(a.rating) + " A)";
	if (!a.other.empty())
		s += " (disputed: " + a.size + " or " + sizename(a.other) + ")";
	out(s + "\n");
	return true;
}

static void answerline(void *ctx, const query &q, const char *where)
{
	auto *g = static_cast<groundctx *>(ctx);
	if (replayed(&g->kept, q.text))
		return;
	exact amps;
	std::string number, why;
	keepstart();
	bool answered = rating(q.text, &amps, &number, &why) && answer(*g, amps, number, &why);
	keepend(&g->kept, q.text, answered);
	if (!answered) {
		g->missed++;
		if (g->rq->terse)
			outnote(std::fputc('\n', stdout) != EOF);
		complain(where, why);
	}
}

int groundcmd(const request &rq)
{
	std::vector<const char *> inputs = rq.inputs;
	bool fromstdin = !inputs.empty() && std::string(inputs.back()) == "-";
	if (fromstdin)
		inputs.pop_back();
	// "60" "A": the words a shell splits a rating into, put together again
	std::vector<std::string> ops = conductorwords(inputs, false);
	if (ops.empty() && !fromstdin)
		return misuse("ground needs the rating of the overcurrent device (as gage ground "
		              "60A, or - to read them from standard input)");
	std::vector<exact> amps(ops.size());
	std::vector<std::string> numbers(ops.size());
	for (std::size_t i = 0; i < ops.size(); i++) {
		std::string why;
		if (!rating(ops[i], &amps[i], &numbers[i], &why))
			return misuse(why);
	}
	groundctx g{&rq, conductortablesfor(), nullptr, runmetal(rq), 0, {}};
	g.r = g.t != nullptr ? ruletablesfor() : nullptr;
	if (g.t == nullptr || g.r == nullptr)
		return 1;
	for (std::size_t i = 0; i < ops.size(); i++) {
		std::string why;
		if (!answer(g, amps[i], numbers[i], &why)) {
			g.missed++;
			if (rq.terse)
				outnote(std::fputc('\n', stdout) != EOF);
			complain("", why);
		}
	}
	if (fromstdin) {
		request lines = rq;
		lines.queries.clear();
		lines.fromstdin = true;
		eachinput(lines, answerline, &g);
	}
	return g.missed > 0 ? 1 : 0;
}

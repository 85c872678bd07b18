// fill.cpp: the fill tables once a run, the words of a question classed, and the run of
// questions that conduit and box share.
#include "gage/fill.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/wordtable.h"
#include "gage/conductor.h"
#include "gage/output.h"

const filltables *filltablesfor()
{
	static filltables t;
	static int state = 0; // 0 unread, 1 read, -1 failed and said
	if (state == 0) {
		std::string why;
		state = loadfill(&t, &why) ? 1 : -1;
		if (state < 0)
			complain("", why);
	}
	return state > 0 ? &t : nullptr;
}

std::vector<fillword> fillwords(const std::vector<std::string> &words, command cmd)
{
	std::vector<fillword> w;
	for (const std::string &text : words) {
		fillword f;
		f.text = text;
		const placeword *p = findword(text.c_str(), cmd);
		if (p != nullptr && p->role == WORDRACEWAY)
			f.raceway = p->value;
		else if (p != nullptr && p->role == WORDINSULATION)
			f.insulation = p->value;
		else if (p != nullptr && p->role == WORDBOXITEM)
			f.item = p->value;
		w.push_back(f);
	}
	return w;
}

// What the lines of standard input share: the words before the "-", which begin each.
struct fillrun {
	const request *rq;
	askfn *fn;
	const filltables *ft;
	const conductortables *ct;
	std::vector<std::string> fixed;
	int missed;
	keptlines kept; // each line's answer, once made
};

static void answerline(void *ctx, const query &q, const char *where)
{
	auto *r = static_cast<fillrun *>(ctx);
	if (replayed(&r->kept, q.text))
		return;
	std::vector<std::string> words = r->fixed;
	std::vector<std::string> more = splitwords({q.text});
	words.insert(words.end(), more.begin(), more.end());
	std::string why;
	keepstart();
	int st = r->fn(*r->rq, *r->ft, *r->ct, words, &why);
	keepend(&r->kept, q.text, st == 0);
	if (st != 0 && !why.empty()) {
		if (r->rq->terse)
			out("\n");
		complain(where, why);
	}
	if (st != 0)
		r->missed++;
}

int eachquestion(const request &rq, askfn *fn)
{
	std::vector<std::string> args(rq.inputs.begin(), rq.inputs.end());
	bool fromstdin = !args.empty() && args.back() == "-";
	if (fromstdin)
		args.pop_back();
	const filltables *ft = filltablesfor();
	const conductortables *ct = ft != nullptr ? conductortablesfor() : nullptr;
	std::string why;
	if (!fromstdin) {
		why.clear();
		if (ft == nullptr || ct == nullptr)
			return 1;
		int st = fn(rq, *ft, *ct, splitwords(args), &why);
		if (st == 2)
			return misuse(why);
		if (st != 0 && !why.empty()) {
			if (rq.terse)
				out("\n"); // one line a question, answered or not
			complain("", why);
		}
		return st;
	}
	if (ft == nullptr || ct == nullptr)
		return 1;
	fillrun run{&rq, fn, ft, ct, splitwords(args), 0, {}};
	request lines = rq;
	lines.queries.clear();
	lines.fromstdin = true;
	eachinput(lines, answerline, &run);
	return run.missed > 0 ? 1 : 0;
}

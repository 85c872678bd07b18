// fill.cpp: the fill tables once a run, the words of a question classed, and the run of
// questions that conduit and box share.
#include "gage/fill.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/wordtable.h"
#include "gage/conductor.h"
#include "gage/output.h"

constexpr std::size_t LINEWHERE = 32; // "stdin:N: " for any line number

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
	std::vector<std::string> fixed = splitwords(args);
	int status = 0;
	char *line = nullptr;
	std::size_t cap = 0;
	long n = 0;
	char where[LINEWHERE];
	std::vector<std::string> words;
	while (std::ferror(stdout) == 0 && getline(&line, &cap, stdin) >= 0) {
		std::snprintf(where, sizeof where, "stdin:%ld: ", ++n);
		words = fixed;
		std::vector<std::string> more = splitwords({line});
		words.insert(words.end(), more.begin(), more.end());
		why.clear();
		int st = fn(rq, *ft, *ct, words, &why);
		if (st != 0 && !why.empty()) {
			if (rq.terse)
				out("\n");
			complain(where, why);
		}
		if (st != 0)
			status = 1;
	}
	std::free(line);
	return status;
}

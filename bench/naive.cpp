// naive.cpp: the naive floor of a bulk command: each line read with fgets, read as a number
// with strtod and answered with one printf of it to four places, as the plainest program
// answering a line would. bulk.sh times it on the same inputs as gage, so the cost of
// reading and writing lines through stdio is not charged to gage.
#include <cstdio>
#include <cstdlib>
#include <cstring>

constexpr int LINE = 256; // longer than any line of the bench's inputs

int main()
{
	char line[LINE];
	while (std::fgets(line, sizeof line, stdin) != nullptr) {
		line[std::strcspn(line, "\n")] = '\0';
		std::printf("ANSWER %s = %.4f in\n", line, std::strtod(line, nullptr));
	}
	return std::fflush(stdout) != 0 ? 1 : 0;
}

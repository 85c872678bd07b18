// floor.cpp: the cheapest C++ program that answers on standard output: one line, exit 0.
// The whole-run bench times gage against it, so process start-up is not charged to gage.
#include <cstdio>

int main()
{
	std::puts("TORVANEL");
	return std::fflush(stdout) != 0 ? 1 : 0;
}

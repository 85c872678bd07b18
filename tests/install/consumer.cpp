// consumer.cpp: a program of another project using the installed value dialogue: a value
// printed with separators, one in engineering notation, and a prompted one read back.
#include <dialogue/dialogue.h>

int main()
{
	double width = 1234567.5;
	double tiny = 0.00012;
	double thickness = 0;
	vpr("Width", &width, "lf\n");
	vpr("", &tiny, "le\n");
	vin("Thickness", &thickness, "lf", 0.1, "in");
	vpr("Read", &thickness, "lf\n");
	return 0;
}

// drop, the voltage lost over a run of a conductor: 2 L I R, or sqrt(3) L I R three phase,
// from the code's DC resistance at 75 C. sample: gage drop 12awg 20A 100ft
//   VOLTAGE DROP OF WIRE GAGE 12, 20 A over 100 ft (single phase, copper, 75 C) = 7.920 V, 6.600 %
//   of 120 V
#include <string>

#include "gage/commands.h"
#include "gage/conductor.h"
#include "gage/output.h"
#include "text/echo.h"

int dropcmd(const request &rq)
{
	std::vector<std::string> ops = conductorwords(rq.inputs, true);
	if (ops.size() < 3)
		return misuse("drop needs a conductor, a current and a length (as gage drop 12 20A "
		              "100ft)");
	if (ops.size() > 3)
		return misuse("unexpected argument: " + echoed(ops[3]));
	query q;
	exact amps, feet;
	std::string why, number, run;
	if (!conductortext(ops[0], &q, &why) ||
	    !parsecurrent(ops[1].c_str(), &amps, &number, &why) ||
	    !parserun(ops[2].c_str(), &feet, &run, &why))
		return misuse(why);
	const conductortables *t = conductortablesfor();
	if (t == nullptr)
		return 1;
	metal m = runmetal(rq);
	int i = conductorfor(*t, q, rq.solid, false, m, &why);
	if (i < 0) {
		complain("", why);
		return 1;
	}
	const conductor &c = t->rows[static_cast<std::size_t>(i)];
	if (rq.solid && !c.solid)
		complain("", "warning: --solid: the table has no solid " + conductorname(c, true) +
		                     "; the figures are the stranded conductor's");
	rcolumn col = rcolumnof(rq, m);
	std::string temp, voltstext;
	exact celsius, r;
	bool warm = conductortemp(rq, &temp, &celsius);
	if (!ohmkft(c, col, warm ? &celsius : nullptr, &r)) {
		complain("", "\"" + q.text + "\": no resistance for " + conductorname(c, true) +
		                     " in the conductor table");
		return 1;
	}
	exact volts = circuitvolts(rq, &voltstext);
	exact v = dropvolts(r, amps, feet, rq.phasen);
	if (rq.terse) {
		out(sigtext(v, FIGSIG) + "\n");
		return 0;
	}
	exact pct = mul(quot(v, volts), constant("100"));
	out("VOLTAGE DROP OF WIRE " + std::string(c.kcmil ? "" : "GAGE ") +
	    conductorname(c, false) + ", " + number + " A over " + run + " (" +
	    (rq.phasen == 3 ? "three phase" : "single phase") + ", " + rwords(col, true) +
	    (c.solid ? ", solid" : "") + ", " + temp + " C) = " + sigtext(v, FIGSIG) + " V, " +
	    sigtext(pct, FIGSIG) + " % of " + voltstext + " V\n");
	return 0;
}

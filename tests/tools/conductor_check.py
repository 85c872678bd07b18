#!/usr/bin/env python3
# conductor_check.py: amps, drop and circuit of the built gage against the same answers
# worked out apart from the program, straight from the reference tables (conductors.tsv,
# ampacity.tsv, small-conductor-limits.tsv, ambient-correction.tsv): Python's fractions for
# every rational step, sqrt(3) from decimal at 80 digits, rounded once (4 significant
# figures half up; ampacities down to one decimal). The rules of circuit are written here
# again from their statement, not from the program's code.
# usage: conductor_check.py GAGE REFDIR   exit 0 all agree, 1 a difference, 77 skipped
import os
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction as F

getcontext().prec = 80
SQRT3 = Decimal(3).sqrt()
ALPHA = {"cu": F("0.00323"), "al": F("0.00330")}
FOOT = F("0.3048")  # m
RATINGS = [60, 75, 90]


def table(refdir, name):
    with open(os.path.join(refdir, name)) as f:
        lines = f.read().rstrip("\n").split("\n")
    head = lines[0].split("\t")
    return [dict(zip(head, line.split("\t"))) for line in lines[1:]]


def sig4(x):
    """x (a Fraction or Decimal) to 4 significant figures, half up, as a plain decimal."""
    d = x if isinstance(x, Decimal) else Decimal(x.numerator) / Decimal(x.denominator)
    e = d.adjusted() - 3
    q = d.quantize(Decimal(1).scaleb(e), rounding=ROUND_HALF_UP)
    if q.adjusted() - 3 != e:  # 9999.5 -> 10000
        q = d.quantize(Decimal(1).scaleb(e + 1), rounding=ROUND_HALF_UP)
    return format(q, "f")


def dec(f):
    return Decimal(f.numerator) / Decimal(f.denominator)


class Tables:
    def __init__(self, refdir):
        rows = table(refdir, "conductors.tsv")
        kcmil = False
        self.sizes = []  # stranded rows in order: (size, is kcmil)
        self.r = {}      # (size, solid) -> {"cu": R, "coated": R, "al": R}
        for r in rows:
            self.r[(r["size"], r["stranding"] == "solid")] = {
                "cu": F(r["r75_cu_uncoated"]), "coated": F(r["r75_cu_coated"]),
                "al": F(r["r75_al"])}
            if r["stranding"] == "stranded":
                self.sizes.append((r["size"], kcmil))
            if r["size"] == "4/0":
                kcmil = True  # the sizes after 4/0 are in kcmil
        self.kcmil = dict(self.sizes)
        self.amps = {}
        self.provisional = set()
        for r in table(refdir, "ampacity.tsv"):
            for m in ("cu", "al"):
                self.amps[(r["size"], m)] = [int(r[m + str(t)]) if r[m + str(t)] else None
                                             for t in RATINGS]
            if "PROVISIONAL" in r["note"]:
                self.provisional.add(r["size"])
        self.limit = {}
        for r in table(refdir, "small-conductor-limits.tsv"):
            m = "cu" if r["material"] == "copper" else "al"
            self.limit[(r["size"], m)] = int(r["max_ocpd_a"])
        self.bands = []
        for r in table(refdir, "ambient-correction.tsv"):
            band = r["ambient_c"]
            lo, hi = (-1000, int(band.split()[0])) if "or less" in band else \
                map(int, band.split("-"))
            self.bands.append((lo, hi, [F(r[k]) if r[k] else None for k in ("f60", "f75", "f90")]))

    def factor(self, ambient, i):
        if ambient is None:
            return F(1)
        for lo, hi, f in self.bands:
            if lo <= ambient <= hi:
                return f[i]
        return None

    def name(self, size, awg=True):
        if self.kcmil[size]:
            return size + " kcmil"
        return size + " AWG" if awg else size

    def readback(self, size):
        return size + "kcmil" if self.kcmil[size] else size


def ampstext(a, f):
    if f == 1:
        return str(a)
    tenths = (a * f * 10).numerator // (a * f * 10).denominator  # down
    return "%d.%d" % (tenths // 10, tenths % 10)


def resistance(t, size, metal, coated, solid, temp):
    row = t.r.get((size, True)) if solid else None
    used_solid = row is not None
    row = row or t.r[(size, False)]
    col = "al" if metal == "al" else ("coated" if coated else "cu")
    r = row[col]
    if temp is not None:
        r = r * (1 + ALPHA["al" if metal == "al" else "cu"] * (F(temp) - 75))
    return r, used_solid


def volts_lost(r, amps, feet, phase):
    v = F(2) * feet * amps * r / 1000
    if phase == 3:
        return dec(feet * amps * r / 1000) * SQRT3
    return dec(v)


def feet_of(length):
    n, unit = (length[:-2], "ft") if length.endswith("ft") else (length[:-1], "m")
    return (F(n) if unit == "ft" else F(n) / FOOT), n + " " + unit


def want_drop(t, size, amps, length, o):
    metal = "al" if o.get("material") == "aluminium" else "cu"
    r, solid = resistance(t, size, metal, o.get("coated"), o.get("solid"), o.get("temp"))
    feet, shown = feet_of(length)
    phase = o.get("phase", 1)
    volts = o.get("volts", "208" if phase == 3 else "120")
    v = volts_lost(r, F(amps), feet, phase)
    pct = v / Decimal(volts) * 100
    words = "aluminium" if metal == "al" else ("coated copper" if o.get("coated") else "copper")
    name = ("WIRE " if t.kcmil[size] else "WIRE GAGE ") + t.name(size, False)
    return "VOLTAGE DROP OF %s, %s A over %s (%s, %s%s, %s C) = %s V, %s %% of %s V\n" % (
        name, amps, shown, "three phase" if phase == 3 else "single phase", words,
        ", solid" if solid else "", o.get("temp", "75"), sig4(v), sig4(pct), volts)


def want_drop_err(t, size, o):
    """--solid where the table has no solid conductor of the size: said on stderr."""
    if not o.get("solid") or t.r.get((size, True)) is not None:
        return ""
    return ("gage: warning: --solid: the table has no solid %s; the figures are the "
            "stranded conductor's\n" % t.name(size, True))


def want_amps(t, size, o, terse):
    metal = "al" if o.get("material") == "aluminium" else "cu"
    cols = t.amps[(size, metal)]
    ambient = o.get("ambient")
    rating = o.get("rating")
    parts = []
    for i, a in enumerate(cols):
        if a is None or (rating is not None and RATINGS[i] != rating):
            continue
        f = t.factor(ambient, i)
        parts.append(("-" if f is None else ampstext(a, f) + " A") + " at %d C" % RATINGS[i])
    limit = t.limit.get((size, metal))
    if terse:
        if rating is not None:
            i = RATINGS.index(rating)
        elif cols[0] is None and cols[1] is None:
            i = 2
        else:
            i = 0 if not t.kcmil[size] and "/" not in size else 1
        f = t.factor(ambient, i)
        value = cols[i] * f
        return str(limit) if limit is not None and limit < value else ampstext(cols[i], f)
    basis = ("aluminium" if metal == "al" else "copper") + \
        (", %d C ambient" % ambient if ambient is not None else "")
    return "AMPACITY OF %s (%s) = %s%s%s\n" % (
        ("WIRE " if t.kcmil[size] else "WIRE GAGE ") + t.name(size, False), basis,
        ", ".join(parts), " (provisional)" if size in t.provisional else "",
        "; protection at most %d A" % limit if limit is not None else "")


def want_circuit(t, amps, length, o):
    metal = "al" if o.get("material") == "aluminium" else "cu"
    current = F(amps)
    carry = current * F(5, 4) if o.get("continuous") else current
    feet, shown = feet_of(length)
    phase = o.get("phase", 1)
    volts = o.get("volts", "208" if phase == 3 else "120")
    limit = F(o.get("drop", "3"))
    ambient, rating = o.get("ambient"), o.get("rating")
    # branch-circuit conductors: every size with a 60 C ampacity in the metal
    sizes = [s for s, _ in t.sizes if (s, metal) in t.amps and t.amps[(s, metal)][0] is not None]

    def rating_of(size):
        if rating is not None:
            return RATINGS.index(rating)
        small_awg = not t.kcmil[size] and "/" not in size  # 14 to 1 AWG
        return 0 if carry <= 100 or small_awg else 1

    def carries(size):
        i = rating_of(size)
        a, f = t.amps[(size, metal)][i], t.factor(ambient, i)
        if a is None or f is None or a * f < carry:
            return None
        lim = t.limit.get((size, metal))
        if lim is not None and lim < carry:
            return None
        text = ampstext(a, f) + " A" + (", provisional" if size in t.provisional else "")
        return text + ("; protection at most %d A" % lim if lim is not None and lim < a * f else "")

    def within(size):
        r, _ = resistance(t, size, metal, o.get("coated"), o.get("solid"), o.get("temp"))
        v = volts_lost(r, current, feet, phase)
        pct = v / Decimal(volts) * 100
        return pct <= dec(limit), "%s V, %s %%" % (sig4(v), sig4(pct))

    byamps = next(((s, carries(s)) for s in sizes if carries(s)), None)
    bydrop = next(((s, within(s)[1]) for s in sizes if within(s)[0]), None)
    use = next((s for s in sizes if carries(s) and within(s)[0]), None)
    carrytext = format(dec(carry).normalize(), "f") + " A"
    none = "\n" if o.get("terse") else ""  # -t keeps a line for a question not answered
    if byamps is None:
        return none, "gage: no single conductor up to %s carries %s at %d C%s; use parallel " \
            "conductors\n" % (t.name(sizes[-1]), carrytext, RATINGS[rating_of(sizes[-1])],
                              " in %d C ambient" % ambient if ambient is not None else ""), 1
    if use is None:
        return none, "gage: no single conductor up to %s keeps %s A over %s within %s %% of " \
            "%s V; use parallel conductors\n" % (t.name(sizes[-1]), amps, shown,
                                                 o.get("drop", "3"), volts), 1
    if o.get("terse"):
        return t.readback(use) + "\n", "", 0
    terminals = "%d C terminals" % rating if rating is not None else \
        "60 C terminals" if carry <= 100 else "75 C terminals (60 C for 1 AWG and smaller)"
    words = "aluminium" if metal == "al" else ("coated copper" if o.get("coated") else "copper")
    head = "CIRCUIT %s A%s, %s one way, %s V %s, %s, %s, at most %s %% drop" % (
        amps, " continuous (125 %%: %s)" % carrytext if o.get("continuous") else "", shown,
        volts, "three phase" if phase == 3 else "single phase", words, terminals,
        o.get("drop", "3"))
    if ambient is not None:
        head += ", %d C ambient" % ambient
    if o.get("solid"):
        head += ", solid up to 8 AWG"
    if o.get("temp") is not None:
        head += ", conductor at %s C" % o["temp"]
    return ("%s\n  by ampacity       %s (%s)\n  by voltage drop   %s (%s)\n  use               %s\n"
            % (head, t.name(byamps[0]), byamps[1], t.name(bydrop[0]), bydrop[1], t.name(use)),
            "", 0)


def argv_of(o):
    a = []
    for k in ("material", "ambient", "rating", "phase", "volts", "drop", "temp"):
        if o.get(k) is not None:
            a += ["--" + k, str(o[k])]
    for k in ("coated", "solid", "continuous"):
        if o.get(k):
            a.append("--" + k)
    return a + (["-t"] if o.get("terse") else [])


def main():
    if len(sys.argv) != 3:
        print("usage: conductor_check.py GAGE REFDIR")
        return 1
    gage, refdir = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not os.path.isdir(refdir):
        if os.environ.get("CI"):
            print("FAIL: reference tables missing at %s (CI is set)" % refdir)
            return 1
        print("SKIPPED: reference tables not found at %s" % refdir)
        return 77
    t = Tables(refdir)
    cases = []  # argv, stdout, stderr, status
    drops = [{}, {"phase": 3}, {"material": "aluminium"}, {"coated": True, "temp": "90"},
             {"solid": True}, {"volts": "240", "temp": "-20", "phase": 3},
             {"material": "aluminium", "solid": True, "temp": "150"}]
    currents, lengths = ["20", "7.5", "400", "1"], ["100ft", "30m", "1000ft", "2ft"]
    for k, (size, _) in enumerate(t.sizes):
        for j, o in enumerate(drops):
            amps, length = currents[(k + j) % 4], lengths[(k + 2 * j) % 4]
            name = t.readback(size)
            cases.append((["drop", name, amps + "A", length] + argv_of(o),
                          want_drop(t, size, amps, length, o), want_drop_err(t, size, o), 0))
    ampsopts = [{}, {"ambient": 40}, {"material": "aluminium"}, {"ambient": 25, "rating": 75},
                {"ambient": -10}, {"ambient": 50, "rating": 90}]
    for o in ampsopts:
        metal = "al" if o.get("material") == "aluminium" else "cu"
        sizes = [s for s, _ in t.sizes if (s, metal) in t.amps and
                 any(a is not None for a in t.amps[(s, metal)]) and
                 (o.get("rating") is None or t.amps[(s, metal)][RATINGS.index(o["rating"])])]
        names = [t.readback(s) for s in sizes]
        cases.append((["amps"] + names + argv_of(o),
                      "".join(want_amps(t, s, o, False) for s in sizes), "", 0))
        cases.append((["-t", "amps"] + names + argv_of(o),
                      "".join(want_amps(t, s, o, True) + "\n" for s in sizes), "", 0))
    circuits = [{}, {"material": "aluminium"}, {"continuous": True}, {"ambient": 40},
                {"ambient": 20, "rating": 75}, {"phase": 3, "volts": "480", "drop": "2"},
                {"solid": True, "coated": True, "temp": "60"}, {"ambient": 60},
                {"terse": True, "material": "aluminium", "continuous": True}]
    for amps in ["1", "15", "16", "20", "25", "30.5", "55", "99", "100", "101", "150", "230",
                 "400", "545", "600", "900"]:
        for length in ["10ft", "100ft", "250ft", "60m", "1500ft"]:
            for o in circuits:
                out, err, status = want_circuit(t, amps, length, o)
                cases.append((["circuit", amps + "A", length] + argv_of(o), out, err, status))
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for argv, out, err, status in cases:
            p = subprocess.run([gage] + argv, cwd=work, capture_output=True, text=True)
            if (p.stdout, p.stderr, p.returncode) != (out, err, status):
                failures += 1
                if failures <= 10:
                    print("FAIL: gage %s\n  wanted %r %r %d\n  got    %r %r %d" % (
                        " ".join(argv), out, err, status, p.stdout, p.stderr, p.returncode))
    print("conductor check: %d runs, %d differences" % (len(cases), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

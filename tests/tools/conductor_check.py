#!/usr/bin/env python3
# conductor_check.py: amps, drop, circuit and ground of the built gage against the same
# answers worked out apart from the program, straight from the reference tables
# (conductors.tsv, ampacity.tsv, small-conductor-limits.tsv, ambient-correction.tsv,
# insulation-ratings.tsv, adjustment-factors.tsv, egc.tsv, ocpd-ratings.tsv): Python's
# fractions for every rational step, sqrt(3) from decimal at 80 digits, rounded once (4
# significant figures half up; ampacities down to one decimal). The code's rules (rules.md:
# the derating method, the terminals, the four checks of a circuit, the breaker, the ground
# wire and its increase) are written here again from their statement, not from the
# program's code.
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
        lines = [l for l in f.read().rstrip("\n").split("\n") if not l.startswith("#")]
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
        self.bands, self.fbands = [], []
        for r in table(refdir, "ambient-correction.tsv"):
            band = r["ambient_c"]
            lo, hi = (-1000, int(band.split()[0])) if "or less" in band else \
                map(int, band.split("-"))
            self.bands.append((lo, hi, [F(r[k]) if r[k] else None for k in ("f60", "f75", "f90")]))
            fb = r["ambient_f"]
            flo, fhi = (-1000, int(fb.split()[0])) if "or less" in fb else map(int, fb.split("-"))
            self.fbands.append((flo, fhi, self.bands[-1][2]))
        self.cmil = {r["size"]: F(r["cmil"]) for r in rows if r["stranding"] == "stranded"}
        self.ratings = {r["type"]: int(r["rating_c_wet"] or r["rating_c"]) for r in
                        table(refdir, "insulation-ratings.tsv")}
        self.dryratings = {r["type"]: int(r["rating_c"]) for r in
                           table(refdir, "insulation-ratings.tsv")}
        self.adjust = [(int(r["conductors_min"]), int(r["conductors_max"] or 10**6), F(r["factor"]))
                       for r in table(refdir, "adjustment-factors.tsv")]
        self.egc = [(int(r["rating_a"]), r["copper"], r["aluminium"],
                     "disputed" in r["status"]) for r in table(refdir, "egc.tsv")]
        self.ocpd = [int(r["rating_a"]) for r in table(refdir, "ocpd-ratings.tsv")]

    def ffactor(self, fahrenheit, i):
        for lo, hi, f in self.fbands:
            if lo <= fahrenheit <= hi:
                return f[i]
        return None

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
    if v >= Decimal(volts):
        # the whole supply or more lost on the way: no answer, and why
        return "", "gage: %s cannot serve %s A over %s at %s V: the drop, %s V, would be " \
            "%s %% of the supply\n" % (t.name(size, True), amps, shown, volts, sig4(v),
                                       sig4(pct)), 1
    return "VOLTAGE DROP OF %s, %s A over %s (%s, %s%s, %s C) = %s V, %s %% of %s V\n" % (
        name, amps, shown, "three phase" if phase == 3 else "single phase", words,
        ", solid" if solid else "", o.get("temp", "75"), sig4(v), sig4(pct), volts), "", 0


def want_drop_err(t, size, o):
    """--solid where the table has no solid conductor of the size: said on stderr."""
    if not o.get("solid") or t.r.get((size, True)) is not None:
        return ""
    return ("gage: warning: --solid: the table has no solid %s; the figures are the "
            "stranded conductor's\n" % t.name(size, True))


def with_warning(answer, warning):
    """An answer (stdout, stderr, status) with a warning said before anything else."""
    out, err, status = answer
    return out, warning + err, status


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


# The insulation types as typed, and the row of the rating table each is rated by (THHW as
# THW and XHH as XHHW-2, as Chapter 9 Table 5 names them; NM is NM-B).
RATEDAS = {"THHW": "THW", "XHH": "XHHW-2", "NM": "NM-B"}
NAMES = {"NM": "NM-B"}


def conditioned(o):
    return any(o.get(k) is not None and o.get(k) is not False
               for k in ("insulation", "conductors", "ambient", "nipple", "dry"))


def down(x):
    """x rounded down to one decimal, as text."""
    tenths = (x * 10).numerator // (x * 10).denominator
    return "%d.%d" % (tenths // 10, tenths % 10)


def derate(t, size, metal, o, terminal):
    """The code's method (310.15, 110.14(C), 334.80): a dict of the figures, or an error."""
    ins = o.get("insulation", "THHN").upper()
    rated = RATEDAS.get(ins, ins)
    cols = t.amps[(size, metal)]
    only90 = cols[0] is None and cols[1] is None
    c = t.dryratings[rated] if o.get("dry") else t.ratings[rated]
    col = 2 if only90 else RATINGS.index(c)
    amb = o.get("ambient")
    if amb is None:
        fa = F(1)
    elif isinstance(amb, str) and amb.endswith("F"):
        fa = t.ffactor(int(amb[:-1]), col)
    else:
        fa = t.factor(int(amb), col)
    if fa is None:
        return {"error": "no ambient factor for %s (%d C) at %s ambient: the table leaves it "
                "empty (the insulation's rating is exceeded)" % (
                    NAMES.get(ins, ins), RATINGS[col], ambtext(amb))}
    n = o.get("conductors", 3)
    fj = F(1) if o.get("nipple") else next(f for lo, hi, f in t.adjust if lo <= n <= hi)
    if only90:
        term = 2
    else:
        term = terminal
        term = min(term, col)
        if rated == "NM-B":
            term = 0
    base, termamps = cols[col], cols[term]
    derated = base * fa * fj
    usable = min(derated, F(termamps))
    dtext = str(base) if fa == 1 and fj == 1 else down(derated)
    utext = str(termamps) if termamps <= derated else dtext
    bracket = "derated %s A: %d A at %d C" % (dtext, base, RATINGS[col])
    if fa != 1:
        bracket += " x %s" % format(dec(fa), ".2f")
    if fj != 1:
        bracket += " x %s" % format(dec(fj), ".2f")
    if not only90:
        bracket += "; %d A at %d C terminals" % (termamps, RATINGS[term])
    return {"derated": derated, "usable": usable, "utext": utext, "bracket": bracket,
            "termamps": termamps, "col": col, "limit": t.limit.get((size, metal))}


def ambtext(amb):
    if isinstance(amb, str) and amb.endswith("F"):
        return amb[:-1] + " F"
    return "%s C" % amb


def basis_of(o, words):
    ins = o.get("insulation", "THHN").upper()
    s = words + " " + NAMES.get(ins, ins)
    if o.get("conductors") is not None:
        s += ", %d current-carrying conductor%s" % (o["conductors"],
                                                    "" if o["conductors"] == 1 else "s")
    if o.get("nipple"):
        s += ", a nipple of 24 in or less"
    if o.get("dry"):
        s += ", dry or damp location"
    if o.get("ambient") is not None:
        s += ", %s ambient" % ambtext(o["ambient"])
    return s


def small_awg(t, size):
    return not t.kcmil[size] and "/" not in size  # 14 to 1 AWG


def want_derated(t, size, o, terse):
    metal = "al" if o.get("material") == "aluminium" else "cu"
    rating = o.get("rating")
    term = RATINGS.index(rating) if rating is not None else (0 if small_awg(t, size) else 1)
    d = derate(t, size, metal, o, term)
    if "error" in d:
        return None, 'gage: "%s": %s\n' % (t.readback(size), d["error"])
    lim = d["limit"]
    if terse:
        return (str(lim) if lim is not None and lim < d["usable"] else d["utext"]) + "\n", ""
    return "AMPACITY OF %s (%s) = %s A (%s)%s%s\n" % (
        ("WIRE " if t.kcmil[size] else "WIRE GAGE ") + t.name(size, False),
        basis_of(o, "aluminium" if metal == "al" else "copper"), d["utext"], d["bracket"],
        " (provisional)" if size in t.provisional else "",
        "; protection at most %d A" % lim if lim is not None else ""), ""


def egc_row(t, amps):
    return next((r for r in t.egc if r[0] >= amps), None)


def want_ground(t, amps, metal, terse):
    row = egc_row(t, F(amps))
    if row is None:
        return "\n" if terse else "", "gage: no ground wire for %s A: the ground-wire table " \
            "ends at %d A\n" % (amps, t.egc[-1][0]), 1
    size = row[1] if metal == "cu" else row[2]
    kc = size.isdigit() and int(size) > 40
    if terse:
        return size + ("kcmil" if kc else "") + "\n", "", 0
    s = "GROUND FOR %s A (%s) = %s" % (amps, "copper" if metal == "cu" else "aluminium",
                                        size + (" kcmil" if kc else " AWG"))
    if F(amps) != row[0]:
        s += " (the table's row for %d A)" % row[0]
    if metal == "al" and row[3]:
        s += " (disputed: 1200 or 1250 kcmil)"
    return s + "\n", "", 0


def want_circuit(t, amps, length, o):
    """circuit by the code's rules: the four checks, the breaker and the ground wire."""
    metal = "al" if o.get("material") == "aluminium" else "cu"
    current = F(amps)
    carry = current * F(5, 4) if o.get("continuous") else current
    feet, shown = feet_of(length)
    phase = o.get("phase", 1)
    volts = o.get("volts", "208" if phase == 3 else "120")
    limit = F(o.get("drop", "3"))
    rating = o.get("rating")
    none = "\n" if o.get("terse") else ""
    breaker = next((r for r in t.ocpd if r >= carry), None)
    carrytext = format(dec(carry).normalize(), "f") + " A"
    if breaker is None:
        return none, "gage: no standard breaker rating at or above %s: the ratings end at " \
            "%d A\n" % (carrytext, t.ocpd[-1]), 1
    sizes = [s for s, _ in t.sizes if (s, metal) in t.amps and t.amps[(s, metal)][0] is not None]

    def terminal(size):
        if rating is not None:
            return RATINGS.index(rating)
        return 0 if breaker <= 100 or small_awg(t, size) else 1

    def check(size):
        d = derate(t, size, metal, o, terminal(size))
        if "error" in d:
            return d
        lim, u = d["limit"], d["usable"]
        ok = d["termamps"] >= carry and d["derated"] >= current and \
            (lim is None or lim >= breaker)
        nexthigher = next((r for r in t.ocpd if r > u), None)
        ok = ok and (u >= breaker or (breaker <= 800 and u not in t.ocpd and
                                      nexthigher == breaker))
        d["ok"] = ok
        return d

    def within(size):
        r, _ = resistance(t, size, metal, o.get("coated"), o.get("solid"), o.get("temp"))
        v = volts_lost(r, current, feet, phase)
        pct = v / Decimal(volts) * 100
        return pct <= dec(limit), "%s V, %s %%" % (sig4(v), sig4(pct))

    checks = {s: check(s) for s in sizes}
    if "error" in checks[sizes[0]]:
        return none, "gage: %s\n" % checks[sizes[0]]["error"], 1
    byamps = next((s for s in sizes if checks[s]["ok"]), None)
    bydrop = next((s for s in sizes if within(s)[0]), None)
    use = next((s for s in sizes if checks[s]["ok"] and within(s)[0]), None)
    amb = o.get("ambient")
    if byamps is None:
        last = sizes[-1]
        d = derate(t, last, metal, o, terminal(last))
        term = 2 if d["col"] == 2 and t.amps[(last, metal)][0] is None else \
            min(terminal(last), d["col"])
        if o.get("insulation", "").upper() in ("NM", "NM-B"):
            term = 0
        return none, "gage: no single conductor up to %s carries %s at %d C%s; use parallel " \
            "conductors\n" % (t.name(last), carrytext, RATINGS[term],
                              " in %s ambient" % ambtext(amb) if amb is not None else ""), 1
    if use is None:
        return none, "gage: no single conductor up to %s keeps %s A over %s within %s %% of " \
            "%s V; use parallel conductors\n" % (t.name(sizes[-1]), amps, shown,
                                                 o.get("drop", "3"), volts), 1
    # the ground wire (250.122): the table's for the breaker, increased in proportion to the
    # circular mils when the conductor used is larger than by ampacity, at most the conductor
    row = egc_row(t, breaker)
    egc = row[1] if metal == "cu" else row[2]
    ground, upsized, capped, area = egc, t.cmil[use] > t.cmil[byamps], False, None
    if upsized:
        area = t.cmil[egc] * t.cmil[use] / t.cmil[byamps]
        ground = next(s for s, _ in t.sizes if t.cmil[s] >= area)
    if t.cmil[ground] > t.cmil[use]:
        ground, capped = use, True
    if o.get("terse"):
        return "%s %d %s\n" % (t.readback(use), breaker, t.readback(ground)), "", 0
    ins = o.get("insulation", "THHN").upper()
    top = RATINGS.index(t.dryratings[RATEDAS.get(ins, ins)] if o.get("dry")
                        else t.ratings[RATEDAS.get(ins, ins)])
    if RATEDAS.get(ins, ins) == "NM-B":
        top = 0
    terminals = "%d C terminals" % RATINGS[min(RATINGS.index(rating), top)] \
        if rating is not None else "60 C terminals" if breaker <= 100 or top == 0 else \
        "75 C terminals (60 C for 1 AWG and smaller)"
    words = "aluminium" if metal == "al" else ("coated copper" if o.get("coated") else "copper")
    head = "CIRCUIT %s A%s, %s one way, %s V %s, %s, %s, at most %s %% drop" % (
        amps, " continuous (125 %%: %s)" % carrytext if o.get("continuous") else "", shown,
        volts, "three phase" if phase == 3 else "single phase", basis_of(o, words), terminals,
        o.get("drop", "3"))
    if o.get("solid"):
        head += ", solid up to 8 AWG"
    if o.get("temp") is not None:
        head += ", conductor at %s C" % o["temp"]
    d = checks[byamps]
    at = d["utext"] + " A" + (", provisional" if byamps in t.provisional else "")
    if d["limit"] is not None and d["limit"] < d["usable"]:
        at += "; protection at most %d A" % d["limit"]
    g = t.name(ground) + " ("
    if ground != egc or upsized:
        g += t.name(egc) + " "
    g += "for %d A" % breaker
    if upsized:
        whole = -((-area.numerator) // area.denominator)  # up: the least area it needs
        g += ", upsized with the conductors: %s to %d cmil" % (t.cmil[egc], whole)
    if capped:
        g += "; no larger than the circuit conductors"
    g += ")"
    return ("%s\n  by ampacity       %s (%s)\n  by voltage drop   %s (%s)\n  use               %s\n"
            "  breaker           %d A\n  ground            %s\n"
            % (head, t.name(byamps), at, t.name(bydrop), within(bydrop)[1], t.name(use),
               breaker, g), "", 0)


def argv_of(o):
    a = []
    for k in ("material", "ambient", "rating", "phase", "volts", "drop", "temp", "insulation",
              "conductors"):
        if o.get(k) is not None:
            a += ["--" + k, str(o[k])]
    for k in ("coated", "solid", "continuous", "nipple", "dry"):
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
                          *with_warning(want_drop(t, size, amps, length, o),
                                        want_drop_err(t, size, o))))
    ampsopts = [{}, {"material": "aluminium"}, {"rating": 75}, {"ambient": 40},
                {"ambient": 25, "rating": 75}, {"ambient": -10}, {"ambient": 50, "rating": 90},
                {"insulation": "tw"}, {"insulation": "thw", "conductors": 9, "ambient": "104F"},
                {"insulation": "nm", "conductors": 4}, {"insulation": "xhhw"},
                {"insulation": "xhhw", "dry": True, "conductors": 21},
                {"insulation": "use-2", "nipple": True, "conductors": 12,
                 "material": "aluminium"},
                {"conductors": 41, "ambient": "140F"}, {"insulation": "thhw", "ambient": 55},
                {"insulation": "uf", "ambient": 56}, {"insulation": "xhh", "ambient": "86F"},
                {"insulation": "rhw", "rating": 90, "conductors": 7}]
    for o in ampsopts:
        metal = "al" if o.get("material") == "aluminium" else "cu"
        sizes = [s for s, _ in t.sizes if (s, metal) in t.amps and
                 any(a is not None for a in t.amps[(s, metal)]) and
                 (conditioned(o) or o.get("rating") is None or
                  t.amps[(s, metal)][RATINGS.index(o["rating"])])]
        names = [t.readback(s) for s in sizes]
        for terse in (False, True):
            if conditioned(o):
                got = [want_derated(t, s, o, terse) for s in sizes]
                out = "".join(g[0] if g[0] is not None else ("\n" if terse else "")
                              for g in got)
                err = "".join(g[1] for g in got)
                status = 1 if err else 0
            else:
                out = "".join(want_amps(t, s, o, terse) + ("\n" if terse else "")
                              for s in sizes)
                err, status = "", 0
            cases.append(((["-t"] if terse else []) + ["amps"] + names + argv_of(o), out, err,
                          status))
    circuits = [{}, {"material": "aluminium"}, {"continuous": True}, {"ambient": 40},
                {"ambient": 20, "rating": 75}, {"phase": 3, "volts": "480", "drop": "2"},
                {"solid": True, "coated": True, "temp": "60"}, {"ambient": 60},
                {"terse": True, "material": "aluminium", "continuous": True},
                {"conductors": 9, "insulation": "thw"}, {"insulation": "tw", "ambient": "113F"},
                {"insulation": "nm", "conductors": 5, "terse": True},
                {"material": "aluminium", "insulation": "xhhw", "dry": True, "conductors": 12},
                {"nipple": True, "conductors": 30, "continuous": True, "rating": 90},
                {"insulation": "uf", "ambient": 58}]
    for amps in ["1", "15", "16", "20", "25", "30.5", "39", "55", "57", "99", "100", "101",
                 "150", "230", "400", "545", "600", "900", "7000"]:
        for length in ["10ft", "100ft", "250ft", "60m", "1500ft"]:
            for o in circuits:
                out, err, status = want_circuit(t, amps, length, o)
                cases.append((["circuit", amps + "A", length] + argv_of(o), out, err, status))
    for metal in ("cu", "al"):
        for amps in ["1", "15", "16", "20", "45", "60", "61", "100", "150.5", "400", "800",
                     "1000", "2500", "4000", "5000", "5500", "6000", "6001", "7000"]:
            for terse in (False, True):
                out, err, status = want_ground(t, amps, metal, terse)
                cases.append(((["-t"] if terse else []) + ["ground", amps + "A"] +
                              (["--material", "aluminium"] if metal == "al" else []),
                              out, err, status))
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

#!/usr/bin/env python3
# fill_check.py: conduit and box of the built gage against the same answers worked out apart
# from the program, straight from the reference tables (raceway-areas.tsv,
# insulated-areas.tsv, fill-percent.tsv, conductors.tsv, box-allowances.tsv,
# box-volumes.tsv): Python's fractions for every sum and quotient, rounded once, half up.
# The counting rules are written here again from their statement (rules.md), not from the
# program's code. Several hundred questions a run, each answer compared whole.
# usage: fill_check.py GAGE REFDIR   exit 0 all agree, 1 a difference, 77 skipped
import os
import random
import subprocess
import sys
import tempfile
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as F

MM2 = F("645.16")
CM3 = F("16.387064")
WORDS = {"EMT": "emt", "ENT": "ent", "FMC": "fmc", "IMC": "imc", "LFMC": "lfmc",
         "LFNC-A": "lfnc-a", "LFNC-B": "lfnc-b", "PVC40": "pvc", "PVC80": "sch80",
         "PVC-A": "pvc-a", "RMC": "rigid"}
TYPES = ["THHN", "THWN", "THWN-2", "XHHW", "XHHW-2", "XHH", "THW", "THW-2", "THHW", "TW",
         "RHH", "RHW", "RHW-2"]
KINDS = [("round/octagonal",), ("square",), ("device",), ("masonry box",),
         ("FS single cover", "FD single cover", "FS multiple cover", "FD multiple cover")]


def table(refdir, name):
    with open(os.path.join(refdir, name)) as f:
        lines = [l for l in f.read().split("\n") if l and not l.startswith("#")]
    head = lines[0].split("\t")
    return [dict(zip(head, line.split("\t"))) for line in lines[1:]]


def fixed(x, places):
    d = Decimal(x.numerator) / Decimal(x.denominator)
    return format(d.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP), "f")


def plain(x):
    """A count of allowances: a plain decimal without trailing zeros."""
    s = fixed(x, 2)
    return s.rstrip("0").rstrip(".") if "." in s else s


def kcmil(size):
    return size.isdigit() and int(size) > 40


def name(size):
    return size + (" kcmil" if kcmil(size) else " AWG")


def typed(size):
    return size + "kcmil" if kcmil(size) else size


class Tables:
    def __init__(self, refdir):
        self.trades = {}
        for r in table(refdir, "raceway-areas.tsv"):
            self.trades.setdefault(r["raceway"], []).append(r)
        self.pct = {}
        for r in table(refdir, "fill-percent.tsv"):
            c = r["condition"]
            key = 1 if c.startswith("1 ") else 2 if c.startswith("2 ") else \
                "nipple" if c.startswith("nipple") else 3
            self.pct[key] = r["percent"]
        self.area = {}  # (type, size) -> area text
        for r in table(refdir, "insulated-areas.tsv"):
            heads = [t.strip() for t in r["insulation"].split("(")[0].split(",")]
            for t in heads:
                self.area[(t, r["size"])] = (r["area_in2"], r["status"] == "disputed")
        self.bare = {}
        for r in table(refdir, "conductors.tsv"):
            self.bare[(r["size"], r["stranding"] == "solid")] = r["area_in2"]
        self.allow = {r["size"]: r["in3"] for r in table(refdir, "box-allowances.tsv")}
        self.boxes = table(refdir, "box-volumes.tsv")


def column(text, width):
    return text + " " * max(0, width - len(text))


def want_conduit(t, race, trade, groups, nipple, mm):
    """groups: (count or None, size, type or 'bare'/'solid bare'); the full answer."""
    def m2(x):
        return fixed(x * MM2, 1) + " mm2"

    def tab(text, mm):
        return m2(F(text)) if mm else text + " in2"

    total, n, names, notes = F(0), 0, [], ""
    for count, size, ty in groups:
        if ty in ("bare", "solid bare"):
            a, disputed = t.bare[(size, ty == "solid bare")], False
        else:
            a, disputed = t.area[(ty, size)]
        c = count or 1
        total += F(a) * c
        n += c
        names.append("%d x %s %s" % (c, name(size), ty))
        if disputed:
            notes += "  " + column("note", 16) + "%s %s: the table's sources differ on its " \
                "area; %s in2 used\n" % (name(size), ty, a)
    rows = t.trades[race]
    col = {1: "pct53_in2", 2: "pct31_in2", 3: "pct40_in2", "nipple": "pct60_in2"}
    if trade is not None and groups[0][0] is None and len(groups) == 1:
        r = rows[trade]
        a = F(t.area[(groups[0][2], groups[0][1])][0]) if groups[0][2] not in (
            "bare", "solid bare") else F(t.bare[(groups[0][1], groups[0][2] == "solid bare")])
        atext = t.area[(groups[0][2], groups[0][1])][0] if groups[0][2] not in (
            "bare", "solid bare") else t.bare[(groups[0][1], groups[0][2] == "solid bare")]

        def count(key):
            q = F(r[col[key]]) / a
            w = q.numerator // q.denominator
            return w + 1 if q - w >= F(8, 10) else w
        if nipple:
            key, most = "nipple", count("nipple")
        else:
            key, most = 3, count(3)
            if most <= 2:
                key = 2
                most = 2 if count(2) >= 2 else None
                if most is None:
                    key = 1
                    most = 1 if count(1) >= 1 else 0
        of = "%s %s" % (name(groups[0][1]), groups[0][2])
        what = "at most %d x %s" % (most, of) if most else "no %s fits" % of
        size = r["metric"] + " (" + r["trade_size"] + ")" if mm else r["trade_size"]
        return "%s %s: %s (%s at %s %%; %s each)\n%s" % (
            size, race, what, tab(r[col[key]], mm), t.pct[key], tab(atext, mm), notes), 0
    key = "nipple" if nipple else min(n, 3)
    sums = (m2(total) + " (" + fixed(total, 4) + " in2)") if mm else \
        (fixed(total, 4) + " in2 (" + m2(total) + ")")
    head = "CONDUIT FILL %s = %s, %d conductor%s, at most %s %%%s\n" % (
        ", ".join(names), sums, n, "" if n == 1 else "s", t.pct[key],
        " (a nipple of 24 in or less)" if nipple else "")

    def size(r):
        return r["metric"] + " (" + r["trade_size"] + ")" if mm else r["trade_size"]
    if trade is not None:
        r = rows[trade]
        full = fixed(total * 100 / F(r["area_in2"]), 1)
        mine = m2(total) if mm else fixed(total, 4) + " in2"
        within = "within" if total <= F(r[col[key]]) else "over"
        return head + "  %s %s: %s of %s, %s %%, %s %s %%\n%s" % (
            size(r), race, mine, tab(r["area_in2"], mm), full, within, t.pct[key], notes), 0
    for r in rows:
        if total <= F(r[col[key]]):
            full = fixed(total * 100 / F(r["area_in2"]), 1) + " % of " + tab(r["area_in2"], mm)
            return head + "  " + column("smallest " + race, 16) + size(r) + (
                ", " + full if mm else " (" + full + ")") + "\n" + notes, 0
    r = rows[-1]
    return head + "  " + column("smallest " + race, 16) + "none holds it (%s, the largest, " \
        "allows %s at %s %%)\n%s" % (size(r), tab(r[col[key]], mm), t.pct[key], notes), 1


def conduit_line(race, trade, groups, t):
    words = [WORDS[race]]
    if trade is not None:
        words.append(t.trades[race][trade]["trade_size"])
    for count, size, ty in groups:
        words.append(("%dx%s" % (count, typed(size))) if count else typed(size))
        words.append(ty.lower())
    return " ".join(words)


def want_box(t, items, box, volume, mm):
    """items: conductor groups (count, size, kind: '', 'loop', 'ground'), and flags."""
    groups, flags, devices = items
    def v3(x):
        return fixed(x, 2) + " in3"

    def c3(x):
        return fixed(x * CM3, 1) + " cm3"
    said, lines = list(flags), []  # as typed: the flags first (box_line)
    largest = max((g[1] for g in groups), key=lambda s: F(t.allow[s]))
    for count, size, kind in groups:
        suffix = "" if not kind else " " + kind + ("" if count == 1 else "s")
        said.append("%d x %s AWG%s" % (count, size, suffix))
    if devices:
        said.append("%d device%s" % (devices, "" if devices == 1 else "s"))
    first = True
    for count, size, kind in groups:
        if kind == "":
            lines.append(("conductors" if first else "", "%d x %s AWG" % (count, size),
                          F(count), size))
            first = False
    first = True
    for count, size, kind in groups:
        if kind == "loop":
            lines.append(("loops" if first else "", "%d x %s AWG" % (count, size),
                          F(2 * count), size))
            first = False
    grounds = [(c, s) for c, s, k in groups if k == "ground"]
    if grounds:
        n = sum(c for c, _ in grounds)
        big = max((s for _, s in grounds), key=lambda s: F(t.allow[s]))
        lines.append(("grounds", ", ".join("%d x %s AWG" % g for g in grounds),
                      F(1) + (F(n - 4, 4) if n > 4 else 0), big))
    elif "grounds" in flags:
        lines.append(("grounds", "", F(1), largest))
    for f, label in (("clamps", "clamps"), ("stud", "studs"), ("hickey", "hickeys")):
        if f in flags:
            lines.append((label, "", F(1), largest))
    if devices:
        lines.append(("devices", str(devices), F(2 * devices), largest))
    need = sum(a * F(t.allow[s]) for _, _, a, s in lines)
    vol = (c3(need) + " (" + v3(need) + ")") if mm else (v3(need) + " (" + c3(need) + ")")
    sizes = set(s for _, _, _, s in lines)
    text = "BOX FILL " + ", ".join(said) + " = "
    if len(sizes) == 1:
        count = sum(a for _, _, a, _ in lines)
        text += "%s allowance%s of %s in3 = " % (plain(count), "" if count == 1 else "s",
                                                  t.allow[lines[0][3]])
    text += vol + "\n"
    for label, what, a, s in lines:
        text += "  " + column(label, 16) + column(what, 21) + plain(a) + " x " + \
            t.allow[s] + " in3\n"

    def boxvol(b):
        return c3(F(b["in3"])) if mm else b["in3"] + " in3"

    def boxname(b):
        return b["type"] if b["type"].startswith("F") else b["type"] + " " + b["trade_size_in"]
    if box is not None or volume is not None:
        room = F(box["in3"]) if box is not None else F(volume)
        where = ("in a " + boxname(box) + " (" + boxvol(box) + ")") if box is not None \
            else "in a box of " + volume + " in3"
        diff = room - need if need <= room else need - room
        amount = c3(diff) if mm else v3(diff)
        return text + "  " + where + (": fits, " + amount + " to spare" if need <= room
                                      else ": too small by " + amount) + "\n", 0
    found = []
    for kind in KINDS:
        best = None
        for b in t.boxes:
            if b["type"] in kind and F(b["in3"]) >= need and \
                    (best is None or F(b["in3"]) < F(best["in3"])):
                best = b
        if best:
            found.append(boxname(best) + " (" + boxvol(best) + ")")
    if not found:
        big = max(t.boxes, key=lambda b: F(b["in3"]))
        return text + "  " + column("smallest boxes", 16) + "none of the table holds it " \
            "(the largest, %s, is %s)\n" % (boxname(big), boxvol(big)), 1
    return text + "  " + column("smallest boxes", 16) + ", ".join(found) + "\n", 0


def box_line(items, box, volume):
    groups, flags, devices = items
    words = list(flags)  # first: "grounds" after a group would name that group grounds
    for count, size, kind in groups:
        words.append("%dx%s" % (count, size) + (" " + kind if kind else ""))
    if devices:
        words.append("%d devices" % devices)
    if box is not None:
        tr = box["trade_size_in"].replace(" ", "")
        word = {"round/octagonal": "round", "masonry box": "masonry"}.get(box["type"],
                                                                         box["type"])
        if box["type"].startswith("F"):
            words.append(box["type"].split()[0].lower() + " " + box["type"].split()[1])
        else:
            words.append(tr + " " + word)
    if volume is not None:
        words.append(volume + "in3")
    return " ".join(words)


def run(gage, work, argv, lines):
    p = subprocess.run([gage] + argv + ["-"], cwd=work, capture_output=True, text=True,
                       input="".join(l + "\n" for l in lines))
    return p.stdout, p.stderr, p.returncode


def main():
    if len(sys.argv) != 3:
        print("usage: fill_check.py GAGE REFDIR")
        return 1
    gage, refdir = os.path.abspath(sys.argv[1]), sys.argv[2]
    if not os.path.isdir(refdir):
        if os.environ.get("CI"):
            print("FAIL: reference tables missing at %s (CI is set)" % refdir)
            return 1
        print("SKIPPED: reference tables not found at %s" % refdir)
        return 77
    t = Tables(refdir)
    rnd = random.Random(27)
    sizes = {ty: [s for (tt, s) in t.area if tt == ty] for ty in TYPES}
    bare = ["14", "12", "10", "8", "6", "4", "2", "1/0", "4/0", "250"]
    runs = []  # (argv, [(line, want, status)])
    for nipple in (False, True):
        for mm in (False, True):
            cases = []
            for race in t.trades:
                for k in range(len(t.trades[race])):
                    # how many of one size, each trade size, a type and size at random
                    ty = rnd.choice(TYPES)
                    size = rnd.choice(sizes[ty])
                    g = [(None, size, ty)]
                    cases.append((conduit_line(race, k, g, t),) +
                                 want_conduit(t, race, k, g, nipple, mm))
                for j in range(12):
                    groups = []
                    for _ in range(rnd.randint(1, 4)):
                        if rnd.random() < 0.15:
                            ty = rnd.choice(["bare", "solid bare"])
                            size = rnd.choice(bare if ty == "bare" else ["14", "12", "10", "8"])
                        else:
                            ty = rnd.choice(TYPES)
                            size = rnd.choice(sizes[ty])
                        groups.append((rnd.choice([1, 1, 2, 3, 4, 9, 30]), size, ty))
                    k = rnd.randrange(len(t.trades[race])) if j % 3 == 0 else None
                    cases.append((conduit_line(race, k, groups, t),) +
                                 want_conduit(t, race, k, groups, nipple, mm))
            argv = ["conduit"] + (["--nipple"] if nipple else []) + (["--mm"] if mm else [])
            runs.append((argv, cases))
    asizes = list(t.allow)
    for mm in (False, True):
        cases = []
        for j in range(300):
            groups = []
            for _ in range(rnd.randint(1, 3)):
                groups.append((rnd.randint(1, 8), rnd.choice(asizes), ""))
            if rnd.random() < 0.3:
                groups.append((rnd.randint(1, 2), rnd.choice(asizes), "loop"))
            flags = []
            if rnd.random() < 0.5:
                groups.append((rnd.randint(1, 9), rnd.choice(asizes), "ground"))
            elif rnd.random() < 0.3:
                flags.append("grounds")
            for f in ("clamps", "stud", "hickey"):
                if rnd.random() < 0.3:
                    flags.append(f)
            devices = rnd.choice([0, 0, 1, 2, 3])
            items = (groups, flags, devices)
            box = volume = None
            if j % 3 == 1:
                box = rnd.choice(t.boxes)
            elif j % 3 == 2:
                volume = rnd.choice(["12.5", "21", "30.25", "47"])
            want, status = want_box(t, items, box, volume, mm)
            cases.append((box_line(items, box, volume), want, status))
        runs.append((["box"] + (["--mm"] if mm else []), cases))
    failures = questions = 0
    with tempfile.TemporaryDirectory() as work:
        for argv, cases in runs:
            questions += len(cases)
            out, err, status = run(gage, work, argv, [c[0] for c in cases])
            want = "".join(c[1] for c in cases)
            wstatus = 1 if any(c[2] for c in cases) else 0
            if (out, err, status) == (want, "", wstatus):
                continue
            # the first question that differs, asked alone
            for line, w, s in cases:
                o, e, st = run(gage, work, argv, [line])
                if (o, st) != (w, s) or e:
                    failures += 1
                    if failures <= 10:
                        print("FAIL: gage %s - <<< %r\n  wanted %r %d\n  got    %r %r %d" % (
                            " ".join(argv), line, w, s, o, e, st))
            if failures == 0:
                failures += 1
                print("FAIL: gage %s -: the run differs, no one question does" % " ".join(argv))
    print("fill check: %d questions, %d differences" % (questions, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

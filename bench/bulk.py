#!/usr/bin/env python3
"""bulk.py: bulk.sh's work. Reads the command table on standard input, makes the inputs from
a fixed seed, checks each command's answers to a sample against the same lines answered one
at a time, checks that its output leaves in buffer-sized writes, times it and the naive floor
in rotated rounds, and prints the figures and whether each target is met.

Arguments: GAGE NAIVE SCRATCHDIR. Environment: see bulk.sh."""
import concurrent.futures
import os
import random
import shutil
import statistics
import subprocess
import sys
import time

gage, naive, out = sys.argv[1], sys.argv[2], sys.argv[3]
runs = int(os.environ.get("BULK_RUNS", "3"))
sizes = [int(s) for s in os.environ.get("BULK_SIZES", "100000 1000000").split()]
longsize = int(os.environ.get("BULK_LONG", "10000000"))
only = os.environ.get("BULK_ONLY", "").split()
count = os.environ.get("BULK_COUNT", "0") == "1" and shutil.which("valgrind")
SAMPLE = 10000  # lines checked against their answers one at a time
LINEAR = 1.5    # the longest input may cost at most this many times a line the shortest does
MAXRSS = 16 * 1024  # kB resident, at most, on any input
MINWRITE = 4000  # buffered output: at least this many bytes a write on average
WORKERS = 6     # one-at-a-time answers made side by side
TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None  # for the memory

if os.environ.get("BULK_CPU"):
    os.sched_setaffinity(0, {int(os.environ["BULK_CPU"])})  # the runs inherit it

commands = []  # (name, args, input, target, floor ratio or None, later)
for raw in sys.stdin:
    if not raw.strip():
        continue
    name, args, kind, target, floor, when = [f.strip() for f in raw.split("|")]
    if only and name not in only:
        continue
    commands.append((name, args.split(), kind, float(target),
                     None if floor == "-" else float(floor), when == "later"))

# --- the inputs: a pool of lines for each kind, drawn from with a fixed seed -------------


def shipped():
    """The shipped GAGE.DAT's wire and sheet designations and sizes."""
    tables, cur = ([], []), 0
    for raw in open("GAGE.DAT"):
        text = raw.strip()
        if text == "ENDOFDATA":
            break
        if text == "xx":
            cur = 1
        elif text and not text.startswith(";"):
            name, size = text.split(",", 1)
            tables[cur].append((name.strip(), float(size.split("\t")[0])))
    return tables


def pool(kind, rng):
    """(line, weight) pairs: what a long input of that kind is drawn from."""
    wire, sheet = shipped()
    if kind in ("wire", "sheet"):
        rows = wire if kind == "wire" else sheet
        named = ["awg", "swg"] if kind == "wire" else ["msg", "galvanized"]
        p = []
        for name, _ in rows:
            p += [(name, 80), ("  %s " % name, 3)]
            p += [(s, 4) for s in ("#" + name, name + "ga", name + " gauge")]
            p += [("%s %s" % (name, s), 2.5) for s in named]
        misses = ["10a", "41", "5/0", "AWG 10", "#", ""]
        return p + [(m, 4.0 * len(rows) / len(misses)) for m in misses]
    if kind in ("thick", "sheetthick", "tolthick"):
        rows = sheet if kind == "sheetthick" else wire + sheet
        lo, hi = min(s for _, s in rows), max(s for _, s in rows)
        if kind == "tolthick":
            lo, hi = 0.01, 0.25  # where the shipped mill tolerance bands lie
        p = []
        while len(p) < 1500:
            form = rng.randrange(6)
            v = rng.uniform(lo, hi)
            if form == 0:
                text = "%.*f" % (rng.choice((3, 4)), v)
                text = text.lstrip("0") if rng.random() < 0.3 else text
            elif form == 1:
                text = "%.3f%s" % (v, rng.choice(("in", " in", '"', " inch")))
            elif form == 2:
                den = rng.choice((16, 32, 64))
                num = max(1, int(v * den))
                text = "%d/%d%s" % (num, den, rng.choice(("", "in")))
            elif form == 3:
                text = "%.*f%s" % (rng.choice((1, 2)), v * 25.4, rng.choice(("mm", " mm")))
            elif form == 4:
                text = "%de-%d" % (max(1, int(v * 1000)), 3)
            else:
                text = rng.choice(("0.05", "1/16", "1.2mm", "0.0598", "1/8", "0.5 mm", "0.1"))
            p.append((text, 1))
        return p
    if kind == "thread":
        threads = ["1/4-20", "1/4-28", "#10-24", "10-32", "3/8-16", "1/2-13", "5/16-18",
                   "#6-32", "#8-32", "M6", "M6x1", "M8", "M8x1.25", "M3", "M4x0.7", "M10x1.25",
                   "M12", "1-8", "3/4-10", "M5"]
        return [(t, 10) for t in threads] + [("1/4-99", 1), ("M7x3", 1), ("", 1)]
    if kind == "amps":
        sizes_ = ["14", "12", "10", "8", "6", "4", "3", "2", "1", "1/0", "2/0", "3/0", "4/0",
                  "250 kcmil", "300kcmil", "500 kcmil", "#12", "10 awg", "12ga"]
        return [(s, 10) for s in sizes_] + [("41", 1), ("12a", 1), ("", 1)]
    if kind == "drop":  # gage drop DESIGNATION CURRENT LENGTH
        return [("%s %dA %dft" % (s, a, l), 1) for s in ("14", "12", "10", "8", "6", "2", "4/0")
                for a in (15, 20, 30) for l in (50, 100, 250)]
    if kind == "circuit":  # gage circuit CURRENT LENGTH
        return [("%dA %dft" % (a, l), 1) for a in (15, 20, 30, 40, 60) for l in (25, 50, 100, 200)]
    if kind == "ground":  # gage ground RATING
        ratings = ["15A", "20A", "30A", "45A", "60A", "100A", "200A", "400A", "1000A", "5000A"]
        return [(r, 10) for r in ratings] + [("7000A", 1), ("60", 1)]
    if kind == "conduit":  # gage conduit RACEWAY [TRADE-SIZE] CONDUCTORS...
        return [(q, 1) for q in (
            "emt 3x12 4x10 8x8 thwn", "emt 3/4 12", "emt 1-1/4 3x12 4x10 8x8 thwn", "rmc 9x10",
            "pvc 2x4/0 xhhw 1x4 bare", "imc 1 1/4 12 thwn", "lfmc 3/8 14", "ent 40x4/0",
            "pvc80 3 1x500kcmil 3x250kcmil xhhw", "fmc 2 3/0 rhh", "emt 18 thhn",
            "emt 3x12", "pvc 1 3x6 1x8 bare", "rmc 2 4x2/0 thwn", "emt 1/2 9x12")]
    if kind == "box":  # gage box ITEM... [BOX]
        return [(q, 1) for q in (
            "4x12 2x12 ground clamps device", "4x12 device",
            "4x12 2x12 ground clamps device 4x1-1/2 square",
            "6x14 2x12 loop 6x14 ground stud hickey 2 devices", "10x12 21in3", "4x4",
            "grounds 12x6 2 devices", "6x12 3x2x3-1/2 device", "8x14 fs", "2x10 clamps")]
    if kind == "bend":  # gage bend SHEET [ANGLE], or SHEET LEG ANGLE LEG ...
        return [(q, 1) for q in (
            "16ga 90", "16ga", "14ga 45", "10ga 1in 90 2in 90 1in", "16 ga galv 90",
            "sheet 20 120", "1/8in 90", "3mm 90", "16ga 1in 90 2in", "18ga 2in 135 2in",
            "12ga 25mm 90 50mm 90 25mm", "22ga 30", "11ga 88.5", "0.0598 1.5in 45 1.5in")]
    sys.exit("bulk.py: no input kind %r" % kind)


def make(kind, lines):
    """Writes $out/KIND.LINES.in (the first lines of the largest one of that kind)."""
    path = "%s/%s.%d.in" % (out, kind, lines)
    if os.path.exists(path):
        return path
    rng = random.Random(1019)
    p = pool(kind, rng)
    texts, weights = [t + "\n" for t, _ in p], [w for _, w in p]
    with open(path, "w") as f:
        left = lines
        while left > 0:
            k = min(left, 100000)
            f.write("".join(rng.choices(texts, weights, k=k)))
            left -= k
    return path


def longinput(kind, lines):
    """A long input: the largest one of the kind repeated to LINES lines."""
    path = "%s/%s.%d.in" % (out, kind, lines)
    if not os.path.exists(path):
        base = make(kind, max(sizes))
        with open(base, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            for _ in range(lines // max(sizes)):
                f.write(data)
    return path

# --- the checks -------------------------------------------------------------------------


def run(args, stdin_bytes):
    r = subprocess.run([gage] + args, input=stdin_bytes, capture_output=True)
    return r.stdout, r.stderr, r.returncode


def check(name, args, kind, later):
    """Whether the command answers the sample as it answers each line alone; None when a
    later command cannot be checked (it refuses `-` or every line)."""
    probe = subprocess.run([gage] + args + ["-"], stdin=subprocess.DEVNULL, capture_output=True)
    if probe.returncode == 2:
        why = probe.stderr.decode(errors="replace").splitlines()[:1]
        if later:
            print("%-11s skipped: `gage %s -` is refused (%s); measured once it reads -" % (
                name, " ".join(args), why[0] if why else "exit 2"))
            return None
        sys.exit("bulk.py: `gage %s -` is refused: %s" % (" ".join(args), why))
    sample = make(kind, SAMPLE)
    with open(sample, "rb") as f:
        lines = f.read().split(b"\n")[:-1]
    bout, berr, bstatus = run(args + ["-"], b"\n".join(lines) + b"\n")
    alone = {}
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as ex:
        distinct = sorted(set(lines))
        for line, res in zip(distinct, ex.map(lambda l: run(args + ["-"], l + b"\n"), distinct)):
            alone[line] = res
    if later and all(alone[l][2] != 0 and not alone[l][0].strip() for l in lines):
        print("%-11s skipped: every input line is refused (%s); correct its lines in bulk.py" % (
            name, alone[lines[0]][1].decode(errors="replace").strip()[:80]))
        return None
    outs = [alone[l][0] for l in lines]
    joined = (b"".join(outs), b"\n".join(o for o in outs if o))  # lines, or blocks apart
    err = b"".join(alone[l][1].replace(b"gage: stdin:1: ", b"gage: stdin:%d: " % (i + 1))
                   for i, l in enumerate(lines))
    status = max(alone[l][2] for l in lines)
    if bout not in joined or berr != err or bstatus != status:
        for i, (a, b) in enumerate(zip(bout.split(b"\n"), joined[0].split(b"\n"))):
            if a != b:
                print("bulk.py: first difference at output line %d: %r against %r" % (i + 1, a, b),
                      file=sys.stderr)
                break
        sys.exit("bulk.py: %s: the answers to %d lines differ from the same lines answered one "
                 "at a time (stdout %s, stderr %s, exit %d against %d)" % (
                     name, len(lines), "same" if bout in joined else "differs",
                     "same" if berr == err else "differs", bstatus, status))
    print("%-11s %d sample lines (%d distinct) answered as one at a time, byte for byte" % (
        name, len(lines), len(alone)))
    return status


def buffered(name, args, kind):
    """Whether output leaves in buffer-sized writes, into /dev/null and into a pipe."""
    if not shutil.which("strace"):
        print("%-11s writes not counted: strace is missing" % name)
        return
    path = make(kind, sizes[0])
    trace = out + "/trace"
    said = []
    for dest in ("devnull", "pipe"):
        with open(path, "rb") as f:
            if dest == "devnull":
                subprocess.run(["strace", "-o", trace, "-e", "trace=write", gage] + args + ["-"],
                               stdin=f, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                lines = None
            else:
                r = subprocess.run(["strace", "-o", trace, "-e", "trace=write", gage] + args +
                                   ["-"], stdin=f, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL)
                lines, size = r.stdout.count(b"\n"), len(r.stdout)
        writes = sum(1 for t in open(trace) if t.startswith("write(1,"))
        said.append((dest, writes))
    for dest, writes in said:
        if writes == 0 or writes > size // MINWRITE + 1:  # and the last, partly filled
            sys.exit("bulk.py: %s into %s: %d writes for %d bytes: not buffered" % (
                name, dest, writes, size))
    print("%-11s %d output lines, %d bytes, in %d writes into /dev/null, %d into a pipe" % (
        name, lines, size, said[0][1], said[1][1]))

# --- the timing -------------------------------------------------------------------------


def timed(prog, args, path, memory=False):
    """Seconds of one run, output to /dev/null, and with memory its largest resident kB.
    A child of this script starts as a copy of it, and the kernel counts that copy's pages
    in the child's largest resident size; so the memory is measured by /usr/bin/time, whose
    own child starts as a copy of that small program."""
    fin = os.open(path, os.O_RDONLY)
    null = os.open(os.devnull, os.O_WRONLY)
    kb = out + "/rss"
    t0 = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.dup2(fin, 0)
        os.dup2(null, 1)
        os.dup2(null, 2)
        if memory:
            os.execv(TIME, [TIME, "-f", "%M", "-o", kb, prog] + args)
        os.execv(prog, [prog] + args)
    os.wait4(pid, 0)
    t = time.perf_counter() - t0
    os.close(fin)
    os.close(null)
    if not memory:
        return t, 0
    with open(kb) as f:
        return t, int(f.read().split()[-1])


started = time.time()
checked = []
for name, args, kind, target, floor, later in commands:
    if check(name, args, kind, later) is None:
        continue
    buffered(name, args, kind)
    checked.append((name, args, kind, target, floor))
if not checked:
    sys.exit(0)

kinds = sorted({c[2] for c in checked})
jobs = []  # (label, program, args, path, lines)
for lines in sizes:
    for k in kinds:
        jobs.append(("naive", naive, [], make(k, lines), lines, k))
    for name, args, kind, _, _ in checked:
        jobs.append((name, gage, args + ["-"], make(kind, lines), lines, kind))
times, rss = {}, {}
for r in range(runs):
    order = jobs[r % len(jobs):] + jobs[:r % len(jobs)]  # rotated: a busier machine moves all
    if r == 0:
        for j in order:  # the inputs into the page cache
            with open(j[3], "rb") as f:
                f.read()
    for label, prog, args, path, lines, kind in order:
        t, kb = timed(prog, args, path)
        times.setdefault((label, lines, kind), []).append(t)
if longsize > 0:  # one round, for the linear check and the memory; a kind's input at a time
    for k in kinds:
        path = longinput(k, longsize)
        t, kb = timed(naive, [], path)
        times[("naive", longsize, k)] = [t]
        for name, args, kind, _, _ in checked:
            if kind == k:
                t, kb = timed(gage, args + ["-"], path, TIME is not None)
                times[(name, longsize, kind)] = [t]
                rss[name] = max(rss.get(name, 0), kb)
        os.remove(path)

instr = {}
if count:
    for name, args, kind, _, _ in checked:
        r = subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=no",
                            "--cachegrind-out-file=/dev/null", gage] + args + ["-"],
                           stdin=open(make(kind, sizes[0])), stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True)
        for t in r.stderr.splitlines():
            if "I   refs:" in t or "I refs:" in t:
                instr[name] = int(t.split(":")[1].replace(",", "")) / sizes[0]

every = sizes + ([longsize] if longsize > 0 else [])
print()
print("%-11s %9s %9s %11s %8s %7s  %s" % ("command", "lines", "median", "answers/s", "ns/line",
                                          "/naive", "target"))
missed = 0
for name, args, kind, target, floor in checked:
    cost = {}
    for lines in every:
        t = statistics.median(times[(name, lines, kind)])
        nv = statistics.median(times[("naive", lines, kind)])
        cost[lines] = t / lines
        rate = lines / t
        verdict = ""
        if lines == 1000000 or (lines == sizes[-1] and 1000000 not in sizes):
            ok = rate >= target and (floor is None or t / nv <= floor)
            missed += 0 if ok else 1
            verdict = ">= %.1f M/s%s: %s" % (target / 1e6, "" if floor is None else
                                             ", <= %g x naive" % floor, "met" if ok else "MISSED")
        print("%-11s %9d %7.4f s %9.2f M %8.1f %7.2f  %s" % (
            name, lines, t, rate / 1e6, t / lines * 1e9, t / nv, verdict))
    spread = cost[every[-1]] / cost[every[0]]
    mem = rss.get(name, 0)
    ok = spread <= LINEAR and (mem < MAXRSS or longsize == 0 or TIME is None)
    missed += 0 if ok else 1
    print("%-11s a line at %d / at %d: %.2f (at most %.1f), resident at %d: %s (under "
          "16): %s%s" % (name, every[-1], every[0], spread, LINEAR, every[-1],
                         "%.1f MB" % (mem / 1024.0) if TIME else "not measured (no /usr/bin/time)",
                         "met" if ok else "MISSED",
                         "; %.0f instructions a line at %d" % (instr[name], sizes[0])
                         if name in instr else ""))
print("bulk.py: %d commands checked and timed in %.0f s, %d rounds at %s lines%s" % (
    len(checked), time.time() - started, runs, " and ".join(str(s) for s in sizes),
    ", one at %d" % longsize if longsize > 0 else ""))
sys.exit(1 if missed else 0)

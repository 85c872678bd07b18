#!/bin/sh
# bulk.sh: times gage answering long inputs on standard input (`size wire -`, `closest sheet
# -`, `info wire -` and `info sheet -`, output to /dev/null) at several input sizes, after
# checking every answer and that the output leaves in buffer-sized writes, and prints answers
# per second and the cost of a line for each size.
#
# Environment: BULK_BUILD (build dir, default build-bulk in the repo root), BULK_GAGE (a gage
# binary to time instead of building one), BULK_RUNS (rounds: timed runs per command and
# size, default 10), BULK_WARMUP (default 1), BULK_SIZES (input lines, default "100000
# 1000000 10000000"), BULK_CPU (a CPU to pin the timed runs to, with taskset; default none),
# BULK_COUNT=1 (also count instructions with valgrind, when it is installed).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULK_BUILD:-$root/build-bulk}
runs=${BULK_RUNS:-10}
warmup=${BULK_WARMUP:-1}
sizes=${BULK_SIZES:-100000 1000000 10000000}
target=2000000     # answers a second, at least, on 1,000,000 lines: size and closest
infotarget=1000000 # and info, whose answers are blocks of figures
linear=1.25    # the cost of a line may vary at most this much between the sizes
maxshare=50    # buffered output: at least this many lines a write on average

need() {
	# the package lists may be stale or missing on a fresh machine: refresh once, then retry
	apt-get install -y "$1" || { apt-get update && apt-get install -y "$1"; }
}
command -v hyperfine >/dev/null 2>&1 || need hyperfine
command -v strace >/dev/null 2>&1 || need strace
command -v python3 >/dev/null 2>&1 || { echo "bulk.sh: python3 is needed to make the inputs" >&2; exit 1; }

gage=${BULK_GAGE:-}
if [ -z "$gage" ]; then
	cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF >/dev/null
	cmake --build "$build" -j --target gage >/dev/null
	gage=$build/bin/gage
fi

cd "$root" # gage reads GAGE.DAT from the working directory
out=$(mktemp -d "${TMPDIR:-/tmp}/bulk.XXXXXX")
trap 'rm -rf "$out"' EXIT
trap 'exit 130' INT TERM

# generate KIND LINES -- writes $out/KIND.LINES.in (KIND is size, closest, infowire or
# infosheet) and prints the SHA-256 of the output gage must give for it, the exit status it
# must end with (1 when some designation is not found) and the lines of output. For size and
# closest the answers are worked out here from GAGE.DAT and not by gage; for info they are
# the same gage's answers to each designation alone on its command line (`gage info wire
# 12`), so the long input is checked byte for byte against the one-line path.
generate() {
	python3 - GAGE.DAT "$1" "$2" "$out/$1.$2.in" "$gage" <<'PY'
import hashlib, random, subprocess, sys

dat, kind, lines, path, gage = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
tables, cur = ([], []), 0
for raw in open(dat):
    text = raw.strip()
    if text == "ENDOFDATA":
        break
    if text == "xx":
        cur = 1
    elif text and not text.startswith(";"):
        name, size = text.split(",", 1)
        tables[cur].append((name.strip(), float(size.split("\t")[0])))
wire, sheet = tables
if (len(wire), len(sheet)) != (44, 36):
    sys.exit("bulk.sh: GAGE.DAT is not the shipped file (%d wire, %d sheet)" % (len(wire), len(sheet)))

rng = random.Random(1019)  # the same inputs every run
pool = []  # (input line, expected answer line, weight)
if kind == "size":
    def found(typed, size):
        return "SIZE OF WIRE GAGE %s = %.4f in\n" % (typed.strip(), size)
    for name, size in wire:
        pool.append((name, found(name, size), 80))
        pool.append(("  %s " % name, found(name, size), 3))  # pasted with blanks around
        shop = ["#" + name, name + "ga", name + " gauge", name + "gage"]
        if set(name) == {"0"}:
            shop.append("%d/0" % len(name))  # 3/0 is 000
        for s in shop:
            pool.append((s, found(s, size), 12.0 / len(shop)))
    misses = ("10a", "41", "5/0", "0000a", "AWG 10", "#", "")
    for miss in misses:  # 4 % of the lines, a blank one among them
        pool.append((miss, "GAGE %s NOT FOUND\n" % miss, 95 * len(wire) * 4 / 96 / len(misses)))
elif kind.startswith("info"):
    table = kind[4:]  # wire or sheet
    rows = wire if table == "wire" else sheet
    def alone(typed):  # the block gage prints for the designation alone on its command line
        run = subprocess.run([gage, "info", table, typed], capture_output=True, text=True)
        if run.returncode != 0 or run.stderr or not run.stdout:
            sys.exit("bulk.sh: gage info %s %r: exit %d, %s" % (table, typed, run.returncode, run.stderr))
        return run.stdout
    # the designations (80 %), with blanks around (3 %), shop spellings (12 %) and with their
    # system named (5 %: 12 awg, 16 msg, with the figures of that system)
    named = ["awg", "swg"] if table == "wire" else ["msg", "galvanized"]
    for name, _ in rows:
        block = alone(name)
        pool.append((name, block, 80))
        pool.append(("  %s " % name, block, 3))
        shop = ["#" + name, name + "ga", name + " gauge"]
        for s in shop:
            pool.append((s, alone(s), 12.0 / len(shop)))
    for sysname in named:
        for name, _ in rows:
            typed = "%s %s" % (name, sysname)
            run = subprocess.run([gage, "info", table, typed], capture_output=True, text=True)
            if run.returncode == 0:  # the system has that gauge
                pool.append((typed, run.stdout, 5.0 / len(named)))
else:
    lo, hi = min(s for _, s in sheet), max(s for _, s in sheet)
    def nearest(inches):  # the first entry nearest, as gage picks it
        best = min(range(len(sheet)), key=lambda i: (abs(inches - sheet[i][1]), i))
        return "CLOSEST SHEET GAGE = %s WITH SIZE %.4f in\n" % sheet[best]
    while len(pool) < 3000:
        form = rng.randrange(6)
        if form == 0:  # a caliper reading in inches
            text = "%.*f" % (rng.choice((3, 4)), rng.uniform(lo, hi))
            if rng.random() < 0.3:
                text = text.lstrip("0")  # .050
            inches = float(text)
        elif form == 1:  # the same with a unit
            v = "%.3f" % rng.uniform(lo, hi)
            text, inches = v + rng.choice(("in", " in", '"', " inch")), float(v)
        elif form == 2:  # a fraction
            den = rng.choice((16, 32, 64))
            num = rng.randint(1, int(hi * den))
            if num / den < lo:
                continue
            text, inches = "%d/%d%s" % (num, den, rng.choice(("", "", "in", '"'))), num / den
        elif form == 3:  # millimetres
            v = "%.*f" % (rng.choice((0, 1, 2)), rng.uniform(lo * 25.4, hi * 25.4))
            text, inches = v + rng.choice(("mm", " mm")), float(v) / 25.4
        elif form == 4:  # a figure from a data sheet
            v = "%de-%d" % (rng.randint(6, 23), 2 if rng.random() < 0.8 else 3)
            text, inches = v, float(v)
        else:  # a nominal thickness, the likeliest query of all
            text = rng.choice(("0.05", "1/16", "1.2mm", "0.0598", "1/8", "0.5 mm", "0.1"))
            inches = {"1/16": 1 / 16, "1.2mm": 1.2 / 25.4, "1/8": 1 / 8, "0.5 mm": 0.5 / 25.4}.get(text) or float(text)
        if lo <= inches <= hi:  # no range warnings: stderr stays empty
            pool.append((text, nearest(inches), 1))

inputs = [p[0] + "\n" for p in pool]
answers = [p[1] for p in pool]
weights = [p[2] for p in pool]
apart = "\n" if kind.startswith("info") else ""  # info's blocks have an empty line between
digest = hashlib.sha256()
missed = 0
outlines = 0
with open(path, "w") as f:
    left = lines
    while left > 0:
        k = min(left, 100000)
        pick = rng.choices(range(len(pool)), weights, k=k)
        f.write("".join([inputs[i] for i in pick]))
        text = apart.join([answers[i] for i in pick])
        if left < lines:
            text = apart + text
        digest.update(text.encode())
        outlines += text.count("\n")
        missed = missed or any(answers[i].endswith(" NOT FOUND\n") for i in pick)
        left -= k
print(digest.hexdigest(), 1 if missed else 0, outlines)
PY
}

# cmdof KIND -- the command and table of KIND: size wire, closest sheet, info wire, info sheet.
cmdof() {
	case $1 in
	size) echo size wire ;;
	closest) echo closest sheet ;;
	infowire) echo info wire ;;
	infosheet) echo info sheet ;;
	esac
}

# check KIND LINES SUM STATUS OUTLINES -- gage answers every line, each as expected (the
# SHA-256 of its output, of OUTLINES lines), with nothing on stderr and exit status STATUS;
# and its output leaves stdout in buffer-sized writes into /dev/null and into a pipe.
check() {
	kind=$1
	lines=$2
	sum=$3
	want=$4
	outlines=$5
	input=$out/$kind.$lines.in
	# shellcheck disable=SC2046 # the command and its table, two words
	set -- $(cmdof "$kind")
	status=0
	"$gage" "$@" - <"$input" >"$out/answers" 2>"$out/errors" || status=$?
	got=$(wc -l <"$out/answers")
	if [ "$got" -ne "$outlines" ] || [ "$(sha256sum <"$out/answers" | cut -d' ' -f1)" != "$sum" ] ||
		[ -s "$out/errors" ] || [ "$status" -ne "$want" ]; then
		echo "bulk.sh: $kind on $lines lines: $got answer lines (want $outlines), exit $status (want $want);" \
			"the answers differ from GAGE.DAT's or stderr was written; not timing it" >&2
		head -3 "$out/errors" >&2
		exit 1
	fi
	bytes=$(wc -c <"$out/answers")
	rm -f "$out/answers" "$out/errors"
	echo "$kind $lines: $got answer lines, all as expected, exit $status"
	for dest in devnull pipe; do
		if [ $dest = devnull ]; then
			strace -o "$out/trace" -e trace=write "$gage" "$@" - <"$input" >/dev/null || :
		else
			strace -o "$out/trace" -e trace=write "$gage" "$@" - <"$input" | cat >/dev/null || :
		fi
		writes=$(grep -c '^write(1,' "$out/trace" || :)
		# one write more for the last, partly filled buffer
		if [ "$writes" -eq 0 ] || [ "$writes" -gt $((got / maxshare + 1)) ]; then
			echo "bulk.sh: $kind into $dest: $writes writes for $got lines: not buffered" >&2
			exit 1
		fi
		echo "  into $dest: $writes write calls, $((bytes / writes)) bytes and $((got / writes)) lines a write"
	done
}

kinds="size closest infowire infosheet"
for lines in $sizes; do
	for kind in $kinds; do
		# shellcheck disable=SC2046 # the digest, the exit status and the output lines
		set -- $(generate "$kind" "$lines")
		check "$kind" "$lines" "$1" "$2" "$3"
	done
done
rm -f "$out/trace"

# Rounds: every command on every size once a round, in an order that rotates from round to
# round, so that a machine that gets busier or quieter while this runs moves all alike.
set --
for lines in $sizes; do
	for kind in $kinds; do
		set -- "$@" -n "$kind $lines" "'$gage' $(cmdof "$kind") - <'$out/$kind.$lines.in' >/dev/null"
	done
done
ncmd=$(($# / 3))
pin=""
[ -z "${BULK_CPU:-}" ] || pin="taskset -c $BULK_CPU"
r=0
while [ "$r" -lt "$runs" ]; do
	w=0
	[ "$r" -eq 0 ] && w=$warmup # the inputs into the page cache
	# size exits 1 for its misses, checked above; -i lets hyperfine time it all the same
	if ! $pin hyperfine --style none -i --warmup "$w" --runs 1 --export-json "$out/round.$r.json" \
		"$@" >/dev/null 2>"$out/hyperfine.err"; then
		cat "$out/hyperfine.err" >&2
		exit 1
	fi
	a=$1 b=$2 c=$3
	shift 3
	set -- "$@" "$a" "$b" "$c"
	r=$((r + 1))
done
echo "bulk.sh: timed, $runs rounds of $ncmd runs" >&2

# Instructions (BULK_COUNT=1, valgrind installed): a count the rest of the machine cannot
# move, for the linearity; cachegrind without its cache model is the quickest to count.
counts=""
if [ "${BULK_COUNT:-0}" = 1 ] && command -v valgrind >/dev/null 2>&1; then
	for lines in $sizes; do
		for kind in $kinds; do
			# shellcheck disable=SC2046 # the command and its table, two words
			valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
				"$gage" $(cmdof "$kind") - <"$out/$kind.$lines.in" >/dev/null 2>"$out/count" || :
			n=$(sed -n 's/.*I *refs: *//p' "$out/count" | tr -d ,)
			counts="$counts $kind.$lines=$n"
		done
	done
fi

# shellcheck disable=SC2086 # one argument for each size
python3 - "$out" "$runs" "$target" "$infotarget" "$linear" "$counts" $sizes <<'PY'
import json, statistics, sys
out, runs, linear, counts = sys.argv[1], int(sys.argv[2]), float(sys.argv[5]), sys.argv[6]
targets = {"size": float(sys.argv[3]), "closest": float(sys.argv[3]),
           "infowire": float(sys.argv[4]), "infosheet": float(sys.argv[4])}
sizes = [int(s) for s in sys.argv[7:]]
count = dict(c.split("=") for c in counts.split())
times = {}
for r in range(runs):
    with open("%s/round.%d.json" % (out, r)) as f:
        for res in json.load(f)["results"]:
            times.setdefault(res["command"], []).extend(res["times"])
print()
print("%-9s %10s %11s %11s %10s %9s %10s" % ("command", "lines", "median", "answers/s", "ns/line",
                                           "range", "instr/line"))
for kind in ("size", "closest", "infowire", "infosheet"):
    target = targets[kind]
    cost = []
    for lines in sizes:
        t = times["%s %d" % (kind, lines)]
        median = statistics.median(t)
        cost.append(median / lines)
        rate = lines / median
        instr = count.get("%s.%d" % (kind, lines))
        verdict = ""
        if lines == 1000000:
            verdict = "  >= %.0f/s: %s" % (target, "met" if rate >= target else "MISSED")
        print("%-9s %10d %9.4f s %11.0f %10.1f %4.0f-%-4.0f %10s%s" % (
            kind, lines, median, rate, median / lines * 1e9, min(t) / lines * 1e9,
            max(t) / lines * 1e9, "%.0f" % (int(instr) / lines) if instr else "-", verdict))
    def verdict(what, costs):
        spread = max(costs) / min(costs)
        return "%s %.2f (%s)" % (what, spread, "linear" if spread <= linear else "NOT LINEAR")
    said = [verdict("time", cost)]
    if all("%s.%d" % (kind, n) in count for n in sizes):
        said.append(verdict("instructions", [int(count["%s.%d" % (kind, n)]) / n for n in sizes]))
    print("%-9s cost a line, %d to %d lines, largest/smallest (at most %.2f): %s" % (
        kind, sizes[0], sizes[-1], linear, ", ".join(said)))
PY

# bend: `gage -t bend -` on BULK_BENDLINES (default 1,000,000) lines, one question a line (a
# sheet and an angle, or a profile of legs and bends), each answer checked against the same
# question asked alone on gage's command line, then timed over BULK_RUNS runs.
bendlines=${BULK_BENDLINES:-1000000}
bendtarget=1000000 # answers a second, at least
set -- $(python3 - "$gage" "$bendlines" "$out/bend.in" <<'PY'
import hashlib, random, subprocess, sys
gage, lines, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
questions = ["16ga 90", "16ga", "14ga 45", "10ga 1in 90 2in 90 1in", "16 ga galv 90",
             "sheet 20 120", "1/8in 90", "3mm 90", "16ga 1in 90 2in", "18ga 2in 135 2in",
             "12ga 25mm 90 50mm 90 25mm", "22ga 30", "16 ga ss 1in 90 1in 90 1in 90 1in",
             "11ga 88.5", "0.0598 1.5in 45 1.5in"]
answers = {}
for q in questions:  # the one-line path's answer to each
    run = subprocess.run([gage, "-t", "bend"] + q.split(), capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        sys.exit("bulk.sh: gage -t bend %s: exit %d, %s" % (q, run.returncode, run.stderr))
    answers[q] = run.stdout
rng = random.Random(28)
digest = hashlib.sha256()
with open(path, "w") as f:
    left = lines
    while left > 0:
        k = min(left, 100000)
        pick = rng.choices(questions, k=k)
        f.write("".join(q + "\n" for q in pick))
        digest.update("".join(answers[q] for q in pick).encode())
        left -= k
print(digest.hexdigest())
PY
)
if [ "$("$gage" -t bend - <"$out/bend.in" | sha256sum | cut -d' ' -f1)" != "$1" ]; then
	echo "bulk.sh: bend on $bendlines lines: the answers differ from the one-line answers" >&2
	exit 1
fi
echo "bend $bendlines: every answer as on the command line"
hyperfine --style none --warmup "$warmup" --runs "$runs" --export-json "$out/bend.json" \
	"'$gage' -t bend - <'$out/bend.in' >/dev/null" >/dev/null
python3 - "$out/bend.json" "$bendlines" "$bendtarget" <<'PY'
import json, statistics, sys
t = json.load(open(sys.argv[1]))["results"][0]["times"]
lines, target = int(sys.argv[2]), float(sys.argv[3])
median = statistics.median(t)
rate = lines / median
print("%-9s %10d %9.4f s %11.0f %10.1f  >= %.0f/s: %s" % ("bend", lines, median, rate,
      median / lines * 1e9, target, "met" if rate >= target else "MISSED"))
PY

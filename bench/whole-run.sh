#!/bin/sh
# whole-run.sh: times whole runs of gage on the shipped GAGE.DAT, output to /dev/null, against
# the floor program, with hyperfine: the dialogue's size and closest queries (answers piped
# in) and the commands `gage size wire 10`, `gage tap 1/4-20`, `gage circuit 20A 100ft` and
# `gage identify 0.064`; prints each median and the ratio gage/floor.
#
# Environment: WHOLERUN_BUILD (build dir, default build-wholerun in the repo root),
# WHOLERUN_RUNS (timed runs of each program per query, default 1000), WHOLERUN_ROUNDS (the
# rounds they are spread over, default 150: each at least one run of every copy), WHOLERUN_COPIES (copies of each program, default
# 4), WHOLERUN_WARMUP (warm-up runs of each copy in each round, default 5).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHOLERUN_BUILD:-$root/build-wholerun}
runs=${WHOLERUN_RUNS:-1000}
rounds=${WHOLERUN_ROUNDS:-150}
copies=${WHOLERUN_COPIES:-4}
warmup=${WHOLERUN_WARMUP:-5}
target=1.3    # a dialogue run of gage may take at most this many times the floor
cmdtarget=1.1 # a command-line run, which sets up no dialogue, at most this many

if ! command -v hyperfine >/dev/null 2>&1; then
	# the package lists may be stale or missing on a fresh machine: refresh once, then retry
	apt-get install -y hyperfine || { apt-get update && apt-get install -y hyperfine; }
fi
command -v python3 >/dev/null 2>&1 || { echo "whole-run.sh: python3 is needed to read the results" >&2; exit 1; }

# Same project, same flags for both: the floor differs from gage only in what it does.
cmake -S "$root" -B "$build" -DGAGE_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j --target gage gage_floor >/dev/null
gage=$build/bin/gage
floor=$build/bin/gage_floor
# The targets are against a statically linked floor: it takes gage's link options, so a
# build that links gage dynamically (a sanitizer's, say) would compare against another floor.
if readelf -l "$floor" | grep -q INTERP; then
	echo "whole-run.sh: $floor is linked dynamically; the targets are for a static link" >&2
	exit 1
fi

cd "$root" # gage reads GAGE.DAT from the working directory
out=$(mktemp -d "${TMPDIR:-/tmp}/wholerun.XXXXXX")
trap 'rm -rf "$out"' EXIT
trap 'exit 130' INT TERM

# One binary timed from two copies of its file can differ by several per cent, and so can
# the first command of a hyperfine call from the rest; so each program runs from several
# copies, in rounds that rotate the order, and the medians are of all the rounds' runs.
# The copies sit in a bin/ beside the build's share/, where gage looks for its tables
# (tap's threads, identify's systems) from the directory it runs from.
mkdir "$out/bin"
ln -s "$build/share" "$out/share"
k=1
while [ "$k" -le "$copies" ]; do
	cp "$gage" "$out/bin/gage.$k"
	cp "$floor" "$out/bin/floor.$k"
	k=$((k + 1))
done
each=$((runs / rounds / copies))
[ "$each" -ge 1 ] || each=1

# timed NAME SHELL COMMAND -- times COMMAND (with @ for the program) for every copy of gage
# and of the floor; SHELL "none" runs them without a shell (hyperfine -N).
timed() {
	name=$1
	shell=$2
	command=$3
	r=0
	while [ "$r" -lt "$rounds" ]; do
		set --
		k=1
		while [ "$k" -le "$copies" ]; do
			for prog in gage floor; do
				set -- "$@" -n "$prog.$k" "$(printf "%s\n" "$command" | sed "s|@|$out/bin/$prog.$k|")"
			done
			k=$((k + 1))
		done
		# rotate by r: each copy, of gage and of the floor, is first in some round
		i=0
		while [ "$i" -lt $((r % (2 * copies))) ]; do
			a=$1 b=$2 c=$3
			shift 3
			set -- "$@" "$a" "$b" "$c"
			i=$((i + 1))
		done
		if [ "$shell" = none ]; then
			set -- -N "$@"
		fi
		# its warnings that a run is short are for the pipelines, whose shell it subtracts
		hyperfine --style none --warmup "$warmup" --runs "$each" \
			--export-json "$out/$name.$r.json" "$@" >/dev/null 2>"$out/hyperfine.err" ||
			{ cat "$out/hyperfine.err" >&2; exit 1; }
		r=$((r + 1))
	done
	echo "whole-run.sh: $name timed, $((each * copies * rounds)) runs of each program" >&2
}

# query NAME INPUT ANSWER -- checks that gage answers (a miss would time the alert tone
# instead), then times gage and the floor with the same piped input.
query() {
	name=$1
	input=$2
	answer=$3
	# shellcheck disable=SC2059 # the input is written as printf's escapes, as in the timing
	if ! printf "$input" | "$gage" | grep -q "$answer"; then
		echo "whole-run.sh: gage gave no '$answer' line for the $name query; not timing it" >&2
		exit 1
	fi
	# hyperfine runs the pipelines through sh and subtracts its own start of the shell
	timed "$name" sh "printf '$input' | '@' >/dev/null"
}

query size 'S\n\n10\n' 'SIZE OF SHEET GAGE'
query closest 'S\ng\n0.05\n' 'CLOSEST SHEET GAGE'

# The command line reads no input, so no shell is needed: hyperfine starts both programs
# itself, with the same arguments, and nothing of a shell is subtracted.
answer=$("$gage" size wire 10) || :
if [ "$answer" != "SIZE OF WIRE GAGE 10 = 0.1019 in" ]; then
	echo "whole-run.sh: 'gage size wire 10' said '$answer'; not timing it" >&2
	exit 1
fi
timed command none "@ size wire 10"

# One answer of the other commands with a target of their own, the same way: each must
# answer (exit 0, something on stdout) before it is timed.
for query in "tap|tap 1/4-20" "circuit|circuit 20A 100ft" "identify|identify 0.064"; do
	name=${query%%|*}
	args=${query#*|}
	# shellcheck disable=SC2086 # the command and its operands, several words
	if ! "$gage" $args >"$out/answer" 2>&1 || [ ! -s "$out/answer" ]; then
		echo "whole-run.sh: 'gage $args' did not answer; not timing it" >&2
		exit 1
	fi
	timed "$name" none "@ $args"
done

python3 - "$out" "$rounds" "$target" "$cmdtarget" <<'PY'
import glob, json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
target, cmdtarget = float(sys.argv[3]), float(sys.argv[4])
print()
print("%-8s %12s %12s %7s %14s  %s" % ("query", "gage median", "floor median", "ratio",
                                     "rounds' ratios", "target"))
for name in ("size", "closest", "command", "tap", "circuit", "identify"):
    times = {"gage": [], "floor": []}
    ratios = []
    for r in range(rounds):
        with open("%s/%s.%d.json" % (out, name, r)) as f:
            results = json.load(f)["results"]
        here = {"gage": [], "floor": []}
        for res in results:  # named gage.K or floor.K
            here[res["command"].split(".")[0]] += res["times"]
        for prog in here:
            times[prog] += here[prog]
        # a round of a run or two, less the shell hyperfine subtracts, may come to nothing
        if statistics.median(here["floor"]) > 0:
            ratios.append(statistics.median(here["gage"]) / statistics.median(here["floor"]))
    g, fl = statistics.median(times["gage"]), statistics.median(times["floor"])
    most = target if name in ("size", "closest") else cmdtarget
    ratio = g / fl
    print("%-8s %9.3f ms %9.3f ms %7.3f %6.2f - %5.2f  <= %.1f %s" % (
        name, g * 1e3, fl * 1e3, ratio, min(ratios), max(ratios), most,
        "met" if ratio <= most else "MISSED"))
PY

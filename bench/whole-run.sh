#!/bin/sh
# whole-run.sh: times whole runs of gage (a size query and a closest query on the shipped
# GAGE.DAT, answers piped in, output to /dev/null) against the floor program, with hyperfine,
# and prints each median and the ratio gage/floor.
#
# Environment: WHOLERUN_BUILD (build dir, default build-wholerun in the repo root),
# WHOLERUN_RUNS (timed runs per command, default 1000), WHOLERUN_WARMUP (default 50).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${WHOLERUN_BUILD:-$root/build-wholerun}
runs=${WHOLERUN_RUNS:-1000}
warmup=${WHOLERUN_WARMUP:-50}
target=1.3 # gage may take at most this many times the floor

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

cd "$root" # gage reads GAGE.DAT from the working directory
out=$(mktemp -d "${TMPDIR:-/tmp}/wholerun.XXXXXX")
trap 'rm -rf "$out"' EXIT
trap 'exit 130' INT TERM

# query NAME INPUT ANSWER -- checks that gage answers (a miss would time the alert tone
# instead), then times gage and the floor with the same piped input.
query() {
	name=$1
	input=$2
	answer=$3
	if ! printf "$input" | "$gage" | grep -q "$answer"; then
		echo "whole-run.sh: gage gave no '$answer' line for the $name query; not timing it" >&2
		exit 1
	fi
	hyperfine --style basic --warmup "$warmup" --runs "$runs" \
		--export-json "$out/$name.json" \
		-n "gage $name" "printf '$input' | '$gage' >/dev/null" \
		-n "floor $name" "printf '$input' | '$floor' >/dev/null"
}

query size 'S\n\n10\n' 'SIZE OF SHEET GAGE'
query closest 'S\ng\n0.05\n' 'CLOSEST SHEET GAGE'

python3 - "$out" "$target" <<'PY'
import json, sys
out, target = sys.argv[1], float(sys.argv[2])
print()
print("%-8s %14s %14s %8s  %s" % ("query", "gage median", "floor median", "ratio", "target"))
for name in ("size", "closest"):
    with open("%s/%s.json" % (out, name)) as f:
        gres, fres = json.load(f)["results"]  # in the order given: gage, then the floor
    g, fl = gres["median"], fres["median"]
    ratio = g / fl
    verdict = "met" if ratio <= target else "MISSED"
    print("%-8s %11.3f ms %11.3f ms %8.3f  <= %.1f %s" % (name, g * 1e3, fl * 1e3, ratio, target, verdict))
PY

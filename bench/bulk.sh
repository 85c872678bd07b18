#!/bin/sh
# bulk.sh: times gage's bulk commands (`CMD -`, one question a line of standard input, output
# to /dev/null) beside a naive fgets/printf floor on the same inputs, after checking a fixed
# sample of 10^4 lines byte for byte against the same lines answered one at a time, and
# prints answers a second, the ratio to the floor, the cost a line at each size (linear when
# the longest input costs at most LINEAR times a line what the shortest does) and the
# largest resident memory. The work is bench/bulk.py's; this script builds and lists.
#
# Environment: BULK_BUILD (build dir, default build-bulk in the repo root), BULK_GAGE (a gage
# binary to time instead of building one; the floor is then still built), BULK_RUNS (timed
# rounds at each size but the longest, default 3), BULK_SIZES (input lines, default
# "100000 1000000"), BULK_LONG (the one round for the linear check, default 10000000; 0 for
# none), BULK_ONLY (names of the commands below to run, default all), BULK_CPU (a CPU to pin
# every timed run to), BULK_COUNT=1 (also count instructions a line at the first size with
# valgrind, when it is installed).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BULK_BUILD:-$root/build-bulk}
command -v python3 >/dev/null 2>&1 || { echo "bulk.sh: python3 is needed" >&2; exit 1; }
need() {
	# the package lists may be stale or missing on a fresh machine: refresh once, then retry
	apt-get install -y "$1" || { apt-get update && apt-get install -y "$1"; } || :
}
command -v strace >/dev/null 2>&1 || need strace # the writes are counted with it
[ -x /usr/bin/time ] || need time                # the memory is measured with it

cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DGAGE_BENCH=ON >/dev/null
if [ -z "${BULK_GAGE:-}" ]; then
	cmake --build "$build" -j8 --target gage gage_naive >/dev/null
	gage=$build/bin/gage
else
	cmake --build "$build" -j8 --target gage_naive >/dev/null
	gage=$BULK_GAGE
fi

cd "$root" # gage reads GAGE.DAT from the working directory
out=$(mktemp -d "${TMPDIR:-/tmp}/bulk.XXXXXX")
trap 'rm -rf "$out"' EXIT
trap 'exit 130' INT TERM

# The commands: name | arguments before the `-` | input (bench/bulk.py makes each) | answers
# a second at least, at 10^6 lines | at most this many times the naive floor ("-": none) |
# "now" for a command gage has, or "later" for one of the commands this round adds (drop,
# circuit and ground; conduit and box; bend): a "later" command the built gage refuses
# (`gage ARGS - </dev/null` exits 2) is skipped with a line saying so, and measured once it
# reads `-`. Their input lines are bulk.py's reading of their synopses: correct them there.
python3 "$root/bench/bulk.py" "$gage" "$build/bin/gage_naive" "$out" <<'EOF'
size        | size wire               | wire       | 5000000 | 2 | now
closest     | closest sheet           | sheetthick | 5000000 | 2 | now
closestwire | closest wire            | thick      | 5000000 | 2 | now
infowire    | info wire               | wire       | 2000000 | - | now
infosheet   | info sheet              | sheet      | 2000000 | - | now
identify    | identify                | thick      | 500000  | - | now
tidentify   | -t identify             | thick      | 2000000 | - | now
ttolerance  | -t identify --tolerance | tolthick   | 2000000 | - | now
tolerance   | identify --tolerance    | tolthick   | 500000  | - | now
tap         | tap                     | thread     | 1000000 | - | now
ttap        | -t tap                  | thread     | 2000000 | - | now
amps        | amps                    | amps       | 1000000 | - | now
tamps       | -t amps                 | amps       | 2000000 | - | now
drop        | drop                    | drop       | 1000000 | - | later
tdrop       | -t drop                 | drop       | 2000000 | - | later
circuit     | circuit                 | circuit    | 1000000 | - | later
tcircuit    | -t circuit              | circuit    | 2000000 | - | later
ground      | ground                  | ground     | 1000000 | - | later
conduit     | conduit                 | conduit    | 1000000 | - | later
tconduit    | -t conduit              | conduit    | 1000000 | - | later
box         | box                     | box        | 1000000 | - | later
tbox        | -t box                  | box        | 1000000 | - | later
bend        | bend                    | bend       | 1000000 | - | later
tbend       | -t bend                 | bend       | 1000000 | - | later
EOF

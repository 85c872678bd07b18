#!/bin/sh
# chart.sh: times gage chart with hyperfine: a PDF of every shipped system (one run, about
# fifteen pages), and one PNG page at 300 dpi, written to a scratch directory; prints each
# median and the pages and bytes written.
#
# Environment: CHART_BUILD (build dir, default build-chart in the repo root), CHART_RUNS
# (timed runs of each, default 20).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${CHART_BUILD:-$root/build-chart}
runs=${CHART_RUNS:-20}

if ! command -v hyperfine >/dev/null 2>&1; then
	apt-get install -y hyperfine || { apt-get update && apt-get install -y hyperfine; }
fi
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j --target gage gage-chart >/dev/null
gage=$build/bin/gage
[ -x "$build/bin/gage-chart" ] || { echo "chart.sh: no gage-chart: cairo was not found" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
systems=$("$gage" systems | cut -f1 | tr '\n' ' ')
cd "$work"
cp "$root/GAGE.DAT" .

# shellcheck disable=SC2086 # the systems are words
"$gage" chart --paper a4 $systems -o all.pdf
"$gage" chart --paper a4 msg -o msg.png
pages=$(pdfinfo all.pdf 2>/dev/null | sed -n 's/^Pages: *//p')
echo "all systems: ${pages:-?} pages, $(wc -c <all.pdf) bytes; msg at 300 dpi: $(wc -c <msg.png) bytes"

hyperfine -N --warmup 3 --runs "$runs" --export-json times.json \
	-n "pdf, every system" "$gage chart --paper a4 $systems -o all.pdf" \
	-n "png, msg, 300 dpi" "$gage chart --paper a4 msg -o msg.png" >/dev/null
python3 - times.json <<'PY'
import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print(f'{r["command"]:20s} median {r["median"] * 1000:7.1f} ms  (min {r["min"] * 1000:.1f}, max {r["max"] * 1000:.1f})')
PY

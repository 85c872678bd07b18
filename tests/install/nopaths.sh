#!/usr/bin/env bash
# nopaths.sh: whether a binary holds an absolute path of the trees it was built from.
# Usage: nopaths.sh BINARY DIR...  Exit 0 when strings(1) finds in BINARY neither any DIR
# (nor its real path) nor any 8-byte piece of one (a compiler may build a path literal from
# 8-byte immediates, which strings then shows piece by piece); 1, naming what it found;
# 2 when BINARY or strings is missing.
set -u
bin=$1
shift
command -v strings >/dev/null || { echo "nopaths: strings is not installed"; exit 2; }
[ -f "$bin" ] || { echo "nopaths: no binary $bin"; exit 2; }

dirs=()
for d in "$@"; do
	dirs+=("$d")
	real=$(cd "$d" 2>/dev/null && pwd -P) && [ "$real" != "$d" ] && dirs+=("$real")
done

# Every printable run of 8 bytes or more; each piece is looked for inside them.
text=$(strings -a -n 8 "$bin")
# Pieces gage holds for reasons of its own, whatever tree it was built in: its data
# directory below the prefix, and the system directories the C library names.
legit="/share/torvanel/ /usr/share/locale/ /usr/lib/locale/ /usr/lib/gconv/"
found=0
for d in "${dirs[@]}"; do
	# "/" alone, or a path shorter than a piece, has no piece to tell it by
	[ "${#d}" -ge 8 ] || continue
	for ((i = 0; i + 8 <= ${#d}; i++)); do
		piece=${d:i:8}
		[[ $legit == *"$piece"* ]] && continue
		if grep -qF -- "$piece" <<<"$text"; then
			echo "$bin: holds \"$piece\", a piece of $d: $(grep -F -m1 -- "$piece" <<<"$text")"
			found=1
			break
		fi
	done
done
exit "$found"

#!/usr/bin/env bash
# paths_test.sh: the programs in the build tree hold no absolute path of the source or the
# build tree (nopaths.sh), and the check itself finds such a path where one is baked in.
# ctest runs it with BUILD, SRC, CXX and CXXFLAGS in the environment. Exit 0, 1 after a failure, 77
# (ctest: skipped) when strings is not installed.
set -u
here=$(dirname "$0")
command -v strings >/dev/null || { echo "SKIPPED: strings (binutils) is not installed"; exit 77; }
# The sanitizers keep each check's source file as the compiler was given it, whatever the
# prefix maps: an instrumented build is for finding faults, not for shipping.
if [[ ${CXXFLAGS:-} == *-fsanitize* ]]; then
	echo "SKIPPED: a sanitizer build names its sources in its checks"
	exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The check must be able to fail: a program with the source tree's data path in a literal,
# built as the project builds, is caught, whole or in 8-byte pieces.
printf '#include <cstdio>\nint main(){std::puts(P);}\n' >"$work/probe.cpp"
if "$CXX" -O2 "-DP=\"$SRC/data\"" "$work/probe.cpp" -o "$work/probe" 2>"$work/log"; then
	if bash "$here/nopaths.sh" "$work/probe" "$SRC" "$BUILD" >/dev/null; then
		echo "FAIL: the check misses $SRC/data baked into a probe"
		failures=$((failures + 1))
	fi
else
	cat "$work/log"
	echo "FAIL: the probe does not build"
	failures=$((failures + 1))
fi

for prog in gage gage-chart; do
	[ -e "$BUILD/bin/$prog" ] || continue
	bash "$here/nopaths.sh" "$BUILD/bin/$prog" "$SRC" "$BUILD" || failures=$((failures + 1))
done
[ -e "$BUILD/bin/gage" ] || { echo "FAIL: no $BUILD/bin/gage"; failures=$((failures + 1)); }
[ "$failures" = 0 ] && echo "paths test: passed"
[ "$failures" = 0 ]

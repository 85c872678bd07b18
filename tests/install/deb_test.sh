#!/usr/bin/env bash
# deb_test.sh BUILD: the Debian package of a built tree: cpack -G DEB makes
# torvanel_<version>_<arch>.deb, it holds the program, the tables, the library with its
# header, CMake and pkg-config files and the manual pages, declares what dpkg-shlibdeps
# finds, and gage unpacked anywhere with dpkg -x answers from its own tables.
set -u
build=$(cd "${1:?usage: deb_test.sh BUILD}" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail()
{
	echo "FAIL: $*"
	failures=$((failures + 1))
}
cached()
{
	sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

version=$(cached CMAKE_PROJECT_VERSION)
lib=$(cached CMAKE_INSTALL_LIBDIR)
deb=$work/torvanel_${version}_$(dpkg --print-architecture).deb
# The package goes to a scratch directory: the build tree keeps no test leftovers.
if ! (cd "$build" && cpack -G DEB -B "$work") >"$work/log" 2>&1 || [ ! -f "$deb" ]; then
	cat "$work/log"
	echo "FAIL: cpack -G DEB did not make ${deb##*/}"
	exit 1
fi
echo "made ${deb##*/}"

[ "$(dpkg-deb -f "$deb" Package)" = torvanel ] || fail "the package is not called torvanel"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' | sort >"$work/contents"
{
	echo usr/bin/gage
	echo usr/share/torvanel/GAGE.DAT
	for f in "$src"/data/*.dat; do [ -e "$f" ] && echo "usr/share/torvanel/${f##*/}"; done
	echo usr/include/dialogue/dialogue.h
	echo "usr/$lib/libdialogue.a"
	for f in config config-version targets; do echo "usr/$lib/cmake/torvanel/torvanel-$f.cmake"; done
	echo "usr/$lib/pkgconfig/torvanel-dialogue.pc"
	echo usr/share/man/man1/gage.1
	for p in dialogue cf mindec vpr vin; do echo "usr/share/man/man3/$p.3"; done
} | sort >"$work/wanted"
missing=$(comm -23 "$work/wanted" "$work/contents")
[ -z "$missing" ] || fail "dpkg-deb -c does not list: $missing"

root=$work/root
dpkg -x "$deb" "$root"
# A static gage needs no package at all; a dynamic one (a sanitizer build) needs libc6 at least.
depends=$(dpkg-deb -f "$deb" Depends)
if readelf -d "$root/usr/bin/gage" | grep -q NEEDED; then
	[[ $depends == *libc6* ]] || fail "a dynamic gage, and Depends is '$depends'"
else
	[ -z "$depends" ] || fail "a static gage, and Depends is '$depends'"
fi

mkdir "$work/empty"
(cd "$work/empty" && printf 'S\n\n10\n' | "$root/usr/bin/gage" >"$work/out" 2>&1)
status=$?
want="TORVANEL

Number of (wire,sheet) data items read = 44,36
[W]ire or (S)heet ?
Find (G)age or [S]ize ?
Gage designation ? SIZE OF SHEET GAGE 10 = 0.1345 in
"
if [ "$status" != 0 ] || ! printf '%s' "$want" | cmp -s - "$work/out"; then
	fail "gage unpacked with dpkg -x (exit status $status; stdout and stderr below)"
	printf -- '--- wanted:\n%s--- got:\n' "$want"
	cat "$work/out"
fi
share=$(cd "$root/usr/share/torvanel" && pwd -P)
if ! (cd "$work/empty" && "$root/usr/bin/gage" systems) |
	awk -F'\t' -v d="$share/" 'index($5, d) != 1 { bad = 1 } END { exit bad || NR == 0 }'; then
	fail "gage unpacked with dpkg -x does not read the systems from $share"
fi

# The chart printer's own package, when this build has one: gage-chart and its page,
# depending on torvanel, the font and what dpkg-shlibdeps finds (cairo); gage runs it
# from beside itself once both are unpacked.
if [ -x "$build/bin/gage-chart" ]; then
	chart=$work/torvanel-chart_${version}_$(dpkg --print-architecture).deb
	if [ ! -f "$chart" ]; then
		fail "cpack -G DEB did not make ${chart##*/}"
	else
		echo "made ${chart##*/}"
		[ "$(dpkg-deb -c "$chart" | awk '$1 !~ /^d/ { print $6 }' | sort | tr '\n' ' ')" = \
			"./usr/bin/gage-chart ./usr/share/man/man1/gage-chart.1 " ] ||
			fail "torvanel-chart holds: $(dpkg-deb -c "$chart" | awk '{ print $6 }')"
		cdeps=$(dpkg-deb -f "$chart" Depends)
		for d in "torvanel (= $version)" fonts-dejavu-core libcairo2; do
			[[ $cdeps == *"$d"* ]] || fail "torvanel-chart's Depends '$cdeps' lacks $d"
		done
		dpkg -x "$chart" "$root"
		if ! (cd "$work/empty" && "$root/usr/bin/gage" chart awg -o "$work/c.pdf") ||
			[ "$(head -c 5 "$work/c.pdf")" != "%PDF-" ]; then
			fail "gage chart from the unpacked packages did not write a PDF"
		fi
	fi
fi

if [ "$failures" != 0 ]; then
	echo "deb test: $failures failures"
	exit 1
fi
echo "deb test: passed"

#!/usr/bin/env bash
# deb_test.sh BUILD: the Debian packages of a built tree configured with the prefix /usr:
# cpack -G DEB makes torvanel_<version>_<arch>.deb (and any other package the build
# defines), lintian finds no error and no warning in any of them, the main one holds the
# program, the tables, the library with its header, CMake and pkg-config files in the
# multiarch directory, the compressed manual pages, the completion files, the copyright and
# changelog, declares what dpkg-shlibdeps finds, holds no path of the trees it was built
# from, and gage unpacked anywhere with dpkg -x answers from its own tables.
# In a tree configured for another prefix, cpack -G DEB must refuse, in one line, and write
# nothing. Exit 0, 1 after a failure, 77 (ctest: skipped) when cpack, dpkg-deb or lintian is
# not installed, or (with SKIPUNLESSUSR set, as ctest runs it) the tree is not configured for
# /usr and cpack refused it.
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
for tool in cpack dpkg-deb; do
	command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
if [ "$(cached CMAKE_INSTALL_PREFIX)" != /usr ]; then
	# Such a tree makes no package: cpack stops with the one line that says how, before it
	# writes anything, and fails.
	refused=$work/refused
	if (cd "$build" && cpack -G DEB -B "$refused") >"$work/log" 2>&1; then
		fail "cpack -G DEB made a package in a tree configured for $(cached CMAKE_INSTALL_PREFIX)"
	fi
	if ! grep -qx '  a Debian package needs a tree configured with -DCMAKE_INSTALL_PREFIX=/usr' "$work/log"; then
		fail "cpack -G DEB in a tree not configured for /usr did not say to configure with -DCMAKE_INSTALL_PREFIX=/usr"
	fi
	if [ -e "$refused" ]; then
		fail "cpack -G DEB in a tree not configured for /usr wrote $(find "$refused" | head -3)"
	fi
	if [ "$failures" != 0 ]; then
		cat "$work/log"
		exit 1
	fi
	# ctest runs it in every build tree; only one configured for /usr makes the package
	if [ -n "${SKIPUNLESSUSR:-}" ]; then
		echo "SKIPPED: $build is configured for $(cached CMAKE_INSTALL_PREFIX), a package's tree for /usr (cpack refused it, as it must)"
		exit 77
	fi
	echo "FAIL: $build is not configured with -DCMAKE_INSTALL_PREFIX=/usr, as a package's tree must be"
	exit 1
fi
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null) || triplet=
[ -z "$triplet" ] || [ "$lib" = "lib/$triplet" ] || fail "the library goes to usr/$lib, not usr/lib/$triplet"
deb=$work/torvanel_${version}_$(dpkg --print-architecture).deb
# The package goes to a scratch directory: the build tree keeps no test leftovers.
if ! (cd "$build" && cpack -G DEB -B "$work") >"$work/log" 2>&1 || [ ! -f "$deb" ]; then
	cat "$work/log"
	echo "FAIL: cpack -G DEB did not make ${deb##*/}"
	exit 1
fi
echo "made ${deb##*/}"

# Every package cpack made, not only this one, must be clean; first, the check must see a
# package that is not (no copyright file).
skipped=()
if command -v lintian >/dev/null; then
	bad=$work/fault/pkg # outside $work/*.deb
	mkdir -p "$bad/DEBIAN" "$bad/usr/share/doc/torvanel-bad"
	printf 'Package: torvanel-bad\nVersion: 1.0\nArchitecture: all\nMaintainer: %s\nDescription: bad\n bad\n' \
		"$(dpkg-deb -f "$deb" Maintainer)" >"$bad/DEBIAN/control"
	if ! dpkg-deb --root-owner-group -b "$bad" "$bad.deb" >"$work/log" 2>&1; then
		cat "$work/log"
		fail "dpkg-deb cannot make the faulty package"
	elif lintian --fail-on error,warning "$bad.deb" >"$work/log" 2>&1 ||
		! grep -q 'E: torvanel-bad: no-copyright-file' "$work/log"; then
		cat "$work/log"
		fail "lintian does not refuse a package without a copyright file: the check cannot fail"
	fi
	for p in "$work"/*.deb; do
		# --fail-on error,warning makes the exit status say it; the tags are shown either way
		tags=$(lintian --fail-on error,warning "$p" 2>&1)
		linted=$?
		tags=$(grep -v 'running with root privileges' <<<"$tags")
		if [ "$linted" != 0 ] || grep -qE '^[EW]: ' <<<"$tags"; then
			fail "lintian on ${p##*/}:"
			printf '%s\n' "$tags"
		else
			echo "lintian: ${p##*/}: clean"
		fi
	done
else
	skipped+=("lintian is not installed: no package linted")
fi

[ "$(dpkg-deb -f "$deb" Package)" = torvanel ] || fail "the package is not called torvanel"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' | sort >"$work/contents"
{
	echo usr/bin/gage
	echo usr/share/torvanel/GAGE.DAT
	for f in "$src"/data/*.dat "$src"/data/*.tol "$src"/data/*.tab; do [ -e "$f" ] && echo "usr/share/torvanel/${f##*/}"; done
	echo usr/include/dialogue/dialogue.h
	echo "usr/$lib/libdialogue.a"
	for f in config config-version targets; do echo "usr/$lib/cmake/torvanel/torvanel-$f.cmake"; done
	echo "usr/$lib/pkgconfig/torvanel-dialogue.pc"
	echo usr/share/man/man1/gage.1.gz
	for p in dialogue cf mindec vpr vin; do echo "usr/share/man/man3/$p.3.gz"; done
	echo usr/share/bash-completion/completions/gage
	echo usr/share/zsh/vendor-completions/_gage
	echo usr/share/doc/torvanel/copyright
	echo usr/share/doc/torvanel/changelog.gz
	echo usr/share/lintian/overrides/torvanel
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

if ! [[ $(cached CMAKE_CXX_FLAGS) == *-fsanitize* ]] && command -v strings >/dev/null; then
	bash "$src/tests/install/nopaths.sh" "$root/usr/bin/gage" "$src" "$build" ||
		fail "the packaged gage holds a path of the trees"
fi
file "$root/usr/bin/gage" 2>/dev/null | grep -q 'not stripped' && fail "the packaged gage is not stripped"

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
			"./usr/bin/gage-chart ./usr/share/doc/torvanel-chart/changelog.gz ./usr/share/doc/torvanel-chart/copyright ./usr/share/man/man1/gage-chart.1.gz " ] ||
			fail "torvanel-chart holds: $(dpkg-deb -c "$chart" | awk '{ print $6 }')"
		# each package's summary is its own: the description's first line
		[ "$(dpkg-deb -f "$chart" Description | head -1)" != \
			"$(dpkg-deb -f "$deb" Description | head -1)" ] ||
			fail "torvanel-chart's summary is torvanel's"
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
if [ "${#skipped[@]}" != 0 ]; then
	printf 'SKIPPED: %s\n' "${skipped[@]}"
	exit 77
fi
echo "deb test: passed"

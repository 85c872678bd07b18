#!/usr/bin/env bash
# install_test.sh: the built tree installed into a temporary prefix and used from there as a
# user would: gage piped from an empty directory, the tree moved and gage run again, two
# projects built against the installed library (find_package and pkg-config), the manual
# pages linted.
# ctest runs it with, in the environment: BUILD (the build tree), SRC (the source tree),
# VERSION, LIBDIR and CONFIG (the build's CMAKE_INSTALL_LIBDIR and build type), CMAKE, and CXX
# and CXXFLAGS, the build's compiler and flags: a library built with the sanitizers links
# only into programs built with them. Exit status 0, 1 after a failure, 77 (ctest: skipped)
# when a tool was missing and everything else passed.
set -u

work=$(mktemp -d)
prefix=$work/p
moved=$work/elsewhere/q # moved one level deeper, so no path may be fixed at install time
empty=$work/empty
mkdir -p "$empty" "$work/elsewhere"

# cmake --install writes the build tree's install_manifest.txt: the user's own, the list
# README's uninstall command reads, must be what it was.
manifest=$BUILD/install_manifest.txt
saved=
if [ -e "$manifest" ]; then
	saved=$work/manifest.saved
	cp -p "$manifest" "$saved"
fi
cleanup()
{
	if [ -n "$saved" ]; then cp -p "$saved" "$manifest"; else rm -f "$manifest"; fi
	rm -rf "$work"
}
trap cleanup EXIT

failures=0
skipped=()
fail()
{
	echo "FAIL: $*"
	failures=$((failures + 1))
}

# run DIR INPUT COMMAND...: COMMAND in DIR with INPUT on standard input; sets out (trailing
# newlines kept), err and status.
run()
{
	local dir=$1 input=$2
	shift 2
	(cd "$dir" && printf '%s' "$input" | "$@" >"$work/out" 2>"$work/err")
	status=$?
	out=$(
		cat "$work/out"
		printf x
	)
	out=${out%x}
	err=$(cat "$work/err")
}

# expect WHAT WANTED: the last run succeeded, printed exactly WANTED and nothing on stderr.
expect()
{
	if [ "$status" != 0 ] || [ "$out" != "$2" ] || [ -n "$err" ]; then
		fail "$1 (exit status $status)"
		printf -- '--- wanted:\n%s--- got:\n%s--- stderr:\n%s\n' "$2" "$out" "$err"
	fi
}

# tables PREFIX: gage from PREFIX, run from an empty directory, answers from the installed
# GAGE.DAT and names the installed system files, not the source tree's.
tables()
{
	local bin=$1/bin/gage where=$2 share
	share=$(cd "$1/share/torvanel" && pwd -P)
	run "$empty" $'S\n\n10\n' "$bin"
	expect "$where: piped dialogue" "TORVANEL

Number of (wire,sheet) data items read = 44,36
[W]ire or (S)heet ?
Find (G)age or [S]ize ?
Gage designation ? SIZE OF SHEET GAGE 10 = 0.1345 in
"
	run "$empty" "" "$bin" --wire swg size wire 16
	expect "$where: a shipped system" "SIZE OF WIRE GAGE 16 = 0.0640 in
"
	run "$empty" "" "$bin" systems
	if [ "$status" != 0 ] || [ -z "$out" ] ||
		! printf '%s' "$out" | awk -F'\t' -v d="$share/" 'index($5, d) != 1 { bad = 1 } END { exit bad }'; then
		fail "$where: gage systems does not read every system from $share"
		printf '%s%s\n' "$out" "$err"
	fi
}

echo "== cmake --install $BUILD --prefix $prefix"
if ! "$CMAKE" --install "$BUILD" --prefix "$prefix" >"$work/log" 2>&1; then
	cat "$work/log"
	fail "cmake --install"
	exit 1
fi

echo "== the installed files"
lib=$LIBDIR
{
	echo bin/gage
	echo include/dialogue/dialogue.h
	echo "$lib/libdialogue.a"
	echo "$lib/cmake/torvanel/torvanel-config.cmake"
	echo "$lib/cmake/torvanel/torvanel-config-version.cmake"
	echo "$lib/cmake/torvanel/torvanel-targets.cmake"
	echo "$lib/cmake/torvanel/torvanel-targets-${CONFIG,,}.cmake"
	echo "$lib/pkgconfig/torvanel-dialogue.pc"
	echo share/man/man1/gage.1.gz
	for p in dialogue cf mindec vpr vin; do echo "share/man/man3/$p.3.gz"; done
	echo share/bash-completion/completions/gage
	echo share/zsh/site-functions/_gage
	echo share/doc/torvanel/copyright
	echo share/doc/torvanel/changelog.gz
	echo share/torvanel/GAGE.DAT
	for f in "$SRC"/data/*.dat "$SRC"/data/*.tol "$SRC"/data/*.tab; do [ -e "$f" ] && echo "share/torvanel/${f##*/}"; done
	# the chart printer, in a build that has one
	[ -x "$BUILD/bin/gage-chart" ] && printf '%s\n' bin/gage-chart share/man/man1/gage-chart.1.gz \
		share/doc/torvanel-chart/copyright share/doc/torvanel-chart/changelog.gz
} | sort >"$work/wanted"
find "$prefix" \( -type f -o -type l \) -printf '%P\n' | sort >"$work/got"
if ! diff "$work/wanted" "$work/got"; then
	fail "the installed files are not the expected ones (< expected, > installed)"
fi
for p in cf mindec vpr vin; do
	[ "$(readlink "$prefix/share/man/man3/$p.3.gz")" = dialogue.3.gz ] ||
		fail "share/man/man3/$p.3.gz is not a link to dialogue.3.gz"
done
for page in man1/gage.1.gz man3/dialogue.3.gz $([ -x "$BUILD/bin/gage-chart" ] && echo man1/gage-chart.1.gz); do
	gzip -dc "$prefix/share/man/$page" | grep -q "TORVANEL $VERSION" ||
		fail "$page does not carry version $VERSION"
done

echo "== no path of the source or build tree in the installed programs"
if [[ $CXXFLAGS == *-fsanitize* ]]; then
	skipped+=("installed programs not checked for paths: a sanitizer build names its sources")
elif command -v strings >/dev/null; then
	for b in "$prefix"/bin/*; do
		bash "$SRC/tests/install/nopaths.sh" "$b" "$SRC" "$BUILD" || fail "${b#"$prefix"/} holds a path of the trees"
	done
else
	skipped+=("installed programs not checked for paths: strings is not installed")
fi

echo "== gage from the prefix, then from the prefix moved"
run "$empty" "" "$prefix/bin/gage" --version
expect "gage --version" "gage (TORVANEL) $VERSION
"
tables "$prefix" installed
mv "$prefix" "$moved"
tables "$moved" moved

echo "== a CMake project: find_package(torvanel)"
consumed="Width = 1,234,567.5
120 E-6
Thickness [0.1 in] ? Read = 0.05
"
cmakeapp=$work/cmake-consumer
if "$CMAKE" -S "$SRC/tests/install/consumer-cmake" -B "$cmakeapp" -DCMAKE_PREFIX_PATH="$moved" \
	>"$work/log" 2>&1 && "$CMAKE" --build "$cmakeapp" >>"$work/log" 2>&1; then
	found=$(sed -n 's/^torvanel_DIR:PATH=//p' "$cmakeapp/CMakeCache.txt")
	[ "$found" = "$moved/$lib/cmake/torvanel" ] || fail "find_package found $found, not the installed package"
	run "$empty" $'0.05\n' "$cmakeapp/consumer"
	expect "the find_package consumer" "$consumed"
else
	cat "$work/log"
	fail "the find_package consumer does not build"
fi
# SameMajorVersion: an older major version is refused too (AnyNewerVersion would take it).
major=${VERSION%%.*}
if [ "$major" -gt 0 ]; then
	older=$((major - 1)).9
	if "$CMAKE" -S "$SRC/tests/install/consumer-cmake" -B "$work/cmake-older" \
		-DCMAKE_PREFIX_PATH="$moved" -DTORVANEL_WANT="$older" >"$work/log" 2>&1; then
		fail "find_package(torvanel $older) accepted version $VERSION"
	elif ! grep -q "compatible with requested version \"$older\"" "$work/log"; then
		cat "$work/log"
		fail "find_package(torvanel $older) failed for another reason than the version"
	fi
fi

echo "== a pkg-config build"
if command -v pkg-config >/dev/null; then
	pc=(env PKG_CONFIG_PATH="$moved/$lib/pkgconfig" pkg-config)
	v=$("${pc[@]}" --modversion torvanel-dialogue)
	[ "$v" = "$VERSION" ] || fail "pkg-config --modversion gives '$v'"
	if flags=$("${pc[@]}" --cflags --libs torvanel-dialogue) &&
		# shellcheck disable=SC2086 # the flags are words
		$CXX $CXXFLAGS "$SRC/tests/install/consumer.cpp" $flags -o "$work/pc-consumer" 2>"$work/log"; then
		run "$empty" $'0.05\n' "$work/pc-consumer"
		expect "the pkg-config consumer" "$consumed"
	else
		cat "$work/log"
		fail "the pkg-config consumer does not build with: $flags"
	fi
else
	skipped+=("pkg-config consumer: pkg-config is not installed")
fi

echo "== the manual pages"
if command -v groff >/dev/null; then
	for page in "$moved"/share/man/man1/* "$moved"/share/man/man3/*; do
		msg=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
		[ -z "$msg" ] || fail "groff -man -ww -z ${page#"$moved"/}: $msg"
	done
else
	skipped+=("manual pages not linted: groff is not installed")
fi

if [ "$failures" != 0 ]; then
	echo "install test: $failures failures"
	exit 1
fi
if [ "${#skipped[@]}" != 0 ]; then
	printf 'SKIPPED: %s\n' "${skipped[@]}"
	exit 77
fi
echo "install test: passed"

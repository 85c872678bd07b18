#!/usr/bin/env bash
# completion_test.sh: the shell completion files. The bash function is run as bash runs it
# (COMP_WORDS and COMP_CWORD set, COMPREPLY read back) on a table of partial command lines,
# with the built gage as the command so that system names come from its own systems
# output; the zsh file must parse (zsh -n). ctest runs it with GAGE (the built binary) and
# SRC in the environment. Exit 0, 1 after a failure, 77 (ctest: skipped) when zsh is not
# installed and everything else passed.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=()

# bash-completion's own helpers, as an interactive shell has them, when installed
if [ -r /usr/share/bash-completion/bash_completion ]; then
	# shellcheck disable=SC1091
	. /usr/share/bash-completion/bash_completion >/dev/null 2>&1
else
	echo "note: bash-completion is not installed: the function runs without its helpers"
fi
# shellcheck source=../../completion/gage.bash
. "$SRC/completion/gage.bash"
if [ "$(complete -p gage 2>/dev/null)" != "complete -F _gage gage" ]; then
	echo "FAIL: gage.bash does not register _gage for gage"
	failures=$((failures + 1))
fi

# candidates LINE: what _gage offers at the end of LINE (a trailing space: a new word),
# sorted, on one line. Words split as bash splits them: at spaces, and around the '=' of
# "--name=value".
candidates()
{
	local line=$1 w words=()
	read -ra words <<<"$line"
	[[ $line == *" " ]] && words+=("")
	COMP_WORDS=()
	for w in "${words[@]}"; do
		if [[ $w == --*=* ]]; then
			COMP_WORDS+=("${w%%=*}" "=" "${w#*=}")
		else
			COMP_WORDS+=("$w")
		fi
	done
	[[ ${words[-1]} == --*= ]] && unset 'COMP_WORDS[-1]' # "--wire=": the '=' is the word
	COMP_WORDS[0]=$GAGE
	COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
	COMP_LINE=$line
	COMP_POINT=${#line}
	COMPREPLY=()
	_gage gage "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
	printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

cmds="chart closest identify info list size systems tap weight"
kinds="drill fraction metric screw sheet wire"
weightkinds="drill screw sheet wire"
longs="--dpi --file --help --long --material --mm --output --paper --sheet --temp --terse --version --wire"
shorts="-f -h -l -o -t"
# ofkind KIND: the systems gage systems lists with that kind, sorted on one line
ofkind()
{
	"$GAGE" systems | awk -F'\t' -v k="$1" 'index($2, k) { print $1 }' | sort | tr '\n' ' ' | sed 's/ $//'
}
wires=$(ofkind wire)
sheets=$(ofkind sheet)
charts=$( ("$GAGE" systems | cut -f1; printf '%s\n' wire sheet tap drills) | sort | tr '\n' ' ' | sed 's/ $//')
[ -n "$wires" ] && [ -n "$sheets" ] || { echo "FAIL: $GAGE systems lists no wire or no sheet system"; failures=$((failures + 1)); }

# line|candidates
cases=(
	"gage |$cmds"
	"gage s|size systems"
	"gage si|size"
	"gage size |$kinds"
	"gage size w|wire"
	"gage --mm size |$kinds"
	"gage -t list s|screw sheet"
	"gage size wire |"
	"gage size wire 10 |"
	"gage identify |"
	"gage size f|fraction"
	"gage closest m|metric"
	"gage weight |$weightkinds"
	"gage tap |"
	"gage t|tap"
	"gage chart |$charts"
	"gage chart awg |$charts"
	"gage chart t|tap"
	"gage chart d|drill drills"
	"gage chart --paper a4 m|metric msg musicwire"
	"gage systems |"
	"gage -|$(printf '%s\n' $longs $shorts | sort | tr '\n' ' ' | sed 's/ $//')"
	"gage --|$longs"
	"gage --s|--sheet"
	"gage --t|--temp --terse"
	"gage size wire -0|"
	"gage --wire |$wires"
	"gage --wire s|steelwire swg"
	"gage --wire=s|steelwire swg"
	"gage --wire=|$wires"
	"gage --sheet |$sheets"
	"gage --sheet s|stainless swg"
	"gage --wire a|awg"
	"gage --sheet a|aluminium"
	"gage --she g|galvanized"
	"gage --sheet alu|aluminium"
	"gage --material al|aluminium aluminum"
	"gage --material |aluminium aluminum brass copper stainless steel"
	"gage --mat=c|copper"
	"gage --paper |a4 letter"
	"gage --temp |"
	"gage --dpi |"
	"gage -f |a.dat b.dat sub"
	"gage -f a|a.dat"
	"gage -tf a|a.dat"
	"gage -o b|b.dat"
	"gage --output=a|a.dat"
	"gage --fi s|sub"
	"gage -f a.dat |$cmds"
	"gage -fa.dat |$cmds"
	"gage --wire swg |$cmds"
	"gage --wire=swg size |$kinds"
	"gage -t -f a.dat closest |$kinds"
	"gage size -- |$kinds"
	"gage -- -|"
)
mkdir "$work/sub"
: >"$work/a.dat"
: >"$work/b.dat"
cd "$work" || exit 1
for c in "${cases[@]}"; do
	line=${c%%|*}
	want=${c#*|}
	got=$(candidates "$line")
	if [ "$got" != "$want" ]; then
		echo "FAIL: '$line': wanted [$want], got [$got]"
		failures=$((failures + 1))
	fi
done
echo "bash: ${#cases[@]} command lines"

if command -v zsh >/dev/null; then
	if ! msg=$(zsh -n "$SRC/completion/_gage" 2>&1) || [ -n "$msg" ]; then
		echo "FAIL: zsh -n _gage: $msg"
		failures=$((failures + 1))
	fi
	echo "zsh: _gage parses"
else
	skipped+=("zsh is not installed: _gage not parsed")
fi

if [ "$failures" != 0 ]; then
	echo "completion test: $failures failures"
	exit 1
fi
if [ "${#skipped[@]}" != 0 ]; then
	printf 'SKIPPED: %s\n' "${skipped[@]}"
	exit 77
fi
echo "completion test: passed"

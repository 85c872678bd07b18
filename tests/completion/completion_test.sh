#!/usr/bin/env bash
# completion_test.sh: the shell completion files. The bash function is run as bash runs it
# (COMP_WORDS and COMP_CWORD set, COMPREPLY read back) on a table of partial command lines,
# with the built gage as the command so that system names come from its own systems
# output; the zsh file must parse (zsh -n), and its operand completion is run on a table of
# its own with the completion system's functions stood in for. ctest runs it with GAGE (the
# built binary) and SRC in the environment. Exit 0, 1 after a failure, 77 (ctest: skipped)
# when zsh is not installed and everything else passed.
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

cmds="amps bend chart circuit closest drop identify info list size systems tap weight"
kinds="drill fraction metric screw sheet wire"
weightkinds="drill screw sheet wire"
longs="--ambient --coated --continuous --die --dpi --drop --file --help --k --length --long --material --mm --output --paper --phase --radius --rating --sheet --solid --temp --terse --tolerance --version --volts --wire"
shorts="-f -h -l -o -t"
# ofkind KIND: the systems gage systems lists with that kind, sorted on one line
ofkind()
{
	"$GAGE" systems | awk -F'\t' -v k="$1" 'index($2, k) { print $1 }' | sort | tr '\n' ' ' | sed 's/ $//'
}
wires=$(ofkind wire)
sheets=$(ofkind sheet)
everyga=$({ "$GAGE" systems | cut -f1; echo ga; } | sort | tr '\n' ' ' | sed 's/ $//')
tables=$( ("$GAGE" systems | cut -f1; printf '%s\n' wire sheet drill screw) | sort -u | tr '\n' ' ' | sed 's/ $//')
charts=$( ("$GAGE" systems | cut -f1; printf '%s\n' wire sheet tap drills bend) | sort | tr '\n' ' ' | sed 's/ $//')
[ -n "$wires" ] && [ -n "$sheets" ] || { echo "FAIL: $GAGE systems lists no wire or no sheet system"; failures=$((failures + 1)); }

# line|candidates
cases=(
	"gage |$cmds"
	"gage s|size systems"
	"gage si|size"
	"gage size |$tables"
	"gage size w|wire"
	"gage --mm size |$tables"
	"gage -t list s|screw sheet stainless steelwire swg"
	"gage size wire |"
	"gage size wire 10 |"
	"gage identify |"
	"gage size f|fraction"
	"gage closest m|metric msg musicwire"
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
	"gage --s|--sheet --solid"
	"gage --sh|--sheet"
	"gage --c|--coated --continuous"
	"gage --v|--version --volts"
	"gage --p|--paper --phase"
	"gage --d|--die --dpi --drop"
	"gage a|amps"
	"gage c|chart circuit closest"
	"gage d|drop"
	"gage b|bend"
	"gage bend 16 |$everyga"
	"gage bend 16ga --r|--radius --rating"
	"gage --l|--length --long"
	"gage bend --radius |"
	"gage --material 5|5052"
	"gage amps |"
	"gage drop |"
	"gage circuit 20A |"
	"gage --rating |60 75 90"
	"gage --rat=7|75"
	"gage --phase |1 3"
	"gage --ambient |"
	"gage --volts |"
	"gage --drop |"
	"gage --rating 75 |$cmds"
	"gage --solid |$cmds"
	"gage --phase 3 circuit |"
	"gage --t|--temp --terse --tolerance"
	"gage --to|--tolerance"
	"gage --tol identify |"
	"gage identify --tolerance 0.05 -|$(printf '%s\n' $longs $shorts | sort | tr '\n' ' ' | sed 's/ $//')"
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
	"gage --material |$(printf '%s\n' 304 316 430 1100 3003 5052 6061 C110 C260 aluminium aluminum brass copper stainless steel | sort | tr '\n' ' ' | sed 's/ $//')"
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
	"gage --wire=swg size |$tables"
	"gage -t -f a.dat closest |$tables"
	"gage size -- |$tables"
	"gage -- -|"
	# after a gauge number, where a designation may name its system: every system, and ga
	"gage 12 |$everyga"
	"gage 12 s|$(printf '%s\n' $everyga | grep '^s' | tr '\n' ' ' | sed 's/ $//')"
	"gage 12 a|aluminium awg"
	"gage 12 g|ga galvanized"
	"gage --mm 3/0 |$everyga"
	"gage No. 10 |$everyga"
	"gage #8 s|screw stainless steelwire swg"
	"gage 12awg 14 |$everyga"
	"gage size 12 |$everyga"
	"gage -t info 16 |$everyga"
	"gage weight 16 |$everyga"
	"gage size wire 12 |"
	"gage info s 16 |"
	"gage closest 12 |"
	"gage identify 12 |"
	"gage list 12 |"
	"gage drill 7 |"
	"gage 0.064 |"
	"gage 12mm |"
	"gage 16ga |"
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

# zcandidates LINE: what _gage offers for the word after LINE's operands, sorted on one line.
# The completion system's own functions are stood in for: _arguments leaves the operands
# in words and sends the rest to the args state, as it does for a line without options;
# _wanted and compadd print the candidates; _call_program runs its command.
zcandidates()
{
	zsh -f -c '
		_arguments() { words=("${(@)words[2,-1]}"); (( CURRENT-- )); state=args; return 1 }
		_wanted() { shift 3; "$@" }
		compadd() { if [[ $1 == -a ]]; then print -rl -- "${(@P)2}"; else print -rl -- "$@"; fi }
		_call_program() { shift; eval "$@" }
		_gage() { source "$SRC/completion/_gage" }
		words=("$GAGE" ${(z)1} "")
		CURRENT=${#words}
		_gage' zsh "$1" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//'
}

if command -v zsh >/dev/null; then
	if ! msg=$(zsh -n "$SRC/completion/_gage" 2>&1) || [ -n "$msg" ]; then
		echo "FAIL: zsh -n _gage: $msg"
		failures=$((failures + 1))
	fi
	echo "zsh: _gage parses"
	# LINE (the words before the one completed)|candidates
	zcases=(
		"size|$tables"
		"12|$everyga"
		"3/0|$everyga"
		"No. 10|$everyga"
		"12awg 14|$everyga"
		"size 12|$everyga"
		"info 16|$everyga"
		"size wire 12|"
		"closest 12|"
		"identify 12|"
		"drill 7|"
		"0.064|"
		"16ga|"
	)
	export GAGE SRC
	for c in "${zcases[@]}"; do
		line=${c%%|*}
		want=${c#*|}
		got=$(zcandidates "$line")
		if [ "$got" != "$want" ]; then
			echo "FAIL: zsh 'gage $line ': wanted [$want], got [$got]"
			failures=$((failures + 1))
		fi
	done
	echo "zsh: ${#zcases[@]} command lines"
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

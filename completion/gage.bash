# gage.bash: bash completion for gage: commands, kinds, options, the shipped system names
# (asked of gage itself, so a new data file needs no edit here) after --wire and --sheet and
# after a gauge number, the charts, materials and grades, paper sizes, ratings and phases,
# and file names after -f and -o.

# _gage_longopt -- the long option that word, a whole name or an unambiguous prefix, stands
# for (gage takes prefixes); the word itself otherwise.
_gage_longopt()
{
	local w=$1 o match=
	[[ $w == --?* ]] || { printf '%s' "$w"; return; }
	for o in --file --wire --sheet --mm --terse --long --material --temp --tolerance --output --paper \
		--dpi --ambient --rating --solid --coated --volts --phase --drop --continuous --help \
		--version --radius --k --die --length; do
		if [[ $o == "$w" ]]; then
			match=$o
			break
		fi
		if [[ $o == "$w"* ]]; then
			[[ -n $match ]] && { printf '%s' "$w"; return; }
			match=$o
		fi
	done
	printf '%s' "${match:-$w}"
}

# _gage_takesvalue -- the option word (a long name, a prefix, or a cluster of short
# options such as -tf) is followed by its value.
_gage_takesvalue()
{
	local s head
	case $(_gage_longopt "$1") in
	--file | --wire | --sheet | --material | --temp | --output | --paper | --dpi | --ambient | \
		--rating | --volts | --phase | --drop | --radius | --k | --die | --length) return 0 ;;
	--*) return 1 ;;
	esac
	# a cluster: the first f or o takes the rest of the word, or the next word when it ends it
	s=${1#-}
	head=${s%%[fo]*}
	[[ $head != "$s" ]] && ((${#head} == ${#s} - 1))
}

_gage()
{
	local cur=${COMP_WORDS[COMP_CWORD]} prev= opt= i w cmd= nops=0 prog first=
	((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
	COMPREPLY=()

	# The option whose value is being typed: "--wire sw", "--wire=sw" as one word, or split
	# at the '=' as bash does by default.
	if [[ $cur == --*=* ]]; then
		opt=${cur%%=*}
		cur=${cur#*=}
	elif [[ $cur == = && $prev == --* ]]; then
		opt=$prev
		cur=
	elif [[ $prev == = ]] && ((COMP_CWORD >= 2)) && [[ ${COMP_WORDS[COMP_CWORD - 2]} == --* ]]; then
		opt=${COMP_WORDS[COMP_CWORD - 2]}
	elif [[ $prev == -* && $prev != -- ]] && _gage_takesvalue "$prev"; then
		opt=$prev
	fi

	# The words before this one: after its options, the command, then the kind and the rest.
	local ended=
	for ((i = 1; i < COMP_CWORD; i++)); do
		w=${COMP_WORDS[i]}
		if [[ -z $ended ]]; then
			if [[ $w == -- ]]; then
				ended=1
				continue
			fi
			if [[ $w == = ]]; then
				((i++)) # "--wire = NAME": the value follows
				continue
			fi
			if [[ $w == -?* && $w != -[0-9.]* ]]; then
				if [[ $w != *=* ]] && ((i + 1 < COMP_CWORD)) && _gage_takesvalue "$w" &&
					[[ ${COMP_WORDS[i + 1]} != = ]]; then
					((i++))
				fi
				continue
			fi
		fi
		if [[ -z $cmd ]]; then
			cmd=$w
		else
			((nops++))
			((nops == 1)) && first=$w
		fi
	done
	prog=${COMP_WORDS[0]}
	[[ $prog == */* && -x $prog ]] || prog=gage

	if [[ -n $opt ]]; then
		case $(_gage_longopt "$opt") in
		--wire | --sheet)
			# the systems of that kind: piped, gage systems gives name and kinds first
			local kind=wire
			[[ $(_gage_longopt "$opt") == --sheet ]] && kind=sheet
			COMPREPLY=($(compgen -W "$("$prog" systems 2>/dev/null |
				awk -F'\t' -v k="$kind" 'index($2, k) { print $1 }')" -- "$cur"))
			;;
		--material)
			COMPREPLY=($(compgen -W "steel stainless aluminium aluminum copper brass 304 316 430 1100
				3003 5052 6061 C110 C260" -- "$cur"))
			;;
		--paper) COMPREPLY=($(compgen -W "a4 letter" -- "$cur")) ;;
		--rating) COMPREPLY=($(compgen -W "60 75 90" -- "$cur")) ;;
		--phase) COMPREPLY=($(compgen -W "1 3" -- "$cur")) ;;
		--temp | --dpi | --ambient | --volts | --drop) ;; # a number: nothing to offer
		--radius | --k | --die | --length) ;;              # bend's: a number or a length
		*)
			# -f FILE, -o FILE, and a cluster that ends in either
			compopt -o filenames 2>/dev/null
			COMPREPLY=($(compgen -f -- "$cur"))
			;;
		esac
		return 0
	fi

	if [[ -z $ended && $cur == -* && $cur != -[0-9.]* ]]; then
		COMPREPLY=($(compgen -W "-f --file --wire --sheet --mm -t --terse -l --long --material
			--temp --tolerance -o --output --paper --dpi --ambient --rating --solid --coated --volts --phase
			--drop --continuous -h --help --version --radius --k --die --length" -- "$cur"))
		return 0
	fi
	if [[ -z $cmd ]]; then
		COMPREPLY=($(compgen -W "size closest list info weight identify systems chart amps drop
			circuit tap bend" -- "$cur"))
		return 0
	fi
	case $cmd in
	size | closest | list | info)
		# the kinds, and every shipped system, which may stand where a kind does
		prog=${COMP_WORDS[0]}
		[[ $prog == */* && -x $prog ]] || prog=gage
		((nops == 0)) && COMPREPLY=($(compgen -W "$( (printf '%s\n' wire sheet drill screw
			"$prog" systems 2>/dev/null | cut -f1) | sort -u)" -- "$cur"))
		;;
	weight)
		((nops == 0)) && COMPREPLY=($(compgen -W "wire sheet drill screw" -- "$cur"))
		;;
	chart)
		# any number of systems, the run's tables and the machinist's charts
		prog=${COMP_WORDS[0]}
		[[ $prog == */* && -x $prog ]] || prog=gage
		COMPREPLY=($(compgen -W "wire sheet tap drills bend $("$prog" systems 2>/dev/null |
			awk -F'\t' '{ print $1 }')" -- "$cur"))
		;;
	esac
	# After a gauge number, where a designation may name its system: the question without a
	# command word ("gage 12 awg"), and size, info and weight without a kind.
	local kinds=" wire w sheet s drill screw "
	[[ $kinds == *" $cmd "* ]] && return 0 # "gage drill 7": the kind says the table
	case $cmd in
	closest | list | identify | systems | chart) return 0 ;;
	size | info | weight) [[ $kinds == *" $first "* ]] && return 0 ;;
	esac
	if [[ $prev =~ ^(#|[Nn][Oo]\.?)?[0-9]+$|^[1-9]/0$ ]]; then
		COMPREPLY=($(compgen -W "$("$prog" systems 2>/dev/null | cut -f1) ga" -- "$cur"))
	fi
	return 0
}
complete -F _gage gage

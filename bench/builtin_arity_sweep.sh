#!/bin/sh
# Compares the built-ins' argument counts in grammar/builtin_arities.h with
# what Regina runs: each built-in is called with min-1, min, max and max+1
# arguments ("1" each), once with a value in the last place and once with
# the last argument left empty ("f(1,)", from two arguments on), and
# Regina's error 40.3 (not enough arguments), 40.4 (too many) or 40.5 (a
# required argument missing) is read as a refusal of the count.  An error
# of any other kind means the count was taken.  A call the table refuses
# and Regina runs is a false warning; one the table lets pass and Regina
# refuses is a missed one (the table keeps the larger maxima of other
# current interpreters on purpose, and an empty required argument is not
# looked at).  A built-in without
# an upper bound is called with 32 arguments in place of max+1.
#
# Usage: builtin_arity_sweep.sh [-v]
#   -v   list every call, not only those where the table and Regina differ
# The last line is the figures: "calls=C agree=A false=F missed=M".
set -eu
verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; fi
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # the stream built-ins may create files named "1"

# An argument list of `count` arguments; the last one empty when `empty`.
arguments() {
  count=$1 empty=$2 list="" i=1
  while [ "$i" -le "$count" ]; do
    if [ "$i" -eq "$count" ] && [ "$empty" = 1 ]; then value=""; else value="'1'"; fi
    if [ "$i" -gt 1 ]; then list="$list,"; fi
    list="$list$value"
    i=$((i + 1))
  done
  printf '%s' "$list"
}

calls=0 agree=0 false=0
sed -n 's/^ *{"\([A-Z0-9]*\)", *\([0-9]*\), *\([0-9a-zA-Z]*\)},.*/\1 \2 \3/p' \
  "$here/grammar/builtin_arities.h" >rows
while read -r name min max; do
  if [ "$max" = kAnyCount ]; then counts="$((min - 1)) $min 32"; max=255
  else counts="$((min - 1)) $min $max $((max + 1))"; fi
  for count in $counts; do
    [ "$count" -ge 0 ] || continue
    for empty in 0 1; do
      [ "$count" -ge 2 ] || [ "$empty" = 0 ] || continue
      call="$name($(arguments "$count" "$empty"))"
      printf '/* */\nx = %s\n' "$call" >prog.rexx
      said=$(regina "$work/prog.rexx" </dev/null 2>&1 || true)
      case $said in
        *"Error 40.3:"* | *"Error 40.4:"* | *"Error 40.5:"*) regina=refused ;;
        *) regina=runs ;;
      esac
      if [ "$count" -ge "$min" ] && [ "$count" -le "$max" ]; then table=runs; else table=refused; fi
      calls=$((calls + 1))
      if [ "$regina" = "$table" ]; then
        agree=$((agree + 1))
        [ "$verbose" = 0 ] || echo "same      $call: $table"
      elif [ "$table" = refused ]; then
        false=$((false + 1))
        echo "false warning  $call: Regina runs it"
      else
        echo "missed         $call: Regina refuses it"
      fi
    done
  done
done <rows
echo "calls=$calls agree=$agree false=$false missed=$((calls - agree - false))"

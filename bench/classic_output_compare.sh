#!/usr/bin/env bash
# The classic command's output, byte for byte, and its exit status, from two
# builds of talpo on every REXX file under the folders given: for changes
# that must not alter what `talpo` prints.  Prints the files that differ and
# exits 1 if any does.
# Usage: bench/classic_output_compare.sh OLD_TALPO NEW_TALPO FOLDER...
set -uo pipefail
old=$1 new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compared=0 differing=0
while IFS= read -r -d '' file; do
  "$old" "$file" -a- >"$work/old" 2>&1
  old_status=$?
  "$new" "$file" -a- >"$work/new" 2>&1
  new_status=$?
  compared=$((compared + 1))
  if [[ $old_status != "$new_status" ]] || ! cmp -s "$work/old" "$work/new"; then
    differing=$((differing + 1))
    echo "differs: $file (exit $old_status, $new_status)"
  fi
done < <(find "$@" -type f \( -iname '*.rexx' -o -iname '*.rex' -o -iname '*.rx' -o -iname '*.cmd' \) -print0 | sort -z)
echo "$compared files compared, $differing differ"
((differing == 0))

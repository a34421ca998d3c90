#!/usr/bin/env bash
# Every finding of `talpo-check` (both dialects, no limit, warnings too, as
# JSON with places) from two builds, on the folders given: for changes that
# must not alter what any check finds.  Prints the folders and dialects whose
# reports differ and exits 1 if any does.
# Usage: bench/findings_compare.sh OLD_TALPO_CHECK NEW_TALPO_CHECK FOLDER...
set -uo pipefail
old=$1 new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
differing=0
for dialect in classic modern; do
  for folder in "$@"; do
    for build in old new; do
      "${!build}" --quiet --no-config --dialect "$dialect" --max-findings 0 \
        --ext rexx,rex,rx,cmd --format json "$folder" >"$work/$build.json" 2>/dev/null
    done
    if cmp -s "$work/old.json" "$work/new.json"; then
      echo "same: $dialect $folder"
    else
      differing=$((differing + 1))
      echo "differs: $dialect $folder"
    fi
  done
done
((differing == 0))

#!/usr/bin/env bash
# A built manual page renders without a warning from man or groff and has the
# sections every page needs.
# Usage: man_test.sh PAGE.1
set -euo pipefail
page=$1
for tool in man groff; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
  echo "man warns about $page:"; echo "$warnings"; exit 1
fi
warnings=$(groff -ww -man -z "$page" 2>&1)
if [[ -n $warnings ]]; then
  echo "groff warns about $page:"; echo "$warnings"; exit 1
fi
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -qx "$section" <<<"$text" || { echo "$page has no $section section"; exit 1; }
done

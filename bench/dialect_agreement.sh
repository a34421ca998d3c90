#!/bin/sh
# Measures how far a dialect agrees with Regina on a folder of REXX programs:
# every .rexx, .rex and .rx file under FOLDER (hidden folders included) goes
# through `talpo-check --dialect=DIALECT --format=json` and `regina -c`.
#
# Usage: dialect_agreement.sh [-v] FOLDER
#   -v              also list every file on which the two disagree
#   TALPO_CHECK     the talpo-check binary (default: build/release/cli/talpo-check)
#   DIALECT         the dialect measured (default: modern)
#
# Regina rejects a file when it prints "Error N running "FILE"", mostly with
# ", line L" after it, or "[Syntax error at line L]" on the line after it
# (a rejection without a line never names the same line);
# anything else is acceptance (Regina 3.6 crashes on a program of comments
# only, which it would run as an empty program).  The last line is the
# figures, for scripts: "agreement accepted=A flagged=F same_line=S" in
# percent with one decimal.
set -eu
ulimit -c 0  # Regina's crashes need no core files
verbose=0
if [ "${1:-}" = "-v" ]; then verbose=1; shift; fi
folder=${1:?usage: dialect_agreement.sh [-v] FOLDER}
here=$(cd "$(dirname "$0")/.." && pwd)
talpo=${TALPO_CHECK:-$here/build/release/cli/talpo-check}
dialect=${DIALECT:-modern}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$folder" -type f \( -name '*.rexx' -o -name '*.rex' -o -name '*.rx' \) | LC_ALL=C sort \
  >"$work/files"

# One Regina per file, two at once: path, tab, the line it rejects (0: accepted,
# -1: rejected without a line).  Regina wants a path with a slash.
tr '\n' '\0' <"$work/files" | xargs -0 -P2 -n1 sh -c '
  case $1 in */*) path=$1 ;; *) path=./$1 ;; esac
  out=$(timeout 20 regina -c "$path" /dev/null 2>&1 </dev/null || true)
  line=$(printf "%s\n" "$out" | sed -n "s/^Error [0-9.]* running .*, line \([0-9]*\):.*/\1/p" | head -n1)
  if [ -z "$line" ]; then
    # Its parser names the line on the next line: "Error 64.1: [Syntax error at line 3]".
    line=$(printf "%s\n" "$out" | sed -n "s/^Error [0-9.]*: \[Syntax error at line \([0-9]*\)\].*/\1/p" | head -n1)
  fi
  if [ -z "$line" ]; then
    case $out in *"Error "*" running "*) line=-1 ;; *) line=0 ;; esac
  fi
  printf "%s\t%s\n" "$1" "$line"' sh >"$work/regina"

"$talpo" --dialect="$dialect" --format=json --quiet --jobs 2 --files-from "$work/files" \
  -o "$work/talpo.json" || true

python3 - "$work/regina" "$work/talpo.json" "$verbose" <<'PY'
import json, sys
regina = {}
for row in open(sys.argv[1], encoding="utf-8", errors="replace"):
    path, line = row.rstrip("\n").rsplit("\t", 1)
    regina[path] = int(line)
talpo = {}
for entry in json.load(open(sys.argv[2], encoding="utf-8"))["files"]:
    findings = entry["findings"]
    talpo[entry["path"]] = findings[0]["line"] if findings else 0
verbose = sys.argv[3] == "1"
accepted = [p for p in regina if regina[p] == 0]
rejected = [p for p in regina if regina[p] != 0]
also_accepted = [p for p in accepted if talpo.get(p, 0) == 0]
flagged = [p for p in rejected if talpo.get(p, 0) != 0]
same_line = [p for p in flagged if regina[p] > 0 and abs(talpo[p] - regina[p]) <= 1]
def share(part, whole):
    return 100.0 * len(part) / len(whole) if whole else 100.0
if verbose:
    for p in sorted(accepted):
        if p not in also_accepted:
            print(f"false error      {p}:{talpo.get(p)}")
    for p in sorted(rejected):
        if p not in flagged:
            print(f"missed           {p}:{regina[p]}")
        elif p not in same_line:
            print(f"other line       {p}: regina {regina[p]}, talpo {talpo[p]}")
print(f"files: {len(regina)}; Regina accepts {len(accepted)}, rejects {len(rejected)}")
print(f"accepted by the dialect among Regina-accepted: {len(also_accepted)}/{len(accepted)}"
      f" = {share(also_accepted, accepted):.1f}%")
print(f"flagged by the dialect among Regina-rejected:  {len(flagged)}/{len(rejected)}"
      f" = {share(flagged, rejected):.1f}%")
print(f"same line (within one) among files both reject: {len(same_line)}/{len(flagged)}"
      f" = {share(same_line, flagged):.1f}%")
print(f"agreement accepted={share(also_accepted, accepted):.1f}"
      f" flagged={share(flagged, rejected):.1f} same_line={share(same_line, flagged):.1f}")
PY

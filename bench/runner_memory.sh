#!/usr/bin/env bash
# Peak memory of talpo-check against the number of files it checks: N
# distinct small REXX files (half of them clean, half with a finding) are
# listed through --files-from, and /usr/bin/time -v reports the peak RSS.
# The files are made once, in a scratch folder, and the biggest N is made
# first so that the smaller runs reuse its files; the list names distinct
# files, since a file listed twice is checked once.
# Usage: bench/runner_memory.sh [BINARY] [N...]
#   BINARY: default build/release/cli/talpo-check; N: default 100000 500000
#   TALPO_BENCH_DIR: the scratch folder (default: a new one under /tmp,
#   removed at the end; a given one is kept and reused)
# Measured on 16 December 2026 (2 cores, AMD EPYC, release build): with a
# report slot kept for every file, 94.7 MB for 100,000 files and 459.3 MB
# for 500,000; with the bounded window of reports (cli/runner.cpp), 20.3 MB
# and 88.2 MB.  What still grows is the list of paths and the set of files
# already taken, about 170 bytes a file.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-$root/build/release/cli/talpo-check}")
shift || true
counts=("$@")
((${#counts[@]})) || counts=(100000 500000)
[ -x "$bin" ] || { echo "no talpo-check at $bin; build it first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }

if [ -n "${TALPO_BENCH_DIR:-}" ]; then
  scratch=$TALPO_BENCH_DIR
  mkdir -p "$scratch"
else
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
fi

# 1,000 files a folder; the names are long enough to be stored off the
# string (as real paths are).
most=$(printf '%s\n' "${counts[@]}" | sort -n | tail -1)
make_files() {
  local i folder
  for ((i = 0; i < most; i++)); do
    folder=$scratch/folder_$((i / 1000))
    ((i % 1000)) || mkdir -p "$folder"
    echo "$folder/program_number_$i.rexx"
  done >"$scratch/all.list"
  # Writing the files is the slow part: python makes them at disk speed.
  python3 - "$scratch/all.list" <<'EOF'
import sys
for i, path in enumerate(open(sys.argv[1]).read().splitlines()):
    try:
        with open(path, "x") as f:
            f.write("/* clean */\nsay 1\n" if i % 2 else "/* bad */\nif a\nsay 1\n")
    except FileExistsError:
        pass
EOF
}
make_files

echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1);" \
  "date $(date -u +%F); talpo $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')"
printf '%10s %14s %10s %8s\n' files "peak RSS (MB)" seconds status
for n in "${counts[@]}"; do
  head -n "$n" "$scratch/all.list" >"$scratch/list"
  status=0
  /usr/bin/time -v -o "$scratch/time" "$bin" --quiet --files-from "$scratch/list" \
    >/dev/null 2>"$scratch/err" || status=$?
  kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$scratch/time")
  seconds=$(sed -n 's/^[[:space:]]*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time")
  printf '%10s %14.1f %10s %8s\n' "$n" "$(awk -v kb="$kb" 'BEGIN { print kb / 1024 }')" "$seconds" "$status"
  ((status <= 1)) || { echo "talpo-check failed:" >&2; cat "$scratch/err" >&2; exit 1; }
done

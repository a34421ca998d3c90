#!/usr/bin/env bash
# Whole-tree speed: builds a tree of generated valid programs (3,000 of about
# 3 KB by default) and times, in one run, talpo-check on the tree, a shell
# loop of talpo over its files, and a shell loop of the Regina interpreter's
# syntax check ("regina -c FILE /dev/null"); prints the times and the ratios.
# Usage: bench/tree_compare.sh [FILES [BYTES]]
set -euo pipefail
cd "$(dirname "$0")/.."

command -v regina >/dev/null || {
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q regina-rexx
}

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target talpo talpo-check talpo_generate >/dev/null
talpo=$PWD/build/bench/talpo
check=$PWD/build/bench/cli/talpo-check
generate=$PWD/build/bench/bench/talpo_generate

files=${1:-3000}
bytes=${2:-3072}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A hundred programs a folder; sizes vary a little so the programs differ.
for ((i = 0; i < files; i++)); do
  dir=$work/tree/d$((i / 100))
  [ -d "$dir" ] || mkdir -p "$dir"
  "$generate" $((bytes - 256 + (i * 37) % 512)) "$dir/p$i.rexx"
done
(cd "$work" && find tree -name '*.rexx' | sort >list)
total=$(cd "$work" && xargs cat <list | wc -c)
"$check" --quiet "$work/tree" || { echo "the generated tree did not check cleanly" >&2; exit 1; }

seconds() {  # runs the command, prints its wall time in seconds
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN{ printf "%.3f", ns / 1e9 }'
}
talpo_loop() { while read -r f; do "$talpo" "$f" -a- >/dev/null; done <list; }
regina_loop() { while read -r f; do regina -c "$f" /dev/null; done <list; }

cd "$work"
t_check=$(seconds "$check" --quiet tree)
t_talpo=$(seconds talpo_loop)
t_regina=$(seconds regina_loop)

echo "tree: $files programs, $total bytes; $(nproc) cores"
printf '%-34s %9s %12s\n' "" seconds "files/s"
for row in "talpo-check tree:$t_check" "loop of talpo:$t_talpo" "loop of regina -c FILE /dev/null:$t_regina"; do
  name=${row%:*}
  s=${row##*:}
  printf '%-34s %9s %12s\n' "$name" "$s" "$(awk -v n="$files" -v s="$s" 'BEGIN{ printf "%.0f", n / s }')"
done
awk -v c="$t_check" -v t="$t_talpo" -v r="$t_regina" \
  'BEGIN{ printf "talpo-check is %.1fx faster than the talpo loop and %.1fx faster than the regina loop\n", t / c, r / c }'

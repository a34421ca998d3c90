#!/usr/bin/env bash
# Side-by-side speed and memory of TALPO and the Regina interpreter's syntax
# check (its tokeniser, "regina -c FILE OUT") on generated valid REXX inputs.
# Prints throughput (MB/s), the TALPO/Regina ratio, peak RSS of both, and
# TALPO's start-up cost on a 1 KB file.  Installs what it needs when missing.
# Usage: bench/compare.sh [sizes in bytes...]   (default: 1 KB, 1 MB, 20 MB, 100 MB)
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing() {
  local missing=()
  command -v regina >/dev/null || missing+=(regina-rexx)
  [ -x /usr/bin/time ] || missing+=(time)
  if ((${#missing[@]})); then
    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  fi
}
install_missing

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target talpo talpo_generate >/dev/null
talpo=build/bench/talpo
generate=build/bench/bench/talpo_generate

# The figures depend on the machine and its load: say where and when.
echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
  "load $(cut -d' ' -f1 /proc/loadavg); date $(date -u +%F)"
echo "versions: talpo $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(regina -v 2>&1)," \
  "$(c++ --version | head -1)"

sizes=("$@")
((${#sizes[@]})) || sizes=(1024 1048576 20971520 104857600)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command under /usr/bin/time; prints "seconds peak_kib", the seconds
# from the nanosecond clock (time's own has only centiseconds).
measure() {
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v rss="$(cat "$work/time")" 'BEGIN{ printf "%.6f %s\n", ns / 1e9, rss }'
}

# Best of three wall-clock runs, with the peak RSS of the last.
best_of_three() {
  local best="" rss="" s r
  for _ in 1 2 3; do
    read -r s r < <(measure "$@")
    if [ -z "$best" ] || awk -v a="$s" -v b="$best" 'BEGIN{exit !(a<b)}'; then best=$s; fi
    rss=$r
  done
  echo "$best $rss"
}

rate() { awk -v b="$1" -v s="$2" 'BEGIN{ if (s <= 0) s = 0.005; printf "%.1f", b / 1048576 / s }'; }

printf '%-10s %12s %12s %8s %14s %14s\n' size "TALPO MB/s" "Regina MB/s" ratio "TALPO RSS KiB" "Regina RSS KiB"
for size in "${sizes[@]}"; do
  "$generate" "$size" "$work/in.rexx"
  bytes=$(stat -c %s "$work/in.rexx")
  "$talpo" "$work/in.rexx" -a- | tail -c 200 | grep -q 'End of File' || {
    echo "generated input of $size bytes did not check cleanly" >&2; exit 1; }
  read -r t_s t_rss < <(best_of_three "$talpo" "$work/in.rexx" -a-)
  read -r r_s r_rss < <(best_of_three regina -c "$work/in.rexx" "$work/out.tok")
  t_rate=$(rate "$bytes" "$t_s")
  r_rate=$(rate "$bytes" "$r_s")
  ratio=$(awk -v a="$t_rate" -v b="$r_rate" 'BEGIN{ if (b <= 0) print "n/a"; else printf "%.1f", a / b }')
  printf '%-10s %12s %12s %8s %14s %14s\n' "$bytes" "$t_rate" "$r_rate" "$ratio" "$t_rss" "$r_rss"
done

# Start-up cost: the mean wall time of 200 checks of a 1 KB file, beside
# that of a program that does nothing (the machine's cost of a process).
"$generate" 1024 "$work/small.rexx"
mean_ms() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq 200); do "$@" >/dev/null; done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN{ printf "%.2f", ns / 200 / 1e6 }'
}
echo "TALPO start-up on a 1 KB file: $(mean_ms "$talpo" "$work/small.rexx" -a-) ms per check" \
  "(an empty process: $(mean_ms /bin/true) ms)"

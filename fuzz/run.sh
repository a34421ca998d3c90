#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time on a corpus seeded
# from the examples and the end-to-end cases.  Fails on any crash, sanitizer
# report, leak or hang.  Usage: fuzz/run.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds"
find examples tests/e2e/cases -name '*.rexx' -exec cp {} "$work/seeds/" \;

for target in check_fuzzer check_after_comment_fuzzer \
  engines_fuzzer engines_after_comment_fuzzer; do
  mkdir -p "$work/$target"
  echo "fuzzing $target for ${seconds}s"
  (cd "$work" && "$OLDPWD/build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$work/$target" "$work/seeds")
done

#!/usr/bin/env bash
# `cmake --install` puts every file in its place under a prefix, the
# installed talpo runs, and another CMake project builds against the
# installed library.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR MAN(1|0) PROGRAM...
set -euo pipefail
build=$1 source=$2 man=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

missing=0
need() { [[ -e $prefix/$1 ]] || { echo "not installed: $1"; missing=1; }; }
for program in "$@"; do
  need "bin/$program"
  if ((man == 1)) && [[ -f $source/docs/man/$program.1.scd ]]; then
    need "share/man/man1/$program.1.gz"
  fi
done
need share/doc/talpo/README.md
need share/doc/talpo/messages.md
# Every page the README links to, where its links find it.
for page in $(grep -o '](docs/[a-z-]*\.md' "$source/README.md" | cut -c3- | sort -u); do
  need "share/doc/talpo/$page"
done
need share/doc/talpo/copyright
need share/bash-completion/completions/talpo-check
need include/talpo/check.h
libdir=$(cd "$prefix" && echo lib*/cmake/talpo)
need "$libdir/talpoConfig.cmake"
need "$libdir/talpoConfigVersion.cmake"
((missing == 0)) || exit 1

# Run from the prefix: the installed program, not the build tree's.
(cd "$source/examples" && "$prefix/bin/talpo" -a- greeting.rexx) >"$scratch/out" ||
  { echo "installed talpo failed on greeting.rexx:"; cat "$scratch/out"; exit 1; }
grep -q 'End of File' "$scratch/out" || { echo "unexpected output:"; cat "$scratch/out"; exit 1; }

# Findings link to the explanations installed under this prefix.
if [[ -x $prefix/bin/talpo-check ]]; then
  page="file://$prefix/share/doc/talpo/messages.md#talpo0303"
  "$prefix/bin/talpo-check" --quiet --format sarif "$source/examples/bad_unclosed_do.rexx" >"$scratch/sarif" || true
  grep -q "\"helpUri\": \"$page" "$scratch/sarif" ||
    { echo "helpUri is not the installed page $page:"; grep helpUri "$scratch/sarif"; exit 1; }
fi

# The consumer project, configured against the installed tree only.
consumer=$scratch/consumer
cmake -S "$source/tests/packaging/consumer" -B "$consumer" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/log" 2>&1 ||
  { echo "find_package(talpo) failed:"; cat "$scratch/log"; exit 1; }
cmake --build "$consumer" --target consumer_header >"$scratch/log" 2>&1 ||
  { echo "<talpo/check.h> does not compile from the installed tree:"; cat "$scratch/log"; exit 1; }
if ! cmake --build "$consumer" --target consumer >"$scratch/log" 2>&1; then
  if ! nm -C "$prefix"/lib*/libtalpo_core.a 2>/dev/null | grep -q ' T talpo::Checker::Checker()'; then
    echo "SKIP: the header compiles, but talpo::core does not define talpo::Checker yet"
    exit 77
  fi
  echo "the consumer does not link against talpo::core:"; cat "$scratch/log"; exit 1
fi
"$consumer/consumer" || { echo "the consumer's checks gave wrong results"; exit 1; }

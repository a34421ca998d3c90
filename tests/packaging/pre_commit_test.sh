#!/usr/bin/env bash
# The pre-commit hook `talpo`, tried from this repository with
# `pre-commit try-repo` in a scratch git repository: it passes on valid REXX
# programs and fails once a malformed one is committed, whatever the case of
# its extension.
# Usage: pre_commit_test.sh SOURCE_DIR TALPO_CHECK
set -euo pipefail
source=$1 talpo_check=${2:-}
[[ -n $talpo_check && -x $talpo_check ]] || { echo "SKIP: talpo-check is not built"; exit 77; }
command -v pre-commit >/dev/null || { echo "SKIP: pre-commit is not installed"; exit 77; }
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "SKIP: $source is not a git repository, which try-repo needs"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$talpo_check" "$scratch/bin/talpo-check"
export PATH=$scratch/bin:$PATH PRE_COMMIT_HOME=$scratch/cache
export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@localhost
export GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@localhost GIT_CONFIG_NOSYSTEM=1
export HOME=$scratch

repo=$scratch/repo
git init -q "$repo"
cp "$source/examples/greeting.rexx" "$source/examples/wordfreq.rexx" "$repo/"
mkdir "$repo/lib" && cp "$source/examples/inventory.rexx" "$repo/lib/inventory.rex"
echo 'not rexx at all' >"$repo/notes.txt"
git -C "$repo" add -A && git -C "$repo" commit -qm valid

cd "$repo"
pre-commit try-repo "$source" talpo --all-files >"$scratch/log" 2>&1 ||
  { echo "the hook fails on valid programs:"; cat "$scratch/log"; exit 1; }
grep -q 'Passed' "$scratch/log" || { echo "the hook did not run:"; cat "$scratch/log"; exit 1; }

cp "$source/examples/bad_missing_then.rexx" "$repo/lib/bad.rx"
git -C "$repo" add -A && git -C "$repo" commit -qm malformed
if pre-commit try-repo "$source" talpo --all-files >"$scratch/log" 2>&1; then
  echo "the hook passes a malformed program:"; cat "$scratch/log"; exit 1
fi
grep -q 'lib/bad.rx:[0-9]*:[0-9]*: error' "$scratch/log" ||
  { echo "the hook failed without naming lib/bad.rx:"; cat "$scratch/log"; exit 1; }

# The hook takes the extensions in any case, as talpo-check --ext does.
git -C "$repo" rm -q lib/bad.rx
cp "$source/examples/bad_missing_then.rexx" "$repo/LISTMEM.REX"
git -C "$repo" add -A && git -C "$repo" commit -qm upper-case
if pre-commit try-repo "$source" talpo --all-files >"$scratch/log" 2>&1; then
  echo "the hook passes a malformed LISTMEM.REX:"; cat "$scratch/log"; exit 1
fi
grep -q '^LISTMEM.REX:[0-9]*:[0-9]*: error' "$scratch/log" ||
  { echo "the hook failed without naming LISTMEM.REX:"; cat "$scratch/log"; exit 1; }

#!/usr/bin/env bash
# The examples of talpo-check(1), run as a reader would run them: every
# command line of the EXAMPLES section in a scratch git repository, and the
# Vim setting in Neovim, whose quickfix list must hold the findings alone.
# Usage: man_examples_test.sh PAGE_SOURCE TALPO_CHECK
set -euo pipefail
page=$(realpath "$1") talpo_check=${2:+$(realpath "$2")}
[[ -n $talpo_check && -x $talpo_check ]] || { echo "SKIP: talpo-check is not built"; exit 77; }
command -v git >/dev/null || { echo "SKIP: git is not installed"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
ln -s "$talpo_check" "$scratch/bin/talpo-check"
export PATH=$scratch/bin:$PATH HOME=$scratch GIT_CONFIG_NOSYSTEM=1
status=0
fail() { echo "FAIL: $*"; status=1; }

repo=$scratch/repo
mkdir -p "$repo/scripts" "$repo/lib"
printf '/* ok */\nsay 1\n' >"$repo/prog.rexx"
printf '/* ok */\nsay 2\n' >"$repo/lib/UTIL.REX"
printf '/* missing then */\nif a = 1\n  say a\n' >"$repo/scripts/bad.rx"
echo 'not rexx' >"$repo/notes.txt"
git -C "$repo" init -q && git -C "$repo" add -A

# The command lines of EXAMPLES, as scdoc source: tab-indented, \* for *.
mapfile -t commands < <(sed -n '/^# EXAMPLES/,/^# /p' "$page" | sed -n 's/^\t//p' |
  grep -v '^:' | sed 's/\\\*/*/g')
((${#commands[@]} >= 5)) || fail "only ${#commands[@]} example commands found in $page"
cd "$repo"
for command in "${commands[@]}"; do
  set +e
  output=$(bash -c "$command" 2>&1)
  code=$?
  set -e
  case $command in
    *--explain*) [[ $code == 0 && $output == *TALPO3024* ]] || fail "$command: exit $code" ;;
    *--stdin-name*) [[ $code == 0 ]] || fail "$command: exit $code: $output" ;;
    *) [[ $code == 1 && $output == *scripts/bad.rx* ]] || fail "$command: exit $code: $output" ;;
  esac
  if [[ $command == *files-from* && $output != *lib/UTIL.REX* && $output != *"3 files checked"* ]]; then
    fail "$command: not every tracked program was checked: $output"
  fi
done

# The Vim setting: the quickfix list of :make holds the finding and its
# note, and no summary line.
vim_line=$(sed -n '/^# EXAMPLES/,/^# /p' "$page" | sed -n 's/^\t\(:set makeprg=.*\)/\1/p' |
  sed 's/\\\\/\\/g')
[[ -n $vim_line ]] || fail "no Vim example in $page"
if command -v nvim >/dev/null && [[ -n $vim_line ]]; then
  nvim --headless --clean -c "$vim_line" -c 'silent make scripts/bad.rx' \
    -c 'call writefile(map(getqflist(), {_, e -> e.valid . " " . e.lnum . " " . e.text}), "qf.txt")' \
    -c 'qall!' >/dev/null 2>&1 || true
  [[ -f qf.txt ]] || fail "Neovim wrote no quickfix list"
  if [[ -f qf.txt ]]; then
    grep -q '^1 3 error: expected THEN after the condition' qf.txt || fail "the finding is not in the quickfix list: $(cat qf.txt)"
    ! grep -q 'checked' qf.txt || fail "the summary is in the quickfix list: $(cat qf.txt)"
  fi
fi
exit $status

#!/usr/bin/env bash
# `cpack -G DEB` makes talpo_<version>_amd64.deb (and talpo-dev): lintian
# finds no error in them, their control fields are right, and the programs
# run from the extracted package.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR VERSION PROGRAM...
set -euo pipefail
build=$1 source=$2 version=$3
shift 3
for tool in cpack dpkg-deb lintian readelf; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/log" 2>&1 ||
  { echo "cpack failed:"; cat "$scratch/log"; exit 1; }
deb=$scratch/out/talpo_${version}_amd64.deb
[[ -f $deb ]] || { echo "no $(basename "$deb"); cpack made:"; ls "$scratch/out"; exit 1; }

status=0
fail() { echo "$*"; status=1; }
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == talpo ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == devel ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == *'<'*@*'>' ]] || fail "Maintainer: $(field Maintainer)"
[[ -z $(field Depends) ]] || fail "Depends: $(field Depends) (the programs are static)"
[[ $(field Description) == *$'\n'* ]] || fail "Description has no extended part"

# --fail-on error: warnings are explained in the README, errors fail.
for package in "$scratch"/out/*.deb; do
  lintian --fail-on error "$package" >"$scratch/lintian" 2>&1 ||
    fail "lintian reports errors on $(basename "$package"):$(printf '\n%s' "$(cat "$scratch/lintian")")"
  cat "$scratch/lintian"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for program in "$@"; do
  binary=$root/usr/bin/$program
  [[ -x $binary ]] || { fail "usr/bin/$program is missing"; continue; }
  [[ $(stat -c %a "$binary") == 755 ]] || fail "usr/bin/$program has mode $(stat -c %a "$binary")"
  ! readelf -S "$binary" | grep -q '\.symtab' || fail "usr/bin/$program is not stripped"
  if [[ -f $source/docs/man/$program.1.scd && ! -f $root/usr/share/man/man1/$program.1.gz ]]; then
    fail "the manual page of $program is missing"
  fi
done
for file in usr/share/doc/talpo/copyright usr/share/doc/talpo/changelog.gz \
  usr/share/doc/talpo/messages.md usr/share/bash-completion/completions/talpo-check; do
  [[ -f $root/$file ]] || fail "$file is missing"
done

# The programs, run from the extracted package.
cd "$source/examples"
if ! "$root/usr/bin/talpo" -a- greeting.rexx >"$scratch/out.txt" ||
  ! grep -q 'End of File' "$scratch/out.txt"; then
  fail "the packaged talpo failed on greeting.rexx: $(cat "$scratch/out.txt")"
fi
if [[ " $* " == *" talpo-check "* ]]; then
  "$root/usr/bin/talpo-check" --quiet greeting.rexx || fail "packaged talpo-check: greeting.rexx is not clean"
  set +e
  "$root/usr/bin/talpo-check" --quiet bad_missing_then.rexx >"$scratch/out.txt"
  code=$?
  set -e
  if [[ $code != 1 ]] || ! grep -q '^bad_missing_then.rexx:[0-9]*:[0-9]*: error: ' "$scratch/out.txt"; then
    fail "packaged talpo-check on bad_missing_then.rexx: exit $code, $(cat "$scratch/out.txt")"
  fi
  "$root/usr/bin/talpo-check" --version | grep -qF "$version" || fail "talpo-check --version does not print $version"
  # Findings link to the page the package installs, beside its programs.
  page="file://$root/usr/share/doc/talpo/messages.md#talpo3024"
  "$root/usr/bin/talpo-check" --quiet --format sarif bad_missing_then.rexx >"$scratch/out.sarif" || true
  grep -q "\"helpUri\": \"$page" "$scratch/out.sarif" ||
    fail "packaged talpo-check: helpUri is not $page: $(grep helpUri "$scratch/out.sarif")"
fi
exit $status

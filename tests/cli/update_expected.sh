#!/usr/bin/env bash
# Rewrites tests/cli/expected/ from the current talpo-check, for review with
# `git diff` (for instance after the positions of findings change).
# Usage: tests/cli/update_expected.sh [BINARY]   (default: the release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/release/cli/talpo-check}
[ -x "$bin" ] || { echo "no talpo-check at $bin; build it first" >&2; exit 2; }
"$root/tests/cli/cli_test.sh" update "$bin"
git -C "$root" diff --stat -- tests/cli/expected

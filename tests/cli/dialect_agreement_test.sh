#!/usr/bin/env bash
# The modern dialect against Regina on the shared corpus of real programs:
# fails below the goals (accepts 98% of what Regina accepts, flags 90% of
# what it rejects, names Regina's line in 80% of the files both reject).
# Skips (77) when the corpus, Regina or python3 is missing.
# Usage: dialect_agreement_test.sh TALPO_CHECK SOURCE_DIR
set -euo pipefail
talpo_check=$1
source_dir=$2
corpus=$source_dir/../shared/corpus
if [ ! -d "$corpus" ]; then echo "skipped: no corpus at $corpus"; exit 77; fi
for tool in regina python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

report=$(TALPO_CHECK=$talpo_check DIALECT=modern "$source_dir/bench/dialect_agreement.sh" "$corpus")
echo "$report"
figures=$(printf '%s\n' "$report" | tail -n1)
python3 - "$figures" <<'PY'
import sys
words = dict(word.split("=") for word in sys.argv[1].split()[1:])
goals = {"accepted": 98.0, "flagged": 90.0, "same_line": 80.0}
failed = [f"{name} {float(words[name]):.1f}% < {goal}%" for name, goal in goals.items()
          if float(words[name]) < goal]
if failed:
    sys.exit("below the goals: " + "; ".join(failed))
PY

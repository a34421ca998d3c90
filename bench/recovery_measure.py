#!/usr/bin/env python3
"""How well a check that goes on after an error finds every mistake.

Takes the programs under FOLDER that Regina and talpo-check (modern) both
accept, makes single mistakes of the kinds people make inside a clause (a
trailing operator, a ")" dropped or added, THEN misspelt, an operator
doubled), one line each, and keeps a mistake only when, alone, Regina
rejects the program at that line and talpo-check's first finding is on that
line.  Then it puts several kept mistakes, at least four lines apart, into
one program and checks it with every finding:

  recall     the share of mistakes with a finding within one line;
  precision  the share of findings within one line of a mistake;
  exact      the share of programs whose findings are exactly one per
             mistake (each within one line of its own mistake, no other).

Usage: recovery_measure.py [-v] [--mistakes N] FOLDER
  TALPO_CHECK  the talpo-check binary (default: build/release/cli/talpo-check)
The last line is the figures, for scripts:
  "recovery mistakes=N programs=P recall=R precision=Q exact=E" (percent).
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent.parent
TALPO = os.environ.get("TALPO_CHECK", str(HERE / "build/release/cli/talpo-check"))
REGINA_LINE = re.compile(r'^Error [0-9.]+ running .*, line ([0-9]+):', re.M)


def regina_line(path):
    """The line Regina rejects the program at; 0 when it accepts it, -1
    when it rejects it without a line."""
    try:
        out = subprocess.run(["regina", "-c", str(path), "/dev/null"], capture_output=True,
                             text=True, errors="replace", timeout=20, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        return -1
    text = out.stdout + out.stderr
    found = REGINA_LINE.search(text)
    if found:
        return int(found.group(1))
    return -1 if re.search(r'^Error ', text, re.M) else 0


def regina_lines(paths):
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        return dict(zip(paths, pool.map(regina_line, paths)))


def talpo_findings(paths, all_findings):
    """Per path, the lines of its findings (the first only, or all)."""
    if not paths:
        return {}
    with tempfile.NamedTemporaryFile("w", suffix=".list", delete=False) as listing:
        listing.write("".join(f"{p}\n" for p in paths))
    try:
        command = [TALPO, "--format=json", "--quiet", "--jobs", "2", "--ext", "rexx,rex,rx",
                   "--files-from", listing.name, "--max-findings", "0" if all_findings else "1"]
        out = subprocess.run(command, capture_output=True, text=True, errors="replace")
    finally:
        os.unlink(listing.name)
    lines = {}
    for entry in json.loads(out.stdout)["files"]:
        lines[entry["path"]] = [f["line"] for f in entry["findings"]]
    return lines


def code_part(line):
    """The line up to a comment that ends it, and that comment."""
    at = line.find("/*")
    if at < 0:
        return line.rstrip(), ""
    return line[:at].rstrip(), line[at:]


def mistakes_of(line):
    """The mistakes one line can take: (kind, the line changed)."""
    code, comment = code_part(line)
    stripped = code.strip()
    if not stripped or stripped.endswith(",") or stripped.endswith(":") or "'" in comment:
        return []
    if '"' in code or "'" in code:
        quoted = True
    else:
        quoted = False
    out = []
    lowered = stripped.lower()
    first = lowered.split()[0] if lowered.split() else ""
    if first not in ("end", "else", "otherwise", "do", "select", "then", "nop", "exit",
                     "return", "iterate", "leave") and not lowered.endswith(("then", "else")):
        out.append(("trailing operator", code + " +" + (" " + comment if comment else "")))
    if ")" in code and not quoted:
        at = code.rfind(")")
        out.append(("dropped )", code[:at] + code[at + 1:] + comment))
    if "(" in code and not quoted:
        out.append(("added )", code + ")" + (" " + comment if comment else "")))
    then = re.search(r"\bthen\b", code, re.I)
    if then and not quoted:
        out.append(("THEN misspelt", code[:then.start()] + "thn" + code[then.end():] + comment))
    operator = re.search(r"(\|\||[*/&=])", code)
    if operator and not quoted and "/*" not in code and "*/" not in code:
        at = operator.end()
        out.append(("operator doubled", code[:at] + " " + operator.group(1) + code[at:] + comment))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-v", action="store_true", help="list every combined program's result")
    parser.add_argument("--mistakes", type=int, default=3, help="mistakes a combined program")
    parser.add_argument("--per-program", type=int, default=12, help="mistakes tried a program")
    parser.add_argument("--combinations", type=int, default=4,
                        help="combined programs made from one program's mistakes, at most")
    parser.add_argument("folder")
    args = parser.parse_args()
    rng = random.Random(21)

    sources = sorted(p for p in pathlib.Path(args.folder).rglob("*")
                     if p.is_file() and p.suffix.lower() in (".rexx", ".rex", ".rx"))
    regina = regina_lines([str(p) for p in sources])
    talpo = talpo_findings([str(p) for p in sources], False)
    accepted = [p for p in sources if regina[str(p)] == 0 and not talpo.get(str(p))]

    work = pathlib.Path(tempfile.mkdtemp(prefix="recovery_measure."))
    candidates = []  # (program index, line number, kind, changed line)
    programs = []
    for index, path in enumerate(accepted):
        lines = path.read_text(encoding="latin-1").split("\n")
        programs.append(lines)
        options = []
        for number, line in enumerate(lines, start=1):
            if number > 1 and lines[number - 2].rstrip().endswith(","):
                continue  # a continued clause
            options += [(number, kind, changed) for kind, changed in mistakes_of(line)]
        rng.shuffle(options)
        for number, kind, changed in options[:args.per_program]:
            candidates.append((index, number, kind, changed))

    def write(name, index, changes):
        lines = list(programs[index])
        for number, changed in changes:
            lines[number - 1] = changed
        path = work / f"{name}.rexx"
        path.write_text("\n".join(lines), encoding="latin-1")
        return str(path)

    single_paths = [write(f"single{i}", c[0], [(c[1], c[3])]) for i, c in enumerate(candidates)]
    regina_single = regina_lines(single_paths)
    talpo_first = talpo_findings(single_paths, False)
    kept = [c for c, p in zip(candidates, single_paths)
            if regina_single[p] == c[1] and talpo_first.get(p, [None])[:1] == [c[1]]]

    # Alone: exactly one finding, on the line.
    talpo_single = talpo_findings(single_paths, True)
    kept_paths = [p for c, p in zip(candidates, single_paths) if c in kept]
    single_exact = sum(1 for c, p in zip(candidates, single_paths)
                       if c in kept and talpo_single[p] == [c[1]])

    # Combined: several kept mistakes of one program, at least four lines apart.
    by_program = {}
    for c in kept:
        by_program.setdefault(c[0], []).append(c)
    combined = []
    for index, mistakes in sorted(by_program.items()):
        seen = set()
        for _ in range(args.combinations):
            order = list(mistakes)
            rng.shuffle(order)
            chosen = []
            for c in order:
                if all(abs(c[1] - other[1]) >= 4 for other in chosen):
                    chosen.append(c)
                if len(chosen) == args.mistakes:
                    break
            key = tuple(sorted(c[1] for c in chosen))
            if len(chosen) == args.mistakes and key not in seen:
                seen.add(key)
                combined.append((index, sorted(chosen, key=lambda c: c[1])))
    combined_paths = [write(f"combined{i}", index, [(c[1], c[3]) for c in chosen])
                      for i, (index, chosen) in enumerate(combined)]
    findings = talpo_findings(combined_paths, True)

    mistakes_total = found = findings_total = near = exact = 0
    for (index, chosen), path in zip(combined, combined_paths):
        lines = findings[path]
        targets = [c[1] for c in chosen]
        mistakes_total += len(targets)
        found += sum(1 for t in targets if any(abs(f - t) <= 1 for f in lines))
        findings_total += len(lines)
        near += sum(1 for f in lines if any(abs(f - t) <= 1 for t in targets))
        one_each = len(lines) == len(targets) and all(
            sum(1 for f in lines if abs(f - t) <= 1) == 1 for t in targets)
        exact += one_each
        if args.v and not one_each:
            print(f"{sources_name(accepted[index])}: mistakes {targets} "
                  f"({', '.join(c[2] for c in chosen)}), findings {lines}")

    def share(part, whole):
        return 100.0 * part / whole if whole else 0.0

    print(f"programs accepted by both: {len(accepted)} of {len(sources)}")
    print(f"single mistakes tried: {len(candidates)}, kept: {len(kept)}; "
          f"alone, exactly one finding: {single_exact} ({share(single_exact, len(kept)):.1f}%)")
    print(f"combined programs: {len(combined)} with {args.mistakes} mistakes each")
    print(f"recovery mistakes={mistakes_total} programs={len(combined)} "
          f"recall={share(found, mistakes_total):.1f} precision={share(near, findings_total):.1f} "
          f"exact={share(exact, len(combined)):.1f} single_exact={share(single_exact, len(kept)):.1f}")
    subprocess.run(["rm", "-rf", str(work)])


def sources_name(path):
    return str(path)


if __name__ == "__main__":
    sys.exit(main())

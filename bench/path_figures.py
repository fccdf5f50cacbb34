#!/usr/bin/env python3
"""Figures of the person's path, measured in one run with zahlenbild-cli.

For puzzles of each level from a seed the tests do not use: the median lines of `explain`, the
median sentences per digit found, the share of sentences whose arithmetic and notation check
out, the share of puzzles with a product or a quotient (against the plain generator's), and the
puzzles a second that `generate --difficulty` delivers on all cores.

    bench/path_figures.py [path/to/zahlenbild-cli] [--count N] [--seed S]
"""
import re
import statistics
import subprocess
import sys
import time

LEVELS = ["leicht", "mittel", "schwer", "knifflig"]
SUM = re.compile(r"(?<![\dA-J])(\d+) ([+\u2212\u00b7:]) (\d+) = (\d+)(?![\dA-J])")
ENDS = re.compile(r": (\d) ([+\u00b7]) (\d)( \+ 1)? endet auf (\d)")
NEGATIVE = re.compile(r"(^|[ (=])\u2212\d")


def run(cli, *args, stdin=None):
    return subprocess.run([cli, *args], input=stdin, capture_output=True, text=True, check=False)


def records(text):
    """Puzzle records of a puzzle file: (name, cells)."""
    lines = text.splitlines()
    out, k = [], 0
    while k < len(lines):
        name = lines[k][1:]
        out.append((name, lines[k + 1:k + 16]))
        k += 17
    return out


def sentence_ok(text):
    if "\u00d7" in text or "\u2208" in text or "{" in text or NEGATIVE.search(text):
        return False
    for m in SUM.finditer(text):
        a, op, b, c = int(m.group(1)), m.group(2), int(m.group(3)), int(m.group(4))
        good = {"+": a + b == c, "\u2212": a - b == c, "\u00b7": a * b == c,
                ":": b != 0 and a % b == 0 and a // b == c}[op]
        if not good:
            return False
    for m in ENDS.finditer(text):
        a, op, b, carry, c = int(m.group(1)), m.group(2), int(m.group(3)), m.group(4), int(m.group(5))
        total = a + b + (1 if carry else 0) if op == "+" else a * b
        if total % 10 != c:
            return False
    return True


def paths(explained):
    """Each puzzle's sentences (without its name and the solution line)."""
    out, current = [], []
    for line in explained.splitlines():
        if line.endswith(":") and line.startswith("Startwert") or not line.strip():
            if current:
                out.append(current)
            current = []
            continue
        if not line.startswith("L\u00f6sung:"):
            current.append(line.strip())
    if current:
        out.append(current)
    return out


def letters_of(cells):
    return len({c for cell in cells for c in cell if "A" <= c <= "J"})


def has_product(cells):
    return any(c in ("*", ":") for c in cells)


def main():
    cli = "build/release/cli/zahlenbild-cli"
    count, seed = 100, 90210
    args = sys.argv[1:]
    while args:
        a = args.pop(0)
        if a == "--count":
            count = int(args.pop(0))
        elif a == "--seed":
            seed = int(args.pop(0))
        else:
            cli = a
    plain = run(cli, "generate", "--seed", str(seed), "--count", str(4 * count)).stdout
    plain_records = records(plain)
    plain_levels = re.findall(r"Stufe (\w+)", run(cli, "check", "-", stdin=plain).stdout)
    plain_product = sum(has_product(c) for _, c in plain_records) / len(plain_records)
    print(f"plain generator, {len(plain_records)} puzzles: " +
          ", ".join(f"{lv} {plain_levels.count(lv) / len(plain_levels):.1%}" for lv in LEVELS) +
          f"; with \u00b7 or : {plain_product:.0%}")
    for level in LEVELS:
        wanted = count if level in ("leicht", "mittel") else max(count // 5, 5)
        start = time.monotonic()
        made = run(cli, "generate", "--seed", str(seed), "--count", str(wanted), "--difficulty", level)
        seconds = time.monotonic() - start
        recs = records(made.stdout)
        if not recs:
            print(f"{level}: none found in {seconds:.1f} s ({made.stderr.strip()})")
            continue
        explained = run(cli, "explain", "-", stdin=made.stdout).stdout
        sentences = paths(explained)
        lines = [len(p) for p in sentences]
        per_digit = [len(p) / letters_of(c) for p, (_, c) in zip(sentences, recs)]
        all_sentences = [s for p in sentences for s in p]
        ok = sum(sentence_ok(s) for s in all_sentences)
        product = sum(has_product(c) for _, c in recs) / len(recs)
        print(f"{level}: {len(recs)} puzzles, {len(recs) / seconds:.1f}/s; explain median {statistics.median(lines)} lines, "
              f"{statistics.median(per_digit):.2f} sentences a digit; sentences checked {ok}/{len(all_sentences)} "
              f"({ok / len(all_sentences):.1%}); with \u00b7 or : {product:.0%}")


if __name__ == "__main__":
    main()

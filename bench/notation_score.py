#!/usr/bin/env python3
"""The share of the development cases whose standard braille the standard
notation writes exactly.

Reads ../shared/autotrans/dev.jsonl (relative to the repository root) and
takes the cases that carry a `braille` field. Each `kana` is turned into
the program's input: half-width katakana to full width, katakana to
hiragana, the ASCII space to the ideographic space, ASCII digits to full
width. The converter's cells (Unicode braille) must equal `braille`, with
U+2800 and U+0020 both read as the blank.

Usage: notation_score.py CONVERTER [--worst N] [--notation basic|standard]
"""
import json
import os
import subprocess
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CASES = os.path.join(ROOT, "..", "shared", "autotrans", "dev.jsonl")


def program_input(kana):
    out = []
    for c in kana:
        if "\uff61" <= c <= "\uff9f":
            c = unicodedata.normalize("NFKC", c)
        out.append(c)
    text = "".join(out)
    # Half-width voiced marks compose with the kana before them.
    text = unicodedata.normalize("NFC", text)
    result = []
    for c in text:
        o = ord(c)
        if 0x30A1 <= o <= 0x30F6:
            c = chr(o - 0x60)
        elif c == " ":
            c = "\u3000"
        elif "0" <= c <= "9":
            c = chr(o - ord("0") + 0xFF10)
        result.append(c)
    return "".join(result)


def blank_folded(braille):
    return braille.replace("\u2800", " ")


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    converter = args[0]
    worst = 15
    if "--worst" in args:
        worst = int(args[args.index("--worst") + 1])
    notation = "standard"
    if "--notation" in args:
        notation = args[args.index("--notation") + 1]
    if not os.path.exists(CASES):
        sys.exit("no development cases at " + CASES)
    cases = []
    with open(CASES, encoding="utf-8") as f:
        for line in f:
            case = json.loads(line)
            if case.get("braille") is not None:
                cases.append(case)
    source = "".join(program_input(c["kana"]) + "\n" for c in cases)
    run = subprocess.run([converter, notation], input=source.encode("utf-8"), capture_output=True, check=True)
    outputs = run.stdout.decode("utf-8").split("\n")[: len(cases)]
    failures = []
    for case, got in zip(cases, outputs):
        want = blank_folded(case["braille"])
        got = blank_folded(got)
        if got != want:
            # The worst are those furthest from their transcription.
            common = sum(1 for a, b in zip(got, want) if a == b)
            failures.append((max(len(got), len(want)) - common, case["id"], case["kana"], want, got))
    matched = len(cases) - len(failures)
    print("%s notation: %d of %d cases exact (%.1f %%)" % (notation, matched, len(cases), 100.0 * matched / len(cases)))
    failures.sort(key=lambda f: -f[0])
    for distance, ident, kana, want, got in failures[:worst]:
        print("  %s  %s\n      want %s\n      got  %s" % (ident, kana[:60], want[:60], got[:60]))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Runs the stage generator twice with one seed and checks its candidates.

Usage: check_stagegen.py PIRUKAN_STAGEGEN PIRUKAN_SOLVE

A run of a fixed number of draws is the same for the same seed. Every
candidate written is one the solver proves in the least number of moves the
generator reports, within its falling list (backward construction drops each
piece where it was taken off), and none holds a molecule at its start; the
progress file counts at least the candidates listed, and a figure's own
molecule is named as the catalogue names it. With --code the run prints
each candidate's stage code, the one its JSON line carries. A finished
figure that cannot meet its goal is refused with status 3 before the run,
writing nothing.
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

RUNS = [
    ["--goal", "二酸化窒素", "--pieces", "3-4", "--tries", "150", "--seed", "7", "--limit", "1"],
    # A hand-made figure taken apart: the acetic acid row across the board.
    ["--goal", "酢酸", "--board", "◇ H/H C H/O C/◇ O/◇ H", "--pieces", "4-6", "--tries", "60", "--seed", "3"],
    # Water in a row, for whatever molecule it is.
    ["--goal", "figure", "--board", "H/O/H//", "--pieces", "2-5", "--tries", "60", "--seed", "2"],
    # Water topped by its H; its vanishing drops the N of column 3 beside
    # the N of column 4: nitrogen, a chain of two.
    ["--goal", "chain2", "--board", "/O H/H N/N/", "--pieces", "2-6", "--tries", "80", "--seed", "2"],
]
# Finished figures that cannot meet their goal.
REFUSED = [
    (["--goal", "clear", "--board", "C/C/C//"], "forms no molecule"),
    (["--goal", "水", "--board", "H H////"], "forms 水素 first, not 水"),
]


def run(stagegen, args, out):
    progress = out.parent / (out.name + ".found")
    done = subprocess.run([stagegen, *args, "--out", str(out), "--keep", "5", "--progress", str(progress)],
                          capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit(f"{args}: {done.stderr}")
    candidates = [json.loads(line) for line in done.stdout.splitlines()]
    if candidates and int(progress.read_text()) < len(candidates):
        sys.exit(f"{args}: the progress file counts {progress.read_text()!r}, {len(candidates)} listed")
    return candidates


def codes(stagegen, args, out):
    done = subprocess.run([stagegen, *args, "--out", str(out), "--keep", "5", "--code"],
                          capture_output=True, text=True, timeout=300)
    return done.stdout.splitlines() if done.returncode == 0 else [done.stderr]


def main():
    stagegen, solve = sys.argv[1], sys.argv[2]
    errors = []
    for args in RUNS:
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            first, second = run(stagegen, args, Path(a)), run(stagegen, args, Path(b))
            if first != second:
                errors.append(f"{args}: two runs of one seed differ")
            if not first:
                errors.append(f"{args}: no candidate")
            if codes(stagegen, args, Path(b)) != [c["code"] for c in first] or \
                    not all(c["code"].startswith("PK1-") for c in first):
                errors.append(f"{args}: --code does not print the candidates' codes")
            for c in first:
                proof = json.loads(subprocess.run([solve, "--json", str(Path(a) / c["file"])],
                                                  capture_output=True, text=True).stdout)
                if proof.get("least_moves") != c["least_moves"]:
                    errors.append(f"{args} {c['file']}: the solver says {proof}, the generator {c['least_moves']}")
                if c["least_moves"] > len(c["falling"]) or c["start_holds_molecule"]:
                    errors.append(f"{args} {c['file']}: not as built backwards: {c}")
                if args[1] == "figure" and c["goal"] != "水":
                    errors.append(f"{args} {c['file']}: the figure's molecule is named {c['goal']}")
    for args, said in REFUSED:
        with tempfile.TemporaryDirectory() as a:
            out = Path(a) / "out"
            done = subprocess.run([stagegen, *args, "--tries", "5", "--out", str(out)], capture_output=True,
                                  text=True, timeout=60)
            if done.returncode != 3 or said not in done.stderr or out.exists():
                errors.append(f"{args}: status {done.returncode}, {done.stderr!r}; written: {out.exists()}")
    print("\n".join(errors) or f"{len(RUNS)} runs reproduced and proven, {len(REFUSED)} figures refused")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()

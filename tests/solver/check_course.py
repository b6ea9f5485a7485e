#!/usr/bin/env python3
"""Solves every shipped stage and checks the N of its comment "最短N手、…";
then rates every stage and prints where the course misses its aims.

Usage: check_course.py [--strict] PIRUKAN_SOLVE DATA_DIR

Fails when a stage has no solution (or the search hits a bound) or when the
least number of moves is not the N its comment promises the player; with
--strict also when the rating fails or the course misses one of its aims
(tools/course_check.py) other than those it misses on purpose.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from course_check import KNOWN_MISSES, RATING_MEMORY_MIB, misses, proof_misses, read_stage  # noqa: E402

STAGES = range(1, 40)


def comment_moves(data, n):
    first = (data / f"{n}.dat").read_bytes().decode("cp932").split("\r\n", 1)[0]
    m = re.match(r'"最短(\d+)手、ヒント：', first)
    return int(m.group(1)) if m else None


def course_misses(solve, data):
    out = subprocess.run([solve, "--data", str(data), "--rate", "--memory", str(RATING_MEMORY_MIB),
                          *map(str, STAGES)], capture_output=True, text=True, timeout=600)
    rated = {int(r["stage"]): r for r in map(json.loads, out.stdout.splitlines())}
    if out.stderr.strip() or sorted(rated) != list(STAGES):
        return [f"the rating failed: {out.stderr.strip()}"]
    return misses([read_stage(data / f"{n}.dat", n, rated[n]) for n in STAGES])


def main():
    args = sys.argv[1:]
    strict = "--strict" in args
    solve, data = (a for a in args if a != "--strict")
    data = Path(data)
    out = subprocess.run([solve, "--data", str(data), "--json", *map(str, STAGES)],
                         capture_output=True, text=True, timeout=600)
    results = {int(r["stage"]): r for r in map(json.loads, out.stdout.splitlines())}
    errors = [out.stderr.strip()] if out.stderr.strip() else []
    for n in STAGES:
        r = results.get(n)
        said = comment_moves(data, n)
        if r is None:
            errors.append(f"stage {n}: the solver gave no answer")
        elif r["result"] != "solved":
            errors.append(f"stage {n}: {r['result']} ({r['positions']} positions)")
        elif said is None:
            errors.append(f"stage {n}: the comment does not begin 最短N手、ヒント：")
        elif said != r["least_moves"]:
            errors.append(f"stage {n}: the comment says {said} moves, the least is "
                          f"{r['least_moves']}: {' / '.join(r['solution'])}")
    seconds = sum(r["seconds"] for r in results.values())
    positions = sum(r["positions"] for r in results.values())
    print(f"{len(results)} stages, {positions} positions searched in {seconds:.3f} s")
    for e in errors:
        print(e)
    missed = proof_misses(results) + course_misses(solve, data)
    print(f"the course misses {len(missed)} of its aims" if missed else "the course meets its aims")
    for m in missed:
        print(f"  {m}" + (f" (on purpose: {KNOWN_MISSES[m]})" if m in KNOWN_MISSES else ""))
    unexpected = [m for m in missed if m not in KNOWN_MISSES]
    sys.exit(1 if errors or (strict and unexpected) else 0)


if __name__ == "__main__":
    main()

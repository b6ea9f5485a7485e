#!/usr/bin/env python3
"""Solves every shipped stage and checks the N of its comment "最短N手、…".

Usage: check_course.py PIRUKAN_SOLVE DATA_DIR

Fails when a stage has no solution (or the search hits a bound) or when the
least number of moves is not the N its comment promises the player.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

STAGES = range(1, 40)


def comment_moves(data, n):
    first = (data / f"{n}.dat").read_bytes().decode("cp932").split("\r\n", 1)[0]
    m = re.match(r'"最短(\d+)手、ヒント：', first)
    return int(m.group(1)) if m else None


def main():
    solve, data = sys.argv[1], Path(sys.argv[2])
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
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Rates small stages whose figures can be worked out by hand.

Usage: check_rating.py PIRUKAN_SOLVE DATA_DIR

Every case is a stage written into a copy of the data folder as stage 31;
the figures `pirukan-solve --rate` prints must include the expected ones.
"""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from check_solver import AMMONIA, CLEAR, CO2, H2, MOLECULE, WATER, run_checks, stage_text

# name, board (columns from the bottom up), goal, falling list, extra
# arguments, figures expected.
CASES = [
    # Columns 2 to 4 meet the H: three winning first moves of five, each a
    # shortest path, and a random drop wins three times in five.
    ("one move", ["", "", "H", "", ""], (MOLECULE, H2), "H", [],
     {"result": "solved", "least_moves": 1, "first_moves": 5, "winning_first_moves": 3,
      "winning_moves_by_step": [3], "shortest_paths": 3, "random_win": 0.6,
      "molecules": ["水素"], "conversion_keys": [], "needs_keys": False,
      "start_holds_molecule": False}),
    # The first H beside or on the O (three ways), the second on one of the
    # two places left beside it: 3 × 2 paths; each first move leaves two
    # winning columns of five: 3/5 × 2/5.
    ("water", ["", "", "O", "", ""], (MOLECULE, WATER), "H H", [],
     {"least_moves": 2, "winning_first_moves": 3, "winning_moves_by_step": [3, 2],
      "shortest_paths": 6, "random_win": 0.24, "molecules": ["水"]}),
    # Three H around the N without two touching: 3 × 2 × 1 orders, each H
    # pair that touches vanishes first.
    ("ammonia", ["", "", "N", "", ""], (MOLECULE, AMMONIA), "H H H", [],
     {"least_moves": 3, "winning_moves_by_step": [3, 2, 1], "shortest_paths": 6,
      "molecules": ["アンモニア"]}),
    # A full column 2 stops the arrow keys: only columns 3 to 5 can be
    # reached, and two of those three win.
    ("a full column cuts the choice", ["", "◇ ◇ ◇ ◇ ◇ ◇ ◇ ◇", "H", "", ""], (MOLECULE, H2), "H", [],
     {"least_moves": 1, "first_moves": 3, "winning_first_moves": 2, "random_win": 0.666667}),
    # The pair is on the board from the start: whatever lands, it vanishes.
    ("a molecule at the start", ["H", "H", "", "", ""], (MOLECULE, H2), "C", [],
     {"least_moves": 1, "winning_first_moves": 5, "random_win": 1,
      "start_holds_molecule": True}),
    # Hydrogen fusion gives the energy for F12, which turns the diamond
    # between the O into C; then the last diamond may land in any of the
    # five columns. A random player never presses a key. The kinds are
    # listed by number. (The energy makes every diamond after the list a
    # choice of keys: two of them keep the walk small.)
    ("a conversion key", ["O", "◇", "O", "H", "H H"], (MOLECULE, CO2), "H ◇", ["--diamonds", "2"],
     {"least_moves": 2, "needs_keys": True, "conversion_keys": ["F12"], "random_win": 0,
      "molecules": ["二酸化炭素", "水素核融合"], "shortest_paths": 5}),
    ("no solution", ["", "", "", "", ""], (MOLECULE, WATER), "H", [],
     {"result": "no solution", "first_moves": 5, "winning_first_moves": 0, "random_win": 0,
      "winning_moves_by_step": [], "shortest_paths": 0}),
    # The H beside the O or on top of it makes water of the whole board.
    ("board cleared", ["H", "O", "", "", ""], (CLEAR, 0), "H", [],
     {"least_moves": 1, "winning_first_moves": 2, "random_win": 0.4, "molecules": ["水"]}),
    ("time limit", ["S", "N", "", "F", "Cl"], (MOLECULE, 50), "H O C N S Cl F H O C N S",
     ["--limit", "0.2"], {"result": "time limit"}),
    ("memory limit", ["S", "N", "", "F", "Cl"], (MOLECULE, 50), "H O C N S Cl F H O C N S",
     ["--memory", "1"], {"result": "memory limit"}),
]


def check_case(solve, data, case):
    name, board, goal, falling, extra, expected = case
    (data / "31.dat").write_bytes(stage_text(board, goal, falling.split()))
    out = subprocess.run([solve, "--data", str(data), "--rate", *extra, "31"],
                         capture_output=True, timeout=300)
    rating = json.loads(out.stdout.decode())
    wrong = [f"{k}: expected {v!r}, got {rating.get(k)!r}" for k, v in expected.items()
             if rating.get(k) != v]
    if rating["result"] == "solved" and len(rating["winning_moves_by_step"]) != rating["least_moves"]:
        wrong.append(f"a winning count for each step: {rating}")
    if (rating["result"] == "solved") != (out.returncode == 0):
        wrong.append(f"exit {out.returncode} for {rating['result']}")
    return wrong


def main():
    solve, shipped = sys.argv[1], Path(sys.argv[2])
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        data = Path(tmp) / "データ"
        shutil.copytree(shipped, data)
        failures += run_checks([(case[0], lambda c=case: check_case(solve, data, c)) for case in CASES])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The course check on made-up courses: one that meets every aim, and that
course with one thing changed, which must give exactly the miss expected.

Usage: check_course_aims.py
"""
import copy
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from course_check import (BANDS, CHAIN, CLEAR, GOAL_KINDS, LAST_STAGE_LEAST,  # noqa: E402
                          MOLECULE, CourseStage, misses, proof_misses)


def good_course():
    """39 stages at the bottom of their bands, each with one way through, a
    tiny random chance, a board of its own, the goal kinds at stages 11..20
    and the chains at 21..24; stage 30 needs a key."""
    kinds = list(GOAL_KINDS.values())
    stages = []
    for n in range(1, 40):
        least = next(lo for first, last, lo, _ in BANDS if first <= n <= last)
        if n == 30:
            least = LAST_STAGE_LEAST
        goal = ((MOLECULE, kinds[n - 11]) if 11 <= n <= 20 else
                (CHAIN, n - 19) if 21 <= n <= 24 else (CLEAR, 0))
        board = [["H"] * (n % 8 + 1), ["O"] * (n // 8 + 1), [], [], []]
        rating = {"result": "solved", "least_moves": least, "winning_first_moves": 1,
                  "random_win": 1e-5, "shortest_paths": 1, "start_holds_molecule": False,
                  "needs_keys": n == 30, "molecules": [f"kind {n}"]}
        stages.append(CourseStage(n, goal, board, ["H"], "考え方のヒント", rating))
    return stages


def rate(n, **figures):
    return lambda c: c[n - 1].rating.update(figures)


def board(n, columns):
    return lambda c: setattr(c[n - 1], "board", columns)


def both(*changes):
    return lambda c: [f(c) for f in changes]


# name, change, the miss expected (None: none).
CASES = [
    # Stage 6 is a new maximum, after which stage 7 may fall back; stage 8
    # may not.
    ("below its band", rate(8, least_moves=1), "stage 8: least moves 1, the band is 2–3"),
    ("above its band", rate(7, least_moves=4), "stage 7: least moves 4, the band is 2–3"),
    ("a breath after a new maximum", both(rate(27, least_moves=7), rate(28, least_moves=5)), None),
    ("a breath too deep", both(rate(27, least_moves=7), rate(28, least_moves=4)),
     "stage 28: least moves 4, the band is 6–8"),
    ("two breaths in a row", both(rate(27, least_moves=7), rate(28, least_moves=5),
                                  rate(29, least_moves=5)),
     "stage 29: least moves 5, the band is 6–8"),
    ("a short last course stage", rate(30, least_moves=7),
     "stage 30: least moves 7, the course ends with at least 8"),
    ("two winning first moves early", rate(11, winning_first_moves=2), None),
    ("two winning first moves late", rate(16, winning_first_moves=2),
     "stage 16: 2 winning first moves, at most 1 from stage 16"),
    ("a random chance allowed at 16", rate(16, random_win=5e-4), None),
    ("a random chance too high at 26", rate(26, random_win=2e-4),
     "stage 26: random drops win with 0.0002, at most 0.0001 from stage 26"),
    ("paths before 21", rate(20, shortest_paths=9), None),
    ("paths from 21", rate(21, shortest_paths=5),
     "stage 21: 5 shortest solution paths, at most 4 from stage 21"),
    ("one molecule at the start", rate(3, start_holds_molecule=True), None),
    ("two molecules at the start", both(rate(3, start_holds_molecule=True),
                                        rate(4, start_holds_molecule=True)),
     "stages [3, 4] start with a molecule on the board; at most 1 may"),
    ("a mirror", board(5, [[], [], [], ["O"], ["H"] * 4]), "stage 5 equals, mirrors or shifts stage 3"),
    ("a shift", board(5, [[], ["H"] * 4, ["O"], [], []]), "stage 5 equals, mirrors or shifts stage 3"),
    ("a goal kind missing", lambda c: setattr(c[10], "goal", (CLEAR, 0)),
     "no stage makes 酢酸 in at least 3 moves"),
    ("a chain missing", lambda c: setattr(c[23], "goal", (CLEAR, 0)),
     "no stage asks for a chain of 5"),
    ("no key needed", rate(30, needs_keys=False), "no stage needs energy and a conversion key"),
    ("too few kinds", lambda c: [s.rating.update(molecules=["水"]) for s in c[:11]],
     "the solutions form 29 kinds of molecule, at least 30 are aimed at"),
    ("a hint naming a column", lambda c: setattr(c[8], "hint", "3列目へ落とそう"),
     "stage 9: the hint names a column: 3列目へ落とそう"),
    ("a row is no column", lambda c: setattr(c[8], "hint", "O-C-Oと一列に"), None),
    ("an unsolved stage", rate(9, result="no solution"), "stage 9: no solution"),
    ("a rating cut short", rate(9, result="time limit"),
     "stage 9: the rating stopped at its time limit"),
]


def main():
    failures = 0
    base = good_course()
    found = misses(base)
    print(f"{'FAIL' if found else 'ok  '} a course that meets every aim")
    for m in found:
        print(f"     {m}")
    failures += bool(found)
    for name, change, expected in CASES:
        course = copy.deepcopy(base)
        change(course)
        found = misses(course)
        wrong = found != ([expected] if expected else [])
        print(f"{'FAIL' if wrong else 'ok  '} {name}")
        if wrong:
            print(f"     expected {expected!r}, got {found}")
        failures += wrong
    slow = proof_misses({3: {"positions": 500_001}, 4: {"positions": 12}})
    wrong = slow != ["stage 3: the proof searched 500001 positions, at most 500000"]
    print(f"{'FAIL' if wrong else 'ok  '} a proof too large")
    if wrong:
        print(f"     got {slow}")
    failures += wrong
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes puzzles of each level through pirukan-stagegen --level and proves
their promises with the solver's own rating.

Usage: check_puzzles.py PIRUKAN_STAGEGEN PIRUKAN_SOLVE [--hard]

Each stage written is rated by pirukan-solve --rate: its least number of
moves lies in the level's band (and the stage's comment says it), from
難しい up exactly one first move wins, from 普通 up a random player wins
less than once in a thousand, and no molecule lies on the board at the
start. One order is made twice and must give the same stage. With --hard
the 難しい orders are made instead of the cheaper levels.
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

BANDS = {"易しい": (3, 4), "普通": (5, 6), "難しい": (7, 8), "達人": (9, 10)}
# (goal, level, seed): each goal kind at each cheap level.
CHEAP = [
    ("硝酸", "易しい", 1), ("chain3", "易しい", 1), ("clear", "易しい", 1),
    ("二酸化窒素", "普通", 1), ("chain4", "普通", 1), ("clear", "普通", 1),
]
HARD = [("硝酸", "難しい", 1), ("clear", "難しい", 1)]


def make(stagegen, goal, level, seed, out):
    done = subprocess.run([stagegen, "--goal", goal, "--level", level, "--seed", str(seed), "--out", str(out)],
                          capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        return None, f"status {done.returncode}: {done.stderr}"
    return json.loads(done.stdout), None


def broken_promises(solve, stage, level, said):
    rating = json.loads(subprocess.run([solve, "--rate", "--json", str(stage)], capture_output=True,
                                       text=True, timeout=600).stdout)
    least, most = BANDS[level]
    wrong = []
    if rating.get("result") != "solved" or not least <= rating["least_moves"] <= most:
        wrong.append(f"least moves out of {least}-{most}")
    if level in ("難しい", "達人") and rating.get("winning_first_moves") != 1:
        wrong.append("more than one winning first move")
    if level != "易しい" and not float(rating.get("random_win", 1)) < 1e-3:
        wrong.append("a random player wins too often")
    if rating.get("start_holds_molecule"):
        wrong.append("a molecule on the board at the start")
    if rating.get("least_moves") != said["least_moves"]:
        wrong.append(f"the generator said {said['least_moves']} moves")
    comment = stage.read_bytes().decode("cp932").splitlines()[0]
    if f"最短{rating.get('least_moves')}手" not in comment:
        wrong.append(f"the comment says {comment}")
    return [f"{w}: {rating}" for w in wrong]


def main():
    stagegen, solve = sys.argv[1], sys.argv[2]
    orders = HARD if "--hard" in sys.argv[3:] else CHEAP
    errors = []
    with tempfile.TemporaryDirectory() as tmp:
        for goal, level, seed in orders:
            out = Path(tmp) / f"{goal}-{level}"
            said, error = make(stagegen, goal, level, seed, out)
            errors += [f"{goal} {level}: {e}" for e in
                       ([error] if error else broken_promises(solve, out / "1.dat", level, said))]
        goal, level, seed = orders[0]
        again = Path(tmp) / "again"
        make(stagegen, goal, level, seed, again)
        if (again / "1.dat").read_bytes() != (Path(tmp) / f"{goal}-{level}" / "1.dat").read_bytes():
            errors.append(f"{goal} {level} seed {seed}: two makings of one order differ")
    print("\n".join(errors) or f"{len(orders)} puzzles made and proven, one made again alike")
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()

"""The course check: compares the rated stages 1..39 with what the course
aims at and lists each stage or figure that misses it.

Used by tools/make_stages.py when it writes the course and by the solver's
course test, which reads the stage files back with read_stage().
"""
import re
from dataclasses import dataclass
from itertools import combinations

CLEAR, CHAIN, MOLECULE = 1, 2, 3

# Least moves by stage: (first, last, fewest, most).
BANDS = [(1, 5, 1, 2), (6, 10, 2, 3), (11, 15, 3, 4), (16, 20, 4, 5), (21, 25, 5, 6),
         (26, 30, 6, 8), (31, 39, 6, 10)]
LAST_COURSE_STAGE, LAST_STAGE_LEAST = 30, 8
# After a new maximum one stage may fall back below its band by this much.
BREATH = 2
# From these stages on: (stage, most winning first moves), (stage, highest
# chance that random drops win), shortest solution paths.
WINNING_FIRST = [(11, 2), (16, 1)]
RANDOM_WIN = [(11, 1e-2), (16, 1e-3), (26, 1e-4)]
FEW_PATHS_FROM, MOST_PATHS = 21, 4
STAGES_WITH_MOLECULE_AT_START = 1  # one stage may teach it
# Molecule goals the course must have, each needing at least this many moves.
GOAL_KINDS = {"酢酸": 38, "硝酸": 45, "硫酸": 46, "メタノール": 43, "蟻酸": 44, "四塩化硫黄": 50,
              "三酸化硫黄": 28, "三酸化窒素": 32, "メタン": 33, "アンモニア": 25}
GOAL_LEAST = 3
CHAINS = (2, 3, 4, 5)
KINDS_FORMED = 30
# A stage whose proof (pirukan-solve) searches more positions does not ship
# (the largest today searches about 50,000); one whose table of seen
# positions outgrows the solver's default 512 MiB fails the proof itself.
# Bounds in positions and memory, not seconds: they do not move with the
# machine's load.
PROOF_POSITIONS = 500_000
# The course test rates each stage within this memory (pirukan-solve
# --memory, MiB); make_stages.py without a limit.
RATING_MEMORY_MIB = 512
# Aims the course misses on purpose, with the reason; any other miss fails
# the strict check.
KNOWN_MISSES = {
    "no stage makes 四塩化硫黄 in at least 3 moves":
        "二塩化硫黄 forms as soon as two Cl stand beside an S, so four Cl never gather "
        "around one S a piece at a time: the figure can only close in the move that "
        "brings its last atoms together, which no stage of three moves or more sets up",
}
# A hint tells the idea, never the column.
COLUMN_WORDS = re.compile(r"[1-5１-５二三四五]列|[1-5１-５一二三四五]列目|[右左]はし")


@dataclass
class CourseStage:
    number: int
    goal: tuple          # (type, target)
    board: list          # five columns of symbols from the bottom up
    falling: list
    hint: str
    rating: dict         # as pirukan-solve --rate prints it


def read_stage(path, number, rating):
    """A stage file read back (CP932, CR LF) into a CourseStage."""
    lines = path.read_bytes().decode("cp932").split("\r\n")
    texts = lambda line: [f.strip('"') for f in line.split(",")]
    heights = [int(h) for h in lines[2].split(",")]
    rows = max(heights) - 1
    board = [[] for _ in range(5)]
    for line in reversed(lines[3:3 + rows]):
        for x, symbol in enumerate(texts(line)):
            if symbol:
                board[x].append(symbol)
    goal_type, count, target = (int(v) for v in lines[3 + rows].split(","))
    falling = [texts(line)[0] for line in lines[4 + rows:4 + rows + count]]
    hint = texts(lines[0])[0].split("ヒント：", 1)[-1]
    return CourseStage(number, (goal_type, target), board, falling, hint, rating)


def band(n):
    return next((lo, hi) for first, last, lo, hi in BANDS if first <= n <= last)


def variants(board):
    """The board, its mirror image and both moved sideways by whole columns."""
    found = set()
    for b in (board, board[::-1]):
        filled = [i for i, c in enumerate(b) if c]
        if not filled:
            found.add(tuple(tuple(c) for c in b))
            continue
        for shift in range(-filled[0], 5 - filled[-1]):
            moved = [[] for _ in range(5)]
            for i in filled:
                moved[i + shift] = b[i]
            found.add(tuple(tuple(c) for c in moved))
    return found


def least_moves_misses(stages):
    """Each stage in its band; the stage right after a new maximum may fall
    back below its band by up to BREATH from that maximum. The course and
    the bonus stages each rise on their own."""
    found = []
    highest, after_new_maximum = 0, False
    for s in stages:
        if s.number == LAST_COURSE_STAGE + 1:
            highest, after_new_maximum = 0, False
        least = s.rating.get("least_moves")
        if least is None:
            after_new_maximum = False
            continue
        lo, hi = band(s.number)
        breathes = after_new_maximum and least >= highest - BREATH
        if least > hi or (least < lo and not breathes):
            found.append(f"stage {s.number}: least moves {least}, the band is {lo}–{hi}")
        if s.number == LAST_COURSE_STAGE and least < LAST_STAGE_LEAST:
            found.append(f"stage {s.number}: least moves {least}, the course ends with at least "
                         f"{LAST_STAGE_LEAST}")
        after_new_maximum = least > highest
        highest = max(highest, least)
    return found


def misses(stages):
    """Each way the course misses its aims, as lines to print."""
    found = []
    for s in stages:
        r = s.rating
        if r["result"] == "no solution":
            found.append(f"stage {s.number}: no solution")
        if r["result"] not in ("solved", "no solution"):
            found.append(f"stage {s.number}: the rating stopped at its {r['result']}")
        if r["result"] != "solved":
            continue
        for first, most in WINNING_FIRST:
            if s.number >= first and r["winning_first_moves"] > most:
                found.append(f"stage {s.number}: {r['winning_first_moves']} winning first moves, "
                             f"at most {most} from stage {first}")
                break
        for first, most in reversed(RANDOM_WIN):
            if s.number >= first:
                if r["random_win"] > most:
                    found.append(f"stage {s.number}: random drops win with {r['random_win']:.3g}, "
                                 f"at most {most:g} from stage {first}")
                break
        if s.number >= FEW_PATHS_FROM and r["shortest_paths"] > MOST_PATHS:
            found.append(f"stage {s.number}: {r['shortest_paths']} shortest solution paths, at most "
                         f"{MOST_PATHS} from stage {FEW_PATHS_FROM}")
        if COLUMN_WORDS.search(s.hint):
            found.append(f"stage {s.number}: the hint names a column: {s.hint}")
    found += least_moves_misses(stages)
    at_start = [s.number for s in stages if s.rating.get("start_holds_molecule")]
    if len(at_start) > STAGES_WITH_MOLECULE_AT_START:
        found.append(f"stages {at_start} start with a molecule on the board; at most "
                     f"{STAGES_WITH_MOLECULE_AT_START} may")
    for a, b in combinations(stages, 2):
        if (a.goal, a.falling) == (b.goal, b.falling) and variants(a.board) & variants(b.board):
            found.append(f"stage {b.number} equals, mirrors or shifts stage {a.number}")
    for name, kind in GOAL_KINDS.items():
        if not any(s.goal == (MOLECULE, kind) and s.rating.get("least_moves", 0) >= GOAL_LEAST
                   for s in stages):
            found.append(f"no stage makes {name} in at least {GOAL_LEAST} moves")
    for n in CHAINS:
        if not any(s.goal == (CHAIN, n) for s in stages):
            found.append(f"no stage asks for a chain of {n}")
    if not any(s.rating.get("needs_keys") for s in stages):
        found.append("no stage needs energy and a conversion key")
    kinds = set().union(*(s.rating.get("molecules", []) for s in stages))
    if len(kinds) < KINDS_FORMED:
        found.append(f"the solutions form {len(kinds)} kinds of molecule, at least {KINDS_FORMED} "
                     "are aimed at")
    return found


def proof_misses(results):
    """The stages whose proof took too long, from pirukan-solve --json's
    objects by stage number."""
    return [f"stage {n}: the proof searched {r['positions']} positions, at most {PROOF_POSITIONS}"
            for n, r in sorted(results.items()) if r["positions"] > PROOF_POSITIONS]

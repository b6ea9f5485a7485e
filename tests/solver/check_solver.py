#!/usr/bin/env python3
"""Solves small stages with known shortest solutions and replays each answer.

Usage: check_solver.py PIRUKAN_SOLVE PIRUKAN_SIM DATA_DIR

Every case is a stage written into a copy of the data folder as stage 31;
pirukan-solve must give exactly the expected least number of moves (or no
solution, or a limit), and every solution it prints must clear the stage
when played through pirukan-sim.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

CLEAR, CHAIN, MOLECULE = 1, 2, 3
H2, WATER, CO2, AMMONIA, HF = 1, 12, 14, 25, 23

# name, board (columns from the bottom up), goal, falling list, expected
# least moves (None: no solution), extra arguments, words the solution holds.
CASES = [
    ("one move", ["", "", "H", "", ""], (MOLECULE, H2), "H", 1, [], []),
    # Two H around the O, in either order: one H cannot do it.
    ("clear the board", ["", "O", "", "", ""], (CLEAR, 0), "H H", 2, [], []),
    # Three H around the N without two of them touching.
    ("molecule of three moves", ["", "", "N", "", ""], (MOLECULE, AMMONIA), "H H H", 3, [], []),
    # C–S vanishes beside the S, the H above the C falls beside the other H.
    ("chain of two", ["H", "C H", "", "", ""], (CHAIN, 2), "S", 1, [], []),
    # The first H is needed beside the C first: the chain takes two moves.
    ("chain after a preparing move", ["H", "C", "", "", ""], (CHAIN, 2), "H S", 2, [], []),
    # Hydrogen fusion gives 100 energy; F12 then makes the diamond between
    # the two O a carbon, and the next landing makes carbon dioxide.
    ("a conversion is needed", ["O", "◇", "O", "H", "H H"], (MOLECULE, CO2), "H ◇", 2, [],
     ["key F12"]),
    ("no solution", ["", "", "", "", ""], (MOLECULE, WATER), "H", None, [], []),
    # A full column 3 ends the game as the stage starts: no atom can fall.
    ("a full middle column", ["", "", "C O C O C O C O", "", ""], (MOLECULE, H2), "H", None, [], []),
    ("list of no pieces", ["", "", "", "", ""], (CLEAR, 0), "", None, [], []),
    ("every kind by default", ["", "", "H", "", ""], (MOLECULE, HF), "F", 1, [], []),
    ("a kind switched off in the player's settings", ["", "", "H", "", ""], (MOLECULE, HF), "F",
     None, ["--settings", "@without-hf"], []),
]


def stage_text(board, goal, falling):
    heights = [len(c.split()) + 1 for c in board]
    columns = [c.split() for c in board]
    lines = ['"最短?手、ヒント：テスト"', '"落ちる物：' + "、".join(falling) + '"',
             ",".join(str(h) for h in heights)]
    for y in range(max(heights) - 1, 0, -1):
        lines.append(",".join(f'"{c[y - 1]}"' if y <= len(c) else '""' for c in columns))
    lines.append(f"{goal[0]},{len(falling)},{goal[1]}")
    lines += [f'"{p}"' for p in falling]
    return ("\r\n".join(lines) + "\r\n").encode("cp932")


def settings_without_hf(data):
    """The shipped settings with the custom set: every kind but 弗化水素."""
    lines = (data / "設定.dat").read_bytes().split(b"\r\n")
    fields = lines[1].split(b",")
    fields[5] = b"4"
    lines[1] = b",".join(fields)
    kinds = [b"0" if k == HF else b"1" for k in range(51)]
    path = data.parent / "without-hf.dat"
    path.write_bytes(b"\r\n".join(lines[:2] + kinds + lines[2:]))
    return path


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, timeout=300, **kw)


def check_case(solve, sim, data, case):
    name, board, goal, falling, expected, extra, words = case
    (data / "31.dat").write_bytes(stage_text(board, goal, falling.split()))
    extra = [str(settings_without_hf(data)) if a == "@without-hf" else a for a in extra]
    out = run([solve, "--data", str(data), "--json", *extra, "31"])
    result = json.loads(out.stdout.decode())
    errors = []
    if expected is None:
        if result["result"] != "no solution" or out.returncode != 1:
            errors.append(f"expected no solution, got {result} (exit {out.returncode})")
        return errors
    if result["result"] != "solved" or result["least_moves"] != expected:
        return [f"expected {expected} moves, got {result}"]
    for w in words:
        if w not in result["solution"]:
            errors.append(f"the solution {result['solution']} lacks {w!r}")
    if "--settings" in extra:
        return errors  # the driver would read the folder's own settings
    script = run([solve, "--data", str(data), *extra, "31"]).stdout.decode()
    replay = run([sim, "--data", str(data)], input=(script + "dump\n").encode())
    if replay.returncode != 0:
        return errors + [f"the driver refused the solution: {replay.stderr.decode()}"]
    dump = json.loads(replay.stdout.decode().splitlines()[-1])
    texts = [b["text"] for b in dump["boxes"]]
    if "ノルマ達成！クリア！！" not in texts or not dump["quota"]["stage_cleared"][31]:
        errors.append(f"the solution does not clear the stage:\n{script}")
    return errors


def check_limits(solve, data):
    """A search too big for its bounds says which bound stopped it."""
    (data / "31.dat").write_bytes(stage_text(["S", "N", "", "F", "Cl"], (MOLECULE, 50),
                                             "H O C N S Cl F H O C N S".split()))
    errors = []
    for args, verdict in ((["--limit", "0.2"], "time limit"), (["--memory", "1"], "memory limit")):
        out = run([solve, "--data", str(data), "--json", *args, "31"])
        result = json.loads(out.stdout.decode())
        if result["result"] != verdict or out.returncode != 1:
            errors.append(f"{args}: expected {verdict}, got {result} (exit {out.returncode})")
    return errors


def check_refusals(solve, data):
    """Arguments and files the solver cannot use: each refused with exit 2
    and words that say what is wrong, naming the file by its whole path."""
    work = data.parent / "refusals"
    work.mkdir()
    os.mkfifo(work / "fifo")
    (work / "folder").mkdir()
    (work / "bad.dat").write_bytes(b'"c"\r\n"d"\r\n1,1,x,1,1\r\n')
    (work / "--t").mkdir()
    (work / "--t" / "1.dat").write_bytes((data / "1.dat").read_bytes())
    cases = [
        (["--memory", "1e30", "1"], "'--memory'"),
        (["--memory", "inf", "1"], "'inf'"),
        (["--memory", "nan", "1"], "'nan'"),
        (["--limit", "nan", "1"], "'--limit'"),
        (["--limit", "1e30", "1"], "'1e30'"),
        (["--diamonds", "41", "1"], "'--diamonds'"),
        (["--diamonds", "-1", "1"], "'-1'"),
        ([str(work / "fifo")], "普通のファイルではありません"),
        ([str(work / "folder")], "フォルダーです"),
        (["/dev/zero"], "普通のファイルではありません"),
        (["--settings", str(work / "fifo"), "1"], "普通のファイルではありません"),
        (["--settings", str(work / "folder"), "1"], "フォルダーです"),
        (["--settings", "/dev/zero", "1"], "普通のファイルではありません"),
        ([str(work / "bad.dat")], str(work / "bad.dat")),
    ]
    errors = []
    for args, words in cases:
        out = run([solve, "--data", str(data), *args])
        said = out.stderr.decode()
        if out.returncode != 2 or words not in said:
            errors.append(f"{args}: expected exit 2 saying {words!r}, got {out.returncode}: {said}")
    # After "--" a path that starts with dashes is a stage.
    out = run([solve, "--data", str(data), "--json", "--", "--t/1.dat"], cwd=work)
    if out.returncode != 0:
        errors.append(f"a stage after --: exit {out.returncode}: {out.stderr.decode()}")
    return errors


def run_checks(checks):
    """Runs each (name, check) in turn, a check returning its errors, prints
    each name with ok or FAIL and the errors, and returns the failures."""
    failures = 0
    for name, check in checks:
        errors = check()
        print(f"{'FAIL' if errors else 'ok  '} {name}")
        for e in errors:
            print(f"     {e}")
        failures += bool(errors)
    return failures


def main():
    solve, sim, shipped = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        data = Path(tmp) / "データ"
        shutil.copytree(shipped, data)
        checks = [(case[0], lambda c=case: check_case(solve, sim, data, c)) for case in CASES]
        checks.append(("limits", lambda: check_limits(solve, data)))
        checks.append(("refusals", lambda: check_refusals(solve, data)))
        failures += run_checks(checks)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

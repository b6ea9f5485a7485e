#!/usr/bin/env python3
"""Runs the stage generator and the solver over options they must refuse,
and the generator over output folders it must not write into.

Usage: check_hostile_options.py PIRUKAN_STAGEGEN PIRUKAN_SOLVE DATA_DIR

Every refusal exits with status 2, names the option and the value (or the
folder and why), writes nothing, and stays far below the memory the option
asked for. A run at the edge of the bounds (the longest list, a small
--memory) stays within them too. The generator's own output folder is
replaced whole by the next run, and a folder with files not its own (a data
folder) is refused untouched. Memory is a ceiling far above a sound run
and far below the faults' gigabytes, not a measurement.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from check_solver import run_checks

# Far below what the hostile options asked for (gigabytes).
MOST_RSS_KIB = 200 * 1024

GENERATE = ["--goal", "二酸化窒素", "--pieces", "3-4", "--tries", "40", "--seed", "7", "--limit", "1"]
BASE = {"stagegen": ["--goal", "水", "--tries", "3"], "solve": ["1"]}

# program, hostile arguments, words the message must hold.
CASES = [
    ("stagegen", ["--board", "C/C/C/C/H H H H H H H H H"], ["'--board'", "column 5", "holds 9"]),
    ("stagegen", ["--board", "H H H H H H H H H H H/C"], ["'--board'", "column 1", "holds 11"]),
    ("stagegen", ["--board", "H/H/H/H/H/H"], ["'--board'", "at most 5 columns"]),
    ("stagegen", ["--board", "H/Xe"], ["'--board'", "'Xe'"]),
    ("stagegen", ["--board", "H/O H", "--falling", " ".join(["H"] * 25)], ["'--falling'", "25"]),
    ("stagegen", ["--falling", "H"], ["--falling needs --board"]),
    ("stagegen", ["--seed", "abc"], ["'--seed'", "'abc'"]),
    ("stagegen", ["--seed", ""], ["'--seed'", "''"]),
    ("stagegen", ["--seed", "18446744073709551616"], ["'--seed'", "'18446744073709551616'"]),
    ("stagegen", ["--seed", "-1"], ["'--seed'", "'-1'"]),
    ("stagegen", ["--seconds", "xyz"], ["'--seconds'", "'xyz'"]),
    ("stagegen", ["--seconds", "inf"], ["'--seconds'", "'inf'"]),
    ("stagegen", ["--seconds", "0"], ["'--seconds'", "'0'"]),
    ("stagegen", ["--tries", "0"], ["'--tries'", "'0'"]),
    ("stagegen", ["--tries", "1.5"], ["'--tries'", "'1.5'"]),
    ("stagegen", ["--keep", "99999999999999"], ["'--keep'", "'99999999999999'"]),
    ("stagegen", ["--keep", "0"], ["'--keep'", "'0'"]),
    ("stagegen", ["--keep", "-4"], ["'--keep'", "'-4'"]),
    ("stagegen", ["--keep", "1073741824"], ["'--keep'", "'1073741824'"]),
    ("stagegen", ["--max-paths", "-1"], ["'--max-paths'", "'-1'"]),
    ("stagegen", ["--max-first", "0"], ["'--max-first'", "'0'"]),
    ("stagegen", ["--max-first", "2x"], ["'--max-first'", "'2x'"]),
    ("stagegen", ["--max-random", "nan"], ["'--max-random'", "'nan'"]),
    ("stagegen", ["--max-random", "1.5"], ["'--max-random'", "'1.5'"]),
    ("stagegen", ["--limit", "0"], ["'--limit'", "'0'"]),
    ("stagegen", ["--limit", "-1"], ["'--limit'", "'-1'"]),
    ("stagegen", ["--limit", "nan"], ["'--limit'", "'nan'"]),
    ("stagegen", ["--memory", "1e300"], ["'--memory'", "'1e300'"]),
    ("stagegen", ["--memory", "-5"], ["'--memory'", "'-5'"]),
    ("stagegen", ["--memory", "16MiB"], ["'--memory'", "'16MiB'"]),
    ("stagegen", ["--pieces", "25-30"], ["'--pieces'", "'25-30'"]),
    ("stagegen", ["--pieces", "300000000-300000000", "--memory", "16"], ["'--pieces'", "'300000000-300000000'"]),
    ("stagegen", ["--pieces", "6-4"], ["'--pieces'", "'6-4'"]),
    ("stagegen", ["--pieces", "0"], ["'--pieces'", "'0'"]),
    ("stagegen", ["--moves", "1-"], ["'--moves'", "'1-'"]),
    ("stagegen", ["--goal", "chain1"], ["'--goal'", "'chain1'"]),
    ("stagegen", ["--goal", "kind51"], ["'--goal'", "'kind51'"]),
    ("stagegen", ["--goal", "kind1x"], ["'--goal'", "'kind1x'"]),
    ("stagegen", ["--goal", "figure"], ["--goal figure needs --board"]),
    ("stagegen", ["--goal", "figure", "--board", "H/O/H", "--falling", "H"], ["--goal figure needs --board"]),
    ("stagegen", ["--progress", ""], ["'--progress'", "''"]),
    ("stagegen", ["--out", ""], ["'--out'", "''"]),
    ("stagegen", ["--from", "missing.dat"], ["missing.dat"]),
    ("stagegen", ["--unknown", "1"], ["'--unknown'"]),
    ("stagegen", ["--limit"], ["'--limit'"]),
    ("solve", ["--limit", "0"], ["'--limit'", "'0'"]),
    ("solve", ["--limit", "-1"], ["'--limit'", "'-1'"]),
    ("solve", ["--limit", "nan"], ["'--limit'", "'nan'"]),
    ("solve", ["--memory", "1e300"], ["'--memory'", "'1e300'"]),
    ("solve", ["--memory", "-5"], ["'--memory'", "'-5'"]),
    ("solve", ["--memory", ""], ["'--memory'", "''"]),
    ("solve", ["--diamonds", "x"], ["'--diamonds'", "'x'"]),
    ("solve", ["--diamonds", "99999999999"], ["'--diamonds'", "'99999999999'"]),
]


def peak_rss(cmd, cwd):
    """Runs cmd: its exit status, output, error output and peak RSS in KiB.
    The output goes through files, so the child is reaped here, with its own
    resource usage."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        child = subprocess.Popen(cmd, cwd=cwd, stdout=out, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        return child.returncode, out.read().decode(), err.read().decode(), usage.ru_maxrss


def snapshot(folder):
    return {p.relative_to(folder): hashlib.sha256(p.read_bytes()).hexdigest() if p.is_file() else "folder"
            for p in sorted(folder.rglob("*"))}


def check_refusals(programs, data, tmp):
    errors = []
    for program, args, words in CASES:
        work = tmp / "work"
        work.mkdir()
        if program == "stagegen":
            cmd = [programs[program], *BASE[program], *args, "--out", str(work / "out")]
        else:
            cmd = [programs[program], "--data", str(data), *args, *BASE[program]]
        status, _, said, rss = peak_rss(cmd, work)
        where = f"{program} {args}"
        if status != 2 or not all(w in said for w in words):
            errors.append(f"{where}: expected exit 2 saying {words}, got {status}: {said}")
        if any(work.iterdir()):
            errors.append(f"{where}: wrote {sorted(p.name for p in work.iterdir())}")
        if rss > MOST_RSS_KIB:
            errors.append(f"{where}: took {rss} KiB")
        shutil.rmtree(work)
    return errors


def check_output_folders(stagegen, data, tmp):
    """Which folders the generator writes into, and how it replaces its own."""
    errors = []
    out = tmp / "candidates"

    def generate(folder, keep):
        return peak_rss([stagegen, *GENERATE, "--keep", str(keep), "--out", str(folder)], tmp)

    status, _, said, _ = generate(out, 3)
    first = sorted(p.name for p in out.iterdir()) if out.is_dir() else []
    if status != 0 or first != ["1.dat", "2.dat", "3.dat", "pirukan-stagegen.txt"]:
        errors.append(f"a new folder: exit {status}, {first}: {said}")
    status, _, said, _ = generate(out, 1)
    second = sorted(p.name for p in out.iterdir())
    if status != 0 or second != ["1.dat", "pirukan-stagegen.txt"]:
        errors.append(f"a run that keeps fewer leaves the earlier files: exit {status}, {second}: {said}")
    # A save of the last run that was killed left its temporary file: it
    # is the generator's own, removed, and the folder is still taken.
    (out / "2.dat.0a1b2c3d.tmp").write_bytes(b"x")
    status, _, said, _ = generate(out, 1)
    if status != 0 or (out / "2.dat.0a1b2c3d.tmp").exists():
        errors.append(f"a folder with its own leftover temporary file: exit {status}: {said}")

    copy = tmp / "データ"
    shutil.copytree(data, copy)
    mixed = tmp / "mixed"
    shutil.copytree(out, mixed)
    (mixed / "notes.txt").write_text("mine")
    a_file = tmp / "a_file"
    a_file.write_text("x")
    for folder, words in ((copy, "not the generator's own"), (mixed, "notes.txt"),
                          (a_file, "not a folder"), (a_file / "below", "is not a folder")):
        before = snapshot(tmp)
        status, _, said, _ = generate(folder, 3)
        if status != 2 or str(folder) not in said or words not in said:
            errors.append(f"--out {folder}: expected exit 2 saying {words!r}, got {status}: {said}")
        if snapshot(tmp) != before:
            errors.append(f"--out {folder}: the files there changed")
    return errors


def check_bounds(stagegen, tmp):
    """The longest list under a small --memory: every proof stops at its
    bound, and the run stays near it (before, such a run grew to gigabytes)."""
    errors = []
    for goal in ("clear", "硝酸"):
        out = tmp / f"bounds-{goal}"
        status, _, said, rss = peak_rss([stagegen, "--goal", goal, "--pieces", "24", "--memory", "16",
                                         "--limit", "1", "--tries", "4", "--out", str(out)], tmp)
        if status != 0 or rss > 128 * 1024:
            errors.append(f"{goal}, 24 pieces in 16 MiB: exit {status}, {rss} KiB: {said}")
    return errors


def check_solver_alone(solve, data, tmp):
    """The solver copied where no data folder lies beside it: a stage given by
    its path is solved all the same, a stage number is refused with the
    reason, never an abort."""
    errors = []
    alone = tmp / "alone"
    alone.mkdir()
    copy = alone / "pirukan-solve"
    shutil.copy2(solve, copy)
    stage = alone / "stage.dat"
    shutil.copy2(data / "1.dat", stage)
    status, out, said, _ = peak_rss([str(copy), str(stage)], alone)
    if status != 0 or "drop" not in out:
        errors.append(f"a stage by its path: exit {status}: {said}")
    status, _, said, _ = peak_rss([str(copy), "1"], alone)
    if status != 2 or "pirukan-solve:" not in said:
        errors.append(f"a stage number without a data folder: exit {status}: {said}")
    return errors


def main():
    programs = {"stagegen": str(Path(sys.argv[1]).resolve()), "solve": str(Path(sys.argv[2]).resolve())}
    data = Path(sys.argv[3]).resolve()
    failures = 0
    with tempfile.TemporaryDirectory() as tmp_name:
        tmp = Path(tmp_name)
        failures += run_checks([("refusals", lambda: check_refusals(programs, data, tmp)),
                                ("output folders", lambda: check_output_folders(programs["stagegen"], data, tmp)),
                                ("bounds", lambda: check_bounds(programs["stagegen"], tmp)),
                                ("solver alone", lambda: check_solver_alone(programs["solve"], data, tmp))])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

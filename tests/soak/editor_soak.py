#!/usr/bin/env python3
"""Random editing through pirukan-sim --editor: many sessions of random
clicks, letter keys, goal menus, comments, undo and redo, new stages, reads,
saves and checks, each from a fixed seed, with the editor's state checked
after every step.

  editor_soak.py PIRUKAN_SIM [--seconds S] [--seed FIRST] [--steps N]

Runs seeds FIRST, FIRST+1, ... until S seconds have passed (default: the
PIRUKAN_SOAK_SECONDS environment variable, else 20). The driver runs from a
folder of its own with a stand-in solver beside it, which answers at once
what the stage's checksum picks (a number of moves, no solution, a limit, a
crash, nonsense), so that every answer of a check meets every save.

After every step: each column holds atoms exactly up to its height, the
falling list has no gap, column 3 never holds 8 atoms, the goal is one the
editor can hold, the driver never fails; and after every save, the file
saved reads back to the stage in the window. A failure prints the seed, the
step and the script, which replays it in the kept folder.
"""
import collections
import json
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from soak_common import close_driver, outcome, soak_arguments

SYMBOLS = {"", "H", "C", "O", "N", "S", "Cl", "F", "◇", "◆"}
LETTERS = ["C", "D", "F", "H", "K", "L", "N", "O", "S", "A", "Z"]
COMMENTS = ["最短○手、ヒント：水", "最短3手", "a,b", "\"quoted\"", "😀", "ｶﾅ", "、", "x" * 40,
            "長い" * 200]

# The stand-in solver: its answer is picked by the stage file's checksum.
STAND_IN = r"""#!/bin/sh
for stage; do :; done
sum=$(cksum < "$stage" | cut -d' ' -f1)
case $((sum % 6)) in
  0) echo '{"result":"solved","least_moves":'$((sum % 9 + 1))'}' ;;
  1) echo '{"result":"no solution"}'; exit 1 ;;
  2) echo '{"result":"time limit"}'; exit 1 ;;
  3) echo '{"result":"memory limit"}'; exit 1 ;;
  4) kill -SEGV $$ ;;
  5) echo 'nonsense' >&2; exit 2 ;;
esac
"""


def random_step(rng, state):
    """One line of a script and the answers queued before it, weighted
    towards editing the board and the list."""
    roll = rng.random()
    if state["comment_window"]["visible"] and roll < 0.6:
        if rng.random() < 0.7:
            return [f"type 編集コメント Text1 {rng.choice(COMMENTS)}"]
        return ["close 編集コメント"]
    if roll < 0.45:
        return [f"click ステージエディタ Label1 {rng.randint(0, 59)}"]
    if roll < 0.60:
        return [f"key {rng.choice(LETTERS)}"]
    if roll < 0.68:
        return ["menu 全消し"] if rng.random() < 0.3 else [f"menu 連鎖 {rng.randint(1, 20)}"]
    if roll < 0.73:
        return ["menu コメント編集"]
    if roll < 0.77:
        return [f"menu {rng.choice(['元に戻す', 'やり直す'])}"]
    # An answer is queued only for a question sure to come next (the driver
    # refuses one that does not fit its box); the boxes after it take their
    # default answers.
    enabled = state["editor_enabled"] and not state["comment_window"]["visible"]
    answer = [f"answer {rng.choice(['yes', 'yes', 'no'])}"] if enabled else []
    if roll < 0.79:  # a new stage asks only when an edit would be lost
        return (answer if state["modified"] else []) + ["menu 新規"]
    if roll < 0.85:
        stage = rng.randint(1, 39)
        return answer + [f"menu 読む{stage // 10} {stage}"]
    if roll < 0.94:
        return answer + [f"menu 保存 {rng.randint(31, 39)}"]
    if roll < 0.98:
        return ["menu 解けるか確認"]
    return (["answer no"] if enabled else []) + ["close ステージエディタ"]


def fields(text):
    """The fields of a data file's text, as the programs read them."""
    out, at = [], 0
    while at < len(text):
        while at < len(text) and text[at] in " \t":
            at += 1
        if at < len(text) and text[at] == '"':
            end = text.index('"', at + 1)
            out.append(text[at + 1:end])
            at = end + 1
            while at < len(text) and text[at] not in ",\r\n":
                at += 1
        else:
            end = at
            while end < len(text) and text[end] not in ",\r\n":
                end += 1
            out.append(text[at:end].rstrip(" "))
            at = end
        if at < len(text) and text[at] == ",":
            at += 1
        elif at < len(text):
            at += 2 if text[at:at + 2] == "\r\n" else 1
    return out


def window_stage(state):
    """The stage in the window as its file must hold it."""
    heights = state["next_free_row"]
    labels = state["labels"]
    cells = {(x, y): labels[8 * x + y - 9] for x in range(1, 6) for y in range(1, 9)}
    pieces = labels[40:40 + state["falling_count"]]
    return (state["stage_comment"], heights, [cells[x, y] for y in range(max(heights) - 1, 0, -1)
                                              for x in range(1, 6)],
            state["goal_type"], state["goal_target"], pieces)


def file_stage(path):
    f = fields(path.read_bytes().decode("cp932"))
    heights = [int(h) for h in f[2:7]]
    rows = (max(heights) - 1) * 5
    cells = f[7:7 + rows]
    goal_type, count, target = (int(n) for n in f[7 + rows:10 + rows])
    return (f[0], heights, cells, goal_type, target, f[10 + rows:10 + rows + count])


def problems(state):
    found = []
    labels = state["labels"]
    for x in range(1, 6):
        height = state["next_free_row"][x - 1] - 1
        column = labels[8 * x - 8:8 * x]
        if "" in column[:height] or any(column[height:]):
            found.append(f"column {x} does not match its height {height}: {column}")
    if state["next_free_row"][2] > 8:
        found.append("column 3 holds 8 atoms")
    slots = labels[40:]
    if "" in slots[:state["falling_count"]] or any(slots[state["falling_count"]:]):
        found.append(f"the falling list has a gap: {slots} ({state['falling_count']})")
    if any(label not in SYMBOLS for label in labels):
        found.append(f"a label holds something else: {labels}")
    if state["goal_type"] not in (1, 2, 3) or not 0 <= state["goal_target"] <= 255:
        found.append(f"goal {state['goal_type']}, {state['goal_target']}")
    return found


def saved(state):
    """The stage saved by the last step, if any: the number of its file."""
    for box in state["boxes"]:
        if box["title"] == "保存" and box["text"].startswith("ステージ") and box["answer"] == "yes":
            return int(box["text"][4:6])
    return None


def play(sim, data, seed, steps, figures):
    rng = random.Random(seed)
    lines = []
    with tempfile.TemporaryDirectory() as tmp:
        folder = Path(tmp) / "データ"
        shutil.copytree(data, folder)
        driver = subprocess.Popen([sim, "--editor", "--data", str(folder), "--seed", str(seed)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=tmp, text=True, encoding="utf-8")
        figures["sessions"] += 1
        state, failure = None, None
        for step in range(1, steps + 1):
            chosen = random_step(rng, state) if state else ["dump"]
            lines += chosen
            driver.stdin.write("\n".join(chosen) + "\ndump\n")
            driver.stdin.flush()
            text = driver.stdout.readline()
            if chosen == ["dump"]:
                text = driver.stdout.readline()
            if not text:
                failure = f"the driver stopped at step {step} ({chosen[-1]})"
                break
            state = json.loads(text)
            figures["states"] += 1
            wrong = problems(state)
            stage = saved(state)
            if stage and (folder / f"{stage}.dat").exists():
                figures["saves"] += 1
                on_disk = file_stage(folder / f"{stage}.dat")
                if on_disk != window_stage(state) and not any("保存できませんでした" in b["text"]
                                                              for b in state["boxes"]):
                    wrong.append(f"{stage}.dat reads back as {on_disk}, the window holds {window_stage(state)}")
            for box in state["boxes"]:
                figures[box["title"] + ": " + re.sub(r"\d+", "N", box["text"].split("\n")[0])] += 1
            if wrong:
                failure = f"after step {step} ({chosen[-1]}): " + "; ".join(wrong)
                break
            if state["ended"]:
                break
        status, errors = close_driver(driver)
    return outcome(failure, status, errors, "".join(line + "\n" for line in lines))


def completed_settings(data, into):
    """The data folder with the settings of a player who completed the
    course, which the editor needs to start."""
    shutil.copytree(data, into)
    lines = (into / "設定.dat").read_bytes().split(b"\r\n")
    lines[2] = b"#TRUE#"
    (into / "設定.dat").write_bytes(b"\r\n".join(lines))
    return into


def main():
    args = soak_arguments(steps=300)
    place = Path(tempfile.mkdtemp(prefix="pirukan-editor-soak-"))
    sim = place / "bin" / "pirukan-sim"
    sim.parent.mkdir()
    shutil.copy2(Path(args.sim).resolve(), sim)
    (sim.parent / "pirukan-solve").write_text(STAND_IN)
    (sim.parent / "pirukan-solve").chmod(0o755)
    data = completed_settings(args.data, place / "データ")
    start = time.monotonic()
    seed = args.seed
    figures = collections.Counter()
    while seed == args.seed or time.monotonic() - start < args.seconds:
        failure = play(str(sim), data, seed, args.steps, figures)
        if failure:
            script, why = failure
            keep = place / f"editor-soak-{seed}.sim"
            keep.write_text(script, encoding="utf-8")
            print(f"seed {seed}: {why}\nreplay: {sim} --editor --data COPY-OF-{data} --seed {seed} {keep}")
            sys.exit(1)
        seed += 1
    shutil.rmtree(place)
    print(f"{seed - args.seed} editor sessions of up to {args.steps} steps, seeds {args.seed}..{seed - 1}, "
          f"{time.monotonic() - start:.0f} s: no fault")
    for name, n in sorted(figures.items()):
        print(f"  {n:8d} {name}")


if __name__ == "__main__":
    main()

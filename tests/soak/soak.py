#!/usr/bin/env python3
"""Random play through pirukan-sim: many games with random keys, menus,
windows and options, each from a fixed seed, with the game state checked
after every step. Half the seeds play quota mode: stages chosen by the
stage menus and the keypad, the falling list used up, given up, and, on a
stage just announced, now and then its known shortest solution, so that
stages are cleared and the course advances.

  soak.py PIRUKAN_SIM [--data DIR] [--seconds S] [--seed FIRST] [--steps N]

Plays the stages of DIR, by default the repository's data folder, whose
stages the known solutions (the proof scenarios) are for.

Runs seeds FIRST, FIRST+1, ... until S seconds have passed (default: the
PIRUKAN_SOAK_SECONDS environment variable, else 20). After every step the
columns must have no gaps and agree with next_free_row whenever no
resolution is running, the counters must stay in their ranges, a game must
not go on with a full column 3, a cleared stage must be recorded and the
course go on to the next, and the driver must never fail. The run must
clear a stage and see the course go on, playing past S seconds until it
has (200 seeds at most). A failure
prints the seed, the step and the script, which replays it exactly:
pirukan-sim --seed SEED SCRIPT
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

SCENARIOS = Path(__file__).resolve().parent.parent / "scenarios"
# Seeds the soak plays at most to reach a cleared stage and a next one.
MOST_SEEDS_FOR_PROMISES = 200
STAGE_MENUS = ["変更あ", "変更い", "変更う", "変更え"]  # stages 1..9, 10..19, 20..29, 30..39
KEYPAD_MASKS = [0, 2, 4, 6]  # keypad alone, with Ctrl, Alt, Ctrl+Alt: the tens

SYMBOLS = {"", "H", "C", "O", "N", "S", "Cl", "F", "◇", "◆"}
OPTIONS = ["ダイヤモンド", "タイムアタック", "指令モード", "F原子", "フッ素", "勉強モード"]
TIMERS = ["落下タイマー", "Timer2", "Timer3", "カウントタイマー", "ダイヤの輝き"]
WINDOW_CLICKS = [
    "設定 OKButton", "frmAbout cmdOK", "frmAbout cmdSysInfo", "メイン 発生物質表示",
    "ランキング Command1", "ランキング Command2", "ランキング 結果表示", "ランキング 初期化",
    "ランキング 閉じる", "名前入力 Command1", "名前入力 OK", "結果 Command1", "結果 Command2",
    "結果 更に詳しく", "結果 閉じる", "発生させた分子 OKButton",
]
CLOSABLE = ["設定", "メイン", "frmAbout", "ランキング", "名前入力", "結果", "発生させた分子"]


def solutions():
    """The shortest solution of each shipped stage, from its proof scenario:
    stage number -> the columns of its drops."""
    found = {}
    for path in SCENARIOS.glob("stage_*.sim"):
        moves = [line.split()[1:] for line in path.read_text(encoding="utf-8").splitlines()
                 if line.startswith("play ")]
        if moves:
            found[int(re.search(r"(\d+)", path.stem).group(1))] = [int(c) for c in moves[0]]
    return found


def quota_step(rng, state):
    """A step of quota mode: a stage menu, a keypad jump, giving up, or a
    new quota game."""
    roll = rng.random()
    if roll < 0.35:
        stage = rng.randint(1, 39)
        return f"menu {STAGE_MENUS[stage // 10]} {stage}"
    if roll < 0.7:
        return f"key Num{rng.randint(0, 9)} {rng.choice(KEYPAD_MASKS)}"
    if roll < 0.8:
        return "key Q"
    return "menu ノルマ"


def steer(state, column):
    """The next key of a drop into column: the arrow towards it, or Enter
    once there or blocked (as a player would), as the driver's drop does
    without its refusal."""
    if state["fall_x"] < column:
        return "key Right"
    if state["fall_x"] > column:
        return "key Left"
    return "key Enter"


def random_step(rng, state, stacking, quota):
    """One line of a driver script, weighted towards playing, and towards the
    secondary windows while one of them holds the main window. A stacking
    player mostly drops where the piece is, so the board fills up."""
    if quota and rng.random() < 0.08:
        return quota_step(rng, state)
    if stacking and rng.random() < 0.6:
        return rng.choice(["key Enter", "key Enter", "settle"])
    if state and not state["enabled"] and rng.random() < 0.7:
        return window_step(rng)
    if state and not state["falling_active"] and not resolving(state) and rng.random() < 0.2:
        return "menu start"
    roll = rng.random()
    if roll < 0.40:
        return "key " + rng.choice(["Left", "Right", "Left", "Right", "Down", "Enter", "Enter", "Enter"])
    if roll < 0.55:
        return f"tick 落下タイマー {rng.randint(1, 8)}"
    if roll < 0.65:
        return rng.choice(["settle", "tick Timer2", f"tick Timer3 {rng.randint(1, 30)}",
                           f"tick {rng.choice(TIMERS)} {rng.randint(1, 5)}"])
    if roll < 0.70:
        return f"wait {rng.randint(1, 3000)}"
    if roll < 0.78:
        key = rng.choice(["P", "Pause", "Q", "Esc", "F4", "F5", "F6", "F7", "F8", "F9", "F12",
                          "C", "D", "F", "H", "K", "L", "N", "O", "S", "Num1", "Num5"])
        return f"key {key}" + (f" {rng.randint(0, 7)}" if rng.random() < 0.1 else "")
    if roll < 0.80:
        return "key F11 3"  # the debug switch
    if roll < 0.88:
        return "menu " + rng.choice(["start", "exit_", "ランキング表示", "オプション", "輝く",
                                     "indexだよ", "about", "ノルマ",
                                     f"原子の色 {rng.randint(0, 5)}"])
    return window_step(rng)


def window_step(rng):
    roll = rng.random()
    if roll < 0.6:
        return "click " + rng.choice(
            WINDOW_CLICKS + [f"設定 {rng.choice(OPTIONS)}", f"設定 Check1 {rng.randint(0, 50)}",
                             f"設定 発生 {rng.randint(0, 4)}", f"ランキング ランキング {rng.randint(0, 4)}"])
    if roll < 0.7:
        return "type 名前入力 Text1 " + rng.choice(["a", "Ann", "名無し", "ｶﾅ", "."])
    return "close " + rng.choice(CLOSABLE)


def resolving(state):
    return state["timers"]["Timer2"]["running"] or state["timers"]["Timer3"]["running"]


def problems(dump):
    """What is wrong with one state of the game."""
    found = []
    board = dump["board"]
    busy = resolving(dump)
    for x in range(5):
        column = board[8 * x:8 * x + 8]
        height = sum(1 for cell in column if cell)
        if not busy:
            if "" in column[:height] or any(column[height:]):
                found.append(f"column {x + 1} has a gap: {column}")
            if dump["next_free_row"][x] != height + 1:
                found.append(f"next_free_row of column {x + 1} is {dump['next_free_row'][x]}, "
                             f"the column holds {height}")
        if not 1 <= dump["next_free_row"][x] <= 9:
            found.append(f"next_free_row of column {x + 1} is {dump['next_free_row'][x]}")
    for cell in board + [dump["falling_atom"], dump["next_atom"], dump["second_next_atom"]]:
        if cell not in SYMBOLS:
            found.append(f"a cell holds {cell!r}")
    ranges = {
        "fall_x": (1, 5), "fall_y": (1, 9), "fall_step": (0, 3), "time_left": (0, 60),
        "score": (0, 2**31 - 1), "energy": (0, 2**31 - 1), "chain_count": (0, 32767),
        "max_chain": (0, 255), "board_clears": (0, 32767),
    }
    if not busy:
        ranges["fall_suppression"] = (1, 3000)
    for name, (lo, hi) in ranges.items():
        if not lo <= dump[name] <= hi:
            found.append(f"{name} is {dump[name]}, outside {lo}..{hi}")
    if any(n < 0 for n in dump["molecule_counts"]):
        found.append(f"a molecule count is negative: {dump['molecule_counts']}")
    if dump["quota_mode"] and not 1 <= dump["goal_number"] <= 39:
        found.append(f"quota mode on stage {dump['goal_number']}")
    if not busy and dump["falling_active"] and all(board[16:24]):
        found.append("the game goes on with a full column 3")
    return found


CLEARED = "ノルマ達成！クリア！！"
LAST_COURSE_STAGE = 30


def next_stage(stage):
    """The stage after a cleared one: the course's next; after its last
    stage and after each player's stage 31..39, stage 1."""
    return stage + 1 if stage < LAST_COURSE_STAGE else 1


def clear_problems(state, before):
    """What is wrong with a step that cleared a stage: the stage must be
    recorded as cleared and the course must go on to the next one."""
    if before is None or CLEARED not in [b["text"] for b in state["boxes"]]:
        return []
    stage = before["goal_number"]
    found = []
    if not state["quota"]["stage_cleared"][stage]:
        found.append(f"stage {stage} was cleared but is not recorded as cleared")
    if state["goal_number"] != next_stage(stage):
        found.append(f"stage {stage} was cleared but the course went on to stage {state['goal_number']}")
    return found


class Figures:
    """What the soak reached: states, games, quota stages and their ends."""

    def __init__(self):
        self.counts = collections.Counter()
        self.stages = set()
        self.cleared = set()

    def see(self, state, before):
        self.counts["states"] += 1
        if not state["quota_mode"]:
            return
        self.counts["quota states"] += 1
        self.stages.add(state["goal_number"])
        cleared = state["quota"]["stage_cleared"]
        self.cleared.update(n for n in range(1, 40) if cleared[n])
        texts = [b["text"] for b in state["boxes"]]
        if (CLEARED in texts and before is not None and before["goal_number"] < LAST_COURSE_STAGE
                and state["goal_number"] == before["goal_number"] + 1):
            self.counts["course advances"] += 1
        self.counts["stage clears"] += texts.count(CLEARED)
        self.counts["quota game overs"] += texts.count("ゲームオーバー")
        if state["falling_active"] and {state["falling_atom"], state["next_atom"],
                                        state["second_next_atom"]} == {"◇"}:
            self.counts["states after the falling list"] += 1

    def unmet_promises(self):
        """What the soak promises to reach and has not yet."""
        unmet = []
        if not self.counts["stage clears"] or not self.cleared:
            unmet.append("no stage was cleared")
        if not self.counts["course advances"]:
            unmet.append("the course never went on to a next stage")
        return unmet

    def text(self):
        parts = [f"{n} {name}" for name, n in sorted(self.counts.items())]
        stages = sorted(self.stages)
        return (", ".join(parts) + f"; {len(stages)} quota stages reached: {stages}; "
                f"{len(self.cleared)} cleared: {sorted(self.cleared)}")


def play(sim, data, seed, steps, known, figures):
    """Plays one seed, choosing each step from the state the last one left;
    returns None, or the script so far and what went wrong."""
    rng = random.Random(seed)
    stacking = rng.random() < 0.3
    quota = rng.random() < 0.5
    figures.counts["quota games" if quota else "games"] += 1
    # Quota mode is offered once 発生 is 全て.
    opening = ["set 発生 0", "menu ノルマ"] if quota else []
    drops = []  # the columns still to drop of a known solution
    lines = []
    with tempfile.TemporaryDirectory() as tmp:
        folder = Path(tmp) / "データ"
        shutil.copytree(data, folder)
        driver = subprocess.Popen([sim, "--data", str(folder), "--seed", str(seed)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=tmp, text=True, encoding="utf-8")
        state = None
        failure = None
        for step in range(1, steps + 1):
            if opening:
                lines.append(opening.pop(0))
            elif drops and state["falling_active"] and state["enabled"]:
                lines.append(steer(state, drops[0]))
                if lines[-1] == "key Enter":
                    drops.pop(0)
            else:
                lines.append(random_step(rng, state, stacking, quota))
            driver.stdin.write(lines[-1] + "\ndump\n")
            driver.stdin.flush()
            text = driver.stdout.readline()
            if not text:
                failure = f"the driver stopped at step {step} ({lines[-1]})"
                break
            before = state
            state = json.loads(text)
            figures.see(state, before)
            # A stage just announced is played by its solution now and then.
            announced = state["quota_mode"] and (before is None or before["goal_number"] != state["goal_number"]
                                                 or lines[-1].startswith(("menu 変更", "key Num", "menu ノルマ")))
            if announced and state["quota"]["falling_next"] == 0 and rng.random() < 0.5:
                drops = list(known.get(state["goal_number"], []))
            if (wrong := problems(state) + clear_problems(state, before)):
                failure = f"after step {step} ({lines[-1]}): " + "; ".join(wrong)
                break
            if state["ended"]:
                break
        status, errors = close_driver(driver)
    return outcome(failure, status, errors, "".join(line + "\ndump\n" for line in lines))


def main():
    args = soak_arguments(steps=400)
    sim = str(Path(args.sim).resolve())
    start = time.monotonic()
    seed = args.seed
    known = solutions()
    figures = Figures()
    # Past its time the soak goes on, by seeds and not by the clock, until
    # it has reached what it promises, so a loaded machine gives the same
    # verdict; within a bound, past which the promise is a failure.
    while (seed == args.seed or time.monotonic() - start < args.seconds
           or (figures.unmet_promises() and seed - args.seed < MOST_SEEDS_FOR_PROMISES)):
        failure = play(sim, args.data, seed, args.steps, known, figures)
        if failure:
            script, why = failure
            keep = Path(tempfile.gettempdir()) / f"pirukan-soak-{seed}.sim"
            keep.write_text(script, encoding="utf-8")
            print(f"seed {seed}: {why}\nreplay: {sim} --seed {seed} {keep}")
            sys.exit(1)
        seed += 1
    if (unmet := figures.unmet_promises()):
        print(f"after {seed - args.seed} games: " + "; ".join(unmet) + f"\n{figures.text()}")
        sys.exit(1)
    print(f"{seed - args.seed} games of {args.steps} steps, seeds {args.seed}..{seed - 1}, "
          f"{time.monotonic() - start:.0f} s: no fault\n{figures.text()}")


if __name__ == "__main__":
    main()

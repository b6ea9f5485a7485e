#!/usr/bin/env python3
"""Writes the shipped quota stages and what proves and lists them.

The course is defined once, below. For every stage this writes
  データ/N.dat                      the stage file (CP932, CR LF)
  tests/scenarios/stage_NN.sim      a scenario that plays the shortest
                                    solution through pirukan-sim and checks
                                    that the stage is cleared
  docs/stages.md                    one row per stage, with every figure of
                                    the stage's rating (pirukan-solve --rate)
  docs/course.svg                   least moves and the chance that random
                                    drops win, over the stages
Run it from anywhere after changing a stage, with the path of a built
pirukan-solve if it is not build/pirukan-solve; the outputs are committed.
It refuses to write the table when the solver's least number of moves is
not the one of the course's solution. It then prints where the course
misses its aims (tools/course_check.py); with --strict such a miss fails.
A board is five columns, each a list of symbols from the bottom up.

Usage: make_stages.py [--strict] [PIRUKAN_SOLVE]
"""
import json
import math
import subprocess
import sys
from pathlib import Path

from course_check import CourseStage, misses

ROOT = Path(__file__).resolve().parent.parent

CLEAR, CHAIN, MOLECULE = 1, 2, 3
# The molecule kinds used as goals, by their number in the catalogue.
KINDS = {"水素": 1, "塩化水素": 4, "一酸化炭素": 10, "水": 12, "硫化水素": 13,
         "二酸化炭素": 14, "オゾン": 15, "二酸化窒素": 16, "アンモニア": 25,
         "三酸化硫黄": 28, "三酸化窒素": 32, "メタン": 33, "酢酸": 38,
         "水素核融合": 39, "メタノール": 43, "蟻酸": 44, "硝酸": 45, "硫酸": 46,
         "四塩化硫黄": 50, "過酸化水素": 26, "二硫化炭素": 22, "シアン": 27,
         "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ": 42, "亜硝酸": 34}


class Stage:
    def __init__(self, goal, board, falling, solution, hint, teaches):
        self.goal = goal            # ("clear",) ("chain", n) ("molecule", name)
        self.board = [c.split() for c in board]
        self.falling = falling.split()
        self.solution = solution    # columns, one per piece
        self.hint = hint
        self.teaches = teaches

    def goal_numbers(self):
        kind = self.goal[0]
        if kind == "clear":
            return CLEAR, 0
        if kind == "chain":
            return CHAIN, self.goal[1]
        return MOLECULE, KINDS[self.goal[1]]

    def goal_text(self):
        kind = self.goal[0]
        if kind == "clear":
            return "全消し"
        if kind == "chain":
            return f"{self.goal[1]}連鎖"
        return self.goal[1]


def stage(goal, board, falling, solution, hint, teaches):
    return Stage(goal, board, falling, solution, hint, teaches)


COURSE = [
    # Pairs.
    stage(("molecule", "水素"), ["", "", "H", "", ""], "H", [3],
          "水素と水素がくっつくと水素分子。そのままEnterで落とそう。", "水素 H–H"),
    stage(("molecule", "塩化水素"), ["", "Cl", "", "", ""], "H", [3],
          "水素と塩素がとなり合うと塩化水素。横でも縦でもくっつきます。", "塩化水素 H–Cl"),
    stage(("clear",), ["C", "", "", "", "O"], "O C", [1, 5],
          "炭素と酸素で一酸化炭素。盤面を全部消すと全消しです。", "一酸化炭素、全消し"),
    # Water and the neighbour rule.
    stage(("molecule", "水"), ["", "", "O", "", ""], "H H", [2, 4],
          "水は酸素のまわりに水素が二つ。水素どうしをくっつけないこと。", "水：中心の原子とそのとなり"),
    stage(("clear",), ["H", "O", "", "", ""], "H", [3],
          "酸素の両どなりに水素がそろえば水。盤面が空になります。", "水で全消し"),
    # Three atoms around a centre: the centre comes last.
    stage(("molecule", "二酸化炭素"), ["", "O", "", "", ""], "O C", [4, 3],
          "O-C-Oと一列に。炭素は最後に二つの酸素の間へ。酸素どうしが触れると酸素分子です。",
          "二酸化炭素：真ん中は最後"),
    stage(("molecule", "硫化水素"), ["H", "", "S", "", ""], "H H", [4, 3],
          "硫黄も水に似て、水素二つで硫化水素。上からも水素をつけられます。", "硫化水素：上もとなり"),
    stage(("molecule", "オゾン"), ["O", "", "O", "", ""], "O", [2],
          "オゾンは酸素三つ。真ん中の酸素を最後に入れると酸素分子より先にできます。",
          "オゾン：大きい分子が先に探される"),
    stage(("molecule", "二酸化窒素"), ["O", "", "", "", ""], "O N", [3, 2],
          "窒素も酸素二つを両手に。先に窒素と酸素が触れると一酸化窒素になってしまいます。",
          "二酸化窒素"),
    # Chains.
    stage(("chain", 2), ["H", "C H", "", "", ""], "S", [3],
          "分子が消えると上の原子が落ちて、次の分子ができます。これが連鎖。", "連鎖：消えて落ちて次の分子"),
    # Graphite and diamonds.
    stage(("clear",), ["◆", "H", "", "", ""], "H O", [3, 2],
          "黒鉛◆はとなりで分子が消えると炭素Cに変わります。", "黒鉛◆→炭素"),
    stage(("molecule", "アンモニア"), ["", "", "N", "", ""], "H H H", [2, 4, 3],
          "アンモニアは窒素に水素三つ。水素どうしをくっつけずに囲もう。", "アンモニア"),
    stage(("chain", 3), ["H C", "C H O", "", "", ""], "S", [3],
          "一つ目が消えると二つ目、二つ目が消えると三つ目。落ちた先を読もう。", "3連鎖"),
    # Larger molecules: keep the pairs apart until the figure is complete.
    stage(("molecule", "三酸化硫黄"), ["", "◇ O", "O", "◇", ""], "O S", [4, 3],
          "硫黄は最後に、三つの酸素の真ん中へ。酸素どうしが触れると酸素分子に。", "三酸化硫黄"),
    stage(("molecule", "メタン"), ["", "◇", "H C", "◇", ""], "H H H", [2, 4, 3],
          "メタンは炭素のまわりに水素四つ。炭素のとなりに水素を置いても何も起きません。", "メタン"),
    stage(("clear",), ["◇", "H", "", "", ""], "H H H O", [3, 2, 2, 2],
          "ダイヤ◇はとなりで分子が消えると黒鉛◆に、もう一度で炭素Cに。", "ダイヤ◇→黒鉛◆→炭素"),
    stage(("molecule", "三酸化窒素"), ["◇ O", "O", "◇", "", ""], "O N", [3, 2],
          "窒素を三つの酸素の真ん中へ。窒素は最後に。", "三酸化窒素"),
    stage(("molecule", "水素核融合"), ["", "H H", "H", "", ""], "H", [3],
          "水素四つを正方形に集めると水素核融合！ 水素分子より先に探されます。", "水素核融合"),
    stage(("molecule", "蟻酸"), ["", "◇ O", "H C", "◇ O", ""], "H", [2],
          "蟻酸は炭素に酸素二つと水素、さらに酸素の外側に水素。最初の一手で完成させよう。", "蟻酸"),
    stage(("molecule", "メタノール"), ["◇ H", "◇ O", "H C", "◇ H", ""], "H", [3],
          "メタノールは炭素に水素三つと酸素、酸素の外に水素。ほかの所に落とすと先にﾎﾙﾑｱﾙﾃﾞﾋﾄﾞができます。",
          "メタノール"),
    stage(("molecule", "硝酸"), ["", "◇ O", "O N", "◇ O", ""], "H", [2],
          "硝酸は窒素に酸素三つ、その酸素の外側に水素。三酸化窒素になる前に水素を。", "硝酸"),
    stage(("molecule", "四塩化硫黄"), ["", "◇ Cl", "Cl S", "◇ Cl", ""], "Cl", [3],
          "四塩化硫黄は硫黄のまわりに塩素四つ。最後の一つは真上から。", "四塩化硫黄"),
    stage(("molecule", "硫酸"), ["◇ H", "◇ O", "O S", "◇ O", "◇ H"], "O", [3],
          "硫酸は硫黄のまわりに酸素四つ、その外側に水素二つ。最後の酸素は真上から。", "硫酸"),
    stage(("molecule", "酢酸"), ["◇ H", "H C H", "O C", "◇ O", "◇"], "H", [5],
          "酢酸は横一列のH-C-C-O-Hに、上下の水素と酸素。最後の水素は右はしへ。", "酢酸"),
    stage(("clear",), ["S", "", "S", "", ""], "C", [2],
          "炭素を硫黄二つの間に入れると二硫化炭素。一硫化炭素より先にできます。", "二硫化炭素で全消し"),
    # Chains prepared: the piece that sets the chain up comes first.
    stage(("chain", 2), ["Cl", "C", "", "", ""], "H S", [2, 3],
          "連鎖の準備：消える分子の上に、次の分子になる原子をのせておこう。", "連鎖の準備"),
    # Finals: the same ideas from the other side.
    stage(("chain", 3), ["", "", "", "C H", "H C"], "O S", [4, 3],
          "3連鎖：一手目で形を仕上げ、二手目で引き金を引こう。消える順番と落ちる先を思いえがこう。",
          "3連鎖の準備"),
    stage(("molecule", "三酸化硫黄"), ["", "◇", "O", "◇ O", ""], "O S", [2, 3],
          "三つの酸素を硫黄のまわりに。硫黄は最後です。", "三酸化硫黄の復習"),
    stage(("chain", 4), ["H C ◇", "C H O ◇ S", "", "", ""], "S", [3],
          "消えるたびに、となりのダイヤ◇は黒鉛◆に、黒鉛は炭素に。最後は炭素と硫黄が出会います。",
          "4連鎖：連鎖と◇→◆→炭素"),
    stage(("molecule", "酢酸"), ["◇", "◇ O", "O C", "H C H", "◇ H"], "H", [1],
          "酢酸は左右逆でもできます。最後の水素は左はしへ。", "酢酸（左右逆）"),
]
# Bonus stages for the editor's places 31..39: the course's figures mirrored.
BONUS = [
    stage(("molecule", "硫化水素"), ["", "", "S", "", "H"], "H H", [2, 3],
          "硫黄に水素二つ。水素どうしを触れさせないこと。", "硫化水素"),
    stage(("molecule", "二酸化窒素"), ["", "", "", "", "O"], "O N", [3, 4],
          "窒素は最後に、二つの酸素の間へ。", "二酸化窒素"),
    stage(("molecule", "三酸化窒素"), ["", "", "◇", "O", "◇ O"], "O N", [3, 4],
          "窒素を三つの酸素の真ん中へ。", "三酸化窒素"),
    stage(("molecule", "メタノール"), ["", "◇ H", "H C", "◇ O", "◇ H"], "H", [3],
          "炭素に水素三つと酸素、酸素の外に水素。", "メタノール"),
    stage(("clear",), ["", "", "", "H", "◆"], "H O", [3, 4],
          "黒鉛◆を炭素に変えてから消そう。", "黒鉛◆→炭素"),
    stage(("clear",), ["", "", "", "H", "◇"], "H H H O", [3, 4, 4, 4],
          "ダイヤ◇は二度となりで分子が消えると炭素に。", "ダイヤ◇→黒鉛◆→炭素"),
    stage(("chain", 2), ["", "", "", "C H", "Cl"], "S", [3],
          "消えて落ちた水素が塩素と出会います。", "連鎖"),
    stage(("clear",), ["", "", "", "O", "H"], "H", [3],
          "酸素の両どなりに水素。", "水で全消し"),
    stage(("clear",), ["", "", "S", "", "S"], "C", [4],
          "炭素を硫黄二つの間に。", "二硫化炭素で全消し"),
]


def comment(s):
    return f"最短{len(s.solution)}手、ヒント：{s.hint}"


def stage_lines(s):
    heights = [len(c) + 1 for c in s.board]
    lines = [f'"{comment(s)}"', '"落ちる物：' + "、".join(s.falling) + '"',
             ",".join(str(h) for h in heights)]
    for y in range(max(heights) - 1, 0, -1):
        lines.append(",".join(f'"{c[y - 1]}"' if y <= len(c) else '""' for c in s.board))
    goal_type, target = s.goal_numbers()
    lines.append(f"{goal_type},{len(s.falling)},{target}")
    lines += [f'"{p}"' for p in s.falling]
    return lines


def check(n, s):
    assert len(s.board) == 5 and all(len(c) <= 8 for c in s.board), n
    assert len(s.board[2]) <= 7, f"stage {n}: column 3 holds at most 7 atoms"
    assert len(s.falling) <= 20, f"stage {n}: at most 20 pieces"
    assert 1 <= len(s.solution) <= len(s.falling) + 21, n
    assert '"' not in comment(s), n


def menu_of(n):
    return ["変更あ", "変更い", "変更う", "変更え"][n // 10] + f" {n}"


def scenario(n, s):
    return "\n".join([
        f"# Stage {n} ({s.goal_text()}): the shortest solution of {len(s.solution)}"
        " drops clears it. Written by tools/make_stages.py.",
        "set 発生 0  # the option rule makes ノルマ available",
        "menu ノルマ",
        f"menu {menu_of(n)}",
        "dump",
        f"#= goal_number {n}",
        f'#= quota/stage_comment "{comment(s)}"',
        "play " + " ".join(str(c) for c in s.solution),
        "dump",
        '#= boxes/0/text "ノルマ達成！クリア！！"',
        f"#= quota/stage_cleared/{n} true",
        "",
    ])


def chance_text(p):
    return "0" if p == 0 else f"{p:.2g}"


def table_row(n, s, r):
    atoms = sum(len(c) for c in s.board)
    keys = " ".join(r["conversion_keys"]) or "—"
    if r["needs_keys"]:
        keys += " (needed)"
    steps = " ".join(map(str, r["winning_moves_by_step"]))
    return (f"| {n} | {s.goal_text()} | {atoms} | {len(s.falling)} | {r['least_moves']} "
            f"| {r['winning_first_moves']} of {r['first_moves']} | {steps} | {r['shortest_paths']} "
            f"| {chance_text(r['random_win'])} | {'yes' if r['start_holds_molecule'] else 'no'} "
            f"| {'、'.join(r['molecules'])} | {keys} | {r['positions']} "
            f"| {math.ceil(r['peak_bytes'] / 1024)} | {float(r['seconds']):.1f} | {s.teaches} |")


def ratings(solver, count):
    """The rating of every stage, by number; stops on a stage that the
    solver cannot rate."""
    out = subprocess.run([str(solver), "--data", str(ROOT / "データ"), "--rate",
                          *map(str, range(1, count + 1))], capture_output=True, text=True)
    rated = {int(r["stage"]): r for r in map(json.loads, out.stdout.splitlines())}
    if out.returncode != 0 or len(rated) != count:
        sys.exit(f"the solver failed:\n{out.stdout}{out.stderr}")
    return rated


# The plot: stages along x; least moves on a linear scale at the left, the
# chance that random drops win on a log scale at the right. A chance of 0
# is drawn hollow on the bottom line.
PLOT_W, PLOT_H, LEFT, RIGHT, TOP, BOTTOM = 720, 300, 50, 60, 30, 40
LOWEST_DECADE = -7


def course_svg(rated):
    stages = sorted(rated)
    most_moves = max(10, *(rated[n]["least_moves"] for n in stages))
    width, height = PLOT_W - LEFT - RIGHT, PLOT_H - TOP - BOTTOM
    x = lambda n: LEFT + (n - 0.5) * width / len(stages)
    y_moves = lambda m: TOP + height - m * height / most_moves
    def y_chance(p):
        decade = max(LOWEST_DECADE, math.log10(p)) if p > 0 else LOWEST_DECADE
        return TOP - decade * height / -LOWEST_DECADE
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{PLOT_W}" height="{PLOT_H}" '
           f'font-family="sans-serif" font-size="11">',
           f'<rect width="{PLOT_W}" height="{PLOT_H}" fill="white"/>',
           f'<text x="{LEFT}" y="18" font-size="13">Least moves (blue, left) and the chance that '
           'random drops win (red, right, log scale)</text>']
    for m in range(0, most_moves + 1, 2):
        out.append(f'<line x1="{LEFT}" y1="{y_moves(m):.1f}" x2="{LEFT + width}" y2="{y_moves(m):.1f}" '
                   'stroke="#ddd"/>')
        out.append(f'<text x="{LEFT - 6}" y="{y_moves(m) + 4:.1f}" text-anchor="end" fill="#1f5fbf">{m}</text>')
    for decade in range(LOWEST_DECADE, 1):
        out.append(f'<text x="{LEFT + width + 6}" y="{y_chance(10.0 ** decade) + 4:.1f}" '
                   f'fill="#bf1f1f">1e{decade}</text>')
    for n in stages:
        if n % 5 == 0 or n == 1:
            out.append(f'<text x="{x(n):.1f}" y="{TOP + height + 16}" text-anchor="middle">{n}</text>')
    bonus = [n for n in stages if n > 30]
    if bonus:
        edge = (x(30) + x(31)) / 2
        out.append(f'<line x1="{edge:.1f}" y1="{TOP}" x2="{edge:.1f}" y2="{TOP + height}" '
                   'stroke="#999" stroke-dasharray="4 3"/>')
        out.append(f'<text x="{edge + 4:.1f}" y="{TOP + 12}" fill="#666">bonus</text>')
    out.append(f'<rect x="{LEFT}" y="{TOP}" width="{width}" height="{height}" fill="none" stroke="#333"/>')
    moves = " ".join(f"{x(n):.1f},{y_moves(rated[n]['least_moves']):.1f}" for n in stages)
    chances = " ".join(f"{x(n):.1f},{y_chance(rated[n]['random_win']):.1f}" for n in stages)
    out.append(f'<polyline points="{moves}" fill="none" stroke="#1f5fbf" stroke-width="1.5"/>')
    out.append(f'<polyline points="{chances}" fill="none" stroke="#bf1f1f" stroke-width="1.5"/>')
    for n in stages:
        out.append(f'<circle cx="{x(n):.1f}" cy="{y_moves(rated[n]["least_moves"]):.1f}" r="2.5" '
                   'fill="#1f5fbf"/>')
        p = rated[n]["random_win"]
        out.append(f'<circle cx="{x(n):.1f}" cy="{y_chance(p):.1f}" r="2.5" '
                   f'fill="{"#bf1f1f" if p > 0 else "white"}" stroke="#bf1f1f"/>')
    out.append(f'<text x="{LEFT + width / 2}" y="{PLOT_H - 6}" text-anchor="middle">stage</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    args = sys.argv[1:]
    strict = "--strict" in args
    args = [a for a in args if a != "--strict"]
    stages = list(enumerate(COURSE + BONUS, 1))
    for n, s in stages:
        check(n, s)
        text = "\r\n".join(stage_lines(s)) + "\r\n"
        (ROOT / "データ" / f"{n}.dat").write_bytes(text.encode("cp932"))
        (ROOT / "tests" / "scenarios" / f"stage_{n:02}.sim").write_text(scenario(n, s),
                                                                         encoding="utf-8")
    solver = Path(args[0]) if args else ROOT / "build" / "pirukan-solve"
    rated = ratings(solver, len(stages))
    wrong = [f"stage {n}: the course says {len(s.solution)}, the solver {rated[n].get('least_moves')}"
             for n, s in stages if rated[n].get("least_moves") != len(s.solution)]
    if wrong:
        sys.exit("\n".join(wrong))
    rows = "\n".join(table_row(n, s, rated[n]) for n, s in stages)
    doc = (ROOT / "docs" / "stages.md.in").read_text(encoding="utf-8").replace("@ROWS@", rows)
    (ROOT / "docs" / "stages.md").write_text(doc, encoding="utf-8")
    (ROOT / "docs" / "course.svg").write_text(course_svg(rated), encoding="utf-8")
    missed = misses([CourseStage(n, s.goal_numbers(), s.board, s.falling, s.hint, rated[n])
                     for n, s in stages])
    for m in missed:
        print(m)
    print(f"the course misses {len(missed)} of its aims" if missed else "the course meets its aims")
    if strict and missed:
        sys.exit(1)


if __name__ == "__main__":
    main()

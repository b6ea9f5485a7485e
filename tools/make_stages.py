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
         "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ": 42, "亜硝酸": 34, "一酸化二塩素": 18}


class Stage:
    def __init__(self, goal, board, falling, solution, hint, teaches):
        self.goal = goal            # ("clear",) ("chain", n) ("molecule", name)
        self.board = [c.split() for c in board]
        self.falling = falling.split()
        # One move per piece: its column, or "F6 3" for conversion keys
        # pressed while it falls and then its column.
        self.solution = solution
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
    stage(("molecule", "水"), ["", "H", "O", "", ""], "H", [4],
          "水は酸素のまわりに水素が二つ。足りない一つを酸素のとなりへ。", "水：中心の原子とそのとなり"),
    stage(("molecule", "一酸化二塩素"), ["", "Cl", "", "", ""], "Cl O", [4, 3],
          "塩素どうしが触れると塩素分子。塩素を離して置き、最後に酸素を間へ入れれば一酸化二塩素。",
          "一酸化二塩素：同じ原子を離す"),
    # Three atoms around a centre: the centre comes last.
    stage(("molecule", "二酸化炭素"), ["", "O", "", "", ""], "O C", [4, 3],
          "O-C-Oと一列に。炭素は最後に二つの酸素の間へ。酸素どうしが触れると酸素分子です。",
          "二酸化炭素：真ん中は最後"),
    stage(("molecule", "過酸化水素"), ["O", "", "◇", "◇", "◇ H"], "O H O", [3, 3, 4],
          "過酸化水素は酸素二つと水素二つ。酸素どうしが触れても、水素がそろえば酸素分子より先に過酸化水素です。",
          "過酸化水素：高さをそろえる"),
    stage(("molecule", "オゾン"), ["O", "", "", "", ""], "O O", [3, 2],
          "オゾンは酸素三つ。真ん中の酸素を最後に入れると、酸素分子より先にオゾンが見つかります。",
          "オゾン：大きい分子が先に探される"),
    stage(("molecule", "二酸化窒素"), ["S", "◇ O", "O ◇", "", "◇ ◇"], "C O N", [5, 3, 2],
          "窒素は最後に、二つの酸素にふれる所へ。じゃまな原子は何も起きない所に置こう。",
          "二酸化窒素：いらない原子の置き場"),
    # Chains.
    stage(("chain", 2), ["", "H", "C", "", "◇"], "H O O", [3, 3, 2],
          "分子が消えると、その上の原子が落ちてきます。落ちた先で次の分子ができれば連鎖。",
          "連鎖：消えて落ちて次の分子"),
    # Atoms that hold places: a piece that builds a column up first.
    stage(("molecule", "アンモニア"), ["", "◇", "C H", "", ""], "N H Cl H", [2, 2, 1, 1],
          "アンモニアは窒素に水素三つ。窒素を水素と同じ高さに上げ、足りない水素が届くよう台も積もう。",
          "アンモニア：台を積む"),
    # Graphite: ◆ beside a vanishing molecule becomes carbon.
    stage(("clear",), ["◆", "O", "", "", ""], "H O N", [3, 2, 2],
          "黒鉛◆はとなりで分子が消えると炭素Cに。その炭素も使い切れば全消しです。",
          "黒鉛◆→炭素で全消し"),
    stage(("chain", 3), ["C", "N S N H", "", "", ""], "S H S H S", [3, 1, 1, 3],
          "消える分子の上の原子が落ちて次の分子に。二つ目が消えたあと何が落ちるかまで読もう。",
          "3連鎖：落ちる先を二度読む"),
    # Larger molecules: keep the pairs apart until the figure is complete.
    stage(("molecule", "三酸化硫黄"), ["◇ H O", "", "◇ ◇ O", "◇ ◇", ""], "S ◇ O S", [5, 2, 2, 2],
          "三酸化硫黄は硫黄のまわりに酸素三つ。早く来た硫黄は何も起きない所へ逃がし、二つ目の硫黄を真ん中へ。",
          "三酸化硫黄：早すぎる原子を逃がす"),
    stage(("molecule", "メタン"), ["◇", "", "H C", "O", ""], "H ◇ H H", [3, 2, 2, 4],
          "メタンは炭素のまわりに水素四つ。炭素のとなりの水素は何も起こしません。高さをそろえて四方から。",
          "メタン：四方から囲む"),
    stage(("molecule", "三酸化窒素"), ["", "", "", "O", "◇"], "O ◇ H O N", [5, 3, 1, 3, 4],
          "窒素は最後に、三つの酸素の真ん中へ。酸素どうしは触れさせず、水素は酸素から遠くへ。",
          "三酸化窒素：窒素は最後"),
    stage(("molecule", "蟻酸"), ["◇ H", "", "O", "", "◇"], "◇ O ◇ H C", [2, 2, 4, 4, 3],
          "蟻酸は炭素に酸素二つと水素、一つの酸素の外側にも水素。炭素と酸素はすぐくっつくので炭素は最後に。",
          "蟻酸：ふれたら消える組は最後に"),
    stage(("molecule", "メタノール"), ["◇ H", "", "H C", "", ""], "H ◇ H ◇ O", [3, 4, 4, 2, 2],
          "メタノールは炭素に水素三つと酸素、その酸素の外側に水素。水素二つと酸素でﾎﾙﾑｱﾙﾃﾞﾋﾄﾞになる前に、水素三つを先に。",
          "メタノール：小さい分子を先に作らない"),
    stage(("molecule", "硝酸"), ["H", "O", "", "", ""], "O ◇ O S N", [1, 3, 3, 4, 2],
          "硝酸は窒素に酸素三つ、その一つの外側に水素。窒素は最後に、三つの酸素と水素がそろう所へ。",
          "硝酸"),
    # Energy and a conversion key.
    stage(("molecule", "硫酸"), ["◇ H", "◇ N ◇ ◇ H", "N S", "◇ N ◇ ◇", "◇"], "N H H H H",
          [3, 3, 4, 3, "F6 5"],
          "酸素が三つ集まると三酸化硫黄。硫黄は窒素で囲み、水素核融合のエネルギーでF6を押して窒素を酸素に変えよう。",
          "硫酸：核融合のエネルギーと変換キー"),
    # One way through: every piece has its place.
    stage(("molecule", "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ"), ["", "H", "◇", "N", ""], "O Cl C Cl H C N N H", [3, 5, 1, 5, 1, 2],
          "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞは炭素に水素二つと酸素。塩素どうしは触れると塩素分子。置き場所は一つずつ決まっています。",
          "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ：一手ずつの置き場所"),
    stage(("chain", 4), ["H", "S", "S", "N", "Cl"], "H O H N S O", [4, 4, 2, 3, 5, 2],
          "4連鎖は一列に並んだ原子を上から順に崩していきます。最後の一手が引き金です。",
          "4連鎖：仕込んでから引き金"),
    stage(("molecule", "硝酸"), ["", "◇ O", "", "", "Cl"], "O S ◇ O H N", [3, 1, 4, 4, 1, 3],
          "硝酸の形を一から組み立てよう。酸素どうし、硫黄と酸素は触れると消えてしまいます。",
          "硝酸を一から"),
    stage(("chain", 3), ["", "H", "S", "", ""], "H N C S O O H", [5, 3, 3, 2, 1, 4],
          "3連鎖を六手で。引き金の一手は最後に取っておき、落ちてくる原子の行き先を先に整えよう。",
          "3連鎖：引き金は最後"),
    stage(("clear",), ["◇ ◇ O", "", "S", "", "H C H"], "H Cl C H N O", [2, 2, 2, 5, 5, 2],
          "全消しはダイヤ◇も残せません。となりで分子を二度消して◇を炭素にし、その炭素も分子にしよう。",
          "全消し：◇→◆→炭素も消す"),
    # Finals: chains, clears and a large molecule.
    stage(("molecule", "酢酸"), ["◇", "H C H", "", "", ""], "H ◇ H ◇ O O C H", [1, 5, 5, 4, 3, 4, 3],
          "酢酸は横一列のH-C-C-O-Hに、左の炭素の上下の水素と右の炭素の下の酸素。台を積んで高さをそろえ、最後に真ん中の炭素。",
          "酢酸：横一列の大きな形"),
    stage(("chain", 2), ["", "N", "", "", ""], "O H C O N S", [5, 5, 3, 5, 3, 4],
          "2連鎖でも六手。すぐにくっつく組を離して置き、最後の一手でまとめて動かそう。",
          "2連鎖：くっつく組を離しておく"),
    stage(("chain", 3), ["N", "", "", "O", "H O"], "C H O S H S O O", [3, 1, 1, 3, 3, 2, 3, 2],
          "八手の3連鎖。どの原子も置き場所は一つ。消える分子の上に、次に消える相手を積んでいこう。",
          "3連鎖：積み上げて崩す"),
    stage(("chain", 5), ["", "N", "", "C C", "Cl C H O"], "C O Cl S H N O O", [1, 4, 3, 3, 3, 4, 3, 2],
          "5連鎖。消える順に、上に積んだ原子が次の相手の横へ落ちるよう、最後から逆に考えよう。",
          "5連鎖：最後から逆に考える"),
    stage(("molecule", "酢酸"), ["", "H", "O", "", "◇"], "C H H ◇ H ◇ O C", [2, 2, 5, 1, 1, 4, 4, 3],
          "酢酸を盤のはしからはしまで。炭素どうしの間に置く炭素が最後の一手です。",
          "酢酸：八手の仕上げ"),
]
# Bonus stages for the editor's places 31..39: long chains and clears, each
# with one way through.
BONUS = [
    stage(("clear",), ["", "", "", "", "S S S"], "Cl H O H S H C", [4, 5, 4, 4, 3, 4, 4],
          "硫黄の塔を全部消そう。硫黄は水素二つでも、炭素をはさんでも消えます。", "全消し：硫黄の塔"),
    stage(("chain", 4), ["", "C", "C", "H S S", "O"], "N H O H C C N S", [3, 4, 1, 3, 3, 3, 4, 2],
          "4連鎖を八手で。硫黄の塔を崩す順番を考えよう。", "4連鎖：塔を崩す"),
    stage(("chain", 5), ["O", "", "S", "N S", ""], "H N C H O H O O O C", [2, 3, 2, 2, 2, 4, 4, 5],
          "5連鎖。酸素が四つ続けて来ます。酸素どうしを触れさせずに並べよう。", "5連鎖：酸素を並べる"),
    stage(("chain", 4), ["", "N", "", "", "S"], "S O O C H Cl S C H", [3, 5, 5, 2, 4, 3, 4, 2, 1],
          "九手の4連鎖。最初の硫黄の置き場所が全てを決めます。", "4連鎖：九手"),
    stage(("chain", 5), ["O", "", "S", "N S", ""], "H N O C H H O O O O C", [2, 3, 1, 2, 2, 4, 2, 4, 5],
          "九手の5連鎖。酸素が五つ。余る酸素も何かに使えます。", "5連鎖：九手"),
    stage(("chain", 3), ["", "H", "", "", "O"], "S H S H O O H H S", [2, 4, 2, 2, 1, 4, 2, 2, 3],
          "九手の3連鎖。水素と硫黄が交互に来ます。水素どうしを触れさせずに積み上げよう。",
          "3連鎖：交互に積む"),
    stage(("chain", 4), ["S", "", "S", "N C", ""], "C H C O O O C S H H", [4, 3, 3, 1, 1, 1, 3, 2, 4, 5],
          "十手の4連鎖。炭素が三つ、酸素が三つ。どれとどれを出会わせるかが鍵です。", "4連鎖：十手"),
    stage(("chain", 4), ["N", "", "", "H", "O"], "H O C H S S O H O C", [1, 1, 3, 3, 3, 3, 5, 2, 2],
          "九手の4連鎖。硫黄を二つ重ねた塔が引き金を待ちます。", "4連鎖：重ねた塔"),
    stage(("chain", 5), ["", "H", "S", "", "H"], "H C O Cl N C C O N O H", [5, 2, 1, 2, 3, 2, 2, 5, 2, 1],
          "十手の5連鎖。最後の一手で五つの分子が続けて消えるよう、下から順に仕込もう。", "5連鎖：十手"),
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


def move_lines(s):
    """The solution as lines of the driver: a "play" of the columns, with
    "key" lines for the conversion keys where a move has them."""
    lines, columns = [], []
    for move in s.solution:
        *keys, column = str(move).split()
        if keys and columns:
            lines.append("play " + " ".join(columns))
            columns = []
        lines += [f"key {k}" for k in keys]
        columns.append(column)
    return lines + ["play " + " ".join(columns)]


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
        *move_lines(s),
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

#!/usr/bin/env python3
"""Fails when an include runs from a lower layer to a higher one.

Usage: check_layers.py SOURCE_ROOT

Every source folder belongs to one layer; a layer may include only the
layers listed for it. Qt headers (<Q...>) count as the layer "qt".
"""
import pathlib
import re
import sys

# Folder prefixes, most specific first.
LAYER_OF_FOLDER = [
    ("platform/qt/common/", "qt_common"),
    ("platform/qt/game/", "qt_game"),
    ("platform/qt/editor/", "qt_editor"),
    ("platform/qt/", "qt"),
    ("platform/", "base"),
    ("board/", "base"),
    ("datafiles/", "base"),
    ("molecules/", "molecules"),
    ("game/play/", "play"),
    ("game/", "game"),
    ("modes/", "modes"),
    ("windows/", "windows"),
    ("editor/", "editor"),
    ("headless/", "headless"),
    ("solver/", "solver"),
    ("generator/", "generator"),
    ("tests/base/", "base_tests"),
]

MAY_INCLUDE = {
    "base": {"base"},
    "molecules": {"base", "molecules"},
    # The game core depends one way: the play engine knows nothing of any
    # window; the secondary windows know nothing of the play; the main
    # window uses both; the modes are procedures of the play.
    "play": {"base", "molecules", "play"},
    "windows": {"base", "molecules", "windows"},
    "game": {"base", "molecules", "windows", "play", "game"},
    "modes": {"base", "molecules", "play", "modes"},
    "editor": {"base", "editor"},
    # The driver and the game's windows answer quota mode's help with the
    # solver's search and make puzzles with the generator.
    "headless": {"base", "molecules", "windows", "play", "game", "modes", "editor", "headless", "solver", "generator"},
    # The solver plays the game core; its program borrows the driver's JSON.
    "solver": {"base", "molecules", "windows", "play", "game", "solver", "headless"},
    # The generator builds stages through the game core and proves them with
    # the solver; the game and the generator's program both use it.
    "generator": {"base", "molecules", "windows", "play", "game", "solver", "generator"},
    "qt_common": {"base", "qt_common", "qt"},
    "qt_game": {"base", "molecules", "windows", "play", "game", "modes", "solver", "generator", "qt_common", "qt_game", "qt"},
    "qt_editor": {"base", "editor", "qt_common", "qt_editor", "qt"},
    "base_tests": {"base", "base_tests"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    for prefix, layer in LAYER_OF_FOLDER:
        if path.startswith(prefix):
            return layer
    return None


def included_layer(root, source, quote, name):
    if quote == "<":
        return "qt" if re.match(r"Q[A-Za-z]", name) else None
    # As the compiler looks: beside the including file, then from the root.
    for candidate in (source.parent / name, root / name):
        if candidate.exists():
            return layer_of(candidate.resolve().relative_to(root).as_posix())
    return layer_of(name)


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults, checked = [], 0
    folders = {prefix for prefix, _ in LAYER_OF_FOLDER}
    sources = sorted({f for d in folders for f in (root / d).rglob("*") if f.suffix in (".h", ".cpp")})
    for source in sources:
        layer = layer_of(source.relative_to(root).as_posix())
        if layer not in MAY_INCLUDE:
            continue
        checked += 1
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = included_layer(root, source, m.group(1), m.group(2))
            if target and target not in MAY_INCLUDE[layer]:
                faults.append(f"{source.relative_to(root)}:{number}: {layer} includes {target}: {m.group(2)}")
    if checked == 0:
        faults.append(f"no sources found under {root}")
    print("\n".join(faults) or f"{checked} files, every include runs downwards")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

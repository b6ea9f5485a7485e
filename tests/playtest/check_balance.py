#!/usr/bin/env python3
"""Runs the playtest as docs/balance.md says and checks it writes the page anew unchanged.

Usage: check_balance.py PIRUKAN_PLAYTEST SOURCE_ROOT

The tables follow from fixed seeds through the real rules, so any change in
them means the rules (or the tool's undoing of its trial moves) changed: the
page is then rewritten by its command, or the change is a fault.
"""
import difflib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def documented_arguments(page):
    """The arguments of the command in the page, after its --write FILE."""
    m = re.search(r"^\s*(?:nice )?build/pirukan-playtest ((?:.*\\\n)*.*)$", page, re.M)
    if not m:
        sys.exit("docs/balance.md shows no command line for build/pirukan-playtest")
    words = shlex.split(m.group(1).replace("\\\n", " "))
    i = words.index("--write")
    return words[:i] + words[i + 2:]


def main():
    playtest, root = sys.argv[1], Path(sys.argv[2])
    page = (root / "docs" / "balance.md").read_text(encoding="utf-8")
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "balance.md"
        shutil.copyfile(root / "docs" / "balance.md", copy)
        run = subprocess.run([playtest, "--write", str(copy), *documented_arguments(page)],
                             cwd=root, capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            sys.exit(f"pirukan-playtest failed ({run.returncode}): {run.stderr.strip()}")
        written = copy.read_text(encoding="utf-8")
    if written != page:
        diff = difflib.unified_diff(page.splitlines(), written.splitlines(), "docs/balance.md",
                                    "written now", lineterm="", n=1)
        print("\n".join(list(diff)[:60]))
        sys.exit("docs/balance.md is not what the playtest writes now: rerun its command")
    print("docs/balance.md is what the playtest writes")


if __name__ == "__main__":
    main()

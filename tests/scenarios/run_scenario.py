#!/usr/bin/env python3
"""Runs one end-to-end scenario through pirukan-sim and checks it.

A scenario NAME.sim is a driver script whose comments carry the checks:
  #= PATH VALUE      the value at PATH in the latest dump equals VALUE (JSON)
  #= PATH in VALUE   ... is one of the list VALUE
  #= PATH has TEXT   ... is a text that contains the JSON text TEXT
  VALUE may be @PATH, a value of the same dump.  PATH is keys and list
  indices joined by "/" (no spaces), e.g. timers/落下タイマー/running, board/16
  or menus/原子の色(0)/checked.
  #! exit N          the driver's exit status (default 0)
  #! stderr TEXT     its standard error contains TEXT
  #! cut FILE N      keep only the first N lines of FILE in the data folder
  #! folder full     the data folder is on a file system with no space left
  #! folder read-only  the data folder cannot be written to
                     (a machine that cannot set either up skips the scenario)
  #! line FILE N TEXT  line N of FILE in the data folder becomes TEXT
  #! editor          plays the stage editor (pirukan-sim --editor)

A NAME.table lists scripts the driver must refuse, one per line:
  LINE | TEXT | SCRIPT     (the script's lines separated by ";")
each must exit 2 naming "line LINE" and TEXT on standard error; a table
with a line "#! editor" is played by the stage editor.

Every run gets a fresh copy of the shipped data folder (the repository's,
not the build folder's copy, which keeps stages 31-39 as a player's copy
does) and an empty current directory, so nothing the game writes outlives
the test.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


SKIPPED = 77  # CTest's SKIP_RETURN_CODE for these tests

# Mounts a small file system over the data folder (in a mount namespace of
# its own), copies the files back in and fills what space is left.
FILL_FOLDER = (
    'cp -a "$1" "$1.files" && mount -t tmpfs -o size=1m tmpfs "$1" && '
    'cp -a "$1.files/." "$1/" && { cat /dev/zero > "$1/filler" 2>/dev/null; true; } && '
    'shift && exec "$@"')


def confined(folder, data, tmp, command):
    """The command line that runs command with the data folder made full or
    read-only; None when this machine cannot do that."""
    if folder == "full":
        probe = subprocess.run(["unshare", "-rm", "true"], capture_output=True)
        if probe.returncode != 0:
            return None
        return ["unshare", "-rm", "sh", "-c", FILL_FOLDER, "sh", str(data), *command]
    # read-only: a folder without write permission, which binds root only
    # when the driver runs as another user.
    data.chmod(0o555)
    if os.geteuid() != 0:
        return command
    if shutil.which("setpriv") is None:
        return None
    os.chmod(tmp, 0o755)
    (Path(tmp) / "work").chmod(0o777)
    return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", *command]


SHIPPED_DATA = Path(__file__).resolve().parents[2] / "データ"


def run_driver(sim, args, script_text=None, cuts=(), folder=None, replaced=()):
    with tempfile.TemporaryDirectory() as tmp:
        data = Path(tmp) / "データ"
        shutil.copytree(SHIPPED_DATA, data)
        for name, keep in cuts:
            lines = (data / name).read_bytes().splitlines(keepends=True)
            (data / name).write_bytes(b"".join(lines[:keep]))
        for name, number, text in replaced:
            lines = (data / name).read_bytes().splitlines(keepends=True)
            lines[number - 1] = text.encode("cp932") + b"\r\n"
            (data / name).write_bytes(b"".join(lines))
        work = Path(tmp) / "work"
        work.mkdir()
        feed = ({"input": script_text.encode()} if script_text is not None
                else {"stdin": subprocess.DEVNULL})
        command = [str(Path(sim).resolve()), "--data", str(data), *args]
        if folder:
            command = confined(folder, data, tmp, command)
            if command is None:
                return None
        try:
            return subprocess.run(command, capture_output=True, cwd=work, timeout=120, **feed)
        finally:
            data.chmod(0o755)


def lookup(dump, path):
    value = dump
    for key in path.split("/"):
        if isinstance(value, list):
            value = value[int(key)]
        else:
            value = value[key]
    return value


def check_value(dump, path, wanted):
    """Returns an error text, or None when the check holds."""
    member = wanted.startswith("in ")
    contains = wanted.startswith("has ")
    if member or contains:
        wanted = wanted.partition(" ")[2].strip()
    try:
        actual = lookup(dump, path)
        expected = lookup(dump, wanted[1:]) if wanted.startswith("@") else json.loads(wanted)
    except (KeyError, IndexError, TypeError, ValueError) as e:
        return f"{path}: cannot check ({e!r})"
    if contains and (not isinstance(actual, str) or expected not in actual):
        return f"{path}: {json.dumps(actual, ensure_ascii=False)} does not contain {json.dumps(expected, ensure_ascii=False)}"
    if member and actual not in expected:
        return f"{path}: {json.dumps(actual, ensure_ascii=False)} is not in {json.dumps(expected, ensure_ascii=False)}"
    if not member and not contains and actual != expected:
        return (f"{path}: expected {json.dumps(expected, ensure_ascii=False)}, "
                f"got {json.dumps(actual, ensure_ascii=False)}")
    return None


def run_scenario(sim, file):
    text = file.read_text(encoding="utf-8")
    exit_code, stderr_parts, cuts, replaced, checks, folder, args = 0, [], [], [], [], None, []
    dumps_seen = 0
    for number, line in enumerate(text.splitlines(), 1):
        stripped = line.strip()
        if stripped.startswith("#="):
            path, _, wanted = stripped[2:].strip().partition(" ")
            checks.append((number, dumps_seen - 1, path, wanted.strip()))
        elif stripped.startswith("#!"):
            word, _, rest = stripped[2:].strip().partition(" ")
            if word == "exit":
                exit_code = int(rest)
            elif word == "stderr":
                stderr_parts.append(rest)
            elif word == "cut":
                name, keep = rest.split()
                cuts.append((name, int(keep)))
            elif word == "folder" and rest in ("full", "read-only"):
                folder = rest
            elif word == "line":
                name, line_number, text = rest.split(" ", 2)
                replaced.append((name, int(line_number), text))
            elif word == "editor":
                args.append("--editor")
            else:
                return [f"{file.name}:{number}: unknown directive {word}"]
        elif stripped.split("#")[0].split()[:1] == ["dump"]:
            dumps_seen += 1

    result = run_driver(sim, [*args, str(file.resolve())], cuts=cuts, folder=folder,
                        replaced=replaced)
    if result is None:
        print(f"skipped: this machine cannot make a {folder} data folder")
        sys.exit(SKIPPED)
    errors = []
    err = result.stderr.decode(errors="replace")
    if result.returncode != exit_code:
        errors.append(f"exit status {result.returncode}, expected {exit_code}")
    errors += [f"stderr lacks {p!r}" for p in stderr_parts if p not in err]
    dumps = [json.loads(l) for l in result.stdout.decode().splitlines() if l.strip()]
    for number, index, path, wanted in checks:
        if index < 0 or index >= len(dumps):
            errors.append(f"{file.name}:{number}: no dump to check")
        elif (e := check_value(dumps[index], path, wanted)):
            errors.append(f"{file.name}:{number}: {e}")
    if errors and err:
        errors.append("driver said: " + err.strip())
    return errors


def run_table(sim, file):
    errors = []
    lines = file.read_text(encoding="utf-8").splitlines()
    args = ["--editor"] if "#! editor" in (l.strip() for l in lines) else []
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        bad_line, fragment, script = (part.strip() for part in line.split("|", 2))
        result = run_driver(sim, args, "\n".join(part.strip() for part in script.split(";")) + "\n")
        err = result.stderr.decode(errors="replace")
        if result.returncode != 2 or f"line {bad_line}:" not in err or fragment not in err:
            errors.append(f"{file.name}:{number}: exit {result.returncode}, stderr {err.strip()!r}")
    return errors


def main():
    sim, file = sys.argv[1], Path(sys.argv[2])
    errors = run_table(sim, file) if file.suffix == ".table" else run_scenario(sim, file)
    for e in errors:
        print(e)
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()

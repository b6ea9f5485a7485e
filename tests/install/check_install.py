#!/usr/bin/env python3
"""Installs the build into a temporary prefix and plays the installed programs
with a fresh HOME, as a player of the package would.

Usage: check_install.py CMAKE BUILD_DIR APP_ID   (with an X display: xvfb-run)

Checks that the metainfo names both programs and both menu entries; that
--help and --version answer without a display; that the installed game,
editor and driver find their data, sounds and help from the prefix whatever
the current directory; that the first run makes the player's data folder from
the installed one and the editor uses it; that play writes only there; and
that installing again, and installing a newer version, keeps what the
player's play changed while an unchanged atom table follows the installation.
"""
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

EDITOR_BOX_TITLE = "Pirukan用ステージエディタ"
EDITOR_CAPTION = "Zarumeta～Kesupora～　ステージエディタ"
COURSE_NOT_COMPLETED = "ノルマモードを全てクリアしてから起動して下さい。"


def snapshot(folder):
    """Every file below folder with a digest of its content."""
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file()}


def run(command, env, cwd, stdin_text=""):
    result = subprocess.run(command, env=env, cwd=cwd, input=stdin_text.encode(),
                            capture_output=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"{command[0]} exited with {result.returncode}:\n"
                 f"{result.stdout.decode(errors='replace')}{result.stderr.decode(errors='replace')}")
    return result.stdout.decode()


def check(condition, message):
    if not condition:
        sys.exit("FAIL: " + message)


def x_windows(title):
    """The X windows whose title is exactly title."""
    found = subprocess.run(["xdotool", "search", "--name", f"^{title}$"], capture_output=True)
    return found.stdout.split()


def wait_for_window(program, title):
    """Waits until program shows a window titled title; False if it ends first."""
    for _ in range(300):
        if program.poll() is not None:
            return False
        if x_windows(title):
            return True
        time.sleep(0.1)
    return False


def check_metainfo(prefix, app_id):
    """The metainfo launches every installed menu entry and provides every
    installed window program."""
    root = ElementTree.parse(prefix / "share" / "metainfo" / f"{app_id}.metainfo.xml").getroot()
    launchables = {e.text for e in root.iter("launchable")}
    entries = {p.name for p in (prefix / "share" / "applications").glob("*.desktop")}
    check(launchables == entries == {f"{app_id}.desktop", f"{app_id}.Editor.desktop"},
          f"the metainfo launches {sorted(launchables)}, installed are {sorted(entries)}")
    binaries = {e.text for e in root.iter("binary")}
    check(binaries == {"pirukan", "pirukan-editor"}, f"the metainfo provides {sorted(binaries)}")
    for binary in binaries:
        check((prefix / "bin" / binary).is_file(), f"the provided {binary} is installed")


def check_answers_without_display(bin_dir, env, work):
    """--help and --version of both window programs, where a window could not
    open: no display and the X platform."""
    env = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    for program in ("pirukan", "pirukan-editor"):
        out = run([str(bin_dir / program), "--version"], env, work)
        check(out == f"{program} 3.25.0\n", f"{program} --version prints {out!r}")
        out = run([str(bin_dir / program), "--help"], env, work)
        check(out.startswith(f"Usage: {program} [--data DIR]\n") and "--version" in out,
              f"{program} --help prints {out!r}")
        if program == "pirukan-editor":
            check("completed quota course" in out, "pirukan-editor --help says how it opens")
        refused = subprocess.run([str(bin_dir / program), "--no-such-option"], env=env, cwd=work,
                                 capture_output=True, timeout=60)
        check(refused.returncode == 2 and not refused.stdout
              and b"--no-such-option" in refused.stderr,
              f"{program} refuses an unknown option: {refused}")


def check_editor_refuses(bin_dir, env, work):
    """Before the course is completed the installed editor shows its refusal
    box and nothing else; OK ends it normally. The box's text is the driver's
    to check (it reads the same folder by the same rule)."""
    shown = json.loads(run([str(bin_dir / "pirukan-sim"), "--editor"], env, work, "dump\n"))
    check(shown["ended"] and shown["boxes"] == [{"title": EDITOR_BOX_TITLE, "text": COURSE_NOT_COMPLETED,
                                                 "answer": "ok"}],
          f"the editor refuses: {shown['boxes']}")
    editor = subprocess.Popen([str(bin_dir / "pirukan-editor")], env=env, cwd=work,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    shown = wait_for_window(editor, EDITOR_BOX_TITLE)
    editor_window_too = bool(x_windows(EDITOR_CAPTION))
    if shown:
        # OK, as a player would press it; the box has the keyboard focus.
        box = x_windows(EDITOR_BOX_TITLE)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Return"], check=True)
    try:
        output = editor.communicate(timeout=30)[0].decode(errors="replace")
    except subprocess.TimeoutExpired:
        editor.kill()
        output = editor.communicate()[0].decode(errors="replace")
    check(shown, "the installed editor shows its refusal box:\n" + output)
    check(not editor_window_too, "the editor window stays closed behind the refusal")
    check(editor.returncode == 0, f"the refused editor ends with status {editor.returncode}:\n{output}")


def check_editor_opens(bin_dir, env, work):
    """After the course is completed the installed editor opens its window."""
    editor = subprocess.Popen([str(bin_dir / "pirukan-editor")], env=env, cwd=work,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    opened = wait_for_window(editor, EDITOR_CAPTION)
    editor.terminate()
    output = editor.communicate(timeout=30)[0].decode(errors="replace")
    check(opened, "the editor opens for a player who completed the course:\n" + output)


def main(cmake, build, app_id):
    with tempfile.TemporaryDirectory() as tmp_name:
        tmp = Path(tmp_name)
        prefix, work = tmp / "prefix", tmp / "work"
        work.mkdir()
        install = [cmake, "--install", build, "--prefix", str(prefix)]
        subprocess.run(install, check=True, capture_output=True)
        bin_dir, share = prefix / "bin", prefix / "share" / "pirukan"
        for program in ("pirukan", "pirukan-editor", "pirukan-sim", "pirukan-solve", "pirukan-stagegen"):
            check((bin_dir / program).is_file(), f"bin/{program} installed")
        for part in ("pirukan/データ/原子.dat", "pirukan/効果音/起動音.WAV", "pirukan/Pirukan.html",
                     "pirukan/PirukanEditor.html",
                     "icons/hicolor/48x48/apps/pirukan.png", "icons/hicolor/256x256/apps/pirukan.png",
                     f"applications/{app_id}.desktop", f"metainfo/{app_id}.metainfo.xml"):
            check((prefix / "share" / part).is_file(), f"share/{part} installed")

        def fresh_home(name):
            home = tmp / name
            runtime = home / "runtime"
            runtime.mkdir(parents=True)
            runtime.chmod(0o700)
            env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
            env.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), QT_QPA_PLATFORM="offscreen")
            return env, home / ".local" / "share" / "pirukan" / "データ"

        check_metainfo(prefix, app_id)

        installed = snapshot(prefix)
        env, own = fresh_home("player")
        check_answers_without_display(bin_dir, env, work)

        # The game starts from the prefix, makes the player's data folder
        # and keeps running (its title window waits for the player).
        game = subprocess.Popen([str(bin_dir / "pirukan")], env=env, cwd=work,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        time.sleep(3)
        still_running = game.poll() is None
        game.terminate()
        output = game.communicate(timeout=30)[0].decode(errors="replace")
        check(still_running, "the installed game keeps running:\n" + output)
        check(snapshot(own) == snapshot(share / "データ"),
              "the first run copies the installed data folder")

        # The editor reads the player's folder the game made, and writes
        # nothing when it refuses.
        editor_env = dict(env, QT_QPA_PLATFORM="xcb")
        first = snapshot(own.parent)
        check_editor_refuses(bin_dir, editor_env, work)
        check(snapshot(own.parent) == first, "the refused editor leaves the player's folder alone")

        # Play: another colour scheme, then quit with Yes, which saves.
        run([str(bin_dir / "pirukan-sim")], env, work,
            "menu 原子の色 5\nanswer yes\nmenu exit_\n")
        played = snapshot(own)
        check(played["設定.dat"] != snapshot(share / "データ")["設定.dat"],
              "quitting saved the options into the player's folder")
        check(snapshot(prefix) == installed, "play leaves the installation untouched")
        check(not any(work.iterdir()), "play leaves the current directory untouched")

        # The same version installed again keeps the player's files.
        subprocess.run(install, check=True, capture_output=True)
        run([str(bin_dir / "pirukan-sim")], env, work, "dump\n")
        check(snapshot(own) == played, "installing again keeps the player's files")

        # A newer version with another atom table and other default options:
        # the untouched atom table follows it, the saved options stay.
        table = share / "データ" / "原子.dat"
        old_table = table.read_bytes()
        table.write_bytes(old_table.replace(b'"H"', b'"O"', 1))
        check(table.read_bytes() != old_table, "the newer atom table differs")
        defaults = share / "データ" / "設定.dat"
        defaults.write_bytes(defaults.read_bytes() + b"\r\n")
        run([str(bin_dir / "pirukan-sim")], env, work, "dump\n")
        now = snapshot(own)
        check(now["原子.dat"] == snapshot(share / "データ")["原子.dat"],
              "an atom table the player never changed follows the installation")
        check(now["設定.dat"] == played["設定.dat"], "the player's saved options survive the upgrade")

        # A player who completed the course (element 0 of the cleared
        # stages) opens the installed editor; the installed settings never
        # record that, so the editor reads the player's folder.
        settings = own / "設定.dat"
        settings.write_bytes(settings.read_bytes().replace(b"#FALSE#", b"#TRUE#", 1))
        check_editor_opens(bin_dir, editor_env, work)
        # The editor's clearability check finds the installed solver.
        checked = json.loads(run([str(bin_dir / "pirukan-sim"), "--editor"], env, work,
                                 "menu 読む0 1\nmenu 解けるか確認\ndump\n"))
        check(any("手でクリアできます。" in box["text"] for box in checked["boxes"]),
              f"the installed solver answers the editor's check: {checked['boxes']}")
        check(not any(work.iterdir()), "the editor leaves the current directory untouched")
    print("installed programs run from the prefix; the player's data lives in HOME")


if __name__ == "__main__":
    main(*sys.argv[1:])

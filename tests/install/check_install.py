#!/usr/bin/env python3
"""Installs the build into a temporary prefix and plays the installed programs
with a fresh HOME, as a player of the package would.

Usage: check_install.py CMAKE BUILD_DIR APP_ID

Checks that the installed game and driver find their data, sounds and help
from the prefix whatever the current directory; that the first run makes the
player's data folder from the installed one; that play writes only there;
and that installing again, and installing a newer version, keeps what the
player's play changed while an unchanged atom table follows the installation.
"""
import hashlib
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path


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


def main(cmake, build, app_id):
    with tempfile.TemporaryDirectory() as tmp_name:
        tmp = Path(tmp_name)
        prefix, work = tmp / "prefix", tmp / "work"
        work.mkdir()
        install = [cmake, "--install", build, "--prefix", str(prefix)]
        subprocess.run(install, check=True, capture_output=True)
        bin_dir, share = prefix / "bin", prefix / "share" / "pirukan"
        for program in ("pirukan", "pirukan-sim"):
            check((bin_dir / program).is_file(), f"bin/{program} installed")
        for part in ("pirukan/データ/原子.dat", "pirukan/効果音/起動音.WAV", "pirukan/Pirukan.html",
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

        installed = snapshot(prefix)
        env, own = fresh_home("player")
        out = run([str(bin_dir / "pirukan"), "--version"], env, work)
        check(out == "pirukan 3.25.0\n", f"--version prints {out!r}")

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
    print("installed programs run from the prefix; the player's data lives in HOME")


if __name__ == "__main__":
    main(*sys.argv[1:])

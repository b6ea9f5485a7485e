"""What the game's and the editor's soak share: their command line and the
end of a run through the driver."""
import argparse
import os
from pathlib import Path


def soak_arguments(steps):
    """The driver to soak, how long, from which seed, how many steps a run."""
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--seconds", type=float,
                        default=float(os.environ.get("PIRUKAN_SOAK_SECONDS", "20")))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=steps)
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "データ",
                        help="the data folder to copy for each run (the repository's)")
    return parser.parse_args()


def close_driver(driver):
    """Ends the driver's script and waits for it: its exit status and what it
    said on its error output."""
    driver.stdin.close()
    status = driver.wait(timeout=60)
    errors = driver.stderr.read().strip()
    driver.stdout.close()
    driver.stderr.close()
    return status, errors


def outcome(failure, status, errors, script):
    """None for a run that found nothing; else the script that replays it
    and what went wrong."""
    if failure is None and status != 0:
        failure = f"the driver failed (status {status})"
    if failure is None:
        return None
    return script, failure + (f": {errors}" if errors else "")

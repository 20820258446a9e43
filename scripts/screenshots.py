"""Writes a picture of every view of the gallery, or of those that PAGE, LOOK and SKIN select."""

import contextlib
import os
import queue
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from rig import build, wine
from rig.backtrace import symbolize

FOLDER = build.ROOT / "build" / "screenshots"
OPTIONS = ("page", "look", "skin", "scene")
SECONDS_ALLOWED = int(os.environ.get("TIMEOUT") or 300)
VIEWS_PER_SESSION = 4


def is_selected(view):
    wanted = (os.environ.get(name, "") for name in ("PAGE", "LOOK", "SKIN"))
    return all(name.startswith(w.lower().replace(" ", "-")) for name, w in zip(view, wanted))


def take(program, view, sessions):
    """Returns whether the gallery took the picture and ended well."""
    path = FOLDER / (".".join(filter(None, view)) + ".png")
    path.unlink(missing_ok=True)
    command = ["wine", program, f"--screenshot={wine.windows_path(path)}"]
    command += [f"--{option}={name}" for option, name in zip(OPTIONS, view)]
    env = sessions.get()
    try:
        result = subprocess.run(
            command, env=env, capture_output=True, errors="replace", timeout=SECONDS_ALLOWED
        )
        taken = result.returncode == 0 and path.exists()
        output = symbolize(result.stdout + result.stderr, program)
        if not taken:
            # Whether it ended badly or ended well without the picture tells the causes apart.
            written = "wrote the picture" if path.exists() else "wrote no picture"
            output += f"The gallery ended with status {result.returncode} and {written}.\n"
    except subprocess.TimeoutExpired:
        taken, output = False, f"The gallery hung for {SECONDS_ALLOWED} seconds.\n"
    finally:
        sessions.put(env)
    print(f"{output}{'' if taken else 'FAILED: '}{path.relative_to(build.ROOT)}\n", end="")
    return taken


def main():
    program = build.build_gallery("checked")
    FOLDER.mkdir(exist_ok=True)
    with contextlib.ExitStack() as stack:
        env = stack.enter_context(wine.session())
        listing = subprocess.check_output(["wine", program, "--list"], env=env, text=True)
        views = list(filter(is_selected, (line.split(",") for line in listing.split())))
        if not views:
            return "The gallery has no such page"
        sessions = queue.Queue()
        sessions.put(env)
        while sessions.qsize() < min(build.JOBS, len(views) // VIEWS_PER_SESSION):
            sessions.put(stack.enter_context(wine.session()))
        with ThreadPoolExecutor(sessions.qsize()) as pool:
            results = list(pool.map(lambda view: take(program, view, sessions), views))
    print(f"{sum(results)} of {len(views)} pictures are in {FOLDER}")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())

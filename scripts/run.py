"""Opens the optimised gallery, at PAGE, LOOK and SKIN; with no display, takes its screenshots."""

import os
import subprocess
import sys

import screenshots
from rig import build, wine


def main():
    display = os.environ.get("DISPLAY")
    if not display:
        print("There is no display, so the gallery's screenshots are taken instead.", flush=True)
        return screenshots.main()
    program = build.build_gallery("release")
    options = [f"--{name.lower()}={os.environ.get(name, '')}" for name in ("PAGE", "LOOK", "SKIN")]
    with wine.session(display) as env:
        return subprocess.call(["wine", program, *options], env=env)


if __name__ == "__main__":
    sys.exit(main())

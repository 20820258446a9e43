"""Builds and runs the benchmarks of the libraries in ONLY (or all) whose names contain FILTER."""

import os
import subprocess
import sys

from rig import build, wine

PRESET = "release"


def main():
    programs = build.build_programs(PRESET, "bench")
    with wine.session() as env:
        for program in programs.values():
            if subprocess.call(["wine", program, os.environ.get("FILTER", "")], env=env):
                sys.exit(f"{program.name} failed")


if __name__ == "__main__":
    main()

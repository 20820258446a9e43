"""Configures and builds the CMake presets."""

import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
JOBS = int(os.environ.get("JOBS") or os.cpu_count())
VERBOSE = bool(os.environ.get("VERBOSE"))

# Ninja's progress lines, and the very long command that it repeats after a failure.
NOISE = re.compile(r"\[\d+/\d+\] |ninja: (Entering|no work)|env CCACHE_DIR|: && |-- ")


def folder(preset):
    return ROOT / "build" / preset


def configure(preset):
    """Brings the preset's build files up to date with the files that exist."""
    if (folder(preset) / "build.ninja").exists():
        command = ["ninja", "-C", folder(preset), "build.ninja"]
    else:
        command = ["cmake", "--preset", preset]
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if result.returncode:
        sys.exit(result.stdout.decode())


def build(preset, targets):
    """Builds as much of the targets as possible, so that all errors show, and exits on failure."""
    command = ["ninja", "-C", folder(preset), f"-j{JOBS}", "-k0", *targets]
    if VERBOSE or sys.stdout.isatty():
        status = subprocess.call(command)
    else:
        with subprocess.Popen(command, stdout=subprocess.PIPE, errors="replace") as ninja:
            for line in ninja.stdout:
                if not NOISE.match(line):
                    print(line, end="", flush=True)
        status = ninja.returncode
    if status:
        sys.exit(status)

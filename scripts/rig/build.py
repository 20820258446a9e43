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


def selected_sources():
    """The .cpp files in the paths of FILES and in the folders of trovana/ in ONLY, or in all."""
    paths = [ROOT / "trovana" / name for name in os.environ.get("ONLY", "").split()]
    paths += [ROOT / name for name in os.environ.get("FILES", "").split()]
    sources = []
    for path in paths or [ROOT / "trovana"]:
        found = sorted(path.rglob("*.cpp")) if path.is_dir() else [path]
        if not found or not path.exists():
            sys.exit(f"There are no sources in {path}")
        sources += found
    return sources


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


def program(preset, target):
    return folder(preset) / "bin" / f"{target}.exe"


def build_programs(preset, kind):
    """Builds the test or bench programs that ONLY selects; maps their folders to their files."""
    configure(preset)
    lines = (folder(preset) / f"{kind}_programs.txt").read_text().splitlines()
    known = dict(map(str.split, lines))
    names = set()
    for wanted in os.environ.get("ONLY", "").split() or [""]:
        found = {name for name in known if _lies_in(name, wanted.removeprefix("tests/").strip("/"))}
        if not found:
            sys.exit(f"There is no {kind} program for {wanted or 'any library'}")
        names |= found
    # A folder's program holds everything in its subfolders.
    outermost = [n for n in sorted(names) if not any(_lies_in(n, other) for other in names - {n})]
    build(preset, [known[name] for name in outermost])
    return {name: program(preset, known[name]) for name in outermost}


def _lies_in(name, parent):
    return f"{name}/".startswith(f"{parent}/") or not parent


def build_gallery(preset):
    """Builds the whole gallery, or that of the library in ONLY, and returns its file."""
    library = os.environ.get("ONLY", "").strip("/")
    target = re.sub(r"\W", "_", f"gallery_{library}") if library else "gallery"
    configure(preset)
    build(preset, [target])
    return program(preset, target)

"""Builds and runs the tests of the folders in ONLY (or all) that match FILTER."""

import contextlib
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from rig import build, wine

PRESET = "checked"
# Starting a Wine session costs about as much as running this many suites.
SUITES_PER_SESSION = 8
PROGRESS = re.compile(r" +Start +\d+: | *\d+/\d+ Test +#\d+: .* Passed |Test project ")


def list_suites(program, env):
    """Maps the name of each suite of the program, or of one parameter of it, to the full names of
    its tests. Disabled tests are taken only when the pattern names them."""
    pattern = os.environ.get("FILTER") or "*"
    command = ["wine", program, "--gtest_list_tests", f"--gtest_filter={pattern}"]
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE, errors="replace")
    if result.returncode:
        sys.exit(f"{result.stdout}{program.name} did not start (status {result.returncode})")
    suites = {}
    for line in filter(str.strip, result.stdout.splitlines()):
        name = line.split()[0]
        if not line.startswith(" "):
            suite = name.rstrip(".")
        elif "DISABLED_" not in suite + name or "DISABLED_" in pattern:
            # Each parameter of a parameterised suite gets a process of its own: a parameter often
            # picks a whole subject, such as a page, whose caches would meet those of the next.
            group = f"{suite}/{name.split('/', 1)[1]}" if "/" in name else suite
            suites.setdefault(group, []).append(f"{suite}.{name}")
    return suites


def run_ctest(run_folder, suites, sessions):
    """Runs each suite, given as (name, program, tests), as one CTest test."""
    for number, env in enumerate(sessions):
        (run_folder / f"{number}.session").write_text(json.dumps(env))
    runner = [sys.executable, "-BS", build.ROOT / "scripts" / "run_suite.py", run_folder]
    with open(run_folder / "CTestTestfile.cmake", "w") as file:
        for name, program, tests in suites:
            words = " ".join(f"[=[{word}]=]" for word in (name, *runner, program, *tests))
            print(f"add_test({words})", file=file)
    command = ["ctest", f"-j{len(sessions)}", "--output-on-failure", "--no-tests=error"]
    command += ["--verbose"] if build.VERBOSE else []
    with subprocess.Popen(
        command, cwd=run_folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, errors="replace"
    ) as ctest:
        for line in ctest.stdout:
            if not PROGRESS.match(line):
                print(line, end="", flush=True)
    return ctest.returncode


def main():
    programs = build.build_programs(PRESET, "test")
    with contextlib.ExitStack() as stack:
        sessions = [stack.enter_context(wine.session())]
        suites = []
        for folder, program in programs.items():
            for suite, tests in list_suites(program, sessions[0]).items():
                suites.append((f"{folder}/{suite}", program, tests))
        if not suites:
            sys.exit("No test matches")
        print(f"Running {sum(len(s[2]) for s in suites)} tests in {len(suites)} suites", flush=True)
        while len(sessions) < min(build.JOBS, len(suites) // SUITES_PER_SESSION):
            sessions.append(stack.enter_context(wine.session()))
        run_folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
        return run_ctest(run_folder, suites, sessions)


if __name__ == "__main__":
    sys.exit(main())

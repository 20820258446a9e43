"""Runs some tests of a program in one process; CTest calls this once for each test suite.

Usage: run_suite.py SESSIONS_FOLDER PROGRAM TEST...
A test that crashes or hangs is named, and a new process runs the tests that remain.
"""

import contextlib
import fcntl
import json
import os
import re
import select
import subprocess
import sys
from pathlib import Path

from rig.backtrace import symbolize

# The program watches each test itself, and names where a test hangs once TIMEOUT has passed; this
# is for a hang outside them, so it waits longer than a test is allowed.
SILENCE_LIMIT_SECONDS = max(600, int(os.environ.get("TIMEOUT") or 0) + 60)
STARTED = re.compile(r"\[ RUN      \] (\S+)")
ENDED = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] \S+.* \(\d+ ms\)")
CHATTER = re.compile(r"\[(=+|-+| +PASSED +| +FAILED +)\]|Note: Google Test| ?\d+ FAILED TEST|$")


@contextlib.contextmanager
def free_session(folder):
    """Yields the environment of a Wine session that no other suite is using."""
    for path in sorted(Path(folder).glob("*.session")):
        with open(path) as file:
            try:
                fcntl.flock(file, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                continue
            yield json.load(file)
            return
    sys.exit("Every Wine session is in use")


def run(command, env):
    """Returns the command's output and exit status."""
    output = b""
    with subprocess.Popen(
        command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT
    ) as process:
        while select.select([process.stdout], [], [], SILENCE_LIMIT_SECONDS)[0]:
            data = os.read(process.stdout.fileno(), 1 << 16)
            if not data:
                break
            output += data
        else:
            process.kill()
            output += b"\nThe program hung.\n"
    return output.decode(errors="replace").replace("\r\n", "\n"), process.returncode


def run_tests(program, tests, env):
    """Runs tests until the process ends. Returns whether all went well, and the tests not begun."""
    # The tests are named one by one, disabled ones only where they were asked for by name.
    command = ["wine", program, "--gtest_also_run_disabled_tests"]
    command += ["--gtest_filter=" + ":".join(tests)]
    output, status = run(command, env)
    remaining, current, failed = list(tests), None, False
    for line in symbolize(output, program).splitlines():
        if started := STARTED.search(line):
            current = started[1]
            remaining = [test for test in remaining if test != current]
        elif ended := ENDED.search(line):
            if ended[1] != "OK":
                print(f"{ended[1]}: {current}\n")
            failed |= ended[1] == "FAILED"
            current = None
        elif not CHATTER.match(line):
            print(line)
    if current:
        print(f"FAILED: {current} ended the program (status {status})\n")
        return False, remaining
    if remaining or (status and not failed):
        print(f"FAILED outside any test (status {status}); {len(remaining)} tests did not run")
        return False, []
    return not failed, []


def main(sessions, program, *tests):
    all_passed = True
    with free_session(sessions) as env:
        while tests:
            passed, tests = run_tests(program, tests, env)
            all_passed &= passed
    return 0 if all_passed else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

"""Runs clang-tidy on the sources in FILES, or in the folder ONLY of trovana/, or in all of it."""

import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from rig import build

COMPILER = "x86_64-w64-mingw32-g++-posix"
GOOGLETEST = "/usr/src/googletest"
FLAGS = [
    "--target=x86_64-w64-mingw32",
    "-std=c++20",
    f"-I{build.ROOT}",
    f"-isystem{GOOGLETEST}/googletest/include",
    f"-isystem{GOOGLETEST}/googlemock/include",
    *"-DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -D_WIN32_WINNT=0x0601".split(),
    "-DTROVANA_CHECKED",
    f"-include{build.ROOT}/cmake/precompiled/system.h",
]


def standard_library_flags():
    command = [COMPILER, "-xc++", "-E", "-v", "/dev/null"]
    search_list = subprocess.run(command, capture_output=True, text=True, check=True).stderr
    return [f"-isystem{path}" for path in re.findall(r"^ (/\S+/c\+\+\S*)$", search_list, re.M)]


def main():
    flags = FLAGS + standard_library_flags()

    def lint(source):
        command = ["clang-tidy", "--quiet", source, "--", *flags]
        result = subprocess.run(command, capture_output=True, text=True)
        print(result.stdout, end="", flush=True)
        return result.returncode

    with ThreadPoolExecutor(build.JOBS) as pool:
        failures = sum(map(bool, pool.map(lint, build.selected_sources())))
    return f"{failures} files have findings" if failures else None


if __name__ == "__main__":
    sys.exit(main())

"""Installs the libraries as a package in build/package, builds examples/first-grid against it as
another project would, and runs that under Wine: its window must show and be painted, and the
program must end well when the window is closed. On the way the run sorts the grid by a click on a
header and edits a cell, copies the focused row with Ctrl+C, as a user would, and checks what the
grid copied. Its picture is build/screenshots/first-grid.png.

The package comes from the checked build, which the tests build anyway; an optimised one is made in
the same way from build/release."""

import os
import shutil
import struct
import subprocess
import sys

import pictures
from rig import build, wine

PRESET = "checked"
PACKAGE = build.ROOT / "build" / "package"
EXAMPLE = build.ROOT / "examples" / "first-grid"
EXAMPLE_BUILD = build.ROOT / "build" / "first-grid"
CHECKER_SOURCE = build.ROOT / "scripts" / "rig" / "window_check.cpp"
PICTURE = build.ROOT / "build" / "screenshots" / "first-grid.png"
SECONDS_ALLOWED = int(os.environ.get("TIMEOUT") or 120)
# Sorts the cities by population, with a click on that header, and renames the first row's city.
# That row is Tartu only if the grid sorted the numbers as numbers and ascending; the copy of its
# row, under the captions, shows that the sort and the edit happened.
STEPS = ["--click=350,45", "--click=60,63", "--type=Tallinn",
         r"--copy=City\tCountry\tPopulation\nTallinn\tEstonia\t97000"]
# A painted grid has text, lines and a header; an empty or black window has a colour or two.
FEWEST_COLOURS = 8


def run(command, **options):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **options)
    if result.returncode:
        sys.exit(result.stdout.decode(errors="replace") + f"Failed: {' '.join(map(str, command))}")


def install_package():
    build.configure(PRESET)
    build.build(PRESET, ["libraries"])
    shutil.rmtree(PACKAGE, ignore_errors=True)
    run(["cmake", "--install", build.folder(PRESET), "--prefix", PACKAGE])


def build_example():
    toolchain = PACKAGE / "lib" / "cmake" / "Trovana" / "toolchains" / "mingw-x86_64.cmake"
    if not (EXAMPLE_BUILD / "build.ninja").exists():
        run(["cmake", "-S", EXAMPLE, "-B", EXAMPLE_BUILD, "-G", "Ninja",
             f"-DCMAKE_TOOLCHAIN_FILE={toolchain}", f"-DCMAKE_PREFIX_PATH={PACKAGE}"])
    run(["cmake", "--build", EXAMPLE_BUILD, f"-j{build.JOBS}"])
    return EXAMPLE_BUILD / "first_grid.exe"


def build_checker():
    checker = EXAMPLE_BUILD / "window_check.exe"
    if not checker.exists() or checker.stat().st_mtime < CHECKER_SOURCE.stat().st_mtime:
        run(["x86_64-w64-mingw32-g++-posix", "-std=c++20", "-O1", "-Wall", "-Wextra", "-Werror",
             "-Wno-missing-field-initializers",
             "-municode", "-static", CHECKER_SOURCE, "-lgdi32", "-o", checker])
    return checker


def bitmap_to_png(bitmap):
    """The PNG file of a bottom-up 24-bit bitmap, and how many colours it has."""
    data = bitmap.read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray(data[offset + y * stride:][:width * 3])
        row[0::3], row[2::3] = row[2::3], row[0::3]  # From blue, green, red.
        rows.append(bytes(row))
    colours = {row[i:i + 3] for row in rows for i in range(0, len(row), 3)}
    return pictures.png_file(width, rows, colour_type=2), len(colours)


def main():
    install_package()
    program = build_example()
    checker = build_checker()
    bitmap = EXAMPLE_BUILD / "first-grid.bmp"
    bitmap.unlink(missing_ok=True)
    with wine.session() as env:
        command = ["wine", checker, wine.windows_path(program), wine.windows_path(bitmap),
                   *STEPS]
        try:
            result = subprocess.run(command, env=env, capture_output=True, errors="replace",
                                    timeout=SECONDS_ALLOWED)
        except subprocess.TimeoutExpired:
            return "The example hung"
    if result.returncode:
        return f"{result.stdout}{result.stderr}The example failed"
    png, colours = bitmap_to_png(bitmap)
    PICTURE.parent.mkdir(parents=True, exist_ok=True)
    PICTURE.write_bytes(png)
    if colours < FEWEST_COLOURS:
        return f"The example's window has only {colours} colours: {PICTURE}"
    print(f"The example ran against the package in {PACKAGE.relative_to(build.ROOT)}; its window"
          f" is {PICTURE.relative_to(build.ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

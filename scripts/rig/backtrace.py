"""Turns the frames that a checked program prints into functions, files and lines."""

import re
import subprocess

IMAGE_BASE = 0x140000000
FRAME = re.compile(r"^    frame \+(0x[0-9a-f]+)\n", re.MULTILINE)
REPEATED_LINE = re.compile(r"^(    .*\n)\1+", re.MULTILINE)
# Frames of the rig, GoogleTest, the standard library and the C runtime only hide the others.
UNINTERESTING = re.compile(r"tests/support/(runner/|main)|/usr/|^\?\?|crtexe|^:|libstdc\+\+")
LONGEST_NAME = 110


def symbolize(text, program):
    offsets = sorted(set(FRAME.findall(text)))
    if not offsets:
        return text
    command = ["x86_64-w64-mingw32-addr2line", "--functions", "--demangle", "-e", program]
    command += [hex(IMAGE_BASE + int(offset, 16)) for offset in offsets]
    lines = subprocess.check_output(command, errors="replace").splitlines()
    frames = {
        offset: f"    {place.lstrip('./').split()[0]}  {function[:LONGEST_NAME]}\n"
        for offset, function, place in zip(offsets, lines[::2], lines[1::2])
        if not UNINTERESTING.search(place)
    }
    return REPEATED_LINE.sub(r"\1", FRAME.sub(lambda match: frames.get(match[1], ""), text))

"""Writes the Slate skin unpacked, so that tests can compare it with the packed archive."""

import importlib.util
import sys
from pathlib import Path

import skin_archive

SCRIPT = Path(__file__).resolve().parents[4] / "assets/skin/window/make_slate_skin.py"
found = importlib.util.spec_from_file_location("make_slate_skin", SCRIPT)
skin = importlib.util.module_from_spec(found)
found.loader.exec_module(skin)
(Path(sys.argv[1]) / "slateimage.bin").write_bytes(skin_archive.image(skin.members()))

# The description alone, which names pictures that the archive lacks.
members = skin.members()
(Path(sys.argv[1]) / "slatebare.skn").write_bytes(skin_archive.pack({"slate.ini": members["slate.ini"]}))

# A description whose numbers are all wrong: zero and negative counts, huge margins.
broken = members["slate.ini"].decode("ascii")
for key in ("Frame", "FrameCount", "TopFrame", "LeftFrame", "RightFrame", "BottomFrame"):
    broken = broken.replace(f"\r\n{key}=", f"\r\n{key}=-3\r\n;{key}=")
for key in ("LeftWidth", "TopHeight", "RightWidth", "BottomHeight", "TopTopHeight", "LeftTopHeight"):
    broken = broken.replace(f"\r\n{key}=", f"\r\n{key}=99999\r\n;{key}=")
damaged = dict(members, **{"slate.ini": broken.encode("ascii"), "top.bmp": b"BM" + bytes(40)})
(Path(sys.argv[1]) / "slatebroken.skn").write_bytes(skin_archive.pack(damaged))

# Without the pictures of buttons, headers and up-down arrows, and without the status bar's text
# colour; the rest stays.
left_out = ("buttons.bmp", "header.bmp", "updownh.bmp", "updownhglyphs.bmp", "updownv.bmp",
            "updownvglyphs.bmp")
partial = {name: data for name, data in members.items() if name not in left_out}
status_colour = "[StatusBarEdges]\r\nImage=status.bmp\r\nLeftWidth=2\r\nTopHeight=2\r\nRightWidth=2\r\nBottomHeight=2\r\nNormalColour2=31 41 51\r\n"
assert status_colour in partial["slate.ini"].decode("ascii")
partial["slate.ini"] = partial["slate.ini"].decode("ascii").replace(
    status_colour, status_colour.replace("NormalColour2=31 41 51\r\n", "")).encode("ascii")
(Path(sys.argv[1]) / "slatepartial.skn").write_bytes(skin_archive.pack(partial))

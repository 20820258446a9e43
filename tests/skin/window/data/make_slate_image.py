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

# Scroll arrows two rows lower than their square frames, and the thin combo look (which needs a
# skin without a sunken edge, or the pictures are composed) with a button picture smaller than the
# system's thumb cell.
narrow = dict(members)
arrows = skin.scroll_arrows()
low_arrows = skin.blank(arrows.width, arrows.height - 2)
for y in range(low_arrows.height):
    for x in range(low_arrows.width):
        low_arrows[x, y] = arrows[x, y]
narrow["arrows.bmp"] = low_arrows.bmp()
small_buttons = skin.side_by_side(*(skin.blank(10, 10, face) for face in
                                    (skin.ACCENT, skin.LINE, skin.MUTED, skin.ACCENT_DARK)))
narrow["combobutton.bmp"] = small_buttons.bmp()
thin_combo = "[ComboButton]\r\nImage=combobutton.bmp\r\n"
assert thin_combo in partial["slate.ini"].decode("ascii")
sunk_edge = "[SunkEdge]\r\nImage=combobox.bmp\r\n"
description = members["slate.ini"].decode("ascii")
assert sunk_edge in description
narrow["slate.ini"] = description.replace(thin_combo, thin_combo + "Style=1\r\n").replace(
    sunk_edge, "[NoSunkEdge]\r\nImage=combobox.bmp\r\n").encode("ascii")
(Path(sys.argv[1]) / "slatenarrow.skn").write_bytes(skin_archive.pack(narrow))

# Check marks with a fifth, grayed frame: a box with a filled square.
grayed = dict(members)
grayed_mark = skin.rounded_box(13, 13, skin.WHITE, skin.LINE_DARK)
skin.fill(grayed_mark, 4, 4, 9, 9, skin.MUTED)
grayed["check.bmp"] = skin.side_by_side(skin.marks("check"), grayed_mark).bmp()
(Path(sys.argv[1]) / "slategrayed.skn").write_bytes(skin_archive.pack(grayed))

"""Draws the skin manager's packed skins: an options file and a master bitmap, each compressed
with zlib after the signature "VMzf" and a count, one entry after another."""

import math
import struct
import sys
import zlib
from pathlib import Path

from pictures import MASK_COLOUR, Picture, colour, jpeg_file

WHITE = (255, 255, 255, 255)


def mix(first, second, share):
    share = max(0.0, min(1.0, share))
    return tuple(round(a + (b - a) * share) for a, b in zip(first[:3], second[:3])) + (255,)


def tcolour(pixel):
    """The number of a colour in an options file: red in the low byte."""
    return pixel[0] | pixel[1] << 8 | pixel[2] << 16


class Palette:
    def __init__(self, **colours):
        for name, value in colours.items():
            setattr(self, name, colour(value))


DUSK = Palette(
    ground="2B3038", face="353B45", ink="E4E7EB", muted="9AA3AE", line="56606D", accent="6FA8DC",
    accent_dark="4A86C0", hot="3F4753", pressed="2F4F74", title1="3A414C", title2="30363F",
    field="22262C", shade="474F5B",
)

HARBOUR = Palette(
    ground="EEF1F4", face="F7F8FA", ink="1F2933", muted="7B8794", line="AEB7C2",
    accent="3F74B5", accent_dark="2E5A91", hot="E4ECF6", pressed="CCDBEE", title1="DCE4EE",
    title2="C9D5E3", field="FFFFFF", shade="D5DBE2",
)


class Sheet:
    """The master bitmap: images laid out in rows, each at a place that the options name."""

    WIDTH = 512

    def __init__(self):
        self.parts, self.x, self.y, self.row = [], 0, 0, 0

    def place(self, picture):
        if self.x + picture.width > self.WIDTH:
            self.x, self.y, self.row = 0, self.y + self.row + 2, 0
        left, top = self.x, self.y
        self.parts.append((left, top, picture))
        self.x += picture.width + 2
        self.row = max(self.row, picture.height)
        return left, top, left + picture.width, top + picture.height

    def picture(self):
        height = self.y + self.row
        sheet = Picture(self.WIDTH, height, MASK_COLOUR)
        for left, top, part in self.parts:
            for y in range(part.height):
                for x in range(part.width):
                    sheet[left + x, top + y] = part[x, y]
        return sheet


def rounded_cover(x, y, width, height, radius):
    """How much of the pixel lies inside a rounded rectangle, from 0 to 1."""
    cx = min(max(x + 0.5, radius), width - radius)
    cy = min(max(y + 0.5, radius), height - radius)
    return max(0.0, min(1.0, radius - math.hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5))


def framed_states(width, height, states, radius=3):
    """State images side by side, each a rounded frame; their mask lies underneath. A state of
    None shows only what lies behind."""
    picture = Picture(width * len(states), height * 2, WHITE)
    for index, state in enumerate(states):
        if state is None:
            for y in range(height):
                for x in range(width):
                    picture[index * width + x, y] = MASK_COLOUR
            continue
        fill_top, fill_bottom, edge = state
        for y in range(height):
            for x in range(width):
                outer = rounded_cover(x, y, width, height, radius)
                inner = rounded_cover(x - 1, y - 1, width - 2, height - 2, radius - 1)
                fill = mix(fill_top, fill_bottom, y / max(1, height - 1))
                pixel = mix(edge, fill, inner) if outer else MASK_COLOUR
                picture[index * width + x, y] = pixel
                level = round(255 * (1 - outer))
                picture[index * width + x, height + y] = (level, level, level, 255)
    return picture


def title_edges(width, height, states, radius=4):
    """The outline of a title band in state images side by side, open at the bottom: only the
    line is drawn, so the title's own shading shows through; the key colour outside the rounded
    corners cuts the window's corners."""
    picture = Picture(width * len(states), height * 2, WHITE)
    for index, edge in enumerate(states):
        for y in range(height):
            for x in range(width):
                outer = rounded_cover(x, y, width, height * 4, radius)
                inner = rounded_cover(x - 1, y - 1, width - 2, height * 4, radius - 1)
                picture[index * width + x, y] = edge if outer else MASK_COLOUR
                level = round(255 * (1 - max(0.0, outer - inner)))
                picture[index * width + x, height + y] = (level, level, level, 255)
    return picture


def fading_bar(width, height, inks, right):
    """A short band under a title's top edge that fades away from its corner, one state an ink;
    its mask lies underneath."""
    picture = Picture(width * len(inks), height * 2, WHITE)
    for index, (ink, strength) in enumerate(inks):
        for y in range(height):
            for x in range(width):
                along = (width - 1 - x) if right else x
                # Clear of the rounded corner and the edge line, then fading out.
                cover = 0.0 if along < 5 or y == 0 else strength * (1 - (along - 5) / (width - 5))
                picture[index * width + x, y] = ink
                level = round(255 * (1 - cover))
                picture[index * width + x, height + y] = (level, level, level, 255)
    return picture


def strip(length, thickness, first, second, across):
    """A shaded strip to be stretched over a part: from `first` to `second` across the part's
    thickness, so that a horizontal part is shaded from top to bottom."""
    width, height = (thickness, length) if across else (length, thickness)
    picture = Picture(width, height, WHITE)
    for y in range(height):
        for x in range(width):
            share = (x if across else y) / max(1, thickness - 1)
            picture[x, y] = mix(first, second, share)
    return picture


def harbour_waters(p, size=300):
    """The ground of a multiple-document area: slow swells of the skin's shade, seamless when
    tiled, as a JPEG picture large enough to stay a pattern."""
    picture = Picture(size, size, WHITE)
    light, dark = mix(p.shade, p.face, 0.35), mix(p.shade, p.line, 0.3)
    for y in range(size):
        for x in range(size):
            swell = math.sin(2 * math.pi * (4 * y / size + 0.12 * math.sin(2 * math.pi * 2 * x / size)
                                            + 0.05 * math.sin(2 * math.pi * 3 * (x + y) / size)))
            picture[x, y] = mix(dark, light, 0.5 + 0.5 * swell)
    return picture


def title_ground(p, active, size=300, band=30):
    """The ground of a title: the title's shading over the height of a caption, with faint swells
    drifting across it while the window is active; a JPEG picture large enough to stay a pattern."""
    picture = Picture(size, size, WHITE)
    for y in range(size):
        shade = mix(p.title1, p.title2, y / (band - 1))
        for x in range(size):
            swell = math.sin(2 * math.pi * (x / size * 3 + 0.2 * math.sin(2 * math.pi * y / band)))
            picture[x, y] = mix(shade, p.face if active else shade, 0.12 * (0.5 + 0.5 * swell))
    return picture


def glyph(width, height, draw, inks, states=1):
    """A small symbol in state images side by side, one ink each; the key colour shows what lies
    behind."""
    inks = inks if isinstance(inks, list) else [inks]
    picture = Picture(width * states, height, MASK_COLOUR)
    for index in range(states):
        shade = inks[min(index, len(inks) - 1)]
        for y in range(height):
            for x in range(width):
                if draw(x, y):
                    picture[index * width + x, y] = shade
    return picture


QUESTION_MARK = """
.###.
#...#
....#
...#.
..#..
..#..
.....
..#..
"""


def pattern_glyph(text, size):
    """A symbol drawn as a pixel pattern, in the middle of a square of that size."""
    rows = text.strip().splitlines()
    left, top = (size - len(rows[0])) // 2, (size - len(rows)) // 2
    return lambda x, y: (0 <= y - top < len(rows) and 0 <= x - left < len(rows[0])
                         and rows[y - top][x - left] == "#")


def title_symbols(size):
    middle, low, high = size // 2, 3, size - 4
    return {
        "BICONMIN": lambda x, y: low <= x <= high and y in (high, high - 1),
        "BICONMAX": lambda x, y: low <= x <= high and low <= y <= high
        and (x in (low, high) or y in (low, low + 1, high)),
        "BICONNORM": lambda x, y: (low + 2 <= x <= high and low <= y <= high - 2
                                   and (x in (low + 2, high) or y in (low, high - 2)))
        or (low <= x <= high - 2 and low + 2 <= y <= high
            and (x in (low, high - 2) or y in (low + 2, high))),
        "BICONCLOSE": lambda x, y: low <= x <= high and low <= y <= high
        and (abs(x - y) <= 0 or abs(x + y - size + 1) <= 0),
        "BICONHELP": pattern_glyph(QUESTION_MARK, size),
    }


def arrow(size, direction):
    def draw(x, y):
        u, v = {"UP": (x, y), "DOWN": (x, size - 1 - y), "LEFT": (y, x), "RIGHT": (y, size - 1 - x)}[direction]
        top = size // 2 - 2
        return top <= v <= top + 3 and abs(u - (size - 1) / 2) <= v - top + 0.5
    return draw


def segment_distance(point, start, end):
    (px, py), (ax, ay), (bx, by) = point, start, end
    length = (bx - ax) ** 2 + (by - ay) ** 2
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length))
    return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay))


def check_states(size, palette, round_box):
    """Unchecked, checked and greyed boxes (or radio buttons), with the parent's ground around."""
    states = []
    for mark in ("none", "check", "grey"):
        picture = Picture(size * 2, size, MASK_COLOUR)
        for state in range(2):
            for y in range(size):
                for x in range(size):
                    if round_box:
                        distance = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
                        inside, edge = distance < size / 2 - 0.5, distance > size / 2 - 1.7
                    else:
                        inside = 0 <= x < size and 0 <= y < size
                        edge = x in (0, size - 1) or y in (0, size - 1)
                    if not inside:
                        continue
                    line = palette.accent if state else palette.line
                    pixel = line if edge else palette.field
                    if mark == "check" and not edge:
                        if round_box:
                            near = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) < size / 4
                        else:
                            near = min(segment_distance((x, y), (3, size / 2), (size / 2 - 1, size - 4)),
                                       segment_distance((x, y), (size / 2 - 1, size - 4), (size - 4, 3))) < 0.9
                        if near:
                            pixel = palette.accent
                    if mark == "grey" and not edge and 3 <= x < size - 3 and 3 <= y < size - 3:
                        pixel = palette.muted
                    picture[state * size + x, y] = pixel
        states.append(picture)
    return states


def button_states(p):
    """Normal, hot and pressed: the top and bottom of the fill, and the edge."""
    return [(p.face, p.ground, p.line), (p.field, p.hot, p.accent), (p.pressed, p.hot, p.accent_dark)]


def skin(p, description):
    sheet = Sheet()
    options = [
        "[GLOBALINFO]", "VERSION=7.0", "AUTHOR=Trovana", f"DESCRIPTION={description}",
        f"COLOR={tcolour(p.ground)}", f"FONTCOLOR={tcolour(p.ink)}", "MASTERBITMAP=MASTER.BMP",
        "BISPACE=1", "BIVALIGN=0", "BIRIGHT=4", "BILEFT=6", f"BORDERCOLOR={tcolour(p.line)}",
        f"SHADOW1COLOR={tcolour(p.shade)}", "SHADOW1OFFSET=2", "SHADOW1BLUR=4",
        "SHADOW1TRANSPARENCY=60",
    ]

    def rect(picture):
        return "{},{},{},{}".format(*sheet.place(picture))

    def fixed(kind, picture, *fields):
        left, top, right, bottom = sheet.place(picture)
        return kind + " ".join(f"{n:04d}" for n in (left, top, right, bottom)) + " " + " ".join(fields)

    states = [p.ink, p.accent, p.accent_dark]
    for name, draw in title_symbols(18).items():
        options.append(f"{name}=" + fixed("@", glyph(18, 18, draw, states, 3), "3", "0"))
    for name, draw in title_symbols(14).items():
        options.append(f"S{name[1:]}=" + fixed("@", glyph(14, 14, draw, states, 3), "3", "0"))
    options.append("CHECK=" + fixed("@", glyph(12, 12, lambda x, y: min(
        segment_distance((x, y), (2, 6), (5, 9)), segment_distance((x, y), (5, 9), (10, 2))) < 0.9,
        states, 2), "2", "0"))
    options.append(f"TITLEBUTTON=#({rect(framed_states(21, 18, button_states(p), 3))})(3,1,4,1)")
    options.append("GRIPIMAGE=" + fixed("@", glyph(
        12, 12, lambda x, y: (x + y) % 4 == 0 and x + y >= 11 and x % 2 == 0, p.muted), "1", "0"))
    for prefix, round_box in (("BOX", False), ("RADIO", True), ("SMALL", False)):
        size = 11 if prefix == "SMALL" else 14
        for mark, picture in zip(("UNCHECKED", "CHECKED", "GRAYED"), check_states(size, p, round_box)):
            options.append(f"{prefix}{mark}=" + fixed("@", picture, "2", "0"))

    def texture(picture, mode=1):
        left, top, right, bottom = sheet.place(picture)
        return "~" + " ".join(f"{n:04d}" for n in (left, top, right, bottom)) + f" {mode:02d} 0"

    def textured(normal, hot):
        return ["IMAGEPERCENT=100", "HOTIMAGEPERCENT=100", f"PATTERN={texture(normal)}",
                f"HOTPATTERN={texture(hot)}"]

    def section(name, fill, font=p.ink, hot=None, parent=None, gradient=None, border=None, extra=()):
        options.append(f"[{name}]")
        if parent:
            options.append(f"PARENTCLASS={parent}")
        options.append(f"COLOR={tcolour(fill)}")
        options.append(f"FONTCOLOR={tcolour(font)}")
        options.append(f"HOTCOLOR={tcolour(hot or fill)}")
        options.append(f"HOTFONTCOLOR={tcolour(font)}")
        if gradient:
            options.append("GRADIENTPERCENT=100")
            options.append("GRADIENTDATA=" + gradient)
            options.append("HOTGRADIENTPERCENT=100")
            options.append("HOTGRADIENTDATA=" + gradient)
        if border:
            picture, count, width = border
            options.append(f"BORDERSMASK=#({rect(picture)})({count},1,{width},1)")
        options.extend(extra)

    def vertical(top, bottom):
        return f"{tcolour(top)};{tcolour(bottom)};100;0;0"

    control_states = button_states(p)
    field_states = [(p.field, p.field, p.line), (p.field, p.field, p.accent),
                    (p.field, p.field, p.accent_dark)]
    section("FORM", p.ground, border=(framed_states(24, 24, [(p.ground, p.ground, p.line)] * 2, 2), 2, 4),
            extra=["SHOWFOCUS=TRUE"])
    section("FORMTITLE", p.title1, border=(title_edges(24, 24, [p.line, p.line]), 2, 4),
            extra=[f"IMGTOPLEFT={fixed('@', fading_bar(160, 3, [(p.line, 0.8), (p.accent, 1.0)], False), '2', '1')}",
                   f"IMGTOPRIGHT={fixed('@', fading_bar(160, 3, [(p.line, 0.8), (p.accent, 1.0)], True), '2', '1')}",
                   "IMAGEPERCENT=100", "HOTIMAGEPERCENT=100", "PATTERN=TITLE.JPG",
                   "HOTPATTERN=ACTIVETITLE.JPG"])
    section("MENULINE", p.ground)
    section("MDIAREA", p.shade, extra=["IMAGEPERCENT=100", "PATTERN=MDIAREA.JPG"])
    # For the frames of multiple-document forms. A form of one plain colour fills its MDI client
    # window with that colour; the waters make this one more, so the client shows MDIAREA.
    section("MDIFORM", p.ground, parent="FORM", extra=["IMAGEPERCENT=100", "PATTERN=MDIAREA.JPG"])
    section("BUTTON", p.face, hot=p.hot, gradient=vertical(p.face, p.ground),
            border=(framed_states(24, 22, control_states), 3, 4),
            extra=["FADINGENABLED=TRUE", "FADINGITERATIONS=5", "SHOWFOCUS=TRUE"])
    section("SPEEDBUTTON", p.face, hot=p.hot, parent="BUTTON")
    section("TOOLBUTTON", p.ground, hot=p.hot, parent="BUTTON")
    section("EDIT", p.field, border=(framed_states(16, 16, field_states, 2), 3, 3))
    section("COMBOBOX", p.field, parent="EDIT",
            extra=["GLYPHMASK=" + fixed("@", glyph(9, 9, arrow(9, "DOWN"), [p.muted, p.accent, p.accent_dark], 3), "3", "0")])
    section("COMBOBTN", p.face, hot=p.hot, border=(framed_states(16, 18, control_states, 2), 3, 3),
            extra=textured(strip(8, 18, p.face, p.ground, False), strip(8, 18, p.field, p.hot, False)))
    section("PANEL", p.ground, border=(framed_states(12, 12, [(p.ground, p.ground, p.line)] * 3, 2), 3, 2))
    section("GROUPBOX", p.ground, parent="PANEL")
    section("CHECKBOX", p.ground, hot=p.ground)
    section("PAGECONTROL", p.face, border=(framed_states(16, 16, [(p.face, p.face, p.line)] * 3, 1), 3, 3))
    for side in ("TOP", "BOTTOM", "LEFT", "RIGHT"):
        section(f"TAB{side}", p.ground, hot=p.hot, border=(framed_states(20, 20, control_states, 3), 3, 4))
    for side, direction in (("TOP", "UP"), ("BOTTOM", "DOWN"), ("LEFT", "LEFT"), ("RIGHT", "RIGHT")):
        section(f"SCROLLBTN{side}", p.ground, hot=p.hot,
                border=(framed_states(16, 16, control_states, 2), 3, 3),
                extra=["GLYPHMASK=" + fixed("@", glyph(9, 9, arrow(9, direction), [p.muted, p.accent, p.accent_dark], 3), "3", "0"),
                       *textured(strip(8, 16, p.face, p.ground, side in ("LEFT", "RIGHT")),
                                 strip(8, 16, p.field, p.hot, side in ("LEFT", "RIGHT")))])
    for axis in ("H", "V"):
        across = axis == "V"
        # Three short ridges in the middle of the thumb, along the bar's length.
        ridges = glyph(9, 9, (lambda x, y: x in (2, 4, 6) and 1 <= y <= 7) if axis == "H"
                       else (lambda x, y: y in (2, 4, 6) and 1 <= x <= 7),
                       [p.muted, p.field, p.field], 3)
        section(f"SCROLLSLIDER{axis}", p.shade, hot=p.line,
                border=(framed_states(16, 16, [(p.shade, p.shade, p.line), (p.line, p.line, p.muted),
                                               (p.muted, p.muted, p.accent_dark)], 4), 3, 4),
                extra=["GLYPHMASK=" + fixed("@", ridges, "3", "0"),
                       *textured(strip(8, 16, mix(p.shade, p.face, 0.3), p.shade, across),
                                 strip(8, 16, mix(p.line, p.shade, 0.4), p.line, across))])
        for number in ("1", "2"):
            # The track: a faint hollow, darker at the edge the light comes from.
            section(f"SCROLLBAR{number}{axis}", p.face,
                    border=(framed_states(12, 12, [(p.face, p.face, mix(p.face, p.line, 0.5))] * 3, 0), 3, 1),
                    extra=textured(strip(8, 16, mix(p.face, p.shade, 0.6), p.face, across),
                                   strip(8, 16, mix(p.face, p.shade, 0.8), p.face, across)))
    title_strip = framed_states(12, 12, [(p.title1, p.title2, p.title2)] * 3, 1)
    section("DIALOG", p.ground, parent="FORM",
            border=(framed_states(24, 24, [(p.ground, p.ground, p.line)] * 2, 2), 2, 4),
            extra=[f"TITLEBAR=#({rect(title_strip)})(3,1,2,1)"])
    options.insert(options.index("[FORMTITLE]"), f"TITLEBAR=#({rect(title_strip)})(3,1,2,1)")
    section("MAINMENU", p.field, border=(framed_states(12, 12, [(p.field, p.field, p.line)] * 3, 1), 3, 2))
    # At rest an item shows the popup or menu line behind it.
    section("MENUITEM", p.field, hot=p.hot, border=(framed_states(12, 12, [
        None, (p.hot, p.hot, p.accent), (p.pressed, p.pressed, p.accent_dark)], 2), 3, 3),
        extra=["TRANSPARENCY=100", "HOTTRANSPARENCY=0"])
    section("ICOLINE", p.ground)
    section("EXTRALINE", p.accent, font=p.field, gradient=vertical(p.accent, p.accent_dark),
            extra=[f"TCRIGHT={tcolour(p.accent_dark)}", f"TCBOTTOM={tcolour(p.accent_dark)}"])
    section("DIVIDER", p.line, border=(framed_states(6, 6, [(p.line, p.line, p.line)] * 3, 0), 3, 2))
    section("DIVIDERV", p.line, border=(framed_states(6, 6, [(p.line, p.line, p.line)] * 3, 0), 3, 2))
    section("PANEL_LOW", p.shade, parent="PANEL",
            border=(framed_states(12, 12, [(p.shade, p.shade, p.line)] * 3, 2), 3, 2))
    section("UPDOWNBTN", p.face, hot=p.hot, parent="BUTTON",
            border=(framed_states(12, 12, control_states, 1), 3, 2))
    section("SPEEDBUTTON_SMALL", p.face, hot=p.hot, parent="SPEEDBUTTON")
    for side in ("LEFT", "RIGHT", "BOTTOM"):
        section(f"PAGECONTROL{side}", p.face, parent="PAGECONTROL")
    section("TABSHEET", p.face)
    section("COLHEADER", p.face, hot=p.hot, gradient=vertical(p.face, p.ground),
            border=(framed_states(12, 12, [(p.face, p.ground, p.line), (p.hot, p.hot, p.accent),
                                           (p.pressed, p.pressed, p.accent_dark)], 0), 3, 2))
    section("WEBBUTTON", p.ground, font=p.accent, hot=p.ground)
    section("RADIOBUTTON", p.ground, parent="CHECKBOX")
    section("TRACKBAR", p.ground)
    section("SPLITTER", p.ground)
    section("DRAGBAR", p.title2)
    section("BARTITLE", p.title1, gradient=vertical(p.title1, p.title2))
    section("BAR", p.ground, parent="TOOLBAR")
    section("GAUGE", p.field, gradient=vertical(p.accent, p.accent_dark),
            border=(framed_states(12, 12, [(p.field, p.field, p.line)] * 3, 2), 3, 2))
    section("STATUSBAR", p.ground, gradient=vertical(p.ground, p.face),
            extra=[f"STATUSPANELMASK=#({rect(framed_states(12, 12, [(p.face, p.ground, p.line)] * 3, 1))})(3,1,2,1)"])
    section("TOOLBAR", p.ground)
    section("ALPHAEDIT", p.field, parent="EDIT")

    master = sheet.picture()
    pictures = {"MdiArea.jpg": harbour_waters(p), "Title.jpg": title_ground(p, False),
                "ActiveTitle.jpg": title_ground(p, True)}
    return "\r\n".join(options) + "\r\n", master.bmp(), pictures


def packed(entries):
    data = b"VMzf" + struct.pack("<i", len(entries))
    for name, content in entries:
        encoded = name.encode("ascii")
        data += struct.pack("<i", len(encoded)) + encoded + struct.pack("<i", len(content))
        data += zlib.compress(content, 9)
    return data


def main(folder):
    skins = {"Harbour": (HARBOUR, "Quiet light blue-grey"), "Dusk": (DUSK, "Quiet dark slate")}
    for name, (palette, description) in skins.items():
        options, master, pictures = skin(palette, description)
        Path(folder, f"{name}.vmz").write_bytes(packed([
            ("Options.dat", options.encode("ascii")), ("Master.bmp", master),
            *((file, jpeg_file(picture, 95)) for file, picture in pictures.items())]))


if __name__ == "__main__":
    main(sys.argv[1])

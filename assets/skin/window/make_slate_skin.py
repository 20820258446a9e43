"""Draws the "Slate" window skin and packs it into an archive, with the menu glyphs of the skinned
system menu.

Every picture is drawn here from a few colours; the description follows the pictures. Pictures keep
their state frames side by side, except the window's top and bottom borders and the menu bar,
which keep them one above the other. Magenta is the transparent colour.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "scripts"))

import skin_archive  # noqa: E402
from pictures import Picture, colour  # noqa: E402

KEY = colour("FF00FF")
WHITE = colour("FFFFFF")
INK = colour("1F2933")
FACE = colour("E7EAEE")
FACE_LIGHT = colour("F4F6F8")
FACE_DARK = colour("D5DAE1")
LINE = colour("A3ACB8")
LINE_DARK = colour("6F7A88")
MUTED = colour("98A1AD")
ACCENT = colour("4C7DB5")
ACCENT_LIGHT = colour("D6E4F3")
ACCENT_DARK = colour("2F5A88")
DANGER = colour("C45A55")

# The caption's gradient, active and inactive, from top to bottom; the frame around the window
# takes the last colour of it.
CAPTION = {True: (colour("48698F"), colour("34506F")), False: (colour("A4AEBB"), colour("8F9AA8"))}
OUTLINE = {True: colour("22364D"), False: colour("6E7886")}

CAPTION_HEIGHT = 28
BORDER = 5
CORNER = 5


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def blank(width, height, fill=KEY):
    return Picture(width, height, fill)


def fill(picture, left, top, right, bottom, paint):
    for y in range(max(top, 0), min(bottom, picture.height)):
        for x in range(max(left, 0), min(right, picture.width)):
            picture[x, y] = paint


def frame_rect(picture, left, top, right, bottom, paint):
    fill(picture, left, top, right, top + 1, paint)
    fill(picture, left, bottom - 1, right, bottom, paint)
    fill(picture, left, top, left + 1, bottom, paint)
    fill(picture, right - 1, top, right, bottom, paint)


def cut_corners(picture, left, top, right, bottom, radius):
    """Keys out what lies outside a rounded rectangle, and rounds its outline with it."""
    for corner_x, corner_y, step_x, step_y in (
        (left, top, 1, 1),
        (right - 1, top, -1, 1),
        (left, bottom - 1, 1, -1),
        (right - 1, bottom - 1, -1, -1),
    ):
        for dy in range(radius):
            for dx in range(radius):
                distance = ((radius - dx - 0.5) ** 2 + (radius - dy - 0.5) ** 2) ** 0.5
                if distance > radius:
                    picture[corner_x + step_x * dx, corner_y + step_y * dy] = KEY


def rounded_box(width, height, face, outline, radius=3, shine=None):
    picture = blank(width, height, face)
    if shine:
        for y in range(height // 2):
            fill(picture, 0, y, width, y + 1, mix(shine, face, y / max(height // 2, 1)))
    frame_rect(picture, 0, 0, width, height, outline)
    for x, y in ((1, 1), (width - 2, 1), (1, height - 2), (width - 2, height - 2)):
        picture[x, y] = mix(outline, face, 0.5)
    cut_corners(picture, 0, 0, width, height, radius - 1)
    return picture


def glyph(picture, left, top, rows, paint):
    for y, row in enumerate(rows):
        for x, character in enumerate(row):
            if character == "#":
                picture[left + x, top + y] = paint


def centre_glyph(picture, rows, paint, shift=(0, 0)):
    left = (picture.width - len(rows[0])) // 2 + shift[0]
    top = (picture.height - len(rows)) // 2 + shift[1]
    glyph(picture, left, top, rows, paint)


def side_by_side(*pictures):
    width = sum(p.width for p in pictures)
    strip, left = blank(width, pictures[0].height), 0
    for picture in pictures:
        for y in range(picture.height):
            strip.rows[y][left : left + picture.width] = picture.rows[y]
        left += picture.width
    return strip


def one_above_other(*pictures):
    strip = blank(pictures[0].width, sum(p.height for p in pictures))
    strip.rows = [list(row) for picture in pictures for row in picture.rows]
    return strip


def turned(picture):
    """A quarter turn clockwise, for the vertical twins of horizontal parts."""
    result = blank(picture.height, picture.width)
    for y in range(picture.height):
        for x in range(picture.width):
            result[picture.height - 1 - y, x] = picture[x, y]
    return result


# The window frame ---------------------------------------------------------------------------------


def caption_colour(active, y):
    top, bottom = CAPTION[active]
    if y == 0:
        return OUTLINE[active]
    if y == 1:
        return mix(top, WHITE, 0.18)
    return mix(top, bottom, (y - 2) / (CAPTION_HEIGHT - 3))


def frame_colour(active, x):
    """Across a side border, from the outside in."""
    if x == 0:
        return OUTLINE[active]
    if x == BORDER - 1:
        return mix(OUTLINE[active], CAPTION[active][1], 0.45)
    return CAPTION[active][1] if x > 1 else mix(CAPTION[active][1], WHITE, 0.12)


def side(active, mirrored):
    height = CAPTION_HEIGHT + 12 + BORDER
    picture = blank(BORDER, height)
    for y in range(height):
        for x in range(BORDER):
            inward = BORDER - 1 - x if mirrored else x
            if y < CAPTION_HEIGHT:
                paint = caption_colour(active, y) if inward else OUTLINE[active]
            elif y >= height - BORDER:
                paint = frame_colour(active, min(inward, height - 1 - y))
            else:
                paint = frame_colour(active, inward)
            picture[x, y] = paint
    for dy in range(CORNER):
        for dx in range(CORNER):
            if ((CORNER - dx - 0.5) ** 2 + (CORNER - dy - 0.5) ** 2) ** 0.5 > CORNER:
                picture[BORDER - 1 - dx if mirrored else dx, dy] = KEY
            elif ((CORNER - dx - 0.5) ** 2 + (CORNER - dy - 0.5) ** 2) ** 0.5 > CORNER - 1:
                picture[BORDER - 1 - dx if mirrored else dx, dy] = OUTLINE[active]
    return picture


def top(active):
    picture = blank(64, CAPTION_HEIGHT)
    for y in range(CAPTION_HEIGHT):
        fill(picture, 0, y, 64, y + 1, caption_colour(active, y))
    return picture


def bottom(active):
    picture = blank(32, BORDER)
    for y in range(BORDER):
        paint = OUTLINE[active] if y == BORDER - 1 else frame_colour(active, BORDER - 1 - y)
        fill(picture, 0, y, 32, y + 1, paint)
    return picture


# The caption buttons: normal, pressed, hot, and inactive or disabled ------------------------------

BUTTON_SIZE = (22, 18)
GLYPHS = {
    "close": [
        "##....##",
        "###..###",
        ".######.",
        "..####..",
        "..####..",
        ".######.",
        "###..###",
        "##....##",
    ],
    "max": [
        "#########",
        "#########",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#########",
    ],
    "restore": [
        "..#######",
        "..#######",
        "..#.....#",
        "#######.#",
        "#######.#",
        "#.....###",
        "#.....#..",
        "#######..",
    ],
    "min": [
        "........",
        "........",
        "........",
        "........",
        "........",
        "........",
        "########",
        "########",
    ],
    "help": [
        "..####..",
        ".##..##.",
        ".....##.",
        "....##..",
        "...##...",
        "...##...",
        "........",
        "...##...",
    ],
}


def caption_button(name, hot_face):
    frames = []
    for state in ("normal", "pressed", "hot", "inactive"):
        if state == "normal" or state == "inactive":
            picture = blank(*BUTTON_SIZE)
        elif state == "hot":
            picture = rounded_box(*BUTTON_SIZE, hot_face, mix(hot_face, OUTLINE[True], 0.35))
        else:
            pressed = mix(hot_face, OUTLINE[True], 0.45)
            picture = rounded_box(*BUTTON_SIZE, pressed, OUTLINE[True])
        paint = mix(CAPTION[False][0], WHITE, 0.55) if state == "inactive" else WHITE
        centre_glyph(picture, GLYPHS[name], paint, (0, 1) if state == "pressed" else (0, 0))
        frames.append(picture)
    return side_by_side(*frames)


HOT_CAPTION = mix(CAPTION[True][0], WHITE, 0.22)


def mdi_controls():
    """Minimize, restore and close of a maximized child, four frames each, for the menu bar."""
    buttons = []
    for name in ("min", "restore", "close"):
        frames = []
        for state in ("normal", "pressed", "disabled", "hot"):
            face = {"normal": FACE, "pressed": FACE_DARK, "disabled": FACE, "hot": ACCENT_LIGHT}
            outline = LINE if state != "disabled" else FACE_DARK
            picture = rounded_box(16, 14, face[state], outline)
            paint = MUTED if state == "disabled" else INK
            centre_glyph(picture, [row[:8] for row in GLYPHS[name]][1:], paint)
            frames.append(picture)
        buttons.extend(frames)
    return side_by_side(*buttons)


# Menus ---------------------------------------------------------------------------------------------


def menu_bar(active):
    picture = blank(24, 20, FACE)
    fill(picture, 0, 0, 24, 1, FACE_LIGHT if active else FACE)
    fill(picture, 0, 19, 24, 20, FACE_DARK)
    return picture


def menu_items():
    """Normal, separator, disabled, selected and selected-disabled."""
    width, height = 40, 20
    normal = blank(width, height)
    separator = blank(width, height)
    fill(separator, 2, height - 4, width - 2, height - 3, LINE)
    fill(separator, 2, height - 3, width - 2, height - 2, WHITE)
    disabled = blank(width, height)
    selected = rounded_box(width, height, ACCENT_LIGHT, mix(ACCENT, WHITE, 0.35))
    selected_disabled = rounded_box(width, height, FACE_LIGHT, LINE)
    return side_by_side(normal, separator, disabled, selected, selected_disabled)


def menu_background():
    picture = blank(40, 40, WHITE)
    frame_rect(picture, 0, 0, 40, 40, LINE_DARK)
    frame_rect(picture, 1, 1, 39, 39, FACE_LIGHT)
    frame_rect(picture, 2, 2, 38, 38, WHITE)
    return picture


def system_menu_glyphs():
    """Restore, maximize, minimize and close, in 16-pixel cells on white, which is their mask."""
    cells = []
    for name in ("restore", "max", "min", "close"):
        cell = blank(16, 16, WHITE)
        centre_glyph(cell, GLYPHS[name], INK)
        cells.append(cell)
    return side_by_side(*cells)


# Buttons and check marks: normal, pressed, disabled, hot, focused -----------------------------------


def push_buttons():
    size = (24, 22)
    return side_by_side(
        rounded_box(*size, FACE_LIGHT, LINE, shine=WHITE),
        rounded_box(*size, FACE_DARK, LINE_DARK),
        rounded_box(*size, FACE, FACE_DARK),
        rounded_box(*size, ACCENT_LIGHT, ACCENT, shine=WHITE),
        framed_focus(rounded_box(*size, FACE_LIGHT, ACCENT, shine=WHITE)),
    )


def framed_focus(picture):
    frame_rect(picture, 1, 1, picture.width - 1, picture.height - 1, mix(ACCENT, WHITE, 0.55))
    cut_corners(picture, 0, 0, picture.width, picture.height, 2)
    return picture


CHECK = ["......#", ".....##", "#...##.", "##.##..", ".###...", "..#...."]
DOT = [".###.", "#####", "#####", "#####", ".###."]


def disc(size, face, outline):
    """A circle with a one-pixel outline, its edge pixels mixed with what lies behind."""
    picture, centre, radius = blank(size, size), (size - 1) / 2, size / 2
    for y in range(size):
        for x in range(size):
            distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if distance <= radius - 1.5:
                picture[x, y] = face
            elif distance <= radius - 0.3:
                picture[x, y] = outline
    return picture


def mark(kind, checked, enabled):
    face, outline = (WHITE, LINE_DARK) if enabled else (FACE, LINE)
    box = rounded_box(13, 13, face, outline) if kind == "check" else disc(13, face, outline)
    if checked:
        paint = ACCENT_DARK if enabled else MUTED
        centre_glyph(box, CHECK if kind == "check" else DOT, paint)
    return box


def marks(kind):
    return side_by_side(*(mark(kind, checked, enabled)
                          for enabled in (True, False) for checked in (False, True)))


# Edits, combo boxes, group boxes, tabs, bars -------------------------------------------------------


def sunk_edges():
    """An edit's border: normal, focused, disabled, hot."""
    frames = []
    for outline, inside in ((LINE, WHITE), (ACCENT, WHITE), (FACE_DARK, FACE), (LINE_DARK, WHITE)):
        picture = blank(20, 21, inside)
        frame_rect(picture, 0, 0, 20, 21, outline)
        frames.append(picture)
    return side_by_side(*frames)


def combo_buttons():
    faces = (FACE_LIGHT, FACE_DARK, FACE, ACCENT_LIGHT)
    frames = []
    for face in faces:
        picture = blank(18, 21)
        fill(picture, 1, 1, 17, 20, face)
        fill(picture, 0, 1, 1, 20, LINE if face != FACE else FACE_DARK)
        frames.append(picture)
    return side_by_side(*frames)


ARROW_DOWN = ["#######", ".#####.", "..###..", "...#..."]
GRIP = ["......#", ".......", "....#.#", ".......", "..#.#.#", ".......", "#.#.#.#"]


def extra_images():
    frames = []
    for paint in (LINE_DARK, INK, MUTED, ACCENT_DARK):
        picture = blank(11, 11)
        centre_glyph(picture, ARROW_DOWN, paint)
        frames.append(picture)
    grip = blank(11, 11)
    glyph(grip, 3, 3, GRIP, LINE_DARK)
    frames.append(grip)
    return side_by_side(*frames)


def group_box_edges():
    frames = []
    for outline in (LINE, ACCENT):
        picture = blank(20, 20, FACE)
        frame_rect(picture, 0, 0, 20, 20, outline)
        frame_rect(picture, 1, 1, 19, 19, FACE_LIGHT)
        cut_corners(picture, 0, 0, 20, 20, 2)
        frames.append(picture)
    return side_by_side(*frames)


def group_box_label():
    return rounded_box(30, 18, FACE_DARK, LINE)


def tabs():
    """Normal, selected, disabled, hot, focused; open at the bottom."""
    frames = []
    for face, outline in ((FACE, LINE), (WHITE, LINE_DARK), (FACE, FACE_DARK),
                          (ACCENT_LIGHT, LINE), (WHITE, ACCENT)):
        picture = rounded_box(40, 23, face, outline)
        fill(picture, 1, 21, 39, 23, face)
        fill(picture, 0, 22, 1, 23, outline)
        fill(picture, 39, 22, 40, 23, outline)
        frames.append(picture)
    return side_by_side(*frames)


def tab_pane():
    picture = blank(20, 20, WHITE)
    frame_rect(picture, 0, 0, 20, 20, LINE_DARK)
    return picture


def status_edges():
    lowered = blank(12, 12, FACE)
    fill(lowered, 0, 0, 12, 1, LINE)
    fill(lowered, 0, 0, 1, 12, LINE)
    fill(lowered, 0, 11, 12, 12, WHITE)
    fill(lowered, 11, 0, 12, 12, WHITE)
    raised = blank(12, 12, FACE)
    fill(raised, 0, 0, 12, 1, WHITE)
    fill(raised, 0, 0, 1, 12, WHITE)
    fill(raised, 0, 11, 12, 12, LINE)
    fill(raised, 11, 0, 12, 12, LINE)
    return side_by_side(lowered, raised, blank(12, 12, FACE))


def progress():
    empty = rounded_box(20, 16, FACE_LIGHT, LINE)
    full = rounded_box(20, 16, ACCENT, ACCENT_DARK, shine=mix(ACCENT, WHITE, 0.4))
    return side_by_side(empty, full)


def progress_chunk():
    picture = blank(8, 12, ACCENT)
    fill(picture, 6, 0, 8, 12, KEY)
    fill(picture, 0, 0, 6, 4, mix(ACCENT, WHITE, 0.3))
    return picture


def header_sections():
    """Normal, hot, pressed, disabled, sorted."""
    frames = []
    for face in (FACE_LIGHT, ACCENT_LIGHT, FACE_DARK, FACE, FACE_LIGHT):
        picture = blank(30, 20, face)
        fill(picture, 0, 19, 30, 20, LINE)
        fill(picture, 29, 3, 30, 17, LINE)
        frames.append(picture)
    return side_by_side(*frames)


def tool_buttons():
    size = (22, 22)
    return side_by_side(
        blank(*size),
        rounded_box(*size, FACE_DARK, LINE_DARK),
        blank(*size),
        rounded_box(*size, ACCENT_LIGHT, mix(ACCENT, WHITE, 0.3)),
        rounded_box(*size, FACE_LIGHT, ACCENT),
    )


# Scroll bars, track bars and up-down buttons --------------------------------------------------------

ARROW_LEFT = ["...#", "..##", ".###", "####", ".###", "..##", "...#"]
GRIP_LINES = ["#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"]


def turn_rows(rows):
    """The rows of a glyph turned a quarter clockwise."""
    return ["".join(row[x] for row in reversed(rows)) for x in range(len(rows[0]))]


def scroll_arrows():
    """Left, right, up and down arrows (normal, pressed, unused, hot), then the two thumb grips."""
    left = ARROW_LEFT
    right = [row[::-1] for row in left]
    up = turn_rows(left)
    down = turn_rows(right)
    frames = []
    for rows in (left, right, up, down):
        for face, paint in ((FACE, LINE_DARK), (FACE_DARK, INK), (FACE, MUTED),
                            (ACCENT_LIGHT, ACCENT_DARK)):
            picture = blank(17, 17, face)
            centre_glyph(picture, rows, paint)
            frames.append(picture)
    for rows in (GRIP_LINES, turn_rows(GRIP_LINES)):
        for paint in (LINE, LINE_DARK, ACCENT):
            picture = blank(17, 17)
            centre_glyph(picture, rows, paint)
            frames.append(picture)
    frames.append(blank(17, 17))
    return side_by_side(*frames)


def scroll_track():
    """Enabled, pressed, disabled, hot."""
    frames = []
    for face in (FACE, FACE_DARK, FACE_LIGHT, FACE):
        picture = blank(20, 17, face)
        fill(picture, 0, 0, 20, 1, FACE_DARK)
        fill(picture, 0, 16, 20, 17, FACE_DARK)
        frames.append(picture)
    return side_by_side(*frames)


def scroll_thumb():
    return side_by_side(rounded_box(20, 17, FACE_LIGHT, LINE),
                        rounded_box(20, 17, FACE_DARK, LINE_DARK),
                        rounded_box(20, 17, ACCENT_LIGHT, ACCENT))


def column_strip(strip, frames):
    """Turns each frame of a strip a quarter, keeping the frames side by side."""
    width = strip.width // frames
    pieces = []
    for index in range(frames):
        piece = blank(width, strip.height)
        for y in range(strip.height):
            piece.rows[y] = strip.rows[y][index * width : (index + 1) * width]
        pieces.append(turned(piece))
    return side_by_side(*pieces)


def track_thumb(pointing):
    """Normal, the one that is drawn, pressed, disabled, hot."""
    frames = []
    for face, outline in ((FACE_LIGHT, LINE), (WHITE, ACCENT), (FACE_DARK, LINE_DARK),
                          (FACE, FACE_DARK), (ACCENT_LIGHT, ACCENT)):
        picture = rounded_box(11, 19, face, outline)
        if pointing == "down":
            for step in range(5):
                fill(picture, 0, 14 + step, step + 1, 15 + step, KEY)
                fill(picture, 10 - step, 14 + step, 11, 15 + step, KEY)
                picture[step + 1, 14 + step] = outline
                picture[9 - step, 14 + step] = outline
            fill(picture, 1, 13, 10, 14, face)
        frames.append(picture)
    return side_by_side(*frames)


def track_channel(vertical):
    picture = blank(8, 8, FACE_DARK)
    frame_rect(picture, 0, 0, 8, 8, LINE)
    fill(picture, 1, 1, 7, 2, LINE_DARK)
    return turned(picture) if vertical else picture


def up_down(vertical):
    """The faces and, with the same layout, the arrows: first button 1-4, second 5-8."""
    faces, arrows = [], []
    up = turn_rows(ARROW_LEFT)
    first, second = (up, up[::-1]) if vertical else (ARROW_LEFT, [r[::-1] for r in ARROW_LEFT])
    size = (16, 11) if vertical else (11, 16)
    for rows in (first, second):
        for face, paint in ((FACE_LIGHT, INK), (FACE_DARK, INK), (FACE, MUTED),
                            (ACCENT_LIGHT, ACCENT_DARK)):
            faces.append(rounded_box(*size, face, LINE, radius=2))
            arrow = blank(*size)
            centre_glyph(arrow, rows, paint)
            arrows.append(arrow)
    return side_by_side(*faces), side_by_side(*arrows)


# The description ---------------------------------------------------------------------------------

DESCRIPTION = """\
; Slate: quiet grey controls under a slate-blue caption.
[TitlebarSkin]
SkinName=Slate

[Personality]
Top=top.bmp
TopTopHeight=8
TopBotHeight=8
TopFrame=2
TopStretch=1
TopTrans=0
Left=left.bmp
LeftTopHeight={caption}
LeftBotHeight={border}
LeftFrame=2
LeftStretch=1
LeftTrans=1
Right=right.bmp
RightTopHeight={caption}
RightBotHeight={border}
RightFrame=2
RightStretch=1
RightTrans=1
Bottom=bottom.bmp
BottomTopHeight=0
BottomBotHeight=0
BottomFrame=2
BottomStretch=1
BottomTrans=0
TextShift=28
TextShiftVert=7
TextRightClip=84
TextAlignment=0
ActiveTextR=255
ActiveTextG=255
ActiveTextB=255
InActiveTextR=234
InActiveTextG=237
InActiveTextB=241
menuBar=menu.bmp
TileMenu=1
TileLeftMenu=2
TileRightMenu=2

[Fonts]
FontHeight=14

[Colours]
WindowText=31 41 51
TitleTextActive=255 255 255
TitleTextNoActive=234 237 241
ButtonFace=231 234 238
ButtonText=31 41 51
ButtonHilight=255 255 255
Buttonlight=244 246 248
ButtonShadow=152 161 173
ButtonDkShadow=111 122 136
HilightText=31 41 51
Hilight=214 228 243
Menubar=231 234 238
MenuBarText=31 41 51
MenuText=31 41 51
Menu=255 255 255
Scrollbar=231 234 238

[Colour0]
color=76 125 181

[Customcolors]
Color0=76 125 181
Color1=47 90 136

[Button0]
; The window's icon.
Action=3
Align=0
Xcoord=9
Ycoord=6
Visibility=0

[Button1]
Action=0
Align=1
Xcoord=27
Ycoord=5
ButtonImage=close.bmp
Frame=4
Visibility=0

[Button2]
Action=1
Align=1
Xcoord=50
Ycoord=5
ButtonImage=max.bmp
Frame=4
Visibility=2
Visibility1=6

[Button3]
Action=1
Align=1
Xcoord=50
Ycoord=5
ButtonImage=restore.bmp
Frame=4
Visibility=1
Visibility1=6

[Button4]
Action=2
Align=1
Xcoord=73
Ycoord=5
ButtonImage=min.bmp
Frame=4
Visibility=6
Visibility1=6

[Button5]
Action=4
Align=1
Xcoord=50
Ycoord=5
ButtonImage=help.bmp
Frame=4
Visibility=10

[MDICONTROLS]
Image=mdi.bmp

[Buttons]
Bitmap=buttons.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1
Tile=0
CheckButton=check.bmp
RadioButton=radio.bmp
NormalColour2=31 41 51
MouseOverColour2=47 90 136
PressedColour2=31 41 51

[Progress]
Bitmap=progress.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1
Style=0

[Progress.Chunk]
Image=chunk.bmp
Frame=1
Trans=1

[GroupBoxEdge]
Image=groupboxedge.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1

[GroupBox]
Image=groupbox.bmp
LeftWidth=5
TopHeight=5
RightWidth=5
BottomHeight=5
Trans=1
BackgroundAlignment=0
BackgroundLeftShift=4
BackgroundRightShift=4
NormalColour2=31 41 51

[Tabs]
Image=tab.bmp
Border=tabbdr.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=3
Trans=1
Style=0
NormalColour2=31 41 51
MouseOverColour2=31 41 51

[Tab.Pane]
Image=tabpane.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2

[StatusBarEdges]
Image=status.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2
NormalColour2=31 41 51

[ToolBars]
Image=toolbar.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1

[ComboButton]
Image=combobutton.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2
Trans=1

[SunkEdge]
Image=combobox.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2

[ExtraImages]
Image=extraimages.bmp
Trans=1

[Headerbar]
Image=header.bmp
Frame=5
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3
NormalColour2=31 41 51

[MenuItem]
Image=mnuitems.bmp
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1

[MenuBackground]
Image=mnuframe.bmp
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3

[Scrollbar]
Image=arrows.bmp
Trans=1

[HorzScroll]
Image=hscroll.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2

[VertScroll]
Image=vscroll.bmp
LeftWidth=2
TopHeight=2
RightWidth=2
BottomHeight=2

[HorzScrollThumb]
Image=hscroll2.bmp
FrameCount=3
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1

[VertScrollThumb]
Image=vscroll2.bmp
FrameCount=3
LeftWidth=4
TopHeight=4
RightWidth=4
BottomHeight=4
Trans=1

[Trackbar.ThumbHorz]
Image=thumbh.bmp
Trans=1

[Trackbar.ThumbVert]
Image=thumbv.bmp
Trans=1

[Trackbar.ThumbLeft]
Image=thumbl.bmp
Trans=1

[Trackbar.ThumbRight]
Image=thumbr.bmp
Trans=1

[Trackbar.ThumbUp]
Image=thumbu.bmp
Trans=1

[Trackbar.ThumbDown]
Image=thumbd.bmp
Trans=1

[UpDown.Horz]
Image=updownh.bmp
GlyphImage=updownhglyphs.bmp
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3
Trans=1

[UpDown.Vert]
Image=updownv.bmp
GlyphImage=updownvglyphs.bmp
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3
Trans=1

[Track]
Image=track.bmp
Frame=1
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3

[TRACKVERT]
Image=trackvert.bmp
Frame=1
LeftWidth=3
TopHeight=3
RightWidth=3
BottomHeight=3
""".format(caption=CAPTION_HEIGHT, border=BORDER)


def members():
    """The archive's members, pictures first and the description last."""
    thumb_down = track_thumb("down")
    up_down_horz, up_down_horz_glyphs = up_down(False)
    up_down_vert, up_down_vert_glyphs = up_down(True)
    pictures = {
        "top.bmp": one_above_other(top(True), top(False)),
        "bottom.bmp": one_above_other(bottom(True), bottom(False)),
        "left.bmp": side_by_side(side(True, False), side(False, False)),
        "right.bmp": side_by_side(side(True, True), side(False, True)),
        "menu.bmp": one_above_other(menu_bar(True), menu_bar(False)),
        "close.bmp": caption_button("close", DANGER),
        "max.bmp": caption_button("max", HOT_CAPTION),
        "restore.bmp": caption_button("restore", HOT_CAPTION),
        "min.bmp": caption_button("min", HOT_CAPTION),
        "help.bmp": caption_button("help", HOT_CAPTION),
        "mdi.bmp": mdi_controls(),
        "buttons.bmp": push_buttons(),
        "check.bmp": marks("check"),
        "radio.bmp": marks("radio"),
        "progress.bmp": progress(),
        "chunk.bmp": progress_chunk(),
        "groupboxedge.bmp": group_box_edges(),
        "groupbox.bmp": group_box_label(),
        "tab.bmp": tabs(),
        "tabbdr.bmp": tab_pane(),
        "tabpane.bmp": tab_pane(),
        "status.bmp": status_edges(),
        "toolbar.bmp": tool_buttons(),
        "combobutton.bmp": combo_buttons(),
        "combobox.bmp": sunk_edges(),
        "extraimages.bmp": extra_images(),
        "header.bmp": header_sections(),
        "mnuitems.bmp": menu_items(),
        "mnuframe.bmp": menu_background(),
        "arrows.bmp": scroll_arrows(),
        "hscroll.bmp": scroll_track(),
        "vscroll.bmp": column_strip(scroll_track(), 4),
        "hscroll2.bmp": scroll_thumb(),
        "vscroll2.bmp": column_strip(scroll_thumb(), 3),
        "thumbh.bmp": track_thumb("none"),
        "thumbv.bmp": column_strip(track_thumb("none"), 5),
        "thumbd.bmp": thumb_down,
        "thumbu.bmp": column_strip(column_strip(thumb_down, 5), 5),
        "thumbr.bmp": column_strip(column_strip(column_strip(thumb_down, 5), 5), 5),
        "thumbl.bmp": column_strip(thumb_down, 5),
        "updownh.bmp": up_down_horz,
        "updownhglyphs.bmp": up_down_horz_glyphs,
        "updownv.bmp": up_down_vert,
        "updownvglyphs.bmp": up_down_vert_glyphs,
        "track.bmp": track_channel(False),
        "trackvert.bmp": track_channel(True),
    }
    files = {name: picture.bmp() for name, picture in pictures.items()}
    files["slate.ini"] = DESCRIPTION.replace("\n", "\r\n").encode("ascii")
    return files


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    (folder / "winskin_slate.skn").write_bytes(skin_archive.pack(members()))
    (folder / "ostrunemenu.bmp").write_bytes(system_menu_glyphs().bmp())

"""Makes the foundation's six cursors from a few shared shapes."""

import sys
from pathlib import Path

from pictures import Picture

SIZE = 32
PALETTE = "# = 000000\no = FFFFFF\n\n"

POINTER = """
#..........
##.........
#o#........
#oo#.......
#ooo#......
#oooo#.....
#ooooo#....
#oooooo#...
#ooooooo#..
#oooooooo#.
#ooooo#####
#oo#oo#....
#o#.#oo#...
##..#oo#...
#....#oo#..
.....#oo#..
......##...
"""

SHEET = """
#######...
#ooooo##..
#ooooo#o#.
#ooooo####
#oooooooo#
#oo####oo#
#oooooooo#
#oo####oo#
#oooooooo#
#oooooooo#
##########
"""

BAN = """
....#####....
..#########..
.###.....###.
.####.....##.
##.###.....##
##..###....##
##...###...##
##....###..##
##.....###.##
.##.....####.
.###.....###.
..#########..
....#####....
"""

CROSS = """
.#.........#.
###.......###
.###.....###.
..###...###..
...###.###...
....#####....
.....###.....
....#####....
...###.###...
..###...###..
.###.....###.
###.......###
.#.........#.
"""

SPLITTER = """
.......#.#.......
.......#.#.......
.......#.#.......
.......#.#.......
...#...#.#...#...
..##...#.#...##..
.###...#.#...###.
########.########
.###...#.#...###.
..##...#.#...##..
...#...#.#...#...
.......#.#.......
.......#.#.......
.......#.#.......
.......#.#.......
"""

WHITE = (255, 255, 255, 255)


def shape(rows):
    return Picture.from_map(PALETTE + rows.strip())


def transposed(rows):
    return "\n".join("".join(column) for column in zip(*rows.split()))


def ink(picture):
    return [(x, y) for y in range(picture.height) for x in range(picture.width) if picture[x, y][3]]


def cursor(hotspot, *placed_shapes):
    result = Picture(SIZE, SIZE)
    result.hotspot = hotspot
    for rows, left, top in placed_shapes:
        picture = shape(rows)
        points = ink(picture)
        if "o" not in rows:  # A plain black shape gets a white rim, to show on any ground.
            for x, y in points:
                for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                    result[left + x + dx, top + y + dy] = WHITE
        for x, y in points:
            result[left + x, top + y] = picture[x, y]
    return result


CURSORS = {
    "cx_dragcursor": cursor((0, 0), (POINTER, 0, 0), (SHEET, 11, 14)),
    "cx_multidragcursor": cursor((0, 0), (POINTER, 0, 0), (SHEET, 14, 17), (SHEET, 11, 14)),
    "cx_nodropcursor": cursor((0, 0), (POINTER, 0, 0), (BAN, 11, 14)),
    "cx_removecursor": cursor((15, 15), (CROSS, 9, 9)),
    "cx_horzsizecursor": cursor((15, 15), (SPLITTER, 7, 8)),
    "cx_vertsizecursor": cursor((15, 15), (transposed(SPLITTER), 8, 7)),
}

for name, picture in CURSORS.items():
    (Path(sys.argv[1]) / f"{name}.cur").write_bytes(picture.cur())

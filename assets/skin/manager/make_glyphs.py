"""Draws the skin manager's five glyph strips: three 16 x 16 states side by side (normal, hot,
pressed), each a small figure in a colour of its own."""

import sys
from pathlib import Path

from pictures import Picture, colour

STATES = [colour("5A6470"), colour("2F6FB5"), colour("1E3F66")]


def square(x, y):
    return 4 <= x <= 11 and 4 <= y <= 11


def ring(x, y):
    distance = (x - 7.5) ** 2 + (y - 7.5) ** 2
    return 9 <= distance <= 25


def down(x, y):
    return 5 <= y <= 10 and abs(x - 7.5) <= 10 - y


def diamond(x, y):
    return abs(x - 7.5) + abs(y - 7.5) <= 5


def cross(x, y):
    return 3 <= x <= 12 and 3 <= y <= 12 and (abs(x - y) <= 1 or abs(x + y - 15) <= 1)


GLYPHS = {"SF": square, "SR": ring, "SD": down, "SE": diamond, "SC": cross}


def strip(figure):
    picture = Picture(48, 16)
    for state, ink in enumerate(STATES):
        for y in range(16):
            for x in range(16):
                if figure(x, y):
                    picture[state * 16 + x, y] = ink
    return picture


def main(folder):
    for name, figure in GLYPHS.items():
        (Path(folder) / f"{name}.png").write_bytes(strip(figure).png())


if __name__ == "__main__":
    main(sys.argv[1])

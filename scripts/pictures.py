"""Pictures for the asset scripts: text pixel maps in; BMP, CUR, ICO and PNG files out.

A pixel map gives a colour to each character, then an empty line, then the rows:

    // A comment. "." is transparent unless it is given a colour.
    hotspot 1 0
    # = 000000
    o = FFFFFF80

    .#.
    #o#

Colours are RRGGBB or RRGGBBAA. Further blocks of rows are placed to the right, making a strip.
"""

import struct
import zlib

TRANSPARENT = (0, 0, 0, 0)
# What a transparent pixel becomes in a bitmap that has no alpha channel.
MASK_COLOUR = (255, 0, 255, 255)


def colour(text):
    """The (red, green, blue, alpha) of RRGGBB or RRGGBBAA."""
    if len(text) not in (6, 8):
        raise ValueError(f"{text} is not a colour")
    return tuple(bytes.fromhex(text.ljust(8, "F")))


def png_file(width, rows, depth=8, colour_type=6, chunks=()):
    """A PNG file of rows of packed samples; `chunks` are (type, data) to stand before them."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, len(rows), depth, colour_type, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    every = [(b"IHDR", header), *chunks, (b"IDAT", pixels), (b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunk(*entry) for entry in every)


class Picture:
    """Rows of (red, green, blue, alpha), not premultiplied; picture[x, y] is a pixel."""

    def __init__(self, width, height, fill=TRANSPARENT):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]
        self.hotspot = (0, 0)

    def __getitem__(self, point):
        return self.rows[point[1]][point[0]]

    def __setitem__(self, point, pixel):
        self.rows[point[1]][point[0]] = pixel

    @classmethod
    def from_map(cls, text):
        lines = [line.strip() for line in text.splitlines() if not line.strip().startswith("// ")]
        header, *blocks = "\n".join(lines).strip().split("\n\n")
        palette, hotspot = {".": TRANSPARENT}, (0, 0)
        for line in header.splitlines():
            match line.split():
                case ["hotspot", x, y]:
                    hotspot = (int(x), int(y))
                case [character, "=", value] if len(character) == 1:
                    palette[character] = colour(value)
                case _:
                    raise ValueError(f"expected a colour or the hot spot: {line}")
        blocks = [block.split() for block in blocks]
        if not blocks or any(len(set(map(len, b))) != 1 or len(b) != len(blocks[0]) for b in blocks):
            raise ValueError("the rows of a block need one length, and the blocks one height")
        rows = ["".join(parts) for parts in zip(*blocks)]
        if unknown := set("".join(rows)) - set(palette):
            raise ValueError(f"no colour for {' '.join(sorted(unknown))}")
        picture = cls(len(rows[0]), len(rows))
        picture.rows = [[palette[character] for character in row] for row in rows]
        picture.hotspot = hotspot
        return picture

    def png(self):
        return png_file(self.width, [b"".join(map(bytes, row)) for row in self.rows])

    def bmp(self):
        """24 bits with fuchsia for transparent; 32 bits if any pixel is partly transparent."""
        if any(0 < pixel[3] < 255 for row in self.rows for pixel in row):
            bits, pixels = 32, self._scan_lines(_bgra)
        else:
            bits, pixels = 24, self._scan_lines(lambda p: _bgra(p if p[3] else MASK_COLOUR)[:3])
        header = self._info_header(self.height, bits)
        offset = 14 + len(header)
        return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + pixels

    def cur(self):
        return self._icon_file(2, *self.hotspot)

    def ico(self):
        return self._icon_file(1, 1, 32)

    def _icon_file(self, kind, first, second):
        image = self._info_header(2 * self.height, 32) + self._scan_lines(_bgra) + self._mask()
        size = (self.width % 256, self.height % 256)
        entry = struct.pack("<BBBBHHII", *size, 0, 0, first, second, len(image), 22)
        return struct.pack("<HHH", 0, kind, 1) + entry + image

    def _info_header(self, height, bits):
        return struct.pack("<IiiHH24x", 40, self.width, height, 1, bits)

    def _scan_lines(self, encode):
        return b"".join(_padded(b"".join(map(encode, row))) for row in reversed(self.rows))

    def _mask(self):
        size = (self.width + 7) // 8
        lines = ("".join("0" if pixel[3] else "1" for pixel in row) for row in reversed(self.rows))
        return b"".join(_padded(int(l.ljust(8 * size, "1"), 2).to_bytes(size, "big")) for l in lines)


def _bgra(pixel):
    return bytes((pixel[2], pixel[1], pixel[0], pixel[3]))


def _padded(line):
    return line + bytes(-len(line) % 4)

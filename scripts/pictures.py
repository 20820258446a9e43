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


# Baseline JPEG: the example tables of luminance and chrominance, in zig-zag order once built.
_ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34,
           27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44,
           51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63]
_LUMA_STEPS = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40,
               57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35,
               55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112,
               100, 103, 99]
_CHROMA_STEPS = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99,
                 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
# Huffman tables as (count of codes of each length 1-16, symbols).
_DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
_DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
_AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25"
    "262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a83"
    "8485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3"
    "d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
_AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718"
    "191a262728292a35363738393a434445464748494a535455565758595a636465666768696a737475767778797a"
    "82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9ca"
    "d2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def _huffman_codes(table):
    counts, symbols = table
    codes, code, position = {}, 0, 0
    for length, count in enumerate(counts, 1):
        for _ in range(count):
            codes[symbols[position]] = (code, length)
            code, position = code + 1, position + 1
        code <<= 1
    return codes


class _BitWriter:
    def __init__(self):
        self.data, self.value, self.count = bytearray(), 0, 0

    def write(self, value, length):
        self.value, self.count = (self.value << length) | (value & ((1 << length) - 1)), self.count + length
        while self.count >= 8:
            self.count -= 8
            byte = (self.value >> self.count) & 0xFF
            self.data.append(byte)
            if byte == 0xFF:
                self.data.append(0)  # A stuffed byte keeps image data from reading as a marker.

    def flush(self):
        if self.count:
            self.write(0x7F, 8 - self.count)


def _magnitude(value):
    size = abs(value).bit_length()
    return size, value if value >= 0 else value + (1 << size) - 1


def jpeg_file(picture, quality=90):
    """A baseline JPEG of the picture's colours (alpha is dropped), without subsampling."""
    import math

    scale = 5000 / quality if quality < 50 else 200 - 2 * quality
    steps = [[max(1, min(255, (s * scale + 50) // 100)) for s in table]
             for table in (_LUMA_STEPS, _CHROMA_STEPS)]
    cosines = [[(math.sqrt(0.5) if u == 0 else 1.0) * math.cos((2 * x + 1) * u * math.pi / 16) / 2
                for x in range(8)] for u in range(8)]
    dc_codes = [_huffman_codes(_DC_LUMA), _huffman_codes(_DC_CHROMA)]
    ac_codes = [_huffman_codes(_AC_LUMA), _huffman_codes(_AC_CHROMA)]

    def planes():
        luma, blue, red = [], [], []
        for row in picture.rows:
            luma.append([0.299 * r + 0.587 * g + 0.114 * b - 128 for r, g, b, _ in row])
            blue.append([-0.168736 * r - 0.331264 * g + 0.5 * b for r, g, b, _ in row])
            red.append([0.5 * r - 0.418688 * g - 0.081312 * b for r, g, b, _ in row])
        return luma, blue, red

    def block(plane, left, top):
        rows = [plane[min(top + y, picture.height - 1)] for y in range(8)]
        samples = [[row[min(left + x, picture.width - 1)] for x in range(8)] for row in rows]
        across = [[sum(c * s for c, s in zip(cosines[u], line)) for u in range(8)] for line in samples]
        return [sum(cosines[v][y] * across[y][u] for y in range(8)) for v in range(8) for u in range(8)]

    bits, previous = _BitWriter(), [0, 0, 0]
    components = planes()
    for top in range(0, picture.height, 8):
        for left in range(0, picture.width, 8):
            for index, plane in enumerate(components):
                table = min(index, 1)
                coefficients = block(plane, left, top)
                levels = [round(coefficients[z] / steps[table][z]) for z in _ZIGZAG]
                size, value = _magnitude(levels[0] - previous[index])
                previous[index] = levels[0]
                bits.write(*dc_codes[table][size])
                bits.write(value, size)
                run = 0
                for level in levels[1:]:
                    if level == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.write(*ac_codes[table][0xF0])
                        run -= 16
                    size, value = _magnitude(level)
                    bits.write(*ac_codes[table][run << 4 | size])
                    bits.write(value, size)
                    run = 0
                if run:
                    bits.write(*ac_codes[table][0])
    bits.flush()

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    tables = b"".join(bytes([index]) + bytes(steps[index][z] for z in _ZIGZAG) for index in (0, 1))
    frame = struct.pack(">BHHB", 8, picture.height, picture.width, 3)
    frame += b"".join(bytes([number, 0x11, min(number - 1, 1)]) for number in (1, 2, 3))
    huffman = b""
    for kind, tables_of_kind in ((0x00, (_DC_LUMA, _DC_CHROMA)), (0x10, (_AC_LUMA, _AC_CHROMA))):
        for index, (counts, symbols) in enumerate(tables_of_kind):
            huffman += bytes([kind | index]) + bytes(counts) + bytes(symbols)
    scan = bytes([3]) + b"".join(bytes([n, 0x00 if n == 1 else 0x11]) for n in (1, 2, 3))
    scan += bytes([0, 63, 0])
    return (b"\xff\xd8" + segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
            + segment(0xDB, tables) + segment(0xC0, frame) + segment(0xC4, huffman)
            + segment(0xDA, scan) + bytes(bits.data) + b"\xff\xd9")

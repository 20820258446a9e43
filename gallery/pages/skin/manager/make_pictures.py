"""Draws the PNG files of the gallery's "Pictures" page, and the form of the page, whose images
hold a 32-bit picture with alpha as a designer stores one: a bitmap under the class TPNGGraphic."""

import math
import struct
import sys
from pathlib import Path

from pictures import MASK_COLOUR, TRANSPARENT, Picture, colour, png_file

SIDE = 80
GREY, RGB, INDEXED, RGBA = 0, 2, 3, 6
WHITE, INK = colour("FFFFFF"), colour("1F2933")
BLUE, TEAL, AMBER, ROSE = map(colour, ("3F74B5", "3C9A8F", "E2A43B", "C8596B"))


def clamp(value):
    return max(0.0, min(1.0, value))


def mix(first, second, share):
    return tuple(round(a + (b - a) * clamp(share)) for a, b in zip(first, second))


def over(below, paint, opacity):
    """`paint` laid over a pixel; both with straight alpha."""
    top = clamp(opacity)
    alpha = top + below[3] / 255 * (1 - top)
    return (*mix(below, paint, top / alpha)[:3], round(alpha * 255)) if alpha else paint[:3] + (0,)


def inside(x, y, centre_x, centre_y, radius, softness=1):
    return clamp((radius - math.hypot(x - centre_x, y - centre_y)) / softness + 0.5)


def sphere(x, y):
    shadow = over(TRANSPARENT, INK, 0.45 * inside(x, y, 43, 44, 28, softness=14))
    light = math.hypot(x - 28, y - 25) / 30
    shade = mix(WHITE, BLUE, 0.2 + 0.8 * light) if light < 1 else mix(BLUE, INK, 0.7 * (light - 1))
    return over(shadow, shade, inside(x, y, 38, 36, 29))


def discs(x, y):
    pixel = TRANSPARENT
    for paint, centre in ((AMBER, (40, 27)), (TEAL, (27, 51)), (ROSE, (53, 51))):
        pixel = over(pixel, paint, 0.7 * inside(x, y, *centre, 23))
    return pixel


def landscape(x, y):
    pixel = mix(BLUE, colour("F6E3C0"), y / 56)
    pixel = over(pixel, WHITE, inside(x, y, 56, 26, 8))
    pixel = over(pixel, TEAL, y - 50 - 6 * math.sin(x / 12))
    return over(pixel, mix(TEAL, INK, 0.5), y - 64 - 5 * math.cos(x / 15 + 1))


def medallion(x, y):
    return landscape(x, y) if inside(x, y, 39.5, 39.5, 38) >= 0.5 else MASK_COLOUR


def png(samples_at, depth, colour_type, *chunks):
    """`samples_at(x, y)` gives a pixel's samples from 0 to 255; they are scaled to the depth."""

    def row(y):
        samples = (sample for x in range(SIDE) for sample in samples_at(x, y))
        bits = "".join(f"{round(s * (2**depth - 1) / 255):0{depth}b}" for s in samples)
        return int(bits, 2).to_bytes(len(bits) // 8, "big")

    return png_file(SIDE, [row(y) for y in range(SIDE)], depth, colour_type, chunks)


def true_colour(picture):
    return lambda x, y: picture(x, y)[:3]


def level(x, y):
    return (sum(landscape(x, y)[:3]) / 3,)


def ramp(count):
    return b"".join(bytes(mix(INK, AMBER, i / (count - 1))[:3]) for i in range(count))


FILES = {
    "sphere": png(sphere, 8, RGBA),
    "discs": png(discs, 16, RGBA),
    "rgb": png(true_colour(landscape), 8, RGB),
    "gamma": png(true_colour(landscape), 8, RGB, (b"gAMA", struct.pack(">I", 100000))),
    "key": png(true_colour(medallion), 8, RGB, (b"tRNS", struct.pack(">3H", *MASK_COLOUR[:3]))),
    "palette": png(level, 4, INDEXED, (b"PLTE", ramp(16))),
    "grey16": png(level, 16, GREY),
    "grey2": png(level, 2, GREY),
}

def porthole(x, y):
    """A round window on the landscape with a soft rim, casting a soft shadow."""
    shadow = over(TRANSPARENT, INK, 0.4 * inside(x, y, 42, 44, 33, softness=9))
    view = over(shadow, mix(INK, WHITE, 0.85) + (255,), inside(x, y, 39.5, 39.5, 34, softness=1.5))
    return over(view, landscape(x, y), inside(x, y, 39.5, 39.5, 30, softness=1.5))


# The page's images: (name, side, stretched). Their places are the page's to choose.
FORM_IMAGES = (("FormPictureNatural", SIDE, False), ("FormPictureHalf", 40, True),
               ("FormPictureLarger", 100, True))
BYTES_PER_LINE = 32


def picture_data(samples_at):
    picture = Picture(SIDE, SIDE)
    for y in range(SIDE):
        for x in range(SIDE):
            picture[x, y] = samples_at(x, y)
    bitmap, name = picture.bmp(), b"TPNGGraphic"
    return bytes([len(name)]) + name + struct.pack("<I", len(bitmap)) + bitmap


def page_form(data):
    rows = [data[at:at + BYTES_PER_LINE].hex().upper() for at in range(0, len(data), BYTES_PER_LINE)]
    lines = ["object PicturesPage: TPicturesPage"]
    for name, side, stretched in FORM_IMAGES:
        lines += [f"  object {name}: TImage", f"    Width = {side}", f"    Height = {side}"]
        lines += ["    Stretch = True"] if stretched else []
        lines += ["    Picture.Data = {", *(f"      {row}" for row in rows), "      }", "  end"]
    return "\n".join([*lines, "end", ""])


for name, content in FILES.items():
    (Path(sys.argv[1]) / f"picture_{name}.png").write_bytes(content)
# Named for the page's class, whose form it is.
(Path(sys.argv[1]) / "TPicturesPage.form").write_text(page_form(picture_data(porthole)))

"""Makes a small archive of each format, and one long enough for its tree to be rebuilt."""

import random
import sys
from pathlib import Path

import skin_archive

folder = Path(sys.argv[1])
members = {"Top.BMP": b"abc" * 100, "empty.bmp": b"", "look.ini": b"[a]\r\nb=1"}
for number in (10000, *skin_archive.EXTRA_BYTES):
    (folder / f"archive{number}.skn").write_bytes(skin_archive.pack(members, number))
(folder / "unpackedarchive.bin").write_bytes(skin_archive.image(members))

chance = random.Random(1)
words = [chance.randbytes(chance.randint(1, 5)) for _ in range(4000)]
noise = b"".join(chance.choices(words, k=40000))
(folder / "noise.bin").write_bytes(noise)
(folder / "noisearchive.skn").write_bytes(skin_archive.pack({"noise": noise}))


def raw_stream(tokens):
    """A bare bit stream of literal bytes and (length, distance) matches. Unlike the packer, it may
    look back past the start of the data, into the window's first content."""
    tree, prefixes, bits = skin_archive._Tree(), skin_archive._distance_prefixes(), []
    for token in tokens:
        if isinstance(token, int):
            bits.append(tree.code(token))
            continue
        length, distance = token
        bits.append(tree.code(256 + length - skin_archive.SHORTEST))
        bits.append(prefixes[distance >> 6] + format(distance & 63, "06b"))
    text = "".join(bits)
    size = (len(text) + 7) // 8
    return int(text.ljust(8 * size, "0"), 2).to_bytes(size, "big")


# "a", four more of it, three of the spaces the window starts with, and three bytes from the end of
# the window, which nothing has written yet.
(folder / "windowmatches.lzh").write_bytes(raw_stream([ord("a"), (4, 0), (3, 100), (3, 4089)]))

# "a" and three more of it. The match's distance ends the code with nine zero bits; the zero bytes
# at the end are left out, as some packers do.
whole = raw_stream([ord("a"), (3, 0)])
assert whole.endswith(b"\0")
(folder / "withoutzeros.lzh").write_bytes(whole.rstrip(b"\0"))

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

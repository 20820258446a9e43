"""Compiles resource sources into one object file; CONTRIBUTING.md gives the conventions.

Usage: embed_resources.py WINDRES OBJECT SOURCE...
"""

import re
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

from pictures import Picture

SCRIPTS = Path(__file__).resolve().parent
# The resource types of a file's directory and of its images.
GROUP_TYPES = {".cur": (12, 1), ".ico": (14, 3)}
ROOT_CLASS = re.compile(r"^\s*(?:object|inherited)\s+(?:\w+\s*:\s*)?(\w+)", re.MULTILINE)


def statement(name, kind, path):
    # The language statement also keeps the name from being joined to the string before it.
    return f'LANGUAGE 0, 0\n{name} {kind} "{path}"'


def group_entry(name, path):
    """Splits a cursor or icon into its directory and its images.

    The resource compiler would number the images from 1 in every library, and the numbers would
    clash in a program; so they are made from the name.
    """
    group_type, image_type = GROUP_TYPES[path.suffix]
    data = path.read_bytes()
    directory, statements = data[:6], []
    for index in range(struct.unpack_from("<H", data, 4)[0]):
        record = data[6 + 16 * index:][:16]
        size, offset = struct.unpack_from("<II", record, 8)
        image = data[offset:offset + size]
        _, width, height, planes, bits = struct.unpack_from("<IiiHH", image)
        if path.suffix == ".cur":
            image = record[4:8] + image  # The hot spot.
            record = struct.pack("<4H", width, height, planes, bits)
        number = zlib.crc32(f"{name}{index}".encode()) % 0x7FFF + 1
        directory += record[:8] + struct.pack("<IH", len(image), number)
        image_path = path.with_name(f"{path.name}.{index}")
        image_path.write_bytes(image)
        statements.append(statement(number, image_type, image_path))
    directory_path = path.with_name(f"{path.name}.directory")
    directory_path.write_bytes(directory)
    return "\n".join([*statements, statement(f'"{name}"', group_type, directory_path)])


def entry(name, path):
    if path.suffix in GROUP_TYPES:
        return group_entry(name.upper(), path)
    return statement(f'"{name.upper()}"', "BITMAP" if path.suffix == ".bmp" else "RCDATA", path)


def convert_pixel_map(source, folder):
    target = folder / source.stem
    picture = Picture.from_map(source.read_text(encoding="utf-8"))
    target.write_bytes(getattr(picture, target.suffix[1:])())
    return target


def run_maker(script, folder):
    """Returns the files that the script writes directly into its folder."""
    folder.mkdir()
    command = [sys.executable, "-B", script, folder]
    subprocess.run(command, env={"PYTHONPATH": str(SCRIPTS)}, check=True)
    return sorted(path for path in folder.iterdir() if path.is_file())


def entries(source, folder):
    match source.suffix:
        case ".form":
            root = ROOT_CLASS.search(source.read_text(encoding="utf-8-sig"))
            if not root:
                raise ValueError("the form has no root object")
            return [entry(root[1], source)]
        case ".manifest":
            return [f'1 24 "{source}"']  # CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST
        case ".py":
            return [entry(path.stem, path) for path in run_maker(source, folder / source.stem)]
        case _:
            picture = convert_pixel_map(source, folder)
            return [entry(picture.stem, picture)]


def main(windres, target, *sources):
    folder = Path(target).with_suffix("")
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    lines = []
    for source in sources:
        try:
            lines += entries(Path(source), folder)
        except (ValueError, subprocess.CalledProcessError) as error:
            return f"{source}: error: {error}"
    script = folder / "resources.rc"
    script.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return subprocess.call([windres, "--preprocessor=cat", "-Ocoff", "-i", script, "-o", target])


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

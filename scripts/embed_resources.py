"""Compiles resource sources into one object file; CONTRIBUTING.md gives the conventions.

Usage: embed_resources.py WINDRES OBJECT SOURCE...
"""

import re
import shutil
import subprocess
import sys
from pathlib import Path

from pictures import Picture

SCRIPTS = Path(__file__).resolve().parent
TYPES = {".bmp": "BITMAP", ".cur": "CURSOR", ".ico": "ICON"}
ROOT_CLASS = re.compile(r"^\s*(?:object|inherited)\s+(?:\w+\s*:\s*)?(\w+)", re.MULTILINE)


def entry(name, path):
    # The language statement also keeps the name from being joined to the string before it.
    return f'LANGUAGE 0, 0\n"{name.upper()}" {TYPES.get(path.suffix, "RCDATA")} "{path}"'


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

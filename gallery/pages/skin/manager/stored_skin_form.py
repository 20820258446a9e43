"""Writes the form of the gallery's window that carries a skin manager with a packed skin stored in
it, as a designer would save it, and compiles the form into a resource object.

Usage: stored_skin_form.py WINDRES OBJECT RESOURCE PACKED_SKIN...

The form holds one stored skin for each packed file, named after the file, and chooses the first.
The manager looks for other skins in the folder "Skins" beside the program.
"""

import subprocess
import sys
from pathlib import Path

BYTES_PER_LINE = 32


def quoted(text):
    return "'" + text.replace("'", "''") + "'"


def stored_skin(path):
    data = path.read_bytes()
    rows = [data[start:start + BYTES_PER_LINE].hex().upper()
            for start in range(0, len(data), BYTES_PER_LINE)]
    return [
        "      item",
        f"        Name = {quoted(path.stem)}",
        "        Data = {",
        *(f"          {row}" for row in rows),
        "          }",
        "      end",
    ]


def form_text(packed):
    items = [line for path in packed for line in stored_skin(path)]
    items[-1] += ">"
    return "\n".join([
        "object TGalleryForm",
        "  object SkinManager: TsSkinManager",
        "    InternalSkins = <",
        *items,
        "    SkinDirectory = 'Skins'",
        f"    SkinName = {quoted(packed[0].stem)}",
        "  end",
        "end",
        "",
    ])


def main(windres, target, resource, *packed):
    folder = Path(target).with_suffix("")
    folder.mkdir(parents=True, exist_ok=True)
    form = folder / f"{resource.lower()}.form"
    form.write_text(form_text([Path(path) for path in packed]), encoding="utf-8")
    script = folder / "resources.rc"
    script.write_text(f'LANGUAGE 0, 0\n"{resource.upper()}" RCDATA "{form}"\n', encoding="utf-8")
    return subprocess.call([windres, "--preprocessor=cat", "-Ocoff", "-i", script, "-o", target])


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

"""Fails if a library includes a header of one that it does not stand on.

Usage: check_layers.py LIBRARY [LOWER_LIBRARY...], each a folder of trovana/.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include "((?:trovana|tests|gallery|bench|\.\.)/[^"]+)"', re.MULTILINE)


def main(library, *lower):
    allowed = tuple(f"trovana/{folder}/" for folder in (library, *lower))
    faults = [
        f"{path.relative_to(ROOT)}: error: {library} may not include {header}"
        for pattern in ("*.h", "*.cpp")
        for path in (ROOT / "trovana" / library).rglob(pattern)
        for header in INCLUDE.findall(path.read_text(encoding="utf-8"))
        if not header.startswith(allowed)
    ]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

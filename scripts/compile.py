"""Compiles, without linking, the folder of trovana/ named by ONLY and the paths in FILES."""

import os
import sys

from rig import build


def sources_in(path):
    sources = sorted(path.rglob("*.cpp")) if path.is_dir() else [path]
    if not sources or not path.exists():
        sys.exit(f"Nothing to compile in {path}")
    return sources


def main():
    paths = [build.ROOT / "trovana" / name for name in os.environ.get("ONLY", "").split()]
    paths += [build.ROOT / name for name in os.environ.get("FILES", "").split()]
    sources = [source for path in paths or [build.ROOT / "trovana"] for source in sources_in(path)]
    build.configure("checked")
    build.build("checked", [f"{source}^" for source in sources])
    print(f"Compiled {len(sources)} files")


if __name__ == "__main__":
    main()

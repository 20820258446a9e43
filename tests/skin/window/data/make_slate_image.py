"""Writes the Slate skin unpacked, so that tests can compare it with the packed archive."""

import importlib.util
import sys
from pathlib import Path

import skin_archive

SCRIPT = Path(__file__).resolve().parents[4] / "assets/skin/window/make_slate_skin.py"
spec = importlib.util.spec_from_file_location("make_slate_skin", SCRIPT)
skin = importlib.util.module_from_spec(spec)
spec.loader.exec_module(skin)
(Path(sys.argv[1]) / "slateimage.bin").write_bytes(skin_archive.image(skin.members()))

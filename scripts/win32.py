"""Compiles and links the libraries and the gallery for 32-bit Windows."""

from rig import build

if __name__ == "__main__":
    build.configure("win32")
    build.build("win32", ["all"])
    print(f"Built {build.program('win32', 'gallery')}")

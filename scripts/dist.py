"""Packs the optimised gallery for 64-bit and for 32-bit Windows, each into a zip in build/dist/ of
one folder that holds all it needs: the program, with the compiler's runtime linked in, and its
skins. Both programs must import only the system's libraries, and the 64-bit one must run under
Wine from an empty folder that holds nothing but its unpacked zip."""

import subprocess
import sys
import tempfile
import zipfile

from rig import build, wine

FOLDER = build.ROOT / "build" / "dist"
PICTURE = build.ROOT / "build" / "screenshots" / "dist-win64.png"
UNPACKED = "Trovana Gallery"
# The width's name in the zip's file name, its preset and its compiler's target.
WIDTHS = [("win64", "release", "x86_64-w64-mingw32"), ("win32", "release-win32", "i686-w64-mingw32")]
SYSTEM_LIBRARIES = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "msimg32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "shell32.dll",
    "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll", "windowscodecs.dll", "winmm.dll",
    "winspool.drv",
}
# A view that reads the packed skin from the folder Skins beside the program.
SKINNED_VIEW = "manager-harbour"
SECONDS_ALLOWED = 120


def imports(program, target):
    listing = subprocess.check_output([f"{target}-objdump", "-p", program], text=True)
    return [line.split(":", 1)[1].strip() for line in listing.splitlines() if "DLL Name:" in line]


def pack(name, preset, target):
    build.configure(preset)
    build.build(preset, ["gallery"])
    program = build.program(preset, "gallery")
    foreign = [dll for dll in imports(program, target) if dll.lower() not in SYSTEM_LIBRARIES]
    if foreign:
        sys.exit(f"{program} needs libraries that Windows lacks: {', '.join(foreign)}")
    # Without its packed skin the gallery would fall back to the one its window stores.
    skins = sorted((program.parent / "Skins").glob("*.vmz"))
    if not skins:
        sys.exit(f"There is no packed skin beside {program}")
    archive = FOLDER / f"trovana-gallery-{name}.zip"
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as packed:
        packed.write(program, f"{UNPACKED}/{program.name}")
        for skin in skins:
            packed.write(skin, f"{UNPACKED}/Skins/{skin.name}")
    print(f"{archive.relative_to(build.ROOT)}: {archive.stat().st_size / 2**20:.1f} MB")
    return archive


def run_unpacked(archive):
    """Shows a skinned view of the gallery from a folder that holds only the unpacked zip."""
    with tempfile.TemporaryDirectory() as empty, wine.session() as env:
        zipfile.ZipFile(archive).extractall(empty)
        program = f"{empty}/{UNPACKED}/gallery.exe"
        listing = subprocess.check_output(["wine", program, "--list"], env=env, text=True)
        view = next(line.split(",") for line in listing.split() if f",{SKINNED_VIEW}," in line)
        PICTURE.unlink(missing_ok=True)
        options = [f"--{option}={value}" for option, value in zip(("page", "look", "skin"), view)]
        command = ["wine", program, f"--screenshot={wine.windows_path(PICTURE)}", *options]
        result = subprocess.run(command, env=env, capture_output=True, errors="replace",
                                timeout=SECONDS_ALLOWED)
    if result.returncode or not PICTURE.exists():
        sys.exit(f"{result.stdout}{result.stderr}The unpacked gallery failed")
    print(f"The unpacked 64-bit gallery showed {','.join(view)}: {PICTURE.relative_to(build.ROOT)}")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    PICTURE.parent.mkdir(parents=True, exist_ok=True)
    archives = [pack(*width) for width in WIDTHS]
    run_unpacked(archives[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())

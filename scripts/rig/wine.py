"""Private Wine prefixes and X displays, so that runs never share focus, input or settings."""

import contextlib
import ctypes
import fcntl
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trovana" / "wine"
SETTINGS = Path(__file__).with_name("wine.reg")
# Debian's Wine does not find its own fonts. Marlett holds the glyphs of frames and menus.
FONT_FOLDER = Path("/usr/share/wine/fonts")
FONTS = ("marlett.ttf", "tahoma.ttf", "tahomabd.ttf", "symbol.ttf", "wingding.ttf")
SCREEN = "1280x1024x24"
# Wine needs the system's shared data at a fixed address. Debian's Wine has no loader that keeps
# that place free, and with a random layout a new process's Unix heap now and then lies on it: the
# program, or the desktop process that its first window starts, then fails to start ("failed to
# map the shared user data"), and the program can make no window. Without randomisation the heap
# lies far below it.
ADDR_NO_RANDOMIZE = 0x0040000
QUIET = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}


def environment(prefix, display):
    return {
        **os.environ,
        "WINEPREFIX": str(prefix),
        "DISPLAY": display,
        "WINEDEBUG": os.environ.get("WINEDEBUG", "-all"),
        "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe=",
        "LC_ALL": "C.UTF-8",
    }


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


@contextlib.contextmanager
def _x_display():
    # With -terminate the server goes soon after its last client, even if we are killed.
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", SCREEN, "-nolisten", "tcp"]
    command += ["-extension", "GLX", "-noreset", "-terminate", "120"]
    with subprocess.Popen(command, **{**QUIET, "stdout": subprocess.PIPE}) as server:
        try:
            number = server.stdout.readline().decode().strip()
            if not number:
                sys.exit("Xvfb did not start")
            yield f":{number}"
        finally:
            server.terminate()


def _template():
    """The prefix that all others are cloned from; making it is slow, so it is kept."""
    version = subprocess.check_output(["dpkg-query", "-W", "wine64"])
    recipe = version + SETTINGS.read_bytes() + " ".join(FONTS).encode()
    template = CACHE / hashlib.sha1(recipe).hexdigest()
    CACHE.mkdir(parents=True, exist_ok=True)
    with open(CACHE / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not template.exists():
            print("Making the Wine prefix", flush=True)
            draft = template.with_suffix(".draft")
            shutil.rmtree(draft, ignore_errors=True)
            with _x_display() as display:
                for command in (
                    ["wine", "wineboot", "-i"],
                    ["wine", "regedit", "/S", windows_path(SETTINGS)],
                    ["wineserver", "-w"],
                ):
                    subprocess.run(command, env=environment(draft, display), check=True, **QUIET)
            for font in FONTS:
                shutil.copy(FONT_FOLDER / font, draft / "drive_c/windows/Fonts")
            (draft / ".update-timestamp").write_text("disable\n")
            draft.rename(template)
    return template


def _clone(template, prefix):
    subprocess.run(["cp", "-al", template, prefix], check=True)
    # Wine rewrites these in place, which would reach the template through the hard links.
    for path in [*prefix.glob("*.reg"), *prefix.glob("drive_c/windows/*.ini")]:
        path.unlink()
        shutil.copy(template / path.relative_to(prefix), path)


def _fix_address_layout():
    """Gives the processes that this one starts from now on, and theirs, a fixed address layout."""
    # Where a container forbids it, programs start as before, and only now and then fail to.
    libc = ctypes.CDLL(None)
    current = libc.personality(0xFFFFFFFF)
    if current != -1:
        libc.personality(current | ADDR_NO_RANDOMIZE)


def _use_window_manager(prefix):
    settings = prefix / "user.reg"
    settings.write_bytes(settings.read_bytes().replace(b'"Managed"="N"', b'"Managed"="Y"'))


@contextlib.contextmanager
def session(display=None):
    """Yields the environment of a fresh prefix, on the given display or a private one."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("Terminated"))
    _fix_address_layout()
    template = _template()
    with contextlib.ExitStack() as stack:
        prefix = Path(stack.enter_context(tempfile.TemporaryDirectory(dir=CACHE))) / "prefix"
        _clone(template, prefix)
        if display:
            _use_window_manager(prefix)
        env = environment(prefix, display or stack.enter_context(_x_display()))
        stack.callback(subprocess.run, ["wineserver", "-k"], env=env, **QUIET)
        subprocess.run(["wineserver", "-p60"], env=env, check=True, **QUIET)
        # The first program starts Wine's services, which would keep its output pipes open.
        subprocess.run(["wine", "cmd", "/c", "exit"], env=env, check=True, **QUIET)
        yield env

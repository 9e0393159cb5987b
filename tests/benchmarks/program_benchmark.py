"""Times the real program's first picture and how long it takes to end once its window is closed, and notes its peak
memory, on a virtual display.

Usage: program_benchmark.py PATH_TO_PAVOLIA SECONDS [FLAG...]
"""

import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "program"))
from window_close import close_window  # noqa: E402

WIDTH, HEIGHT = 768, 1024


def is_blank(dump):
    """Whether the screen, whose pixels end the dump, is still all black."""
    greens = dump.read_bytes()[-WIDTH * HEIGHT * 4 + 1::4]
    return greens.count(0) == len(greens)


def measure(program, seconds, flags, folder, display):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    game = subprocess.Popen([program, "--data-dir", folder / "data", "--size", f"{WIDTH}x{HEIGHT}", *flags], env=env)
    try:
        while game.poll() is None and is_blank(folder / "Xvfb_screen0"):
            time.sleep(0.005)
        first_picture = time.monotonic() - start
        time.sleep(seconds)
        if game.poll() is not None:
            sys.exit("the game ended by itself")
        peak_kib = int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())[1])
        windows = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], env=env, text=True,
                                 stdout=subprocess.PIPE, check=True).stdout.split()
        start = time.monotonic()
        close_window(display, int(windows[-1]))
        game.wait()
        closed = time.monotonic() - start
        print(f"first_picture_s={first_picture:.2f} peak_mib={peak_kib / 1024:.0f} closed_s={closed:.2f}")
    finally:
        game.terminate()
        game.wait()


def main():
    program, seconds, *flags = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        command = ["Xvfb", "-displayfd", "1", "-nocursor", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder]
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
            try:
                measure(program, float(seconds), flags, Path(folder), ":" + server.stdout.readline().strip())
            finally:
                server.terminate()


if __name__ == "__main__":
    main()

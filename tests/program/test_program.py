"""Starts the real program on a virtual display. Usage: test_program.py PATH_TO_PAVOLIA"""

import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageFilter

from window_close import close_window

PROGRAM = Path(sys.argv.pop(1)).resolve()
MIRROR = Path(__file__).resolve().with_name("stuck_mirror.py")
PATIENCE = 60  # seconds; only a failing test waits this long
# The window stands still a second at most for reads that do not end. A run on a busy machine under the sanitizers
# is slow enough that no bound near that holds; this one only tells a second from a read waited for without end, or
# a second waited for each picture. The figures themselves are printed, and timed in the benchmark.
FIRST_FRAME_LATER_BY_AT_MOST = 10
# Of the pool's twelve threads, pictures hold eight at most, so that the rest always read what the game needs to go
# on. A read that never ends holds its thread for good: past eight such pictures no picture can be read, and those
# still to read are left out, each use saying it is missing, and the lack of a thread said once.
MOST_STUCK_PICTURES_READ_PAST = 8
DISPLAY_SIZE = (1000, 800)
BLACK, RED, BLUE = (0, 0, 0), (255, 0, 0), (0, 0, 255)

BUTTON_SCENE = """
- {name: Camera, position: [0, 0, -10], components: {Camera: {backgroundColor: "#0000ff"}}}
- name: Canvas
  components: {Canvas: {}}
  children:
    - name: Button
      position: [-284, 412]
      size: [100, 100]
      components:
        Image: {color: "#ff0000"}
        Button: {onClick: [{target: ., call: Destroy}]}
"""

# Both pictures are named pipes that nobody writes to, so a read of them would never end: one that the build names,
# and one that is loaded after it.
STUCK_SCENE = """
- {name: Camera, position: [0, 0, -10], components: {Camera: {backgroundColor: "#0000ff"}}}
- {name: Built, components: {SpriteRenderer: {sprite: Test/stuck}}}
- {name: Picture, components: {SpriteRenderer: {}, DynamicAsset: {autoLoad: true, url: stuck.png}}}
"""


def fuse_missing():
    """What this machine lacks to mount a mirror whose reads never end, or nothing."""
    if not shutil.which("fusermount3"):
        return "no fusermount3"
    try:
        os.close(os.open("/dev/fuse", os.O_RDWR))
    except OSError as error:
        return f"/dev/fuse cannot be opened ({error.strerror})"
    found = subprocess.run([sys.executable, "-c", "import fusepy"], stderr=subprocess.PIPE, text=True)
    return found.returncode and "python3-fusepy does not load: " + found.stderr.strip().splitlines()[-1]


NO_FUSE = fuse_missing()


def changed(screen, other):
    """White where the screen differs clearly from the other."""
    return ImageChops.difference(screen, other).convert("L").point(lambda value: value > 40 and 255)


def changed_part(screen, other):
    return changed(screen, other).histogram()[255] / (DISPLAY_SIZE[0] * DISPLAY_SIZE[1])


class ProgramTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {key: value for key, value in os.environ.items() if "DISPLAY" not in key and "SDL_" not in key}
        self.env.update(SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=str(self.folder))
        self.env["LSAN_OPTIONS"] = f"print_suppressions=0:suppressions={Path(__file__).resolve().parents[1]}/leaks.supp"
        self.mirrors = []
        self.addCleanup(self.unmount_mirrors)

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, cwd="/", text=True, **options))
        self.addCleanup(process.terminate)
        # Before the process is waited for: it cannot end while one of its reads waits on a mirror.
        self.addCleanup(self.unmount_mirrors)
        return process

    def open_display(self):
        """A new display, whose screen starts blank."""
        self.screen_folder = Path(tempfile.mkdtemp(dir=self.folder))
        screen = "{}x{}x24".format(*DISPLAY_SIZE)
        server = self.spawn("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen, "-fbdir",
                            self.screen_folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start(self, *flags, program=PROGRAM):
        return self.spawn(program, "--data-dir", self.folder / "data", *flags,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

    def program_with_scene(self, scene):
        """A copy of the program, beside content that is this one scene."""
        (self.folder / "content/scenes").mkdir(parents=True)
        (self.folder / "content/scenes.yaml").write_text("[Only]")
        (self.folder / "content/scenes/Only.yaml").write_text(scene)
        (self.folder / "bin").mkdir()
        return shutil.copy(PROGRAM, self.folder / "bin")

    def screen(self):
        dump = (self.screen_folder / "Xvfb_screen0").read_bytes()  # in the X window dump format
        header = struct.unpack(">25I", dump[:100])
        pixels = dump[header[0] + header[19] * 12:]
        return Image.frombytes("RGB", DISPLAY_SIZE, pixels, "raw", "BGRX")

    def wait_to_see(self, game, condition):
        deadline = time.monotonic() + PATIENCE
        while game.poll() is None and time.monotonic() < deadline:
            if condition(self.screen()):
                return
            time.sleep(0.1)
        game.kill()
        self.unmount_mirrors()  # else the game cannot end while a read of it waits
        self.fail("the screen never showed it; the game said: " + game.communicate()[0])

    def assert_closes_quietly(self, game, patience=PATIENCE, said=""):
        game.terminate()
        self.assertEqual((game.communicate(timeout=patience)[0], game.returncode), (said, 0))

    def assert_refuses(self, game, message):
        self.assertIn(message, game.communicate(timeout=PATIENCE)[0])
        self.assertGreater(game.returncode, 0)

    def test_the_game_shows_its_home_page(self):
        self.open_display()
        game = self.start("--scene", "HomePage")
        self.wait_to_see(game, lambda screen: screen.getcolors(maxcolors=1000) is None)
        self.assert_closes_quietly(game)

    def test_a_wide_window_has_bars_and_a_click_lands_where_it_looks(self):
        self.open_display()
        game = self.start("--size", "1000x800", program=self.program_with_scene(BUTTON_SCENE))
        bar, button, middle = (190, 400), (278, 78), (500, 400)
        self.wait_to_see(game, lambda screen: [*map(screen.getpixel, (bar, button, middle))] == [BLACK, RED, BLUE])
        subprocess.run(["xdotool", "mousemove", *map(str, button), "click", "1"], env=self.env, check=True)
        self.wait_to_see(game, lambda screen: screen.getpixel(button) == BLUE)
        self.assert_closes_quietly(game)

    def test_a_build_goes_on_without_a_picture_that_a_pipe_stands_in_for_and_a_quit_then_ends_the_game(self):
        self.open_display()
        program = self.program_with_scene(STUCK_SCENE)
        for folder in "content/streaming", "content/pictures/Test":
            (self.folder / folder).mkdir(parents=True)
        os.mkfifo(self.folder / "content/streaming/stuck.png")
        os.mkfifo(self.folder / "content/pictures/Test/stuck.png")
        game = self.start(program=program)
        self.wait_to_see(game, lambda screen: screen.getpixel((500, 400)) == BLUE)
        # Each is refused for what it is, before any read of it: none was waited for.
        self.assert_closes_quietly(game, said=(
            f"error: The picture 'Test/stuck' is refused: {self.folder}/content/pictures/Test/stuck.png is not a file\n"
            "error: scenes/Only.yaml:3: no Sprite 'Test/stuck'\n"
            f"error: {self.folder}/content/streaming/stuck.png is not a file\n"))

    def program_with_content(self):
        """A copy of the program, beside a copy of the baked content that a test may change."""
        copy = Path(self.enterContext(tempfile.TemporaryDirectory(dir=self.folder)))
        shutil.copytree(PROGRAM.parents[1] / "content", copy / "content", copy_function=os.symlink)
        (copy / "bin").mkdir()
        return shutil.copy(PROGRAM, copy / "bin")

    def settled_screen(self, game):
        """The scene once it is in, and what moves on it: the first screen that differs from the one half a second
        before in less than 3 % of it (pictures coming in change more), and where it and the four screens after it,
        half a second apart, differ."""
        self.wait_to_see(game, lambda screen: screen.getcolors(maxcolors=16) is None)
        last, deadline = self.screen(), time.monotonic() + PATIENCE
        while game.poll() is None and time.monotonic() < deadline:
            time.sleep(0.5)
            screen, last = last, self.screen()
            if changed_part(screen, last) < 0.03:
                moving = changed(screen, last)
                for _ in range(3):
                    time.sleep(0.5)
                    moving = ImageChops.lighter(moving, changed(last, self.screen()))
                return last, moving.filter(ImageFilter.MaxFilter(9))
        self.fail("the screen never held still")

    def wait_to_match(self, game, without):
        """Waits until the screen is, apart from what moves, the same as the one without the files (under 1 % of it
        differs): everything else is in, and nothing in their places."""
        screen_without, moving = without
        least, deadline = 1, time.monotonic() + PATIENCE
        while game.poll() is None and time.monotonic() < deadline:
            still = ImageChops.subtract(changed(self.screen(), screen_without), moving)
            least = min(least, still.histogram()[255] / (DISPLAY_SIZE[0] * DISPLAY_SIZE[1]))
            if least < 0.01:
                return
            time.sleep(0.1)
        self.fail(f"the screen never came to the one without those files: {least:.1%} of it differed at least")

    def windows_of(self, game):
        found = subprocess.run(["xdotool", "search", "--pid", str(game.pid)], env=self.env, text=True,
                               stdout=subprocess.PIPE)
        return [int(window) for window in found.stdout.split()]

    def close_window_of(self, game):
        """Closes the window as its close button does, and gives how long it took to go."""
        start, windows = time.monotonic(), []
        while not windows and game.poll() is None and time.monotonic() < start + PATIENCE:
            windows = self.windows_of(game)
        if not windows:
            self.fail("the game has no window to close")
        start = time.monotonic()
        close_window(self.env["DISPLAY"], windows[-1])
        while self.windows_of(game):
            if time.monotonic() > start + PATIENCE:
                self.fail("the window is still there after its close")
            time.sleep(0.05)
        return time.monotonic() - start

    def close(self, game):
        """Closes the window as its close button does, and gives what the game said and its status once it ended."""
        seconds = self.close_window_of(game)
        said = game.communicate(timeout=PATIENCE)[0]
        print(f"the window went {seconds:.2f} s after its close", file=sys.stderr)
        return said, game.returncode

    def first_page(self, scene, program):
        """Starts the game on a new display, and gives how long it took to show the scene, and the game."""
        self.open_display()
        started = time.monotonic()
        game = self.start("--scene", scene, program=program)
        self.wait_to_see(game, lambda screen: screen.getcolors(maxcolors=16) is None)
        return time.monotonic() - started, game

    def test_pictures_that_are_pipes_are_all_that_a_level_leaves_out_each_said_once_and_a_close_ends_it(self):
        self.open_display()
        # The leak checker's look at the whole memory on the way out is not the game's, and now and then it fails.
        self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        level = sorted(file.stem for file in (PROGRAM.parents[1] / "content/pictures/Level3").glob("*.png"))
        flags = "--scene", "Level3", "--size", "600x800"
        program = Path(self.program_with_content())
        for count in 4, 20:
            with self.subTest(pipes=count):
                pipes = ["Level3/" + level[i * len(level) // count] for i in range(count)]
                files = [program.parents[1] / "content/pictures" / (pipe + ".png") for pipe in pipes]
                # The level without those pictures, as it shows once its room, cast and bar are in.
                for file in files:
                    file.unlink()
                try:
                    game = self.start(*flags, program=program)
                    without = self.settled_screen(game)
                    game.kill()
                    game.communicate()
                    for file in files:
                        os.mkfifo(file)
                    game = self.start(*flags, program=program)
                    self.wait_to_match(game, without)
                    said, status = self.close(game)
                    self.assertEqual(status, 0, said)
                    for pipe in pipes:
                        said_once = re.findall(f"^error: The picture '{pipe}' .*$", said, re.M)
                        self.assertEqual(len(said_once), 1, said)
                    named = re.compile("'({})'".format("|".join(pipes)))
                    self.assertEqual([line for line in said.splitlines() if not named.search(line)], [])
                finally:
                    self.put_back(files)  # for the next count, also when this one fails

    @staticmethod
    def put_back(files):
        for file in files:
            file.unlink(missing_ok=True)
            file.symlink_to(PROGRAM.parents[1] / "content/pictures" / file.relative_to(file.parents[1]))

    def test_bad_input_ends_it_with_a_message(self):
        self.assert_refuses(self.start(), "no display")
        self.open_display()
        program = self.program_with_scene("- name: Thing\n  components: {Gizmo: {}}")
        for flags, message in [(["--colour"], "--colour"), (["--size", "7by9"], "7by9"), (["--platform", "tv"], "tv"),
                               (["--scene", "Attic"], "Attic"), ([], "Only.yaml:2")]:
            with self.subTest(flags):
                self.assert_refuses(self.start(*flags, program=program), message)


    def test_the_game_starts_at_once_without_a_file_that_a_pipe_stands_in_for(self):
        # The game's own content, beside a copy of the program; each file, in turn, becomes a pipe that nobody writes
        # to, so that a read of it would never end. The leak checker's look at the whole memory on the way out is
        # not what is tested here, and now and then it fails on its own at exit.
        self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        program = Path(self.program_with_content())
        (self.folder / "data").mkdir()
        for scene, place in [("MapPage", "content/sounds/Music/Map.ogg"),
                             ("StoryPage", "content/texts/Dialogue/StoryPage/Page1.csv"), ("Launch", "data/settings.txt"),
                             ("Launch", "content/spoken.yaml"), ("HomePage", "content/pictures/HomePage/bg.yaml")]:
            with self.subTest(place):
                # How long the page takes without the pipe, on this machine as busy as it is now.
                usual, game = self.first_page(scene, program)
                game.kill()
                game.communicate()
                path = (self.folder if place.startswith("data/") else program.parents[1]) / place
                kept = path.exists() and os.readlink(path)
                path.unlink(missing_ok=True)
                os.mkfifo(path)
                shown, game = self.first_page(scene, program)
                print(f"{place}: the first page shows after {shown:.2f} s, and {usual:.2f} s without the pipe",
                      file=sys.stderr)
                self.assertLess(shown - usual, FIRST_FRAME_LATER_BY_AT_MOST)
                said, status = self.close(game)
                self.assertEqual(status, 0, said)
                self.assertEqual(said.count("is not a file"), 1, said)
                self.assertIn(f"{path} is not a file", said)
                self.assertNotIn("damaged", said)
                self.assertTrue(stat.S_ISFIFO(path.stat().st_mode))
                self.assertEqual(sorted(path.parent.glob(path.name + "?*")), [])
                path.unlink()
                if kept:
                    os.symlink(kept, path)

    def program_beside_mirror(self):
        """A copy of the program, beside an empty folder for its content, where a mirror may be mounted."""
        copy = Path(tempfile.mkdtemp(dir=self.folder))
        for folder in "bin", "content":
            (copy / folder).mkdir()
        return Path(shutil.copy(PROGRAM, copy / "bin"))

    def mirror(self, program, stuck=(), missing=()):
        """Mounts as the program's content a mirror of the baked content, in which reads of the stuck files never end
        and the missing ones are not there."""
        mount = program.parents[1] / "content"
        with tempfile.TemporaryFile("w+", dir=self.folder) as log:
            process = subprocess.Popen([sys.executable, "-B", MIRROR, PROGRAM.parents[1] / "content", mount,
                                        "--stuck", *stuck, "--missing", *missing], stdout=log, stderr=log)
            self.mirrors.append((process, mount))
            deadline = time.monotonic() + PATIENCE
            while not os.path.ismount(mount):
                if process.poll() is not None or time.monotonic() > deadline:
                    log.seek(0)
                    self.fail("the mirror was not mounted: " + log.read())
                time.sleep(0.05)

    def unmount_mirrors(self):
        """Unmounts each mirror, also with reads waiting on it: ending the mirror ends them."""
        while self.mirrors:
            process, mount = self.mirrors.pop()
            subprocess.run(["fusermount3", "-u", "-z", mount], stderr=subprocess.DEVNULL)
            process.kill()
            process.wait()

    def listen(self, game):
        """What the game says, as it says it."""
        said = []

        def hear():
            for line in game.stdout:
                said.append(line.rstrip("\n"))

        threading.Thread(target=hear, daemon=True).start()
        return said

    @unittest.skipIf(NO_FUSE, f"this machine has no FUSE ({NO_FUSE}), so no plain file whose reads never end")
    def test_with_files_whose_reads_never_end_each_screen_is_as_without_them_and_a_close_takes_the_window_away(self):
        self.env["ASAN_OPTIONS"] = self.env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        level = sorted(file.name for file in (PROGRAM.parents[1] / "content/pictures/Level3").glob("*.png"))
        cases = [("Level3", ["pictures/Level3/" + level[i * len(level) // count] for i in range(count)])
                 for count in (4, 20)]
        cases += [("MapPage", ["sounds/Music/Map.ogg"]), ("MapPage", ["spoken.yaml"])]
        program = self.program_beside_mirror()
        for scene, stuck in cases:
            with self.subTest(scene=scene, stuck=stuck if len(stuck) == 1 else len(stuck)):
                # Each run starts as the first, with nothing saved by the one before.
                self.unmount_mirrors()
                shutil.rmtree(self.folder / "data", ignore_errors=True)
                self.mirror(program, missing=stuck)
                usual, game = self.first_page(scene, program)
                without = self.settled_screen(game)
                game.kill()
                game.communicate()
                self.unmount_mirrors()
                shutil.rmtree(self.folder / "data", ignore_errors=True)
                self.mirror(program, stuck=stuck)
                shown, game = self.first_page(scene, program)
                said = self.listen(game)
                print(f"{scene} with {len(stuck)} stuck: the first frame shows after {shown:.2f} s, and {usual:.2f} s "
                      "without them", file=sys.stderr)
                self.assertLess(shown - usual, FIRST_FRAME_LATER_BY_AT_MOST)
                pictures_left_out = len(stuck) > MOST_STUCK_PICTURES_READ_PAST
                if not pictures_left_out:
                    self.wait_to_match(game, without)
                else:
                    # The scene is built and runs: it still holds still, with its room or whatever came in.
                    self.settled_screen(game)
                gone = self.close_window_of(game)
                print(f"{scene} with {len(stuck)} stuck: the window goes {gone:.2f} s after its close", file=sys.stderr)
                said = list(said)
                self.unmount_mirrors()
                self.assertEqual(game.wait(timeout=PATIENCE), 0, said)
                # Each stuck file is said to be left out once, or, past the twelve threads, the game says once in
                # all that nothing more can be read. The uses of what is left out may say that it is missing.
                names = [re.compile(re.escape(re.sub(r"^(pictures|sounds)/|\.png$|\.ogg$", "", path)) + r"(?![\w-])")
                         for path in stuck]
                uses = re.compile(r": no \w+ '")
                left_out = [line for line in said if not uses.search(line)]
                for name in names:
                    self.assertIn(sum(map(bool, map(name.search, left_out))), (0, 1) if pictures_left_out else (1,),
                                  said)
                others = [line for line in said if not any(name.search(line) for name in names)]
                if pictures_left_out:
                    # Only the uses of the pictures left out for the lack of a thread, and that lack, once.
                    others = [line for line in others if not re.search(r": no Sprite '", line)]
                    self.assertEqual(["No thread came free" in line for line in others], [True], said)
                else:
                    self.assertEqual(others, [], said)


if __name__ == "__main__":
    unittest.main()

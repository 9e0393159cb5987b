#!/usr/bin/python3
"""Tests the bake on small sources, and measures the game's own sounds as baked into $PAVOLIA_CONTENT."""

import array
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import yaml
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "content"
BAKED = Path(os.environ.get("PAVOLIA_CONTENT", ROOT / "build/content"))

SHEET = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <defs><linearGradient id="ink"><stop stop-color="#00f"/></linearGradient>
    <rect id="tile" width="8" height="8" fill="url(#ink)"/></defs>
  <rect width="100" height="100"/>
  <g fill="#f00" transform="scale(3)">
    <g data-picture="arm" transform="translate(9 9)" display="none"><rect x="-900" y="10" width="20" height="40"/>
      <g data-picture="hand"><use href="#tile"/></g></g>
    <g data-picture="panel" data-box="-10 -10 40 20" data-border="1 2 3 4" data-density="2"><circle r="5"/></g>
  </g></svg>"""
PLAIN = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-15 -10 30 20"><circle r="5"/></svg>'


class Baking(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"
        self.write("voices/speakers.yaml", (SOURCES / "voices/speakers.yaml").read_text())

    def write(self, name, text):
        file = self.folder / "content" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def bake(self, status=0, cache=""):
        result = subprocess.run(
            [sys.executable, SOURCES / "bake/bake.py", "--content", self.folder / "content", "--out", self.out],
            capture_output=True, text=True, env={**os.environ, "PAVOLIA_BAKE_CACHE": str(cache)})
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def picture(self, name):
        with Image.open(self.out / name) as image:
            return image.copy()

    def sidecar(self, name):
        return yaml.safe_load((self.out / f"pictures/{name}.yaml").read_text())

    def test_pieces_are_drawn_alone_around_their_origin(self):
        self.write("pictures/Cast/sheet.svg", SHEET)
        self.bake()
        arm = self.picture("pictures/Cast/arm.png")
        self.assertEqual(arm.size, (24, 44))
        self.assertEqual(arm.getpixel((2, 2)), (255, 0, 0, 255))
        self.assertEqual(arm.getpixel((1, 1)), (255, 0, 0, 0), "the clear margin must not be black")
        for fraction, side, pixels in zip(self.sidecar("Cast/arm")["pivot"], arm.size, (902, 52)):
            self.assertAlmostEqual(fraction * side, pixels, places=2)
        self.assertEqual(self.picture("pictures/Cast/hand.png").getpixel((5, 5)), (0, 0, 255, 255))
        self.assertEqual(self.picture("pictures/Cast/panel.png").size, (80, 40))
        self.assertEqual(self.sidecar("Cast/panel"),
                         {"pivot": [0.25, 0.5], "pixelsPerUnit": 200, "border": [2, 8, 6, 4]})

    def test_only_changes_are_baked_and_stale_files_go(self):
        self.write("pictures/sheet.svg", SHEET)
        backdrop = self.write("streaming/Map/bg.jpg.svg", PLAIN)
        self.bake()
        self.assertEqual(self.picture("streaming/Map/bg.jpg").size, (30, 20))
        arm = (self.out / "pictures/arm.png").stat().st_mtime_ns

        self.write("pictures/sheet.svg", SHEET.replace("#00f", "#0f0"))
        backdrop.unlink()
        self.bake()
        self.assertEqual(self.picture("pictures/hand.png").getpixel((5, 5)), (0, 255, 0, 255))
        self.assertEqual((self.out / "pictures/arm.png").stat().st_mtime_ns, arm)
        self.assertFalse((self.out / "streaming").exists())

    def test_lost_files_come_back_from_the_cache(self):
        self.write("pictures/dot.svg", PLAIN)
        cache = self.folder / "cache"
        self.bake(cache=cache)
        [cached] = cache.glob("*/dot.png")
        cached.write_text("cached")
        (self.out / "pictures/dot.png").unlink()
        self.bake(cache=cache)
        self.assertEqual((self.out / "pictures/dot.png").read_text(), "cached")

    def test_finished_files_win_over_sources(self):
        self.write("pictures/sheet.svg", SHEET)
        self.write("voices/lines.yaml", "Vo/1: {by: zuli, say: No}")
        self.bake()
        self.write("pictures/arm.png", "painted")
        self.write("voices/Vo/1.ogg", "recorded")
        self.bake()
        self.assertEqual((self.out / "pictures/arm.png").read_text(), "painted")
        self.assertFalse((self.out / "pictures/arm.yaml").exists())
        self.assertEqual((self.out / "sounds/Vo/1.ogg").read_text(), "recorded")

    def test_dialogue_gives_a_text_and_clips_without_the_markup(self):
        self.write("dialogue/Tea.yaml", """
- {cue: 1, by: zuli, say: 'Say "tea", <b>please</b>!'}
- {cue: 2.5, by: zuli, say: Other, pronounce: 'Say "tea", please!', clip: Vo/9}""")
        self.bake()
        self.assertEqual((self.out / "texts/Dialogue/Tea.csv").read_bytes(),
                         b'cue,clip,text\n1,Dialogue/Tea/1,"Say ""tea"", <b>please</b>!"\n2.5,Vo/9,Other\n')
        self.assertEqual(decode(self.out / "sounds/Dialogue/Tea/1.ogg"), decode(self.out / "sounds/Vo/9.ogg"))

    def test_bad_sources_are_named_each_time_and_the_rest_is_baked(self):
        faults = {
            "pictures/torn.svg": ("<svg", "line 1"),
            "pictures/blank.svg": (PLAIN.replace('<circle r="5"/>', '<g data-picture="air"/>'), "paints nothing"),
            "pictures/twin.svg": (PLAIN.replace("<circle", '<circle data-picture="dot"'), "also given by .*dot.svg"),
            "voices/who.yaml": ("Vo/1: {by: nobody, say: Hi}", "unknown speaker 'nobody'"),
            "voices/comma.yaml": ("Vo/2: {by: zuli, say: Hi, you}", "unknown key 'you'"),
            "sounds/twice.yaml": ("a: synth 1\na: synth 2", "line 2: 'a' is given twice"),
            "sounds/wrong.yaml": ("b: synth 1 wobble", "sox failed"),
            "sounds/escape.yaml": ("../../c: synth 1", "not a usable name"),
            "sounds/twin.yaml": ("d: [synth 1 sine 440]\ne: synth  1 sine 440", "sounds/e.ogg is the same sound as .*d.ogg"),
        }
        for name, (text, _) in faults.items():
            self.write(name, text)
        self.write("pictures/dot.svg", PLAIN)
        for _ in range(2):
            errors = self.bake(status=1)
            for name, (_, message) in faults.items():
                self.assertRegex(errors, f"{name}: .*{message}")
        self.assertTrue((self.out / "pictures/dot.png").exists())


def decode(clip):
    """The left channel, from -1 to 1."""
    raw = subprocess.run(["sox", clip, "-t", "f32", "-", "remix", "1"], capture_output=True, check=True).stdout
    return array.array("f", raw)


def decibels(samples):
    return 10 * math.log10(max(math.hypot(*samples) ** 2 / len(samples), 1e-12))


def measure(clip):
    report = subprocess.run(["sox", clip, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    return [float(re.search(rf"{label} lev dB\s+(\S+)", report)[1]) for label in ("Pk", "RMS")]


class GameSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = BAKED / "sounds"
        cls.clips = {str(file.relative_to(folder).with_suffix("")): file for file in folder.rglob("*.ogg")}
        with ThreadPoolExecutor() as pool:
            cls.levels = dict(zip(cls.clips, pool.map(measure, cls.clips.values())))
        recipes = {name: recipe for file in SOURCES.glob("sounds/**/*.yaml")
                   for name, recipe in yaml.safe_load(file.read_text()).items()}
        cls.music = {f"Music/{file.stem}" for file in SOURCES.glob("sounds/Music/*.abc")}
        cls.loops = {name for name, recipe in recipes.items() if isinstance(recipe, dict) and "loop" in recipe}
        cls.effects = set(recipes) - cls.loops
        cls.voices = set(cls.clips) - cls.music - set(recipes)

    def test_no_clip_is_silent_or_clipped(self):
        for name, (peak, _) in self.levels.items():
            with self.subTest(name):
                self.assertTrue(-25 < peak < -0.1, peak)

    def test_clips_of_a_kind_are_equally_loud(self):
        for names, mean, tolerance in ((self.voices, -19, 2.5), (self.loops, -27, 2), (self.music, -31, 1)):
            for name in names:
                with self.subTest(name):
                    self.assertAlmostEqual(self.levels[name][1], mean, delta=tolerance)
        tenth = 4410
        for name in self.effects:
            with self.subTest(name):
                samples = decode(self.clips[name]) + array.array("f", [0] * tenth)
                loudest = max(decibels(samples[at:at + tenth]) for at in range(0, len(samples) - tenth, tenth // 5))
                self.assertAlmostEqual(loudest, -20, delta=3)

    def test_loops_join_without_a_click_and_music_without_a_gap(self):
        for name in self.loops | self.music:
            with self.subTest(name):
                samples = decode(self.clips[name])
                steps = [abs(b - a) for side in (samples[-500:], samples[:500]) for a, b in zip(side, side[1:])]
                self.assertLess(abs(samples[0] - samples[-1]), max(1.5 * max(steps), 0.005))
                if name in self.music:
                    quarter_second = 11025
                    self.assertGreater(decibels(samples[:quarter_second]), -45)
                    self.assertGreater(decibels(samples[-quarter_second:]), -55)


if __name__ == "__main__":
    unittest.main()

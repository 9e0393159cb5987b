"""The steps with sox that effects, music and voices share."""

import re
from dataclasses import dataclass

from job import BakeError, run

RATE = 44100
WORKING_FORMAT = ("-e", "floating-point", "-b", 32)
CEILING_DB = -2.0  # leaves room for the overshoot of the Ogg encoder
SILENCE_DB = -80.0
OGG_QUALITY = 4


@dataclass
class Levels:
    """In decibels below full scale; `loudest` is the mean level of the loudest tenth of a second."""

    peak: float
    mean: float
    loudest: float


def sox(*arguments):
    # -R seeds the noise, so that a recipe always gives the same clip.
    return run("sox", "-R", *arguments)


def process(file, *effects):
    """Applies the effects to a working file and returns a new one beside it."""
    result = file.with_name(f"{file.stem}+.wav")
    sox(file, *WORKING_FORMAT, result, *effects)
    return result


def mix(files):
    if len(files) == 1:
        return files[0]
    result = files[0].with_name(f"{files[0].stem}-mix.wav")
    sox("-m", *files, *WORKING_FORMAT, result)
    return result


def measure(file):
    # The padding gives the shortest click a whole window to be measured in.
    short, padded = (sox(file, "-n", *pad, "stats", "-w", 0.1).stderr.decode() for pad in ((), ("pad", 0.6, 0.2)))

    def level(report, label):
        found = re.search(rf"^{label} dB\s+(\S+)", report, re.MULTILINE)
        return float(found[1]) if found else float("-inf")

    return Levels(level(short, "Pk lev"), level(short, "RMS lev"), level(padded, "RMS Pk"))


def trim(file, threshold_db):
    """Cuts the silence off both ends, with fades too short to hear."""
    end = ("silence", 1, "20s", f"{threshold_db}d", "fade", "t", 0.002, "reverse")
    return process(file, "gain", "-n", -3, *end, *end)


def fold(file, seconds):
    """Makes a loop: what sounds after `seconds` is laid over the start, where it will be heard when repeating."""
    length = f"{round(seconds * RATE)}s"
    padded = process(file, "pad", 0, f"{2 * round(seconds * RATE)}s")
    head, tail = file.with_name("head.wav"), file.with_name("tail.wav")
    sox(padded, head, "trim", 0, length)
    sox(padded, tail, "trim", length, length)
    return mix([head, tail])


def encode(file, clip, level, target_db):
    """Writes the Ogg with the named one of its Levels at the target, or as near as the ceiling allows."""
    levels = measure(file)
    if levels.peak < SILENCE_DB:
        raise BakeError("is silent")
    gain = min(target_db - getattr(levels, level), CEILING_DB - levels.peak)
    sox(file, "-C", OGG_QUALITY, "--comment", "", clip, "gain", f"{gain:.2f}")

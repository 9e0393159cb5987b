"""Spoken lines, and the dialogue texts that list them."""

import csv
import functools
import re

import audio
from job import BakeError, Job, check_keys, numbers, read_yaml, run

VOICE_DB = -19.0
MARKUP = re.compile(r"<[^<>]*>")
PLAIN_PUNCTUATION = str.maketrans({"‘": "'", "’": "'", "“": "", "”": "", "…": "...", "—": ", ", "–": ", "})
# Evens out the syllables, so that a line can be loud enough without its peaks clipping.
COMPRESSOR = ("compand", "0.002,0.08", "6:-70,-70,-24,-18,0,-9", -3, -20, 0.005)


@functools.cache
def read_speakers(file):
    try:
        speakers = read_yaml(file, dict)
        for name, speaker in speakers.items():
            check_keys(name, speaker, ("voice", "pitch", "range", "pace"), ("then",))
    except BakeError as error:
        raise BakeError(f"{file.name}: {error}") from None
    return speakers


def line_jobs(source, speakers):
    jobs = []
    for name, line in read_yaml(source, dict).items():
        check_keys(name, line, ("by", "say"), ("pronounce",))
        jobs.append(voice_job(source, name, line, speakers))
    return jobs


def dialogue_jobs(source, name, speakers):
    jobs, rows = [], []
    for number, line in enumerate(read_yaml(source, list), 1):
        label = f"entry {number}"
        # Without a speaker a line plays a clip that is made elsewhere.
        is_spoken = not isinstance(line, dict) or "by" in line or "clip" not in line
        check_keys(label, line, ("cue", "by", "say") if is_spoken else ("cue", "clip"), ("say", "clip", "pronounce"))
        [cue] = numbers(f"{label}: cue", line["cue"], 1)
        clip = line.get("clip", f"{name}/{number}")
        rows.append((f"{cue:g}", clip, line.get("say", "")))
        if is_spoken:
            jobs.append(voice_job(source, clip, line, speakers))
    return [*jobs, Job(source, [f"texts/{name}.csv"], write_rows, {"rows": rows})]


def voice_job(source, name, line, speakers):
    speaker = read_speakers(speakers).get(str(line["by"]))
    if not speaker:
        raise BakeError(f"{name}: unknown speaker '{line['by']}'")
    words = MARKUP.sub("", str(line.get("pronounce", line["say"]))).translate(PLAIN_PUNCTUATION).split()
    if not any(letter.isalnum() for word in words for letter in word):
        raise BakeError(f"{name}: there is nothing to say")
    return Job(source, [f"sounds/{name}.ogg"], speak, {"text": " ".join(words), "speaker": speaker})


def write_rows(file, rows):
    with open(file, "w", encoding="utf-8", newline="") as text:
        csv.writer(text, lineterminator="\n").writerows([("cue", "clip", "text"), *rows])


def speak(clip, text, speaker):
    speech = clip.with_name("speech.wav")
    run("flite", "-voice", speaker["voice"], "--setf", f"int_f0_target_mean={speaker['pitch']}",
        "--setf", f"int_f0_target_stddev={speaker['range']}", "--setf", f"duration_stretch={speaker['pace']}",
        "-t", text, "-o", speech)
    shaped = audio.process(speech, "gain", -9, *speaker.get("then", "").split(), "rate", audio.RATE, "highpass", 70)
    even = audio.process(audio.trim(shaped, -50), "pad", 0.02, 0.06, *COMPRESSOR)
    audio.encode(even, clip, "mean", VOICE_DB)

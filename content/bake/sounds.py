"""Effects from recipes and music from ABC notation; sounds/README.md describes both."""

import re
from pathlib import Path

import audio
from job import BakeError, Job, check_keys, numbers, read_yaml, run

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
EFFECT_DB = -21.0
LOOP_DB = -27.0
MUSIC_DB = -31.0
LAYER_PEAK_DB = -6.0

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57,
    "bassoon": 70, "clarinet": 71, "flute": 73, "ocarina": 79, "kalimba": 108, "tinkle": 112, "agogo": 113,
    "steeldrum": 114, "woodblock": 115, "birds": 123, "telephone": 124, "applause": 126,
}


def recipe_jobs(source):
    jobs = []
    for name, recipe in read_yaml(source, dict).items():
        if not isinstance(recipe, dict):
            recipe = {"mix": recipe}
        check_keys(name, recipe, ("mix",), ("then", "loop"))
        layers = recipe["mix"] if isinstance(recipe["mix"], list) else [recipe["mix"]]
        then = recipe.get("then", "")
        if not layers or not all(layers) or not all(isinstance(text, str) for text in (*layers, then)):
            raise BakeError(f"{name}: each layer, and 'then', is one line of text")
        loop = numbers(f"{name}: loop", recipe["loop"], 1)[0] if "loop" in recipe else None
        jobs.append(Job(source, [f"sounds/{name}.ogg"], bake_effect, {"layers": layers, "then": then, "loop": loop}))
    return jobs


def twin_recipes(jobs):
    """Each action has a sound of its own: a recipe that gives a clip already given is an error of the later source."""
    first, errors = {}, []
    for job in jobs:
        if job.make is not bake_effect:
            continue
        layers = tuple(" ".join(layer.split()) for layer in job.inputs["layers"])
        recipe = (layers, " ".join(job.inputs["then"].split()), job.inputs["loop"])
        name = job.outputs[0]
        if recipe in first:
            errors.append(f"{job.source}: {name} is the same sound as {first[recipe]}")
        first.setdefault(recipe, name)
    return errors


def tune_job(source, name):
    abc = source.read_text(encoding="utf-8")
    beats = re.search(r"^% loop: (\d+) beats", abc, re.MULTILINE)
    tempo = re.search(r"^Q:\s*\d+/\d+=([1-9]\d*)", abc, re.MULTILINE)
    if beats and not tempo:
        raise BakeError("a loop needs a tempo such as Q:1/4=120")
    loop = int(beats[1]) * 60 / int(tempo[1]) if beats else None
    return Job(source, [f"sounds/{name}.ogg"], bake_tune, {"abc": abc, "loop": loop})


def bake_effect(clip, layers, then, loop):
    files = [make_layer(layer, clip.with_name(f"layer{index}.wav")) for index, layer in enumerate(layers)]
    sound = audio.process(audio.mix(files), *then.split())
    finish(sound, clip, loop, LOOP_DB)


def bake_tune(clip, abc, loop):
    finish(perform(abc, clip.with_name("tune.wav")), clip, loop, MUSIC_DB)


def finish(sound, clip, loop, loop_db):
    if loop:
        audio.encode(audio.fold(sound, loop), clip, "mean", loop_db)
    else:
        audio.encode(audio.trim(sound, -54), clip, "loudest", EFFECT_DB)


def make_layer(layer, file):
    """Every layer is brought to the same peak before its own `at` and `level` apply."""
    sound, *settings = layer.split(";")
    placing = {"at": 0, "level": 0}
    for setting in settings:
        name, _, value = setting.strip().partition(" ")
        if name not in placing:
            raise BakeError(f"unknown setting '{name}' in '{layer}'")
        [placing[name]] = numbers(name, value, 1)

    first, _, rest = sound.partition(" ")
    if first in INSTRUMENTS:
        tempo, _, notes = rest.strip().partition(" ")
        abc = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {INSTRUMENTS[first]}\n{notes}\n"
        file = audio.process(perform(abc, file), "channels", 1)
    else:
        audio.sox("-r", audio.RATE, "-c", 1, "-n", *audio.WORKING_FORMAT, file, *sound.split())
    return audio.process(file, "gain", "-n", LAYER_PEAK_DB + placing["level"], "pad", placing["at"])


def perform(abc, file):
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT.name} is not installed; see packages.txt")
    score, midi = file.with_suffix(".abc"), file.with_suffix(".mid")
    score.write_text(abc, encoding="utf-8")
    # abc2midi plays on past a bar of the wrong length, which would put the voices out of step.
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi).stdout.decode(), re.MULTILINE)
    if complaints:
        raise BakeError("; ".join(complaints))
    run("fluidsynth", "-niq", "-r", audio.RATE, "-O", "float", "-o", "synth.default-soundfont=", "-F", file,
        SOUND_FONT, midi)
    return file

"""Decides what each file of content/ gives."""

import json
from pathlib import Path, PurePosixPath

import pictures
import sounds
import voices
from job import BakeError, Job, copy_job, run

COPIED = {"scenes.yaml", "scenes", "templates", "rigs", "materials", "shaders", "texts", "zones", "pictures", "streaming"}
FONTS = {"fonts/Andika.ttf": "Andika:style=Regular", "fonts/Andika-Bold.ttf": "Andika:style=Bold"}


def plan(content):
    """Returns the jobs of all readable sources, and the errors of the others."""
    jobs, errors = [], []
    for source in sorted(content.rglob("*")):
        if source.is_file() and not source.name.startswith("."):
            try:
                jobs += jobs_of(source, content)
            except (BakeError, OSError, UnicodeError) as error:
                errors.append(f"{source}: {error}")
    try:
        jobs += [copy_job(find_font(pattern), output) for output, pattern in FONTS.items()]
    except BakeError as error:
        errors.append(str(error))
    errors += sounds.twin_recipes(jobs)
    jobs.append(spoken_list_job(content, jobs))
    return settle_names(jobs, errors), errors


def jobs_of(source, content):
    path = PurePosixPath(source.relative_to(content))
    folder, *below = path.with_suffix("").parts
    name = "/".join(below)
    speakers = content / "voices/speakers.yaml"
    match folder, path.suffix:
        case (_, ".md") | ("bake", _):
            return []
        case "pictures" | "streaming", ".svg":
            return pictures.jobs(source, path)
        case "sounds", ".yaml":
            return sounds.recipe_jobs(source)
        case "sounds", ".abc":
            return [sounds.tune_job(source, name)]
        case "voices", ".yaml":
            return [] if source == speakers else voices.line_jobs(source, speakers)
        case "dialogue", ".yaml":
            return voices.dialogue_jobs(source, f"Dialogue/{name}", speakers)
        case "sounds" | "voices", ".ogg":
            return [copy_job(source, f"sounds/{name}.ogg")]
        case "dialogue", ".ogg":
            return [copy_job(source, f"sounds/Dialogue/{name}.ogg")]
    if path.parts[0] in COPIED:
        return [copy_job(source, str(path))]
    raise BakeError("not a kind of source that belongs here; see docs/content.md")


def spoken_list_job(content, jobs):
    """Tells the game which clips are speech, so that it never plays two of them at once."""
    clips = [job.outputs[0].removeprefix("sounds/").removesuffix(".ogg") for job in jobs if job.make is voices.speak]
    return Job(content / "voices", ["spoken.yaml"], write_list, {"items": clips})


def write_list(file, items):
    file.write_text(json.dumps(items, indent=0))


def find_font(pattern):
    files = run("fc-list", "--format=%{file}\n", pattern).stdout.decode().splitlines()
    for file in sorted(files):
        if file.endswith(".ttf"):
            return Path(file)
    raise BakeError(f"the font {pattern} is not installed; see packages.txt")


def settle_names(jobs, errors):
    """Leaves one job for each file. A finished file wins over a source; any other clash is an error."""
    owners, kept = {}, []
    for job in sorted(jobs, key=lambda job: not job.is_copy):
        name = next((name for name in job.outputs if name in owners), None)
        if any(part in ("", ".", "..") for part in job.outputs[0].split("/")):
            errors.append(f"{job.source}: '{job.outputs[0]}' is not a usable name")
        elif name is None:
            owners.update(dict.fromkeys(job.outputs, job))
            kept.append(job)
        elif job.is_copy or not owners[name].is_copy or name != job.outputs[0]:
            errors.append(f"{job.source}: {name} is also given by {owners[name].source}")
    return kept

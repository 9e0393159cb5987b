"""Runs jobs side by side and keeps the baked folder in step with them."""

import contextlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from job import BakeError

LOGGED_STEPS = 10


def is_fresh(job, out, baked):
    return all(baked.get(name) == job.key and (out / name).exists() for name in job.outputs)


def remove_stale(jobs, out, baked):
    """Removes what an earlier bake made and no source gives any more; other files are not ours to touch."""
    for name in set(baked).difference(*(job.outputs for job in jobs)):
        del baked[name]
        (out / name).unlink(missing_ok=True)
        with contextlib.suppress(OSError):
            os.removedirs((out / name).parent)


def run_all(jobs, out, cache, baked):
    """Enters each finished file in `baked` and returns the errors."""
    errors = []
    pool = ThreadPoolExecutor(os.cpu_count())
    try:
        running = {pool.submit(run_one, job, out, cache): job for job in jobs}
        for done, future in enumerate(as_completed(running), 1):
            job = running[future]
            try:
                future.result()
                baked.update(dict.fromkeys(job.outputs, job.key))
            except (BakeError, OSError) as error:
                errors.append(f"{job.source}: {job.outputs[0]}: {error}")
            show_progress(done, len(jobs), job.outputs[0])
    finally:
        pool.shutdown(cancel_futures=True)
    return errors


def run_one(job, out, cache):
    """Works in a scratch folder, so that neither the game nor another bake meets half a file."""
    entry = cache / job.key if cache and not job.is_copy else None
    with tempfile.TemporaryDirectory(dir=out, prefix=".baking-") as scratch:
        files = [Path(scratch, Path(name).name) for name in job.outputs]
        if entry and entry.is_dir():
            shutil.copytree(entry, scratch, dirs_exist_ok=True)
        else:
            job.make(*files, **job.inputs)
            if entry:
                store(files, entry)
        for file, name in zip(files, job.outputs):
            (out / name).parent.mkdir(parents=True, exist_ok=True)
            file.replace(out / name)


def store(files, entry):
    entry.parent.mkdir(parents=True, exist_ok=True)
    draft = tempfile.mkdtemp(dir=entry.parent, prefix=".storing-")
    for file in files:
        shutil.copy(file, draft)
    try:
        os.rename(draft, entry)
    except OSError:
        shutil.rmtree(draft)
        # Losing the race against another bake of the same job is fine.
        if not entry.is_dir():
            raise


def show_progress(done, total, name):
    line = f"Baking content: {done}/{total}"
    if sys.stdout.isatty():
        print(f"\r{line}\033[K" if done == total else f"\r{line} {name[-48:]}\033[K",
              end="\n" if done == total else "", flush=True)
    elif done == total or done % max(total // LOGGED_STEPS, LOGGED_STEPS) == 0:
        print(line, flush=True)

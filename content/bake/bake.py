#!/usr/bin/python3
"""Bakes the text sources of content/ into the pictures, sounds and texts that the game reads."""

import argparse
import fcntl
import hashlib
import json
import os
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
MANIFEST = ".baked.json"


def fingerprint(*folders):
    """Changes when any file in the folders does; cheap enough to take before every start of the game."""
    stamps = []
    for top in folders:
        for folder, _, names in os.walk(top):
            for name in names:
                if not name.endswith(".pyc") and not name.startswith("."):
                    status = os.stat(os.path.join(folder, name))
                    stamps.append((folder, name, status.st_size, status.st_mtime_ns))
    return hashlib.sha256(repr(sorted(stamps)).encode()).hexdigest()


def read_manifest(out):
    """What the last bake left: its sources' fingerprint, and the key of the job behind each file."""
    try:
        manifest = json.loads((out / MANIFEST).read_text())
        return manifest["sources"], manifest["files"]
    except (OSError, ValueError, KeyError):
        return None, {}


def bake(content, out, cache):
    """Brings `out` up to date and returns the errors."""
    sources = fingerprint(content, Path(__file__).resolve().parent)
    baked_sources, baked = read_manifest(out)
    if sources == baked_sources and all(os.path.exists(os.path.join(out, name)) for name in baked):
        return []

    # Loading the image and YAML libraries takes longer than all of the above.
    import oven
    import plan

    jobs, errors = plan.plan(content)
    # The files of a source that cannot be read are not stale, only unknown.
    if not errors:
        oven.remove_stale(jobs, out, baked)
    # Until this bake is through, the manifest must not vouch for files that it may replace.
    waiting = [job for job in jobs if not oven.is_fresh(job, out, baked)]
    baked.update({name: None for job in waiting for name in job.outputs})
    (out / MANIFEST).write_text(json.dumps({"sources": None, "files": baked}))
    errors += oven.run_all(waiting, out, cache, baked)
    (out / MANIFEST).write_text(json.dumps({"sources": None if errors else sources, "files": baked}))
    return errors


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, epilog="$PAVOLIA_BAKE_CACHE may name a folder in which bakes share their results.")
    parser.add_argument("--content", type=Path, default=CONTENT, metavar="DIR", help="the sources")
    parser.add_argument("--out", type=Path, default=CONTENT.parent / "build/content", metavar="DIR",
                        help="where the baked files go (default: build/content)")
    arguments = parser.parse_args()
    if not arguments.content.is_dir():
        parser.error(f"{arguments.content} is not a folder")
    cache = os.environ.get("PAVOLIA_BAKE_CACHE")

    arguments.out.mkdir(parents=True, exist_ok=True)
    with open(arguments.out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        errors = bake(arguments.content.resolve(), arguments.out.resolve(), Path(cache) if cache else None)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())

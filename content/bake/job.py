"""What every kind of source is turned into: jobs, each making one asset."""

import functools
import hashlib
import inspect
import shutil
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import yaml


class BakeError(Exception):
    """A fault in a source. Whoever catches it adds the source's name."""


@dataclass
class Job:
    """`make(*files, **inputs)` writes the files named by `outputs`; the first of them names the asset."""

    source: Path
    outputs: list
    make: Callable
    inputs: dict

    @property
    def is_copy(self):
        return self.make is copy

    @functools.cached_property
    def key(self):
        """The same for jobs that give the same files: covers the inputs and the code that works on them."""
        inputs = {name: digest(value) if isinstance(value, Path) else value for name, value in self.inputs.items()}
        code = code_digest(inspect.getmodule(self.make))
        return hashlib.sha256(repr((code, self.make.__name__, self.outputs, inputs)).encode()).hexdigest()


@functools.cache
def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


@functools.cache
def code_digest(module):
    """Covers a module and those of the baker that it imports whole."""
    here = Path(__file__).parent
    modules = [module, *filter(inspect.ismodule, vars(module).values())]
    files = [Path(getattr(each, "__file__", "")) for each in modules]
    return [digest(file) for file in files if file.parent == here]


def copy(target, original):
    shutil.copyfile(original, target)


def copy_job(source, output):
    return Job(source, [output], copy, {"original": source})


def run(*command, stdin=None):
    """Runs a tool and returns the finished process, with its output as bytes."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin or b"", capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; see packages.txt") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result


class TextLoader(getattr(yaml, "CBaseLoader", yaml.BaseLoader)):
    """Reads every scalar as text, so that a line may say "No", and refuses a key given twice."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if str(key.value) in seen:
                raise BakeError(f"line {key.start_mark.line + 1}: '{key.value}' is given twice")
            seen.add(str(key.value))
        return super().construct_mapping(node, deep)


def read_yaml(source, expected):
    """The file's document, which must be of the `expected` type (list or dict)."""
    try:
        document = yaml.load(source.read_text(encoding="utf-8"), TextLoader) or expected()
    except yaml.MarkedYAMLError as error:
        raise BakeError(f"line {error.problem_mark.line + 1}: {error.problem}") from None
    except yaml.YAMLError as error:
        raise BakeError(str(error)) from None
    if not isinstance(document, expected):
        raise BakeError(f"expected a {'list' if expected is list else 'map'}")
    return document


def check_keys(name, entry, required, optional=()):
    if not isinstance(entry, dict):
        raise BakeError(f"{name}: expected a map")
    for key in entry:
        if key not in required and key not in optional:
            raise BakeError(f"{name}: unknown key '{key}' (a text with a comma needs quotes)")
    for key in required:
        if key not in entry:
            raise BakeError(f"{name}: '{key}' is missing")


def numbers(name, text, count):
    try:
        values = [float(word) for word in str(text).replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"{name}: expected {'a number' if count == 1 else f'{count} numbers'}, not '{text}'")
    return values

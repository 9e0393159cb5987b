"""Includes point one way, and the engine keeps its libraries to itself (docs/architecture.md, "Layers")."""

import re
import unittest
from pathlib import Path

SRC = Path(__file__).resolve().parents[2] / "src"

MAY_INCLUDE = {
    "engine": set(),
    "core": {"engine"},
    "platform": {"engine"},
    "ui": {"engine", "core", "platform"},
    "tools": {"engine", "core", "ui"},
    "levels": {"engine", "core", "platform", "ui", "tools"},
    "app": {"engine", "core", "platform", "ui", "tools", "levels"},
}

# gpu.h brings OpenGL with it, so it counts as one of the libraries.
GPU_HEADER = "engine/graphics/gpu.h"
ENGINE_LIBRARIES = ("SDL", "GLES", "EGL", "ft2build", "freetype/", "vorbis/", "ogg/", "yaml-cpp/", "spng.h",
                     "turbojpeg.h", GPU_HEADER)


def includes():
    """Every include in src/, as the including file and the header that it names."""
    for path in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        for header in re.findall(r'^#include [<"](.+?)[>"]', path.read_text(encoding="utf-8"), re.MULTILINE):
            yield path.relative_to(SRC).as_posix(), header


def layer_of(path):
    return path.split("/")[0]


class LayersTest(unittest.TestCase):
    def test_every_folder_is_a_known_layer(self):
        self.assertEqual({folder.name for folder in SRC.iterdir()}, set(MAY_INCLUDE))

    def test_includes_point_one_way(self):
        def points_back(file, header):
            return layer_of(header) in MAY_INCLUDE.keys() - MAY_INCLUDE[layer_of(file)] - {layer_of(file)}

        self.assertEqual([include for include in includes() if points_back(*include)], [])

    def test_only_engine_sources_see_its_libraries(self):
        def leaks(file, header):
            private = file == GPU_HEADER or (layer_of(file) == "engine" and file.endswith(".cpp"))
            return header.startswith(ENGINE_LIBRARIES) and not private

        self.assertEqual([include for include in includes() if leaks(*include)], [])


if __name__ == "__main__":
    unittest.main()

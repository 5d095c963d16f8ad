import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "layers"))

import layers  # noqa: E402


def tree(files):
    """A small source tree in a temporary folder: {relative path: text}."""
    folder = tempfile.TemporaryDirectory()
    for rel, text in files.items():
        path = os.path.join(folder.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(text)
    return folder


SOUND = {
    "engine/Clock.h": "#pragma once\n",
    "engine/sdl/Window.cpp": '#include <SDL.h>\n#include "engine/Clock.h"\n',
    "vocab/Const.h": '#include "engine/Clock.h"\n',
    "core/Board.cpp": '#include "vocab/Const.h"\n#include "core/Board.h"\n#include <vector>\n',
    "app/Main.cpp": '#include "core/Board.h"\n#include "engine/sdl/Window.h"\n',
    "engine/web/Loop.cpp": '#include "engine/sdl/Window.h"\n#include "engine/Clock.h"\n',
}


class CheckTest(unittest.TestCase):
    def faults(self, extra):
        with tree({**SOUND, **extra}) as root:
            return layers.check(root)

    def test_includes_downward_and_within_a_layer_pass(self):
        self.assertEqual(self.faults({}), [])

    def test_planted_faults_are_reported_with_file_and_line(self):
        cases = [
            ("engine includes the game", {"engine/Time.cpp": '#include "engine/Clock.h"\n#include "core/Board.h"\n'},
             "engine/Time.cpp:2: includes core/Board.h: engine may not include core"),
            ("the vocabulary includes the level flow", {"vocab/Bus.h": '#include "core/Board.h"\n'},
             "vocab/Bus.h:1: includes core/Board.h: vocab may not include core"),
            ("the engine includes its SDL backend", {"engine/Scene.cpp": '#include "engine/sdl/Window.h"\n'},
             "engine/Scene.cpp:1: includes engine/sdl/Window.h: engine may not include engine/sdl"),
            ("SDL outside its backend", {"ui/Panel.cpp": "#include <SDL_ttf.h>\n"},
             "ui/Panel.cpp:1: includes <SDL_ttf.h>: only engine/sdl uses SDL"),
            ("the SDL backend reaches the page's platform", {"engine/sdl/Audio.cpp": '#include "engine/web/Loop.h"\n'},
             "engine/sdl/Audio.cpp:1: includes engine/web/Loop.h: engine/sdl may not include engine/web"),
            ("the page's platform calls SDL itself", {"engine/web/Loop.cpp": "#include <SDL.h>\n"},
             "engine/web/Loop.cpp:1: includes <SDL.h>: only engine/sdl uses SDL"),
            ("the mediation SDK reaches the game", {"ads/mediation/Sdk.cpp": '#include "vocab/Const.h"\n'},
             "ads/mediation/Sdk.cpp:1: includes vocab/Const.h: ads/mediation may not include vocab"),
        ]
        for name, extra, fault in cases:
            with self.subTest(name):
                found = self.faults(extra)
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(fault), found)

    def test_the_command_fails_on_a_planted_upward_include(self):
        script = os.path.join(ROOT, "tools", "layers", "layers.py")
        with tree({**SOUND, "data/User.h": '#include "ui/Panel.h"\n'}) as root:
            run = subprocess.run([sys.executable, script, "--root", root], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("data/User.h:1: includes ui/Panel.h", run.stdout)


class ProjectTest(unittest.TestCase):
    def test_the_project_follows_its_order(self):
        self.assertEqual(layers.check(ROOT), [])

    def test_the_layers_picture_is_drawn_from_todays_includes(self):
        with open(os.path.join(ROOT, "docs", "layers.svg"), encoding="utf-8") as fh:
            self.assertEqual(fh.read(), layers.svg(ROOT),
                             "docs/layers.svg is stale: run tools/layers/layers.py --svg docs/layers.svg")


if __name__ == "__main__":
    unittest.main()

"""scripts/layers over small trees made for each case, and over this one."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts/layers"


def run(root=None):
    command = [sys.executable, str(SCRIPT)] + ([str(root)] if root else [])
    return subprocess.run(command, capture_output=True, text=True)


class Layers(unittest.TestCase):
    def check(self, files):
        """Writes the files, each with its one line, and runs the script over them."""
        with tempfile.TemporaryDirectory() as root:
            for path, line in files.items():
                (pathlib.Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
                (pathlib.Path(root) / path).write_text(line + "\n")
            return run(root)

    def test_an_include_against_the_levels_fails(self):
        cases = [
            ({"Classes/Data/Mail.h": '#include "Lobby/LobbyLayer.h"', "Classes/Lobby/LobbyLayer.h": ""},
             "Classes/Data/Mail.h:1: includes Classes/Lobby/LobbyLayer.h, a screens file, from the data level"),
            ({"Classes/Part/Side.cpp": '#include "Menu/MenuSound.h"', "Classes/Menu/MenuSound.h": ""},
             "a screens file, from the widgets level"),
            ({"Classes/Config/Remote.cpp": '#include "SDK/AdConfig.h"', "SDK/AdConfig.h": ""},
             "a data file, from the settings level"),
            ({"Classes/GameFish2/Net.h": '#include "GameCars/GCDataMng.h"', "Classes/GameCars/GCDataMng.h": ""},
             "another game's"),
            ({"Classes/GameCars/GCDataMng.h": '#include "engine/Node.h"'}, "an engine header, in a game's data"),
            ({"server/main.cpp": "#include <SDL.h>"}, "outside the engine and the desktop host"),
        ]
        for files, fault in cases:
            with self.subTest(fault):
                result = self.check(files)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(fault, result.stdout)

    def test_includes_down_the_levels_and_into_the_kit_pass(self):
        result = self.check({
            "Classes/GameCars/GCMain.cpp": '#include "GameRound/BetPanel.h"',
            "Classes/GameRound/BetPanel.h": '#include "Part/ActiveNumber.h"',
            "Classes/Part/ActiveNumber.h": '#include "Screens.h"',
            "Classes/Screens.h": "",
            "Classes/Notifications/Round.cpp": '#include "GameCars/GCDataMng.h"',
            "Classes/GameCars/GCDataMng.h": '#include "Rules/CarPlaying.h"',
            "Classes/Rules/CarPlaying.h": "",
            "engine/src/Window.cpp": "#include <SDL.h>",
        })
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_this_tree_passes(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()

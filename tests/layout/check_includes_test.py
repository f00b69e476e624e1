#!/usr/bin/env python3
"""The include check catches each upward include on a small tree."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

HEADERS = [
    "engine/core/Node.h", "game/shell/GameState.h", "game/platform/BrixelBridge.h",
    "game/screens/Story.h", "game/kitchen/KitchenLevel.h", "game/kitchen/scene/PlayArea.h",
    "game/kitchen2/CP_PlayArea.h", "game/app/GameScreens.h", "apps/hostlib/ScriptRunner.h",
    "apps/sim/Host.h", "apps/desktop/DesktopHost.h",
]

# (file, what it includes, whether that runs upward)
CASES = [
    ("game/shell/A.cpp", "game/screens/Story.h", True),
    ("game/shell/A.cpp", "game/kitchen/scene/PlayArea.h", True),
    ("game/shell/A.cpp", "game/kitchen2/CP_PlayArea.h", True),
    ("game/kitchen/scene/A.cpp", "game/kitchen2/CP_PlayArea.h", True),
    ("game/kitchen/A.cpp", "game/kitchen2/CP_PlayArea.h", True),
    ("game/platform/A.cpp", "game/shell/GameState.h", True),
    ("apps/desktop/A.cpp", "sim/Host.h", True),
    ("apps/desktop/A.cpp", "apps/sim/Host.h", True),
    ("apps/desktop/A.cpp", "../sim/Host.h", True),
    ("apps/sim/A.cpp", "desktop/DesktopHost.h", True),
    ("apps/hostlib/A.cpp", "sim/Host.h", True),
    ("engine/core/A.cpp", "game/shell/GameState.h", True),
    ("game/app/A.cpp", "game/kitchen2/CP_PlayArea.h", False),
    ("game/kitchen2/A.cpp", "game/kitchen/scene/PlayArea.h", False),
    ("game/shell/A.cpp", "game/platform/BrixelBridge.h", False),
    ("game/shell/A.cpp", "engine/core/Node.h", False),
    ("apps/sim/A.cpp", "hostlib/ScriptRunner.h", False),
    ("apps/desktop/A.cpp", "hostlib/ScriptRunner.h", False),
    ("apps/desktop/A.cpp", "desktop/DesktopHost.h", False),
]


class IncludeCheckTest(unittest.TestCase):
    def tree(self, source, included):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for header in HEADERS + [source]:
            os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
            with open(os.path.join(root, header), "w") as out:
                out.write("#pragma once\n")
        with open(os.path.join(root, source), "a") as out:
            out.write(f'#include <vector>\n\n#include "{included}"\n')
        return root

    def test_each_case(self):
        for source, included, upward in CASES:
            with self.subTest(source=source, included=included):
                found = check_includes.violations(self.tree(source, included))
                if upward:
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith(source + ":4: "), found)
                else:
                    self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()

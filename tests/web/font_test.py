#!/usr/bin/python3
"""The browser build's cut of the CJK font keeps every glyph that the game's texts need, and little else."""

import importlib.machinery
import importlib.util
import subprocess
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTCollection, TTFont

TOOL = Path(__file__).resolve().parents[2] / "tools" / "web_font"


def load_tool():
    loader = importlib.machinery.SourceFileLoader("web_font", str(TOOL))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("web_font", loader))
    loader.exec_module(module)
    return module


class FontCutTest(unittest.TestCase):
    def test_the_cut_covers_the_texts_and_is_a_small_part_of_the_font(self):
        tool = load_tool()
        original = TTCollection(tool.FONT).fonts[0]
        wanted = {ord(letter) for letter in tool.game_text()} & set(original.getBestCmap())
        self.assertIn(ord("饱"), wanted)  # The texts were read: this one is only in the game's Chinese lines.
        with tempfile.TemporaryDirectory() as folder:
            output = Path(folder) / "cut.ttf"
            subprocess.run([str(TOOL), str(output)], check=True, capture_output=True)
            kept = set(TTFont(output).getBestCmap())
            self.assertEqual(wanted - kept, set())
            self.assertNotIn(ord("龍"), kept)  # In the font, in no text.
            self.assertLess(output.stat().st_size, Path(tool.FONT).stat().st_size / 20)


if __name__ == "__main__":
    unittest.main()

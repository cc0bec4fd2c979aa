#!/usr/bin/python3
"""The browser's font is cut to the characters the game can draw (scripts/cut-font): every text
the game has (its content files, its tables, the string literals of its code) must find a glyph
for each of its characters in the cut font, or the page would draw an empty box for it. The check
itself is tried on a small folder: a character of a content line, of a table or of a string
literal that the font lacks is reported with its file and line; one in a comment is not a text.

    tests/web/font_test.py [ROOT]
"""
import importlib.machinery
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))


def load_cut_font():
    path = os.path.join(ROOT, "scripts", "cut-font")
    loader = importlib.machinery.SourceFileLoader("cut_font", path)
    spec = importlib.util.spec_from_loader("cut_font", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


cut_font = load_cut_font()


class CutFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="inkstorm-font-")
        cls.font = os.path.join(cls.dir, "game-font.ttf")
        cut_font.cut(cut_font.DEFAULT_FONT, cls.font, ROOT)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def test_every_text_of_the_game_has_its_glyphs(self):
        problems = cut_font.missing_glyphs(self.font, ROOT)
        self.assertEqual([], [f"{f}:{n}: no glyph for {lacking!r} in {text.strip()!r}"
                              for f, n, text, lacking in problems])

    def test_the_texts_come_from_content_tables_and_code(self):
        texts = cut_font.game_texts(ROOT)
        files = {f for f, _, _ in texts}
        for prefix in ("content/fighters/", "content/tables/", "app/content/", "engine/", "battle/", "roster/"):
            self.assertTrue(any(f.startswith(prefix) for f in files), prefix)
        self.assertLess(os.path.getsize(self.font), os.path.getsize(cut_font.DEFAULT_FONT) // 10)

    def test_a_missing_glyph_is_reported_where_the_text_is(self):
        # U+0E01 (Thai) is not in the game's font.
        lacking = "\u0e01"
        cases = [
            ("content/fighters/a.yaml", f"template: A\nname: A{lacking}\n", 2),
            ("content/tables/t.json", f'{{"rows": [{{"名": "B{lacking}"}}]}}\n', 1),
            ("battle/Shown.cpp", f'// {lacking} in a comment\nauto s = u8"C{lacking}";\n', 2),
            ("state/Raw.cpp", f'auto r = R"x(D\n{lacking})x";\n', 1),
        ]
        for file, text, line in cases:
            with self.subTest(file=file), tempfile.TemporaryDirectory() as root:
                path = os.path.join(root, file)
                os.makedirs(os.path.dirname(path))
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                problems = cut_font.missing_glyphs(self.font, root)
                self.assertEqual([(file, line, lacking)], [(f, n, m) for f, n, _, m in problems])

    def test_a_comment_is_not_a_text(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "engine"))
            with open(os.path.join(root, "engine", "Note.h"), "w", encoding="utf-8") as f:
                f.write("// \u0e01\n/* \u0e01 \"\u0e01\" */\nchar c = '\"'; auto s = \"a\";\n")
            self.assertEqual([], cut_font.missing_glyphs(self.font, root))


if __name__ == "__main__":
    unittest.main(verbosity=2)

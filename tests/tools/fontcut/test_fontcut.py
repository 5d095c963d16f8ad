"""The font cut: the characters it reads out of C++ string literals, and the cut of the real fonts."""
import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "web"))
import fontcut  # noqa: E402

FACES = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]
SYMBOLS = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"
HAVE_FONTS = importlib.util.find_spec("fontTools") is not None and all(
    pathlib.Path(f).is_file() for f in FACES + [SYMBOLS])


class StringLiteralsTest(unittest.TestCase):
    def test_literals_read_as_the_compiler_reads_them(self):
        cases = [
            ('f("plain");', ["plain"]),
            # A UTF-8 sequence split over adjacent literals, as one writes it before a hex digit.
            ('"\\xE2\\x8C" "\\xAB"', ["\u232b"]),
            ('"\\xF0\\x9F\\x91\\x91" "abc"', ["\U0001F451abc"]),
            ('"a" /* "hidden" */\n  // "also hidden"\n "b"', ["ab"]),
            ('"a" + x + "b"', ["a", "b"]),
            ('"\\u2605 \\U0001F451"', ["\u2605 \U0001F451"]),
            ('"\\101\\n\\"\\\\"', ['A\n"\\']),
            ('R"x(a)" b)x"', ['a)" b']),
            ('u8R"(\u00b7)" "!"', ["\u00b7!"]),
            ('u8"\\u00B7" L"x"', ["\u00b7x"]),
            ("int n = 1'000'000; char q = '\"'; char e = '\\''; \"s\"", ["s"]),
            ('"\u2014 as written"', ["\u2014 as written"]),
            ('"\\x89PNG\\r\\n"', []),  # bytes, not text
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(fontcut.string_literals(source), expected)

    def test_a_broken_literal_is_an_error_not_a_silent_skip(self):
        for source in ['"open', '"\\q"', '"\\u12"', 'R"x(never closed']:
            with self.subTest(source=source):
                with self.assertRaises(fontcut.SourceError):
                    fontcut.string_literals(source)


@unittest.skipUnless(HAVE_FONTS, "needs python3-fonttools, fonts-dejavu-core and fonts-symbola")
class CutTest(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp())
        (self.dir / "src").mkdir()
        (self.dir / "assets").mkdir()

    def tearDown(self):
        import shutil
        shutil.rmtree(self.dir)

    def run_cut(self, source, asset="{}"):
        (self.dir / "src" / "Panel.cpp").write_text(source, encoding="utf-8")
        (self.dir / "assets" / "texts.json").write_text(asset, encoding="utf-8")
        err = io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
            code = fontcut.main(["--sources", str(self.dir / "src"), "--assets", str(self.dir / "assets"),
                                 "--faces", *FACES, "--symbols", SYMBOLS, "--out", str(self.dir / "out")])
        return code, err.getvalue()

    def test_each_character_goes_to_the_font_the_game_draws_it_with(self):
        code, err = self.run_cut('Label("\\xE2\\x98\\x85 " "\\xF0\\x9F\\x91\\x91");', '{"t": "caf\u00e9"}')
        self.assertEqual(code, 0, err)
        regular, bold, symbols = (fontcut.cmap(self.dir / "out" / pathlib.Path(f).name) for f in FACES + [SYMBOLS])
        for face in (regular, bold):
            self.assertTrue({ord("A"), ord("~"), 0x2605, 0xE9} <= face)
            self.assertNotIn(0x0436, face, "a character no text has is cut")
        self.assertIn(0x1F451, symbols, "the emoji DejaVu lacks")
        self.assertNotIn(ord("A"), symbols, "the faces draw it")
        self.assertLess((self.dir / "out" / "Symbola_hint.ttf").stat().st_size, 100_000)

    def test_a_character_no_font_has_fails_the_cut_and_says_where_it_is(self):
        code, err = self.run_cut('const char* kTitle = "\\u3042";')
        self.assertEqual(code, 1)
        self.assertIn("U+3042", err)
        self.assertIn("Panel.cpp", err)
        self.assertFalse((self.dir / "out").exists(), "nothing is cut")


if __name__ == "__main__":
    unittest.main()

"""The definitions tool on a small WordNet written in its own file formats."""

import json
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "definitions"))
import build_definitions as b  # noqa: E402
import wordnet as wn  # noqa: E402

HEADER = "  1 This software and database is being provided to you, the LICENSEE, by\n"

# Synsets: (name, pos, ss_type, lex_filenum, [(word, lex_id)], [pointers (symbol, target name)], gloss).
# A pointer to "disparagement" is a usage domain that the game does not show.
SYNSETS = [
    ("plant.factory", "noun", "n", "06", [("plant", 1), ("works", 0)], [], "buildings for carrying on industrial labor; "
     '"they built a large plant"'),
    ("plant.organism", "noun", "n", "03", [("plant", 0)], [], "(botany) a living organism lacking the power of "
     "locomotion"),
    ("plant.sow", "verb", "v", "35", [("plant", 0)], [], "put or set (seeds or seedlings) into the ground"),
    ("light.radiation", "noun", "n", "19", [("light", 0)], [], "(physics) electromagnetic radiation that can be seen"),
    ("light.lamp", "noun", "n", "06", [("light", 0)], [], "any device serving as a source of illumination"),
    ("march.month", "noun", "n", "28", [("March", 0)], [], "the month following February"),
    ("march.walk", "noun", "n", "04", [("march", 0)], [], "a steady advance"),
    ("druid", "noun", "n", "18", [("Druid", 0)], [], "a pre-Christian priest among the Celts"),
    ("bully.person", "noun", "n", "18", [("bully", 0)], [("domain", "disparagement")], "a cruel fellow"),
    ("bully.good", "adj", "s", "00", [("bully", 0)], [("&", "good")], "very good"),
    ("good", "adj", "a", "00", [("good", 0)], [], "having desirable or positive qualities"),
    ("fine", "adj", "s", "00", [("fine", 0)], [("&", "good")], "being satisfactory or in satisfactory condition"),
    ("fine.thin", "adj", "s", "00", [("fine", 0)], [("&", "thin")], "thin in thickness or diameter"),
    ("thin", "adj", "a", "00", [("thin", 0)], [], "of relatively small thickness"),
    ("goose", "noun", "n", "05", [("goose", 0)], [], "web-footed long-necked bird"),
    ("lamp", "noun", "n", "06", [("lamp", 0)], [], "an artificial source of visible illumination"),
    ("wake", "verb", "v", "29", [("wake", 0)], [], "be awake, be alert"),
    ("sly", "adj", "s", "00", [("sly", 0)], [("&", "good")], "marked by skill in deception; "
     "an obscene trick"),
    ("ferry.boat", "noun", "n", "06", [("ferry", 0)], [], "a boat that transports people across water"),
    ("ferry.carry", "verb", "v", "38", [("ferry", 0)], [], "transport from one place to another"),
    ("disparagement", "noun", "n", "10", [("disparagement", 0)], [], "a communication that belittles"),
]
# Tag counts by sense key; the satellite senses of "fine" differ only by their head word.
COUNTS = {
    "plant%1:06:01::": 6, "plant%1:03:00::": 9, "light%1:19:00::": 46, "light%1:06:00::": 23, "plant%2:35:00::": 3, "march%1:04:00::": 2,
    "march%1:28:00::": 40, "bully%1:18:00::": 9, "bully%5:00:00:good:00": 1,
    "fine%5:00:00:good:00": 2, "fine%5:00:00:thin:00": 30, "ferry%2:38:00::": 2,
}
EXCEPTIONS = {"noun": {"geese": ["goose"]}, "verb": {"woken": ["wake"]}}


def write_wordnet(folder, synsets=SYNSETS, counts=COUNTS, exceptions=EXCEPTIONS):
    """Writes the index, data, exception and count files with true byte offsets."""
    offsets = {}
    # Two passes: the first fixes each synset's offset, the second writes its pointers.
    for final in (False, True):
        at = {pos: len(HEADER) for pos in wn.POSES}
        lines = {pos: [] for pos in wn.POSES}
        for name, pos, ss_type, lex, words, pointers, gloss in synsets:
            offsets[name] = at[pos]
            ptrs = ""
            for symbol, target in pointers:
                target_pos = next(p for n, p, *_ in synsets if n == target)
                ptrs += " %s %08d %s 0000" % (";u" if symbol == "domain" else symbol, offsets.get(target, 0),
                                              wn.POS_LETTER[target_pos])
            text = "%08d %s %s %02x %s %03d%s | %s  \n" % (
                at[pos], lex, ss_type, len(words), " ".join("%s %x" % w for w in words), len(pointers), ptrs, gloss)
            lines[pos].append(text)
            at[pos] += len(text)
    index = {pos: {} for pos in wn.POSES}
    for name, pos, _, _, words, _, _ in synsets:
        for word, _ in words:
            index[pos].setdefault(word.lower(), []).append(offsets[name])
    for pos in wn.POSES:
        with open(os.path.join(folder, "data." + pos), "w", encoding="latin-1", newline="\n") as f:
            f.write(HEADER)
            f.writelines(lines[pos])
        with open(os.path.join(folder, "index." + pos), "w", encoding="latin-1", newline="\n") as f:
            f.write(HEADER)
            for lemma in sorted(index[pos]):
                offs = index[pos][lemma]
                f.write("%s %s %d 0 %d 0 %s  \n" % (lemma, wn.POS_LETTER[pos], len(offs), len(offs),
                                                    " ".join("%08d" % o for o in offs)))
        with open(os.path.join(folder, pos + ".exc"), "w", encoding="latin-1") as f:
            for form, bases in sorted(exceptions.get(pos, {}).items()):
                f.write("%s %s\n" % (form, " ".join(bases)))
    with open(os.path.join(folder, "cntlist.rev"), "w", encoding="latin-1") as f:
        for key, count in sorted(counts.items()):
            f.write("%s 1 %d\n" % (key, count))


class Fixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        write_wordnet(cls.tmp.name)
        cls.net = wn.WordNet(cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.net.close()
        cls.tmp.cleanup()

    def shown(self, word):
        senses, base = b.word_senses(self.net, word)
        return [(b.POS_NAMES[s.pos], b.short_text(s.gloss)) for s in b.pick(senses)], base


class Choice(Fixture):
    def test_the_senses_shown_for_a_word(self):
        cases = [
            # The specialist sense is the most tagged but goes after the plain one; the second is
            # of another part of speech.
            ("plant", [("noun", "buildings for carrying on industrial labor"),
                       ("verb", "put or set (seeds or seedlings) into the ground")], None),
            # A specialist sense tagged often is the common one.
            ("light", [("noun", "electromagnetic radiation that can be seen"),
                       ("noun", "any device serving as a source of illumination")], None),
            # The month is a name: the common word's sense only.
            ("march", [("noun", "a steady advance")], None),
            # A word with names only keeps them.
            ("druid", [("noun", "a pre-Christian priest among the Celts")], None),
            # The disparaging sense is dropped.
            ("bully", [("adjective", "very good")], None),
            # Satellites of one lex file told apart by their head word: the thin sense is tagged more.
            ("fine", [("adjective", "thin in thickness or diameter"),
                      ("adjective", "being satisfactory or in satisfactory condition")], None),
            # A verb tagged twice gives way to the untagged noun.
            ("ferry", [("noun", "a boat that transports people across water"),
                       ("verb", "transport from one place to another")], None),
            # Morphology: the exception list, then the rules of detachment.
            ("geese", [("noun", "web-footed long-necked bird")], "goose"),
            ("woken", [("verb", "be awake, be alert")], "wake"),
            ("lamps", [("noun", "an artificial source of visible illumination")], "lamp"),
            ("among", [], None),
        ]
        for word, senses, base in cases:
            with self.subTest(word=word):
                self.assertEqual(self.shown(word), (senses, base))

    def test_a_text_the_game_does_not_show_drops_the_sense_but_not_for_a_word_in_an_example(self):
        # "sly" is only defined by a clause about an obscene trick; the gloss filter reads the shown text.
        self.assertEqual(self.shown("sly"), ([("adjective", "marked by skill in deception")], None))
        hidden = [s for s in SYNSETS if s[0] != "sly"] + [
            ("sly", "adj", "s", "00", [("sly", 0)], [("&", "good")], "an obscene trick; \"marked by skill\"")]
        with tempfile.TemporaryDirectory() as tmp:
            write_wordnet(tmp, hidden)
            net = wn.WordNet(tmp)
            self.assertEqual(b.word_senses(net, "sly"), ([], None))
            net.close()


class Texts(unittest.TestCase):
    def test_short_text(self):
        words = ["w%02d" % i for i in range(40)]
        cases = [
            ('buildings for labor; "they built a plant"', "buildings for labor"),
            ("a steady advance; a walk in step", "a steady advance"),
            ("(usually plural) close-fitting trousers", "close-fitting trousers"),
            ("(of soil) soft and watery", "(of soil) soft and watery"),
            ("the `bravo' shout", "the 'bravo' shout"),
            ("a cloth (especially of cotton) " + "x" * 70, "a cloth " + "x" * 70),
            (" ".join(words), " ".join(words[:21]) + "..."),  # cut at a word, within 90 characters
        ]
        for gloss, text in cases:
            with self.subTest(gloss=gloss):
                self.assertEqual(b.short_text(gloss), text)
                self.assertLessEqual(len(b.short_text(gloss)), b.MAX_TEXT)


class HandFile(unittest.TestCase):
    def read(self, text):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "hand.txt")
            with open(path, "w") as f:
                f.write(text)
            return b.read_hand(path)

    def test_lines_and_their_faults(self):
        self.assertEqual(self.read("# comment\n\namong  preposition  in the middle of\nsince  conjunction  because\n"
                                   "since  preposition  from then until now\n"),
                         {"among": [("preposition", "in the middle of")],
                          "since": [("conjunction", "because"), ("preposition", "from then until now")]})
        cases = [
            ("among preposition\n", "needs a word"),
            ("Among  preposition  in the middle of\n", "not five letters"),
            ("among  prep  in the middle of\n", "no part of speech"),
            ("among  preposition  %s\n" % ("x" * (b.MAX_TEXT + 1)), "longer than"),
            ("among  noun  a\namong  noun  b\namong  noun  c\n", "more than 2 senses"),
        ]
        for text, fault in cases:
            with self.subTest(text=text[:30]):
                with self.assertRaises(b.HandError) as e:
                    self.read(text)
                self.assertIn(fault, str(e.exception))

    def test_the_committed_hand_file_reads(self):
        self.assertTrue(b.read_hand())


class Build(Fixture):
    def test_hand_senses_replace_wordnet_and_a_word_without_any_is_missing(self):
        pools = {"EASYI": ["PLANT", "AMONG", "GEESE"], "HARDVIII": ["MARCH", "QUOTH"]}
        hand = {"plant": [("noun", "a factory")], "among": [("preposition", "in the middle of")]}
        result = b.build(self.net, pools, hand)
        self.assertEqual(result.definitions["PLANT"], [{"pos": "noun", "text": "a factory"}])
        self.assertEqual(result.definitions["AMONG"], [{"pos": "preposition", "text": "in the middle of"}])
        self.assertEqual(result.definitions["GEESE"], [{"pos": "noun", "text": "web-footed long-necked bird"}])
        self.assertEqual(result.source, {"plant": "hand", "among": "hand", "geese": "morphology", "march": "wordnet"})
        self.assertEqual(result.missing, ["quoth"])
        self.assertEqual(json.loads(b.dump_json(result.definitions)), result.definitions)


class CommittedAsset(unittest.TestCase):
    def test_a_rebuild_from_the_installed_wordnet_gives_the_committed_asset(self):
        fault = b.version_fault(b.installed_version(), b.read_record())
        if fault:
            self.skipTest(fault)
        net = wn.WordNet(b.WORDNET)
        result = b.build(net, b.read_answer_lists(), b.read_hand())
        net.close()
        self.assertEqual(result.missing, [])
        with open(os.path.join(b.WORDS, b.ASSET), encoding="utf-8") as f:
            committed = f.read()
        if committed != b.dump_json(result.definitions):
            old, new = committed.split("\n"), b.dump_json(result.definitions).split("\n")
            at = next((i for i, (x, y) in enumerate(zip(old, new)) if x != y), min(len(old), len(new)))
            self.fail("definitions.json differs from a rebuild at line %d; run build_definitions.py" % (at + 1))


if __name__ == "__main__":
    unittest.main()

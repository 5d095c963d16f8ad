"""The two strategies that measure how hard each pool plays."""

import os
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "wordlists"))
import solver as s  # noqa: E402

WORDS = ("light fight might night sight tight right eight eerie geese melee level lever crane crate "
         "trace react heart earth hater abbey sassy llama mamma alarm").split()


class Marks(unittest.TestCase):
    def test_exact_places_first_then_left_to_right_while_copies_remain(self):
        cases = [
            ("crane", "crane", (2, 2, 2, 2, 2)),
            ("react", "crate", (1, 1, 2, 1, 1)),
            ("geese", "eerie", (0, 2, 1, 0, 2)),   # the last E is right, so one E is left for the second
            ("eerie", "geese", (1, 2, 0, 0, 2)),
            ("llama", "alarm", (0, 2, 2, 1, 1)),
            ("mamma", "llama", (0, 1, 0, 2, 2)),   # no M is left for the third letter
            ("sassy", "abbey", (0, 1, 0, 0, 2)),
        ]
        for guess, answer, expected in cases:
            with self.subTest(guess=guess, answer=answer):
                self.assertEqual(s.marks(guess, answer), expected)

    def test_the_bit_mask_split_agrees_with_the_marks(self):
        part = s.Partitioner(WORDS)
        some = sum(1 << i for i in range(0, len(WORDS), 3))
        for guess in WORDS:
            for within in (part.everyone, some):
                with self.subTest(guess=guess, within=within):
                    cells = part.split(guess, within)
                    seen = 0
                    for code, mask in cells.items():
                        for i, w in enumerate(WORDS):
                            if mask >> i & 1:
                                self.assertEqual(code, s.code(s.marks(guess, w)), w)
                                seen |= 1 << i
                    self.assertEqual(seen, within)


class Strategies(unittest.TestCase):
    def test_the_information_player_opens_with_the_most_informative_word_and_finds_every_answer(self):
        pools = {d: [] for d in s.DIFFICULTS}
        pools["EASYI"] = [w.upper() for w in WORDS]
        used = dict(zip(WORDS, s.info_results(pools)["EASYI"]))
        self.assertTrue(all(u is not None and 1 <= u <= 6 for u in used.values()))

        def information(guess):
            sizes = {}
            for w in WORDS:
                sizes[s.marks(guess, w)] = sizes.get(s.marks(guess, w), 0) + 1
            return s.entropy(list(sizes.values()), len(WORDS))
        best = min(WORDS, key=lambda g: (-round(information(g), 9), g))
        self.assertEqual([w for w, u in used.items() if u == 1], [best])

    def test_the_common_word_player_takes_the_most_common_fitting_word(self):
        words = sorted(WORDS)
        count = {"night": 900, "light": 800, "right": 700, "might": 600}
        pools = {d: [] for d in s.DIFFICULTS}
        pools["EASYI"] = ["NIGHT", "LIGHT", "TIGHT"]
        used = s.common_results(pools, words, count, opener="sight")["EASYI"]
        self.assertEqual(used, [2, 3, None])  # tight comes after every more common -ight word

    def test_rises_by_trend_within_the_tolerance(self):
        def rows(avgs, fails=(0,) * 8):
            return [(d, 300, a, f) for d, a, f in zip(s.DIFFICULTS, avgs, fails)]
        up = [3.1, 3.2, 3.3, 3.4, 3.5, 3.6, 3.7, 3.8]
        cases = [
            (up, (0,) * 8, True),
            (up[:3] + [3.25] + up[4:], (0,) * 8, True),            # a step down of 0.05: noise
            (up[:3] + [3.1] + up[4:], (0,) * 8, False),            # 0.2: more than the tolerance
            ([3.4] * 8, (0,) * 8, False),                           # flat: no trend
            (list(reversed(up)), (0,) * 8, False),
            ([3.5] * 8, (0, 0, 0.01, 0.02, 0.03, 0.04, 0.05, 0.06), True),  # losses make the rise
            (up[:7] + [3.0], (0,) * 8, False),                     # the hardest must beat the easiest
        ]
        for avgs, fails, expected in cases:
            with self.subTest(avgs=avgs, fails=fails):
                self.assertEqual(s.rises(rows(avgs, fails)), expected)


if __name__ == "__main__":
    unittest.main()

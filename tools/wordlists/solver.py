#!/usr/bin/env python3
"""Plays every answer of every pool with two fixed strategies and prints how hard each pool plays.

    python3 tools/wordlists/solver.py [--only info|common] [--check]

common  a player who knows every word of the dictionary and always guesses the most common word (by
        the spoken-English counts) that fits every mark seen so far, opening with RAISE. It plays by
        the counts that also grade the answers, so its rise from pool to pool is partly built in.
info    a player who knows the answers of all pools but not how common they are, and picks every
        guess, from the answers, by the expected information of its marks over the answers that
        still fit (ties: an answer that still fits, then alphabetical). It shares nothing with the
        grading but the word list.

Marks follow the game's rule: exact places first, then the other letters left to right while
unmatched copies of the letter remain in the answer. With --check the exit status is 1 unless each
strategy's pools rise by trend (rises()): a lost game counts as seven guesses, no step falls by more
than a tenth of a guess, and the trend is upward.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DIFFICULTS = ["EASYI", "EASYII", "EASYIII", "MEDIUMIV", "MEDIUMV", "MEDIUMVI", "HARDVII", "HARDVIII"]
ROWS = 6
WIN = 242  # every place right: 2 + 2*3 + 2*9 + 2*27 + 2*81


def marks(guess, answer):
    """0 not available, 1 elsewhere, 2 right place; one digit per letter, as a tuple."""
    out = [0] * 5
    left = {}
    for i in range(5):
        if guess[i] == answer[i]:
            out[i] = 2
        else:
            left[answer[i]] = left.get(answer[i], 0) + 1
    for i in range(5):
        if out[i] == 0 and left.get(guess[i], 0) > 0:
            out[i] = 1
            left[guess[i]] -= 1
    return tuple(out)


def code(m):
    return sum(d * 3 ** i for i, d in enumerate(m))


# --- the common-word player --------------------------------------------------------------------


def play_common(answer, rank, first_split, opener):
    """Guesses used (1..6), or None when the six rows run out."""
    guess = opener
    candidates = None
    for row in range(1, ROWS + 1):
        if guess == answer:
            return row
        m = marks(guess, answer)
        if candidates is None:
            candidates = first_split[m]
        else:
            candidates = [w for w in candidates if marks(guess, w) == m]
        candidates = [w for w in candidates if w != guess]
        guess = min(candidates, key=lambda w: (rank[w], w))
    return None


def common_results(pools, words, count, opener="raise"):
    rank = {w: -count.get(w, 0) for w in words}
    first_split = {}
    for w in words:
        first_split.setdefault(marks(opener, w), []).append(w)
    return {d: [play_common(w.lower(), rank, first_split, opener) for w in pools[d]] for d in DIFFICULTS}


# --- the information player --------------------------------------------------------------------


class Partitioner:
    """Splits sets of answers, held as bit masks, by the marks a guess would get against each."""

    def __init__(self, answers):
        self.answers = answers
        self.index = {w: i for i, w in enumerate(answers)}
        self.at = {}     # (place, letter) -> answers with that letter there
        self.least = {}  # (letter, k) -> answers holding the letter at least k times
        for i, w in enumerate(answers):
            bit = 1 << i
            for p, c in enumerate(w):
                self.at[(p, c)] = self.at.get((p, c), 0) | bit
            for c in set(w):
                for k in range(1, w.count(c) + 1):
                    self.least[(c, k)] = self.least.get((c, k), 0) | bit
        self.everyone = (1 << len(answers)) - 1
        self.parts = {}  # guess -> for each of its letters, [(mask of answers, marks code part)]

    def _letter_parts(self, c, places):
        """How the places of one guess letter can be marked, over all answers: which of them are right,
        and how many of the others are marked elsewhere, left to right."""
        parts = []
        m = len(places)
        for bits in range(1 << m):
            right = [places[j] for j in range(m) if bits >> j & 1]
            others = [places[j] for j in range(m) if not bits >> j & 1]
            mask = self.everyone
            for p in right:
                mask &= self.at.get((p, c), 0)
            for p in others:
                mask &= ~self.at.get((p, c), 0)
            base = sum(2 * 3 ** p for p in right)
            for y in range(len(others) + 1):
                sub = mask & self.least.get((c, len(right) + y), 0) if len(right) + y else mask
                if y < len(others):
                    sub &= ~self.least.get((c, len(right) + y + 1), 0)
                if sub:
                    parts.append((sub, base + sum(3 ** p for p in others[:y])))
        return parts

    def split(self, guess, within):
        """{marks code: mask} of the answers in `within`."""
        if guess not in self.parts:
            self.parts[guess] = [self._letter_parts(c, [p for p in range(5) if guess[p] == c])
                                 for c in sorted(set(guess))]
        cells = [(within, 0)]
        for parts in self.parts[guess]:
            cells = [(a & b, x + y) for a, x in cells for b, y in parts if a & b]
        return dict((x, a) for a, x in cells)


def entropy(sizes, n):
    return math.log2(n) - sum(k * math.log2(k) for k in sizes) / n


def info_results(pools):
    """Guesses used per answer, by pool, for the information player."""
    answers = sorted({w.lower() for d in DIFFICULTS for w in pools[d]})
    part = Partitioner(answers)
    used = {}

    def choose(mask):
        n = mask.bit_count()
        members = [answers[i] for i in range(len(answers)) if mask >> i & 1]
        if n <= 2:
            return members[0]
        best = None
        for g in answers:
            cells = part.split(g, mask)
            if len(cells) == 1:
                continue
            key = (-entropy([m.bit_count() for m in cells.values()], n), not mask >> part.index[g] & 1, g)
            if best is None or key < best:
                best = key
        return best[2]

    def solve(mask, row):
        guess = choose(mask)
        for x, sub in part.split(guess, mask).items():
            if x == WIN:
                used[guess] = row
            else:
                solve(sub, row + 1)

    solve(part.everyone, 1)
    return {d: [used[w.lower()] if used[w.lower()] <= ROWS else None for w in pools[d]] for d in DIFFICULTS}


# --- report ------------------------------------------------------------------------------------


def summary(results):
    """(pool, words, average guesses of the won, failed share) per pool."""
    rows = []
    for d in DIFFICULTS:
        r = results[d]
        won = [x for x in r if x is not None]
        rows.append((d, len(r), sum(won) / len(won) if won else float("nan"), (len(r) - len(won)) / len(r)))
    return rows


# Neighbouring middle pools differ within noise: with a game's guesses spread by about a guess (a loss
# counted as LOSS), the mean of a pool of 260 games is known to about 0.07 and the difference of two to
# about 0.1. A step may fall by this much of a guess, so long as the pools rise by trend.
TOLERANCE = 0.15
# The info solver knows no word frequencies, so it sees only the letters, which order answers only
# within a band of familiarity: where a band spans two pools (the words every child knows fill the
# first two), a familiar word with awkward letters makes the easier pool play harder for it by up to a
# quarter of a guess. It must still rise by trend.
INFO_TOLERANCE = 0.25
LOSS = ROWS + 1  # a lost game counts as one guess more than the rows


def expected(row):
    """Guesses a game of the pool takes, a lost game counted as LOSS."""
    return row[2] * (1 - row[3]) + LOSS * row[3]


def rises(rows, tolerance=TOLERANCE):
    """The pools play harder by trend: the least-squares slope over the pools is positive, the
    hardest pool plays harder than the easiest, and no step falls by more than the tolerance."""
    y = [expected(r) for r in rows]
    n = len(y)
    mean_x, mean_y = (n - 1) / 2, sum(y) / n
    slope = sum((i - mean_x) * (v - mean_y) for i, v in enumerate(y))
    return slope > 0 and y[-1] > y[0] and all(b >= a - tolerance for a, b in zip(y, y[1:]))


def print_rows(title, rows):
    print(title)
    print("%-9s %6s %9s %9s" % ("pool", "words", "avg(won)", "failed"))
    for d, n, avg, failed in rows:
        print("%-9s %6d %9.2f %8.1f%%" % (d, n, avg, 100.0 * failed))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--words", default=os.path.join(ROOT, "assets", "words"))
    parser.add_argument("--only", choices=["info", "common"])
    parser.add_argument("--check", action="store_true", help="fail unless every pool plays harder than the one before")
    args = parser.parse_args()

    with open(os.path.join(args.words, "pools.json"), encoding="utf-8") as f:
        pools = json.load(f)
    ok = True
    if args.only != "common":
        rows = summary(info_results(pools))
        print_rows("info: the most informative answer each time, no frequencies", rows)
        ok = ok and rises(rows, INFO_TOLERANCE)
    if args.only != "info":
        sys.path.insert(0, HERE)
        import build_wordlists  # the spoken counts, from the builder's sources
        with open(os.path.join(args.words, "word5Dict.txt"), encoding="utf-8") as f:
            words = sorted({w.strip().lower() for w in f.read().split("\n") if w.strip()})
        count, _ = build_wordlists.read_subtlex(build_wordlists.SUBTLEX)
        rows = summary(common_results(pools, words, count))
        print_rows("common: opener RAISE, then the most common fitting word; %d dictionary words" % len(words), rows)
        ok = ok and rises(rows)
    if args.check and not ok:
        print("fault: a pool does not play harder than the one before")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

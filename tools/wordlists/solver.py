#!/usr/bin/env python3
"""Plays every answer of every pool with one fixed strategy and prints how hard each pool plays.

    python3 tools/wordlists/solver.py [--opener RAISE]

The strategy is a player who knows every word of the dictionary and always guesses the most common
word (by the spoken-English counts) that fits every mark seen so far; the first guess is the opener.
Marks follow the game's rule: exact places first, then the other letters left to right while
unmatched copies of the letter remain in the answer.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
import build_wordlists  # noqa: E402  (shares the difficulty order and the spoken counts)

ROWS = 6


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


def play(answer, words, rank, first_split, opener):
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


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--opener", default="raise")
    parser.add_argument("--words", default=os.path.join(ROOT, "assets", "words"))
    args = parser.parse_args()

    with open(os.path.join(args.words, "word5Dict.txt"), encoding="utf-8") as f:
        words = sorted({w.strip().lower() for w in f.read().split("\n") if w.strip()})
    with open(os.path.join(args.words, "pools.json"), encoding="utf-8") as f:
        pools = json.load(f)
    count, _ = build_wordlists.load_subtlex()
    rank = {w: -count.get(w, 0) for w in words}
    opener = args.opener.lower()
    if opener not in rank:
        sys.exit("opener %s is not in the dictionary" % opener)

    first_split = {}
    for w in words:
        first_split.setdefault(marks(opener, w), []).append(w)

    print("strategy: opener %s, then the most common fitting word; %d dictionary words" % (opener.upper(), len(words)))
    print("%-9s %6s %9s %9s" % ("pool", "words", "avg(won)", "failed"))
    for diff in build_wordlists.DIFFICULTS:
        results = [play(w.lower(), words, rank, first_split, opener) for w in pools[diff]]
        won = [r for r in results if r is not None]
        print("%-9s %6d %9.2f %8.1f%%" % (diff, len(results), sum(won) / len(won), 100.0 * (len(results) - len(won)) / len(results)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""Reads the editor's rule files in rules/: one word per line with the reason it is listed.

    # a comment
    wrote      past of write
    emoji 900  texting word, newer than the subtitles   (known.txt: an estimated spoken count first)
    crypt MEDIUMIV  y is its only vowel               (min_pools.txt: the easiest pool first)

A word is five letters a-z; the rest of the line is the reason, which may not be empty.
"""

import os
import re

WORD = re.compile(r"^[a-z]{5}$")

# Answer exclusions, in the order they are tried, each with the name that --explain and the
# edition report print.
EXCLUSIONS = [
    ("family.txt", "not for a family game"),
    ("past_forms.txt", "irregular past form"),
    ("comparatives.txt", "comparative"),
    ("plurals.txt", "irregular or foreign plural"),
    ("inflections.txt", "inflection"),
    ("clippings.txt", "clipping, prefix or trademark"),
    ("british.txt", "British-only"),
    ("archaic.txt", "archaic or dialect"),
    ("phrase_only.txt", "known only in a phrase"),
    ("obscure.txt", "obscure"),
    ("variants.txt", "spelling variant"),
    ("names.txt", "a name"),
]
KNOWN = "known.txt"            # well-known words the size and count rules leave out, with an estimated count
NOT_NAMES = "not_names.txt"    # capital from sentence starts, titles or address: neither a name nor discounted
NAME_WORDS = "name_words.txt"  # common words that are also names: answers, with their count discounted
OWN_WORDS = "own_words.txt"    # words of their own that the suffix rules take for inflections (breed, icing)
MIN_POOLS = "min_pools.txt"    # answers the score grades too easy, with the easiest pool they may be in
MAX_POOLS = "max_pools.txt"    # answers the score grades too hard, with the hardest pool they may be in
GUESSES = "guesses.txt"        # valid guesses whatever the sources say: newer words, words filed oddly
NOT_GUESSES = "not_guesses.txt"  # no valid guesses although a source vouches for them: names, brands, codes
SLURS = "slurs.txt"            # slurs: neither answers nor valid guesses
FAMILIARITY = "familiarity.txt"  # reviewed: how well players know an answer (1-5) and the pool they would put it in


class RuleError(Exception):
    pass


class Rules:
    def __init__(self, exclusions, known, not_names, name_words, own_words, min_pools=None, guesses=None,
                 not_guesses=None, slurs=None, familiarity=None, max_pools=None):
        self.exclusions = exclusions  # [(reason name, {word: why})], in order
        self.known = known            # {word: (estimated count, why)}
        self.not_names = not_names    # {word: why}
        self.name_words = name_words  # {word: why}
        self.own_words = own_words    # {word: why}
        self.min_pools = min_pools or {}  # {word: (easiest pool, why)}
        self.guesses = guesses or {}          # {word: why}
        self.not_guesses = not_guesses or {}  # {word: why}
        self.slurs = slurs or {}              # {word: why}
        self.familiarity = familiarity or {}  # {word: ((familiarity 1-5, pool), why)}
        self.max_pools = max_pools or {}  # {word: (hardest pool, why)}

    def excluded(self, word):
        """(reason name, why) of the first exclusion list holding the word, or None."""
        for name, entries in self.exclusions:
            if word in entries:
                return name, entries[word]
        return None

    def all_files(self):
        yield from ((name, entries) for name, entries in self.exclusions)
        yield "known", {w: why for w, (_, why) in self.known.items()}
        yield "not a name", self.not_names
        yield "also a name", self.name_words
        yield "a word of its own", self.own_words
        yield "no easier than", {w: why for w, (_, why) in self.min_pools.items()}
        yield "no harder than", {w: why for w, (_, why) in self.max_pools.items()}
        yield "no guess", self.not_guesses
        yield "slur", self.slurs


def parse(text, where, with_count=False, pools=None, graded=False):
    """{word: why} or, with_count, {word: (count, why)} or, given the pool names, {word: (pool, why)};
    raises RuleError naming the line."""
    out = {}
    for number, raw in enumerate(text.split("\n"), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        valued = with_count or pools is not None
        parts = line.split(None, 3 if graded else 2 if valued else 1)
        word = parts[0]
        at = "%s:%d" % (where, number)
        if not WORD.match(word):
            raise RuleError("%s: %r is not five letters a-z" % (at, word))
        if word in out:
            raise RuleError("%s: %s is listed twice" % (at, word))
        if graded:
            if len(parts) < 3 or parts[1] not in "12345" or len(parts[1]) != 1 or parts[2] not in pools:
                raise RuleError("%s: %s needs a familiarity 1-5 and a pool, one of %s" % (at, word, " ".join(pools)))
            value = (int(parts[1]), parts[2])
            parts = [word, None] + parts[3:]
        elif with_count:
            if len(parts) < 2 or not parts[1].isdigit():
                raise RuleError("%s: %s needs an estimated count" % (at, word))
            value = int(parts[1])
        elif pools is not None:
            if len(parts) < 2 or parts[1] not in pools:
                raise RuleError("%s: %s needs the easiest pool, one of %s" % (at, word, " ".join(pools)))
            value = parts[1]
        if valued:
            why = parts[2].strip() if len(parts) > 2 else ""
        else:
            why = parts[1].strip() if len(parts) > 1 else ""
        if not why:
            raise RuleError("%s: %s has no reason" % (at, word))
        out[word] = (value, why) if valued else why
    return out


def read(folder, name, with_count=False, pools=None, graded=False):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        raise RuleError("missing rule file %s" % path)
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), name, with_count, pools, graded)


def load(folder, pools):
    """The rule files of the folder; pools are the difficulty names, easiest first."""
    rules = Rules(
        [(reason, read(folder, name)) for name, reason in EXCLUSIONS],
        read(folder, KNOWN, with_count=True),
        read(folder, NOT_NAMES),
        read(folder, NAME_WORDS),
        read(folder, OWN_WORDS),
        read(folder, MIN_POOLS, pools=pools),
        read(folder, GUESSES),
        read(folder, NOT_GUESSES),
        read(folder, SLURS),
        read(folder, FAMILIARITY, pools=pools, graded=True),
        read(folder, MAX_POOLS, pools=pools),
    )
    faults = clashes(rules)
    if faults:
        raise RuleError("\n".join(faults))
    return rules


def clashes(rules):
    """A word excluded for two reasons, or both excluded and let in, makes the files disagree."""
    faults = []
    seen = {}
    for name, entries in rules.exclusions:
        for w in entries:
            if w in seen:
                faults.append("%s is listed as %s and as %s" % (w, seen[w], name))
            seen[w] = name
    for label, entries in (("known", rules.known), ("not a name", rules.not_names), ("also a name", rules.name_words),
                           ("a word of its own", rules.own_words), ("no easier than", rules.min_pools)):
        for w in entries:
            if w in seen:
                faults.append("%s is listed as %s and as %s" % (w, seen[w], label))
    for w in rules.not_names:
        if w in rules.name_words:
            faults.append("%s is listed both as not a name and as also a name" % w)
    for w in rules.guesses:
        for label, entries in (("no guess", rules.not_guesses), ("slur", rules.slurs)):
            if w in entries:
                faults.append("%s is listed as a guess and as %s" % (w, label))
    for w in rules.slurs:
        if w in rules.not_guesses:
            faults.append("%s is listed as a slur and as no guess" % w)
        if w in seen and seen[w] != "not for a family game":
            faults.append("%s is listed as a slur and as %s" % (w, seen[w]))
    return faults

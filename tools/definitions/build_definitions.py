#!/usr/bin/env python3
"""Writes assets/words/definitions.json: one or two short senses, each with its part of speech, for
every answer of assets/words/pools.json and both tutorial words.

Run at authoring time only:  python3 tools/definitions/build_definitions.py
Needs the Debian package wordnet-base (/usr/share/wordnet) of the version recorded in sources.json.
The senses come from WordNet; an answer WordNet lacks takes the senses of its base form (WordNet's
exception lists and rules of detachment), and hand.txt gives the rest and replaces a poor pick.
The game reads only the written asset. README.md describes the choices.
"""

import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import wordnet as wn  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
WORDNET = "/usr/share/wordnet"
HAND = os.path.join(HERE, "hand.txt")
RECORD = os.path.join(HERE, "sources.json")
WORDS = os.path.join(ROOT, "assets", "words")
ASSET = "definitions.json"

POS_NAMES = {"noun": "noun", "verb": "verb", "adj": "adjective", "adv": "adverb"}
# Parts of speech WordNet does not hold, for the hand-written senses.
HAND_POS = {"preposition", "pronoun", "conjunction", "interjection", "determiner", "number"}
ALL_POS = set(POS_NAMES.values()) | HAND_POS
MAX_SENSES = 2
WEAK_TAGS = 2
COMMON_TAGS = 10
# Two lines of the panels hold about this many characters.
MAX_TEXT = 90

# Usage domains whose senses a family word game does not show.
AVOID_DOMAINS = {"disparagement", "ethnic_slur", "obscenity", "archaism", "trade_name", "trademark"}


# Texts a family word game does not show, whatever their domain: sexual, drug and slur senses.
AVOID_GLOSS = re.compile(r"\b(sex|sexual|sexually|erotic|obscene|indecent|genital\w*|penis|vagina|testicles?|"
                         r"buttocks|copulat\w*|intercourse|prostitut\w*|masturbat\w*|orgasm|narcotic|"
                         r"marijuana|heroin|cocaine|offensive (term|name|word)|derogatory|disparaging|vulgar)\b",
                         re.IGNORECASE)


class HandError(Exception):
    pass


def read_hand(path=HAND):
    """{word: [(pos, text)]} from lines "word  pos  text"; '#' starts a comment line."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(None, 2)
            if len(fields) < 3:
                raise HandError("%s:%d: needs a word, a part of speech and a text" % (path, n))
            word, pos, text = fields
            if not re.match(r"^[a-z]{5}$", word):
                raise HandError("%s:%d: %r is not five letters a-z" % (path, n, word))
            if pos not in ALL_POS:
                raise HandError("%s:%d: %r is no part of speech (%s)" % (path, n, pos, ", ".join(sorted(ALL_POS))))
            if len(text) > MAX_TEXT:
                raise HandError("%s:%d: the text is longer than %d characters" % (path, n, MAX_TEXT))
            senses = out.setdefault(word, [])
            if len(senses) == MAX_SENSES:
                raise HandError("%s:%d: %s has more than %d senses" % (path, n, word, MAX_SENSES))
            senses.append((pos, text))
    return out


def short_text(gloss):
    """The first definition of a gloss, without its examples, within MAX_TEXT characters."""
    definition = definition_part(gloss).strip().rstrip(";").strip() or gloss.strip()
    text = definition.split("; ", 1)[0].strip().replace("`", "'")
    # A leading usage note ("(usually plural)", "(psychology)") says nothing of the meaning; one that
    # names what the word applies to ("(of soil)") stays.
    text = re.sub(r"^\((?!of )[^()]*\)\s*", "", text) or text
    if len(text) > MAX_TEXT:
        text = re.sub(r"\s*\([^()]*\)", "", text).strip()
    if len(text) > MAX_TEXT:
        cut = text[:MAX_TEXT - 3].rsplit(" ", 1)[0].rstrip(",;:- ")
        text = cut + "..."
    return text


def definition_part(gloss):
    return gloss.split('"', 1)[0]


def suitable(sense):
    return not any(d in AVOID_DOMAINS for d in sense.domains) and not AVOID_GLOSS.search(short_text(sense.gloss))


def specialist(sense):
    # WordNet opens the gloss of a specialist sense with its field: "(baseball) base consisting of...".
    # Tagged often, it is the common sense all the same ("(physics) electromagnetic radiation...").
    return sense.tag_count < COMMON_TAGS and bool(re.match(r"^\((?!of )[^()]*\)", sense.gloss))


def lower_case(sense):
    return sense.lemma_form == sense.lemma_form.lower()


def word_senses(net, word):
    """(senses, base) of a lower-case word: its own suitable senses, or else those of the base forms
    WordNet's morphology finds in each part of speech (base names the first); ([], None) if none.
    A capitalised sense is a name (March, China) and is taken only when the word has no other
    (Druid, Pinot)."""
    own = [s for pos in wn.POSES for s in net.senses(word, pos) if suitable(s)]
    if own:
        return [s for s in own if lower_case(s)] or own, None
    found, base = [], None
    for pos in wn.POSES:
        for b in net.base_forms(word, pos):
            senses = [s for s in net.senses(b, pos) if suitable(s) and lower_case(s)]
            if senses:
                found.extend(senses)
                base = base or b
    return found, base


def pick(senses):
    """The senses to show: the most tagged one, then the best of another part of speech (tagged, or
    when the first is untagged too), else the next tagged one of the same part of speech."""
    if not senses:
        return []
    pos_tags = {}
    for s in senses:
        pos_tags[s.pos] = pos_tags.get(s.pos, 0) + s.tag_count
    pos_rank = {pos: i for i, pos in enumerate(sorted(pos_tags, key=lambda p: (-pos_tags[p], wn.POSES.index(p))))}
    ranked = sorted(senses, key=lambda s: (specialist(s), -s.tag_count, pos_rank[s.pos], s.number))
    first = ranked[0]
    # A verb tagged once or twice is weak evidence against the thing the word names (crane, ferry):
    # the noun goes first, the verb second.
    if first.pos == "verb" and first.tag_count <= WEAK_TAGS:
        nouns = [s for s in ranked if s.pos == "noun"]
        if nouns:
            first = nouns[0]
            ranked = [first] + [s for s in ranked if s is not first]
    chosen = [first]
    texts = {short_text(first.gloss)}
    others = [s for s in ranked if s.pos != first.pos and (s.tag_count > 0 or first.tag_count == 0)]
    same = [s for s in ranked[1:] if s.pos == first.pos and s.tag_count > 0]
    for s in others[:1] or same:
        if short_text(s.gloss) not in texts:
            chosen.append(s)
            break
    return chosen


class Result:
    def __init__(self):
        self.definitions = {}  # {ANSWER: [{"pos": ..., "text": ...}]}
        self.source = {}       # {answer: "wordnet" | "morphology" | "hand"}
        self.base = {}         # {answer: base form} of the answers defined by morphology
        self.missing = []      # answers with no sense at all


def answers_of(pools):
    return sorted({w for pool in pools.values() for w in pool})


def build(net, pools, hand):
    result = Result()
    for answer in answers_of(pools):
        word = answer.lower()
        if word in hand:
            result.definitions[answer] = [{"pos": pos, "text": text} for pos, text in hand[word]]
            result.source[word] = "hand"
            continue
        senses, base = word_senses(net, word)
        chosen = pick(senses)
        if not chosen:
            result.missing.append(word)
            continue
        result.definitions[answer] = [{"pos": POS_NAMES[s.pos], "text": short_text(s.gloss)} for s in chosen]
        result.source[word] = "morphology" if base else "wordnet"
        if base:
            result.base[word] = base
    return result


def dump_json(definitions):
    # One answer a line keeps the file small and its diffs readable.
    lines = ["  %s: %s" % (json.dumps(k), json.dumps(v, ensure_ascii=True, separators=(", ", ": ")))
             for k, v in sorted(definitions.items())]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def installed_version():
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", "wordnet-base"], capture_output=True,
                              text=True, check=True).stdout.strip() or None
    except (OSError, subprocess.CalledProcessError):
        return None


def read_record(path=RECORD):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def version_fault(installed, recorded):
    want = recorded["wordnet-base"]
    if installed is None:
        return "wordnet-base is not installed; the definitions were built from wordnet-base %s" % want
    if installed != want:
        return ("wordnet-base %s is installed, but the definitions were built from %s; install that version, "
                "or rebuild with --accept-sources and review the changes" % (installed, want))
    return None


def read_answer_lists(folder=WORDS):
    """The pools, and the tutorial's two words as one more list: the first levels' answers too."""
    with open(os.path.join(folder, "pools.json"), encoding="utf-8") as f:
        lists = json.load(f)
    with open(os.path.join(folder, "tutorial.json"), encoding="utf-8") as f:
        tutorial = json.load(f)
    lists["tutorial"] = [tutorial["tutorialWord1"], tutorial["tutorialWord2"]]
    return lists


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--words", default=WORDS, help="the folder of pools.json and the asset")
    parser.add_argument("--wordnet", default=WORDNET, help="WordNet's database folder")
    parser.add_argument("--report", action="store_true", help="print where each answer's senses come from")
    parser.add_argument("--accept-sources", action="store_true",
                        help="build from the installed WordNet although its version differs, and record it")
    args = parser.parse_args()

    installed = installed_version()
    fault = None if args.accept_sources else version_fault(installed, read_record())
    try:
        if fault:
            raise wn.WordNetError(fault)
        net = wn.WordNet(args.wordnet)
        hand = read_hand()
    except (wn.WordNetError, HandError) as e:
        print("error:", e, file=sys.stderr)
        return 2
    pools = read_answer_lists(args.words)
    result = build(net, pools, hand)
    net.close()

    answers = {w.lower() for w in answers_of(pools)}
    unused = sorted(set(hand) - answers)
    if args.report:
        for word in sorted(result.source):
            line = "%s %s" % (word, result.source[word])
            if word in result.base:
                line += " (%s)" % result.base[word]
            print(line, "|", " / ".join("%s: %s" % (d["pos"], d["text"]) for d in result.definitions[word.upper()]))
    for word in result.missing:
        print("fault: %s has no sense in WordNet; give it one in hand.txt" % word)
    for word in unused:
        print("fault: hand.txt defines %s, which is no answer" % word)
    if result.missing or unused:
        return 1

    with open(os.path.join(args.words, ASSET), "w", encoding="utf-8", newline="\n") as f:
        f.write(dump_json(result.definitions))
    if args.accept_sources:
        with open(RECORD, "w", encoding="utf-8", newline="\n") as f:
            f.write(json.dumps({"wordnet-base": installed}, indent=2) + "\n")
    counts = {k: sum(1 for v in result.source.values() if v == k) for k in ("wordnet", "morphology", "hand")}
    print("definitions of %d answers: %d from WordNet, %d by morphology, %d by hand" % (
        len(result.definitions), counts["wordnet"], counts["morphology"], counts["hand"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

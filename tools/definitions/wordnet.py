"""Reads the WordNet 3.0 database files (index.pos, data.pos, pos.exc, cntlist.rev) of a folder.

The formats are those of wndb(5WN), cntlist(5WN) and morphy(7WN). Only what the definitions tool
needs is read: the senses of a lemma with their glosses, tag counts and usage domains, and the base
forms that WordNet's morphology finds for an inflected word.
"""

import os

POSES = ["noun", "verb", "adj", "adv"]
POS_LETTER = {"noun": "n", "verb": "v", "adj": "a", "adv": "r"}
# The ss_type digit of a sense key: 1 noun, 2 verb, 3 adjective, 4 adverb, 5 adjective satellite.
SS_TYPE_DIGIT = {"n": "1", "v": "2", "a": "3", "s": "5", "r": "4"}

# morphy(7WN): suffix -> ending, tried in this order.
DETACHMENT = {
    "noun": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"), ("men", "man"),
             ("ies", "y")],
    "verb": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")],
    "adj": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "adv": [],
}


class WordNetError(Exception):
    pass


class Sense:
    def __init__(self, pos, number, offset, lemma_form, tag_count, gloss, domains):
        self.pos = pos                # noun, verb, adj or adv
        self.number = number          # the sense number of the lemma in its part of speech, from 1
        self.offset = offset
        self.lemma_form = lemma_form  # the lemma as the synset writes it: "March" for the month
        self.tag_count = tag_count    # times tagged in the concordances (0 when untagged)
        self.gloss = gloss            # the whole gloss: definitions, then examples in quotes
        self.domains = domains        # its usage domains (;u pointers), by the first word of their synsets

    def __repr__(self):
        return "Sense(%s %d %r %d %r)" % (self.pos, self.number, self.lemma_form, self.tag_count, self.gloss)


def _license_line(line):
    # The header lines of every file begin with two spaces and a line number.
    return line.startswith("  ")


def read_index(path):
    """{lemma: [synset offsets in sense order]}"""
    out = {}
    with open(path, encoding="latin-1") as f:
        for n, line in enumerate(f, 1):
            if _license_line(line) or not line.strip():
                continue
            fields = line.split()
            try:
                p_cnt = int(fields[3])
                sense_cnt = int(fields[4 + p_cnt])
                offsets = fields[6 + p_cnt:6 + p_cnt + sense_cnt]
            except (IndexError, ValueError) as e:
                raise WordNetError("%s:%d: malformed index line (%s)" % (path, n, e))
            if len(offsets) != sense_cnt:
                raise WordNetError("%s:%d: %d senses announced, %d given" % (path, n, sense_cnt, len(offsets)))
            out[fields[0]] = [int(o) for o in offsets]
    return out


def parse_data_line(line):
    """(ss_type, lex_filenum, [(word, lex_id)], usage domain offsets, head offset, gloss) of one synset
    line; the head offset is the head synset of an adjective satellite (its & pointer), else None."""
    head, _, gloss = line.partition(" | ")
    fields = head.split()
    lex_filenum, ss_type = fields[1], fields[2]
    w_cnt = int(fields[3], 16)
    words = [(fields[4 + 2 * i], int(fields[5 + 2 * i], 16)) for i in range(w_cnt)]
    at = 4 + 2 * w_cnt
    p_cnt = int(fields[at])
    domains, head = [], None
    for i in range(p_cnt):
        symbol, target, target_pos = fields[at + 1 + 4 * i:at + 4 + 4 * i]
        if symbol == ";u" and target_pos == "n":
            domains.append(int(target))
        elif symbol == "&" and ss_type == "s" and head is None:
            head = int(target)
    return ss_type, lex_filenum, words, domains, head, gloss.strip()


def read_exceptions(path):
    """{inflected form: [base forms]}"""
    out = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if len(fields) >= 2:
                out.setdefault(fields[0], []).extend(fields[1:])
    return out


def read_counts(path):
    """{sense key: tag count}"""
    out = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 3:
                out[fields[0]] = int(fields[2])
    return out


class WordNet:
    def __init__(self, folder):
        self.folder = folder
        try:
            self.index = {pos: read_index(os.path.join(folder, "index." + pos)) for pos in POSES}
            self.exceptions = {pos: read_exceptions(os.path.join(folder, pos + ".exc")) for pos in POSES}
            self.counts = read_counts(os.path.join(folder, "cntlist.rev"))
        except OSError as e:
            raise WordNetError("cannot read WordNet in %s: %s" % (folder, e))
        self._data = {}

    def _synset(self, pos, offset):
        f = self._data.get(pos)
        if f is None:
            f = self._data[pos] = open(os.path.join(self.folder, "data." + pos), "rb")
        f.seek(offset)
        line = f.readline().decode("latin-1")
        if not line.startswith("%08d " % offset):
            raise WordNetError("data.%s has no synset at %d" % (pos, offset))
        return parse_data_line(line)

    def close(self):
        for f in self._data.values():
            f.close()
        self._data = {}

    def _head_key(self, head):
        # A satellite's sense key names the first word of its head synset (senseidx(5WN)).
        if head is None:
            return ":"
        words = self._synset("adj", head)[2]
        return "%s:%02d" % (_bare(words[0][0]).lower(), words[0][1])

    def has(self, lemma, pos):
        return lemma in self.index[pos]

    def senses(self, lemma, pos):
        """The senses of a lower-case lemma in one part of speech, in WordNet's sense order."""
        out = []
        for number, offset in enumerate(self.index[pos].get(lemma, []), 1):
            ss_type, lex_filenum, words, domains, head, gloss = self._synset(pos, offset)
            form, lex_id = next(((w, i) for w, i in words if _bare(w).lower() == lemma), (lemma, 0))
            key = "%s%%%s:%s:%02d:%s" % (lemma, SS_TYPE_DIGIT[ss_type], lex_filenum, lex_id, self._head_key(head))
            names = [self._synset("noun", d)[2][0][0].lower() for d in domains]
            out.append(Sense(pos, number, offset, _bare(form), self.counts.get(key, 0), gloss, names))
        return out

    def base_forms(self, word, pos):
        """morphy(7WN) for a single word: the exception list first, then the rules of detachment;
        only forms WordNet holds in that part of speech, never the word itself."""
        found = []
        for base in self.exceptions[pos].get(word, []):
            if base != word and self.has(base, pos) and base not in found:
                found.append(base)
        if found:
            return found
        for suffix, ending in DETACHMENT[pos]:
            if word.endswith(suffix) and len(word) > len(suffix):
                base = word[:-len(suffix)] + ending
                if base != word and self.has(base, pos) and base not in found:
                    found.append(base)
        return found

    def gloss_of(self, pos, offset):
        return self._synset(pos, offset)[5]


def _bare(word):
    # An adjective may carry a syntactic marker: "galore(ip)".
    return word.split("(", 1)[0]

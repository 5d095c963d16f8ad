#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters it can draw, for the page's first load: every
character of the shipped text files and of the string literals in the game's C++ sources, and all of
printable ASCII (numbers, typed letters). A character that neither the game's faces nor the symbol
font has fails the cut: it would be left out on screen.

    fontcut.py --sources DIR... --assets DIR... --faces REGULAR BOLD --symbols FONT... [--out DIR]

Without --out it only checks. The cut faces keep the names of the files they came from.
"""
import argparse
import logging
import pathlib
import sys

SOURCE_SUFFIXES = {".cpp", ".h"}
TEXT_SUFFIXES = {".json", ".txt"}
HEX = "0123456789abcdefABCDEF"
SIMPLE_ESCAPES = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11, "\\": 92, "'": 39, '"': 34,
                  "?": 63}


class SourceError(Exception):
    pass


def _escape(text, i, out):
    """Decodes the escape at text[i] (just past the backslash) into out; returns the index past it."""
    c = text[i]
    if c in SIMPLE_ESCAPES:
        out.append(SIMPLE_ESCAPES[c])
        return i + 1
    if c == "x":
        j = i + 1
        while j < len(text) and text[j] in HEX:
            j += 1
        if j == i + 1:
            raise SourceError("\\x with no digits")
        out.append(int(text[i + 1:j], 16) & 0xFF)
        return j
    if c in "uU":
        width = 4 if c == "u" else 8
        digits = text[i + 1:i + 1 + width]
        if len(digits) != width or any(d not in HEX for d in digits):
            raise SourceError("short \\" + c + " escape")
        out.extend(chr(int(digits, 16)).encode("utf-8", "surrogatepass"))
        return i + 1 + width
    if c in "01234567":
        j = i
        while j < i + 3 and j < len(text) and text[j] in "01234567":
            j += 1
        out.append(int(text[i:j], 8) & 0xFF)
        return j
    raise SourceError("unknown escape \\" + c)


def string_literals(text):
    """The string literals of a C++ source as text, adjacent ones joined as the compiler joins them
    (a UTF-8 sequence may be split across two: "\\xE2\\x9C" "\\x93"). Literals that are not UTF-8 are
    bytes, not text, and are left out."""
    groups = []
    current = None  # bytearray of the literal group being joined
    i = 0
    n = len(text)

    def close():
        nonlocal current
        if current is not None:
            try:
                groups.append(current.decode("utf-8"))
            except UnicodeDecodeError:
                pass
        current = None

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            continue
        if c == '"':
            # A raw string: R"delim( ... )delim", with an optional encoding prefix before the R.
            j = i
            while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
                j -= 1
            if text[j:i] in ("R", "u8R", "uR", "UR", "LR"):
                k = text.find("(", i + 1)
                if k < 0:
                    raise SourceError("raw string with no opening parenthesis")
                end = ")" + text[i + 1:k] + '"'
                j = text.find(end, k + 1)
                if j < 0:
                    raise SourceError("unterminated raw string")
                body = text[k + 1:j].encode("utf-8")
                i = j + len(end)
            else:
                body = bytearray()
                i += 1
                while True:
                    if i >= n or text[i] == "\n":
                        raise SourceError("unterminated string literal")
                    if text[i] == '"':
                        i += 1
                        break
                    if text[i] == "\\":
                        i = _escape(text, i + 1, body)
                    else:
                        body.extend(text[i].encode("utf-8"))
                        i += 1
            if current is None:
                current = bytearray()
            current.extend(body)
            continue
        if c == "'":
            # A digit separator (1'000) follows a digit; else a character literal, skipped whole.
            if i > 0 and text[i - 1] in HEX:
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            close()
            continue
        if not c.isspace() and not (current is not None and c in "u8UL" and _prefix_ahead(text, i)):
            close()
        i += 1
    close()
    return groups


def _prefix_ahead(text, i):
    """Whether text[i] starts an encoding prefix of a string literal (u8"", L"", uR"")."""
    j = i
    while j < len(text) and text[j] in "u8ULR":
        j += 1
    return j < len(text) and text[j] == '"' and j - i <= 3


def drawn_characters(text):
    return {ch for ch in text if ord(ch) >= 0x20 and ord(ch) != 0x7F}


def collect(source_dirs, asset_dirs):
    """Every character the game may draw, each with a place it comes from."""
    where = {chr(cp): "printable ASCII" for cp in range(0x20, 0x7F)}
    for folder in source_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            try:
                literals = string_literals(path.read_text(encoding="utf-8"))
            except SourceError as error:
                raise SourceError(f"{path}: {error}") from None
            for literal in literals:
                for ch in drawn_characters(literal):
                    where.setdefault(ch, str(path))
    for folder in asset_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in TEXT_SUFFIXES or not path.is_file():
                continue
            for ch in drawn_characters(path.read_text(encoding="utf-8")):
                where.setdefault(ch, str(path))
    return where


def cmap(path):
    from fontTools.ttLib import TTFont
    return set(TTFont(path, lazy=True).getBestCmap())


def plan(chars, faces, symbols):
    """Which characters go into each face and into each symbol font, and those no font has. The game
    draws a character with its face where the face has it, else with the first symbol font that has
    it."""
    face_sets = [cmap(f) for f in faces]
    wanted = {ord(ch) for ch in chars}
    per_face = [wanted & s for s in face_sets]
    fallback = set()
    for s in face_sets:
        fallback |= wanted - s
    per_symbol_font = []
    left = set(fallback)
    for font in symbols:
        taken = left & cmap(font)
        per_symbol_font.append(taken)
        left -= taken
    return per_face, per_symbol_font, left


def subset(font, codepoints, out):
    from fontTools import subset as ftsubset
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # tables it drops (FFTM) are no news
    options = ftsubset.Options()
    options.legacy_kern = True  # SDL_ttf kerns from the 'kern' table
    options.notdef_outline = True
    options.name_IDs = ["*"]
    face = ftsubset.load_font(str(font), options)
    cutter = ftsubset.Subsetter(options)
    cutter.populate(unicodes=sorted(codepoints))
    cutter.subset(face)
    ftsubset.save_font(face, str(out), options)


def main(argv=None):
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", nargs="+", default=[])
    parser.add_argument("--assets", nargs="+", default=[])
    parser.add_argument("--faces", nargs=2, required=True, metavar=("REGULAR", "BOLD"))
    parser.add_argument("--symbols", nargs="+", required=True)
    parser.add_argument("--out", type=pathlib.Path)
    args = parser.parse_args(argv)

    try:
        where = collect(args.sources, args.assets)
    except SourceError as error:
        print(f"fontcut: {error}", file=sys.stderr)
        return 2
    per_face, per_symbol_font, missing = plan(where, args.faces, args.symbols)
    if missing:
        for cp in sorted(missing):
            print(f"fontcut: U+{cp:04X} {chr(cp)!r} from {where[chr(cp)]} has no glyph in "
                  f"{', '.join(args.faces + args.symbols)}", file=sys.stderr)
        return 1
    if args.out:
        args.out.mkdir(parents=True, exist_ok=True)
        for font, codepoints in zip(args.faces + args.symbols, per_face + per_symbol_font):
            subset(font, codepoints, args.out / pathlib.Path(font).name)
    print(f"fontcut: {len(where)} characters, {sum(len(c) for c in per_symbol_font)} from the symbol fonts")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the project's folders against their layer order, and draws the layers from the includes.

Each folder may include only itself and the folders below it in LAYERS: an include upward, or one
that would close a circle, is an error. SDL's headers belong to the SDL backend alone.

  layers.py [--root DIR]                  check every include; exit 1 on any upward one
  layers.py --svg FILE                    draw the layers and the includes between them
  layers.py --check-picture FILE          fail when FILE is not what --svg would draw now
"""
import argparse
import collections
import os
import re
import sys
import textwrap

# Bottom first. A folder listed here with a parent listed too (engine/sdl under engine) is a layer of
# its own; its files belong to it, not to the parent.
LAYERS = [
    ("engine", "time, scene objects, UI components, input, HTTP"),
    ("engine/prefs", "the preference store"),
    ("engine/sdl", "the SDL2 backend"),
    ("engine/web", "the browser page's platform: its frame loop, store, fetch, clipboard and links"),
    ("ads/mediation", "the local mediation SDK, kept apart as a vendor's would be"),
    ("vocab", "the game's vocabulary: constants, enumerations, records, the event bus"),
    ("adsvocab", "the ads' vocabulary: places, the listener, the ads config record"),
    ("data", "player data and statistics"),
    ("words", "dictionary, pools and difficulty"),
    ("core", "the board, cells and keys, and the level flow"),
    ("services", "remote configuration, analytics, the audience answer"),
    ("ads", "the ads controller and its networks"),
    ("server", "the REST client of the maker's server"),
    ("ui", "the screens' components and panels"),
    ("items", "the hint items and the coin and score counters"),
    ("app", "composition of the scenes, the window and the headless driver"),
    ("tools", "authoring tools and the local maker's server"),
    ("bench", "benchmarks"),
    ("tests", "tests"),
]
# Where SDL's own headers may be included.
SDL_ALLOWED = ("engine/sdl", "tests/engine/sdl")
SKIP_DIRS = {".git", "node_modules"}

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED = re.compile(r'^\s*#\s*include\s+<(SDL[^>]*)>')


def layer_of(path):
    """The layer a path (relative, with /) belongs to: the longest listed prefix, or None."""
    best = None
    for name, _ in LAYERS:
        if path == name or path.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def sources(root):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root).replace(os.sep, "/")
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build"))
        for f in sorted(files):
            if f.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield f if rel_top == "." else rel_top + "/" + f


def includes(root):
    """(file, line number, included path, kind) for every project and SDL include."""
    for rel in sources(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as fh:
            for number, line in enumerate(fh, 1):
                m = QUOTED.match(line)
                if m and "/" in m.group(1):
                    yield rel, number, m.group(1), "project"
                m = ANGLED.match(line)
                if m:
                    yield rel, number, m.group(1), "sdl"


def check(root):
    """The list of faults; empty when every include goes down or sideways within a layer."""
    rank = {name: i for i, (name, _) in enumerate(LAYERS)}
    faults = []
    for rel, number, target, kind in includes(root):
        here = layer_of(rel)
        if kind == "sdl":
            if not any(rel.startswith(p + "/") for p in SDL_ALLOWED):
                faults.append(f"{rel}:{number}: includes <{target}>: only engine/sdl uses SDL")
            continue
        there = layer_of(target)
        if here is None or there is None:
            continue
        if rank[there] > rank[here]:
            faults.append(f"{rel}:{number}: includes {target}: {here} may not include {there}, "
                          f"which lies above it")
    return faults


def edges(root):
    counts = collections.Counter()
    for rel, _, target, kind in includes(root):
        here, there = layer_of(rel), layer_of(target)
        if kind == "project" and here and there and here != there:
            counts[(here, there)] += 1
    return counts


def svg(root):
    """The product layers as a stack of boxes, bottom at the bottom, each with the layers it includes."""
    shown = [(n, d) for n, d in LAYERS if n not in ("tools", "bench", "tests")]
    row_h, width, box_w, left = 52, 1040, 560, 20
    height = row_h * len(shown) + 20
    counts = edges(root)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="DejaVu Sans, sans-serif" font-size="13">',
           f'<rect width="{width}" height="{height}" fill="#ffffff"/>']
    for i, (name, text) in enumerate(shown):
        y = height - 10 - row_h * (i + 1)
        below = [n for n, _ in shown[:i] if counts[(name, n)]]
        below.reverse()  # nearest first
        uses = "includes " + ", ".join(below) if below else "includes nothing of the game"
        out.append(f'<rect x="{left}" y="{y}" width="{box_w}" height="{row_h - 10}" rx="6" '
                   f'fill="#eef3fb" stroke="#4a6fa5"/>')
        out.append(f'<text x="{left + 12}" y="{y + 26}"><tspan font-weight="bold">{name}/</tspan>'
                   f'<tspan dx="10" fill="#333">{escape(text)}</tspan></text>')
        lines = textwrap.wrap(uses, 56)
        for k, line in enumerate(lines):
            baseline = y + 26 + (k - (len(lines) - 1) / 2) * 16
            out.append(f'<text x="{left + box_w + 16}" y="{baseline:g}" fill="#4a6fa5">{escape(line)}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--svg", metavar="FILE")
    parser.add_argument("--check-picture", metavar="FILE")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    if args.svg:
        with open(args.svg, "w", encoding="utf-8") as fh:
            fh.write(svg(root))
        return 0
    if args.check_picture:
        with open(args.check_picture, encoding="utf-8") as fh:
            if fh.read() != svg(root):
                print(f"{args.check_picture} is stale: run tools/layers/layers.py --svg {args.check_picture}")
                return 1
        return 0
    faults = check(root)
    for fault in faults:
        print(fault)
    checked = sum(1 for _ in includes(root))
    print(f"layers: {checked} includes checked, {len(faults)} against the order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

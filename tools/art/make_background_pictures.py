#!/usr/bin/env python3
"""Draws the play screen's soft background pictures (assets/pictures/bg_N.png) with ImageMagick.

Each is a pale vertical wash in the page's colour family with a few large, heavily blurred light
blobs and faint letter-tile outlines drifting across it, so the board and keys stay the sharpest
things on screen. They are drawn small (the game stretches them over the 1080x1920 canvas with smooth
filtering, and a blur loses nothing by being scaled up), which keeps each file small.
Run from anywhere: python3 tools/art/make_background_pictures.py
"""
import math
import os
import random
import subprocess
import sys

W, H = 270, 480  # a quarter of the reference canvas
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")

# (name, top colour, bottom colour, blob colours, tile tint): all close to the page (#EEF1F6).
THEMES = [
    ("bg_1", "#EEF6F2", "#E4EEF6", ["#D7F5E8", "#FFF6D9", "#DDEBFF"], "#C9E9DA"),  # mint morning
    ("bg_2", "#EDF2FA", "#E8E6F7", ["#DCE8FF", "#EFE2FF", "#D9F3F0"], "#CCD8F0"),  # sky and lilac
    ("bg_3", "#FAF3EC", "#F1ECF4", ["#FFE9D6", "#FFE1E8", "#FFF4CF"], "#EBD9CC"),  # peach evening
    ("bg_4", "#F1F4EC", "#EAF0F3", ["#E6F4D8", "#FFF3D2", "#D8EEF3"], "#D5E2C8"),  # meadow
]


def blobs(rng, colours):
    draws = []
    for i in range(7):
        colour = colours[i % len(colours)]
        cx, cy = rng.uniform(-20, W + 20), rng.uniform(-20, H + 20)
        r = rng.uniform(55, 110)
        draws += ["-fill", colour, "-draw", f"circle {cx:.1f},{cy:.1f} {cx + r:.1f},{cy:.1f}"]
    return draws


def tiles(rng, tint):
    """Faint rounded squares, a few turned a little, like letter tiles scattered on the table."""
    draws = ["-fill", "none", "-stroke", tint, "-strokewidth", "2"]
    placed = []
    while len(placed) < 8:
        cx, cy = rng.uniform(10, W - 10), rng.uniform(10, H - 10)
        s = rng.uniform(16, 30)
        # Apart from each other, so none overlaps another.
        if any(math.hypot(cx - x, cy - y) < (s + r) * 1.6 for x, y, r in placed):
            continue
        placed.append((cx, cy, s))
        a = math.radians(rng.uniform(-18, 18))
        corners = []
        for dx, dy in ((-s, -s), (s, -s), (s, s), (-s, s)):
            corners.append(f"{cx + dx * math.cos(a) - dy * math.sin(a):.1f},{cy + dx * math.sin(a) + dy * math.cos(a):.1f}")
        draws += ["-draw", "polygon " + " ".join(corners)]
    return draws


def render(name, top, bottom, colours, tint, seed):
    rng = random.Random(seed)
    path = os.path.join(OUT, name + ".png")
    blob_layer = ["(", "-size", f"{W}x{H}", "xc:none"] + blobs(rng, colours) + ["-blur", "0x34", ")"]
    tile_layer = ["(", "-size", f"{W}x{H}", "xc:none"] + tiles(rng, tint) + ["-blur", "0x1.2", ")"]
    args = (["convert", "-size", f"{W}x{H}", f"gradient:{top}-{bottom}"] + blob_layer + ["-composite"] +
            tile_layer + ["-composite", "-alpha", "off", "-depth", "8", "-define", "png:compression-level=9",
                          "-define", "png:exclude-chunks=date,time", "-strip", "PNG24:" + path])
    subprocess.run(args, check=True)
    print(path, os.path.getsize(path), "bytes")


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        for i, theme in enumerate(THEMES):
            render(*theme, seed=101 + i)
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"make_background_pictures: {error}")


if __name__ == "__main__":
    main()

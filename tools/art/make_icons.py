#!/usr/bin/env python3
"""Draws the game's small icons (assets/pictures/icon_NAME.png) with ImageMagick.

Flat white or gold glyphs on a clear background, drawn at four times their size and scaled down
for smooth edges; the buttons under them give the colour. Run from anywhere:
python3 tools/art/make_icons.py
"""
import math
import os
import subprocess
import sys

S = 4  # supersampling factor
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")
WHITE, INK = "#FFFFFF", "#212530"
GOLD, GOLD_DARK, GOLD_LIGHT = "#FFC41C", "#D4910A", "#FFE278"


def pt(x, y):
    return f"{x * S:.1f},{y * S:.1f}"


def circle(cx, cy, r):
    return f"circle {pt(cx, cy)} {pt(cx + r, cy)}"


def rrect(x0, y0, x1, y1, r):
    return f"roundrectangle {pt(x0, y0)} {pt(x1, y1)} {r * S},{r * S}"


def poly(*xy):
    return "polygon " + " ".join(pt(x, y) for x, y in xy)


def star(cx, cy, outer, inner, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        coords.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*coords)


def render(name, w, h, layers):
    args = ["convert", "-size", f"{w * S}x{h * S}", "xc:none"]
    for item in layers:
        if isinstance(item, tuple):
            key, value = item
            if key == "fill":
                args += ["-fill", value, "-stroke", "none"]
            elif key == "stroke":
                colour, width = value
                args += ["-fill", "none", "-stroke", colour, "-strokewidth", str(width * S)]
            elif key == "hole":
                # Drawn in a colour no icon uses, then made clear.
                args += ["-fill", "#FF00FF", "-stroke", "none", "-draw", value, "-transparent", "#FF00FF"]
            continue
        args += ["-draw", item]
    path = os.path.join(OUT, "icon_" + name + ".png")
    args += ["-resize", f"{w}x{h}", "-define", "png:compression-level=9", "-define",
             "png:exclude-chunks=date,time", "-strip", "PNG32:" + path]
    subprocess.run(args, check=True)
    print(path, os.path.getsize(path), "bytes")


def gear():
    c, layers = 64, [("fill", WHITE)]
    for i in range(8):
        a = math.radians(i * 45)
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy, dx  # across the tooth
        x0, y0, x1 = c + dx * 34, c + dy * 34, c + dx * 56
        y1 = c + dy * 56
        layers.append(poly((x0 + px * 11, y0 + py * 11), (x1 + px * 8, y1 + py * 8),
                           (x1 - px * 8, y1 - py * 8), (x0 - px * 11, y0 - py * 11)))
    layers += [circle(c, c, 40), ("hole", circle(c, c, 16))]
    render("gear", 128, 128, layers)


def person():
    layers = [("fill", WHITE), circle(64, 42, 24), f"ellipse {pt(64, 112)} {44 * S},{38 * S} 180,360"]
    render("person", 128, 128, layers)


def bag():
    layers = [("stroke", (WHITE, 9)), f"ellipse {pt(64, 46)} {22 * S},{24 * S} 180,360",
              ("fill", WHITE), rrect(22, 44, 106, 116, 14)]
    render("bag", 128, 128, layers)


def rate_star():
    render("star", 128, 128, [("fill", WHITE), star(64, 68, 58, 25)])


def coin():
    layers = [("fill", GOLD_DARK), circle(32, 34, 29), ("fill", GOLD), circle(32, 31, 28),
              ("stroke", (GOLD_DARK, 4)), circle(32, 31, 19),
              ("fill", GOLD_LIGHT), f"ellipse {pt(23, 21)} {6 * S},{4 * S} 0,360"]
    render("coin", 64, 64, layers)


def hand():
    """A pointing hand, finger up, white with a dark rim: every part drawn fat in ink, then in white."""
    parts = [rrect(38, 8, 66, 92, 14),          # index finger
             rrect(30, 70, 110, 150, 26),       # palm
             rrect(62, 58, 84, 100, 11),        # folded fingers
             rrect(80, 64, 102, 104, 11),
             rrect(96, 72, 116, 110, 10)]
    thumb = poly((34, 96), (14, 78), (6, 86), (26, 120), (40, 124))
    rim = 5
    fat = [rrect(38 - rim, 8 - rim, 66 + rim, 92 + rim, 14 + rim), rrect(30 - rim, 70 - rim, 110 + rim, 150 + rim, 26 + rim),
           rrect(62 - rim, 58 - rim, 84 + rim, 100 + rim, 11 + rim), rrect(80 - rim, 64 - rim, 102 + rim, 104 + rim, 11 + rim),
           rrect(96 - rim, 72 - rim, 116 + rim, 110 + rim, 10 + rim)]
    layers = [("stroke", (INK, rim * 2)), thumb, ("fill", INK)] + fat + [("fill", WHITE), thumb] + parts
    layers += [("stroke", (INK, 2.5)), f"line {pt(62, 66)} {pt(62, 92)}", f"line {pt(82, 70)} {pt(82, 98)}",
               f"line {pt(98, 78)} {pt(98, 104)}"]
    render("hand", 128, 160, layers)


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        gear()
        person()
        bag()
        rate_star()
        coin()
        hand()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"make_icons: {error}")


if __name__ == "__main__":
    main()

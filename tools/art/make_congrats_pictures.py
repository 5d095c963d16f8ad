#!/usr/bin/env python3
"""Draws the congratulation card's pictures (assets/pictures/congrats_N.png) with ImageMagick.

Flat shapes in the game's colours, drawn at twice the size and scaled down for smooth edges, then
reduced to a small palette so each file stays a few KB. They are drawn on the card's white: an opaque
palette picture is a fraction of the size of one with soft alpha edges. Run from anywhere: python3 tools/art/make_congrats_pictures.py
"""
import math
import os
import subprocess
import sys

W, H = 640, 320  # the card's picture slot, reference units
S = 2            # supersampling factor

CARD = "#FFFFFF"  # the congratulation card's colour
GOLD, GOLD_DARK, GOLD_LIGHT = "#FFC41C", "#D4910A", "#FFE278"
GREEN, GREEN_DARK, GREEN_SOFT = "#2FDD92", "#14AA70", "#DDF8EC"
PINK, PINK_DARK = "#FF5C8A", "#D23A68"
BLUE, BLUE_DARK, BLUE_SOFT = "#409CFF", "#2872D0", "#E1EEFF"
VIOLET = "#9B64FF"

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")


def pt(x, y):
    return f"{x * S:.1f},{y * S:.1f}"


def star(cx, cy, outer, inner=None, points=5, turn=-90):
    inner = inner if inner is not None else outer * 0.45
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        coords.append(pt(cx + r * math.cos(a), cy + r * math.sin(a)))
    return "polygon " + " ".join(coords)


def circle(cx, cy, r):
    return f"circle {pt(cx, cy)} {pt(cx + r, cy)}"


def rrect(x0, y0, x1, y1, r):
    return f"roundrectangle {pt(x0, y0)} {pt(x1, y1)} {r * S},{r * S}"


def poly(*xy):
    return "polygon " + " ".join(pt(x, y) for x, y in xy)


def sparkle(cx, cy, r, colour):
    """A four-pointed twinkle."""
    return [("fill", colour), star(cx, cy, r, r * 0.28, points=4, turn=-90)]


def render(name, layers):
    args = ["convert", "-size", f"{W * S}x{H * S}", "xc:" + CARD]
    for item in layers:
        if isinstance(item, tuple):
            key, value = item
            if key == "fill":
                args += ["-fill", value, "-stroke", "none"]
            elif key == "stroke":
                colour, width = value
                args += ["-fill", "none", "-stroke", colour, "-strokewidth", str(width * S)]
            continue
        args += ["-draw", item]
    path = os.path.join(OUT, name + ".png")
    args += ["-resize", f"{W}x{H}", "+dither", "-colors", "32", "-define", "png:compression-level=9",
             "-define", "png:exclude-chunks=date,time", "-strip", "PNG8:" + path]
    subprocess.run(args, check=True)
    print(path, os.path.getsize(path), "bytes")


def ribbon():
    cx, cy = W / 2, 212
    layers = []
    # Tails first (behind), then their folds, then the band.
    layers += [("fill", PINK_DARK),
               poly((70, cy - 34), (150, cy - 34), (150, cy + 46), (70, cy + 46), (96, cy + 6)),
               poly((W - 70, cy - 34), (W - 150, cy - 34), (W - 150, cy + 46), (W - 70, cy + 46), (W - 96, cy + 6))]
    layers += [("fill", "#A82350"),
               poly((150, cy + 46), (180, cy + 30), (150, cy + 30)),
               poly((W - 150, cy + 46), (W - 180, cy + 30), (W - 150, cy + 30))]
    layers += [("fill", PINK), rrect(150, cy - 52, W - 150, cy + 30, 10)]
    layers += [("fill", "#FF86A8"), rrect(166, cy - 44, W - 166, cy - 32, 6)]
    # Three stars over the band, the middle one raised.
    for x, y, r in ((cx - 120, 118, 42), (cx, 86, 60), (cx + 120, 118, 42)):
        layers += [("fill", GOLD_DARK), star(x, y + 4, r), ("fill", GOLD), star(x, y, r),
                   ("fill", GOLD_LIGHT), star(x - r * 0.12, y - r * 0.12, r * 0.32, r * 0.15)]
    layers += sparkle(96, 70, 16, GOLD) + sparkle(W - 92, 58, 20, GREEN)
    render("congrats_1", layers)


def trophy():
    cx = W / 2
    layers = [("fill", GREEN_SOFT), circle(cx, 160, 150)]
    # Handles: thick gold rings either side of the bowl.
    layers += [("stroke", (GOLD_DARK, 13)), f"ellipse {pt(cx - 92, 100)} {34 * S},{36 * S} 90,270",
               f"ellipse {pt(cx + 92, 100)} {34 * S},{36 * S} 270,90"]
    layers += [("fill", GOLD),
               f"ellipse {pt(cx, 66)} {96 * S},{96 * S} 0,180",      # bowl
               rrect(cx - 96, 56, cx + 96, 80, 8),
               poly((cx - 16, 150), (cx + 16, 150), (cx + 26, 214), (cx - 26, 214)),  # stem
               rrect(cx - 70, 212, cx + 70, 238, 8),                  # plinth
               rrect(cx - 92, 236, cx + 92, 270, 10)]                 # base
    layers += [("fill", GOLD_DARK), rrect(cx - 96, 56, cx + 96, 68, 6), rrect(cx - 92, 256, cx + 92, 270, 8),
               rrect(cx - 40, 244, cx + 40, 260, 5)]
    layers += [("fill", GOLD_LIGHT), rrect(cx - 70, 86, cx - 56, 136, 7)]
    layers += [("fill", "#FFFFFF"), star(cx, 108, 30)]
    layers += sparkle(cx - 178, 74, 22, GOLD) + sparkle(cx + 172, 96, 16, GREEN) + sparkle(cx + 140, 230, 12, GOLD)
    layers += sparkle(cx - 150, 226, 12, GREEN)
    render("congrats_2", layers)


def burst():
    cx, cy = W / 2, 164
    layers = [("fill", "#FFF3C4")]
    # Rays: long thin triangles around the star.
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        b = math.radians(i * 22.5 + 7)
        rays.append(poly((cx, cy), (cx + 146 * math.cos(a), cy + 146 * math.sin(a)),
                         (cx + 146 * math.cos(b), cy + 146 * math.sin(b))))
    layers += rays
    layers += [("fill", "#FFE9A0"), circle(cx, cy, 104)]
    layers += [("fill", GOLD_DARK), star(cx, cy + 6, 96), ("fill", GOLD), star(cx, cy, 96),
               ("fill", GOLD_LIGHT), star(cx - 14, cy - 14, 30, 14)]
    layers += sparkle(cx - 210, 70, 20, PINK) + sparkle(cx + 214, 88, 24, BLUE) + sparkle(cx - 190, 250, 14, GREEN)
    layers += sparkle(cx + 200, 246, 16, VIOLET)
    layers += [("fill", GREEN), circle(cx - 240, 160, 7), ("fill", PINK), circle(cx + 250, 170, 8),
               ("fill", BLUE), circle(cx - 130, 34, 6), ("fill", GOLD), circle(cx + 140, 290, 6)]
    render("congrats_3", layers)


def medal():
    cx = W / 2
    layers = [("fill", BLUE_SOFT), circle(cx, 164, 150)]
    # The ribbon: two straps meeting behind the medal.
    layers += [("fill", BLUE_DARK), poly((cx - 92, 12), (cx - 40, 12), (cx + 24, 150), (cx - 28, 150)),
               ("fill", BLUE), poly((cx + 92, 12), (cx + 40, 12), (cx - 24, 150), (cx + 28, 150)),
               ("fill", "#FFFFFF"), poly((cx + 70, 12), (cx + 58, 12), (cx - 6, 150), (cx + 6, 150))]
    layers += [("fill", GOLD_DARK), circle(cx, 198, 92), ("fill", GOLD), circle(cx, 192, 90),
               ("fill", GOLD_LIGHT), circle(cx, 192, 70), ("fill", GOLD), circle(cx, 192, 62),
               ("fill", GOLD_DARK), star(cx, 196, 44), ("fill", "#FFF4CC"), star(cx, 192, 44)]
    layers += sparkle(cx - 186, 84, 20, GOLD) + sparkle(cx + 180, 70, 16, PINK) + sparkle(cx + 176, 250, 22, GOLD)
    layers += sparkle(cx - 170, 250, 14, BLUE)
    render("congrats_4", layers)


def main():
    os.makedirs(OUT, exist_ok=True)
    try:
        ribbon()
        trophy()
        burst()
        medal()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"make_congrats_pictures: {error}")


if __name__ == "__main__":
    main()

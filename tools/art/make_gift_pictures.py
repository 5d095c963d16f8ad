#!/usr/bin/env python3
"""Draws the gift box's pictures (assets/pictures/icon_gift_N.png, icon_ITEM.png) with ImageMagick.

Three wrapped gifts in the game's colours for the panel and its floating button, and the item rewards
as the item buttons show them: an ink glyph on a white tile. Uses the icons' drawing helpers.
Run from anywhere: python3 tools/art/make_gift_pictures.py
"""
from make_icons import GOLD, GOLD_DARK, INK, WHITE, pt, render, rrect

LINE = "#DEE2EA"

# (name, wrapping, its shade, ribbon, ribbon shade)
GIFTS = [
    ("gift_1", "#FF5C8A", "#D23A68", GOLD, GOLD_DARK),
    ("gift_2", "#409CFF", "#2872D0", "#FFFFFF", "#C9D6EA"),
    ("gift_3", "#2FDD92", "#14AA70", "#FF5C8A", "#D23A68"),
]


def ellipse(cx, cy, rx, ry):
    return f"ellipse {pt(cx, cy)} {pt(rx, ry)} 0,360"


def gift(name, wrap, shade, ribbon, ribbon_shade):
    layers = [
        # The bow's two loops, behind the lid.
        ("fill", ribbon_shade), ellipse(46, 30, 22, 15), ellipse(82, 30, 22, 15),
        ("fill", ribbon), ellipse(46, 28, 18, 11), ellipse(82, 28, 18, 11),
        ("fill", wrap), ellipse(46, 28, 8, 5), ellipse(82, 28, 8, 5),
        # The box and its lid, each with a shaded lower edge.
        ("fill", shade), rrect(18, 50, 110, 120, 10),
        ("fill", wrap), rrect(18, 50, 110, 114, 10),
        ("fill", shade), rrect(10, 36, 118, 62, 9),
        ("fill", wrap), rrect(10, 36, 118, 58, 9),
        # The ribbon down the middle, over lid and box, and the knot.
        ("fill", ribbon_shade), rrect(54, 36, 74, 120, 3),
        ("fill", ribbon), rrect(56, 36, 72, 118, 3),
        ("fill", ribbon_shade), rrect(56, 58, 72, 62, 0), ellipse(64, 34, 10, 8),
        ("fill", ribbon), ellipse(64, 32, 9, 7),
        # A soft highlight on the box.
        ("fill", "#FFFFFF55"), rrect(24, 66, 34, 104, 5),
    ]
    render(name, 128, 128, layers)


def tile(name, glyph):
    render(name, 128, 128, [("fill", LINE), rrect(4, 4, 124, 124, 30), ("fill", WHITE), rrect(7, 7, 121, 121, 27)]
           + glyph)


def main():
    for g in GIFTS:
        gift(*g)
    tile("search", [("stroke", (INK, 9)), ellipse(56, 56, 26, 26),
                    ("fill", INK), f"polygon {pt(74, 80)} {pt(82, 72)} {pt(102, 92)} {pt(94, 100)}"])
    tile("target", [("stroke", (INK, 8)), ellipse(64, 64, 36, 36), ("stroke", (INK, 7)), ellipse(64, 64, 18, 18),
                    ("fill", INK), ellipse(64, 64, 6, 6)])
    tile("skip", [("fill", INK)] + [f"polygon {pt(x - 14, 38)} {pt(x - 4, 38)} {pt(x + 22, 64)} {pt(x - 4, 90)} "
                                    f"{pt(x - 14, 90)} {pt(x + 12, 64)}" for x in (44, 74)])


if __name__ == "__main__":
    main()

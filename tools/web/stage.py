#!/usr/bin/env python3
"""Lays out the page in SITE: the page's files, the program, config.js (the maker's server, if any),
the service worker with this version's name and file list, and a gzip and a brotli copy of every file
for the server to send as it is (zopfli's gzip, some 5% smaller than gzip -9; brotli, a fifth smaller
still, for browsers that take it).

    stage.py PAGE_DIR PROGRAM_DIR SITE [--server URL]
"""
import argparse
import concurrent.futures
import hashlib
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import zlib

PROGRAM = ["lexitro.js", "lexitro.wasm", "lexitro.data"]


def icon(size):
    """The home-screen icon as PNG bytes: a row of three marked tiles (right place, elsewhere, not in
    the word) on the board's white, square with rounded corners."""
    green, yellow, grey, white = (106, 170, 100), (201, 180, 88), (120, 124, 126), (255, 255, 255)
    rows = []
    tile = size * 0.24
    gap = size * 0.05
    left = (size - 3 * tile - 2 * gap) / 2
    top = (size - tile) / 2
    radius = size * 0.18
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            # Rounded outer corners: outside them is clear.
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 > radius ** 2:
                row += bytes((0, 0, 0, 0))
                continue
            colour = white
            for i, tile_colour in enumerate((green, yellow, grey)):
                x0 = left + i * (tile + gap)
                if x0 <= x < x0 + tile and top <= y < top + tile:
                    colour = tile_colour
            row += bytes(colour) + b"\xff"
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("program", type=pathlib.Path)
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--server", default="")
    args = parser.parse_args()

    site = args.site
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PROGRAM:
        shutil.copyfile(args.program / name, site / name)
    for path in sorted(args.page.iterdir()):
        if path.name in ("sw.js", "pre.js", "post.js"):
            continue
        shutil.copyfile(path, site / path.name)
    for size in (192, 512):
        (site / f"icon-{size}.png").write_bytes(icon(size))
    config = {"server": args.server} if args.server else {}
    (site / "config.js").write_text("window.LEXITRO_CONFIG = " + json.dumps(config) + ";\n")

    files = sorted(p.name for p in site.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", ", ".join(json.dumps(n) for n in files))
    (site / "sw.js").write_text(worker)

    for tool in ("zopfli", "brotli"):
        if not shutil.which(tool):
            sys.exit(f"stage.py: {tool} is missing (scripts/web.sh installs it: apt-get install zopfli brotli)")
    jobs = []
    for path in sorted(site.iterdir()):
        jobs.append(["zopfli", "--gzip", "--i10", path.name])
        jobs.append(["brotli", "-q", "11", "-f", "-n", "-o", path.name + ".br", path.name])
    # The program's copies take some seconds each: all at once.
    with concurrent.futures.ThreadPoolExecutor() as pool:
        for job in pool.map(lambda command: subprocess.run(command, cwd=site), jobs):
            if job.returncode != 0:
                sys.exit("stage.py: " + " ".join(job.args) + " failed")
    for path in site.iterdir():
        path.chmod(0o644)  # brotli makes its files private


if __name__ == "__main__":
    main()

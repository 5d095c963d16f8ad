#!/usr/bin/env python3
"""Serves the page in SITE until stopped: each file sent as its brotli or gzip copy with
Content-Encoding when the browser takes that (brotli first), with its type (application/wasm for the
program), the query ignored.
--log FILE appends a JSON line for each answer (path, status, encoding, bytes sent with the head,
what the browser fetched it for),
for the bench that counts what a visit downloads.

    serve.py SITE [--port N] [--host ADDRESS] [--log FILE]
"""
import argparse
import http.server
import json
import threading
import pathlib
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
}


def accepted(header):
    """The content codings an Accept-Encoding value takes (those given q=0 are refused)."""
    codings = set()
    for item in header.split(","):
        name, _, params = item.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            codings.add(name.strip().lower())
    return codings


class CountingWriter:
    """The connection's writer, counting what goes out."""

    def __init__(self, raw):
        self.raw = raw
        self.count = 0

    def write(self, data):
        self.count += len(data)
        return self.raw.write(data)

    def __getattr__(self, name):
        return getattr(self.raw, name)


def handler_for(site, log=None):
    log_lock = threading.Lock()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def setup(self):
            super().setup()
            self.wfile = CountingWriter(self.wfile)

        def handle_one_request(self):
            before = self.wfile.count
            self.logged = None
            super().handle_one_request()
            if log and self.logged:
                self.logged["bytes"] = self.wfile.count - before
                with log_lock, open(log, "a") as out:
                    out.write(json.dumps(self.logged) + "\n")

        def do_HEAD(self):
            self.answer(body=False)

        def do_GET(self):
            self.answer(body=True)

        def answer(self, body):
            path = urllib.parse.urlsplit(self.path).path
            name = urllib.parse.unquote(path).lstrip("/") or "index.html"
            file = (site / name).resolve()
            self.logged = {"path": path, "status": 404, "encoding": "",
                           "accepts": self.headers.get("Accept-Encoding", ""),
                           "dest": self.headers.get("Sec-Fetch-Dest", "")}
            if site not in file.parents or not file.is_file() or file.suffix in (".gz", ".br"):
                self.send_error(404)
                return
            takes = accepted(self.headers.get("Accept-Encoding", ""))
            sent, coding = file, ""
            for name, suffix in (("br", ".br"), ("gzip", ".gz")):
                packed = file.with_name(file.name + suffix)
                if name in takes and packed.is_file():
                    sent, coding = packed, name
                    break
            data = sent.read_bytes()
            self.logged.update(status=200, encoding=coding)
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
            if coding:
                self.send_header("Content-Encoding", coding)
            self.send_header("Vary", "Accept-Encoding")
            # Checked at each visit; the service worker keeps the copy that plays offline.
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if body:
                self.wfile.write(data)

        def log_message(self, format, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--log")
    args = parser.parse_args()
    site = args.site.resolve()
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(site, args.log))
    print(f"Lexitro is served at http://{args.host}:{server.server_address[1]}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

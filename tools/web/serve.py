#!/usr/bin/env python3
"""Serves the page in SITE until stopped: each file sent as its gzip copy with Content-Encoding when
the browser takes gzip, with its type (application/wasm for the program), the query ignored.

    serve.py SITE [--port N] [--host ADDRESS]
"""
import argparse
import http.server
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


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_HEAD(self):
            self.answer(body=False)

        def do_GET(self):
            self.answer(body=True)

        def answer(self, body):
            path = urllib.parse.urlsplit(self.path).path
            name = urllib.parse.unquote(path).lstrip("/") or "index.html"
            file = (site / name).resolve()
            if site not in file.parents or not file.is_file() or file.suffix == ".gz":
                self.send_error(404)
                return
            packed = file.with_name(file.name + ".gz")
            gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
            sent = packed if gzip_ok and packed.is_file() else file
            data = sent.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
            if sent is packed:
                self.send_header("Content-Encoding", "gzip")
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
    args = parser.parse_args()
    site = args.site.resolve()
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(site))
    print(f"Lexitro is served at http://{args.host}:{server.server_address[1]}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

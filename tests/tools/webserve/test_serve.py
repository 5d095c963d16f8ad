"""The page's server: which copy of a file it sends for what the browser takes, and what it refuses."""
import http.client
import http.server
import json
import pathlib
import sys
import tempfile
import threading
import time
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "web"))
import serve  # noqa: E402


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        site = pathlib.Path(cls.dir.name) / "site"
        site.mkdir()
        for name, body in (("lexitro.wasm", b"\0asm-plain"), ("index.html", b"<!doctype html>")):
            (site / name).write_bytes(body)
            (site / (name + ".gz")).write_bytes(b"gzip:" + body)
            (site / (name + ".br")).write_bytes(b"br:" + body)
        (site / "only-gzip.js").write_bytes(b"plain")
        (site / "only-gzip.js.gz").write_bytes(b"gzip:plain")
        cls.log = pathlib.Path(cls.dir.name) / "serve.log"
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), serve.handler_for(site.resolve(), str(cls.log)))
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.dir.cleanup()

    def get(self, path, accept=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        headers = {} if accept is None else {"Accept-Encoding": accept}
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def logged_entry(self, accepts):
        # The server writes a line once its answer has gone out: the client can read the log first,
        # and an earlier test's last line can land after this one began.
        for _ in range(6000):
            for line in self.log.read_text().splitlines():
                entry = json.loads(line)
                if entry["accepts"] == accepts:
                    return entry
            time.sleep(0.01)
        self.fail("the server logged no answer for " + accepts)

    def test_the_copy_sent_follows_what_the_browser_takes(self):
        cases = [
            ("/lexitro.wasm", "gzip, deflate, br, zstd", "br", b"br:\0asm-plain"),
            ("/lexitro.wasm", "gzip, deflate", "gzip", b"gzip:\0asm-plain"),
            ("/lexitro.wasm", "br;q=0, gzip", "gzip", b"gzip:\0asm-plain"),
            ("/lexitro.wasm", "BR", "br", b"br:\0asm-plain"),
            ("/lexitro.wasm", "identity", None, b"\0asm-plain"),
            ("/lexitro.wasm", None, None, b"\0asm-plain"),
            ("/only-gzip.js", "br, gzip", "gzip", b"gzip:plain"),
            ("/only-gzip.js", "br", None, b"plain"),
            ("/?driver", "br", "br", b"br:<!doctype html>"),
        ]
        for path, accept, coding, body in cases:
            with self.subTest(path=path, accept=accept):
                response, data = self.get(path, accept)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(data, body)
                self.assertEqual(response.getheader("Content-Length"), str(len(body)))
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
        self.assertEqual(self.get("/lexitro.wasm")[0].getheader("Content-Type"), "application/wasm")

    def test_the_compressed_copies_and_paths_outside_the_site_are_not_served(self):
        for path in ["/lexitro.wasm.br", "/lexitro.wasm.gz", "/../serve.log", "/missing.js"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path, "br, gzip")[0].status, 404)

    def test_the_log_counts_each_answer_with_its_head(self):
        self.log.write_text("")
        accepts = "br, x-only-this-test"
        response, body = self.get("/lexitro.wasm", accepts)
        entry = self.logged_entry(accepts)
        self.assertEqual((entry["path"], entry["status"], entry["encoding"]), ("/lexitro.wasm", 200, "br"))
        # The body and a head of at least its status line and fields.
        self.assertGreater(entry["bytes"], len(body) + len("HTTP/1.1 200 OK\r\n"))


if __name__ == "__main__":
    unittest.main()

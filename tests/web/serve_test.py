#!/usr/bin/python3
"""The browser build's server: isolation headers, types, compressed twins, and nothing served from outside the site."""

import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SERVER = Path(__file__).resolve().parents[2] / "tools" / "serve_web"
GZIPPED = gzip.compress(b"\0asm-plain", mtime=0)  # Made once: its header would bear the second it was made.


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = Path(cls.folder.name)
        site = root / "site"
        (site / "pages").mkdir(parents=True)
        (site / "index.html").write_text("<!doctype html>page")
        (site / "game.wasm").write_bytes(b"\0asm-plain")
        (site / "game.wasm.gz").write_bytes(GZIPPED)
        (site / "game.wasm.br").write_bytes(b"brotli-bytes")
        (site / "pages" / "terms.html").write_text("terms")
        (root / "secret.txt").write_text("outside")
        (site / "link.txt").symlink_to(root / "secret.txt")
        (site / "linked").symlink_to(root)
        cls.server = subprocess.Popen([sys.executable, str(SERVER), "--site", str(site), "--port", "0", "--no-browser"],
                                      stdout=subprocess.PIPE, text=True)
        address = cls.server.stdout.readline().strip()
        cls.port = int(address.rsplit(":", 1)[1].strip("/"))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.folder.cleanup()

    def get(self, path, encodings=None, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        headers = {"Accept-Encoding": encodings} if encodings is not None else {}
        connection.request(method, path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_every_answer_is_cross_origin_isolated(self):
        for path in ("/", "/game.wasm", "/pages/terms.html", "/missing", "/../secret.txt"):
            with self.subTest(path=path):
                response, _ = self.get(path)
                self.assertEqual(response.getheader("Cross-Origin-Opener-Policy"), "same-origin")
                self.assertEqual(response.getheader("Cross-Origin-Embedder-Policy"), "require-corp")

    def test_files_go_out_with_their_type_and_the_best_encoding_taken(self):
        cases = [  # path, Accept-Encoding, type, encoding, body
            ("/", "", "text/html; charset=utf-8", None, b"<!doctype html>page"),
            ("/game.wasm", "", "application/wasm", None, b"\0asm-plain"),
            ("/game.wasm", "gzip, deflate, br", "application/wasm", "br", b"brotli-bytes"),
            ("/game.wasm", "gzip", "application/wasm", "gzip", GZIPPED),
            ("/game.wasm", "br;q=0, gzip", "application/wasm", "gzip", GZIPPED),
        ]
        for path, encodings, kind, encoding, body in cases:
            with self.subTest(path=path, encodings=encodings):
                response, received = self.get(path, encodings)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(received, body)

    def test_a_head_request_has_the_length_and_no_body(self):
        response, body = self.get("/game.wasm", "", method="HEAD")
        self.assertEqual((response.status, response.getheader("Content-Length"), body), (200, "10", b""))

    def test_nothing_outside_the_site_and_no_folder_is_served(self):
        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/pages/..%2f..%2fsecret.txt", "/link.txt",
                     "/linked/secret.txt", "/pages/..\\..\\secret.txt", "/missing.html", "/pages/"):
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)


if __name__ == "__main__":
    os.environ.pop("RQ_SERVE_LOG", None)
    unittest.main()

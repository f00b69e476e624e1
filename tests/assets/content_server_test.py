#!/usr/bin/env python3
"""Checks tools/content_server.py: it serves the pack at /Prison2.zip on
127.0.0.1, with or without Content-Length, and nothing else.

Usage: content_server_test.py SERVER_SCRIPT ZIP_FILE SHA256_FILE
"""
import hashlib
import http.client
import subprocess
import sys
import unittest

SERVER, ZIP, SHA256 = sys.argv[1], sys.argv[2], sys.argv[3]


class ContentServer(unittest.TestCase):
    def start(self, *extra):
        proc = subprocess.Popen([sys.executable, SERVER, "0", "--zip", ZIP, *extra],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(proc.wait)
        self.addCleanup(proc.terminate)
        port = int(proc.stdout.readline())
        self.assertGreater(port, 0)
        return port

    def get(self, port, path):
        conn = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
        self.addCleanup(conn.close)
        conn.request("GET", path)
        response = conn.getresponse()
        return response, response.read()

    def test_serves_the_pack_with_its_length(self):
        with open(ZIP, "rb") as f:
            expected = f.read()
        response, body = self.get(self.start(), "/Prison2.zip")
        self.assertEqual(response.status, 200)
        self.assertEqual(response.getheader("Content-Length"), str(len(expected)))
        self.assertEqual(body, expected)

    def test_can_leave_out_the_length(self):
        with open(ZIP, "rb") as f:
            expected = f.read()
        response, body = self.get(self.start("--no-length"), "/Prison2.zip")
        self.assertEqual(response.status, 200)
        self.assertIsNone(response.getheader("Content-Length"))
        self.assertEqual(body, expected)

    def test_served_pack_matches_the_built_checksum(self):
        with open(SHA256) as f:
            expected = f.read().strip()
        _, body = self.get(self.start(), "/Prison2.zip")
        self.assertEqual(hashlib.sha256(body).hexdigest(), expected)

    def test_other_paths_are_not_found(self):
        port = self.start()
        for path in ("/", "/Prison2.zip/..", "/../Prison2.zip", "/other.zip"):
            response, _ = self.get(port, path)
            self.assertEqual(response.status, 404, path)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])

#!/usr/bin/env python3
"""Serves the second prison's pack for tests and for playing.

Usage: content_server.py PORT [--zip PATH] [--no-length] [--delay SECONDS]

Listens on 127.0.0.1 only and answers GET (and HEAD) of "/Prison2.zip" with
the built pack (default: build/release/pack/Prison2.zip). PORT 0 picks a
free port. The first line printed is the port the server listens on.
--no-length leaves out Content-Length (the body then ends when the
connection closes), as a server that does not announce the size.
--delay waits that long between chunks, so that progress can be watched.
Any other path answers 404.
"""
import argparse
import http.server
import os
import sys
import time

PACK_PATH = "/Prison2.zip"
CHUNK = 64 * 1024


def make_handler(zip_path, send_length, delay):
    class PackHandler(http.server.BaseHTTPRequestHandler):
        # HTTP/1.0: without a length the end of the body is the end of the
        # connection.
        protocol_version = "HTTP/1.0"

        def _head(self):
            if self.path.split("?", 1)[0] != PACK_PATH:
                self.send_error(404, "only %s is served" % PACK_PATH)
                return None
            try:
                size = os.path.getsize(zip_path)
            except OSError:
                self.send_error(500, "the pack has not been built")
                return None
            self.send_response(200)
            self.send_header("Content-Type", "application/zip")
            if send_length:
                self.send_header("Content-Length", str(size))
            self.end_headers()
            return size

        def do_HEAD(self):
            self._head()

        def do_GET(self):
            if self._head() is None:
                return
            with open(zip_path, "rb") as f:
                while True:
                    chunk = f.read(CHUNK)
                    if not chunk:
                        break
                    try:
                        self.wfile.write(chunk)
                        self.wfile.flush()
                    except (BrokenPipeError, ConnectionResetError):
                        return
                    if delay:
                        time.sleep(delay)

        def log_message(self, fmt, *args):
            sys.stderr.write("content_server: " + (fmt % args) + "\n")

    return PackHandler


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Serve Prison2.zip on 127.0.0.1.")
    parser.add_argument("port", type=int)
    parser.add_argument("--zip", default=os.path.join(here, "..", "build", "release", "pack", "Prison2.zip"))
    parser.add_argument("--no-length", action="store_true")
    parser.add_argument("--delay", type=float, default=0.0)
    args = parser.parse_args(argv[1:])
    handler = make_handler(os.path.abspath(args.zip), not args.no_length, args.delay)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 as a plain static host would: the files and their types, no
special headers (the page's service worker supplies cross-origin isolation itself).

    scripts/web-serve.py FOLDER [PORT]
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
                      ".data": "application/octet-stream", ".json": "application/json"}

    def log_message(self, fmt, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print("web: serving %s on http://127.0.0.1:%d/ (Ctrl-C stops)" % (folder, server.server_port),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()

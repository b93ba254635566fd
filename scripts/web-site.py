#!/usr/bin/env python3
"""Finishes the web site scripts/web assembled: the home-screen icons, files.json (sizes and
builds for the page), the service worker with its version and file list, and a report of every
file's size, raw and compressed, with what a first visit loads.

    scripts/web-site.py SITE VARIANT...
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_LOAD_LIMIT = 4 * 1024 * 1024


def find_chromium():
    for name in (os.environ.get("VURBLE_CHROMIUM"), "chromium", "chromium-browser",
                 "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def render_icons(site):
    """PNG icons of the SVG one, drawn by headless Chromium; without it the manifest keeps only
    the SVG icon."""
    chromium = find_chromium()
    made = []
    if chromium:
        for size in (192, 512):
            with tempfile.TemporaryDirectory() as profile:
                page = os.path.join(profile, "icon.html")
                with open(page, "w") as f:
                    f.write('<html><body style="margin:0"><img src="file://%s" width="%d" '
                            'height="%d"></body></html>' % (os.path.abspath(os.path.join(site, "icon.svg")),
                                                             size, size))
                out = os.path.join(site, "icon-%d.png" % size)
                args = [chromium, "--headless", "--disable-gpu", "--disable-quic",
                        "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync",
                        "--user-data-dir=" + profile, "--hide-scrollbars",
                        "--default-background-color=00000000",
                        "--window-size=%d,%d" % (size, size), "--screenshot=" + out,
                        "file://" + page]
                if hasattr(os, "geteuid") and os.geteuid() == 0:
                    args.insert(1, "--no-sandbox")
                subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=120)
                if os.path.exists(out):
                    made.append(size)
    manifest_path = os.path.join(site, "manifest.webmanifest")
    with open(manifest_path) as f:
        manifest = json.load(f)
    manifest["icons"] = [i for i in manifest["icons"]
                         if not i["src"].endswith(".png") or
                         int(i["sizes"].split("x")[0]) in made]
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=2)
    if not made:
        print("web: no chromium to draw the PNG icons; the manifest has the SVG icon only")


def brotli_size(data):
    if not shutil.which("brotli"):
        return None
    p = subprocess.run(["brotli", "-c", "-q", "11"], input=data, capture_output=True, check=True)
    return len(p.stdout)


def main():
    site, variants = sys.argv[1], sys.argv[2:]
    render_icons(site)
    files = []
    for dirpath, _, names in os.walk(site):
        for n in names:
            files.append(os.path.relpath(os.path.join(dirpath, n), site))
    files.sort()
    sizes, digest = {}, hashlib.sha256()
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            data = f.read()
        sizes[rel] = len(data)
        digest.update(rel.encode() + b"\0" + hashlib.sha256(data).digest())
    version = digest.hexdigest()[:16]
    with open(os.path.join(site, "files.json"), "w") as f:
        json.dump({"version": version, "variants": variants, "sizes": sizes}, f, indent=1)
    # Everything but the worker itself, once each (the cache takes no request twice).
    precache = ["./"] + sorted(set(files + ["files.json"]) - {"sw.js"})
    with open(os.path.join(ROOT, "platform", "web", "page", "sw.js")) as f:
        sw = f.read()
    sw = sw.replace("@VERSION@", version).replace("@PRECACHE@", json.dumps(precache))
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(sw)

    # What a first visit loads: the page, its script and pictures, the build without threads
    # and the data package (the service worker fetches the rest afterwards).
    first = {"index.html", "vurble-page.js", "files.json", "logo.svg", "manifest.webmanifest",
             "icon.svg", "sw.js", "vurble.data", "st/vurble.js", "st/vurble.wasm"}
    total = {"raw": 0, "gzip": 0, "br": 0}
    print("web: %-24s %10s %10s %10s" % ("file", "bytes", "gzip -9", "brotli"))
    for rel in sorted(set(files + ["files.json", "sw.js"])):
        path = os.path.join(site, rel)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        gz = len(gzip.compress(data, 9))
        br = brotli_size(data)
        mark = " *" if rel in first else ""
        print("web: %-24s %10d %10d %10s%s" % (rel, len(data), gz, br if br is not None else "-",
                                              mark))
        if rel in first:
            total["raw"] += len(data)
            total["gzip"] += gz
            total["br"] += br or 0
    print("web: first load (*): %d bytes, %d gzip, %d brotli" %
          (total["raw"], total["gzip"], total["br"]))
    if total["gzip"] > FIRST_LOAD_LIMIT:
        print("web: WARNING: the first load is over %d bytes compressed" % FIRST_LOAD_LIMIT)


if __name__ == "__main__":
    main()

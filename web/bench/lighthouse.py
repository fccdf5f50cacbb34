#!/usr/bin/python3
"""Lighthouse's scores for web/dist served by a plain local web server (Python's, as a teacher
might start it), on its slowed phone (mobile) and on a computer (desktop), with Debian's
Chromium. Lighthouse comes from the npm registry, pinned in web/bench/package-lock.json;
scripts/web-bench installs it.

    web/bench/lighthouse.py      (run by scripts/web-bench)
"""
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

HERE = Path(__file__).resolve().parent
DIST = HERE.parent / "dist"
LIGHTHOUSE = HERE / "node_modules" / ".bin" / "lighthouse"
TIMES = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
         "cumulative-layout-shift"]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def report(url, form):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "report.json"
        command = [str(LIGHTHOUSE), url, "--quiet", "--output=json", f"--output-path={out}",
                   "--chrome-flags=--headless --no-sandbox --disable-gpu"]
        if form == "desktop":
            command.append("--preset=desktop")
        subprocess.run(command, check=True, env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), timeout=300)
        return json.loads(out.read_text())


def main():
    if not LIGHTHOUSE.exists():
        sys.exit("lighthouse: not installed; run: npm ci --prefix web/bench")
    handler = functools.partial(Quiet, directory=str(DIST))
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/index.html" % server.server_port
        print("Lighthouse on web/dist/ from a plain local web server:")
        for form in ("mobile", "desktop"):
            result = report(url, form)
            scores = " ".join(f"{name} {round(c['score'] * 100)}" for name, c in result["categories"].items())
            times = ", ".join(f"{name} {result['audits'][name]['displayValue']}" for name in TIMES)
            print(f"  {form:8} {scores}\n           ({times})")
        server.shutdown()


if __name__ == "__main__":
    main()

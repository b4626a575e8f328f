#!/usr/bin/python3
"""How fast a console program's page comes up, and how much it weighs: for
each console program of the site, the median time from the start of the
navigation to the program's first output (its first prompt), each run in a
fresh headless Chromium with a fresh profile, over a loopback HTTP server;
and the bytes the page transfers, gzip'd as a web server would send them.
A benchmark, not a test:

    tests/web/first_prompt_bench.py <site folder> [<runs>]"""

import functools
import gzip
import http.server
import os
import statistics
import sys
import threading
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

# Notes the time (since the navigation started) of the console's first output.
WATCH = """new MutationObserver((changes, observer) => {
  if (document.querySelector('#console .output')) {
    window.firstPrompt = performance.now();
    observer.disconnect();
  }
}).observe(document, {childList: true, subtree: true});"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def run_once(url):
    """The first output's time in ms, and the paths the page asked for."""
    with Browser(shared=False) as browser:
        tab = browser.open("about:blank")
        tab.call("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        browser.events()
        tab.call("Page.navigate", {"url": url})
        time = tab.wait_for("window.firstPrompt")
        asked = [
            event["params"]["request"]["url"]
            for event in browser.events()
            if event["method"] == "Network.requestWillBeSent"
        ]
    return time, asked


def console_page(path):
    """Whether the page runs a console program."""
    with open(path, encoding="utf-8") as page:
        return 'id="console"' in page.read()


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    site = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 11
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    pages = sorted(name for name in os.listdir(site) if name.endswith(".html") and console_page(os.path.join(site, name)))
    print("%-24s %14s %12s" % ("page", "first prompt", "gzip'd"))
    for page in pages:
        times = []
        asked = []
        for _ in range(runs):
            time, asked = run_once(base + page)
            times.append(time)
        size = 0
        for url in set(asked):
            if url.startswith(base):
                with open(os.path.join(site, urllib.parse.unquote(url[len(base):])), "rb") as file:
                    size += len(gzip.compress(file.read(), 6))
        print("%-24s %11.0f ms %9.1f KB" % (page, statistics.median(times), size / 1000))
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())

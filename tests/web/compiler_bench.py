#!/usr/bin/python3
"""How fast a changed program runs on its page: the time from "Uruchom" to
the changed program's first output (its first prompt), in a fresh headless
Chromium over a loopback HTTP server, first with nothing cached, then with
the browser's cache holding the compiler (the page opened anew, another
change), then again on the same page (the compiler loaded), then after a
reload with the same change (the program the page kept); the compiler's
bytes transferred (gzip'd as a web server would send them, and as they
are); and the peak memory of the browser's processes (their proportional
set size, summed) while it compiles. A benchmark, not a test:

    tests/web/compiler_bench.py <site folder> [<program>]"""

import functools
import gzip
import http.server
import os
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

STATE = "document.getElementById('console').dataset.state"
FIRST_OUTPUT = "document.querySelector('#console .screen .output') !== null"


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def memory(group):
    """The summed proportional set size, in bytes, of the processes of a process group."""
    total = 0
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.getpgid(int(pid)) != group:
                continue
            with open("/proc/%s/smaps_rollup" % pid) as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1]) * 1024
        except OSError:
            continue
    return total


def run(tab, group, text):
    """Seconds from "Uruchom" to the first output of the source `text`, and the peak memory meanwhile."""
    tab.evaluate("window.sourcePage.editor.setText(%r), true" % text)
    start = time.monotonic()
    tab.evaluate("document.querySelector('.editor-actions .run').click(), true")
    peak = 0
    while not tab.evaluate(FIRST_OUTPUT):
        state = tab.evaluate(STATE)
        if state not in ("compiling", "running"):
            raise SystemExit("the page says: " + tab.evaluate("document.getElementById('console').textContent"))
        peak = max(peak, memory(group))
        time.sleep(0.02)
    return time.monotonic() - start, peak


def open_page(browser, url):
    tab = browser.open(url)
    tab.wait_for("window.sourcePage !== undefined && %s" % FIRST_OUTPUT)
    return tab


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    site = os.path.abspath(sys.argv[1])
    program = sys.argv[2] if len(sys.argv) == 3 else "sweets_share"
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/%s.html" % (server.server_address[1], program)
    with Browser(shared=False, timeout=120) as browser:
        group = browser.process.pid
        tab = open_page(browser, url)
        original = tab.evaluate("window.sourcePage.original")
        first, peak = run(tab, group, original + "\n")
        again, _ = run(tab, group, original + "\n\n")
        asked = {
            event["params"]["request"]["url"]
            for event in browser.events()
            if event["method"] == "Network.requestWillBeSent" and "/compiler/" in event["params"]["request"]["url"]
        }
        tab.close()
        tab = open_page(browser, url)
        cached, cached_peak = run(tab, group, original + "\n\n\n")
        tab.call("Page.reload")
        tab.wait_for("window.sourcePage !== undefined && %s" % FIRST_OUTPUT, timeout=60)
        kept, _ = run(tab, group, original + "\n\n\n")
    server.shutdown()
    sizes = [0, 0]
    for address in asked:
        with open(os.path.join(site, urllib.parse.unquote(address.split("/", 3)[3])), "rb") as file:
            data = file.read()
        sizes[0] += len(gzip.compress(data, 6))
        sizes[1] += len(data)
    print("%s, from \"Uruchom\" to the first prompt:" % program)
    print("  nothing cached:              %5.1f s" % first)
    print("  the compiler cached:         %5.1f s" % cached)
    print("  again on the same page:      %5.1f s" % again)
    print("  the kept program, reloaded:  %5.1f s" % kept)
    print("the compiler's files: %.1f MB gzip'd, %.1f MB as they are" % (sizes[0] / 1e6, sizes[1] / 1e6))
    print("peak memory while compiling: %.0f MB (nothing cached), %.0f MB (cached)" % (peak / 1e6, cached_peak / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())

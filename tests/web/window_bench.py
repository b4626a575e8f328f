#!/usr/bin/python3
"""Speed and size of the windowed programs' pages (a measurement, not a
test), in headless Chromium over loopback from the site's folder, each run a
fresh navigation: the medians of the time from navigation to the window
taking input and to the first paint, of a calculator key's click to the
display's change on the screen (the next frame), and the bytes each page
transfers, gzip'd as a static host would send them.

    with_browser window_bench.py <site folder> [runs]"""

import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import Page  # noqa: E402

MEASURE_KEY = """
    var display = document.querySelector('.vcl-window [data-name="wynik"]');
    window.keyAnswered = null;
    // Caught on the way down, before the key's own listener hands the click on.
    document.addEventListener('click', function (e) {
        var before = display.value, clicked = e.timeStamp;
        function frame(now) {
            if (display.value != before)
                window.keyAnswered = performance.now() - clicked;
            else
                requestAnimationFrame(frame);
        }
        requestAnimationFrame(frame);
    }, {once: true, capture: true});"""


def measure(site, program, runs):
    ready, paint, key, transferred = [], [], [], {}
    for _ in range(runs):
        page = Page(site, program)
        try:
            ready.append(page.js("return performance.getEntriesByName('vcl-ready')[0].startTime"))
            paint.append(page.js("return performance.getEntriesByName('first-contentful-paint')[0].startTime"))
            for name in page.js("return performance.getEntriesByType('resource').map(function (r) { return r.name; })"
                                ".concat([location.href])"):
                path = name.split("/", 3)[3].split("?")[0]
                if not os.path.isfile(os.path.join(site, path)):
                    continue  # the browser's own look for favicon.ico
                with open(os.path.join(site, path), "rb") as f:
                    transferred[path] = len(gzip.compress(f.read(), 9, mtime=0))
            if program == "desk_calculator":
                page.click_key("ON")
                page.js(MEASURE_KEY)
                page.click_key("1")
                key.append(page.js("""
                    return new Promise(function (done) {
                        (function wait() { window.keyAnswered != null ? done(window.keyAnswered) : setTimeout(wait, 5); })();
                    });"""))
        finally:
            page.close()
    line = "%s: ready %.0f ms, first paint %.0f ms" % (program, statistics.median(ready), statistics.median(paint))
    if key:
        line += ", key to display %.1f ms" % statistics.median(key)
    line += ", %.0f KB gzip'd (%s)" % (sum(transferred.values()) / 1000, ", ".join(sorted(transferred)))
    return line


if __name__ == "__main__":
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    for program in ("desk_calculator", "noughts_crosses"):
        print(measure(site, program, runs))

#!/usr/bin/python3
"""Speed and size of the windowed programs' pages (a measurement, not a
test), in headless Chromium from the site's folder, over loopback HTTP and
from the disk (file://), each run a fresh navigation: the medians of the
time from navigation to the window taking input and to the first paint, and
where the time to the window goes (to the program's script run, its
WebAssembly unpacked and compiled, the runtime started, main to the window
waiting for input); of a calculator key's click to the display's change on
the screen (the next frame); and the bytes each page transfers, gzip'd as a
static host would send them.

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


# The page's marks, in the order they come, each timed from navigation.
STEPS = ("vcl-script", "vcl-compiled", "vcl-main", "vcl-ready")


def measure(site, program, runs, over):
    ready, paint, key, transferred = [], [], [], {}
    steps = {step: [] for step in STEPS}
    for _ in range(runs):
        page = Page(site, program, over=over)
        try:
            for step in STEPS:
                steps[step].append(page.js("return performance.getEntriesByName(arguments[0])[0].startTime", step))
            ready.append(steps["vcl-ready"][-1])
            paint.append(page.js("return performance.getEntriesByName('first-contentful-paint')[0].startTime"))
            for name in page.js("return performance.getEntriesByType('resource').map(function (r) { return r.name; })"
                                ".concat([location.href])"):
                if over == "file":
                    continue  # the same files as over HTTP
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
    line = "%s over %s: ready %.0f ms, first paint %.0f ms" % (program, over, statistics.median(ready),
                                                              statistics.median(paint))
    line += " (script run %.0f, compiled %.0f, main %.0f)" % tuple(statistics.median(steps[s]) for s in STEPS[:3])
    if key:
        line += ", key to display %.1f ms" % statistics.median(key)
    if transferred:
        line += ", %.0f KB gzip'd (%s)" % (sum(transferred.values()) / 1000, ", ".join(sorted(transferred)))
    return line


if __name__ == "__main__":
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    for over in ("http", "file"):
        for program in ("desk_calculator", "noughts_crosses"):
            print(measure(site, program, runs, over))

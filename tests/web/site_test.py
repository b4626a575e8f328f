#!/usr/bin/python3
"""The site's zip, unpacked, in headless Chromium: opened from the disk
(file://) and from a loopback HTTP server that sends no special headers,
index.html leads by its links to every page, every link stays in the folder
and finds its file, every page shows without an error, each console program
starts on its page, hello runs to its end there, and no page asks for
anything outside the folder; a browser without WebAssembly is told so on
every program's page, legibly and with no error; the index's icons come at
each density from a file of that density; every "Pobierz plik" link saves
its source, byte for byte, under its own name, and the page stays.

    site_test.py <zip> <site folder>

The zip must hold exactly the files of the site folder (the one the
transcript tests run through), as teaching-programs/, and beside it
CZYTAJ.txt, which says how to open the folder or publish it."""

import codecs
import functools
import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

LINKS = "Array.from(document.querySelectorAll('a[href]'), a => a.href)"
STATE = "document.getElementById('console') ? document.getElementById('console').dataset.state : null"
OUTPUT = "Array.from(document.querySelectorAll('#console .output'), s => s.textContent).join('')"
# The files the page's "Pobierz plik" links name, relative to the folder.
SOURCE_LINKS = """Array.from(document.querySelectorAll('.file a[download]'),
                            link => decodeURIComponent(link.getAttribute('href')))"""
# The page's link of that number, given the focus, as Tab would.
SOURCE_LINK_FOCUSED = """(() => {
  const link = document.querySelectorAll('.file a[download]')[%d];
  link.focus();
  return document.activeElement === link;
})()"""
# A program's page whose program waits for the pupil.
PROGRAM_STARTED = ("typeof VclPage == 'object' ? VclPage.state() === 'idle'"
                   " : document.querySelector('#console .output') !== null")
# The colours of the message of a page whose browser cannot run its program,
# once it shows: its text's, and the background's it stands on.
UNSUPPORTED = """(() => {
  const message = document.querySelector('#console > .status, #vcl-screen > .status');
  if (!message || !message.textContent.startsWith('Ta przeglądarka nie obsługuje WebAssembly')) return null;
  let node = message, back;
  do {
    back = getComputedStyle(node).backgroundColor;
    node = node.parentElement;
  } while (node && back === 'rgba(0, 0, 0, 0)');
  return {text: getComputedStyle(message).color, back};
})()"""
# The width in pixels of the file each image matching a selector shows.
PICTURE_WIDTHS = """Promise.all(Array.from(document.querySelectorAll('%s'), shown => new Promise(done => {
  const file = new Image();
  file.onload = () => done(file.naturalWidth);
  file.onerror = () => done(null);
  file.src = shown.currentSrc;
})))"""


def contrast(first, second):
    """WCAG's contrast ratio of two opaque CSS colours, as rgb(r, g, b)."""

    def luminance(colour):
        channels = [int(value) / 255 for value in re.findall(r"\d+", colour)[:3]]
        r, g, b = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * r + 0.7152 * g + 0.0722 * b

    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="teaching-programs-site-")
        with zipfile.ZipFile(sys.argv[1]) as archive:
            cls.entries = archive.namelist()
            archive.extractall(cls.folder)
        cls.root = os.path.join(cls.folder, "teaching-programs")
        handler = functools.partial(Quiet, directory=cls.folder)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()
        shutil.rmtree(cls.folder)

    def test_the_zip_holds_the_site_folder_and_beside_it_how_to_open_it(self):
        self.assertEqual({entry.split("/")[0] for entry in self.entries}, {"CZYTAJ.txt", "teaching-programs"})
        site = sys.argv[2]
        for folder, _, files in os.walk(site):
            for name in files:
                relative = os.path.relpath(os.path.join(folder, name), site)
                with open(os.path.join(site, relative), "rb") as built, open(
                    os.path.join(self.root, relative), "rb"
                ) as packed:
                    self.assertEqual(built.read(), packed.read(), relative)
        count = sum(len(files) for _, _, files in os.walk(site))
        packed = [entry for entry in self.entries if entry.startswith("teaching-programs/") and not entry.endswith("/")]
        self.assertEqual(count, len(packed))
        # For Notepad too: a byte-order mark and CR LF line ends.
        with open(os.path.join(self.folder, "CZYTAJ.txt"), "rb") as note:
            text = note.read()
        self.assertTrue(text.startswith(codecs.BOM_UTF8))
        text = text[len(codecs.BOM_UTF8):].decode("utf-8")
        self.assertNotIn("\n", text.replace("\r\n", ""))
        for said in ("Rozpakuj", "teaching-programs", "index.html", "serwer"):
            self.assertIn(said, text)

    def bases(self):
        """The folder's address from the disk, and from the HTTP server."""
        return ("file://" + urllib.parse.quote(self.root) + "/",
                "http://127.0.0.1:%d/teaching-programs/" % self.server.server_address[1])

    def test_from_the_disk(self):
        self.crawl(self.bases()[0])

    def test_from_a_plain_http_server(self):
        self.crawl(self.bases()[1])

    def test_the_index_shows_each_icon_from_a_file_of_its_density(self):
        for density in (1, 2):
            with self.subTest(density=density):
                tab = self.browser.open("about:blank")
                tab.call("Emulation.setDeviceMetricsOverride",
                         {"width": 1000, "height": 800, "deviceScaleFactor": density, "mobile": False})
                tab.call("Page.navigate", {"url": "file://" + urllib.parse.quote(self.root) + "/index.html"})
                tab.wait_for("document.readyState === 'complete'")
                widths = tab.evaluate(PICTURE_WIDTHS % "img.icon")
                tab.close()
                self.assertEqual(widths, [64 * density] * 11)

    def test_pobierz_plik_saves_each_source_under_its_own_name(self):
        downloads = tempfile.mkdtemp(dir=self.folder)
        # Each download is saved under its id, and its name is what the browser suggests.
        self.browser.call("Browser.setDownloadBehavior",
                          {"behavior": "allowAndName", "downloadPath": downloads, "eventsEnabled": True})
        pages = sorted(name for name in os.listdir(self.root) if name.endswith(".html") and name != "index.html")
        for base in self.bases():
            for page in pages:
                with self.subTest(base=base[:4], page=page):
                    tab = self.browser.open(base + page)
                    # Once the program has started, and has taken the focus as it does.
                    tab.wait_for(PROGRAM_STARTED)
                    files = tab.evaluate(SOURCE_LINKS)
                    self.assertTrue(files)
                    for number, relative in enumerate(files):
                        self.assertTrue(tab.evaluate(SOURCE_LINK_FOCUSED % number), relative)
                        tab.key("Enter", "Enter", 13, "\r")
                        method, began = self.browser.wait_event(
                            ("Page.downloadWillBegin", "Page.frameRequestedNavigation"), tab.session)
                        self.assertEqual(method, "Page.downloadWillBegin", "%s: %s" % (relative, began))
                        self.assertEqual(began["suggestedFilename"], os.path.basename(relative))
                        _, ended = self.browser.wait_event(
                            ("Page.downloadProgress",), tab.session,
                            lambda params: params["guid"] == began["guid"] and params["state"] != "inProgress")
                        self.assertEqual(ended["state"], "completed", relative)
                        with open(os.path.join(downloads, began["guid"]), "rb") as saved, open(
                            os.path.join(self.root, relative), "rb"
                        ) as source:
                            self.assertEqual(saved.read(), source.read(), relative)
                    self.assertEqual(tab.evaluate("location.href"), base + page)
                    tab.close()

    def test_a_browser_without_webassembly_is_told_so_legibly_and_without_an_error(self):
        pages = sorted(name for name in os.listdir(self.root) if name.endswith(".html") and name != "index.html")
        self.assertEqual(len(pages), 11)
        for missing in ("WebAssembly", "DecompressionStream"):
            for page in pages:
                with self.subTest(missing=missing, page=page):
                    tab = self.browser.open("about:blank")
                    tab.call("Log.enable")
                    tab.call("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.%s;" % missing})
                    tab.browser.events()
                    tab.call("Page.navigate", {"url": "file://" + urllib.parse.quote(self.root) + "/" + page})
                    colours = tab.wait_for(UNSUPPORTED)
                    tab.wait_for("document.readyState === 'complete'")
                    tab.close()
                    self.assertEqual(self.problems(tab), [])
                    self.assertGreaterEqual(contrast(colours["text"], colours["back"]), 4.5, colours)

    def exists(self, url, base):
        relative = urllib.parse.unquote(url[len(base):].split("#")[0])
        return os.path.isfile(os.path.join(self.root, relative))

    def problems(self, tab, base=None):
        """What went wrong in the tab since the events were last read: an error
        logged, an exception not caught, and, given the folder's address, a
        request outside the folder or for a file not in it."""
        problems = []
        for event in tab.browser.events():
            if event.get("sessionId") != tab.session:
                continue
            params = event.get("params", {})
            if event["method"] == "Network.requestWillBeSent" and base:
                asked = params["request"]["url"]
                if not asked.startswith(base) or not self.exists(asked, base):
                    problems.append("asked for " + asked)
            elif event["method"] == "Log.entryAdded" and params["entry"]["level"] == "error":
                problems.append(params["entry"]["text"][:300])
            elif event["method"] == "Runtime.exceptionThrown":
                problems.append(params["exceptionDetails"].get("text", "an exception"))
        return problems

    def crawl(self, base):
        pages = [base + "index.html"]
        seen = set(pages)
        programs = 0
        while pages:
            url = pages.pop(0)
            with self.subTest(page=url[len(base):]):
                tab = self.browser.open("about:blank")
                for domain in ("Network", "Log", "Runtime"):
                    tab.call(domain + ".enable")
                tab.browser.events()
                tab.call("Page.navigate", {"url": url})
                tab.wait_for("document.readyState === 'complete'")
                if tab.evaluate(STATE) is not None:
                    programs += 1
                    self.runs(tab, url[len(base):])
                links = tab.evaluate(LINKS)
                tab.close()
                self.assertEqual(self.problems(tab, base), [])
                for link in links:
                    self.assertTrue(link.startswith(base), "a link out of the folder: " + link)
                    self.assertTrue(self.exists(link, base), "a link to nothing: " + link)
                    page = link.split("#")[0]
                    if page.endswith(".html") and page not in seen:
                        seen.add(page)
                        pages.append(page)
        # index.html and a page for each of the eleven programs, nine of them running.
        self.assertEqual(len(seen), 12, sorted(seen))
        self.assertEqual(programs, 9)

    def runs(self, tab, page):
        """A console program starts on its page; hello runs to its end."""
        tab.wait_for("(%s).length > 0" % OUTPUT)
        if page != "hello.html":
            return
        self.assertEqual(tab.evaluate(OUTPUT), "Hello world\nWcisnij enter, aby zamknac program.")
        time.sleep(0.3)
        self.assertEqual(tab.evaluate(STATE), "running")
        tab.type("\n")
        tab.wait_for("(%s) === 'ended'" % STATE)
        self.assertEqual(
            tab.evaluate("document.querySelector('#console .status').textContent"),
            "Program zakończył działanie (kod wyjścia: 0).",
        )


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

#!/usr/bin/python3
"""The console exercises' editor and compiler in their pages, in headless
Chromium, as a pupil uses them, from the site's zip unpacked: opened from the
disk (file://) and from a loopback HTTP server that sends no special headers,
with no request leaving the folder. A changed source is compiled in the page
and run in its console; a compile error names its line, and its link puts the
cursor there; the pupil's text outlives a reload, and "Przywróć oryginał"
(asked first) brings the original back; "Zatrzymaj" ends an endless loop; a
crash is a crash; "Pobierz plik" saves the text as it stands; a browser
without JavaScript Promise Integration is told so.

    editor_test.py <zip>"""

import functools
import http.server
import os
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

STATE = "document.getElementById('console').dataset.state"
STATUS = "(document.querySelector('#console .status') || {}).textContent"
OUTPUT = "Array.from(document.querySelectorAll('#console .output'), s => s.textContent).join('')"
TEXT = "window.sourcePage.editor.text()"
CONTENT = "document.querySelector('.source .editor').shadowRoot.querySelector('.cm-content')"
# The line (from 1) the editor's cursor is on.
CURSOR_LINE = "(v => v.state.doc.lineAt(v.state.selection.main.head).number)(window.sourcePage.editor.view)"
BUSY = ("compiling",)

HELLO_ORIGINAL_OUTPUT = "Hello world\nWcisnij enter, aby zamknac program."


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Pages:
    """The tests, for a site reached from `base` (set by the subclasses)."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="teaching-programs-editor-")
        with zipfile.ZipFile(sys.argv[1]) as archive:
            archive.extractall(cls.folder)
        cls.root = os.path.join(cls.folder, "teaching-programs")
        cls.server = None
        cls.base = cls.address()
        cls.browser = Browser(timeout=60)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        if cls.server:
            cls.server.shutdown()
        shutil.rmtree(cls.folder)

    def setUp(self):
        self.tabs = []
        self.seen = []  # the events of this test's tabs
        self.browser.events()

    def collect(self):
        sessions = {tab.session for tab in self.tabs}
        self.seen += [event for event in self.browser.events() if event.get("sessionId") in sessions]
        return self.seen

    def tearDown(self):
        # No page asked for anything outside the folder, or for what is not there.
        asked = [event["params"]["request"]["url"] for event in self.collect()
                 if event["method"] == "Network.requestWillBeSent"]
        for tab in self.tabs:
            tab.close()
        for url in asked:
            if url.startswith("blob:") or url.startswith("data:"):
                continue
            self.assertTrue(url.startswith(self.base), "asked for " + url)
            relative = urllib.parse.unquote(url[len(self.base):].split("#")[0].split("?")[0])
            self.assertTrue(os.path.isfile(os.path.join(self.root, relative)), "asked for what is not there: " + url)

    def open(self, page, before=None, fresh=True):
        """A tab showing the page, with its editor ready; with nothing kept from before if fresh."""
        tab = self.browser.open("about:blank")
        self.tabs.append(tab)
        if before:
            tab.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        tab.call("Page.navigate", {"url": self.base + page})
        tab.wait_for("window.sourcePage !== undefined")
        if fresh:
            tab.evaluate("localStorage.clear()")
            self.reload(tab)
        return tab

    def reload(self, tab):
        tab.evaluate("window.sourcePage = undefined")
        tab.call("Page.reload")
        tab.wait_for("window.sourcePage !== undefined")

    def asked_for(self, tab, part):
        """Whether the tab asked for a file whose address holds `part`, as far as its events tell."""
        return any(
            event["method"] == "Network.requestWillBeSent"
            and event.get("sessionId") == tab.session
            and part in event["params"]["request"]["url"]
            for event in self.collect()
        )

    def edit(self, tab, old, new):
        """Selects the text `old` in the editor and types `new` over it, key by key."""
        start = tab.evaluate("%s.indexOf(%r)" % (TEXT, old))
        self.assertGreaterEqual(start, 0, old)
        tab.evaluate(
            "window.sourcePage.editor.view.dispatch({selection: {anchor: %d, head: %d}}), %s.focus(), true"
            % (start, start + len(old), CONTENT)
        )
        if new:
            tab.type(new)
        else:
            tab.key("Backspace", "Backspace", 8)

    def set_text(self, tab, text):
        tab.evaluate("window.sourcePage.editor.setText(%r), true" % text)

    def press(self, tab, which):
        tab.evaluate("document.querySelector('.source %s').click(), true" % which)

    def run_it(self, tab):
        """Presses "Uruchom" and waits for the compile to end: the state then."""
        self.press(tab, ".editor-actions .run")
        return tab.wait_for("!%r.includes(%s) && %s" % (list(BUSY), STATE, STATE), timeout=120)

    def test_a_changed_greeting_is_compiled_and_runs_in_the_console(self):
        tab = self.open("hello.html")
        # The prebuilt program runs at once, and nothing of the compiler has come.
        tab.wait_for("(%s) === %r" % (OUTPUT, HELLO_ORIGINAL_OUTPUT))
        self.assertFalse(self.asked_for(tab, "compiler/"))
        self.assertEqual(tab.evaluate(CONTENT + ".getAttribute('role')"), "textbox")
        self.assertEqual(tab.evaluate(CONTENT + ".getAttribute('aria-label')"), "Kod źródłowy main.cpp")
        self.edit(tab, "Hello world", "Cześć, świecie!")
        self.assertIn('"Cześć, świecie!"', tab.evaluate(TEXT))
        self.assertEqual(self.run_it(tab), "running")
        self.assertTrue(self.asked_for(tab, "compiler/data-01.js"))
        tab.wait_for("(%s).endsWith('zamknac program.')" % OUTPUT, timeout=20)
        self.assertEqual(tab.evaluate(OUTPUT), "Cześć, świecie!\nWcisnij enter, aby zamknac program.")
        tab.type("\n")
        tab.wait_for("%s === 'ended'" % STATE)
        self.assertEqual(tab.evaluate(STATUS), "Program zakończył działanie (kod wyjścia: 0).")
        # The unchanged source runs the prebuilt program again.
        self.edit(tab, "Cześć, świecie!", "Hello world")
        self.assertEqual(self.run_it(tab), "running")
        tab.wait_for("(%s) === %r" % (OUTPUT, HELLO_ORIGINAL_OUTPUT))

    def test_a_compile_error_names_its_line_and_its_link_puts_the_cursor_there(self):
        tab = self.open("count_to_ten.html")
        source = tab.evaluate(TEXT)
        lines = source.split("\n")
        number = next(i for i, line in enumerate(lines, 1) if line.rstrip().endswith(";") and "cout" in line)
        at = sum(len(line) + 1 for line in lines[: number - 1]) + len(lines[number - 1].rstrip()) - 1
        tab.evaluate("window.sourcePage.editor.view.dispatch({selection: {anchor: %d, head: %d}}), %s.focus(), true"
                     % (at, at + 1, CONTENT))
        tab.key("Delete", "Delete", 46)
        self.assertEqual(tab.evaluate(TEXT), source[:at] + source[at + 1:])
        self.assertEqual(self.run_it(tab), "failed")
        self.assertEqual(
            tab.evaluate(STATUS),
            "Kompilacja nie powiodła się, więc program nie został uruchomiony. "
            "Popraw błędy wskazane powyżej i naciśnij „Uruchom”.",
        )
        self.assertIsNone(tab.evaluate("document.querySelector('#console .screen')"))
        # The semicolon is missing at the end of its line, or the next line is reported.
        links = tab.evaluate("Array.from(document.querySelectorAll('#console .diagnostics a'), a => a.textContent)")
        self.assertTrue(links, tab.evaluate("document.getElementById('console').textContent"))
        line = int(links[0].split(":")[-2])
        self.assertIn(line, (number, number + 1), links)
        self.assertTrue(tab.evaluate("document.getElementById('console').textContent").find("error: expected ';'") >= 0)
        marked = "document.querySelector('.source .editor').shadowRoot.querySelectorAll('.cm-diagnostic-error').length"
        self.assertGreaterEqual(tab.evaluate(marked), 1)
        tab.evaluate("window.sourcePage.editor.view.dispatch({selection: {anchor: 0}}), true")
        self.assertEqual(tab.evaluate(CURSOR_LINE), 1)
        tab.evaluate("document.querySelector('#console .diagnostics a').click(), true")
        self.assertEqual(tab.evaluate(CURSOR_LINE), line)
        self.assertTrue(tab.evaluate("document.querySelector('.source .editor').shadowRoot.activeElement !== null"))

    def test_a_reload_keeps_the_change_and_restoring_asks_first(self):
        tab = self.open("sweets_share.html")
        original = tab.evaluate(TEXT)
        self.edit(tab, "int main()", "int main() // moja zmiana")
        changed = tab.evaluate(TEXT)
        self.reload(tab)
        self.assertEqual(tab.evaluate(TEXT), changed)
        self.assertEqual(tab.evaluate("document.querySelector('.source .notice').textContent"), "")
        # Asked first: "Anuluj" keeps the change, "Tak, przywróć" restores.
        self.press(tab, ".editor-actions .restore")
        self.assertFalse(tab.evaluate("document.querySelector('.source .confirm').hidden"))
        self.press(tab, ".confirm .no")
        self.assertTrue(tab.evaluate("document.querySelector('.source .confirm').hidden"))
        self.assertEqual(tab.evaluate(TEXT), changed)
        self.press(tab, ".editor-actions .restore")
        self.press(tab, ".confirm .yes")
        self.assertEqual(tab.evaluate(TEXT), original)
        self.reload(tab)
        self.assertEqual(tab.evaluate(TEXT), original)

    def test_a_new_version_keeps_the_copy_and_says_the_original_changed(self):
        tab = self.open("sweets_share.html")
        original = tab.evaluate(TEXT)
        # A copy kept by an older version of the site, whose original was another.
        tab.evaluate(
            "localStorage.setItem('teaching-programs/0.1/sweets_share', JSON.stringify("
            "{text: 'stara kopia\\n', original: 'stary oryginał\\n', saved: 1})), true"
        )
        self.reload(tab)
        self.assertEqual(tab.evaluate(TEXT), "stara kopia\n")
        self.assertTrue(tab.evaluate("document.querySelector('.source .notice').textContent")
                        .startswith("Oryginał tego programu zmienił się"))
        # Saved under this version, the copy stays where it was.
        self.edit(tab, "stara", "moja")
        self.reload(tab)
        self.assertEqual(tab.evaluate(TEXT), "moja kopia\n")
        self.press(tab, ".editor-actions .restore")
        self.press(tab, ".confirm .yes")
        self.assertEqual(tab.evaluate(TEXT), original)
        self.assertEqual(tab.evaluate("document.querySelector('.source .notice').textContent"), "")

    def test_endless_loops_are_stopped(self):
        tab = self.open("count_to_ten.html")
        loops = {
            "writing": "#include <iostream>\nint main()\n{\n    for (;;)\n        std::cout << \"x\";\n}\n",
            "silent": "int main()\n{\n    volatile int i = 0;\n    for (;;)\n        i = i + 1;\n}\n",
        }
        for kind, source in loops.items():
            with self.subTest(loop=kind):
                self.set_text(tab, source)
                self.assertEqual(self.run_it(tab), "running")
                if kind == "writing":
                    tab.wait_for("(%s).length > 1000" % OUTPUT, timeout=20)
                self.assertFalse(tab.evaluate("document.querySelector('.editor-actions .stop').disabled"))
                self.press(tab, ".editor-actions .stop")
                tab.wait_for("%s === 'stopped'" % STATE)
                self.assertEqual(tab.evaluate(STATUS), "Program został zatrzymany.")
                self.assertTrue(tab.evaluate("document.querySelector('.editor-actions .stop').disabled"))

    def test_a_crash_is_reported_as_a_crash(self):
        tab = self.open("count_to_ten.html")
        for how in ("std::abort()", "__builtin_trap()"):
            with self.subTest(how=how):
                self.set_text(tab, "#include <cstdlib>\n#include <iostream>\nint main()\n{\n"
                                   "    std::cout << \"przed\" << std::endl;\n    %s;\n}\n" % how)
                self.run_it(tab)
                tab.wait_for("%s === 'crashed'" % STATE, timeout=20)
                self.assertTrue(tab.evaluate(STATUS).startswith("Program został przerwany z powodu błędu"))
                self.assertEqual(tab.evaluate(OUTPUT), "przed\n")
                self.assertIsNone(tab.evaluate("document.getElementById('console').dataset.exitStatus || null"))

    def test_download_saves_the_text_as_it_stands(self):
        folder = tempfile.mkdtemp(prefix="teaching-programs-download-")
        try:
            tab = self.open("guess_number.html")
            self.browser.call("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            self.edit(tab, "Zgadnij", "Zgaduj")
            text = tab.evaluate(TEXT)
            self.press(tab, "figcaption a")
            path = os.path.join(folder, "zgadywanie_liczby — kopia.cpp")
            self.wait_for_file(path)
            with open(path, encoding="utf-8") as saved:
                self.assertEqual(saved.read(), text)
        finally:
            shutil.rmtree(folder)

    def wait_for_file(self, path):
        # The download ends by renaming its file to its name.
        deadline = time.monotonic() + 20
        while not os.path.isfile(path):
            self.assertLess(time.monotonic(), deadline, "no file " + path)
            time.sleep(0.05)

    def test_a_browser_without_promise_integration_is_told_so(self):
        tab = self.open("hello.html", before="delete WebAssembly.Suspending;")
        self.edit(tab, "Hello world", "Hej")
        self.assertEqual(self.run_it(tab), "unsupported")
        self.assertTrue(tab.evaluate(STATUS).startswith("Zmieniony program działa tylko w przeglądarce"))
        self.assertFalse(self.asked_for(tab, "compiler/"))


class FromTheDisk(Pages, unittest.TestCase):
    @classmethod
    def address(cls):
        return "file://" + urllib.parse.quote(cls.root) + "/"


class OverHttp(Pages, unittest.TestCase):
    @classmethod
    def address(cls):
        handler = functools.partial(Quiet, directory=cls.folder)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        return "http://127.0.0.1:%d/teaching-programs/" % cls.server.server_address[1]


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

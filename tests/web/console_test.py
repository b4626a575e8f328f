#!/usr/bin/python3
"""The console of a console program's page, in headless Chromium, as a pupil
meets it: what the transcript tables cannot see (the end as the page reports
it, a crash, running again, editing, Polish letters, Ctrl+Z, pasting, a browser
without WebAssembly).

    console_test.py <web/console folder> <console_fixture.js>

The page is made here around tests/web/console_fixture.cpp, built for the
browser."""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

PAGE = """<!DOCTYPE html>
<html lang="pl"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'">
<link rel="stylesheet" href="console.css">
<script src="console_fixture.js" defer></script><script src="console.js" defer></script>
</head><body><div id="console" class="console" data-program="console_fixture"></div></body></html>
"""

SCREEN = "document.querySelector('#console .screen').textContent"
STATUS = "document.querySelector('#console .status').textContent"
STATE = "document.getElementById('console').dataset.state"
LINE = "document.querySelector('#console .line').value"
# What a paste of the text (a JSON string) gives the console's line.
PASTE = """(() => {
  const data = new DataTransfer();
  data.setData('text/plain', %s);
  document.querySelector('#console .line').dispatchEvent(
    new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
})()"""


class ConsolePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="teaching-programs-console-")
        console, fixture = sys.argv[1], sys.argv[2]
        for name in ("console.js", "console.css"):
            shutil.copy(os.path.join(console, name), cls.folder)
        shutil.copy(fixture, cls.folder)
        with open(os.path.join(cls.folder, "index.html"), "w") as page:
            page.write(PAGE)
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        shutil.rmtree(cls.folder)

    def open(self, before=None):
        tab = self.browser.open("about:blank")
        if before:
            tab.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        tab.call("Page.navigate", {"url": "file://" + self.folder + "/index.html"})
        tab.wait_for("document.getElementById('console') && document.getElementById('console').dataset.state")
        if not before:
            # The program has started: what is typed from now on comes after its first line.
            self.screen_shows(tab, "Cześć\n")
        return tab

    def screen_shows(self, tab, text):
        tab.wait_for("%s.includes(%r)" % (SCREEN, text), timeout=10)

    def ends(self, tab, state, status_text):
        tab.wait_for("%s === %r" % (STATE, state), timeout=10)
        self.assertEqual(tab.evaluate(STATUS), status_text)

    def test_letters_typed_and_written_are_utf8(self):
        tab = self.open()
        # A letter written in two halves shows whole.
        self.screen_shows(tab, "Cześć\n")
        tab.type("zażółć gęślą jaźń\n")
        self.screen_shows(tab, "zażółć gęślą jaźń\n[zażółć gęślą jaźń]\n")

    def test_backspace_edits_the_line_before_enter_sends_it(self):
        tab = self.open()
        tab.type("abx\bc\n")
        self.screen_shows(tab, "Cześć\nabc\n[abc]\n")

    def test_lines_typed_ahead_wait_for_the_program(self):
        tab = self.open()
        tab.type("jeden\ndwa\n")
        self.screen_shows(tab, "[jeden]\n")
        self.screen_shows(tab, "[dwa]\n")

    def test_ctrl_d_ends_the_input(self):
        tab = self.open()
        tab.type("ab")
        tab.ctrl("d")  # sends "ab" without a line end
        tab.ctrl("d")  # ends the input
        self.ends(tab, "ended", "Program zakończył działanie (kod wyjścia: 0).")
        self.assertTrue(tab.evaluate(SCREEN).endswith("Cześć\nab[ab]\nkoniec danych\n"))

    def test_ctrl_z_then_enter_sends_what_stands_before_it_and_ends_the_input(self):
        # As on Windows: the line up to Ctrl+Z is read without a line end, and then the end of input.
        for typed, shown in (("", "^Z\n"), ("ab", "ab^Z\n[ab]\n")):
            with self.subTest(typed=typed):
                tab = self.open()
                tab.type(typed)
                tab.ctrl("z")
                tab.type("\n")
                self.ends(tab, "ended", "Program zakończył działanie (kod wyjścia: 0).")
                self.assertEqual(tab.evaluate(SCREEN), "Cześć\n" + shown + "koniec danych\n")

    def test_pasted_lines_are_sent_each_with_its_enter_and_a_last_partial_one_stays_on_the_line(self):
        # (typed before, Left presses, pasted, left on the line, then the screen once "x" and Enter follow)
        for typed, left, pasted, line, shown in (
            ("", 0, "3\n4\n", "", "3\n4\n[3]\n[4]\nx\n[x]\n"),
            ("", 0, "3\r\n4\r\n5", "5", "3\n4\n[3]\n[4]\n5x\n[5x]\n"),
            # At the cursor: what stood after it follows the last pasted line.
            ("ab", 1, "1\n2", "2b", "a1\n[a1]\n2xb\n[2xb]\n"),
        ):
            with self.subTest(pasted=pasted):
                tab = self.open()
                tab.type(typed)
                for _ in range(left):
                    tab.key("ArrowLeft", "ArrowLeft", 37)
                tab.evaluate(PASTE % json.dumps(pasted))
                self.assertEqual(tab.evaluate(LINE), line)
                tab.type("x\n")
                self.screen_shows(tab, shown)
                self.assertEqual(tab.evaluate(SCREEN), "Cześć\n" + shown)

    def test_the_end_is_reported_with_its_exit_status_and_runs_again(self):
        tab = self.open()
        tab.type("exit 3\n")
        self.ends(tab, "ended", "Program zakończył działanie (kod wyjścia: 3).")
        # Keys after the end start nothing; the button does.
        tab.type("\n")
        self.assertEqual(tab.evaluate(STATE), "ended")
        tab.evaluate("document.querySelector('#console .again').click()")
        tab.wait_for("%s === 'running'" % STATE)
        self.screen_shows(tab, "Cześć\n")
        self.assertNotIn("exit 3", tab.evaluate(SCREEN))
        tab.type("znowu\n")
        self.screen_shows(tab, "[znowu]\n")

    def test_a_crash_is_reported_as_such(self):
        for how in ("abort", "trap"):
            with self.subTest(how=how):
                tab = self.open()
                tab.type(how + "\n")
                tab.wait_for("%s === 'crashed'" % STATE, timeout=10)
                self.assertTrue(tab.evaluate(STATUS).startswith("Program został przerwany z powodu błędu"))
                self.assertIsNone(tab.evaluate("document.getElementById('console').dataset.exitStatus || null"))
                self.assertTrue(tab.evaluate("document.querySelector('#console .again') !== null"))

    def test_the_screen_is_a_log_for_screen_readers(self):
        tab = self.open()
        self.assertEqual(tab.evaluate("document.querySelector('#console .screen').getAttribute('role')"), "log")

    def test_a_browser_without_webassembly_is_told_so_in_polish(self):
        tab = self.open(before="delete window.WebAssembly;")
        tab.wait_for("%s === 'unsupported'" % STATE)
        self.assertTrue(tab.evaluate(STATUS).startswith("Ta przeglądarka nie obsługuje WebAssembly"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

#!/usr/bin/python3
"""Every page of the site checked by axe-core, the accessibility engine, in
headless Chromium over loopback: no violation of WCAG 2.1 at levels A and AA,
each page as it stands ready (a windowed program's window up and waiting, a
console program started), and the calculator again with its menu open, the
game with its message box.

    axe_test.py <site folder> <folder holding node_modules/>

Skips (exit status 77), saying why, where axe-core is not installed there
(script/npm_modules --install installs it)."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import Folder, Page, browser  # noqa: E402

SITE = None
AXE = None
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]
CONSOLE_STARTED = "Array.from(document.querySelectorAll('#console .output'), s => s.textContent).join('').length > 0"


def violations(tab):
    """axe-core's violations on the tab's page: (rule, impact, the elements' selectors)."""
    tab.evaluate(AXE)
    found = tab.evaluate("axe.run(document, {runOnly: {type: 'tag', values: %s}, resultTypes: ['violations']})"
                         ".then(function (r) { return r.violations; })" % json.dumps(TAGS))
    return [(v["id"], v["impact"], [n["target"] for n in v["nodes"]]) for v in found]


class EveryPage(unittest.TestCase):
    def test_no_page_of_the_site_violates_wcag_2_1_aa(self):
        folder = Folder(SITE)
        self.addCleanup(folder.close)
        pages = sorted(name for name in os.listdir(SITE) if name.endswith(".html"))
        self.assertIn("index.html", pages)
        for name in pages:
            with self.subTest(name):
                tab = browser().open(folder.url(name))
                self.addCleanup(tab.close)
                tab.wait_for("document.readyState == 'complete'")
                if tab.evaluate("!!document.getElementById('vcl-screen')"):
                    tab.wait_for("typeof VclPage == 'object' && VclPage.state() == 'idle'")
                elif tab.evaluate("!!document.getElementById('console')"):
                    tab.wait_for(CONSOLE_STARTED)
                self.assertEqual(violations(tab), [])

    def test_the_menu_and_the_message_box_violate_nothing(self):
        calculator = Page(SITE, "desk_calculator")
        self.addCleanup(calculator.close)
        calculator.click_at(40, 228, button="right")
        self.assertIsNotNone(calculator.menu())
        self.assertEqual(violations(calculator.tab), [])
        game = Page(SITE, "noughts_crosses")
        self.addCleanup(game.close)
        for k in (1, 4, 2, 5, 3):
            game.click("pole%d" % k)
        self.assertIsNotNone(game.box())
        self.assertEqual(violations(game.tab), [])


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    axe = os.path.join(sys.argv.pop(1), "node_modules", "axe-core", "axe.min.js")
    if not os.path.isfile(axe):
        print("skipped: no axe-core at %s (script/npm_modules --install installs it)" % axe)
        sys.exit(77)
    with open(axe, encoding="utf-8") as f:
        AXE = f.read()
    unittest.main()

#!/usr/bin/python3
"""The windowed programs' pages in headless Chromium: the window cases the
desktop's window tests run, from the same table of cases, through real
clicks and keys; the modal boxes; the pop-up menu by mouse and keyboard;
the pictures read by name; and the pixels at device pixel ratios 1 and 2
where they must be the desktop's.

    with_browser window_test.py BIN_DIR CASES_PROGRAM [unittest arguments]

CASES_PROGRAM prints the table of window cases as JSON
(tests/web/window_cases_json.cpp)."""

import json
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_driver import Keys, Page, read_bmp  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CASES = None
BIN = None
PICTURES = {name: read_bmp(os.path.join(SOURCE, "noughts_crosses", "img", name + ".bmp"))
            for name in ("nic", "o", "x", "osmall", "xsmall")}
ENDED = "Program zakończył działanie (kod wyjścia: 0)."
MENU = ["Wyczysc", "Wynik", "-", "Dodaj (+)", "Odejmij (-)", "Pomnoz (*)", "Podziel (/)", "-", "Zamknij"]
TAB_ORDER = ["siedem", "dodawanie", "cztery", "osiem", "jeden", "trzy", "szesc", "dwa", "zero", "odejmowanie",
             "mnozenie", "dzielenie", "piec", "dziewiec", "rowna", "czysc", "przecinekBTN", "wlaczBNT", "wylaczbnt"]


def contrast(a, b):
    """The contrast ratio of two colours (r, g, b), as WCAG counts it."""
    def luminance(colour):
        c = [v / 255 for v in colour]
        c = [v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def not_a_number(text):
    return "'%s' is not a valid floating point value." % text


class PageTest(unittest.TestCase):
    program = None

    def open(self, **options):
        page = Page(BIN, self.program, **options)
        self.addCleanup(page.close)
        return page


class OnAPhone:
    """What both windows show on a phone, upright and held sideways."""

    def test_on_a_phone_the_whole_window_shows_and_every_control_takes_a_finger(self):
        for size in ((360, 640), (640, 360)):
            with self.subTest(size=size):
                page = self.open(size=size, phone=True)
                page.js("document.querySelector('.vcl-window').scrollIntoView()")
                left, top, width, height = page.window_rect()
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, -1)
                self.assertLessEqual(left + width, size[0])
                self.assertLessEqual(top + height, size[1], "the bottom of the window is below the fold")
                for name, _, _, w, h in page.controls():
                    self.assertGreaterEqual(min(w, h), 24, "%s is %g by %g" % (name, w, h))
                # The page may be zoomed with two fingers.
                self.assertNotRegex(page.js("return document.querySelector('meta[name=viewport]').content"),
                                    "user-scalable=no|maximum-scale=1(\\D|$)")

    def test_the_focus_shows_as_a_ring_of_2_pixels_at_3_to_1_at_every_density_and_scale(self):
        for dpr, size in ((1, (800, 600)), (2, (800, 600)), (1, (360, 640))):
            with self.subTest(dpr=dpr, size=size):
                page = self.open(dpr=dpr, size=size)
                page.js("document.querySelector('.vcl-window').scrollIntoView()")
                page.keys(Keys.TAB)
                page.press(Keys.SHIFT, Keys.TAB)  # back to the first control, by keys
                name = page.focused()
                left, top, width, height = page.rect(name)
                ring = page.screenshot()[2]
                page.js("document.activeElement.blur()")
                plain = page.screenshot()[2]
                changed = 0
                for y in range(round(top * dpr), round((top + height) * dpr)):
                    for x in range(round(left * dpr), round((left + width) * dpr)):
                        if contrast(ring[y][x], plain[y][x]) >= 3:
                            changed += 1
                # At least the area of a 2 pixel line round the control, in CSS pixels.
                self.assertGreaterEqual(changed / dpr / dpr, 2 * (width + height) * 2 - 16,
                                        "the focus on %s shows too little" % name)


class Calculator(PageTest, OnAPhone):
    program = "desk_calculator"

    def setUp(self):
        self.page = self.open()

    def restart(self):
        self.page.reload()

    def keys(self, *captions):
        for caption in captions:
            self.page.click_key(caption)

    def test_the_keys_as_the_desktop_tables_press_them(self):
        for case in CASES["CalculatorKeysCases"]:
            with self.subTest(case["what"]):
                self.restart()
                self.keys("ON")
                for caption, display in case["steps"]:
                    self.page.click_key(caption)
                    self.assertEqual(self.page.display(), display, "after %r" % caption)

    def test_a_polish_page_writes_the_comma(self):
        self.keys("ON", "2", ":", "3", "=")
        self.assertEqual(self.page.display(), "0,666666666666667")
        self.keys("ON", "1", ",", "5", "+", "1", "=")
        self.assertEqual(self.page.display(), "2,5")

    def test_a_point_language_writes_the_point_and_refuses_the_comma(self):
        # Arabic writes U+066B, which the program's one byte cannot hold: the point stands for it.
        for lang in ("en-US", "ar-EG"):
            with self.subTest(lang):
                page = self.open(lang=lang)
                for caption in ("ON", "2", ":", "3", "="):
                    page.click_key(caption)
                self.assertEqual(page.display(), "0.666666666666667")
                for caption in ("ON", "1", ",", "5", "+"):
                    page.click_key(caption)
                self.assertEqual(page.box(), [not_a_number("1,5"), "desk_calculator", True])
                page.answer()
                self.assertEqual(page.display(), "1,5")

    def test_an_error_in_a_handler_shows_the_error_box_and_the_program_goes_on(self):
        self.keys("=")
        self.assertEqual(self.page.box(), [not_a_number(""), "desk_calculator", True])
        self.assertEqual(self.page.answer(Keys.ESCAPE), "idle")
        self.keys("ON", "8", ":", "0", "=", "=")
        self.assertEqual(self.page.box(), [not_a_number("Nie mozna dzielic przez 0"), "desk_calculator", True])
        self.page.answer(None)
        self.assertEqual(self.page.display(), "Nie mozna dzielic przez 0")

    def test_the_menu_by_mouse(self):
        self.keys("ON", "3")
        self.page.click_at(CASES["MenuClick"]["x"], CASES["MenuClick"]["y"], button="right")
        self.assertEqual(self.page.menu(), MENU)
        self.page.choose("Pomnoz (*)")
        self.assertIsNone(self.page.menu())
        self.keys("4", "=")
        self.assertEqual(self.page.display(), "12")
        self.page.click_at(CASES["MenuClick"]["x"], CASES["MenuClick"]["y"], button="right")
        self.page.choose("Podziel (/)")
        self.keys("8", "=")
        self.assertEqual(self.page.display(), "1,5")

    def test_a_long_press_opens_the_menu_and_a_short_one_or_one_that_moves_does_not(self):
        x, y = CASES["MenuClick"]["x"], CASES["MenuClick"]["y"]
        self.page.long_press(x, y, seconds=0.1)
        self.assertIsNone(self.page.menu())
        self.page.long_press(x, y, moved=(0, -40))
        self.assertIsNone(self.page.menu(), "a finger scrolling the page opened the menu")
        self.page.long_press(x, y)
        self.assertEqual(self.page.menu(), MENU)
        self.page.keys(Keys.ESCAPE)
        self.assertIsNone(self.page.menu())

    def test_on_a_scaled_window_the_menu_opens_at_the_finger(self):
        page = self.open(size=(240, 600))
        left, top, width, _ = page.rect()
        self.assertLess(width, 324, "the window is scaled down")
        page.js("document.querySelector('.vcl-window').scrollIntoView()")
        finger = page.client_point(CASES["MenuClick"]["x"], CASES["MenuClick"]["y"])
        page.long_press(CASES["MenuClick"]["x"], CASES["MenuClick"]["y"])
        self.assertEqual(page.menu(), MENU)
        corner = page.js("var r = document.querySelector('.vcl-menu').getBoundingClientRect(); return [r.left, r.top];")
        for shown, at in zip(corner, finger):
            self.assertAlmostEqual(shown, at, delta=1)

    def test_a_menu_opened_near_the_right_edge_of_a_narrow_viewport_stays_on_it(self):
        page = self.open(size=(340, 330))
        page.click_key("ON")
        page.click_at(318, 250, button="right")
        self.assertEqual(page.menu(), MENU)
        left, top, right, bottom = page.js("""
            var r = document.querySelector('.vcl-menu').getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom];""")
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, 340)
        self.assertLessEqual(bottom, 330)
        page.choose("Zamknij")
        self.assertEqual(page.ended(), ENDED)

    def test_the_menu_by_keyboard(self):
        self.keys("ON", "7")
        self.page.press(Keys.SHIFT, Keys.F10)
        self.assertEqual(self.page.menu(), MENU)
        self.assertEqual(self.page.focused(), "menuitem")
        self.page.keys(Keys.ESCAPE)
        self.assertIsNone(self.page.menu())
        self.assertEqual(self.page.focused(), "siedem", "the focus goes back")
        self.page.press(Keys.SHIFT, Keys.F10)
        self.page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)  # Wyczysc, Wynik, Dodaj (+)
        self.keys("5", "=")
        self.assertEqual(self.page.display(), "12")
        self.page.press(Keys.SHIFT, Keys.F10)
        self.page.keys(Keys.TAB)
        self.assertIsNone(self.page.menu(), "Tab closes the menu")
        self.assertEqual(self.page.focused(), "rowna")
        self.page.press(Keys.SHIFT, Keys.F10)
        self.page.keys(Keys.ARROW_UP, Keys.ENTER)  # round to Zamknij
        self.assertEqual(self.page.ended(), ENDED)

    def test_a_box_waits_for_its_answer_and_blocks_the_window(self):
        self.keys("ON", "5", ":", "0", "0")
        self.page.click_at(CASES["MenuClick"]["x"], CASES["MenuClick"]["y"], button="right")
        self.page.choose("Wynik")
        self.assertEqual(self.page.box(), ["Nie mozna dzielic przez 0", "desk_calculator", False])
        self.assertEqual(self.page.display(), "00", "the handler waits for the box")
        # Nothing behind the box takes a click, and Tab stays in it.
        self.page.click("siedem")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.focused(), "vcl-button vcl-ok")
        self.assertEqual(self.page.display(), "00")
        self.assertIsNotNone(self.page.box())
        self.assertEqual(self.page.answer(), "idle")
        self.assertIsNone(self.page.box())
        self.assertEqual(self.page.display(), "0")
        self.assertEqual(self.page.focused(), "zero", "the focus goes back to the key")

    def test_tab_goes_through_the_keys_in_their_tab_order_and_on_out_of_the_window_both_ways(self):
        self.assertEqual(self.page.focused(), "siedem", "the window takes the focus at start")
        seen = [self.page.focused()]
        for _ in TAB_ORDER[1:]:
            self.page.keys(Keys.TAB)
            seen.append(self.page.focused())
        self.assertEqual(seen, TAB_ORDER)
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.focus_side(), "after", "Tab from the last key leaves the window")
        self.page.press(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.page.focused(), TAB_ORDER[-1], "and Shift+Tab comes back in")
        self.page.click("siedem")
        self.page.press(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.page.focus_side(), "before", "Shift+Tab from the first key leaves the window")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.focused(), "siedem", "and Tab comes back in")

    def test_the_display_is_named_read_only_and_says_each_new_result(self):
        self.keys("ON", "2", ":", "3", "=")
        tree = self.page.accessibility()
        display = [n for n in tree if n["role"] == "textbox"]
        self.assertEqual([(n["name"], n["value"]) for n in display], [("Wynik", "0,666666666666667")])
        self.assertTrue(display[0]["properties"].get("readonly"))
        self.assertFalse(display[0]["properties"].get("disabled"))
        said = [n["text"] for n in tree if n["properties"].get("live") == "polite"]
        self.assertEqual(said, ["0,666666666666667"], "the result is said politely")
        self.page.click("wynik")
        self.assertEqual(self.page.focused(), "rowna", "a click on the display leaves the focus on the key")

    def test_off_ends_the_program_and_the_page_offers_a_restart(self):
        self.keys("OFF")
        self.assertIsNone(self.page.ended(), "OFF does nothing before ON")
        self.keys("ON", "OFF")
        self.assertEqual(self.page.ended(), ENDED)
        self.assertFalse(self.page.window_shown())
        self.page.reload(by="#vcl-end .vcl-again")
        self.assertTrue(self.page.window_shown())

    def test_the_close_button_ends_it_before_on(self):
        self.assertEqual(self.page.click_element(".vcl-window .vcl-close"), "ended")
        self.assertEqual(self.page.ended(), ENDED)

    def test_opened_from_a_disk_it_runs_alike(self):
        page = self.open(over="file")
        for caption in ("ON", "2", ":", "3", "="):
            page.click_key(caption)
        self.assertEqual(page.display(), "0,666666666666667")

    def test_a_digit_key_lies_where_the_desktop_puts_it_at_pixel_ratios_1_and_2(self):
        for dpr in (1, 2):
            with self.subTest(dpr=dpr):
                page = self.open(dpr=dpr)
                left, top, _, _ = page.rect()
                width, height, rows = page.screenshot()
                # The key "8": 88, 80, 75 by 25; its border against the window's face.
                x0, y0 = round((left + 88) * dpr), round((top + 80) * dpr)
                x1, y1 = round((left + 88 + 75) * dpr) - 1, round((top + 80 + 25) * dpr) - 1
                face, border = (240, 240, 240), (173, 173, 173)
                mid_y, mid_x = (y0 + y1) // 2, (x0 + x1) // 2
                self.assertEqual([rows[mid_y][x0 - 1], rows[mid_y][x0], rows[mid_y][x1], rows[mid_y][x1 + 1]],
                                 [face, border, border, face])
                self.assertEqual([rows[y0 - 1][mid_x], rows[y0][mid_x], rows[y1][mid_x], rows[y1 + 1][mid_x]],
                                 [face, border, border, face])

    def test_a_narrow_viewport_keeps_the_windows_proportions(self):
        page = self.open(size=(300, 640))
        _, _, width, height = page.rect()
        self.assertLess(width, 324)
        self.assertEqual(round(width / height, 2), round(324 / 256, 2))


class Game(PageTest, OnAPhone):
    program = "noughts_crosses"

    def setUp(self):
        self.page = self.open()

    def cell(self, k):
        return "pole%d" % k

    def play(self, moves):
        for k in moves:
            self.page.click(self.cell(k))

    def board(self):
        return [self.page.shows(self.cell(k), PICTURES) for k in range(1, 10)] + [self.page.shows("tura", PICTURES)]

    def test_a_fresh_start_shows_empty_cells_the_small_nought_and_the_hand(self):
        self.assertEqual(self.board(), ["nic"] * 9 + ["osmall"])
        self.assertEqual(self.page.cursor_at(74, 74), "pointer")
        self.assertEqual(self.page.cursor_at(450, 300), "auto")

    def test_a_taken_cell_refuses_clicks_and_shows_the_arrow(self):
        self.play([5, 5])
        self.assertEqual(self.board(), ["nic"] * 4 + ["o"] + ["nic"] * 4 + ["xsmall"])
        self.assertEqual(self.page.cursor_at(170, 170), "auto")
        self.assertIsNone(self.page.box())

    def test_the_strip_two_cells_share_goes_to_the_higher_free_one(self):
        self.page.click_at(122, 70)
        self.page.click_at(122, 70)
        self.assertEqual(self.board()[:2], ["x", "o"])

    def test_only_a_press_released_over_the_same_cell_plays_it(self):
        for case in CASES["ReleaseCases"]:
            with self.subTest(case["where"]):
                self.page.reload()
                self.page.press_and_release((170, 170), (case["x"], case["y"]))
                self.assertEqual(self.board()[4], "o" if case["plays"] else "nic")

    def test_the_wins_are_announced_in_a_modal_box_that_blocks_the_board(self):
        for case in CASES["WinCases"]:
            with self.subTest(case["moves"]):
                self.page.click("Button1")
                self.play(case["moves"])
                self.assertEqual(self.page.box(), [case["shown"], "Koniec gry", False])
                board = self.board()
                self.page.click(self.cell(8))
                self.assertIsNotNone(self.page.box())
                self.page.answer()
                self.assertIsNone(self.page.box())
                self.assertEqual(self.board(), board, "the board took no click meanwhile")

    def test_od_nowa_clears_the_board_and_nought_moves_first(self):
        self.play([1, 2, 3])
        self.page.click("Button1")
        self.assertEqual(self.board(), ["nic"] * 9 + ["osmall"])
        self.play([2])
        self.assertEqual(self.board()[1], "o")

    def test_a_missing_picture_at_start_up_shows_the_error_box_before_the_window(self):
        page = self.open(prepare=lambda folder: os.remove(os.path.join(folder, "img", "osmall.bmp")))
        box = page.box()
        self.assertTrue(box[2])
        self.assertIn('"img/osmall.bmp"', box[0])
        self.assertEqual(box[1], "noughts_crosses")
        self.assertFalse(page.window_shown())
        page.answer()
        self.assertTrue(page.window_shown())
        page.click("pole5")
        self.assertIsNone(page.box(), "a refused move shows nothing")
        self.assertEqual(page.shows("pole5", PICTURES), "nic")
        page.click("Button1")
        self.assertEqual(page.box(), box, "Od nowa fails the same way")

    def test_a_damaged_picture_gives_the_error_box_and_the_move_stays_undone(self):
        def damage(folder):
            with open(os.path.join(folder, "img", "o.bmp"), "r+b") as f:
                f.write(b"XX")
        page = self.open(prepare=damage)
        page.click("pole5")
        text, caption, stop = page.box()
        self.assertTrue(text.startswith('"img/o.bmp" is not a valid bitmap'), text)
        self.assertTrue(stop)
        page.answer()
        self.assertEqual(page.shows("pole5", PICTURES), "nic")
        self.assertEqual(page.shows("tura", PICTURES), "osmall")

    def test_each_picture_is_read_by_name_once_per_page(self):
        self.play([5, 1])
        self.page.click("Button1")
        self.assertEqual(self.board(), ["nic"] * 9 + ["osmall"])
        requests = [r for r in self.page.folder.requests if r.startswith("/img/")]
        self.assertEqual(sorted(requests), ["/img/%s.bmp" % name for name in sorted(PICTURES)])
        self.page.reload()
        self.assertEqual(self.page.folder.requests.count("/img/nic.bmp"), 2, "a new page reads them again")

    def keys_to(self, at, to):
        """From the focused cell at to cell to by Tab or Shift+Tab; the cell reached."""
        for _ in range(abs(to - at)):
            if to > at:
                self.page.keys(Keys.TAB)
            else:
                self.page.press(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.page.focused(), self.cell(to))
        return to

    def test_the_game_is_played_to_a_win_by_keys_alone(self):
        for case in CASES["WinCases"]:
            with self.subTest(case["moves"]):
                self.page.reload()
                self.assertEqual(self.page.focused(), "Button1", "the window takes the focus at start, on Od nowa")
                self.page.keys(Keys.TAB)
                at = 1
                for n, k in enumerate(case["moves"]):
                    at = self.keys_to(at, k)
                    self.page.keys(Keys.SPACE if n % 2 else Keys.ENTER)
                    if n == 0:
                        # A taken cell presses nothing, but stays in the tab order.
                        self.page.keys(Keys.SPACE)
                        self.assertEqual(self.board()[k - 1], "o")
                        self.assertEqual(self.board()[9], "xsmall")
                self.assertEqual(self.page.box(), [case["shown"], "Koniec gry", False])
                self.page.answer()
                self.assertEqual(self.page.focused(), self.cell(at), "the focus goes back to the cell")
                self.keys_to(at, 9)
                self.page.keys(Keys.TAB)
                self.assertEqual(self.page.focus_side(), "after", "Tab from the last cell leaves the window")
                self.page.press(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.page.focused(), self.cell(9), "and Shift+Tab comes back in")
                self.keys_to(9, 1)
                self.page.press(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.page.focused(), "Button1")
                self.page.keys(Keys.SPACE)
                self.assertEqual(self.board(), ["nic"] * 9 + ["osmall"])
                self.page.press(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.page.focus_side(), "before", "Shift+Tab from Od nowa leaves the window")

    def test_a_screen_reader_reads_each_cell_by_its_place_and_what_it_holds_and_whose_turn_it_is(self):
        self.play([5, 3])

        def seen():
            tree = self.page.accessibility()
            cells = [(n["name"], bool(n["properties"].get("disabled"))) for n in tree if n["role"] == "button"
                     and n["name"].startswith("Wiersz")]
            turn = [n["name"] for n in tree if n["role"] == "image"]
            return cells, turn

        cells, turn = seen()
        expected = ["Wiersz %d, kolumna %d: %s" % (k // 3 + 1, k % 3 + 1, "kółko" if k == 4 else "krzyżyk" if k == 2
                                                  else "puste") for k in range(9)]
        self.assertEqual(cells, [(name, k in (2, 4)) for k, name in enumerate(expected)])
        self.assertEqual(turn, ["kółko"], "the turn is nought's")
        self.page.click("Button1")
        cells, turn = seen()
        self.assertEqual([name for name, _ in cells], ["Wiersz %d, kolumna %d: puste" % (k // 3 + 1, k % 3 + 1)
                                                       for k in range(9)])
        self.assertEqual(turn, ["kółko"])
        self.play([1])
        self.assertEqual(seen()[1], ["krzyżyk"])

    def test_opened_from_a_disk_it_reads_its_pictures_from_inside_the_page(self):
        page = self.open(over="file")
        self.assertEqual(page.shows("pole5", PICTURES), "nic")
        page.click("pole5")
        self.assertEqual([page.shows("pole5", PICTURES), page.shows("tura", PICTURES)], ["o", "xsmall"])
        self.assertIsNone(page.box())

    def test_a_picture_cell_shows_the_desktops_pixels_at_pixel_ratios_1_and_2(self):
        nic = PICTURES["nic"]
        for dpr in (1, 2):
            with self.subTest(dpr=dpr):
                page = self.open(dpr=dpr)
                left, top, _, _ = page.rect("pole1")
                _, _, rows = page.screenshot()
                x0, y0 = round(left * dpr), round(top * dpr)
                # Cells 2 and 4 lie over the last 4 pixels of cell 1.
                shown = [[rows[y0 + y][x0 + x] for x in range(96 * dpr)] for y in range(96 * dpr)]
                expected = [[tuple(nic[y // dpr][x // dpr]) for x in range(96 * dpr)] for y in range(96 * dpr)]
                self.assertTrue(shown == expected, "cell 1 differs from img/nic.bmp at %g" % dpr)

    def test_the_window_is_its_client_area_a_frame_and_a_title_bar(self):
        _, _, width, height = self.page.rect()
        self.assertEqual((width, height), (CASES["GameClient"]["width"], CASES["GameClient"]["height"]))
        _, _, outer_w, outer_h = self.page.window_rect()
        bar = self.page.js("return document.querySelector('.vcl-window .vcl-titlebar').offsetHeight")
        self.assertEqual((outer_w, outer_h), (width + 2, height + bar + 2), "a grey strip right or below")

    def test_a_phone_sized_viewport_shows_the_whole_game(self):
        page = self.open(size=(360, 640))
        page.click("pole5")
        self.assertEqual(page.shows("pole5", PICTURES), "o")

    def test_a_new_density_draws_the_pictures_again_at_it(self):
        self.play([5])
        # As a window moved to a denser screen: the viewport changes with it.
        self.page.tab.call("Emulation.setDeviceMetricsOverride",
                           {"width": 801, "height": 600, "deviceScaleFactor": 2, "mobile": False})
        self.page.tab.wait_for("document.querySelector('[data-name=\"pole5\"] canvas').width == 200")
        self.assertEqual(self.board()[4:6], ["o", "nic"])
        self.assertEqual(self.board()[9], "xsmall")


if __name__ == "__main__":
    BIN = sys.argv.pop(1)
    CASES = json.loads(subprocess.run([sys.argv.pop(1)], check=True, capture_output=True).stdout)
    unittest.main()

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


def not_a_number(text):
    return "'%s' is not a valid floating point value." % text


class PageTest(unittest.TestCase):
    program = None

    def open(self, **options):
        page = Page(BIN, self.program, **options)
        self.addCleanup(page.close)
        return page


class Calculator(PageTest):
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
        page = self.open(lang="en-US")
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

    def test_a_long_press_opens_the_menu_and_a_short_one_does_not(self):
        x, y = CASES["MenuClick"]["x"], CASES["MenuClick"]["y"]
        self.page.long_press(x, y, seconds=0.1)
        self.assertIsNone(self.page.menu())
        self.page.long_press(x, y)
        self.assertEqual(self.page.menu(), MENU)
        self.page.keys(Keys.ESCAPE)
        self.assertIsNone(self.page.menu())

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

    def test_tab_goes_round_the_keys_in_their_tab_order(self):
        self.page.click("siedem")
        seen = [self.page.focused()]
        for _ in TAB_ORDER:
            self.page.keys(Keys.TAB)
            seen.append(self.page.focused())
        self.assertEqual(seen, TAB_ORDER + ["siedem"])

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

    def test_a_narrow_viewport_shows_the_whole_window(self):
        page = self.open(size=(360, 640))
        left, top, width, height = page.rect()
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(left + width, 360)
        self.assertEqual(round(width / height, 2), round(324 / 256, 2))


class Game(PageTest):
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

    def test_the_pictures_are_read_by_name_each_time_they_are_shown(self):
        self.play([5])
        requests = [r for r in self.page.folder.requests if r.startswith("/img/")]
        self.assertEqual(requests, ["/img/nic.bmp"] * 9 + ["/img/osmall.bmp", "/img/o.bmp", "/img/xsmall.bmp"])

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

    def test_a_phone_sized_viewport_shows_the_whole_game(self):
        page = self.open(size=(360, 640))
        left, top, width, height = page.rect()
        self.assertGreaterEqual(left, 0)
        self.assertLessEqual(left + width, 360)
        page.click("pole5")
        self.assertEqual(page.shows("pole5", PICTURES), "o")


if __name__ == "__main__":
    BIN = sys.argv.pop(1)
    CASES = json.loads(subprocess.run([sys.argv.pop(1)], check=True, capture_output=True).stdout)
    unittest.main()

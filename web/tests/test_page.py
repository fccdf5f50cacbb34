"""The web page in headless Chromium, played as a player plays it: clicks and taps on the
selectors' arrows, keys, typing into "Beispiel", links. Run from the repository after
scripts/web: /usr/bin/python3 -m unittest discover -s web/tests -p 'test_*.py'"""

import functools
import http.server
import os
import threading
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.select import Select

from page_driver import (PAGE, PICTURE_NAMES, board_pictures, box, catalogue_record, clock_seconds,
                         first_generated_record, heard, letter_pictures, open_page, selector_of,
                         start_browser, wait_for, words_in)


class BrowserTest(unittest.TestCase):
    """One headless Chromium for all tests of a class; each test opens the page afresh."""

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()


class PageTest(BrowserTest):
    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def press(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def hash(self):
        return self.driver.execute_script("return location.hash")

    def selector_text(self, id_):
        return self.driver.find_element(By.CSS_SELECTOR, "#%s .value" % id_).text

    def close_box(self):
        self.press(Keys.ENTER)
        wait_for(self.driver, "return !document.getElementById('box').open")

    def letters_of(self, number):
        cells, key = catalogue_record(number)
        mapping = letter_pictures(cells, board_pictures(self.driver))
        self.assertIsNotNone(mapping, "the board shows catalogue puzzle %d" % number)
        return mapping, key

    def test_catalogue_1_played_by_clicks_to_the_congratulation(self):
        open_page(self.driver)
        mapping, key = self.letters_of(1)
        letters = sorted(mapping)
        for k, letter in enumerate(letters):
            self.assertIsNone(box(self.driver), "no congratulation before the last digit")
            down = self.driver.find_element(By.CSS_SELECTOR, "#%s .down" % selector_of(mapping[letter]))
            # From "A" (10), one step down a click.
            for _ in range(10 - int(key[k])):
                down.click()
        self.assertEqual(box(self.driver), ["Zahlenbild", "Gratulation! Die Aufgabe wurde richtig gelöst!"])
        self.close_box()
        stopped = self.element("Label6").text
        time.sleep(1.2)
        self.assertEqual(self.element("Label6").text, stopped, "the clock has stopped")

    def test_selectors_step_by_keys_and_are_named_after_their_pictures(self):
        open_page(self.driver)
        names = [self.element("Lx%d" % n).accessible_name for n in range(1, 11)]
        self.assertEqual(names, PICTURE_NAMES)
        controls = {"CB1": "Ziffern zeigen", "Button1": "Neue Aufgabe", "Button2": "Hilfe geben", "rx2": "Beispiel",
                    "Label6": "Zeit"}
        self.assertEqual({id_: self.element(id_).accessible_name for id_ in controls}, controls)
        self.assertTrue(self.element("PB1").accessible_name.startswith("Spielfeld: "))
        self.assertEqual(self.element("Lx3").get_attribute("role"), "spinbutton")
        # The page opens with the first selector focused.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Lx1")
        for key, shown in [(Keys.ARROW_UP, "A"), (Keys.ARROW_DOWN, "9"), (Keys.PAGE_DOWN, "9"),
                           ("5", "9"), (Keys.ARROW_DOWN, "8"), (Keys.ARROW_UP, "9"), (Keys.ARROW_UP, "A")]:
            self.press(key)
            self.assertEqual(self.selector_text("Lx1"), shown, "after %r" % key)
        self.assertEqual(self.element("Lx1").get_attribute("aria-valuetext"), "keine Ziffer")
        # Tab moves on to the next selector, whose arrow keys then step it.
        self.press(Keys.TAB)
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.selector_text("Lx2"), "9")

    def test_ziffern_zeigen_starts_ticked_and_writes_the_digits_on_the_board(self):
        open_page(self.driver)
        self.assertTrue(self.element("CB1").is_selected(), "ticked, as in the window")
        mapping, key = self.letters_of(1)
        self.element(selector_of(mapping["C"])).click()
        for _ in range(10 - 4):
            self.press(Keys.ARROW_DOWN)
        cells, _ = catalogue_record(1)
        self.assertEqual(board_pictures(self.driver).count("4"), sum(word.count("C") for word in cells))
        # Read calculation by calculation, the digit where the board shows it: "AB + GCC = GDE".
        first_column = self.driver.find_elements(By.CSS_SELECTOR, "#gleichungen li")[3].get_attribute("textContent")
        names = {letter: PICTURE_NAMES[int(picture[2:])] for letter, picture in mapping.items()}
        self.assertEqual(first_column, "Senkrecht 1: %s %s Plus %s 4 4 Gleich %s %s %s"
                         % (names["A"], names["B"], names["G"], names["G"], names["D"], names["E"]))
        self.element("CB1").click()
        self.assertNotIn("4", board_pictures(self.driver))

    def test_tab_goes_through_the_controls_in_the_windows_order(self):
        open_page(self.driver)
        order = [self.driver.switch_to.active_element.get_attribute("id")]
        for _ in range(14):
            self.press(Keys.TAB)
            order.append(self.driver.switch_to.active_element.get_attribute("id"))
        # The window's order, with the level for "Neue Aufgabe" after its button.
        self.assertEqual(order, ["Lx%d" % n for n in range(1, 11)] + ["rx2", "Button1", "stufe-wahl", "Button2", "CB1"])

    def test_penalties_move_the_clock_at_once_and_are_announced(self):
        open_page(self.driver)
        # The label as it stands the moment the page has handled the click or key, before
        # any tick of the clock could have come.
        self.driver.execute_script("""
            window.labelAfter = '';
            const look = () => { window.labelAfter = document.getElementById('Label6').textContent; };
            document.getElementById('Button2').addEventListener('click', look);
            document.addEventListener('keydown', look);""")
        for act, minutes in [(lambda: self.element("Button2").click(), 2), (lambda: self.press(Keys.ENTER), 10)]:
            before = clock_seconds(self.driver)
            act()
            minutes_shown, seconds_shown = self.driver.execute_script("return labelAfter").split(":")
            moved = int(minutes_shown) * 60 + int(seconds_shown) - before
            self.assertTrue(minutes * 60 <= moved <= minutes * 60 + 3, "moved %d s" % moved)
            if minutes == 2:
                shown = [self.selector_text("Lx%d" % n) for n in range(1, 11)]
                hinted = [k for k, value in enumerate(shown) if value != "A"]
                self.assertEqual(len(hinted), 1, "one digit revealed")
                self.assertEqual(heard(self.driver), ["Hilfe: %s ist %s. Das kostet 2 Minuten."
                                                      % (PICTURE_NAMES[hinted[0]], shown[hinted[0]])])
        self.assertEqual(heard(self.driver), ["Die Lösungssuche ist fertig; sie kostet 10 Minuten."])
        listing = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#LB3 li'), (li) => li.textContent)")
        self.assertEqual(listing, ["A\tB\tC\tD\tE\tF\tG\tH\tI\tJ", "3\t2\t4\t7\t6\t8\t1\t", "keine weiteren Lösungen"])
        self.assertFalse(self.element("LB3").is_displayed(), "the listing stays hidden")

    def test_beispiel_loads_what_is_typed(self):
        open_page(self.driver)
        field = self.element("rx2")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("32")
        self.letters_of(32)
        self.assertEqual(self.hash(), "#beispiel=32")
        # A number outside the catalogue loads nothing until the field is left; then the
        # nearest, 32, stands there.
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("7")
        self.letters_of(7)
        field.send_keys("0")
        self.letters_of(7)
        self.press(Keys.TAB)
        self.assertEqual(field.get_attribute("value"), "32")
        self.letters_of(32)
        # One step at a time, within the bounds: arrows, Page keys and the wheel; letters are
        # not taken.
        field.click()
        for key, number in [(Keys.ARROW_UP, 32), (Keys.PAGE_DOWN, 31), ("x", 31), (Keys.ARROW_DOWN, 30)]:
            field.send_keys(key)
            self.assertEqual(field.get_attribute("value"), str(number))
            self.letters_of(number)
        ActionChains(self.driver).scroll_from_origin(ScrollOrigin.from_element(field), 0, -120).perform()
        self.assertEqual(field.get_attribute("value"), "31")
        self.letters_of(31)

    def test_neue_aufgabe_gives_a_new_board_that_its_link_gives_again(self):
        open_page(self.driver)
        self.element("Button2").click()
        self.element("Button1").click()
        address = self.hash()
        self.assertRegex(address, r"^#startwert=\d+$")
        self.assertEqual(self.element("Label6").text, "00:00")
        self.assertEqual([self.selector_text("Lx%d" % n) for n in range(1, 11)], ["A"] * 10)
        # The same puzzle as zahlenbild-cli makes from that seed, letter for letter.
        seed = int(address.split("=")[1])
        self.assertIsNotNone(letter_pictures(first_generated_record(seed), board_pictures(self.driver)))
        sentence = self.element("PB1").get_attribute("aria-label")
        open_page(self.driver, address[1:])
        self.assertEqual(self.element("PB1").get_attribute("aria-label"), sentence, "same pictures, same board")

    def test_neue_aufgabe_at_a_chosen_level_keeps_it_in_the_address(self):
        open_page(self.driver, "startwert=4711&stufe=schwer")
        level = Select(self.element("stufe-wahl"))
        self.assertEqual(level.first_selected_option.text, "schwer", "the link's level is the choice")
        level.select_by_visible_text("mittel")
        self.element("Button1").click()
        wait_for(self.driver, "return /^#startwert=\\d+&stufe=mittel$/.test(location.hash)")
        self.assertEqual(self.element("stufe").get_attribute("textContent"), "Stufe mittel")
        address, sentence = self.hash(), self.element("PB1").get_attribute("aria-label")
        open_page(self.driver, address[1:])
        self.assertEqual(self.element("PB1").get_attribute("aria-label"), sentence, "its link gives it again")
        # A catalogue puzzle leaves the choice as it is; any level draws as the window does.
        open_page(self.driver, "beispiel=3")
        Select(self.element("stufe-wahl")).select_by_visible_text("leicht")
        self.element("rx2").send_keys(Keys.ARROW_UP)
        self.letters_of(4)
        self.assertEqual(Select(self.element("stufe-wahl")).first_selected_option.text, "leicht")
        Select(self.element("stufe-wahl")).select_by_visible_text("jede")
        self.element("Button1").click()
        self.assertRegex(self.hash(), r"^#startwert=\d+$")

    def test_links_name_a_puzzle_and_bad_links_change_nothing(self):
        open_page(self.driver, "startwert=4711&stufe=leicht")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#PB1 > title").get_attribute("textContent"),
                         "Stufe leicht")
        self.assertEqual(self.hash(), "#startwert=4711&stufe=leicht")
        # A link pasted into the same page's address bar.
        self.driver.get(self.driver.current_url.split("#")[0] + "#beispiel=7")
        wait_for(self.driver, "return location.hash === '#beispiel=7'")
        self.letters_of(7)
        self.assertEqual(self.element("rx2").get_attribute("value"), "7")
        # Capitals and escapes as a mail program may write them; a broken escape is refused.
        open_page(self.driver, "Beispiel%3D9")
        self.letters_of(9)
        self.assertEqual(self.hash(), "#beispiel=9")
        open_page(self.driver, "beispiel=%E0%A4%A")
        self.assertEqual(box(self.driver)[1], "Im Link ist „beispiel=%e0%a4%a“ keine Nummer eines Beispiels.")
        self.close_box()
        # A name given twice is refused; the characters typed come back as text.
        for link, said in [("startwert=1&startwert=2", "Der Link „startwert=1&startwert=2“ nennt „startwert“ zweimal."),
                           ("spiel=<i>ä %20-", "Der Link „spiel=<i>ä  -“ nennt keine Aufgabe.")]:
            open_page(self.driver, link)
            self.assertEqual(box(self.driver), ["Zahlenbild", said])
            self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#box-text *"), [])
            self.close_box()
            self.letters_of(1)
        open_page(self.driver, "beispiel=99")
        self.assertEqual(box(self.driver), ["Zahlenbild",
                                            "Im Link ist „beispiel=99“ kein Beispiel; es gibt die Beispiele 1 bis 32."])
        self.close_box()
        self.letters_of(1)
        self.assertEqual(self.hash(), "#beispiel=1")

    def test_f2_shows_a_tipp_in_pictures_beside_its_marks(self):
        open_page(self.driver)
        before = clock_seconds(self.driver)
        self.press(Keys.F2)
        title, text = box(self.driver)
        self.assertEqual(title, "Tipp")
        self.assertTrue(self.element("box-kosten").text.startswith("Dieser Tipp kostet 1 Minute."))
        # Heard while the box is open and the page behind it is inert.
        self.assertEqual(heard(self.driver), [self.element("box-kosten").text])
        self.assertEqual(words_in(text), [], "no letter written as A ... J")
        pictures = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#box-text svg'), (s) => s.getAttribute('aria-label'))")
        self.assertTrue(pictures and set(pictures) <= set(PICTURE_NAMES))
        overlaps = self.driver.execute_script("""
            const b = document.getElementById('box').getBoundingClientRect();
            const marks = Array.from(document.querySelectorAll('#PB1 .mark'), (m) => m.getBoundingClientRect());
            return [marks.length, marks.some((m) => m.left < b.right && b.left < m.right
                                                    && m.top < b.bottom && b.top < m.bottom)];""")
        self.assertGreaterEqual(overlaps[0], 1)
        self.assertFalse(overlaps[1], "the box covers no mark")
        self.close_box()
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#PB1 .mark"), [])
        self.assertTrue(60 <= clock_seconds(self.driver) - before <= 63)
        # F2 at once after a box is closed, before the box's "close" event has come: the new
        # box keeps its marks. Both in one go, so the event surely comes after the key.
        self.press(Keys.F2)
        self.driver.execute_script("""
            document.getElementById('box-ok').click();
            document.dispatchEvent(new KeyboardEvent('keydown', {key: 'F2', bubbles: true}));""")
        wait_for(self.driver, "return document.getElementById('box').open")
        self.assertEqual(self.element("box-kosten").get_attribute("textContent"), "Dieser Tipp kostet nichts.")
        self.assertGreaterEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#PB1 .mark")), 1)

    def test_f2_alone_solves_catalogue_1_from_a_blank_board(self):
        open_page(self.driver)
        for _ in range(10):
            # Stage 1, then stage 2, whose last sentence names the picture and its digit.
            self.press(Keys.F2)
            self.close_box()
            self.press(Keys.F2)
            last = self.driver.execute_script("""
                const line = document.getElementById('box-ziffer');
                return [line.querySelector('svg').getAttribute('aria-label'), line.textContent];""")
            self.close_box()
            name, sentence = last
            self.assertRegex(sentence, r"^Stelle  auf \d\.$")
            selector = self.element("Lx%d" % (PICTURE_NAMES.index(name) + 1))
            selector.click()
            for _ in range(10 - int(sentence[-2])):
                self.press(Keys.ARROW_DOWN)
            if box(self.driver):
                break
        self.assertEqual(box(self.driver), ["Zahlenbild", "Gratulation! Die Aufgabe wurde richtig gelöst!"])

    def test_the_longest_tipp_fits_phone_tablet_and_large_screen(self):
        # Catalogue 21 from a blank board: stage 2 has 22 steps; then catalogue 1 with eleven
        # mistakes. On each screen the box lies in the viewport, the digit line and OK are
        # there whole without scrolling, no mark is covered, and the text grows with the game:
        # the title, the cost line and OK as the game's own text, 12 px times the window's
        # scale, or 16 px where the screen is narrower than the window (the finger layout).
        for width, height in ((390, 844), (768, 1024), (1920, 1080)):
            for fragment, digits, presses, digit_line in (("beispiel=21", "", 2, True),
                                                          ("beispiel=1", "1234567", 1, False)):
                with self.subTest(screen="%dx%d" % (width, height), puzzle=fragment):
                    open_page(self.driver, fragment, width=width, height=height)
                    self.set_digits(digits)
                    for press in range(presses):
                        if press:
                            self.close_box()
                        self.press(Keys.F2)
                        wait_for(self.driver, "return document.getElementById('box').open")
                    fit = self.driver.execute_script("""
                        const rect = (id) => { const e = document.getElementById(id);
                                               return e ? e.getBoundingClientRect().toJSON() : null; };
                        const text = document.getElementById('box-text');
                        const marks = Array.from(document.querySelectorAll('#PB1 .mark'),
                                                 (m) => m.getBoundingClientRect().toJSON());
                        const game = document.getElementById('fenster');
                        return {box: rect('box'), digit: rect('box-ziffer'), ok: rect('box-ok'), marks,
                                scrolls: text.scrollHeight > text.clientHeight + 1,
                                font: parseFloat(getComputedStyle(text).fontSize),
                                grows: game.getBoundingClientRect().width / game.offsetWidth,
                                frame: ['box-titel', 'box-kosten', 'box-ok'].map((id) =>
                                    parseFloat(getComputedStyle(document.getElementById(id)).fontSize)),
                                viewport: [innerWidth, innerHeight]};""")
                    b = fit["box"]
                    inside = lambda r, o: (r["left"] >= o["left"] - 0.5 and r["top"] >= o["top"] - 0.5
                                           and r["right"] <= o["right"] + 0.5 and r["bottom"] <= o["bottom"] + 0.5)
                    viewport = {"left": 0, "top": 0, "right": fit["viewport"][0], "bottom": fit["viewport"][1]}
                    self.assertTrue(inside(b, viewport), "box %s in %s" % (b, fit["viewport"]))
                    self.assertTrue(inside(fit["ok"], b), "OK in the box")
                    if digit_line:
                        self.assertIsNotNone(fit["digit"])
                        self.assertTrue(inside(fit["digit"], b), "the digit line in the box")
                        self.assertEqual(self.element("box-ziffer").get_attribute("textContent"), "Stelle  auf 5.")
                    self.assertGreaterEqual(len(fit["marks"]), 1)
                    for m in fit["marks"]:
                        self.assertFalse(m["left"] < b["right"] and b["left"] < m["right"]
                                         and m["top"] < b["bottom"] and b["top"] < m["bottom"], "box covers a mark")
                    self.assertAlmostEqual(fit["font"], 16 * max(1, fit["grows"]), delta=0.5)
                    for size in fit["frame"]:
                        self.assertAlmostEqual(size, 16 if width < 887 else 12 * fit["grows"], delta=0.5)
                    self.close_box()

    def set_digits(self, digits):
        """Digits for the letters A, B, C ... in turn, with the Down key on each one's selector."""
        if not digits:
            return
        mapping, _ = self.letters_of(int(self.hash().split("=")[1]))
        for letter, digit in zip("ABCDEFGHIJ", digits):
            self.element(selector_of(mapping[letter])).click()
            for _ in range(10 - int(digit)):
                self.press(Keys.ARROW_DOWN)

    def test_f1_shows_the_rules_and_esc_ends_the_game(self):
        open_page(self.driver)
        self.press(Keys.F1)
        title, text = box(self.driver)
        self.assertEqual(title, "Spielregeln")
        self.assertIn("Punkt heißt mal, Doppelpunkt geteilt.", text)
        self.assertTrue(text.endswith("Nichts davon verlässt das Gerät; die Seite sendet nichts."), text[-200:])
        # Esc closes the box first, as in any box.
        self.press(Keys.ESCAPE)
        wait_for(self.driver, "return !document.getElementById('box').open")
        self.assertTrue(self.element("fenster").is_displayed())
        self.press(Keys.ESCAPE)
        self.assertFalse(self.element("fenster").is_displayed())
        self.assertIn("Das Spiel ist beendet.", self.element("ende").text)
        self.assertEqual(heard(self.driver), [self.element("ende").text])

    def test_fits_a_tablet(self):
        open_page(self.driver, width=1024, height=768)
        rect = self.driver.execute_script("return document.getElementById('fenster').getBoundingClientRect().toJSON()")
        self.assertAlmostEqual(rect["width"], 1024, delta=1)
        self.assertGreaterEqual(rect["top"], 0)
        self.assertLessEqual(rect["bottom"], 768)
        # A finger's tap on an arrow steps its selector, once a tap.
        finger = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        for arrow in ("down", "down", "up"):
            finger.pointer_action.move_to(self.driver.find_element(By.CSS_SELECTOR, "#Lx10 ." + arrow))
            finger.pointer_action.pointer_down().pointer_up()
        finger.perform()
        self.assertEqual(self.selector_text("Lx10"), "9")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "Lx10")


class QuietFiles(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class ServedPageTest(BrowserTest):
    def test_the_folder_works_on_a_plain_web_server(self):
        handler = functools.partial(QuietFiles, directory=str(PAGE.parent))
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            try:
                open_page(self.driver, "beispiel=12", url="http://127.0.0.1:%d/index.html" % server.server_port)
                cells, _ = catalogue_record(12)
                self.assertIsNotNone(letter_pictures(cells, board_pictures(self.driver)))
                self.driver.find_element(By.ID, "Button1").click()
                self.assertRegex(self.driver.execute_script("return location.hash"), r"^#startwert=\d+$")
            finally:
                server.shutdown()


# Catalogue puzzle 1 in the window, worked by hand: columns 3, 2 and 3 cells wide make a board
# 12 cells (432 pixels) wide, centred in the 886 x 336 board at x 227, y 60; the board starts at
# (1, 32) in the window. Each entry: the cell (in cells from the board's left edge) and the row
# offset of a picture; words are right-aligned, row operators and equals signs stand in the
# middle of their two-cell gaps, column operators over the middle of their columns.
CATALOGUE_1_CELLS = (
    [(1, 0), (2, 0), (5, 0), (6, 0), (9, 0), (10, 0), (11, 0),            # AB BC DEF
     (0, 108), (1, 108), (2, 108), (5, 108), (6, 108), (11, 108),          # GCC BC E
     (0, 180), (1, 180), (2, 180), (5, 180), (6, 180), (9, 180), (10, 180), (11, 180)]  # GDE CF GBF
    + [(7.5, 0), (7.5, 108), (7.5, 180)]                                   # = = =
    + [(3.5, 0), (3.5, 108), (3.5, 180)]                                   # * : -
    + [(1, 54), (5.5, 54), (10, 54)])                                      # + + :


class WindowPositionsTest(BrowserTest):
    def test_pictures_stand_where_the_window_draws_them(self):
        shots = os.environ.get("ZB_WEB_SHOTS")
        for scale in (1, 2):
            with self.subTest(scale=scale):
                open_page(self.driver, "beispiel=1", scale=scale)
                boxes = self.driver.execute_script("""
                    const form = document.getElementById('fenster').getBoundingClientRect();
                    return Array.from(document.querySelectorAll('#PB1 > use'), (use) => {
                        const r = use.getBoundingClientRect();
                        const size = document.getElementById(use.dataset.picture);
                        return [r.left - form.left, r.top - form.top, r.right - form.left, r.bottom - form.top,
                                Number(size.dataset.width), Number(size.dataset.height)];
                    });""")
                self.assertEqual(len(boxes), len(CATALOGUE_1_CELLS))
                for (cell, row), (left, top, right, bottom, width, height) in zip(CATALOGUE_1_CELLS, boxes):
                    # The picture's drawing lies within its place in the window.
                    x = 1 + 227 + int(36 * cell) + (35 - width) // 2
                    y = 32 + 60 + row + (35 - height) // 2
                    self.assertTrue(x - 0.5 <= left and right <= x + width + 0.5, (cell, row, left, right, x))
                    self.assertTrue(y - 0.5 <= top and bottom <= y + height + 0.5, (cell, row, top, bottom, y))
                if shots:
                    name = "web.png" if scale == 1 else "web-scale-%d.png" % scale
                    self.driver.save_screenshot(os.path.join(shots, name))


if __name__ == "__main__":
    unittest.main()

"""The page on phones and tablets (touch screens in portrait and landscape), played by taps
alone, and the page's accessibility in each state at each size. Run with the page's other
tests (see test_page.py)."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin

from page_driver import (MEASURES, axe_violations, board_pictures, box, catalogue_record, heard, letter_pictures,
                         open_page, selector_of, tap, wait_for)
from test_page import BrowserTest

# Name, CSS width and height, device pixel ratio.
TOUCH_SCREENS = [("phone portrait", 390, 844, 3), ("phone landscape", 844, 390, 3),
                 ("tablet portrait", 768, 1024, 2), ("tablet landscape", 1024, 768, 2)]
CONGRATULATION = ["Zahlenbild", "Gratulation! Die Aufgabe wurde richtig gelöst!"]
FINGER = 44   # CSS pixels, the least a finger hits
TEXT = 16     # CSS pixels, the least text size on a touch screen

TARGETS = MEASURES + """
    return tapTargets().map((e) => {
        const r = e.getBoundingClientRect();
        return [e.id || e.textContent.trim(), r.width, r.height];
    });"""
TEXTS = MEASURES + "return shownTexts();"
# The open box and its OK on the screen: [box inside the viewport, OK inside and not covered].
BOX_ON_SCREEN = """
    const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
    const box = document.getElementById('box').getBoundingClientRect();
    const ok = document.getElementById('box-ok');
    const r = ok.getBoundingClientRect();
    return [inside(box), inside(r) && document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2) === ok];"""


class TouchScreenTest(BrowserTest):
    def tap_id(self, id_):
        tap(self.driver, self.driver.find_element(By.ID, id_))

    def assert_fits_a_finger(self, state):
        too_small = [t for t in self.driver.execute_script(TARGETS) if t[1] < FINGER or t[2] < FINGER]
        self.assertEqual(too_small, [], "tap targets below %d CSS px (%s)" % (FINGER, state))
        small_text = [t for t in self.driver.execute_script(TEXTS) if t[1] < TEXT]
        self.assertEqual(small_text, [], "text below %d px (%s)" % (TEXT, state))
        self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"),
                             self.driver.execute_script("return innerWidth"), "no horizontal scrolling (%s)" % state)
        self.assertEqual(axe_violations(self.driver), [], "axe-core (%s)" % state)

    def open_box_by_tap(self, button, title):
        self.tap_id(button)
        wait_for(self.driver, "return document.getElementById('box').open")
        self.assertEqual(box(self.driver)[0], title)
        self.assertEqual(self.driver.execute_script(BOX_ON_SCREEN), [True, True], "%s box and its OK on screen" % title)
        self.assertEqual(self.driver.execute_script("return document.getElementById('box-text').scrollTop"), 0,
                         "the box opens at its top")
        # A text longer than the box scrolls inside it, to its end, with OK still in view.
        text = self.driver.find_element(By.ID, "box-text")
        ActionChains(self.driver).scroll_from_origin(ScrollOrigin.from_element(text), 0, 5000).perform()
        wait_for(self.driver, "const t = document.getElementById('box-text');"
                              " return t.scrollTop + t.clientHeight >= t.scrollHeight - 1", seconds=5)
        self.assertEqual(self.driver.execute_script(BOX_ON_SCREEN), [True, True], "%s box and its OK on screen" % title)
        self.assert_fits_a_finger(title)

    def close_box_by_tap(self):
        self.tap_id("box-ok")
        wait_for(self.driver, "return !document.getElementById('box').open")

    def test_catalogue_1_played_by_taps_at_every_size(self):
        for name, width, height, ratio in TOUCH_SCREENS:
            with self.subTest(name):
                open_page(self.driver, width=width, height=height, scale=ratio, touch=True)
                self.assertTrue(self.driver.find_element(By.ID, "CB1").is_selected(), "Ziffern zeigen starts ticked")
                level = self.driver.find_element(By.ID, "stufe")
                self.assertTrue(level.is_displayed())
                self.assertEqual(level.text, "Stufe leicht")
                self.assert_fits_a_finger("the game")
                self.open_box_by_tap("regeln-knopf", "Spielregeln")
                self.assertIn("Ein Bild antippen, dann seine Ziffer darunter", box(self.driver)[1],
                              "the controls' explanations, which a touch screen shows no tooltip of")
                self.close_box_by_tap()
                self.open_box_by_tap("tipp-knopf", "Tipp")
                self.close_box_by_tap()
                cells, key = catalogue_record(1)
                mapping = letter_pictures(cells, board_pictures(self.driver))
                for k, letter in enumerate(sorted(mapping)):
                    self.assertIsNone(box(self.driver), "no congratulation before the last digit")
                    self.tap_id(selector_of(mapping[letter]))
                    tap(self.driver, self.driver.find_element(By.XPATH, "//*[@id='tasten']/button[.='%s']" % key[k]))
                    self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#%s .value" % selector_of(mapping[letter])).text,
                                     key[k])
                self.assertEqual(box(self.driver), CONGRATULATION)
                self.assertEqual(self.driver.execute_script(BOX_ON_SCREEN), [True, True])
                self.assertEqual(heard(self.driver), [CONGRATULATION[1]], "announced")
                self.assert_fits_a_finger("the congratulation")
                self.close_box_by_tap()

    def test_the_layout_follows_rotation_and_resizing_and_keeps_the_game(self):
        driver = self.driver
        open_page(driver, width=390, height=844, scale=3, touch=True)
        mapping = letter_pictures(catalogue_record(1)[0], board_pictures(driver))
        self.tap_id(selector_of(mapping["A"]))
        tap(driver, driver.find_element(By.XPATH, "//*[@id='tasten']/button[.='3']"))
        kept = "return [document.getElementById('PB1').getAttribute('aria-label'), location.hash, " \
               "[...document.querySelectorAll('.selector .value')].map((v) => v.textContent).join('')]"
        game = driver.execute_script(kept)
        screens = [("phone landscape", 844, 390, True, True), ("computer", 887, 496, False, False),
                   ("narrow window", 600, 496, False, True), ("tablet portrait", 768, 1024, True, True)]
        for name, width, height, touch, fingers in screens:
            with self.subTest(name):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
                driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
                # The digit pad belongs to the finger layout.
                wait_for(driver, "return innerWidth === %d && document.getElementById('tasten').checkVisibility() === %s"
                         % (width, "true" if fingers else "false"))
                self.assertEqual(driver.execute_script(kept), game, "nothing lost")
                view_box = driver.execute_script("return document.getElementById('PB1').getAttribute('viewBox')")
                self.assertEqual(view_box == "0 0 886 336", not fingers, "the window's whole board in its layout")


class AccessibilityTest(BrowserTest):
    """The window's layout in each state, as axe-core sees it."""

    def test_no_violation_in_any_state_on_a_computer(self):
        driver = self.driver
        open_page(driver)
        self.assertEqual(axe_violations(driver), [], "the game")
        for key, state in [(Keys.F1, "Spielregeln"), (Keys.F2, "Tipp")]:
            ActionChains(driver).send_keys(key).perform()
            self.assertEqual(axe_violations(driver), [], state)
            ActionChains(driver).send_keys(Keys.ENTER).perform()
            wait_for(driver, "return !document.getElementById('box').open")
        # Hints until the puzzle is solved: one digit a hint.
        for _ in range(10):
            driver.find_element(By.ID, "Button2").click()
            if box(driver):
                break
        self.assertEqual(box(driver), CONGRATULATION)
        self.assertEqual(axe_violations(driver), [], "the congratulation")


if __name__ == "__main__":
    unittest.main()

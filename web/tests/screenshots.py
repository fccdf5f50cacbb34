"""The web page's screenshots for the README: catalogue puzzle 1 with the digits of A ... D
found ("Ziffern zeigen" is ticked from the start), on a computer at device scale 1 and 2,
a tablet in landscape with a Tipp open, the finger layout on a phone in portrait and in
landscape and on a tablet in portrait, each photographed whole (scrolled parts included), and
a phone in portrait with the Tipp's box open over the board.
Usage (after scripts/web): /usr/bin/python3 web/tests/screenshots.py FOLDER"""

import base64
import pathlib
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import board_pictures, catalogue_record, letter_pictures, open_page, selector_of, start_browser, tap

PHONES_AND_TABLETS = [("web-phone-portrait.png", 390, 844, 3), ("web-phone-landscape.png", 844, 390, 3),
                      ("web-tablet-portrait.png", 768, 1024, 2)]


def find_first_letters(driver, by_taps=False):
    cells, key = catalogue_record(1)
    mapping = letter_pictures(cells, board_pictures(driver))
    for k, letter in enumerate("ABCD"):
        if by_taps:
            tap(driver, driver.find_element(By.ID, selector_of(mapping[letter])))
            tap(driver, driver.find_element(By.XPATH, "//*[@id='tasten']/button[.='%s']" % key[k]))
            continue
        down = driver.find_element(By.CSS_SELECTOR, "#%s .down" % selector_of(mapping[letter]))
        for _ in range(10 - int(key[k])):
            down.click()


def whole_page(driver, path):
    driver.execute_script("scrollTo(0, 0)")
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"captureBeyondViewport": True, "format": "png"})
    path.write_bytes(base64.b64decode(shot["data"]))


def main():
    folder = pathlib.Path(sys.argv[1])
    driver = start_browser()
    try:
        for scale, name in ((1, "web.png"), (2, "web-scale-2.png")):
            open_page(driver, "beispiel=1", scale=scale)
            find_first_letters(driver)
            driver.save_screenshot(str(folder / name))
        open_page(driver, "beispiel=1", width=1024, height=768)
        for key in (Keys.F2, Keys.ENTER, Keys.F2):
            ActionChains(driver).send_keys(key).perform()
        driver.save_screenshot(str(folder / "web-tablet-tipp.png"))
        for name, width, height, ratio in PHONES_AND_TABLETS:
            open_page(driver, "beispiel=1", width=width, height=height, scale=ratio, touch=True)
            find_first_letters(driver, by_taps=True)
            whole_page(driver, folder / name)
        open_page(driver, "beispiel=1", width=390, height=844, scale=3, touch=True)
        find_first_letters(driver, by_taps=True)
        tap(driver, driver.find_element(By.ID, "tipp-knopf"))
        driver.save_screenshot(str(folder / "web-phone-tipp.png"))
    finally:
        driver.quit()
    print("wrote web.png, web-scale-2.png, web-tablet-tipp.png,",
          ", ".join(name for name, *_ in PHONES_AND_TABLETS), "and web-phone-tipp.png in", folder)


if __name__ == "__main__":
    main()

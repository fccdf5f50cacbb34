"""The web page's screenshots for the README: catalogue puzzle 1 with "Ziffern zeigen" ticked and
the digits of A ... D found, at device scale 1 and 2, and a tablet with a Tipp open.
Usage (after scripts/web): /usr/bin/python3 web/tests/screenshots.py FOLDER"""

import pathlib
import sys

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import board_pictures, catalogue_record, letter_pictures, open_page, selector_of, start_browser


def find_first_letters(driver):
    cells, key = catalogue_record(1)
    mapping = letter_pictures(cells, board_pictures(driver))
    driver.find_element(By.ID, "CB1").click()
    for k, letter in enumerate("ABCD"):
        down = driver.find_element(By.CSS_SELECTOR, "#%s .down" % selector_of(mapping[letter]))
        for _ in range(10 - int(key[k])):
            down.click()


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
    finally:
        driver.quit()
    print("wrote web.png, web-scale-2.png and web-tablet-tipp.png in", folder)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Time to the first board: web/dist/index.html opened from disk until the page marks
"erstes-spielfeld", against a blank page's load (its load event's end), both counted from the
start of their navigation. Measured in turns, blank and game, in one headless Chromium with
its cache off, so both see the same browser and machine; prints the medians, their ratio and
whether the first board comes within 1.5 x blank + 100 ms. The same again with the CPU slowed
four times (Chromium's CPU throttling, as Lighthouse slows a phone), and both again with the
two pages on a plain local web server, as a first visit (no cache, no service worker), where
the page loads its module only once the window is painted.

    web/bench/first_board.py [rounds]      (default 15; run by scripts/web-bench)
"""
import functools
import http.server
import statistics
import sys
import threading
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

HERE = Path(__file__).resolve().parent
BLANK = (HERE / "blank.html").as_uri()
GAME = (HERE.parent / "dist" / "index.html").as_uri()

# Each gives [the time measured, the page's load event end], or null while not there yet.
BLANK_DONE = """
const entry = performance.getEntriesByType("navigation")[0];
return entry && entry.loadEventEnd > 0 ? [entry.loadEventEnd, entry.loadEventEnd] : null;"""
BOARD_DRAWN = """
const entry = performance.getEntriesByType("navigation")[0];
const mark = performance.getEntriesByName("erstes-spielfeld", "mark")[0];
return mark && entry && entry.loadEventEnd > 0 ? [mark.startTime, entry.loadEventEnd] : null;"""


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--window-size=1024,768"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)
    # No cache for either page: every round reads its files as a first visit would.
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    return driver


def milliseconds(driver, url, script):
    """Opens `url` afresh and waits for `script` to give its times."""
    driver.get("about:blank")
    driver.get(url)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value is not None:
            return [float(v) for v in value]
        time.sleep(0.01)
    sys.exit(f"first_board: {url} gave no time within 20 s")


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    if not Path(GAME.removeprefix("file://")).is_file():
        sys.exit("first_board: web/dist/index.html is missing; run scripts/web first")
    driver = browser()
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    handler = functools.partial(Quiet, directory=str(HERE.parent))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    served = "http://127.0.0.1:%d/" % server.server_port
    try:
        for where, blankPage, gamePage in (("from disk", BLANK, GAME),
                                           ("served", served + "bench/blank.html", served + "dist/index.html")):
            for slowed in (1, 4):
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowed})
                measure(driver, rounds, slowed, where, blankPage, gamePage)
    finally:
        driver.quit()
        server.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def measure(driver, rounds, slowed, where, blankPage, gamePage):
    # One untimed round each: the browser's own start-up belongs to neither.
    milliseconds(driver, blankPage, BLANK_DONE)
    milliseconds(driver, gamePage, BOARD_DRAWN)
    blank, game, gameLoaded = [], [], []
    for _ in range(rounds):
        blank.append(milliseconds(driver, blankPage, BLANK_DONE)[0])
        board, loaded = milliseconds(driver, gamePage, BOARD_DRAWN)
        game.append(board)
        gameLoaded.append(loaded)

    b, g = statistics.median(blank), statistics.median(game)
    limit = 1.5 * b + 100
    cpu = "the CPU as it is" if slowed == 1 else f"the CPU slowed {slowed} x"
    print(f"Time to first board, {where}, {cpu}, {rounds} rounds each, medians (min ... max):")
    print(f"  blank page loaded     {b:8.1f} ms  ({min(blank):.1f} ... {max(blank):.1f})")
    print(f"  first board drawn     {g:8.1f} ms  ({min(game):.1f} ... {max(game):.1f})")
    loaded = statistics.median(gameLoaded)
    print(f"  (game page loaded     {loaded:8.1f} ms  ({min(gameLoaded):.1f} ... {max(gameLoaded):.1f}))")
    print(f"  first board / blank   {g / b:8.2f}")
    if slowed == 1 and where == "from disk":
        verdict = "holds" if g < limit else "MISSED"
        print(f"  goal: first board < 1.5 x blank + 100 ms = {limit:.1f} ms: {verdict}")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Figures for the page on touch screens: at each screen, the smallest tap target and the
smallest text (CSS pixels), the board's digits as drawn, and how many simulated finger taps
hit what they were meant for. A tap lands at the target's centre plus a random offset drawn
from a round normal spread (SIGMA CSS pixels in each direction, seeded, so each run draws the
same taps); it hits when the element the browser finds at that point (elementFromPoint, the
hit test a real tap goes through) is the target or inside it. The window's layout on a
computer is measured alongside for comparison.

    /usr/bin/python3 web/bench/finger_taps.py [taps per target]   (default 100; after scripts/web)
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests"))
from page_driver import MEASURES, open_page, start_browser  # noqa: E402

SCREENS = [("phone portrait", 390, 844, 3, True), ("phone landscape", 844, 390, 3, True),
           ("tablet portrait", 768, 1024, 2, True), ("tablet landscape", 1024, 768, 2, True),
           ("computer (window layout)", 887, 496, 1, False)]
SIGMAS = [4, 6, 8]

# For each visible tap target in turn (scrolled to the middle of the screen), the share of
# the given offsets whose point hits it. Tiles, pad, buttons, fields, the check box's label,
# and in the window's layout each selector's two arrows, which are its tap targets there.
MEASURE = MEASURES + """
const [offsets] = arguments;
const fingers = document.documentElement.classList.contains('finger');
const list = tapTargets().flatMap((e) =>
    !fingers && e.classList.contains('selector') ? [...e.querySelectorAll('.arrows span')] : [e]);
let smallest = Infinity, hits = 0, taps = 0;
for (const target of list) {
    target.scrollIntoView({ block: 'center', inline: 'center' });
    const r = target.getBoundingClientRect();
    smallest = Math.min(smallest, r.width, r.height);
    const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    for (const [dx, dy] of offsets) {
        const hit = document.elementFromPoint(x + dx, y + dy);
        hits += hit && target.contains(hit) ? 1 : 0;
        ++taps;
    }
}
scrollTo(0, 0);
return [list.length, smallest, hits / taps];"""
SIZES = MEASURES + """
const text = Math.min(...shownTexts().map(([, size]) => size));
// In the window's layout the whole window is scaled; on a finger's screen the board is.
const form = document.getElementById('fenster');
const windowScale = form.getBoundingClientRect().width / form.offsetWidth;
const board = document.getElementById('PB1'), drawn = board.getBoundingClientRect(), box = board.viewBox.baseVal;
const boardScale = Math.min(drawn.width / box.width, drawn.height / box.height);
return [text * windowScale, 24 * boardScale];"""


def main():
    taps = int(sys.argv[1]) if len(sys.argv) > 1 else 100
    driver = start_browser()
    try:
        print("%-26s %8s %9s %8s %8s   %s" % ("screen", "targets", "smallest", "text", "digit",
                                            "   ".join("hits σ=%d px" % s for s in SIGMAS)))
        for name, width, height, ratio, touch in SCREENS:
            open_page(driver, "beispiel=1", width=width, height=height, scale=ratio, touch=touch)
            text, digit = driver.execute_script(SIZES)
            shares = []
            for sigma in SIGMAS:
                draw = random.Random(sigma)
                offsets = [[draw.gauss(0, sigma), draw.gauss(0, sigma)] for _ in range(taps)]
                count, smallest, share = driver.execute_script(MEASURE, offsets)
                shares.append(share)
            print("%-26s %8d %6.1f px %5.1f px %5.1f px   %s" % (name, count, smallest, text, digit,
                                                              "   ".join("%10.1f %%" % (100 * s) for s in shares)))
    finally:
        driver.quit()


if __name__ == "__main__":
    main()

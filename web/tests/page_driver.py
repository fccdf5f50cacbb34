"""A headless Chromium showing the web page, driven as a player drives it (clicks, taps, keys,
typing), and what a player reads off the board. Shared by the page's tests and the screenshots."""

import os
import pathlib
import re

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = ROOT / "web" / "dist" / "index.html"
CATALOGUE = ROOT / "resources" / "catalogue.txt"

# The pictures by holder: the ten letter symbols, then plus, minus, times, equals, division.
PICTURE_NAMES = ["Ring", "Kreuz", "Stern", "Sonne", "Gesicht", "Pfeil", "Herz", "Mond", "Kugel", "Dreieck"]
OPERATOR_PICTURES = {"+": "zrp", "-": "zrm", "*": "zrv", "=": "zrg"}
# Record positions of the words in the order the board draws them, then of the row and the
# column operators.
WORDS = [0, 2, 3, 7, 9, 10, 11, 13, 14]
ROW_OPERATORS = [1, 8, 12]
COLUMN_OPERATORS = [4, 5, 6]


def start_browser():
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                     "--disable-dev-shm-usage", "--force-color-profile=srgb"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)


def open_page(driver, fragment="", width=887, height=496, scale=1, url=None, touch=False, kept=False):
    """A fresh page of the given size and device scale, opened at `#fragment`, from disk unless
    `url` names where it is served; with `touch`, a phone's or tablet's touch screen (a coarse
    pointer); on a device that has kept nothing of an earlier game unless `kept`."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
    driver.get("about:blank")
    address = url or PAGE.as_uri()
    if not kept:
        forget_storage(driver, address)
    driver.get(address + ("#" + fragment if fragment else ""))
    wait_for_start(driver)


def wait_for_start(driver):
    """Until the first board is drawn, or the page says it cannot start."""
    wait_for(driver, "return performance.getEntriesByName('erstes-spielfeld').length > 0"
             " || !document.getElementById('ende').hidden")


def forget_storage(driver, address):
    """What the browser keeps for the page at `address`: its storage, its service worker and
    the files that keeps."""
    origin = "file://" if address.startswith("file:") else "/".join(address.split("/")[:3])
    driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})


def wait_for(driver, script, seconds=20):
    from selenium.webdriver.support.ui import WebDriverWait
    return WebDriverWait(driver, seconds).until(lambda d: d.execute_script(script))


def catalogue_record(number):
    """The fifteen cells and the key of catalogue puzzle `number`."""
    lines = CATALOGUE.read_text(encoding="ascii").split("\n")
    start = (number - 1) * 17
    return lines[start + 1:start + 16], lines[start + 16]


def drawing_order(cells):
    """What the board draws, in its order: each word's letters, three equals signs, then the
    operators that are there; an operator as its picture's id (':' and anything else divide)."""
    tokens = [letter for k in WORDS for letter in cells[k]]
    tokens += ["zrg"] * 3
    for k in ROW_OPERATORS + COLUMN_OPERATORS:
        if cells[k]:
            tokens.append(OPERATOR_PICTURES.get(cells[k][0], "zrd"))
    return tokens


def board_pictures(driver):
    """The board's cells in drawing order: a picture's id, or its digit when it shows one."""
    return driver.execute_script("""
        return Array.from(document.querySelectorAll('#PB1 > use, #PB1 > text'),
                          (e) => e.tagName === 'use' ? e.dataset.picture : e.textContent);""")


def letter_pictures(cells, pictures):
    """Letter -> picture id, read off the board; None when the board is not this puzzle's."""
    tokens = drawing_order(cells)
    if len(tokens) != len(pictures):
        return None
    mapping = {}
    for token, picture in zip(tokens, pictures):
        if len(token) == 1:
            if mapping.setdefault(token, picture) != picture or not picture.startswith("zr"):
                return None
        elif token != picture:
            return None
    if len(set(mapping.values())) != len(mapping):
        return None
    return mapping


def selector_of(picture):
    """The selector beside a letter picture: zrK stands beside LxK+1."""
    return "Lx%d" % (int(picture[2:]) + 1)


def clock_seconds(driver):
    minutes, seconds = driver.find_element(By.ID, "Label6").text.split(":")
    return int(minutes) * 60 + int(seconds)


def box(driver):
    """The open box's title and text, or None."""
    return driver.execute_script("""
        const box = document.getElementById('box');
        return box.open ? [document.getElementById('box-titel').textContent,
                           document.getElementById('box-text').textContent] : null;""")


def first_generated_record(seed):
    """The first puzzle `zahlenbild-cli generate --seed SEED` lists (ZB_CLI names the program)."""
    import subprocess
    cli = os.environ.get("ZB_CLI", str(ROOT / "build" / "dev" / "cli" / "zahlenbild-cli"))
    out = subprocess.run([cli, "generate", "--seed", str(seed)], check=True, capture_output=True, text=True).stdout
    lines = out.split("\n")
    return lines[1:16]


def words_in(text):
    return re.findall(r"\b[A-J]\b", text)


def tap(driver, element):
    """A finger's tap on the middle of `element`, scrolled into view first as a player would."""
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    driver.execute_script("arguments[0].scrollIntoView({block: 'center', inline: 'center'})", element)
    finger = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    finger.pointer_action.move_to(element).pointer_down().pointer_up()
    finger.perform()


AXE = ROOT / "web" / "tests" / "node_modules" / "axe-core" / "axe.min.js"


def axe_violations(driver):
    """What axe-core (from npm, web/tests/package-lock.json; scripts/web installs it) finds
    wrong on the page as it stands: one "rule: element" line for each fault."""
    if not driver.execute_script("return typeof axe === 'object'"):
        driver.execute_script(AXE.read_text(encoding="utf-8"))
    found = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document).then((result) => done(result.violations.flatMap((v) =>
            v.nodes.map((node) => v.id + ": " + node.target.join(" ")))), (error) => done(["axe: " + error]));""")
    return found


# JavaScript for measuring the page as it stands. tapTargets(): each visible tap target
# (buttons, fields, the selectors, the check box's label, which a tap on ticks the box);
# shownTexts(): each visible text outside the board's pictures with its size in CSS pixels.
MEASURES = """
function tapTargets() {
    const targets = new Set();
    for (const e of document.querySelectorAll('button, select, input, [role=spinbutton]'))
        targets.add(e.type === 'checkbox' ? e.closest('label') : e);
    return [...targets].filter((e) => e.checkVisibility());
}
function shownTexts() {
    const found = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
        const parent = walker.currentNode.parentElement;
        if (walker.currentNode.textContent.trim() && !parent.closest('svg, .unsichtbar') && parent.checkVisibility())
            found.push([walker.currentNode.textContent.trim(), parseFloat(getComputedStyle(parent).fontSize)]);
    }
    return found;
}
"""


def heard(driver):
    """What the page's polite live regions say that a screen reader can reach now, as
    Chromium's accessibility tree has them (a region behind a modal box is not in it)."""
    nodes = {n["nodeId"]: n for n in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}

    def text(node):
        if node.get("role", {}).get("value") in ("StaticText", "text"):
            return node.get("name", {}).get("value", "")
        return "".join(text(nodes[c]) for c in node.get("childIds", []) if c in nodes)

    said = []
    for node in nodes.values():
        live = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}.get("live")
        if live == "polite" and not node.get("ignored") and text(node):
            said.append(text(node))
    return said

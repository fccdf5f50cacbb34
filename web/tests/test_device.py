"""The web page on the player's device: the game kept across reloads and reopening, Back and
Forward between the puzzles played, the served folder working offline after one visit (its
service worker), and a German sentence wherever the game cannot start. Run with the page's
other tests: /usr/bin/python3 -m unittest discover -s web/tests -p 'test_*.py'"""

import contextlib
import functools
import http.server
import json
import pathlib
import shutil
import tempfile
import threading

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_driver import (PAGE, board_pictures, catalogue_record, clock_seconds, letter_pictures, open_page,
                         selector_of, wait_for, wait_for_start)
from test_page import BrowserTest


class Files(http.server.SimpleHTTPRequestHandler):
    """The folder's files, quietly, with the headers a test asks for."""
    headers_to_send = {}

    def end_headers(self):
        for name, value in self.headers_to_send.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(folder, headers=None, port=0):
    """A plain web server on 127.0.0.1 (at `port`, or any free one) for `folder`; yields the
    address of its index.html and a function that stops it."""
    handler = type("Handler", (Files,), {"headers_to_send": headers or {}})
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(handler, directory=str(folder)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    stopped = []

    def stop():
        if not stopped:
            server.shutdown()
            server.server_close()
            stopped.append(True)
    try:
        yield "http://127.0.0.1:%d/index.html" % server.server_port, stop
    finally:
        stop()


class DeviceTest(BrowserTest):
    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def letters_on_board(self, number):
        """Letter -> picture of catalogue puzzle `number`, read off the board as a player reads
        it: where "Ziffern zeigen" is ticked the board shows the digits set in place of their
        pictures, so the box is unticked for a look at the pictures and ticked again. (A puzzle
        opened anew may have its pictures shuffled anew: read it again after each opening.)"""
        ticked = self.element("CB1").is_selected()
        if ticked:
            self.element("CB1").click()
        mapping = letter_pictures(catalogue_record(number)[0], board_pictures(self.driver))
        if ticked:
            self.element("CB1").click()
        self.assertEqual(self.element("CB1").is_selected(), ticked)
        self.assertIsNotNone(mapping, "the board shows catalogue puzzle %d" % number)
        return mapping

    def digits_by_letter(self, number):
        """Catalogue puzzle `number` on the board: each letter's digit as its selector shows it."""
        return {letter: self.driver.find_element(By.CSS_SELECTOR, "#%s .value" % selector_of(picture)).text
                for letter, picture in self.letters_on_board(number).items()}

    def set_digit(self, number, letter, digit):
        """A player sets `letter` of catalogue puzzle `number` from "A" to `digit` by keys."""
        self.element(selector_of(self.letters_on_board(number)[letter])).click()
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN * (10 - digit)).perform()

    def test_reload_and_reopen_bring_back_the_digits_and_the_clock(self):
        open_page(self.driver, "beispiel=7")
        self.set_digit(7, "A", 3)
        self.set_digit(7, "C", 0)
        if self.element("CB1").is_selected():
            self.element("CB1").click()  # unticked by the player, and kept so
        # Ten minutes on the clock (Enter, the solver): a clock that starts afresh shows less.
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        wait_for(self.driver, "return document.getElementById('Label6').textContent >= '10:00'")
        played = self.digits_by_letter(7)
        self.assertEqual((played["A"], played["C"]), ("3", "0"))
        for again in ("reload", "reopen"):
            with self.subTest(again):
                before = clock_seconds(self.driver)
                if again == "reload":
                    self.driver.refresh()
                else:
                    # The page opened anew without a link, after another page.
                    self.driver.get("about:blank")
                    self.driver.get(PAGE.as_uri())
                wait_for_start(self.driver)
                self.assertEqual(self.driver.execute_script("return location.hash"), "#beispiel=7")
                self.assertEqual(self.digits_by_letter(7), played)
                self.assertFalse(self.element("CB1").is_selected())
                self.assertTrue(before <= clock_seconds(self.driver) <= before + 5,
                                (before, clock_seconds(self.driver)))
        # "Ziffern zeigen" ticked comes back ticked, the digits on the board.
        self.element("CB1").click()
        self.driver.refresh()
        wait_for_start(self.driver)
        self.assertTrue(self.element("CB1").is_selected())
        self.assertEqual(sorted(self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#PB1 > text'), (t) => t.textContent)")),
            sorted(["3"] * "".join(catalogue_record(7)[0]).count("A") + ["0"] * "".join(catalogue_record(7)[0]).count("C")))

    def test_a_game_ended_with_esc_is_not_taken_up_again(self):
        open_page(self.driver, "beispiel=7")
        self.set_digit(7, "A", 3)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIn("Ein neues Spiel beginnt, wenn die Seite neu geladen wird.", self.element("ende").text)
        self.driver.refresh()
        wait_for_start(self.driver)
        self.assertEqual(set(self.digits_by_letter(7).values()), {"A"})

    def test_a_solved_game_comes_back_solved_without_a_second_congratulation(self):
        open_page(self.driver, "beispiel=1")
        _, key = catalogue_record(1)
        for k, letter in enumerate("ABCDEFG"):
            self.set_digit(1, letter, int(key[k]))
        wait_for(self.driver, "return document.getElementById('box').open")
        self.element("box-ok").click()
        stopped = self.element("Label6").text
        self.driver.refresh()
        wait_for_start(self.driver)
        self.assertEqual(self.digits_by_letter(1), dict(zip("ABCDEFG", key)))
        self.assertFalse(self.driver.execute_script("return document.getElementById('box').open"))
        self.assertEqual(self.element("Label6").text, stopped)

    def test_stored_data_that_is_no_kept_game_is_passed_over(self):
        # Each: what the storage holds, and the catalogue puzzle the page then opens.
        good = {"letters": {"A": 3}, "clock": 1000, "stopped": False}
        cases = [
            ("a kept game, for comparison", json.dumps({"current": "beispiel=5", "games": [["beispiel=5", good]]}), 5),
            ("not JSON", "{games:", 1),
            ("not an object", "42", 1),
            ("an address that is none", json.dumps({"current": "<img src=x>", "games": []}), 1),
            ("a puzzle that is none", json.dumps({"current": "beispiel=99", "games": []}), 1),
            ("a digit that is none", json.dumps({"current": "beispiel=5", "games": [
                ["beispiel=5", dict(good, letters={"A": 12})]]}), 5),
            ("a letter that is none", json.dumps({"current": "beispiel=5", "games": [
                ["beispiel=5", dict(good, letters={"K": 1})]]}), 5),
            ("a clock that is none", json.dumps({"current": "beispiel=5", "games": [
                ["beispiel=5", dict(good, clock=-5)], ["beispiel=5", dict(good, clock="1")]]}), 5),
            ("games that are none", json.dumps({"current": "beispiel=5", "games": {"beispiel=5": good}}), 5),
        ]
        for name, stored, number in cases:
            with self.subTest(name):
                open_page(self.driver)
                # Stored once the page has left (and kept its own game), before it opens again.
                self.driver.get("about:blank")
                added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                    "source": "if (location.protocol === 'file:') localStorage.setItem('zahlenbild.spiele', %s);"
                              % json.dumps(stored)})["identifier"]
                try:
                    self.driver.get(PAGE.as_uri())
                    wait_for_start(self.driver)
                finally:
                    self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added})
                self.assertTrue(self.driver.execute_script("return document.getElementById('ende').hidden"))
                self.assertFalse(self.driver.execute_script("return document.getElementById('box').open"))
                digits = self.digits_by_letter(number)
                self.assertEqual(digits.pop("A"), "3" if name.startswith("a kept game") else "A")
                self.assertEqual(set(digits.values()), {"A"})
                self.assertLess(clock_seconds(self.driver), 5)

    def test_back_and_forward_go_between_the_puzzles_played(self):
        open_page(self.driver, "beispiel=3")
        self.set_digit(3, "B", 5)
        field = self.element("rx2")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("12")  # 1, then 12: each a puzzle played
        self.element("Button1").click()
        new = self.driver.execute_script("return location.hash")
        self.assertRegex(new, r"^#startwert=\d+$")
        hashes = []
        for step in ("back", "back", "back", "forward", "forward"):
            getattr(self.driver, step)()
            wait_for(self.driver, "return document.getElementById('rx2') && location.hash.length > 1")
            hashes.append(self.driver.execute_script("return location.hash"))
        self.assertEqual(hashes, ["#beispiel=12", "#beispiel=1", "#beispiel=3", "#beispiel=1", "#beispiel=12"])
        self.driver.back()
        self.driver.back()
        wait_for(self.driver, "return document.getElementById('rx2').value === '3'")
        self.assertEqual(self.digits_by_letter(3)["B"], "5", "the puzzle before comes back with its digits")


class ServedDeviceTest(BrowserTest):
    def test_a_served_copy_is_installable_plays_offline_after_one_visit_and_updates_itself(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder) / "zahlenbild"
            shutil.copytree(PAGE.parent, copy)
            with served(copy) as (url, stop):
                open_page(self.driver, "beispiel=5", url=url)
                wait_for(self.driver, "return navigator.serviceWorker.controller !== null")
                # Installable: the browser finds nothing missing in the manifest and its icons.
                self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                                 {"installabilityErrors": []})
                manifest = json.loads(self.driver.execute_cdp_cmd("Page.getAppManifest", {})["data"])
                self.assertEqual((manifest["name"], manifest["lang"]), ("Zahlenbild", "de"))
                stop()
                self.driver.refresh()
                wait_for_start(self.driver)
                self.assertIsNotNone(letter_pictures(catalogue_record(5)[0], board_pictures(self.driver)))
                self.driver.find_element(By.ID, "Button1").click()
                self.assertRegex(self.driver.execute_script("return location.hash"), r"^#startwert=\d+$")
            # A new build of the folder (here: another background and another worker's name) is
            # taken on the next visits.
            css = copy / "page.css"
            css.write_text(css.read_text() + "\nhtml, body { background: rgb(1, 2, 3); }\n")
            worker = copy / "sw.js"
            worker.write_text(worker.read_text().replace('const Version = "', 'const Version = "x', 1))
            port = int(url.split(":")[2].split("/")[0])
            with served(copy, port=port) as (url, _):
                self.driver.get(url)
                wait_for_start(self.driver)
                # The browser looks for a new worker on each visit; this one asks at once and
                # waits until the new worker keeps the new files and the old ones are gone.
                self.driver.set_script_timeout(20)
                self.driver.execute_async_script("""
                    const done = arguments[0];
                    (async () => {
                        await (await navigator.serviceWorker.getRegistration()).update();
                        for (;;) {
                            const kept = await caches.keys();
                            if (kept.length === 1 && kept[0].startsWith('zahlenbild-x'))
                                return done();
                            await new Promise((later) => setTimeout(later, 20));
                        }
                    })();""")
                self.driver.refresh()
                wait_for_start(self.driver)
                self.assertEqual(self.driver.execute_script("return getComputedStyle(document.body).backgroundColor"),
                                 "rgb(1, 2, 3)")

    def test_from_disk_there_is_no_worker_and_no_error(self):
        open_page(self.driver)
        self.assertTrue(self.driver.execute_script("return document.getElementById('ende').hidden"))
        self.assertEqual(self.driver.execute_async_script("""
            const done = arguments[0];
            if (!navigator.serviceWorker) done(0);
            else navigator.serviceWorker.getRegistrations().then((r) => done(r.length), () => done(0));"""), 0)


# Where the game cannot start, and the German sentence the page shows there (None: it starts).
CANNOT_START = [
    ("no WebAssembly", {"script": "delete window.WebAssembly;"},
     "Zahlenbild kann hier nicht starten: Dieser Browser kann kein WebAssembly ausführen"),
    ("module missing", {"blocked": ["*zahlenbild.js"]},
     "Zahlenbild kann hier nicht starten: Die Datei zahlenbild.js fehlt neben index.html"),
    ("WebAssembly blocked", {"csp": "script-src 'self'"},
     "Zahlenbild kann hier nicht starten: Der Browser lässt den Rechenteil des Spiels (WebAssembly) nicht laufen"),
    ("strict policy", {"csp": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'"}, None),
    ("no script", {"csp": "script-src 'none'"},
     "Zahlenbild startet nicht: Der Browser führt die Skripte der Seite nicht aus."),
]


class StartTest(BrowserTest):
    def test_the_page_says_why_it_cannot_start(self):
        for name, where, sentence in CANNOT_START:
            with self.subTest(name), served(PAGE.parent, {"Content-Security-Policy": where.get("csp", "")}
                                              if "csp" in where else {}) as (url, _):
                added = None
                if "script" in where:
                    added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                        {"source": where["script"]})["identifier"]
                self.driver.execute_cdp_cmd("Network.enable", {})
                self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": where.get("blocked", [])})
                try:
                    self.driver.get("about:blank")
                    self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                                {"origin": "/".join(url.split("/")[:3]), "storageTypes": "all"})
                    self.driver.get(url)
                    if name == "no script":
                        wait_for(self.driver, "return getComputedStyle(document.getElementById('startet-nicht'))"
                                              ".opacity === '1'")
                        shown = self.driver.find_element(By.ID, "startet-nicht").text
                    else:
                        wait_for_start(self.driver)
                        shown = self.driver.find_element(By.ID, "ende").text
                        self.assertEqual(self.driver.find_element(By.ID, "fenster").is_displayed(), sentence is None)
                        self.assertFalse(self.driver.find_element(By.ID, "startet-nicht").is_displayed())
                finally:
                    if added:
                        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added})
                    self.driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
                if sentence is None:
                    self.assertEqual(shown, "")
                    self.assertIsNotNone(letter_pictures(catalogue_record(1)[0], board_pictures(self.driver)))
                else:
                    self.assertTrue(shown.startswith(sentence), shown)
                    self.assertNotRegex(shown, r"ASSERTIONS|Aborted|Error")

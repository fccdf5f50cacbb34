// The web module's game under Node's test runner: what the page asks of it, checked against
// catalogue puzzle 1 worked by hand (AB · BC = DEF with A=3 B=2 C=4 D=7 E=6 F=8 G=1).
// Run from the repository: node --test web/tests/ (after scripts/web).
import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { readFileSync } from "node:fs";

const require = createRequire(import.meta.url);
const modulePath = new URL("../dist/zahlenbild.js", import.meta.url).pathname;
// The module's bytes are inside it, so no loader has to fetch a file.
const zb = await require(modulePath)();

const Unset = 10;
// Catalogue 1's letters in the order the board draws its word cells: AB, BC, DEF, GCC, BC,
// E, GDE, CF, GBF.
const Catalogue1Letters = "ABBCDEFGCCBCEGDECFGBF";
const Catalogue1Key = "3247681";

// Which selector holds each letter, read off the board as a player does: the picture in a
// letter's cell is the one beside its selector (holder k beside selector k + 1).
function selectorsOfLetters(game) {
    const cells = game.board(886, 336, false).cells;
    const selectorOf = {};
    [...Catalogue1Letters].forEach((letter, k) => {
        const selector = cells[k].picture + 1;
        assert.ok(!selectorOf[letter] || selectorOf[letter] === selector, `letter ${letter} has one picture`);
        selectorOf[letter] = selector;
    });
    return selectorOf;
}

function seconds(clock) {
    const [minutes, secs] = clock.split(":").map(Number);
    return minutes * 60 + secs;
}

// The clock moves by `minutes` (and at most a few seconds of real time).
function assertClockMoves(game, action, minutes) {
    const before = seconds(game.clockText());
    action();
    const moved = seconds(game.clockText()) - before;
    assert.ok(moved >= minutes * 60 && moved <= minutes * 60 + 3, `clock moved ${moved} s`);
}

test("the page opens on catalogue puzzle 1 with every selector at A", () => {
    const game = new zb.WebGame(Date.now());
    assert.equal(game.address(), "beispiel=1");
    assert.equal(game.catalogueCount(), 32);
    for (let n = 1; n <= 10; ++n)
        assert.equal(game.selectorValue(n), Unset);
    assert.equal(game.levelTip(), "Stufe leicht");
});

test("setting the right digits congratulates once and stops the clock", () => {
    const game = new zb.WebGame(Date.now());
    const selectorOf = selectorsOfLetters(game);
    [..."ABCDEFG"].forEach((letter, k) => {
        assert.equal(game.takeCongratulation(), false, "not before the last digit");
        game.setSelector(selectorOf[letter], Number(Catalogue1Key[k]));
    });
    assert.equal(game.takeCongratulation(), true);
    assert.equal(game.clockRunning(), false);
    // Changing a digit and back: solved again, but the clock has stopped, so no second one.
    game.setSelector(selectorOf.A, 4);
    game.setSelector(selectorOf.A, 3);
    assert.equal(game.takeCongratulation(), false);
});

test("a selector takes 0 ... 9 and A only", () => {
    const game = new zb.WebGame(Date.now());
    for (const value of [-1, 11, 16])
        game.setSelector(1, value);
    assert.equal(game.selectorValue(1), Unset);
    game.setSelector(1, 0);
    assert.equal(game.selectorValue(1), 0);
});

test("\"Ziffern zeigen\" writes a chosen digit in every cell of its letter", () => {
    const game = new zb.WebGame(Date.now());
    const selectorOf = selectorsOfLetters(game);
    game.setSelector(selectorOf.C, 4);
    const digits = game.board(886, 336, true).cells.slice(0, Catalogue1Letters.length).map((cell) => cell.digit);
    assert.deepEqual(digits, [...Catalogue1Letters].map((letter) => (letter === "C" ? 4 : -1)));
    assert.ok(game.board(886, 336, false).cells.every((cell) => cell.digit === -1));
});

test("Hilfe geben costs two minutes and sets one letter's right digit", () => {
    const game = new zb.WebGame(Date.now());
    const selectorOf = selectorsOfLetters(game);
    assertClockMoves(game, () => game.hint(), 2);
    const set = [..."ABCDEFG"].filter((letter) => game.selectorValue(selectorOf[letter]) !== Unset);
    assert.equal(set.length, 1);
    const letter = set[0];
    assert.equal(game.selectorValue(selectorOf[letter]), Number(Catalogue1Key["ABCDEFG".indexOf(letter)]));
});

test("Enter lists every solution in the hidden listing for ten minutes", () => {
    const game = new zb.WebGame(Date.now());
    assert.equal(game.solverEndMark(), "-");
    assertClockMoves(game, () => game.solve(), 10);
    assert.deepEqual(game.solverListing(), [
        "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ",
        "3\t2\t4\t7\t6\t8\t1\t",
        "keine weiteren Lösungen",
    ]);
    assert.equal(game.solverEndMark(), "100 %");
    // A new board empties the listing; the end mark stays.
    game.loadCatalogue(2);
    assert.deepEqual(game.solverListing(), []);
    assert.equal(game.solverEndMark(), "100 %");
});

test("F2 gives stage 1, then stage 2, then repeats for nothing, all in pictures", () => {
    const game = new zb.WebGame(Date.now());
    let first;
    assertClockMoves(game, () => { first = game.tipp(false, 886, 336); }, 1);
    assert.equal(first.cost, "Dieser Tipp kostet 1 Minute. F2 noch einmal zeigt den Weg zur Ziffer (1 Minute).");
    assert.ok(first.marks.length >= 1);
    let second;
    assertClockMoves(game, () => { second = game.tipp(false, 886, 336); }, 1);
    assert.equal(second.cost, "Dieser Tipp kostet 1 Minute.");
    assert.ok(second.lines.length > first.lines.length, "stage 2 adds the steps");
    let third;
    assertClockMoves(game, () => { third = game.tipp(false, 886, 336); }, 0);
    assert.equal(third.cost, "Dieser Tipp kostet nichts.");
    for (const line of second.lines)
        for (const piece of line) {
            assert.ok(piece.picture >= -1 && piece.picture <= 9);
            // A letter is always a picture, never written as A ... J.
            assert.doesNotMatch(piece.text, /\b[A-J]\b/);
        }
    assert.ok(second.lines.flat().some((piece) => piece.picture >= 0));
});

test("F2 again on a board shown before costs nothing; another puzzle costs again", () => {
    const game = new zb.WebGame(Date.now());
    assertClockMoves(game, () => game.tipp(false, 886, 336), 1);
    assertClockMoves(game, () => game.tipp(false, 886, 336), 1);
    // Stage 2 gives the digit beside OK: one picture and its digit.
    assert.match(game.tipp(false, 886, 336).digitLine.map((piece) => piece.text).join(""), /^Stelle  auf \d\.$/);
    game.setSelector(1, 5);
    assertClockMoves(game, () => game.tipp(false, 886, 336), 1);
    game.setSelector(1, Unset);
    assertClockMoves(game, () => game.tipp(false, 886, 336), 0);
    game.loadCatalogue(2);
    game.loadCatalogue(1);
    assertClockMoves(game, () => game.tipp(false, 886, 336), 1);
});

test("an address names a puzzle, and the board's address names it back", async (t) => {
    const cases = [
        ["beispiel=12", "beispiel=12"],
        ["beispiel=32", "beispiel=32"],
        ["startwert=4711", "startwert=4711"],
        ["stufe=leicht&startwert=4711", "startwert=4711&stufe=leicht"],
        ["startwert=18446744073709551615", "startwert=18446744073709551615"],
    ];
    for (const [fragment, address] of cases)
        await t.test(fragment, () => {
            const game = new zb.WebGame(Date.now());
            assert.equal(game.openAddress(fragment), "");
            assert.equal(game.address(), address);
            assert.equal(game.clockText(), "00:00");
        });
    await t.test("a level link gives a puzzle of that level", () => {
        const game = new zb.WebGame(Date.now());
        assert.equal(game.openAddress("startwert=7&stufe=mittel"), "");
        assert.equal(game.levelTip(), "Stufe mittel");
    });
    await t.test("the same seed gives the same board, pictures included", () => {
        const one = new zb.WebGame(1), other = new zb.WebGame(2);
        one.openAddress("startwert=4711");
        other.openAddress("startwert=4711");
        assert.deepEqual(one.board(886, 336, false), other.board(886, 336, false));
    });
    await t.test("Neue Aufgabe names its seed, and that link gives the same board", () => {
        const game = new zb.WebGame(Date.now());
        game.newPuzzle();
        const address = game.address();
        assert.match(address, /^startwert=\d+$/);
        const again = new zb.WebGame(Date.now() + 1);
        assert.equal(again.openAddress(address), "");
        assert.deepEqual(again.board(886, 336, false), game.board(886, 336, false));
    });
});

test("an address that names no puzzle is refused in German and changes nothing", async (t) => {
    const cases = [
        ["beispiel=0", "keine Nummer eines Beispiels"],
        ["beispiel=33", "es gibt die Beispiele 1 bis 32"],
        ["beispiel=", "keine Nummer eines Beispiels"],
        ["beispiel=+2", "keine Nummer eines Beispiels"],
        ["startwert=-1", "kein Startwert"],
        ["startwert=12a", "kein Startwert"],
        ["startwert=18446744073709551616", "kein Startwert"],
        ["startwert=5&stufe=sehrschwer", "keine Stufe"],
        ["stufe=schwer", "eine Stufe ohne Startwert"],
        ["beispiel=2&startwert=3", "ein Beispiel und einen Startwert zugleich"],
        ["spiel=3", "nennt keine Aufgabe"],
        // A name given twice, each time as a name alone would be taken.
        ["startwert=1&startwert=2", "Der Link „startwert=1&startwert=2“ nennt „startwert“ zweimal."],
        ["startwert=1&startwert=1", "nennt „startwert“ zweimal"],
        ["beispiel=3&beispiel=3", "nennt „beispiel“ zweimal"],
        ["startwert=9&stufe=leicht&stufe=leicht", "nennt „stufe“ zweimal"],
        // The characters as typed: markup stays text for the page to show; what shows
        // nothing or turns the text around is written as "\uFFFD"; 40 characters at most.
        ["<b>=1", "Der Link „<b>=1“ nennt keine Aufgabe."],
        ["beispiel=-1 ä", "Im Link ist „beispiel=-1 ä“ keine Nummer eines Beispiels."],
        ["spiel=\u202e1\u0000\u0085", "Der Link „spiel=\ufffd1\ufffd\ufffd“ nennt keine Aufgabe."],
        ["spiel=" + "ü".repeat(40), "Der Link „spiel=" + "ü".repeat(34) + "…“ nennt keine Aufgabe."],
    ];
    for (const [fragment, words] of cases)
        await t.test(fragment, () => {
            const game = new zb.WebGame(Date.now());
            game.loadCatalogue(5);
            const board = game.board(886, 336, false);
            const error = game.openAddress(fragment);
            assert.ok(error.includes(words), error);
            assert.equal(game.address(), "beispiel=5");
            assert.deepEqual(game.board(886, 336, false), board);
        });
});

test("the page's texts are the window's", () => {
    // The catalogue holds 32 puzzles, and the rules say so.
    assert.match(zb.rulesText(32), /„Beispiel“ wählt eine der 32 fertigen Aufgaben/);
    assert.equal(zb.congratulationText(), "Gratulation! Die Aufgabe wurde richtig gelöst!");
    assert.equal(zb.rulesTitle, "Spielregeln");
    assert.ok(readFileSync(new URL("../page/index.html", import.meta.url), "utf8").includes("Ziffern zeigen"));
});

test("a game taken up again: each selector names its letter as the board shows it, the clock resumes", () => {
    const game = new zb.WebGame(Date.now());
    const selectorOf = selectorsOfLetters(game);
    for (const [letter, selector] of Object.entries(selectorOf))
        assert.equal(game.selectorLetter(selector), letter);
    const letters = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map((n) => game.selectorLetter(n));
    assert.equal([...letters].sort().join(""), "ABCDEFGHIJ");
    assert.equal(game.selectorLetter(0) + game.selectorLetter(11), "");
    // 61 minutes 5 seconds; times that are none change nothing.
    game.resumeClock(3665000);
    for (const none of [-1, NaN, Infinity, 400 * 24 * 3600 * 1000])
        game.resumeClock(none);
    assert.ok(seconds(game.clockText()) - 3665 <= 2, game.clockText());
    // Solved, the clock keeps the time it stopped at.
    [...Catalogue1Key].forEach((digit, k) => game.setSelector(selectorOf["ABCDEFG"[k]], Number(digit)));
    assert.equal(game.takeCongratulation(), true);
    const stopped = game.clockMilliseconds();
    assert.ok(stopped >= 3665000 && stopped < 3668000, String(stopped));
    assert.equal(game.clockRunning(), false);
    assert.equal(game.clockMilliseconds(), stopped);
});

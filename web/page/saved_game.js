// The game in progress, kept on this device in the browser's storage (localStorage; nothing is
// sent anywhere): for each puzzle played lately, by its address, the digits set (by letter, so
// they come back right when the pictures are shuffled anew), the time on the clock and whether
// it had stopped; besides, the puzzle on the board and "Ziffern zeigen". Taking a game up again
// goes the way a player goes: the puzzle is opened by its address, and each digit is set as a
// selector sets it. Anything stored that does not read as such a game is ignored.
const SavedGamesKey = "zahlenbild.spiele";
const SavedGamesKept = 30;
const KeptOnDeviceText = "Auf dieser Seite bleibt das Spiel auf dem Gerät: die Aufgabe, die gesetzten Ziffern, "
    + "„Ziffern zeigen“ und die Zeit werden im Browser gespeichert und kommen beim Neuladen und beim nächsten "
    + "Öffnen wieder. Nichts davon verlässt das Gerät; die Seite sendet nichts.";

// What this page has stored, read safely: { current, showDigits, games: [[address, game] ...] },
// the games oldest first.
function readSavedGames() {
    const none = { current: null, showDigits: null, games: [] };
    let stored;
    try {
        stored = JSON.parse(localStorage.getItem(SavedGamesKey));
    } catch {
        return none;
    }
    if (!stored || typeof stored !== "object")
        return none;
    const address = (a) => typeof a === "string" && /^[a-z0-9=&]{1,80}$/.test(a);
    const games = Array.isArray(stored.games)
        ? stored.games.filter((entry) => Array.isArray(entry) && address(entry[0]) && savedGame(entry[1]))
            .map(([a, game]) => [a, savedGame(game)])
        : [];
    return {
        current: address(stored.current) ? stored.current : null,
        showDigits: typeof stored.showDigits === "boolean" ? stored.showDigits : null,
        games,
    };
}

// A stored game as { letters: {A: 3 ...}, clock, stopped }, or null when it is none.
function savedGame(game) {
    if (!game || typeof game !== "object" || typeof game.letters !== "object" || !game.letters
        || !Number.isFinite(game.clock) || game.clock < 0 || typeof game.stopped !== "boolean")
        return null;
    const letters = {};
    for (const [letter, digit] of Object.entries(game.letters)) {
        if (!/^[A-J]$/.test(letter) || !Number.isInteger(digit) || digit < 0 || digit > 9)
            return null;
        letters[letter] = digit;
    }
    return { letters, clock: game.clock, stopped: game.stopped };
}

function writeSavedGames(saved) {
    try {
        localStorage.setItem(SavedGamesKey, JSON.stringify(saved));
    } catch {
        // Storage full or switched off: the game plays on, it is only not kept.
    }
}

// The keeper of one page's game. `game`: the WebGame; `showDigits`: the checkbox; `clock`: the
// clock's label.
function makeGameKeeper(game, showDigits, clock) {
    const selectorNumbers = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10];
    let ended = false;
    return {
        saved: readSavedGames,
        // The game on the board, stored as the one in progress.
        keep() {
            if (ended)
                return;
            const address = game.address();
            const letters = {};
            for (const number of selectorNumbers) {
                const value = game.selectorValue(number);
                if (value !== UnsetValue)
                    letters[game.selectorLetter(number)] = value;
            }
            const saved = readSavedGames();
            const games = saved.games.filter(([a]) => a !== address);
            games.push([address, { letters, clock: game.clockMilliseconds(), stopped: !game.clockRunning() }]);
            writeSavedGames({ current: address, showDigits: showDigits.checked, games: games.slice(-SavedGamesKept) });
        },
        // The game is ended (Esc): it is forgotten and kept no more, so the page opened again
        // begins a new one.
        end() {
            ended = true;
            const saved = readSavedGames();
            writeSavedGames({ current: null, showDigits: saved.showDigits,
                              games: saved.games.filter(([a]) => a !== game.address()) });
        },
        // The stored game of the puzzle on the board, if there is one, taken up: the clock, then
        // the digits. A game that had been solved stops its clock again without a second
        // congratulation. True when a game was taken up.
        takeUp() {
            const found = readSavedGames().games.find(([a]) => a === game.address());
            if (!found)
                return false;
            const kept = found[1];
            game.resumeClock(kept.clock);
            clock.textContent = game.clockText();
            for (const number of selectorNumbers) {
                const digit = kept.letters[game.selectorLetter(number)];
                if (digit !== undefined)
                    game.setSelector(number, digit);
            }
            if (kept.stopped)
                game.takeCongratulation();
            return true;
        },
    };
}

// The page: the game (the same Qt-free game object the window asks, in WebAssembly) behind
// the window's controls. Each handler does what the window's does: read the controls, ask the
// game, show what comes back. The address after '#' names the puzzle on the board
// ("#beispiel=12", "#startwert=4711", "#startwert=4711&stufe=schwer") and follows it.
const BoardWidth = 886, BoardHeight = 336;
const WindowWidth = 887, WindowHeight = 496;
const ClockTick = 50; // milliseconds, as the window's clock
const AppTitle = "Zahlenbild";

function byId(id) {
    return document.getElementById(id);
}

async function startPage(zb) {
    const game = new zb.WebGame(Date.now());
    const pictures = pictureTable();
    const board = byId("PB1"), clock = byId("Label6"), showDigits = byId("CB1"), catalogue = byId("rx2");
    const boxOpen = () => byId("box").open;
    let marks = [];
    let clockTimer = 0;

    const selectors = makeDigitSelectors(byId("ziffern"), pictures, zb.digitSelectorTip(), stepSelector);
    makeDigitPad(byId("tasten"), selectors, (number, value) => {
        if (boxOpen())
            return;
        game.setSelector(number, value);
        showGame();
    });
    const catalogueField = makeCatalogueField(catalogue, game.catalogueCount(), (number) => {
        if (game.loadCatalogue(number))
            showNewPuzzle();
    }, () => game.catalogueNumber());

    // The board's tooltip names the puzzle's level, which a finger's screen writes out.
    function drawTheBoard() {
        const view = game.board(BoardWidth, BoardHeight, showDigits.checked);
        drawBoard(board, view, pictures, marks);
        const title = svgElement("title", {});
        title.textContent = game.levelTip();
        board.prepend(title);
        fitBoardToScreen(board, view);
        readBoardAloud(byId("gleichungen"), view, pictures);
        byId("stufe").textContent = game.levelTip();
    }

    function selectorValues() {
        return Array.from({ length: 10 }, (_, k) => game.selectorValue(k + 1));
    }

    function showSelectors() {
        for (let number = 1; number <= 10; ++number)
            selectors.show(number, game.selectorValue(number));
    }

    function followClock() {
        if (game.clockRunning() && !clockTimer)
            clockTimer = setInterval(() => { clock.textContent = game.clockText(); }, ClockTick);
        else if (!game.clockRunning() && clockTimer) {
            clearInterval(clockTimer);
            clockTimer = 0;
        }
    }

    // After anything the player did: the selectors, the board, the clock (right at once, not
    // only at its next tick), and the congratulation once the puzzle is solved.
    function showGame() {
        showSelectors();
        drawTheBoard();
        clock.textContent = game.clockText();
        followClock();
        if (game.takeCongratulation()) {
            showMessage(AppTitle, zb.congratulationText());
            announce(zb.congratulationText());
        }
    }

    // A new puzzle on the board: its address in the address bar, replacing the old one.
    function showNewPuzzle() {
        const address = "#" + game.address();
        if (location.hash !== address) {
            try {
                history.replaceState(null, "", address);
            } catch {
                location.replace(address);
            }
        }
        byId("LB3").replaceChildren();
        showLevelChoice(game.address());
        showGame();
    }

    function stepSelector(number, direction) {
        if (boxOpen())
            return;
        game.setSelector(number, steppedValue(game.selectorValue(number), direction));
        showGame();
    }

    // A link as typed or pasted: "%3D" for "=" and capitals are read as meant; a broken
    // escape reaches the game as it stands, which names what it cannot read. A puzzle of a
    // level can take a few seconds to find: the board says so meanwhile.
    async function openAddress(fragment) {
        let text = fragment;
        try {
            text = decodeURIComponent(fragment);
        } catch {}
        text = text.toLowerCase();
        const waiting = byId("warten");
        if (text.includes("stufe=")) {
            waiting.hidden = false;
            await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
        }
        const error = game.openAddress(text);
        waiting.hidden = true;
        catalogueField.show(game.catalogueNumber());
        showNewPuzzle();
        if (error)
            showMessage(AppTitle, error);
    }

    function showTippBox() {
        const tipp = game.tipp(showDigits.checked, BoardWidth, BoardHeight);
        marks = tipp.marks;
        showGame();
        const avoid = Array.from(board.querySelectorAll(".mark"), (mark) => mark.getBoundingClientRect());
        showTipp(tipp, pictures, avoid, zb.tippBoxPlace, () => {
            marks = [];
            drawTheBoard();
        });
        announce(tipp.cost);
    }

    function solve() {
        game.solve();
        byId("LB3").replaceChildren(...game.solverListing().map((line) => {
            const item = document.createElement("li");
            item.textContent = line;
            return item;
        }));
        byId("L35").textContent = game.solverEndMark();
        showGame();
        announce(`Die Lösungssuche ist fertig; sie kostet ${zb.solverCost()}.`);
    }

    // "Teilprogramm beenden": a page cannot close itself, so the game leaves the page.
    function endGame() {
        clearInterval(clockTimer);
        clockTimer = 0;
        byId("fenster").hidden = true;
        byId("ende").hidden = false;
        announce(byId("ende").textContent);
    }

    const keys = {
        F1: () => showMessage(zb.rulesTitle, rulesForScreen(zb, game.catalogueCount())),
        F2: showTippBox,
        Enter: solve,
        Escape: endGame,
    };
    document.addEventListener("keydown", (event) => {
        const key = event.key === "NumpadEnter" ? "Enter" : event.key;
        if (boxOpen() || !keys[key] || byId("fenster").hidden)
            return;
        event.preventDefault();
        keys[key]();
    });

    byId("Button1").addEventListener("click", () => {
        const leveled = chosenLevelAddress();
        if (leveled)
            return openAddress(leveled);
        game.newPuzzle();
        showNewPuzzle();
    });
    byId("Button2").addEventListener("click", () => {
        const before = selectorValues();
        game.hint();
        announce(hintAnnouncement(before, selectorValues(), pictures, zb.hintCost()));
        showGame();
    });
    byId("tipp-knopf").addEventListener("click", keys.F2);
    byId("regeln-knopf").addEventListener("click", keys.F1);
    writeHelpCosts(zb);
    showDigits.addEventListener("change", drawTheBoard);
    addEventListener("hashchange", () => {
        if (location.hash !== "#" + game.address())
            openAddress(location.hash.slice(1));
    });

    catalogue.title = byId("Label2").title = zb.catalogueNumberTip(game.catalogueCount());
    byId("Button1").title = zb.newPuzzleTip();
    byId("Button2").title = zb.hintTip();
    clock.title = byId("Label7").title = zb.clockTip();

    fitWindow();
    followScreen(drawTheBoard);
    byId("fenster").hidden = false;
    if (location.hash.length > 1)
        await openAddress(location.hash.slice(1));
    else
        showNewPuzzle();
    performance.mark("erstes-spielfeld");
    if (!boxOpen())
        selectors.elements[0].focus();
}

// The window, scaled to fill the screen's width or height, centred.
function fitWindow() {
    const scale = Math.min(innerWidth / WindowWidth, innerHeight / WindowHeight);
    const form = byId("fenster");
    form.style.transform = `scale(${scale})`;
    form.style.left = Math.max(0, (innerWidth - WindowWidth * scale) / 2) + "px";
    form.style.top = Math.max(0, (innerHeight - WindowHeight * scale) / 2) + "px";
}

addEventListener("resize", fitWindow);
// Without its module (a file missing beside the page) or without WebAssembly, the page says so.
function cannotStart(error) {
    const end = byId("ende");
    end.textContent = "Zahlenbild kann hier nicht starten (" + error + ").";
    end.hidden = false;
}

if (typeof createZahlenbild === "function")
    createZahlenbild().then(startPage).catch(cannotStart);
else
    cannotStart("zahlenbild.js fehlt neben index.html");

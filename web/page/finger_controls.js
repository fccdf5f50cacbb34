// What a finger needs besides the window's controls: a pad of the digits 0 ... 9 and "A" that
// sets the chosen picture's digit at once (a tap on a tile chooses it), the costs written
// under "Hilfe geben", "Tipp" and "Spielregeln", the level for "Neue Aufgabe", and the
// tooltips' explanations in the rules box.

// `onSet(number, value)`: the player set selector `number` to `value` from the pad.
function makeDigitPad(pad, selectors, onSet) {
    let chosen = 1;
    function choose(number) {
        chosen = number;
        selectors.elements.forEach((element, k) => element.classList.toggle("gewaehlt", k + 1 === number));
        pad.setAttribute("aria-label", "Ziffer für " + selectors.elements[number - 1].getAttribute("aria-label"));
    }
    selectors.elements.forEach((element, k) => element.addEventListener("focus", () => choose(k + 1)));
    for (let value = 0; value <= UnsetValue; ++value) {
        const key = document.createElement("button");
        key.type = "button";
        key.textContent = selectorText(value);
        // A tap leaves the focus on the chosen tile, whose arrow keys go on working.
        key.addEventListener("pointerdown", (event) => event.preventDefault());
        key.addEventListener("click", () => onSet(chosen, value));
        pad.append(key);
    }
    choose(1);
}

function writeHelpCosts(zb) {
    document.getElementById("hilfe-kosten").textContent = zb.hintCost();
    document.getElementById("tipp-kosten").textContent = zb.tippStageCost();
}

// "Neue Aufgabe" at the level chosen: the address of a puzzle of that level from a fresh
// seed; null for any level, which "Neue Aufgabe" draws as the window does.
function chosenLevelAddress() {
    const level = document.getElementById("stufe-wahl").value;
    if (!level)
        return null;
    const seed = 1 + (crypto.getRandomValues(new Uint32Array(1))[0] % 999999999);
    return `startwert=${seed}&stufe=${level}`;
}

// The level choice follows the puzzle's address: a generated puzzle's level, or any.
function showLevelChoice(address) {
    if (!address.startsWith("startwert="))
        return;
    const level = /&stufe=(\w+)/.exec(address);
    document.getElementById("stufe-wahl").value = level ? level[1] : "";
}

// The rules; on a finger's screen, where no tooltip shows, with what each control does.
function rulesForScreen(zb, count) {
    const rules = zb.rulesText(count);
    if (!fingerLayout())
        return rules;
    return rules + "\n\nAuf dem Bildschirm:\n" + [
        "Ein Bild antippen, dann seine Ziffer darunter; „A“ nimmt die Ziffer wieder weg.",
        "„Neue Aufgabe“: " + zb.newPuzzleTip() + " „Stufe“ wählt, wie schwer sie wird.",
        "„Hilfe geben“: " + zb.hintTip(),
        "„Tipp“: wie F2, " + zb.tippStageCost() + ".",
        "„Beispiel“: " + zb.catalogueNumberTip(count),
        "„Zeit“: " + zb.clockTip(),
    ].join("\n");
}

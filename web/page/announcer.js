// What happens, said to a screen reader in a polite live region: the hint, each penalty, the
// Tipp's cost, the congratulation and the end. Everything said while one action runs is said
// together, in the region a reader can hear then: the open box's own while a box is open
// (the page behind a modal box is inert), else the page's.
let announcements = [];

function announce(text) {
    if (announcements.length === 0)
        queueMicrotask(() => {
            const boxOpen = document.getElementById("box").open;
            document.getElementById(boxOpen ? "box-ansage" : "ansage").textContent = announcements.join(" ");
            document.getElementById(boxOpen ? "ansage" : "box-ansage").textContent = "";
            announcements = [];
        });
    announcements.push(text);
}

// "Hilfe geben": which picture got which digit (`before`, `after`: the ten selectors' values).
function hintAnnouncement(before, after, pictures, cost) {
    const changed = after.findIndex((value, k) => value !== before[k]);
    const what = changed < 0 ? "Hilfe: alle Ziffern stimmen schon."
        : after[changed] === UnsetValue ? `Hilfe: ${pictures[changed].name} hat keine Ziffer mehr („A“).`
            : `Hilfe: ${pictures[changed].name} ist ${after[changed]}.`;
    return `${what} Das kostet ${cost}.`;
}

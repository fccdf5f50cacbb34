// "Beispiel", the number of a catalogue puzzle, as the window's field behaves: it takes a sign
// and digits only; every text typed that holds a number within 1 ... count loads that puzzle
// at once; the arrow keys, the Page keys and the wheel step one at a time within the bounds;
// leaving the field with a number outside the bounds (or none) writes the nearest bound,
// which then loads.
// `loaded()`: the number on the board, where a step starts when the field holds no number.
function makeCatalogueField(input, count, load, loaded) {
    let shown = input.value;
    const numberIn = (text) => (/^[+-]?\d+$/.test(text.trim()) ? Number(text.trim()) : NaN);
    const within = (n) => Number.isInteger(n) && n >= 1 && n <= count;

    function changed() {
        input.setAttribute("aria-valuenow", String(numberIn(input.value) || ""));
        if (input.value === shown)
            return;
        shown = input.value;
        const number = numberIn(input.value);
        if (within(number))
            load(number);
    }

    function step(direction) {
        const current = numberIn(input.value);
        const base = within(current) ? current : loaded();
        input.value = String(Math.min(count, Math.max(1, base + direction)));
        changed();
    }

    input.setAttribute("role", "spinbutton");
    input.setAttribute("aria-valuemin", "1");
    input.setAttribute("aria-valuemax", String(count));
    input.addEventListener("beforeinput", (event) => {
        if (event.data && !/^[+\-\d]*$/.test(event.data))
            event.preventDefault();
    });
    input.addEventListener("input", changed);
    input.addEventListener("blur", () => {
        const number = numberIn(input.value);
        if (!within(number)) {
            input.value = String(Number.isNaN(number) ? 1 : Math.min(count, Math.max(1, number)));
            changed();
        }
    });
    input.addEventListener("keydown", (event) => {
        const directions = { ArrowUp: 1, PageUp: 1, ArrowDown: -1, PageDown: -1 };
        if (!(event.key in directions))
            return;
        event.preventDefault();
        step(directions[event.key]);
    });
    input.addEventListener("wheel", (event) => {
        event.preventDefault();
        if (event.deltaY !== 0)
            step(event.deltaY < 0 ? 1 : -1);
    }, { passive: false });
    return {
        // The number a link loaded, shown without loading again.
        show(number) {
            input.value = shown = String(number);
            input.setAttribute("aria-valuenow", input.value);
        },
    };
}

// The ten digit selectors, each beside its picture, two rows of five as in the window. A
// selector holds 0 ... 9 or "A" (no digit, the value 10) and steps one at a time: with the
// arrow keys, or by a tap or click on its arrows. It does not wrap, and other keys, the Page
// keys and the wheel leave it alone. Screen readers hear it as a spin button named after its
// picture ("Stern"), its value a digit or "keine Ziffer".
const UnsetValue = 10;

function selectorText(value) {
    return value === UnsetValue ? "A" : String(value);
}

function makeDigitSelectors(panel, pictures, tip, onStep) {
    const selectors = [];
    for (let k = 0; k < 10; ++k) {
        const column = Math.floor(k / 2), row = k % 2;
        const holder = svgElement("svg", {
            class: "holder", id: "I" + k, viewBox: `0 0 ${PictureBox} ${PictureBox}`, "aria-hidden": "true",
        });
        const picture = pictures[k];
        holder.append(pictureUse(picture, pictureOffset(picture.width), pictureOffset(picture.height),
                                 picture.width, picture.height));
        holder.style.left = 192 + 136 * column + "px";
        holder.style.top = 20 + 42 * row + "px";

        const number = k + 1;
        const selector = document.createElement("div");
        selector.className = "selector";
        selector.id = "Lx" + number;
        selector.tabIndex = 0;
        selector.title = tip;
        selector.setAttribute("role", "spinbutton");
        selector.setAttribute("aria-label", picture.name);
        selector.setAttribute("aria-valuemin", "0");
        selector.setAttribute("aria-valuemax", String(UnsetValue));
        selector.style.left = 240 + 136 * column + "px";
        selector.style.top = 26 + 40 * row + "px";
        const value = document.createElement("span");
        value.className = "value";
        const arrows = document.createElement("span");
        arrows.className = "arrows";
        arrows.setAttribute("aria-hidden", "true");
        for (const [direction, mark] of [[1, "▲"], [-1, "▼"]]) {
            const arrow = document.createElement("span");
            arrow.className = direction > 0 ? "up" : "down";
            arrow.textContent = mark;
            arrow.addEventListener("pointerdown", (event) => {
                event.preventDefault();
                selector.focus();
                onStep(number, direction);
            });
            arrows.append(arrow);
        }
        selector.append(value, arrows);
        selector.addEventListener("keydown", (event) => {
            if (event.altKey || event.ctrlKey || event.metaKey)
                return;
            if (event.key === "ArrowUp" || event.key === "ArrowDown") {
                event.preventDefault();
                onStep(number, event.key === "ArrowUp" ? 1 : -1);
            } else if (event.key === "PageUp" || event.key === "PageDown") {
                event.preventDefault();
            }
        });
        // One tile of picture and digit: on a touch screen the tile is the selector's face.
        const tile = document.createElement("div");
        tile.className = "ziffer";
        tile.append(holder, selector);
        panel.append(tile);
        selectors.push({ element: selector, value });
    }
    return {
        elements: selectors.map((s) => s.element),
        show(number, value) {
            const selector = selectors[number - 1];
            selector.value.textContent = selectorText(value);
            selector.element.setAttribute("aria-valuenow", String(value));
            selector.element.setAttribute("aria-valuetext", value === UnsetValue ? "keine Ziffer" : String(value));
        },
    };
}

// One step from `value`, kept within 0 ... 10.
function steppedValue(value, direction) {
    return Math.min(UnsetValue, Math.max(0, value + direction));
}

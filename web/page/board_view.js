// The board in the SVG PB1, drawn from the layout the game computes for the window's board
// (886 x 336): each cell's picture from its master, sharp at every scale, or its digit; the
// rule; and the Tipp's marks while its box is open. Plus a sentence for screen readers.
const SvgNamespace = "http://www.w3.org/2000/svg";
const PictureBox = 35;      // a picture is centred in a box one pixel narrower than a cell
const CellCentre = 18;      // a digit is centred this far right of and below a cell's corner
const MarkMargin = 2;       // a mark stands this far outside its cells
const MarkColour = "#d66000";

// The fifteen pictures by holder (0 ... 9 the letter symbols, then plus, minus, times, equals
// and division), as the page carries them.
function pictureTable() {
    return Array.from(document.querySelectorAll("#bilder symbol"), (symbol) => ({
        id: symbol.id,
        name: symbol.dataset.name,
        width: Number(symbol.dataset.width),
        height: Number(symbol.dataset.height),
    }));
}

function svgElement(name, attributes) {
    const element = document.createElementNS(SvgNamespace, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, String(value));
    return element;
}

// A picture of the given size within its box, truncating as the window does (the 33 x 31
// heart stands 1 right and 2 down).
function pictureOffset(size) {
    return Math.trunc((PictureBox - size) / 2);
}

function pictureUse(picture, x, y, width, height) {
    return svgElement("use", { href: "#" + picture.id, x, y, width, height, "data-picture": picture.id });
}

function drawBoard(svg, board, pictures, marks) {
    const parts = [svgElement("rect", { width: "100%", height: "100%", fill: "#fff" })];
    for (const cell of board.cells) {
        if (cell.digit >= 0) {
            const text = svgElement("text", {
                x: cell.x + CellCentre, y: cell.y + CellCentre,
                "text-anchor": "middle", "dominant-baseline": "central",
            });
            text.textContent = String(cell.digit);
            parts.push(text);
        } else {
            const picture = pictures[cell.picture];
            parts.push(pictureUse(picture, cell.x + pictureOffset(picture.width),
                                  cell.y + pictureOffset(picture.height), picture.width, picture.height));
        }
    }
    parts.push(svgElement("line", {
        x1: board.ruleX1, y1: board.ruleY, x2: board.ruleX2, y2: board.ruleY,
        stroke: "#000", "stroke-width": 2,
    }));
    for (const mark of marks)
        parts.push(svgElement("rect", {
            class: "mark", x: mark.x - MarkMargin + 1, y: mark.y - MarkMargin + 1,
            width: mark.width + 2 * MarkMargin - 2, height: mark.height + 2 * MarkMargin - 2,
            rx: 6, fill: "none", stroke: MarkColour, "stroke-width": 2,
        }));
    svg.replaceChildren(...parts);
    svg.setAttribute("aria-label", boardSentence(board, pictures));
}

// The board read row by row, each cell by its picture's name or its digit.
function boardSentence(board, pictures) {
    const rows = new Map();
    for (const cell of board.cells) {
        if (!rows.has(cell.y))
            rows.set(cell.y, []);
        rows.get(cell.y).push(cell);
    }
    const lines = [...rows.keys()].sort((a, b) => a - b).map((y) =>
        rows.get(y).sort((a, b) => a.x - b.x)
            .map((cell) => (cell.digit >= 0 ? String(cell.digit) : pictures[cell.picture].name)).join(" "));
    return "Spielfeld: " + lines.join("; ");
}

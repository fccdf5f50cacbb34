// The board for a screen reader, one calculation at a time: the three rows ("Waagerecht 1:
// Ring Kreuz Mal Kreuz Stern Gleich …") and the three columns, read off the cells the board
// draws. Each is an item of the list #gleichungen, so a reader steps through them one by one.
const Operators = 10; // holders from 10 on are the operators: plus, minus, times, equals, division

// The cells of one line of the board, split at its operators: [word, operator, word, …].
function lineParts(cells) {
    const parts = [];
    for (const cell of cells) {
        const operator = cell.picture >= Operators;
        if (operator || parts.length === 0 || parts[parts.length - 1].operator)
            parts.push({ operator, cells: [] });
        parts[parts.length - 1].cells.push(cell);
    }
    return parts;
}

function boardCalculations(view, pictures) {
    const said = (cell) => (cell.digit >= 0 ? String(cell.digit) : pictures[cell.picture].name);
    const lines = new Map();
    for (const cell of view.cells)
        lines.set(cell.y, (lines.get(cell.y) || []).concat([cell]));
    const rows = [...lines.keys()].sort((a, b) => a - b).map((y) => lines.get(y).sort((a, b) => a.x - b.x));
    const wordRows = rows.filter((row) => row.some((cell) => cell.picture < Operators));
    const operatorRow = rows.find((row) => row.every((cell) => cell.picture >= Operators)) || [];
    const calculations = wordRows.map((row, k) => `Waagerecht ${k + 1}: ` + row.map(said).join(" "));
    // The columns: the k-th word of each row, its operator the one standing over that word.
    const words = wordRows.map((row) => lineParts(row).filter((part) => !part.operator).map((part) => part.cells));
    const columns = words.length ? words[0].length : 0;
    for (let k = 0; k < columns; ++k) {
        const column = words.flatMap((row) => row[k] || []);
        const from = Math.min(...column.map((c) => c.x)), to = Math.max(...column.map((c) => c.x)) + BoardCell;
        const operator = operatorRow.find((cell) => cell.x >= from && cell.x < to);
        const pieces = words.map((row) => (row[k] || []).map(said).join(" "));
        const sentence = [pieces[0], operator ? said(operator) : "", pieces[1], pictures[13].name, pieces[2]];
        calculations.push(`Senkrecht ${k + 1}: ` + sentence.filter((piece) => piece).join(" "));
    }
    return calculations;
}

function readBoardAloud(list, view, pictures) {
    list.replaceChildren(...boardCalculations(view, pictures).map((text) => {
        const item = document.createElement("li");
        item.textContent = text;
        return item;
    }));
}

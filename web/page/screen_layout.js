// Which of the page's two layouts the screen gets. A computer with a mouse whose window holds
// the game's window at full size or more sees the window's layout (fitWindow scales it). A
// touch screen (a coarse pointer: phones, tablets), or a window too small for the window's
// layout at scale 1 (a narrow browser, a page zoomed in), gets the finger layout
// (screens.css): the board as wide as the screen, the ten pictures as tiles with a pad of
// digits, then the buttons. The choice is a class on <html> and nothing else changes, so a
// rotation or a resize loses nothing.
const CoarsePointer = matchMedia("(pointer: coarse)");
const FingerTextScale = 16 / 12; // the window's 12-pixel text becomes 16 pixels for a finger
const BoardMargin = 8;           // board units kept around the puzzle on a finger's board
const BoardCell = 36;

function fingerLayout() {
    return document.documentElement.classList.contains("finger");
}

// `relayout()` runs after each switch, to draw what depends on the layout.
function followScreen(relayout) {
    function choose() {
        const fingers = CoarsePointer.matches || innerWidth < WindowWidth || innerHeight < WindowHeight;
        const scale = fingers ? FingerTextScale : Math.min(innerWidth / WindowWidth, innerHeight / WindowHeight);
        // Boxes grow with the game (screens.css).
        document.documentElement.style.setProperty("--box-zoom", String(scale));
        if (fingerLayout() === fingers)
            return;
        document.documentElement.classList.toggle("finger", fingers);
        relayout();
    }
    choose();
    addEventListener("resize", choose);
    CoarsePointer.addEventListener("change", choose);
}

// On a finger's screen the board is cut to the puzzle, so it grows as wide as the screen
// allows; the window's layout keeps the window's whole board.
function fitBoardToScreen(svg, view) {
    const frame = (left, top, width, height) => {
        svg.setAttribute("viewBox", `${left} ${top} ${width} ${height}`);
        // The width and height give the board's proportions on the page.
        svg.setAttribute("width", width);
        svg.setAttribute("height", height);
    };
    if (!fingerLayout() || view.cells.length === 0)
        return frame(0, 0, BoardWidth, BoardHeight);
    const xs = view.cells.map((cell) => cell.x).concat([view.ruleX1 - BoardCell, view.ruleX2 - BoardCell]);
    const ys = view.cells.map((cell) => cell.y);
    const left = Math.min(...xs) - BoardMargin, top = Math.min(...ys) - BoardMargin;
    const right = Math.max(...xs) + BoardCell + BoardMargin, bottom = Math.max(...ys) + BoardCell + BoardMargin;
    frame(left, top, right - left, bottom - top);
}

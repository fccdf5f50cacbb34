// The page's modal boxes in the one <dialog>: a message (the congratulation, the rules, a link
// that names no puzzle) and the Tipp, whose sentences draw each letter as its picture. A box
// is closed by its button, Enter or Esc. Where the Tipp's box stands and how tall its lines may
// be the game's core chooses, as for the window (tippBoxPlace): never larger than the
// viewport, clear of the equations it marks where there is room; its lines scroll while the
// digit given and OK stay in view. It grows with the game: its text scales as the window does.
const TippTextPixels = 16, TippTextWidth = 460, LeastTippLines = 66;
// What to do when the open box closes. A box's "close" event comes a moment after it closed,
// when the next box may already be open: that one's ending waits for its own.
let whenBoxCloses = null;

function boxClosed() {
    const box = document.getElementById("box");
    if (box.open || !whenBoxCloses)
        return;
    const then = whenBoxCloses;
    whenBoxCloses = null;
    then();
}

// The Tipp's own sizes and its digit line go when another box opens.
function plainBox(box) {
    for (const property of ["margin", "left", "top", "width", "height", "maxWidth", "maxHeight", "boxSizing"])
        box.style[property] = "";
    const text = document.getElementById("box-text");
    text.style.maxHeight = text.style.overflowY = text.style.width = text.style.fontSize = "";
    document.getElementById("box-kosten").style.width = "";
    const digitLine = document.getElementById("box-ziffer");
    if (digitLine)
        digitLine.remove();
}

function openBox(title, fill, cost, onClose) {
    const box = document.getElementById("box");
    plainBox(box);
    document.getElementById("box-titel").textContent = title;
    const text = document.getElementById("box-text");
    text.className = "";
    text.replaceChildren();
    fill(text);
    document.getElementById("box-kosten").textContent = cost;
    if (!box.dataset.watched) {
        box.addEventListener("close", boxClosed);
        box.dataset.watched = "1";
    }
    whenBoxCloses = onClose || null;
    box.showModal();
    document.getElementById("box-ok").focus();
    return box;
}

function showMessage(title, message, onClose) {
    openBox(title, (text) => { text.textContent = message; }, "", onClose);
}

function tippParagraph(line, pictures) {
    const paragraph = document.createElement("p");
    for (const piece of line) {
        if (piece.picture >= 0) {
            const picture = pictures[piece.picture];
            const svg = svgElement("svg", {
                viewBox: `0 0 ${picture.width} ${picture.height}`, role: "img", "aria-label": picture.name,
            });
            svg.append(pictureUse(picture, 0, 0, picture.width, picture.height));
            paragraph.append(svg);
        } else {
            paragraph.append(piece.text);
        }
    }
    return paragraph;
}

// `avoid`: the marked equations' rectangles on the screen; `place`: the core's choice of place.
function showTipp(tipp, pictures, avoid, place, onClose) {
    const box = openBox("Tipp", (text) => {
        text.className = "tipp";
        for (const line of tipp.lines)
            text.append(tippParagraph(line, pictures));
        if (tipp.digitLine.length > 0) {
            const digitLine = tippParagraph(tipp.digitLine, pictures);
            digitLine.id = "box-ziffer";
            digitLine.className = "tipp";
            text.after(digitLine);
        }
    }, tipp.cost, onClose);
    fitTippBox(box, avoid, place);
}

function rectOf(element) {
    const r = element.getBoundingClientRect();
    return { x: Math.round(r.left), y: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height) };
}

// The text as large as the game shows its own, as wide as fits; then the core's place and the
// lines' height. The title, the cost line and OK have every box's size (screens.css: the
// window's 12 px times the window's scale, or the finger layout's 16 px); the Tipp's lines 16 px
// times the window's scale, never smaller.
function fitTippBox(box, avoid, placeTippBox) {
    const game = document.getElementById("fenster");
    const grows = Math.max(1, game.getBoundingClientRect().width / game.offsetWidth);
    const text = document.getElementById("box-text");
    const digitLine = document.getElementById("box-ziffer");
    const cost = document.getElementById("box-kosten");
    box.style.maxWidth = box.style.maxHeight = "none";
    box.style.boxSizing = "border-box";
    box.style.margin = "0";
    const frame = box.offsetWidth - text.offsetWidth;
    const width = Math.min(TippTextWidth * grows, innerWidth - frame) + "px";
    for (const part of [text, digitLine, cost])
        if (part)
            part.style.width = width;
    text.style.fontSize = TippTextPixels * grows + "px";
    if (digitLine)
        digitLine.style.fontSize = TippTextPixels * grows + "px";
    text.style.overflowY = "auto";
    const textHeight = text.scrollHeight;
    const place = placeTippBox({
        screen: { x: 0, y: 0, width: innerWidth, height: innerHeight },
        game: rectOf(game),
        selectors: rectOf(document.getElementById("Panel4")),
        marks: avoid.map((r) => ({ x: Math.floor(r.left), y: Math.floor(r.top),
                                   width: Math.ceil(r.right) - Math.floor(r.left),
                                   height: Math.ceil(r.bottom) - Math.floor(r.top) })),
        width: Math.ceil(box.offsetWidth),
        height: Math.ceil(box.offsetHeight),
        fixedHeight: Math.ceil(box.offsetHeight) - textHeight,
        minTextHeight: Math.min(textHeight, Math.round(LeastTippLines * grows)),
    });
    text.style.maxHeight = place.textHeight + "px";
    box.style.left = place.x + "px";
    box.style.top = place.y + "px";
    box.style.width = place.width + "px";
    box.style.height = place.height + "px";
}

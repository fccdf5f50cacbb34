// The page's modal boxes in the one <dialog>: a message (the congratulation, the rules, a link
// that names no puzzle) and the Tipp, whose sentences draw each letter as its picture. A box
// is closed by its button, Enter or Esc; the Tipp's box stands where it covers none of the
// equations it marks.
const BoxGap = 8;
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

function openBox(title, fill, cost, onClose) {
    const box = document.getElementById("box");
    document.getElementById("box-titel").textContent = title;
    const text = document.getElementById("box-text");
    text.className = "";
    text.replaceChildren();
    fill(text);
    document.getElementById("box-kosten").textContent = cost;
    box.style.margin = "";
    box.style.left = box.style.top = "";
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

// `avoid`: the marked equations' rectangles on the screen.
function showTipp(tipp, pictures, avoid, onClose) {
    const box = openBox("Tipp", (text) => {
        text.className = "tipp";
        for (const line of tipp.lines) {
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
            text.append(paragraph);
        }
    }, tipp.cost, onClose);
    placeBox(box, avoid);
}

function overlaps(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Centred unless that covers a mark; then below, above, right or left of the marks. A box that
// fits nowhere beside them stays centred: a box partly off the page could not be closed by a
// tap.
function placeBox(box, avoid) {
    if (avoid.length === 0)
        return;
    const size = box.getBoundingClientRect();
    const width = size.width, height = size.height;
    const marked = avoid.reduce((u, r) => ({
        left: Math.min(u.left, r.left), top: Math.min(u.top, r.top),
        right: Math.max(u.right, r.right), bottom: Math.max(u.bottom, r.bottom),
    }));
    const x = (innerWidth - width) / 2, y = (innerHeight - height) / 2;
    const candidates = [
        [x, y], [x, marked.bottom + BoxGap], [x, marked.top - BoxGap - height],
        [marked.right + BoxGap, y], [marked.left - BoxGap - width, y],
        [marked.right + BoxGap, marked.bottom + BoxGap], [innerWidth - width, innerHeight - height], [0, 0],
    ];
    const placed = ([left, top]) => ({ left, top, right: left + width, bottom: top + height });
    const onScreen = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
    const free = (r) => avoid.every((mark) => !overlaps(r, mark));
    const corner = candidates.find((c) => free(placed(c)) && onScreen(placed(c))) || candidates[0];
    box.style.margin = "0";
    box.style.left = corner[0] + "px";
    box.style.top = corner[1] + "px";
}

#!/usr/bin/python3
"""Puts the web page together in one folder that works opened from disk and on any static web
server: index.html (the fifteen picture masters inside, no script or style of its own, so a
strict Content-Security-Policy lets it run), page.css, page.js (the page's scripts in order),
the module zahlenbild.js, the icon as SVG and as PNGs for home screens, the web app manifest
and the service worker sw.js, which keeps these files for offline use under a name made from
their contents, so a changed file makes a new worker that fetches them all afresh.
Usage: assemble.py MODULE.js DIST"""

import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

PAGE = pathlib.Path(__file__).resolve().parent
PICTURES = PAGE.parent.parent / "resources" / "pictures"
# Holder order of the board's pictures: the ten letter symbols, then plus, minus, times,
# equals and division.
NAMES = [f"zr{k}" for k in range(10)] + ["zrp", "zrm", "zrv", "zrg", "zrd"]
SCRIPTS = ["board_view.js", "board_reading.js", "digit_selectors.js", "catalogue_field.js", "boxes.js",
           "screen_layout.js", "finger_controls.js", "announcer.js", "saved_game.js", "page.js", "start.js"]
STYLES = ["page.css", "screens.css"]
ICON_SIZES = [192, 512]
THEME_COLOUR = "#000080"  # the title's blue
BACKGROUND = "#dcdcdc"    # the page's grey
DESCRIPTION = ("Zahlenbild: Rechenaufgaben, in denen Bilder für Ziffern stehen. Finde heraus, welches Bild "
               "welche Ziffer ist – mit Hilfe, Tipps und 32 fertigen Aufgaben.")


def symbol(holder, name):
    """One master as a <symbol>: its title becomes the picture's German name, its ids are made
    its own, and a letter symbol loses its white ground so it stands on any background."""
    text = (PICTURES / f"{name}.svg").read_text(encoding="utf-8")
    svg = re.search(r"<svg\b([^>]*)>(.*)</svg>", text, re.S)
    attributes, body = svg.group(1), svg.group(2)
    width = re.search(r'\bwidth="(\d+)"', attributes).group(1)
    height = re.search(r'\bheight="(\d+)"', attributes).group(1)
    title = re.search(r"<title>(.*?)</title>", body).group(1)
    body = re.sub(r"\s*<title>.*?</title>", "", body)
    if holder < 10:
        body = re.sub(rf'\s*<rect width="{width}" height="{height}" fill="#FFFFFF"/>', "", body, count=1)
    body = re.sub(r'\bid="([^"]+)"', rf'id="{name}-\1"', body)
    body = re.sub(r"url\(#([^)]+)\)", rf"url(#{name}-\1)", body)
    body = "".join(line.strip() for line in body.splitlines())
    return (f'<symbol id="{name}" viewBox="0 0 {width} {height}" data-holder="{holder}" '
            f'data-name="{title}" data-width="{width}" data-height="{height}">{body}</symbol>')


def render_icons(dist):
    """The SVG icon drawn at each size by headless Chromium (the page's test browser), on a
    transparent ground, then stored with a palette of 256 colours (a third of the size; the
    icon has few colours besides its edges' shades)."""
    from PIL import Image
    svg = (PICTURES / "icon.svg").read_text(encoding="utf-8")
    svg = re.sub(r"<\?xml[^>]*\?>", "", svg)
    svg = re.sub(r'\bwidth="\d+" height="\d+"', 'width="100%" height="100%"', svg, count=1)
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "icon.html"
        page.write_text("<!DOCTYPE html><style>html,body{margin:0;height:100%;overflow:hidden}"
                        "svg{display:block}</style>" + svg, encoding="utf-8")
        for size in ICON_SIZES:
            target = dist / f"icon-{size}.png"
            subprocess.run(["/usr/bin/chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                            f"--user-data-dir={folder}/profile", "--default-background-color=00000000",
                            f"--window-size={size},{size}", f"--screenshot={target}", page.as_uri()],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            if not target.is_file():
                sys.exit(f"assemble.py: Chromium drew no {target.name}")
            with Image.open(target) as drawn:
                small = drawn.quantize(colors=256, method=Image.Quantize.FASTOCTREE)
            small.save(target, optimize=True)


def manifest():
    icons = [{"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"}]
    icons += [{"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png"} for size in ICON_SIZES]
    return json.dumps({
        "name": "Zahlenbild", "short_name": "Zahlenbild", "description": DESCRIPTION, "lang": "de",
        "start_url": "./", "scope": "./", "display": "standalone",
        "theme_color": THEME_COLOUR, "background_color": BACKGROUND, "icons": icons,
    }, ensure_ascii=False, indent=1) + "\n"


def filled(text, marks, where):
    for mark, value in marks:
        if text.count(mark) != 1:
            sys.exit(f"assemble.py: {where} must hold {mark} once")
        text = text.replace(mark, value)
    return text


def main():
    module, dist = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    dist.mkdir(parents=True, exist_ok=True)
    pictures = '<svg id="bilder" width="0" height="0" aria-hidden="true">' + \
        "".join(symbol(k, name) for k, name in enumerate(NAMES)) + "</svg>"
    page = filled((PAGE / "index.html").read_text(encoding="utf-8"),
                  [("<!--PICTURES-->", pictures), ("<!--DESCRIPTION-->", DESCRIPTION),
                   ("<!--THEME-->", THEME_COLOUR)], "index.html")
    (dist / "index.html").write_text(page, encoding="utf-8")
    (dist / "page.css").write_text("\n".join(
        (PAGE / name).read_text(encoding="utf-8") for name in STYLES), encoding="utf-8")
    (dist / "page.js").write_text('"use strict";\n' + "\n".join(
        (PAGE / name).read_text(encoding="utf-8") for name in SCRIPTS), encoding="utf-8")
    shutil.copyfile(module, dist / "zahlenbild.js")
    shutil.copyfile(PICTURES / "icon.svg", dist / "icon.svg")
    render_icons(dist)
    (dist / "zahlenbild.webmanifest").write_text(manifest(), encoding="utf-8")

    files = sorted(p.name for p in dist.iterdir() if p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (dist / name).read_bytes())
    worker = filled((PAGE / "service_worker.js").read_text(encoding="utf-8"),
                    [('"/*VERSION*/"', json.dumps(digest.hexdigest()[:16])),
                     ('["/*FILES*/"]', json.dumps(files))], "service_worker.js")
    (dist / "sw.js").write_text('"use strict";\n' + worker, encoding="utf-8")


if __name__ == "__main__":
    main()

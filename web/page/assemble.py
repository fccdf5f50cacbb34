#!/usr/bin/python3
"""Puts the web page together: index.html with its style, its scripts and the fifteen picture
masters inside, beside it the module and the icon. Usage: assemble.py MODULE.js DIST"""

import pathlib
import re
import shutil
import sys

PAGE = pathlib.Path(__file__).resolve().parent
PICTURES = PAGE.parent.parent / "resources" / "pictures"
# Holder order of the board's pictures: the ten letter symbols, then plus, minus, times,
# equals and division.
NAMES = [f"zr{k}" for k in range(10)] + ["zrp", "zrm", "zrv", "zrg", "zrd"]
SCRIPTS = ["board_view.js", "board_reading.js", "digit_selectors.js", "catalogue_field.js", "boxes.js",
           "screen_layout.js", "finger_controls.js", "announcer.js", "page.js"]
STYLES = ["page.css", "screens.css"]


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


def main():
    module, dist = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    dist.mkdir(parents=True, exist_ok=True)
    pictures = '<svg id="bilder" width="0" height="0" aria-hidden="true" style="position:absolute">' + \
        "".join(symbol(k, name) for k, name in enumerate(NAMES)) + "</svg>"
    page = (PAGE / "index.html").read_text(encoding="utf-8")
    style = "\n".join((PAGE / name).read_text(encoding="utf-8") for name in STYLES)
    script = "\n".join((PAGE / name).read_text(encoding="utf-8") for name in SCRIPTS)
    for mark, text in (("/*STYLE*/", style), ("<!--PICTURES-->", pictures), ("/*SCRIPT*/", script)):
        if page.count(mark) != 1:
            sys.exit(f"assemble.py: index.html must hold {mark} once")
        page = page.replace(mark, text)
    (dist / "index.html").write_text(page, encoding="utf-8")
    shutil.copyfile(module, dist / "zahlenbild.js")
    shutil.copyfile(PICTURES / "icon.svg", dist / "icon.svg")


if __name__ == "__main__":
    main()

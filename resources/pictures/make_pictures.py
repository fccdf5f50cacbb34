#!/usr/bin/python3
"""Makes Zahlenbild's pictures: the vector masters first, then the GIFs from them.

The masters (zr0.svg ... zr9.svg for the ten letter symbols, zrp, zrm, zrv,
zrg, zrd .svg for + - * = :, and icon.svg) are the pictures themselves: the
fifteen board pictures are 35 x 35 (the heart 33 x 31) on a white background,
and the game draws them from the masters on screens with more than one device
pixel per pixel and on worksheets.  The GIFs the game loads are the masters
rendered at their own size on white by the project's renderer (the same Qt SVG
renderer the game uses), with nearly white pixels made exactly white, since
the game treats the bottom-left pixel's colour as transparent, and stored as a
single-frame palette GIF.  icon.gif, the window's icon, is icon.svg rendered at
64 x 64 in at most 255 colours, its see-through pixels the GIF's transparent
colour.

The masters keep to SVG Tiny (paths, circles, rectangles, one radial
gradient) so that every renderer, and a PDF or SVG worksheet, draws them as
vectors.

Run from anywhere, after building the renderer (cmake --build --preset dev):
    /usr/bin/python3 resources/pictures/make_pictures.py [RENDERER]
RENDERER defaults to build/dev/desktop/zahlenbild_render_svg.  The output is
the same on every run; only Pillow is needed besides the renderer.
"""

import math
import os
import subprocess
import sys
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WHITE = (255, 255, 255)

N = 35          # the standard picture size
C = N / 2.0     # its centre


# ---------------------------------------------------------------- SVG text

def num(v):
    text = '%.2f' % v
    return text.rstrip('0').rstrip('.') if '.' in text else text


def pts_text(points):
    return ' '.join('%s,%s' % (num(x), num(y)) for x, y in points)


def svg(width, height, body, title):
    return '\n'.join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="%d" height="%d" viewBox="0 0 %d %d">' % (width, height, width, height),
        '  <title>%s</title>' % title,
        '  <rect width="%d" height="%d" fill="#FFFFFF"/>' % (width, height),
    ] + ['  ' + line for line in body] + ['</svg>', ''])


def outlined(tag, attributes, fill, outline, width):
    """A filled shape whose outline of the given width is centred on its edge."""
    return '<%s %s fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        tag, attributes, fill, outline, num(width))


def polygon(points, fill, outline, width):
    return outlined('polygon', 'points="%s"' % pts_text(points), fill, outline, width)


def circle(cx, cy, r, fill, outline=None, width=0.0):
    attributes = 'cx="%s" cy="%s" r="%s"' % (num(cx), num(cy), num(r))
    if outline is None:
        return '<circle %s fill="%s"/>' % (attributes, fill)
    # The outline lies inside the disc, so the disc keeps its radius.
    attributes = 'cx="%s" cy="%s" r="%s"' % (num(cx), num(cy), num(r - width / 2))
    return outlined('circle', attributes, fill, outline, width)


def rect(x0, y0, x1, y1, radius, fill):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        num(x0), num(y0), num(x1 - x0), num(y1 - y0), num(max(radius, 0.0)), fill)


def outlined_rects(rects, fill, outline, width):
    """Rounded bars that meet as one shape: all in the outline colour, then all
    again, a line width smaller, in the fill colour."""
    body = [rect(x0, y0, x1, y1, r, outline) for x0, y0, x1, y1, r in rects]
    body += [rect(x0 + width, y0 + width, x1 - width, y1 - width, r - width, fill)
             for x0, y0, x1, y1, r in rects]
    return body


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    points = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


# ---------------------------------------------------------------- pictures

def ring():
    # The ring's body is a wide circle line; its two edges are thin dark ones.
    outer, inner, edge = 15.5, 8.0, 1.4
    return [
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#A6EEF7" stroke-width="%s"/>'
        % (num(C), num(C), num((outer + inner) / 2), num(outer - inner)),
        circle(C, C, outer, 'none', '#1C3F94', edge),
        '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="#1C3F94" stroke-width="%s"/>'
        % (num(C), num(C), num(inner + edge / 2), num(edge)),
    ]


def cross():
    # Two bars with round ends: both dark, then both light and thinner.
    a, b, half, edge = 6.0, 29.0, 3.9, 1.4
    body = []
    for colour, width in (('#1E6A2B', 2 * half), ('#9EE69A', 2 * half - 2 * edge)):
        for x1, y1, x2, y2 in ((a, a, b, b), (b, a, a, b)):
            body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                        'stroke-linecap="round"/>' % (num(x1), num(y1), num(x2), num(y2), colour, num(width)))
    return body


def star():
    r = 16.4
    cy = C + (r - r * math.cos(math.radians(36))) / 2.0
    return [polygon(star_points(C, cy, r - 0.6, (r - 0.6) * 0.43), '#C9A4EC', '#6B3FA0', 1.2)]


def sun():
    rays = []
    n, tip, base, half = 12, 15.8, 8.0, math.radians(12.5)
    for i in range(n):
        a = math.radians(-90 + i * 360.0 / n)
        rays.append([(C + tip * math.cos(a), C + tip * math.sin(a)),
                     (C + base * math.cos(a + half), C + base * math.sin(a + half)),
                     (C + base * math.cos(a - half), C + base * math.sin(a - half))])
    body = [polygon(points, '#A9D6FF', '#1A2E5C', 1.1) for points in rays]
    body.append(circle(C, C, 9.5, '#BFE2FF', '#1A2E5C', 1.1))
    return body


def face():
    dark = '#4A2C14'
    r, cy, width = 8.2, 17.0, 2.0
    centre_line = r - width / 2.0
    a0, a1 = math.radians(28), math.radians(152)
    start = (C + centre_line * math.cos(a0), cy + centre_line * math.sin(a0))
    end = (C + centre_line * math.cos(a1), cy + centre_line * math.sin(a1))
    return [
        circle(C, C, 15.6, '#DDB488', '#6A4222', 1.3),
        '<ellipse cx="12.6" cy="13.6" rx="1.8" ry="2.5" fill="%s"/>' % dark,
        '<ellipse cx="22.4" cy="13.6" rx="1.8" ry="2.5" fill="%s"/>' % dark,
        # The smile: an arc through the bottom of a circle, with round ends.
        '<path d="M %s %s A %s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="%s" '
        'stroke-linecap="round"/>' % (num(start[0]), num(start[1]), num(centre_line), num(centre_line),
                                       num(end[0]), num(end[1]), dark, num(width)),
    ]


def arrow():
    points = [(C, 2.8), (31.4, 17.0), (23.0, 17.0), (23.0, 32.0),
              (12.0, 32.0), (12.0, 17.0), (3.6, 17.0)]
    return [polygon(points, '#5BC25A', '#1C5C20', 1.3)]


HEART_W, HEART_H = 33, 31


def heart():
    raw = []
    steps = 144
    for i in range(steps):
        t = 2 * math.pi * i / steps
        raw.append((16 * math.sin(t) ** 3,
                    -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))))
    xs = [p[0] for p in raw]
    ys = [p[1] for p in raw]
    margin = 1.3 + 0.55
    sx = (HEART_W - 2 * margin) / (max(xs) - min(xs))
    sy = (HEART_H - 2 * margin) / (max(ys) - min(ys))
    points = [(margin + (x - min(xs)) * sx, margin + (y - min(ys)) * sy) for x, y in raw]
    return [polygon(points, '#FF8FBE', '#C2185B', 1.1)]


def moon():
    # A disc with a second disc cut away: the outer edge runs along the first
    # circle the long way round, the inner edge back along the second circle.
    (x1, y1, r1), (x2, y2, r2) = (17.2, C, 14.4), (24.7, 14.5, 12.8 + 0.6)
    d = math.hypot(x2 - x1, y2 - y1)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    mx, my = x1 + a * ux, y1 + a * uy
    p = (mx - h * uy, my + h * ux)
    q = (mx + h * uy, my - h * ux)
    body = 'M %s %s A %s %s 0 1 1 %s %s A %s %s 0 0 0 %s %s Z' % (
        num(p[0]), num(p[1]), num(r1), num(r1), num(q[0]), num(q[1]),
        num(r2), num(r2), num(p[0]), num(p[1]))
    return [outlined('path', 'd="%s"' % body, '#A8713A', '#5A3516', 1.2)]


def ball():
    r = 15.4
    return [
        '<defs>',
        '  <radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">'
        % (num(C - 5.0), num(C - 5.5), num(r + 7.0)),
        '    <stop offset="0" stop-color="#D3DEEA"/>',
        '    <stop offset="0.45" stop-color="#8098B2"/>',
        '    <stop offset="1" stop-color="#465A70"/>',
        '  </radialGradient>',
        '</defs>',
        circle(C, C, r, 'url(#shade)', '#34465A', 0.9),
        # A small glossy highlight.
        '<ellipse cx="%s" cy="%s" rx="2.6" ry="1.9" fill="#EEF3F8"/>' % (num(C - 5.5), num(C - 6.0)),
    ]


def triangle():
    return [polygon([(C, 3.4), (32.4, 30.3), (2.6, 30.3)], '#FFF29E', '#5B3A12', 1.4)]


GREY, BLACK = '#D4D4D4', '#000000'


def plus():
    h, a, b = 3.8, 4.0, 31.0
    return outlined_rects([(a, C - h, b, C + h, 1.0), (C - h, a, C + h, b, 1.0)], GREY, BLACK, 1.2)


def minus():
    return outlined_rects([(4.0, C - 3.8, 31.0, C + 3.8, 1.0)], GREY, BLACK, 1.2)


def dot():
    return [circle(C, C, 6.0, GREY, '#202020', 1.0)]


def equals():
    h, g = 3.3, 5.4
    return outlined_rects([(4.0, C - g - h, 31.0, C - g + h, 1.0),
                           (4.0, C + g - h, 31.0, C + g + h, 1.0)], GREY, BLACK, 1.2)


def colon():
    return [circle(C, C - 7.5, 4.7, GREY, '#202020', 1.0),
            circle(C, C + 7.5, 4.7, GREY, '#202020', 1.0)]


# name, drawing, title, size
PICTURES = [
    ('zr0', ring, 'Ring', (N, N)), ('zr1', cross, 'Kreuz', (N, N)),
    ('zr2', star, 'Stern', (N, N)), ('zr3', sun, 'Sonne', (N, N)),
    ('zr4', face, 'Gesicht', (N, N)), ('zr5', arrow, 'Pfeil', (N, N)),
    ('zr6', heart, 'Herz', (HEART_W, HEART_H)), ('zr7', moon, 'Mond', (N, N)),
    ('zr8', ball, 'Kugel', (N, N)), ('zr9', triangle, 'Dreieck', (N, N)),
    ('zrp', plus, 'Plus', (N, N)), ('zrm', minus, 'Minus', (N, N)),
    ('zrv', dot, 'Mal', (N, N)), ('zrg', equals, 'Gleich', (N, N)),
    ('zrd', colon, 'Geteilt', (N, N)),
]


# ---------------------------------------------------------------- icon

ICON = 64
ICON_STROKE = 1.6
ICON_EDGE = '#7A3300'
ICON_BASE = (255, 140, 20)          # orange


def icon_svg():
    """An orange five-pointed star whose centre is raised towards the viewer;
    each of its ten facets is shaded by a light from the upper left."""
    cx = ICON / 2.0
    r_out, r_in = 29.5, 12.4
    cy = cx + (r_out - r_out * math.cos(math.radians(36))) / 2.0
    outline = star_points(cx, cy, r_out, r_in)
    height = 11.0                   # z of the centre apex
    light = (-0.55, -0.70, 0.85)
    length = math.sqrt(sum(v * v for v in light))
    light = tuple(v / length for v in light)
    centre = (cx, cy, height)
    base = tuple(int(round(ch * 0.85)) for ch in ICON_BASE)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (ICON, ICON, ICON, ICON),
        '  <title>Zahlenbild</title>',
        '  <!-- orange star with a raised centre; ten shaded facets -->',
        '  <polygon points="%s" fill="#%02X%02X%02X" stroke="none"/>' % ((pts_text2(outline),) + base),
    ]
    for i in range(10):
        p = outline[i] + (0.0,)
        q = outline[(i + 1) % 10] + (0.0,)
        u = [p[k] - centre[k] for k in range(3)]
        v = [q[k] - centre[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        nl = math.sqrt(sum(x * x for x in n))
        n = tuple(x / nl for x in n)
        if n[2] < 0:
            n = tuple(-x for x in n)
        lam = max(0.0, sum(n[k] * light[k] for k in range(3)))
        k = 0.45 + 0.75 * lam       # ambient + diffuse
        colour = tuple(min(255, int(round(ch * k))) for ch in ICON_BASE)
        facet = [(cx, cy), outline[i], outline[(i + 1) % 10]]
        lines.append('  <polygon points="%s" fill="#%02X%02X%02X" stroke="none"/>'
                     % ((pts_text2(facet),) + colour))
    lines.append('  <polygon points="%s" fill="none" stroke="%s" stroke-width="%.1f" '
                 'stroke-linejoin="round"/>' % (pts_text2(outline), ICON_EDGE, ICON_STROKE))
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def pts_text2(points):
    return ' '.join('%.2f,%.2f' % p for p in points)


# ---------------------------------------------------------------- GIFs

def snap_white(img):
    """Nearly white pixels at the shapes' edges become exactly white, the colour
    the game makes transparent."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if min(px[x, y]) >= 251:
                px[x, y] = WHITE
    return img


def nearest(c, palette):
    return min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])))


def save_gif(img, path):
    """A palette GIF with white at index 0; pictures of more than 256 colours
    are reduced by median cut, white kept exactly where it was."""
    colours = sorted({c for _, c in img.getcolors(img.width * img.height)} - {WHITE})
    if len(colours) > 255:
        reduced = img.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                               dither=Image.Dither.NONE).convert('RGB')
        src = img.load()
        dst = reduced.load()
        for y in range(img.height):
            for x in range(img.width):
                if src[x, y] == WHITE:
                    dst[x, y] = WHITE
        img = reduced
        colours = sorted({c for _, c in img.getcolors(img.width * img.height)} - {WHITE})[:255]
    palette = [WHITE] + colours
    index = {c: i for i, c in enumerate(palette)}
    out = Image.new('P', img.size, 0)
    flat = []
    for c in palette:
        flat.extend(c)
    flat.extend([0, 0, 0] * (256 - len(palette)))
    out.putpalette(flat)
    src = img.load()
    dst = out.load()
    for y in range(img.height):
        for x in range(img.width):
            c = src[x, y]
            dst[x, y] = index[c] if c in index else nearest(c, palette)
    out.save(path, format='GIF')


def save_icon_gif(img, path):
    """The icon in a palette of at most 255 colours by median cut, with index 0
    as the transparent colour for every pixel less than half covered."""
    opaque = Image.new('RGB', img.size, WHITE)
    opaque.paste(img.convert('RGB'), mask=img.getchannel('A'))
    reduced = opaque.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                              dither=Image.Dither.NONE)
    colours = reduced.getpalette()[:3 * 255]
    out = Image.new('P', img.size, 0)
    out.putpalette(list(WHITE) + colours + [0, 0, 0] * (255 - len(colours) // 3))
    alpha = img.getchannel('A').load()
    src = reduced.load()
    dst = out.load()
    for y in range(img.height):
        for x in range(img.width):
            dst[x, y] = src[x, y] + 1 if alpha[x, y] >= 128 else 0
    out.save(path, format='GIF', transparency=0)


def render(renderer, master, size, png, background):
    command = [renderer, master, '%dx%d' % size, png]
    if background:
        command.append('--white')
    subprocess.run(command, check=True)


# ---------------------------------------------------------------- main

def main():
    renderer = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        ROOT, 'build', 'dev', 'desktop', 'zahlenbild_render_svg')
    for name, draw, title, size in PICTURES:
        with open(os.path.join(HERE, name + '.svg'), 'w', encoding='ascii') as f:
            f.write(svg(size[0], size[1], draw(), title))
    with open(os.path.join(HERE, 'icon.svg'), 'w', encoding='ascii') as f:
        f.write(icon_svg())
    if not os.access(renderer, os.X_OK):
        sys.exit('make_pictures: the masters are written; the renderer %s is missing '
                 '(build it: cmake --build --preset dev --target zahlenbild_render_svg)' % renderer)

    with tempfile.TemporaryDirectory() as work:
        for name, _, _, size in PICTURES:
            png = os.path.join(work, name + '.png')
            render(renderer, os.path.join(HERE, name + '.svg'), size, png, True)
            img = snap_white(Image.open(png).convert('RGB'))
            w, h = img.size
            for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
                assert img.getpixel(corner) == WHITE, (name, corner)
            save_gif(img, os.path.join(HERE, name + '.gif'))
        png = os.path.join(work, 'icon.png')
        render(renderer, os.path.join(HERE, 'icon.svg'), (ICON, ICON), png, False)
        save_icon_gif(Image.open(png).convert('RGBA'), os.path.join(HERE, 'icon.gif'))


if __name__ == '__main__':
    main()

#!/usr/bin/python3
"""Regenerates Zahlenbild's picture resources.

The fifteen board pictures (zr0..zr9 for the digits, zrp/zrm/zrv/zrg/zrd
for + - * = :) are drawn as GIFs on a white background; the game treats
the bottom-left pixel colour (pure white) as transparent.  The application
icon, an orange 3-D star, is written as icon.svg and rendered from the same
polygon data into icon.png.

Run from this folder:  /usr/bin/python3 make_pictures.py
Output is deterministic; only Pillow is needed.
"""

import math
import os

from PIL import Image, ImageChops, ImageDraw

SS = 8                      # supersampling factor
WHITE = (255, 255, 255)
HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- helpers

def hexrgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    """A supersampled drawing surface in logical (final pixel) units."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new('RGB', (w * SS, h * SS), WHITE)

    # -- masks (L images, 0 or 255)
    def blank(self):
        return Image.new('L', self.img.size, 0)

    def _pts(self, pts):
        return [(x * SS, y * SS) for x, y in pts]

    def polygon(self, pts, mask=None):
        mask = mask or self.blank()
        ImageDraw.Draw(mask).polygon(self._pts(pts), fill=255)
        return mask

    def disc(self, cx, cy, r, mask=None):
        mask = mask or self.blank()
        ImageDraw.Draw(mask).ellipse(
            [(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS],
            fill=255)
        return mask

    def ellipse(self, cx, cy, rx, ry, mask=None):
        mask = mask or self.blank()
        ImageDraw.Draw(mask).ellipse(
            [(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS],
            fill=255)
        return mask

    def rect(self, x0, y0, x1, y1, radius=0.0, mask=None):
        mask = mask or self.blank()
        ImageDraw.Draw(mask).rounded_rectangle(
            [x0 * SS, y0 * SS, x1 * SS, y1 * SS], radius=radius * SS, fill=255)
        return mask

    # -- painting
    def paint(self, mask, fill, outline=None, width=0.0):
        """Fill the mask; with an outline, the border band of the given
        logical width is painted in the outline colour."""
        if outline is not None and width > 0:
            self.img.paste(hexrgb(outline), mask=mask)
            mask = erode(mask, width * SS)
        if isinstance(fill, Image.Image):
            self.img.paste(fill, mask=mask)
        else:
            self.img.paste(hexrgb(fill), mask=mask)

    def finish(self):
        small = self.img.resize((self.w, self.h), Image.LANCZOS)
        return snap_white(small)


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def subtract(a, b):
    return ImageChops.subtract(a, b)


def erode(mask, radius):
    """Morphological erosion of a binary mask by a disc of the given radius
    (in supersampled pixels)."""
    r = int(round(radius))
    out = mask
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r and (dx or dy):
                out = ImageChops.darker(out, ImageChops.offset(mask, dx, dy))
    return out


def snap_white(img):
    """Turn nearly-white pixels (resampling ripple) into exact white."""
    px = img.load()
    for y in range(img.height):
        for x in range(img.width):
            if min(px[x, y]) >= 251:
                px[x, y] = WHITE
    return img


def save_gif(img, name):
    """Palette GIF with white kept exact (index 0)."""
    colours = sorted({c for _, c in img.getcolors(img.width * img.height)}
                     - {WHITE})
    if len(colours) > 255:
        q = img.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                         dither=Image.Dither.NONE).convert('RGB')
        mask = Image.eval(img.convert('L'), lambda v: 0)
        # keep white exactly where the source is white
        src = img.load()
        mp = mask.load()
        for y in range(img.height):
            for x in range(img.width):
                if src[x, y] == WHITE:
                    mp[x, y] = 255
        q.paste(WHITE, mask=mask)
        img = q
        colours = sorted({c for _, c in img.getcolors(img.width * img.height)}
                         - {WHITE})[:255]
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
    out.save(os.path.join(HERE, name), format='GIF')


def nearest(c, palette):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(c, palette[i])))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def bar(x0, y0, x1, y1, half):
    """Rectangle of half-width `half` around the segment (x0,y0)-(x1,y1)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln * half, dx / ln * half
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
            (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]


N = 35          # standard picture size
C = N / 2.0     # centre


# ---------------------------------------------------------------- pictures

def ring():
    c = Canvas(N, N)
    m = subtract(c.disc(C, C, 15.5), c.disc(C, C, 8.0))
    c.paint(m, '#A6EEF7', '#1C3F94', 1.4)
    return c.finish()


def cross():
    c = Canvas(N, N)
    a, b, h = 6.0, 29.0, 3.9
    m = union(c.polygon(bar(a, a, b, b, h)), c.polygon(bar(b, a, a, b, h)))
    # round caps on the arm ends
    for x, y in ((a, a), (b, b), (a, b), (b, a)):
        m = union(m, c.disc(x, y, h))
    c.paint(m, '#9EE69A', '#1E6A2B', 1.4)
    return c.finish()


def star():
    c = Canvas(N, N)
    r = 16.4
    cy = C + (r - r * math.cos(math.radians(36))) / 2.0
    m = c.polygon(star_points(C, cy, r, r * 0.43))
    c.paint(m, '#C9A4EC', '#6B3FA0', 1.2)
    return c.finish()


def sun():
    c = Canvas(N, N)
    rays = c.blank()
    n, tip, base, half = 12, 16.3, 8.0, math.radians(12.5)
    for i in range(n):
        a = math.radians(-90 + i * 360.0 / n)
        pts = [(C + tip * math.cos(a), C + tip * math.sin(a)),
               (C + base * math.cos(a + half), C + base * math.sin(a + half)),
               (C + base * math.cos(a - half), C + base * math.sin(a - half))]
        c.polygon(pts, rays)
    silhouette = union(rays, c.disc(C, C, 9.5))
    c.paint(silhouette, '#A9D6FF', '#1A2E5C', 1.1)
    c.paint(c.disc(C, C, 9.0), '#BFE2FF', '#1A2E5C', 1.1)
    return c.finish()


def face():
    c = Canvas(N, N)
    c.paint(c.disc(C, C, 15.6), '#DDB488', '#6A4222', 1.3)
    dark = '#4A2C14'
    c.paint(c.ellipse(12.6, 13.6, 1.8, 2.5), dark)
    c.paint(c.ellipse(22.4, 13.6, 1.8, 2.5), dark)
    # smile: a thick arc with round ends
    smile = c.blank()
    r, cy, w = 8.2, 17.0, 2.0
    a0, a1 = 28, 152
    ImageDraw.Draw(smile).arc(
        [(C - r) * SS, (cy - r) * SS, (C + r) * SS, (cy + r) * SS],
        a0, a1, fill=255, width=int(w * SS))
    rm = r - w / 2.0
    for a in (a0, a1):
        t = math.radians(a)
        c.disc(C + rm * math.cos(t), cy + rm * math.sin(t), w / 2.0, smile)
    c.paint(smile, dark)
    return c.finish()


def arrow():
    c = Canvas(N, N)
    pts = [(C, 2.2), (32.0, 17.0), (23.0, 17.0), (23.0, 32.6),
           (12.0, 32.6), (12.0, 17.0), (3.0, 17.0)]
    c.paint(c.polygon(pts), '#5BC25A', '#1C5C20', 1.3)
    return c.finish()


def heart():
    w, h = 33, 31
    c = Canvas(w, h)
    raw = []
    for i in range(720):
        t = 2 * math.pi * i / 720
        raw.append((16 * math.sin(t) ** 3,
                    -(13 * math.cos(t) - 5 * math.cos(2 * t)
                      - 2 * math.cos(3 * t) - math.cos(4 * t))))
    xs = [p[0] for p in raw]
    ys = [p[1] for p in raw]
    margin = 1.3
    sx = (w - 2 * margin) / (max(xs) - min(xs))
    sy = (h - 2 * margin) / (max(ys) - min(ys))
    pts = [(margin + (x - min(xs)) * sx, margin + (y - min(ys)) * sy)
           for x, y in raw]
    c.paint(c.polygon(pts), '#FF8FBE', '#C2185B', 1.1)
    return c.finish()


def moon():
    c = Canvas(N, N)
    m = subtract(c.disc(17.2, C, 15.0), c.disc(24.7, 14.5, 12.8))
    c.paint(m, '#A8713A', '#5A3516', 1.2)
    return c.finish()


def ball():
    c = Canvas(N, N)
    r = 15.4
    # radial shading, lit from the upper left
    size = c.img.size[0]
    shade = Image.new('RGB', (size, size), WHITE)
    px = shade.load()
    hx, hy = (C - 5.0) * SS, (C - 5.5) * SS
    reach = (r + 7.0) * SS
    light, mid, dark = hexrgb('#D3DEEA'), hexrgb('#8098B2'), hexrgb('#465A70')
    for y in range(size):
        for x in range(size):
            t = min(1.0, math.hypot(x - hx, y - hy) / reach)
            if t < 0.45:
                u = t / 0.45
                a, b = light, mid
            else:
                u = (t - 0.45) / 0.55
                a, b = mid, dark
            px[x, y] = tuple(int(round(a[k] + (b[k] - a[k]) * u))
                             for k in range(3))
    c.paint(c.disc(C, C, r), shade, '#34465A', 0.9)
    # small glossy highlight
    c.paint(c.ellipse(C - 5.5, C - 6.0, 2.6, 1.9), '#EEF3F8')
    return c.finish()


def triangle():
    c = Canvas(N, N)
    pts = [(C, 2.6), (33.0, 31.0), (2.0, 31.0)]
    c.paint(c.polygon(pts), '#FFF29E', '#5B3A12', 1.4)
    return c.finish()


GREY, BLACK = '#D4D4D4', '#000000'


def plus():
    c = Canvas(N, N)
    h, a, b = 3.8, 4.0, 31.0
    m = union(c.rect(a, C - h, b, C + h, 1.0), c.rect(C - h, a, C + h, b, 1.0))
    c.paint(m, GREY, BLACK, 1.2)
    return c.finish()


def minus():
    c = Canvas(N, N)
    c.paint(c.rect(4.0, C - 3.8, 31.0, C + 3.8, 1.0), GREY, BLACK, 1.2)
    return c.finish()


def dot():
    c = Canvas(N, N)
    c.paint(c.disc(C, C, 6.0), GREY, '#202020', 1.0)
    return c.finish()


def equals():
    c = Canvas(N, N)
    h, g = 3.3, 5.4
    m = union(c.rect(4.0, C - g - h, 31.0, C - g + h, 1.0),
              c.rect(4.0, C + g - h, 31.0, C + g + h, 1.0))
    c.paint(m, GREY, BLACK, 1.2)
    return c.finish()


def colon():
    c = Canvas(N, N)
    m = union(c.disc(C, C - 7.5, 4.7), c.disc(C, C + 7.5, 4.7))
    c.paint(m, GREY, '#202020', 1.0)
    return c.finish()


PICTURES = [
    ('zr0.gif', ring), ('zr1.gif', cross), ('zr2.gif', star),
    ('zr3.gif', sun), ('zr4.gif', face), ('zr5.gif', arrow),
    ('zr6.gif', heart), ('zr7.gif', moon), ('zr8.gif', ball),
    ('zr9.gif', triangle),
    ('zrp.gif', plus), ('zrm.gif', minus), ('zrv.gif', dot),
    ('zrg.gif', equals), ('zrd.gif', colon),
]


# ---------------------------------------------------------------- icon

ICON = 64
ICON_STROKE = 1.6
ICON_EDGE = '#7A3300'
ICON_BASE = (255, 140, 20)          # orange


def icon_geometry():
    """Facets of a five-pointed star whose centre is raised towards the
    viewer; each facet is shaded by a light from the upper left."""
    cx = ICON / 2.0
    r_out, r_in = 29.5, 12.4
    cy = cx + (r_out - r_out * math.cos(math.radians(36))) / 2.0
    pts = star_points(cx, cy, r_out, r_in)
    height = 11.0                   # z of the centre apex
    light = (-0.55, -0.70, 0.85)
    ln = math.sqrt(sum(v * v for v in light))
    light = tuple(v / ln for v in light)
    facets = []
    centre = (cx, cy, height)
    for i in range(10):
        p = pts[i] + (0.0,)
        q = pts[(i + 1) % 10] + (0.0,)
        u = [p[k] - centre[k] for k in range(3)]
        v = [q[k] - centre[k] for k in range(3)]
        n = (u[1] * v[2] - u[2] * v[1],
             u[2] * v[0] - u[0] * v[2],
             u[0] * v[1] - u[1] * v[0])
        nl = math.sqrt(sum(x * x for x in n))
        n = tuple(x / nl for x in n)
        if n[2] < 0:
            n = tuple(-x for x in n)
        lam = max(0.0, sum(n[k] * light[k] for k in range(3)))
        k = 0.45 + 0.75 * lam       # ambient + diffuse
        col = tuple(min(255, int(round(ch * k))) for ch in ICON_BASE)
        facets.append(([(cx, cy), pts[i], pts[(i + 1) % 10]], col))
    return pts, facets


def rgbhex(c):
    return '#%02X%02X%02X' % c


def write_icon_svg(pts, facets):
    def ptxt(ps):
        return ' '.join('%.2f,%.2f' % p for p in ps)
    base = tuple(int(round(ch * 0.85)) for ch in ICON_BASE)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
        'viewBox="0 0 %d %d">' % (ICON, ICON, ICON, ICON),
        '  <title>Zahlenbild</title>',
        '  <!-- orange star with a raised centre; ten shaded facets -->',
        '  <polygon points="%s" fill="%s" stroke="none"/>' % (ptxt(pts), rgbhex(base)),
    ]
    for poly, col in facets:
        lines.append('  <polygon points="%s" fill="%s" stroke="none"/>'
                     % (ptxt(poly), rgbhex(col)))
    lines.append('  <polygon points="%s" fill="none" stroke="%s" '
                 'stroke-width="%.1f" stroke-linejoin="round"/>'
                 % (ptxt(pts), ICON_EDGE, ICON_STROKE))
    lines.append('</svg>')
    with open(os.path.join(HERE, 'icon.svg'), 'w', encoding='ascii') as f:
        f.write('\n'.join(lines) + '\n')


def write_icon_png(pts, facets):
    s = SS
    img = Image.new('RGBA', (ICON * s, ICON * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def sc(ps):
        return [(x * s, y * s) for x, y in ps]
    base = tuple(int(round(ch * 0.85)) for ch in ICON_BASE)
    d.polygon(sc(pts), fill=base + (255,))
    for poly, col in facets:
        d.polygon(sc(poly), fill=col + (255,))
    edge = hexrgb(ICON_EDGE) + (255,)
    w = ICON_STROKE * s
    ring = sc(pts) + [sc(pts)[0]]
    for a, b in zip(ring, ring[1:]):
        d.line([a, b], fill=edge, width=int(round(w)))
    for x, y in sc(pts):
        d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=edge)
    small = img.resize((ICON, ICON), Image.LANCZOS)
    small.save(os.path.join(HERE, 'icon.png'), format='PNG', optimize=True)


# ---------------------------------------------------------------- main

def main():
    for name, draw in PICTURES:
        img = draw()
        w, h = img.size
        for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
            assert img.getpixel(corner) == WHITE, (name, corner)
        save_gif(img, name)
    pts, facets = icon_geometry()
    write_icon_svg(pts, facets)
    write_icon_png(pts, facets)


if __name__ == '__main__':
    main()

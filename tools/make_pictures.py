#!/usr/bin/env python3
"""Draw Tamvory's pictures: the letter tiles, the banner and the window icon.

Run from the repository root:

    python3 tools/make_pictures.py

Needs only Python 3 and Pillow. Every letter is a few strokes on a unit grid
(the table LETTERS below). A stroke is swept with a square brush with soft
corners, turned along the stroke, whose path and width wobble a little; that
gives the body of a chunky cartoon letter with ends cut square like planks.
The body gets a brown outline (heavier on the lower right) and a few broken,
wavy grain lines that follow the strokes, so the letters look cut from wood.
The wobble comes from random generators with fixed seeds, so every run writes
the same bytes, and the @2x pictures are the same drawings made at twice the
size. The GIFs are written by a small encoder of our own so that their colour
tables hold exactly the colours used.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'resources', 'pictures')

WHITE = (0xFF, 0xFF, 0xFF)
DARK = (0x66, 0x33, 0x00)
MID = (0x99, 0x33, 0x00)
LIGHT = (0x99, 0x66, 0x00)
# Colour indexes used while drawing; they are also the palette order.
I_WHITE, I_MID, I_DARK, I_LIGHT = range(4)
PALETTE = (WHITE, MID, DARK, LIGHT)

SS = 4  # the letter body is swept at this many times the output resolution

TILE_SIZES = {
    'A': (40, 47), 'B': (36, 45), 'C': (39, 42), 'D': (39, 44), 'E': (37, 48),
    'F': (33, 46), 'G': (36, 44), 'H': (38, 44), 'I': (21, 47), 'J': (35, 39),
    'K': (35, 42), 'L': (27, 45), 'M': (35, 45), 'N': (35, 46), 'O': (32, 37),
    'P': (32, 40), 'Q': (34, 38), 'R': (34, 42), 'S': (34, 42), 'T': (37, 36),
    'U': (29, 42), 'V': (33, 40), 'W': (41, 42), 'X': (33, 44), 'Y': (34, 45),
    'Z': (38, 43),
}
SHADED_TILES = 'AYZ'  # these tiles use all three browns


def arc(cx, cy, rx, ry, a0, a1, step=8):
    """Points on an elliptic arc; angles in degrees, 90 points down."""
    n = max(2, int(math.ceil(abs(a1 - a0) / step)))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def p(*items, w=1.0):
    """A stroke: points and point lists (arcs) joined up, and a width factor."""
    pts = []
    for item in items:
        pts.extend(item if isinstance(item, list) else [item])
    return (w, pts)


def dot(x, y, w):
    """A round dot, `w` times the brush width across."""
    return (w, [(x, y)])


# Centre lines of the strokes; (0, 0) is the top left and (1, 1) the bottom
# right of the area the brush centre may reach.
LETTERS = {
    'A': [p((0, 1), (.5, 0), (1, 1), w=.9), p((.16, .73), (.84, .73), w=.85)],
    'B': [p((0, 0), (0, 1)),
          p((0, 0), (.5, 0), arc(.5, .245, .4, .245, -90, 90), (0, .49)),
          p((0, .49), (.55, .49), arc(.55, .745, .45, .255, -90, 90), (0, 1))],
    'C': [p(arc(.5, .5, .5, .5, -38, -322))],
    'D': [p((0, 0), (0, 1)),
          p((0, 0), (.35, 0), arc(.35, .5, .65, .5, -90, 90), (0, 1))],
    'E': [p((1, 0), (0, 0), (0, 1), (1, 1)), p((.1, .5), (.8, .5))],
    'F': [p((1, 0), (0, 0), (0, 1)), p((.1, .47), (.8, .47))],
    'G': [p(arc(.5, .5, .5, .5, -38, -355), (1, .55), (.55, .55))],
    'H': [p((0, 0), (0, 1)), p((1, 0), (1, 1)), p((.1, .5), (.9, .5))],
    'I': [p((.5, .44), (.5, 1)), dot(.5, .02, 1.25)],
    'J': [p((.3, 0), (1, 0), (1, .62), arc(.5, .62, .5, .38, 0, 180), (0, .5))],
    'K': [p((0, 0), (0, 1)), p((1, 0), (.05, .58)), p((.36, .39), (1, 1))],
    'L': [p((0, 0), (0, 1), (1, 1))],
    'M': [p((0, 1), (0, 0)), p((1, 0), (1, 1)),
          p((0, 0), (.5, .62), (1, 0), w=.78)],
    'N': [p((0, 1), (0, 0)), p((1, 0), (1, 1)), p((0, 0), (1, 1), w=.85)],
    'O': [p(arc(.5, .5, .5, .5, -90, 270))],
    'P': [p((0, 0), (0, 1)),
          p((0, 0), (.45, 0), arc(.45, .28, .55, .28, -90, 90), (0, .56))],
    'Q': [p(arc(.46, .45, .46, .45, -90, 270)), p((.56, .66), (1, 1))],
    'R': [p((0, 0), (0, 1)),
          p((0, 0), (.45, 0), arc(.45, .28, .55, .28, -90, 90), (0, .56)),
          p((.36, .56), (1, 1))],
    'S': [p(arc(.5, .25, .46, .25, -28, -270), arc(.5, .75, .5, .25, -90, 152))],
    'T': [p((0, 0), (1, 0)), p((.5, 0), (.5, 1))],
    'U': [p((0, 0), (0, .6), arc(.5, .6, .5, .4, 180, 0), (1, 0))],
    'V': [p((0, 0), (.5, 1), (1, 0))],
    'W': [p((0, 0), (.25, 1), (.5, .3), (.75, 1), (1, 0), w=.78)],
    'X': [p((0, 0), (1, 1)), p((1, 0), (0, 1))],
    'Y': [p((0, 0), (.5, .5)), p((1, 0), (.5, .5), (.5, 1))],
    'Z': [p((0, 0), (1, 0), (0, 1), (1, 1))],
}
# In the banner's words the I is a plain capital.
BANNER_LETTERS = dict(LETTERS, I=[p((.5, 0), (.5, 1)), p((0, 0), (1, 0), w=.8),
                                   p((0, 1), (1, 1), w=.8)])


def wave(rng, amp, lo=.08, hi=.3, n=3):
    """A smooth random function of the distance along a stroke."""
    terms = [(rng.uniform(lo, hi), rng.uniform(0, 2 * math.pi),
              rng.uniform(.5, 1)) for _ in range(n)]
    total = sum(t[2] for t in terms)
    return lambda s: amp * sum(a * math.sin(2 * math.pi * f * s + ph)
                               for f, ph, a in terms) / total


def resample(pts, step):
    """Points every `step` pixels along a polyline, with their distances."""
    out, dist = [pts[0]], [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        n = max(1, int(math.ceil(d / step)))
        for i in range(1, n + 1):
            out.append((x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n))
            dist.append(dist[-1] + d / n)
    return out, dist


def tangents(path, reach=4):
    """Unit directions along a resampled path, smoothed over a few points."""
    out = []
    for i in range(len(path)):
        a, b = path[max(i - reach, 0)], path[min(i + reach, len(path) - 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        tl = math.hypot(tx, ty) or 1
        out.append((tx / tl, ty / tl))
    return out


def block(x, y, tx, ty, r, round_off=.35):
    """The brush: a square with softened corners, turned along the stroke,
    so that strokes end square like sawn planks."""
    pts = []
    c = r * round_off
    for qx, qy, a0 in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        for k in range(4):
            a = math.radians(a0 + 30 * k)
            u, v = qx * (r - c) + c * math.cos(a), qy * (r - c) + c * math.sin(a)
            pts.append((x + u * tx - v * ty, y + u * ty + v * tx))
    return pts


def shift(m, dx, dy):
    """Mask `m` moved by (dx, dy), with empty pixels shifted in."""
    out = Image.new('L', m.size, 0)
    out.paste(m, (dx, dy))
    return out


def erode(m, left, right):
    """Keep pixels whose neighbours up to `left` px up/left and `right` px
    down/right all belong to the mask."""
    out = m
    for dx in range(-left, right + 1):
        for dy in range(-left, right + 1):
            if dx or dy:
                out = ImageChops.darker(out, shift(m, -dx, -dy))
    return out


def draw_letter(ch, size, box, stroke, unit, rng, tilt=0.0, shapes=LETTERS):
    """Sweep letter `ch` into the box (x0, y0, x1, y1) of a canvas of `size`.

    `stroke` is the brush width and `unit` the outline pixel size, both in
    output pixels. Returns the body mask and the grain line mask.
    """
    r = stroke / 2
    amp = .09 * stroke                       # how far the brush path wanders
    inset = r * 1.08 + amp + unit * .5
    x0, y0, x1, y1 = box[0] + inset, box[1] + inset, box[2] - inset, box[3] - inset
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    ca, sa = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def place(u, v):
        x, y = x0 + u * (x1 - x0) - cx, y0 + v * (y1 - y0) - cy
        return cx + x * ca - y * sa, cy + x * sa + y * ca

    big = Image.new('L', (size[0] * SS, size[1] * SS), 0)
    body = ImageDraw.Draw(big)
    grain_lines = []
    for w, pts in shapes[ch]:
        wx, wy = wave(rng, amp), wave(rng, amp)
        wr = wave(rng, .09 * r * w)
        if len(pts) == 1:                    # a dot
            x, y = place(*pts[0])
            rr = r * w
            body.ellipse([(x - rr) * SS, (y - rr * .95) * SS,
                          (x + rr) * SS, (y + rr * .95) * SS], fill=255)
            continue
        path, dist = resample([place(u, v) for u, v in pts], .4)
        path = [(x + wx(s / stroke), y + wy(s / stroke))
                for (x, y), s in zip(path, dist)]
        for (x, y), (tx, ty), s in zip(path, tangents(path), dist):
            body.polygon(block(x * SS, y * SS, tx, ty,
                               (r * w + wr(s / stroke)) * SS), fill=255)
        if stroke * w >= 7.5 * unit:       # thin strokes stay plain
            grain_lines.extend(grain(path, dist, stroke, r * w, unit, rng))

    mask = big.resize(size, Image.BOX).point(lambda v: 255 if v >= 128 else 0)
    lines = Image.new('L', size, 0)
    pen = ImageDraw.Draw(lines)
    for line in grain_lines:
        pen.line(line, fill=255, width=max(1, int(round(unit))))
    return mask, lines


def grain(path, dist, stroke, r, unit, rng):
    """Broken wavy lines along a stroke, drifting about its middle; wide
    strokes get two of them and now and then a knot."""
    wide = stroke >= 10 * unit
    total = dist[-1] / stroke
    dirs = tangents(path)
    lines = []

    def at(i, o):
        # the outline is heavier on the lower right, so aim a little up-left
        (x, y), (tx, ty) = path[i], dirs[i]
        return x - ty * o - unit / 2, y + tx * o - unit / 2

    for base in ((-.4, .4) if wide else (0.0,)):
        drift = wave(rng, .22, .2, .6)
        s = rng.uniform(-.2, .8)
        while s < total - .6:
            length = rng.uniform(.8, 2.6)
            a, b = max(s, .3) * stroke, min(s + length, total - .3) * stroke
            seg = [at(i, r * (base + drift(d / stroke)))
                   for i, d in enumerate(dist) if a <= d <= b]
            if len(seg) > 1:
                lines.append(seg)
            gap = rng.uniform(.6, 1.4)
            knot = rng.random() < .3
            if wide and knot and s + length + gap < total - .5:
                m = (s + length + gap / 2) * stroke
                i = min(range(len(dist)), key=lambda j: abs(dist[j] - m))
                o = r * (base + drift(m / stroke))
                (x, y), (tx, ty) = at(i, o), dirs[i]
                ring = []
                for k in range(17):
                    t = k * math.pi / 8
                    u, v = math.cos(t) * .3 * stroke, math.sin(t) * .22 * r
                    ring.append((x + u * tx - v * ty, y + u * ty + v * tx))
                lines.append(ring)
                gap += .3
            s += length + gap
    return lines


def paint(idx, mask, lines, unit, shaded, shine=False):
    """Colour one letter into the index picture `idx`: a heavier outline on
    the lower right, and the grain kept a pixel clear of the outline."""
    inside = erode(mask, unit, 2 * unit)
    outline = ImageChops.subtract(mask, inside)
    lines = ImageChops.darker(lines, erode(inside, unit, unit))
    idx.paste(I_LIGHT if shaded else I_WHITE, mask=inside)
    idx.paste(I_MID, mask=lines)
    if shine:   # a light rim just inside the upper left edges
        rim = ImageChops.subtract(inside, erode(inside, unit, 0))
        idx.paste(I_WHITE, mask=ImageChops.subtract(rim, lines))
    idx.paste(I_DARK if shaded else I_MID, mask=outline)


def lzw(data, min_size):
    """GIF flavoured LZW compression of a sequence of colour indexes."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nacc = bytearray(), 0, 0
    table, nxt = {}, end + 1      # the encoder's table
    seen, fresh = end + 1, True   # what a decoder's table holds by now

    def put(code):
        nonlocal acc, nacc, seen, fresh
        acc |= code << nacc
        nacc += min(12, seen.bit_length())
        while nacc >= 8:
            out.append(acc & 255)
            acc, nacc = acc >> 8, nacc - 8
        if code == clear:
            seen, fresh = end + 1, True
        elif not fresh:
            seen = min(seen + 1, 4096)
        else:
            fresh = False

    put(clear)
    prefix = data[0]
    for c in data[1:]:
        key = (prefix, c)
        if key in table:
            prefix = table[key]
            continue
        put(prefix)
        if nxt < 4096:
            table[key], nxt = nxt, nxt + 1
        else:
            put(clear)
            table, nxt = {}, end + 1
        prefix = c
    put(prefix)
    put(end)
    if nacc:
        out.append(acc & 255)
    return bytes(out)


def save_gif(idx, colours, path):
    """Write an 8-bit index picture as a GIF whose colour table holds just
    `colours` (2 or 4 of them), with no transparency."""
    bits = max(1, (len(colours) - 1).bit_length())
    assert len(colours) == 1 << bits
    w, h = idx.size
    data = lzw(idx.tobytes(), max(2, bits))
    gif = bytearray(b'GIF87a')
    gif += w.to_bytes(2, 'little') + h.to_bytes(2, 'little')
    gif += bytes((0x80 | (bits - 1) << 4 | (bits - 1), 0, 0))
    gif += bytes(c for rgb in colours for c in rgb)
    gif += b',' + bytes(4) + w.to_bytes(2, 'little') + h.to_bytes(2, 'little')
    gif += bytes((0, max(2, bits)))
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        gif += bytes((len(chunk),)) + chunk
    gif += b'\0;'
    with open(path, 'wb') as f:
        f.write(gif)


def make_tile(ch, scale):
    """The tile for letter `ch`: an index picture and its colours."""
    w, h = TILE_SIZES[ch]
    size = (w * scale, h * scale)
    rng = random.Random(1000 + ord(ch))
    shaded = ch in SHADED_TILES
    idx = Image.new('L', size, I_WHITE)
    box = (scale, scale, size[0] - scale, size[1] - scale)
    mask, lines = draw_letter(ch, size, box, 8.4 * scale, scale, rng,
                              rng.uniform(-1.5, 1.5))
    paint(idx, mask, lines, scale, shaded)
    return idx, PALETTE if shaded else PALETTE[:2]


BANNER_TITLE = 'TAMVORY'
BANNER_TITLE_WIDTHS = (58, 62, 68, 60, 56, 56, 60)
BANNER_BYLINE = 'BY QUINBEL'
BANNER_BYLINE_WIDTHS = (21, 21, 9, 23, 21, 16, 22, 21, 20, 18)


def banner_layout():
    """(letter, left, top, width, height, tilt, big) for each banner letter,
    in 1x pixels; the name on the left, the byline at the right end."""
    rng = random.Random(7)
    out, x = [], 12
    for ch, w in zip(BANNER_TITLE, BANNER_TITLE_WIDTHS):
        out.append((ch, x, 3 + rng.uniform(-1.5, 1.5), w, 56,
                    rng.uniform(-4, 4), True))
        x += w + 1
    x = 688 - 10 - sum(BANNER_BYLINE_WIDTHS)
    for ch, w in zip(BANNER_BYLINE, BANNER_BYLINE_WIDTHS):
        out.append((ch, x, 31 + rng.uniform(-1, 1), w, 27,
                    rng.uniform(-5, 5), False))
        x += w
    return out


def make_banner(scale):
    size = (688 * scale, 63 * scale)
    idx = Image.new('L', size, I_WHITE)
    for n, (ch, x, y, w, h, tilt, big) in enumerate(banner_layout()):
        if ch == ' ':
            continue
        rng = random.Random(2000 + n * 31 + ord(ch))
        box = (x * scale, y * scale, (x + w) * scale, (y + h) * scale)
        stroke = (11.5 if big else 6.2) * scale
        mask, lines = draw_letter(ch, size, box, stroke, scale, rng, tilt,
                                  BANNER_LETTERS)
        paint(idx, mask, lines, scale, True, big)
    return idx


CREAM = (0xFB, 0xF0, 0xD8)
CREAM_GRAIN = (0xEC, 0xD8, 0xAE)


def wobbly_rect(x0, y0, x1, y1, rad, rng, amp):
    """Outline of a rounded rectangle with a slightly hand-drawn edge."""
    rad_wave = wave(rng, amp, .5, 1.5)
    pts = []
    corners = ((x1 - rad, y1 - rad, 0), (x0 + rad, y1 - rad, 90),
               (x0 + rad, y0 + rad, 180), (x1 - rad, y0 + rad, 270))
    for k, (cx, cy, a0) in enumerate(corners):
        for j in range(10):
            a = math.radians(a0 + j * 10)
            rr = rad + rad_wave(k + j / 10)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def make_icon(scale):
    """A wooden letter tile with a T on it; drawn large, then scaled down."""
    k = 4 * scale                      # working pixels per icon pixel
    n = 48 * k
    rng = random.Random(48)
    pic = Image.new('RGBA', (n, n), (0, 0, 0, 0))
    pen = ImageDraw.Draw(pic)

    def px(pts):
        return [(x * k, y * k) for x, y in pts]

    pen.polygon(px(wobbly_rect(2, 5, 46, 47, 7, rng, .4)), fill=DARK)
    pen.polygon(px(wobbly_rect(3.4, 6, 44.6, 45.6, 5.6, rng, .3)), fill=MID)
    pen.polygon(px(wobbly_rect(2, 2, 46, 43, 7, rng, .4)), fill=DARK)
    face = Image.new('L', (n, n), 0)
    ImageDraw.Draw(face).polygon(px(wobbly_rect(3.6, 3.6, 44.4, 41.2, 5.6,
                                                 rng, .3)), fill=255)
    pic.paste(CREAM + (255,), mask=face)
    streaks = Image.new('L', (n, n), 0)
    sp = ImageDraw.Draw(streaks)
    for y in (9, 15, 24, 33, 38):
        wy = wave(rng, 1.2, .05, .15)
        x = rng.uniform(3, 9)
        while x < 44:
            length = rng.uniform(8, 20)
            sp.line([(t * k, (y + wy(t)) * k) for t in
                     [x + i * .5 for i in range(int(length * 2))]],
                    fill=255, width=k)
            x += length + rng.uniform(3, 8)
    pic.paste(CREAM_GRAIN + (255,), mask=ImageChops.darker(streaks, face))

    idx = Image.new('L', (n, n), I_WHITE)
    mask, lines = draw_letter('T', (n, n), (9 * k, 7 * k, 39 * k, 38 * k),
                              10 * k, k, rng, -3)
    paint(idx, mask, lines, k, True, True)
    for i, colour in ((I_WHITE, WHITE), (I_MID, MID), (I_DARK, DARK),
                      (I_LIGHT, LIGHT)):
        sel = ImageChops.darker(idx.point(lambda v: 255 if v == i else 0), mask)
        pic.paste(colour + (255,), mask=sel)
    return pic.resize((48 * scale, 48 * scale), Image.LANCZOS)


def main():
    os.makedirs(os.path.join(OUT, 'letters'), exist_ok=True)
    for scale, suffix in ((1, ''), (2, '@2x')):
        for ch in sorted(TILE_SIZES):
            idx, colours = make_tile(ch, scale)
            save_gif(idx, colours,
                     os.path.join(OUT, 'letters', ch + suffix + '.gif'))
        save_gif(make_banner(scale), PALETTE,
                 os.path.join(OUT, 'banner' + suffix + '.gif'))
        make_icon(scale).save(os.path.join(OUT, 'icon' + suffix + '.png'))


if __name__ == '__main__':
    main()

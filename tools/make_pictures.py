#!/usr/bin/env python3
"""Draw Tamvory's pictures: the letter tiles, the banner and the window icon.

Run from the repository root:

    python3 tools/make_pictures.py

Needs only Python 3 and Pillow. Every letter is a few strokes on a unit grid
(the table LETTERS below). A stroke is swept with a round brush whose path and
width wobble a little, which gives the body of a chunky cartoon letter; the
body gets a brown outline (heavier on the lower right) and a few broken, wavy
grain lines that follow the strokes, so the letters look cut from wood. The
wobble comes from random generators with fixed seeds, so every run writes the
same bytes, and the @2x pictures are the same drawings at twice the size.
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
    return (w, [(x, y)])


# Centre lines of the strokes; (0, 0) is the top left and (1, 1) the bottom
# right of the area the brush centre may reach.
LETTERS = {
    'A': [p((0, 1), (.5, 0), (1, 1)), p((.2, .66), (.8, .66))],
    'B': [p((0, 0), (0, 1)),
          p((0, 0), (.5, 0), arc(.5, .245, .4, .245, -90, 90), (0, .49)),
          p((0, .49), (.55, .49), arc(.55, .745, .45, .255, -90, 90), (0, 1))],
    'C': [p(arc(.5, .5, .5, .5, -38, -322))],
    'D': [p((0, 0), (0, 1)),
          p((0, 0), (.35, 0), arc(.35, .5, .65, .5, -90, 90), (0, 1))],
    'E': [p((1, 0), (0, 0), (0, 1), (1, 1)), p((0, .5), (.8, .5))],
    'F': [p((1, 0), (0, 0), (0, 1)), p((0, .47), (.8, .47))],
    'G': [p(arc(.5, .5, .5, .5, -38, -355), (1, .55), (.55, .55))],
    'H': [p((0, 0), (0, 1)), p((1, 0), (1, 1)), p((0, .5), (1, .5))],
    'I': [p((.5, .36), (.5, 1)), dot(.5, .06, 1.3)],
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
    ' ': [],
}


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


def shift(m, dx, dy):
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


def draw_letter(ch, size, box, stroke, unit, rng, tilt=0.0):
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
    for w, pts in LETTERS[ch]:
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
        for (x, y), s in zip(path, dist):
            rr = (r * w + wr(s / stroke)) * SS
            body.ellipse([x * SS - rr, y * SS - rr, x * SS + rr, y * SS + rr],
                         fill=255)
        grain_lines.extend(grain(path, dist, stroke, r * w, unit, rng))

    mask = big.resize(size, Image.BOX).point(lambda v: 255 if v >= 128 else 0)
    lines = Image.new('L', size, 0)
    pen = ImageDraw.Draw(lines)
    for line in grain_lines:
        pen.line(line, fill=255, width=max(1, int(round(unit))))
    return mask, lines


def grain(path, dist, stroke, r, unit, rng):
    """Broken wavy lines along a stroke, drifting about its middle."""
    count = 1 if stroke < 10 * unit else 2  # room for a second line?
    total = dist[-1] / stroke
    lines = []
    for k in range(count):
        base = 0.0 if count == 1 else (-.38, .38)[k]
        drift = wave(rng, .3, .15, .5)
        s = rng.uniform(-.5, .8)
        while s < total:
            length = rng.uniform(1.6, 4.5)
            a, b = max(s, 0), min(s + length, total)
            seg = []
            for i, ((x, y), d) in enumerate(zip(path, dist)):
                if a * stroke <= d <= b * stroke:
                    j0, j1 = max(i - 3, 0), min(i + 3, len(path) - 1)
                    tx, ty = path[j1][0] - path[j0][0], path[j1][1] - path[j0][1]
                    tl = math.hypot(tx, ty) or 1
                    o = r * (base + drift(d / stroke))
                    seg.append((x - ty / tl * o, y + tx / tl * o))
            if len(seg) > 1:
                lines.append(seg)
            s += length + rng.uniform(.5, 1.3)
    return lines


def paint(idx, mask, lines, unit, shaded):
    """Colour one letter into the index picture `idx`."""
    thin, thick = unit, 2 * unit
    inside = erode(mask, thin, thick)
    outline = ImageChops.subtract(mask, inside)
    room = erode(inside, unit, unit)
    lines = ImageChops.darker(lines, room)
    idx.paste(I_LIGHT if shaded else I_WHITE, mask=inside)
    idx.paste(I_MID, mask=lines)
    idx.paste(I_DARK if shaded else I_MID, mask=outline)


def save_gif(idx, colours, path):
    pic = Image.frombytes('P', idx.size, idx.tobytes())
    pic.putpalette([c for rgb in colours for c in rgb])
    pic.save(path, optimize=False)


def make_tile(ch, scale):
    w, h = TILE_SIZES[ch]
    size = (w * scale, h * scale)
    rng = random.Random(1000 + ord(ch))
    shaded = ch in SHADED_TILES
    idx = Image.new('L', size, I_WHITE)
    mask, lines = draw_letter(ch, size, (scale, scale, size[0] - scale,
                                         size[1] - scale),
                              8.4 * scale, scale, rng, rng.uniform(-2, 2))
    paint(idx, mask, lines, scale, shaded)
    return idx, PALETTE if shaded else PALETTE[:2]


def main():
    os.makedirs(os.path.join(OUT, 'letters'), exist_ok=True)
    for ch in sorted(TILE_SIZES):
        for scale, suffix in ((1, ''), (2, '@2x')):
            idx, colours = make_tile(ch, scale)
            save_gif(idx, colours, os.path.join(OUT, 'letters', ch + suffix + '.gif'))


if __name__ == '__main__':
    main()

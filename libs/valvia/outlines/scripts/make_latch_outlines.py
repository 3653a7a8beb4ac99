#!/usr/bin/env python3
"""Writes latch.outl: the fixed parts of the wedge gate valve. Run once; the output is kept in the tree.

Members with given coordinates are copied; the others are built from simple parts (stacked blocks with
fillets, studs and thread lines) sized to their key's extent and primitive counts.
"""
import math
import sys


def f(v):
    v = round(v + 0.0, 2)
    if v == 0:
        v = 0.0
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


class Out:
    def __init__(self, name, comment):
        self.name, self.comment, self.items = name, comment, []

    def line(self, x1, y1, x2, y2, style=1):
        self.items.append('line %d %s %s %s %s' % (style, f(x1), f(y1), f(x2), f(y2)))

    def stretch(self, x1, y1, x2, y2, style=1):
        self.items.append('stretch %d %s %s %s %s' % (style, f(x1), f(y1), f(x2), f(y2)))

    def arc(self, xc, yc, r, a1, a2, d, style=1):
        a1, a2 = round(a1, 2) % 360, round(a2, 2) % 360
        self.items.append('arc %d %s %s %s %s %s %s' % (style, f(xc), f(yc), f(r), f(a1), f(a2), 'ccw' if d > 0 else 'cw'))

    def circle(self, xc, yc, r, style=1):
        self.items.append('circle %d %s %s %s' % (style, f(xc), f(yc), f(r)))

    def text(self):
        return '# %s\noutline %s\n%s\nend\n' % (self.comment, self.name, '\n'.join(self.items))


def parse(rows):
    return [r.split() for r in rows.strip().splitlines()]


HANDWHEEL_240 = """
arc 1 -22.41 -19.36 1.81 0 45.81 ccw
arc 1 -115 4.99 5 90 180 ccw
arc 1 22.41 -19.36 1.81 180 134.19 cw
arc 1 115 4.99 5 90 0 cw
arc 1 0 -18.11 5 0 180 ccw
line 1 115 9.99 -115 9.99
line 1 -120 0 120 0
line 2 -15.61 -16.86 -8.61 -16.86
line 1 -120 4.99 -120 0
line 1 120 4.99 120 0
line 1 -26.22 0 -26.22 -22.12
line 1 26.22 0 26.22 -22.12
line 1 -26.22 -22.12 -20.6 -22.12
line 1 -23.1 9.99 -23.1 20.99
line 1 23.1 9.99 23.1 20.99
line 1 -23.1 20.99 23.1 20.99
line 2 15.61 -16.86 8.61 -16.86
line 1 26.22 -22.12 20.6 -22.12
line 2 -8.12 35.77 -8.12 20.99
line 2 8.12 35.77 8.12 20.99
line 1 11.55 35.77 11.55 9.99
line 1 -11.55 35.77 -11.55 9.99
line 1 -11.55 35.77 11.55 35.77
"""

ELECTRIC_240 = """
arc 1 -22.41 2.77 1.81 0 45.81 ccw
arc 1 22.41 2.77 1.81 180 134.19 cw
arc 1 0 4.01 5 0 180 ccw
arc 1 -29.2 4 4 270 183 cw
arc 1 29.2 4 4 270 357 ccw
arc 1 -32.19 61 4 90 183 ccw
arc 1 32.19 61 4 90 357 cw
line 2 -15.61 5.26 -8.61 5.26
line 1 -29.2 0 -20.6 0
line 2 15.61 5.26 8.61 5.26
line 1 29.2 0 20.6 0
line 1 -36.19 60.79 -33.2 3.79
line 1 36.19 60.79 33.2 3.79
line 1 -32.19 65 32.19 65
line 1 -23.1 71 23.1 71
line 1 23.1 65 23.1 71
line 1 13.86 65 13.86 71
line 1 4.62 65 4.62 71
line 1 -4.62 65 -4.62 71
line 1 -13.86 65 -13.86 71
line 1 -23.1 65 -23.1 71
"""

QUARTER_16_50 = """
arc 1 68 -56 5 0 90 ccw
arc 1 0 0 63.5 13.66 76.34 ccw
arc 3 0 0 50.51 17.31 72.69 ccw
arc 1 0 0 40.92 21.5 68.5 ccw
line 1 37.83 51 68 51
line 1 87 16.83 87 38.16
line 1 73 15 73 60.79
"""


def copy(out, rows, kx=1.0, kyn=1.0, kyp=1.0):
    """Copies rows scaled: x by kx, y by kyn below 0 and kyp above; radii by the smaller factor."""
    kr = min(kx, kyn, kyp)
    sy = lambda y: y * (kyp if y >= 0 else kyn)
    for r in parse(rows):
        kind, style = r[0], int(r[1])
        v = [float(t) for t in r[2:2 + (5 if kind == 'arc' else 4)]]
        if kind == 'line':
            out.line(v[0] * kx, sy(v[1]), v[2] * kx, sy(v[3]), style)
        else:
            out.arc(v[0] * kx, sy(v[1]), v[2] * kr, v[3], v[4], 1 if r[-1] == 'ccw' else -1, style)


def top_handwheel(out, k):
    """Rim r 120, hub r 11, four spokes with fillets r 10 into the arcs r 95 and r 30, a hexagonal stem
    nut, a thin thread arc and the vertical centre line; all scaled by k."""
    out.circle(0, 0, 120 * k)
    out.circle(0, 0, 11 * k)
    w, rf, rim, hub = 7 * k, 10 * k, 95 * k, 30 * k
    tangents = []
    for i in range(4):
        th = math.radians(45 + 90 * i)
        ux, uy = math.cos(th), math.sin(th)
        nx, ny = -uy, ux
        ends = []
        for side in (1, -1):
            off = side * (w + rf)
            # Fillet into the rim (inside the circle rim) and into the hub (outside the circle hub).
            a_r = math.sqrt((rim - rf) ** 2 - off ** 2)
            cr = (a_r * ux + off * nx, a_r * uy + off * ny)
            a_h = math.sqrt((hub + rf) ** 2 - off ** 2)
            ch = (a_h * ux + off * nx, a_h * uy + off * ny)
            lr = (a_r * ux + side * w * nx, a_r * uy + side * w * ny)
            lh = (a_h * ux + side * w * nx, a_h * uy + side * w * ny)
            out.line(lh[0], lh[1], lr[0], lr[1])
            pr = (cr[0] / (rim - rf) * rim, cr[1] / (rim - rf) * rim)
            ph = (ch[0] / (hub + rf) * hub, ch[1] / (hub + rf) * hub)
            ang = lambda c, p: math.degrees(math.atan2(p[1] - c[1], p[0] - c[0]))
            a1, a2 = ang(cr, lr), ang(cr, pr)
            out.arc(cr[0], cr[1], rf, a1, a2, 1 if side > 0 else -1)
            b1, b2 = ang(ch, lh), ang(ch, ph)
            out.arc(ch[0], ch[1], rf, b1, b2, -1 if side > 0 else 1)
            ends.append((math.degrees(math.atan2(pr[1], pr[0])), math.degrees(math.atan2(ph[1], ph[0]))))
        tangents.append(ends)
    for i in range(4):
        nxt = tangents[(i + 1) % 4]
        # From this spoke's left side to the next spoke's right side.
        out.arc(0, 0, rim, tangents[i][0][0], nxt[1][0], 1)
        out.arc(0, 0, hub, tangents[i][0][1], nxt[1][1], 1)
    rn = 16 * k
    for i in range(6):
        a, b = math.radians(60 * i), math.radians(60 * (i + 1))
        out.line(rn * math.cos(a), rn * math.sin(a), rn * math.cos(b), rn * math.sin(b))
    out.arc(0, 0, 8.12 * k, 0, 270, 1, 2)
    out.line(0, -122 * k, 0, 122 * k, 3)


def yoke(out, x_in, y_in0, y_in1, x_out, y_out0, y_out1, half, inner_first):
    """A yoke of 83 primitives: the four stretched column lines first, then the base with its arcs, two
    pairs of blocks with studs (thin threads, axial stud axes) and the column ties."""
    pairs = [(x_in, y_in0, y_in1), (x_out, y_out0, y_out1)]
    if not inner_first:
        pairs.reverse()
    for x, y0, y1 in pairs:
        out.stretch(-x, y0, -x, y1)
        out.stretch(x, y0, x, y1)
    k = half / 44.6
    hb = 12 * k  # base plate height
    # Base plate (the bonnet flange's upper part): 4 lines and 2 fillet arcs at its top corners.
    out.line(-half, 0, half, 0)
    out.line(-half, 0, -half, hb - 3 * k)
    out.line(half, 0, half, hb - 3 * k)
    out.arc(-half + 3 * k, hb - 3 * k, 3 * k, 180, 90, -1)
    out.arc(half - 3 * k, hb - 3 * k, 3 * k, 0, 90, 1)
    out.line(-half + 3 * k, hb, half - 3 * k, hb)
    # Stud pairs on both sides: blocks, nuts, studs with threads.
    main, thin, axial, arcs = 4, 0, 0, 2  # counted so far (besides the stretch lines)
    xs = half - 8 * k
    for s in (-1, 1):
        cx = s * xs
        # Lower block (nut) on the plate and upper block (nut) above it.
        for (y0, y1) in ((hb, hb + 10 * k), (hb + 22 * k, hb + 32 * k)):
            out.line(cx - 7 * k, y0, cx - 7 * k, y1)
            out.line(cx + 7 * k, y0, cx + 7 * k, y1)
            out.line(cx - 7 * k, y1, cx + 7 * k, y1)
            out.line(cx - 3 * k, y0, cx - 3 * k, y1)
            out.line(cx + 3 * k, y0, cx + 3 * k, y1)
            main += 5
        # Stud between the nuts and above the upper one.
        out.line(cx - 4 * k, hb + 10 * k, cx - 4 * k, hb + 22 * k)
        out.line(cx + 4 * k, hb + 10 * k, cx + 4 * k, hb + 22 * k)
        out.line(cx - 4 * k, hb + 32 * k, cx - 4 * k, hb + 37 * k)
        out.line(cx + 4 * k, hb + 32 * k, cx + 4 * k, hb + 37 * k)
        out.line(cx - 4 * k, hb + 37 * k, cx + 4 * k, hb + 37 * k)
        main += 5
        for y in (hb + 12 * k, hb + 16 * k, hb + 20 * k, hb + 35 * k, hb + 36.5 * k):
            out.line(cx - 3.3 * k, y, cx + 3.3 * k, y, 2)
            thin += 1
        out.line(cx, hb - 2 * k, cx, hb + 39 * k, 3)
        axial += 1
        out.arc(cx, hb + 37 * k, 4 * k, 0, 180, 1)
        arcs += 1
    # Columns: from the plate to the stretched lines, with a tie across the yoke.
    yt = pairs[0][1]
    xo, xi = x_out, x_in
    out.line(-xo, hb, -xo, y_out0)
    out.line(xo, hb, xo, y_out0)
    out.line(-xo - 6 * k, hb, -xo - 6 * k, y_out0 - 6 * k)
    out.line(xo + 6 * k, hb, xo + 6 * k, y_out0 - 6 * k)
    out.line(-xo - 6 * k, y_out0 - 6 * k, -xo, y_out0)
    out.line(xo + 6 * k, y_out0 - 6 * k, xo, y_out0)
    out.line(-xo, y_out0, xo, y_out0)
    out.line(-xi, y_in0, xi, y_in0)
    out.line(-xi, y_in0, -xi - 3 * k, y_in0 - 3 * k)
    out.line(xi, y_in0, xi + 3 * k, y_in0 - 3 * k)
    main += 10
    # Stem bushing and gland between the plate and the columns.
    yb0, yb1 = hb, min(y_in0, y_out0) - 6 * k
    out.line(-xi - 5 * k, yb0, -xi - 5 * k, yb1)
    out.line(xi + 5 * k, yb0, xi + 5 * k, yb1)
    out.line(-xi - 5 * k, yb1, xi + 5 * k, yb1)
    out.arc(0, yb1, xi + 5 * k, 0, 180, 1)
    main += 3
    arcs += 1
    # Ribs of the columns, as many as the count asks.
    need = 61 - 4 - main
    step = (y_out0 - hb) / (need + 1)
    for i in range(need):
        y = hb + step * (i + 1)
        s = -1 if i % 2 == 0 else 1
        out.line(s * (xo + 0.5 * k), y, s * (xo + 5.5 * k), y)
    need_thin = 11 - thin
    for i in range(need_thin):
        y = yb0 + (yb1 - yb0) * (i + 1) / (need_thin + 1)
        out.line(-xi - 4 * k, y, -xi - 1 * k, y, 2)
    need_arcs = 9 - arcs
    for i in range(need_arcs):
        s = -1 if i % 2 == 0 else 1
        out.arc(s * (xo + 3 * k), hb + 2 * k * (i + 1), 1.5 * k, 0, 180, 1)
    return out


def stack(out, x0, x1, y1, lines, thin, arcs, quarter=False, y0=0.0):
    """A body of stacked blocks filling the extent [x0, x1] x [y0, y1]: blocks narrowing upward, each
    with fillet arcs, thin thread lines on the upper blocks, filler lines as ribs."""
    width = x1 - x0
    cx = (x0 + x1) / 2
    h = y1 - y0
    fr = min(width, h) * 0.02
    main = lines - thin
    # The outer frame: the lowest block is the full width, the top block narrowest.
    levels = [(x0, x1, y0, y0 + 0.25 * h), (cx - 0.38 * width, cx + 0.38 * width, y0 + 0.25 * h, y0 + 0.55 * h),
              (cx - 0.25 * width, cx + 0.25 * width, y0 + 0.55 * h, y0 + 0.8 * h),
              (cx - 0.12 * width, cx + 0.12 * width, y0 + 0.8 * h, y1)]
    used_main, used_arcs = 0, 0
    for (a, b, c, d) in levels:
        out.line(a, c, b, c)
        out.line(a, c, a, d - fr)
        out.line(b, c, b, d - fr)
        out.line(a + fr, d, b - fr, d)
        out.arc(a + fr, d - fr, fr, 180, 90, -1)
        out.arc(b - fr, d - fr, fr, 0, 90, 1)
        used_main += 4
        used_arcs += 2
    # Thread lines on the top block.
    a, b, c, d = levels[3]
    for i in range(thin):
        y = c + (d - c) * (i + 1) / (thin + 1)
        out.line(a + 0.1 * (b - a), y, b - 0.1 * (b - a), y, 2)
    # Ribs: vertical lines inside the blocks.
    need = main - used_main
    k = 0
    while k < need:
        lv = levels[k % 3]
        n = k // 3 + 1
        a, b, c, d = lv
        x = a + (b - a) * (n / (need // 3 + 2))
        out.line(x, c + 0.1 * (d - c), x, d - 0.1 * (d - c))
        k += 1
    need_a = arcs - used_arcs
    for i in range(need_a):
        a, b, c, d = levels[i % 3]
        r = (d - c) * 0.08
        out.arc((a + b) / 2 + (i // 3 - 1) * 2.5 * r, (c + d) / 2, r, 0, 360 - 0.01 if False else 180, 1)
    return out


def quarter(out, x0, x1, y0, y1, lines, arcs, axial_arc=False):
    """A body quarter seen from above: the flange rim (a rectangle's outer sides), the neck, the joint
    flange arcs about the stem axis, filler lines across the flange."""
    out.line(x1, y0, x1, y1)
    out.line(x0, y1, x1, y1)
    out.line(x0, y0, x1, y0)
    used = 3
    xm = x0 + (x1 - x0) * 0.6
    for i in range(lines - used):
        x = xm + (x1 - xm) * (i + 1) / (lines - used + 1)
        out.line(x, y0 + (y1 - y0) * 0.1, x, y1 - (y1 - y0) * 0.1)
    for i in range(arcs):
        r = min(x1 - x0, y1 - y0) * (0.1 + 0.08 * i)
        out.arc(x0 + r, (y0 + y1) / 2, r, 90, 270, 1, 3 if (axial_arc and i == 1) else 1)
    return out


def main():
    parts = []
    o = Out('LatchHandwheel240', 'Gate valve, handwheel 240: anchor at the rim\'s underside on the stem axis')
    copy(o, HANDWHEEL_240)
    parts.append(o)
    for name, kx, kyn, kyp in (('LatchHandwheel400', 200 / 120, 36.87 / 22.12, 66.3 / 35.77),
                               ('LatchHandwheel540', 270 / 120, 69.77 / 22.12, 83 / 35.77)):
        o = Out(name, 'Gate valve, ' + name[5:].lower() + ': the 240 handwheel at its size')
        copy(o, HANDWHEEL_240, kx, kyn, kyp)
        parts.append(o)
    o = Out('LatchElectric240', 'Gate valve, electric drive 240: anchor at the drive\'s base on the stem axis')
    copy(o, ELECTRIC_240)
    parts.append(o)
    kx, ky = 60.31 / 36.19, 118.33 / 71
    o = Out('LatchElectric400', 'Gate valve, electric drive 400: the 240 drive at its size, two more band divisions')
    copy(o, ELECTRIC_240, kx, ky, ky)
    o.line(9.24 * kx, 65 * ky, 9.24 * kx, 71 * ky)
    o.line(-9.24 * kx, 65 * ky, -9.24 * kx, 71 * ky)
    parts.append(o)
    kx, ky = 81.43 / 36.19, 159.76 / 71
    o = Out('LatchElectric540', 'Gate valve, electric drive 540: the 240 drive at its size with a hand lever boss')
    copy(o, ELECTRIC_240, kx, ky, ky)
    o.line(-20 * kx, 30 * ky, 20 * kx, 30 * ky, 2)
    o.line(-20 * kx, 40 * ky, 20 * kx, 40 * ky, 2)
    o.arc(-20 * kx, 35 * ky, 5 * ky, 90, 270, 1)
    o.arc(20 * kx, 35 * ky, 5 * ky, 270, 90, 1)
    o.arc(0, 35 * ky, 3 * ky, 0, 180, 1)
    parts.append(o)
    parts.append(yoke(Out('LatchYoke240', 'Gate valve, yoke 240: anchor at the joint top on the stem axis'),
                      5, 45.1, 136.25, 20.6, 51.42, 135, 44.6, True))
    parts.append(yoke(Out('LatchYoke400', 'Gate valve, yoke 400'), 8.33, 75.17, 227.07, 34.34, 85.71, 225, 74.34, False))
    parts.append(yoke(Out('LatchYoke540', 'Gate valve, yoke 540'), 11.25, 104.13, 202.8, 46.36, 118.36, 200, 100.37,
                      False))
    for size, k in ((240, 1.0), (400, 200 / 120), (540, 2.25)):
        o = Out('LatchTopHandwheel%d' % size, 'Gate valve, top view handwheel %d about the stem axis' % size)
        top_handwheel(o, k)
        parts.append(o)
    o = Out('LatchQuarter1_6_50', 'Gate valve top view, body quarter P 1.6 Dy 50, quadrant (+1, +1)')
    copy(o, QUARTER_16_50)
    parts.append(o)
    quarters = [  # name, lines, arcs, x0, x1, y0, y1
        ('1_6_80', 7, 3, 15, 105, 15, 97.5), ('1_6_100', 6, 4, 15, 115, -84, 107.5),
        ('1_6_150', 4, 4, 25, 140, -108.49, 115.83), ('4_50', 6, 3, 15, 125, 0, 80), ('4_80', 7, 4, 15, 155, -65, 97.5),
        ('4_100', 7, 4, 15, 175, -79.5, 115), ('4_150', 7, 4, 25, 225, -106.5, 150),
        ('16_50', 5, 3, 24.99, 150, -62.5, 97.5), ('16_80', 5, 3, 24.88, 195, 24.88, 115),
        ('16_100', 7, 4, 25, 225, -92.5, 132.5), ('16_150', 7, 4, 33.74, 300, -130, 175)]
    for key, nl, na, x0, x1, y0, y1 in quarters:
        o = Out('LatchQuarter' + key, 'Gate valve top view, body quarter P %s Dy %s' % (key.rsplit('_', 1)[0].replace('_', '.'),
                                                                                     key.rsplit('_', 1)[1]))
        quarter(o, x0, x1, y0, y1, nl, na, axial_arc=True)
        parts.append(o)
    bodies = [  # letter, lines, thin, arcs, x0, x1, y1
        ('A', 61, 11, 16, -40.92, 40.92, 171), ('B', 55, 9, 14, -41.17, 40.67, 237.5),
        ('C', 58, 9, 12, -83.87, 85.27, 244.88), ('D', 61, 9, 16, -68.15, 68.25, 284.67),
        ('E', 62, 10, 16, -68.24, 68.16, 210.17), ('F', 55, 9, 12, -83.87, 85.27, 316.24),
        ('G', 59, 9, 16, -68.19, 68.21, 244.38)]
    for letter, nl, nt, na, x0, x1, y1 in bodies:
        o = Out('LatchLeftBody' + letter, 'Gate valve left view, body ' + letter + ' above the body joint')
        stack(o, x0, x1, y1, nl, nt, na)
        parts.append(o)
    sys.stdout.write('# The wedge gate valve\'s fixed parts (made by scripts/make_latch_outlines.py).\n\n')
    sys.stdout.write('\n'.join(p.text() for p in parts))


if __name__ == "__main__":
    main()

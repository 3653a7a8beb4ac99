#!/usr/bin/env python3
"""Writes cock_line0.outl: the ball valve's fixed front views of product line 0. Run once; the output is
kept in the tree. Frame: origin at the centre of the left end face, x along the pipe axis, y toward
the drive."""
from decimal import Decimal, ROUND_HALF_UP
import os


def f(v):
    d = Decimal(repr(float(v))).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    s = format(d.normalize(), 'f')
    return '0' if s in ('-0', '-0.00') else s


class Out:
    def __init__(self, name, comment):
        self.name, self.comment, self.items = name, comment, []

    def line(self, x1, y1, x2, y2, style=1):
        self.items.append('line %d %s %s %s %s' % (style, f(x1), f(y1), f(x2), f(y2)))

    def arc(self, xc, yc, r, a1, a2, d, style=1):
        self.items.append('arc %d %s %s %s %s %s %s' % (style, f(xc), f(yc), f(r), f(a1), f(a2),
                                                        'ccw' if d > 0 else 'cw'))

    def circle(self, xc, yc, r, style=1):
        self.items.append('circle %d %s %s %s' % (style, f(xc), f(yc), f(r)))

    def ellipse(self, xc, yc, a, b, rot, style=1):
        self.items.append('ellipse %d %s %s %s %s %s' % (style, f(xc), f(yc), f(a), f(b), f(rot)))

    def earc(self, xc, yc, a, b, rot, a1, a2, style=1):
        self.items.append('earc %d %s %s %s %s %s %s %s ccw' % (style, f(xc), f(yc), f(a), f(b), f(rot), f(a1), f(a2)))

    def rect(self, x, y, side, style=1):
        self.items.append('rect %d %s %s 0 %s %s' % (style, f(x), f(y), f(side), f(side)))

    def polygon(self, n, xc, yc, r, style=1):
        self.items.append('polygon %d %d %s %s 0 %s 1' % (style, n, f(xc), f(yc), f(r)))

    def contour(self, points, style=1):
        self.items.append('contour %d' % style)
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            self.line(x1, y1, x2, y2, style)
        self.items.append('endcontour')

    def detail(self, name):
        self.items.append('detail ' + name)

    def text(self):
        return '# %s\noutline %s\n%s\nend\n' % (self.comment, self.name, '\n'.join(self.items))


# --- line 0, manual drive: Dy 50 part by part; each point tagged with the group that moves it for the
# larger sizes ('b' body, 'h' housing, 'd' drive) or with a name of its own values.

SIZES0 = {  # L, s, B, t
    50: (100, 1, 54.5, 1),
    80: (120, 1.2, 70, 1.2),
    100: (145, 1.45, 84, 1.45),
    150: (160, 1.6, 111, 1.28),
    200: (212, 2.12, 135, 1.696),
}

OWN0 = {  # pipe axis x, stem axis y top/bottom, arm ends (left upper, left lower, right upper, right lower),
    # arm axes (left from, left to, right from, right to)
    50: dict(pipe=(-5, 105), stem=(110.5, -68.5),
             arm=((-98.26, 149.5), (-101.74, 142.15), (198.26, 149.5), (201.74, 142.15)),
             axis=((37.15, 80.1), (-101.39, 146.52), (62.99, 80.15), (203, 147.33))),
    80: dict(pipe=(-10, 130), stem=(135.4, -86.8),
             arm=((-88, 165), (-92.03, 156.17), (208.01, 165), (212.02, 156.17)),
             axis=((44.57, 98.92), (-91.75, 161.42), (75.58, 98.98), (213.69, 162.4))),
    100: dict(pipe=(-7.5, 152.5), stem=(163.02, -99.33),
              arm=((-201.47, 176), (-203.71, 164.57), (346.47, 176), (348.71, 164.57)),
              axis=((-203.69, 170.67), (54.21, 119.94), (348.69, 170.67), (90.79, 119.94))),
    150: dict(pipe=(-10, 170), stem=(198.2, -109.6),
              arm=((-193.87, 204), (-196.1, 193.74), (353.87, 204), (356.1, 193.74)),
              axis=((-200.12, 199.99), (61.85, 142.89), (360.12, 199.99), (98.15, 142.89))),
    200: dict(pipe=(-14, 226), stem=(250.54, -164.68),
              arm=((-106.57, 252), (-111.15, 239.06), (318.57, 252), (323.15, 239.06)),
              axis=((83.98, 175.96), (-117.03, 248.32), (128.02, 175.96), (329.03, 248.32))),
}


def manual0_parts():
    """The Dy 50 outline as named parts: lists of (kind, data) in drawing order."""
    L = lambda x1, y1, x2, y2, g1, g2=None, st=1: ('line', (x1, y1, g1), (x2, y2, g2 or g1), st)
    A = lambda xc, yc, r, a1, a2, d, g: ('arc', (xc, yc, g), r, a1, a2, d)
    parts = {}
    parts['ends_body'] = [
        L(0, -50, 0, 50, 'b'), L(0, 50, 3, 53, 'b'), L(3, 53, 15, 53, 'b'), L(15, 53, 15, -53, 'b'),
        L(15, -53, 3, -53, 'b'), L(3, -53, 0, -50, 'b'), L(3, 53, 3, -53, 'b'),
        L(16.5, 54.5, 16.5, -54.5, 'b'), L(16.5, -54.5, 44, -54.5, 'b'), L(83.5, -54.5, 83.5, 54.5, 'b'),
        L(83.5, 54.5, 62, 54.5, 'b', 'h'),
        L(85, 53, 97, 53, 'b'), L(97, 53, 100, 50, 'b'), L(100, 50, 100, -50, 'b'), L(100, -50, 97, -53, 'b'),
        L(97, -53, 85, -53, 'b'), L(97, 53, 97, -53, 'b'),
        L(15, -50, 16.5, -50, 'b'), L(83.5, -50, 85, -50, 'b'), L(85, 50, 83.5, 50, 'b'), L(15, 50, 16.5, 50, 'b'),
        L(85, 53, 85, -53, 'b'),
        L(42.5, -57.5, 57.5, -57.5, 'b'), L(57.5, -57.5, 57.5, -63.5, 'b'), L(57.5, -63.5, 42.5, -63.5, 'b'),
        L(42.5, -63.5, 42.5, -57.5, 'b'), L(44, -54.5, 44, -57.5, 'b'), L(56, -54.5, 56, -57.5, 'b'),
        L(45.5, -57.5, 45.5, -63.5, 'b'), L(54.5, -57.5, 54.5, -63.5, 'b'),
        A(50, -65.75, 12.75, 118.07, 61.93, -1, 'b'),
        L(56, -54.5, 83.5, -54.5, 'b'),
        ('pipe',),
        A(50, 77, 25.5, 241.93, 298.07, 1, 'h'),
        L(38, 54.5, 39.5, 56, 'h'), L(39.5, 56, 60.5, 56, 'h'), L(60.5, 56, 62, 54.5, 'h'), L(38, 54.5, 36.5, 54.5, 'h'),
        L(30.5, 66.5, 53, 66.5, 'h'), L(53, 65, 39.5, 65, 'h'), L(39.5, 65, 38, 66.5, 'h'), L(39.5, 65, 39.5, 56, 'h'),
        L(60.5, 57.5, 60.5, 56, 'h'), L(30.5, 72.5, 30.5, 54.5, 'd', 'h'), L(30.5, 65, 36.5, 65, 'h'),
        L(36.5, 65, 36.5, 54.5, 'h'), L(33.5, 66.5, 33.5, 51.5, 'h', st=3),
        A(33.5, 56.75, 3.75, 216.87, 323.13, 1, 'h'),
        L(30.5, 54.5, 16.5, 54.5, 'h', 'b'), L(53, 66.5, 53, 57.5, 'h'), L(53, 57.5, 68, 57.5, 'h'),
        L(68, 57.5, 69.5, 63.5, 'h'), L(69.5, 63.5, 69.5, 72.5, 'h', 'd'), L(69.5, 72.5, 30.5, 72.5, 'd'),
        L(53, 63.5, 69.5, 63.5, 'h'), L(36.5, 57.5, 39.5, 57.5, 'h'),
        L(30.5, 72.5, 32.83, 77.63, 'd'), L(38, 89, 62, 89, 'd'), L(62, 89, 63.8, 85.03, 'd'),
    ]
    parts['left_arm'] = [L(36.2, 85.03, 0, 0, 'd', 'armLU'), L(0, 0, 0, 0, 'armLU', 'armLL'),
                         L(0, 0, 32.83, 77.63, 'armLL', 'd')]
    parts['right_arm'] = [L(63.8, 85.03, 0, 0, 'd', 'armRU'), L(0, 0, 0, 0, 'armRU', 'armRL'),
                          L(0, 0, 67.17, 77.63, 'armRL', 'd')]
    parts['gland'] = [
        L(38, 89, 38, 90.5, 'd'), L(38, 90.5, 35, 93.5, 'd'), L(35, 93.5, 35, 95, 'd'), L(35, 95, 65, 95, 'd'),
        L(62, 90.5, 65, 93.5, 'd'), L(62, 89, 62, 90.5, 'd'), L(65, 93.5, 65, 95, 'd'), L(35, 93.5, 65, 93.5, 'd'),
        L(38, 95, 38, 98, 'd'), L(38, 98, 62, 98, 'd'), L(62, 98, 62, 95, 'd'),
        L(41, 98, 41, 105.5, 'd'), L(59, 98, 59, 105.5, 'd'), L(41, 105.5, 59, 105.5, 'd'),
        L(44, 105.5, 44, 108.5, 'd'), L(44, 108.5, 56, 108.5, 'd'), L(56, 108.5, 56, 105.5, 'd'),
        L(45.5, 98, 45.5, 105.5, 'd'), L(54.5, 98, 54.5, 105.5, 'd'),
        L(38, 90.5, 62, 90.5, 'd'),
        L(45, 108.5, 45, 105.5, 'd', st=2), L(55, 108.5, 55, 105.5, 'd', st=2),
    ]
    parts['stem_axis'] = [('stem',)]
    parts['right_axis'] = [L(0, 0, 0, 0, 'axRF', 'axRT', st=3)]
    parts['left_axis'] = [L(0, 0, 0, 0, 'axLF', 'axLT', st=3)]
    parts['hub_arcs'] = [A(29.62, 83.55, 6.74, 12.67, 298.44, -1, 'd'), A(70.38, 83.55, 6.74, 167.33, 241.56, 1, 'd')]
    parts['hub_sides'] = [L(36.2, 85.03, 38, 89, 'd'), L(67.17, 77.63, 69.5, 72.5, 'd')]
    return parts


def map0(dy, x, y, g):
    Lf, s, B, t = SIZES0[dy]
    own = OWN0[dy]
    named = {'armLU': own['arm'][0], 'armLL': own['arm'][1], 'armRU': own['arm'][2], 'armRL': own['arm'][3],
             'axLF': own['axis'][0], 'axLT': own['axis'][1], 'axRF': own['axis'][2], 'axRT': own['axis'][3]}
    if g in named:
        return named[g]
    if dy == 50:
        return x, y
    if g == 'b':
        if y == 0:
            return s * x, 0
        return s * x, (1 if y > 0 else -1) * (B + s * (abs(y) - 54.5))
    if g == 'h':
        return Lf / 2 + t * (x - 50), B + t * (y - 54.5)
    return Lf / 2 + t * (x - 50), B + t * (y - 56)


def scale0(dy, g):
    Lf, s, B, t = SIZES0[dy]
    return s if g == 'b' else t


def manual0(dy):
    parts = manual0_parts()
    Lf = SIZES0[dy][0]
    own = OWN0[dy]
    o = Out('CockOutline0_Dy%d_Manual' % dy, 'Line 0, manual drive, Dy %d: lever on the stem housing' % dy)

    def emit(items):
        for it in items:
            if it[0] == 'pipe':
                o.line(own['pipe'][0], 0, own['pipe'][1], 0, 3)
            elif it[0] == 'stem':
                o.line(Lf / 2, own['stem'][0], Lf / 2, own['stem'][1], 3)
            elif it[0] == 'line':
                (x1, y1, g1), (x2, y2, g2), st = it[1], it[2], it[3]
                a, b = map0(dy, x1, y1, g1), map0(dy, x2, y2, g2)
                o.line(a[0], a[1], b[0], b[1], st)
            else:
                (xc, yc, g), r, a1, a2, d = it[1], it[2], it[3], it[4], it[5]
                c = map0(dy, xc, yc, g)
                o.arc(c[0], c[1], r * scale0(dy, g), a1, a2, d)

    if dy in (50, 80):
        order = ['ends_body', 'left_arm', 'right_arm', 'gland', 'stem_axis', 'right_axis', 'left_axis', 'hub_arcs',
                 'hub_sides']
    elif dy == 200:
        order = ['ends_body', 'right_arm', 'gland', 'stem_axis', 'right_axis', 'hub_arcs', 'hub_sides', 'left_arm',
                 'left_axis']
    else:
        order = ['ends_body', 'left_arm', 'gland', 'stem_axis', 'hub_arcs', 'hub_sides', 'right_arm', 'right_axis',
                 'left_axis']
    for name in order:
        emit(parts[name])
    return o


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = ['# The ball valve\'s fixed front views of product line 0 (made by scripts/make_cock_outlines.py).\n']
    for dy in (50, 80, 100, 150, 200):
        out.append(manual0(dy).text())
    with open(os.path.join(here, '..', 'cock_line0.outl'), 'w') as fh:
        fh.write('\n'.join(out))


if __name__ == '__main__':
    main()

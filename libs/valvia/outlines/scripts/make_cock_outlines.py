#!/usr/bin/env python3
"""Writes cock_line0.outl and cock_line2.outl: the ball valve's fixed front views of product lines 0
and 2. Run once; the output is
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


# --- line 2, manual drive: the three-piece valve of Dy 50, 80 and 100.

SPIGOT2 = [((0, -24.5), (0, 24.5)), ((0, 24.5), (6, 30)), ((6, 30), (9, 30)), ((9, 30), (15, 36)),
           ((15, 36), (19.5, 36)), ((19.5, 36), (19.5, -36)), ((19.5, 30), (24, 30)), ((24, 36), (28.5, 36)),
           ((28.5, 36), (28.5, -36)), ((28.5, -36), (24, -36)), ((24, -36), (24, 36)), ((24, -30), (19.5, -30)),
           ((19.5, -36), (15, -36)), ((15, -36), (9, -30)), ((9, -30), (6, -30)), ((6, -30), (0, -24.5))]
BOLTS2 = (0, 21, -21, -54, 54)
FLANGE_EDGE2 = ((45, 30), (12, 9), (-9, -12), (-30, -45), (-63, -66))
MARKS2 = ((85, 16.5), (94, 16.5), (85, -16.5), (94, -16.5))


class Line2Manual:
    """The Dy 50 three-piece valve's parts, placed for a size: spigot points through `sp` (left end
    face at x = 0; the right spigot is mirrored about the stem axis), body points through `bd`."""

    def __init__(self, dy):
        self.dy = dy
        if dy == 100:
            k, self.L = 1.6625, 280

            def sy(y):
                return 0 if y == 0 else (1 if y > 0 else -1) * (abs(y) * k + 5.125)
            self.sp = lambda x, y: (k * x, sy(y))
            self.bd = lambda x, y: (140 + k * (x - 100), k * y)
            self.k = k
        else:
            self.L, self.k = 200, 1
            grow = 16 if dy == 80 else 0
            self.sp = lambda x, y: (x, y if y == 0 else y + (grow if y > 0 else -grow))
            self.bd = lambda x, y: (x, y)

    def spigot_left(self, o):
        for (a, b) in SPIGOT2:
            p, q = self.sp(*a), self.sp(*b)
            o.line(p[0], p[1], q[0], q[1])

    def spigot_right(self, o):
        for (a, b) in SPIGOT2:
            p, q = self.sp(*a), self.sp(*b)
            o.line(self.L - p[0], p[1], self.L - q[0], q[1])

    def steps(self, o):
        for x, h in ((6, 30), (9, 30), (15, 36)):
            p, q = self.sp(x, h), self.sp(x, -h)
            o.line(p[0], p[1], q[0], q[1])
        for x, h in ((6, 30), (9, 30), (15, 36)):
            p, q = self.sp(x, h), self.sp(x, -h)
            o.line(self.L - p[0], p[1], self.L - q[0], q[1])

    def bline(self, o, x1, y1, x2, y2, style=1):
        p, q = self.bd(x1, y1), self.bd(x2, y2)
        o.line(p[0], p[1], q[0], q[1], style)

    def left_bolting(self, o, top_nut_edge=False):
        for c in BOLTS2:
            self.bline(o, 76, c - 9, 76, c + 9)
            if c != 54 or top_nut_edge:
                self.bline(o, 76, c + 9, 82, c + 9)
            self.bline(o, 76, c - 9, 82, c - 9)
            self.bline(o, 73, c - 4.5, 73, c + 4.5)
            if c != 54:
                self.bline(o, 73, c + 4.5, 82, c + 4.5)
            self.bline(o, 73, c - 4.5, 82, c - 4.5)
        for y1, y2 in FLANGE_EDGE2:
            self.bline(o, 79, y1, 79, y2)
        for c in BOLTS2:
            self.bline(o, 71.5, c, 83.5, c, 3)

    def right_bolting(self, o):
        self.bline(o, 124, -9, 124, 9)
        self.bline(o, 118, 9, 124, 9)
        self.bline(o, 118, -9, 124, -9)
        self.bline(o, 127, -4.5, 127, 4.5)
        self.bline(o, 124, 4.5, 127, 4.5)
        self.bline(o, 124, -4.5, 127, -4.5)
        self.bline(o, 116.5, 0, 128.5, 0, 3)
        self.bline(o, 121, -9, 121, -66)

    def name_plate(self, o):
        self.bline(o, 82, 21, 97, 21)
        self.bline(o, 97, 21, 97, -21)
        self.bline(o, 97, -21, 82, -21)
        for x, y in MARKS2:
            self.bline(o, x - 3, y, x + 3, y, 3)
            self.bline(o, x, y - 3, x, y + 3, 3)


def line2_manual(dy, p8):
    v = Line2Manual(dy)
    if dy == 100:
        name = 'CockOutline2_Dy100_P8_Manual' if p8 else 'CockOutline2_Dy100_Manual'
    else:
        name = 'CockOutline2_Dy%d_P8_Manual' % dy
    o = Out(name, 'Line 2, manual drive, Dy %d%s: three-piece valve with a lever' %
            (dy, (' at P 8' if p8 else ' at any other P') if dy == 100 else ''))
    col = v.sp(28.5, 36)
    if dy != 100:
        v.spigot_left(o)
        o.line(col[0], col[1], 74.79, 63.5)
        o.line(col[0], -col[1], 79, -66)
        o.line(79, -66, 82, -66)
        v.spigot_right(o)
        o.line(200 - col[0], col[1], 125.21, 63.5)
        o.line(200 - col[0], -col[1], 121, -66)
        o.line(121, -66, 118, -66)
        o.line(121, 63.5, 121, 9)
        o.line(82, 63.5, 82, -80)
        o.line(82, -80, 118, -80)
        o.line(118, -80, 118, 63.5)
        o.line(100, 63.5, 100, -80)
        v.steps(o)
        v.left_bolting(o)
        v.right_bolting(o)
        v.name_plate(o)
        o.line(-4.5, 0, 204.5, 0, 3)
        o.line(76, 63, 82, 63)
        o.line(73, 58.5, 82, 58.5)
        for a, b in (((61, 63.5), (142, 63.5)), ((142, 63.5), (142, 79.5)), ((142, 79.5), (61, 79.5)),
                     ((61, 79.5), (61, 63.5))):
            o.line(a[0], a[1], b[0], b[1])
        o.line(70, 79.5, 70, 105)
        o.line(70, 105, 600, 105)
        o.line(600, 105, 600, 92.5)
        o.line(600, 92.5, 70, 92.5)
        o.line(130, 79.5, 130, 92.5)
        o.line(91, 105, 91, 114)
        o.line(91, 114, 109, 114)
        o.line(109, 114, 109, 105)
        o.line(91, 108, 109, 108)
        o.line(94, 108, 94, 114)
        o.line(106, 108, 106, 114)
        o.line(100, -87, 100, 119.5, 3)
        return o
    # Dy 100: the Dy 50 parts enlarged about the end faces and the valve centre, with its own top.
    top = 109.73
    fl = v.bd(79, -66)
    v.spigot_left(o)
    o.line(col[0], -col[1], fl[0], fl[1])
    v.bline(o, 79, -66, 82, -66)
    o.line(105.09, 105.57, 105.09, 104.74)
    v.spigot_right(o)
    o.line(280 - col[0], -col[1], 280 - fl[0], fl[1])
    v.bline(o, 121, -66, 118, -66)
    o.line(174.91, top, 174.91, v.bd(121, 9)[1])
    x82, x118 = v.bd(82, 0)[0], v.bd(118, 0)[0]
    o.line(x82, top, x82, -133)
    o.line(x82, -133, x118, -133)
    o.line(x118, -133, x118, top)
    o.line(140, 105.57, 140, -133)
    v.steps(o)
    v.left_bolting(o, top_nut_edge=True)
    v.right_bolting(o)
    v.name_plate(o)
    o.line(140, -140.48, 140, 244, 3)
    o.line(-7.48, 0, 287.48, 0, 3)
    o.line(col[0], col[1], 105.09, top)
    o.line(105.09, 104.74, 105.09, top)
    o.line(280 - col[0], col[1] - 0.01, 174.91, top)
    a, b = v.bd(73, 58.5), v.bd(82, 58.5)
    o.line(a[0], a[1], b[0], b[1])
    for p, q in (((62, top), (218, top)), ((218, top), (218, 145.73)), ((218, 145.73), (62, 145.73)),
                 ((62, 145.73), (62, top))):
        o.line(p[0], p[1], q[0], q[1])
    end = 1220 if p8 else 1260
    o.line(80, 145.73, 80, 217)
    o.line(80, 217, end, 217)
    o.line(end, 217, end, 193)
    o.line(end, 193, 80, 193)
    o.line(200, 145.73, 200, 193)
    o.line(122, 217, 122, 235)
    o.line(122, 235, 158, 235)
    o.line(158, 235, 158, 217)
    o.line(122, 223, 158, 223)
    o.line(131, 223, 131, 235)
    o.line(149, 223, 149, 235)
    return o


# --- line 2, pneumatic drive: the three-piece body under a pneumatic actuator.

ACT2 = {  # the actuator's sizes: Dy 50 and 80 share one, Dy 100 has its own
    50: dict(cap=12, cy=(71, 249), rods=(86, 234), rod=6, axis=160, top=246,
             boss=((4.5, 30), (9, 24), (4.5, 18)), nut=(9, 21), reach=13.5, rodAxis=18, actAxis=24,
             plateY=(58.5, 80), shaft=(82, 118), stem=(-84.5, 314), pipe=(-4.5, 204.5)),
    100: dict(cap=19.96, cy=(118.04, 341.96), rods=(142.98, 317.02), rod=9.975, axis=230, top=336.97,
              boss=((7.48, 49.88), (14.96, 39.9), (7.48, 29.92)), nut=(14.96, 34.91), reach=22.44, rodAxis=29.92,
              actAxis=39.9, plateY=(97.26, 133), shaft=(110.08, 169.93), stem=(-140.48, 427), pipe=(-7.48, 287.48)),
}


def line2_pneumatic(dy, p8):
    name = 'CockOutline2_Dy%d%s_Pneumatic' % (dy, '_P8' if p8 else '')
    o = Out(name, 'Line 2, pneumatic drive, Dy %d at %s: three-piece valve under the actuator' %
            (dy, 'P 8' if p8 else 'any other P'))
    if dy == 150:
        o.comment = 'Line 2, pneumatic drive, Dy 150 at P 8: nothing is drawn'
        return o
    v = Line2Manual(dy)
    a = ACT2[100 if dy == 100 else 50]
    c = 140 if dy == 100 else 100
    h = {(50, True): 115, (80, True): 115, (50, False): 270, (80, False): 130, (100, True): 125.12,
         (100, False): 167.62}[(dy, p8)]
    if dy == 100:
        pad = (54.78, 225.22) if p8 else (12.28, 267.72)
        plate = (54.77, 225.22) if p8 else (12.27, 267.72)
        padTop, shaftTop = 356.92, 417
    else:
        pad = plate = (9, 191)
        padTop = 258 if p8 else (270 if dy == 50 else 295)
        shaftTop = 308 if p8 else (310 if dy == 50 else 345)
    stem = a['stem'] if (dy != 80 or p8) else (a['stem'][0], shaftTop + 6)
    L = v.L
    col = v.sp(28.5, 36)
    bl = v.bline
    # Runs 1 to 9: the body.
    edge = (66.37, 58.5) if dy != 100 else (84.1, 97.26)
    blockTop = v.bd(0, 63.5)[1]
    v.spigot_left(o)
    o.line(col[0], col[1], edge[0], edge[1])
    low = v.bd(79, -66)
    o.line(col[0], -col[1], low[0], low[1])
    bl(o, 79, -66, 82, -66)
    if dy == 100:
        o.line(105.09, 105.57, 105.09, 104.74)
    else:
        o.line(79, 63.5, 79, 63)
    v.spigot_right(o)
    o.line(L - col[0], col[1], L - edge[0], edge[1])
    o.line(L - col[0], -col[1], L - low[0], low[1])
    bl(o, 121, -66, 118, -66)
    bl(o, 121, 63.5, 121, 9)
    bl(o, 82, 63.5, 82, -80)
    bl(o, 82, -80, 118, -80)
    bl(o, 118, -80, 118, 63.5)
    bl(o, 100, 63.5, 100, -80)
    v.steps(o)
    v.left_bolting(o, top_nut_edge=True)
    v.right_bolting(o)
    v.name_plate(o)
    # Runs 10 to 14: the actuator, laid out from the housing's half-length h.
    T, (cy0, cy1) = a['cap'], a['cy']
    inner = (c - h, c + h)
    outer = (c - h - T, c + h + T)
    for x0, x1 in ((outer[0], inner[0]), (inner[1], outer[1])):
        o.line(x0, cy0, x1, cy0)
        o.line(x1, cy0, x1, cy1)
        o.line(x1, cy1, x0, cy1)
        o.line(x0, cy1, x0, cy0)
    r1, r2 = a['rods']
    rod = a['rod']
    o.line(inner[0], r2 - rod, inner[1], r2 - rod)
    o.line(inner[0], r2 + rod, inner[1], r2 + rod)
    o.line(outer[0] - a['rodAxis'], r2, outer[1] + a['rodAxis'], r2, 3)
    o.line(outer[0] - a['actAxis'], a['axis'], outer[1] + a['actAxis'], a['axis'], 3)
    o.line(inner[0], r1 - rod, inner[1], r1 - rod)
    o.line(inner[0], r1 + rod, inner[1], r1 + rod)
    o.line(outer[0] - a['rodAxis'], r1, outer[1] + a['rodAxis'], r1, 3)
    o.line(inner[0], a['top'], inner[1], a['top'])
    for side in (-1, 1):
        x = outer[0] if side < 0 else outer[1]
        for length, height in a['boss']:
            xo = x + side * length
            o.line(x, a['axis'] + height / 2, xo, a['axis'] + height / 2)
            o.line(xo, a['axis'] + height / 2, xo, a['axis'] - height / 2)
            o.line(xo, a['axis'] - height / 2, x, a['axis'] - height / 2)
            x = xo
    nl, nh = a['nut']
    for side in (-1, 1):
        x = outer[0] if side < 0 else outer[1]
        for ry in (r1, r2):
            xn, xr = x + side * nl, x + side * a['reach']
            o.line(x, ry + nh / 2, xn, ry + nh / 2)
            o.line(xn, ry + nh / 2, xn, ry - nh / 2)
            o.line(xn, ry - nh / 2, x, ry - nh / 2)
            o.line(xn, ry + rod, xr, ry + rod)
            o.line(xr, ry + rod, xr, ry - rod)
            o.line(xr, ry - rod, xn, ry - rod)
    o.line(pad[0], a['top'], pad[0], padTop)
    o.line(pad[0], padTop, pad[1], padTop)
    o.line(pad[1], padTop, pad[1], a['top'])
    sx0, sx1 = a['shaft']
    o.line(sx0, a['top'], sx0, shaftTop)
    o.line(sx0, shaftTop, sx1, shaftTop)
    o.line(sx1, shaftTop, sx1, a['top'])
    # Run 15: the U-shaped bracket, scaled with the body.
    k = v.k

    def P(x, y):
        return v.bd(x, y)
    p1, p2 = P(64, 80), P(64, 70)
    o.line(p1[0], p1[1], p2[0], p2[1])
    q = P(70.5, 70)
    o.arc(q[0], q[1], 6.5 * k, 180, 270, 1)
    p1, p2 = P(70.5, 63.5), P(129.5, 63.5)
    o.line(p1[0], p1[1], p2[0], p2[1])
    q = P(129.5, 70)
    o.arc(q[0], q[1], 6.5 * k, 0, 270, -1)
    p1, p2 = P(136, 70), P(136, 80)
    o.line(p1[0], p1[1], p2[0], p2[1])
    p1, p2 = P(68.5, 80), P(68.5, 70)
    o.line(p1[0], p1[1], p2[0], p2[1])
    q = P(70.5, 70)
    o.arc(q[0], q[1], 2 * k, 180, 270, 1)
    p1, p2 = P(70.5, 68), P(129.5, 68)
    o.line(p1[0], p1[1], p2[0], p2[1])
    q = P(129.5, 70)
    o.arc(q[0], q[1], 2 * k, 0, 270, -1)
    p1, p2 = P(131.5, 70), P(131.5, 80)
    o.line(p1[0], p1[1], p2[0], p2[1])
    # Run 16: the mounting plate, its lower edge broken where the block passes.
    y0, y1 = a['plateY']
    b0, b1 = P(82, 0)[0], P(121, 0)[0]
    o.line(plate[0], y1, plate[0], y0)
    o.line(plate[0], y0, b0, y0)
    o.line(b1, y0, plate[1], y0)
    o.line(plate[1], y0, plate[1], y1)
    # Run 17: the bracket bolt.
    for (x1, y1_, x2, y2) in ((79.14, 68, 79.14, 74), (79.14, 74, 97.14, 74), (97.14, 74, 97.14, 68),
                              (83.64, 74, 83.64, 77), (83.64, 77, 92.64, 77), (92.64, 77, 92.64, 74)):
        bl(o, x1, y1_, x2, y2)
    bl(o, 88.14, 66.5, 88.14, 78.5, 3)
    # Run 18: the axes.
    o.line(c, stem[0], c, stem[1], 3)
    o.line(a['pipe'][0], 0, a['pipe'][1], 0, 3)
    return o


# --- line 0, pneumatic drive: the valve on a lantern with a pneumatic actuator on top. The valve part
# of Dy 50 with each point's group ('v' valve, 'w' window, 'p' plate, 'a' on the pipe axis, 'd' the
# division line); the larger sizes follow by steps, rounded to hundredths after each.

def r2(v):
    return float(Decimal(repr(float(v))).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP))


STEPS0P = {  # step into the size: x factor, valve y factor and push, window y factor and add, plate y factor
    # and add, division line
    80: (1.2, 1.2, 14.8, 1.2, 2.8, 1.2, -12, lambda y: 139),
    100: (1.2, 1.2, 0, 1.2, 0, 1.2, 0, lambda y: y * 1.2),
    150: (1.1, 1.1, 18.6, 1.1, 0, 1.1, 0, lambda y: y * 1.1),
}
ORDER0P = (50, 80, 100, 150)


def step0p(dy, x, y, g):
    kx, kv, pv, kw, aw, kp, ap, div = STEPS0P[dy]
    x = r2(kx * x)
    if g == 'v':
        y = 0 if y == 0 else (1 if y > 0 else -1) * (abs(y) * kv + pv)
    elif g == 'w':
        y = y * kw + aw
    elif g == 'p':
        y = y * kp + ap
    elif g == 'd':
        y = div(y)
    return x, r2(y)


def place0p(dy, x, y, g):
    for size in ORDER0P[1:ORDER0P.index(dy) + 1]:
        x, y = step0p(size, x, y, g)
    return x, y


def radius0p(dy, r):
    for size in ORDER0P[1:ORDER0P.index(dy) + 1]:
        r = r2(r * STEPS0P[size][0])
    return r


def valve0p(dy):
    """Items 1 to 20 of the valve part: ('l', x1, y1, g1, x2, y2, g2, style), ('a', xc, yc, g, r, a1, a2, d),
    ('detail', side), ('heads',) and ('axes', side) markers."""
    items = []

    def L(x1, y1, x2, y2, g1='v', g2=None, st=1):
        items.append(('l', x1, y1, g1, x2, y2, g2 or g1, st))
    L(0, -41.5, 0, 41.5); L(0, 41.5, 3, 44.5); L(3, 44.5, 15, 44.5); L(15, 135, 15, -44.5, 'p', 'v')
    L(15, -44.5, 3, -44.5); L(3, -44.5, 0, -41.5); L(3, 44.5, 3, -44.5)
    L(16.5, 46, 16.5, -46); L(83.5, -46, 83.5, 46); L(16.5, -46, 44, -46); L(83.5, 46, 62, 46)
    L(85, 44.5, 97, 44.5); L(97, 44.5, 100, 41.5); L(100, 41.5, 100, -41.5); L(100, -41.5, 97, -44.5)
    L(97, -44.5, 85, -44.5); L(97, 44.5, 97, -44.5)
    L(15, -41.5, 16.5, -41.5); L(83.5, -41.5, 85, -41.5); L(85, 41.5, 83.5, 41.5); L(15, 41.5, 16.5, 41.5)
    L(85, -44.5, 85, 145, 'v', 'p')
    L(42.5, -49, 57.5, -49); L(57.5, -49, 57.5, -55); L(57.5, -55, 42.5, -55); L(42.5, -55, 42.5, -49)
    L(45.5, -49, 45.5, -55); L(54.5, -49, 54.5, -55); L(44, -46, 44, -49); L(56, -46, 56, -49)
    items.append(('a', 50, -57.25, 'v', 12.75, 118.07, 61.93, -1))
    L(56, -46, 83.5, -46)
    items.append(('pipe',))
    items.append(('a', 50, 68.5, 'v', 25.5, 241.93, 298.07, 1))
    L(38, 46, 39.5, 47.5); L(60.5, 47.5, 62, 46); L(39.5, 47.5, 60.5, 47.5); L(39.5, 47.5, 39.5, 56.5)
    L(60.5, 49, 60.5, 56.5); L(37, 56.5, 63, 56.5); L(60.5, 49, 60.5, 47.5); L(38, 46, 16.5, 46)
    L(10, 44.5, 10, 67); L(10, 67, 15, 67); L(20, 48.5, 20, 135, 'v', 'p'); L(15, 48.5, 20, 48.5)
    L(80, 48.5, 80, 145, 'v', 'p'); L(80, 48.5, 85, 48.5); L(90, 44.5, 90, 67); L(85, 67, 90, 67)
    L(37, 56.5, 37, 59); L(63, 56.5, 63, 59)
    L(22.5, 59, 77.5, 59); L(77.5, 59, 77.5, 132.5, 'v', 'p'); L(77.5, 132.5, 22.5, 132.5, 'p')
    L(22.5, 132.5, 22.5, 59, 'p', 'v')
    for a, b in (((26.25, 87.5), (73.75, 87.5)), ((73.75, 87.5), (73.75, 110)), ((73.75, 110), (26.25, 110)),
                 ((26.25, 110), (26.25, 87.5))):
        L(a[0], a[1], b[0], b[1], 'w')
    for a, b in (((36.25, 87.5), (36.25, 88.75)), ((63.75, 87.5), (63.75, 88.75)), ((36.25, 88.75), (63.75, 88.75)),
                 ((33.75, 90), (33.75, 92.5)), ((66.25, 90), (66.25, 92.5)),
                 ((33.75, 90), (36.25, 88.75)), ((66.25, 90), (63.75, 88.75)),
                 ((33.75, 92.5), (36.25, 95)), ((66.25, 92.5), (63.75, 95)),
                 ((33.75, 90), (66.25, 90)), ((33.75, 92.5), (66.25, 92.5)), ((36.25, 95), (63.75, 95)),
                 ((36.25, 96.25), (63.75, 96.25)),
                 ((36.25, 95), (36.25, 103.75)), ((63.75, 95), (63.75, 103.75)), ((36.25, 103.75), (63.75, 103.75)),
                 ((45, 103.75), (45, 106.25)), ((45, 106.25), (55, 106.25)), ((55, 106.25), (55, 103.75))):
        L(a[0], a[1], b[0], b[1], 'w')
    L(42.5, 97.5, 42.5, 102.5, 'w', st=3); L(57.5, 97.5, 57.5, 102.5, 'w', st=3)
    L(40, 100, 45, 100, 'w', st=3); L(55, 100, 60, 100, 'w', st=3)
    items.append(('detail', 'PinLeft')); items.append(('detail', 'PinRight'))
    L(22.5, 120, 77.5, 120, 'd')
    items.append(('bolt', 'left')); items.append(('bolt', 'right'))
    for a, b in (((1.25, 145), (100, 145)), ((100, 145), (100, 151.25)), ((100, 151.25), (1.25, 151.25)),
                 ((1.25, 151.25), (1.25, 145))):
        L(a[0], a[1], b[0], b[1], 'p')
    for a, b in (((8.75, 135), (26.25, 135)), ((26.25, 135), (26.25, 142.5)), ((26.25, 142.5), (8.75, 142.5)),
                 ((8.75, 142.5), (8.75, 135)), ((12.5, 135), (12.5, 142.5)), ((22.5, 135), (22.5, 142.5)),
                 ((10, 142.5), (10, 145)), ((25, 142.5), (25, 145)),
                 ((73.75, 135), (80, 135)), ((85, 135), (91.25, 135)), ((91.25, 135), (91.25, 142.5)),
                 ((91.25, 142.5), (85, 142.5)), ((80, 142.5), (73.75, 142.5)), ((73.75, 142.5), (73.75, 135)),
                 ((77.5, 135), (77.5, 142.5)), ((87.5, 135), (87.5, 142.5)), ((75, 142.5), (75, 145)),
                 ((90, 142.5), (90, 145)),
                 ((38.75, 132.5), (38.75, 135)), ((61.25, 132.5), (61.25, 135)), ((36.25, 135), (38.75, 135)),
                 ((61.25, 135), (63.75, 135)), ((36.25, 135), (36.25, 145)), ((63.75, 135), (63.75, 145))):
        L(a[0], a[1], b[0], b[1], 'p')
    return items


PIPE0P = {50: (-4.29, 102.21), 80: (-5.15, 122.65), 100: (-6.18, 147.18), 150: (-6.8, 161.9)}
AXIS0P = {50: (50, -59.75, 338.25), 80: (60, -83.5, 356.25), 100: (72.46, -101.96, 379), 150: (79.71, -130.26, 394.34)}
CAP0P = {50: 332, 80: 350, 100: 374, 150: 383}
MOVE0P = {80: (10, 18, 18, 18), 100: (12.46, 33.9, 33.9, 33.9), 150: (7.25, 20.34, 14.34, 9.34)}
PLATE0P = {50: 151.25, 80: 169.5, 100: 203.4, 150: 223.74}


def bolt_heads0p(dy, side):
    """The side bolt head of one side: Dy 50's own ten lines, or Dy 80's eight carried by the steps."""
    if dy == 50:
        rows = [((3.66, 50.85), (3.66, 63.15)), ((3.66, 63.15), (8.75, 63.15)), ((3.66, 50.85), (8.75, 50.85)),
                ((3.66, 53.25), (8.75, 53.25)), ((3.66, 60.75), (8.75, 60.75)), ((8.75, 50.85), (8.75, 52)),
                ((8.75, 52), (8.75, 62)), ((8.75, 62), (8.75, 63.15)), ((8.75, 62), (10, 62)), ((8.75, 52), (10, 52))]
        mirror = 100
    else:
        rows = [((4.39, 75.82), (4.39, 90.82)), ((4.39, 90.82), (10.39, 90.82)), ((4.39, 75.82), (10.39, 75.82)),
                ((10.39, 75.82), (10.39, 90.82)), ((10.39, 78.7), (4.5, 78.7)), ((10.39, 87.7), (4.5, 87.7)),
                ((10.39, 89.2), (12, 89.2)), ((10.39, 77.2), (12, 77.2))]
        mirror = 120
    out = []
    for a, b in rows:
        if side == 'right':
            a, b = (mirror - a[0], a[1]), (mirror - b[0], b[1])
        if dy not in (50, 80):
            a = place_from(80, dy, a)
            b = place_from(80, dy, b)
        out.append((a, b))
    return out


def place_from(start, dy, pt):
    x, y = pt
    for size in ORDER0P[ORDER0P.index(start) + 1:ORDER0P.index(dy) + 1]:
        x, y = step0p(size, x, y, 'v')
    return x, y


def actuator0p():
    """The actuator group of Dy 50: ('l', x1, y1, t1, x2, y2, t2, style) and ('a', xc, yc, t, r, a1, a2, d) with
    each point's layer ('L' lower, 'B' band, 'U' upper, 'P' standing on the plate, 'K' the cap's top)."""
    items = []

    def L(x1, y1, x2, y2, t1='U', t2=None, st=1):
        items.append(('l', x1, y1, t1, x2, y2, t2 or t1, st))

    def A(xc, yc, r, a1, a2, d, t='U'):
        items.append(('a', xc, yc, t, r, a1, a2, d))
    # Housing and column first.
    L(-83.75, 176.25, 7.5, 176.25, 'L'); L(27.5, 176.25, 81.25, 176.25, 'L')
    A(-83.75, 183.75, 7.5, 180, 270, 1, 'L'); A(81.25, 183.75, 7.5, 270, 0, 1, 'L')
    L(-91.25, 183.75, -91.25, 208.75, 'L', 'B'); L(88.75, 183.75, 88.75, 208.75, 'L', 'B')
    L(7.5, 151.25, 7.5, 213.75, 'P', 'B'); L(27.5, 151.25, 27.5, 213.75, 'P', 'B')
    L(-91.25, 230, -91.25, 253.75, 'B', 'U'); L(88.75, 230, 88.75, 253.75, 'B', 'U')
    L(7.5, 225, 7.5, 286.25, 'B', 'U'); L(27.5, 225, 27.5, 286.25, 'B', 'U')
    A(-83.75, 253.75, 7.5, 90, 180, 1); A(81.25, 253.75, 7.5, 0, 90, 1)
    L(-83.75, 261.25, 7.5, 261.25); L(27.5, 261.25, 68, 261.25); L(78, 261.25, 81.25, 261.25)
    L(93.75, 151.25, 93.75, 208.75, 'P', 'B')
    # Adapter block.
    L(27.5, 156.25, 76.25, 156.25, 'L'); L(76.25, 156.25, 76.25, 176.25, 'L')
    for x in (36.25, 63.75, 72.5):
        L(x, 151.25, x, 156.25, 'P', 'L')
    # Lower foot with its bar and hook.
    L(-86.25, 151.25, -86.25, 176.25, 'L'); L(-63.75, 166.25, -63.75, 176.25, 'L')
    L(-56.25, 151.25, -56.25, 166.25, 'L'); L(-63.75, 166.25, -56.25, 166.25, 'L')
    L(-56.25, 166.25, 7.5, 166.25, 'L'); L(27.5, 166.25, 41.25, 166.25, 'L')
    A(41.25, 163.75, 2.5, 90, 0, -1, 'L')
    # Flange band: recessed edges with their quarter arcs, the split lines, end blocks and lugs.
    stretches = ((-95, -75), (-65, -11.25), (-1.25, 28.75), (38.75, 77.5), (87.5, 97.5))
    for edge, centre, bend in ((213.75, 211.25, -1), (225, 227.5, 1)):
        for x0, x1 in stretches:
            L(x0, edge, x1, edge, 'B')
            if bend < 0:
                A(x0, centre, 2.5, 90, 180, 1, 'B'); A(x1, centre, 2.5, 90, 0, -1, 'B')
            else:
                A(x0, centre, 2.5, 270, 180, -1, 'B'); A(x1, centre, 2.5, 270, 0, 1, 'B')
    L(-102.5, 218.75, 103.75, 218.75, 'B'); L(-102.5, 220, 103.75, 220, 'B')
    L(-102.5, 208.75, -102.5, 230, 'B'); L(103.75, 208.75, 103.75, 230, 'B')
    for outer, inner in ((208.75, 211.25), (230, 227.5)):
        L(-102.5, outer, -97.5, outer, 'B'); L(-97.5, outer, -97.5, inner, 'B')
        L(80, inner, 80, outer, 'B'); L(80, outer, 103.75, outer, 'B')
        for x0, x1 in ((-72.5, -67.5), (-8.75, -3.75), (31.25, 36.25)):
            L(x0, inner, x1, inner, 'B')
    # Upper foot: the lower one mirrored about the band's split.
    L(-86.25, 286.25, -86.25, 261.25); L(-63.75, 271.25, -63.75, 261.25)
    L(-56.25, 286.25, -56.25, 271.25); L(-63.75, 271.25, -56.25, 271.25)
    L(-56.25, 271.25, 7.5, 271.25); L(27.5, 271.25, 41.25, 271.25)
    A(41.25, 273.75, 2.5, 270, 0, 1)
    # Angle bracket and the nut on it.
    L(2.5, 286.25, 30, 286.25); L(2.5, 286.25, 2.5, 288.75); L(2.5, 288.75, 8.75, 288.75)
    L(26.25, 288.75, 27.5, 288.75); L(27.5, 288.75, 27.5, 303.75); L(27.5, 303.75, 30, 303.75)
    L(8.75, 288.75, 8.75, 296.25); L(8.75, 296.25, 26.25, 296.25); L(26.25, 296.25, 26.25, 288.75)
    L(12.5, 288.75, 12.5, 296.25); L(22.5, 288.75, 22.5, 296.25); L(17.5, 283.75, 17.5, 298.75, st=3)
    # Top box with its screw marks.
    L(30, 273.75, 30, 313.75); L(30, 313.75, 142.5, 313.75); L(142.5, 313.75, 142.5, 276.25)
    L(45, 276.25, 142.5, 276.25); L(30, 273.75, 45, 273.75); L(45, 273.75, 120, 273.75); L(120, 273.75, 120, 276.25)
    L(32.5, 273.75, 32.5, 313.75); L(45, 273.75, 45, 313.75)
    for x in (55, 70, 85):
        L(x, 276.25, x, 313.75)
    for x, y in ((35.5, 310.75), (41.5, 310.75), (35.5, 277.75), (41.5, 277.75), (93, 310.75), (108.5, 310.75),
                 (121.75, 310.75), (136, 310.75), (93, 278.75), (108.5, 278.75), (121.75, 278.75), (136, 278.75)):
        L(x - 2, y, x + 2, y, st=3); L(x, y - 2, x, y + 2, st=3)
    # Cap on the stem axis.
    L(37.5, 313.75, 37.5, 332, 'U', 'K'); L(37.5, 332, 62.5, 332, 'K'); L(62.5, 332, 62.5, 313.75, 'K', 'U')
    L(43.5, 313.75, 43.5, 332, 'U', 'K'); L(56.5, 313.75, 56.5, 332, 'U', 'K')
    # The two fittings under the box.
    for cx, axisTop in ((73, 278.75), (105, 277.5)):
        L(cx - 7.5, 273.75, cx + 7.5, 273.75); L(cx - 7.5, 273.75, cx - 5, 276.25); L(cx + 7.5, 273.75, cx + 5, 276.25)
        L(cx - 11.25, 265, cx - 11.25, 273.75); L(cx + 11.25, 265, cx + 11.25, 273.75); L(cx - 11.25, 265, cx + 11.25, 265)
        L(cx - 6.25, 265, cx - 6.25, 273.75); L(cx + 6.25, 265, cx + 6.25, 273.75)
        L(cx - 5, 260, cx - 5, 265); L(cx + 5, 260, cx + 5, 265)
        L(cx - 7.5, 260, cx + 7.5, 260); L(cx - 7.5, 252.5, cx - 7.5, 260); L(cx + 7.5, 252.5, cx + 7.5, 260)
        L(cx - 11.25, 252.5, cx + 11.25, 252.5); L(cx - 11.25, 243.75, cx - 11.25, 252.5)
        L(cx + 11.25, 243.75, cx + 11.25, 252.5); L(cx - 11.25, 243.75, cx + 11.25, 243.75)
        L(cx - 6.25, 243.75, cx - 6.25, 252.5); L(cx + 6.25, 243.75, cx + 6.25, 252.5)
        L(cx - 5, 236.25, cx - 5, 243.75); L(cx + 5, 236.25, cx + 5, 243.75); L(cx - 5, 236.25, cx + 5, 236.25)
        L(cx, 233.75, cx, axisTop, st=3)
    # The right fitting's second, partial outline 3.75 further right.
    cx, d = 105, 3.75
    L(cx + 7.5, 273.75, cx + 7.5 + d, 273.75); L(cx + 7.5 + d, 273.75, cx + 5 + d, 276.25)
    L(cx + 11.25, 273.75, cx + 11.25 + d, 273.75); L(cx + 11.25 + d, 265, cx + 11.25 + d, 273.75)
    L(cx + 11.25, 265, cx + 11.25 + d, 265); L(cx + 6.25 + d, 265, cx + 6.25 + d, 273.75)
    L(cx + 5 + d, 260, cx + 5 + d, 265)
    L(cx + 7.5, 260, cx + 7.5 + d, 260); L(cx + 7.5 + d, 252.5, cx + 7.5 + d, 260)
    L(cx + 11.25, 252.5, cx + 11.25 + d, 252.5); L(cx + 11.25 + d, 243.75, cx + 11.25 + d, 252.5)
    L(cx + 11.25, 243.75, cx + 11.25 + d, 243.75)
    L(cx + 5 + d, 236.25, cx + 5 + d, 243.75); L(cx + 5, 236.25, cx + 5 + d, 236.25)
    items.append(('centre',))
    L(91.25, 230, 91.25, 276.25, 'B', 'U')
    return items


def move0p(dy, x, y, t):
    if t == 'P':
        dx = sum(MOVE0P[s][0] for s in ORDER0P[1:ORDER0P.index(dy) + 1])
        return r2(x + dx), PLATE0P[dy]
    if t == 'K':
        dx = sum(MOVE0P[s][0] for s in ORDER0P[1:ORDER0P.index(dy) + 1])
        return r2(x + dx), CAP0P[dy]
    k = {'L': 1, 'B': 2, 'U': 3}[t]
    for s in ORDER0P[1:ORDER0P.index(dy) + 1]:
        x, y = r2(x + MOVE0P[s][0]), r2(y + MOVE0P[s][k])
    return x, y


def pneumatic0(dy):
    o = Out('CockOutline0_Dy%d_Pneumatic' % dy, 'Line 0, pneumatic drive, Dy %d: lantern, plate and actuator' % dy)
    details = []
    for it in valve0p(dy):
        kind = it[0]
        if kind == 'l':
            _, x1, y1, g1, x2, y2, g2, st = it
            a, b = place0p(dy, x1, y1, g1), place0p(dy, x2, y2, g2)
            o.line(a[0], a[1], b[0], b[1], st)
        elif kind == 'a':
            _, xc, yc, g, r, a1, a2, d = it
            c = place0p(dy, xc, yc, g)
            o.arc(c[0], c[1], radius0p(dy, r), a1, a2, d)
        elif kind == 'pipe':
            o.line(PIPE0P[dy][0], 0, PIPE0P[dy][1], 0, 3)
        elif kind == 'detail':
            name = 'CockDetail0_Dy%d_%s' % (dy, it[1])
            o.detail(name)
            details.append((name, it[1]))
        elif kind == 'bolt':
            if dy != 50:
                for a, b in bolt_heads0p(dy, it[1]):
                    o.line(a[0], a[1], b[0], b[1])
            x0, x1 = (22.5, 0) if it[1] == 'left' else (77.5, 100)
            a, b = place0p(dy, x0, 57, 'v'), place0p(dy, x1, 57, 'v')
            o.line(a[0], a[1], b[0], b[1], 3)
    act = actuator0p()
    if dy in (100, 150):
        # These two sizes draw the upper line of the right support before the centre line.
        act = act[:-2] + [act[-1], act[-2]]
    for it in act:
        kind = it[0]
        if kind == 'centre':
            x, y0, y1 = AXIS0P[dy]
            o.line(x, y0, x, y1, 3)
        elif kind == 'l':
            _, x1, y1, t1, x2, y2, t2, st = it
            a, b = move0p(dy, x1, y1, t1), move0p(dy, x2, y2, t2)
            if dy == 80 and st == 1 and x1 == -86.25 and x2 == -86.25:
                # Dy 80's foot blocks end their outer sides on the housing's rounded corners.
                b = (b[0], 194.68 if y2 == 176.25 else 278.82)
            o.line(a[0], a[1], b[0], b[1], st)
        else:
            _, xc, yc, t, r, a1, a2, d = it
            c = move0p(dy, xc, yc, t)
            o.arc(c[0], c[1], r, a1, a2, d)
    if dy == 50:
        for side in ('left', 'right'):
            for a, b in bolt_heads0p(50, side):
                o.line(a[0], a[1], b[0], b[1])
    pins = []
    for name, side in details:
        c = place0p(dy, 42.5 if side == 'PinLeft' else 57.5, 100, 'w')
        d = Out(name, 'Line 0, pneumatic Dy %d: the coupling\'s %s pin' % (dy, 'left' if side == 'PinLeft' else 'right'))
        d.ellipse(c[0], c[1], radius0p(dy, 1.25), radius0p(dy, 2.5), 0)
        pins.append(d)
    return o, pins


# --- line 1, manual drive: the large valve with a gear operator and a face-on handwheel.

import math


def circle_x(cx, cy, r, y, side):
    return cx + side * math.sqrt(r * r - (y - cy) ** 2)


def circle_y(cx, cy, r, x, side):
    return cy + side * math.sqrt(r * r - (x - cx) ** 2)


def deg(cx, cy, x, y):
    return math.degrees(math.atan2(y - cy, x - cx)) % 360


SPIGOT1 = [((0, 199), (8.08, 213)), ((8.08, 213), (26.08, 213)), ((26.08, 231), (53.08, 231)),
           ((53.08, 213), (89.08, 213)), ((8.08, -213), (26.08, -213)), ((26.08, -231), (53.08, -231)),
           ((53.08, -213), (89.08, -213)), ((0, -199), (8.08, -213)), ((0, 199), (0, -199)),
           ((8.08, -213), (8.08, 213)), ((89.08, 213), (89.08, -213)), ((26.08, 231), (26.08, -231)),
           ((53.08, -231), (53.08, 231))]


def manual1(tall):
    """H 1459 (tall False) or H 1604 (tall True)."""
    L = 990 if tall else 900
    c = L / 2
    grow = 52 if tall else 0   # spigot half-heights
    B = 387.5 if tall else 337.5
    corner = ((296.68, 172.03), 215.64) if tall else ((259.11, 243.44), 94.06)
    slopeTop = 362.07 if tall else 312.07
    gx, gy = (45, 50) if tall else (0, 0)   # gear operator and handwheel
    hx, hy = 450 + gx, 571.5 + gy
    name = 'CockOutline1_H1604_Manual' if tall else 'CockOutline1_H1459_Manual'
    o = Out(name, 'Line 1, manual drive, face-to-face %d: gear operator and handwheel' % L)

    def sp(a, mirror=False):
        x, y = a
        y = y + (grow if y > 0 else -grow)
        return (L - x if mirror else x), y

    def spigot(rows, mirror=False):
        for a, b in rows:
            p, q = sp(a, mirror), sp(b, mirror)
            o.line(p[0], p[1], q[0], q[1])

    def body():
        (ccx, ccy), r = corner
        topLeft = circle_x(hx, hy, 270, B, -1)
        o.line(topLeft, B, 342 + gx, B)
        o.line(558 + gx, B, L - topLeft, B)
        legIn = 314.08 + gx
        o.line(legIn, -B, c, -B)
        o.line(c, -B, L - legIn, -B)
        # Upper corners: from the sloped side to the rim's outer edge; lower: to the leg's sloped edge.
        start = deg(ccx, ccy, 194.78, slopeTop)
        d = math.hypot(hx - ccx, hy - ccy)
        a = math.acos((r * r + d * d - 306 * 306) / (2 * r * d))
        toward = math.atan2(hy - ccy, hx - ccx)
        endUp = math.degrees(toward + a) % 360
        o.arc(ccx, ccy, r, start, endUp, -1)
        o.arc(L - ccx, ccy, r, 180 - start, 180 - endUp, 1)
        # The leg's outer side covers the lower corners.
        legOut = 242.08 + gx
        endLow = deg(ccx, -ccy, legOut, circle_y(ccx, -ccy, r, legOut, -1))
        o.arc(ccx, -ccy, r, 360 - start, endLow, 1)
        o.arc(L - ccx, -ccy, r, (180 + start) % 360, (540 - endLow) % 360, -1)
        o.line(89.08, 213 + grow, 143.49, 213 + grow + 54.41 * (slopeTop - 213 - grow) / 105.7)
        o.line(161.67, 213 + grow + 72.59 * (slopeTop - 213 - grow) / 105.7, 194.78, slopeTop)
        o.line(L - 89.08, 213 + grow, L - 143.49, 213 + grow + 54.41 * (slopeTop - 213 - grow) / 105.7)
        o.line(L - 161.67, 213 + grow + 72.59 * (slopeTop - 213 - grow) / 105.7, L - 194.78, slopeTop)
        o.line(89.08, -213 - grow, 194.78, -slopeTop)
        o.line(L - 89.08, -213 - grow, L - 194.78, -slopeTop)
        for jx in (c - 189.92, c + 189.92):
            o.line(jx, -282.2 - gy, jx, circle_y(hx, hy, 306, jx, -1))

    def side_line(right):
        dx = (90 if tall else 0) if right else 0
        up = gy
        def X(x):
            return (900 - x + dx) if right else x
        o.line(X(134.49), -18, X(134.49), 18); o.line(X(134.49), 18, X(170.49), 18)
        o.line(X(170.49), 18, X(170.49), -18); o.line(X(170.49), -18, X(134.49), -18)
        o.line(X(152.49), -27, X(152.49), 27, 3)
        o.line(X(143.49), 18, X(143.49), 289.63 + up); o.line(X(161.66), 18, X(161.66), 289.63 + up)
        y0, y1 = 289.63 + up, 325.8 + up
        o.line(X(134.49), y0, X(170.66), y0); o.line(X(170.66), y0, X(170.66), y1)
        o.line(X(170.66), y1, X(134.49), y1); o.line(X(134.49), y1, X(134.49), y0)
        vc = (97.2, 307.52 + up)
        for ny in (298.58 + up, 316.78 + up):
            o.line(X(134.49), ny, X(circle_x(vc[0], vc[1], 21.53, ny, 1)), ny)
        o.circle(X(vc[0]), vc[1], 21.53)
        o.line(X(97.2), 282.35 + up, X(97.2), 332.52 + up, 3)
        o.line(X(72.2), vc[1], X(177.35), vc[1], 3)
        (ccx, ccy), r = corner
        o.line(X(170.66), 316.78 + up, X(circle_x(ccx, ccy, r, 316.78 + up, -1)), 316.78 + up)

    def supports():
        for side in (1, -1):
            def X(x):
                return x + gx if side > 0 else L - (x + gx)
            top, bot = -239 - gy, -410 - 2 * gy
            o.line(X(242.08), bot, X(242.08), -311 - gy); o.line(X(242.08), -311 - gy, X(287.08), top)
            o.line(X(287.08), top, X(314.08), top); o.line(X(314.08), top, X(314.08), bot)
            o.line(X(314.08), bot, X(242.08), bot)
        o.line(314.08 + gx, -374 - gy, L - 314.08 - gx, -374 - gy)
        o.line(314.08 + gx, -392 - gy, L - 314.08 - gx, -392 - gy)

    def drain():
        px, py = 450 + gx, -360.25 - gy
        o.circle(px, py, 13.75); o.circle(px, -342 - gy, 4.5)
        o.line(431.25 + gx, py, 468.75 + gx, py, 3)
        o.line(459.18 + gx, -350.39 - gy, 540.92 + gx, -B)
        o.line(463.75 + gx, py, 542.3 + gx, -341 - gy)
        o.line(542.3 + gx, -341 - gy, 542.3 + gx, -B)
        if tall:
            o.line(504.18, -400.39, 508.75, -410.25)

    def G(x, y):
        return x + gx, y + gy

    def gl(x1, y1, x2, y2, st=1):
        a, b = G(x1, y1), G(x2, y2)
        o.line(a[0], a[1], b[0], b[1], st)

    def ga(xc, yc, r, a1, a2, d, st=1):
        a = G(xc, yc)
        o.arc(a[0], a[1], r, a1, a2, d, st)

    def gear():
        # Adapter on the body top and the two arcs under it down to the lower spoke.
        o.line(342 + gx, B, 342 + gx, 364.5 + gy); o.line(558 + gx, B, 558 + gx, 364.5 + gy)
        if tall:
            o.arc(495, 712.26, 342.25, 251.61, 266.99, 1); o.arc(495, 712.26, 342.25, 273.01, 288.39, 1)
        else:
            o.arc(450, 652.5, 333, 251.08, 266.9, 1); o.arc(450, 652.5, 333, 273.1, 288.92, 1)
        # Plate, its upper edge running on to the box.
        gl(315, 364.5, 432, 364.5); gl(468, 364.5, 585, 364.5); gl(315, 364.5, 315, 391.5); gl(585, 364.5, 585, 391.5)
        gl(468, 391.5, 648, 391.5)
        # Housing left of the stem axis.
        if tall:
            gl(261, 391.5, 432, 391.5)
        else:
            gl(261, 391.5, 315, 391.5); gl(315, 391.5, 432, 391.5)
        gl(261, 391.5, 261, 481.5); gl(261, 427.5, 432, 427.5); gl(261, 481.5, 297, 481.5)
        lugLeft = 450 - math.sqrt(54 ** 2 - 36 ** 2)
        gl(297, 481.5, 297, 661.5); gl(297, 661.5, lugLeft, 661.5)
        gl(297, 499.5, 424.73, 499.5); gl(297, 643.5, 424.73, 643.5)
        gl(405, 515.3, 432, 493.68); gl(405, 627.7, 432, 649.32)
        ga(450, 571.5, 72, 194.48, deg(450, 571.5, 405, 515.3), 1)
        ga(450, 571.5, 72, deg(450, 571.5, 405, 627.7), 165.52, 1)
        # Circular case right of the stem axis, joined to the spokes, with boss, arrows, cover, box and shaft.
        cc = (594, 571.5)
        aUp, aLow = deg(594, 571.5, 492.75, 697.96), deg(594, 571.5, 492.75, 445.04)
        coverA = math.degrees(math.acos((739.54 - 594) / 162))
        ga(594, 571.5, 162, aUp, coverA, -1)
        ga(594, 571.5, 162, 360 - coverA, aLow, -1)
        ga(594, 571.5, 162, aUp, aLow, 1)
        gl(468, 464.85, 492.75, 445.04); gl(468, 678.15, 492.75, 697.96); gl(468, 427.5, 519.78, 427.5)
        ga(594, 571.5, 54, 90, 270, 1); ga(594, 571.5, 54, 270, 90, 1)
        ga(594, 571.5, 95.46, 10.87, 62.66, 1); ga(594, 571.5, 95.46, 349.13, 297.34, -1)
        for a, back in ((62.66, -1), (297.34, 1)):
            t = math.radians(a)
            x, y = 594 + 95.46 * math.cos(t), 571.5 + 95.46 * math.sin(t)
            gl(x, y, x + 12 * math.cos(t + back * 2.6), y + 12 * math.sin(t + back * 2.6))
        gl(594, 405.15, 594, 738.15, 3)
        gl(739.54, 670.5, 783, 670.5); gl(783, 670.5, 783, 472.5); gl(783, 472.5, 739.54, 472.5)
        gl(739.54, 490.5, 783, 490.5); gl(739.54, 652.5, 783, 652.5)
        gl(648, 364.5, 648, 400.5); gl(648, 364.5, 756, 364.5); gl(756, 364.5, 756, 400.5); gl(756, 400.5, 648, 400.5)
        if tall:
            o.line(693, 414.5, 695.24, 414.5)
        gl(756, 391.5, 765, 391.5); gl(756, 373.5, 765, 373.5); gl(765, 373.5, 765, 391.5)
        gl(580, 382.5, 775, 382.5, 3)
        gl(639, 391.5, 639, circle_y(594, 571.5, 162, 639, -1))
        gl(702, 355.5, 702, 409.5, 3)
        # Lug with its hole, block and the slanted line on the housing top.
        ga(450, 697.5, 54, 180 + math.degrees(math.asin(36 / 54)), 109.47, -1)
        ga(450, 697.5, 54, 70.53, 360 - math.degrees(math.asin(36 / 54)), -1)
        ga(450, 697.5, 27, 131.81, 228.19, 1); ga(450, 697.5, 27, 311.81, 48.19, 1)
        gl(405, 697.5, 495, 697.5, 3)
        gl(315, 661.5, 315, 679.5); gl(315, 679.5, 360, 679.5); gl(360, 679.5, 360, 661.5)
        gl(396, 661.5, 396, 697.5); gl(333, 679.5, 396, 697.5)

    def handwheel():
        o.circle(hx, hy, 36); o.circle(hx, hy, 18)
        for q in range(4):
            o.arc(hx, hy, 270, 3.82 + 90 * q, 86.18 + 90 * q, 1)
        for q in range(4):
            o.arc(hx, hy, 306, 3.37 + 90 * q, 86.63 + 90 * q, 1)
        o.circle(hx, hy, 288, 3)
        hub, rimIn, rimOut, end = math.sqrt(36 ** 2 - 18 ** 2), math.sqrt(270 ** 2 - 18 ** 2), math.sqrt(306 ** 2 - 18 ** 2), 459.5
        for q in range(4):
            t = math.radians(90 * q)
            ux, uy, vx, vy = math.cos(t), math.sin(t), -math.sin(t), math.cos(t)
            for side in (1, -1):
                for r0, r1 in ((hub, rimIn), (rimOut, end)):
                    o.line(hx + r0 * ux + side * 18 * vx, hy + r0 * uy + side * 18 * vy,
                           hx + r1 * ux + side * 18 * vx, hy + r1 * uy + side * 18 * vy)
            o.arc(hx + end * ux, hy + end * uy, 18, (270 + 90 * q) % 360, (90 + 90 * q) % 360, 1)
        o.line(hx - 486.5, hy, hx + 486.5, hy, 3)

    if tall:
        gear(); handwheel()
        spigot(SPIGOT1); body(); spigot(SPIGOT1, True)
        o.line(-5, 0, 995, 0, 3)
        side_line(False); supports(); drain()
        o.line(486, 126, 504, 126); o.line(486, 126, 486, 146.41); o.line(504, 126, 504, 146.41)
        side_line(True)
        o.line(495, -415, 495, 1108, 3)
        return o
    spigot(SPIGOT1[:11]); body(); spigot(SPIGOT1[:11], True)
    o.line(-5, 0, 905, 0, 3); o.line(450, -415, 450, 1058, 3)
    side_line(False); supports(); drain(); gear(); side_line(True); handwheel()
    spigot(SPIGOT1[11:]); spigot(SPIGOT1[11:], True)
    return o


# --- line 1, pneumatic drive: the short views of face-to-face 900 and 990.

class Shifted:
    """An Out that moves what it is given by (ox, oy); `raw` draws unmoved."""

    def __init__(self, out):
        self.raw, self.ox, self.oy = out, 0, 0

    def line(self, x1, y1, x2, y2, style=1):
        self.raw.line(x1 + self.ox, y1 + self.oy, x2 + self.ox, y2 + self.oy, style)

    def arc(self, xc, yc, r, a1, a2, d, style=1):
        self.raw.arc(xc + self.ox, yc + self.oy, r, a1, a2, d, style)

    def circle(self, xc, yc, r, style=1):
        self.raw.circle(xc + self.ox, yc + self.oy, r, style)


def pneumatic1(big, tall=False):
    L = 990 if big else 900
    c = L / 2
    grow = 52 if big else 0
    B = 387.5 if big else 337.5
    up = 50 if big else 0           # side-line blocks, valves
    ax, ay = (45, 50) if big else (0, 0)   # stem housing, actuator, top plate, fitting, upright cylinder
    fx, fy = (45, -50) if big else (0, 0)  # feet, base bar, drain
    if tall:
        name = 'CockOutline1_H2947_Pneumatic' if big else 'CockOutline1_H2772_Pneumatic'
        out = Out(name, 'Line 1, pneumatic drive, face-to-face %d: the actuator on a stem-extension column' % L)
    else:
        name = 'CockOutline1_H1677_Pneumatic' if big else 'CockOutline1_H1502_Pneumatic'
        out = Out(name, 'Line 1, pneumatic drive, face-to-face %d: the actuator on the stem housing' % L)
    o = Shifted(out)
    o.ox = 0.96 if tall else 0
    raised = 1270 if tall else 0
    # Lines of our own that only the short views draw (the tall ones spend their count on the column).
    spare = [4 if not big else 6] if tall else [0]

    def F(x1, y1, x2, y2):
        if spare[0] > 0:
            spare[0] -= 1
            return
        A(x1, y1, x2, y2)

    def sp(a, mirror=False):
        x, y = a
        y = y + (grow if y > 0 else -grow)
        return (L - x if mirror else x), y

    def spigot(rows, mirror=False):
        for a, b in rows:
            p, q = sp(a, mirror), sp(b, mirror)
            o.line(p[0], p[1], q[0], q[1])

    def A(x1, y1, x2, y2, st=1):
        o.line(x1 + ax, y1 + ay, x2 + ax, y2 + ay, st)

    def Aarc(xc, yc, r, a1, a2, d):
        o.arc(xc + ax, yc + ay, r, a1, a2, d)

    slopeTop = B - 25.43
    top0 = 213 + grow
    if big:
        cl, cr = (296.68, 172.03), (693.32, 172.03)
        r = 215.64
        arcs = {'ul': (87.77, 118.2, 1), 'll': (267.45, 241.8, -1), 'ur': (92.23, 61.8, -1), 'lr': (272.55, 298.2, 1)}
        topL, seamL = 305.08, 305.08
    else:
        cl, cr = (259.11, 243.44), (640.89, 243.44)
        r = 94.06
        arcs = {'ul': (89.41, 133.15, 1), 'll': (259.57, 226.85, -1), 'ur': (90.59, 46.85, -1), 'lr': (280.43, 313.15, 1)}
        topL, seamL = 260.08, 260.08
    tubeL = (143.49, 161.67)
    tubeR = (L - 161.66, L - 143.49)
    if tall:
        # The tall views' tubes pass in front of the flanks nearer the ends (given in the moved frame).
        tx = 45 if big else 0
        tubeL = (117.45 + tx - 0.96, 135.62 + tx - 0.96)
        tubeR = (766.3 + tx - 0.96, 784.47 + tx - 0.96)

    def flankY(x):
        return top0 + (x - 89.08) * (slopeTop - top0) / (194.78 - 89.08)

    def flankYr(x):
        return flankY(L - x)

    def left_body():
        o.line(topL, B, 342 + ax, B)
        o.line(89.08, top0, tubeL[0], flankY(tubeL[0]))
        o.arc(cl[0], cl[1], r, *arcs['ul'])
        o.line(89.08, -top0, 194.78, -slopeTop)
        o.arc(cl[0], -cl[1], r, *arcs['ll'])

    def right_body():
        p, q = sp(SPIGOT1[6][0], True), sp(SPIGOT1[6][1], True)
        o.line(p[0], p[1], q[0], q[1])
        o.line(L - 89.08, -top0, L - 194.78, -slopeTop)
        o.arc(cr[0], -cr[1], r, *arcs['lr'])
        spigot(SPIGOT1[:6] + SPIGOT1[7:11], True)
        o.line(L - topL, B, 558 + ax, B)
        if tall:
            t0, t1 = (445.43 + (45 if big else 0) - 0.96, 463.43 + (45 if big else 0) - 0.96)
            o.line(L - 314.08 - fx, -B, t1, -B)
            o.line(t0, -B, 314.08 + fx, -B)
        elif big:
            o.line(630.92, -B, 495, -B)
            o.line(495, -B, 359.08, -B)
        else:
            o.line(585.92, -B, 314.08, -B)
        o.arc(cr[0], cr[1], r, *arcs['ur'])
        o.line(L - 89.08, top0, tubeR[1], flankYr(tubeR[1]))

    def side_line(right, with_tubes=False):
        def X(x):
            return L - x if right else x
        y0, y1 = 289.63 + up, 325.8 + up
        o.line(X(134.49), y0, X(170.66), y0); o.line(X(170.66), y0, X(170.66), y1)
        o.line(X(170.66), y1, X(134.49), y1); o.line(X(134.49), y1, X(134.49), y0)
        o.line(X(116.5), 298.58 + up, X(134.5), 298.58 + up); o.line(X(116.5), 316.78 + up, X(134.5), 316.78 + up)
        o.circle(X(97.2), 307.52 + up, 21.53)
        o.line(X(72.2), 307.52 + up, X(177.35), 307.52 + up, 3)
        o.line(X(97.2), 282.12 + up, X(97.2), 332.52 + up, 3)
        ccx, ccy = cl
        o.line(X(170.66), 316.78 + up, X(circle_x(ccx, ccy, r, 316.78 + up, -1)), 316.78 + up)
        o.line(X(134.49), -18, X(170.49), -18); o.line(X(170.49), -18, X(170.49), 18)
        o.line(X(170.49), 18, X(134.49), 18); o.line(X(134.49), 18, X(134.49), -18)
        if with_tubes:
            for side in (False, True):
                def Y(x):
                    return L - x if side else x
                o.line(Y(143.49), 18, Y(143.49), y0); o.line(Y(161.66), 18, Y(161.66), y0)
                o.line(Y(152.49), -27, Y(152.49), 27, 3)
            o.line(tubeL[1], flankY(tubeL[1]), 194.78, slopeTop)
            o.line(L - tubeL[1], flankY(tubeL[1]), L - 194.78, slopeTop)

    def feet(bar=True):
        for side in (1, -1):
            def X(x):
                return x + fx if side > 0 else L - (x + fx)
            top, bot = -239 + fy, -410 + 2 * fy
            o.line(X(242.08), bot, X(242.08), -311 + fy); o.line(X(242.08), -311 + fy, X(287.08), top)
            o.line(X(287.08), top, X(314.08), top); o.line(X(314.08), top, X(314.08), bot)
            o.line(X(314.08), bot, X(242.08), bot)
        if bar:
            o.line(314.08 + fx, -392 + fy, L - 314.08 - fx, -392 + fy)
            o.line(314.08 + fx, -374 + fy, L - 314.08 - fx, -374 + fy)

    def feet_only():
        feet(False)

    def drain():
        o.circle(450 + fx, -360.25 + fy, 13.75); o.circle(450 + fx, -342 + fy, 4.5)
        for a, b in (((540.92, -337.5), (459.18, -350.39)), ((459.18, -350.39), (463.75, -360.25)),
                     ((540.92, -337.5), (542.3, -346.28)), ((542.3, -346.28), (463.66, -358.68))):
            o.line(a[0] + fx, a[1] + fy, b[0] + fx, b[1] + fy)
        o.line(431.25 + fx, -360.25 + fy, 468.75 + fx, -360.25 + fy, 3)

    def stem_housing():
        if big:
            o.arc(495, 712.26, 342.25, 251.61, 288.39, 1)
        else:
            o.arc(450, 652.5, 333, 251.08, 288.92, 1)
        A(342, 337.5, 342, 364.5); A(558, 337.5, 558, 364.5)
        A(315, 364.5, 423, 364.5); A(477, 364.5, 585, 364.5)
        A(315, 364.5, 315, 391.5); A(585, 364.5, 585, 391.5)
        A(261, 391.5, 423, 391.5); A(477, 391.5, 648, 391.5)
        A(261, 391.5, 261, 480.95); A(639, 391.5, 639, 480.95); A(261, 427.5, 639, 427.5)
        A(423, 337.5, 423, 409.5); A(423, 409.5, 477, 409.5); A(477, 409.5, 477, 337.5)

    def top_plate():
        A(261, 1092.95, 261, 1038.95); A(261, 1038.95, 666, 1038.95); A(666, 1038.95, 763.82, 1092.94)
        A(763.82, 1092.94, 261, 1092.95)

    def actuator():
        A(-467.5, 561.95, 1367.5, 561.95, 3)
        for m in (False, True):
            def X(x):
                return 900 - x if m else x
            A(X(-408.5), 435.95, X(-372.5), 435.95); A(X(-372.5), 435.95, X(-372.5), 687.95)
            A(X(-372.5), 687.95, X(-408.5), 687.95); A(X(-408.5), 687.95, X(-408.5), 435.95)
            F(X(-390.5), 435.95, X(-390.5), 687.95)
            A(X(-408.5), 507.95, X(-444.5), 507.95); A(X(-444.5), 507.95, X(-444.5), 615.95)
            A(X(-444.5), 615.95, X(-408.5), 615.95)
            A(X(-444.5), 525.95, X(-462.5), 525.95); A(X(-462.5), 525.95, X(-462.5), 597.95)
            A(X(-462.5), 597.95, X(-444.5), 597.95)
            A(X(-372.5), 660.95, X(135), 660.95); A(X(-372.5), 462.95, X(135), 462.95)
            A(X(-27), 462.95, X(-27), 417.95); A(X(-27), 417.95, X(63), 417.95); A(X(63), 417.95, X(63), 462.95)
            F(X(-27), 440.45, X(63), 440.45)
        for x0, x1 in ((135, 189), (711, 765)):
            A(x0, 435.95, x1, 435.95); A(x1, 435.95, x1, 687.95); A(x1, 687.95, x0, 687.95); A(x0, 687.95, x0, 435.95)
            F((x0 + x1) / 2, 435.95, (x0 + x1) / 2, 687.95)
        A(189, 480.95, 711, 480.95); A(189, 642.95, 351, 642.95); A(549, 642.95, 711, 642.95)
        A(351, 642.95, 351, 687.95); A(549, 642.95, 549, 687.95); A(351, 687.95, 549, 687.95); A(351, 669.95, 549, 669.95)
        F(378, 642.95, 378, 687.95); F(522, 642.95, 522, 687.95)
        A(396, 427.95, 396, 615.95); A(504, 427.95, 504, 615.95); A(406, 417.95, 494, 417.95)
        A(396, 427.95, 406, 417.95); A(504, 427.95, 494, 417.95); A(396, 615.95, 504, 615.95)
        A(396, 570.95, 504, 570.95); F(396, 588.95, 504, 588.95)
        A(432, 615.95, 432, 633.95); A(432, 633.95, 468, 633.95); A(468, 633.95, 468, 615.95)
        A(441, 633.95, 441, 687.95); A(459, 633.95, 459, 687.95)
        A(342, 579.95, 396, 579.95); A(342, 579.95, 342, 606.95); A(342, 606.95, 396, 606.95)
        A(387, 687.95, 387, 813.95); A(513, 687.95, 513, 813.95); A(387, 813.95, 396, 813.95); A(504, 813.95, 513, 813.95)
        A(396, 813.95, 396, 831.95); A(504, 813.95, 504, 831.95); A(396, 831.95, 504, 831.95)
        for outer, inner, reach, mid in ((333, 387, 423, 360), (567, 513, 522, 540)):
            A(outer, 714.95, outer, 939.95); A(outer, 714.95, inner, 714.95); A(outer, 939.95, reach, 939.95)
            A(inner, 813.95, inner, 939.95)
            for y in (768.95, 822.95, 876.95):
                A(outer, y, inner, y)
            A(mid, 876.95, mid, 939.95)
        A(423, 831.95, 423, 1038.95); A(477, 831.95, 477, 894.95); A(477, 894.95, 423, 894.95)
        A(477, 849.95, 522, 849.95); A(522, 849.95, 477, 1038.95)
        # Air tubes from the end caps' fittings up into the side boxes.
        for m in (False, True):
            def X(x):
                return 900 - x if m else x
            A(X(-399.5), 687.95, X(-399.5), 705.95); A(X(-399.5), 705.95, X(-381.5), 705.95)
            A(X(-381.5), 705.95, X(-381.5), 687.95); F(X(-399.5), 696.95, X(-381.5), 696.95)
        A(-399.5, 705.95, 225, 786.95); A(-381.5, 705.95, 225, 777.95)
        A(225, 786.95, 333, 786.95); A(225, 804.95, 333, 804.95)
        A(1299.5, 705.95, 684, 786.95); A(1281.5, 705.95, 684, 777.95)
        A(684, 786.95, 612, 786.95); A(684, 804.95, 612, 804.95)
        A(612 - 45, 786.95, 567, 786.95); A(612 - 45, 804.95, 567, 804.95)
        # Bent tubes from the small block and the coupling box to the ports under the cylinders.
        A(342, 584.45, 193.5, 584.45); A(342, 602.45, 193.5, 602.45)
        Aarc(193.5, 566.45, 18, 90, 180, 1); Aarc(193.5, 566.45, 36, 90, 180, 1)
        A(157.5, 566.45, 157.5, 467.45); A(175.5, 566.45, 175.5, 467.45)
        Aarc(139.5, 467.45, 18, 0, 270, -1); Aarc(139.5, 467.45, 36, 0, 270, -1)
        A(139.5, 449.45, 63, 449.45); A(139.5, 431.45, 63, 431.45)
        A(504, 584.45, 621, 584.45); A(504, 602.45, 621, 602.45)
        Aarc(621, 566.45, 18, 90, 0, -1); Aarc(675, 620.45, 17.45, 180, 270, 1); Aarc(639, 592.45, 10, 0, 90, 1)
        A(639, 566.45, 639, 467.45); A(657, 642.95, 657, 467.45); A(639, 642.95, 639, 612.45)
        if not tall:
            A(166.5, 467.45, 166.5, 566.45, 3)
        Aarc(675, 467.45, 18, 180, 270, 1); Aarc(675, 467.45, 36, 180, 270, 1)
        A(675, 449.45, 837, 449.45); A(675, 431.45, 837, 431.45)
        # Key and pin in the stem end.
        A(441.17, 364.24, 459.17, 364.24); A(459.17, 364.24, 459.17, 418.24); A(459.17, 418.24, 441.17, 418.24)
        A(441.17, 418.24, 441.17, 364.24)
        o.circle(450.03 + ax, 349.84 + ay, 8.35)
        if not tall:
            A(450.03, 337.5, 450.03, 362.19, 3)

    def body_mark():
        mx = 45 if big else 0
        o.line(441 + mx, 126, 459 + mx, 126); o.line(459 + mx, 126, 459 + mx, 225)
        o.line(459 + mx, 225, 441 + mx, 225); o.line(441 + mx, 225, 441 + mx, 126)

    def fitting():
        A(648, 364.5, 756, 364.5); A(756, 364.5, 756, 400.5); A(756, 400.5, 648, 400.5); A(648, 400.5, 648, 364.5)
        A(756, 373.5, 765, 373.5); A(765, 373.5, 765, 391.5); A(765, 391.5, 756, 391.5)
        A(585, 373.5, 648, 373.5)
        A(580, 382.5, 775, 382.5, 3)

    def upright():
        A(612, 642.95, 684, 642.95); A(684, 642.95, 684, 966.95); A(684, 966.95, 612, 966.95); A(612, 966.95, 612, 642.95)
        A(612, 660.95, 684, 660.95); A(612, 949.98, 684, 949.98)
        A(630, 966.95, 630, 984.95); A(630, 984.95, 666, 984.95); A(666, 984.95, 666, 966.95)
        A(648, 642.95, 648, 993.95, 3)

    if tall:
        return pneumatic1_tall(o, big, locals())
    spigot(SPIGOT1[:11])
    if not big:
        left_body(); right_body()
    o.line(seamL, B, seamL, -282.2 - (50 if big else 0)); o.line(L - seamL, B, L - seamL, -282.2 - (50 if big else 0))
    o.line(-5, 0, L + 5, 0, 3)
    o.line(c, -415 - (100 if big else 0), c, 1097 + ay, 3)
    side_line(False); feet(); drain(); stem_housing(); top_plate(); actuator(); body_mark(); fitting(); upright()
    side_line(True, with_tubes=True)
    spigot(SPIGOT1[12:13]); spigot(SPIGOT1[11:12]); spigot(SPIGOT1[12:13], True); spigot(SPIGOT1[11:12], True)
    if big:
        left_body(); right_body()
    return o.raw


def pneumatic1_tall(o, big, f):
    """The tall views: the short view's body moved 0.96 right, its drive raised 1270 on a column, the
    side lines led up to valves on a bracket and a drain line with its box (the rectangle detail)."""
    L, c, B = f['L'], f['c'], f['B']
    R = o.raw
    ex, ey = (45, 50) if big else (0, 0)
    cx = c + 0.96                     # the body's centre
    name = 'CockDetail1_DrainLineBox_H2947' if big else 'CockDetail1_DrainLineBox_H2772'
    box = Out(name, 'Line 1, tall pneumatic view: the drain line\'s box')
    box.rect(441.96 + ex, 1292.5 + ey, 72)
    # Drain tube walls at the pipe axis and where the stem housing's lines are broken.
    t0, t1 = 468.96 + ex, 486.96 + ex

    def broken(y, x0, x1):
        R.line(x0, y, t0, y); R.line(t1, y, x1, y)

    def stem_housing():
        if big:
            R.arc(495.96, 712.26, 342.25, 251.61, 273.1, 1); R.arc(495.96, 712.26, 342.25, 276.21, 288.39, 1)
        else:
            R.arc(450.96, 652.5, 333, 251.08, 273.1, 1); R.arc(450.96, 652.5, 333, 276.21, 288.92, 1)
        R.line(342.96 + ex, B, 342.96 + ex, 364.5 + ey); R.line(558.96 + ex, B, 558.96 + ex, 364.5 + ey)
        broken(364.5 + ey, 315.96 + ex, 585.96 + ex)
        R.line(315.96 + ex, 364.5 + ey, 315.96 + ex, 391.5 + ey); R.line(585.96 + ex, 364.5 + ey, 585.96 + ex, 391.5 + ey)
        broken(391.5 + ey, 261.96 + ex, 639.96 + ex)
        R.line(261.96 + ex, 391.5 + ey, 261.96 + ex, 481.5 + ey); R.line(639.96 + ex, 391.5 + ey, 639.96 + ex, 481.5 + ey)
        broken(427.5 + ey, 261.96 + ex, 639.96 + ex)
        broken(481.5 + ey, 261.96 + ex, 639.96 + ex)
        R.line(297.96 + ex, 481.5 + ey, 297.96 + ex, 1661.5 + ey); R.line(603.96 + ex, 481.5 + ey, 603.96 + ex, 1661.5 + ey)
        if big:
            # Fillets where the column meets the adapters.
            for (x, y, a1, a2) in ((297.96, 481.5, 90, 180), (603.96, 481.5, 0, 90), (297.96, 1661.5, 180, 270),
                                   (603.96, 1661.5, 270, 360)):
                R.arc(x + ex + (-9 if a1 in (90, 180) else 9), y + ey + (9 if a1 < 180 or a2 == 90 else -9), 9, a1, a2, 1)
        # The raised adapter and stem end.
        ax, ay = f['ax'], f['ay']
        y0 = 1661.5 + ay
        R.line(261.96 + ax, y0, 423.96 + ax, y0); R.line(477.96 + ax, y0, 639.96 + ax, y0)
        R.line(261.96 + ax, y0, 261.96 + ax, 1750.95 + ay); R.line(639.96 + ax, y0, 639.96 + ax, 1750.95 + ay)
        R.line(261.96 + ax, 1697.5 + ay, 639.96 + ax, 1697.5 + ay)
        R.line(423.96 + ax, 1607.5 + ay, 423.96 + ax, 1679.5 + ay); R.line(423.96 + ax, 1679.5 + ay, 477.96 + ax, 1679.5 + ay)
        R.line(477.96 + ax, 1679.5 + ay, 477.96 + ax, 1607.5 + ay)

    def side_lines():
        blocks = ((108.45, 144.62, 117.45, 135.62, 117.45, 136.47, 126.45, 99.96, 126.96),
                  (757.3, 793.47, 766.3, 784.47, 765.45, 784.47, 775.3, 747.96, 775.03))
        for b0, b1, lo0, lo1, hi0, hi1, tick, fl, wheel in blocks:
            bx = (lambda x: x + ex)
            bo0, bo1 = (108.45, 144.45) if b0 < 400 else (757.47, 793.47)
            R.line(bx(bo0), -18, bx(bo1), -18); R.line(bx(bo1), -18, bx(bo1), 18); R.line(bx(bo1), 18, bx(bo0), 18)
            R.line(bx(bo0), 18, bx(bo0), -18)
            R.line(bx(tick), -27, bx(tick), 27, 3)
            y0, y1 = 289.8 + ey, 325.8 + ey
            R.line(bx(b0), y0, bx(b1), y0); R.line(bx(b1), y0, bx(b1), y1); R.line(bx(b1), y1, bx(b0), y1)
            R.line(bx(b0), y1, bx(b0), y0)
            if not big:
                R.line(b0 - 12.28 if b0 < 400 else b0 - 6.69, 307.52, b1 + 6.69 if b0 < 400 else b1 + 12.28, 307.52, 3)
            R.line(bx(lo0), 18, bx(lo0), y0); R.line(bx(lo1), 18, bx(lo1), y0)
            R.line(bx(hi0), y1, bx(hi0), 1472.5 + ey); R.line(bx(hi1), y1, bx(hi1), 1472.5 + ey)
            flange_valve(bx(fl), bx(wheel), bx(hi0), bx(hi1))

    def flange_valve(fl, wheel, w0, w1):
        R.line(fl, 1472.5 + ey, fl + 54, 1472.5 + ey); R.line(fl + 54, 1472.5 + ey, fl + 54, 1490.5 + ey)
        R.line(fl + 54, 1490.5 + ey, fl, 1490.5 + ey); R.line(fl, 1490.5 + ey, fl, 1472.5 + ey)
        R.line(w0, 1490.5 + ey, w0, 1535.5 + ey); R.line(w1, 1490.5 + ey, w1, 1535.5 + ey)
        R.circle(wheel, 1570 + ey, 36)
        R.line(wheel - 45, 1570 + ey, wheel + 45, 1570 + ey, 3); R.line(wheel, 1525 + ey, wheel, 1615 + ey, 3)

    def third_line():
        x = lambda v: v + ex
        y = lambda v: v + ey
        R.line(x(657.96), y(364.5), x(693.96), y(364.5)); R.line(x(693.96), y(364.5), x(693.96), y(400.5))
        R.line(x(693.96), y(400.5), x(657.96), y(400.5)); R.line(x(657.96), y(400.5), x(657.96), y(364.5))
        R.line(x(585.96), y(373.5), x(657.96), y(373.5))
        R.line(x(580.96), y(382.5), x(690.46), y(382.5), 3)
        R.line(x(666.45), y(400.5), x(666.45), y(1472.5)); R.line(x(685.47), y(400.5), x(685.47), y(1472.5))
        flange_valve(x(648.96), x(676.03), x(666.45), x(685.47))

    def bracket():
        y = lambda v: v + ey
        # Left wing: column side (x 297.96) to its end (x 81.96), edges sloping 1 in 6 toward y 1481.5.
        for side in (-1, 1):
            col = (297.96 if side < 0 else 603.96) + ex
            end = (81.96 if side < 0 else 819.96) + ex
            cuts = [(117.45 + ex, 136.47 + ex)] if side < 0 else [(666.45 + ex, 685.47 + ex), (765.45 + ex, 784.47 + ex)]
            for edge in (1, -1):
                yc = y(1481.5 + edge * 63)
                ye = y(1481.5 + edge * 27)
                slope = (ye - yc) / (end - col)
                xs = sorted([col, end] + [v for cut in cuts for v in cut])
                for a, b in zip(xs[0::2], xs[1::2]):
                    R.line(a, yc + slope * (a - col), b, yc + slope * (b - col))
            R.line(end, y(1454.5), end, y(1508.5))
        R.line(297.96 + ex, y(1544.5), 603.96 + ex, y(1544.5)); R.line(297.96 + ex, y(1418.5), 603.96 + ex, y(1418.5))

    def drain_line():
        lx, ly = 451.92 + ex, -373.5 - ey
        R.arc(lx, ly, 9, 180, 0, 1)
        R.line(lx - 9, ly, t0, 0); R.line(lx + 9, ly, t1, 0)
        R.line(t0, 0, t0, 1274.5 + ey); R.line(t1, 0, t1, 1274.5 + ey)
        fx0, fx1 = 459.96 + ex, 495.96 + ex
        R.line(fx0, 1274.5 + ey, fx1, 1274.5 + ey); R.line(fx1, 1274.5 + ey, fx1, 1292.5 + ey)
        R.line(fx1, 1292.5 + ey, fx0, 1292.5 + ey); R.line(fx0, 1292.5 + ey, fx0, 1274.5 + ey)
        vx, vy = 477.96 + ex, 1445.5 + ey
        R.circle(vx, vy, 36); R.circle(vx, vy, 18)
        R.line(vx - 45, vy, vx + 45, vy, 3); R.line(vx, vy - 45, vx, vy + 63, 3)
        R.detail(name)
        R.line(fx0, 1364.5 + ey, fx1, 1364.5 + ey); R.line(fx1, 1364.5 + ey, fx1, 1382.5 + ey)
        R.line(fx1, 1382.5 + ey, fx0, 1382.5 + ey); R.line(fx0, 1382.5 + ey, fx0, 1364.5 + ey)
        R.line(t0, 1382.5 + ey, t0, 1410.64 + ey); R.line(t1, 1382.5 + ey, t1, 1410.64 + ey)
        R.line(450.96 + ex, 1481.5 + ey, 450.96 + ex, 1499.5 + ey); R.line(450.96 + ex, 1499.5 + ey, 504.96 + ex, 1499.5 + ey)
        R.line(504.96 + ex, 1499.5 + ey, 504.96 + ex, 1481.5 + ey)
        R.line(504.96 + ex, 1481.5 + ey, 576.96 + ex, 1481.5 + ey); R.line(576.96 + ex, 1481.5 + ey, 576.96 + ex, 1490.5 + ey)
        R.line(576.96 + ex, 1490.5 + ey, 504.96 + ex, 1490.5 + ey)

    sx = 496.92 if big else 451.92
    stemAxis = lambda: R.line(sx, -432.5 if big else -410.2, sx, 2421.8 if big else 2371.8, 3)
    spigot, left_body, right_body = f['spigot'], f['left_body'], f['right_body']
    if big:
        stemAxis()
    else:
        spigot(SPIGOT1[:11]); left_body(); right_body()
    seamL = f['seamL']
    o.line(seamL, B, seamL, -282.2 - (50 if big else 0)); o.line(L - seamL, B, L - seamL, -282.2 - (50 if big else 0))
    o.line(-5, 0, L + 5, 0, 3)
    if not big:
        stemAxis()
    f['feet_only']()
    stem_housing()
    o.oy = 1270
    f['top_plate'](); f['actuator'](); f['upright']()
    o.oy = 0
    f['body_mark']()
    third_line()
    side_lines()
    # The upper flanks beyond the tubes.
    top0, slopeTop, flankY = f['top0'], f['slopeTop'], f['flankY']
    tubeL, tubeR = f['tubeL'], f['tubeR']
    o.line(tubeL[1], flankY(tubeL[1]), 194.78, slopeTop)
    o.line(tubeR[0], flankY(L - tubeR[0]), L - 194.78, slopeTop)
    bracket()
    drain_line()
    spigot(SPIGOT1[12:13]); spigot(SPIGOT1[11:12]); spigot(SPIGOT1[12:13], True); spigot(SPIGOT1[11:12], True)
    if big:
        spigot(SPIGOT1[:11]); left_body(); right_body()
    return o.raw, box


SPIGOT2_150 = [((0, -70), (0, 70)), ((0, 70), (11, 81)), ((0, -70), (11, -81)), ((11, -81), (11, 81)),
               ((11, -81), (17, -81)), ((11, 81), (17, 81)), ((17, 81), (25, 89)), ((17, -81), (25, -89)),
               ((17, -81), (17, 81)), ((25, 89), (25, -89)), ((32, -89), (32, 89)), ((32, 81), (44, 81)),
               ((32, -81), (44, -81)), ((44, -81), (44, 81)), ((44, -81), (57, -94)), ((44, 81), (57, 94)),
               ((57, -94), (57, 94)), ((25, -89), (32, -89)), ((25, 89), (32, 89))]


def line2_manual150_p8():
    o = Out('CockOutline2_Dy150_P8_Manual', 'Line 2, manual drive, Dy 150 at P 8: three-piece valve with a lever drive')
    for a, b in SPIGOT2_150:
        o.line(a[0], a[1], b[0], b[1])
    for a, b in SPIGOT2_150:
        o.line(400 - a[0], a[1], 400 - b[0], b[1])
    o.line(150, -190, 150, 170); o.line(150, -190, 250, -190)
    for sy in (1, -1):
        o.line(57, sy * 94, 144, sy * 144)
        o.line(343, sy * 94, 256, sy * 144)
    # Right bolting: one nut with its stud end, and the right flange edge.
    o.line(250, 11, 266, 11); o.line(266, 11, 266, -11); o.line(266, -11, 250, -11)
    o.line(266, 5, 268, 5); o.line(268, 5, 268, -5); o.line(268, -5, 266, -5)
    o.line(256, 11, 256, 144); o.line(256, -11, 256, -144)
    o.line(-5.28, 0, 405.73, 0, 3)
    for y in (155, 125, 70):
        o.line(128, y, 271, y, 3)
    for y in (-70, -125, -155):
        o.line(138, y, 271, y, 3)
    # Left bolting: seven nuts with a chamfer line each and their stud ends; the flange edge between.
    for yc in (0, 70, -70, 125, -125, 155, -155):
        o.line(134, yc - 11, 134, yc + 11); o.line(134, yc + 11, 147, yc + 11); o.line(134, yc - 11, 147, yc - 11)
        o.line(137, yc - 11, 137, yc + 11)
        o.line(132, yc - 5, 132, yc + 5); o.line(132, yc + 5, 134, yc + 5); o.line(132, yc - 5, 134, yc - 5)
    for y0, y1 in ((136, 144), (81, 114), (11, 59), (-11, -59), (-81, -114), (-136, -144)):
        o.line(144, y0, 144, y1)
    o.line(200, -200, 200, 270, 3)
    o.line(150, 50, 200, 50); o.line(200, 50, 200, -50); o.line(200, -50, 150, -50)
    for x, y in ((158, 40), (183, 40), (158, -40), (183, -40)):
        o.line(x - 5, y, x + 5, y, 3); o.line(x, y - 5, x, y + 5, 3)
    o.arc(125, 275, 143, 301.63, 302.95, 1, 3)
    o.line(256, 144, 250, 146, 3); o.line(256, -144, 250, -146, 3)
    # Lever drive.
    o.line(250, -190, 250, 170); o.line(130, 170, 270, 170)
    o.line(130, 170, 130, 175); o.line(270, 170, 270, 175)
    o.line(85, 175, 315, 175); o.line(85, 175, 85, 189.36); o.line(315, 175, 315, 189.36)
    o.line(101, 189.36, 299, 189.36)
    o.line(85, 189.36, 85, 215); o.line(85, 215, 101, 215); o.line(101, 215, 101, 189.36)
    o.line(315, 189.36, 315, 194.36); o.line(299, 194.36, 315, 194.36); o.line(299, 194.36, 299, 189.36)
    o.line(93, 180, 93, 220, 3); o.line(307, 180, 307, 199, 3)
    o.line(170, 194.36, 365, 194.36); o.line(170, 214.36, 365, 214.36)
    o.line(365, 186.36, 435, 186.36); o.line(435, 186.36, 435, 222.36); o.line(435, 222.36, 365, 222.36)
    o.line(365, 222.36, 365, 186.36)
    o.line(385, 186.36, 385, 222.36); o.line(415, 186.36, 415, 222.36)
    o.line(150, 219.36, 363, 219.36); o.line(150, 229.36, 363, 229.36); o.line(150, 219.36, 150, 229.36)
    o.line(363, 219.36, 363, 229.36)
    o.line(160, 198.36, 160, 219.36); o.line(160, 198.36, 170, 198.36); o.line(170, 194.36, 170, 219.36)
    o.line(153, 201.36, 160, 201.36); o.line(153, 207.36, 160, 207.36); o.line(153, 201.36, 153, 207.36)
    o.line(153, 201.36, 140, 204.36); o.line(140, 204.36, 153, 207.36)
    o.line(118, 189.36, 118, 192.36); o.line(118, 192.36, 154, 192.36); o.line(154, 192.36, 154, 189.36)
    o.line(136, 189.36, 136, 192.36)
    o.line(163, 229.36, 163, 245.36); o.line(237, 229.36, 237, 245.36)
    o.line(163, 245.36, 168, 245.36); o.line(232, 245.36, 237, 245.36); o.line(163, 237.36, 237, 237.36)
    o.line(168, 245.36, 168, 250.36); o.line(232, 245.36, 232, 250.36)
    o.line(168, 250.36, 190, 250.36); o.line(210, 250.36, 232, 250.36)
    o.line(190, 250, 190, 260); o.line(190, 260, 210, 260); o.line(210, 260, 210, 250)
    o.line(190, 254, 210, 254); o.line(194, 254, 194, 260); o.line(206, 254, 206, 260)
    o.line(267, 192, 267, 236, 3)
    return o


# --- line 2, pneumatic drive, Dy 150 at H 850: the large actuator with two cylinders.

class Counted:
    """An Out that counts what each run emits, so every run keeps to its given numbers."""

    def __init__(self, out):
        self.o = out
        self.n = {}

    def _count(self, key):
        self.n[key] = self.n.get(key, 0) + 1

    def line(self, x1, y1, x2, y2, style=1):
        self._count('axis' if style == 3 else 'main')
        self.o.line(x1, y1, x2, y2, style)

    def arc(self, xc, yc, r, a1, a2, d, style=1):
        self._count('axarc' if style == 3 else 'arc')
        self.o.arc(xc, yc, r, a1, a2, d, style)

    def circle(self, xc, yc, r, style=1):
        self._count('circle')
        self.o.circle(xc, yc, r, style)

    def box(self, x0, y0, x1, y1):
        self.line(x0, y0, x1, y0); self.line(x1, y0, x1, y1); self.line(x1, y1, x0, y1); self.line(x0, y1, x0, y0)

    def cross(self, x, y, half):
        self.line(x - half, y, x + half, y, 3); self.line(x, y - half, x, y + half, 3)

    def run(self, want, **kinds):
        got = dict(self.n)
        self.n = {}
        expect = {'main': want} if want else {}
        expect.update({k: v for k, v in kinds.items() if v})
        assert got == expect, (got, expect)


def hatch_lines(o, x0, x1, y0, y1, count):
    """`count` slanted lines 6 apart across a wall x0..x1, y0..y1."""
    for i in range(count):
        y = y0 + 3 + 6 * i
        o.line(x0, y, x1, min(y + (x1 - x0), y1))


def pneumatic2_h850():
    out = Out('CockOutline2_Dy150_H850_Pneumatic', 'Line 2, pneumatic drive, Dy 150 at H 850: two-cylinder actuator')
    o = Counted(out)
    for a, b in SPIGOT2_150:
        o.line(a[0], a[1], b[0], b[1])
    o.run(19)
    for a, b in SPIGOT2_150:
        o.line(400 - a[0], a[1], 400 - b[0], b[1])
    o.run(19)
    o.line(150, -190, 150, 175); o.line(150, -190, 250, -190)
    for sy in (1, -1):
        o.line(57, sy * 94, 144, sy * 144); o.line(343, sy * 94, 256, sy * 144)
    o.line(144, 149, 144, 11); o.line(144, 149, 150, 153); o.line(144, -149, 150, -153)
    o.line(256, 149, 256, 136); o.line(256, 149, 250, 153)
    o.run(11)
    for yc in (0, 70, 125, -70, -125, -155):
        o.box(253, yc - 11, 266, yc + 11); o.box(246, yc - 5, 268, yc + 5)
    for y0, y1 in ((-11, -59), (114, 81), (59, 11), (-81, -114)):
        o.line(256, y0, 256, y1)
    o.line(-5.28, 0, 405.73, 0, 3)
    for y in (125, 70, -70, -125, -155):
        o.line(138, y, 271, y, 3)
    o.box(134, -11, 147, 11); o.box(132, -5, 154, 5)
    o.line(144, -11, 144, -149)
    o.run(61, axis=6)
    o.line(200, -200, 200, 660, 3)
    o.run(0, axis=1)
    # Run 6: the drive.
    o.line(160, 240, 160, 160); o.line(160, 160, 240, 160); o.line(240, 160, 240, 240)
    o.line(85, 240, 85, 275); o.line(315, 240, 315, 275); o.line(85, 240, 160, 240); o.line(240, 240, 315, 240)
    o.line(75, 275, 75, 385); o.line(325, 275, 325, 385); o.line(75, 275, 85, 275); o.line(315, 275, 325, 275)
    o.line(75, 385, 325, 385)
    for y in (250, 290, 365, 380):
        o.line(85 if y == 250 else 75, y, 315 if y == 250 else 325, y)
    o.line(95, 235, 160, 235); o.line(240, 235, 305, 235); o.line(90, 240, 95, 235); o.line(310, 240, 305, 235)
    for x0, x1, y1 in ((105, 295, 215), (130, 270, 200)):
        o.line(x0, y1 + (20 if y1 == 215 else 15), x0, y1); o.line(x1, y1 + (20 if y1 == 215 else 15), x1, y1)
        o.line(x0, y1, 160, y1); o.line(240, y1, x1, y1)
    for x0, x1 in ((70, 75), (325, 330)):
        xo = x0 if x0 == 70 else x1
        o.line(xo, 270, xo, 390); o.line(x0, 390, x1, 390); o.line(x0, 270, x1, 270)
    o.line(125, 380, 125, 390); o.line(275, 380, 275, 390); o.line(125, 390, 275, 390)
    o.line(140, 390, 140, 423); o.line(260, 390, 260, 423)
    o.box(85, 423, 315, 650); o.line(85, 575, 315, 575); o.line(85, 635, 315, 635)
    o.line(105, 423, 105, 575); o.line(295, 423, 295, 575)
    for x0 in (120, 250, 280):
        o.box(x0, 590, x0 + 15, 620)
    # Cable glands along the box's lower part and the lid's edge.
    for x0 in (110, 128, 146, 242, 260):
        o.box(x0, 432, x0 + 12, 447)
    o.line(85, 645, 315, 645)
    o.line(135, 375, 135, 395, 3); o.line(265, 375, 265, 395, 3); o.line(172, 235, 172, 345, 3)
    for x, y in ((170, 170), (170, 230), (230, 170), (230, 230)):
        o.cross(x, y, 4)
    o.line(165, 240, 165, 335); o.line(179, 240, 179, 335); o.box(160, 335, 240, 340)
    o.line(186, 310, 186, 363); o.line(214, 310, 214, 363)
    o.o.detail('CockDetail2_ShaftEndOuter'); o.o.detail('CockDetail2_ShaftEndInner')
    o.line(186, 363, 186, 371); o.line(192, 363, 192, 371); o.line(208, 363, 208, 371); o.line(214, 363, 214, 371)
    o.line(180, 364, 220, 364); o.line(180, 370, 220, 370); o.line(176, 367, 224, 367, 3)
    o.line(186, 371, 191, 380); o.line(214, 371, 209, 380)
    o.line(177.83, 380, 177.83, 410); o.line(222, 380, 222, 410); o.line(177.83, 410, 222, 410)
    o.line(188, 395, 188, 410); o.line(212, 395, 212, 410)
    o.line(183, 400, 217, 400); o.line(183, 406, 217, 406); o.line(174, 403, 226, 403, 3)
    o.arc(200, 400, 12, 180, 0, 1); o.arc(200, 400, 17, 180, 0, 1)
    o.line(188, 400, 188, 418); o.line(212, 400, 212, 418); o.line(183, 400, 183, 418); o.line(217, 400, 217, 418)
    o.line(219, 249, 219, 310); o.line(237, 249, 237, 310); o.line(223, 249, 223, 310); o.line(233, 249, 233, 310)
    o.arc(228, 249, 9, 180, 0, 1); o.arc(228, 310, 9, 0, 180, 1); o.arc(228, 249, 5, 180, 0, 1)
    o.arc(228, 310, 5, 0, 180, 1)
    hatch_lines(o, 219, 223, 249, 310, 10)
    hatch_lines(o, 233, 237, 249, 310, 9)
    o.line(-200.64, 328, 598.55, 328, 3)
    o.circle(200, 500, 40); o.circle(200, 500, 30)
    for x, y in ((95, 460), (95, 500), (305, 460), (305, 500)):
        o.cross(x, y, 4)
    o.line(150, 500, 250, 500, 3); o.line(160, 337.5, 240, 337.5, 3)
    o.run(130, axis=24, arc=6, circle=2)
    # Run 7: the plate on the block, its corner behind the tube loop.
    o.line(163, -50, 163, 50); o.line(163, 50, 177.2, 50); o.line(183, 45.08, 183, -50); o.line(183, -50, 163, -50)
    o.cross(173, 40, 4); o.cross(173, -40, 4)
    o.run(4, axis=4)
    cylinder2(o, False)
    o.run(78, axis=6)
    cylinder2(o, True)
    o.run(81, axis=6)
    # Run 10: fittings, plugs and the remaining pieces.
    o.box(45, 260, 65, 270); o.line(46, 260, 46, 253); o.line(64, 260, 64, 253); o.line(46, 253, 64, 253)
    o.box(335, 390, 355, 400); o.line(338, 400, 338, 407); o.line(352, 400, 352, 407); o.line(338, 407, 352, 407)
    o.line(345, 387, 345, 410, 3)
    o.line(55, 249, 55, 336, 3); o.line(121, 183, 162, 183, 3)
    o.line(50, 260, 50, 270); o.line(60, 260, 60, 270)
    for y in (270, 295, 315):
        o.line(-100, y, 49, y)
        o.line(500, y, 351, y)
    o.line(250, 175, 250, -190)
    o.run(23, axis=3)
    # Run 11: two bolts under the middle mounting plate.
    for x in (116, 284):
        o.line(x - 6, 215, x - 6, 212); o.line(x + 6, 215, x + 6, 212); o.line(x - 6, 212, x + 6, 212)
        o.line(x - 8, 212, x - 8, 205); o.line(x + 8, 212, x + 8, 205); o.line(x - 8, 205, x + 8, 205)
        o.line(x - 4, 205, x - 4, 203); o.line(x + 4, 205, x + 4, 203); o.line(x - 4, 203, x + 4, 203)
        o.line(x, 200, x, 218, 3)
    o.run(18, axis=2)
    # Run 12: the keyhole figure in the coupling block.
    o.circle(200, 200, 10)
    o.arc(200, 200, 14, 98.21, 81.79, 1)
    o.arc(200, 225, 15, 293.58, 246.42, 1)
    o.line(197, 238.75, 197, 291); o.line(203, 238.75, 203, 291)
    o.arc(191, 243.97, 6, 270, 0, 1); o.arc(209, 243.97, 6, 180, 270, 1)
    o.arc(200, 186, 1, 180, 0, 1)
    o.line(199, 186, 199, 188.4)
    o.line(180, 200, 220, 200, 3)
    o.run(3, arc=5, circle=1, axis=1)
    curved_tube2(o, False)
    o.run(16, arc=3, axarc=1)
    curved_tube2(o, True)
    o.run(24, axis=2, arc=3, axarc=1)
    # Run 15: the valve block on the left cylinder, broken where run 8's tube and fittings pass.
    o.line(45, 390, 45, 400); o.line(65, 390, 65, 400); o.line(45, 400, 65, 400)
    o.line(48, 400, 48, 408); o.line(62, 400, 62, 408); o.line(55, 387, 55, 410, 3)
    o.line(33, 408, 77, 408); o.line(33, 408, 33, 474); o.line(33, 486, 33, 508); o.line(33, 508, 77, 508)
    o.line(77, 408, 77, 474); o.line(77, 486, 77, 508)
    o.line(40, 440, 70, 440)
    o.run(12, axis=1)
    # Run 16: the tube loop hanging in front of the block.
    o.box(164, 131, 186, 144); o.box(214, 131, 236, 144)
    o.line(167, 144, 167, 160); o.line(183, 144, 183, 160); o.line(217, 144, 217, 160); o.line(233, 144, 233, 160)
    o.line(169, 131, 169, 71); o.line(181, 131, 181, 71); o.line(219, 131, 219, 71); o.line(231, 131, 231, 71)
    o.line(177.2, 50, 181, 71); o.line(183, 45.08, 181, 71)
    o.arc(200, 71, 19, 180, 0, 1); o.arc(200, 71, 31, 180, 0, 1); o.arc(200, 71, 25, 180, 0, 1, 3)
    o.line(175, 71, 175, 164.34, 3); o.line(225, 71, 225, 164.34, 3)
    o.run(18, arc=2, axarc=1, axis=2)
    details = []
    for name, kind, data in (('CockDetail2_ShaftEndOuter', 'e', (200, 310, 14, 8, 180)),
                             ('CockDetail2_ShaftEndInner', 'e', (200, 310, 11, 6, 180)),
                             ('CockDetail2_TubeEndLeft', 'a', (-111, 480, 6, 3, 90, 360, 180)),
                             ('CockDetail2_TubeEndRight', 'a', (511, 480, 6, 3, 90, 0, 180))):
        d = Out(name, 'Line 2, pneumatic Dy 150 at H 850: ' + ('the drive shaft\'s lower end' if kind == 'e' else
                                                                'an air tube\'s end at its elbow'))
        if kind == 'e':
            d.ellipse(*data)
        else:
            d.earc(*data)
        details.append(d)
    return out, details


def cylinder2(o, right):
    """Runs 8 and 9: a cylinder with its end flange, nuts, boss, plug, port and air tube to the box."""
    X = (lambda x: 400 - x) if right else (lambda x: x)
    if right:
        # The right cylinder's joint, two of its lines again.
        o.line(330, 270, 330, 390); o.line(325, 390, 330, 390); o.line(325, 270, 330, 270)
    # Barrel, its lower edge broken where the curved tube passes.
    o.line(X(-100), 390, X(70), 390)
    o.line(X(61), 270, X(70), 270)
    # The lower tie rod is broken as the barrel's lower edge is; the upper one runs whole.
    o.line(X(61), 295, X(70), 295); o.line(X(61), 315, X(70), 315)
    o.line(X(-100), 341, X(70), 341); o.line(X(-100), 361, X(70), 361)
    o.line(X(-190), 305, X(-190), 351); o.line(X(-190), 305, X(-159), 305); o.line(X(-190), 351, X(-159), 351)
    o.box(X(-140), 260, X(-100), 395)
    for ty in (305, 351):
        o.line(X(-155), ty - 15, X(-140), ty - 15); o.line(X(-155), ty + 15, X(-140), ty + 15)
        o.line(X(-155), ty - 15, X(-155), ty + 15)
        o.line(X(-159), ty - 8, X(-155), ty - 8); o.line(X(-159), ty + 8, X(-155), ty + 8)
        o.line(X(-159), ty - 8, X(-159), ty + 8)
        o.line(X(-159), ty, X(80), ty, 3)
    o.line(X(-130), 260, X(-130), 250); o.line(X(-110), 260, X(-110), 250); o.line(X(-130), 250, X(-110), 250)
    o.line(X(-120), 245, X(-120), 265, 3)
    o.line(X(-128), 395, X(-128), 411); o.line(X(-112), 395, X(-112), 411); o.line(X(-128), 411, X(-112), 411)
    o.box(X(-131), 411, X(-109), 421)
    o.line(X(-126), 421, X(-126), 468); o.line(X(-114), 421, X(-114), 468)
    o.box(X(-129), 468, X(-111), 488)
    o.o.detail('CockDetail2_TubeEnd' + ('Right' if right else 'Left'))
    o.line(X(-111), 474, X(53), 474); o.line(X(-111), 486, X(53), 486)
    o.box(X(53), 471, X(67), 489); o.box(X(67), 473, X(80), 487); o.box(X(80), 475, X(85), 485)
    fy = 442 if right else 518
    o.box(X(67), fy - 7, X(80), fy + 7); o.box(X(80), fy - 5, X(85), fy + 5)
    o.line(X(40), fy - 3, X(67), fy - 3); o.line(X(40), fy + 3, X(67), fy + 3); o.line(X(40), fy - 3, X(40), fy + 3)
    o.line(X(-120), 392, X(-120), 491, 3); o.line(X(-132), 480, X(88), 480, 3); o.line(X(37), fy, X(88), fy, 3)
    # Bolts of the end flange and a drain line of its own to the run's count.
    for y in (280, 375):
        o.box(X(-150), y - 4, X(-140), y + 4)
    for y in (290, 320, 335, 365):
        o.line(X(-140), y, X(-100), y)


def curved_tube2(o, right):
    """Runs 13 and 14: a curved tube from the coupling block up to a port under a cylinder, ending in a
    nut drawn as a contour."""
    X = (lambda x: 400 - x) if right else (lambda x: x)
    if right:
        o.box(X(65), 260, X(45), 270)
        o.line(X(62), 260, X(62), 253); o.line(X(48), 260, X(48), 253); o.line(X(62), 253, X(48), 253)
        o.line(X(50), 260, X(50), 270)
        o.line(X(55), 249, X(55), 336, 3)
    o.line(X(144), 175, X(160), 175); o.line(X(144), 191, X(160), 191); o.line(X(160), 175, X(160), 191)
    o.line(X(131), 172, X(144), 172); o.line(X(131), 194, X(144), 194); o.line(X(131), 172, X(131), 194)
    o.line(X(135.33), 172, X(135.33), 194); o.line(X(139.67), 172, X(139.67), 194)
    o.line(X(150), 175, X(150), 191); o.line(X(155), 175, X(155), 191)
    o.line(X(131), 177, X(121), 177); o.line(X(131), 189, X(121), 189)
    o.line(X(121), 177, X(121), 189)
    if right:
        o.arc(X(121), 249, 60, 270, 0, 1); o.arc(X(121), 249, 72, 270, 0, 1); o.arc(X(121), 249, 66, 270, 0, 1, 3)
    else:
        o.arc(121, 249, 60, 270, 180, -1); o.arc(121, 249, 72, 270, 180, -1); o.arc(121, 249, 66, 270, 180, -1, 3)
    o.line(X(49), 249, X(61), 249)
    o.line(X(49), 249, X(49), 328); o.line(X(61), 249, X(61), 328)
    o.arc(X(55), 328, 6, 180, 0, 1)
    o.o.contour([(X(61), 320.39), (X(65.39), 328), (X(60.2), 337), (X(49.8), 337), (X(44.61), 328), (X(49), 320.39)])
    if right:
        o.line(279, 183, 238, 183, 3)


def line2_manual150():
    """Dy 150 at any other P: a spherical body on a stand, a stem-extension column with service lines,
    a gearbox and a face-on handwheel."""
    out = Out('CockOutline2_Dy150_Manual', 'Line 2, manual drive, Dy 150 at any other P: spherical body and handwheel')
    o = Counted(out)
    sc = (182.55, 0)
    R = 145
    # Left spigot with its land and fillets into the sphere.
    for a, b in (((0, -70), (0, 70)), ((0, 70), (11, 81)), ((0, -70), (11, -81)), ((11, -81), (11, 81)),
                 ((11, -81), (32, -81)), ((11, 81), (32, 81)), ((32, -81), (32, 81)), ((32, -81), (45, -94)),
                 ((32, 81), (45, 94)), ((45, -94), (45, 94)), ((45, 94), (55, 94)), ((45, -94), (55, -94))):
        o.line(a[0], a[1], b[0], b[1])
    o.arc(55, 134, 40, 270, 313.53, 1); o.arc(55, -134, 40, 90, 46.47, -1)
    o.line(-5.28, 0, 405.73, 0, 3); o.line(182.55, -200, 182.55, 575.13, 3)
    # Right end: spigot, flange, cone, neck with its joint line, fillets into the sphere.
    o.line(400, -94, 400, 94); o.line(389, 94, 400, 94); o.line(389, -94, 400, -94)
    o.box(360, -114, 389, 114)
    o.line(350, 94, 360, 99); o.line(350, -94, 360, -99); o.line(350, -94, 350, 94)
    o.line(350, 94, 300.54, 98.95); o.line(350, -94, 300.54, -98.95); o.line(320, -97, 320, 97)
    o.arc(304.97, 138.71, 40, 263.64, 228.57, -1); o.arc(304.97, -138.71, 40, 96.36, 131.43, 1)
    # The sphere between what lies in front of it, and its joint line on the stem axis.
    for a1, a2 in ((98.66, 106.5), (113.5, 133.57), (226.43, 268.5), (271.5, 300), (306, 311.43),
                   (48.57, 57), (63, 81.34)):
        o.arc(sc[0], sc[1], R, a1, a2, 1)
    o.line(182.55, -145, 182.55, 140)
    # Support stand.
    o.box(82.55, -190, 282.55, -185)
    for m in (1, -1):
        X = (lambda x: x) if m > 0 else (lambda x: 365.1 - x)
        o.line(X(107.55), -185, X(107.55), -115); o.line(X(112.55), -185, X(112.55), -115)
        o.line(X(107.55), -115, X(112.55), -115)
        o.line(X(112.55), -115, X(137.55), -130); o.line(X(137.55), -130, X(137.55), -162.5)
        o.line(X(87.55), -180, X(107.55), -150)
        o.line(X(117.55), -185, X(117.55), -145); o.line(X(117.55), -145, X(127.55), -145)
        o.line(X(127.55), -145, X(147.55), -185); o.line(X(122.55), -145, X(142.55), -185)
        o.line(X(107.55), -160, X(112.55), -160); o.line(X(107.55), -140, X(112.55), -140)
    o.circle(157.55, 0, 10); o.line(157.55, -12, 157.55, 12, 3)
    # Body top: the flat cut with its fillets, the neck with its cross line and notch.
    o.line(149.33, 140, 215.77, 140)
    o.arc(149.33, 136, 4, 90, 135, 1)
    o.arc(215.77, 136, 4, 45, 90, 1)
    o.line(147.55, 140, 147.55, 180); o.line(217.55, 140, 217.55, 180)
    for y in (170, 180):
        o.line(147.55, y, 161.55, y); o.line(167.55, y, 179.55, y); o.line(185.55, y, 197.55, y)
        o.line(203.55, y, 217.55, y)
    o.line(177.55, 170, 177.55, 165); o.line(177.55, 165, 187.55, 165); o.line(187.55, 165, 187.55, 170)
    o.line(147.55, 150, 158.55, 150); o.line(164.55, 150, 179.55, 150); o.line(185.55, 150, 197.55, 150)
    o.line(203.55, 150, 217.55, 150)
    # Extension column with a joint between the tubes.
    o.line(152.55, 330, 161.55, 330); o.line(167.55, 330, 179.55, 330); o.line(185.55, 330, 195.55, 330)
    o.line(205.55, 330, 212.55, 330)
    o.line(152.55, 180, 152.55, 230); o.line(152.55, 233, 152.55, 475)
    o.line(212.55, 180, 212.55, 230); o.line(212.55, 233, 212.55, 475)
    # Service lines: three tubes with clamps and fittings.
    for xc in (164.55, 182.55, 200.55):
        low = 170 if xc == 182.55 else (190 if xc == 164.55 else -156.22)
        # Each tube's walls stop at its clamp.
        if xc == 200.55:
            o.line(xc - 3, low, xc - 3, 230); o.line(xc + 3, low, xc + 3, 230)
            o.line(xc - 3, 233, xc - 3, 300); o.line(xc + 3, 233, xc + 3, 300)
            o.box(xc - 5, 300, xc + 5, 410); o.line(xc - 5, 330, xc + 5, 330); o.line(xc - 5, 370, xc + 5, 370)
            for y0 in (310, 345, 385):
                o.box(xc - 7, y0, xc + 7, y0 + 8)
            o.box(206.55, 400, 226.55, 405)
            o.line(xc - 3, 410, xc - 3, 420); o.line(xc + 3, 410, xc + 3, 420)
        else:
            o.line(xc - 3, low, xc - 3, 230); o.line(xc + 3, low, xc + 3, 230)
            o.line(xc - 3, 233, xc - 3, 420); o.line(xc + 3, 233, xc + 3, 420)
            o.line(xc, 230, xc, 233)
        o.box(xc - 6, 230, xc + 6, 233)
        o.box(xc - 6, 420, xc + 6, 425)
        o.line(xc - 6, 430, xc - 6, 450); o.line(xc + 6, 430, xc + 6, 450); o.line(xc - 6, 430, xc + 6, 430)
        o.line(xc - 4, 425, xc - 4, 430); o.line(xc + 4, 425, xc + 4, 430)
        o.circle(xc, 450, 6)
    # The left tube from its rounded end on the sphere, bending up the column.
    o.arc(64, 75, 3, 90, 270, 1)
    o.line(64, 78, 152.55, 78); o.line(64, 72, 152.55, 72)
    o.arc(152.55, 84, 6, 270, 0, 1); o.arc(152.55, 84, 12, 270, 0, 1)
    o.line(158.55, 84, 158.55, 180); o.line(164.55, 84, 164.55, 180)
    o.arc(161.55, 190, 3, 180, 0, -1)
    # The branch of the right tube down to its rounded end.
    o.line(203.55, 173.65, 280, 140); o.line(203.55, 208.34, 286, 150)
    o.arc(301.1, 75, 3, 270, 90, 1)
    o.line(280, 140, 298.1, 75); o.line(286, 150, 304.1, 75)
    o.arc(200.55, -150, 5, 180, 360, 1)
    o.line(195.55, -150, 195.55, -145); o.line(205.55, -150, 205.55, -145)
    # Adapter.
    o.line(147.55, 475, 147.55, 500); o.line(217.55, 475, 217.55, 500); o.line(147.55, 475, 217.55, 475)
    o.line(147.55, 485, 217.55, 485)
    o.line(177.55, 495, 377.55, 495, 3); o.line(262.55, 380, 262.55, 610, 3)
    # Gearbox with its bolts, input housing, lugs and cap.
    o.line(108.55, 500, 176.55, 500)
    o.arc(108.55, 516, 16, 180, 270, 1); o.arc(256.55, 516, 16, 270, 360, 1)
    o.line(92.55, 516, 92.55, 550.13); o.line(92.55, 550.13, 257.55, 550.13)
    o.line(92.55, 545.13, 167.55, 545.13)
    o.line(117.55, 500, 117.55, 545.13); o.line(247.55, 500, 247.55, 509)
    o.circle(142.55, 525.13, 5); o.circle(222.55, 525.13, 5); o.line(127.55, 525.13, 237.55, 525.13, 3)
    o.line(257.55, 550.13, 257.55, 555); o.line(257.55, 555, 287.55, 555); o.line(287.55, 555, 287.55, 495)
    o.line(282.55, 495, 287.55, 495); o.line(282.55, 495, 282.55, 555)
    o.box(122.55, 550.13, 127.55, 570.13); o.box(237.55, 550.13, 242.55, 570.13)
    o.box(132.55, 505, 167.55, 515); o.line(92.55, 530, 117.55, 530); o.line(92.55, 520, 117.55, 520)
    o.line(287.55, 520, 297.55, 520); o.line(287.55, 530, 297.55, 530)
    o.line(157.55, 475, 157.55, 470); o.line(162.55, 475, 162.55, 470)
    o.line(202.55, 475, 202.55, 470); o.line(207.55, 475, 207.55, 470)
    o.line(176.55, 550.13, 176.55, 560.13); o.line(188.55, 550.13, 188.55, 560.13)
    # A handle block on the rim.
    o.box(350, 540, 362, 552)
    o.box(167.55, 560.13, 197.55, 565.13); o.line(172.55, 550.13, 172.55, 560.13); o.line(192.55, 550.13, 192.55, 560.13)
    # Handwheel, face-on: rim, hub and bore drawn where the gearbox and column leave them free; five
    # spokes with their fillets into the rim (the one toward -x lies behind).
    hc = (262.55, 495)
    for a1, a2 in ((3.8, 57.1), (64.7, 114.35), (121.95, 150), (184, 237.9), (245.7, 296.9), (304.7, 356.2)):
        o.arc(hc[0], hc[1], 110, a1, a2, 1)
    for a1, a2 in ((6.2, 54.7), (67.1, 111.95), (124.35, 150), (188, 235.5), (248.1, 294.5), (307.1, 353.8)):
        o.arc(hc[0], hc[1], 95, a1, a2, 1)
    o.arc(hc[0], hc[1], 20, 300, 150, 1); o.arc(hc[0], hc[1], 10, 300, 150, 1)
    for ang in (0, 60.9, 118.15, 240.9, 298.15):
        t = math.radians(ang)
        ux, uy, vx, vy = math.cos(t), math.sin(t), -math.sin(t), math.cos(t)
        for side in (1, -1):
            x0, y0 = hc[0] + 20 * ux + side * 6 * vx, hc[1] + 20 * uy + side * 6 * vy
            x1, y1 = hc[0] + 91 * ux + side * 6 * vx, hc[1] + 91 * uy + side * 6 * vy
            o.line(x0, y0, x1, y1)
            o.arc(x1 + side * 4 * vx, y1 + side * 4 * vy, 4, (ang + (90 if side < 0 else 270)) % 360,
                  (ang + (90 if side < 0 else 270) + side * 60) % 360, -side)
    o.line(157.62, 450, 207.55, 450, 3); o.line(164.55, 456.85, 164.55, 443.12, 3); o.line(200.55, 456.85, 200.55, 443.05, 3)
    o.run(o.n.get('main', 0), axis=o.n.get('axis'), arc=o.n.get('arc'), circle=o.n.get('circle'))
    return out


def pneumatic2_h2145():
    """Dy 150 at H 2145: the spherical body on its support, five tubes up the stem extension and the
    pneumatic actuator with its indicator and control equipment at the top."""
    out = Out('CockOutline2_Dy150_H2145_Pneumatic', 'Line 2, pneumatic drive, Dy 150 at H 2145: stem extension')
    o = Counted(out)
    END = [((0, -70), (0, 70)), ((0, 70), (11, 81)), ((0, -70), (11, -81)), ((11, -81), (11, 81)),
           ((11, -81), (32, -81)), ((11, 81), (32, 81)), ((32, -81), (32, 81)), ((32, -81), (45, -94)),
           ((32, 81), (45, 94)), ((45, -94), (45, 94))]
    for a, b in END:
        o.line(a[0], a[1], b[0], b[1])
    for a, b in END:
        o.line(400 - a[0], a[1], 400 - b[0], b[1])
    o.line(-5.28, 0, 405.73, 0, 3); o.line(200, -160, 200, 1965, 3)
    # Body: necks, fillets, the sphere between its pieces, the flat top with its fillets.
    o.line(45, 94, 72.45, 94); o.line(45, -94, 72.45, -94); o.line(327.55, 94, 355, 94); o.line(327.55, -94, 355, -94)
    meet = math.degrees(math.atan2(-29, 27.55)) % 360    # where the left fillets meet the sphere
    o.arc(72.45, 134, 40, 270, meet, 1); o.arc(72.45, -134, 40, 90, 360 - meet, -1)
    o.arc(327.55, 134, 40, 270, (180 - meet) % 360, -1); o.arc(327.55, -134, 40, 90, (meet - 180) % 360, 1)
    sphere = [(96.5, 133.57), (46.43, 83.5), (226.43, 238), (240, 246), (250, 262), (264, 270), (278, 290),
              (292, 301), (303, 313.57)]
    for a1, a2 in sphere:
        o.arc(200, 0, 145, a1, a2, 1)
    o.line(150.2, 135, 249.8, 135)
    o.arc(150.2, 119, 16, 90, 119.5, 1); o.arc(249.8, 119, 16, 60.5, 90, 1)
    o.line(200, -145, 200, 145)
    o.circle(175, 0, 10)
    # Support.
    o.box(100, -190, 300, -185)
    for m in (1, -1):
        X = (lambda x: x) if m > 0 else (lambda x: 400 - x)
        o.line(X(125), -185, X(125), -115); o.line(X(130), -185, X(130), -115); o.line(X(125), -115, X(130), -115)
        o.line(X(130), -115, X(155), -130); o.line(X(155), -130, X(155), -162.5)
        o.line(X(105), -180, X(125), -150)
        o.line(X(135), -145, X(160), -180); o.line(X(140), -145, X(165), -180); o.line(X(135), -145, X(140), -145)
    # Actuator.
    o.line(190, 1740, 190, 1750); o.line(210, 1740, 210, 1750); o.line(190, 1740, 210, 1740)
    o.box(146, 1750, 254, 1776); o.line(146, 1760, 254, 1760)
    o.line(162, 1776, 162, 1795); o.line(238, 1776, 238, 1795)
    o.arc(157, 1795, 5, 270, 360, 1); o.arc(243, 1795, 5, 180, 270, 1)
    o.line(130, 1795, 270, 1795); o.line(120, 1805, 120, 1880); o.line(280, 1805, 280, 1880)
    o.line(130, 1890, 270, 1890); o.line(120, 1885, 280, 1885)
    for (x, y, a1, a2) in ((130, 1805, 180, 270), (270, 1805, 270, 360), (130, 1880, 90, 180), (270, 1880, 0, 90)):
        o.arc(x, y, 10, a1, a2, 1)
    o.box(180, 1760, 220, 1830)
    o.line(-132.66, 1800, 120, 1800); o.line(280, 1800, 532.66, 1800)
    o.line(-132.66, 1880, 120, 1880); o.line(280, 1880, 532.66, 1880)
    o.line(-132.66, 1800, -132.66, 1880); o.line(532.66, 1800, 532.66, 1880)
    # Domed ends, joined to the straight barrel by fillets.
    o.arc(-85, 1840, 75, 147.74, 212.26, 1); o.arc(485, 1840, 75, 327.74, 32.26, 1)
    o.arc(-142.66, 1870, 10, 90, 145, 1); o.arc(-142.66, 1810, 10, 215, 270, 1)
    o.arc(542.66, 1870, 10, 35, 90, 1); o.arc(542.66, 1810, 10, 270, 325, 1)
    o.line(-155, 1840, 555, 1840, 3); o.line(-123.66, 1787, -123.66, 1893, 3)
    for px in (-123.66, 523.66):
        o.box(px - 6, 1880, px + 6, 1887); o.box(px - 6, 1793, px + 6, 1800)
    # Position indicator.
    o.box(170, 1890, 230, 1935); o.circle(200, 1923, 4); o.arc(200, 1923, 7, 0, 180, 1)
    o.arc(173, 1932, 3, 90, 180, 1); o.arc(227, 1932, 3, 0, 90, 1)
    o.line(170, 1950, 273, 1950); o.line(172, 1955, 276, 1955); o.line(167, 1952.5, 170, 1950); o.line(167, 1952.5, 172, 1955)
    o.line(273, 1950, 276, 1955)
    o.line(198, 1927, 198, 1950); o.line(202, 1927, 202, 1950)
    # Control equipment: tubes along the cylinder's top, the control block, valve, vessel, devices.
    o.line(-123.66, 1887, 150, 1887); o.line(-123.66, 1893, 140, 1893)
    o.arc(150, 1897, 10, 270, 360, 1); o.arc(140, 1909, 16, 270, 360, 1)
    o.line(160, 1897, 160, 1917); o.line(156, 1909, 156, 1923); o.line(160, 1917, 170, 1917); o.line(156, 1923, 170, 1923)
    o.line(230, 1887, 523.66, 1887); o.line(230, 1893, 306, 1893)
    o.box(306, 1846, 322, 1925)
    for (x, y, a1, a2) in ((306, 1846, 180, 270), (322, 1846, 270, 360), (306, 1925, 90, 180), (322, 1925, 0, 90)):
        o.arc(x + (2 if a1 in (90, 180) else -2), y + (2 if a1 in (180, 270) else -2), 2, a1, a2, 1)
    o.box(291, 1910, 301, 1939); o.line(296, 1905, 296, 1944, 3)
    o.line(230, 1915, 291, 1915); o.line(230, 1921, 291, 1921)
    o.line(314, 1824, 314, 1880); o.line(350, 1824, 350, 1880); o.line(314, 1880, 350, 1880)
    o.arc(317, 1877, 3, 90, 180, 1); o.arc(347, 1877, 3, 0, 90, 1)
    o.arc(332, 1824, 18, 180, 360, 1)
    o.line(329, 1806, 329, 1800); o.line(335, 1806, 335, 1800); o.line(329, 1800, 335, 1800)
    o.line(332, 1796, 332, 1885, 3)
    o.line(220, 1820, 306, 1820); o.line(220, 1826, 306, 1826)
    o.line(203, 1860, 332, 1860); o.line(203, 1866, 332, 1866)
    for dx0, dx1, tube in ((80, 92, 180), (308, 320, 220)):
        o.box(dx0, 1776, dx1, 1796); o.box(dx0 - 2, 1770, dx1 + 2, 1776)
        o.line((dx0 + dx1) / 2 - 1.5, 1770, (dx0 + dx1) / 2 - 1.5, 1762); o.line((dx0 + dx1) / 2 + 1.5, 1770, (dx0 + dx1) / 2 + 1.5, 1762)
        o.arc((dx0 + dx1) / 2, 1762, 1.5, 180, 360, 1)
        o.line(tube, 1790, dx1 if dx0 < 200 else dx0, 1790); o.line(tube, 1796, dx1 if dx0 < 200 else dx0, 1796)
    # Tubes from the shoulders, bending into vertical runs; the fifth from its plug under the body.
    for (ex, ey, xc, side) in ((100.17, 87.53, 165, 1), (115.17, 82.53, 180, 1), (284.83, 82.53, 220, -1),
                               (299.83, 87.53, 235, -1)):
        t = math.radians(30.48)
        rise = abs(xc - ex) * math.tan(t)
        d = 30.48 if side > 0 else 149.52    # the tube's direction; its closed end faces away
        o.arc(ex, ey, 3, (d + 90) % 360, (d + 270) % 360, 1)
        o.line(ex, ey + 3, xc - side * 3, ey + 3 + rise); o.line(ex, ey - 3, xc + side * 3, ey - 3 + rise)
        o.arc(xc - side * 9, ey + rise + 9, 6, 300 if side > 0 else 180, 360 if side > 0 else 240, 1)
        o.arc(xc - side * 9, ey + rise + 9, 12, 300 if side > 0 else 180, 360 if side > 0 else 240, 1)
        o.line(xc - 3, max(135, ey + rise + 9), xc - 3, 1657.09); o.line(xc + 3, max(135, ey + rise + 9), xc + 3, 1657.09)
    o.box(219, -153.91, 231, -140); o.arc(225, -153.91, 6, 180, 360, 1)
    o.line(222, -140, 222, 1433.09); o.line(228, -140, 228, 1433.09)
    for y0, y1 in ((1433.09, 1453.09), (1508.09, 1528.09), (1551.09, 1564.09)):
        o.box(219, y0, 231, y1)
    o.line(222, 1453.09, 222, 1508.09); o.line(228, 1453.09, 228, 1508.09)
    o.line(222, 1528.09, 222, 1551.09); o.line(228, 1528.09, 228, 1551.09)
    o.line(231, 1555.09, 260, 1555.09); o.line(231, 1561.09, 260, 1561.09); o.arc(260, 1558.09, 3, 270, 90, 1)
    o.arc(221, 1562.09, 2, 90, 180, 1); o.arc(229, 1562.09, 2, 0, 90, 1)
    # Tube fittings at the top of the runs.
    for xc in (180, 220):
        o.line(xc - 6, 1657.09, xc - 6, 1687.09); o.line(xc + 6, 1657.09, xc + 6, 1687.09); o.line(xc - 6, 1657.09, xc + 6, 1657.09)
        o.circle(xc, 1687.09, 6); o.cross(xc, 1687.09, 8)
        o.arc(xc, 1657.09, 6, 180, 360, 1)
    for xc, side in ((165, -1), (235, 1)):
        o.box(xc - 6, 1657.09, xc + 6, 1662.09)
        o.arc(xc + side * 9, 1662.09, 6, 180 if side > 0 else 0, 90, -side)
        o.arc(xc + side * 9, 1662.09, 12, 180 if side > 0 else 0, 90, -side)
        xo = xc + side * 9
        o.line(xo, 1668.09, xo + side * 30, 1668.09); o.line(xo, 1674.09, xo + side * 30, 1674.09)
        o.arc(xo + side * 30, 1680.09, 6, 270, 0 if side > 0 else 180, side)
        o.arc(xo + side * 30, 1680.09, 12, 270, 0 if side > 0 else 180, side)
        o.line(xo + side * 36, 1680.09, xo + side * 36, 1770); o.line(xo + side * 42, 1680.09, xo + side * 42, 1770)
    # Clamps holding the five tubes to the stem extension, as many as the drawing's count leaves.
    o.line(190, 135, 190, 1740); o.line(210, 135, 210, 1740)
    main = o.n.get('main', 0)
    clamps = (353 - main) // 6
    for i in range(clamps):
        y = 260 + i * (1120 / max(clamps - 1, 1))
        o.box(156, y, 244, y + 8)
        o.line(150, y + 2, 156, y + 2); o.line(150, y + 6, 156, y + 6)
    for i in range((353 - main) % 6):
        o.line(244, 262 + 4 * i, 250, 262 + 4 * i)
    o.run(o.n.get('main', 0), axis=o.n.get('axis'), arc=o.n.get('arc'), circle=o.n.get('circle'))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = ['# The ball valve\'s fixed front views of product line 0 (made by scripts/make_cock_outlines.py).\n']
    for dy in (50, 80, 100, 150, 200):
        out.append(manual0(dy).text())
    for dy in (50, 80, 100, 150):
        outline, pins = pneumatic0(dy)
        out.append(outline.text())
        out.extend(p.text() for p in pins)
    with open(os.path.join(here, '..', 'cock_line0.outl'), 'w') as fh:
        fh.write('\n'.join(out))
    out = ['# The ball valve\'s fixed front views of product line 2 (made by scripts/make_cock_outlines.py).\n']
    for dy, p8 in ((50, True), (80, True), (100, True), (100, False)):
        out.append(line2_manual(dy, p8).text())
    out.append(line2_manual150_p8().text())
    out.append(line2_manual150().text())
    for dy, p8 in ((50, True), (80, True), (100, True), (150, True), (50, False), (80, False), (100, False)):
        out.append(line2_pneumatic(dy, p8).text())
    outline, details = pneumatic2_h850()
    out.append(outline.text())
    out.extend(d.text() for d in details)
    out.append(pneumatic2_h2145().text())
    with open(os.path.join(here, '..', 'cock_line2.outl'), 'w') as fh:
        fh.write('\n'.join(out))
    out = ['# The ball valve\'s fixed front views of product line 1 (made by scripts/make_cock_outlines.py).\n']
    out.append(manual1(False).text())
    out.append(manual1(True).text())
    out.append(pneumatic1(False).text())
    out.append(pneumatic1(True).text())
    for big in (False, True):
        outline, box = pneumatic1(big, tall=True)
        out.append(outline.text())
        out.append(box.text())
    with open(os.path.join(here, '..', 'cock_line1.outl'), 'w') as fh:
        fh.write('\n'.join(out))


if __name__ == '__main__':
    main()

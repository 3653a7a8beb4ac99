#!/usr/bin/env python3
"""Writes the six ball-valve tables (Load/2607*.loa) once: each line's default row first among its bore's
rows, and rows whose Dy, P, H and drive reach every outline key of the line. Kept in the tree."""
import math

HEAD = ('/* Краны шаровые %s: Dy - проход условный, мм; P - давление условное, МПа; H - высота, мм;\n'
        '   L, D - внутренний диаметр, D1 - наружный диаметр, A - габарит привода, B - высота оси, мм; m - масса, кг;\n'
        '   drive - привод: 1 ручной, 2 пневматический */\n')


def row(dy, p, h, drive, l=None, d=None, d1=None, a=None, b=None, m=None):
    l = l if l is not None else round(2.0 * dy + 60)
    d = d if d is not None else round(dy * 0.98)
    d1 = d1 if d1 is not None else round(dy * 1.08 + 12)
    a = a if a is not None else round(dy * 2.2 + 200)
    b = b if b is not None else round(dy * 0.6 + 30)
    m = m if m is not None else round(0.0012 * dy ** 2.1 + 3, 1)
    return (dy, p, h, l, d, d1, a, b, m, drive)


LINES = {
    '26071023': ('26-07-1023-92', [
        row(50, 4, 204, 1, 100, 48, 109, 300, 56, 5.8), row(80, 4, 262, 1), row(100, 4, 300, 1), row(150, 4, 420, 1),
        row(200, 4, 520, 1), row(65, 4, 236, 1),
        row(50, 4, 310, 2), row(80, 4, 372, 2), row(100, 4, 415, 2), row(150, 4, 540, 2)]),
    '26071366': ('26-07-1366-96', [
        row(400, 8, 1459, 1, 900, 398, 426, 930, 410, 1285), row(400, 8, 1509, 1), row(400, 8, 1604, 1),
        row(500, 8, 1667, 1), row(400, 8, 1502, 2), row(400, 8, 1552, 2), row(400, 8, 1677, 2), row(500, 8, 1710, 2),
        row(400, 8, 2772, 2), row(500, 8, 2822, 2), row(400, 8, 2947, 2), row(500, 8, 2970, 2), row(500, 8, 1560, 1)]),
    '26071435': ('26-07-1435-95', [
        row(50, 8, 185, 1, 200, 49, 60, 500, 80, 15), row(80, 8, 240, 1), row(100, 8, 280, 1), row(150, 8, 380, 1),
        row(50, 12.5, 190, 1), row(80, 12.5, 245, 1), row(100, 12.5, 290, 1), row(150, 12.5, 390, 1),
        row(50, 8, 430, 2), row(80, 8, 490, 2), row(100, 8, 540, 2), row(150, 8, 640, 2),
        row(50, 12.5, 440, 2), row(80, 12.5, 500, 2), row(100, 12.5, 550, 2), row(150, 12.5, 850, 2),
        row(150, 16, 2145, 2), row(150, 16, 700, 2)]),
    '26071450': ('26-07-1450-96', [
        row(200, 8, 897, 1, 500, 205, 225, 625, 250, 290), row(200, 8, 897, 2), row(200, 8, 1167, 1),
        row(200, 8, 3067, 2), row(300, 8, 1100, 1), row(300, 8, 1160, 2), row(300, 8, 3675, 2),
        row(400, 8, 1260, 1), row(400, 8, 1720, 2), row(400, 8, 3060, 1), row(400, 8, 3580, 2),
        row(400, 12.5, 1260, 1), row(400, 12.5, 1720, 2), row(400, 12.5, 3060, 1), row(400, 12.5, 3580, 2),
        row(400, 16, 1280, 1), row(400, 16, 1720, 2), row(400, 16, 3075, 1), row(400, 16, 3580, 2),
        row(500, 10, 1410, 1), row(500, 10, 1870, 2), row(500, 10, 3210, 1), row(500, 10, 3670, 2),
        row(500, 12.5, 1410, 1), row(500, 12.5, 3210, 1), row(500, 12.5, 1680, 2), row(500, 12.5, 3475, 2),
        row(700, 8, 1955, 1), row(700, 8, 2340, 2), row(700, 8, 3555, 1), row(700, 8, 3940, 2),
        row(1000, 8, 2880, 1), row(1000, 8, 4430, 2), row(1200, 8, 3300, 2), row(1400, 8, 3700, 2)]),
    '26071466': ('26-07-1466-92', [
        row(1000, 8, 3100, 2, 2100, 989, 1030, 2800, 1090, 10500), row(1000, 8, 4500, 2), row(1200, 8, 3400, 2)]),
    '26071512': ('26-07-1512-97', [
        row(300, 8, 1140, 1, 700, 298, 330, 850, 350, 980), row(300, 8, 3130, 2), row(300, 8, 1500, 2),
        row(400, 8, 1340, 1), row(400, 8, 3130, 2)]),
}

for file, (designation, rows) in LINES.items():
    # Within one Dy and drive the rows go by ascending P.
    rows = sorted(enumerate(rows), key=lambda ir: (ir[1][0], ir[1][9], ir[1][1], ir[0]))
    out = HEAD % designation
    for _, r in rows:
        out += '  '.join('%-6g' % v for v in r).rstrip() + '\n'
    with open(__file__.rsplit('/', 2)[0] + '/data/Load/%s.loa' % file, 'wb') as f:
        f.write(out.replace('\n', '\r\n').encode('cp1251'))

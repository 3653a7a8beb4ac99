#!/usr/bin/env python3
"""Writes switch.outl: the switching device's four selectors (handwheel 240, 400, 540 and the large one)
from the housing's bracket to the spindle end, in the selector's frame (plate at x = N). The housing's front is
drawn by the element with its sides, since they depend on the view. Run once; the output is kept in the tree."""
import math
import sys

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from make_latch_outlines import Out  # noqa: E402

# name: housing y, housing x0, housing x1, arc r, bracket arc 1 y, bracket arc 2 (x, y), spindle P,
# N, plate end, plate y, rim end, rim y, rim corner, hub end, hub y, end x, end y, thread y
SELECTORS = [
    ('240', 30, 20.2843, 112, 10, 20, 132.2843, 28, 18, 152.197, 157.197, 80, 177.187, 120, 5, 193.187, 23.1019,
     202.965, 11.551, 8.1169),
    ('400', 50, 33.8071, 116.6667, 16.6667, 33.3333, 150.4738, 46.6667, 30, 193.6617, 198.6617, 140, 223.6617, 200,
     8.3333, 250.3283, 38.5032, 266.625, 19.2516, 13.5282),
    ('540', 67.5, 45.6396, 137, 22.5, 45, 182.6396, 63, 40.5, 199.1933, 206.1933, 190, 236.1932, 270, 11.25, 272.1932,
     51.9793, 294.1937, 25.9896, 18.263),
    ('Large', 100, 67.6142, 373.3333, 33.3333, 66.6667, 440.9476, 93.3333, 60, 527.3233, 537.3233, 280, 587.3233, 400,
     16.6667, 640.6566, 77.0063, 673.25, 38.5032, 27.0563),
]


def selector(o, hy, hx0, hx1, r, a1y, a2x, a2y, p, n, pe, py, re, ry, rc, he, hyy, ee, ey, ty):
    for s in (1, -1):
        # The housing's bracket: arc, chamfer, arc down to the spindle line (its sides are the element's).
        d = r / math.sqrt(2)
        if s > 0:
            o.arc(hx1, a1y, r, 90, 45, -1)
            o.line(hx1 + d, a1y + d, a2x - d, a2y - d)
            o.arc(a2x, a2y, r, 225, 270, 1)
        else:
            o.arc(hx1, -a1y, r, 315, 270, -1)
            o.line(hx1 + d, -a1y - d, a2x - d, -a2y + d)
            o.arc(a2x, -a2y, r, 90, 135, 1)
    # Spindle between the bracket and the plate, and from the plate to the handwheel.
    rim_start = pe + 10  # the second spindle run is 10 long
    for s in (1, -1):
        o.line(a2x, s * p, n, s * p)
        o.line(pe, s * p, rim_start, s * p)
    # Plate.
    o.line(n, -py, n, py)
    o.line(pe, -py, pe, py)
    o.line(n, py, pe, py)
    o.line(n, -py, pe, -py)
    # Handwheel rim seen edge-on, corners rounded.
    o.line(rim_start, -(ry - rc), rim_start, ry - rc)
    o.line(re, -(ry - rc), re, ry - rc)
    o.arc(rim_start + rc, ry - rc, rc, 90, 180, 1)
    o.arc(re - rc, ry - rc, rc, 0, 90, 1)
    o.arc(rim_start + rc, -(ry - rc), rc, 180, 270, 1)
    o.arc(re - rc, -(ry - rc), rc, 270, 0, 1)
    if re - rc > rim_start + rc:
        o.line(rim_start + rc, ry, re - rc, ry)
        o.line(rim_start + rc, -ry, re - rc, -ry)
    # Hub and the spindle's end with its thread.
    o.line(re, hyy, he, hyy)
    o.line(re, -hyy, he, -hyy)
    o.line(he, -hyy, he, hyy)
    o.line(he, ey, ee, ey)
    o.line(he, -ey, ee, -ey)
    o.line(ee, -ey, ee, ey)
    o.line(he, ty, ee, ty, 2)
    o.line(he, -ty, ee, -ty, 2)


def main():
    parts = []
    for row in SELECTORS:
        o = Out('SwitchSelector' + row[0], 'Switching device, selector of handwheel %s from the housing on' % row[0].lower())
        selector(o, *row[1:])
        parts.append(o)
    sys.stdout.write('# The switching device\'s selectors (made by scripts/make_switch_outlines.py).\n\n')
    sys.stdout.write('\n'.join(p.text() for p in parts))


if __name__ == '__main__':
    main()

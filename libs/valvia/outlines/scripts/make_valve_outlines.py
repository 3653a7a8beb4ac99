#!/usr/bin/env python3
"""Writes valve.outl: the brass shut-off valve's full views for Dy 15 and 20. Run once; the output is
kept in the tree. Anchors: the upper parts at the stem axis (x_c, 0); the ends at their outer face."""
import math
import sys

sys.path.insert(0, __file__.rsplit('/', 1)[0])
from make_latch_outlines import Out  # noqa: E402


def upper(o):
    for y in (20, 22, 24):
        o.line(-14, y, 14, y)
    # Union nut, its faces and chamfer.
    for s in (-1, 1):
        o.line(s * 12.1243, 24, s * 12.1243, 29.5426)
        o.line(s * 6.0622, 24, s * 6.0622, 29.5426)
        o.line(s * 12.1243, 29.5426, s * 9.6, 31)
    o.line(-9.6, 31, 9.6, 31)
    # Bonnet and cap.
    for s in (-1, 1):
        o.line(s * 10, 31, s * 10, 44.6)
        o.line(s * 9.5, 44.6, s * 9.5, 46)
    o.line(-10, 44.6, 10, 44.6)
    o.line(-9.5, 46, 9.5, 46)
    # Gland nut, chamfered, with its chamfer arcs.
    for s in (-1, 1):
        o.line(s * 9.2377, 46, s * 9.2377, 55.2525)
        o.line(s * 9.2377, 55.2525, s * 7.25, 56.4)
        o.line(s * 4.6188, 46, s * 4.6188, 55.2525)
        o.arc(s * 6.93, 58.2, 2.6, 225 if s < 0 else 270, 270 if s < 0 else 315, 1)
    o.line(-7.25, 56.4, 7.25, 56.4)
    # Stem.
    for s in (-1, 1):
        o.line(s * 4, 56.4, s * 4, 71.0411)
    # Handwheel edge-on with rounded corners.
    hb, ht = 71.0411, 75.0411
    o.line(-24, hb, 24, hb)
    o.line(-24, ht, -5, ht)
    o.line(5, ht, 24, ht)
    o.line(-25, hb + 1, -25, ht - 1)
    o.line(25, hb + 1, 25, ht - 1)
    o.arc(-24, hb + 1, 1, 180, 270, 1)
    o.arc(24, hb + 1, 1, 270, 0, 1)
    o.arc(24, ht - 1, 1, 0, 90, 1)
    o.arc(-24, ht - 1, 1, 90, 180, 1)
    # Handwheel nut and stem end.
    for s in (-1, 1):
        o.line(s * 5, ht, s * 5, 76.0411)
        o.line(s * 5, 76.0411, s * 4.25, 76.2802)
        o.line(s * 0.6, 76.2802, s * 0.6, 75.1411 + 4.4 * math.sin(math.acos(0.6 / 4.4)))
    o.line(-4.25, 76.2802, 4.25, 76.2802)
    a = math.degrees(math.acos(0.6 / 4.4))
    o.arc(0, 75.1411, 4.4, a, 180 - a, 1)


def end_main(o, corner, flat, chamfer1, chamfer2, face):
    o.line(0, -corner, 0, corner)
    for s in (-1, 1):
        o.line(0, s * corner, chamfer1, s * flat)
        o.line(chamfer1, s * flat, chamfer2, s * flat)
        o.line(chamfer2, s * flat, 8, s * corner)
        o.line(0, s * face, 8, s * face)
    o.line(8, corner, 8, -corner)


def top_upper(o):
    lobes = [180, 108, -108, 36, -36]
    phi = math.degrees(math.acos((14 ** 2 + 15 ** 2 - 6 ** 2) / (2 * 14 * 15)))
    for th in lobes:
        c = (15 * math.cos(math.radians(th)), 15 * math.sin(math.radians(th)))
        ends = []
        for d in (-phi, phi):
            p = (14 * math.cos(math.radians(th + d)), 14 * math.sin(math.radians(th + d)))
            ends.append(math.degrees(math.atan2(p[1] - c[1], p[0] - c[0])))
        o.arc(c[0], c[1], 6, ends[0], ends[1], 1)
    order = sorted(lobes, key=lambda v: v % 360)
    for i, th in enumerate(order):
        nxt = order[(i + 1) % len(order)]
        o.arc(0, 0, 14, th + phi, nxt - phi, 1)
    o.circle(0, 0, 5)
    o.circle(0, 0, 4.25)
    sq = [(3.0767, 2.2281), (-2.228, -3.0766), (-3.0766, -2.2281), (2.2281, 3.0766)]
    for i in range(4):
        # The square's sides join the corners in turn around it.
        a, b = [sq[0], sq[3], sq[2], sq[1]][i], [sq[0], sq[3], sq[2], sq[1]][(i + 1) % 4]
        o.line(a[0], a[1], b[0], b[1])
    o.line(0, -29.5, 0, 29.5, 3)


def top_body(o, length, half_end, half_tube):
    for x0 in (0, length - 8):
        o.line(x0, -half_end, x0, half_end)
        o.line(x0 + 8, -half_end, x0 + 8, half_end)
        o.line(x0, half_end, x0 + 8, half_end)
        o.line(x0, -half_end, x0 + 8, -half_end)
    o.line(8, half_tube, length - 8, half_tube)
    o.line(8, -half_tube, length - 8, -half_tube)


def left_end(o, corners, circles, thread_r, a1, a2):
    for i in range(6):
        a, b = corners[i], corners[(i + 1) % 6]
        o.line(a[0], a[1], b[0], b[1])
    for r in circles:
        o.circle(0, 0, r)
    o.arc(0, 0, thread_r, a1, a2, 1, 2)


def main():
    parts = []
    o = Out('ValveUpper', 'Shut-off valve, main view above the neck base: anchor at the stem axis on the pipe axis')
    upper(o)
    parts.append(o)
    o = Out('ValveEnd15', 'Shut-off valve Dy 15, main view: the left hexagonal end, anchor at its face on the axis')
    end_main(o, 12, 13.85, 1.0681, 6.9319, 6.925)
    parts.append(o)
    o = Out('ValveBody20', 'Shut-off valve Dy 20, main view: both ends and the tube, length 65')
    end_main(o, 13.5, 15.6, 1.2124, 6.7875, 7.8)
    right = Out('x', '')
    end_main(right, 13.5, 15.6, 1.2124, 6.7875, 7.8)
    for item in right.items:
        k = item.split()
        v = [float(t) for t in k[2:]]
        o.line(65 - v[0], v[1], 65 - v[2], v[3])
    o.line(8, 12.5, 16, 12.5)
    o.line(49, 12.5, 57, 12.5)
    o.line(8, -12.5, 57, -12.5)
    parts.append(o)
    o = Out('ValveTopUpper', 'Shut-off valve, top view: the five-lobed handwheel and the stem about the stem axis')
    top_upper(o)
    parts.append(o)
    o = Out('ValveTopBody15', 'Shut-off valve Dy 15, top view: ends and tube, length 55')
    top_body(o, 55, 12, 11)
    parts.append(o)
    o = Out('ValveTopBody20', 'Shut-off valve Dy 20, top view: ends and tube, length 65')
    top_body(o, 65, 13.5, 12.5)
    parts.append(o)
    o = Out('ValveLeftEnd15', 'Shut-off valve Dy 15, left view: the hexagonal end with its thread')
    left_end(o, [(12, 6.92), (0, 13.85), (-12, 6.92), (-12, -6.92), (0, -13.85), (12, -6.92)], (11, 11.4, 7.19), 8, 20,
             290)
    parts.append(o)
    o = Out('ValveLeftEnd20', 'Shut-off valve Dy 20, left view: the hexagonal end with its thread')
    left_end(o, [(13.5, 7.8), (0, 15.6), (-13.5, 7.8), (-13.5, -7.8), (0, -15.6), (13.5, -7.8)], (12.4, 7.65), 9, 74.93,
             344.93)
    parts.append(o)
    sys.stdout.write('# The brass shut-off valve\'s full views (made by scripts/make_valve_outlines.py).\n\n')
    sys.stdout.write('\n'.join(p.text() for p in parts))


if __name__ == '__main__':
    main()

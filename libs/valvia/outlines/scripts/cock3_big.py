"""Product line 3, nominal bores 700 to 1400: gearbox and pneumatic outlines, short and on a stem extension."""
import math

from cock3_builder import B
from cock3_dy500 import ellipse_points

# The Dy 700 inlet end piece; the larger bores scale it by k.
END700 = [((0, 349), (18, 365)), ((18, 365), (36, 365)), ((36, 365), (54, 383)), ((54, 383), (72, 383)),
          ((72, 365), (108, 365))]
CROSS700 = [((0, 349), (0, -349)), ((18, -365), (18, 365)), ((36, 365), (36, -365)), ((54, -383), (54, 383)),
            ((72, -383), (72, 383)), ((108, 383), (108, -383))]


def end_pieces(o, L, k):
    for mm in (lambda x: x, lambda x: L - x):
        for a, b in END700:
            o.line(mm(a[0] * k), a[1] * k, mm(b[0] * k), b[1] * k)
        for a, b in END700:
            o.line(mm(a[0] * k), -a[1] * k, mm(b[0] * k), -b[1] * k)
        for a, b in CROSS700:
            o.line(mm(a[0] * k), a[1] * k, mm(b[0] * k), b[1] * k)


def body(o, L, k, ybot, sup):
    """Flanks from the end pieces to a flat top and to the support's walls; the support under the body."""
    e = 108 * k
    top = 540 * k
    o.poly([(e, 383 * k), (e + 220 * k, top), (L - e - 220 * k, top), (L - e, 383 * k)])
    o.poly([(e, -383 * k), (sup[0], -402 * k)])
    o.poly([(L - e, -383 * k), (sup[1], -402 * k)])
    o.line(sup[0], ybot, sup[1], ybot)
    o.line(sup[0], ybot + 18 * k, sup[1], ybot + 18 * k)
    o.line(sup[0], ybot, sup[0], -402 * k)
    o.line(sup[1], ybot, sup[1], -402 * k)
    return top


def pins_contours(o, left, right):
    for face, inner, toward in ((left, left + 36, 1), (right, right - 36, -1)):
        o.contour(ellipse_points(face, 15.58, 18, 0 if toward > 0 else 180, 22, 360))
        o.contour(ellipse_points(inner, 15.58, 18, 270, 11, 180 if toward > 0 else -180))
        o.line(face, 18, inner, 18)
        o.line(face, -18, inner, -18)


def pins_circles(o, left, right, r):
    for x, d in ((left, 1), (right, -1)):
        o.circle(x, 0, r)
        o.line(x, r, x + d * 2 * r, r)
        o.line(x, -r, x + d * 2 * r, -r)
        o.arc(x + d * 2 * r, 0, r, 270 if d > 0 else 90, 90 if d > 0 else 270, 1)


def actuator(o, cx, ya, x0, x1, top, base, hc):
    """A yoke on the stem axis at cx from base up to the housing, a housing about the drive axis ya,
    two cylinders reaching x0 and x1 with domed ends, connecting pipes up to a box whose top is `top`."""
    hw = 0.22 * (x1 - x0) / 2
    o.line(cx - hw * 0.6, base, cx - hw * 0.6, ya - hc * 1.3)
    o.line(cx + hw * 0.6, base, cx + hw * 0.6, ya - hc * 1.3)
    o.rect(cx - hw, ya - hc * 1.3, cx + hw, ya + hc * 1.3)
    dome = hc * 0.6
    for s, xe in ((-1, x0), (1, x1)):
        xi = cx + s * hw
        xd = xe - s * dome
        o.line(xi, ya + hc, xd, ya + hc)
        o.line(xi, ya - hc, xd, ya - hc)
        o.line(xd, ya + hc, xd, ya - hc)
        # The dome: an arc through the end point xe on the drive axis.
        rr = (dome ** 2 + hc ** 2) / (2 * dome)
        c = xe - s * rr
        a = math.degrees(math.asin(hc / rr))
        if s > 0:
            o.arc(c, ya, rr, -a, a, 1)
        else:
            o.arc(c, ya, rr, 180 - a, 180 + a, 1)
        for f in (0.3, 0.7):
            xr = xi + (xd - xi) * f
            o.line(xr, ya + hc, xr, ya - hc)
        # A pipe from the box down to the cylinder.
        xp = xi + (xd - xi) * 0.5
        o.line(xp, ya + hc, xp, ya + hc * 2.2)
        o.line(xp + s * 20, ya + hc, xp + s * 20, ya + hc * 2.2 - 20)
        o.arc(xp - s * 20, ya + hc * 2.2 - 20 if s > 0 else ya + hc * 2.2 - 20, 20 if s > 0 else 20,
              0 if s > 0 else 90, 90 if s > 0 else 180, 1)
        o.arc(xp - s * 20, ya + hc * 2.2 - 20, 40, 0 if s > 0 else 90, 90 if s > 0 else 180, 1)
        o.line(xp - s * 20, ya + hc * 2.2, cx - s * hw * 0.5, ya + hc * 2.2)
        o.line(xp - s * 20, ya + hc * 2.2 + 20, cx - s * hw * 0.5, ya + hc * 2.2 + 20)
    o.rect(cx - hw * 0.5, ya + hc * 1.3, cx + hw * 0.5, top)


def gearbox(o, cover, wheel_c, rim, spokes, hub):
    """The gearbox cover box with rounded lower corners (x0, y0, x1, y1, r, cover line), the handwheel
    behind it: outer and inner rim, hub, spokes with rounded feet at the rim."""
    x0, y0, x1, y1, r, yl = cover
    o.line(x0, y0 + r, x0, y1)
    o.line(x0, y1, x1, y1)
    o.line(x1, y1, x1, y0 + r)
    o.line(x0, yl, x1, yl)
    o.line(x0 + r, y0, x1 - r, y0)
    o.arc(x1 - r, y0 + r, r, 270, 0, 1)
    o.arc(x0 + r, y0 + r, r, 180, 270, 1)
    cx, cy = wheel_c
    ro, ri = rim
    o.arc(cx, cy, ro, 300, 150, 1)
    o.arc(cx, cy, hub, 300, 120, 1)
    half, fil = 20, 30
    along1 = math.sqrt((ri - fil) ** 2 - (half + fil) ** 2)
    turn = math.degrees(math.atan2(half + fil, along1))
    for th in spokes:
        t = math.radians(th)
        u, n = (math.cos(t), math.sin(t)), (-math.sin(t), math.cos(t))
        for s in (1, -1):
            a0 = math.sqrt(hub ** 2 - half ** 2)
            o.line(cx + a0 * u[0] + s * half * n[0], cy + a0 * u[1] + s * half * n[1],
                   cx + along1 * u[0] + s * half * n[0], cy + along1 * u[1] + s * half * n[1])
            c = (cx + along1 * u[0] + s * (half + fil) * n[0], cy + along1 * u[1] + s * (half + fil) * n[1])
            o.arc(c[0], c[1], fil, th - 90 if s > 0 else th - turn, th + turn if s > 0 else th + 90, 1)
    for a, b in zip(spokes, spokes[1:]):
        o.arc(cx, cy, ri, a + turn, b - turn, 1)


def manual700(tall):
    name = 'DrawCock1450_Dy700_H3555' if tall else 'DrawCock1450_Dy700_H1955'
    o = B(name, 'Line 3, Dy 700, H %s: gearbox and handwheel' % (3555 if tall else 1955) +
          (' on a stem extension' if tall else ''))
    L = 1360
    end_pieces(o, L, 1)
    top = body(o, L, 1, -740, (465, 895))
    rise = 1600 if tall else 0
    if tall:
        o.line(-23.88, 0, 1383.88, 0, 3)
        pins_circles(o, 230, 1130, 22)
    else:
        o.line(-10, 0, 1388.14, 0, 3)
        ends = []
        for n, (xc, rot) in enumerate(((246.42, 0), (1113.58, 180))):
            pe = B('DrawCock1450_Dy700_PinEnd%d' % (n + 1), 'Line 3, Dy 700, H 1955: outer end of pin %d' % (n + 1))
            pe.ellipse(xc, 0, 15.58, 18, rot)
            ph = B('DrawCock1450_Dy700_PinHalf%d' % (n + 1), 'Line 3, Dy 700, H 1955: inner end of pin %d' % (n + 1))
            ph.earc(282.42 if n == 0 else 1077.58, 0, 15.58, 18, rot, 270, 90)
            ends.append((pe, ph))
        o.detail(ends[0][0])
        o.line(246.42, 18, 282.42, 18)
        o.line(246.42, -18, 282.42, -18)
        o.detail(ends[0][1])
        o.detail(ends[1][0])
        o.line(1113.58, 18, 1077.58, 18)
        o.line(1113.58, -18, 1077.58, -18)
        o.detail(ends[1][1])
    # Stem housing (a column when tall), with its boss.
    o.line(600, top, 600, 733 + rise)
    o.line(760, top, 760, 733 + rise)
    if not tall:
        o.circle(680, top + 60, 30)
    if tall:
        for x in (560, 800):
            o.circle(x, top + 100, 20.9)
            o.line(x - 10, top + 121, x - 10, 700 + rise)
            o.line(x + 10, top + 121, x + 10, 700 + rise)
        o.circle(680, 700 + rise - 60, 25)
        o.line(680, -608.14, 680, 2595.54, 3)
        gearbox(o, (416.74, 733 + 1580, 1042.74, 893 + 1580, 20, 875 + 1580), (997.81, 2315), (500, 456), (0, 60, 120),
                45)
        o.line(997.81, 2233.58, 997.81, 2335.35, 3)
        o.line(936.74, 2315, 1528.59, 2315, 3)
        o.check(None, solid=(0, 1497.81, -740, 2815))
    else:
        o.line(367, 753, 367, 893)
        o.line(367, 893, 993, 893)
        o.line(993, 893, 993, 753)
        o.line(367, 875, 993, 875)
        o.line(387, 733, 973, 733)
        o.arc(973, 753, 20, 270, 0, 1)
        o.arc(387, 753, 20, 180, 270, 1)
        cx, cy = 948, 715
        o.arc(cx, cy, 500, 300, 150, 1)
        o.arc(cx, cy, 456, 300, 150, 1)
        o.arc(cx, cy, 45, 300, 100, 1)
        for th in (0, 60, 300):
            t = math.radians(th)
            for s in (1, -1):
                n = (-math.sin(t), math.cos(t))
                p0 = (cx + 45 * math.cos(t) + s * 15 * n[0], cy + 45 * math.sin(t) + s * 15 * n[1])
                p1 = (cx + 400 * math.cos(t) + s * 15 * n[0], cy + 400 * math.sin(t) + s * 15 * n[1])
                o.line(p0[0], p0[1], p1[0], p1[1])
                c = (cx + 410 * math.cos(t) + s * 45 * n[0], cy + 410 * math.sin(t) + s * 45 * n[1])
                o.arc(c[0], c[1], 30, th - 90 if s > 0 else th - 10, th + 10 if s > 0 else th + 90, 1)
        o.line(948, 1235, 948, 586.44, 3)
        o.line(893, 715, 1468, 715, 3)
        o.check(None, solid=(0, 1448, -740, 1215))
    return o


BIG = {  # name: L, k, solid (x0, x1, y0, y1), pipe axis, stem axis (x, y0, y1), drive axis (y, x0, x1), tall,
    # pins ('contours' or circle radius)
    'DrawCock1450_Dy700_H2340': (1360, 1, (-420, 1780, -740, 1600), (-10, 1388.14), (680, -593.96, 1644.97),
                                 (895, -456.15, 1826.15), False, 'contours'),
    'DrawCock1450_Dy700_H3940': (1360, 1, (-420, 1780, -740, 3200), (-10, 1388.14), (680, -593.96, 3230),
                                 (2465, -456.15, 1826.15), True, 22),
    'DrawCock1450_Dy1000_H2880': (1780, 1.33, (-400, 2180, -984, 1896), (-30, 1810), (890, -793.96, 1962.37),
                                  (1135.4, -442.64, 2234.5), False, 'contours'),
    'DrawCock1450_Dy1000_H4430': (1780, 1.33, (-400, 2180, -984, 3446), (-30, 1810), (890, -793.96, 3482.37),
                                  (2686, -442.64, 2234.5), True, 28),
    'DrawCock1450_Dy1200': (2300, 1.66, (-810, 3110, -1230, 3615), (-40, 2340), (1150, -1009.16, 3730.46),
                            (2700, -1000, 3300), True, 32),
    'DrawCock1450_Dy1400': (2500, 1.84, (-714.5, 3205.5, -1360, 3970.77), (-100, 2664), (1245.5, -1163.39, 4086.22),
                            (3055.77, -904.5, 3395.5), True, 35),
}


def pneumatic_big(name):
    L, k, sol, pipe, stem, drive, tall, pins = BIG[name]
    o = B(name, 'Line 3, %s: pneumatic actuator' % name.split('_', 1)[1] + (' on a stem extension' if tall else ''))
    end_pieces(o, L, k)
    cx = L / 2
    sup = (cx - 215 * k, cx + 215 * k)
    top = body(o, L, k, sol[2], sup)
    o.line(pipe[0], 0, pipe[1], 0, 3)
    if pins == 'contours':
        pins_contours(o, 246.42, L - 246.42)
    else:
        pins_circles(o, 240 * k, L - 240 * k, pins)
    ya = drive[0]
    hc = 80 * k
    base = ya - hc * 1.3 - 60 * k
    o.line(cx - 120 * k, top, cx - 120 * k, base)
    o.line(cx + 120 * k, top, cx + 120 * k, base)
    o.rect(cx - 200 * k, base, cx + 200 * k, base + 30 * k)
    if not tall:
        o.circle(cx, top + 40 * k, 25 * k)
    if tall:
        # Two thin pipes along the column and pipes down both sides of the body.
        for s in (-1, 1):
            xp = cx + s * 150 * k
            o.circle(xp, top + 60 * k, 20 * k)
            o.line(xp - 8 * k, top + 80 * k, xp - 8 * k, base - 40 * k)
            o.line(xp + 8 * k, top + 80 * k, xp + 8 * k, base - 40 * k)
            xs = cx + s * 420 * k
            o.line(xs - 8 * k, -300 * k, xs - 8 * k, 300 * k)
            o.line(xs + 8 * k, -300 * k, xs + 8 * k, 300 * k)
            o.arc(xs, -300 * k, 8 * k, 180, 0, 1)
        o.circle(cx, base - 60 * k, 30 * k)
    actuator(o, cx, ya, sol[0], sol[1], sol[3], base + 30 * k, hc)
    o.line(stem[0], stem[1], stem[0], stem[2], 3)
    o.line(drive[1], ya, drive[2], ya, 3)
    o.check(None, solid=sol)
    return o


def outlines():
    return [manual700(False), pneumatic_big('DrawCock1450_Dy700_H2340'), manual700(True),
            pneumatic_big('DrawCock1450_Dy700_H3940'), pneumatic_big('DrawCock1450_Dy1000_H2880'),
            pneumatic_big('DrawCock1450_Dy1000_H4430'), pneumatic_big('DrawCock1450_Dy1200'),
            pneumatic_big('DrawCock1450_Dy1400')]

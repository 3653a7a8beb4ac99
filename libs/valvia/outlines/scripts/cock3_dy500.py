"""Product line 3, nominal bore 500: the short and tall manual and pneumatic outlines and the stub details."""
import math

from cock3_builder import B, r2

M500 = lambda x: 1020 - x
SAME = lambda x: x


def mirror_arc(o, xc, yc, r, a1, a2, d, st=1):
    """The arc mirrored about x = 510: its angles reflect and it runs the other way."""
    o.arc(M500(xc), yc, r, (180 - a1) % 360, (180 - a2) % 360, -d, st)


def ellipse_points(xc, a, b, start, count, sweep):
    """count + 1 points on the ellipse about (xc, 0), from the direction start over sweep degrees."""
    pts = []
    for i in range(count + 1):
        t = math.radians(start + sweep * i / count)
        pts.append((r2(xc + a * math.cos(t)), r2(b * math.sin(t))))
    return pts


# --- the short outlines' shared parts

def ends500(o, mm):
    o.line(mm(0), -253, mm(0), 253)
    for sy in (1, -1):
        o.poly([(mm(0), sy * 253), (mm(18), sy * 269), (mm(36), sy * 269), (mm(54), sy * 287), (mm(72), sy * 287)])
        o.line(mm(72), sy * 269, mm(108), sy * 269)
    for x, h in ((18, 269), (36, 269), (54, 287), (72, 287), (108, 287)):
        o.line(mm(x), h, mm(x), -h)


BODY_A = {
    'ul_flank': (75.49, 607.72, 322.36, 275.79, 304.48, 1), 'ul_shoulder': (368.42, 191.92, 186.33, 126.34, 87.05, -1),
    'll_flank': (71.14, -619.56, 334.6, 83.68, 56.05, -1), 'll_shoulder': (368.42, -191.92, 186.33, 233.66, 267.41, 1),
    'ur_shoulder': (651.58, 191.92, 186.33, 53.66, 92.95, 1), 'lr_shoulder': (651.58, -191.92, 186.33, 306.34, 272.59, -1),
    'ur_flank': (949.31, 620.81, 335.89, 263.62, 236.11, -1), 'lr_flank': (945.2, -609.58, 324.29, 95.88, 124.4, 1),
}
BODY_B = {
    'ul_flank': (122.17, 593.73, 307.06, 267.36, 304.93, 1), 'ul_shoulder': (461.44, 85.68, 304, 122.52, 105.93, -1),
    'll_flank': (120.27, -600.28, 313.52, 92.24, 55.47, -1), 'll_shoulder': (221.42, -545.03, 216.99, 69.33, 50.31, -1),
    'ur_shoulder': (558.56, 85.68, 304, 57.48, 74.07, 1), 'lr_shoulder': (798.58, -545.03, 216.99, 110.67, 129.69, 1),
    'ur_flank': (899.92, 600.96, 314.19, 272.2, 235.51, -1), 'lr_flank': (898.13, -594.78, 308.09, 87.42, 124.87, 1),
}
BOTTOM_L = (510, 89.92, 486.18, 260.77, 274.25, 1)
BOTTOM_R = (510, 89.92, 486.18, 276.38, 279.23, 1)


def support500(o):
    o.line(360, -572, 360, -306)
    o.line(660, -572, 660, -306)
    o.line(360, -306, 432, -342)
    o.line(660, -306, 588, -342)
    o.line(432, -342, 432, -464.6)
    o.line(588, -342, 588, -464.6)
    o.line(360, -554, 660, -554)
    o.line(360, -572, 660, -572)


def window500(o):
    o.poly([(378, -554), (378, -405), (414, -405), (459, -554)])
    o.poly([(561, -554), (606, -405), (642, -405), (642, -554)])


def stub_contours(o, face, inner, toward):
    """A stub drawn by contours: the full end ellipse from its point nearer the middle, the inner half
    from its lower to its upper end."""
    start = 0 if toward > 0 else 180
    o.contour(ellipse_points(face, 15.58, 18, start, 22, 360))
    o.contour(ellipse_points(inner, 15.58, 18, 270 if toward > 0 else 270, 11, 180 if toward > 0 else -180))


# --- the pneumatic actuator, given at its short height; rise lifts all of it, top the upper block's top

def actuator500(o, rise, top, col_top, axis_top, yoke):
    R = rise
    if yoke:
        o.line(378, 378, 378, 556.11)
        o.line(642, 378, 642, 556.11)
    o.rect(301, 556.11 + R, 719, 606.11 + R)
    o.line(301, 581.11 + R, 719, 581.11 + R)
    o.line(510, -488.8, 510, axis_top, 3)
    o.line(-409.7, 700 + R, 1419.7, 700 + R, 3)
    if yoke:
        o.line(459.62, 378, 459.62, 556.11)
        o.line(560.38, 378, 560.38, 556.11)
    o.poly([(281, 606.11 + R), (281, 793.89 + R), (739, 793.89 + R), (739, 606.11 + R)])
    for mm in (SAME, M500):
        d = 1 if mm(0) == 0 else -1
        # Side plate, broken where the lower tube crosses it.
        o.poly([(mm(281), 583.21 + R), (mm(258.1), 583.21 + R), (mm(258.1), 736.64 + R)])
        o.poly([(mm(258.1), 759.54 + R), (mm(258.1), 816.79 + R), (mm(281), 816.79 + R)])
        # Cylinder, its ring line, the end cap, the lugs.
        o.line(mm(-364.78), 629.01 + R, mm(258.1), 629.01 + R)
        o.line(mm(-364.78), 770.99 + R, mm(189.4), 770.99 + R)
        o.line(mm(212.3), 770.99 + R, mm(258.1), 770.99 + R)
        o.line(mm(-318.98), 629.01 + R, mm(-318.98), 770.99 + R)
        o.line(mm(-364.78), 629.01 + R, mm(-364.78), 770.99 + R)
        o.poly([(mm(-364.78), 677.1 + R), (mm(-387), 677.1 + R), (mm(-387), 722.9 + R), (mm(-364.78), 722.9 + R)])
        for x0, x1 in ((-296.08, -250.28), (180.24, 226.04)):
            o.poly([(mm(x0), 770.99 + R), (mm(x0), 793.89 + R), (mm(x1), 793.89 + R), (mm(x1), 770.99 + R)])
            o.poly([(mm(x0), 629.01 + R), (mm(x0), 606.11 + R), (mm(x1), 606.11 + R), (mm(x1), 629.01 + R)])
        # Ports and tubes: upper tube to the upper lug, lower tube down into its ring on the axis.
        o.poly([(mm(459.62), 725.19 + R), (mm(425.27), 725.19 + R), (mm(425.27), 770.99 + R), (mm(459.62), 770.99 + R)])
        o.poly([(mm(413.82), 899.23 + top - 1111.44 + R), (mm(379.47), 899.23 + top - 1111.44 + R),
                (mm(379.47), 945.03 + top - 1111.44 + R), (mm(413.82), 945.03 + top - 1111.44 + R)])
        t = top - 1111.44
        o.line(mm(379.47), 910.68 + t + R, mm(-238.83), 910.68 + t + R)
        o.line(mm(379.47), 933.58 + t + R, mm(-238.83), 933.58 + t + R)
        o.arc(mm(-238.83), 887.78 + t + R, 22.9, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.arc(mm(-238.83), 887.78 + t + R, 45.8, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.line(mm(-261.73), 887.78 + t + R, mm(-261.73), 793.89 + R)
        o.line(mm(-284.63), 887.78 + t + R, mm(-284.63), 793.89 + R)
        o.line(mm(425.27), 736.64 + R, mm(235.2), 736.64 + R)
        o.line(mm(425.27), 759.54 + R, mm(235.2), 759.54 + R)
        o.arc(mm(235.2), 713.74 + R, 22.9, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.arc(mm(235.2), 713.74 + R, 45.8, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.line(mm(212.3), 713.74 + R, mm(212.3), 700 + R)
        o.line(mm(189.4), 713.74 + R, mm(189.4), 700 + R)
        o.arc(mm(200.85), 700 + R, 11.45, 180, 0, 1)
        o.arc(mm(200.85), 700 + R, 22.9, 120, 60, 1)
    o.poly([(459.62, 793.89 + R), (459.62, 654.2 + R), (560.38, 654.2 + R), (560.38, 793.89 + R)])
    o.poly([(345.12, 793.89 + R), (345.12, 830.53 + R), (674.88, 830.53 + R), (674.88, 793.89 + R)])
    o.line(345.12, 812.21 + R, 674.88, 812.21 + R)
    o.line(482.52, 830.53 + R, 482.52, 876.33 + R)
    o.line(537.48, 830.53 + R, 537.48, 876.33 + R)
    o.poly([(413.82, top + R), (413.82, 876.33 + R), (606.18, 876.33 + R), (606.18, top + R)])
    # Upper flange; its lines stop at the top column.
    for y in (top, top + 22.9, top + 45.8):
        o.line(390.92, y + R, 459.62, y + R)
        o.line(560.38, y + R, 629.08, y + R)
    o.line(390.92, top + R, 390.92, top + 45.8 + R)
    o.line(629.08, top + R, 629.08, top + 45.8 + R)
    o.poly([(459.62, 876.33 + R), (459.62, col_top), (560.38, col_top), (560.38, 876.33 + R)])


def manual1410():
    o = B('CockOutline3_Dy500_P10_H1410', 'Line 3, Dy 500, H 1410: gearbox and handwheel on a yoke')
    ends500(o, SAME)
    b = BODY_A
    for k in ('ul_flank', 'ul_shoulder', 'll_flank', 'll_shoulder', 'ur_shoulder', 'lr_shoulder'):
        o.arc(*b[k])
    o.arc(*BOTTOM_L)
    o.line(378, 378, 546, 378)
    support500(o)
    lug = [(258, 342), (222, 396), (190.85, 375.23), (226.03, 322.46)]
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        o.poly([(x if sx > 0 else M500(x), sy * y) for x, y in lug])
    details = []
    for side, face, inner, rot in (('Left', 206.42, 242.42, 0), ('Right', 813.58, 777.58, 180)):
        end = B('CockDetail3_Dy500_StubEnd' + side, 'Line 3, Dy 500 manual: stub end, ' + side.lower())
        end.ellipse(face, 0, 15.58, 18, rot)
        base = B('CockDetail3_Dy500_StubBase' + side, 'Line 3, Dy 500 manual: stub base, ' + side.lower())
        base.earc(inner, 0, 15.58, 18, rot, 270, 90)
        o.detail(end)
        o.line(face, 18, inner, 18)
        o.line(face, -18, inner, -18)
        o.detail(base)
    o.line(510, -396.26, 510, 378)
    o.line(-10, 0, 1025, 0, 3)
    o.line(546, -430.93, 546, 414)
    o.line(564, -430.93, 564, 414)
    o.line(546, -430.93, 564, -430.93)
    o.line(546, 414, 564, 414)
    o.poly([(537, -395.51), (537, -439.93), (573, -439.93), (573, -392.16)])
    o.poly([(537, 378), (537, 423), (573, 423), (573, 378)])
    o.arc(*BOTTOM_R)
    o.line(564, 378, 642, 378)
    window500(o)
    o.circle(510, 396, 18)
    o.line(216, 558, 804, 558)
    o.line(378, 378, 378, 486)
    o.line(642, 378, 642, 486)
    o.rect(286, 486, 734, 558)
    o.line(286, 522, 734, 522)
    wheel(o, 800, 540, 300, 264, 66, 18, 10, (0, 60, 240, 300), 120, (303.02, 143.61), (164.17, 68.68))
    o.line(196, 578, 196, 718)
    o.line(196, 718, 824, 718)
    o.line(824, 578, 824, 718)
    o.line(196, 700, 824, 700)
    o.arc(216, 578, 20, 180, 270, 1)
    o.arc(804, 578, 20, 270, 0, 1)
    o.line(800, 435, 800, 850, 3)
    o.line(734, 540, 1115, 540, 3)
    ends500(o, M500)
    o.arc(*b['ur_flank'])
    o.arc(*b['lr_flank'])
    o.check({'L1': 96, 'L3': 3, 'A1': 27, 'C1': 1, 'ellipse': 2, 'earc': 2},
            solid=(0, 1100, -572, 840), full=(-10, 1115, -572, 850))
    return o


def wheel(o, cx, cy, rim, inner, hub, half, fillet, spokes, lone, outer_range, hub_range, lone_edges=(-1,)):
    """A face-on handwheel behind the housing: spoke edges from the hub to their fillets, one more edge
    of the spoke `lone`, the outer rim and the hub as visible, inner rim arcs between the spokes."""
    along0 = math.sqrt(hub ** 2 - half ** 2)
    off = half + fillet
    along1 = math.sqrt((inner - fillet) ** 2 - off ** 2)
    turn = math.degrees(math.atan2(off, along1))
    for th in spokes:
        for s in (1, -1):
            t = math.radians(th)
            u, n = (math.cos(t), math.sin(t)), (-math.sin(t), math.cos(t))
            p0 = (cx + along0 * u[0] + s * half * n[0], cy + along0 * u[1] + s * half * n[1])
            p1 = (cx + along1 * u[0] + s * half * n[0], cy + along1 * u[1] + s * half * n[1])
            o.line(p0[0], p0[1], p1[0], p1[1])
            c = (cx + along1 * u[0] + s * off * n[0], cy + along1 * u[1] + s * off * n[1])
            if s > 0:
                o.arc(c[0], c[1], fillet, th - 90, th + turn, 1)
            else:
                o.arc(c[0], c[1], fillet, th - turn, th + 90, 1)
    t = math.radians(lone)
    u, n = (math.cos(t), math.sin(t)), (-math.sin(t), math.cos(t))
    for s in lone_edges:
        o.line(cx + along0 * u[0] + s * half * n[0], cy + along0 * u[1] + s * half * n[1],
               cx + along1 * u[0] + s * half * n[0], cy + along1 * u[1] + s * half * n[1])
    o.arc(cx, cy, hub, hub_range[0], hub_range[1], 1)
    o.arc(cx, cy, rim, outer_range[0], outer_range[1], 1)
    ordered = sorted(spokes)
    for a, b in zip(ordered, ordered[1:] + [ordered[0] + 360]):
        if (b - a) % 360 <= 60.001:
            o.arc(cx, cy, inner, a + turn, b - turn, 1)
    o.arc(cx, cy, inner, 60 + turn, 100, 1)
    o.arc(cx, cy, inner, 220, 240 - turn, 1)


def pneumatic_short(p12_5):
    name = 'CockOutline3_Dy500_P12_5_H1680' if p12_5 else 'CockOutline3_Dy500_P10_H1870'
    o = B(name, 'Line 3, Dy 500, %s: pneumatic actuator on a yoke' % ('P 12.5, H 1680' if p12_5 else 'P 10, H 1870'))
    top, col_top, axis_top = ((991.44, 1108, 1143) if p12_5 else (1111.44, 1298, 1348))
    b = BODY_B if p12_5 else BODY_A
    ends500(o, SAME)
    for k in ('ul_flank', 'ul_shoulder', 'll_flank', 'll_shoulder', 'ur_shoulder', 'lr_shoulder'):
        o.arc(*b[k])
    o.arc(*BOTTOM_L)
    o.line(378, 378, 642, 378)
    support500(o)
    shift = 40 if p12_5 else 0
    for face, inner, toward in ((206.42 + shift, 242.42 + shift, 1), (813.58 - shift, 777.58 - shift, -1)):
        stub_contours(o, face, inner, toward)
        o.line(face, 18, inner, 18)
        o.line(face, -18, inner, -18)
    o.line(510, -396.26, 510, 378)
    o.line(-10, 0, 1048.14, 0, 3)
    o.line(546, -430.93, 546, -142)
    o.line(564, -430.93, 564, -142)
    o.line(546, -430.93, 564, -430.93)
    o.poly([(537, -395.51), (537, -439.93), (573, -439.93), (573, -392.16)])
    o.poly([(537, -97), (537, -142), (573, -142), (573, -97)])
    o.arc(*BOTTOM_R)
    window500(o)
    o.circle(510, 396, 18)
    ends500(o, M500)
    o.arc(*b['ur_flank'])
    o.arc(*b['lr_flank'])
    o.line(537, -97, 573, -97)
    actuator500(o, 0, top, col_top, axis_top, yoke=True)
    o.check({'L1': 173 + 66, 'L3': 3, 'A1': 22, 'C1': 1}, solid=(-387, 1407, -572, col_top),
            full=(-409.7, 1419.7, -572, axis_top))
    return o


# --- the tall outlines

def riser(o, mm, edge_from, edge_dir, flange_x, col_x, width, r_in, y_col, block):
    """A riser from its upper box along the body edge, up beside the flange, slanting to the column and
    up beside it to its block (left side; mm mirrors it)."""
    r_out = r_in + width
    ex, ey = edge_dir
    ang = math.degrees(math.atan2(ey, ex))
    n = (-math.sin(math.radians(ang)), math.cos(math.radians(ang)))
    c1x = flange_x - r_out
    c1y = edge_from[1] + (r_out - n[0] * (c1x - edge_from[0])) / n[1]
    start = (edge_from[0] + n[0] * width, edge_from[1] + n[1] * width)
    tan_in = (c1x - r_in * n[0], c1y - r_in * n[1])
    R = r_in + width / 2
    off = (col_x - width / 2) - (flange_x - width / 2)
    a = math.radians(45)
    s = (off - 2 * R + 2 * R * math.cos(a)) / math.sin(a)
    c3 = (col_x - width - r_in, y_col)
    y2 = y_col - 2 * R * math.sin(a) - s * math.cos(a)
    c2 = (flange_x - width + r_out, y2)
    mirrored = mm(0) != 0

    def arc(c, r, a1, a2, d):
        if mirrored:
            o.arc(mm(c[0]), c[1], r, 180 - a1, 180 - a2, -d)
        else:
            o.arc(c[0], c[1], r, a1, a2, d)

    o.line(mm(start[0]), start[1], mm(tan_in[0]), tan_in[1])
    for r in (r_in, r_out):
        arc((c1x, c1y), r, ang - 90, 360, 1)
    o.line(mm(flange_x - width), c1y, mm(flange_x - width), y2)
    for r in (r_out, r_in):
        arc(c2, r, 180, 135, -1)
    k = math.cos(a)
    for r2_, r3_ in ((r_out, r_in), (r_in, r_out)):
        o.line(mm(c2[0] - r2_ * k), y2 + r2_ * k, mm(c3[0] + r3_ * k), y_col - r3_ * k)
    for r in (r_in, r_out):
        arc(c3, r, 315, 0, 1)
    o.line(mm(col_x - width), y_col, mm(col_x - width), block[2])
    o.rect(mm(block[0]), block[2], mm(block[1]), block[3])


def tall(kind):
    """kind: 'H3670', 'H3475' (pneumatic) or 'H3210' (manual)."""
    manual = kind == 'H3210'
    p12 = kind == 'H3475'
    name = {'H3670': 'CockOutline3_Dy500_P10_H3670', 'H3475': 'CockOutline3_Dy500_P12_5_H3475',
            'H3210': 'CockOutline3_Dy500_P10_H3210'}[kind]
    o = B(name, 'Line 3, Dy 500, %s: %s on the stem-extension column' % (kind, 'gearbox and handwheel' if manual
                                                                          else 'pneumatic actuator'))
    # Sizes of the manual drawing beside the pneumatic ones.
    if manual:
        sz = dict(body_top=364.1, top2=375.1, tl=(333.12, 686.88), t2=(344.12, 675.88), neck=421.3,
                  fl=(322.12, 697.88, 421.3, 465.3, 443.3, 410.6, 408.1, 469.98), col=(389, 631, 2290.5),
                  stub=(15.4, 199.84, 210.84), side=(195.44, 217.44, 11, 354.2, -357.21), pipe_w=22,
                  bend=26.4, riser_top=571.19, block=(283.4, 389, 2158.5, 2193.7),
                  neckpipe=(499, 521, 511.32, 397.1, 2162.9), bottompipe=(543, 565, -451.65, 534.2, 573.8, -469.25),
                  circle_r=17.6, edge=((217.44, 327.57), (333.12, 364.1)))
    else:
        blk = (2130.25, 2166.25) if p12 else (2145.25, 2181.25)
        up = 2134.75 if p12 else 2149.75
        sz = dict(body_top=372.37, top2=383.62, tl=(329.1, 690.9), t2=(340.35, 679.65), neck=430.87,
                  fl=(317.85, 702.15, 430.87, 475.87, 453.37, 419.94, 417.37, 480.67), col=(386.25, 633.75, 2356.11),
                  stub=(15.75, 232.79, 244.04), side=(228.29, 250.79, 11.25, 362.25, -365.33), pipe_w=22.5,
                  bend=27, riser_top=584.17, block=(278.25, 386.25, blk[0], blk[1]),
                  neckpipe=(498.75, 521.25, 511.35, 406.12, up), bottompipe=(543.75, 566.25, -430.42, 534.75, 575.25,
                                                                             -448.42),
                  circle_r=18, edge=((250.79, 335.01), (329.1, 372.37)))
    fl = sz['fl']
    # End connections.
    for mm in (SAME, M500):
        if manual:
            left = mm(0) == 0
            o.line(mm(0), -258.88, mm(0), 258.88)
            for sy in (1, -1):
                collar = 280.5 if (left and sy < 0) else 277.8
                o.poly([(mm(0), sy * 258.88), (mm(10.12), sy * 269), (mm(23.32), sy * 269), (mm(32.12), sy * collar),
                        (mm(40.92), sy * collar)])
                o.poly([(mm(40.92), sy * 269), (mm(80.52), sy * 269), (mm(120.12), sy * 298.1)])
            low = -280.5 if left else -277.8
            for x, h0, h1 in ((10.12, -269, 269), (23.32, -269, 269), (32.12, low, 277.8), (40.92, low, 277.8),
                              (80.52, -269, 269), (120.12, -298.1, 298.1)):
                o.line(mm(x), h1, mm(x), h0)
        else:
            o.line(mm(0), -253, mm(0), 253)
            for sy in (1, -1):
                o.poly([(mm(0), sy * 253), (mm(18), sy * 269), (mm(36), sy * 269), (mm(54), sy * 287),
                        (mm(72), sy * 287)])
                o.poly([(mm(72), sy * 269), (mm(108), sy * 269), (mm(155.35), sy * 304.87)])
            for x, h in ((18, 269), (36, 269), (54, 287), (72, 287), (108, 269), (155.35, 304.87)):
                o.line(mm(x), h, mm(x), -h)
    o.line(-17.6 if manual else -10, 0, 1037.6 if manual else 1048.14, 0, 3)
    # Support.
    if manual:
        o.poly([(251.72, -572), (251.72, -299.2), (317.72, -321.2), (317.72, -550)])
        o.poly([(768.28, -572), (768.28, -299.2), (702.28, -321.2), (702.28, -550)])
        o.line(251.72, -572, 768.28, -572)
        o.line(317.72, -550, 702.28, -550)
    else:
        o.poly([(265.85, -572), (265.85, -306), (333.35, -328.5), (333.35, -549.5)])
        o.poly([(754.15, -572), (754.15, -306), (686.65, -328.5), (686.65, -549.5)])
        o.line(265.85, -572, 754.15, -572)
        o.line(333.35, -549.5, 686.65, -549.5)
    # Body edges and bottom.
    if manual:
        o.line(120.12, -298.1, 251.72, -340.63)
        o.line(899.88, -298.1, 824.56, -321.87)
        o.line(802.56, -329.21, 768.28, -340.63)
        o.arc(510, 259.45, 650.97, 252.82, 272.91, 1)
        o.arc(510, 259.45, 650.97, 274.85, 287.18, 1)
        o.line(120.12, 298.1, 195.44, 320.62)
        o.line(899.88, 298.1, 824.56, 320.62)
    else:
        o.line(155.35, -304.87, 265.85, -348.37)
        o.line(864.65, -304.87, 791.71, -329.19)
        o.line(769.21, -336.69, 754.15, -348.37)
        o.arc(503.46, 88.24, 489.45, 249.66, 274.72, 1)
        if p12:
            o.arc(559.27, -88.36, 309.75, 271.29, 294.28, 1)
        else:
            o.arc(375.66, 720.67, 1134.82, 279.67, 285.91, 1)
        o.line(155.35, 304.87, 228.29, 327.91)
        o.line(864.65, 304.87, 791.71, 327.91)
    bp = sz['bottompipe']
    np_ = sz['neckpipe']
    o.line(sz['tl'][0], sz['body_top'], bp[0], sz['body_top'])
    o.line(bp[1], sz['body_top'], sz['tl'][1], sz['body_top'])
    o.line(sz['t2'][0], sz['top2'], bp[0], sz['top2'])
    o.line(bp[1], sz['top2'], sz['t2'][1], sz['top2'])
    o.line(sz['t2'][0], sz['top2'], sz['t2'][0], sz['neck'])
    o.line(sz['t2'][1], sz['top2'], sz['t2'][1], sz['neck'])
    # Column-base flange, its horizontals broken by the two centre pipes.
    for y in (fl[2], fl[4], fl[3]):
        o.line(fl[0], y, np_[0], y)
        o.line(np_[1], y, bp[0], y)
        o.line(bp[1], y, fl[1], y)
    o.line(fl[0], fl[5], fl[0], fl[7])
    o.line(fl[1], fl[6], fl[1], fl[7])
    col = sz['col']
    o.line(col[0], fl[3], col[0], col[2])
    o.line(col[1], fl[3], col[1], col[2])
    # Stubs, side pipes, boxes and risers.
    r, sl, sr = sz['stub']
    w = sz['pipe_w']
    sx0, sx1, er, etop, ebot = sz['side']
    for mm in (SAME, M500):
        o.circle(mm(sl), 0, r)
        o.arc(mm(sr), 0, r, 270 if mm(0) == 0 else 90, 90 if mm(0) == 0 else 270, 1)
        o.line(mm(sl), r, mm(sr), r)
        o.line(mm(sl), -r, mm(sr), -r)
        o.line(mm(sx0), r, mm(sx0), etop - er)
        o.line(mm(sx1), r, mm(sx1), etop - er)
        o.arc(mm((sx0 + sx1) / 2), etop - er, er, 0, 180, 1)
        if manual:
            box = [(193.01, 319.74), (179.26, 363.27), (213.5, 374.09), (227.18, 330.76)]
        else:
            box = [(225.8, 327), (211.74, 371.53), (246.77, 382.59), (260.35, 339.57)]
        o.poly([(mm(x), y) for x, y in box])
        e0, e1 = sz['edge']
        o.line(mm(e0[0]), e0[1], mm(e1[0]), e1[1])
        blk = sz['block']
        riser(o, mm, e0, (e1[0] - e0[0], e1[1] - e0[1]), fl[0], col[0], w, sz['bend'], sz['riser_top'],
              (blk[0], blk[1], blk[2], blk[3]))
    # Right side pipe below the stub, and the lower right box.
    o.line(M500(sx0), -r, M500(sx0), ebot + er)
    o.line(M500(sx1), -r, M500(sx1), ebot + er)
    o.arc(M500((sx0 + sx1) / 2), ebot + er, er, 180, 0, 1)
    if manual:
        o.poly([(792.67, -332.5), (807.99, -378.48), (840.61, -367.6), (825.29, -321.63)])
    else:
        o.poly([(760.28, -343.62), (774.77, -387.08), (808.13, -375.96), (792.46, -328.94)])
    # Centre pipes.
    cr = sz['circle_r']
    o.circle(np_[2], np_[3], cr)
    o.line(np_[0], np_[3] + cr - 0.5, np_[0], np_[4] - cr)
    o.line(np_[1], np_[3] + cr - 0.5, np_[1], np_[4] - cr)
    o.circle(510, np_[4], cr)
    o.line(bp[0], bp[2], bp[0], np_[4] - cr)
    o.line(bp[1], bp[2], bp[1], np_[4] - cr)
    o.circle((bp[0] + bp[1]) / 2, np_[4], cr)
    o.arc((bp[0] + bp[1]) / 2, bp[2], w / 2, 180, 0, 1)
    o.poly([(bp[3], -395), (bp[3], bp[5]), (bp[4], bp[5]), (bp[4], -395)])
    if manual:
        o.line(510, -474.83, 510, 2562.71, 3)
        o.rect(320.8, 2290.5, 699.2, 2356.5)
        o.line(320.8, 2323.5, 699.2, 2323.5)
        o.line(260, 2356.5, 760, 2356.5)
        o.line(230, 2386.5, 230, 2516.5)
        o.line(230, 2516.5, 790, 2516.5)
        o.line(790, 2386.5, 790, 2516.5)
        o.line(230, 2501.5, 790, 2501.5)
        o.arc(260, 2386.5, 30, 180, 270, 1)
        o.arc(760, 2386.5, 30, 270, 0, 1)
        wheel(o, 744.2, 2340, 300, 270, 45, 15, 15, (0, 60, 240, 300), 120, (252.3, 143.96), (158.49, 34.38),
              lone_edges=(-1, 1))
        o.line(744.2, 2036.37, 744.2, 2643.62, 3)
        o.line(699.2, 2340, 1059.2, 2340, 3)
        o.check({'L1': 136, 'L3': 4, 'A1': 37, 'C1': 5}, solid=(0, 1044.2, -572, 2640),
                full=(-17.6, 1059.2, -572, 2643.62))
    else:
        top, col_top, axis_top = ((991.44, 2903, 2933) if p12 else (1111.44, 3098, 3118))
        actuator500(o, 1800, top, col_top, axis_top, yoke=False)
        o.check({'L1': 223, 'L3': 3, 'A1': 32, 'C1': 5}, solid=(-387, 1407, -572, col_top),
                full=(-409.7, 1419.7, -572, axis_top))
    return o


def outlines():
    return [manual1410(), pneumatic_short(False), tall('H3210'), tall('H3670'), pneumatic_short(True), tall('H3475')]

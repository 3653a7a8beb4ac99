"""Product line 3, nominal bore 400: the compact-drive and twin-cylinder outlines and the stub-end details."""
from cock3_builder import B

M400 = lambda x: 860 - x


# --- compact drive: H 1260, 1280 (on a spacer), 3060, 3075 (on a column)

COMPACT = {  # name: (H, x offset of the body group, of the drive group, rise, detail name, detail centre x)
    'CockOutline3_Dy400_P8_H1260': (1260, 0.12, 0.12, 0, 'CockDetail3_Dy400_StubEnd_H1260', 780.12),
    'CockOutline3_Dy400_P16_H1280': (1280, 0.12, 0.12, 23, 'CockDetail3_Dy400_StubEnd_H1280', 780.12),
    'CockOutline3_Dy400_P8_H3060': (3060, 0.19, 0.19, 1803, 'CockDetail3_Dy400_StubEnd_H3060', 780.19),
    'CockOutline3_Dy400_P16_H3075': (3075, 0.19, 0.18, 1818, 'CockDetail3_Dy400_StubEnd_H3075', 780.19),
}


def compact400(name):
    h, ob, od, s, dname, dcx = COMPACT[name]
    o = B(name, 'Line 3, Dy 400, H %d: compact drive' % h + (' on a stem column' if s > 100 else ''), ob)
    upper = [((0, 199), (10, 215)), ((10, 215), (20, 215)), ((20, 215), (30, 240)), ((30, 240), (40, 240)),
             ((40, 215), (65, 215)), ((65, 215), (155, 300))]
    for a, b in upper:
        o.line(a[0], a[1], b[0], b[1])
    o.line(155, 390, 312.5, 390)
    o.line(705, -390, 705, 390)
    o.line(155, 390, 155, -390)
    o.line(705, -390, 627.5, -390)
    o.line(212.5, -390, 212.5, 390)
    o.line(647.5, -390, 647.5, 390)
    for a, b in upper:
        o.line(a[0], -a[1], b[0], -b[1])
    for sy in (1, -1):
        for a, b in upper:
            o.line(M400(a[0]), sy * a[1], M400(b[0]), sy * b[1])
    for x, hh in ((0, 199), (10, 215), (20, 215), (40, 240), (30, 240), (65, 215), (795, 215), (820, 240),
                  (830, 240), (840, 215), (850, 215), (860, 199)):
        o.line(x, hh, x, -hh)
    o.rect(232.5, -502, 282.5, -387)
    o.rect(577.5, -502, 627.5, -387)
    o.line(232.5, -390, 155, -390)
    o.line(577.5, -390, 282.5, -390)
    o.poly([(407.5, -390), (407.5, -405), (452.5, -405), (452.5, -390)])
    o.poly([(312.5, 390), (312.5, 375), (547.5, 375), (547.5, 390), (705, 390)])
    o.dx = od
    o.rect(220, 418 + s, 640, 488 + s)
    o.rect(265, 400 + s, 595, 406 + s)
    o.dx = 0
    for x in (297.5, 562.5):
        o.line(x + ob, 390, x + od, 400 + s)
    o.dx = od
    o.arc(253, 406 + s, 12, 0, 90, 1)
    o.arc(607, 406 + s, 12, 180, 90, -1)
    for mm in (lambda x: x, M400):
        o.rect(mm(-50), 426 + s, mm(-20), 488 + s)
    o.line(-20, 431 + s, 220, 431 + s)
    o.line(-20, 483 + s, 220, 483 + s)
    o.line(640, 431 + s, 880, 431 + s)
    o.line(640, 483 + s, 880, 483 + s)
    for mm in (lambda x: x, M400):
        o.poly([(mm(-50), 442 + s), (mm(-72.5), 442 + s), (mm(-72.5), 472 + s), (mm(-50), 472 + s)])
        o.poly([(mm(-72.5), 449.5 + s), (mm(-80), 449.5 + s), (mm(-80), 464.5 + s), (mm(-72.5), 464.5 + s)])
    o.line(-85, 457 + s, 945, 457 + s, 3)
    o.line(-55, 478 + s, 915, 478 + s, 3)
    o.line(-55, 436 + s, 915, 436 + s, 3)
    o.dx = 0
    o.line(430 + od, 498 + s, 430.22 + ob, -420.77, 3)
    o.dx = ob
    o.line(-10, 0, 870, 0, 3)
    o.dx = od
    o.line(670, 558 + s, 730, 558 + s)
    o.poly([(730, 558 + s), (730, h - 502), (670, h - 502), (670, 558 + s)])
    o.line(685, 483 + s, 685, 558 + s)
    o.line(715, 483 + s, 715, 558 + s)
    o.dx = ob
    o.arc(740.31, 0, 30.31, 132.08, 227.92, 1)
    stub = B(dname, 'Line 3, Dy 400, H %d: end of the axis stub' % h)
    stub.ellipse(dcx, 0, 22.5, 10, 90)
    o.detail(stub)
    o.line(720, 22.5, 780, 22.5)
    o.line(720, -22.5, 780, -22.5)
    o.check({'L1': 101, 'L3': 5, 'A1': 3, 'ellipse': 1},
            full=(-85 + od, 945 + od, -502, h - 502), solid=(-80 + od, 940 + od, -502, h - 502))
    return o


# --- twin-cylinder drive: H 1720 (on a spacer) and 3580 (on a column), P 8 and the narrower P 16

def twin400(p16, tall):
    name = 'CockOutline3_Dy400_%s_H%d' % ('P16' if p16 else 'P8', 3580 if tall else 1720)
    o = B(name, 'Line 3, Dy 400, %s H %d: twin-cylinder drive' % ('P 16' if p16 else 'P 8', 3580 if tall else 1720)
          + (' on a stem column' if tall else ''))
    A = (1785 if p16 else 1800) if tall else 0  # the actuator's rise
    U = 1860 if tall else 0                        # the upper block's rise
    q = 18 if p16 else 0                           # the P 16 actuator stands 18 higher
    # P 16 sizes beside the P 8 ones.
    hx0, hx1 = (210, 650) if p16 else (60, 800)
    cyl_out = -230 if p16 else -397
    cov = -270 if p16 else -437
    boss = -290 if p16 else -457
    tip = -300 if p16 else -467
    blocks = (-210, 160) if p16 else (-377, 10)
    bx0, bx1, by1 = (290, 570, 1095) if p16 else (245, 615, 1107.82)
    fit_l, fit_r = (250, 570) if p16 else (205, 615)
    box_dx = -150 if p16 else 0
    feet = ((232, 282), (578, 628)) if (p16 or tall) else ((232.5, 282.5), (577.5, 627.5))
    mm = M400
    ends = [((0, 199), (17, 215)), ((17, 215), (27, 215)), ((27, 215), (37, 225)), ((37, 225), (47, 225)),
            ((47, 215), (77, 215)), ((77, 215), (170, 305))]
    for m in (lambda x: x, mm):
        o.line(m(0), 199, m(0), -199)
        for sy in (1, -1):
            for a, b in ends:
                o.line(m(a[0]), sy * a[1], m(b[0]), sy * b[1])
        for x, hh in ((17, 215), (27, 215), (37, 225), (47, 225), (77, 215)):
            o.line(m(x), hh, m(x), -hh)
    o.line(210, -390, 210, 390)
    o.line(170, -390, feet[0][0], -390)
    o.line(650, -390, 650, 390)
    o.rect(feet[0][0], -500, feet[0][1], -385)
    o.line(-20, 0, 880, 0, 3)
    o.line(430, -430, 430, 3085 if tall else (1248 if p16 else 1225), 3)
    yc = 617 + q + A
    o.line(-303.81 if p16 else -470.81, yc, 1165 if p16 else 1332, yc, 3)
    o.line(170, 390, 310, 390)
    # Actuator, left side.
    o.rect(cov, 517 + q + A, cyl_out, 717 + q + A)
    o.rect(hx0, 477 + q + A, hx1, 737 + q + A)
    o.line(cyl_out, 537 + q + A, hx0, 537 + q + A)
    o.line(cyl_out, 697 + q + A, hx0, 697 + q + A)
    for y in (547, 687):
        o.line(cov - 10, y + q + A, hx0, y + q + A, 3)

    def boss_tip(m):
        o.poly([(m(cov), 637 + q + A), (m(boss), 637 + q + A), (m(boss), 597 + q + A), (m(cov), 597 + q + A)])
        o.poly([(m(boss), 597 + q + A), (m(tip), 607 + q + A), (m(tip), 627 + q + A), (m(boss), 637 + q + A)])

    def tie_blocks(m, xs):
        for x in xs:
            outer = x == xs[0]
            for y0, y1 in ((697, 737), (537, 497)):
                x0, x1 = m(x), m(x + 30)
                o.poly([(x0, y0 + q + A), (x0, y1 + q + A), (x1, y1 + q + A), (x1, y0 + q + A)])
                if not (outer and y0 == 697):
                    yy = y1 - 10 if y1 > y0 else y1 + 10
                    o.line(x0, yy + q + A, x1, yy + q + A)

    boss_tip(lambda x: x)
    tie_blocks(lambda x: x, blocks)
    o.line(170, -390, 170, 390)
    o.line(690, -390, 690, 390)
    o.rect(410, 1180 + U, 450, 1220 + U)
    # Upper block: every line but the bottom edge breaks off at the rod (x 420..440).
    y0, yd, ys = 817 + q + U, 957 + q + U, 927 + q + U
    o.line(bx0, y0, bx1, y0)
    o.line(bx0, y0, bx0, by1 + U)
    o.line(bx1, y0, bx1, by1 + U)
    o.line(390, 737 + q + A, 390, y0)
    o.line(470, 737 + q + A, 470, y0)
    o.line(420, y0, 420, 1180 + U)
    o.line(440, y0, 440, 1180 + U)
    o.line(bx0, by1 + U, 420, by1 + U)
    o.line(440, by1 + U, bx1, by1 + U)
    o.line(bx0, yd, 420, yd)
    o.line(440, yd, bx1, yd)
    o.line(330, ys, 420, ys)
    o.line(440, ys, 530, ys)
    o.line(330, ys, 330, yd)
    o.line(530, ys, 530, yd)
    o.line(360, y0, 360, ys)
    o.line(500, y0, 500, ys)
    o.line(380, yd, 380, by1 + U)
    o.line(480, yd, 480, by1 + U)
    # Fittings, open toward the block.
    fy = 847 + q + U
    o.poly([(fit_l + 40, fy), (fit_l, fy), (fit_l, fy + 30), (fit_l + 40, fy + 30)])
    o.poly([(fit_r, fy), (fit_r + 40, fy), (fit_r + 40, fy + 30), (fit_r, fy + 30)])
    o.poly([(fit_r, fy + 50), (fit_r + 40, fy + 50), (fit_r + 40, fy + 80), (fit_r, fy + 80)])
    # Pipe runs: overhead from the cap down to the upper right fitting; out to both cylinders' outer ends.
    bend = 550 if p16 else 595
    o.line(450, 1200 + U, bend, 1200 + U)
    o.line(450, 1210 + U, bend, 1210 + U)
    o.arc(bend, 1160 + U, 40, 0, 90, 1)
    o.arc(bend, 1160 + U, 50, 0, 90, 1)
    o.line(bend + 40, 1160 + U, bend + 40, fy + 80)
    o.line(bend + 50, 1160 + U, bend + 50, fy + 80)
    py = 857 + q + U
    xl = (73.06, 70) if p16 else (-76.94, -80)
    xo = blocks[0] + 30
    o.line(fit_l, py, xl[0], py)
    o.line(fit_l, py + 10, xl[1], py + 10)
    o.line(xl[0], py, xo, 714.93 + q + A)
    o.line(xl[1], py + 10, xo, 727 + q + A)
    # Actuator, right side.
    o.rect(mm(cyl_out), 517 + q + A, mm(cov), 717 + q + A)
    o.line(hx1, 537 + q + A, mm(cyl_out), 537 + q + A)
    o.line(hx1, 697 + q + A, mm(cyl_out), 697 + q + A)
    for y in (547, 687):
        o.line(hx1, y + q + A, mm(cov - 10), y + q + A, 3)
    boss_tip(mm)
    tie_blocks(mm, blocks)
    o.line(fit_r + 40, py, mm(xl[0]), py)
    o.line(fit_r + 40, py + 10, mm(xl[1]), py + 10)
    o.line(mm(xl[0]), py, mm(xo), 714.93 + q + A)
    o.line(mm(xl[1]), py + 10, mm(xo), 727 + q + A)
    # Box on a post over the right cylinder; its left edge open where the pipe passes.
    bx, by = 906.94 + box_dx, 837 + q + U
    o.line(bx + 20, 697 + q + A, bx + 20, by)
    o.line(bx + 60, 697 + q + A, bx + 60, by)
    o.contour([(bx, by + 20), (bx, by), (bx + 60, by)])
    o.contour([(bx + 77.42, by), (bx + 80, by), (bx + 80, by + 290), (bx, by + 290), (bx, by + 30)])
    # Neck plate with its fillets; spacer or column; the rest of the body.
    np = 417 + q + A
    o.line(250, np, 250, np + 44)
    o.line(610, np, 610, np + 44)
    o.line(250, np, 610, np)
    o.line(250, np + 10, 610, np + 10)
    o.arc(234, np + 44, 16, 0, 90, 1)
    o.arc(626, np + 44, 16, 180, 90, -1)
    o.line(290, 390, 290, np)
    o.line(570, 390, 570, np)
    o.poly([(310, 390), (310, 370), (550, 370), (550, 390), (690, 390)])
    o.line(feet[0][1], -390, feet[1][0], -390)
    o.line(feet[1][1], -390, 690, -390)
    o.line(160, 370, 220, 370, 3)
    o.line(160, -370, 220, -370, 3)
    o.line(640, 370, 700, 370, 3)
    o.line(640, -370, 700, -370, 3)
    for m, d in ((mm, 1), (lambda x: x, -1)):
        o.line(m(99.09), 15.43, m(149.09), 15.43)
        o.line(m(99.09), -13.97, m(149.09), -13.97)
        o.circle(m(99.09), 0.73, 14.7)
        o.arc(m(149.09), 0.73, 14.7, 90, 270, d)
    o.poly([(410, -390), (410, -400), (450, -400), (450, -390)])
    o.rect(feet[1][0], -500, feet[1][1], -385)
    top = 3080 if tall else 1220
    sx = (-300, 1160) if p16 else (-467, 1327)
    o.check({'L1': 179, 'L3': 11, 'A1': 6, 'C1': 2}, solid=(sx[0], sx[1], -500, top),
            full=(-303.81 if p16 else -470.81, 1165 if p16 else 1332, -500, 3085 if tall else (1248 if p16 else 1225)))
    return o


def outlines():
    return [compact400('CockOutline3_Dy400_P8_H1260'), twin400(False, False), compact400('CockOutline3_Dy400_P8_H3060'),
            twin400(False, True), compact400('CockOutline3_Dy400_P16_H1280'), twin400(True, False),
            compact400('CockOutline3_Dy400_P16_H3075'), twin400(True, True)]

"""Product lines 4 and 5: their five outlines."""
import math

from cock3_big import actuator
from cock3_builder import B

# --- line 4

END4 = [((0, 494.5), (20.5, 515)), ((20.5, 515), (58.5, 515)), ((58.5, 515), (161, 617.5)),
        ((161, 617.5), (199, 617.5))]
CROSS4 = [((199, -617.5), (199, 617.5)), ((0, 494.5), (0, -494.5)), ((20.5, 515), (20.5, -515)),
          ((58.5, 515), (58.5, -515))]


def line4(tall):
    name = 'DrawCock1466_H4500' if tall else 'DrawCock1466_H3100'
    o = B(name, 'Line 4, H %d: actuator with two cylinders' % (4500 if tall else 3100) + (' on a stem extension' if tall else ''))
    R = 1400 if tall else 0
    for mm in (lambda x: x, lambda x: 2100 - x):
        for a, b in END4:
            o.line(mm(a[0]), a[1], mm(b[0]), b[1])
        for a, b in END4:
            o.line(mm(a[0]), -a[1], mm(b[0]), -b[1])
        for a, b in CROSS4:
            o.line(mm(a[0]), a[1], mm(b[0]), b[1])
        for sy in (1, -1):
            o.line(mm(199), sy * 515, mm(275), sy * 515)
            o.line(mm(275), sy * 515, mm(427), sy * 665)
        o.line(mm(275), 515, mm(275), -515)
        o.line(mm(427), 665, mm(427), -665)
    o.line(427, 665, 1673, 665)
    o.line(427, -665, 1673, -665)
    # Pedestal and base plate.
    o.rect(800, -1000, 1300, -665)
    o.rect(450, -1090, 1650, -1047)
    o.line(550, -1047, 550, -1095, 3)
    o.line(1550, -1047, 1550, -1095, 3)
    o.line(-5, 0, 2105, 0, 3)
    o.line(1050, -1095, 1050, 2015 + R, 3)
    ya = 1199.87 + R
    base = 665 + (R if tall else 0)
    o.line(930, 665, 930, 900 + R)
    o.line(1170, 665, 1170, 900 + R)
    if tall:
        o.rect(900, 900 + R - 30, 1200, 900 + R)
    actuator(o, 1050, ya, -350, 2450, 2010.55 + R, 900 + R, 150)
    # The upright unit on the outlet side and its axis.
    o.rect(1317.72, 1156.87 + R, 1545.72, 1765.37 + R)
    o.line(1431.77, 1156.87 + R, 1431.72, 1765.37 + R, 3)
    if tall:
        o.line(1545.72, 3065.37, 1317.72, 3065.37)
        o.line(-355, 2599.87, 2464.01, 2599.87, 3)
        o.line(1031, 2599.87, 1069, 2599.87, 3)
    if not tall:
        # The unit's cross line and the actuator axis, each a macro of its own.
        o.macro()
        o.line(1545.72, 1665.37, 1507.72, 1665.37)
        o.line(1355.72, 1665.37, 1507.72, 1665.37)
        o.line(1355.72, 1665.37, 1317.72, 1665.37)
        o.endmacro()
        o.macro()
        o.line(-355, 1199.87, 1031, 1199.87, 3)
        o.line(1031, 1199.87, 1069, 1199.87, 3)
        o.line(1069, 1199.87, 2455, 1199.87, 3)
        o.endmacro()
    o.check(None, solid=(-350, 2450, -1090, 2010.55 + R))
    return o


# --- line 5

def body5(o):
    o.rect(0, -165, 22.5, 165)
    o.rect(677.5, -165, 700, 165)
    o.line(22.5, 165, 210, 255)
    o.line(677.5, 165, 490, 255)
    o.line(22.5, -165, 210, -255)
    o.line(677.5, -165, 490, -255)
    o.line(210, 255, 210, -255)
    o.line(490, -255, 490, 255)
    o.line(210, 255, 490, 255)
    o.line(210, -255, 490, -255)
    o.rect(155, -350, 200, -155)
    o.rect(500, -350, 545, -155)
    o.line(187.5, 243.75, 350, -202.5, 4)
    o.line(350, -202.5, 331.93, -209.08, 4)
    o.line(331.93, -209.08, 169.94, 235.77, 4)
    o.line(-7.5, 0, 707.5, 0, 3)
    for x in (112.5, 587.5):
        o.rect(x - 12.5, 205, x + 12.5, 315)
        o.line(x, 324.45, x, 200.7, 3)
    o.rect(290, 255, 410, 330)


def manual5():
    o = B('DrawCock1512_Manual', 'Line 5, manual drive: gearbox and five-spoke handwheel')
    body5(o)
    o.line(350, -355, 350, 795, 3)
    o.rect(250, 330, 450, 914.33)
    o.line(250, 600, 450, 600)
    o.circle(350, 500, 30)
    for x in (270, 430):
        o.line(x, 320, x, 345, 3)
    for y in (620, 880):
        o.line(240, y, 260, y, 3)
    # Handwheel left of the stem, on a shaft from the gearbox.
    cx, cy = -51.85, 565
    o.line(cx + 75, 555, 250, 555)
    o.line(cx + 75, 575, 250, 575)
    for r in (15, 37.5, 45, 75):
        o.circle(cx, cy, r)
    spokes = (180, 252, 324, 36, 108)
    half = 12
    for th in spokes:
        t = math.radians(th)
        u, n = (math.cos(t), math.sin(t)), (-math.sin(t), math.cos(t))
        for s in (1, -1):
            o.line(cx + 75 * u[0] + s * half * n[0], cy + 75 * u[1] + s * half * n[1],
                   cx + 348 * u[0] + s * half * n[0], cy + 348 * u[1] + s * half * n[1])
        o.line(cx + 45 * u[0], cy + 45 * u[1], cx + 350 * u[0], cy + 350 * u[1], 3)
        o.arc(cx + 348 * u[0], cy + 348 * u[1], half, th - 90, th + 90, 1)
    d = math.degrees(math.asin(half / 187.5)) + 0.5
    e = math.degrees(math.asin(half / 225)) + 0.5
    for a, b in zip(spokes, spokes[1:] + (spokes[0],)):
        o.arc(cx, cy, 187.5, a + d, b - d, 1)
        o.arc(cx, cy, 225, a + e, b - e, 1)
    o.line(cx - 10, cy, cx + 10, cy, 3)
    o.line(cx, cy - 10, cx, cy + 10, 3)
    o.check(None, solid=(-411.85, 700, -350, 914.33))
    return o


def pneumatic5(tall):
    name = 'DrawCock1512_Pneumo_H3130' if tall else 'DrawCock1512_Pneumo'
    o = B(name, 'Line 5, pneumatic actuator' + (' on a stem extension' if tall else ''))
    R = 1800 if tall else 0
    body5(o)
    o.line(350, -355, 350, 2782.5 if tall else 982.5, 3)
    ya = 700 + R
    if tall:
        # The stem extension and the two control-line columns beside it.
        o.line(320, 330, 320, 560 + R)
        o.line(380, 330, 380, 560 + R)
        for x in (250, 450):
            o.line(x - 8, 330, x - 8, 560 + R)
            o.line(x + 8, 330, x + 8, 560 + R)
            o.line(x, 330, x, 560 + R, 3)
        for y in (330, 560 + R):
            o.line(230, y, 470, y)
        for x in (250, 450):
            for y in (600, 1400, 2200):
                o.line(x - 15, y, x - 15, y + 20, 3)
    else:
        o.line(320, 330, 320, 560)
        o.line(380, 330, 380, 560)
    actuator(o, 350, ya, -180, 880, 980 + R, 560 + R, 60)
    # U-shaped control pipes: their bends and centre lines.
    for cxb in (730, -30):
        o.arc(cxb, 795 + R, 37.5, 0, 180, 1, 3)
        o.arc(cxb, 795 + R, 30, 0, 180, 1)
        o.arc(cxb, 795 + R, 45, 0, 180, 1)
        for x in (cxb - 45, cxb - 30, cxb + 30, cxb + 45):
            o.line(x, 795 + R, x, 760 + R)
    o.check(None, solid=(-180, 880, -350, 980 + R))
    return o


def outlines():
    return [line4(False), line4(True), manual5(), pneumatic5(False), pneumatic5(True)]

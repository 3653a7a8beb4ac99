"""Product line 3, nominal bores 200 and 300: the six outlines and their details."""
from cock3_builder import B, r2


def flank_y(x0, y0, x1, y1, x):
    return r2(y0 + (y1 - y0) * (x - x0) / (x1 - x0))


# --- Dy 200, manual: gearbox and handwheel

END200 = [((0, -100), (0, 100)), ((0, 100), (7, 112.5)), ((7, 112.5), (18, 112.5)), ((18, 112.5), (25, 127.5)),
          ((25, 127.5), (36, 127.5)), ((36, 120.5), (51, 120.5)), ((51, 120.5), (71, 144)), ((71, 144), (71, -144)),
          ((71, -144), (51, -120.5)), ((51, -120.5), (36, -120.5)), ((36, 127.5), (36, -127.5)),
          ((36, -127.5), (25, -127.5)), ((25, -127.5), (18, -112.5)), ((18, -112.5), (7, -112.5)),
          ((7, -112.5), (0, -100))]
END200_LAST = [((51, 120.5), (51, -120.5)), ((18, -112.5), (18, 112.5)), ((7, 112.5), (7, -112.5))]


def manual200():
    o = B('CockOutline3_Dy200_H897_Manual', 'Line 3, Dy 200, H 897, manual drive: gearbox and handwheel')
    for (a, b) in END200:
        o.line(a[0], a[1], b[0], b[1])
    o.line(-5, 0, 505, 0, 3)
    for (a, b) in END200_LAST:
        o.line(a[0], a[1], b[0], b[1])
    for (a, b) in END200 + END200_LAST:
        o.line(500 - a[0], a[1], 500 - b[0], b[1])
    # Body: flanks broken by the nozzles and the legs, flat top and bottom.
    for m in (lambda x: x, lambda x: 500 - x):
        o.line(m(71), 144, m(81), flank_y(71, 144, 170, 180, 81))
        o.line(m(121), flank_y(71, 144, 170, 180, 121), m(170), 180)
        o.line(m(71), -144, m(130), flank_y(71, -144, 180, -180, 130))
        o.line(m(138), flank_y(71, -144, 180, -180, 138), m(180), -180)
    o.line(170, 180, 330, 180)
    o.line(180, -180, 320, -180)
    for x in (130, 362):
        o.rect(x, -145, x + 8, -250)
    # Drain plug, on the left of the stem axis only.
    o.poly([(190, -180), (190, -195), (220, -195), (220, -180)])
    o.line(197, -180, 197, -195)
    o.line(213, -180, 213, -195)
    caps, rims = [], []
    for side, xc in (('Left', 101), ('Right', 399)):
        cap = B('CockDetail3_Dy200_ManualNozzleCap' + side, 'Line 3, Dy 200 manual: nozzle cap, ' + side.lower())
        cap.ellipse(xc, 184.3, 7, 17.32, 270)
        rim = B('CockDetail3_Dy200_ManualNozzleRim' + side, 'Line 3, Dy 200 manual: nozzle rim, ' + side.lower())
        rim.earc(xc, 177.3, 20, 14, 360, 158, 22)
        o.arc(xc, 122.91, 32.49, 232.01, 307.99, 1)
        o.line(xc - 20, 97.3, xc - 20, 177.3)
        o.line(xc + 20, 97.3, xc + 20, 177.3)
        o.detail(cap)
        o.detail(rim)
        o.line(xc - 10, 165.18, xc - 10, 178.59)
        o.line(xc + 10, 165.18, xc + 10, 178.59)
        o.line(xc - 22.32, 184.3, xc + 22.68, 184.3, 3)
        o.line(xc, 86.3, xc, 196.3, 3)
    # Stem housing.
    o.poly([(170, 180), (175, 205), (175, 250)])
    o.poly([(330, 180), (325, 205), (325, 250)])
    o.line(175, 205, 325, 205)
    # Gearbox: mounting plate (its top is the box's bottom), box, bolt head, bolt axes.
    o.poly([(390, 270), (390, 250), (110, 250), (110, 270)])
    o.rect(85, 270, 415, 484)
    o.line(85, 296.38, 415, 296.38)
    o.line(85, 459, 415, 459)
    o.poly([(120, 250), (120, 230), (140, 230), (140, 250)])
    o.line(120, 235, 140, 235)
    o.line(120, 245, 140, 245)
    o.line(130, 225, 130, 277.21, 3)
    o.line(370, 241.53, 370, 277.21, 3)
    # Handwheel behind the gearbox.
    o.arc(325, 632, 15, 180, 0, -1)
    o.arc(40, 347, 15, 270, 90, -1)
    o.arc(610, 347, 15, 270, 90, 1)
    o.line(40, 332, 85, 332)
    o.line(40, 362, 85, 362)
    o.line(310, 632, 310, 526.37)
    o.line(340, 632, 340, 526.37)
    o.line(310, 501.27, 310, 484)
    o.line(340, 501.27, 340, 484)
    o.line(415, 332, 479.27, 332)
    o.line(415, 362, 479.27, 362)
    o.line(504.37, 332, 610, 332)
    o.line(504.37, 362, 610, 362)
    o.line(340, 250, 340, 192.73)
    o.line(20, 347, 630, 347, 3)
    o.line(325, 282, 325, 657, 3)
    o.arc(325.01, 347.07, 179.96, 279.85, 125.27, 1)
    o.arc(325.01, 347.05, 167.47, 272.02, 116.61, 1, 3)
    o.arc(325.01, 347.05, 154.97, 270.95, 54.5, 1)
    o.line(250, -208, 250, 536.04, 3)
    # Cover on the gearbox.
    o.poly([(165, 484), (165, 489), (285, 489), (285, 484)])
    o.poly([(215, 489), (215, 494), (285, 494), (285, 489)])
    o.poly([(185, 489), (185, 494), (195, 494), (195, 489)])
    o.poly([(245, 494), (245, 499), (255, 499), (255, 494)])
    for x in (165, 325):
        o.rect(x, -25, x + 10, 25)
    hexagon = B('CockDetail3_Dy200_ManualBossHexagon', 'Line 3, Dy 200 manual: hexagon on the boss')
    hexagon.polygon(6, 250, 227.5, 17.5)
    o.circle(250, 227.5, 22.5)
    o.detail(hexagon)
    o.line(225, 227.5, 275, 227.5, 3)
    o.line(67.54, 377, 437, 377, 3)
    o.arc(325.01, 347.05, 154.97, 62.09, 108.51, 1)
    o.check({'L1': 117, 'L3': 12, 'A1': 8, 'A3': 1, 'C1': 1, 'ellipse': 2, 'earc': 2, 'polygon': 1},
            solid=(0, 625, -250, 647))
    return o


# --- Dy 200, pneumatic: the actuator on a short stem housing, or raised by 1790 on a column

def pneumatic200(tall):
    name = 'CockOutline3_Dy200_H3067' if tall else 'CockOutline3_Dy200_H897_Pneumatic'
    o = B(name, 'Line 3, Dy 200, pneumatic actuator' + (' on a stem extension' if tall else ''))
    R = 1790 if tall else 0
    m = lambda x: 500 - x
    o.line(-5, 0, 525, 0, 3)
    o.line(0, -102.5, 0, 102.5)
    o.line(500, -102.5, 500, 102.5)
    o.line(250, -190, 250, 2847 if tall else 927, 3)
    for x in (130, 365):
        o.poly([(x, -145), (x, -250), (x + 5, -250), (x + 5, -145)])
        if x == 130 or not tall:
            o.line(x, -145, x + 5, -145)
    # End connections; the drain plug and the lower flanks among them.
    prof = [(0, 102.5), (6, 112.5), (11, 112.5), (16, 117.5), (21, 117.5)]
    for mm in (lambda x: x, m):
        for sy in (1, -1):
            o.poly([(mm(x), sy * y) for x, y in prof])
            o.poly([(mm(21), sy * 112.5), (mm(31), sy * 112.5), (mm(46), sy * 122.5)])
        for x, h in ((6, 112.5), (11, 112.5), (16, 117.5), (21, 117.5), (31, 112.5), (46, 122.5)):
            o.line(mm(x), -h, mm(x), h)
        if mm(0) == 0:
            o.poly([(192.61, -178.78), (192.61, -209.12), (197.61, -214.12), (222.61, -214.12), (227.61, -209.12),
                    (227.61, -184.46)])
            o.line(192.61, -209.12, 227.61, -209.12)
        o.line(mm(46), -122.5, mm(130), -156.57)
        o.line(mm(135), -158.6, mm(156.04), -167.13)
    o.arc(250, 64.54, 250, 247.92, 292.08, 1)
    for mm in (lambda x: x, m):
        o.line(mm(46), 122.5, mm(80.91), 138.45)
        o.line(mm(105.96), 149.9, mm(149), 169.57)
    o.line(149, 169.57, 351, 169.57)
    # Actuator, left half then right half.
    o.line(-155, 350 + R, 645, 350 + R, 3)
    for mm in (lambda x: x, m):
        o.rect(mm(-125), 302 + R, mm(-115), 398 + R)
        for y0 in (307, 378):
            o.poly([(mm(-125), y0 + R), (mm(-135), y0 + R), (mm(-135), y0 + 15 + R), (mm(-125), y0 + 15 + R)])
        for y in (309, 320, 380, 391):
            o.line(mm(-115), y + R, mm(90), y + R)
        o.poly([(mm(55), 391 + R), (mm(55), 401 + R), (mm(75), 401 + R), (mm(75), 391 + R)])
        o.poly([(mm(60), 401 + R), (mm(60), 406 + R), (mm(70), 406 + R), (mm(70), 401 + R)])
        o.rect(mm(55), 289 + R, mm(75), 299 + R)
        o.line(mm(60), 299 + R, mm(60), 309 + R)
        o.line(mm(70), 299 + R, mm(70), 309 + R)
    o.rect(90, 297 + R, 410, 408 + R)
    top = 2817 if tall else 917
    o.poly([(115, 408 + R), (115, top), (385, top), (385, 408 + R)])
    inner = 2722 if tall else 882
    o.poly([(130, 408 + R), (130, inner), (320, inner), (320, 408 + R)])
    for mm in (lambda x: x, m):
        o.line(mm(100), 560 + R, mm(115), 560 + R)
        o.line(mm(100), 570 + R, mm(115), 570 + R)
        o.rect(mm(90), 555 + R, mm(100), 575 + R)
        o.rect(mm(70), 555 + R, mm(80), 575 + R)
        o.poly([(mm(-100), 391 + R), (mm(-100), 406 + R), (mm(-90), 406 + R), (mm(-90), 391 + R)])
        o.rect(mm(-105), 406 + R, mm(-85), 416 + R)
        o.line(mm(-99), 416 + R, mm(-99), 557 + R)
        o.line(mm(-91), 416 + R, mm(-91), 557 + R)
        o.rect(mm(-103), 557 + R, mm(-87), 573 + R)
        o.line(mm(-87), 561 + R, mm(70), 561 + R)
        o.line(mm(-87), 569 + R, mm(70), 569 + R)
    # Stem housing (the column when tall) and flange.
    o.line(149, 169.57, 149, 229.57 + R)
    o.line(351, 169.57, 351, 229.57 + R)
    o.line(149, 189.57, 351, 189.57)
    o.rect(129, 229.57 + R, 371, 297 + R)
    o.line(129, 244.57 + R, 371, 244.57 + R)
    o.line(139, 224.57 + R, 139, 249.57 + R, 3)
    o.line(361, 224.57 + R, 361, 249.57 + R, 3)
    if tall:
        o.circle(249.9, 209.18, 20.17)
    for side, xc, rot in (('Left', 93.43, 0), ('Right', 406.57, 180)):
        mm = (lambda x: x) if side == 'Left' else m
        o.line(mm(80.91), 109.67, mm(80.91), 169.67)
        o.line(mm(105.96), 109.67, mm(105.96), 169.67)
        for part, y, a, b in (('Foot', 109.67, 12.52, 9.23), ('Top', 169.67, 12.52, 9.23), ('Cap', 172.67, 7, 6)):
            dname = 'CockDetail3_Dy200_PneumaticNozzle%s%s' % (part, side) + ('_H3067' if tall else '')
            d = B(dname, 'Line 3, Dy 200 pneumatic: nozzle %s, %s' % (part.lower(), side.lower()))
            d.ellipse(xc, y, a, b, rot)
            o.detail(d)
        o.poly([(mm(61), 289 + R), (mm(61), 150), (mm(68.91), 132.97)])
        o.poly([(mm(69), 289 + R), (mm(69), 155), (mm(77.4), 136.85)])
    # The last part of each: the boss circle, or the right leg's top.
    if not tall:
        o.circle(250, 209.57, 20)
    else:
        o.line(365, -145, 370, -145)
    o.check(None,
            solid=(-135, 635, -250, 2817 if tall else 917))
    return o


# --- Dy 300, manual: a spherical body, gearbox and handwheel

def manual300():
    o = B('CockOutline3_Dy300_H1100', 'Line 3, Dy 300, H 1100: gearbox and handwheel')
    m = lambda x: 700 - x
    for mm in (lambda x: x, m):
        for sy in (1, -1):
            o.poly([(mm(x), sy * y) for x, y in ((0, 150), (12, 165), (24, 165), (36, 179), (48, 179))])
            o.poly([(mm(48), sy * 165), (mm(72), sy * 165), (mm(120), sy * 197)])
        for x, h in ((0, 150), (12, 165), (24, 165), (36, 179), (48, 179), (72, 165), (120, 197)):
            o.line(mm(x), -h, mm(x), h)
    for a1, a2 in ((238.44, 246.82), (254.15, 285.85), (293.18, 301.56)):
        o.arc(350, 177.42, 439.42, a1, a2, 1)
    for a1, a2 in ((121.56, 102.82), (77.18, 58.44)):
        o.arc(350, -177.42, 439.42, a1, a2, -1)
    o.rect(137, -395, 563, -381)
    for x0, x1, xl in ((177, 230, 217), (470, 523, 483)):
        o.poly([(x0, -381), (x0, -197), (x1, -197), (x1, -381)])
        o.line(xl, -381, xl, -197)
    o.poly([(250, -259.75), (250, -292), (290, -292), (290, -259.1)])
    o.poly([(256.5, -292), (256.5, -305), (283.5, -305), (283.5, -292)])
    o.line(-6.5, 0, 706.5, 0, 3)
    o.line(252.5, 251.05, 252.5, 299.05)
    o.line(447.5, 251.05, 447.5, 299.05)
    o.line(252.5, 267.05, 447.5, 267.05)
    o.rect(226.5, 299.05, 473.5, 331.05)
    for xa in (168, 532):
        o.rect(xa - 19.5, 252.54, xa + 19.5, 297.54)
        o.line(xa - 19.5, 291.04, xa + 19.5, 291.04)
        yb = r2(-177.42 + (439.42 ** 2 - (xa - 13 - 350) ** 2) ** 0.5)
        o.line(xa - 13, 252.54, xa - 13, yb)
        yb = r2(-177.42 + (439.42 ** 2 - (xa + 13 - 350) ** 2) ** 0.5)
        o.line(xa + 13, 252.54, xa + 13, yb)
        o.line(xa, 219.54, xa, 304.04, 3)
    o.rect(75, 331.05, 625, 525)
    o.line(75, 346.05, 625, 346.05)
    o.line(75, 510, 625, 510)
    # Handwheel: spokes 27 wide ending in half circles, the rim in front of them.
    for y in (411.5, 438.5):
        o.line(625, y, 729.41, y)
        o.line(754.49, y, 861.5, y)
    o.arc(861.5, 425, 13.5, 270, 90, 1)
    for x in (561.5, 588.5):
        o.line(x, 525, x, 579.41)
        o.line(x, 604.49, x, 691.5)
    o.arc(575, 691.5, 13.5, 0, 180, 1)
    for x in (561.5, 588.5):
        o.line(x, 331.05, x, 270.59)
        o.line(x, 245.51, x, r2(-177.42 + (439.42 ** 2 - (x - 350) ** 2) ** 0.5))
    o.arc(575, 425, 155, 229.09, 246.22, 1)
    o.arc(575, 425, 155, 261.28, 139.82, 1)
    o.arc(575, 425, 180, 224.65, 249.68, 1)
    o.arc(575, 425, 180, 260.41, 146.25, 1)
    o.line(61.5, 425, 878.92, 425, 3)
    o.line(350, -285, 350, 535, 3)
    o.line(575, 222, 575, 731.39, 3)
    o.check({'L1': 95, 'L3': 6, 'A1': 11}, solid=(0, 875, -395, 705))
    return o


# --- Dy 300, pneumatic: a faceted body under the actuator, short (H 1160) and on a column (H 3675)

def ends300p(o):
    m = lambda x: 700 - x
    for mm in (lambda x: x, m):
        o.line(mm(0), -150, mm(0), 150)
        for sy in (1, -1):
            o.poly([(mm(0), sy * 150), (mm(15), sy * 165), (mm(25), sy * 165), (mm(35), sy * 175), (mm(45), sy * 175)])
            o.poly([(mm(45), sy * 165), (mm(85), sy * 165), (mm(105), sy * 185)])
        for x, h in ((15, 165), (25, 165), (35, 175), (45, 175), (85, 165), (105, 185)):
            o.line(mm(x), -h, mm(x), h)


def cylinders300(o, y0, x_out, lugs_in=True):
    """Both cylinders of the actuator from y0 (bottom) to y0 + 200, their outer ends at x_out."""
    m = lambda x: 700 - x
    for mm in (lambda x: x, m):
        d = 1 if mm(0) == 0 else -1
        o.line(mm(x_out + 20), y0 + 200, mm(190), y0 + 200)
        o.line(mm(x_out + 20), y0, mm(174), y0)
        o.arc(mm(174), y0 + 16, 16, 270 if d > 0 else 180, 0 if d > 0 else 270, 1)
        o.rect(mm(x_out), y0, mm(x_out + 20), y0 + 200)
        for x in ([x_out + 20, 170] if lugs_in else [x_out + 40]):
            o.poly([(mm(x), y0 + 200), (mm(x), y0 + 215), (mm(x + 20), y0 + 215), (mm(x + 20), y0 + 200)])
            o.poly([(mm(x), y0), (mm(x), y0 - 15), (mm(x + 20), y0 - 15), (mm(x + 20), y0)])
        for y in (60, 80, 120, 140):
            o.line(mm(x_out + 20), y0 + y, mm(190), y0 + y)
        for y in (55, 115):
            o.poly([(mm(x_out), y0 + y), (mm(x_out - 15), y0 + y), (mm(x_out - 15), y0 + y + 30),
                    (mm(x_out), y0 + y + 30)])


def pneumatic300_h1160():
    o = B('CockOutline3_Dy300_H1160', 'Line 3, Dy 300, H 1160: pneumatic actuator', -0.8, 0.26)
    m = lambda x: 700 - x
    ends300p(o)
    o.line(-18.69, 0, 715.71, 0, 3)
    o.line(350, -306.81, 350, 794.77, 3)
    o.rect(150, -395, 550, -385)
    for x0, x1, xl in ((240, 290, 280), (410, 460, 420)):
        o.poly([(x0, -385), (x0, -235), (x1, -235), (x1, -385)])
        o.line(xl, -385, xl, -235)
    for mm in (lambda x: x, m):
        o.line(mm(105), 185, mm(140), flank_y(105, 185, 240, 255, 140))
        o.line(mm(185), flank_y(105, 185, 240, 255, 185), mm(240), 255)
        o.line(mm(105), -185, mm(240), -255)
        o.poly([(mm(140), flank_y(105, 185, 240, 255, 140)), (mm(140), 275), (mm(150), 285), (mm(175), 285),
                (mm(185), 275), (mm(185), flank_y(105, 185, 240, 255, 185))])
    o.arc(349.21, 0.26, 277.64, 257.69, 282.65, 1)
    o.poly([(240, 255), (240, 295)])
    o.poly([(460, 255), (460, 295)])
    o.line(240, 255, 460, 255)
    o.line(240, 275, 460, 275)
    o.rect(220, 295, 480, 325)
    o.line(220, 315, 480, 315)
    # Actuator.
    o.rect(190, 325, 510, 545)
    o.line(190, 525, 510, 525)
    o.line(190, 535, 510, 535)
    cylinders300(o, 345, -55)
    o.line(-51.64, 445, 756.66, 445, 3)
    o.line(-76.64, 415, 203.36, 415, 3)
    o.line(-76.64, 475, 203.36, 475, 3)
    o.line(501.66, 415, 776.66, 415, 3)
    o.line(501.66, 475, 776.66, 475, 3)
    o.poly([(310, 545), (310, 605), (390, 605), (390, 545)])
    o.poly([(310, 555), (230, 555), (230, 705), (470, 705), (470, 555), (390, 555)])
    o.line(230, 585, 470, 585)
    o.line(230, 675, 470, 675)
    o.poly([(220, 705), (220, 745), (480, 745), (480, 705)])
    o.line(220, 725, 480, 725)
    o.poly([(250, 745), (250, 765), (450, 765), (450, 745)])
    o.rect(300, 355, 400, 505)
    o.line(300, 365, 400, 365)
    o.line(300, 475, 400, 475)
    o.poly([(335, 505), (335, 545)])
    o.poly([(365, 505), (365, 545)])
    for mm in (lambda x: x, m):
        d = 1 if mm(0) == 0 else -1
        o.poly([(mm(300), 480), (mm(285), 480), (mm(285), 500), (mm(300), 500)])
        o.rect(mm(270), 475, mm(285), 505)
        o.poly([(mm(230), 635), (mm(215), 635), (mm(215), 655), (mm(230), 655)])
        o.rect(mm(200), 630, mm(215), 660)
        o.line(mm(200), 640, mm(25), 640)
        o.line(mm(200), 650, mm(30), 650)
        o.arc(mm(25), 615, 25, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.arc(mm(30), 610, 40, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.line(mm(0), 615, mm(0), 575)
        o.line(mm(-10), 610, mm(-10), 575)
        o.poly([(mm(-20), 560), (mm(-20), 575), (mm(10), 575), (mm(10), 560)])
        o.line(mm(270), 485, mm(181), 485)
        o.line(mm(270), 495, mm(180), 495)
        o.arc(mm(181), 469, 16, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.arc(mm(180), 470, 25, 90 if d > 0 else 0, 180 if d > 0 else 90, 1)
        o.line(mm(165), 469, mm(165), 445)
        o.line(mm(155), 470, mm(155), 445)
        o.arc(mm(160), 445, 5, 180, 0, 1)
        o.arc(mm(160), 445, 10, 120, 60, 1)
    o.line(230, 285, 230, 335, 3)
    o.line(470, 285, 470, 335, 3)
    o.check({'L1': 212, 'L3': 9, 'A1': 15}, solid=(-70.8, 769.2, -394.74, 765.26))
    return o


def pneumatic300_h3675():
    o = B('CockOutline3_Dy300_H3675', 'Line 3, Dy 300, H 3675: pneumatic actuator on a stem extension', -0.51, -0.51)
    m = lambda x: 700 - x
    ends300p(o)
    o.line(-18.7, 0, 715.7, 0, 3)
    o.line(350, -306.81, 350, 2594.77, 3)
    o.rect(170, -395, 530, -385)
    o.rect(170, -385, 220, -195)
    o.rect(480, -385, 530, -195)
    for mm in (lambda x: x, m):
        o.line(mm(105), 185, mm(240), 255)
    o.line(105, -185, 170, -215.22)
    o.line(595, -185, 530, -215.09)
    o.poly([(240, 255), (240, 315)])
    o.poly([(460, 255), (460, 315)])
    o.line(240, 255, 460, 255)
    o.line(240, 275, 460, 275)
    # Actuator at the column's top.
    o.rect(220, 2100, 480, 2120)
    o.rect(190, 2120, 510, 2340)
    o.rect(230, 2340, 470, 2580)
    o.line(230, 2490, 470, 2490)
    o.line(300, 2490, 300, 2580)
    o.line(400, 2490, 400, 2580)
    cylinders300(o, 2140, -45, lugs_in=False)
    o.line(-51.64, 2240, 756.65, 2240, 3)
    for y in (2210, 2270):
        o.line(-60, y, 190, y, 3)
        o.line(510, y, 760, y, 3)
    for mm in (lambda x: x, m):
        o.poly([(mm(230), 2430), (mm(215), 2430), (mm(215), 2450), (mm(230), 2450)])
        o.line(mm(215), 2435, mm(15), 2435)
        o.line(mm(215), 2445, mm(15), 2445)
        o.poly([(mm(15), 2430), (mm(-5), 2430), (mm(-5), 2450), (mm(15), 2450)])
        o.line(mm(0), 2430, mm(0), 2355)
        o.line(mm(10), 2430, mm(10), 2355)
    o.line(190, 2320, 510, 2320)
    o.line(190, 2330, 510, 2330)
    o.arc(349.48, -0.51, 270.89, 241.45, 298.77, 1)
    o.line(230, 2410, 470, 2410)
    o.line(295, 2330, 295, 2410)
    o.line(405, 2330, 405, 2410)
    o.poly([(295, 2410), (285, 2420), (285, 2460), (415, 2460), (415, 2420), (405, 2410)])
    o.line(305, 2420, 305, 2460)
    o.line(395, 2420, 395, 2460)
    o.rect(220, 315, 480, 360)
    o.line(220, 330, 480, 330)
    # Nozzles leaning 27.4 degrees outward, with a tube up to the lower plate.
    for mm in (lambda x: x, m):
        head = [(108.93, 295.54), (123.5, 267.44), (146.5, 279.37), (131.93, 307.47)]
        o.poly([(mm(x), y) for x, y in head + head[:1]])
        o.poly([(mm(x), y) for x, y in ((128.46, 271.93), (134.88, 243.37), (148.82, 250.62), (141.48, 278.57))])
        o.poly([(mm(x), y) for x, y in ((133.29, 242.6), (137.79, 223.7), (151.78, 230.95))])
        o.line(mm(139.2), 305.4, mm(220), 325.8)
        o.line(mm(131.93), 307.47, mm(220), 346.62)
        o.line(mm(230), 360, mm(230), 1870)
        o.line(mm(245), 360, mm(245), 1870)
        o.poly([(mm(255), 1870), (mm(205), 1870), (mm(205), 1900), (mm(255), 1900)])
        o.line(mm(205), 1875, mm(195), 1880)
        o.line(mm(205), 1895, mm(195), 1890)
        o.rect(mm(125), 1860, mm(195), 1910)
        o.poly([(mm(125), 1870), (mm(105), 1870), (mm(105), 1900), (mm(125), 1900)])
    o.line(255, 360, 255, 2100)
    o.line(445, 360, 445, 2100)
    o.poly([(-60, 2205), (-70, 2205), (-70, 2275), (-60, 2275)])
    o.poly([(760, 2205), (770, 2205), (770, 2275), (760, 2275)])
    o.check(None, solid=(-70.51, 769.49, -395.51, 2579.49))
    return o


def outlines():
    return [manual200(), pneumatic200(False), pneumatic200(True), manual300(), pneumatic300_h1160(),
            pneumatic300_h3675()]

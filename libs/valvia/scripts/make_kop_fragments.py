#!/usr/bin/env python3
"""Writes KOP.loa and the check valves' fragment documents (data/hfr/КОПФ/<file>_ГВ.hfr, _ГВО, _ВС, _ВСО)
once: true-size views from each row's L and D, the flanges at x 0 and L on the x axis, the axis lines in
the "О" files. Kept in the tree."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')

# name, p, Dy, L, m, D, file
ROWS = [
    ('19с63нж', 4, 50, 150, 8, 160, 'КОПФ50_4'),
    ('19с53нж', 4, 50, 150, 8.5, 160, 'КОПФ50_4'),
    ('19с10нж', 16, 50, 300, 16, 195, 'КОПФ50_16'),
    ('19с63нж', 4, 80, 180, 14, 195, 'КОПФ80_4'),
    ('19с10нж', 16, 80, 310, 28, 230, 'КОПФ80_16'),
    ('19с63нж', 4, 100, 190, 20, 230, 'КОПФ100_4'),
    ('19с10нж', 16, 100, 350, 45, 265, 'КОПФ100_16'),
    ('19с63нж', 4, 200, 400, 110, 375, 'КОПФ200_4'),
]


class Doc:
    def __init__(self):
        self.objects = []

    def add(self, kind, type_, style, data):
        ref = 10 + len(self.objects)
        self.objects.append({'data': data, 'kind': kind, 'layer': 0, 'owner': 0, 'ref': ref, 'style': style,
                             'type': type_, 'view': 2})

    def line(self, x1, y1, x2, y2, style=1):
        self.add('segment', 1, style, {'a': [round(x1, 3), round(y1, 3)], 'b': [round(x2, 3), round(y2, 3)]})

    def circle(self, x, y, r, style=1):
        self.add('circle', 2, style, {'c': [round(x, 3), round(y, 3)], 'r': round(r, 3)})

    def arc(self, x, y, r, a1, a2, d=1, style=1):
        self.add('arc', 3, style, {'a1': a1, 'a2': a2, 'c': [round(x, 3), round(y, 3)], 'dir': d, 'r': round(r, 3)})

    def json(self):
        return {'attributes': [], 'currentView': 2, 'format': 'drafton-document', 'hidden': False,
                'objects': self.objects, 'ref': 1,
                'sheet': {'standard': {'format': 4, 'multiplicity': 1, 'orientation': 0}, 'styleLibrary': 'graphic.lyt',
                          'styleNumber': 1},
                'stamp': {}, 'technicalDemand': None, 'type': 3, 'version': 1,
                'views': [{'angle': 0.0, 'name': 'Системный вид', 'number': 0, 'ref': 2, 'scale': 1.0, 'state': 1,
                           'x': 0.0, 'y': 0.0}]}


def main_view(dy, l, d, axis):
    doc = Doc()
    r, b = d / 2, max(12, l * 0.08)
    for x0, s in ((0, 1), (l, -1)):
        x1 = x0 + s * b
        doc.line(x0, -r, x0, r)
        doc.line(x0, r, x1, r)
        doc.line(x0, -r, x1, -r)
        doc.line(x1, -r, x1, r)
    # The body between the flanges, a round of radius hb inside the flanges' circle (the left view
    # has it behind the flange), and its cover with the hinge pin's plug.
    hb = dy / 2 + 12
    doc.line(b, hb, l - b, hb)
    doc.line(b, -hb, l - b, -hb)
    top = r + dy * 0.35 + 10
    doc.line(l * 0.3, hb, l * 0.3, top)
    doc.line(l * 0.7, hb, l * 0.7, top)
    doc.line(l * 0.25, top, l * 0.75, top)
    doc.line(l * 0.25, top, l * 0.25, top + 8)
    doc.line(l * 0.75, top, l * 0.75, top + 8)
    doc.line(l * 0.25, top + 8, l * 0.75, top + 8)
    doc.circle(l * 0.42, hb + (top - hb) / 2, min(8, (top - hb) / 3))
    if axis:
        doc.line(-3, 0, l + 3, 0, 3)
        doc.line(l / 2, -hb - 5, l / 2, top + 11, 3)
    return doc


def left_view(dy, l, d, axis):
    doc = Doc()
    r = d / 2
    doc.circle(0, 0, r)
    doc.circle(0, 0, dy / 2, 2)
    bolt = (r + dy / 2 + 12) / 2
    for i in range(4):
        a = math.radians(45 + 90 * i)
        doc.circle(bolt * math.cos(a), bolt * math.sin(a), max(4, d * 0.05))
    hb = dy / 2 + 12
    top = r + dy * 0.35 + 10
    doc.line(-l * 0.2, math.sqrt(max(r * r - (l * 0.2) ** 2, 0)), -l * 0.2, top)
    doc.line(l * 0.2, math.sqrt(max(r * r - (l * 0.2) ** 2, 0)), l * 0.2, top)
    doc.line(-l * 0.25, top, l * 0.25, top)
    doc.line(-l * 0.25, top + 8, l * 0.25, top + 8)
    doc.line(-l * 0.25, top, -l * 0.25, top + 8)
    doc.line(l * 0.25, top, l * 0.25, top + 8)
    if axis:
        doc.line(-r - 3, 0, r + 3, 0, 3)
        doc.line(0, -r - 3, 0, top + 11, 3)
    del hb
    return doc


def main():
    folder = os.path.join(ROOT, 'hfr', 'КОПФ')
    os.makedirs(folder, exist_ok=True)
    done = set()
    for name, p, dy, l, m, d, file in ROWS:
        if file in done:
            continue
        done.add(file)
        for suffix, make, axis in (('_ГВ', main_view, False), ('_ГВО', main_view, True), ('_ВС', left_view, False),
                                   ('_ВСО', left_view, True)):
            with open(os.path.join(folder, file + suffix + '.hfr'), 'w', encoding='utf-8') as f:
                json.dump(make(dy, l, d, axis).json(), f, ensure_ascii=False, indent=1)
                f.write('\n')
    out = ('/* Затворы (клапаны) обратные поворотные фланцевые: name - обозначение, p - условное давление, МПа,\n'
           '   Dy - проход условный, мм; L, m, D; file - имя фрагментов вида */\n')
    for name, p, dy, l, m, d, file in ROWS:
        out += '"%s"  %-5g %-5g %-5g %-5g %-5g "%s"\n' % (name, p, dy, l, m, d, file)
    with open(os.path.join(ROOT, 'Load', 'KOP.loa'), 'wb') as f:
        f.write(out.replace('\n', '\r\n').encode('cp1251'))


if __name__ == '__main__':
    main()

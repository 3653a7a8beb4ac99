#!/usr/bin/env python3
"""Writes Kpp.loa and the safety valves' fragment documents once: data/hfr/КППФ/kpp/<name>(ГВ).hfr,
(ВСВ), (ВСЛ), (ВСП), and the same with their axis lines in kppAxis/. True-size views from each row's L,
L1, H, D and D3/D4: the inlet flange face on y = 0, the outlet flange face at x = L. Kept in the tree."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kop_fragments import Doc  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')

# name, Py, Dy, L, m, L1, H, D, D3/D4
ROWS = [
    ('СППКР-50-16', 16, 50, 130, 29, 155, 595, 160, 185),
    ('СППК4Р-50-16', 16, 50, 130, 30, 155, 600, 160, 185),
    ('СППКР-50-40', 40, 50, 130, 31, 155, 595, 160, 195),
    ('СППК4-50-160', 160, 50, 145, 42, 160, 620, 195, 195),
    ('СППКР-80-16', 16, 80, 160, 48, 180, 720, 195, 230),
    ('СППКР-200-16', 16, 200, 300, 210, 330, 1250, 340, 405),
]


def spring(doc, x0, l1, h, c):
    m = h - l1
    doc.line(x0 - c * 0.35, l1 + 20, x0 - c * 0.35, h - 30)
    doc.line(x0 + c * 0.35, l1 + 20, x0 + c * 0.35, h - 30)
    doc.line(x0 - c * 0.35, h - 30, x0 + c * 0.35, h - 30)
    doc.line(x0 - c * 0.12, h - 30, x0 - c * 0.12, h)
    doc.line(x0 + c * 0.12, h - 30, x0 + c * 0.12, h)
    doc.line(x0 - c * 0.12, h, x0 + c * 0.12, h)
    for i in range(1, 6):
        y = l1 + 20 + (m - 50) * i / 6
        doc.line(x0 - c * 0.3, y, x0 + c * 0.3, y + (m - 50) / 12, 2)


def main_view(l, l1, h, d, d3, axis):
    doc = Doc()
    c, e, b = d / 2, d3 / 2, 16
    doc.line(-c, 0, c, 0)
    doc.line(-c, b, c, b)
    doc.line(-c, 0, -c, b)
    doc.line(c, 0, c, b)
    body = c * 0.55
    doc.line(-body, b, -body, l1 + 20)
    doc.line(body, b, body, l1 - e * 0.55)
    doc.line(body, l1 + e * 0.55, body, l1 + 20)
    doc.line(-body, l1 + 20, body, l1 + 20)
    doc.line(body, l1 - e * 0.55, l - b, l1 - e * 0.55)
    doc.line(body, l1 + e * 0.55, l - b, l1 + e * 0.55)
    doc.line(l, l1 - e, l, l1 + e)
    doc.line(l - b, l1 - e, l - b, l1 + e)
    doc.line(l - b, l1 - e, l, l1 - e)
    doc.line(l - b, l1 + e, l, l1 + e)
    spring(doc, 0, l1, h, d)
    if axis:
        doc.line(0, -3, 0, h + 3, 3)
        doc.line(-c - 10, l1, l + 3, l1, 3)
    return doc


def side_view(l, l1, h, d, d3, axis):
    doc = Doc()
    c, e, b = d / 2, d3 / 2, 16
    doc.line(-c, 0, c, 0)
    doc.line(-c, b, c, b)
    doc.line(-c, 0, -c, b)
    doc.line(c, 0, c, b)
    body = c * 0.55
    doc.line(-body, b, -body, l1 + 20)
    doc.line(body, b, body, l1 + 20)
    doc.line(-body, l1 + 20, body, l1 + 20)
    doc.circle(0, l1, e)
    doc.circle(0, l1, e * 0.6, 2)
    spring(doc, 0, l1, h, d)
    if axis:
        doc.line(0, -3, 0, h + 3, 3)
        doc.line(-e - 3, l1, e + 3, l1, 3)
    return doc


def top_view(l, l1, h, d, d3, axis):
    doc = Doc()
    c, e, b = d / 2, d3 / 2, 16
    doc.circle(0, 0, c)
    doc.circle(0, 0, c * 0.35)
    doc.line(c * 0.35, -e * 0.55, l - b, -e * 0.55)
    doc.line(c * 0.35, e * 0.55, l - b, e * 0.55)
    doc.line(l - b, -e, l - b, e)
    doc.line(l, -e, l, e)
    doc.line(l - b, -e, l, -e)
    doc.line(l - b, e, l, e)
    if axis:
        doc.line(-c - 3, 0, l + 3, 0, 3)
        doc.line(0, c + 3, 0, -c - 3, 3)
    return doc


def main():
    for sub, axis in (('kpp', False), ('kppAxis', True)):
        folder = os.path.join(ROOT, 'hfr', 'КППФ', sub)
        os.makedirs(folder, exist_ok=True)
        for name, py, dy, l, m, l1, h, d, d3 in ROWS:
            for suffix, make in (('(ГВ)', main_view), ('(ВСВ)', top_view), ('(ВСЛ)', side_view), ('(ВСП)', side_view)):
                with open(os.path.join(folder, name + suffix + '.hfr'), 'w', encoding='utf-8') as f:
                    json.dump(make(l, l1, h, d, d3, axis).json(), f, ensure_ascii=False, indent=1)
                    f.write('\n')
    out = ('/* Клапаны предохранительные пружинные фланцевые: name - обозначение, Py - условное давление, МПа,\n'
           '   Dy - проход условный, мм; L, m, L1, H, D, D3 (D4) */\n')
    for r in ROWS:
        out += '"%s"  ' % r[0] + '  '.join('%-5g' % v for v in r[1:]).rstrip() + '\n'
    with open(os.path.join(ROOT, 'Load', 'Kpp.loa'), 'wb') as f:
        f.write(out.replace('\n', '\r\n').encode('cp1251'))


if __name__ == '__main__':
    main()

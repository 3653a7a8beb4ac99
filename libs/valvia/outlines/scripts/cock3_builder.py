"""The outline builder of the ball valve's product lines 3 to 5: an outline that knows its own counts and
extents, so that every generator checks its drawing against the numbers it must keep."""
from decimal import Decimal, ROUND_HALF_UP
import math


def f(v):
    d = Decimal(repr(float(v))).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)
    s = format(d.normalize(), 'f')
    return '0' if s in ('-0', '-0.00') else s


def r2(v):
    return float(f(v))


class B:
    """One outline; (dx, dy) is its drawn offset, added to every point."""

    def __init__(self, name, comment, dx=0.0, dy=0.0):
        self.name, self.comment = name, comment
        self.dx, self.dy = dx, dy
        self.items = []
        self.prims = []  # (kind, style, numbers) as drawn
        self.details = []

    def _p(self, x, y):
        return r2(x + self.dx), r2(y + self.dy)

    def line(self, x1, y1, x2, y2, st=1):
        a, b = self._p(x1, y1), self._p(x2, y2)
        self.items.append('line %d %s %s %s %s' % (st, f(a[0]), f(a[1]), f(b[0]), f(b[1])))
        self.prims.append(('line', st, (a[0], a[1], b[0], b[1])))

    def poly(self, pts, st=1):
        for p, q in zip(pts, pts[1:]):
            self.line(p[0], p[1], q[0], q[1], st)

    def rect(self, x0, y0, x1, y1, st=1):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], st)

    def arc(self, xc, yc, r, a1, a2, d, st=1):
        c = self._p(xc, yc)
        self.items.append('arc %d %s %s %s %s %s %s' % (st, f(c[0]), f(c[1]), f(r), f(a1 % 360), f(a2 % 360),
                                                        'ccw' if d > 0 else 'cw'))
        self.prims.append(('arc', st, (c[0], c[1], r2(r), r2(a1 % 360), r2(a2 % 360), d)))

    def circle(self, xc, yc, r, st=1):
        c = self._p(xc, yc)
        self.items.append('circle %d %s %s %s' % (st, f(c[0]), f(c[1]), f(r)))
        self.prims.append(('circle', st, (c[0], c[1], r2(r))))

    def contour(self, pts):
        self.items.append('contour 1')
        self.prims.append(('contour', 1, ()))
        self.poly(pts)
        self.items.append('endcontour')

    def macro(self):
        self.items.append('macro')
        self.prims.append(('macro', 1, ()))

    def endmacro(self):
        self.items.append('endmacro')

    def detail(self, d):
        """Calls a detail outline (a B of one record primitive), drawn where it stands."""
        self.items.append('detail ' + d.name)
        self.details.append(d)
        self.prims.extend(d.prims)

    def ellipse(self, xc, yc, a, b, rot, st=1):
        c = self._p(xc, yc)
        self.items.append('ellipse %d %s %s %s %s %s' % (st, f(c[0]), f(c[1]), f(a), f(b), f(rot)))
        self.prims.append(('ellipse', st, (c[0], c[1], r2(a), r2(b), r2(rot))))

    def earc(self, xc, yc, a, b, rot, a1, a2, st=1):
        c = self._p(xc, yc)
        self.items.append('earc %d %s %s %s %s %s %s %s ccw' % (st, f(c[0]), f(c[1]), f(a), f(b), f(rot), f(a1), f(a2)))
        self.prims.append(('earc', st, (c[0], c[1], r2(a), r2(b), r2(rot), r2(a1), r2(a2))))

    def polygon(self, n, xc, yc, r, st=1):
        c = self._p(xc, yc)
        self.items.append('polygon %d %d %s %s 0 %s 1' % (st, n, f(c[0]), f(c[1]), f(r)))
        self.prims.append(('polygon', st, (n, c[0], c[1], r2(r))))

    # --- what the outline holds

    def counts(self):
        n = {}
        for kind, st, _ in self.prims:
            key = {'line': 'L%d', 'arc': 'A%d', 'circle': 'C%d'}.get(kind)
            key = key % st if key else kind
            n[key] = n.get(key, 0) + 1
        return n

    def points(self, solid):
        for kind, st, v in self.prims:
            if solid and st == 3:
                continue
            if kind == 'line':
                yield v[0], v[1]
                yield v[2], v[3]
            elif kind == 'circle':
                yield v[0] - v[2], v[1] - v[2]
                yield v[0] + v[2], v[1] + v[2]
            elif kind == 'arc':
                xc, yc, r, a1, a2, d = v
                s, e = (a1, a2) if d > 0 else (a2, a1)
                sweep = (e - s) % 360
                for i in range(721):
                    t = math.radians(s + sweep * i / 720)
                    yield xc + r * math.cos(t), yc + r * math.sin(t)
            elif kind in ('ellipse', 'earc'):
                xc, yc, a, b, rot = v[:5]
                s, sweep = (0, 360) if kind == 'ellipse' else (v[5], (v[6] - v[5]) % 360)
                for i in range(721):
                    t = math.radians(s + sweep * i / 720)
                    r = a * b / math.hypot(b * math.cos(t), a * math.sin(t))
                    x, y = r * math.cos(t), r * math.sin(t)
                    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
                    yield xc + x * c - y * sn, yc + x * sn + y * c
            elif kind == 'polygon':
                n, xc, yc, r = v
                for i in range(n):
                    t = math.radians(360 * i / n)
                    yield xc + r * math.cos(t), yc + r * math.sin(t)

    def extent(self, solid):
        pts = list(self.points(solid))
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        return (round(min(xs), 2), round(max(xs), 2), round(min(ys), 2), round(max(ys), 2))

    def check(self, want, solid=None, full=None):
        """Counts (None where the drawing holds only the parts it describes) and extents."""
        if want is not None:
            got = self.counts()
            got.pop('contour', None)
            got.pop('macro', None)
            got = {k: v for k, v in got.items() if v}
            want = {k: v for k, v in want.items() if v}
            assert got == want, (self.name, got, want)
        for ext, s in ((solid, True), (full, False)):
            if ext:
                e = self.extent(s)
                assert all(abs(a - b) < 0.011 for a, b in zip(e, ext)), (self.name, 'solid' if s else 'full', e, ext)

    def text(self):
        return '# %s\noutline %s\n%s\nend\n' % (self.comment, self.name, '\n'.join(self.items))

    def texts(self):
        return [self.text()] + [d.text() for d in self.details]


def detail_of(name, comment):
    return B(name, comment)


def mirror_x(pts, axis):
    return [(2 * axis - x, y) for x, y in pts]


def mirror_y(pts):
    return [(x, -y) for x, y in pts]

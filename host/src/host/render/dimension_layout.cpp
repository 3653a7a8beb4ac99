#include <algorithm>
#include <cmath>
#include <optional>

#include "host/model/linear_dimension.h"
#include "host/render/dimension_text.h"
#include "host/render/object_layout.h"

namespace host::render {
namespace {

constexpr double kTextGap = 1;    // dimension line to text, mm
constexpr double kArrowRoom = 2;  // line beyond an outside arrow, mm
// Radii closer than this are one: a side whose point lies on the arc (the host put it there, then
// turned or reflected it) gets no extension line, whatever the rounding left.
constexpr double kSameRadius = 1e-9;

struct Style {
  double arrow;
  double extension;
  double gap;
  double textHeight;
  std::vector<Item> text;
  double textWidth;
  std::vector<Item> below;  // the second line, under the dimension line
  double belowWidth;
  double Width() const { return std::max(textWidth, belowWidth); }
};

Style StyleOf(const DimensionData& dim, const RenderOptions& options) {
  const auto& s = options.dimensions;
  Style style;
  style.arrow = s.arrowSize > 0 ? s.arrowSize : 2.5;
  style.extension = s.extension >= 0 ? s.extension : 0;
  style.gap = s.gap >= 0 ? s.gap : 0;
  style.textHeight = dim.textHeight > 0 ? dim.textHeight : s.textHeight > 0 ? s.textHeight : kDefaultTextHeight;
  style.text = DimensionItems(dim, s.precision);
  style.textWidth = TextLineWidth(style.text, style.textHeight, 1);
  style.below = dim.text.below;
  style.belowWidth = style.below.empty() ? 0 : TextLineWidth(style.below, style.textHeight, 1);
  return style;
}

// Reading direction of a line: left to right, or bottom to top when it stands upright.
Pt Readable(Pt along) {
  Pt u = Unit(along);
  if (u.x < -1e-9 || (std::abs(u.x) <= 1e-9 && u.y < 0)) u = -u;
  return u;
}

// The boxes of a text centred at `at` along `along`, lifted to the `side` of the line, and of its
// second line on the other side.
std::vector<TextBox> TextBoxes(const Style& style, Pt at, Pt along, Pt side) {
  const Pt u = Readable(along);
  const double h = style.textHeight;
  std::vector<TextBox> boxes{{at + Unit(side) * (kTextGap + h / 2), u, style.textWidth / 2, h / 2}};
  if (!style.below.empty()) boxes.push_back({at - Unit(side) * (kTextGap + h / 2), u, style.belowWidth / 2, h / 2});
  return boxes;
}

bool Free(const Canvas& canvas, const std::vector<TextBox>& boxes) {
  for (const TextBox& b : boxes) {
    if (!canvas.Free(b)) return false;
  }
  return true;
}

// The text centred at `at` along `along`, lifted to the `side` of the line; a second line, when the
// dimension has one, hangs on the other side. Returns the text's centre.
Pt TextOnLine(Canvas& canvas, const Style& style, Pt at, Pt along, Pt side) {
  const Pt u = Readable(along), v = Perp(u);
  const double h = style.textHeight;
  const Pt centre = at + Unit(side) * (kTextGap + h / 2);
  canvas.TextLine(style.text, centre - u * (style.textWidth / 2) - v * (h / 2), AngleOf(u), h, 1);
  if (!style.below.empty()) {
    const Pt under = at - Unit(side) * (kTextGap + h / 2);
    canvas.TextLine(style.below, under - u * (style.belowWidth / 2) - v * (h / 2), AngleOf(u), h, 1);
  }
  for (const TextBox& b : TextBoxes(style, at, along, side)) canvas.Occupy(b);
  return centre;
}

// Where along its line a centred text goes: over the middle when that is free of the texts placed
// before, else the nearest free spot one text width and a gap at a time to either side (the line then
// reaches under the text). The values stay; only the text moves.
// `outward` (1 or -1) allows one way only, for a text already beyond an end of its line.
double FreeShift(const Canvas& canvas, const Style& style, Pt middle, Pt u, int outward = 0, Pt side = {}) {
  constexpr int kTries = 12;
  const double step = style.Width() + 2 * kTextGap;
  if (Length(side) == 0) side = Perp(u);
  for (int k = 0; k <= kTries; ++k) {
    for (const int sign : {1, -1}) {
      if (outward != 0 && sign != outward) continue;
      const double shift = sign * k * step;
      if (Free(canvas, TextBoxes(style, middle + u * shift, u, side))) return shift;
      if (k == 0) break;
    }
  }
  return 0;
}

constexpr int kTickTerminator = 3, kDotTerminator = 4;
bool Outside(int code, bool outside) { return code == 2 || (outside && code != 0 && code < kTickTerminator); }

// Where a straight dimension's text goes: over the middle, or beyond one end of its line, above it
// (on the side its reading direction turns to) or under it.
constexpr int kTextBeyondFirst = 1, kTextBeyondSecond = 2, kTextBeyondSecondUnder = 3;
struct TextPlace {
  int beyond = 0;  // 0 over the middle, else the end (1 the first, 2 the second along the reading)
  bool under = false;
};

// A running dimension ends in an arrow at its far end alone (its base has a dot or nothing there):
// its placements 2 and 3 put the text beside that end.
bool Bare(int code) { return code == 0 || code == kDotTerminator; }

TextPlace PlaceOf(int place, int codeA, int codeB, bool linear) {
  if (place == kTextBeyondFirst) return {1, false};
  if (place != kTextBeyondSecond && place != kTextBeyondSecondUnder) return {};
  const int end = linear && Bare(codeB) && !Bare(codeA) ? 1 : 2;
  return {end, place == kTextBeyondSecondUnder};
}

// An extension line from the measured point towards the dimension line, past it by the overshoot.
void ExtensionLine(Canvas& canvas, const Style& style, Pt from, Pt to) {
  const Pt w = to - from;
  if (Length(w) <= style.gap + 1e-9) return;
  const Pt u = Unit(w);
  canvas.Segment(from + u * style.gap, to + u * style.extension, ThinPen());
}

// A straight dimension line between a and b with its arrows and text; `place` 1 puts the text beyond
// the left (lower) end, 2 beyond the right (upper) end, 3 there under the line, anything else over the
// middle; a running linear dimension's 2 and 3 go beyond its arrowed end.
void StraightDimensionLine(Canvas& canvas, const Style& style, Pt a, Pt b, int codeA, int codeB, bool outside,
                           int place, bool linear) {
  Pt u = Readable(b - a);
  if (Length(b - a) < 1e-12) u = {1, 0};
  // Order the ends along the reading direction.
  if (Dot(b - a, u) < 0) {
    std::swap(a, b);
    std::swap(codeA, codeB);
  }
  const TextPlace text = PlaceOf(place, codeA, codeB, linear);
  const Pt side = text.under ? -Perp(u) : Perp(u);
  const bool outA = Outside(codeA, outside), outB = Outside(codeB, outside);
  double extA = outA ? style.arrow + kArrowRoom : 0;
  double extB = outB ? style.arrow + kArrowRoom : 0;
  Pt textAt = (a + b) * 0.5;
  const double w = style.Width();
  if (text.beyond == 1) {
    const double start = (outA ? style.arrow : 0) + kArrowRoom;
    const double further = -FreeShift(canvas, style, a - u * (start + w / 2), u, -1, side);
    textAt = a - u * (start + further + w / 2);
    extA = start + further + w + kTextGap;
  } else if (text.beyond == 2) {
    const double start = (outB ? style.arrow : 0) + kArrowRoom;
    const double further = FreeShift(canvas, style, b + u * (start + w / 2), u, 1, side);
    textAt = b + u * (start + further + w / 2);
    extB = start + further + w + kTextGap;
  } else {
    // A text shifted off the line's span takes the line along under it.
    const double shift = FreeShift(canvas, style, textAt, u);
    textAt = textAt + u * shift;
    const double half = Length(b - a) / 2, reach = std::abs(shift) + w / 2 + kTextGap;
    if (reach > half) (shift > 0 ? extB : extA) = std::max(shift > 0 ? extB : extA, reach - half);
  }
  canvas.Segment(a - u * extA, b + u * extB, ThinPen());
  // Ticks (3) and dots (4) of the building drawings; other codes are arrows.
  const auto end = [&](Pt at, int code, Pt arrowWay) {
    if (code == kTickTerminator) {
      const Pt slant = Unit(u + Perp(u)) * (style.arrow / 2);
      canvas.Segment(at - slant, at + slant, ThinPen());
    } else if (code == kDotTerminator) {
      canvas.Dot(at, style.arrow / 4);
    } else if (code != 0) {
      canvas.Arrow(at, arrowWay, style.arrow);
    }
  };
  end(a, codeA, outA ? u : -u);
  end(b, codeB, outB ? -u : u);
  TextOnLine(canvas, style, textAt, u, side);
}

void Linear(Canvas& canvas, const DimensionData& d, const ViewMap& map, const Style& style) {
  const Pt p1 = map.Apply(d.p1), p2 = map.Apply(d.p2);
  // Along (or across) the dimension's own angle, which turns with its macro; parallel to its points.
  const std::optional<Pt> own = LinearDimensionAxis(d);
  const Pt axis = own ? map.Turn(*own) : Length(p2 - p1) > 0 ? Unit(p2 - p1) : map.Turn({1, 0});
  const Pt d1 = p1 + map.Turn({d.dx, d.dy});
  const Pt d2 = d1 + axis * Dot(p2 - p1, axis);
  ExtensionLine(canvas, style, p1, d1);
  ExtensionLine(canvas, style, p2, d2);
  StraightDimensionLine(canvas, style, d1, d2, d.arrows.first, d.arrows.second, d.arrows.outside,
                        d.arrows.textPlacement, true);
}

double Span(double a1, double a2, bool ccw) {
  double span = std::fmod(ccw ? a2 - a1 : a1 - a2, 360.0);
  if (span < 0) span += 360;
  return span;
}

// A dimension arc with arrows at its ends and the text outside its middle. Returns the text's centre.
Pt DimensionArc(Canvas& canvas, const Style& style, Pt c, double r, double a1, double a2, bool ccw, int codeA,
                int codeB, bool outside) {
  Path arc;
  arc.Arc(c, r, a1, a2, ccw);
  canvas.Stroke(std::move(arc), ThinPen());
  const double turn = ccw ? 1 : -1;
  const Pt s = c + Dir(a1) * r, e = c + Dir(a2) * r;
  const Pt ts = Perp(Dir(a1)) * turn, te = Perp(Dir(a2)) * turn;  // the way the arc runs
  if (codeA != 0) {
    if (Outside(codeA, outside)) {
      canvas.Segment(s - ts * (style.arrow + kArrowRoom), s, ThinPen());
      canvas.Arrow(s, ts, style.arrow);
    } else {
      canvas.Arrow(s, -ts, style.arrow);
    }
  }
  if (codeB != 0) {
    if (Outside(codeB, outside)) {
      canvas.Segment(e + te * (style.arrow + kArrowRoom), e, ThinPen());
      canvas.Arrow(e, -te, style.arrow);
    } else {
      canvas.Arrow(e, te, style.arrow);
    }
  }
  const double mid = a1 + turn * Span(a1, a2, ccw) / 2;
  const Pt radial = Dir(mid);
  return TextOnLine(canvas, style, c + radial * r, Perp(radial), radial);
}

// A radial extension line along the direction at `angle` from radius r0 out to the dimension arc.
void RadialExtension(Canvas& canvas, const Style& style, Pt c, double angle, double r0, double r) {
  const Pt u = Dir(angle);
  if (r > r0 + style.gap + kSameRadius) {
    canvas.Segment(c + u * (r0 + style.gap), c + u * (r + style.extension), ThinPen());
  } else if (r < r0 - style.gap - kSameRadius) {
    canvas.Segment(c + u * (r0 - style.gap), c + u * (r - style.extension), ThinPen());
  }
}

void Angular(Canvas& canvas, const DimensionData& d, const ViewMap& map, const Style& style) {
  const Pt c = map.Apply(d.centre);
  const double a1 = map.Angle(d.ang1), a2 = map.Angle(d.ang2);
  const double r = d.radius;
  const double r1 = Length(map.Apply(d.p1) - c), r2 = Length(map.Apply(d.p2) - c);
  // A side shorter than the arc's radius is drawn out to it; a longer one already meets it.
  if (r > r1 + kSameRadius) RadialExtension(canvas, style, c, a1, r1, r);
  if (r > r2 + kSameRadius) RadialExtension(canvas, style, c, a2, r2, r);
  DimensionArc(canvas, style, c, r, a1, a2, d.direction >= 0, d.arrows.first, d.arrows.second,
               d.arrows.outside);
}

void ArcLength(Canvas& canvas, const DimensionData& d, const ViewMap& map, const Style& style) {
  const Pt c = map.Apply(d.centre);
  const double r = map.Length(d.radius);
  const double rd = r + d.dx;
  const double a1 = map.Angle(d.ang1), a2 = map.Angle(d.ang2);
  RadialExtension(canvas, style, c, a1, r, rd);
  RadialExtension(canvas, style, c, a2, r, rd);
  const Pt centre =
      DimensionArc(canvas, style, c, rd, a1, a2, d.direction >= 0, d.arrows.first, d.arrows.second, d.arrows.outside);
  // The arc sign over the value.
  const Pt radial = Unit(centre - c);
  const Pt u = Readable(Perp(radial)), v = Perp(u);
  const double h = style.textHeight, half = style.textWidth / 2;
  const Pt base = centre + v * (h / 2 + kTextGap / 2);
  const double rise = 0.35 * h * 4 / 3;
  Path sign;
  sign.MoveTo(base - u * half);
  sign.CurveTo(base - u * half + v * rise, base + u * half + v * rise, base + u * half);
  canvas.Stroke(std::move(sign), ThinPen());
}

void Radial(Canvas& canvas, const DimensionData& d, const ViewMap& map, const Style& style) {
  const Pt c = map.Apply(d.centre);
  const double r = map.Length(d.radius);
  if (!(r > 0)) return;
  const Pt u = Dir(map.Angle(d.angle));
  const Pt p = c + u * r;
  const int code = d.arrows.first;
  const Pt side = Perp(Readable(u));
  if (Outside(code, d.arrows.outside)) {
    // From outside towards the centre, the text on the line's continuation.
    const double start = style.arrow + kArrowRoom;
    canvas.Segment(p, p + u * (start + style.textWidth + kTextGap), ThinPen());
    canvas.Arrow(p, -u, style.arrow);
    TextOnLine(canvas, style, p + u * (start + style.textWidth / 2), u, side);
    return;
  }
  canvas.Segment(c, p, ThinPen());
  if (code != 0) canvas.Arrow(p, u, style.arrow);
  TextOnLine(canvas, style, (c + p) * 0.5, u, side);
}

void Diametral(Canvas& canvas, const DimensionData& d, const ViewMap& map, const Style& style) {
  const Pt c = map.Apply(d.centre);
  const double r = map.Length(d.radius);
  if (!(r > 0)) return;
  const Pt u = Dir(map.Angle(d.angle));
  const bool outside = Outside(d.arrows.second, d.arrows.outside);
  if (outside || style.Width() > r) {
    StraightDimensionLine(canvas, style, c - u * r, c + u * r, d.arrows.first, d.arrows.second, d.arrows.outside,
                          outside ? kTextBeyondSecond : 0, false);
    return;
  }
  // The value halfway out on the upper (or right) half, clear of the centre lines.
  canvas.Segment(c - u * r, c + u * r, ThinPen());
  if (d.arrows.first != 0) canvas.Arrow(c - u * r, -u, style.arrow);
  if (d.arrows.second != 0) canvas.Arrow(c + u * r, u, style.arrow);
  const Pt reading = Readable(u);
  TextOnLine(canvas, style, c + reading * (r / 2), reading, Perp(reading));
}

}  // namespace

void DrawDimension(Canvas& canvas, const DimensionData& dim, const ViewMap& map, const RenderOptions& options) {
  const Style style = StyleOf(dim, options);
  switch (dim.kind) {
    case DimKind::kLinear:
      Linear(canvas, dim, map, style);
      break;
    case DimKind::kAngular:
      Angular(canvas, dim, map, style);
      break;
    case DimKind::kRadial:
      Radial(canvas, dim, map, style);
      break;
    case DimKind::kDiametral:
      Diametral(canvas, dim, map, style);
      break;
    case DimKind::kArc:
      ArcLength(canvas, dim, map, style);
      break;
  }
}

}  // namespace host::render

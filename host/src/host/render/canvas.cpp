/*
 * Turns strokes, fills, text lines and clips into tagged items for a display sink, and remembers
 * where texts lie so that later ones can be set clear of them. A text line is first merged into
 * pieces, which both drawing and measuring walk, so the two agree on the advance. Lines with
 * stacked parts are laid out elsewhere and then drawn run by run through the same path. Placed
 * boxes go into a list indexed by a coarse grid, and a look for room tests the exact rectangles
 * found in the cells it touches.
 */
#include "host/render/canvas.h"

#include <cmath>

#include "host/render/symbols.h"
#include "host/render/text_metrics.h"
#include "host/render/text_stack.h"

namespace host::render {
namespace {

constexpr double kFigureWidth = 1.2;  // a figure symbol's advance, in text heights

double ItemHeight(const Item& item, double height) { return item.height > 0 ? item.height : height; }

// Consecutive items of one height that are characters make one run of text.
struct Piece {
  std::string text;
  // Nonzero marks a symbol drawn as a figure; text is then empty.
  int figure = 0;
  double height = 0;
};

std::vector<Piece> Pieces(const std::vector<Item>& items, double height) {
  std::vector<Piece> pieces;
  for (const auto& item : items) {
    const double h = ItemHeight(item, height);
    if (item.symbol && IsFigureSymbol(item.symbol)) {
      pieces.push_back({"", item.symbol, h});
      continue;
    }
    const std::string text = CleanText(item.symbol ? SymbolText(item.symbol) : item.text);
    if (text.empty()) continue;
    // A figure or a change of height ends the run, so "A", "B", a figure and "C" at one height
    // give three pieces: "AB", the figure, "C".
    if (!pieces.empty() && !pieces.back().figure && pieces.back().height == h) {
      pieces.back().text += text;
    } else {
      pieces.push_back({text, 0, h});
    }
  }
  return pieces;
}

double PieceWidth(const Piece& p, double widthFactor) {
  return p.figure ? kFigureWidth * p.height * widthFactor : TextWidth(p.text, p.height, widthFactor);
}

}  // namespace

Pen PenForStyle(int style) {
  switch (style) {
    case 1:
      return MainPen();
    case 3:
      return {kThinWidth, Dash::kDashDot, 0};
    case 4:
      return {kThinWidth, Dash::kDashed, 0};
    case 11:
      return ThinPen();
    default:
      return ThinPen();
  }
}

Pen PenForStyle(int style, const std::vector<CurveStyle>* curveStyles) {
  if (curveStyles) {
    for (const CurveStyle& c : *curveStyles) {
      if (c.number != style) continue;
      // A width outside 0 to 100, or one that is not a number, falls back to the thin width.
      Pen pen{c.width > 0 && c.width <= 100 ? c.width : kThinWidth, Dash::kSolid, 0};
      for (double d : c.dashes) {
        // The first unusable length ends the pattern; those after it are not read, since skipping
        // one would swap dashes and gaps.
        if (pen.patternCount == static_cast<int>(pen.pattern.size()) || !(d > 0 && d <= 100)) break;
        pen.pattern[static_cast<std::size_t>(pen.patternCount++)] = d;
      }
      // Lengths 4, 1, 2 leave the pair 4, 1; a lone length leaves none, and the pen stays solid.
      if (pen.patternCount % 2 != 0) --pen.patternCount;  // dash and gap go in pairs
      if (pen.patternCount > 0) pen.dash = Dash::kPattern;
      return pen;
    }
  }
  return PenForStyle(style);
}

// The tags are read at this moment, so object and stampCell must be set before the drawing call
// they belong to.
void Canvas::Add(DisplayItem::Shape shape) { sink_.Add({std::move(shape), object, stampCell}); }

void Canvas::Stroke(Path path, Pen pen) {
  if (!path.empty()) Add(render::Stroke{std::move(path), pen});
}
void Canvas::Fill(Path path) {
  if (!path.empty()) Add(render::Fill{std::move(path), 0});
}
void Canvas::Fill(Path path, std::uint32_t rgb) {
  if (!path.empty()) Add(render::Fill{std::move(path), rgb});
}
void Canvas::Text(TextRun run) { Add(std::move(run)); }
// Unlike a stroke or fill, an empty path is passed on too, so that the matching Unclip still has
// its partner.
void Canvas::Clip(Path path) { Add(render::Clip{std::move(path)}); }
void Canvas::Unclip() { Add(render::Unclip{}); }

void Canvas::Segment(Pt a, Pt b, Pen pen) {
  Path p;
  p.MoveTo(a);
  p.LineTo(b);
  Stroke(std::move(p), pen);
}

void Canvas::Arrow(Pt tip, Pt direction, double length) {
  const Pt u = Unit(direction);
  // Half the base: a head 3 long is 1 wide.
  const Pt n = Perp(u) * (length / 6);
  const Pt base = tip - u * length;
  Path p;
  p.MoveTo(tip);
  p.LineTo(base + n);
  p.LineTo(base - n);
  p.Close();
  Fill(std::move(p));
}

void Canvas::Dot(Pt centre, double radius) {
  Path p;
  p.Arc(centre, radius, 0, 360, true);
  p.Close();
  Fill(std::move(p));
}

double Canvas::TextLine(const std::vector<Item>& items, Pt origin, double angle, double height,
                        double widthFactor) {
  const Pt u = Dir(angle), v = Perp(u);
  if (HasStack(items)) {
    const StackedLine laid = LayStacked(items, height, widthFactor);
    const bool record = recordTexts_;
    // The runs below come back through this method; with recording left on, each would occupy a
    // box of its own besides the one for the whole line.
    recordTexts_ = false;
    for (const StackedRun& run : laid.runs) TextLine(run.items, origin + u * run.x + v * run.y, angle, height, widthFactor);
    for (const StackedBar& bar : laid.bars) Segment(origin + u * bar.x0 + v * bar.y, origin + u * bar.x1 + v * bar.y, ThinPen());
    recordTexts_ = record;
    if (recordTexts_ && laid.width > 0) {
      const double h = laid.above + laid.below;
      // The box reaches from laid.below under the base line to laid.above over it: with 5 above
      // and 2 below, h is 7 and the centre lies 1.5 up.
      Occupy({origin + u * (laid.width / 2) + v * (laid.above - h / 2), u, laid.width / 2, h / 2});
    }
    return laid.width;
  }
  double x = 0;
  for (const Piece& piece : Pieces(items, height)) {
    const double w = PieceWidth(piece, widthFactor);
    const Pt at = origin + u * x;
    if (piece.figure) {
      // The development sign: a circle with an arrow over it.
      const double h = piece.height;
      const Pt c = at + u * (w / 2) + v * (0.35 * h);
      Path circle;
      circle.Arc(c, 0.35 * h, 0, 360, true);
      circle.Close();
      Stroke(std::move(circle), ThinPen());
      // The line stops at 0.2 h, just where the arrow head, 0.3 h long with its tip at 0.5 h, has
      // its base.
      Segment(c + v * (0.6 * h) - u * (0.5 * h), c + v * (0.6 * h) + u * (0.2 * h), ThinPen());
      Arrow(c + v * (0.6 * h) + u * (0.5 * h), u, 0.3 * h);
    } else {
      Text({at, angle, piece.height, widthFactor, piece.text, w});
    }
    x += w;
  }
  if (recordTexts_ && x > 0) {
    const double h = TextLineHeight(items, height);
    Occupy({origin + u * (x / 2) + v * (h / 2), u, x / 2, h / 2});
  }
  return x;
}

double TextLineWidth(const std::vector<Item>& items, double height, double widthFactor) {
  if (HasStack(items)) return LayStacked(items, height, widthFactor).width;
  double w = 0;
  for (const Piece& piece : Pieces(items, height)) w += PieceWidth(piece, widthFactor);
  return w;
}

double TextLineHeight(const std::vector<Item>& items, double height) {
  if (HasStack(items)) {
    const StackedLine laid = LayStacked(items, height, 1);
    return laid.above + laid.below;
  }
  // Starting from 0 lets a line of small items be lower than the default: a single item of height
  // 2 gives 2 even when height is 3.5.
  double h = items.empty() ? height : 0;
  for (const auto& item : items) h = std::max(h, ItemHeight(item, height));
  return h;
}

bool Overlap(const TextBox& a, const TextBox& b) {
  // Two rectangles are apart when their shadows on one of the four side directions do not meet.
  auto apart = [](const TextBox& p, const TextBox& q, Pt axis) {
    auto reach = [&](const TextBox& r) {
      return r.halfWidth * std::abs(Dot(r.u, axis)) + r.halfHeight * std::abs(Dot(Perp(r.u), axis));
    };
    // Boxes that merely touch count as apart: half widths of 5 with centres 10 apart along the
    // axis do not overlap.
    return std::abs(Dot(q.centre - p.centre, axis)) >= reach(p) + reach(q);
  };
  for (const Pt axis : {a.u, Perp(a.u), b.u, Perp(b.u)}) {
    if (apart(a, b, axis)) return false;
  }
  return true;
}

namespace {

constexpr double kTextCell = 10;        // mm, the side of a cell of the text grid
constexpr double kMaxCellsAcross = 64;  // a box wider than this many cells is asked by every look

// The range of grid cells a box's bounds touch; false when they are not finite or too wide.
bool CellsOf(const TextBox& b, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1, std::int64_t& y1) {
  // Half extents of the upright rectangle around the turned box: for u = (0, 1), half width 10 and
  // half height 2, rx is 2 and ry is 10.
  const double rx = b.halfWidth * std::abs(b.u.x) + b.halfHeight * std::abs(b.u.y);
  const double ry = b.halfWidth * std::abs(b.u.y) + b.halfHeight * std::abs(b.u.x);
  // Rounding down keeps cells even across zero: bounds from -3 to 12 touch cells -1, 0 and 1.
  const double lx = std::floor((b.centre.x - rx) / kTextCell), hx = std::floor((b.centre.x + rx) / kTextCell);
  const double ly = std::floor((b.centre.y - ry) / kTextCell), hy = std::floor((b.centre.y + ry) / kTextCell);
  if (!(std::isfinite(lx) && std::isfinite(hx) && std::isfinite(ly) && std::isfinite(hy))) return false;
  // The limit on the indices also keeps them within 32 bits, which CellKey needs to give each cell
  // its own key. Both tests come before the casts, as converting a value out of range is
  // undefined.
  if (hx - lx >= kMaxCellsAcross || hy - ly >= kMaxCellsAcross || std::abs(lx) > 1e9 || std::abs(ly) > 1e9) return false;
  x0 = static_cast<std::int64_t>(lx);
  x1 = static_cast<std::int64_t>(hx);
  y0 = static_cast<std::int64_t>(ly);
  y1 = static_cast<std::int64_t>(hy);
  return true;
}

std::uint64_t CellKey(std::int64_t x, std::int64_t y) {
  // Going through 32 bits stops a negative y from spreading its sign into the half that holds x.
  return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y);
}

}  // namespace

void Canvas::Occupy(const TextBox& box) {
  // Cells hold indices rather than pointers, because texts_ may move its boxes as it grows.
  const auto index = static_cast<std::uint32_t>(texts_.size());
  texts_.push_back(box);
  std::int64_t x0, y0, x1, y1;
  if (!CellsOf(box, x0, y0, x1, y1)) {
    unbounded_.push_back(index);
    return;
  }
  for (std::int64_t x = x0; x <= x1; ++x)
    for (std::int64_t y = y0; y <= y1; ++y) cells_[CellKey(x, y)].push_back(index);
}

bool Canvas::Free(const TextBox& box) const {
  for (const std::uint32_t i : unbounded_) {
    if (Overlap(box, texts_[i])) return false;
  }
  std::int64_t x0, y0, x1, y1;
  if (!CellsOf(box, x0, y0, x1, y1)) {
    // Without a cell range there are no neighbours to pick, so the box is tested against the whole
    // list.
    for (const TextBox& placed : texts_) {
      if (Overlap(box, placed)) return false;
    }
    return true;
  }
  // Overlapping boxes share a point and hence a cell, so these cells suffice. A box listed in
  // several of them may be tested again, which costs time but does not change the answer.
  for (std::int64_t x = x0; x <= x1; ++x) {
    for (std::int64_t y = y0; y <= y1; ++y) {
      const auto cell = cells_.find(CellKey(x, y));
      if (cell == cells_.end()) continue;
      for (const std::uint32_t i : cell->second) {
        if (Overlap(box, texts_[i])) return false;
      }
    }
  }
  return true;
}

}  // namespace host::render

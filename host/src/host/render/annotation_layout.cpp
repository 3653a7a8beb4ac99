#include <algorithm>
#include <cmath>

#include "host/render/object_layout.h"
#include "host/render/text_codes.h"
#include "host/render/text_stack.h"

namespace host::render {
namespace {

constexpr double kAnnotationTextGap = 1;       // between a line and the text on it, mm
constexpr double kSignLength = 12;   // a sign's arrow, mm
constexpr double kLeaderDot = 0.75;  // radius of a leader's dot
constexpr double kLevelMarkHeight = 2.5;  // the level mark's triangle, tip to shelf, mm

// Lines as drawn: an item holding line breaks continues on new lines.
std::vector<std::vector<Item>> BreakLines(const std::vector<Line>& lines) {
  std::vector<std::vector<Item>> out;
  for (const auto& line : lines) {
    out.emplace_back();
    for (const auto& item : line.items) {
      std::size_t start = 0;
      while (true) {
        const std::size_t end = item.text.find('\n', start);
        Item piece = item;
        piece.text = item.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.text.empty() || piece.symbol || piece.stack) out.back().push_back(std::move(piece));
        if (end == std::string::npos) break;
        out.emplace_back();
        start = end + 1;
      }
    }
  }
  return out;
}

}  // namespace

namespace {

// A text's lines as they are set: each with its base line's distance below the first one's.
struct SetLine {
  std::vector<Item> items;
  double down = 0, above = 0, below = 0;
};

std::vector<SetLine> SetLines(const TextData& text) {
  const double height = text.height > 0 ? text.height : kDefaultTextHeight;
  const double widthFactor = text.widthFactor > 0 ? text.widthFactor : 1;
  auto lines = BreakLines(text.lines);
  if (!lines.empty() && !lines.front().empty() && !lines.front().front().symbol)
    lines.front().front().text = WithoutLeadingCode(lines.front().front().text);
  std::vector<SetLine> set;
  double down = 0, reachBelow = 0;  // of the line before: its two-level groups hang below its base line
  for (auto& line : lines) {
    double h = TextLineHeight(line, height), below = 0;
    if (HasStack(line)) {
      const StackedLine laid = LayStacked(line, height, widthFactor);
      h = laid.above;
      below = laid.below;
    }
    if (!set.empty()) down += reachBelow + h * kLinePitch;
    reachBelow = below;
    set.push_back({std::move(line), down, h, below});
  }
  return set;
}

}  // namespace

TextExtent TextSetExtent(const TextData& text) {
  const double height = text.height > 0 ? text.height : kDefaultTextHeight;
  const double widthFactor = text.widthFactor > 0 ? text.widthFactor : 1;
  TextExtent e;
  const std::vector<SetLine> set = SetLines(text);
  if (set.empty()) return e;
  e.top = set.front().above;
  e.bottom = -(set.back().down + set.back().below);
  for (const SetLine& line : set) e.width = std::max(e.width, TextLineWidth(line.items, height, widthFactor));
  // A paragraph is placed by its box.
  if (text.boxWidth > 0 && text.boxHeight > 0) {
    e.width = text.boxWidth;
    e.top = height;
    e.bottom = height - text.boxHeight;
  }
  return e;
}

void DrawText(Canvas& canvas, const TextData& text, const ViewMap& map) {
  const double height = text.height > 0 ? text.height : kDefaultTextHeight;
  const double widthFactor = text.widthFactor > 0 ? text.widthFactor : 1;
  const double angle = map.Angle(text.angle);
  const Pt down = -Perp(Dir(angle));
  const Pt first = map.Apply(text.p);
  for (const SetLine& line : SetLines(text))
    canvas.TextLine(line.items, first + down * line.down, angle, height, widthFactor);
}

namespace {

// A leader's shelf and texts laid along the way its texts read (`side`: the shelf runs that way along
// it), the texts upright on the shelf.
LeaderShelfExtent ReadingShelf(const LeaderData& leader, double height, int side) {
  const auto above = BreakLines(leader.onShelf);
  const auto below = BreakLines(leader.underShelf);
  double textWidth = 0;
  for (const auto& l : above) textWidth = std::max(textWidth, TextLineWidth(l, height, 1));
  for (const auto& l : below) textWidth = std::max(textWidth, TextLineWidth(l, height, 1));
  LeaderShelfExtent e;
  if (textWidth <= 0) return e;
  e.empty = false;
  const double shelf = textWidth + 2 * kAnnotationTextGap;
  e.from = side >= 0 ? 0 : -shelf;
  e.to = e.from + shelf;
  // Laid as DrawLeader lays them: the lines on the shelf stacked up from it, those under it hanging.
  double up = kAnnotationTextGap;
  e.top = 0;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    e.top = up + TextLineHeight(*it, height);
    up += TextLineHeight(*it, height) * kLinePitch;
  }
  double down = -kAnnotationTextGap;
  e.bottom = 0;
  for (const auto& l : below) {
    down -= TextLineHeight(l, height);
    e.bottom = down;
    down -= TextLineHeight(l, height) * (kLinePitch - 1);
  }
  return e;
}

// Into [0, 360).
double SheetTurn(double degrees) {
  const double t = std::fmod(degrees, 360);
  return t < 0 ? t + 360 : t;
}

}  // namespace

bool ReadsTurnedOnSheet(double viewAngle) {
  // As the upright-text rule of macro frames: straight down reads from the left, so it is turned too.
  const double a = SheetTurn(viewAngle);
  return a > 90.5 && a < 270.5;
}

LeaderShelfExtent LeaderShelf(const LeaderData& leader, double textHeight, double viewAngle) {
  const double height = textHeight > 0 ? textHeight : kDefaultTextHeight;
  const int side = leader.shelfDirection >= 0 ? 1 : -1;
  if (!ReadsTurnedOnSheet(viewAngle)) return ReadingShelf(leader, height, side);
  // Read along the view's -x: the same shelf on the sheet, the texts on it towards the view's -y.
  const LeaderShelfExtent r = ReadingShelf(leader, height, -side);
  LeaderShelfExtent e = r;
  e.from = -r.to, e.to = -r.from;
  e.bottom = -r.top, e.top = -r.bottom;
  return e;
}

void DrawLeader(Canvas& canvas, const LeaderData& leader, const ViewMap& map, const RenderOptions& options) {
  const Pt origin = map.Apply(leader.origin);
  Path path;
  path.MoveTo(origin);
  Pt last = origin;
  for (const Pt& q : leader.points) {
    last = map.Apply(q);
    path.LineTo(last);
  }
  if (!leader.points.empty()) canvas.Stroke(std::move(path), ThinPen());
  const Pt first = leader.points.empty() ? origin : map.Apply(leader.points.front());
  if (leader.arrowType == 1 && Length(origin - first) > 0) {
    canvas.Arrow(origin, origin - first, options.dimensions.arrowSize);
  } else if (leader.arrowType == 2) {
    canvas.Dot(origin, kLeaderDot);
  }
  for (const Pt& b : leader.branches) {
    const Pt tip = map.Apply(b);
    canvas.Segment(last, tip, ThinPen());
    if (leader.arrowType == 1 && Length(tip - last) > 0) canvas.Arrow(tip, tip - last, options.dimensions.arrowSize);
    else if (leader.arrowType == 2) canvas.Dot(tip, kLeaderDot);
  }

  const double height = options.dimensions.textHeight > 0 ? options.dimensions.textHeight : kDefaultTextHeight;
  // The texts read along the view's x axis, or turned half round where that reads upside down or from
  // the left on the sheet; the shelf runs to the same side of the sheet either way.
  const bool turned = ReadsTurnedOnSheet(map.angle);
  const double reading = turned ? SheetTurn(map.angle) - 180 : map.angle;
  const int side = (leader.shelfDirection >= 0 ? 1 : -1) * (turned ? -1 : 1);
  const LeaderShelfExtent extent = ReadingShelf(leader, height, side);
  if (extent.empty) return;
  const auto above = BreakLines(leader.onShelf);
  const auto below = BreakLines(leader.underShelf);
  const Pt u = turned ? -Dir(map.angle) : Dir(map.angle), v = Perp(u);
  canvas.Segment(last, last + u * (side >= 0 ? extent.to : extent.from), ThinPen());
  const Pt left = last + u * (extent.from + kAnnotationTextGap);
  // On the shelf the last line sits on it; under it the first line hangs below.
  Pt baseline = left + v * kAnnotationTextGap;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    canvas.TextLine(*it, baseline, reading, height, 1);
    baseline = baseline + v * (TextLineHeight(*it, height) * kLinePitch);
  }
  baseline = left - v * kAnnotationTextGap;
  for (const auto& l : below) {
    baseline = baseline - v * TextLineHeight(l, height);
    canvas.TextLine(l, baseline, reading, height, 1);
    baseline = baseline - v * (TextLineHeight(l, height) * (kLinePitch - 1));
  }
}

void DrawSign(Canvas& canvas, const SignData& sign, const ViewMap& map, const RenderOptions& options) {
  // An arrow pointing along the sign's direction with its tip at the point, the text by its tail.
  const Pt tip = map.Apply(sign.p);
  const Pt u = Dir(map.Angle(sign.angle));
  const double head = std::min(options.dimensions.arrowSize, kSignLength / 2);
  const Pt tail = tip - u * kSignLength;
  canvas.Segment(tail, tip - u * head, MainPen());
  canvas.Arrow(tip, u, head);
  if (sign.text.empty()) return;
  const double height = options.dimensions.textHeight > 0 ? options.dimensions.textHeight : kDefaultTextHeight;
  const std::vector<Item> line{Item{sign.text, 0, 0}};
  const double w = TextLineWidth(line, height, 1);
  // Beside the tail, on the side away from the tip.
  const Pt centre = tail - u * (kAnnotationTextGap + height / 2 + w / 2 * std::abs(u.x));
  canvas.TextLine(line, centre - Pt{w / 2, height / 2}, 0, height, 1);
}

void DrawLevelMark(Canvas& canvas, const LevelMarkData& mark, const ViewMap& map, const RenderOptions& options) {
  // A triangle standing on its tip at the marked point; the shelf runs at its top towards the shelf's
  // end and carries the text.
  const Pt tip = map.Apply(mark.point);
  const Pt end = map.Apply(mark.shelfEnd);
  const double h = kLevelMarkHeight;
  const Pt u = Dir(map.angle), v = Perp(u);
  const double side = Dot(end - tip, u) >= 0 ? 1 : -1;
  const Pt left = tip + v * h - u * h, right = tip + v * h + u * h;
  canvas.Segment(tip, left, ThinPen());
  canvas.Segment(tip, right, ThinPen());
  const double height = options.dimensions.textHeight > 0 ? options.dimensions.textHeight : kDefaultTextHeight;
  const std::vector<Item> line{Item{mark.text, 0, 0}};
  const double textWidth = mark.text.empty() ? 0 : TextLineWidth(line, height, 1);
  const double along = std::max(std::abs(Dot(end - tip, u)), textWidth + h + 2 * kAnnotationTextGap);
  const Pt start = side > 0 ? left : right;
  canvas.Segment(start, tip + v * h + u * (side * along), ThinPen());
  if (textWidth <= 0) return;
  const Pt from = side > 0 ? tip + v * (h + kAnnotationTextGap) + u * (h + kAnnotationTextGap)
                           : tip + v * (h + kAnnotationTextGap) - u * (h + kAnnotationTextGap + textWidth);
  canvas.TextLine(line, from, map.angle, height, 1);
}

}  // namespace host::render

#include "host/automation/section_lines.h"

#include <algorithm>
#include <cmath>

#include "hostapi/draw.h"

namespace host {
namespace {

constexpr int kSectionStrokeStyle = 1, kSectionThinStyle = 2;
constexpr double kSectionTextHeight = 5, kSectionNarrowing = 1;

struct SectionVec {
  double x = 0, y = 0;
};
SectionVec Minus(dt::MathPoint a, dt::MathPoint b) { return {a.x - b.x, a.y - b.y}; }
double LengthOf(SectionVec v) { return std::hypot(v.x, v.y); }

// The stroke of a segment's end: a part of the segment beginning at `from`.
dt::reference Stroke(dt::MathPoint from, dt::MathPoint to, double length) {
  const SectionVec d = Minus(to, from);
  const double l = LengthOf(d);
  if (l <= 0) return 0;
  const double t = std::min(length, l / 2) / l;
  return dt::LineSeg(from.x, from.y, from.x + d.x * t, from.y + d.y * t, kSectionStrokeStyle);
}

// The unit normal on the left of the travel from `from` to `to`; none for a segment of no length.
bool LeftNormal(dt::MathPoint from, dt::MathPoint to, SectionVec& n) {
  const SectionVec d = Minus(to, from);
  const double l = LengthOf(d);
  if (l <= 0) return false;
  n = {-d.y / l, d.x / l};
  return true;
}

// An arrow along the normal n, from the line's end point out.
void EndArrow(dt::MathPoint end, SectionVec n, double length) {
  const dt::MathPoint tip{end.x + n.x * length, end.y + n.y * length};
  dt::LineSeg(end.x, end.y, tip.x, tip.y, kSectionThinStyle);
  const double barb = length / 3;
  for (const double side : {1.0, -1.0}) {
    dt::LineSeg(tip.x, tip.y, tip.x - n.x * barb + side * n.y * barb / 2, tip.y - n.y * barb - side * n.x * barb / 2,
                kSectionThinStyle);
  }
}

// Both arrows on one side of the line: the side of label 2 beside the end segment (left or right of the
// travel), so that dragging that label turns the whole line.
void Arrows(const std::vector<dt::MathPoint>& v, dt::MathPoint label2, double length) {
  const dt::MathPoint end = v.back(), beforeEnd = v[v.size() - 2];
  SectionVec first, last;
  const bool hasLast = LeftNormal(beforeEnd, end, last);
  const SectionVec toLabel = Minus(label2, end);
  const double side = hasLast && last.x * toLabel.x + last.y * toLabel.y < 0 ? -1.0 : 1.0;
  if (LeftNormal(v[0], v[1], first)) EndArrow(v[0], {side * first.x, side * first.y}, length);
  if (hasLast) EndArrow(end, {side * last.x, side * last.y}, length);
}

}  // namespace

dt::reference DrawSectionLine(const std::vector<dt::MathPoint>& vertices, dt::MathPoint label1,
                              dt::MathPoint label2, const std::string& label) {
  if (vertices.size() < 2) return 0;
  // Strokes twice the label's distance from the start, at least 8.
  constexpr double kSectionMinStroke = 8;
  const double distance = LengthOf(Minus(label1, vertices.front()));
  const double stroke = std::max(2 * distance, kSectionMinStroke);
  const dt::reference first = Stroke(vertices[0], vertices[1], stroke);
  for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
    Stroke(vertices[i], vertices[i - 1], stroke / 2);
    Stroke(vertices[i], vertices[i + 1], stroke / 2);
  }
  Stroke(vertices.back(), vertices[vertices.size() - 2], stroke);
  Arrows(vertices, label2, stroke * 0.8);
  if (!label.empty()) {
    for (const dt::MathPoint at : {label1, label2}) {
      dt::Text(at.x, at.y, 0, kSectionTextHeight, kSectionNarrowing, 0, label);
    }
  }
  return first;
}

}  // namespace host

/*
 * Builds the plan outlines that walls are cut with and drawn from, and finds where columns and
 * openings stand. Column and opening outlines start in the element's own frame with the anchor at
 * the origin, so the anchor offset is taken off each point and the placement needs only a turn and
 * a shift. Windows and doors share templates, as their records carry the same fields. A layer's
 * outline is walked round a section's start and end edges.
 */
#include "roda/rebuild/outlines.h"

#include <cmath>

#include "hostapi/macro_frame.h"
#include "roda/styles/style_lookup.h"

namespace roda {
namespace {

constexpr double kNoQuarterScale = 0.005;

void AddLine(CBEContour& contour, const PlanPoint& a, const PlanPoint& b, std::int32_t kind = 0) {
  // A segment of no length closes no outline and would only confuse the loops.
  if (Coincide(a, b)) return;
  auto part = std::make_unique<CBEPartRect>();
  part->x1 = a.x, part->y1 = a.y, part->x2 = b.x, part->y2 = b.y;
  part->kind = kind;
  contour.AddPart(std::move(part));
}

// Odd anchors lie on the face y = 0, even ones on y = depth, in pairs at the left end, the middle
// and the right end. Anchor 1 and unknown numbers take the default corner. Width 900 and depth 200
// with anchor 4 give (450, 200).
template <class Opening>
PlanPoint AnchorOffsetOf(const Opening& r, int anchor) {
  switch (anchor == 0 ? r.anchor : anchor) {
    case 2: return {0, r.depth};
    case 3: return {r.width / 2, 0};
    case 4: return {r.width / 2, r.depth};
    case 5: return {r.width, 0};
    case 6: return {r.width, r.depth};
    default: return {0, 0};
  }
}

// The placement point is where the anchor lies, so the local centre is half the size less the
// anchor offset: 900 by 200 with anchor 4 gives (0, -100).
template <class Opening>
PlanPoint CentreOf(const Opening& r) {
  const PlanPoint o = AnchorOffsetOf(r, 0);
  return ToDocument({r.width / 2 - o.x, r.depth / 2 - o.y}, r.x, r.y, r.angle);
}

template <class Opening>
std::array<PlanPoint, 4> CornersOf(const Opening& r) {
  const PlanPoint o = AnchorOffsetOf(r, 0);
  return {ToDocument({-o.x, -o.y}, r.x, r.y, r.angle), ToDocument({-o.x, r.depth - o.y}, r.x, r.y, r.angle),
          ToDocument({r.width - o.x, r.depth - o.y}, r.x, r.y, r.angle),
          ToDocument({r.width - o.x, -o.y}, r.x, r.y, r.angle)};
}

// Windows and doors share one outline; `mirrored` turns it across the wall.
template <class Opening>
void BuildOpeningContour(const Opening& r, std::int32_t id, double e, double viewScale, bool mirrored,
                         CBEContour& contour) {
  contour.DeleteParts();
  contour.id = id;
  const double T = r.depth, W = r.width, A1 = r.quarter1, A2 = r.quarter2, H = r.quarterDepth;
  // p[0] to p[3] run up the left side and p[4] to p[7] up the right, each reaching e past both
  // faces. With T = 380, H = 120, A1 = 65 and e = 10 the left side is (0, -10), (0, 260), (65,
  // 260), (65, 390).
  PlanPoint p[8] = {{0, -e}, {0, T - H}, {A1, T - H}, {A1, T + e}, {W, -e}, {W, T - H}, {W - A2, T - H}, {W - A2, T + e}};
  const bool quarter = !(std::fabs(r.value) < kTolerance || std::fabs(H) < kTolerance || H >= T || viewScale <= kNoQuarterScale);
  if (!quarter) {
    p[1] = p[2] = p[3] = {0, T + e};
    p[5] = p[6] = p[7] = {W, T + e};
  }
  const PlanPoint o = AnchorOffsetOf(r, 0);
  for (PlanPoint& q : p) {
    // Turned about the middle of the wall while y still counts from the face; once the anchor is
    // taken off, T - y would no longer be the opposite side.
    if (mirrored) q.y = T - q.y;
    q.x -= o.x;
    q.y -= o.y;
  }
  if (!quarter) {
    AddLine(contour, p[0], p[3]);
    AddLine(contour, p[3], p[7]);
    AddLine(contour, p[7], p[4]);
    AddLine(contour, p[4], p[0]);
    return;
  }
  AddLine(contour, p[0], p[1]);
  if (std::fabs(A1) >= kTolerance) {
    AddLine(contour, p[1], p[2]);
    AddLine(contour, p[2], p[3]);
  } else {
    AddLine(contour, p[1], p[3]);
  }
  AddLine(contour, p[3], p[7]);
  if (std::fabs(A2) >= kTolerance) {
    AddLine(contour, p[7], p[6]);
    AddLine(contour, p[6], p[5]);
  } else {
    AddLine(contour, p[7], p[5]);
  }
  AddLine(contour, p[5], p[4]);
  AddLine(contour, p[4], p[0]);
}

}  // namespace

PlanPoint ToDocument(const PlanPoint& local, double x, double y, double angleDegrees) {
  const dt::MathPoint d = dt::MacroFrame{{x, y}, angleDegrees, false}.ToDocument(local.x, local.y);
  return {d.x, d.y};
}

PlanPoint ToLocal(const PlanPoint& point, double x, double y, double angleDegrees) {
  const dt::MathPoint l = dt::MacroFrame{{x, y}, angleDegrees, false}.ToLocal(point.x, point.y);
  return {l.x, l.y};
}

PlanPoint OpeningAnchorOffset(const CSlotData& r, int anchor) { return AnchorOffsetOf(r, anchor); }
PlanPoint OpeningAnchorOffset(const CDoorData& r, int anchor) { return AnchorOffsetOf(r, anchor); }
PlanPoint OpeningCentre(const CSlotData& r) { return CentreOf(r); }
PlanPoint OpeningCentre(const CDoorData& r) { return CentreOf(r); }
std::array<PlanPoint, 4> OpeningCorners(const CSlotData& r) { return CornersOf(r); }
std::array<PlanPoint, 4> OpeningCorners(const CDoorData& r) { return CornersOf(r); }

// Anchors count along y first: 1 to 3 at x = 0, 4 to 6 in the middle, 7 to 9 at the far side. For
// a 400 by 600 column anchor 6 is column 1, row 2, so (200, 600).
PlanPoint ColumnAnchorOffset(const CPoleStyle& style, int anchor) {
  if (anchor < 1 || anchor > 9) return {0, 0};
  const double a = std::fabs(style.width) < kTolerance ? style.depth : style.width;
  const int column = (anchor - 1) / 3, row = (anchor - 1) % 3;
  return {a * column / 2, style.depth * row / 2};
}

bool ColumnCentre(const CPoleData& r, const CStyles<CPoleStyle>& styles, PlanPoint& centre) {
  CPoleStyle style;
  if (!FindStyle(styles, r.styleName, style)) return false;
  const PlanPoint o = ColumnAnchorOffset(style, r.anchor);
  centre = ToDocument({style.width / 2 - o.x, style.depth / 2 - o.y}, r.x, r.y, r.angle);
  return true;
}

bool ColumnCorners(const CPoleData& r, const CStyles<CPoleStyle>& styles, std::array<PlanPoint, 4>& corners) {
  CPoleStyle style;
  if (!FindStyle(styles, r.styleName, style)) return false;
  const PlanPoint o = ColumnAnchorOffset(style, r.anchor);
  const double a = std::fabs(style.width) < kTolerance ? style.depth : style.width;
  corners = {PlanPoint{-o.x, -o.y}, PlanPoint{-o.x, style.depth - o.y}, PlanPoint{a - o.x, style.depth - o.y},
             PlanPoint{a - o.x, -o.y}};
  if (std::fabs(a) >= kTolerance) {
    for (PlanPoint& c : corners) c = ToDocument(c, r.x, r.y, r.angle);
  }
  return true;
}

void WallBodyCorners(const CWallData& r, double t, PlanPoint& p1, PlanPoint& p2) {
  p1 = {0, -t * r.baseOffset};
  p2 = {r.value, t * (1 - r.baseOffset)};
}

void BuildColumnContour(const CPoleData& r, const CStyles<CPoleStyle>& styles, std::int32_t id, CBEContour& contour,
                        CBEContour& cutContour) {
  contour.DeleteParts();
  contour.id = id;
  CPoleStyle style;
  if (!FindStyle(styles, r.styleName, style)) return;
  const PlanPoint o = ColumnAnchorOffset(style, r.anchor);
  // A width near zero marks a round column with the depth as diameter. Its start and end points
  // coincide, which makes a full circle: depth 400 with anchor 5 has its centre at (0, 0) and both
  // points at (200, 0).
  if (std::fabs(style.width) < kTolerance) {
    const double radius = style.depth / 2;
    auto circle = std::make_unique<CBEPartCirc>();
    circle->xc = radius - o.x, circle->yc = radius - o.y;
    circle->x1 = circle->x2 = circle->xc + radius;
    circle->y1 = circle->y2 = circle->yc;
    circle->dir = 1;
    contour.AddPart(std::move(circle));
  } else {
    const double w = style.width, d = style.depth;
    AddLine(contour, {-o.x, -o.y}, {-o.x, d - o.y});
    AddLine(contour, {-o.x, d - o.y}, {w - o.x, d - o.y});
    AddLine(contour, {w - o.x, d - o.y}, {w - o.x, -o.y});
    AddLine(contour, {w - o.x, -o.y}, {-o.x, -o.y});
  }
  // The wall pass trims only cutContour; contour stays whole to cut the layers and to bound the
  // column's hatch.
  cutContour = contour;
}

void BuildWindowContour(const CSlotData& r, std::int32_t id, double extension, double viewScale, CBEContour& contour) {
  BuildOpeningContour(r, id, extension, viewScale, r.flipped != 0, contour);
}

void BuildDoorContour(const CDoorData& r, std::int32_t id, double extension, double viewScale, CBEContour& contour) {
  BuildOpeningContour(r, id, extension, viewScale, r.orientation == 1 || r.orientation == 3, contour);
}

// Layer i lies between boundaries i and i + 1, so n boundaries give n - 1 layers and a larger
// index leaves the outline empty. The walk goes up the start edge, along boundary i + 1, down the
// end edge and back. The kinds set here decide what SelectVisible lets through.
void BuildLayerContour(const WallSection& s, int i, std::int32_t id, CBEContour& contour) {
  contour.DeleteParts();
  contour.id = id;
  const auto k = static_cast<std::size_t>(i);
  if (k + 1 >= s.startEdge.size() || k + 1 >= s.endEdge.size()) return;
  const bool last = k + 2 == s.startEdge.size();
  const PlanPoint &s0 = s.startEdge[k], &s1 = s.startEdge[k + 1], &e0 = s.endEdge[k], &e1 = s.endEdge[k + 1];
  // A junction point is worked in only when it lies within the edge's height and off both its ends
  // in x; on a square end it would merely break one line in two.
  const auto splits = [](const PlanPoint& at, const PlanPoint& a, const PlanPoint& b) {
    return a.y <= at.y && at.y <= b.y && std::fabs(at.x - a.x) >= kTolerance && std::fabs(at.x - b.x) >= kTolerance;
  };
  PlanPoint c = s0;
  if (i == 0 && IsSet(s.startFirstJoint)) {
    AddLine(contour, c, s.startFirstJoint, kJointLine);
    c = s.startFirstJoint;
  }
  if (s.startAtJunction && splits(s.startPoint, s0, s1)) {
    AddLine(contour, c, s.startPoint, kAcrossWall);
    c = s.startPoint;
  }
  // Only the stretch between a joint point and its own face is a joint line, so the kind changes
  // once the last joint is reached.
  std::int32_t kind = kAcrossWall;
  if (last && IsSet(s.startLastJoint)) {
    AddLine(contour, c, s.startLastJoint, kAcrossWall);
    c = s.startLastJoint;
    kind = kJointLine;
  }
  AddLine(contour, c, s1, kind);
  AddLine(contour, s1, e1, kAlongWall);
  c = e1;
  if (last && IsSet(s.endLastJoint)) {
    AddLine(contour, c, s.endLastJoint, kJointLine);
    c = s.endLastJoint;
  }
  if (s.endAtJunction && splits(s.endPoint, e0, e1)) {
    AddLine(contour, c, s.endPoint, kAcrossWall);
    c = s.endPoint;
  }
  kind = kAcrossWall;
  if (i == 0 && IsSet(s.endFirstJoint)) {
    AddLine(contour, c, s.endFirstJoint, kAcrossWall);
    c = s.endFirstJoint;
    kind = kJointLine;
  }
  AddLine(contour, c, e0, kind);
  AddLine(contour, e0, s0, kAlongWall);
}

// Gives one value more than there are layers, in rising order. Layers of 120, 60 and 120 with a
// base offset of 0.5 give -150, -30, 30, 150.
std::vector<double> BoundaryOffsets(const std::vector<CWallLayer>& layers, double baseOffset) {
  double t = 0;
  for (const CWallLayer& l : layers) t += l.thickness;
  std::vector<double> y{-t * baseOffset};
  for (const CWallLayer& l : layers) y.push_back(y.back() + l.thickness);
  return y;
}

// Column ids count from 0; windows, doors and wall layers follow in that order. A range is at
// least kRange long and stretches with a longer list, so the ids of two kinds do not overlap.
void ContourIds::Size(std::size_t columns, std::size_t windows, std::size_t doors) {
  const auto range = [](std::size_t n) { return static_cast<std::int32_t>(n > kRange ? n : kRange); };
  window = range(columns);
  door = window + range(windows);
  wall = door + range(doors);
}

}  // namespace roda

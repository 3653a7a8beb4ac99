#pragma once

#include <functional>
#include <vector>

#include "zavizadu/drawing/shape_outline.h"
#include "zavizadu/formwork/formwork_entry.h"

// The front and side views of a formwork made from its top-view outline: every vertex of the outline
// is projected onto a line below (front) or right of (side) the top view, and a probe from the line to
// the vertex decides whether its edge shows (style 1) or is hidden behind another element (style 4).
namespace zavizadu {

// One element of the top view: its characteristic points and the shape the probes are tested against.
struct SideViewElement {
  OutlineRecord outline;
  ShapeParams shape;
};

struct ProjectedPoint {
  double x = 0.0;
  double y = 0.0;
  bool visible = true;
};

struct ViewLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int style = dt::kStyleMain;
};

// A built view in the top view's coordinates (before it is turned and moved to the origin).
struct SideView {
  int view = 0;
  std::vector<ProjectedPoint> projected;  // [0] and [1]: the ends of the projection line
  // The outline rectangle: corner, angle (0 front, 90 side), its length along the line and height.
  double rectX = 0, rectY = 0, rectAngle = 0, rectLength = 0, rectHeight = 0;
  std::vector<ViewLine> edges;
  std::vector<OutlinePoint> corners;        // the four corner points of the view
  std::vector<OutlinePoint> extentCircles;  // tiny circles that widen a narrower view to the top view's span
};

// Distance of the projection line from the top view, and the probes' stop short of the vertex.
inline constexpr double kProjectionGap = 10.0;
inline constexpr double kProbeStop = 0.1;
// A vertex this close to an earlier one adds nothing; this close to an end it draws no edge.
inline constexpr double kSameVertex = 0.1;
inline constexpr double kEndVertex = 2.0;

// Whether a probe from the projection line to a vertex meets the top view (the vertex is hidden).
using ProbeTest = std::function<bool(double x1, double y1, double x2, double y2)>;

// Builds view 1 (front, length by height) or 2 (side, width by height) of a top view of length L and
// width W for a height H. Without a probe test the elements' shapes are tested.
SideView BuildSideViewGeometry(const std::vector<SideViewElement>& elements, double length, double width,
                               double height, int view, const ProbeTest& probeHidden = {});

// Whether the probe segment meets the element (the host's intersection of two objects, counted).
bool ProbeHits(const ShapeParams& shape, double x1, double y1, double x2, double y2);

// A point of a built view in its final place: the side view turned by -90 about the line's start, then
// both moved so that the start lies at the origin.
OutlinePoint ToViewOrigin(const SideView& view, double x, double y);

}  // namespace zavizadu

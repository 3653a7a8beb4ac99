#pragma once

#include <cstdint>
#include <vector>

#include "roda/elements/wall_records.h"
#include "roda/geometry/contour.h"
#include "roda/geometry/plan_point.h"
#include "roda/styles/style_records.h"

namespace roda {

// Where a column, window or door stands, in document coordinates: its centre, its larger size and its
// four corners.
struct Footprint {
  PlanPoint centre;
  double reach = 0;
  std::vector<PlanPoint> polygon;
};

// Kinds and sides of a meeting of the wall under work (A) with another wall (B).
inline constexpr int kNoMeeting = 0, kThroughOther = 1, kAtOtherEnd = 2;
inline constexpr int kTurnsLeft = 0, kTurnsRight = 1, kParallelWalls = 2;
inline constexpr int kAtOtherStart = 1, kAtOtherEndPoint = 2;

struct Junction {
  std::int32_t other = 0;
  PlanPoint position;  // (distance from A's start, 0)
  std::int32_t kind = kNoMeeting;
  std::int32_t side = kTurnsLeft;
  std::int32_t endOfOther = 0;
  double angle = 0;  // radians, counter-clockwise from A to B
};

// A joint point whose y is exactly this is unset.
inline constexpr double kUnsetJoint = -1.0;

// A piece of wall A between two meeting positions, in A's frame.
struct WallSection {
  bool interiorStart = false, interiorEnd = false;
  std::int32_t wall = 0;
  PlanPoint startPoint, endPoint;
  std::vector<PlanPoint> startEdge, endEdge;  // one point per layer boundary
  PlanPoint startFirstJoint{0, kUnsetJoint}, startLastJoint{0, kUnsetJoint};
  PlanPoint endFirstJoint{0, kUnsetJoint}, endLastJoint{0, kUnsetJoint};
  bool startAtJunction = false, endAtJunction = false;
  std::vector<Junction> startJunctions, endJunctions;
  std::vector<CBEContour> layerContours;
};

inline bool IsSet(const PlanPoint& joint) { return joint.y != kUnsetJoint; }

// Contour ids by kind: columns from 0, then windows, doors and wall layers, each range as large as its
// kind needs (at least 1000), so that an id tells its kind however many elements a drawing holds.
struct ContourIds {
  static constexpr std::int32_t kRange = 1000;
  std::int32_t window = kRange, door = 2 * kRange, wall = 3 * kRange;
  void Size(std::size_t columns, std::size_t windows, std::size_t doors);
  bool IsColumn(std::int32_t owner) const { return owner >= 0 && owner < window; }
  bool IsWall(std::int32_t owner) const { return owner >= wall; }
};

// A wall as the rebuild keeps it: its record, its style's layers and the offsets of their boundaries.
struct NetWall {
  CWallData data;
  std::vector<CWallLayer> layers;
  std::vector<double> bounds;  // y_0 .. y_n
  double thickness = 0;
  // The host's mirror turned the wall's frame over: its local y runs the other way in the document.
  bool mirrored = false;
  int LayerCount() const { return static_cast<int>(layers.size()); }
};

// A point of the wall's own frame in the document, and back, the frame's mirror included.
PlanPoint WallToDocument(const NetWall& w, const PlanPoint& local);
PlanPoint WallToLocal(const NetWall& w, const PlanPoint& point);
// A contour of the wall's own frame turned over in its base line (a mirrored wall's frame, y -> -y).
void TurnOver(CBEContour& contour);

// Columns and openings the host mirrored stand in frames turned over as a mirrored wall's.
struct NetColumn {
  CPoleData data;
  CBEContour contour, cutContour;
  bool mirrored = false;
};

struct NetWindow {
  CSlotData data;
  CBEContour contour;
  bool mirrored = false;
};

struct NetDoor {
  CDoorData data;
  CBEContour contour;
  bool mirrored = false;
};

// A document point reflected in the x axis of the frame at (x, y) turned by the angle (degrees).
PlanPoint ReflectInFrame(const PlanPoint& p, double x, double y, double angleDegrees);

// The boundary offsets of a wall: y_k = -t * baseOffset + the thicknesses of the layers before k.
std::vector<double> BoundaryOffsets(const std::vector<CWallLayer>& layers, double baseOffset);

}  // namespace roda

#pragma once

#include <array>
#include <cstdint>

#include "roda/elements/wall_records.h"
#include "roda/geometry/contour.h"
#include "roda/geometry/plan_point.h"
#include "roda/rebuild/network.h"
#include "roda/styles/style_records.h"
#include "roda/styles/style_store.h"

namespace roda {

// Outlines and placement points of columns, openings and wall layers, in the element's own frame
// unless said otherwise. Segment kinds of a wall layer's outline:
inline constexpr std::int32_t kAlongWall = 1, kAcrossWall = 2, kJointLine = 3;

// An opening's anchor offset (anchor 0: the record's own).
PlanPoint OpeningAnchorOffset(const CSlotData& r, int anchor = 0);
PlanPoint OpeningAnchorOffset(const CDoorData& r, int anchor = 0);
// In document coordinates.
PlanPoint OpeningCentre(const CSlotData& r);
PlanPoint OpeningCentre(const CDoorData& r);
std::array<PlanPoint, 4> OpeningCorners(const CSlotData& r);
std::array<PlanPoint, 4> OpeningCorners(const CDoorData& r);

// The 3 x 3 anchors of a column: x along the first size (the depth of a round column), y along the depth.
PlanPoint ColumnAnchorOffset(const CPoleStyle& style, int anchor);
// In document coordinates; false (nothing set) when the style is not found.
bool ColumnCentre(const CPoleData& r, const CStyles<CPoleStyle>& styles, PlanPoint& centre);
bool ColumnCorners(const CPoleData& r, const CStyles<CPoleStyle>& styles, std::array<PlanPoint, 4>& corners);

// The body of a wall of total thickness t: (0, -t * baseOffset) and (length, t * (1 - baseOffset)).
void WallBodyCorners(const CWallData& r, double t, PlanPoint& p1, PlanPoint& p2);

// The section outline of a column; an empty one when its style is missing. The cut copy is made too.
void BuildColumnContour(const CPoleData& r, const CStyles<CPoleStyle>& styles, std::int32_t id, CBEContour& contour,
                        CBEContour& cutContour);
// An opening's outline reaching `extension` beyond both faces; the quarter is left out at a view
// scale of 0.005 or less.
void BuildWindowContour(const CSlotData& r, std::int32_t id, double extension, double viewScale, CBEContour& contour);
void BuildDoorContour(const CDoorData& r, std::int32_t id, double extension, double viewScale, CBEContour& contour);
// The closed outline of layer i of a section, from its edges and joint points.
void BuildLayerContour(const WallSection& section, int layer, std::int32_t id, CBEContour& contour);

// Maps a point of an element's frame (placement and angle in degrees) into the document and back.
PlanPoint ToDocument(const PlanPoint& local, double x, double y, double angleDegrees);
PlanPoint ToLocal(const PlanPoint& point, double x, double y, double angleDegrees);

}  // namespace roda

#pragma once

#include <cstdint>

#include "symdoc/base/shared_functions.h"

namespace symdoc {

// What CurveNormalAt found under the point.
inline constexpr int kNormalNone = 0, kNormalSegment = 1, kNormalArc = 2, kNormalEllipse = 3, kNormalCircle = 4,
                     kNormalWall = 5;

// The direction square to the element `object` under the picked point (x, y), in radians; a segment
// also gives its end points. Answers the kind of element, kNormalNone (angle untouched) when none.
int CurveNormalAt(Vec2* first, std::int32_t object, double x, double y, double& angle, Vec2* second);

// The title and kind code a wall of the building-plan library carries in its parameter block.
inline constexpr const char* kPlanLibraryTitle = "Библиотека отрисовки планов зданий и сооружений";
inline constexpr int kPlanWallKind = 7;

}  // namespace symdoc

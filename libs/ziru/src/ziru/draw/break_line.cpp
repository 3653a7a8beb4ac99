/*
 * Builds and draws a five-point zig-zag.
 */
#include "ziru/draw/canvas.h"

namespace ziru {

std::vector<Pt> BreakLinePoints(double x, double y1, double y2) {
  // From y1 = 0 to y2 = 20 the step is 5, giving heights 0, 5, 10, 15, 20.
  const float step = static_cast<float>((y2 - y1) * 0.25);
  return {{x, y1}, {x + 1, y1 + step}, {x - 1, y1 + 2 * step}, {x + 1, y1 + 3 * step}, {x, y1 + 4 * step}};
}

void DrawBreakLine(Canvas& canvas, double x, double y1, double y2, int style) {
  canvas.Polyline(BreakLinePoints(x, y1, y2), style);
}

}  // namespace ziru

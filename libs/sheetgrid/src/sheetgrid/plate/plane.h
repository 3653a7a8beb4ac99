#pragma once

// Plane helpers for points and segments given by their coordinates.

namespace sheetgrid {

// The point mirrored about the line through (x1, y1) and (x2, y2); false for a line of no length.
inline bool MirrorPoint(double x, double y, double x1, double y1, double x2, double y2, double& mx, double& my) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) return false;
  const double t = ((x - x1) * dx + (y - y1) * dy) / len2;
  const double fx = x1 + t * dx, fy = y1 + t * dy;
  mx = 2 * fx - x;
  my = 2 * fy - y;
  // A level or upright axis mirrors exactly.
  if (dy == 0) mx = x;
  if (dx == 0) my = y;
  return true;
}

}  // namespace sheetgrid

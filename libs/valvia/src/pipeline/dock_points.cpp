/*
 * Keeps the markers of a pipeline's free points in step with the point list: MarkAll draws the
 * missing ones, while RemoveNear and the destructor delete them. A marker of 0 means none is
 * drawn, and a reference whose object no longer exists in the document is skipped.
 */
#include "pipeline/dock_points.h"

#include <algorithm>
#include <cmath>

#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kMarkerDotStyle = 0;
constexpr int kMarkerCrossStyle = 5;

}  // namespace

DockPointHolder::~DockPointHolder() {
  // The markers go in one deletion: the document is walked once, not once a marker.
  std::vector<dt::reference> markers;
  for (const DockPoint& p : points_) {
    if (p.marker && dt::ExistObj(p.marker)) markers.push_back(p.marker);
  }
  if (markers.empty()) return;
  const dt::reference bin = dt::NewGroup(1);
  dt::EndGroup();
  for (dt::reference m : markers) dt::AddObjGroup(bin, m);
  dt::DeleteGroup(bin);
}

void DockPointHolder::Delete(DockPoint* point) {
  if (point == nullptr) return;
  if (point->marker && dt::ExistObj(point->marker)) dt::DeleteObj(point->marker);
  // Zero lets MarkAll draw a new marker and makes a second Delete do nothing.
  point->marker = 0;
}

bool DockPointHolder::RemoveNear(double x, double y, double tolerance) {
  bool removed = false;
  std::erase_if(points_, [&](DockPoint& p) {
    // The limit itself counts here but not in FindNear: with a tolerance of 0.5, a point 0.5 away
    // is removed yet not found.
    if (std::fabs(p.x - x) > tolerance || std::fabs(p.y - y) > tolerance) return false;
    // DockPoint has no destructor, so the marker must go before the point is erased.
    Delete(&p);
    removed = true;
    return true;
  });
  return removed;
}

const DockPoint* DockPointHolder::FindNear(double x, double y, double tolerance) const {
  for (const DockPoint& p : points_) {
    if (std::fabs(p.x - x) < tolerance && std::fabs(p.y - y) < tolerance) return &p;
  }
  return nullptr;
}

dt::reference DockPointHolder::MakeMarker(double x, double y) {
  dt::Macro(0);
  dt::Point(x, y, kMarkerDotStyle);
  dt::Point(x, y, kMarkerCrossStyle);
  return dt::EndObj();
}

void DockPointHolder::MarkAll() {
  for (DockPoint& p : points_) {
    if (p.marker == 0) p.marker = MakeMarker(p.x, p.y);
  }
}

}  // namespace valvia

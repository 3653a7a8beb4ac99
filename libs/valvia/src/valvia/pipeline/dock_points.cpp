/*
 * Keeps the free points of a pipeline in a host array and mirrors their coordinates in an index
 * for quick searches. Adding and removing change both, and the index is used only while the two
 * counts agree; otherwise the searches walk the array. Markers belong to the points, so the host's
 * release routine deletes them with the item.
 */
#include "valvia/pipeline/dock_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hostapi/arrays.h"
#include "hostapi/boundary.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kMarkerDotStyle = 0;
constexpr int kMarkerCrossStyle = 5;

}  // namespace

DockPointHolder::DockPointHolder() : array_(dt::CreateUserArray(sizeof(DockPoint), &DockPointHolder_Delete)) {}

DockPointHolder::~DockPointHolder() {
  // The markers go in one deletion: the document is walked once, not once a marker. Then the host
  // releases the points (their markers are gone by then).
  std::vector<dt::reference> markers;
  for (std::size_t i = 0; i < Count(); ++i) {
    DockPoint& p = (*this)[i];
    if (p.marker && dt::ExistObj(p.marker)) markers.push_back(p.marker);
    // Cleared so that Delete, called for the item when the array goes, does not look for the
    // marker again.
    p.marker = 0;
  }
  if (!markers.empty()) {
    const dt::reference bin = dt::NewGroup(1);
    dt::EndGroup();
    for (dt::reference m : markers) dt::AddObjGroup(bin, m);
    dt::DeleteGroup(bin);
  }
  dt::DeleteArray(array_);
}

std::size_t DockPointHolder::Count() const { return static_cast<std::size_t>(dt::ArrayCount(array_)); }

DockPoint& DockPointHolder::operator[](std::size_t i) {
  return *static_cast<DockPoint*>(dt::ArrayItemAddress(array_, static_cast<int>(i)));
}

const DockPoint& DockPointHolder::operator[](std::size_t i) const {
  return *static_cast<const DockPoint*>(dt::ArrayItemAddress(array_, static_cast<int>(i)));
}

void DockPointHolder::Add(const DockPoint& point) {
  // Asked before the item goes in: afterwards the array is one ahead of the index and the counts
  // differ.
  const bool indexed = Indexed();
  if (dt::AddArrayItem(array_, -1, &point, sizeof point) && indexed) index_.Add(point.x, point.y);
}

void DockPointHolder::Delete(void* item) {
  if (item == nullptr) return;
  DockPoint point;
  // Works on a copy of the bytes, so the item itself is touched again only to free it.
  std::memcpy(&point, item, sizeof point);
  if (point.marker && dt::ExistObj(point.marker)) dt::DeleteObj(point.marker);
  std::free(item);
}

bool DockPointHolder::RemoveNear(double x, double y, double tolerance) {
  if (Indexed()) {
    const auto near = index_.Near(x, y, tolerance, false);
    // From the last, as the array closes up behind a removed point.
    for (auto key = near.rbegin(); key != near.rend(); ++key) {
      // IndexOf counts the point itself, so it has to be asked while the key is still in the
      // index. With keys 0, 1 and 3 left, key 3 is array item 2.
      dt::DeleteArrayItem(array_, static_cast<int>(index_.IndexOf(*key)));
      index_.Remove(*key);
    }
    return !near.empty();
  }
  bool removed = false;
  // Counts down so that a removal does not shift the items still to be looked at.
  for (int i = static_cast<int>(Count()) - 1; i >= 0; --i) {
    const DockPoint& p = (*this)[static_cast<std::size_t>(i)];
    if (std::fabs(p.x - x) > tolerance || std::fabs(p.y - y) > tolerance) continue;
    dt::DeleteArrayItem(array_, i);
    removed = true;
  }
  return removed;
}

// The result points into the host's array, so it must not be used after that point is removed.
const DockPoint* DockPointHolder::FindNear(double x, double y, double tolerance) const {
  if (Indexed()) {
    const auto near = index_.Near(x, y, tolerance, true);
    return near.empty() ? nullptr : &(*this)[index_.IndexOf(near.front())];
  }
  for (std::size_t i = 0; i < Count(); ++i) {
    const DockPoint& p = (*this)[i];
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
  for (std::size_t i = 0; i < Count(); ++i) {
    DockPoint& p = (*this)[i];
    // Points that have a marker keep it, so a repeated call adds no second one.
    if (p.marker == 0) p.marker = MakeMarker(p.x, p.y);
  }
}

}  // namespace valvia

// The host calls this through the address given to CreateUserArray.
DT_LIBRARY_EXPORT void DockPointHolder_Delete(void* point) {
  dt::Guarded("DockPointHolder_Delete", [&] { valvia::DockPointHolder::Delete(point); });
}

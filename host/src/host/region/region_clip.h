#pragma once

#include <optional>
#include <vector>

#include "host/model/object.h"

// Cutting closed regions out of drawn objects, on GEOS. Arcs and circles are followed by chords
// no further than kArcTolerance from them; what is left of an arc is an arc again.

namespace host::region {

inline constexpr double kArcTolerance = 1e-3;

class Region {
 public:
  // The regions the outline's pieces enclose (segments, arcs, circles, curves).
  explicit Region(const std::vector<const Object*>& outline);
  ~Region();
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  bool Empty() const;
  // False when the object lies clear of the region's box, so that cutting it out leaves it as it is.
  bool MayCut(const Object& object) const;
  // What is left of an object's data outside the region (inside it when `keepInside`): nullopt when
  // the object stays as it is (or is of a kind that is not cut), an empty list when nothing is left.
  std::optional<std::vector<Payload>> Cut(const Object& object, bool keepInside = false) const;

 private:
  struct Impl;
  Impl* impl_;
};

// The box of an outline's pieces, which holds every region they enclose: made without the polygon
// work, so that objects all clear of it are passed over before any region is built.
class OutlineBox {
 public:
  explicit OutlineBox(const std::vector<const Object*>& outline);
  // False when the object lies clear of the box (the test of Region::MayCut, against this box).
  bool Meets(const Object& object) const;

 private:
  double x0_ = 1e300, y0_ = 1e300, x1_ = -1e300, y1_ = -1e300;
};

}  // namespace host::region

#pragma once

#include <vector>

#include "appbase/binding/host_binding.h"
#include "appbase/host/obj_walkers.h"

// Walkers of the reinforcement drawings: the marker points of a group and the box they span.
namespace zavizadu {

struct WalkedPoint {
  double x = 0, y = 0;
  dt::reference object = 0;
};

// The point objects of a group and of its macros, in the host's order; circles of radius 0.1 or less
// (the extent markers) are removed, larger ones left alone. With delete set the points go too.
class CBarPointWalker : public appbase::CObjWalker {
 public:
  static constexpr double kMarkerRadius = 0.1;
  // True when four or more points were found.
  bool Collect(const appbase::DocumentDriver& document, dt::reference object, bool deleteMarkers);
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;

  std::vector<WalkedPoint> points;

 private:
  std::vector<dt::reference> macros_;
  bool delete_ = false;
};

// The box of a group by its marker points (the first to the third) when it has four, else the host's.
void GetObjectBox(const appbase::DocumentDriver& document, dt::reference object, bool deleteMarkers, double& x0,
                  double& y0, double& x1, double& y1, double& width, double& height, bool alternative);

// The point objects of a group, macros descended; found once any was met.
class CPointObjWalker : public appbase::CObjWalker {
 public:
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override;
  bool found = false;
  std::vector<WalkedPoint> points;
};

}  // namespace zavizadu

#pragma once

#include <array>
#include <vector>

// The section hatches a drawing opens, logged while an assembly draws its parts' sections, so that it
// can tell which parts' hatches meet: each hatch's angle as its part's hatch angle (or its negative)
// plus an offset, its step and the straight pieces of its boundary in the sheet's coordinates.

namespace manway {

struct LoggedHatch {
  int sign = 1;        // +1: the part's hatch angle, -1: its negative
  double offset = 0;   // added to that
  double step = 0;
  std::vector<std::array<double, 4>> segments;  // x1, y1, x2, y2
};

class HatchLog {
 public:
  // A hatch opened at `angle` by a part whose hatch angle is `partAngle`.
  void Open(double angle, double partAngle, double step);
  // A boundary segment in the current local frame, while a hatch is open.
  void Segment(double x1, double y1, double x2, double y2);
  void Close() { open_ = false; }
  // What was logged turned by `angle` degrees about the origin, then moved, as its group is: the
  // hatches' lines turn too.
  void Transform(double x, double y, double angle);
  std::vector<LoggedHatch> hatches;

 private:
  bool open_ = false;
};

// The log the part and cover drawings write to; null while no assembly asks for one.
HatchLog*& ActiveHatchLog();

}  // namespace manway

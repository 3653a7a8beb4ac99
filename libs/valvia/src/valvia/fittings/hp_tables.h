#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "valvia/fittings/fitting_table.h"

namespace valvia {

// The steel grades of the high-pressure fittings with their nominal and test pressures per execution
// ("22790.loa" read as grade, execution, Py, Pp).
class HpGradeTable {
 public:
  bool Open();
  // The distinct grades of an execution, in table order.
  std::vector<std::string> GradesOf(float execution);
  // The first row of the grade and execution; false (nothing written) without one.
  bool Pressures(const std::string& grade, float execution, float& py, float& pp);
  bool Ready() const { return rel_ != 0; }

 private:
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();
  dt::reference rel_ = 0;
};

// The preparation of pipe ends for welding ("Разделка_концов_труб.loa"): the bore at the end face
// and the kind of bevel, per nominal bore and execution; of several rows the one whose pipe is
// nearest in outer diameter, then in wall.
class HpEndPrepTable {
 public:
  bool Open();
  // False (nothing written) without a row for the bore and execution.
  bool Choose(float dy, float execution, float outer, float bore, float& d0, std::int32_t& kind);
  bool Ready() const { return rel_ != 0; }

 private:
  std::shared_ptr<FittingTable> table_ = std::make_shared<FittingTable>();
  dt::reference rel_ = 0;
};

// The fillet of radius `radius` in the knee where the segment from P meets the segment from Q at N:
// tangent to both segments, its tangent points on them. False when the segments are parallel or too
// short for the radius (then nothing is written).
struct KneeFillet {
  double cx, cy, t1x, t1y, t2x, t2y;
  int direction;  // from T1 to T2 the short way: +1 counter-clockwise
};
bool MakeKneeFillet(double px, double py, double qx, double qy, double nx, double ny, double radius, KneeFillet& out);
// Where the line through P at angle `a` meets the line through Q at angle `b` (degrees); false when
// they are parallel.
bool MeetLines(double px, double py, double a, double qx, double qy, double b, double& x, double& y);
// Draws a knee: P to T1, Q to T2 and the fillet arc; with no fillet the two segments to N.
void DrawKnee(double px, double py, double qx, double qy, double nx, double ny, double radius, int style);

}  // namespace valvia

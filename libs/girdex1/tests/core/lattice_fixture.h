/*
 * Builds lattice schemes for the tests and turns what they draw into plain segments that can be
 * compared. A test adds segments to a Grid, calls Draw to set the widths and redraw, then reads a
 * leg or a group back through LineOf or LinesOf. Comparison ignores a line's direction and allows
 * less than 0.001 per coordinate, so expected values carry four decimals at most.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "girdex1_fixture.h"
#include "host/inspect.h"
#include "hostapi/objects.h"
#include "girdex1/lattice/grid.h"

namespace girdex1::testing {

struct Seg {
  double x1, y1, x2, y2;
};

inline bool Near(double a, double b) { return std::fabs(a - b) < 0.001; }

// A line drawn either way round.
inline bool SameLine(const Seg& s, const Seg& t) {
  return (Near(s.x1, t.x1) && Near(s.y1, t.y1) && Near(s.x2, t.x2) && Near(s.y2, t.y2)) ||
         (Near(s.x1, t.x2) && Near(s.y1, t.y2) && Near(s.x2, t.x1) && Near(s.y2, t.y1));
}

inline Seg LineOf(dt::reference object) {
  const host::Object* o = host::inspect::FindObject(object);
  // NaN compares false with every number, so a missing object or one that is no segment matches no
  // expected line, yet LinesOf still counts it.
  if (o == nullptr || !std::holds_alternative<host::SegmentData>(o->data)) return {NAN, NAN, NAN, NAN};
  const auto& d = std::get<host::SegmentData>(o->data);
  return {d.a.x, d.a.y, d.b.x, d.b.y};
}

inline std::vector<Seg> LinesOf(dt::reference group) {
  std::vector<Seg> lines;
  for (dt::reference r : dt::GroupObjects(group)) lines.push_back(LineOf(r));
  return lines;
}

inline bool Holds(const std::vector<Seg>& lines, const Seg& line) {
  return std::any_of(lines.begin(), lines.end(), [&](const Seg& s) { return SameLine(s, line); });
}

class LatticeTest : public Girdex1Test {
 protected:
  void SetUp() override {
    Girdex1Test::SetUp();
    NewSheet();
  }
  // A scheme of the widths with its segments (owned by the grid), drawn once.
  void Draw(Grid& grid, float top, float bottom) {
    grid.topWidth = top;
    grid.bottomWidth = bottom;
    grid.modified = 1;
    grid.Redraw();
  }
  template <class T>
  static T* AddTo(Grid& grid, float length) {
    auto* s = new T(&grid);
    s->length = length;
    grid.segments.Add(s);
    return s;
  }
};

}  // namespace girdex1::testing

#include "vediruvavor/documents/section_records.h"

#include <cmath>

#include "vediruvavor/documents/section_geometry.h"

namespace vent {
namespace {

// Maps every point of the record (insertion, the three connections, the axis point); the record is
// packed, so the points are copied out and back.
template <typename F>
void ForEachPoint(CElemData& r, F&& f) {
  double p[5][3] = {{r.x, r.y, r.z},
                    {r.conn1.x, r.conn1.y, r.conn1.z},
                    {r.conn2.x, r.conn2.y, r.conn2.z},
                    {r.conn3.x, r.conn3.y, r.conn3.z},
                    {r.axisX, r.axisY, r.axisZ}};
  for (auto& q : p) f(q[0], q[1], q[2]);
  r.x = p[0][0], r.y = p[0][1], r.z = p[0][2];
  r.conn1.x = p[1][0], r.conn1.y = p[1][1], r.conn1.z = p[1][2];
  r.conn2.x = p[2][0], r.conn2.y = p[2][1], r.conn2.z = p[2][2];
  r.conn3.x = p[3][0], r.conn3.y = p[3][1], r.conn3.z = p[3][2];
  r.axisX = p[4][0], r.axisY = p[4][1], r.axisZ = p[4][2];
}

bool RunInSheet(const CElemData& r) { return std::hypot(r.conn2.x - r.conn1.x, r.conn2.y - r.conn1.y) >= 0.1; }

void SwapSides(CElemConn& c) {
  const double w = c.width;
  c.width = c.height, c.height = w;
}

// Maps the record into the other view; a rectangular element whose points do not carry its sides
// is turned so that the side facing the sheet there is the one the view sees.
template <typename F>
void MapRecord(CElemData& r, const CElement& element, F&& map) {
  SheetVector side = HeightSide(RunInSheet(r));
  ForEachPoint(r, map);
  if (element.SectionSideInPoints() || r.conn1.height < 0.1) return;
  map(side.x, side.y, side.z);
  if (HeightSideKept(side, RunInSheet(r))) return;
  r.orientation = static_cast<std::int16_t>(r.orientation == 1 ? 0 : 1);
  SwapSides(r.conn1), SwapSides(r.conn2), SwapSides(r.conn3);
}

}  // namespace

void RecordToSection(CElemData& r, const CElement& element, double angle, bool reversed) {
  MapRecord(r, element, [&](double& x, double& y, double& z) { ToSection(angle, reversed, x, y, z); });
  r.angle = 0;
}

void RecordToPlan(CElemData& r, const CElement& element, double angle, bool reversed) {
  r.angle = angle;
  MapRecord(r, element, [&](double& x, double& y, double& z) { ToPlan(angle, reversed, x, y, z); });
  // A round riser looks the same at any angle but for its centre lines, which the section's angle
  // would turn: it comes back drawn square to the sheet.
  if (!RunInSheet(r) && r.conn1.height < 0.1) r.angle = 0;
}

CElemData PlanRecordOf(CElement& element, std::int32_t object, const CElemData& sectionRecord, double angle,
                       bool reversed) {
  CElemData r = sectionRecord;
  RecordToPlan(r, element, angle, reversed);
  CElemData mapped = r;
  return element.RebuildFromRecord(object, r, false, -1) ? r : mapped;
}

}  // namespace vent

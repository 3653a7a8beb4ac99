// The drawing of both grid kinds: lines or arcs per row, markers with the names, and the leaders of
// markers moved apart.
#include <cmath>

#include "roda/app/context.h"
#include "roda/axes/coord_axe.h"
#include "roda/base/ids.h"
#include "roda/geometry/upright_text.h"
#include "appbase/binding/host_binding.h"
#include "roda/grids/coord_mesh.h"

namespace roda {
namespace {

constexpr int kMeshAxisLine = 3, kMeshMarkerLine = 2;
// Greatest width of a name as a multiple of the marker's radius, so that it stays within the
// circle's diameter.
constexpr double kMeshLabelShare = 1.5;
constexpr int kMeshAtStart = 0, kMeshAtEnd = 1, kMeshBoth = 2, kMeshNone = 3;
constexpr double kHalfPi = 1.5707963267948966;

bool MeshAtStart(int mode) { return mode == kMeshAtStart || mode == kMeshBoth; }
bool MeshAtEnd(int mode) { return mode == kMeshAtEnd || mode == kMeshBoth; }
// The last row stands for the furthest one, which relies on the rows being in ascending order.
double LastStep(const std::vector<CMeshStep>& steps) { return steps.empty() ? 0.0 : steps.back().step; }

}  // namespace

std::vector<double> MarkerShifts(const std::vector<CMeshStep>& steps, double need, std::size_t first) {
  std::vector<double> shift(steps.size(), 0.0);
  // Starts at 1 at the least, because each row looks back at the one before it.
  for (std::size_t i = std::max<std::size_t>(first, 1); i < steps.size(); ++i) {
    // The gap is measured from the neighbour's shifted place. Steps 0, 100, 250, 1000 with need
    // 300 give shifts 0, 200, 350, 0: the third row has 250 - 100 - 200 = -50, so it moves by 350
    // to 600.
    const double d = steps[i].step - steps[i - 1].step - shift[i - 1];
    shift[i] = d < need ? need - d : 0.0;
  }
  return shift;
}

CCoordMesh::Group CCoordMesh::Longitudinal() {
  CCoordMeshData& g = Mesh();
  // The group points into the record's own table, so a width changed by Narrowing is changed in
  // the record. In a concentric grid these rows are angles in degrees.
  return {&g.steps2, g.markerRadius1, g.markerMode1, markerTextHeight1};
}

CCoordMesh::Group CCoordMesh::Transverse() {
  CCoordMeshData& g = Mesh();
  // In a concentric grid these rows are the arcs' radii.
  return {&g.steps1, g.markerRadius2, g.markerMode2, markerTextHeight2};
}

double CCoordMesh::Narrowing(CMeshStep& row, double radius) {
  // Radius 4 allows a width of 6: a name 8 wide gets the factor 0.75 and its width becomes 6. Call
  // this once per row and drawing, since a second call finds the width already reduced and returns
  // 1.
  if (row.name.empty() || !(kMeshLabelShare * radius < row.labelWidth)) return 1.0;
  const double n = kMeshLabelShare * radius / row.labelWidth;
  row.labelWidth = kMeshLabelShare * radius;
  return n;
}

void CCoordMesh::DrawMarker(const PlanPoint& centre, const CMeshStep& row, const Group& group, double narrowing,
                            const PlanPoint* leaderFrom) {
  const appbase::DocumentDriver& doc = Document();
  // Dividing by the view scale turns paper millimetres into the drawing's units.
  const double s = context_.settings.viewScale, m = group.radius / s;
  doc->DrawCircle(centre.x, centre.y, m, kMeshMarkerLine);
  if (leaderFrom) {
    // From the axis end towards the centre, ending on the circle.
    const double dx = leaderFrom->x - centre.x, dy = leaderFrom->y - centre.y, l = std::hypot(dx, dy);
    // An axis end on the centre itself gives no direction and would divide by zero.
    if (l > 0) {
      // The share of the way that lies outside the circle: distance 10 and radius 4 give 0.6, so
      // the leader stops 4 short of the centre.
      const double f = (l - m) / l;
      doc->DrawLine(leaderFrom->x, leaderFrom->y, leaderFrom->x - f * dx, leaderFrom->y - f * dy, kMeshAxisLine);
    }
  }
  // A row without a name still gets its circle and leader.
  if (row.name.empty()) return;
  const double h = group.textHeight;
  // The text box is scaled to drawing units for placing, while DrawText receives the height in
  // paper millimetres. labelWidth must already be the narrowed width, or the name would sit off
  // centre.
  const UprightText t = UprightTextAt(centre, row.labelWidth / s, h / s, data->angle, DrawsInMirroredFrame());
  doc->DrawText(t.start.x, t.start.y, t.angle, h, narrowing, 0, row.name);
}

void CCoordMesh::DrawBody() {
  if (!Document()) return;
  const CCoordMeshData& g = Mesh();
  if (command == kCmdConcentricGrid) {
    if (g.show1 == 1) DrawRadial(Longitudinal());
    if (g.show2 == 1) DrawArcs(Transverse());
  } else {
    if (g.show1 == 1) DrawStraight(Longitudinal(), true);
    if (g.show2 == 1) DrawStraight(Transverse(), false);
  }
}

void CCoordMesh::DrawStraight(const Group& group, bool longitudinal) {
  CCoordMeshData& g = Mesh();
  const appbase::DocumentDriver& doc = Document();
  std::vector<CMeshStep>& steps = *group.steps;
  // (along, across) of the group into (x, y).
  const auto at = [longitudinal](double along, double across) {
    // Longitudinal axes run along x and transverse ones along y; swapping here lets the rest of
    // the method serve both.
    return longitudinal ? PlanPoint{along, across} : PlanPoint{across, along};
  };
  const auto line = [&](double from, double to, double across) {
    const PlanPoint a = at(from, across), b = at(to, across);
    doc->DrawLine(a.x, a.y, b.x, b.y, kMeshAxisLine);
  };
  // The axes start one overhang before the origin and end at the group's full extent.
  const double S = longitudinal ? -g.extent3 : -g.extent4, E = longitudinal ? g.extent1 : g.extent2;
  if (group.mode == kMeshNone) {
    for (const CMeshStep& row : steps) line(S, E, row.step);
    return;
  }
  const double s = context_.settings.viewScale, r = group.radius, m = r / s, gap = g.markerGap / s;
  const bool valid = IsValidMarkerRadius(r);
  // A break near zero falls back to one paper millimetre, so a leader has some length to run in.
  const double k = std::fabs(g.markerBreak) >= kTolerance ? g.markerBreak / s : 1.0 / s;
  // Room needed beyond the crossing axes for a marker with a leader: its radius plus the break.
  const double P = m + k;
  // The end overhang is measured from the last axis of the other group, which is the last one this
  // group crosses.
  const double startOverhang = -S, endOverhang = E - LastStep(longitudinal ? g.steps1 : g.steps2);
  // Markers move apart only where the overhang has room for the leader; otherwise they stay on
  // their axes.
  const bool fs = startOverhang >= P && MeshAtStart(group.mode);
  const bool fe = endOverhang >= P && MeshAtEnd(group.mode);
  // With S = -2000, radius 400 and break 100 the line starts at -1500 and a leader bridges to the
  // marker at -2000. Without the room it starts at -1600, on the circle's edge.
  const double from = fs ? S + P : S + (valid && MeshAtStart(group.mode) ? m : 0);
  const double to = fe ? E - P : E - (valid && MeshAtEnd(group.mode) ? m : 0);
  std::vector<double> shift(steps.size(), 0.0);
  if (fs || fe) {
    // Neighbouring centres need two radii plus the gap between them.
    shift = MarkerShifts(steps, 2 * m + gap, 1);
    // The column of markers is centred on the axes.
    if (!shift.empty() && shift.back() > 0) {
      // Shifts go one way only, so half of the last one is taken from all rows: a last shift of
      // 350 moves the first marker back by 175.
      const double half = shift.back() / 2;
      for (double& v : shift) v -= half;
    }
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    CMeshStep& row = steps[i];
    line(from, to, row.step);
    // Taken once for both ends, because Narrowing changes the row's width.
    const double narrowing = Narrowing(row, r);
    // An invalid radius still leaves the axis line drawn, but without markers.
    if (!valid) continue;
    if (MeshAtStart(group.mode)) {
      // The leader starts where the shortened line ends, on the axis and not at the shifted
      // height.
      const PlanPoint end = at(from, row.step);
      DrawMarker(at(S, fs ? row.step + shift[i] : row.step), row, group, narrowing, fs ? &end : nullptr);
    }
    if (MeshAtEnd(group.mode)) {
      const PlanPoint end = at(to, row.step);
      DrawMarker(at(E, fe ? row.step + shift[i] : row.step), row, group, narrowing, fe ? &end : nullptr);
    }
  }
}

void CCoordMesh::DrawRadial(const Group& group) {
  const CCoordMeshData& g = Mesh();
  const appbase::DocumentDriver& doc = Document();
  const double R0 = g.extent1 + g.extent3;
  const double s = context_.settings.viewScale, m = group.radius / s;
  // Radial axes carry markers at their outer ends only.
  const bool markers = group.mode == kMeshAtEnd && IsValidMarkerRadius(group.radius);
  for (CMeshStep& row : *group.steps) {
    const double theta = row.step * kDegree, c = std::cos(theta), sn = std::sin(theta);
    // The line stops one radius short, so it meets the edge of a circle centred at R0.
    const double length = group.mode != kMeshNone && markers ? R0 - m : R0;
    doc->DrawLine(0, 0, length * c, length * sn, kMeshAxisLine);
    if (group.mode == kMeshNone) continue;
    const double narrowing = Narrowing(row, group.radius);
    if (markers) DrawMarker({R0 * c, R0 * sn}, row, group, narrowing, nullptr);
  }
}

void CCoordMesh::DrawArcs(const Group& group) {
  const CCoordMeshData& g = Mesh();
  const appbase::DocumentDriver& doc = Document();
  std::vector<CMeshStep>& steps = *group.steps;
  // Arcs run counter-clockwise from -extent4 to extent2, in degrees; a and b below are the same
  // angles in radians for the trigonometry.
  const double A = -g.extent4, B = g.extent2;
  if (group.mode == kMeshNone) {
    for (const CMeshStep& row : steps) doc->DrawArc(0, 0, row.step, A, B, 1, kMeshAxisLine);
    return;
  }
  const double s = context_.settings.viewScale, r = group.radius, m = r / s, gap = g.markerGap / s;
  const bool valid = IsValidMarkerRadius(r);
  // Unlike in straight grids, a break near zero here means no leaders: the markers sit on the
  // arc's ends.
  const bool leaders = std::fabs(g.markerBreak) >= kTolerance;
  const double k = g.markerBreak / s;
  // Row 0 is passed over below, so the first drawn arc, row 1, keeps its place and shifting starts
  // at row 2.
  const std::vector<double> shift = MarkerShifts(steps, 2 * m + gap, 2);
  const double a = A * kDegree, b = B * kDegree;
  for (std::size_t i = 1; i < steps.size(); ++i) {
    CMeshStep& row = steps[i];
    const double R = row.step;
    const PlanPoint ps{R * std::cos(a), R * std::sin(a)}, pe{R * std::cos(b), R * std::sin(b)};
    // One call serves both ends, as in DrawStraight.
    const double narrowing = Narrowing(row, r);
    if (leaders) {
      doc->DrawArc(0, 0, R, A, B, 1, kMeshAxisLine);
      // The markers stand beyond the arc's ends, a tangent's length k + m away from radius R'.
      const double shifted = R + shift[i];
      // A radius near zero would make the division below meaningless; the arc itself is already
      // drawn by then.
      if (std::fabs(shifted) < kTolerance || !valid) continue;
      // With shifted radius 300 and k + m = 400 the angle is about 53.13 degrees and the centre
      // lies at 300 / 0.6 = 500 from the origin.
      const double phi = std::atan((k + m) / shifted);
      if (std::fabs(phi - kHalfPi) < kTolerance) continue;
      const double Rm = shifted / std::cos(phi);
      if (std::fabs(Rm) < kTolerance) continue;
      if (MeshAtStart(group.mode)) {
        // Subtracting phi puts the marker before the arc's start, adding it below puts one past
        // the end; the leader still begins at the arc's true, unshifted end.
        DrawMarker({Rm * std::cos(a - phi), Rm * std::sin(a - phi)}, row, group, narrowing, &ps);
      }
      if (MeshAtEnd(group.mode)) {
        DrawMarker({Rm * std::cos(b + phi), Rm * std::sin(b + phi)}, row, group, narrowing, &pe);
      }
      continue;
    }
    // The angle one marker radius takes up at radius R: 100 at 1000 is about 5.71 degrees. The arc
    // is cut by it so the line does not run through the marker.
    const double trim = std::atan(m / R) * kRadian;
    // An end without a marker keeps its full length.
    const double t1 = valid && MeshAtStart(group.mode) ? trim : 0, t2 = valid && MeshAtEnd(group.mode) ? trim : 0;
    doc->DrawArc(0, 0, R, A + t1, B - t2, 1, kMeshAxisLine);
    if (!valid) continue;
    if (MeshAtStart(group.mode)) DrawMarker(ps, row, group, narrowing, nullptr);
    if (MeshAtEnd(group.mode)) DrawMarker(pe, row, group, narrowing, nullptr);
  }
}

}  // namespace roda

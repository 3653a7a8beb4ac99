/*
 * Keeps a polyline bar as an origin plus points relative to it, and turns it into a host macro
 * that carries its own record. While a bar is being entered, AddPoint pushes a local system at the
 * origin and MakeMacro pops it and wraps the drawn group. On a later edit LoadFromMacro restores
 * the record that Exchange describes, and Draw or Shift builds the macro again. Origin, angle and
 * mirror are not part of that record, so whoever loads a bar must set them before Draw or Shift
 * places it.
 */
#include "zavizadu/objects/bar_model.h"

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "hostapi/macro_frame.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {
namespace {

constexpr int kStyleMain = 1;
// An x and a y, the pair Exchange passes for each point.
constexpr int kValuesPerPoint = 2;
constexpr double kSnapDistance = 10.0;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

// A bar given up before MakeMacro still has the local system of AddPoint on the host's stack.
// MakeMacro clears the flag after its own pop, so the system is not popped twice.
CBarModel::~CBarModel() {
  if (localSystem_) {
    if (const auto& document = appbase::GetDocument2D()) document->PopLocalSystem();
  }
}

// Reading and writing share this one sequence: version, count, stored value, then the x and y of
// each point. Changing the order makes records in existing drawings unreadable.
void CBarModel::Exchange() {
  damaged_ = false;
  ExchangeInt(nVersion);
  ExchangeInt(nCount);
  ExchangeReal(dStored);
  // A count read from a drawing sizes nothing beyond the points its block holds.
  if (!IsWriting() && (nCount < 0 || nCount > ValuesLeft() / kValuesPerPoint)) {
    // With 5 values left, 5 / 2 = 2 points fit, so a count of 3 is damaged. LoadFromMacro turns
    // the flag into a failure and puts the old record back.
    damaged_ = true;
    return;
  }
  const std::size_t n = nCount > 0 ? static_cast<std::size_t>(nCount) : 0;
  // The list only grows here; when a shorter record is read over a longer one, LoadFromMacro cuts
  // off the surplus.
  if (points.size() < n) points.resize(n, {0.0, 0.0});
  for (std::size_t i = 0; i < n; ++i) {
    ExchangeReal(points[i].first);
    ExchangeReal(points[i].second);
  }
}

bool CBarModel::LoadFromMacro(dt::reference object) {
  const auto keptPoints = points;
  const std::int32_t keptCount = nCount;
  const double keptStored = dStored;
  if (!ReadFromMacroDoc(object) || damaged_) {
    points = keptPoints;
    nCount = keptCount;
    dStored = keptStored;
    return false;
  }
  // The cast needs a count that is not negative, which the damaged_ test above ensures.
  if (points.size() > static_cast<std::size_t>(nCount)) points.resize(static_cast<std::size_t>(nCount));
  return true;
}

// The first point becomes the origin and is neither stored nor counted, so nCount is the number of
// segments. Points (100, 50) and (130, 90) give the origin (100, 50), one stored point (30, 40)
// and nCount 1.
void CBarModel::AddPoint(double x, double y) {
  if (!hasOrigin) {
    const auto& document = appbase::GetDocument2D();
    localSystem_ = document && document->PushLocalSystem(x, y, 0.0, 1.0, 1.0);
    hasOrigin = true;
    dOriginX = x;
    dOriginY = y;
    return;
  }
  points.emplace_back(x - dOriginX, y - dOriginY);
  ++nCount;
}

void CBarModel::DrawBand(double x, double y, bool absolute, bool rotate, double sx, double sy) {
  const auto& document = appbase::GetDocument2D();
  const auto& math = appbase::GetMath2D();
  if (!document) return;
  if (!absolute && hasOrigin) {
    x -= dOriginX;
    y -= dOriginY;
  }
  bool turned = false;
  if (rotate && math) turned = document->PushLocalSystem(sx, sy, math->LineAngle(sx, sy, x, y), 1.0, 1.0);
  const double length = math ? math->Distance(sx, sy, x, y) : std::hypot(x - sx, y - sy);
  const double h = nHalfWidth;
  document->DrawLine(sx, -h, sx, h, kStyleMain);
  document->DrawLine(sx, h, length, h, kStyleMain);
  document->DrawLine(length, h, length, -h, kStyleMain);
  document->DrawLine(length, -h, sx, -h, kStyleMain);
  // Popped only if the push succeeded, otherwise a system belonging to the caller would go.
  if (turned) document->PopLocalSystem();
}

dt::reference CBarModel::Draw(bool placeAtZero, bool deleteOld, bool light) {
  const auto& document = appbase::GetDocument2D();
  if (!document) return 0;
  // tempGroup keeps its value after a light draw has dissolved the group, hence the check that it
  // still exists.
  if (deleteOld && tempGroup != 0 && document->Exists(tempGroup)) document->DeleteObject(tempGroup);
  document->BeginGroup(1);
  document->BeginMacro(0);
  DrawSegments();
  macro = document->EndText();
  const std::string library = GetMacroLibName();
  WriteToMacroDoc(macro, kBarObjectType, library.c_str(), "", true, true, false);
  tempGroup = document->EndGroup();
  if (placeAtZero) {
    // For edits that leave the origin where it is, such as dragging a later point of the bar.
    document->SetMacroPlacement(macro, 0.0, 0.0, 0.0, 1);
  } else {
    // The macro's own turn: a bar the host turned or mirrored keeps its frame.
    document->SetMacroPlacement(macro, dOriginX, dOriginY, dAngle, 0);
  }
  document->FixGroup(tempGroup);
  if (light) document->DissolveGroup(tempGroup, 1);
  return macro;
}

void CBarModel::DrawSegments() {
  const auto& document = appbase::GetDocument2D();
  if (!document) return;
  // One segment is drawn as a closed band nHalfWidth to each side of its axis: to the point (30,
  // 40) it is 50 long. Two or more segments become plain lines starting at the origin.
  if (nCount == 1 && !points.empty()) {
    DrawBand(points[0].first, points[0].second, true, true, 0.0, 0.0);
  } else if (!points.empty()) {
    document->DrawLine(0.0, 0.0, points[0].first, points[0].second, kStyleMain);
    for (std::size_t i = 1; i < points.size() && i < static_cast<std::size_t>(nCount); ++i)
      document->DrawLine(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, kStyleMain);
  }
}

bool CBarModel::SnapToLastLine(double& x, double& y, bool absolute) const {
  const auto& math = appbase::GetMath2D();
  if (nCount <= 0 || points.size() < static_cast<std::size_t>(nCount) || !math) return false;
  double px = x, py = y;
  if (!absolute && hasOrigin) {
    px -= dOriginX;
    py -= dOriginY;
  }
  const std::size_t n = static_cast<std::size_t>(nCount);
  // The origin is not in the list, so the first segment has to start from (0, 0); with two points
  // the last segment runs from points[0] to points[1].
  const auto from = n == 1 ? std::pair{0.0, 0.0} : points[n - 2];
  const auto to = points[n - 1];
  double fx = 0, fy = 0;
  if (!math->PointOnLine(px, py, from.first, from.second, to.first, to.second, fx, fy)) return false;
  // A distance of exactly 10 no longer snaps. x and y are written only after this test, so a
  // refused point comes back unchanged.
  if (math->Distance(px, py, fx, fy) >= kSnapDistance) return false;
  x = fx;
  y = fy;
  return true;
}

dt::reference CBarModel::MakeMacro() {
  const auto& document = appbase::GetDocument2D();
  if (!document) return 0;
  // The local system at the origin is dropped first: what follows is in the drawing's coordinates.
  if (localSystem_) {
    document->PopLocalSystem();
    localSystem_ = false;
  }
  // Moving the group back by the origin makes its contents relative to the macro, and the
  // placement below puts them where they were. Without this step the origin would count twice.
  document->MoveObject(tempGroup, -dOriginX, -dOriginY);
  document->BeginMacro(1);
  macro = document->EndText();
  document->AddToMacro(macro, tempGroup);
  document->SetMacroPlacement(macro, dOriginX, dOriginY, 0.0, 0);
  const std::string library = GetMacroLibName();
  WriteToMacroDoc(macro, kBarObjectType, library.c_str(), "", true, true, false);
  document->Highlight(macro, 1);
  document->Highlight(macro, 0);
  return macro;
}

void CBarModel::Shift(double dx, double dy) {
  // The shift is local: in the drawing it is turned by the angle, its y the other way when mirrored.
  const dt::MathPoint d = dt::MacroFrame{{0, 0}, dAngle, mirrored}.VectorToDocument(dx, dy);
  dOriginX += d.x;
  dOriginY += d.y;
  // Taking the local shift off each point cancels the move of the origin: after a shift of (10, 0)
  // the point (30, 40) is stored as (20, 40) and stays put in the drawing.
  for (auto& p : points) {
    p.first -= dx;
    p.second -= dy;
  }
  Draw(false, false, true);
}

}  // namespace zavizadu

// The element's hot points: its feature points and the rotation handle.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "utilnet/elements/element.h"
#include "utilnet/elements/element_ids.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/view_zoom.h"

namespace utilnet {

namespace {

constexpr int kElemHotMaxIndex = 255;
// Used for x and y alike, so the handle sits on the diagonal of the element's own frame.
constexpr double kElemHotHandleOffset = 6;
constexpr double kElemHotOrigin = 1e-6;
// The direction of the handle at rest, in degrees: with x equal to y it lies at 45. MoveHotPoint
// subtracts it, so a handle that has not moved gives a turn of 0.
constexpr double kElemHotHandleTurn = 45;

// The display scale of the window, the third of the host's display state; 1 when it gives none.
double HotDisplayScale() {
  double x = 0, y = 0, scale = 0;
  // GetHotPoint divides by this value, so a failed query, zero, a negative number or a non-finite
  // one becomes 1.
  if (!dt::GetZoomScale(x, y, scale) || !(scale > 0) || !std::isfinite(scale)) return 1;
  return scale;
}

// Text longer than the host's hint size is cut by snprintf, which still terminates it.
template <typename... A>
std::string HotText(const char* format, A... values) {
  char buffer[dt::kHotPointHintSize];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

// Indices 0 to n-1 are the feature points and index n is the rotation handle; anything outside
// that range is refused. MoveHotPoint calls this to learn where a point stands before the drag.
bool CElement::GetHotPoint(dt::LibHotPoint& point, int index) {
  const int n = static_cast<int>(elemPar.featurePoints.size());
  if (index < 0 || index > kElemHotMaxIndex || index > n) return false;
  const double scale = CBasePar::ViewScale(object);
  if (index < n) {
    // The simplified display undoes the view scale: at a view scale of 0.5 a point stored at x =
    // 10 is shown at x = 20.
    const double k = elemPar.simplified ? 1 / scale : 1;
    const coord p = elemPar.featurePoints[static_cast<std::size_t>(index)].pos * coord(k, k);
    point.x = p.x;
    point.y = p.y;
    point.hint = HotText("[%i]", index);
    point.cursor = element::kFeatureCursor;
  } else {
    // A fixed distance on the screen beside the origin, whatever the zoom.
    const double s = HotDisplayScale() * scale;
    // With a display scale of 4 and a view scale of 0.5, s is 2 and the handle lies at (3, 3).
    point.x = point.y = kElemHotHandleOffset / s;
    point.hint = "A";
    point.cursor = element::kRotationCursor;
  }
  return true;
}

bool CElement::GetHotPointHint(int index, char* text) {
  const int n = static_cast<int>(elemPar.featurePoints.size());
  if (!text || index < 0 || index > kElemHotMaxIndex || index > n) return false;
  std::string hint;
  if (index == n) {
    hint = HotText("A = %3.f", elemPar.angle);
  } else {
    const CFeaturePt& p = elemPar.featurePoints[static_cast<std::size_t>(index)];
    switch (p.kind) {
      case kFeatureInsert: hint = "(.) вставки"; break;
      case kFeatureConnection: hint = "(.) присоединения"; break;
      case kFeatureTap: hint = "(.) врезки"; break;
      default: break;
    }
    // The element's name appears only at a feature point lying on the element's origin, within the
    // tolerance.
    if (std::fabs(p.pos.x) < kElemHotOrigin && std::fabs(p.pos.y) < kElemHotOrigin) hint += "\n" + elemPar.displayName;
    // The point's height is added to that of the base point and divided by 1000: 1500 and 250 give
    // H=1.750.
    hint += HotText("\nH=%.3f", (p.height + elemPar.basePoint.z) / 1000);
  }
  std::string bounded = FieldText(hint, dt::kHotPointHintSize);
  std::memcpy(text, bounded.c_str(), bounded.size() + 1);
  return true;
}

bool CElement::MoveHotPoint(const dt::LibHotPoint& point, int index) {
  const int n = static_cast<int>(elemPar.featurePoints.size());
  if (object == 0 || index < 0 || index > kElemHotMaxIndex || index > n) return false;
  dt::LibHotPoint shown;
  if (!GetHotPoint(shown, index)) return false;
  // The insertion point goes with the macro: shifted in its own frame, or turned about its origin.
  double x = 0, y = 0, a = 0;
  if (!dt::GetMacroPlacement(object, x, y, a)) return false;
  if (index < n) {
    // The drag is measured from where GetHotPoint shows the point now, not from the stored
    // position, which differs in the simplified display.
    const coord shift{point.x - shown.x, point.y - shown.y};
    MoveObject(shift.x, shift.y, 0);
    elemPar.basePoint.pos.Move(shift.LocalToGlobal({}, a));
  } else {
    // A handle dragged to (0, 6) has direction 90, so the macro turns by 45.
    const double turn = dt::AngleOf(0, 0, point.x, point.y) - kElemHotHandleTurn;
    MoveObject(0, 0, turn);
    elemPar.basePoint.pos.Rotate({x, y}, turn);
    // The angle is read back from the macro after the turn instead of being summed here, so the
    // stored value agrees with the host's.
    if (dt::GetMacroPlacement(object, x, y, a)) elemPar.angle = a;
  }
  // Storing comes last, once the base point and angle in elemPar match the moved macro.
  StoreParameters();
  return true;
}

}  // namespace utilnet

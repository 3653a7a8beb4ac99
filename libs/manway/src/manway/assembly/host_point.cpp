/*
 * Fits a child part to the host point that carries it: the host is asked for sizes, view and
 * place, and the answers are handed to the child. Sizes go in before the place is read, and the
 * length comes last because measuring it to RefEnd needs the final x.
 */
#include "manway/assembly/host_point.h"

#include <cmath>

namespace boltset {

std::int32_t THostPoint::PlaceChild() {
  if (Child == nullptr || Host == nullptr) return -1;
  double diameter = 0, length = 0, pressure = 0, thickness = 0, size5 = 0, size6 = 0;
  Host->GetHostPointParams(AssemblyKind, PointIndex, diameter, length, pressure, thickness, size5, size6, Quantity);
  Child->SetView(static_cast<std::int16_t>(Host->GetHostPointView(PointIndex)));
  Child->AdaptToHost(AssemblyKind, AssemblyVariant);
  Child->SetPressure(pressure);
  Child->SetDiameter(diameter);
  Child->HostSize1 = size5;
  Child->HostSize2 = size6;
  // A washer under every nut of a joint counts as many times as its host.
  if (HostLink != nullptr && Quantity == 1 && HostLink->Quantity != 1) Quantity = HostLink->Quantity;
  Child->SetThickness(thickness);
  bool front = Front;
  Host->GetHostPointPlace(AssemblyKind, PointIndex, Child->Common().x, Child->Common().y, Child->Common().angle,
                          front);
  Front = front;
  double ax = 0, ay = 0;
  if (!Child->GetAttachPoint(ax, ay)) ax = ay = 0;
  Child->Common().x += Host->GetHostPointAngle(ax, ay);
  // With LengthSource set, x 120 and RefEnd 90 give length 30, as x 60 would.
  Child->SetLength(LengthSource != 0 ? std::fabs(Child->Common().x - RefEnd) : length);
  return 1;
}

}  // namespace boltset

#pragma once

#include <cstdint>

#include "vediruvavor/elements/draw_params.h"
#include "vediruvavor/elements/element.h"

namespace vent {

#pragma pack(push, 1)
// One pick of the routing: the element under it (none: type and object 0), whether it was taken at a
// system connection and that connection's direction, the element's block and the picked point.
struct CAutoPick {
  std::int32_t type;
  std::int32_t object;
  std::uint8_t atConnection;
  float connAngle;
  CElemData data;
  double pickX, pickY;
};
#pragma pack(pop)
static_assert(sizeof(CAutoPick) == 1094);

// The automatic routing: two picks, one of them on a straight duct; the duct is cut or lengthened, a
// 90-degree bend or a tee of the section is put in, and a new straight duct runs on to the other pick.
// The object is never placed itself; it lends the element's cursor machinery.
class CAutoDraw : public CElement {
 public:
  static constexpr int kInLine = 1;
  static constexpr int kBend = 2;
  static constexpr int kTee = 3;
  static constexpr int kBendOrTee = 4;

  CAutoDraw();

  // Pairs of picks until the user cancels one.
  void Run();
  static int CallBackC4(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  int OnPickStep(int command, double* x, double* y, int dynamic);
  // One pair: the case that succeeded (1 to 4) or -1.
  int Route();
  bool RouteFromDuct(const CAutoPick& pick, dt::MathPoint target, int kind);
  // Element types 1, 2, 3, 6, 7, 8, 13 and 14 are taken; false for others.
  static bool TakeElement(int type, std::int32_t object, CAutoPick& pick);
  // The library element whose outline holds the point among the view's macros near it.
  bool PickAt(double x, double y, CAutoPick& pick);
  // Whether P3 lies to the left of P1->P2 (a = 90) or on that line.
  static bool IsLeftOf(dt::MathPoint p1, dt::MathPoint p2, dt::MathPoint p3, double a);

  int BlockSize() const override { return 0; }
  std::vector<std::uint8_t> WriteBlock() const override { return {}; }
  void ReadBlock(std::span<const std::uint8_t>) override {}
  int FitCatalogRow(int) override { return 1; }
  bool ConnectionAccepted(const ParamTest&) const override { return true; }
  void AreaAndMass(CElemData&) const override {}
  bool ShowDialog(int) override { return true; }

  ParamTest pickConn{};
  CAutoPick picks[3]{};
  CDrawParams draw;
  std::int16_t pickCount = 0;
  std::uint8_t firstCall = 1;

 private:
  bool HitTest(int type, const CElemData& block, double x, double y) const;
  bool HitBend(const CElemData& block, double x, double y) const;
  bool HitSegment(const CElemData& block, int start, int end, double x, double y) const;
};

}  // namespace vent

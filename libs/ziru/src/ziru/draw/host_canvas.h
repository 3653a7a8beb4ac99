#pragma once

#include "ziru/draw/canvas.h"
#include "hostapi/types.h"

namespace ziru {

// Draws into the host's current group, macro or hatch.
class HostCanvas : public Canvas {
 public:
  HostCanvas() = default;
  // Draws into `group`; `macroOpen`: the element's macro is open and its parts are being drawn.
  HostCanvas(dt::reference group, bool macroOpen) : group_(group), macroOpen_(macroOpen) {}
  void Line(Pt a, Pt b, int style) override;
  void Arc(const EllipticArc& arc) override;
  void CircArc(const CircularArc& arc) override;
  void Circle(Pt centre, double r, int style) override;
  void PointMark(Pt p, int style) override;
  void Text(Pt p, double height, const std::string& text) override;
  void Polyline(const std::vector<Pt>& points, int style) override;
  void BeginHatch(double angle, double step) override;
  void EndHatch() override;
  void HatchAround(const std::vector<Pt>& points, double angle, double step) override;
  void Dimension(const LinearDim& dim) override;
  void Radius(const RadiusDim& dim) override;
  void Angle(const AngleDim& dim) override;
  void Leader(const Callout& callout) override;

 private:
  bool inHatch_ = false;
  dt::reference group_ = 0;
  bool macroOpen_ = false;
};

// The host takes no elliptic arc in a hatch's boundary: there an arc goes to it as this many chords.
inline constexpr int kArcChords = 48;

}  // namespace ziru

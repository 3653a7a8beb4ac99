// Element blocks as any bytes (a stored macro's block or a last-used record): the first byte picks
// the command, the rest goes over the element's block; a block whose sizes cannot be drawn is refused,
// any other is drawn in every view the element has without harm.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ziru/draw/canvas.h"
#include "ziru/frame/library_command.h"

namespace {

// Draws nothing; counts the primitives so the drawing is not optimised away.
class CountingCanvas : public ziru::Canvas {
 public:
  void Line(ziru::Pt, ziru::Pt, int) override { ++count; }
  void Arc(const ziru::EllipticArc&) override { ++count; }
  void CircArc(const ziru::CircularArc&) override { ++count; }
  void Circle(ziru::Pt, double, int) override { ++count; }
  void PointMark(ziru::Pt, int) override { ++count; }
  void Text(ziru::Pt, double, const std::string&) override { ++count; }
  void Polyline(const std::vector<ziru::Pt>&, int) override { ++count; }
  void BeginHatch(double, double) override { ++count; }
  void EndHatch() override { ++count; }
  void Dimension(const ziru::LinearDim&) override { ++count; }
  void Radius(const ziru::RadiusDim&) override { ++count; }
  void Angle(const ziru::AngleDim&) override { ++count; }
  long count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int kCommands[] = {21, 33, 34, 35, 36, 37, 38, 39, 40, 20, 23, 24, 31, 41, 43, 22, 27, 28, 29, 30, 42, 25, 26, 32};
  if (size < 1) return 0;
  auto element = ziru::CreateElement(kCommands[data[0] % std::size(kCommands)]);
  if (!element) return 0;
  element->SetBlock(std::span(data + 1, size - 1));
  CountingCanvas canvas;
  for (int view = 0; view <= 14; ++view) {
    if (!element->CanView(view) || !element->SetView(view) || !element->SizesDrawable()) continue;
    element->Draw(canvas, view);
    ziru::BasePos pos;
    element->GetBasePos(element->GetBasePoint(), pos);
  }
  return canvas.count < 0;
}

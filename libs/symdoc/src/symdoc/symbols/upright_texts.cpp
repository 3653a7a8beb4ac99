#include "symdoc/symbols/upright_texts.h"

#include <cmath>
#include <numbers>

#include "appbase/binding/host_binding.h"
#include "hostapi/objects.h"
#include "hostapi/symmetry.h"
#include "symdoc/symbols/element.h"

namespace symdoc {
namespace {

constexpr double kUtPi = std::numbers::pi;
// A direction this near straight up or down reads from the sheet's right side.
constexpr double kUtSquare = 1e-6;

}  // namespace

SheetFrame SheetFrame::Of(const CElementData& d) {
  SheetFrame f;
  f.angle = d.angle;
  f.mirrored = d.obj > 0 && dt::GetMacroMirrored(static_cast<dt::reference>(d.obj));
  return f;
}

bool ReadsLeftwards(double angle) {
  double a = std::fmod(angle, 2 * kUtPi);
  if (a < 0) a += 2 * kUtPi;
  // Straight up reads from the right; straight down is turned to read so too.
  return a > kUtPi / 2 + kUtSquare && a <= 3 * kUtPi / 2 + kUtSquare;
}

bool SheetFrame::Turned() const { return ReadsLeftwards(angle); }

Vec2 SheetFrame::Shown(Vec2 p) const { return {ShownX(p.x), ShownY(p.y)}; }

void TakeOutOfMirror(std::int32_t text, const SheetFrame& frame) {
  if (frame.mirrored && text != 0) dt::SymmetryObj(static_cast<dt::reference>(text), 0, 0, 1, 0, false);
}

void KeepUpright(std::int32_t text, const SheetFrame& frame, Vec2 centre, double angle) {
  auto& doc = appbase::GetDocument2D();
  if (text == 0 || !doc) return;
  const auto ref = static_cast<dt::reference>(text);
  if (frame.mirrored) {
    dt::SymmetryObj(ref, centre.x, centre.y, centre.x + std::cos(angle), centre.y + std::sin(angle), false);
  }
  // The host's mirror turns a frame's directions the other way round.
  if (ReadsLeftwards(frame.angle + (frame.mirrored ? -angle : angle))) doc->RotateObject(ref, centre.x, centre.y, 180);
}

void PlaceUpright(std::int32_t text, const SheetFrame& frame, Vec2 corner, double width, double height) {
  auto& doc = appbase::GetDocument2D();
  if (text == 0 || !doc) return;
  // The box's lower left corner in the frame: the shown box turned back.
  const double x = frame.Turned() ? -(corner.x + width) : corner.x;
  const double y = frame.ShownDown() ? -(corner.y + height) : corner.y;
  doc->MoveObject(static_cast<dt::reference>(text), x, y);
  KeepUpright(text, frame, {x + width / 2, y + height / 2});
}

}  // namespace symdoc

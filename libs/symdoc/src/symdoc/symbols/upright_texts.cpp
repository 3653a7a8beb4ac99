#include "symdoc/symbols/upright_texts.h"

#include <cmath>

#include "appbase/binding/host_binding.h"
#include "libkit/plane_geometry.h"
#include "symdoc/base/host_ops.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "hostapi/symmetry.h"
#include "symdoc/symbols/element.h"

namespace symdoc {
namespace {

// The frame as the sheet shows it (degrees): its view's turn with it. The host's upright-text rule is
// the one every library shares.
dt::MacroFrame HostFrame(const SheetFrame& frame) {
  return {{0, 0}, (frame.angle + frame.viewAngle) * kDegreesPerRadian, frame.mirrored};
}

}  // namespace

SheetFrame SheetFrame::Of(const CElementData& d) {
  SheetFrame f;
  f.angle = d.angle;
  f.mirrored = d.obj > 0 && dt::GetMacroMirrored(static_cast<dt::reference>(d.obj));
  f.viewAngle = ViewTurnOf(ViewNumberOf(d.obj > 0 ? d.obj : 0));
  return f;
}

bool SheetFrame::Turned() const { return dt::UprightTextIn(HostFrame(*this), 0).turned; }

double SheetFrame::OnSheet() const { return libkit::RadiansInTurn(angle + viewAngle); }

Vec2 SheetFrame::Shown(Vec2 p) const { return {ShownX(p.x), ShownY(p.y)}; }

double TurnInRange(double frame, double turn) {
  const double sheet = frame + turn;
  return sheet < 0 ? turn + 360 : sheet >= 360 ? turn - 360 : turn;
}

double HalfTurnInRange(const SheetFrame& frame, double local) {
  // The host adds the frame's angle to a part's own (subtracts the part's in a mirrored frame) and
  // keeps the sum as it comes.
  const double sheet = frame.angle * kDegreesPerRadian + (frame.mirrored ? -1 : 1) * (local + 180);
  return sheet >= 0 && sheet < 360 ? 180 : -180;
}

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
  if (dt::UprightTextIn(HostFrame(frame), angle * kDegreesPerRadian).turned)
    doc->RotateObject(ref, centre.x, centre.y, HalfTurnInRange(frame, angle * kDegreesPerRadian));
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

#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "appbase/binding/host_binding.h"
#include "roda/elements/draw_element.h"
#include "roda/geometry/plan_point.h"

namespace roda {

// What the axes and the grids share in their life: made for a new command or from a stored record
// (as the rebuild redraws it), the run that takes the defaults in, runs the dialog, starts the input
// and keeps a new element's choices as the next defaults, and the redraws after a hot point moved.
template <class Rec>
class TAxisElement : public CDrawElement {
 public:
  bool Run(int cmd, int runMode) override {
    const bool read = CDrawElement::Run(cmd, runMode);
    if (runMode == kModeHotPoints || runMode == kModeExternal) return read;
    Rec& defaults = Defaults();
    if (runMode == kModeNew) {
      Record().CopyParams(defaults);
      TakeDefaults(cmd);
    }
    if (!RunDialog()) return false;
    StartInput();
    if (runMode == kModeNew) defaults.CopyParams(Record());
    return true;
  }
  // The dialog step; false when cancelled.
  virtual bool RunDialog() = 0;

 protected:
  TAxisElement(RodaContext& context, int cmd, bool continues) : CDrawElement(context) {
    command = cmd;
    continueInput = continues;
    data = std::make_unique<Rec>();
    Declare();
  }
  TAxisElement(RodaContext& context, const Rec& record, int cmd, bool continues) : CDrawElement(context) {
    data = std::make_unique<Rec>(record);
    command = cmd;
    mode = kModeEdit;
    continueInput = continues;
    Declare();
    if (params) params->SetProperty(3, std::int32_t{cmd});
  }

  Rec& Record() { return static_cast<Rec&>(*data); }
  const Rec& Record() const { return static_cast<const Rec&>(*data); }
  // The settings' defaults of the kind.
  virtual Rec& Defaults() = 0;
  // A new element's own adjustment of the defaults it took.
  virtual void TakeDefaults(int) {}

  // A hot point moved to a point of the element's frame: the point, the turn it makes about the
  // placement point (degrees; 90 on the y axis) and the placement angle. Taken, the element no longer
  // stands for its stored object or group. None without a point or a placement.
  struct HotMove {
    double x = 0, y = 0, turn = 0, placementAngle = 0;
  };
  std::optional<HotMove> BeginHotMove(const double* point) {
    const appbase::DocumentDriver& doc = Document();
    HotMove m;
    double x0 = 0, y0 = 0;
    if (!point || !doc || !doc->ReadPlacement(0, x0, y0, m.placementAngle)) return std::nullopt;
    m.x = point[0], m.y = point[1];
    m.turn = std::fabs(m.x) < kTolerance ? 90.0 : std::atan(m.y / m.x) * kRadian;
    data->objectRef = 0;
    group = 0;
    return m;
  }
  // The origin hot point: the macro object moved as it is.
  bool MoveTo(const HotMove& m) {
    Document()->SetMacroPlacement(0, m.x, m.y, 0, 1);
    return true;
  }
  // The turn hot point: drawn at the placement angle the turn makes, kept at the turn (which a
  // mirrored frame makes the other way round in the document).
  bool Turn(double phi, double placementAngle) {
    SetAngle(DrawsInMirroredFrame() ? placementAngle - phi : placementAngle + phi);
    Draw(true, false, 0);
    SetAngle(phi);
    StoreParams(1);
    return true;
  }
  // A size hot point: drawn again at the placement angle, kept unturned.
  bool Redraw(double placementAngle) {
    SetAngle(placementAngle);
    Draw(true, false, 0);
    SetAngle(0);
    StoreParams(1);
    return true;
  }

  // Hint texts of all elements of the kind: valid until the next hint.
  static inline char hint_[256];
};

}  // namespace roda

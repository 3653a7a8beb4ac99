#include "vediruvavor/documents/scheme_marking.h"

#include <cmath>

#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/documents/height_marks.h"
#include "vediruvavor/documents/scheme_texts.h"
#include "vediruvavor/documents/vent_callouts.h"
#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"

namespace vent {
namespace {

constexpr double kRunLevel = 0.1;
constexpr double kPickSize = 30;            // the host's search size, in tenths of a sheet millimetre
constexpr int kEndCommand = 0;              // the one item of the process's menu ends it

bool StraightOrDamper(int type) {
  return type == types::kRectDuct || type == types::kRoundDuct || type == types::kRectDamper ||
         type == types::kRoundDamper || (type >= types::kRectFireDamper && type <= types::kRoundSilencer);
}
bool IsDamper(int type) {
  return type == types::kRectDamper || type == types::kRoundDamper ||
         (type >= types::kRectFireDamper && type <= types::kRoundSilencer);
}
bool IsBendType(int type) {
  return type == types::kRectBend90 || type == types::kRoundBend90 || type == types::kRectBend45 ||
         type == types::kRoundBend45;
}

}  // namespace

bool MayMarkOnScheme(int type, const CElemData& r, int mode) {
  const bool level = std::fabs(r.conn1.z - r.conn2.z) <= kRunLevel;
  if (mode == kMarkHeights) {
    if (IsDamper(type)) return false;
    return ((type == types::kRectDuct || type == types::kRoundDuct) && level) || IsBendType(type) ||
           type == types::kDiffuser || type == types::kGrille;
  }
  if (mode == kMarkDesignations) {
    return StraightOrDamper(type) || type == types::kRadialFan ||
           (type >= types::kChamber && type <= types::kRoundDuctFan) || type == types::kDiffuser ||
           type == types::kGrille;
  }
  return false;
}

int SchemeMarking::OnSchemeMarkPick(int command, double x, double y, int dynamic) {
  if (dynamic != 0) return 1;
  if (command == kEndCommand) return 0;
  if (command != dt::kCommandPick) return 1;
  const dt::reference object = dt::FindObjectNear(x, y, kPickSize / 10 / settings.scale);
  if (object == 0 || !dt::ExistObj(object)) return 1;
  const int type = VentObjectType(object);
  if (type < types::kFirstType) return 1;
  // The record as the scheme stored it; an object of another size is no scheme element.
  CElemData r = EmptyElemData();
  if (dt::GetMacroParamSize(object) != static_cast<int>(sizeof r) ||
      dt::GetMacroParam(object, &r, sizeof r) != static_cast<int>(sizeof r))
    return 1;
  const int mode = state ? static_cast<int>(*state) : static_cast<int>(kMarkNone);
  if (MayMarkOnScheme(type, r, mode)) {
    r.optionFlag = 1;  // a straight duct shows its callout
    // Picked where it shows on the sheet, the element's mark goes into the element's view, at the
    // picked place carried there and at that view's scale.
    const dt::reference own = dt::ObjectView(object), current = dt::CurrentView();
    const bool elsewhere = own != 0 && current != 0 && own != current;
    dt::MathPoint at{x, y};
    SchemeSettings in = settings;
    if (elsewhere) {
      dt::PointInView(current, own, at.x, at.y);
      dt::ViewRecord view{};
      if (dt::GetViewParam(own, view) && view.scale > 0) in.scale = view.scale;
      dt::MakeViewCurrent(own);
    }
    if (mode == kMarkHeights) {
      PlaceSchemeHeightMark(in, shift, type, r, at);
    } else {
      DrawCallout(in, shift, type, r, kCalloutOnScheme, true, at);
    }
    if (elsewhere) dt::MakeViewCurrent(current);
    return 1;
  }
  dt::LightObj(object, 1);
  ErrorMsg(mode == kMarkHeights ? scheme_ids::kNoHeightMark : scheme_ids::kNoDesignation);
  dt::LightObj(object, 0);
  return 1;
}

}  // namespace vent

/*
 * Redraws the stairs in the current view and puts each new object in the place of its old one. It
 * works in passes: gather the macro references, read the records that belong to stairs, draw them
 * all inside one group, then replace the old objects. The records read stay in stairs.
 */
#include <vector>

#include "roda/base/ids.h"
#include "appbase/binding/host_binding.h"
#include "roda/browser/browser.h"
#include "roda/elements/redraw_in_place.h"
#include "roda/elements/stair_room_records.h"
#include "roda/rebuild/plan_views.h"
#include "roda/stairs/stair_drawing.h"

// The controller's redrawing of every stair of the drawing from its record and style.

namespace roda {

void CBrowser::RebuildStairs(int view, int thick) {
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = context_.Document();
  const auto iterator = host && doc ? host->NewIterator() : nullptr;
  if (!iterator || !iterator->Prepare(dt::automation::kMacroObjectType, 0)) return;
  const auto params = host->NewParamStruct(dt::automation::param::kUserParams);
  if (!params) return;
  params->Init();
  std::vector<dt::reference> objects;
  // References are gathered before anything is drawn, so new macros cannot enter the iteration.
  for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N")) objects.push_back(r);
  iterator->Delete();
  stairs.clear();
  const int inView = CurrentViewNumberOf(doc);
  for (const dt::reference r : objects) {
    // The size test passes over macros whose parameter block is not a stair's before their
    // parameters are read.
    if (!InViewNumber(doc, r, inView) || doc->UserParamsSize(r) != CLadderData::kBlockSize) continue;
    CLadderData stair;
    if (!stair.ReadParams(doc, *params, r, true, kCmdStair)) continue;
    if (!stairStyles.Resolve(stair.styleName)) continue;
    stairs.push_back(std::move(stair));
  }
  // Both values must be given; if either is kOwnDisplay, each stair keeps its own view and
  // thickness.
  if (view != kOwnDisplay && thick != kOwnDisplay) {
    for (CLadderData& s : stairs) {
      s.view = view;
      s.thickOutline = thick;
    }
  }
  doc->BeginGroup(1);
  std::vector<std::pair<dt::reference, dt::reference>> drawnFor;  // (new, old)
  for (CLadderData& s : stairs) {
    // Kept here because objectRef is overwritten with the new object below.
    const dt::reference old = s.objectRef;
    doc->BeginMacro(0);
    DrawStair(doc, s, *this);
    s.objectRef = doc->EndText();
    s.ReadParams(doc, *params, CElementData::kDeclare, false, 0);
    params->SetProperty(3, std::int32_t{kCmdStair});
    s.WriteParams(doc, *params, s.objectRef, true, 0);
    drawnFor.emplace_back(s.objectRef, old);
  }
  doc->FixGroup(doc->EndGroup());
  for (const auto& [made, old] : drawnFor) ReplaceDrawn(doc, made, old);
}

}  // namespace roda

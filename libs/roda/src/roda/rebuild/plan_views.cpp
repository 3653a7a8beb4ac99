/*
 * Finds the views that hold elements of the library and runs a rebuild in each of them, one after
 * the other. The view numbers are gathered before the first rebuild, so objects that a rebuild
 * replaces do not disturb the walk over the views.
 */
#include "roda/rebuild/plan_views.h"

#include <set>

#include "appbase/binding/host_binding.h"
#include "roda/app/document_view.h"
#include "roda/elements/axis_records.h"
#include "roda/elements/stair_room_records.h"
#include "roda/elements/wall_records.h"

namespace roda {
namespace {

// An element is known by the size of its stored parameter block alone, so the older sizes of
// windows and grids must be listed too.
bool RebuiltElement(int size) {
  switch (size) {
    case CWallData::kBlockSize:
    case CPoleData::kBlockSize:
    case CSlotData::kBlockSize:
    case CSlotData::kOlderBlockSize:
    case CDoorData::kBlockSize:
    case CLadderData::kBlockSize:
    case CCoordAxeData::kBlockSize:
    case CCoordMeshData::kBlockSize:
    case CCoordMeshData::kOlderBlockSize: return true;
    default: return false;
  }
}

std::set<int> ViewsHoldingElements(const appbase::DocumentDriver& doc) {
  std::set<int> views;
  auto& host = appbase::GetDraftonObject();
  const auto iterator = host && doc ? host->NewIterator() : nullptr;
  if (!iterator || !iterator->Prepare(dt::automation::kMacroObjectType, 0)) return views;
  for (dt::reference r = iterator->Step("F"); r != 0 && doc->Exists(r); r = iterator->Step("N"))
    if (RebuiltElement(doc->UserParamsSize(r))) views.insert(doc->CurrentViewNumber(static_cast<int>(r)));
  iterator->Delete();
  return views;
}

}  // namespace

int CurrentViewNumberOf(const appbase::DocumentDriver& doc) { return doc ? doc->CurrentViewNumber(0) : 0; }

bool InViewNumber(const appbase::DocumentDriver& doc, dt::reference object, int view) {
  return doc && doc->CurrentViewNumber(static_cast<int>(object)) == view;
}

void InEveryPlanView(RodaContext& context, const std::function<void()>& rebuild) {
  const appbase::DocumentDriver& doc = context.Document();
  const int current = CurrentViewNumberOf(doc);
  const std::set<int> views = ViewsHoldingElements(doc);
  // An empty set also comes from a missing host or document; past this test the document is
  // therefore there and can be used unchecked.
  if (views.empty() || (views.size() == 1 && *views.begin() == current)) {
    rebuild();
    return;
  }
  const double scale = context.settings.viewScale;
  for (const int view : views) {
    // A view that cannot be made current is passed over, since the rebuild would otherwise draw
    // into whichever view was current before.
    if (!doc->MakeViewCurrent(view)) continue;
    context.settings.viewScale = CurrentViewScale(doc);
    rebuild();
  }
  doc->MakeViewCurrent(current);
  context.settings.viewScale = scale;
}

}  // namespace roda

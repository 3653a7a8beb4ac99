#include "zavizadu/frame/delete_sink.h"

#include <algorithm>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/types.h"
#include "libkit/macro_delete_sink.h"
#include "zavizadu/formwork/placement_leftovers.h"

namespace zavizadu {

namespace {

// What the elements of the deletion under way made beside them; emptied as the host tells they went.
std::vector<PlacementLeftovers> noted;

appbase::DocumentDriver Document() {
  if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return nullptr;
  return appbase::GetDocument2D();
}

void Note(dt::reference object) {
  const appbase::DocumentDriver document = Document();
  if (!document) return;
  PlacementLeftovers found = FindPlacementLeftovers(document, object);
  if (!found.Empty()) noted.push_back(std::move(found));
}

void Take(dt::reference object) {
  const auto it = std::find_if(noted.begin(), noted.end(), [&](const auto& n) { return n.macro == object; });
  if (it == noted.end()) return;
  const PlacementLeftovers leftovers = std::move(*it);
  noted.erase(it);
  // The host handed a reference that names nothing now: the element has gone.
  if (const appbase::DocumentDriver document = Document(); document && !document->Exists(object))
    TakePlacementLeftovers(document, leftovers);
}

libkit::MacroDeleteSink sink(&Note, &Take);

}  // namespace

bool AdviseDeleteSink() { return sink.Advise(); }

void UnadviseDeleteSink() {
  sink.Unadvise();
  noted.clear();
}

}  // namespace zavizadu

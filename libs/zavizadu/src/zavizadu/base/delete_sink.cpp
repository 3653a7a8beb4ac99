#include "zavizadu/base/delete_sink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "hostapi/object_notify.h"
#include "hostapi/types.h"
#include "zavizadu/formwork/placement_leftovers.h"

namespace zavizadu {

namespace {

class DeleteSink final : public dt::IObject2DNotify {
 public:
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override {
    if (result.type == dt::kObjectBeforeDelete) Note(object);
    if (result.type == dt::kObjectDeleted) Take(object);
    return true;
  }
  void Forget() { noted_.clear(); }

 private:
  static appbase::DocumentDriver Document() {
    if (!appbase::BindHost() || !appbase::AttachActiveDocument()) return nullptr;
    return appbase::GetDocument2D();
  }
  void Note(dt::reference object) {
    const appbase::DocumentDriver document = Document();
    if (!document) return;
    PlacementLeftovers found = FindPlacementLeftovers(document, object);
    if (!found.Empty()) noted_.push_back(std::move(found));
  }
  void Take(dt::reference object) {
    const auto it = std::find_if(noted_.begin(), noted_.end(), [&](const auto& n) { return n.macro == object; });
    if (it == noted_.end()) return;
    const PlacementLeftovers leftovers = std::move(*it);
    noted_.erase(it);
    // The host handed a reference that names nothing now: the element has gone.
    if (const appbase::DocumentDriver document = Document(); document && !document->Exists(object))
      TakePlacementLeftovers(document, leftovers);
  }

  std::vector<PlacementLeftovers> noted_;
};

DeleteSink& Sink() {
  static DeleteSink sink;
  return sink;
}

std::uint32_t& Cookie() {
  static std::uint32_t cookie = 0;
  return cookie;
}

}  // namespace

bool AdviseDeleteSink() {
  if (Cookie() != 0) return true;
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.document = 0;
  record.objectType = dt::MACRO_OBJ;
  Cookie() = dt::AdviseNotify(record, static_cast<dt::IObject2DNotify*>(&Sink()));
  return Cookie() != 0;
}

void UnadviseDeleteSink() {
  if (Cookie() != 0) dt::UnadviseNotify(Cookie());
  Cookie() = 0;
  Sink().Forget();
}

}  // namespace zavizadu

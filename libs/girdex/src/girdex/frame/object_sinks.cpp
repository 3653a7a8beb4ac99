#include "girdex/frame/object_sinks.h"

#include <cstdint>

#include "girdex/joints/deleted_joints.h"
#include "hostapi/object_notify.h"
#include "hostapi/types.h"

namespace girdex {
namespace {

class DeleteSink final : public dt::IObject2DNotify {
 public:
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override {
    if (result.type == dt::kObjectBeforeDelete)
      JointMacroGoing(object);
    else if (result.type == dt::kObjectDeleted)
      JointMacroGone(object);
    return true;
  }
};

DeleteSink sink;
std::uint32_t cookie = 0;

}  // namespace

bool AdviseObjectSinks() {
  if (cookie != 0) return true;
  // Every document, macros only: joints are macros.
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.objectType = dt::MACRO_OBJ;
  cookie = dt::AdviseNotify(record, static_cast<dt::IObject2DNotify*>(&sink));
  return cookie != 0;
}

void UnadviseObjectSinks() {
  if (cookie == 0) return;
  dt::UnadviseNotify(cookie);
  cookie = 0;
}

}  // namespace girdex

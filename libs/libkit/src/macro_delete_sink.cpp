#include "libkit/macro_delete_sink.h"

namespace libkit {

bool MacroDeleteSink::Advise() {
  if (cookie_ != 0) return true;
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.objectType = dt::MACRO_OBJ;
  cookie_ = dt::AdviseNotify(record, static_cast<dt::IObject2DNotify*>(this));
  return cookie_ != 0;
}

void MacroDeleteSink::Unadvise() {
  if (cookie_ == 0) return;
  dt::UnadviseNotify(cookie_);
  cookie_ = 0;
}

bool MacroDeleteSink::Notify(dt::reference object, const dt::Object2DNotifyResult& result) {
  if (result.type == dt::kObjectBeforeDelete) going_(object);
  else if (result.type == dt::kObjectDeleted) gone_(object);
  return true;
}

}  // namespace libkit

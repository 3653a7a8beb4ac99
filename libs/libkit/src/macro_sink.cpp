#include "libkit/macro_sink.h"

namespace libkit {

bool MacroSink::Advise() {
  if (cookie_ != 0) return true;
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.objectType = dt::MACRO_OBJ;
  cookie_ = dt::AdviseNotify(record, static_cast<dt::IObject2DNotify*>(this));
  return cookie_ != 0;
}

void MacroSink::Unadvise() {
  if (cookie_ == 0) return;
  dt::UnadviseNotify(cookie_);
  cookie_ = 0;
}

}  // namespace libkit

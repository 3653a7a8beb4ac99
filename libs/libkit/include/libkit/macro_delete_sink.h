#pragma once

#include <cstdint>

#include "hostapi/object_notify.h"
#include "hostapi/types.h"

namespace libkit {

// Hears the person's delete of macros in every 2D document: the host tells `going` of each one before
// anything goes and `gone` of each after everything has (the reference names nothing then), so a
// library reads beside its element what to take along and takes it afterwards. One object a library,
// at namespace scope, so it outlives whatever takes its advice back at unload.
class MacroDeleteSink final : public dt::IObject2DNotify {
 public:
  using Tell = void (*)(dt::reference macro);
  MacroDeleteSink(Tell going, Tell gone) : going_(going), gone_(gone) {}

  // Advises the sink once; true when it is advised.
  bool Advise();
  // Takes the advice back; nothing when none is given.
  void Unadvise();

  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override;

 private:
  Tell going_;
  Tell gone_;
  std::uint32_t cookie_ = 0;
};

}  // namespace libkit

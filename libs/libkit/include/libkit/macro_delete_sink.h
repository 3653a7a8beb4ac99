#pragma once

#include "libkit/macro_sink.h"

namespace libkit {

// Hears the person's delete of macros in every 2D document: the host tells `going` of each one before
// anything goes and `gone` of each after everything has (the reference names nothing then), so a
// library reads beside its element what to take along and takes it afterwards.
class MacroDeleteSink final : public MacroSink {
 public:
  using Tell = void (*)(dt::reference macro);
  MacroDeleteSink(Tell going, Tell gone) : going_(going), gone_(gone) {}

  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override;

 private:
  Tell going_;
  Tell gone_;
};

}  // namespace libkit

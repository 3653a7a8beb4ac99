#pragma once

#include "hostapi/api2d.h"
#include "platform/paths.h"
#include "vediruvavor/base/frame.h"
#include "fuzzing/scratch_file.h"

namespace vent::fuzz {

// The session every harness of the library runs in, made once: the settings folder in the scratch
// folder, an active fragment and the library's objects.
inline void OpenFragment() {
  platform::SetFolder(platform::kSysFolder, fuzzing::ScratchFolder().string());
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  dt::CreateDocument(r);
  Frame::Instance().EnsureObjects();
}

}  // namespace vent::fuzz

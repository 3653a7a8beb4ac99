#pragma once

#include "hostapi/documents.h"

// The host's update lock around the element's many changes, released however the scope is left.

namespace utilnet {

class UpdateLockScope {
 public:
  UpdateLockScope() { dt::UpdateLock(dt::kUpdateLock); }
  ~UpdateLockScope() { Release(); }
  UpdateLockScope(const UpdateLockScope&) = delete;
  UpdateLockScope& operator=(const UpdateLockScope&) = delete;
  void Release() {
    if (!held_) return;
    held_ = false;
    dt::UpdateLock(dt::kUpdateRelease);
  }

 private:
  bool held_ = true;
};

}  // namespace utilnet

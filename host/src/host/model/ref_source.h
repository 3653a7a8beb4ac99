#pragma once

#include "host/refs.h"

namespace host {

// Hands out references of every kind from one counter: a reference is never reused within a run, not
// even after a reset, so a stale one held by a library can never name something new.
class RefSource {
 public:
  template <typename R>
  R New() {
    return R{++last_};
  }

 private:
  dt::reference last_ = 0;
};

}  // namespace host

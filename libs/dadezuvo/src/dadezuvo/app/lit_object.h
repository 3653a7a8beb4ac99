#pragma once

#include "hostapi/objects.h"

namespace dadezuvo {

// The one drawing object shown lit: lighting another puts the last one back (when it still exists).
class CLitObject {
 public:
  void Light(dt::reference object) {
    if (object == object_) return;
    if (object_ != 0 && dt::ExistObj(object_)) dt::LightObj(object_, 0);
    object_ = object;
    if (object_ != 0) dt::LightObj(object_, 1);
  }
  dt::reference Object() const { return object_; }

 private:
  dt::reference object_ = 0;
};

}  // namespace dadezuvo

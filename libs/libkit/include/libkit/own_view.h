#pragma once

#include "hostapi/types.h"

namespace libkit {

// The view holding an object made current while this lives, and the view that was current made so
// again after: what a library draws again of an element stays in the element's own view whichever
// view the person works in. Nothing changes in a fragment, for an object of the current view or for
// none (0).
class OwnViewCurrent {
 public:
  explicit OwnViewCurrent(dt::reference object);
  ~OwnViewCurrent();
  OwnViewCurrent(const OwnViewCurrent&) = delete;
  OwnViewCurrent& operator=(const OwnViewCurrent&) = delete;
  // Whether another view was made current.
  bool Moved() const { return previous_ != 0; }

 private:
  dt::reference previous_ = 0;
};

}  // namespace libkit

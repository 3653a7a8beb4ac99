#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/automation.h"
#include "libkit/own_view.h"

namespace symdoc {

// Works in the view an object lies in while it lives: that view is current and the library draws at
// its scale; the view and scale that were current come back after (in the document it began in). A
// symbol redrawn, edited or dragged with another view current is drawn in its own view, at its own
// scale, and the regions it copies, pastes and clears are taken there. Object 0 (nothing stored yet)
// keeps the current view.
class InViewOf {
 public:
  explicit InViewOf(std::int32_t object);
  ~InViewOf();
  InViewOf(const InViewOf&) = delete;
  InViewOf& operator=(const InViewOf&) = delete;

 private:
  double scale_ = 0;
  libkit::OwnViewCurrent view_;
};

}  // namespace symdoc

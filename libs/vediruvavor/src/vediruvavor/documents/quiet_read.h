#pragma once

#include <cstdint>

#include "vediruvavor/base/frame.h"

namespace vent {

// Reading elements for a document does not change the current database: the frame's follow switch is
// off while this lives.
class QuietRead {
 public:
  explicit QuietRead(Frame& frame) : frame_(frame), kept_(frame.followDatabase) { frame_.followDatabase = 0; }
  ~QuietRead() { frame_.followDatabase = kept_; }
  QuietRead(const QuietRead&) = delete;
  QuietRead& operator=(const QuietRead&) = delete;

 private:
  Frame& frame_;
  std::uint8_t kept_;
};

}  // namespace vent

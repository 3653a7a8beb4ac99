#pragma once

#include <cstdint>

namespace distribu {

// The progress window the contour layout drives. The frame hands the library's own before a command
// runs; without one (the model's own tests) the steps show nothing.
struct LayoutProgress {
  void (*open)(std::int32_t total, std::int32_t captionId) = nullptr;
  void (*step)() = nullptr;
  void (*close)() = nullptr;
};

LayoutProgress& Progress();

}  // namespace distribu

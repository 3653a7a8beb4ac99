#pragma once

#include <cstdint>

#include "ui/types.h"

namespace appbase {

// The grid's own check-box cell control: a box of a chosen size drawn from the library's bitmap, three
// dimensional, on the window's colour.
class CGridCheckBox {
 public:
  // The grid's control id the box takes the place of.
  static constexpr int kControlId = 52516;
  static constexpr int kDefaultBoxSize = 13;

  CGridCheckBox(int bitmapId, int boxSize, bool threeD) : bitmapId_(bitmapId), boxSize_(boxSize), threeD_(threeD) {}

  // A colour other than white is drawn as it is; white stays white on paper and is the window's colour
  // on screen.
  static std::uint32_t MapColor(std::uint32_t rgb, bool printing);

  int BitmapId() const { return bitmapId_; }
  int BoxSize() const { return boxSize_; }
  bool ThreeD() const { return threeD_; }

 private:
  int bitmapId_;
  int boxSize_;
  bool threeD_;
};

}  // namespace appbase

/*
 * Maps white to the window's colour for the screen.
 */
#include "appbase/forms/grid_check_box.h"

namespace appbase {

namespace {

constexpr std::uint32_t kPaperWhite = 0xFFFFFF;

}  // namespace

std::uint32_t CGridCheckBox::MapColor(std::uint32_t rgb, bool printing) {
  if (rgb != kPaperWhite || printing) return rgb;
  // clWindow names a system colour, so it is resolved to real RGB before it is returned.
  return ui::ColorToRGB(ui::clWindow);
}

}  // namespace appbase

#pragma once

#include <cstdint>
#include <span>

#include "hostapi/library.h"

// The library's command menu (menu 2) and its toolbar lists: 1251 the main bar, 1003 and 1013 the bars the
// axis and wall-editing buttons open.
namespace roda {

std::span<const dt::LibraryMenuItem> CommandMenu();
std::span<const std::uint16_t> MainToolbar();
// The list a toolbar button opens (id = 1000 + the button's command); empty when it opens none.
std::span<const std::uint16_t> SubToolbar(int id);

}  // namespace roda

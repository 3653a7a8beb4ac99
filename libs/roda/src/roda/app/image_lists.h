#pragma once

namespace ui {
class TImageList;
}

namespace roda {

// The library's picture lists, made on first use: one picture per hatch name (picture i for hatch i,
// the last one the colour fill) and one per door type.
ui::TImageList& HatchImageList();
ui::TImageList& DoorTypeImageList();

}  // namespace roda

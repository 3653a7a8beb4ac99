#include "ui/image.h"

namespace ui {

TImage::TImage(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 105, 105); }

std::string TImage::DisplayValue() const {
  return picture_.ResourceId() != 0 ? "bitmap " + std::to_string(picture_.ResourceId()) : std::string();
}

}  // namespace ui

#include "ui/color_dialog.h"

#include "ui/backend.h"

namespace ui {

bool TColorDialog::Execute() {
  ColorRequest request;
  request.initial = ColorToRGB(color_);
  const std::optional<std::uint32_t> answer = CurrentBackend().AskColor(request);
  if (!answer) return false;
  color_ = static_cast<TColor>(*answer);
  return true;
}

}  // namespace ui

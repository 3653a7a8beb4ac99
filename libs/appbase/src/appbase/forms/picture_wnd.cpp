/*
 * Decodes a JPEG file into a bitmap and stretches it over a rectangle fixed at loading, with
 * loaded_ deciding whether it is painted.
 */
#include "appbase/forms/picture_wnd.h"

#include <filesystem>

#include "ui/jpeg_image.h"

namespace appbase {

CPictureWnd::CPictureWnd(ui::TComponent* owner) : ui::TPaintBox(owner) {}

bool CPictureWnd::LoadPicture(const std::string& path) {
  // Cleared first, so either early return leaves nothing drawn, even after an earlier success.
  loaded_ = false;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  std::string why;
  if (!ui::LoadJpegFile(path, image_, why)) return false;
  loaded_ = true;
  left_ = 0;
  top_ = 0;
  drawnWidth_ = Width();
  drawnHeight_ = Height();
  return true;
}

void CPictureWnd::Paint() {
  ui::TPaintBox::Paint();
  if (loaded_) Canvas().StretchDraw(Destination(), image_);
}

}  // namespace appbase

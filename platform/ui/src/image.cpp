/*
 * Loads a JPEG into an image and names what it shows. The file is decoded into a local bitmap
 * first, so a failed load keeps the old picture and file name. A file's name takes precedence over
 * a resource number.
 */
#include "ui/image.h"

#include "platform/paths.h"
#include "ui/jpeg_image.h"

namespace ui {

TImage::TImage(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 105, 105); }

bool TImage::LoadFromFile(const std::string& path, std::string& error) {
  TBitmap picture;
  if (!LoadJpegFile(path, picture, error)) return false;
  picture_.Assign(picture);
  fileName_ = path;
  Invalidate();
  return true;
}

std::string TImage::DisplayValue() const {
  if (!fileName_.empty()) return platform::ExtractFileName(fileName_);
  return picture_.ResourceId() != 0 ? "bitmap " + std::to_string(picture_.ResourceId()) : std::string();
}

}  // namespace ui

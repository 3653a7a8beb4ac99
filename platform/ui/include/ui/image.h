#pragma once

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Image: shows a bitmap; what is drawn on its canvas stays in the bitmap.
class UI_API TImage : public TControl {
 public:
  explicit TImage(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TBitmap& Picture() { return picture_; }
  const TBitmap& Picture() const { return picture_; }
  TCanvas& Canvas() { return picture_.Canvas(); }
  TCanvas* GetCanvas() override { return &picture_.Canvas(); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value) { stretch_ = value; }
  bool Center() const { return center_; }
  void SetCenter(bool value) { center_ = value; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  // Loads a JPEG file as the picture (its width and height with it); false with the reason when it
  // cannot be read, the picture then left as it was. The wireframe shows the file's name.
  bool LoadFromFile(const std::string& path, std::string& error);
  const std::string& FileName() const { return fileName_; }
  std::string DisplayValue() const override;

 private:
  TBitmap picture_;
  std::string fileName_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace ui

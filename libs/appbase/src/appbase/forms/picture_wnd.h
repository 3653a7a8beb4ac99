#pragma once

#include <string>

#include "ui/canvas.h"
#include "ui/paintbox.h"

namespace appbase {

// A child window showing one JPEG picture stretched over the client area as it was when the picture
// loaded. A missing or undecodable file answers false and leaves the picture as it was, not shown.
class CPictureWnd : public ui::TPaintBox {
 public:
  explicit CPictureWnd(ui::TComponent* owner);

  bool LoadPicture(const std::string& path);

  bool Loaded() const { return loaded_; }
  const ui::TBitmap& Image() const { return image_; }
  // Where the picture is drawn.
  ui::TRect Destination() const { return ui::Rect(left_, top_, left_ + drawnWidth_, top_ + drawnHeight_); }

 protected:
  void Paint() override;

 private:
  int drawnHeight_ = 40;
  int drawnWidth_ = 10;
  int left_ = 0;
  int top_ = 0;
  bool loaded_ = false;
  ui::TBitmap image_;
};

}  // namespace appbase

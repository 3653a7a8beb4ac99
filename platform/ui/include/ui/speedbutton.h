#pragma once

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/export.h"

namespace ui {

// Speed button: never takes the focus. With a GroupIndex it stays down; the buttons of one parent
// and group index are down one at a time (AllowAllUp lets a click raise the down one).
// A person's click sets Down as that says, then fires OnClick. SetDown from code fires nothing.
class UI_API TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  bool Down() const { return down_; }
  void SetDown(bool down);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value) { allowAllUp_ = value; }
  bool Flat() const { return flat_; }
  void SetFlat(bool value) { flat_ = value; }
  TBitmap& Glyph() { return glyph_; }
  // What a person's click does.
  void Press();
  void UserClick() override { Press(); }
  std::string DisplayValue() const override;

 private:
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
  TBitmap glyph_;
};

}  // namespace ui

#pragma once

#include "ui/control.h"
#include "ui/export.h"

namespace ui {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Static text. Setting the caption fires nothing; a label never takes the focus. With AutoSize on, the
// label is as wide as its caption (measured in its font) whenever the caption changes.
class UI_API TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);
  void DrawWireframe(const WirePaint& paint) override;
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value) { wordWrap_ = value; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }

 private:
  TWinControl* focusControl_ = nullptr;
  TAlignment alignment_ = taLeftJustify;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;

 protected:
  void TextChanged() override;
};

}  // namespace ui

/*
 * Declares a button that holds its own colours and shape and draws itself through the overridden
 * Paint. State changes go through the setters, which request the repaint.
 */
#pragma once

#include "ui/button.h"
#include "ui/types.h"

// The owner-drawn flat button of the library's message dialog.

namespace boltset {

enum THSButtonShape { hbsRect, hbsRoundRect };

class THSFlatButton : public ui::TButton {
 public:
  explicit THSFlatButton(ui::TComponent* owner);

  ui::TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(ui::TColor color);
  ui::TColor DownColor() const { return downColor_; }
  void SetDownColor(ui::TColor color);
  ui::TColor FocusRectColor() const { return focusRectColor_; }
  void SetFocusRectColor(ui::TColor color);
  THSButtonShape Shape() const { return shape_; }
  void SetShape(THSButtonShape shape);

 protected:
  void Paint() override;

 private:
  // The constructor replaces this black with the window frame colour, so a new button starts with
  // that one.
  ui::TColor borderColor_ = ui::clBlack;
  ui::TColor downColor_ = ui::clBtnFace;
  ui::TColor focusRectColor_ = ui::clBtnFace;
  THSButtonShape shape_ = hbsRect;
};

}  // namespace boltset

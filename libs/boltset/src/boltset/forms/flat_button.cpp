/*
 * Paints a flat button by hand on its parent's canvas and keeps the colours and shape that Paint
 * reads. The setters store a value and invalidate, so the new look appears at the next paint.
 * Without a parent or its canvas nothing is drawn.
 */
#include "boltset/forms/flat_button.h"

#include "ui/canvas.h"
#include "ui/form.h"

namespace boltset {
namespace {

constexpr ui::TColor kWindowFrame = static_cast<ui::TColor>(0x80000006);

}  // namespace

THSFlatButton::THSFlatButton(ui::TComponent* owner) : ui::TButton(owner) {
  SetColor(ui::clBtnFace);
  borderColor_ = kWindowFrame;
}

void THSFlatButton::SetBorderColor(ui::TColor color) {
  // An unchanged colour returns early and costs no repaint.
  if (color == borderColor_) return;
  borderColor_ = color;
  Invalidate();
}

void THSFlatButton::SetDownColor(ui::TColor color) {
  if (color == downColor_) return;
  downColor_ = color;
  Invalidate();
}

void THSFlatButton::SetFocusRectColor(ui::TColor color) {
  if (color == focusRectColor_) return;
  focusRectColor_ = color;
  Invalidate();
}

void THSFlatButton::SetShape(THSButtonShape shape) {
  shape_ = shape;
  Invalidate();
}

// Drawn on the form's surface at the button's place: face, border (two frames for a focused square
// button), centred caption, and the default button's mark.
void THSFlatButton::Paint() {
  ui::TCanvas* canvas = Parent() != nullptr ? Parent()->GetCanvas() : nullptr;
  if (canvas == nullptr) return;
  // BoundsRect is in the parent's coordinates, which is what drawing on the parent's canvas needs.
  const ui::TRect r = BoundsRect();
  canvas->Brush().Color = Color();
  canvas->FillRect(r);
  canvas->Pen().Color = borderColor_;
  canvas->Pen().Width = 1;
  // For a focused hbsRect button i runs over 0 and 1, so the second frame lies one pixel inside
  // the first.
  const int frames = shape_ == hbsRect && Focused() ? 2 : 1;
  for (int i = 0; i < frames; ++i) {
    canvas->Brush().Style = ui::bsClear;
    canvas->FrameRect(ui::Rect(r.Left + i, r.Top + i, r.Right - i, r.Bottom - i));
  }
  canvas->Brush().Style = ui::bsSolid;
  // A 75 wide button with a 25 wide caption starts its text (75 - 25) / 2 = 25 from the left edge.
  const int tx = r.Left + (r.Width() - canvas->TextWidth(Caption())) / 2;
  const int ty = r.Top + (r.Height() - canvas->TextHeight(Caption())) / 2;
  canvas->TextOut(tx, ty, Caption());
  if (Default()) {
    canvas->Pen().Color = focusRectColor_;
    canvas->FrameRect(ui::Rect(r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3));
  }
}

}  // namespace boltset

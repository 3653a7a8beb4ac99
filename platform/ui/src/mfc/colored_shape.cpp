/*
 * Fills the whole control with one rectangle in colour_ using a default pen, records that
 * rectangle in painted_, and gives the canvas back its former pen and brush.
 */
#include "ui/mfc/colored_shape.h"

namespace ui::mfc {

CColoredShape::CColoredShape(TComponent* owner) : TPaintBox(owner) {}

void CColoredShape::Paint() {
  TPaintBox::Paint();
  TCanvas& canvas = Canvas();
  const TPen pen = canvas.Pen();
  const TBrush brush = canvas.Brush();
  canvas.Pen() = TPen{};
  canvas.Brush() = TBrush{colour_, bsSolid};
  painted_ = Rect(0, 0, Width(), Height());
  canvas.Rectangle(painted_);
  canvas.Pen() = pen;
  canvas.Brush() = brush;
}

}  // namespace ui::mfc

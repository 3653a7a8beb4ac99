/*
 * Keeps an auto-sized label as wide as its caption measures, unless it wraps words and so keeps
 * its width.
 */
#include "ui/label.h"

#include "ui/text_metrics.h"

namespace ui {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) { SetBounds(0, 0, 32, 13); }

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  if (autoSize_) TextChanged();
}

void TLabel::TextChanged() {
  if (autoSize_ && !WordWrap()) SetWidth(MeasuredTextWidth(Font(), Caption()));
}

}  // namespace ui

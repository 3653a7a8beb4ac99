#include <algorithm>
#include <string>
#include <vector>

#include "ui/label.h"
#include "ui/text_metrics.h"
#include "ui/wire_paint.h"

namespace ui {

// A label's lines stand from its top down; a word-wrapped one also breaks its lines at spaces to its
// width. A label's text is not cut at its width (the layout check names one too narrow).
void TLabel::DrawWireframe(const WirePaint& paint) {
  const std::vector<std::string> lines = WordWrap() && paint.w > 0 ? paint.Wrapped(Caption(), paint.w) : CaptionLines(Caption());
  double ty = paint.y;
  for (const std::string& line : lines) {
    paint.Text(paint.x, ty, line, paint.ink, paint.w > 0 ? std::max(paint.w, paint.TextWidth(line)) : 0);
    ty += kCaptionLineHeight;
  }
}

}  // namespace ui

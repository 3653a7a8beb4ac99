#pragma once

#include <string>
#include <utility>

#include "ui/mfc/dialog.h"

namespace dadezuvo {

// A dialog resource written control by control, opening with the hidden control that names the
// dialog's help topic.
class DialogLayout {
 public:
  DialogLayout(int id, std::string caption, int width, int height, const char* helpTopic);
  // A control at left, top, right, bottom in the client area.
  void Add(int id, ui::mfc::Kind kind, int l, int t, int r, int b, const char* text, unsigned style = 0);
  ui::mfc::DialogTemplate Take() { return std::move(layout_); }

 private:
  ui::mfc::DialogTemplate layout_;
};

}  // namespace dadezuvo

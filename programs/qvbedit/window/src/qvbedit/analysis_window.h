#pragma once

#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// "Анализ базы": analyses and repairs the tree table as it loads and lists what it found. Shown
// without blocking; asking again while it is open brings it to the front.
class L : public ui::frt::Form {
 public:
  L(qvb::Catalogue& model, qvb::DocumentState& document);
  ui::frt::ListBox* List1;
  ui::frt::CommandButton* Command1;
};

}  // namespace qvbedit

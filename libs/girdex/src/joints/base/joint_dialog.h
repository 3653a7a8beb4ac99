#pragma once

#include <string>

#include "dialogs/lbase_dialog.h"
#include "ui/owl/controls.h"

namespace ui {
class TComboBox;
}

// What the joint dialogs share: the accept message of the error list, and filling and reading
// their lists and edits.
namespace girdex {

class JointDialog : public LBaseDialog {
 public:
  using LBaseDialog::LBaseDialog;
  // The error list's "Игнорировать": the joint is accepted as it stands.
  void EvMessage(unsigned message, long wParam, long lParam) override;
};

// The pieces of string `id` before each separator (string 10001) as items; true when there are any.
bool FillListFromString(int id, ui::TComboBox& list);
// "0", "n", "2n" ... "6n"; true when there are any.
bool FillListMultiples(int n, ui::TComboBox& list);
// The selected item as a number; `value` unchanged when none is selected.
void GetListValue(const ui::TComboBox& list, double& value);
// Selects the item whose text is `text`; false when there is none.
bool SelectListText(ui::TComboBox& list, const std::string& text);
// The edit's text (at most 20 characters) as a number.
double GetEditValue(const ui::TEdit& edit);

}  // namespace girdex

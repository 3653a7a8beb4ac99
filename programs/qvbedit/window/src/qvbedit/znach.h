#pragma once

#include "qvbedit/editor_state.h"
#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// The one-value edit box: edits the shared edit value, which comes back empty when cancelled and as
// one blank when an emptied box was confirmed. F7 calculates, Up and Down browse the history.
class Znach : public ui::frt::Form {
 public:
  Znach(EditorState& editor, qvb::DocumentState& document);
  ui::frt::TextBox* ZnText;
  ui::frt::CommandButton* Done;

  void Confirm();
  void Cancel();

 private:
  void TextKeys(ui::WORD& key, ui::TShiftState shift);
  void FormKeys(ui::WORD& key, ui::TShiftState shift);
  EditorState& editor_;
  qvb::DocumentState& document_;
  bool typed_ = false;  // the person typed in the box since it opened
};

// Shows the box modally: at the mouse pointer, or (after F2) where it last stood. Answers the shared
// edit value as it came back.
const std::string& EditOneValue(EditorState& editor, qvb::DocumentState& document);

}  // namespace qvbedit

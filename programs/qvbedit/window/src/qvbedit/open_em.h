#pragma once

#include "qvbedit/editor_state.h"
#include "qvb/model.h"
#include "ui/frt/controls.h"

namespace qvbedit {

// The template chooser "Открыть": the "*.qvb" files of the program's folder. Choosing one names it
// as the file to read and asks for the read.
class OpenEM : public ui::frt::Form {
 public:
  OpenEM(ui::TForm* owner, EditorState& editor, qvb::DocumentState& document);
  ui::frt::FileListBox* List1;
  ui::frt::CommandButton* Command1;
  ui::frt::CommandButton* Command2;

 private:
  void OpenTemplate();
  qvb::DocumentState& document_;
};

}  // namespace qvbedit

#pragma once

#include <array>
#include <functional>

#include "vediruvavor_editor/data/project_file.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/component.h"
#include "ui/edit.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/form_kit.h"
#include "ui/groupbox.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/messagebox.h"
#include "ui/panel.h"
#include "ui/treeview.h"
#include "ui/types.h"

namespace vedit {

// The maker's particulars of the database: seven edits filled from the record when the dialog
// activates and copied back however it closes; any key typed marks the database changed.
class TFormInfoDlg : public ui::TForm {
 public:
  TFormInfoDlg(ui::TComponent* owner, CInform& inform, std::function<void()> markModified);

  ui::TGroupBox* pGroupBox;
  std::array<ui::TEdit*, CInform::kCount> pEdits{};
  ui::TButton* pButtonOk;

 private:
  CInform& inform_;
};

}  // namespace vedit

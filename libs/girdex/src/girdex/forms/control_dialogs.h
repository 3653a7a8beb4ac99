#pragma once

#include <string>

#include "girdex/control/error_list.h"
#include "girdex1/forms/lbase_dialog.h"
#include "ui/checkbox.h"
#include "ui/listbox.h"
#include "ui/owl/dialog.h"

// The dialogs of the construction control: 405 (log path and "Проверять все") and 1022 (the
// findings, with editing of an element and the log).
namespace girdex {

class DialogB : public girdex1::LBaseDialog {
 public:
  explicit DialogB(ui::owl::TWindow* parent);
  void SetupWindow() override;
  int GetIdTopicHelp() override;
  void CmOk() override;

 private:
  ui::owl::TEdit* path_;
  ui::TCheckBox* all_;
};

class TCheckErrorDialog : public girdex1::LBaseDialog {
 public:
  // `result` receives the index (in the list) of the line to edit, or stays as it is.
  TCheckErrorDialog(ui::owl::TWindow* parent, ErrorList& list, int& result);
  void SetupWindow() override;
  void CmOk() override;
  void CmCancel() override;
  void CmEdit();
  void CmWriteLog();
  void SelectionChanged();

 protected:
  void ConnectTable() override;

 private:
  void Light(dt::reference object);
  ErrorList& list_;
  int& result_;
  std::vector<std::size_t> sorted_;
  ui::TListBox* lines_;
  dt::reference lit_ = 0;
};

// Dialog 405 over the host's window; true on "Выполнить".
bool RunControlDialog();

}  // namespace girdex

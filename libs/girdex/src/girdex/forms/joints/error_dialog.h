#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "girdex1/forms/lbase_dialog.h"
#include "ui/button.h"
#include "ui/listbox.h"

namespace girdex {

class JointErrors;

// Posted to a joint dialog when its errors were ignored: the dialog then accepts the joint as it
// stands (its "Создать" button).
inline constexpr unsigned kMsgAcceptJoint = ui::owl::WM_USER + 0x60;

// Dialog 1002 "Ввод узла": the errors of a joint's check. "Вернуть узел" (2009) sets the result byte;
// opened over a joint dialog it reads "Игнорировать" and accepts the joint unchanged.
class TErrorDialog : public girdex1::LBaseDialog {
 public:
  TErrorDialog(ui::owl::TWindow* parent, std::vector<std::string>& errors, std::uint8_t& result, bool allowReturn);
  void SetupWindow() override;
  void CmReturn();

 protected:
  void ConnectTable() override;

 private:
  ui::TButton* returnButton_;
  ui::TListBox* list_;
  std::vector<std::string>& errors_;
  std::uint8_t& result_;
  bool allowReturn_;
  bool insideDialog_;
};

// Over the host's window, "Вернуть узел" enabled when `allowReturn`; true when it was pressed.
bool ShowErrors(JointErrors& errors, bool allowReturn);
// Over a joint dialog; true when the errors were ignored (the joint dialog is told to accept).
bool ShowErrorsInDialog(ui::owl::TWindow* parent, JointErrors& errors);

}  // namespace girdex

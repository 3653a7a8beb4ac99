#pragma once

#include <string>

#include "ui/mfc/dialog.h"

namespace roda {

// "Переименовать": one line of text under the caller's prompt; it checks nothing.
class CDialogInString final : public ui::mfc::CDialog {
 public:
  CDialogInString();
  std::string prompt;
  std::string value;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
};

// Asks for a style's new name under the label; true and the answer (untrimmed) after OK, else the
// name stays.
bool AskNewStyleName(std::string& name, const std::string& label);

}  // namespace roda

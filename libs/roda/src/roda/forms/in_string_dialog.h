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

// Dialog 1016 with the prompt above the text; true and the edited text (untrimmed) after OK, else the
// text stays.
bool EditString(std::string& text, const std::string& prompt);
// The organizer's question for a style's new name.
inline bool AskNewStyleName(std::string& name, const std::string& label) { return EditString(name, label); }

}  // namespace roda

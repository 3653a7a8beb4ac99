#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roda/browser/browser.h"
#include "roda/dialogs/style_list_buttons.h"
#include "ui/mfc/dialog.h"

namespace roda {

class CBrowser;

// "Стили": the drawing's styles of the chosen kind with their preview; creates, edits, deletes them
// and opens the organizer. "Перерисовать все" ends it with OK.
class CDialogStyle final : public ui::mfc::CDialog {
 public:
  CDialogStyle();

  CBrowser* controller = nullptr;
  std::vector<std::string> documentNames;
  std::vector<std::string> commonNames;

  void FillStyleList();
  void OnStyleChosen();
  void OnKindChosen();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;

 private:
  std::int32_t preview_ = 0;
  StyleListButtons buttons_{*this, kCurrentKind, [this] { OnStyleChosen(); }};
};

}  // namespace roda

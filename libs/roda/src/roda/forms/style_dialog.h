#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "roda/browser/browser.h"
#include "roda/forms/style_list_buttons.h"
#include "ui/mfc/dialog.h"

namespace roda {

class CBrowser;
struct LibrarySettings;

// "Стили": the drawing's styles of the chosen kind with their preview; creates, edits, deletes them
// and opens the organizer. "Перерисовать все" ends it with OK.
class CDialogStyle final : public ui::mfc::CDialog {
 public:
  explicit CDialogStyle(const LibrarySettings& settings);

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
  const LibrarySettings& settings_;
  std::int32_t preview_ = 0;
  StyleListButtons buttons_{*this, settings_, kCurrentKind, [this] { OnStyleChosen(); }};
};

}  // namespace roda

#pragma once

#include <optional>
#include <string>

#include "ui/mfc/dialog.h"

namespace roda {

struct LibrarySettings;

// "Названия штриховок": renames the hatches of `settings` in place, at once (there is no Cancel), or
// brings the default names back.
class CDialogHatch final : public ui::mfc::CDialog {
 public:
  explicit CDialogHatch(LibrarySettings& settings);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;

 private:
  bool OnEndLabelEdit(int row, const std::optional<std::string>& text);
  void OnDefaultNames();
  LibrarySettings& settings_;
};

}  // namespace roda

#pragma once

#include <memory>

#include "roda/elements/wall_records.h"
#include "ui/mfc/dialog.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace roda {

struct LibrarySettings;

// "Перестроить": which kinds to redraw and the display values to give each ticked kind.
class CDialogWallRebuild final : public ui::mfc::CDialog {
 public:
  explicit CDialogWallRebuild(const LibrarySettings& settings);
  ~CDialogWallRebuild() override;

  int applyWalls = 0, applyColumns = 0, applyStairs = 0;
  int wallBaseLineMode = kBaseLineShown, wallDrawMode = kDrawWhole, wallThin = 0;
  int columnDrawMode = 1, columnThin = 0;
  int stairView = 0, stairThin = 0;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id) override;
  void OnHelpCommand() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;

 private:
  void EnableOptions();
  const LibrarySettings& settings_;
  std::unique_ptr<ui::mfc::CToolTipCtrl> tooltip_;
};

}  // namespace roda

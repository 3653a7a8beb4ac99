#pragma once

#include <cstdint>

#include "ui/mfc/dialog.h"

namespace roda {

// "Настройки": the three library-wide rebuild settings; the hot-point box is shown but disabled.
class CDialogSettings final : public ui::mfc::CDialog {
 public:
  CDialogSettings();
  std::int32_t rebuildAfterPlacing = 0;
  std::int32_t rebuildAfterHotPoints = 0;
  std::int32_t rebuildAfterWallEditing = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::mfc::CDataExchange& dx) override;
};

}  // namespace roda

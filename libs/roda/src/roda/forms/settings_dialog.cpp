#include "roda/forms/settings_dialog.h"

#include "roda/base/ids.h"

namespace roda {
namespace {

using ui::mfc::Kind;

ui::mfc::DialogTemplate Layout() {
  return {kDlgSettings,
          "Настройки",
          420,
          150,
          {
              {kChkRebuildAfterPlacing, Kind::CheckBox, {10, 10, 410, 30}, "Перестраивать после постановки в чертеж", 0},
              {kChkRebuildAfterHotPoints, Kind::CheckBox, {10, 40, 410, 60},
               "Перестраивать после завершения работы с хот-точками", ui::mfc::kDisabled},
              {kChkRebuildAfterWallEditing, Kind::CheckBox, {10, 70, 410, 90},
               "Перестраивать после вызова команд редактирования стен", 0},
              {ui::mfc::IDOK, Kind::Button, {220, 110, 310, 135}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {320, 110, 410, 135}, "Отмена", 0},
          }};
}

int Exchanged(std::int32_t value) { return static_cast<int>(value); }

}  // namespace

CDialogSettings::CDialogSettings() : CDialog(Layout()) {}

bool CDialogSettings::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialogSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  int placing = Exchanged(rebuildAfterPlacing), hot = Exchanged(rebuildAfterHotPoints),
      walls = Exchanged(rebuildAfterWallEditing);
  ui::mfc::DDX_Check(dx, kChkRebuildAfterPlacing, placing);
  ui::mfc::DDX_Check(dx, kChkRebuildAfterHotPoints, hot);
  ui::mfc::DDX_Check(dx, kChkRebuildAfterWallEditing, walls);
  rebuildAfterPlacing = placing;
  rebuildAfterHotPoints = hot;
  rebuildAfterWallEditing = walls;
}

}  // namespace roda

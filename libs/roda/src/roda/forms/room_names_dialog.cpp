#include "roda/forms/room_names_dialog.h"

#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/rooms/room_ids.h"
#include "roda/rooms/string_lists.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// Selector buttons and the list each shows.
constexpr int kNamesListButtons[6] = {kBtnListFireCategory, kBtnListFireZone, kBtnListExplosionZone,
                                 kBtnListMixtureCategory, kBtnListMixtureGroup, kBtnListNames};
constexpr int kNamesNamesColumnWidth = 270;

ui::mfc::DialogTemplate RoomNamesLayout() {
  const unsigned push = ui::mfc::kPushLike;
  return {kDlgRoomNames,
          "Наименования",
          420,
          400,
          {
              {kBtnListNames, Kind::CheckBox, {10, 10, 60, 60}, "Наим.\nпомещ", push},
              {kBtnListFireCategory, Kind::CheckBox, {10, 65, 60, 115}, "ПО\nНБП\n(АС)", push},
              {kBtnListFireZone, Kind::CheckBox, {10, 120, 60, 170}, "ПО\nПУЭ\n(ЭС)", push},
              {kBtnListExplosionZone, Kind::CheckBox, {10, 175, 60, 225}, "ВО\nПУЭ\n(ЭС)", push},
              {kBtnListMixtureCategory, Kind::CheckBox, {10, 230, 60, 280}, "Катег.\nВО\nсмеси", push},
              {kBtnListMixtureGroup, Kind::CheckBox, {10, 285, 60, 335}, "Груп.\nВО\nсмеси", push},
              {kGrdRooms, Kind::Grid, {70, 10, 410, 340}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {220, 360, 310, 385}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {320, 360, 410, 385}, "Отмена", 0},
          }};
}

}  // namespace

CDialogRoomNames::CDialogRoomNames() : CDialog(RoomNamesLayout()) {
  grid_ = Subclass(kGrdRooms, new ui::mfc::CGridCtrl(this));
}

void CDialogRoomNames::FillGrid(ui::mfc::CGridCtrl& grid, const std::string& list) {
  std::vector<std::string> items;
  SplitSkipEmpty(list, items, '\n');
  grid.SetRowCount(static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) grid.SetValue(static_cast<int>(i) + 1, 1, items[i]);
}

std::string CDialogRoomNames::StoreGrid(const ui::mfc::CGridCtrl& grid) {
  std::string list = "\n";
  for (int r = 1; r <= grid.GetRowCount(); ++r) list += grid.GetValue(r, 1) + "\n";
  return list;
}

bool CDialogRoomNames::OnInitDialog() {
  SetIcon(kIconDialog, false);
  grid_->SetColCount(1);
  grid_->SetColWidth(1, kNamesNamesColumnWidth);
  grid_->SetValue(0, 1, LibText(kStrColName));
  shown = 5;
  CheckDlgButton(kBtnListNames, 1);
  FillGrid(*grid_, lists[5]);
  return true;
}

void CDialogRoomNames::Show(int list) {
  lists[static_cast<std::size_t>(shown)] = StoreGrid(*grid_);
  shown = list;
  for (int i = 0; i < 6; ++i) CheckDlgButton(kNamesListButtons[i], i == list ? 1 : 0);
  FillGrid(*grid_, lists[static_cast<std::size_t>(list)]);
}

bool CDialogRoomNames::OnCommand(int id) {
  for (int i = 0; i < 6; ++i) {
    if (id == kNamesListButtons[i]) {
      Show(i);
      return true;
    }
  }
  return false;
}

void CDialogRoomNames::OnOK() {
  lists[static_cast<std::size_t>(shown)] = StoreGrid(*grid_);
  EndDialog(ui::mfc::IDOK);
}

}  // namespace roda

/*
 * Shows a grid of names with a column of buttons, each of which is passed on to a method of the
 * grid. The dialog holds no rows itself: it lends the grid the caller's list and the application's
 * style store. OnInitDialog has to create the grid before a button can do anything.
 */
#include "symdoc/forms/create_change_dialog.h"

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;

// Rectangles are left, top, right, bottom. The OK button starts at 150 + 20 = 170, six units below
// the last row button, which ends at 164.
ui::mfc::DialogTemplate CreateChangeLayout() {
  return {kDlgCreateChange,
          "Создать/Изменить",
          537,
          263,
          {
              {kGrdNames, Kind::Grid, {10, 10, 470, 250}, "Grid", 0},
              {kBtnRowAdd, Kind::Button, {480, 10, 527, 44}, "", 0},
              {kBtnRowDelete, Kind::Button, {480, 50, 527, 84}, "", 0},
              {kBtnRowUp, Kind::Button, {480, 90, 527, 124}, "", 0},
              {kBtnRowDown, Kind::Button, {480, 130, 527, 164}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {480, 150 + 20, 527, 192}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {480, 198, 527, 220}, "Отмена", 0},
              {kBtnMskHelp, Kind::Button, {480, 226, 527, 248}, "Справка", 0},
          }};
}

}  // namespace

CDialogCreateChange::CDialogCreateChange(std::int32_t listKind, MaterialTableList* groups)
    : CSymdocDialog(CreateChangeLayout(), "", kHelpCreateChange), kind(listKind), groups_(groups) {}

bool CDialogCreateChange::OnInitDialog() {
  InitCommon(0);
  AddPictureButton(kBtnRowAdd, kIconRowAdd, kStrAddRow);
  AddPictureButton(kBtnRowDelete, kIconRowDelete, kStrDeleteRow);
  AddPictureButton(kBtnRowUp, kIconRowUp, kStrRowUp);
  AddPictureButton(kBtnRowDown, kIconRowDown, kStrRowDown);
  grid_ = Subclass(kGrdNames, new CGridDB(this));
  if (grid_) {
    // The list is attached before Setup runs, so that Setup finds it in place.
    grid_->list = groups_;
    grid_->Setup(kind, &GetSymdocApp().styleStore);
  }
  return true;
}

bool CDialogCreateChange::OnCommand(int id) {
  // Without a grid no command is handled here, help included.
  if (!grid_) return false;
  switch (id) {
    case kBtnRowAdd: grid_->AddRow(); return true;
    case kBtnRowDelete: grid_->DeleteRow(); return true;
    case kBtnRowUp: grid_->MoveRowUp(); return true;
    case kBtnRowDown: grid_->MoveRowDown(); return true;
    case kBtnMskHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

}  // namespace symdoc

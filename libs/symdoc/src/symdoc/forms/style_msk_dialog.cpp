#include "symdoc/forms/style_msk_dialog.h"

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/create_change_dialog.h"
#include "symdoc/forms/messages.h"
#include "ui/combobox.h"
#include "ui/edit.h"
#include "ui/driver.h"

#include <functional>

namespace symdoc {
namespace {

using ui::mfc::Kind;

// The edit box that mirrors the grid's current cell: it tells where the focus goes when it leaves.
class CMaterialEditBox final : public ui::TEdit {
 public:
  using TEdit::TEdit;
  std::function<void(ui::TWinControl* next)> onLeave;
  void CMExit(ui::TWinControl* next) override {
    if (onLeave) onLeave(next);
    TEdit::CMExit(next);
  }
};

ui::mfc::DialogTemplate StyleLayout() {
  return {kDlgStyleMsk,
          "Стиль многослойной конструкции",
          539,
          302,
          {
              {0, Kind::Static, {10, 12, 70, 30}, "Стиль:", 0},
              {kEdtStyleName, Kind::Edit, {75, 10, 330, 32}, "", 0},
              {kChkStyleToFile, Kind::CheckBox, {340, 10, 529, 32}, "Добавить в файл стилей", 0},
              {0, Kind::Static, {10, 44, 70, 62}, "Группа:", 0},
              {kBtnStyleGroups, Kind::Button, {75, 40, 105, 64}, "...", 0},
              {kCmbStyleGroup, Kind::ComboDropList, {110, 40, 529, 64}, "", 0},
              {0, Kind::Static, {10, 76, 70, 94}, "Материал:", 0},
              {kBtnStyleUndo, Kind::Button, {75, 72, 105, 96}, "", ui::mfc::kDisabled},
              {kEdtStyleMaterial, Kind::Edit, {110, 72, 529, 96}, "", 0},
              {kGrdStyleLayers, Kind::Grid, {10, 104, 470, 290}, "", 0},
              {kBtnRowAdd, Kind::Button, {480, 104, 529, 134}, "", 0},
              {kBtnRowDelete, Kind::Button, {480, 138, 529, 168}, "", 0},
              {kBtnRowUp, Kind::Button, {480, 172, 529, 202}, "", 0},
              {kBtnRowDown, Kind::Button, {480, 206, 529, 236}, "", 0},
              {kBtnStyleOk, Kind::Button, {480, 240, 529, 258}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {480, 260, 529, 276}, "Отмена", 0},
              {kBtnMskHelp, Kind::Button, {480, 278, 529, 294}, "Справка", 0},
          }};
}

}  // namespace

std::int32_t& CDialogStyleMSK::NewStyleCounter() {
  static std::int32_t counter = 0;
  return counter;
}

CDialogStyleMSK::CDialogStyleMSK(bool isNew)
    : CSymdocDialog(StyleLayout(), "", kHelpStyleMsk), newStyle(isNew ? 1 : 0) {}

std::string CDialogStyleMSK::DatabasePath() const { return GetSymdocApp().dataFolder + TableText(kStrMaterialDbFile); }

void CDialogStyleMSK::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtStyleName, name);
  ui::mfc::DDX_Check(dx, kChkStyleToFile, addToFile);
}

bool CDialogStyleMSK::OnInitDialog() {
  InitCommon(0);
  AddPictureButton(kBtnRowAdd, kIconRowAdd, kStrAddRow);
  AddPictureButton(kBtnRowDelete, kIconRowDelete, kStrDeleteRow);
  AddPictureButton(kBtnRowUp, kIconRowUp, kStrRowUp);
  AddPictureButton(kBtnRowDown, kIconRowDown, kStrRowDown);
  if (ToolTip()) ToolTip()->AddTool(GetDlgItem(kBtnStyleGroups), TableText(kStrCreateChange));
  SetButtonIcon(kBtnStyleUndo, kIconUndo);
  grid_ = Subclass(kGrdStyleLayers, new CGridMaterial(this));
  auto* edit = Subclass(kEdtStyleMaterial, new CMaterialEditBox(this));
  if (!grid_) return true;
  grid_->Setup(CGridMaterial::Layout::kStyleDialog);
  grid_->materialEdit = edit;
  grid_->mirrorEnabled = &mirror_;
  if (edit) {
    edit->OnEnter = [this, edit](ui::TObject*) { savedText = edit->Text(); };
    edit->OnChange = [this, edit](ui::TObject*) {
      if (!mirror_) return;
      if (grid_->CurrentRow() >= 1) grid_->SetValue(grid_->CurrentRow(), grid_->CurrentCol(), edit->Text());
      GetDlgItem(kBtnStyleUndo)->SetEnabled(edit->Text() != savedText);
    };
    edit->onLeave = [this, edit](ui::TWinControl* next) {
      if (next == GetDlgItem(kBtnStyleUndo)) return;
      if (edit->Text() != savedText) grid_->CommitMaterialEdit(savedText);
      savedText.clear();
      GetDlgItem(kBtnStyleUndo)->SetEnabled(false);
    };
  }
  if (database.Open(DatabasePath(), CSMDB::kReading)) {
    grid_->tables.clear();
    database.Load(grid_->tables);
    readWhole_ = database.ReadWhole();
    database.Close();
  }
  FillGroups();
  if (newStyle) {
    name = "Стиль " + std::to_string(NewStyleCounter()++);
  } else {
    name = style.name;
    grid_->ShowLayers(style);
  }
  if (auto* w = Item<ui::TWinControl>(kEdtStyleName)) w->SetFocus();
  UpdateData(false);
  return true;
}

void CDialogStyleMSK::FillGroups() {
  auto* box = Item<ui::TComboBox>(kCmbStyleGroup);
  if (!box || !grid_) return;
  box->Items().Clear();
  for (const CMaterialTable& t : grid_->tables) box->Items().Add(t.name);
  grid_->currentGroup.clear();
  if (!grid_->tables.empty()) {
    box->SetItemIndex(0);
    grid_->currentGroup = grid_->tables.front().name;
  }
  box->OnChange = [this, box](ui::TObject*) {
    if (box->ItemIndex() >= 0) grid_->currentGroup = box->Items()[box->ItemIndex()];
  };
}

bool CDialogStyleMSK::OnCommand(int id) {
  if (!grid_) return false;
  switch (id) {
    case kBtnRowAdd: grid_->AddRow(); return true;
    case kBtnRowDelete:
      grid_->DeleteRow();
      if (auto* edit = Item<ui::TEdit>(kEdtStyleMaterial)) edit->SetText("");
      return true;
    case kBtnRowUp: grid_->MoveRowUp(); return true;
    case kBtnRowDown: grid_->MoveRowDown(); return true;
    case kBtnStyleUndo:
      if (auto* edit = Item<ui::TEdit>(kEdtStyleMaterial)) {
        mirror_ = false;
        edit->SetText(savedText);
        mirror_ = true;
      }
      if (grid_->CurrentRow() >= 1) grid_->SetValue(grid_->CurrentRow(), grid_->CurrentCol(), savedText);
      GetDlgItem(kBtnStyleUndo)->SetEnabled(false);
      return true;
    case kBtnStyleGroups: {
      const MaterialTableList copy = grid_->tables;
      if (CDialogCreateChange(1, &grid_->tables).DoModal() == ui::mfc::IDOK) {
        FillGroups();
      } else {
        grid_->tables = copy;
      }
      return true;
    }
    case kBtnStyleOk: Accept(); return true;
    case kBtnMskHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogStyleMSK::Accept() {
  // A database read only in part is not written back: its unread rest would be lost.
  if (readWhole_ && database.Open(DatabasePath(), CSMDB::kWriting)) {
    database.Save(grid_->tables);
    database.Close();
  } else if (!readWhole_) {
    ui::TheDriver().Trace("Symdoc: the material database was read in part and is not written");
  }
  if (!UpdateData(true)) return;
  if (name.empty()) {
    WarnBox(kStrNoStyleName);
    return;
  }
  style.name = name;
  style.layers = grid_->Layers();
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc

#include "zavizadu/forms/insert_mode_page.h"

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/base/lib_strings.h"

namespace zavizadu {

namespace {

using ui::mfc::Kind;

constexpr int kModeIcon = 8017;

ui::mfc::DialogTemplate InsertModeLayout() {
  return {CDlgChSldToCad::kTemplateId,
          "",
          230,
          32,
          {
              {CDlgChSldToCad::kIconControl, Kind::Static, ui::Rect(2, 6, 22, 26), "", 0},
              {CDlgChSldToCad::kModeCombo, Kind::ComboDropList, ui::Rect(36, 5, 226, 27), "", 0},
          }};
}

void ShiftControl(ui::TControl* control, int dx) {
  if (control) control->SetBounds(control->Left() + dx, control->Top(), control->Width(), control->Height());
}

}  // namespace

CDlgChSldToCad::CDlgChSldToCad() : CDlgBase2(InsertModeLayout()) { CurrentInsertModePage() = this; }

CDlgChSldToCad::~CDlgChSldToCad() {
  if (CurrentInsertModePage() == this) CurrentInsertModePage() = nullptr;
}

void CDlgChSldToCad::Place(CDlgBaseLib& owner, int iconShift, int comboShift) {
  EnableOwnTips(true);
  owner_ = &owner;
  owner.AddChildPage(*this, 0, 0, true);
  SetButtonIcon(kIconControl, kModeIcon);
  if (auto* combo = Item<ui::TComboBox>(kModeCombo)) {
    combo->Items().Clear();
    combo->Items().Add(appbase::LoadLibString(kStrInsertByPoint));
    combo->Items().Add(appbase::LoadLibString(kStrInsertByPointAndAngle));
    combo->SetItemIndex(kInsertByPoint);
  }
  EnableModeChoice(true);
  if (iconShift != 0) ShiftControl(GetDlgItem(kIconControl), iconShift);
  if (comboShift != 0) ShiftControl(GetDlgItem(kModeCombo), comboShift);
}

void CDlgChSldToCad::EnableModeChoice(bool enable) {
  const bool editing = owner_ && owner_->editedObject != 0;
  EnableItem(kModeCombo, enable && !editing);
}

int CDlgChSldToCad::SelectedMode() const {
  const auto* combo = Item<ui::TComboBox>(kModeCombo);
  const int index = combo ? combo->ItemIndex() : -1;
  return index == kInsertByPointAndAngle ? kInsertByPointAndAngle : kInsertByPoint;
}

}  // namespace zavizadu

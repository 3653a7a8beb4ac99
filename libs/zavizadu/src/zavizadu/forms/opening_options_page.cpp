#include "zavizadu/forms/opening_options_page.h"

#include "zavizadu/forms/bar_page.h"
#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/base/element_records.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;
using O = CDlgChAsSetArmAmbr;

ui::mfc::DialogTemplate OpeningOptionsLayout() {
  return {O::kTemplateId,
          "",
          320,
          44,
          {
              {O::kBinding, Kind::CheckBox, ui::Rect(6, 2, 314, 20), "Добавить перевязочную арматуру", 0},
              {O::kSide, Kind::CheckBox, ui::Rect(6, 22, 314, 40), "Добавить боковую арматуру", 0},
          }};
}

void OpeningOptionsRefresh() {
  if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
}

}  // namespace

CDlgChAsSetArmAmbr::CDlgChAsSetArmAmbr() : CDlgBase2(OpeningOptionsLayout()) {}

int CDlgChAsSetArmAmbr::Create(appbase::CDlgBase& parent, CAmbrasureParam* record, CDlgChSetArmBinder* binding,
                               CDlgChSetArmSide* side) {
  if (!record) return 0;
  record_ = record;
  side_ = side;
  binding_ = binding;
  if (!side || !binding) return 0;
  CreateChild(&parent, ui::TPoint{0, 0});
  SetOwnerDialog(&parent);
  parent.AddChildDialog(this);
  ShowWindow(ui::mfc::SW_SHOWNORMAL);
  CheckDlgButton(kBinding, record->nAddArmBinder != 0);
  CheckDlgButton(kSide, record->nAddArmSide != 0);
  record->nAddArmSideKept = record->nAddArmSide;
  side_->EnableBySettings(record->nAddArmBinder != 0, false);
  SetBindingBars(record->nAddArmBinder != 0, false);
  return kTemplateId;
}

void CDlgChAsSetArmAmbr::SetBindingBars(bool on, bool refresh) {
  if (!record_) return;
  record_->nAddArmBinder = on ? 1 : 0;
  if (binding_) binding_->EnableCombos(on);
  EnableItem(kSide, on);
  if (on) {
    CheckDlgButton(kSide, record_->nAddArmSideKept != 0);
    record_->nAddArmSide = record_->nAddArmSideKept;
  } else {
    record_->nAddArmSideKept = IsDlgButtonChecked(kSide) != 0 ? 1 : 0;
    CheckDlgButton(kSide, 0);
    record_->nAddArmSide = 0;
  }
  if (side_) side_->EnableBySettings(on, false);
  if (refresh) OpeningOptionsRefresh();
}

void CDlgChAsSetArmAmbr::OnSideClicked() {
  if (!record_) return;
  record_->nAddArmSide = record_->nAddArmSideKept = IsDlgButtonChecked(kSide) != 0 ? 1 : 0;
  if (side_) side_->EnableBySettings(record_->nAddArmBinder != 0, false);
  OpeningOptionsRefresh();
}

void CDlgChAsSetArmAmbr::EnableChecks(bool enable) {
  EnableItem(kBinding, enable);
  // Side bars stay out of reach while binding bars are off.
  EnableItem(kSide, enable && record_ && record_->nAddArmBinder != 0);
}

bool CDlgChAsSetArmAmbr::OnCommand(int id) {
  if (id == kBinding) {
    SetBindingBars(IsDlgButtonChecked(kBinding) != 0, true);
    return true;
  }
  if (id == kSide) {
    OnSideClicked();
    return true;
  }
  return CDlgBase2::OnCommand(id);
}

}  // namespace zavizadu

/*
 * Builds the child page of drawing-option check boxes and keeps a settings record in step with
 * them. Create binds the record by pointer, so it must stay alive while the page uses it; from
 * then on OnCommand writes the clicks into it and, for some boxes, has the current preview page
 * redraw. The page registers itself as the current options page when constructed, and closing with
 * OK saves the settings.
 */
#include "zavizadu/forms/setup_extra_page.h"

#include "appbase/binding/lib_strings.h"
#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/base/cfg_zavizadu.h"

namespace zavizadu {

namespace {

using ui::mfc::Kind;
using D = CDlgChSetupExtra;

ui::mfc::DialogTemplate SetupExtraLayout() {
  return {D::kTemplateId,
          "",
          320,
          100,
          {
              {D::kCreateSpc, Kind::CheckBox, ui::Rect(6, 2, 314, 20), "Создать объект спецификации", 0},
              {D::kShowDim, Kind::CheckBox, ui::Rect(6, 21, 314, 39), "Отображать размеры", 0},
              {D::kShowForm, Kind::CheckBox, ui::Rect(6, 40, 314, 58), "Отображать опалубку", 0},
              {D::kThickBars, Kind::CheckBox, ui::Rect(6, 59, 314, 77), "Стержень отрисовывать толстой линией", 0},
              {D::kShowLight, Kind::CheckBox, ui::Rect(6, 78, 314, 96), "Упрощенная отрисовка", 0},
          }};
}

}  // namespace

CDlgChSetupExtra::CDlgChSetupExtra() : CDlgBase(SetupExtraLayout()) {
  rememberedCreateSpc_ = EnsureCfg().LoadSetup().nCreateSpc;
  CurrentOptionsPage() = this;
}

CDlgChSetupExtra::~CDlgChSetupExtra() {
  // Another page may have registered since; its registration must survive the end of this one.
  if (CurrentOptionsPage() == this) CurrentOptionsPage() = nullptr;
}

bool CDlgChSetupExtra::Create(appbase::CDlgBase& parent, DlgSetupParam* record) {
  if (!record) return false;
  CreateChild(&parent, ui::TPoint{0, 0});
  SetOwnerDialog(&parent);
  parent.AddChildDialog(this);
  ShowWindow(ui::mfc::SW_SHOWNORMAL);
  record_ = record;
  CheckDlgButton(kCreateSpc, record->nCreateSpc != 0);
  CheckDlgButton(kShowDim, record->nShowDim != 0);
  CheckDlgButton(kShowForm, record->nShowForm != 0);
  CheckDlgButton(kThickBars, record->nLineStyle != 0);
  CheckDlgButton(kShowLight, record->nShowLight != 0);
  rememberedCreateSpc_ = record->nCreateSpc;
  return true;
}

void CDlgChSetupExtra::EnableFlags(bool on, bool formToo) {
  for (const int id : {kCreateSpc, kShowDim, kThickBars}) EnableItem(id, on);
  // These two need both arguments: (true, false) enables the other three boxes and leaves these
  // disabled. Check marks and the record are not touched.
  for (const int id : {kShowLight, kShowForm}) EnableItem(id, on && formToo);
}

void CDlgChSetupExtra::EnableCreateSpc(bool on) {
  EnableItem(kCreateSpc, on);
  // With 1 remembered, switching off clears the check mark and switching on again restores it; the
  // box itself could not tell, having been cleared.
  CheckDlgButton(kCreateSpc, on ? rememberedCreateSpc_ != 0 : 0);
}

void CDlgChSetupExtra::EnableFormAndLight() {
  EnableItem(kShowForm, true);
  EnableItem(kShowLight, true);
}

void CDlgChSetupExtra::ForceShowForm() {
  CheckDlgButton(kShowForm, 1);
  EnableItem(kShowForm, false);
  CheckDlgButton(kShowLight, 0);
  EnableItem(kShowLight, false);
  // The record is written along with the boxes, so code reading it agrees with what the two locked
  // boxes show.
  if (record_) {
    record_->nShowForm = 1;
    record_->nShowLight = 0;
  }
}

void CDlgChSetupExtra::SetItemText(int control, int stringId) {
  SetDlgItemText(control, appbase::LoadLibString(stringId));
}

bool CDlgChSetupExtra::OnCommand(int id) {
  // Until Create has bound a record, the page's own ids count as handled but nothing is stored.
  if (!record_) return id == kCreateSpc || id == kShowDim || id == kShowForm || id == kThickBars || id == kShowLight;
  const int state = IsDlgButtonChecked(id) != 0 ? 1 : 0;
  switch (id) {
    case kCreateSpc:
      record_->nCreateSpc = rememberedCreateSpc_ = state;
      return true;
    case kShowDim:
      record_->nShowDim = state;
      return true;
    case kShowForm:
      record_->nShowForm = state;
      break;
    case kThickBars:
      record_->nLineStyle = state;
      break;
    case kShowLight:
      record_->nShowLight = state;
      break;
    default:
      return CDlgBase::OnCommand(id);
  }
  // The specification and dimension cases have returned by now. The record is already updated, so
  // the redraw can read the new state.
  if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
  return true;
}

bool CDlgChSetupExtra::CanClose(bool ok) {
  // Saving comes before the base class is asked, so it happens whatever answer the base gives.
  if (ok) EnsureCfg().SaveSetup(true);
  return CDlgBase::CanClose(ok);
}

}  // namespace zavizadu

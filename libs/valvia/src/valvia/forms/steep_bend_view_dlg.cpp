#include "valvia/forms/steep_bend_view_dlg.h"

#include "valvia/element/element.h"
#include "valvia/fittings/fitting_ids.h"

namespace valvia {

TSteepBendViewDlg::TSteepBendViewDlg(ui::TComponent* owner, CElement* bend, const char* name,
                                     const std::string& caption)
    : TFittingDlg(owner, bend, name, caption, help::kOtvod), viewed_(bend) {}

void TSteepBendViewDlg::AddBaseFlagsAndHatch(float hatchAngle, float hatchStep) {
  pGroupBoxBase = AddGroup("pGroupBoxBase", "Привязка ", {310, 162, 150, 56});
  pRadioButtonBase1 = AddRadio(pGroupBoxBase, "pRadioButtonBase1", "Точка 1", 0);
  pRadioButtonBase2 = AddRadio(pGroupBoxBase, "pRadioButtonBase2", "Точка 2", 1);
  pDirCheck = AddCheck("pDirCheck", "Изменить направление", 0);
  pOs = AddCheck("pOs", "Ось рисовать", 1);
  pSpecObj = AddCheck("pSpecObj", "Создать объект спецификации", 2);
  AddHatch(hatchAngle, hatchStep);
}

void TSteepBendViewDlg::BindViewControls() {
  viewRadio->OnClick = ui::Bind(this, &TSteepBendViewDlg::ViewRadioClick);
  leftRadio->OnClick = ui::Bind(this, &TSteepBendViewDlg::LeftRadioClick);
  BindCutBox(pCutCheck);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
  BindAxisBox(pOs);
  BindSpcBox(pSpecObj);
  BindSideDirectionBox(pDirCheck);
}

void TSteepBendViewDlg::ShowViewControls() {
  CElement& b = *viewed_;
  const int view = b.GetView();
  const bool main = view == 0 || view == 1;
  pCutCheck->SetEnabled(main);
  pOs->SetChecked(b.GetAxis());
  pSpecObj->SetChecked(b.GetSpc());
  pDirCheck->SetChecked(b.GetTrend() || view == 6);
  pCutCheck->SetChecked(view == 1);
  (main ? viewRadio : leftRadio)->SetChecked(true);
  (b.GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  EnableHatch(pCutCheck->Checked());
}

void TSteepBendViewDlg::ViewRadioClick(ui::TObject*) {
  if (updating) return;
  viewed_->SetView(pCutCheck->Checked() ? 1 : 0);
  EnableHatch(pCutCheck->Checked());
  pCutCheck->SetEnabled(true);
  UpdatePreview();
}

void TSteepBendViewDlg::LeftRadioClick(ui::TObject*) {
  if (updating) return;
  viewed_->SetView(pDirCheck->Checked() ? 6 : 4);
  EnableHatch(false);
  pCutCheck->SetEnabled(false);
  UpdatePreview();
}

}  // namespace valvia

#include "ziru/forms/shells/obech_dlg.h"

#include "platform/help.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr std::uint32_t kShellHelpContext = 99;

}  // namespace

TObechDlg::TObechDlg(ui::TComponent* owner, Obech& element) : TTypedSizeDlg(owner, element), element_(element) {
  PlaceForm("TObechDlg", "Обечайка", 620, 300, false);
  auto& p = element_.p;
  {
    const auto quiet = updating.Hold();
    diamValidEdit = PlaceSizeEdit("diamLabel", "Диаметр D, мм", "diamValidEdit", 64, diamLabel);
    heightValidEdit = PlaceSizeEdit("heightLabel", "Высота h, мм", "heightValidEdit", 92, heightLabel);
    thicknValidEdit = PlaceSizeEdit("thicknLabel", "Толщина стенки s, мм", "thicknValidEdit", 120, thicknLabel);
  }
  PlaceViewControls();
  {
    const auto quiet = updating.Hold();
    Button1 = ui::NewButton(this, this, "Button1", "Развертка", {8, 160, 100, 25}, ui::mrYes);
    outerDiamRadio->SetChecked(p.outerDiam != 0);
    internalDiamRadio->SetChecked(p.outerDiam == 0);
    diamValidEdit->SetValue(p.D);
    heightValidEdit->SetValue(p.h);
    thicknValidEdit->SetValue(p.s);
    SetWallLimits(diamValidEdit, thicknValidEdit, p.outerDiam != 0, p.D, p.s);
    heightValidEdit->SetMinValue(0.0001);
    heightValidEdit->SetMaxValue(kNoLimit);
    diamValidEdit->SetMaxValue(kNoLimit);
    thicknValidEdit->SetMinValue(0.0001);
  }
  ShowViewChecks();
  ShowHeadState(p.HatchAngle, p.HatchStep);
  BindViewControls();
  outerDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    auto& q = element_.p;
    q.outerDiam = 1;
    SetWallLimits(diamValidEdit, thicknValidEdit, true, q.D, q.s);
    UpdatePreview();
    if (diamValidEdit->GetValue() < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  };
  internalDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.p.outerDiam = 0;
    SetWallLimits(diamValidEdit, thicknValidEdit, false, 0, 0);
    UpdatePreview();
  };
  diamValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && diamValidEdit->IsValid(false)) element_.p.D = static_cast<float>(diamValidEdit->GetValue());
  };
  heightValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && heightValidEdit->IsValid(false)) element_.p.h = static_cast<float>(heightValidEdit->GetValue());
  };
  thicknValidEdit->OnChange = [this](ui::TObject*) {
    if (!updating && thicknValidEdit->IsValid(false)) element_.p.s = static_cast<float>(thicknValidEdit->GetValue());
  };
  anglEdit->OnChange = [this](ui::TObject*) {
    if (!updating && anglEdit->IsValid(false)) element_.p.HatchAngle = static_cast<float>(anglEdit->GetValue());
  };
  stepEdit->OnChange = [this](ui::TObject*) {
    if (!updating && stepEdit->IsValid(false)) element_.p.HatchStep = static_cast<float>(stepEdit->GetValue());
  };
  diamValidEdit->OnExit = [this](ui::TObject*) {
    if (CancelFocused() || !element_.p.outerDiam) return;
    thicknValidEdit->SetMaxValue(element_.p.D / 2.0);
    if (thicknValidEdit->GetValue() > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  };
  thicknValidEdit->OnExit = [this](ui::TObject*) {
    if (CancelFocused() || !element_.p.outerDiam) return;
    diamValidEdit->SetMinValue(2.0 * element_.p.s);
    if (diamValidEdit->GetValue() < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  };
  pButtonHelp->OnClick = [](ui::TObject*) { platform::ShowHelp(ui::Application().HelpFile(), 1, kShellHelpContext); };
  EnableHatch();
  TranslateControls(this);
}

}  // namespace ziru

#include "ziru/forms/shells/obech_con_dlg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "platform/help.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr double kConeDlgDeg = std::numbers::pi / 180.0;
constexpr std::uint32_t kConeHelpContext = 11;

}  // namespace

bool TTiltEdit::IsValid(bool report) {
  if (!valvia::TValidEdit::IsValid(report)) return false;
  if (std::fabs(std::cos(GetValue() * kConeDlgDeg)) >= 1e-9) return true;
  if (report) {
    MessageById(ids::kValidEditRange, kIconWarning);
    SetFocus();
  }
  return false;
}

TObech_conDlg::TObech_conDlg(ui::TComponent* owner, Obech_con& element)
    : TTypedSizeDlg(owner, element), element_(element) {
  PlaceForm("TObech_conDlg", "Обечайки конические", 620, 330, false);
  auto& p = element_.p;
  {
    const auto quiet = updating.Hold();
    diamDValidEdit = PlaceSizeEdit("diamDLabel", "Диаметр D, мм", "diamDValidEdit", 64, diamDLabel);
    diam_dValidEdit = PlaceSizeEdit("diam_dLabel", "Диаметр d, мм", "diam_dValidEdit", 92, diam_dLabel);
    heightValidEdit = PlaceSizeEdit("heightLabel", "Высота h, мм", "heightValidEdit", 120, heightLabel);
    thicknValidEdit = PlaceSizeEdit("thicknLabel", "Толщина стенки s, мм", "thicknValidEdit", 148, thicknLabel);
    ERadioButton = ui::NewControl<ui::TRadioButton>(this, this, "ERadioButton", "Эксцентриситет e, мм", {8, 180, 150, 17});
    EValidEdit = ui::NewControl<valvia::TValidEdit>(this, this, "EValidEdit", {160, 178, 68, 21});
    AngleRadioButton = ui::NewControl<ui::TRadioButton>(this, this, "AngleRadioButton", "Наклон оси a, гр", {8, 208, 150, 17});
    AngleValidEdit = ui::NewControl<TTiltEdit>(this, this, "AngleValidEdit", {160, 206, 68, 21});
  }
  PlaceViewControls();
  {
    const auto quiet = updating.Hold();
    pYesButton = ui::NewButton(this, this, "pYesButton", "Развертка", {8, 240, 100, 25}, ui::mrYes);
    pYesButton->SetVisible(false);

    outerDiamRadio->SetChecked(p.outerDiam != 0);
    internalDiamRadio->SetChecked(p.outerDiam == 0);
    ERadioButton->SetChecked(!p.byAngle);
    AngleRadioButton->SetChecked(p.byAngle != 0);
    EValidEdit->SetEnabled(!p.byAngle);
    AngleValidEdit->SetEnabled(p.byAngle != 0);
    if (p.byAngle) {
      axisCheck->SetEnabled(false);
      element_.SetAxis(true);
    }
    EValidEdit->SetValue(p.e);
    AngleValidEdit->SetValue(p.a);
    AngleValidEdit->SetMinValue(-360);
    AngleValidEdit->SetMaxValue(360);
    diamDValidEdit->SetValue(p.D);
    diam_dValidEdit->SetValue(p.d);
    heightValidEdit->SetValue(p.h);
    thicknValidEdit->SetValue(p.s);
    SetRanges();
    heightValidEdit->SetMinValue(0.0001);
    heightValidEdit->SetMaxValue(kNoLimit);
    EValidEdit->SetMinValue(-kNoLimit);
    EValidEdit->SetMaxValue(kNoLimit);
    diamDValidEdit->SetMaxValue(kNoLimit);
    diam_dValidEdit->SetMaxValue(kNoLimit);
    thicknValidEdit->SetMinValue(0.0001);
  }
  ShowViewChecks();
  ShowHeadState(p.HatchAngle, p.HatchStep);
  BindViewControls();
  // The record is packed: its fields are written by value, never bound by reference.
  using Setter = void (*)(ConicalShellParams&, float);
  auto store = [this](valvia::TValidEdit* edit, Setter set) {
    edit->OnChange = [this, edit, set](ui::TObject*) {
      if (!updating && edit->IsValid(false)) set(element_.p, static_cast<float>(edit->GetValue()));
    };
  };
  store(diamDValidEdit, [](ConicalShellParams& q, float v) { q.D = v; });
  store(diam_dValidEdit, [](ConicalShellParams& q, float v) { q.d = v; });
  store(heightValidEdit, [](ConicalShellParams& q, float v) { q.h = v; });
  store(thicknValidEdit, [](ConicalShellParams& q, float v) { q.s = v; });
  store(anglEdit, [](ConicalShellParams& q, float v) { q.HatchAngle = v; });
  store(stepEdit, [](ConicalShellParams& q, float v) { q.HatchStep = v; });
  EValidEdit->OnChange = [this](ui::TObject*) {
    if (updating || !EValidEdit->Enabled() || !EValidEdit->IsValid(false)) return;
    element_.p.e = static_cast<float>(EValidEdit->GetValue());
    element_.p.a = static_cast<float>(element_.TiltOfOffset());
    const auto quiet = updating.Hold();
    AngleValidEdit->SetValue(element_.p.a);
  };
  AngleValidEdit->OnChange = [this](ui::TObject*) {
    if (updating || !AngleValidEdit->Enabled() || !AngleValidEdit->IsValid(false)) return;
    element_.p.a = static_cast<float>(AngleValidEdit->GetValue());
    element_.p.e = static_cast<float>(element_.p.h * std::tan(element_.p.a * kConeDlgDeg));
    const auto quiet = updating.Hold();
    EValidEdit->SetValue(element_.p.e);
  };
  heightValidEdit->OnExit = [this](ui::TObject*) {
    if (CancelFocused()) return;
    auto& q = element_.p;
    const auto quiet = updating.Hold();
    if (AngleValidEdit->Enabled()) {
      q.e = static_cast<float>(q.h * std::tan(q.a * kConeDlgDeg));
      EValidEdit->SetValue(q.e);
    } else {
      q.a = static_cast<float>(element_.TiltOfOffset());
      AngleValidEdit->SetValue(q.a);
    }
  };
  auto recheck = [this](valvia::TValidEdit* edit, std::vector<valvia::TValidEdit*> order) {
    edit->OnExit = [this, order](ui::TObject*) {
      if (CancelFocused() || !element_.p.outerDiam) return;
      SetRanges();
      FocusFirstOutOfRange(order);
    };
  };
  recheck(diamDValidEdit, {diam_dValidEdit, thicknValidEdit});
  recheck(diam_dValidEdit, {diamDValidEdit, thicknValidEdit});
  recheck(thicknValidEdit, {diamDValidEdit, diam_dValidEdit});
  recheck(EValidEdit, {diamDValidEdit, diam_dValidEdit, thicknValidEdit});
  recheck(AngleValidEdit, {diamDValidEdit, diam_dValidEdit, thicknValidEdit});
  outerDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.p.outerDiam = 1;
    UpdatePreview();
    SetRanges();
    FocusFirstOutOfRange({diamDValidEdit, diam_dValidEdit, thicknValidEdit});
  };
  internalDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.p.outerDiam = 0;
    SetRanges();
    UpdatePreview();
  };
  ERadioButton->OnClick = [this](ui::TObject*) {
    if (!updating) TiltMode(false);
  };
  AngleRadioButton->OnClick = [this](ui::TObject*) {
    if (!updating) TiltMode(true);
  };
  pButtonHelp->OnClick = [](ui::TObject*) { platform::ShowHelp(ui::Application().HelpFile(), 1, kConeHelpContext); };
  EnableHatch();
  TranslateControls(this);
}

void TObech_conDlg::TiltMode(bool byAngle) {
  EValidEdit->SetEnabled(!byAngle);
  AngleValidEdit->SetEnabled(byAngle);
  element_.p.byAngle = byAngle ? 1 : 0;
  if (byAngle) {
    // The tilt by angle always shows its axis.
    axisCheck->SetEnabled(false);
    {
      const auto quiet = updating.Hold();
      axisCheck->SetChecked(true);
    }
    element_.SetAxis(true);
  } else {
    axisCheck->SetEnabled(true);
  }
  UpdatePreview();
}

void TObech_conDlg::SetRanges() {
  auto& p = element_.p;
  if (p.outerDiam) {
    const double sl = std::sin(element_.LeftDirection() * kConeDlgDeg), sr = std::sin(element_.RightDirection() * kConeDlgDeg);
    const double walls = p.s / sl + p.s / sr;
    diamDValidEdit->SetMinValue(walls);
    diam_dValidEdit->SetMinValue(walls);
    thicknValidEdit->SetMaxValue(std::min(double(p.D), double(p.d)) / (1 / sl + 1 / sr));
  } else {
    thicknValidEdit->SetMaxValue(kNoLimit);
    diamDValidEdit->SetMinValue(0.0001);
    diam_dValidEdit->SetMinValue(0.0001);
  }
}

bool TObech_conDlg::FocusFirstOutOfRange(const std::vector<valvia::TValidEdit*>& edits) {
  for (valvia::TValidEdit* edit : edits) {
    if (!edit->IsValid(false)) {
      edit->SetFocus();
      return true;
    }
  }
  return false;
}

}  // namespace ziru

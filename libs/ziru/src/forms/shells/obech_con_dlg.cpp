/*
 * Edits a conical shell, given by two diameters, height, wall and a tilt entered as an offset or
 * as an angle. The constructor does all the setting up: it loads the element, sets the ranges, and
 * only then binds the handlers. Valid input goes straight into the element. Offset and angle
 * describe the same tilt, so the enabled one drives and the other is recalculated. With outer
 * diameters the wall limits depend on the cone's slopes, so leaving a field recalculates the
 * ranges and focuses the first field that no longer fits.
 */
#include "forms/shells/obech_con_dlg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "platform/help.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

// Serves as an open end for the ranges, and with a minus as the lower end of the offset.
constexpr double kConeNoLimit = 5000000;
constexpr double kConeDlgDeg = std::numbers::pi / 180.0;
constexpr std::uint32_t kConeHelpContext = 11;

template <class Edit = valvia::TValidEdit>
Edit* ConeEdit(TBaseDlg* form, const char* name, ui::TPlace place) {
  auto* edit = ui::NewControl<Edit>(form, form, name, place);
  edit->SetIncrement(0.1);
  return edit;
}

}  // namespace

// Besides the range, refuses angles whose tangent has no usable value, because the offset is
// height times tangent. 90 lies within -360 to 360 but its cosine is about 6e-17, so it fails;
// 89.9 has 0.0017 and passes. The base check comes first, so the value is read only after it has
// passed.
bool TTiltEdit::IsValid(bool report) {
  if (!valvia::TValidEdit::IsValid(report)) return false;
  if (std::fabs(std::cos(GetValue() * kConeDlgDeg)) >= 1e-9) return true;
  if (report) {
    MessageById(ids::kValidEditRange, kIconWarning);
    SetFocus();
  }
  return false;
}

TObech_conDlg::TObech_conDlg(ui::TComponent* owner, Obech_con& element) : TBaseDlg(owner, &element), element_(element) {
  SetName("TObech_conDlg");
  SetCaption("Обечайки конические");
  SetClientWidth(620);
  SetClientHeight(330);
  PlaceBaseControls();
  // This dialog fills no results grid, so the base's one is hidden.
  pStringGridParam->SetVisible(false);
  auto& p = element_.p;
  {
    // Lasts until the values are loaded and the ranges set. The handlers are bound after this
    // block.
    const auto quiet = updating.Hold();
    diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, 8, 220, 48});
    outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный", {8, 20, 100, 17});
    internalDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний", {110, 20, 100, 17});
    diamDLabel = ui::NewControl<ui::TLabel>(this, this, "diamDLabel", "Диаметр D, мм", {8, 68, 140, 13});
    diamDValidEdit = ConeEdit(this, "diamDValidEdit", {160, 64, 68, 21});
    diam_dLabel = ui::NewControl<ui::TLabel>(this, this, "diam_dLabel", "Диаметр d, мм", {8, 96, 140, 13});
    diam_dValidEdit = ConeEdit(this, "diam_dValidEdit", {160, 92, 68, 21});
    heightLabel = ui::NewControl<ui::TLabel>(this, this, "heightLabel", "Высота h, мм", {8, 124, 140, 13});
    heightValidEdit = ConeEdit(this, "heightValidEdit", {160, 120, 68, 21});
    thicknLabel = ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 152, 140, 13});
    thicknValidEdit = ConeEdit(this, "thicknValidEdit", {160, 148, 68, 21});
    ERadioButton = ui::NewControl<ui::TRadioButton>(this, this, "ERadioButton", "Эксцентриситет e, мм", {8, 180, 150, 17});
    EValidEdit = ConeEdit(this, "EValidEdit", {160, 178, 68, 21});
    AngleRadioButton = ui::NewControl<ui::TRadioButton>(this, this, "AngleRadioButton", "Наклон оси a, гр", {8, 208, 150, 17});
    AngleValidEdit = ConeEdit<TTiltEdit>(this, "AngleValidEdit", {160, 206, 68, 21});
    secCheck = ui::NewControl<ui::TCheckBox>(this, this, "secCheck", "Разрез", {240, 8, 100, 17});
    sizeCheck = ui::NewControl<ui::TCheckBox>(this, this, "sizeCheck", "Размеры", {240, 30, 100, 17});
    auto* binding = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {240, 56, 210, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point1Radio", "Точка 1", {8, 20, 90, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point2Radio", "Точка 2", {104, 20, 90, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {240, 112, 210, 17});
    attrGroup = ui::NewControl<ui::TGroupBox>(this, this, "attrGroup", "Параметры штриховки", {240, 136, 210, 80});
    anglLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "anglLabel", "Угол, гр", {8, 24, 60, 13});
    anglEdit = ui::NewControl<valvia::TValidEdit>(this, attrGroup, "anglEdit", {80, 20, 80, 21});
    anglEdit->SetMinValue(-360);
    anglEdit->SetMaxValue(360);
    stepLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
    stepEdit = ui::NewControl<valvia::TValidEdit>(this, attrGroup, "stepEdit", {80, 48, 80, 21});
    stepEdit->SetMinValue(0.01);
    stepEdit->SetMaxValue(100);
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {240, 224, 210, 17});
    pYesButton = ui::NewButton(this, this, "pYesButton", "Развертка", {8, 240, 100, 25}, ui::mrYes);
    pYesButton->SetVisible(false);

    const int view = element_.GetView();
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14);
    sizeCheck->SetEnabled(view == 1 || view == 14);
    outerDiamRadio->SetChecked(p.outerDiam != 0);
    internalDiamRadio->SetChecked(p.outerDiam == 0);
    ERadioButton->SetChecked(!p.byAngle);
    AngleRadioButton->SetChecked(p.byAngle != 0);
    EValidEdit->SetEnabled(!p.byAngle);
    AngleValidEdit->SetEnabled(p.byAngle != 0);
    // A tilt by angle forces the axis on. This has to come before the axis check is loaded below,
    // which takes its tick from the element.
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
    // Needs the element's sizes and tilt, not the edits, and sets only the limits that depend on
    // the wall. The fixed limits follow.
    SetRanges();
    heightValidEdit->SetMinValue(0.0001);
    heightValidEdit->SetMaxValue(kConeNoLimit);
    EValidEdit->SetMinValue(-kConeNoLimit);
    EValidEdit->SetMaxValue(kConeNoLimit);
    diamDValidEdit->SetMaxValue(kConeNoLimit);
    diam_dValidEdit->SetMaxValue(kConeNoLimit);
    thicknValidEdit->SetMinValue(0.0001);
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    anglEdit->SetValue(p.HatchAngle);
    stepEdit->SetValue(p.HatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  // The record is packed: its fields are written by value, never bound by reference.
  using Setter = void (*)(ConicalShellParams&, float);
  // Takes a setter for one field and stores only valid values, so the exit handlers calculate from
  // the last valid size.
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
  // Only the enabled one of the two tilt edits may drive. The hold stops the new angle from
  // running its own handler and calculating the offset back again.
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
    // The offset is the height times the tangent of the tilt: a height of 100 at 45 degrees gives
    // 100.
    element_.p.e = static_cast<float>(element_.p.h * std::tan(element_.p.a * kConeDlgDeg));
    const auto quiet = updating.Hold();
    EValidEdit->SetValue(element_.p.e);
  };
  // A new height keeps the tilt value the user entered and recalculates the other one. At 45
  // degrees, going from 100 to 200 moves the offset from 100 to 200; in offset mode the offset
  // stays and the angle changes.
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
  // The list names the fields to test in order of focus and is copied into the handler, which
  // outlives this constructor. Inner diameters need no check, as their limits do not depend on the
  // wall.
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
    // SetRanges branches on outerDiam, so the flag must be stored before it, and the test of the
    // three edits must come after it.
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
  secCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
    sizeCheck->SetEnabled(secCheck->Checked());
    EnableHatch();
    UpdatePreview();
  };
  sizeCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetView(sizeCheck->Checked() ? 14 : 1);
    EnableHatch();
    UpdatePreview();
  };
  axisCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.SetAxis(axisCheck->Checked());
    UpdatePreview();
  };
  spcCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetSpc(spcCheck->Checked());
  };
  point1Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(0);
  };
  point2Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(1);
  };
  pButtonHelp->OnClick = [](ui::TObject*) { platform::ShowHelp(ui::Application().HelpFile(), 1, kConeHelpContext); };
  EnableHatch();
  TranslateControls(this);
}

// Enabling one edit and disabling the other also decides which of them drives the tilt, since the
// change and height handlers look at Enabled.
void TObech_conDlg::TiltMode(bool byAngle) {
  EValidEdit->SetEnabled(!byAngle);
  AngleValidEdit->SetEnabled(byAngle);
  element_.p.byAngle = byAngle ? 1 : 0;
  if (byAngle) {
    // The tilt by angle always shows its axis.
    axisCheck->SetEnabled(false);
    {
      // Keeps the tick from running the axis handler, which would redraw the preview once more.
      // The element is set directly below.
      const auto quiet = updating.Hold();
      axisCheck->SetChecked(true);
    }
    element_.SetAxis(true);
  } else {
    axisCheck->SetEnabled(true);
  }
  UpdatePreview();
}

// A wall of thickness s on a side sloping at angle t takes s / sin(t) across the diameter. With s
// = 10 two upright sides need 20, and two sides at 30 degrees need 40, so neither diameter may be
// less.
void TObech_conDlg::SetRanges() {
  auto& p = element_.p;
  if (p.outerDiam) {
    const double sl = std::sin(element_.LeftDirection() * kConeDlgDeg), sr = std::sin(element_.RightDirection() * kConeDlgDeg);
    const double walls = p.s / sl + p.s / sr;
    diamDValidEdit->SetMinValue(walls);
    diam_dValidEdit->SetMinValue(walls);
    // The same rule solved for the wall at the smaller end: diameters 400 and 200 with both sides
    // at 30 degrees allow 200 / (2 + 2) = 50. The casts make copies, since std::min takes
    // references and the packed fields must not be bound.
    thicknValidEdit->SetMaxValue(std::min(double(p.D), double(p.d)) / (1 / sl + 1 / sr));
  } else {
    thicknValidEdit->SetMaxValue(kConeNoLimit);
    diamDValidEdit->SetMinValue(0.0001);
    diam_dValidEdit->SetMinValue(0.0001);
  }
}

// Checks silently and stops at the first misfit, so the order of the list decides where the user
// is sent. Call SetRanges first, or the edits are judged by old limits.
bool TObech_conDlg::FocusFirstOutOfRange(const std::vector<valvia::TValidEdit*>& edits) {
  for (valvia::TValidEdit* edit : edits) {
    if (!edit->IsValid(false)) {
      edit->SetFocus();
      return true;
    }
  }
  return false;
}

// Follows the element's view, so SetView has to be called before it.
void TObech_conDlg::EnableHatch() {
  const bool on = element_.GetView() == 1 || element_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

}  // namespace ziru

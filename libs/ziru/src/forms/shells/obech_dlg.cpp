/*
 * Builds the form for a cylindrical shell and writes the user's choices straight into the element
 * it was given, so there is no separate collecting step on OK. The constructor creates the
 * controls, loads them from the element and only then attaches the handlers. The handlers for
 * view, axis and diameter kind also ask for a new preview, while the number fields just store
 * values that pass validation. When D is an outer diameter, the limits of the diameter and wall
 * fields depend on each other and are recalculated on a change of kind and on leaving either
 * field. Hatch fields follow the current view through EnableHatch.
 */
#include "forms/shells/obech_dlg.h"

#include "platform/help.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

// Upper bound for height and diameter, and for the wall when D is an inner diameter and so puts no
// limit on thickness.
constexpr double kShellNoLimit = 5000000;
constexpr std::uint32_t kShellHelpContext = 99;

// Makes a number field that steps by 0.1. Limits are left to the caller because they differ by
// field and, for diameter and wall, change while the form is open.
valvia::TValidEdit* ShellEdit(TBaseDlg* form, ui::TWinControl* parent, const char* name, ui::TPlace place) {
  auto* edit = ui::NewControl<valvia::TValidEdit>(form, parent, name, place);
  edit->SetIncrement(0.1);
  return edit;
}

}  // namespace

TObechDlg::TObechDlg(ui::TComponent* owner, Obech& element) : TBaseDlg(owner, &element), element_(element) {
  SetName("TObechDlg");
  SetCaption("Обечайка");
  SetClientWidth(620);
  SetClientHeight(300);
  PlaceBaseControls();
  // Sizes are typed in here, not looked up in a table, so the parameter grid is hidden.
  pStringGridParam->SetVisible(false);
  // A reference, not a copy: the values read below are the element's own.
  auto& p = element_.p;
  {
    // The hold lasts to the end of this block. The handlers attached below test the same flag, so
    // changes made by code under a hold are not taken for user input.
    const auto quiet = updating.Hold();
    diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Диаметр", {8, 8, 220, 48});
    outerDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "outerDiamRadio", "Наружный", {8, 20, 100, 17});
    internalDiamRadio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "internalDiamRadio", "Внутренний", {110, 20, 100, 17});
    diamLabel = ui::NewControl<ui::TLabel>(this, this, "diamLabel", "Диаметр D, мм", {8, 68, 140, 13});
    diamValidEdit = ShellEdit(this, this, "diamValidEdit", {160, 64, 68, 21});
    heightLabel = ui::NewControl<ui::TLabel>(this, this, "heightLabel", "Высота h, мм", {8, 96, 140, 13});
    heightValidEdit = ShellEdit(this, this, "heightValidEdit", {160, 92, 68, 21});
    thicknLabel = ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 124, 140, 13});
    thicknValidEdit = ShellEdit(this, this, "thicknValidEdit", {160, 120, 68, 21});
    secCheck = ui::NewControl<ui::TCheckBox>(this, this, "secCheck", "Разрез", {240, 8, 100, 17});
    sizeCheck = ui::NewControl<ui::TCheckBox>(this, this, "sizeCheck", "Размеры", {240, 30, 100, 17});
    bindingGroup = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {240, 56, 210, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point1Radio", "Точка 1", {8, 20, 90, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, bindingGroup, "point2Radio", "Точка 2", {104, 20, 90, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {240, 112, 210, 17});
    attrGroup = ui::NewControl<ui::TGroupBox>(this, this, "attrGroup", "Параметры штриховки", {240, 136, 210, 80});
    anglLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "anglLabel", "Угол, гр", {8, 24, 60, 13});
    anglEdit = ShellEdit(this, attrGroup, "anglEdit", {80, 20, 80, 21});
    anglEdit->SetMinValue(-360);
    anglEdit->SetMaxValue(360);
    stepLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
    stepEdit = ShellEdit(this, attrGroup, "stepEdit", {80, 48, 80, 21});
    stepEdit->SetMinValue(0.01);
    stepEdit->SetMaxValue(100);
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {240, 224, 210, 17});
    // Closes the form with mrYes, which lets the caller tell a request for the development from a
    // plain OK.
    Button1 = ui::NewButton(this, this, "Button1", "Развертка", {8, 160, 100, 25}, ui::mrYes);

    const int view = element_.GetView();
    // Views 1 and 14 are both sections, 14 being the one with sizes, so one view number sets two
    // check boxes. View 14 ticks both, view 1 only the first, and view 0 neither and disables the
    // second.
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14);
    sizeCheck->SetEnabled(view == 1 || view == 14);
    outerDiamRadio->SetChecked(p.outerDiam != 0);
    internalDiamRadio->SetChecked(p.outerDiam == 0);
    diamValidEdit->SetValue(p.D);
    heightValidEdit->SetValue(p.h);
    thicknValidEdit->SetValue(p.s);
    // An outer diameter must hold two walls, so s may be at most D/2 and D at least 2s. With D =
    // 100 and s = 5 the wall is limited to 50 and the diameter starts at 10. An inner diameter has
    // no such tie, and just a small positive minimum applies.
    thicknValidEdit->SetMaxValue(p.outerDiam ? p.D / 2.0 : kShellNoLimit);
    diamValidEdit->SetMinValue(p.outerDiam ? 2.0 * p.s : 0.0001);
    heightValidEdit->SetMinValue(0.0001);
    heightValidEdit->SetMaxValue(kShellNoLimit);
    diamValidEdit->SetMaxValue(kShellNoLimit);
    thicknValidEdit->SetMinValue(0.0001);
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    anglEdit->SetValue(p.HatchAngle);
    stepEdit->SetValue(p.HatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  secCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // Clearing the section leaves the sizes box ticked but disabled, so ticking the section again
    // goes back to 14, not 1. The view must be set before EnableHatch, which reads it from the
    // element.
    element_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
    sizeCheck->SetEnabled(secCheck->Checked());
    EnableHatch();
    UpdatePreview();
  };
  sizeCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // This box is enabled only while a section is shown, so unticking it falls back to view 1 and
    // never to 0.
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
  outerDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    auto& q = element_.p;
    q.outerDiam = 1;
    // The limits left from the inner diameter are too wide now. With D = 100 and s = 60 the wall
    // maximum becomes 50 and the diameter minimum 120; since 100 is below 120, focus moves to the
    // diameter for correction.
    thicknValidEdit->SetMaxValue(q.D / 2.0);
    diamValidEdit->SetMinValue(2.0 * q.s);
    UpdatePreview();
    if (diamValidEdit->GetValue() < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  };
  internalDiamRadio->OnClick = [this](ui::TObject*) {
    if (updating) return;
    element_.p.outerDiam = 0;
    thicknValidEdit->SetMaxValue(kShellNoLimit);
    diamValidEdit->SetMinValue(0.0001);
    UpdatePreview();
  };
  diamValidEdit->OnChange = [this](ui::TObject*) {
    // Text that fails validation, such as a half-typed number, is not stored; the element keeps
    // its last valid diameter. The other number fields work the same way.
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
    // Moving to the Cancel button must not pull focus back into a field, so the check is skipped
    // then. It is also skipped for an inner diameter, where the limits are independent.
    if (CancelFocused() || !element_.p.outerDiam) return;
    // Uses the stored D, not the field's text. For D = 40 the wall limit is 20, so a wall of 25
    // receives focus.
    thicknValidEdit->SetMaxValue(element_.p.D / 2.0);
    if (thicknValidEdit->GetValue() > thicknValidEdit->MaxValue()) thicknValidEdit->SetFocus();
  };
  thicknValidEdit->OnExit = [this](ui::TObject*) {
    if (CancelFocused() || !element_.p.outerDiam) return;
    // The reverse of the diameter check: a new wall of 30 raises the smallest outer diameter to
    // 60.
    diamValidEdit->SetMinValue(2.0 * element_.p.s);
    if (diamValidEdit->GetValue() < diamValidEdit->MinValue()) diamValidEdit->SetFocus();
  };
  pButtonHelp->OnClick = [](ui::TObject*) { platform::ShowHelp(ui::Application().HelpFile(), 1, kShellHelpContext); };
  EnableHatch();
  TranslateControls(this);
}

// Takes the state from the element's view, not from the check boxes, so call it after SetView. The
// list type is spelled out because the pointers are of different control classes and need a common
// base.
void TObechDlg::EnableHatch() {
  const bool on = element_.GetView() == 1 || element_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

}  // namespace ziru

/*
 * Runs the form for flat unflanged heads, where diameter and thickness are picked from lists that
 * the element supplies. A change of execution or diameter is stored in the element, which then
 * looks up its nearest table entry, and the lists and the parameter grid are refilled from the
 * result. A change of thickness needs a lookup by thickness and a new grid only. The element is
 * thus the single source of what the form shows, and the updating flag keeps refills from being
 * handled as user choices. Hatch angle and step are the exception to immediate storing: they are
 * read when OK is pressed.
 */
#include "heads/bottom12623_dlg.h"

#include <cmath>

#include "base/lib_strings.h"
#include "base/number_text.h"
#include "base/resource_ids.h"
#include "heads/bottom12622_dlg.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kFlatHeadHelpTopic = 95;
// Tolerance for comparing list text, read as double, with values the element keeps as float, and
// for telling a set pipe diameter from zero.
constexpr double kFlatHeadSame = 0.0001;

}  // namespace

// The handlers are attached before the lists are filled, so both the filling and the later setting
// of check boxes run under a hold. The element's tables have to be open by now, since the lists
// come from it.
Tbottom12623Dlg::Tbottom12623Dlg(ui::TComponent* owner, Bottom12623& element)
    : TBaseDlg(owner, &element), element_(element) {
  SetName("Tbottom12623Dlg");
  SetCaption("Днища плоские неотбортованные ГОСТ 12623-78");
  SetClientWidth(620);
  SetClientHeight(340);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    diamGroup = ui::NewControl<ui::TGroupBox>(this, this, "diamGroup", "Днища", {8, 8, 220, 72});
    Ispol1Radio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "Ispol1Radio", "Под давление и налив", {8, 20, 200, 17});
    Ispol2Radio = ui::NewControl<ui::TRadioButton>(this, diamGroup, "Ispol2Radio", "Под налив", {8, 44, 200, 17});
    DiamLabel = ui::NewControl<ui::TLabel>(this, this, "DiamLabel", "Диаметр D, мм", {8, 92, 140, 13});
    diamCombo = ui::NewControl<ui::TComboBox>(this, this, "diamCombo", {148, 88, 80, 21});
    thicknLabel = ui::NewControl<ui::TLabel>(this, this, "thicknLabel", "Толщина стенки s, мм", {8, 120, 140, 13});
    thicknCombo = ui::NewControl<ui::TComboBox>(this, this, "thicknCombo", {148, 116, 80, 21});
    // A pure drop-down list accepts no typed text, so the change handlers read back only listed
    // values.
    for (auto* combo : {diamCombo, thicknCombo}) combo->SetStyle(ui::csDropDownList);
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
    anglEdit->SetIncrement(0.1);
    stepLabel = ui::NewControl<ui::TLabel>(this, attrGroup, "stepLabel", "Шаг, мм", {8, 52, 60, 13});
    stepEdit = ui::NewControl<valvia::TValidEdit>(this, attrGroup, "stepEdit", {80, 48, 80, 21});
    stepEdit->SetMinValue(0.01);
    stepEdit->SetMaxValue(100);
    stepEdit->SetIncrement(0.1);
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {240, 224, 210, 17});

    const int view = element_.GetView();
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14);
    // The sizes box makes sense only on a section, so view 0 disables it.
    sizeCheck->SetEnabled(view == 1 || view == 14);
    (element_.p.isp == 1 ? Ispol1Radio : Ispol2Radio)->SetChecked(true);
  }
  Ispol1Radio->OnClick = [this](ui::TObject*) { IspolClick(1); };
  Ispol2Radio->OnClick = [this](ui::TObject*) { IspolClick(2); };
  diamCombo->OnChange = ui::Bind(this, &Tbottom12623Dlg::diamComboChange);
  thicknCombo->OnChange = ui::Bind(this, &Tbottom12623Dlg::thicknComboChange);
  secCheck->OnClick = ui::Bind(this, &Tbottom12623Dlg::secCheckClick);
  sizeCheck->OnClick = ui::Bind(this, &Tbottom12623Dlg::sizeCheckClick);
  axisCheck->OnClick = ui::Bind(this, &Tbottom12623Dlg::axisCheckClick);
  spcCheck->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetSpc(spcCheck->Checked());
  };
  point1Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(0);
  };
  point2Radio->OnClick = [this](ui::TObject*) {
    if (!updating) element_.SetBase(1);
  };
  // The hatch fields have no change handlers; this click is where their values reach the element.
  pButtonOk->OnClick = ui::Bind(this, &Tbottom12623Dlg::pButtonOkClick);
  pButtonHelp->OnClick = [](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(kFlatHeadHelpTopic));
  };
  FillLists();
  FillGrid();
  {
    // The handlers are live by this point. Without the hold, ticking these boxes could write back
    // to the element and redraw the preview.
    const auto quiet = updating.Hold();
    axisCheck->SetChecked(element_.GetAxis());
    spcCheck->SetChecked(element_.GetSpc());
    anglEdit->SetValue(element_.p.HatchAngle);
    stepEdit->SetValue(element_.p.HatchStep);
    (element_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  EnableHatch();
  TranslateControls(this);
}

// Selects the items that match the element's current D and s. The hold stops the change handlers
// from starting another lookup and refill from inside this one.
void Tbottom12623Dlg::FillLists() {
  const auto quiet = updating.Hold();
  FillCombo(diamCombo, element_.Diameters(), element_.p.D);
  FillCombo(thicknCombo, element_.Thicknesses(), element_.p.s);
}

// Hatching belongs to the section views 1 and 14. The state is read from the element, so SetView
// has to come first.
void Tbottom12623Dlg::EnableHatch() {
  const bool on = element_.GetView() == 1 || element_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

// Shows the looked-up data the user cannot edit: the pipe the head fits and the head's mass.
// Titles and values are matched by position, so each title needs its value pushed along with it.
void Tbottom12623Dlg::FillGrid() {
  const auto& p = element_.p;
  std::vector<std::string> titles, values;
  // A nonzero Dv means the pipe is described by its inner diameter alone. Otherwise two rows give
  // the outer diameter and the wall: Dv = 0, Dn = 219 and s1 = 6 show 219 and "6*".
  if (std::fabs(p.Dv) > kFlatHeadSame) {
    titles.push_back(LoadLibStr(ids::kPipeInnerDiameter));
    values.push_back(DoubleToStr(p.Dv));
  } else {
    titles.push_back(LoadLibStr(ids::kPipeOuterDiameter));
    values.push_back(DoubleToStr(p.Dn));
    titles.push_back(LoadLibStr(ids::kPipeWall));
    values.push_back(platform::Sprintf("%g*", double(p.s1)));
  }
  titles.push_back(LoadLibStr(ids::kHeadMass));
  values.push_back(DoubleToStr(p.m));
  SetParamGrid(titles, values);
  FitParamGrid(0);
}

void Tbottom12623Dlg::IspolClick(int isp) {
  if (updating) return;
  // The order matters: the execution is stored before the lookup, and the lists and grid are
  // refilled after it because the lookup may change the other parameters.
  element_.p.isp = isp;
  element_.LookupNearest();
  FillLists();
  FillGrid();
  UpdatePreview();
}

void Tbottom12623Dlg::diamComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(diamCombo);
  // Picking the current diameter again does no lookup. A size such as 114.3 has no exact float
  // form, but the rounding error is far below 0.0001, so it still counts as equal.
  if (std::fabs(value - element_.p.D) < kFlatHeadSame) return;
  element_.p.D = static_cast<float>(value);
  // The old thickness may not exist for the new diameter, hence the nearest match and a refill of
  // both lists.
  element_.LookupNearest();
  FillLists();
  FillGrid();
}

void Tbottom12623Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(thicknCombo);
  if (std::fabs(value - element_.p.s) < kFlatHeadSame) return;
  element_.p.s = static_cast<float>(value);
  // The diameter stays as chosen, so the lists remain valid and only the grid needs new values.
  element_.LookupByThickness();
  FillGrid();
}

void Tbottom12623Dlg::secCheckClick(ui::TObject*) {
  if (updating) return;
  // The sizes box keeps its tick while disabled. From view 14, clearing the section gives 0 and
  // ticking it again gives 14.
  element_.SetView(!secCheck->Checked() ? 0 : sizeCheck->Checked() ? 14 : 1);
  sizeCheck->SetEnabled(secCheck->Checked());
  EnableHatch();
  UpdatePreview();
}

void Tbottom12623Dlg::sizeCheckClick(ui::TObject*) {
  if (updating) return;
  // Reached only with a section on, so the choice is between its two forms and view 0 is not
  // considered.
  element_.SetView(sizeCheck->Checked() ? 14 : 1);
  EnableHatch();
}

void Tbottom12623Dlg::axisCheckClick(ui::TObject*) {
  if (updating) return;
  element_.SetAxis(axisCheck->Checked());
  UpdatePreview();
}

void Tbottom12623Dlg::pButtonOkClick(ui::TObject*) {
  // Each field is checked on its own: an angle of 400 fails the 360 limit and leaves the old
  // angle, while a valid step is still stored.
  if (anglEdit->IsValid(false)) element_.p.HatchAngle = static_cast<float>(anglEdit->GetValue());
  if (stepEdit->IsValid(false)) element_.p.HatchStep = static_cast<float>(stepEdit->GetValue());
}

}  // namespace ziru

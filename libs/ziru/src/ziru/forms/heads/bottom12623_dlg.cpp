#include "ziru/forms/heads/bottom12623_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/base/resource_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kFlatHeadHelpTopic = 95;
constexpr double kFlatHeadSame = 0.0001;

}  // namespace

Tbottom12623Dlg::Tbottom12623Dlg(ui::TComponent* owner, Bottom12623& element)
    : THeadDlg(owner, element, element.p.HatchAngle, element.p.HatchStep), element_(element) {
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
    for (auto* combo : {diamCombo, thicknCombo}) combo->SetStyle(ui::csDropDownList);
    (element_.p.isp == 1 ? Ispol1Radio : Ispol2Radio)->SetChecked(true);
  }
  PlaceViewControls();
  ShowViewChecks();
  Ispol1Radio->OnClick = [this](ui::TObject*) { IspolClick(1); };
  Ispol2Radio->OnClick = [this](ui::TObject*) { IspolClick(2); };
  diamCombo->OnChange = ui::Bind(this, &Tbottom12623Dlg::diamComboChange);
  thicknCombo->OnChange = ui::Bind(this, &Tbottom12623Dlg::thicknComboChange);
  BindViewControls();
  pButtonHelp->OnClick = [](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(kFlatHeadHelpTopic));
  };
  FillLists();
  FillGrid();
  ShowHeadState();
  EnableHatch();
  TranslateControls(this);
}

void Tbottom12623Dlg::FillLists() {
  const auto quiet = updating.Hold();
  FillCombo(diamCombo, element_.Diameters(), element_.p.D);
  FillCombo(thicknCombo, element_.Thicknesses(), element_.p.s);
}

void Tbottom12623Dlg::FillGrid() {
  const auto& p = element_.p;
  std::vector<std::string> titles, values;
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
  element_.p.isp = isp;
  element_.LookupNearest();
  FillLists();
  FillGrid();
  UpdatePreview();
}

void Tbottom12623Dlg::diamComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(diamCombo);
  if (std::fabs(value - element_.p.D) < kFlatHeadSame) return;
  element_.p.D = static_cast<float>(value);
  element_.LookupNearest();
  FillLists();
  FillGrid();
}

void Tbottom12623Dlg::thicknComboChange(ui::TObject*) {
  if (updating) return;
  const double value = ComboNumber(thicknCombo);
  if (std::fabs(value - element_.p.s) < kFlatHeadSame) return;
  element_.p.s = static_cast<float>(value);
  element_.LookupByThickness();
  FillGrid();
}

}  // namespace ziru

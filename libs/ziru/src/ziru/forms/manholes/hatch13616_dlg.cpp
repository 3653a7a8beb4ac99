/*
 * Edits a Hatch13616 through a form in which handlers write the choice into hatch_, read the table
 * row again where the sizes depend on it, then refresh lists, grid or preview. Construction has
 * two stages: Build creates the controls and Init loads the manhole's state into them, so that the
 * derived form can move controls in between. Code that sets controls holds the updating guard, and
 * the change handlers return at once while it is held.
 */
#include "ziru/forms/manholes/hatch13616_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/flanges/flng_vess.h"
#include "ziru/manholes/manhole_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

// The constants follow the manholes served, not the class names: THatch13616Dlg opens 40, while
// THatch13533Dlg, which passes withPressure as true, opens 50.
constexpr std::uint32_t kHatch13533HelpContext = 40;
constexpr std::uint32_t kHatch13616HelpContext = 50;
constexpr int kManholeMassTitle = 4809;
constexpr double kManholeChangeTolerance = 0.001;

// The parser's result is not checked, so v starts at 0 and keeps that value unless the parser
// writes another.
double ManholeNumber(const std::string& text) {
  double v = 0;
  platform::ParseLeadingDouble(text, v);
  return v;
}

// With nothing selected the index is -1, which must not reach Items(), so an empty string is
// returned.
std::string ChosenText(const ui::TComboBox* combo) {
  const int index = combo->ItemIndex();
  return index >= 0 ? combo->Items()[index] : std::string();
}

// Rebuilds the list and selects the matching text. Without a match the first item is selected, and
// an empty list gets -1. The fallback concerns the combo alone: nothing is written to the manhole.
void FillCombo(ui::TComboBox* combo, const std::vector<std::string>& items, const std::string& selected) {
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(selected);
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

}  // namespace

// Delegates to the building constructor and then runs Init itself; the derived form uses the
// building constructor directly and calls Init later.
THatch13616Dlg::THatch13616Dlg(ui::TComponent* owner, Hatch13616& manhole) : THatch13616Dlg(owner, manhole, false) {
  Init();
}

THatch13616Dlg::THatch13616Dlg(ui::TComponent* owner, Hatch13616& manhole, bool withPressure)
    : TBaseDlg(owner, &manhole), hatch_(manhole), withPressure_(withPressure) {
  SetName("THatch13616Dlg");
  SetCaption("Люки аппаратов, работающих без давления");
  Build();
}

THatch13616Dlg::~THatch13616Dlg() = default;

void THatch13616Dlg::Build() {
  SetClientWidth(347 + 160);
  SetClientHeight(285);
  PlaceBaseControls();
  const auto quiet = updating.Hold();
  paramGroup = ui::NewControl<ui::TGroupBox>(this, this, "paramGroup", "", {8, 4, 175, 80});
  tipLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "tipLabel", "СТП", {8, 15, 70, 13});
  tipCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "tipCombo", {82, 11, 85, 21});
  execLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "execLabel", "Dу, мм", {8, 37, 70, 13});
  diamCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "diamCombo", {82, 33, 85, 21});
  gummingCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "gummingCheck", "Гуммирование", {8, 58, 150, 17});
  pyCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "pyCombo", {82, 56, 57, 21});
  // The list lies at height 56, on top of the gumming check at 58, so it stays hidden until the
  // derived form moves the check down. Its OnChange is bound there as well.
  pyCombo->SetVisible(false);
  for (auto* combo : {tipCombo, diamCombo, pyCombo}) combo->SetStyle(ui::csDropDownList);
  viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "Вид", {8, 90, 175, 43});
  viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 18, 85, 17});
  topRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "topRadio", "Вид сверху", {95, 18, 78, 17});
  // The first letter is a Latin C, as the form has always had it.
  spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {8, 140, 175, 17});
  axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {8, 160, 175, 17});
  pointGroup = ui::NewControl<ui::TGroupBox>(this, this, "pointGroup", "Привязка", {190, 4, 150, 44});
  point1Radio = ui::NewControl<ui::TRadioButton>(this, pointGroup, "point1Radio", "Точка 1", {8, 18, 65, 17});
  point2Radio = ui::NewControl<ui::TRadioButton>(this, pointGroup, "point2Radio", "Точка 2", {76, 18, 65, 17});
  tipCombo->OnChange = ui::Bind(this, &THatch13616Dlg::tipComboChange);
  diamCombo->OnChange = ui::Bind(this, &THatch13616Dlg::diamComboChange);
  gummingCheck->OnClick = ui::Bind(this, &THatch13616Dlg::gummingCheckClick);
  viewRadio->OnClick = ui::Bind(this, &THatch13616Dlg::viewRadioClick);
  topRadio->OnClick = ui::Bind(this, &THatch13616Dlg::topRadioClick);
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  pButtonHelp->OnClick = ui::Bind(this, &THatch13616Dlg::pButtonHelpClick);
}

void THatch13616Dlg::Init() {
  {
    const auto quiet = updating.Hold();
    FillStandardCombo();
    // The row is looked up before the pressure and diameter lists are filled, because they select
    // their items by r.Py and r.Dy.
    hatch_.LookupRowByNumber(withPressure_);
    if (withPressure_) FillPyCombo();
    FillDyCombo();
    // Selected again from GostText now that the lookup has run; FillStandardCombo made its choice
    // before it.
    const int tip = tipCombo->Items().IndexOf(hatch_.GostText());
    tipCombo->SetItemIndex(tip >= 0 ? tip : (tipCombo->Items().Count() > 0 ? 0 : -1));
    // View 2 is the top view, which offers point 1 only. In other views the zero-based base point
    // picks the button: 1 checks point 2, any other value checks point 1.
    if (hatch_.GetView() == 2) {
      topRadio->SetChecked(true);
      point1Radio->SetChecked(true);
      point2Radio->SetEnabled(false);
    } else {
      viewRadio->SetChecked(true);
      point2Radio->SetEnabled(true);
      (hatch_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
    }
    axisCheck->SetChecked(hatch_.GetAxis());
    spcCheck->SetChecked(hatch_.GetSpc());
    // Must come before the check is set from r.gummed, since it sets that field to 0 for the
    // standards that do not allow gumming.
    UpdateGummingCheck();
    gummingCheck->SetChecked(hatch_.r.gummed != 0);
  }
  FillHatchGrid();
  UpdatePreview();
  TranslateControls(this);
}

void THatch13616Dlg::FillStandardCombo() { FillCombo(tipCombo, hatch_.StandardList(), hatch_.GostText()); }

void THatch13616Dlg::FillDyCombo() {
  const auto quiet = updating.Hold();
  FillCombo(diamCombo, hatch_.DyList(), platform::Format("%g", hatch_.r.Dy));
}

void THatch13616Dlg::FillPyCombo() {
  const auto quiet = updating.Hold();
  // The text must equal a list item exactly. %g keeps six significant digits, so a float holding
  // 0.6 gives "0.6" and not 0.60000002.
  FillCombo(pyCombo, hatch_.PyList(), platform::Format("%g", hatch_.r.Py));
}

// For 13617 and 13618 both the record and the check are cleared, so they cannot disagree. For the
// others only the enabled state changes.
void THatch13616Dlg::UpdateGummingCheck() {
  const bool allowed = hatch_.r.Gost != kGost13617 && hatch_.r.Gost != kGost13618;
  gummingCheck->SetEnabled(allowed);
  if (allowed) return;
  hatch_.r.gummed = 0;
  const auto quiet = updating.Hold();
  gummingCheck->SetChecked(false);
}

void THatch13616Dlg::FillHatchGrid() {
  const HatchRecord& r = hatch_.r;
  // Titles and values are parallel lists, so each push to one needs its partner at the same
  // position in the other. 13533 gives four rows, the others five, with the width third.
  std::vector<int> titles{ids::kSupportGridDesignation, ids::kManholeGridHeight};
  // The 13533 height is shown as stored, the others less 18: a record of 218 shows 200.
  std::vector<std::string> values{hatch_.Designation(), DoubleToStr(hatch_.Is13533() ? r.height : r.height - 18.0)};
  if (!hatch_.Is13533()) {
    titles.push_back(ids::kManholeGridWidth);
    values.push_back(DoubleToStr(r.width));
  }
  titles.insert(titles.end(), {ids::kManholeGridDiameter, kManholeMassTitle});
  // The diameter comes from the neck flange's row, not from the manhole's own record.
  values.push_back(DoubleToStr(hatch_.NeckFlange()->Row13620().D1));
  values.push_back(DoubleToStr(r.mass));
  SetParamGrid(titles, values);
}

void THatch13616Dlg::tipComboChange(ui::TObject*) {
  if (updating) return;
  const std::string text = ChosenText(tipCombo);
  if (text == hatch_.GostText()) return;
  hatch_.SetGostText(text);
  const bool plain = text == "13.533";
  // The flag follows the chosen text rather than withPressure_: false for 13.533, true for any
  // other standard, which then gets its pressure list refilled too.
  hatch_.LookupRowByText(!plain);
  if (!plain) FillPyCombo();
  FillDyCombo();
  FillHatchGrid();
  UpdateGummingCheck();
  UpdatePreview();
}

void THatch13616Dlg::diamComboChange(ui::TObject*) {
  if (updating) return;
  const double dy = ManholeNumber(ChosenText(diamCombo));
  // Dy is assigned as a float, so the parsed double is compared within 0.001 and choosing the same
  // diameter again causes no lookup.
  if (std::fabs(dy - hatch_.r.Dy) <= kManholeChangeTolerance) return;
  hatch_.r.Dy = static_cast<float>(dy);
  hatch_.LookupRowByNumber(withPressure_);
  if (withPressure_) FillPyCombo();
  FillDyCombo();
  FillHatchGrid();
}

void THatch13616Dlg::pyComboChange(ui::TObject*) {
  if (updating) return;
  const double py = ManholeNumber(ChosenText(pyCombo));
  if (std::fabs(py - hatch_.r.Py) <= kManholeChangeTolerance) return;
  hatch_.r.Py = static_cast<float>(py);
  // The derived form alone binds this handler, so the lookup always takes the pressure into
  // account.
  hatch_.LookupRowByNumber(true);
  FillPyCombo();
  FillHatchGrid();
}

void THatch13616Dlg::gummingCheckClick(ui::TObject*) {
  if (updating) return;
  UpdateGummingCheck();
  hatch_.r.gummed = gummingCheck->Checked() && gummingCheck->Enabled() ? 1 : 0;
  // The row is read again, so the lining's additions are made once on fresh values.
  hatch_.LookupRowByNumber(withPressure_);
  FillHatchGrid();
  UpdatePreview();
}

void THatch13616Dlg::viewRadioClick(ui::TObject*) {
  if (updating) return;
  {
    // The guard keeps the radio changes below from being handled as user clicks.
    const auto quiet = updating.Hold();
    point2Radio->SetEnabled(true);
    (hatch_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  hatch_.SetView(0);
  UpdatePreview();
}

void THatch13616Dlg::topRadioClick(ui::TObject*) {
  if (updating) return;
  {
    const auto quiet = updating.Hold();
    // Only the buttons move to point 1 here; viewRadioClick asks hatch_ for the base point when it
    // sets them again.
    point1Radio->SetChecked(true);
    point2Radio->SetEnabled(false);
  }
  hatch_.SetView(2);
  UpdatePreview();
}

void THatch13616Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), 1, withPressure_ ? kHatch13616HelpContext : kHatch13533HelpContext);
}

THatch13533Dlg::THatch13533Dlg(ui::TComponent* owner, Hatch13616& manhole) : THatch13616Dlg(owner, manhole, true) {
  SetName("THatch13533Dlg");
  SetCaption("Люки сосудов и аппаратов ");
  {
    const auto quiet = updating.Hold();
    // The group grows to fit the pressure row, and the controls below it all move down by 16: the
    // view group from 90 to 106, the checks from 140 to 156 and from 160 to 176.
    paramGroup->SetBounds(8, 4, 175, 98);
    pyLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "pyLabel", "Py, МПа", {8, 59, 70, 13});
    gummingCheck->SetBounds(8, 78, 150, 17);
    pyCombo->SetVisible(true);
    pyCombo->SetBounds(82, 56, 57, 21);
    viewGroup->SetBounds(8, 98 + 8, 175, 43);
    spcCheck->SetBounds(8, 156, 175, 17);
    axisCheck->SetBounds(8, 176, 175, 17);
  }
  // C++ accepts the handler named through the base class here because pyComboChange is public; a
  // protected one would be refused.
  pyCombo->OnChange = ui::Bind(static_cast<THatch13616Dlg*>(this), &THatch13616Dlg::pyComboChange);
  // Runs last so that TranslateControls also meets pyLabel and the lists fill in their final
  // places.
  Init();
}

}  // namespace ziru

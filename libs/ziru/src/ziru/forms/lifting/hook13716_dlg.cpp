/*
 * Builds the dialog that edits a lifting device in place. A handler writes its control's choice
 * into the device, has the table row looked up again where the choice affects it, and then
 * refreshes lists, enabled states and grid from the device. The device is thus the state all
 * methods share. While code sets controls, a hold on `updating` makes the change handlers return
 * at once, so the device is not overwritten from half-filled controls. Changes of type, execution,
 * plate or view end in Changed, which also renews the preview; load, radius and material refresh
 * the lists and the grid.
 */
#include "ziru/forms/lifting/hook13716_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/hatch_edits.h"
#include "ziru/lifting/lifting_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr std::uint32_t kLiftingHelpContext = 30;
constexpr int kLiftingHelpTopic = 20;
constexpr int kLiftMassTitle = 4809;

// `v` is set first so that the result is defined even if the parser stores nothing, as may happen
// with the empty text of a list without a selection.
double Number(const std::string& text) {
  double v = 0;
  platform::ParseLeadingDouble(text, v);
  return v;
}

}  // namespace

THook13716Dlg::THook13716Dlg(ui::TComponent* owner, Pivot13716& device) : TBaseDlg(owner, &device), device_(device) {
  SetName("THook13716Dlg");
  SetClientWidth(357 + 280);
  SetClientHeight(361);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    auto* params = ui::NewControl<ui::TGroupBox>(this, this, "paramGroup", "", {8, 4, 300, 200});
    ui::NewControl<ui::TLabel>(this, params, "tipLabel", "Тип", {8, 16, 120, 13});
    tipCombo = ui::NewControl<ui::TComboBox>(this, params, "tipCombo", {133, 12, 150, 21});
    execLabel = ui::NewControl<ui::TLabel>(this, params, "execLabel", "Исполнение", {8, 44, 120, 13});
    execCombo = ui::NewControl<ui::TComboBox>(this, params, "execCombo", {133, 40, 150, 21});
    ui::NewControl<ui::TLabel>(this, params, "massLabel", "Грузоподъемность, т", {8, 72, 120, 13});
    massCombo = ui::NewControl<ui::TComboBox>(this, params, "massCombo", {133, 68, 150, 21});
    radLabel = ui::NewControl<ui::TLabel>(this, params, "radLabel", "Радиус, мм", {8, 100, 120, 13});
    radCombo = ui::NewControl<ui::TComboBox>(this, params, "radCombo", {133, 96, 150, 21});
    deltaLabel = ui::NewControl<ui::TLabel>(this, params, "deltaLabel", "Диапазон", {8, 128, 120, 13});
    radEdit = ui::NewControl<ui::TEdit>(this, params, "radEdit", {133, 124, 150, 21});
    // Disabled for good: it shows the device's range text, which FillLists renews, and takes no
    // input.
    radEdit->SetEnabled(false);
    ui::NewControl<ui::TLabel>(this, params, "Label2", "Материал", {8, 156, 120, 13});
    matCombo = ui::NewControl<ui::TComboBox>(this, params, "matCombo", {133, 152, 150, 21});
    // With this style a text can only come from the items, which is why Chosen may read the choice
    // by index.
    for (auto* combo : {tipCombo, execCombo, massCombo, radCombo, matCombo}) combo->SetStyle(ui::csDropDownList);
    // The numbers are matched as text: the constructor finds the device's type by looking for its
    // decimal form among these items.
    for (const char* item : {"1", "2", "3", "4"}) tipCombo->Items().Add(item);
    auto* views = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "Вид", {316, 4, 200, 110});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, views, "viewRadio", "Главный вид", {8, 18, 110, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, views, "leftRadio", "Вид слева", {8, 40, 110, 17});
    topRadio = ui::NewControl<ui::TRadioButton>(this, views, "topRadio", "Вид сверху", {8, 62, 110, 17});
    secViewCheck = ui::NewControl<ui::TCheckBox>(this, views, "secViewCheck", "Разрез", {120, 18, 70, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {316, 120, 210, 17});
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {316, 142, 200, 17});
    plateCheck = ui::NewControl<ui::TCheckBox>(this, this, "plateCheck", "Без пластины", {316, 164, 200, 17});
    auto* points = ui::NewControl<ui::TGroupBox>(this, this, "pointGroup", "Привязка", {316, 186, 200, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, points, "point1Radio", "Точка 1", {8, 20, 80, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, points, "point2Radio", "Точка 2", {100, 20, 80, 17});
    const HatchEdits hatch = NewHatchEdits(this, this, {8, 210, 300, 80});
    attrGroup = hatch.group;
    anglLabel = hatch.anglLabel;
    anglEdit = hatch.anglEdit;
    stepLabel = hatch.stepLabel;
    stepEdit = hatch.stepEdit;
  }
  // The handlers are bound only now, after the lists were made and the types added, so that work
  // cannot call them.
  tipCombo->OnChange = ui::Bind(this, &THook13716Dlg::tipComboChange);
  execCombo->OnChange = ui::Bind(this, &THook13716Dlg::execComboChange);
  massCombo->OnChange = ui::Bind(this, &THook13716Dlg::massComboChange);
  radCombo->OnChange = ui::Bind(this, &THook13716Dlg::radComboChange);
  matCombo->OnChange = ui::Bind(this, &THook13716Dlg::matComboChange);
  plateCheck->OnClick = ui::Bind(this, &THook13716Dlg::plateCheckClick);
  viewRadio->OnClick = ui::Bind(this, &THook13716Dlg::viewRadioClick);
  leftRadio->OnClick = ui::Bind(this, &THook13716Dlg::leftRadioClick);
  topRadio->OnClick = ui::Bind(this, &THook13716Dlg::topRadioClick);
  secViewCheck->OnClick = ui::Bind(this, &THook13716Dlg::secViewCheckClick);
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  anglEdit->OnChange = ui::Bind(this, &THook13716Dlg::anglEditChange);
  stepEdit->OnChange = ui::Bind(this, &THook13716Dlg::stepEditChange);
  pButtonHelp->OnClick = ui::Bind(this, &THook13716Dlg::pButtonHelpClick);
  {
    // From here on setting a control can reach the handlers bound above, so the device's values
    // are shown under a hold.
    const auto quiet = updating.Hold();
    const auto& p = device_.p;
    tipCombo->SetItemIndex(tipCombo->Items().IndexOf(platform::FormatInt(p.Tipe)));
    FillLists();
    // View 1 is the main view in section, so 0 and 1 both select the main radio and differ by the
    // section check. View 4 is the left view and 2 the top view; a trunnion has no top view, so a
    // stored 2 shows the main radio for it.
    const int view = device_.GetView();
    secViewCheck->SetChecked(view == 1);
    (view == 4 ? leftRadio : view == 2 && !device_.IsTrunnion() ? topRadio : viewRadio)->SetChecked(true);
    axisCheck->SetChecked(device_.GetAxis());
    spcCheck->SetChecked(device_.GetSpc());
    anglEdit->SetValue(p.hatchAngle);
    stepEdit->SetValue(p.hatchStep);
    topRadio->SetEnabled(!device_.IsTrunnion());
    plateCheck->SetEnabled(p.Tipe == kWeldedHook || p.Tipe == kLug);
    plateCheck->SetChecked(p.noPlate != 0);
  }
  // These calls take their decisions from the device, not from the controls, and
  // UpdatePointControls may also reset its base point, so they come before the first preview.
  SetCaptionOfType();
  UpdateRadiusControls();
  UpdatePointControls();
  UpdateHatchControls();
  UpdateViewControls();
  FillGridValues();
  // Until this point the type and plate handlers return at once even when no hold is active.
  ready_ = true;
  UpdatePreview();
  TranslateControls(this);
}

THook13716Dlg::~THook13716Dlg() = default;

// Without a selection the index is -1; the test keeps it from being used as a subscript and gives
// an empty text instead.
std::string THook13716Dlg::Chosen(const ui::TComboBox* combo) {
  const int index = combo->ItemIndex();
  return index >= 0 ? combo->Items()[index] : std::string();
}

// The selection goes by exact text. With items "1" and "2" and the selected text "3", IndexOf
// gives -1 and the first item is shown; an empty list gets -1, no selection. The device is not
// changed here, so list and device agree only if the device holds a listed value.
void THook13716Dlg::Fill(ui::TComboBox* combo, const std::vector<std::string>& items, const std::string& selected) {
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(selected);
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

// Numbers are matched through their "%g" text, which hides float rounding: a load of 3.2 held as a
// float is 3.2000000477 when widened, yet prints as "3.2". The device's lists must spell their
// numbers the same way to be found. The constructor calls this under its own hold, so holds must
// nest.
void THook13716Dlg::FillLists() {
  const auto quiet = updating.Hold();
  const auto& p = device_.p;
  Fill(matCombo, device_.MaterialList(), device_.Material());
  Fill(execCombo, device_.ExecutionList(), platform::FormatInt(p.isp));
  Fill(massCombo, device_.LoadList(), platform::Format("%g", p.Gr));
  Fill(radCombo, device_.RadiusList(), platform::Format("%g", p.Rad));
  radEdit->SetText(device_.RangeText());
}

void THook13716Dlg::SetCaptionOfType() {
  static constexpr const char* kCaptions[] = {"Крюк сварной... ГОСТ 13716-73", "Крюк штампованный... ГОСТ 13716-73",
                                              "Ушко... ГОСТ 13716-73", "Цапфа... ГОСТ 13716-73"};
  const int type = device_.p.Tipe;
  // The array starts at type 1, hence the minus one; a type outside 1 to 4 keeps the former
  // caption.
  if (type >= 1 && type <= 4) SetCaption(kCaptions[type - 1]);
}

// The radius does not apply to execution 2 of the hooks and the trunnion, nor to execution 3 of
// the lug. So a lug of execution 2 keeps its radius list, while a welded hook of execution 2 loses
// it.
void THook13716Dlg::UpdateRadiusControls() {
  const auto& p = device_.p;
  const bool flat = (p.Tipe != kLug && p.isp == 2) || (p.Tipe == kLug && p.isp == 3);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{radCombo, radLabel, deltaLabel}) c->SetEnabled(!flat);
}

// Only a trunnion seen in a view other than the left one offers a second point. In the other cases
// the device's base is reset along with the radio, so a second point chosen earlier does not
// outlive the type or view that offered it.
void THook13716Dlg::UpdatePointControls() {
  const auto quiet = updating.Hold();
  if (!device_.IsTrunnion() || device_.GetView() == 4) {
    point1Radio->SetChecked(true);
    point2Radio->SetEnabled(false);
    device_.SetBase(0);
  } else {
    point2Radio->SetEnabled(true);
    (device_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
}

void THook13716Dlg::UpdateHatchControls() {
  const auto& p = device_.p;
  // The fields need the section view. A lug must also have its plate, while a welded hook keeps
  // them with or without one.
  const bool on = device_.GetView() == 1 && ((p.Tipe == kWeldedHook) || (p.Tipe == kLug && !p.noPlate));
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

void THook13716Dlg::UpdateViewControls() {
  const auto& p = device_.p;
  const int view = device_.GetView();
  // The cases with no section to offer: a lug without its plate is one in execution 1 but not in
  // execution 2, for example.
  const bool plain = p.Tipe == kStampedHook || (p.Tipe == kWeldedHook && p.noPlate) ||
                     (p.Tipe == kLug && p.noPlate && p.isp == 1);
  secViewCheck->SetEnabled((view == 0 || view == 1) && !plain);
  const bool hook = p.Tipe == kWeldedHook || p.Tipe == kStampedHook;
  // For the two hooks the axis can be chosen only outside the main view and its section; the lug
  // and the trunnion offer it in every view.
  axisCheck->SetEnabled(!hook || (view != 0 && view != 1));
}

// The row is looked up before the lists are filled, so whatever the lookup leaves in the device is
// what the lists select.
void THook13716Dlg::Lookup() {
  device_.LookupRow();
  FillLists();
}

// The preview comes last because UpdatePointControls may still change the base point it is drawn
// with.
void THook13716Dlg::Changed() {
  UpdateRadiusControls();
  UpdatePointControls();
  UpdateHatchControls();
  UpdateViewControls();
  FillGridValues();
  UpdatePreview();
}

void THook13716Dlg::tipComboChange(ui::TObject*) {
  if (updating || !ready_) return;
  const int type = static_cast<int>(Number(Chosen(tipCombo)));
  if (type == device_.p.Tipe) return;
  device_.p.Tipe = static_cast<std::int16_t>(type);
  SetCaptionOfType();
  Lookup();
  {
    const auto quiet = updating.Hold();
    topRadio->SetEnabled(!device_.IsTrunnion());
    // The view has to be valid before Changed runs, since its updates read it. The hold keeps the
    // radio's own click handler from running Changed early.
    if (device_.IsTrunnion() && device_.GetView() == 2) {
      device_.SetView(0);
      viewRadio->SetChecked(true);
    }
    // Only the enabled state follows the type; the tick and the stored plate flag stay, so they
    // are still there on return to a hook or lug that uses them.
    plateCheck->SetEnabled(type == kWeldedHook || type == kLug);
  }
  Changed();
}

void THook13716Dlg::execComboChange(ui::TObject*) {
  if (updating) return;
  const int isp = static_cast<int>(Number(Chosen(execCombo)));
  if (isp == device_.p.isp) return;
  device_.p.isp = static_cast<std::int16_t>(isp);
  Lookup();
  Changed();
}

void THook13716Dlg::massComboChange(ui::TObject*) {
  if (updating) return;
  const double gr = Number(Chosen(massCombo));
  // The device holds a float and the list gives a double, so equal loads can differ slightly: 3.2
  // against 3.2000000477 gives about 0.00000005. The tolerance treats them as the same and saves a
  // needless lookup.
  if (std::fabs(gr - device_.p.Gr) <= 0.001) return;
  device_.p.Gr = static_cast<float>(gr);
  Lookup();
  FillGridValues();
}

void THook13716Dlg::radComboChange(ui::TObject*) {
  if (updating) return;
  const double rad = Number(Chosen(radCombo));
  if (std::fabs(rad - device_.p.Rad) <= 0.001) return;
  device_.p.Rad = static_cast<float>(rad);
  // This also renews the range text below the radius list.
  Lookup();
  FillGridValues();
}

void THook13716Dlg::matComboChange(ui::TObject*) {
  if (updating) return;
  const std::string material = Chosen(matCombo);
  if (material == device_.Material()) return;
  device_.SetMaterial(material);
  Lookup();
  FillGridValues();
  UpdateHatchControls();
}

void THook13716Dlg::plateCheckClick(ui::TObject*) {
  if (updating || !ready_) return;
  device_.p.noPlate = plateCheck->Checked() ? 1 : 0;
  // The row is looked up again just for the two types that can carry a plate; for the others the
  // flag is merely stored.
  if (device_.p.Tipe == kWeldedHook || device_.p.Tipe == kLug) device_.LookupRow();
  FillLists();
  Changed();
}

void THook13716Dlg::viewRadioClick(ui::TObject*) {
  if (updating) return;
  // Provisional: UpdateViewControls, run by Changed, disables the check again where there is no
  // section.
  secViewCheck->SetEnabled(true);
  // The check keeps its tick while disabled, so coming back from the left view gives view 1 again
  // if the section was on.
  device_.SetView(secViewCheck->Checked() ? 1 : 0);
  Changed();
}

void THook13716Dlg::leftRadioClick(ui::TObject*) {
  if (updating) return;
  secViewCheck->SetEnabled(false);
  device_.SetView(4);
  Changed();
}

void THook13716Dlg::topRadioClick(ui::TObject*) {
  if (updating) return;
  secViewCheck->SetEnabled(false);
  device_.SetView(2);
  Changed();
}

void THook13716Dlg::secViewCheckClick(ui::TObject*) {
  if (updating) return;
  // The current view need not be tested, because the check is enabled in views 0 and 1 only.
  device_.SetView(secViewCheck->Checked() ? 1 : 0);
  Changed();
}

void THook13716Dlg::anglEditChange(ui::TObject*) {
  // An invalid entry is passed over, so the device keeps the last valid angle while the user is
  // typing.
  if (!updating && anglEdit->IsValid(false)) device_.p.hatchAngle = static_cast<float>(anglEdit->GetValue());
}
void THook13716Dlg::stepEditChange(ui::TObject*) {
  if (!updating && stepEdit->IsValid(false)) device_.p.hatchStep = static_cast<float>(stepEdit->GetValue());
}

void THook13716Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kLiftingHelpContext, static_cast<std::uint32_t>(kLiftingHelpTopic));
}

// Titles and values are joined by position. Each branch gives one value more than titles, because
// the mass comes last everywhere and gets its title after the branches: seven titles and eight
// values for the trunnion, nine and ten for the others. A new row must be added to both lists at
// the same place.
void THook13716Dlg::FillGridValues() {
  const auto& p = device_.p;
  std::vector<int> titles;
  std::vector<double> values;
  if (device_.IsTrunnion()) {
    const TrunnionRow& t = p.trunnion;
    titles = {ids::kTrunnionHp, ids::kTrunnionDp, ids::kTrunnionSp, ids::kTrunnionDk, ids::kTrunnionSk, ids::kTrunnionDz, ids::kTrunnionSz};
    values = {t.Hp, t.Dp, t.Sp, t.Dk, t.Sk, t.Dz, t.Sz, t.mass};
  } else {
    const HookRow& r = p.hook;
    if (p.Tipe == kLug) titles = {ids::kLugHeight, ids::kLugLength, ids::kLugThickness, ids::kLugRounding, ids::kLugHoleHeight, ids::kLugHoleDiameter, ids::kPlateLength, ids::kPlateWidth, ids::kPlateThickness};
    else if (p.Tipe == kWeldedHook) titles = {ids::kHookLength, ids::kHookWidth, ids::kHookThickness, ids::kHookFixLength, ids::kHookChamfer, ids::kHookBend, ids::kPlateLength, ids::kPlateWidth, ids::kPlateThickness};
    else titles = {ids::kHookLength, ids::kHookWidth, ids::kHookThickness, ids::kHookFixHeight, ids::kHookBendWidth, ids::kHookRounding, ids::kHookHeight, ids::kBracketRounding, ids::kHookRounding};
    // The stamped hook's table holds half of the width shown: a stored 30 is displayed as 60.
    const double h2 = p.Tipe == kStampedHook ? 2.0 * r.h[1] : double(r.h[1]);
    // The lug's hole height is not stored but derived: with h[0] = 100, h[8] = 10 and h[3] = 40 it
    // is |40 - 110| = 70.
    const double h5 = p.Tipe == kLug ? std::fabs(double(r.h[3]) - (double(r.h[0]) + r.h[8])) : double(r.h[4]);
    values = {r.h[0], h2, r.h[2], r.h[3], h5, r.h[5], r.h[6], r.h[7], r.h[8], r.h[9]};
  }
  titles.push_back(kLiftMassTitle);
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(DoubleToStr(v));
  SetParamGrid(titles, texts);
}

}  // namespace ziru

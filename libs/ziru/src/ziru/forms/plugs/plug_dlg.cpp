/*
 * Provides one form for two kinds of flange plug. TPlugDlg owns the controls and handlers, which
 * write each choice into the plug, look the sizes up again and refresh what depends on them. The
 * derived forms translate between list positions and execution numbers and supply the hints and
 * the grid rows. They must call Open from their own constructors, as it builds the controls and
 * relies on those functions. The updating guard keeps changes made from code out of the handlers.
 */
#include "ziru/forms/plugs/plug_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/hatch_edits.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ziru/plugs/plug261107.h"
#include "ziru/plugs/plug511383stp.h"
#include "ziru/plugs/plug_ids.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr std::uint32_t kPlugHelpContext = 1;
constexpr int kMassTitle = 4809;
constexpr double kSamePressure = 0.0001;

}  // namespace

// Creates no controls: their pointers are unusable until the derived constructor has called Open.
TPlugDlg::TPlugDlg(ui::TComponent* owner, CPlug& plug) : TBaseDlg(owner, &plug), plug_(plug) {}

TPlugDlg::~TPlugDlg() = default;

void TPlugDlg::Open(const std::vector<std::string>& executions) {
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    IspLabel = ui::NewControl<ui::TLabel>(this, this, "IspLabel", "Исполнение", {8, 12, 160, 13});
    IspCombo = ui::NewControl<ui::TComboBox>(this, this, "IspCombo", {170, 8, 200, 21});
    ui::NewControl<ui::TLabel>(this, this, "PuLabel", "Условное давление Pу, МПа", {8, 40, 160, 13});
    PuCombo = ui::NewControl<ui::TComboBox>(this, this, "PuCombo", {170, 36, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "DuLabel", "Условный проход Dy, мм", {8, 68, 160, 13});
    DuCombo = ui::NewControl<ui::TComboBox>(this, this, "DuCombo", {170, 64, 100, 21});
    for (auto* combo : {IspCombo, PuCombo, DuCombo}) combo->SetStyle(ui::csDropDownList);
    // The order of the items is a contract with the derived class's IspOfIndex and IndexOfIsp,
    // which map by position.
    for (const std::string& item : executions) IspCombo->Items().Add(item);
    IspCombo->SetShowHint(true);
    auto* views = ui::NewControl<ui::TGroupBox>(this, this, "ViewGroup", "Вид", {8, 96, 270, 112});
    BaseRadioButton = ui::NewControl<ui::TRadioButton>(this, views, "BaseRadioButton", "Главный вид", {8, 18, 120, 17});
    LeftRadioButton = ui::NewControl<ui::TRadioButton>(this, views, "LeftRadioButton", "Вид слева", {8, 40, 120, 17});
    RightRadioButton = ui::NewControl<ui::TRadioButton>(this, views, "RightRadioButton", "Вид справа", {8, 62, 120, 17});
    HoleRadioButton =
        ui::NewControl<ui::TRadioButton>(this, views, "HoleRadioButton", "Расположение отверстий", {8, 84, 170, 17});
    secCheck = ui::NewControl<ui::TCheckBox>(this, views, "secCheck", "Разрез", {180, 18, 80, 17});
    sizeCheck = ui::NewControl<ui::TCheckBox>(this, views, "sizeCheck", "Размеры", {180, 40, 80, 17});
    auto* binding = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Точка привязки", {290, 8, 200, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point1Radio", "Точка 1", {8, 20, 80, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point2Radio", "Точка 2", {100, 20, 80, 17});
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {290, 64, 200, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {290, 86, 210, 17});
    // The parts of the hatch group are kept as fields so that EnableHatch can switch them
    // together.
    const HatchEdits hatch = NewHatchEdits(this, this, {290, 110, 200, 80});
    attrGroup = hatch.group;
    anglLabel = hatch.anglLabel;
    anglEdit = hatch.anglEdit;
    stepLabel = hatch.stepLabel;
    stepEdit = hatch.stepEdit;
  }
  // Bound after the controls are created and the executions added, and followed by a guarded block
  // that loads the plug's state.
  IspCombo->OnChange = ui::Bind(this, &TPlugDlg::IspComboChange);
  PuCombo->OnChange = ui::Bind(this, &TPlugDlg::PuComboChange);
  DuCombo->OnChange = ui::Bind(this, &TPlugDlg::DuComboChange);
  BaseRadioButton->OnClick = ui::Bind(this, &TPlugDlg::BaseRadioButtonClick);
  LeftRadioButton->OnClick = ui::Bind(this, &TPlugDlg::LeftRadioButtonClick);
  RightRadioButton->OnClick = ui::Bind(this, &TPlugDlg::RightRadioButtonClick);
  HoleRadioButton->OnClick = ui::Bind(this, &TPlugDlg::HoleRadioButtonClick);
  secCheck->OnClick = ui::Bind(this, &TPlugDlg::secCheckClick);
  sizeCheck->OnClick = ui::Bind(this, &TPlugDlg::sizeCheckClick);
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  anglEdit->OnChange = ui::Bind(this, &TPlugDlg::anglEditChange);
  stepEdit->OnChange = ui::Bind(this, &TPlugDlg::stepEditChange);
  pButtonHelp->OnClick = ui::Bind(this, &TPlugDlg::pButtonHelpClick);
  pPaintBoxPreview->OnDblClick = ui::Bind(this, &TPlugDlg::pPaintBoxPreviewDblClick);
  {
    const auto quiet = updating.Hold();
    // The view number holds both the radio choice and the two checks: 0 is the main view, 1 its
    // section, 14 the section with sizes, 2 the holes, 3 the holes with sizes, 4 left and 6 right.
    // So 14 checks the main view, section and sizes together.
    const int view = plug_.GetView();
    (view == 2 || view == 3 ? HoleRadioButton
     : view == 4            ? LeftRadioButton
     : view == 6            ? RightRadioButton
                            : BaseRadioButton)
        ->SetChecked(true);
    const bool main = view == 0 || view == 1 || view == 14;
    secCheck->SetEnabled(main);
    secCheck->SetChecked(view == 1 || view == 14);
    sizeCheck->SetChecked(view == 14 || view == 3);
    // Sizes can be switched in the section and hole views only; the plain main view and the side
    // views have no numbered variant with sizes.
    sizeCheck->SetEnabled(view == 1 || view == 14 || view == 2 || view == 3);
    point2Radio->SetEnabled(main);
    axisCheck->SetEnabled(view != 2 && view != 3);
    IspCombo->SetItemIndex(IndexOfIsp(plug_.Isp()));
    IspCombo->SetHint(IspHint(plug_.Isp()));
    FillPu();
    FillDu();
    axisCheck->SetChecked(plug_.GetAxis());
    spcCheck->SetChecked(plug_.GetSpc());
    anglEdit->SetValue(plug_.HatchAngle());
    stepEdit->SetValue(plug_.HatchStep());
    (plug_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
  EnableHatch();
  FillGrid();
  UpdatePreview();
  TranslateControls(this);
}

// Selects the item equal to the plug's pressure, or the first when there is none, and -1 for an
// empty list. It takes no guard itself, nor does FillDu, so callers must hold updating, or the
// selection could come back through the change handler.
void TPlugDlg::FillPu() {
  PuCombo->Items().Clear();
  for (const std::string& item : plug_.PressureList()) PuCombo->Items().Add(item);
  const int index = PuCombo->Items().IndexOf(platform::Format("%g", plug_.Pu()));
  PuCombo->SetItemIndex(index >= 0 ? index : (PuCombo->Items().Count() > 0 ? 0 : -1));
}

void TPlugDlg::FillDu() {
  DuCombo->Items().Clear();
  for (const std::string& item : plug_.BoreList()) DuCombo->Items().Add(item);
  // The bore is a whole number and is matched as integer text, unlike the pressure, which goes
  // through %g.
  const int index = DuCombo->Items().IndexOf(platform::FormatInt(plug_.Du()));
  DuCombo->SetItemIndex(index >= 0 ? index : (DuCombo->Items().Count() > 0 ? 0 : -1));
}

void TPlugDlg::EnableHatch() {
  // Hatching belongs to the sections, views 1 and 14. View 3 also shows sizes but has no hatch, so
  // the edits stay off there.
  const bool on = plug_.GetView() == 1 || plug_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

// Turns the two checks into a main-view number: no section gives 0 whatever the sizes check says,
// a section gives 1, and a section with sizes 14.
int TPlugDlg::SectionView() const {
  if (!secCheck->Checked()) return 0;
  return sizeCheck->Checked() ? 14 : 1;
}

void TPlugDlg::IspComboChange(ui::TObject*) {
  if (updating) return;
  const int isp = IspOfIndex(IspCombo->ItemIndex());
  // Set before the equality test, so the hint matches the list even when the execution has not
  // changed.
  IspCombo->SetHint(IspHint(isp));
  if (isp == plug_.Isp()) return;
  plug_.SetIsp(isp);
  // Comes before the lists are refilled, because they select by the pressure and bore the plug
  // holds after the lookup.
  plug_.LookupSizes();
  {
    const auto quiet = updating.Hold();
    FillPu();
    FillDu();
  }
  FillGrid();
  UpdatePreview();
}

void TPlugDlg::PuComboChange(ui::TObject*) {
  // An index of -1 means nothing is selected and must not be used on Items().
  if (updating || PuCombo->ItemIndex() < 0) return;
  double value = 0;
  platform::ParseDouble(PuCombo->Items()[PuCombo->ItemIndex()], value);
  // Compared with a tolerance because both are floating-point numbers: 1.6 against 1.60000002
  // counts as the same pressure and causes no lookup.
  if (std::fabs(value - plug_.Pu()) < kSamePressure) return;
  plug_.SetPu(value);
  plug_.LookupSizes();
  FillGrid();
  const auto quiet = updating.Hold();
  // The bores are listed anew for the new pressure. The guard stops the new selection from being
  // taken for a user's choice.
  FillDu();
}

void TPlugDlg::DuComboChange(ui::TObject*) {
  if (updating || DuCombo->ItemIndex() < 0) return;
  double value = 0;
  platform::ParseDouble(DuCombo->Items()[DuCombo->ItemIndex()], value);
  // The conversion drops any fraction before the comparison with the whole-number bore.
  const int du = static_cast<int>(value);
  if (du == plug_.Du()) return;
  plug_.SetDu(du);
  plug_.LookupSizes();
  FillGrid();
}

void TPlugDlg::BaseRadioButtonClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  secCheck->SetEnabled(true);
  point2Radio->SetEnabled(true);
  axisCheck->SetEnabled(true);
  // In the main view sizes depend on the section, so the check follows secCheck.
  sizeCheck->SetEnabled(secCheck->Checked());
  (plug_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  // The side and hole views disable secCheck without clearing it. If section and sizes were both
  // checked before a side view and remain so, coming back here gives view 14 again.
  plug_.SetView(SectionView());
  EnableHatch();
  UpdatePreview();
}

// Shared by the left and right views, 4 and 6, which allow neither section nor sizes and only the
// first base point.
void TPlugDlg::SideView(int view) {
  const auto quiet = updating.Hold();
  secCheck->SetEnabled(false);
  sizeCheck->SetEnabled(false);
  point2Radio->SetEnabled(false);
  point1Radio->SetChecked(true);
  axisCheck->SetEnabled(true);
  plug_.SetView(view);
  // Base 0 is point 1. It is written to the plug as well as shown, so returning to the main view
  // finds point 1 and not an earlier point 2.
  plug_.SetBase(0);
  EnableHatch();
  UpdatePreview();
}

void TPlugDlg::LeftRadioButtonClick(ui::TObject*) {
  if (!updating) SideView(4);
}
void TPlugDlg::RightRadioButtonClick(ui::TObject*) {
  if (!updating) SideView(6);
}

void TPlugDlg::HoleRadioButtonClick(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  secCheck->SetEnabled(false);
  point2Radio->SetEnabled(false);
  axisCheck->SetEnabled(false);
  // Here sizes do not depend on the section check: they choose between views 3 and 2.
  sizeCheck->SetEnabled(true);
  point1Radio->SetChecked(true);
  plug_.SetBase(0);
  plug_.SetView(sizeCheck->Checked() ? 3 : 2);
  EnableHatch();
  UpdatePreview();
}

void TPlugDlg::secCheckClick(ui::TObject*) {
  if (updating) return;
  plug_.SetView(SectionView());
  // Without a section the sizes check is disabled but keeps its mark, so switching the section on
  // again restores view 14 if it was set.
  sizeCheck->SetEnabled(secCheck->Checked());
  EnableHatch();
  UpdatePreview();
}

void TPlugDlg::sizeCheckClick(ui::TObject*) {
  if (updating) return;
  const bool on = sizeCheck->Checked();
  const int view = plug_.GetView();
  // The check serves two pairs of views. Switched on, 1 becomes 14 and 2 becomes 3; switched off,
  // 14 becomes 1 and 3 becomes 2. The else branch relies on the check being disabled in views 0, 4
  // and 6.
  if (view == (on ? 1 : 14)) plug_.SetView(on ? 14 : 1);
  else plug_.SetView(on ? 3 : 2);
  EnableHatch();
  UpdatePreview();
}

void TPlugDlg::anglEditChange(ui::TObject*) {
  // While the text is not valid the plug keeps its last good angle, so half-typed input does no
  // harm to it.
  if (!updating && anglEdit->IsValid(false)) plug_.SetHatchAngle(anglEdit->GetValue());
}
void TPlugDlg::stepEditChange(ui::TObject*) {
  if (!updating && stepEdit->IsValid(false)) plug_.SetHatchStep(stepEdit->GetValue());
}

void TPlugDlg::pPaintBoxPreviewDblClick(ui::TObject*) {
  // The names are toggled only while the sizes check is marked.
  if (!sizeCheck->Checked()) return;
  plug_.SetShowNames(!plug_.ShowNames());
  UpdatePreview();
}

void TPlugDlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kPlugHelpContext, HelpTopic());
}

// The grid's last columns, alike in both plugs: the holes, their bolt and the mass.
template <class Params>
void TPlugDlg::AddFastening(ParamRows& rows, const Params& p) {
  // The fields are read by name, so both plugs' parameter types fit without a common base class. M
  // and m are different fields, told apart by case alone.
  rows.Number(ids::kPlugHole, p.d);
  rows.Number(ids::kPlugBoltCount, p.n);
  // The cast drops any fraction: 16.0 becomes M16.
  rows.Add(ids::kPlugBolt, platform::Sprintf("M%i", int(p.M)));
  rows.Number(kMassTitle, p.m);
}

// ---- ATK 24.200.02-90 ----

Tplug261107Dlg::Tplug261107Dlg(ui::TComponent* owner, Plug261107& plug) : TPlugDlg(owner, plug), atk_(plug) {
  SetName("Tplug261107Dlg");
  SetCaption(plug.p.atkStandard ? "Заглушки фланцевые ATK 24.200.02-90" : LoadLibStr(ids::kPlugOstCaption));
  SetClientWidth(373 + 260);
  SetClientHeight(355);
  // The fourth item is a variant of execution 3, which shifts the later ones: positions 0 to 5
  // stand for executions 1, 2, 3, 6, 4 and 5.
  Open({"1", "2", "3", "3 (для фторопласт...", "4", "5"});
}

// Position 3 gives execution 6. Positions 4 and 5 equal their execution numbers, so they are
// returned unchanged, as is -1.
int Tplug261107Dlg::IspOfIndex(int index) const {
  if (index >= 0 && index <= 2) return index + 1;
  if (index == 3) return 6;
  return index;
}

// The inverse of IspOfIndex over the six listed executions: 3 gives position 2, 6 gives 3 and 4
// gives 4. A change to one needs the same change in the other.
int Tplug261107Dlg::IndexOfIsp(int isp) const {
  if (isp >= 1 && isp <= 3) return isp - 1;
  if (isp == 6) return 3;
  return isp;
}

std::string Tplug261107Dlg::IspHint(int isp) const {
  // Execution 6 is presented to the user as a form of 3, so its number must not appear in the
  // hint.
  if (isp == 6) return "Исполнение 3 (для фторопластовых прокладок)";
  return platform::Sprintf("Исполнение %i", isp);
}

void Tplug261107Dlg::FillGrid() {
  const auto& p = atk_.p;
  ParamRows rows;
  auto add = [&](int id, double value) { rows.Number(id, value); };
  add(ids::kPlugD, p.D);
  add(ids::kPlugD1, p.D1);
  // The same field stands under different titles depending on the execution: D2 appears as kPlugD2
  // for 1, as kPlugD4 for 2 and as kPlugD3 for 3. For execution 4, D3 is left to the block below,
  // where it is kPlugD8.
  switch (p.isp) {
    case 1: case 4: add(ids::kPlugD2, p.D2); break;
    case 2: add(ids::kPlugD4, p.D2); break;
    case 3: case 6:
      add(ids::kPlugD3, p.D2);
      add(ids::kPlugD4, p.D3);
      break;
    case 5:
      add(ids::kPlugD2, p.D2);
      add(ids::kPlugD6, p.D3);
      break;
    default: break;
  }
  add(ids::kPlugB, p.b);
  add(ids::kPlugB1, p.b1);
  add(ids::kPlugH, p.h);
  if (p.isp == 4) {
    add(ids::kPlugD8, p.D3);
    add(ids::kPlugB2, p.b2);
    add(ids::kPlugH2, p.h2);
    add(ids::kPlugR, p.r);
  }
  // Takes the lower-case d2, a different field from the D2 used in the switch.
  add(ids::kPlugD2Boss, p.d2);
  AddFastening(rows, p);
  SetParamGrid(rows);
}

// ---- STP 51-13-83 ----

Tplug511383stpDlg::Tplug511383stpDlg(ui::TComponent* owner, plug511383stp& plug) : TPlugDlg(owner, plug), stp_(plug) {
  SetName("Tplug511383stpDlg");
  SetCaption("Заглушки фланцевые СТП-51-13-83");
  SetClientWidth(432 + 260);
  SetClientHeight(355);
  // The four items stand for executions 1, 2, 4 and 7, in the order of kIsp.
  Open({"С соединительным выступом (0.1 – 2.5 МПа)", "С выступом (0.1 – 10 МПа)", "С шипом (0.1 – 4.0 МПа)",
        "Под прокладку овального сечения (6.3, 10 МПа)"});
}

int Tplug511383stpDlg::IspOfIndex(int index) const {
  static constexpr int kIsp[] = {1, 2, 4, 7};
  // Position 2 gives 4 and position 3 gives 7; a position outside the list falls back to execution
  // 1.
  return index >= 0 && index < 4 ? kIsp[index] : 1;
}

int Tplug511383stpDlg::IndexOfIsp(int isp) const {
  switch (isp) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 7: return 3;
    // An execution not in the list gives -1, so no item is selected for it.
    default: return -1;
  }
}

std::string Tplug511383stpDlg::IspHint(int isp) const {
  switch (isp) {
    case 1: return "Заглушки с соединительным выступом фланцевые стальные на Pу от 0,1 МПа до 2,5 МПа";
    case 2: return "Заглушки с выступом фланцевые стальные на Pу от 0,1 МПа до 10,0 МПа";
    case 4: return "Заглушки с шипом фланцевые стальные на Pу от 0,1 МПа до 4,0 МПа";
    case 7: return "Заглушки под прокладку овального сечения фланцевые стальные на Pу 6,3 МПа и  10,0 МПа";
    default: return {};
  }
}

void Tplug511383stpDlg::FillGrid() {
  const auto& p = stp_.p;
  ParamRows rows;
  auto add = [&](int id, double value) { rows.Number(id, value); };
  add(ids::kPlugD, p.D);
  add(ids::kPlugD1, p.D1);
  add(ids::kPlugB, p.b);
  // Only execution 4 shows D3 here. Execution 7 shows it in the block below as kPlugD8, and 1 and
  // 2 have no row for it.
  switch (p.isp) {
    case 1: case 7: add(ids::kPlugD2, p.D2); break;
    case 2: add(ids::kPlugD4, p.D2); break;
    case 4:
      add(ids::kPlugD3, p.D2);
      add(ids::kPlugD4, p.D3);
      break;
    default: break;
  }
  add(ids::kPlugH1, p.h1);
  if (p.isp == 7) {
    add(ids::kPlugD8, p.D3);
    add(ids::kPlugB5, p.b5);
    add(ids::kPlugH2, p.h2);
    add(ids::kPlugR1, p.r1);
  }
  add(ids::kPlugD2Boss, p.d2);
  add(ids::kPlugH, p.h);
  // Adds the shared closing rows last, so both forms end their grids alike.
  AddFastening(rows, p);
  SetParamGrid(rows);
}

}  // namespace ziru

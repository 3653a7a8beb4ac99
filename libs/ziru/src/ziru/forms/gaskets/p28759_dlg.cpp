/*
 * Runs the gasket dialog over a working copy of the element. The standard, diameter, pressure and
 * execution form a chain: a change in one stores its value, refills the lists after it, looks the
 * gasket up again and redraws the grid and the preview. Two guards stop handlers from setting each
 * other off: `updating` while lists and checks are filled, and `ready_` while a view handler is at
 * work. The view number in the element decides which checks, base points and hatch fields can be
 * used.
 */
#include "ziru/forms/gaskets/p28759_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/hatch_edits.h"
#include "ziru/gaskets/gasket_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr std::uint32_t kGasketHelpContext = 91;
constexpr int kGasketHelpTopic = 20;
constexpr int kHeadMassTitle = 4809;

// Holds a flag clear while a handler runs, so the handlers it sets off do nothing.
class NotReady {
 public:
  // Remembers the value it found, so a guard nested in another puts back false and the outermost
  // one restores true. The destructor does this on each way out of the handler.
  explicit NotReady(bool& ready) : ready_(ready), was_(ready) { ready_ = false; }
  ~NotReady() { ready_ = was_; }
  // A copy would restore the flag a second time, and possibly too early.
  NotReady(const NotReady&) = delete;
  NotReady& operator=(const NotReady&) = delete;

 private:
  bool& ready_;
  bool was_;
};

}  // namespace

// Creates the controls, binds the handlers, then loads the element under a hold, so the loading
// does not run back through the handlers. The first grid and preview come at the end, when the
// lookup is done and the view is known.
TP28759Dlg::TP28759Dlg(ui::TComponent* owner, P28759& gasket) : TBaseDlg(owner, &gasket), gasket_(gasket) {
  SetName("TP28759Dlg");
  SetCaption("Прокладки сосудов и аппаратов ГОСТ 28759...-90");
  SetClientWidth(620);
  SetClientHeight(400);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    ui::NewControl<ui::TLabel>(this, this, "Label1", "ГОСТ", {8, 12, 160, 13});
    GostCombo = ui::NewControl<ui::TComboBox>(this, this, "GostCombo", {170, 8, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "Label3", "Проход условный Dy, мм", {8, 40, 160, 13});
    DiamCombo = ui::NewControl<ui::TComboBox>(this, this, "DiamCombo", {170, 36, 100, 21});
    ui::NewControl<ui::TLabel>(this, this, "Label4", "Давление условное Py, МПа", {8, 68, 160, 13});
    PyCombo = ui::NewControl<ui::TComboBox>(this, this, "PyCombo", {170, 64, 100, 21});
    ispLabel = ui::NewControl<ui::TLabel>(this, this, "ispLabel", "Исполнение", {8, 96, 160, 13});
    ispCombo = ui::NewControl<ui::TComboBox>(this, this, "ispCombo", {170, 92, 100, 21});
    resLabel = ui::NewControl<ui::TLabel>(this, this, "resLabel", "Материал оболочки", {8, 124, 160, 13});
    resCombo = ui::NewControl<ui::TComboBox>(this, this, "resCombo", {170, 120, 100, 21});
    for (auto* combo : {GostCombo, DiamCombo, PyCombo, ispCombo, resCombo}) combo->SetStyle(ui::csDropDownList);
    // The position in this list is the gasket's code less `kGasketFlat`, so the items have to stay
    // in the order of the codes.
    for (const char* item : {"28759.6-90", "28759.7-90", "28759.8-90"}) GostCombo->Items().Add(item);
    auto* group = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Вид", {8, 150, 270, 72});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, group, "viewRadio", "Главный вид", {8, 18, 110, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, group, "leftRadio", "Вид слева", {8, 44, 110, 17});
    secCheck = ui::NewControl<ui::TCheckBox>(this, group, "secCheck", "Разрез", {140, 18, 110, 17});
    sizeCheck = ui::NewControl<ui::TCheckBox>(this, group, "sizeCheck", "Сечение", {140, 44, 110, 17});
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {290, 8, 200, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {290, 30, 210, 17});
    auto* binding = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Привязка", {290, 54, 210, 48});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point1Radio", "Точка 1", {8, 20, 90, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point2Radio", "Точка 2", {104, 20, 90, 17});
    const HatchEdits hatch = NewHatchEdits(this, this, {290, 110, 210, 80});
    attrGroup = hatch.group;
    anglLabel = hatch.anglLabel;
    anglEdit = hatch.anglEdit;
    stepLabel = hatch.stepLabel;
    stepEdit = hatch.stepEdit;
  }
  GostCombo->OnChange = ui::Bind(this, &TP28759Dlg::GostComboChange);
  DiamCombo->OnChange = ui::Bind(this, &TP28759Dlg::DiamComboChange);
  PyCombo->OnChange = ui::Bind(this, &TP28759Dlg::PyComboChange);
  ispCombo->OnChange = ui::Bind(this, &TP28759Dlg::ispComboChange);
  resCombo->OnChange = ui::Bind(this, &TP28759Dlg::resComboChange);
  viewRadio->OnClick = ui::Bind(this, &TP28759Dlg::viewRadioClick);
  leftRadio->OnClick = ui::Bind(this, &TP28759Dlg::viewRadioClick);
  secCheck->OnClick = ui::Bind(this, &TP28759Dlg::secCheckClick);
  sizeCheck->OnClick = ui::Bind(this, &TP28759Dlg::sizeCheckClick);
  // The base class handles these four; its handlers test `updating` but not `ready_`.
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  anglEdit->OnChange = ui::Bind(this, &TP28759Dlg::anglEditChange);
  stepEdit->OnChange = ui::Bind(this, &TP28759Dlg::stepEditChange);
  pButtonHelp->OnClick = ui::Bind(this, &TP28759Dlg::pButtonHelpClick);

  auto& p = gasket_.p;
  {
    const auto quiet = updating.Hold();
    // A code outside the three known standards selects nothing.
    GostCombo->SetItemIndex(p.gost >= kGasketFlat && p.gost <= kGasketOctagonal ? p.gost - kGasketFlat : -1);
    FillDiameters();
    FillPressures();
    FillExecutions();
    FillShells();
    gasket_.Lookup();
    const int view = gasket_.GetView();
    (view == 4 ? leftRadio : viewRadio)->SetChecked(true);
    secCheck->SetChecked(view == 1);
    sizeCheck->SetChecked(view == 14);
    // The section and the cross-section belong to the main view, so the left view disables both
    // checks.
    secCheck->SetEnabled(view != 4);
    sizeCheck->SetEnabled(view != 4);
    axisCheck->SetChecked(gasket_.GetAxis());
    spcCheck->SetChecked(gasket_.GetSpc());
    anglEdit->SetValue(p.hatchAngle);
    stepEdit->SetValue(p.hatchStep);
    KindControls();
    BaseRadios();
  }
  // Opens the way for the view and hatch handlers, which test this flag as well as `updating`.
  ready_ = true;
  HatchControls();
  FillGrid();
  UpdatePreview();
  TranslateControls(this);
}

TP28759Dlg::~TP28759Dlg() = default;

// With no item selected, the combo's own text is read instead. The result starts from 0.
double TP28759Dlg::ComboNumber(const ui::TComboBox* combo) {
  const int index = combo->ItemIndex();
  double value = 0;
  platform::ParseLeadingDouble(index >= 0 ? combo->Items()[index] : combo->Text(), value);
  return value;
}

// The value is matched as text in "%g" form: a stored float of 0.6 prints as "0.6" and 1000.0 as
// "1000". If no item matches, the first one is selected, and an empty list gets no selection.
// Nothing is written to the element here, so the caller has to store the selected value if it
// differs.
void TP28759Dlg::Fill(ui::TComboBox* combo, const std::vector<std::string>& items, double selected) {
  combo->Items().Clear();
  for (const std::string& item : items) combo->Items().Add(item);
  const int index = combo->Items().IndexOf(platform::Format("%g", selected));
  combo->SetItemIndex(index >= 0 ? index : (combo->Items().Count() > 0 ? 0 : -1));
}

void TP28759Dlg::FillDiameters() { Fill(DiamCombo, gasket_.DiameterList(), gasket_.p.Dy); }
void TP28759Dlg::FillPressures() { Fill(PyCombo, gasket_.PressureList(), gasket_.p.Py); }

void TP28759Dlg::FillExecutions() {
  ispCombo->Items().Clear();
  for (const std::string& item : gasket_.ExecutionList()) ispCombo->Items().Add(item);
  // Executions count from 1 and list positions from 0, so execution 2 selects position 1. The
  // octagonal ring has no execution to select.
  if (gasket_.p.gost != kGasketOctagonal) {
    const int index = gasket_.p.isp - 1;
    ispCombo->SetItemIndex(index >= 0 && index < ispCombo->Items().Count() ? index : -1);
  }
}

void TP28759Dlg::FillShells() {
  resCombo->Items().Clear();
  // Other standards leave the list empty, which makes the selection below come out as -1.
  if (gasket_.p.gost == kGasketShell)
    for (const char* item : {"сталь", "алюминий", "латунь"}) resCombo->Items().Add(item);
  // The shell is stored as a float holding the list position: 0 is steel, 1 aluminium and 2 brass.
  // Rounding turns it back into an index.
  const int index = static_cast<int>(std::lround(gasket_.p.shell));
  resCombo->SetItemIndex(index >= 0 && index < resCombo->Items().Count() ? index : -1);
}

// One combo serves two meanings: for the shell gasket it picks a variant, for the flat one an
// execution. It is disabled for the octagonal ring, and the shell material is enabled for the
// shell gasket alone.
void TP28759Dlg::KindControls() {
  const int gost = gasket_.p.gost;
  ispLabel->SetCaption(gost == kGasketShell ? "Вариант" : "Исполнение");
  ispLabel->SetEnabled(gost != kGasketOctagonal);
  ispCombo->SetEnabled(gost != kGasketOctagonal);
  resLabel->SetEnabled(gost == kGasketShell);
  resCombo->SetEnabled(gost == kGasketShell);
}

// The left view allows point 1 alone. The hold silences the radios' own handlers, so the base has
// to be written to the element here.
void TP28759Dlg::BaseRadios() {
  const auto quiet = updating.Hold();
  if (gasket_.GetView() == 4) {
    point1Radio->SetChecked(true);
    point2Radio->SetChecked(false);
    point2Radio->SetEnabled(false);
    gasket_.SetBase(0);
  } else {
    (gasket_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
    point2Radio->SetEnabled(true);
  }
}

void TP28759Dlg::HatchControls() {
  // Hatching is drawn in the section and the cross-section, views 1 and 14, and its fields can be
  // used in those two.
  const bool on = gasket_.GetView() == 1 || gasket_.GetView() == 14;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{anglEdit, stepEdit, anglLabel, stepLabel, attrGroup})
    c->SetEnabled(on);
}

// The new standard can have other diameters. If the old one is missing, Fill selects the first
// item, and DiamComboChange then reads that item and stores it in the element.
void TP28759Dlg::GostComboChange(ui::TObject*) {
  if (updating) return;
  gasket_.p.gost = static_cast<std::int16_t>(GostCombo->ItemIndex() + kGasketFlat);
  {
    const auto quiet = updating.Hold();
    FillDiameters();
    FillShells();
    KindControls();
  }
  // Stands outside the block because DiamComboChange returns at once while `updating` is held.
  DiamComboChange(nullptr);
}

void TP28759Dlg::DiamComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = gasket_.p;
  // Held to the end, so refilling the pressures and executions does not start their handlers in
  // the middle of this one.
  const auto quiet = updating.Hold();
  p.Dy = static_cast<float>(ComboNumber(DiamCombo));
  FillPressures();
  // Brings the old pressure into the range of the new list, which has to run from lowest to
  // highest. With a list from 0.6 to 4, a pressure of 6.3 is above 4.1 and becomes 4, while 4.05
  // is within the tolerance of 0.1 and stays. An empty list leaves the pressure alone.
  if (PyCombo->Items().Count() > 0) {
    double first = 0, last = 0;
    platform::ParseDouble(PyCombo->Items()[0], first);
    platform::ParseDouble(PyCombo->Items()[PyCombo->Items().Count() - 1], last);
    if (p.Py < first - 0.1) p.Py = static_cast<float>(first);
    if (p.Py > last + 0.1) p.Py = static_cast<float>(last);
  }
  FillExecutions();
  // An execution beyond the end of the list drops to the last one: 3 becomes 2 when two are
  // offered. An empty list changes nothing.
  if (ispCombo->Items().Count() > 0 && ispCombo->Items().Count() < p.isp)
    p.isp = static_cast<std::int16_t>(ispCombo->Items().Count());
  gasket_.Lookup();
  // Filled a second time after the lookup, so the selections show the values the element holds
  // now.
  Fill(PyCombo, gasket_.PressureList(), p.Py);
  FillExecutions();
  FillGrid();
  UpdatePreview();
}

void TP28759Dlg::PyComboChange(ui::TObject*) {
  if (updating) return;
  auto& p = gasket_.p;
  const auto quiet = updating.Hold();
  p.Py = static_cast<float>(ComboNumber(PyCombo));
  FillExecutions();
  // A single execution leaves no choice, so it is taken without waiting for the user.
  if (ispCombo->Items().Count() == 1) p.isp = 1;
  gasket_.Lookup();
  FillExecutions();
  FillGrid();
  UpdatePreview();
}

void TP28759Dlg::ispComboChange(ui::TObject*) {
  if (updating) return;
  // The list position plus one, the reverse of what FillExecutions does.
  gasket_.p.isp = static_cast<std::int16_t>(ispCombo->ItemIndex() + 1);
  gasket_.Lookup();
  FillGrid();
  UpdatePreview();
}

// No lookup is made here: the shell is not looked up again, and FillGrid asks the element for the
// thicknesses and mass anew.
void TP28759Dlg::resComboChange(ui::TObject*) {
  if (updating) return;
  gasket_.p.shell = static_cast<float>(resCombo->ItemIndex());
  FillGrid();
  UpdatePreview();
}

void TP28759Dlg::viewRadioClick(ui::TObject*) {
  if (updating || !ready_) return;
  const NotReady busy(ready_);
  // The left view wins over the checks, which keep their ticks while disabled: a section ticked
  // before going to the left view gives 4 there and 1 again on return to the main view.
  const int view = leftRadio->Checked() ? 4 : secCheck->Checked() ? 1 : sizeCheck->Checked() ? 14 : 0;
  gasket_.SetView(view);
  secCheck->SetEnabled(viewRadio->Checked());
  sizeCheck->SetEnabled(viewRadio->Checked());
  // Reads the view from the element, so it has to come after SetView.
  BaseRadios();
  UpdatePreview();
  HatchControls();
}

void TP28759Dlg::secCheckClick(ui::TObject*) {
  if (updating || !ready_) return;
  // Clearing the other check below can start its handler, which would store view 0 over the 1 just
  // set. With the flag down that handler returns at once.
  const NotReady busy(ready_);
  gasket_.SetView(secCheck->Checked() ? 1 : 0);
  sizeCheck->SetChecked(false);
  UpdatePreview();
  HatchControls();
}

// The mirror of secCheckClick: the two checks exclude each other, and with neither ticked the view
// is the plain 0.
void TP28759Dlg::sizeCheckClick(ui::TObject*) {
  if (updating || !ready_) return;
  const NotReady busy(ready_);
  gasket_.SetView(sizeCheck->Checked() ? 14 : 0);
  secCheck->SetChecked(false);
  UpdatePreview();
  HatchControls();
}

void TP28759Dlg::anglEditChange(ui::TObject*) {
  // Text that is not a valid number leaves the last accepted angle in the element; the step edit
  // below works alike.
  if (!updating && ready_ && anglEdit->IsValid(false)) gasket_.p.hatchAngle = static_cast<float>(anglEdit->GetValue());
}
void TP28759Dlg::stepEditChange(ui::TObject*) {
  if (!updating && ready_ && stepEdit->IsValid(false)) gasket_.p.hatchStep = static_cast<float>(stepEdit->GetValue());
}

void TP28759Dlg::pButtonHelpClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kGasketHelpContext, static_cast<std::uint32_t>(kGasketHelpTopic));
}

// The columns depend on the standard, and so does the meaning of the table fields: `c6` is the
// second diameter of a flat or shell gasket but stands under the ring B caption for the octagonal
// one.
void TP28759Dlg::FillGrid() {
  const auto& p = gasket_.p;
  ParamRows rows;
  auto add = [&](const std::string& caption, const std::string& value) { rows.Add(caption, value); };
  const std::string use = LoadLibStr(ids::kGasketUse);
  if (p.gost == kGasketFlat) {
    add(LoadLibStr(ids::kGasketD1), DoubleToStr(p.c5));
    add(LoadLibStr(ids::kGasketD2), DoubleToStr(p.c6));
    add(LoadLibStr(ids::kGasketS), DoubleToStr(p.c8));
    add(LoadLibStr(kHeadMassTitle), DoubleToStr(gasket_.Mass()));
    // Execution 2 has a text of its own for where the gasket is used; the rest share the other
    // one.
    const std::string first = LoadLibStr(p.isp == 2 ? ids::kGasketUse6Isp2 : ids::kGasketUse6Other);
    // Execution 1 gets two columns of use, numbered 1 and 2, and the others a single one without a
    // number.
    if (p.isp == 1) {
      add(use + " 1", first);
      add(use + " 2", LoadLibStr(ids::kGasketUse6For3));
    } else {
      add(use, first);
    }
  } else if (p.gost == kGasketShell) {
    add(LoadLibStr(ids::kGasketD1), DoubleToStr(p.c5));
    add(LoadLibStr(ids::kGasketD2), DoubleToStr(p.c6));
    // The shell chosen decides the thicknesses, as the drawing takes them.
    add(LoadLibStr(ids::kGasketB), DoubleToStr(gasket_.ShellB()));
    add(LoadLibStr(ids::kGasketB1), DoubleToStr(gasket_.ShellB1()));
    add(LoadLibStr(kHeadMassTitle), DoubleToStr(gasket_.Mass()));
    add(use, LoadLibStr(ids::kGasketUse7));
  } else {
    add(LoadLibStr(ids::kGasketRingD1), DoubleToStr(p.c5));
    add(LoadLibStr(ids::kGasketRingB), DoubleToStr(p.c6));
    add(LoadLibStr(ids::kGasketRingS), DoubleToStr(p.c8));
    add(LoadLibStr(ids::kGasketRingC), DoubleToStr(p.c9));
    add(LoadLibStr(ids::kGasketRingR), DoubleToStr(p.c10));
    add(LoadLibStr(kHeadMassTitle), DoubleToStr(gasket_.Mass()));
    add(use, LoadLibStr(ids::kGasketUse8));
  }
  SetParamGrid(rows);
}

}  // namespace ziru

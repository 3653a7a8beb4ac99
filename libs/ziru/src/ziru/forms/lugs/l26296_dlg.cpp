/*
 * Builds the dialog that edits a support lug in place: handlers write the choice into the record
 * `lug_.r`, look up its table row and refresh what depends on it. A new execution is worked
 * through in a fixed order: load list, row, lowest vessel diameter, grid, preview. The pad
 * thicknesses are read once from a table file, but a thickness may also be typed and is then
 * checked when the box is left. A hold on `updating` mutes the change handlers while code sets
 * controls, and `created_` keeps several of them quiet until the constructor is done.
 */
#include "ziru/forms/lugs/l26296_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/library_files.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/hatch_edits.h"
#include "hostapi/tables.h"
#include "ziru/lugs/lug_ids.h"
#include "platform/help.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kL26296HelpTopic = 92;
constexpr double kL26296MinPad = 0.01;
constexpr double kL26296MaxPad = 180;
// The vessel diameter must be at least this many lug widths: a lug 100 wide needs 120 or more.
constexpr double kLugDiameterFactor = 1.2;

// Starting from 0 gives a defined result when the parser stores nothing; as a pad thickness, 0 is
// then refused by SComboExit for being below the minimum.
double LugNumber(const std::string& text) {
  double v = 0;
  platform::ParseLeadingDouble(text, v);
  return v;
}

std::string LugChosen(const ui::TComboBox* combo) {
  const int index = combo->ItemIndex();
  return index >= 0 ? combo->Items()[index] : std::string();
}

}  // namespace

TL26296Dlg::TL26296Dlg(ui::TComponent* owner, L26296& lug) : TBaseDlg(owner, &lug), lug_(lug) {
  SetName("TL26296Dlg");
  SetCaption("Лапы опорные подвесных аппаратов ГОСТ 26296-84");
  SetClientWidth(560);
  SetClientHeight(360);
  PlaceBaseControls();
  {
    const auto quiet = updating.Hold();
    auto* params = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox2", "", {8, 4, 230, 140});
    ui::NewControl<ui::TLabel>(this, params, "ispLabel", "Исполнение", {8, 15, 120, 13});
    ispCombo = ui::NewControl<ui::TComboBox>(this, params, "ispCombo", {150, 11, 72, 21});
    ui::NewControl<ui::TLabel>(this, params, "HLabel", "Нагрузка на лапу, Н", {8, 41, 130, 13});
    HCombo = ui::NewControl<ui::TComboBox>(this, params, "HCombo", {150, 37, 72, 21});
    ui::NewControl<ui::TLabel>(this, params, "diamLabel", "Диаметр аппарата, мм", {8, 67, 140, 13});
    diamEdit = ui::NewControl<valvia::TValidEdit>(this, params, "diamEdit", {150, 63, 72, 21});
    LCheck = ui::NewControl<ui::TCheckBox>(this, params, "LCheck", "Накладной лист S, мм", {8, 93, 140, 17});
    SCombo = ui::NewControl<ui::TComboBox>(this, params, "SCombo", {150, 91, 72, 21});
    // SCombo is left out here because its thickness may be typed as well as picked.
    ispCombo->SetStyle(ui::csDropDownList);
    HCombo->SetStyle(ui::csDropDownList);
    for (const char* item : {"1", "2", "3", "4"}) ispCombo->Items().Add(item);
    // A first lower limit only; it is replaced below by the one that follows from the lug width.
    diamEdit->SetMinValue(36);
    diamEdit->SetMaxValue(50000000);
    diamEdit->SetIncrement(0.1);
    auto* views = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Вид", {246, 4, 150, 144});
    viewRadio = ui::NewControl<ui::TRadioButton>(this, views, "viewRadio", "Главный вид", {8, 16, 135, 17});
    leftRadio = ui::NewControl<ui::TRadioButton>(this, views, "leftRadio", "Вид слева", {8, 36, 135, 17});
    topRadio = ui::NewControl<ui::TRadioButton>(this, views, "topRadio", "Вид сверху", {8, 56, 135, 17});
    v300Radio = ui::NewControl<ui::TRadioButton>(this, views, "v300Radio", "Вид под углом 300 гр", {8, 76, 135, 17});
    v120Radio = ui::NewControl<ui::TRadioButton>(this, views, "v120Radio", "Вид под углом 120 гр", {8, 96, 135, 17});
    v30Radio = ui::NewControl<ui::TRadioButton>(this, views, "v30Radio", "Вид под углом 30 гр", {8, 116, 135, 17});
    const HatchEdits hatch = NewHatchEdits(this, this, {8, 150, 230, 80});
    attrGroup = hatch.group;
    anglEdit = hatch.anglEdit;
    stepEdit = hatch.stepEdit;
    auto* binding = ui::NewControl<ui::TGroupBox>(this, this, "bindingGroup", "Привязка", {246, 152, 150, 44});
    point1Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point1Radio", "Точка 1", {8, 18, 65, 17});
    point2Radio = ui::NewControl<ui::TRadioButton>(this, binding, "point2Radio", "Точка 2", {76, 18, 65, 17});
    // The first letter is a Latin C, as the form has always had it.
    spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", {246, 200, 200, 17});
    axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", {246, 220, 150, 17});
  }
  ispCombo->OnChange = ui::Bind(this, &TL26296Dlg::ispComboChange);
  HCombo->OnChange = ui::Bind(this, &TL26296Dlg::HComboChange);
  diamEdit->OnChange = ui::Bind(this, &TL26296Dlg::diamEditChange);
  LCheck->OnClick = ui::Bind(this, &TL26296Dlg::LCheckClick);
  // The key is passed by reference so that the handler can cancel it.
  SCombo->OnKeyPress = [this](ui::TObject* sender, ui::TChar& key) { SComboKeyPress(sender, key); };
  SCombo->OnChange = ui::Bind(this, &TL26296Dlg::SComboChange);
  SCombo->OnExit = ui::Bind(this, &TL26296Dlg::SComboExit);
  for (ui::TRadioButton* radio : {viewRadio, leftRadio, topRadio, v300Radio, v120Radio, v30Radio})
    radio->OnClick = ui::Bind(this, &TL26296Dlg::viewRadioClick);
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  anglEdit->OnChange = [this](ui::TObject*) {
    if (created_ && !updating && anglEdit->IsValid(false)) lug_.r.hatchAngle = static_cast<float>(anglEdit->GetValue());
  };
  stepEdit->OnChange = [this](ui::TObject*) {
    if (created_ && !updating && stepEdit->IsValid(false)) lug_.r.hatchStep = static_cast<float>(stepEdit->GetValue());
  };
  pButtonHelp->OnClick = [](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(kL26296HelpTopic));
  };
  {
    const auto quiet = updating.Hold();
    // Executions count from 1 and items from 0, so execution 1 is item 0.
    ispCombo->SetItemIndex(lug_.r.isp - 1);
    FillLoads();
    // The row must be found before the lug width is used for the diameter limit further down.
    lug_.LookupRow();
    const int view = lug_.GetView();
    (view == 4 ? leftRadio : view == 2 ? topRadio : view == 6 ? v300Radio : view == 8 ? v120Radio
                 : view == 1 ? v30Radio : viewRadio)->SetChecked(true);
    axisCheck->SetChecked(lug_.GetAxis());
    spcCheck->SetChecked(lug_.GetSpc());
    anglEdit->SetValue(lug_.r.hatchAngle);
    stepEdit->SetValue(lug_.r.hatchStep);
    LCheck->SetChecked(lug_.r.pad != 0);
    diamEdit->SetValue(lug_.r.D);
    diamEdit->SetMinValue(kLugDiameterFactor * lug_.LugWidth());
    FillThicknesses();
    SCombo->SetEnabled(lug_.r.pad != 0);
    // Without a pad the list is filled but nothing is selected.
    if (lug_.r.pad) SelectThickness();
  }
  UpdatePoints();
  UpdateHatch();
  FillGrid();
  UpdatePreview();
  // From now on the diameter, hatch and view handlers take input; before this they return even
  // when no hold is active.
  created_ = true;
  TranslateControls(this);
}

TL26296Dlg::~TL26296Dlg() = default;

// Only the list and its selection are set, with the first load shown when the record's load is not
// listed. The record is left as it is, so a caller that needs another load must write it and fill
// again, as ispComboChange does.
void TL26296Dlg::FillLoads() {
  const auto quiet = updating.Hold();
  HCombo->Items().Clear();
  for (const std::string& item : lug_.LoadList()) HCombo->Items().Add(item);
  const int index = HCombo->Items().IndexOf(platform::Format("%g", lug_.r.Q));
  HCombo->SetItemIndex(index >= 0 ? index : (HCombo->Items().Count() > 0 ? 0 : -1));
}

// Items are added without clearing the list first, which is right for the single call from the
// constructor.
void TL26296Dlg::FillThicknesses() {
  // The dialog reads the pad thicknesses itself; a missing table leaves the list empty.
  const dt::reference db = dt::CreateDB("TXT_DB");
  if (db == 0) return;
  const std::string path = FindLoadFile("26296_S.loa");
  if (!path.empty() && dt::ConnectDB(db, path)) {
    const dt::reference probe = dt::Relation(db);
    dt::RFloat("S");
    // The thicknesses are read only if this first statement on the table succeeds.
    if (dt::EndRelation() && dt::DoStatement(db, probe, "1")) {
      const dt::reference rows = dt::Relation(db);
      dt::RFloat("S");
      if (dt::EndRelation() && dt::DoStatement(db, rows, "")) {
        // A record is the one float column declared above, so `s` alone is the buffer. The loop
        // ends at the first read that returns zero or less.
        float s = 0;
        while (dt::ReadRecord(db, rows, &s, sizeof s) > 0) SCombo->Items().Add(DoubleToStr(s));
      }
    }
  }
  // Reached whether or not the file was found and read, so the database object is released on each
  // path after its creation.
  dt::DeleteDB(db);
}

void TL26296Dlg::SelectThickness() {
  const auto quiet = updating.Hold();
  const std::string text = platform::Format("%g", lug_.r.S);
  const int index = SCombo->Items().IndexOf(text);
  SCombo->SetItemIndex(index);
  // A thickness that is not in the list is shown as typed text: 7.5 without such an item gives
  // index -1 and then the text "7.5". The text is set after the index because clearing the
  // selection may clear it too.
  if (index < 0) SCombo->SetText(text);
}

void TL26296Dlg::UpdateDiameterMin() {
  const auto quiet = updating.Hold();
  const double min = kLugDiameterFactor * lug_.LugWidth();
  diamEdit->SetMinValue(min);
  // A diameter that has become too small is raised: for a lug 200 wide the limit is 240, so 220
  // becomes 240. The record is written here directly, because diamEditChange ignores the edit
  // during the hold.
  if (lug_.r.D < min) {
    lug_.r.D = static_cast<float>(min);
    diamEdit->SetValue(min);
  }
}

// Views 0 and 4, the main and the left one, offer two base points. In the others the first radio
// is shown, but the point stored in the lug is not touched here.
void TL26296Dlg::UpdatePoints() {
  const auto quiet = updating.Hold();
  const int view = lug_.GetView();
  const bool two = view == 0 || view == 4;
  point2Radio->SetEnabled(two);
  if (!two) {
    point1Radio->SetChecked(true);
    point2Radio->SetChecked(false);
  } else {
    (lug_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
  }
}

void TL26296Dlg::UpdateHatch() {
  const int view = lug_.GetView();
  const bool on = view == 0 || view == 4;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{attrGroup, anglEdit, stepEdit}) c->SetEnabled(on);
}

void TL26296Dlg::ispComboChange(ui::TObject*) {
  if (updating) return;
  lug_.r.isp = static_cast<std::int16_t>(ispCombo->ItemIndex() + 1);
  FillLoads();
  // The last item is taken as the largest load, so LoadList must give the loads in ascending
  // order.
  const double largest = HCombo->Items().Count() > 0 ? LugNumber(HCombo->Items()[HCombo->Items().Count() - 1]) : 0;
  // A load above the new execution's range is lowered to its end. With a load of 6300 and a list
  // ending at 4000, the first fill finds no match and selects the first item; the record then gets
  // 4000 and the second fill selects it.
  if (lug_.r.Q > largest) {
    lug_.r.Q = static_cast<float>(largest);
    FillLoads();
  }
  // The lookup waits until execution and load are settled, and the diameter limit and the grid
  // come after it because they use the record it works on.
  lug_.LookupRow();
  UpdateDiameterMin();
  FillGrid();
  UpdatePreview();
}

void TL26296Dlg::HComboChange(ui::TObject*) {
  if (updating) return;
  lug_.r.Q = static_cast<float>(LugNumber(LugChosen(HCombo)));
  lug_.LookupRow();
  UpdateDiameterMin();
  FillGrid();
}

void TL26296Dlg::diamEditChange(ui::TObject*) {
  // An invalid or unfinished entry leaves the last valid diameter in the record.
  if (created_ && !updating && diamEdit->IsValid(false)) lug_.r.D = static_cast<float>(diamEdit->GetValue());
}

void TL26296Dlg::LCheckClick(ui::TObject*) {
  if (updating) return;
  lug_.r.pad = LCheck->Checked() ? 1 : 0;
  SCombo->SetEnabled(lug_.r.pad != 0);
  {
    const auto quiet = updating.Hold();
    const int index = SCombo->Items().IndexOf(platform::Format("%g", lug_.r.S));
    SCombo->SetItemIndex(index);
  }
  // The grid gains or loses its pad rows with this check.
  FillGrid();
  UpdatePreview();
}

void TL26296Dlg::SComboKeyPress(ui::TObject*, ui::TChar& key) {
  const bool digit = key >= U'0' && key <= U'9';
  // Digits, the dot and control codes below 32, such as backspace, pass; any other key is dropped
  // by setting it to 0. A comma is dropped too, so the decimal sign has to be a dot.
  if (!digit && key != U'.' && key >= 32) key = 0;
}

void TL26296Dlg::SComboChange(ui::TObject*) {
  if (updating) return;
  // The value is stored without a range check, since a valid entry passes through invalid ones: on
  // the way to 0.5 the text "0" reads as 0. SComboExit checks the finished value.
  lug_.r.S = static_cast<float>(LugNumber(SCombo->Text()));
}

void TL26296Dlg::SComboExit(ui::TObject*) {
  // Leaving for the Cancel button skips the check, so a bad thickness cannot keep the user from
  // cancelling.
  if (ActiveControl() == pButtonCancel) return;
  const double s = lug_.r.S;
  // Written as a negated range so that a value that is not a number is refused as well.
  if (!(s >= kL26296MinPad && s <= kL26296MaxPad)) {
    MessageById(ids::kLugPadRange, kIconWarning);
    SCombo->SetFocus();
    return;
  }
  FillGrid();
}

void TL26296Dlg::viewRadioClick(ui::TObject* sender) {
  if (updating || !created_) return;
  // The six radios share this handler and are told apart by the sender; the last case, 1, is the
  // view at 30 degrees.
  const int view = sender == viewRadio ? 0 : sender == leftRadio ? 4 : sender == topRadio ? 2
                   : sender == v300Radio ? 6 : sender == v120Radio ? 8 : 1;
  // The view is stored first because the updates below read it from the lug.
  lug_.SetView(view);
  UpdatePoints();
  UpdatePreview();
  UpdateHatch();
}

// Each title travels with its value, so rows can be left out without shifting the others. The bent
// group shows one base width where the rest show a support width and height, and the pad adds
// three rows: a bent lug with a pad has 2 + 1 + 7 + 3 = 13 rows, an unbent one without a pad 2 + 2
// + 7 = 11.
void TL26296Dlg::FillGrid() {
  const LugRecord& r = lug_.r;
  const bool bent = lug_.BentGroup();
  std::vector<std::pair<int, double>> cells{{ids::kGridLugLength, double(r.L)}, {ids::kGridLugWidth, lug_.LugWidth()}};
  if (bent) {
    cells.push_back({ids::kLugGridBaseWidth, double(r.B1)});
  } else {
    cells.push_back({ids::kLugGridSupportWidth, double(r.B2)});
    cells.push_back({ids::kLugGridSupportHeight, double(r.h1)});
  }
  cells.insert(cells.end(), {{ids::kGridLugHeight, double(r.H)},
                             {ids::kGridHoleOffset, double(r.e)},
                             {ids::kGridRibThick, double(r.s)},
                             {ids::kGridHoleD, double(r.d)},
                             {ids::kLugGridBevel, double(r.c)},
                             {ids::kLugGridWeld, double(r.t)},
                             {ids::kGridLugMass, double(r.m)}});
  if (r.pad) {
    cells.insert(cells.end(), {{ids::kGridSheetHeight, double(r.Hp)}, {ids::kGridSheetWidth, double(r.Bp)},
                               {ids::kGridSheetMass, lug_.PadMass()}});
  }
  ParamRows rows;
  for (const auto& [id, value] : cells) rows.Number(id, value);
  SetParamGrid(rows);
}

}  // namespace ziru

/*
 * Builds and runs the dialogs for vertical supports and suspension lugs, which edit one shared
 * Opr3400 record in place. The base constructor makes the common controls; each derived
 * constructor then adds its own and ends with Finish, which applies the view rules and draws the
 * first grid and preview. A combo change writes the new value into the record, passes the record
 * as it was before to a lookup, and refills what depends on it. View changes go through
 * ChooseView, except those made by the turning timer. Code that sets controls holds `updating`, so
 * that the handlers which test it ignore the change.
 */
#include "ziru/forms/supports/opr3400_dlg.h"

#include <cmath>

#include "ziru/base/lib_strings.h"
#include "ziru/base/number_text.h"
#include "ziru/forms/heads/head_dlg.h"
#include "platform/numtext.h"
#include "ziru/supports/support_ids.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kVertHelpTopic = 80;
constexpr int kLugHelpTopic = 90;
constexpr unsigned kTurnInterval = 1000;
// The turning preview's views, one per tick.
constexpr int kTurnViews[] = {6, 4, 1, 0, 8};

}  // namespace

// Makes only what both forms share. A virtual call from here would reach the empty base versions,
// and the derived controls do not exist yet, so the derived constructors make those calls
// themselves.
TOpr3400Dlg::TOpr3400Dlg(ui::TComponent* owner, Opr3400& element) : TSupportDlg(owner, element), element_(element) {
  const bool lug = element_.Lug();
  helpTopic_ = kVertHelpTopic;
  SetName("TOpr3400Dlg");
  SetCaption(lug ? "Лапы опорные подвесных аппаратов" : "Опоры вертикальных аппаратов 3400-338-80");
  SetClientWidth(720);
  SetClientHeight(440);
  PlaceBaseControls();
  const auto quiet = updating.Hold();
  paramGroup = ui::NewControl<ui::TGroupBox>(this, this, "paramGroup", "", {8, 8, 300, 150});
  pressLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "pressLabel",
                                          lug ? "Нагрузка на лапу, Н" : "Нагрузка на опору, Н", {8, 20, 190, 13});
  pressCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "pressCombo", {200, 16, 90, 21});
  pressCombo->SetStyle(ui::csDropDownList);
  viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "", {316, 8, 230, 196});
  viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 16, 210, 17});
  leftRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "leftRadio", "Вид слева", {8, 38, 210, 17});
  view1Radio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "view1Radio", "Вид под углом 300 гр", {8, 60, 210, 17});
  view2Radio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "view2Radio", "Вид под углом 120 гр", {8, 82, 210, 17});
  view3Radio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "view3Radio", "Вид под углом 30 гр", {8, 104, 210, 17});
  NewSpcCheck({316, 210, 230, 17});
  NewAxisCheck({316, 232, 230, 17});
  NewPointGroup({8, 164, 300, 40}, 16, 100, 120);
  NewHatchGroup({8, 208, 300, 72}, 22, 0.1);
  Timer1 = ui::NewControl<ui::TTimer>(this, this, "Timer1", {0, 0, 0, 0});
  Timer1->SetInterval(kTurnInterval);

  // The lug form fills this combo itself, from LugLoads.
  if (!lug) FillCombo(pressCombo, element_.Loads(), element_.r.load);
  CheckViewRadio();
  ShowCommon(element_.r.hatchAngle, element_.r.hatchStep);
  // The turning state lives in the element and not in the form, so it is cleared here in case the
  // element brings some in.
  element_.turnStep = 1;
  element_.turnTimerOn = false;
  element_.turning = false;
  Timer1->SetEnabled(false);

  // The lug form later replaces this handler with its own, which looks up by LugLoads' choice and
  // refills the thicknesses.
  pressCombo->OnChange = ui::Bind(this, &TOpr3400Dlg::pressComboChange);
  viewRadio->OnClick = [this](ui::TObject*) { ChooseView(0, true); };
  leftRadio->OnClick = [this](ui::TObject*) { ChooseView(4, true); };
  view1Radio->OnClick = [this](ui::TObject*) { ChooseView(6, true); };
  view2Radio->OnClick = [this](ui::TObject*) { ChooseView(8, true); };
  view3Radio->OnClick = [this](ui::TObject*) { ChooseView(1, true); };
  // The topic is read when help is clicked, so the lug form can still change helpTopic_ after this
  // binding.
  BindCommon(element_.r, [this] { return helpTopic_; });
  Timer1->OnTimer = ui::Bind(this, &TOpr3400Dlg::Timer1Timer);
  pPaintBoxPreview->OnDblClick = ui::Bind(this, &TOpr3400Dlg::pPaintBoxPreviewDblClick);
}

// Called by each dialog once its own controls are set up.
void TOpr3400Dlg::Finish() {
  // The rules come before the preview because, for a view other than 0 or 4, they also put the
  // element's base point back to 0.
  ApplyRules();
  FillGrid();
  FitParamGrid(0);
  TranslateControls(this);
  UpdatePreview();
}

// Views 2, 3 and 9 have no radio among the common ones and change nothing here; the derived
// SyncExtraView selects theirs.
void TOpr3400Dlg::CheckViewRadio() {
  const auto quiet = updating.Hold();
  switch (element_.GetView()) {
    case 0: viewRadio->SetChecked(true); break;
    case 1: view3Radio->SetChecked(true); break;
    case 4: leftRadio->SetChecked(true); break;
    case 6: view1Radio->SetChecked(true); break;
    case 8: view2Radio->SetChecked(true); break;
    default: break;
  }
}

// Hatch and the second base point are offered only in views 0 and 4. The axis check is barred only
// in the angled views 1, 6 and 8, so in views 2, 3 and 9 it stays available while the hatch does
// not.
void TOpr3400Dlg::ApplyRules() {
  const int view = element_.GetView();
  const bool plain = view == 0 || view == 4;
  // The list type is spelled out because the controls have different classes and a bare braced
  // list would not deduce a common pointer type.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, angleLabel, angleEdit, stepLabel, stepEdit})
    c->SetEnabled(plain);
  axisCheck->SetEnabled(view != 1 && view != 6 && view != 8);
  point2Radio->SetEnabled(plain);
  // Point 2 may still be selected from the previous view, so both the radio and the element go
  // back to the first point.
  if (!plain) {
    const auto quiet = updating.Hold();
    point1Radio->SetChecked(true);
    element_.SetBase(0);
  }
}

// Titles and values are matched by position, so each row must be added to both lists in the same
// order. Six rows are common; a support adds six more (12), a lug without a sheet three (9), a lug
// with a sheet six (12), or seven (13) for sheet version 2.
void TOpr3400Dlg::FillGrid() {
  const auto& r = element_.r;
  const bool lug = element_.Lug();
  std::vector<std::string> titles{LoadLibStr(lug ? ids::kGridLugHeight : ids::kSupportGridHeight),
                                  LoadLibStr(lug ? ids::kGridLugWidth : ids::kSupportGridWidth),
                                  LoadLibStr(lug ? ids::kGridLugLength : ids::kSupportGridLength),
                                  LoadLibStr(ids::kGridBaseThick),
                                  LoadLibStr(ids::kGridRibThick),
                                  LoadLibStr(ids::kGridRibGap)};
  std::vector<std::string> values{DoubleToStr(r.height),    DoubleToStr(r.width),    DoubleToStr(r.length),
                                  DoubleToStr(r.baseThick), DoubleToStr(r.ribThick), DoubleToStr(r.ribGap)};
  auto add = [&](int id, double value) {
    titles.push_back(LoadLibStr(id));
    values.push_back(DoubleToStr(value));
  };
  if (!lug) {
    add(ids::kGridRibLength, r.ribLength);
    add(ids::kGridHoleD, r.holeD);
    add(ids::kGridHoleOffset, r.holeOffset);
    add(ids::kGridThreadD, r.threadD);
    add(ids::kGridThreadOffset, r.threadOffset);
    add(ids::kGridMass, r.mass);
  } else if (r.withSheet) {
    add(ids::kGridHoleD, r.holeD);
    add(ids::kGridHoleOffset, r.holeOffset);
    add(ids::kGridSheetHeight, r.sheetHeight);
    add(ids::kGridSheetWidth, r.sheetWidth);
    if (r.sheetVersion2) add(ids::kGridSheetHoleOffset, element_.SheetHoleOffset());
    add(ids::kGridLugMass, r.mass);
    add(ids::kGridSheetMass, r.sheetMass);
  } else {
    add(ids::kGridHoleD, r.holeD);
    add(ids::kGridHoleOffset, r.holeOffset);
    add(ids::kGridLugMass, r.mass);
  }
  SetParamGrid(titles, values);
}

// turnStep is kept, so the next double click carries on from the view that was due.
void TOpr3400Dlg::StopTurning() {
  element_.turnTimerOn = false;
  element_.turning = false;
  Timer1->SetEnabled(false);
}

void TOpr3400Dlg::ChooseView(int view, bool afterChange) {
  if (updating) return;
  // Stopped first, or the next tick would replace the view just chosen.
  StopTurning();
  element_.SetView(view);
  UpdatePreview();
  // Must follow SetView, since the rules are worked out from the element's current view.
  ApplyRules();
  if (afterChange) AfterViewChange();
}

void TOpr3400Dlg::pressComboChange(ui::TObject*) {
  // Choose answers the record as it was before the new load went in, or nothing if the load is
  // unchanged or the form is being filled.
  const auto before = Choose(pressCombo, element_.r, element_.r.load, [this](float v) { element_.r.load = v; });
  if (!before) return;
  element_.Lookup(*before);
  AfterLoadChange();
  FillGrid();
}

void TOpr3400Dlg::Timer1Timer(ui::TObject*) {
  if (!element_.turning) return;
  const int k = element_.turnStep;
  // Steps run from 1 to 5 and index the table from 0: step 1 shows view 6, step 5 shows view 8. At
  // step 5 the counter drops to 0 and the increment below makes it 1, so the round starts again. A
  // step outside the range shows no new view and works its way back to 1.
  if (k >= 1 && k <= 5) element_.SetView(kTurnViews[k - 1]);
  if (k >= 5) element_.turnStep = 0;
  ++element_.turnStep;
  CheckViewRadio();
  UpdatePreview();
}

// Both flags are cleared together by the constructor and StopTurning, so flipping each keeps them
// equal. The ticks do not apply the rules, so the call at the end brings the controls into line
// with the view at which the turning stopped.
void TOpr3400Dlg::pPaintBoxPreviewDblClick(ui::TObject*) {
  element_.turnTimerOn = !element_.turnTimerOn;
  element_.turning = !element_.turning;
  Timer1->SetEnabled(element_.turnTimerOn);
  CheckViewRadio();
  UpdatePreview();
  SyncExtraView();
  ApplyRules();
}

// ---- 3400-338 ----

TOpr3400_2Dlg::TOpr3400_2Dlg(ui::TComponent* owner, Opr3400& element) : TOpr3400Dlg(owner, element) {
  SetName("TOpr3400_2Dlg");
  {
    // The base constructor's hold ended with it, so this form takes its own while adding controls.
    const auto quiet = updating.Hold();
    Label1 = ui::NewControl<ui::TLabel>(this, paramGroup, "Label1", "Диаметр аппарата, мм", {8, 48, 190, 13});
    diamCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "diamCombo", {200, 44, 90, 21});
    diamCombo->SetStyle(ui::csDropDownList);
    orderRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "orderRadio", "Расположение опор", {8, 126, 210, 17});
    dimenshionCheck = ui::NewControl<ui::TCheckBox>(this, viewGroup, "dimenshionCheck", "Размеры", {24, 148, 190, 17});
  }
  diamCombo->OnChange = [this](ui::TObject*) {
    const auto before = Choose(diamCombo, element_.r, element_.r.vesselD, [this](float v) { element_.r.vesselD = v; });
    if (!before) return;
    element_.LookupSupport(*before);
    FillGrid();
  };
  // Shared by the radio and the check: the layout is view 9 with dimensions and view 3 without.
  auto layout = [this](ui::TObject*) {
    if (updating) return;
    ChooseView(dimenshionCheck->Checked() ? 9 : 3, true);
  };
  orderRadio->OnClick = layout;
  dimenshionCheck->OnClick = layout;
  // The first fill of the diameters, which the base constructor could not do.
  AfterLoadChange();
  SyncExtraView();
  AfterViewChange();
  Finish();
}

void TOpr3400_2Dlg::AfterLoadChange() {
  const auto quiet = updating.Hold();
  FillCombo(diamCombo, element_.Diameters(), element_.r.vesselD);
}

// The dimensions check has a meaning only within the layout views, so any other view disables it.
void TOpr3400_2Dlg::AfterViewChange() {
  const int view = element_.GetView();
  dimenshionCheck->SetEnabled(view == 3 || view == 9);
}

void TOpr3400_2Dlg::SyncExtraView() {
  const auto quiet = updating.Hold();
  const int view = element_.GetView();
  if (view == 3 || view == 9) {
    orderRadio->SetChecked(true);
    dimenshionCheck->SetChecked(view == 9);
  }
}

// ---- 3283-438/439 ----

TTenon3283Dlg::TTenon3283Dlg(ui::TComponent* owner, Opr3400& element) : TOpr3400Dlg(owner, element) {
  SetName("TTenon3283Dlg");
  helpTopic_ = kLugHelpTopic;
  auto& r = element_.r;
  {
    const auto quiet = updating.Hold();
    radLabel = ui::NewControl<ui::TLabel>(this, paramGroup, "radLabel", "Радиус основания, мм", {8, 48, 190, 13});
    radCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "radCombo", {200, 44, 90, 21});
    SheetCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "SheetCheck", "Толщина листа, мм", {8, 74, 190, 17});
    thinkCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "thinkCombo", {200, 72, 90, 21});
    Label1 = ui::NewControl<ui::TLabel>(this, paramGroup, "Label1", "Исполнение листа", {8, 102, 190, 13});
    ispSheetCombo = ui::NewControl<ui::TComboBox>(this, paramGroup, "ispSheetCombo", {200, 98, 90, 21});
    // "Лапa" ends in a Latin "a", as the form has always had it.
    TenCheck = ui::NewControl<ui::TCheckBox>(this, paramGroup, "TenCheck", "Лапa с увеличенным вылетом", {8, 126, 280, 17});
    TopRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "TopRadio", "Вид сверху", {8, 126, 210, 17});
    for (auto* combo : {radCombo, thinkCombo, ispSheetCombo}) combo->SetStyle(ui::csDropDownList);
    ispSheetCombo->Items().Add("1");
    ispSheetCombo->Items().Add("2");
    FillCombo(radCombo, element_.Radii(), r.baseR);
    // Loads and thicknesses are filled after the radius, in the same order as the handlers below
    // refill them.
    FillLoads();
    FillThicknesses();
    ispSheetCombo->SetItemIndex(r.sheetVersion2 ? 1 : 0);
    SheetCheck->SetChecked(r.withSheet != 0);
    TenCheck->SetChecked(r.isp == 2);
  }
  SyncExtraView();
  EnableSheet();
  // A new radius refills both the load and thickness lists; a new load refills only the
  // thicknesses, and a new thickness neither.
  radCombo->OnChange = [this](ui::TObject*) {
    const auto before = Choose(radCombo, element_.r, element_.r.baseR, [this](float v) { element_.r.baseR = v; });
    if (!before) return;
    element_.LookupLug(*before);
    FillLoads();
    FillThicknesses();
    FillGrid();
  };
  pressCombo->OnChange = [this](ui::TObject*) {
    const auto before = Choose(pressCombo, element_.r, element_.r.load, [this](float v) { element_.r.load = v; });
    if (!before) return;
    element_.LookupLug(*before);
    FillThicknesses();
    FillGrid();
  };
  thinkCombo->OnChange = [this](ui::TObject*) {
    const auto before = Choose(thinkCombo, element_.r, element_.r.s, [this](float v) { element_.r.s = v; });
    if (!before) return;
    element_.LookupLug(*before);
    FillGrid();
  };
  TenCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // There is no combo for Choose to read here, so the earlier record is copied by hand before
    // the version changes; LookupLug needs it.
    const VertSupportRecord before = element_.r;
    element_.r.isp = TenCheck->Checked() ? 2 : 1;
    element_.LookupLug(before);
    FillGrid();
  };
  SheetCheck->OnClick = [this](ui::TObject*) {
    if (updating) return;
    // No lookup is made: the flag only selects which rows the grid shows and how the preview is
    // drawn.
    element_.r.withSheet = SheetCheck->Checked() ? 1 : 0;
    FillGrid();
    UpdatePreview();
    EnableSheet();
  };
  ispSheetCombo->OnChange = [this](ui::TObject*) {
    if (updating) return;
    // Item 0 is version 1 and item 1 is version 2; no selection (-1) also counts as version 1.
    element_.r.sheetVersion2 = ispSheetCombo->ItemIndex() == 1 ? 1 : 0;
    FillGrid();
    UpdatePreview();
  };
  TopRadio->OnClick = [this](ui::TObject*) { ChooseView(2, false); };
  Finish();
}

// The hold keeps the refill from being handled as a choice made by the user.
void TTenon3283Dlg::FillLoads() {
  const auto quiet = updating.Hold();
  FillCombo(pressCombo, element_.LugLoads(), element_.r.load);
}

void TTenon3283Dlg::FillThicknesses() {
  const auto quiet = updating.Hold();
  FillCombo(thinkCombo, element_.Thicknesses(), element_.r.s);
}

void TTenon3283Dlg::EnableSheet() {
  thinkCombo->SetEnabled(SheetCheck->Checked());
  ispSheetCombo->SetEnabled(SheetCheck->Checked());
}

// View 2 is the one view of this form that CheckViewRadio does not know.
void TTenon3283Dlg::SyncExtraView() {
  const auto quiet = updating.Hold();
  if (element_.GetView() == 2) TopRadio->SetChecked(true);
}

}  // namespace ziru

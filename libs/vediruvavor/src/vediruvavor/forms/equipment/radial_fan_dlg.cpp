/*
 * Selects a radial fan from the catalogue for a purpose, a flow and a pressure, and returns the
 * chosen row with its casing position. The rows narrow in steps: AllRows holds the usable
 * catalogue, FitRows those that carry the duty point, SizeRows those of the chosen size, and
 * CurRow the one with the chosen motor. SelRec carries the selection throughout; it is filled from
 * Params for an element without a fan and written back to Params when the form hides. Updating
 * stops the control handlers from reacting while the code itself sets controls. A non-empty size
 * list is the sign, tested in several methods, that a fan is selected.
 */
#include "vediruvavor/forms/equipment/radial_fan_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/forms/equipment/casing_glyphs.h"
#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/dialogs/chart_form.h"
#include "vediruvavor/forms/equipment/common_dlg2.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/forms/equipment/fan_chart_call.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/dialogs/form_input.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "ui/form_kit.h"
#include "ui/toolbar.h"
#include "libkit/whole_number.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::equip {
namespace {

constexpr int kHelpRadialFan = 2042;
constexpr int kRightText = 1816, kLeftText = 1817;
constexpr int kMaxDuty = 50000000;
constexpr int kAngleItemHeight = 17, kAngleItemsShown = 10;
constexpr int kAngles[7] = {0, 45, 90, 135, 180, 270, 315};

// Sizes and motors are compared as the text these two give, which is also the text put in the
// lists, so a list item can be matched against a row directly.
std::string Mk(const CRecordVentRad& r) { return ShownField(r.MK_VENT, sizeof r.MK_VENT); }
std::string MotorOf(const CRecordVentRad& r) { return ShownField(r.MK_Motor, sizeof r.MK_Motor); }

// The row nearer to the value keeps its place; ties keep the earlier row.
void Track(const CRecordVentRad& r, double bound, double value, bool& any, double& distance, CRecordVentRad& kept) {
  const double d = std::fabs(bound - value);
  // The first row is taken whatever its distance; without the flag the callers' starting distance
  // of 0 could never be beaten and no row would be kept.
  if (!any || d < distance) {
    any = true;
    kept = r;
    distance = std::floor(d);
  }
}

}  // namespace

// Builds the controls first, then settles SelRec, and attaches the handlers last, so the texts and
// limits set while building reach no handler that expects loaded rows.
TVentRadDlg2::TVentRadDlg2(ui::TComponent* owner, const CParamVentRad& selection, const CElemData& block, int mode)
    : TCommonDlg(owner) {
  SetName("TVentRadDlg2");
  SetCaption("Вентилятор радиальный");
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(486);
  SetClientHeight(475);
  SetHelpTopic(kHelpRadialFan);
  // Mode 10 opens the dialog for viewing: LockDialog gets the flag when the form shows, and
  // UpdateOkButton keeps OK disabled even with a fan found.
  if (mode == 10) bEditable = 0;
  Params = block;
  SelRec = selection;
  ElemType = types::kRadialFan;

  GroupBox3 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox3", "Исполнение по назначению", {8, 4, 250, 46});
  pComboBoxIspNazn = ui::NewControl<ui::TComboBox>(this, GroupBox3, "pComboBoxIspNazn", {8, 18, 234, 21});
  pGroupPar = ui::NewControl<ui::TGroupBox>(this, this, "pGroupPar", "Параметры  элемента", {8, 54, 250, 136});
  ui::NewLabel(this, pGroupPar, "Label3", "Конструктивное исполнение", {8, 20, 0, 0});
  pComboBoxIspKonstr = ui::NewControl<ui::TComboBox>(this, pGroupPar, "pComboBoxIspKonstr", {190, 16, 52, 21});
  pComboBoxIspKonstr->SetSorted(true);
  pComboBoxIspKonstr->SetEnabled(false);
  ui::NewLabel(this, pGroupPar, "pLabelProductivity", "Производительность", {8, 48, 0, 0});
  pEditWork = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditWork", {120, 44, 66, 21});
  pUpDownWork = ui::NewControl<ui::TUpDown>(this, pGroupPar, "pUpDownWork", {186, 44, 15, 21});
  pEditWorkBak = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditWorkBak", {186, 44, 15, 21});
  pButtonWork = ui::NewButton(this, pGroupPar, "pButtonWork", "м3/ч", {204, 44, 40, 21});
  ui::NewLabel(this, pGroupPar, "pLabelPressure", "Полное давление", {8, 76, 0, 0});
  pEditPres = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditPres", {120, 72, 66, 21});
  pUpDownPres = ui::NewControl<ui::TUpDown>(this, pGroupPar, "pUpDownPres", {186, 72, 15, 21});
  pEditPresBak = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditPresBak", {186, 72, 15, 21});
  pButtonPres = ui::NewButton(this, pGroupPar, "pButtonPres", "Па", {204, 72, 40, 21});
  pButtonCalc = ui::NewButton(this, pGroupPar, "pButtonCalc", "Выбрать", {8, 102, 110, 25});
  pButtonCalc->SetEnabled(false);
  pButtonHar = ui::NewButton(this, pGroupPar, "pButtonHar", "Характеристики", {126, 102, 118, 25});
  for (ui::TEdit* e : {pEditWork, pEditPres}) {
    e->SetMaxLength(33);
    e->SetText("0");
  }
  for (ui::TEdit* e : {pEditWorkBak, pEditPresBak}) {
    e->SetText("1");
    e->SetVisible(false);
  }
  for (ui::TUpDown* u : {pUpDownWork, pUpDownPres}) u->SetMax(32456);
  auto* sizes = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Типоразмер вентилятора", {8, 194, 250, 46});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, sizes, "pComboBoxMarka", {8, 18, 234, 21});
  // Sorting means an item's position says nothing about the row's position in FitRows, so the
  // handlers look rows up by the item's text.
  pComboBoxMarka->SetSorted(true);
  ui::NewLabel(this, this, "Label5", "Направление вращения", {8, 250, 0, 0});
  pComboBoxDir_Rot = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxDir_Rot", {170, 246, 88, 21});
  ui::NewLabel(this, this, "Label6", "Положение корпуса, град.", {8, 276, 0, 0});
  pComboBoxAng = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxAng", {170, 272, 88, 21});
  for (ui::TComboBox* c : {pComboBoxIspNazn, pComboBoxIspKonstr, pComboBoxMarka, pComboBoxDir_Rot})
    c->SetStyle(ui::csDropDownList);
  // The casing positions are shown with their pictures, for the direction of rotation chosen.
  pComboBoxAng->SetStyle(ui::csOwnerDrawFixed);
  pComboBoxAng->SetItemHeight(kAngleItemHeight);
  pComboBoxAng->SetDropDownCount(kAngleItemsShown);
  pImageListLeft = new ui::TImageList(this);
  pImageListRight = new ui::TImageList(this);
  FillCasingGlyphs(*pImageListLeft, true);
  FillCasingGlyphs(*pImageListRight, false);
  // DirState is read at each drawing, so the pictures follow the current direction without
  // refilling the list; 1 takes the right-hand images, 0 the left-hand ones.
  pComboBoxAng->OnDrawItem = [this](ui::TWinControl*, int index, ui::TRect rect, unsigned state) {
    DrawCasingAngleItem(*pComboBoxAng, DirState == 1 ? *pImageListRight : *pImageListLeft, index, rect, state);
  };
  ui::NewLabel(this, this, "pLabelH", "Высота установки, м", {8, 302, 0, 0});
  pEditH = ui::NewControl<ui::TEdit>(this, this, "pEditH", {170, 298, 88, 21});
  ui::NewLabel(this, this, "Label2", "Высотная отм. в т.1, м", {8, 328, 0, 0});
  pEditH1 = ui::NewControl<ui::TEdit>(this, this, "pEditH1", {170, 324, 88, 21});
  ui::NewLabel(this, this, "Label4", "Высотная отм. в т.2, м", {8, 354, 0, 0});
  pEditH2 = ui::NewControl<ui::TEdit>(this, this, "pEditH2", {170, 350, 88, 21});
  pEditH1->SetEnabled(false);
  pEditH2->SetEnabled(false);
  pCheckBoxSetInsert = ui::NewCheckBox(this, this, "pCheckBoxSetInsert", "Присоединение гибких вставок", {8, 378, 0, 0});

  pShowPanel = ui::NewControl<ui::TPanel>(this, this, "pShowPanel", {270, 4, 208, 200});
  pShowPanel->SetColor(ui::clWindow);
  pShowPanel->SetCaption("");
  pShow = ui::NewControl<ui::TPaintBox>(this, pShowPanel, "pShow", {15, 15, 178, 170});
  auto* views = ui::NewControl<ui::TGroupBox>(this, this, "pGroupVid", "Вид", {270, 208, 208, 112});
  pRadioButtonViewUP = ui::NewRadioButton(this, views, "pRadioButtonViewUP", "Вид сверху", {10, 16, 0, 0});
  pRadioButtonViewUP->SetEnabled(false);
  pRadioButtonRot0 = ui::NewRadioButton(this, views, "pRadioButtonRot0", "Главный вид", {10, 34, 0, 0});
  pRadioButtonRot1 = ui::NewRadioButton(this, views, "pRadioButtonRot1", "Вид слева", {10, 52, 0, 0});
  pRadioButtonRot2 = ui::NewRadioButton(this, views, "pRadioButtonRot2", "Вид сзади", {10, 70, 0, 0});
  pRadioButtonRot3 = ui::NewRadioButton(this, views, "pRadioButtonRot3", "Вид справа", {10, 88, 0, 0});
  auto* anchor = ui::NewControl<ui::TGroupBox>(this, this, "pGroupPriv", "Привязка", {270, 324, 208, 44});
  pRadioButtonPoint1 = ui::NewRadioButton(this, anchor, "pRadioButtonPoint1", "Точка 1", {10, 18, 0, 0});
  pRadioButtonPoint2 = ui::NewRadioButton(this, anchor, "pRadioButtonPoint2", "Точка 2", {110, 18, 0, 0});
  pGrid = ui::NewControl<ui::TStringGrid>(this, this, "pGrid", {8, 402, 470, 36});
  pGrid->SetColCount(6);
  pGrid->SetRowCount(2);
  pGrid->SetFixedRows(1);
  pGrid->SetFixedCols(0);
  pGrid->SetDefaultRowHeight(16);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {218, 444, 80, 25}, ui::mrOk);
  pButtonOk->SetDefault(true);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {308, 444, 80, 25}, ui::mrCancel);
  pButtonCancel->SetCancel(true);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {398, 444, 80, 25});

  // Each accelerator ties a visible edit to its hidden twin and its up-down control; the twin's
  // OnChange, attached below, passes the counter's steps on to it.
  WorkAccel.Attach(pEditWork, pEditWorkBak, pUpDownWork);
  PresAccel.Attach(pEditPres, pEditPresBak, pUpDownPres);
  WorkAccel.SetRange(false, 1, kMaxDuty, 1, 1);
  PresAccel.SetRange(false, 1, kMaxDuty, 1, 1);

  // A first dimension near zero means the element has no fan yet. Its start values then come from
  // Params, after the configuration's defaults have been merged in if a frame with objects is
  // loaded.
  if (Dim0() < 0.1f) {
    if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
      // GetDefaults works on the raw element buffer, so Params is copied in and out byte by byte;
      // ElemData must be at least as large as Params.
      ElemData bytes{};
      std::memcpy(bytes.data(), &Params, sizeof Params);
      GetDefaults(f->Config(), ElemType, bytes, nullptr);
      std::memcpy(&Params, bytes.data(), sizeof Params);
    }
    // The selection travels in general-purpose fields of Params: flow in dimension3, pressure in
    // conn3.height, design in length, purpose in dimension2, direction in materialIndex and casing
    // angle in thickness. OnHideForm writes the same mapping, so the two must change together.
    SelRec.flow = libkit::WholeOr0<std::int32_t>(Params.dimension3);
    SelRec.pressure = libkit::WholeOr0<std::int32_t>(Params.conn3.height);
    SelRec.design = libkit::WholeOr0<std::int16_t>(Params.length);
    SelRec.purpose = libkit::WholeOr0<std::int16_t>(Params.dimension2);
    SelRec.direction = libkit::WholeOr0<int>(Params.materialIndex + 0.5) != 0 ? 1 : 0;
    SelRec.casingAngle = libkit::WholeOr0<std::int16_t>(Params.thickness + 0.5f);
    // A negative value keeps Dim0() under the limit tested above, so the selection still counts as
    // having no fan.
    SelRec.dims[kRadD1] = -1;
  }
  // DirState is the reverse of SelRec.direction: a stored 0 gives state 1, right rotation, and a
  // stored 1 gives state 0, left rotation. Every place that sets one sets the other to 1 minus it.
  DirState = SelRec.direction == 0 ? 1 : 0;
  // Kept in millimetres like the row dimensions and the mounting height; the sums are divided by
  // 1000 only when shown in metres.
  FloorLevel = ViewBaseLevel();

  OnShow = [this](ui::TObject*) {
    OnShowForm();
    // Locking comes after the form is filled, because filling it enables buttons again through
    // UpdateOkButton and DutyPointChanged.
    LockDialog(this, bEditable != 0);
  };
  OnHide = [this](ui::TObject*) { OnHideForm(); };
  pShow->OnPaint = [this](ui::TObject*) { UpdatePreview(); };
  pButtonCalc->OnClick = [this](ui::TObject*) { Select(); };
  pComboBoxIspNazn->OnChange = [this](ui::TObject*) { Select(); };
  pComboBoxIspKonstr->OnChange = [this](ui::TObject*) { Select(); };
  pComboBoxMarka->OnChange = [this](ui::TObject*) {
    const int index = pComboBoxMarka->ItemIndex();
    const std::string size = index >= 0 ? pComboBoxMarka->Items()[index] : std::string();
    // Only FitRows is searched, so another size can be picked without a new catalogue search, and
    // its rows are known to carry the duty point as last selected.
    SizeRows.clear();
    for (const CRecordVentRad& r : FitRows)
      if (Mk(r) == size) SizeRows.push_back(r);
    // The first motor of the new size is the fallback; the motor already in SelRec wins when the
    // new size has it too.
    std::string motor = SizeRows.empty() ? std::string() : MotorOf(SizeRows.front());
    for (const CRecordVentRad& r : SizeRows)
      if (MotorOf(r) == ShownField(SelRec.motor, sizeof SelRec.motor)) motor = MotorOf(r);
    // SelRec keeps its texts in code page 1251, unlike the list items, hence the conversion on the
    // way in and ShownField on the way out.
    SetFieldText(SelRec.size, sizeof SelRec.size, platform::ToCp1251(size));
    SelectMotorRow(motor);
    UpdatePreview();
  };
  pComboBoxDir_Rot->OnChange = [this](ui::TObject*) {
    const int index = pComboBoxDir_Rot->ItemIndex();
    const std::string text = index >= 0 ? pComboBoxDir_Rot->Items()[index] : std::string();
    if (text == fit::TheText(kLeftText)) DirState = 0;
    else if (text == fit::TheText(kRightText)) DirState = 1;
    // The direction is recorded before the test below, so it stays in step with the list even when
    // Updating holds back the angles and the preview.
    SelRec.direction = static_cast<std::uint8_t>(1 - DirState);
    if (Updating || SizeRows.empty()) return;
    FillAngles(DirState, SizeRows.front());
    UpdatePreview();
  };
  pComboBoxAng->OnChange = [this](ui::TObject*) {
    const int index = pComboBoxAng->ItemIndex();
    if (index >= 0) SelRec.casingAngle = static_cast<std::int16_t>(dialogs::TextToInt(pComboBoxAng->Items()[index]));
    if (!Updating) UpdatePreview();
  };
  // Typing a new duty point starts no search; DutyPointChanged only enables the select button and
  // drops the fan if the new values leave its range.
  for (ui::TEdit* e : {pEditWork, pEditPres}) e->OnChange = [this](ui::TObject*) { DutyPointChanged(); };
  pEditWork->OnExit = [this](ui::TObject*) { CheckIntRange(pEditWork, 1, kMaxDuty); };
  pButtonWork->OnClick = [this](ui::TObject*) {
    std::string text = pEditWork->Text();
    if (dialogs::ConvertCapacityDlg(text)) pEditWork->SetText(text);
    // The range check runs whether or not the conversion returned a new value, so a number typed
    // earlier is checked here as well.
    CheckIntRange(pEditWork, 1, static_cast<int>(kMaxFlow));
  };
  pButtonPres->OnClick = [this](ui::TObject*) {
    std::string text = pEditPres->Text();
    if (dialogs::ConvertPressureDlg(text)) pEditPres->SetText(text);
    CheckIntRange(pEditPres, 1, 500000000);
  };
  pEditWorkBak->OnChange = [this](ui::TObject*) { WorkAccel.OnCounterChange(); };
  pEditPresBak->OnChange = [this](ui::TObject*) { PresAccel.OnCounterChange(); };
  pEditH->OnChange = [this](ui::TObject*) { HeightChanged(); };
  // HeightChanged returns early while no fan is selected, so leaving the edit stores the height in
  // that case too. The edit is in metres and SelRec in millimetres: 2.5 is stored as 2500.
  pEditH->OnExit = [this](ui::TObject*) { SelRec.mountHeight = static_cast<float>(dialogs::TextToNumber(pEditH->Text()) * 1000); };
  for (ui::TRadioButton* r : {pRadioButtonViewUP, pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3})
    r->OnClick = [this](ui::TObject*) {
      if (!Updating) ReadViewButtons(pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3, pRadioButtonViewUP);
    };
  for (ui::TRadioButton* r : {pRadioButtonPoint1, pRadioButtonPoint2})
    r->OnClick = [this](ui::TObject*) {
      if (!Updating) ExchangeAnchor(false);
    };
  pCheckBoxSetInsert->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    // The flag is stored inverted: a ticked box writes 0 and a cleared one 1.
    Params.optionFlag = pCheckBoxSetInsert->Checked() ? 0 : 1;
  };
  pButtonHar->OnClick = [this](ui::TObject*) {
    FanChartRequest request;
    request.elementType = ElemType;
    request.helpTopic = kHelpRadialFan;
    request.flow = dialogs::TextToNumber(pEditWork->Text());
    request.pressure = dialogs::TextToNumber(pEditPres->Text());
    request.designation = ShownField(SelRec.size, sizeof SelRec.size);
    request.motor = ShownField(SelRec.motor, sizeof SelRec.motor);
    // The chart form takes the rows as untyped bytes, one full copy per row, so it does not depend
    // on the lifetime of SizeRows.
    for (const CRecordVentRad& r : SizeRows) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(&r);
      request.rows.emplace_back(bytes, bytes + sizeof r);
    }
    if (!ShowFanCharacteristics(request)) return;
    // The motor's row must be chosen before the clamping, which uses the limits in CurRow. For a
    // row of 1000 to 5000, a returned flow of 5200.3 rounds to 5200 and is cut to 5000; writing
    // the texts then runs DutyPointChanged, which checks them against the same row.
    SelectMotorRow(request.motor);
    const double flow = std::clamp(std::floor(request.flow + 0.5), std::floor(double{CurRow.Min_Work}), std::floor(double{CurRow.Max_Work}));
    const double pres = std::clamp(std::floor(request.pressure + 0.5), std::floor(double{CurRow.Min_Pres}), std::floor(double{CurRow.Max_Pres}));
    pEditWork->SetText(IntText(flow));
    pEditPres->SetText(IntText(pres));
  };
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
}

float TVentRadDlg2::Dim0() const { return SelRec.dims[kRadD1]; }

// The rows are loaded before the duty point is looked at, because LoadRows supplies a default one
// when the element has none.
void TVentRadDlg2::OnShowForm() {
  TCommonDlg::OnShowForm();
  InitViewButtons(pRadioButtonRot0, pRadioButtonRot1, pRadioButtonRot2, pRadioButtonRot3, pRadioButtonViewUP);
  SetGridHeader();
  pEditH->SetText(FixedText3(SelRec.mountHeight / 1000.0));
  LoadRows();
  if (SelRec.flow > 0.1 && SelRec.pressure > 0.1) {
    // The size list is still empty here, so DutyPointChanged stops before it writes SelRec.
    // Otherwise setting the flow while the pressure edit still reads 0 would overwrite the saved
    // pressure before the next line shows it.
    pEditWork->SetText(IntText(SelRec.flow));
    pEditPres->SetText(IntText(SelRec.pressure));
    // A saved motor goes straight to SelectFans, since Select clears the motor first and the
    // element would reopen with the first motor of its size.
    if (std::strlen(SelRec.motor) > 1) {
      Updating = true;
      SelectFans();
      Updating = false;
      UpdatePreview();
    } else {
      Select();
    }
  }
  ExchangeInsertBox(pCheckBoxSetInsert, true, true);
  UpdateOkButton();
  DutyPointChanged();
  // DutyPointChanged has just enabled this button because both edits have text; it goes off again
  // since the selection shown already matches them.
  pButtonCalc->SetEnabled(false);
  Updating = false;
}

// Fills AllRows and the purpose and design lists, then sets a default duty point if there is none.
// If the catalogue cannot be read, it returns with the lists and SelRec as they were.
void TVentRadDlg2::LoadRows() {
  FillPurposeList(PurposeList);
  std::vector<CRecordVentRad> rows;
  if (!fit::ReadCatalogRows(types::kRadialFan, rows)) return;
  AllRows.clear();
  pComboBoxIspKonstr->Items().Clear();
  for (const CRecordVentRad& r : rows) {
    // Only rows of design 1 are let in, so the design list, which is disabled anyway, holds at
    // most that one item.
    if (r.kIsp != 1.0f) continue;
    const int purpose = libkit::WholeOr0<int>(r.kNazn);
    // The row's purpose is an index into PurposeList. A row with an index outside it adds no list
    // item but still goes into AllRows.
    if (purpose >= 0 && purpose < PurposeList.Count() && pComboBoxIspNazn->Items().IndexOf(PurposeList[purpose]) < 0)
      pComboBoxIspNazn->Items().Add(PurposeList[purpose]);
    const std::string design = IntText(r.kIsp);
    if (pComboBoxIspKonstr->Items().IndexOf(design) < 0) pComboBoxIspKonstr->Items().Add(design);
    AllRows.push_back(r);
  }
  const int purpose = SelRec.purpose;
  const int p = purpose >= 0 && purpose < PurposeList.Count() ? pComboBoxIspNazn->Items().IndexOf(PurposeList[purpose]) : -1;
  // If setting an index runs OnChange, Updating makes Select return at once; otherwise it would
  // clear the saved motor before OnShowForm could use it.
  Updating = true;
  pComboBoxIspNazn->SetItemIndex(p >= 0 ? p : (pComboBoxIspNazn->Items().Count() > 0 ? 0 : -1));
  if (SelRec.design == 0) SelRec.design = 1;
  const int d = pComboBoxIspKonstr->Items().IndexOf(IntText(SelRec.design));
  pComboBoxIspKonstr->SetItemIndex(d >= 0 ? d : (pComboBoxIspKonstr->Items().Count() > 0 ? 0 : -1));
  Updating = false;
  // With a saved duty point SelRec is left alone, so its purpose survives even if the list could
  // not show it. The lines below serve only an element without flow or pressure.
  if (SelRec.flow >= 0.1 && SelRec.pressure >= 0.1) return;
  const int pi = pComboBoxIspNazn->ItemIndex();
  SelRec.purpose = static_cast<std::int16_t>(pi >= 0 ? PurposeList.IndexOf(pComboBoxIspNazn->Items()[pi]) : 0);
  const int di = pComboBoxIspKonstr->ItemIndex();
  SelRec.design = static_cast<std::int16_t>(di >= 0 ? dialogs::TextToInt(pComboBoxIspKonstr->Items()[di]) : 1);
  for (const CRecordVentRad& r : AllRows) {
    // The row fields are floating point and the selection is whole, so they match within 0.1
    // instead of exactly.
    if (std::fabs(r.kIsp - SelRec.design) >= 0.1 || std::fabs(r.kNazn - SelRec.purpose) >= 0.1) continue;
    // The default is the middle of the first matching row's ranges: 1000 to 5000 and 200 to 600
    // give a flow of 3000 and a pressure of 400, which that row is sure to carry.
    SelRec.flow = static_cast<std::int32_t>(std::lround((r.Min_Work + r.Max_Work) / 2));
    SelRec.pressure = static_cast<std::int32_t>(std::lround((r.Min_Pres + r.Max_Pres) / 2));
    pEditWork->SetText(IntText(SelRec.flow));
    pEditPres->SetText(IntText(SelRec.pressure));
    break;
  }
}

// Copies the controls into SelRec and searches anew; it does nothing while Updating is set or an
// edit is empty. The motor is cleared so the search may choose one, but SelRec.size stays, so the
// same size is kept if it still fits.
void TVentRadDlg2::Select() {
  if (Updating || pEditWork->Text().empty() || pEditPres->Text().empty()) return;
  SelRec.motor[0] = 0;
  FitRows.clear();
  SizeRows.clear();
  SelRec.flow = dialogs::TextToInt(pEditWork->Text());
  SelRec.pressure = dialogs::TextToInt(pEditPres->Text());
  const int pi = pComboBoxIspNazn->ItemIndex();
  // The list shows only the purposes found in the catalogue, so its positions differ from those in
  // PurposeList. With purposes 0 and 3 listed, the second item has to give 3 and not 1.
  SelRec.purpose = static_cast<std::int16_t>(pi >= 0 ? PurposeList.IndexOf(pComboBoxIspNazn->Items()[pi]) : -1);
  const int di = pComboBoxIspKonstr->ItemIndex();
  SelRec.design = static_cast<std::int16_t>(di >= 0 ? dialogs::TextToInt(pComboBoxIspKonstr->Items()[di]) : 0);
  Updating = true;
  SelectFans();
  Updating = false;
  pButtonCalc->SetEnabled(false);
  UpdatePreview();
}

// Works from SelRec, not from the edits, and refills the size, direction and angle lists. Callers
// set Updating around it, since it changes several lists with handlers, and refresh the preview
// afterwards.
void TVentRadDlg2::SelectFans() {
  const int selected = pComboBoxMarka->ItemIndex();
  std::string size = selected >= 0 ? pComboBoxMarka->Items()[selected] : "-1";
  // The size in SelRec takes precedence over the list's current item, which lets a reopened
  // element find its own size while the list is still empty.
  if (std::strlen(SelRec.size) > 1) size = ShownField(SelRec.size, sizeof SelRec.size);
  const std::string motor = std::strlen(SelRec.motor) > 1 ? ShownField(SelRec.motor, sizeof SelRec.motor) : "";
  FitRows.clear();
  SizeRows.clear();
  const double flow = SelRec.flow, pressure = SelRec.pressure;
  CRecordVentRad nearFlow{}, nearPres{};
  bool anyFlow = false, anyPres = false, sizeFits = false;
  double flowDistance = 0, presDistance = 0;
  for (const CRecordVentRad& r : AllRows) {
    const bool match = std::fabs(r.kIsp - SelRec.design) < 0.1 && std::fabs(r.kNazn - SelRec.purpose) < 0.1;
    if (!match) continue;
    // Both limits of both ranges are tried for every row of the right design and purpose, fitting
    // or not, so that the message for a failed search can name the closest ranges.
    Track(r, r.Min_Work, flow, anyFlow, flowDistance, nearFlow);
    Track(r, r.Max_Work, flow, anyFlow, flowDistance, nearFlow);
    Track(r, r.Min_Pres, pressure, anyPres, presDistance, nearPres);
    Track(r, r.Max_Pres, pressure, anyPres, presDistance, nearPres);
    // The limits belong to the range: a row of 1000 to 5000 carries exactly 5000. Flow and
    // pressure must both lie within the same row.
    if (r.Min_Work <= flow && flow <= r.Max_Work && r.Min_Pres <= pressure && pressure <= r.Max_Pres) {
      FitRows.push_back(r);
      if (Mk(r) == size) sizeFits = true;
    }
  }
  pComboBoxMarka->Items().Clear();
  pComboBoxDir_Rot->Items().Clear();
  pComboBoxAng->Items().Clear();
  for (const CRecordVentRad& r : FitRows) {
    if (pComboBoxMarka->Items().IndexOf(Mk(r)) < 0) pComboBoxMarka->Items().Add(Mk(r));
    // When the wanted size does not carry the duty point, the first fitting row supplies the size;
    // setting the flag stops later rows from replacing it.
    if (!sizeFits) {
      size = Mk(r);
      sizeFits = true;
    }
  }
  for (const CRecordVentRad& r : FitRows) {
    if (Mk(r) != size) continue;
    SizeRows.push_back(r);
    // The row's direction code is 0 for left only, 1 for right only and 2 for both, so a row with
    // 2 adds both texts.
    const int dir = libkit::WholeOr0<int>(r.Dir_Rot);
    const std::string left = fit::TheText(kLeftText), right = fit::TheText(kRightText);
    if ((dir == 0 || dir == 2) && pComboBoxDir_Rot->Items().IndexOf(left) < 0) pComboBoxDir_Rot->Items().Add(left);
    if ((dir == 1 || dir == 2) && pComboBoxDir_Rot->Items().IndexOf(right) < 0) pComboBoxDir_Rot->Items().Add(right);
    FillAngles(DirState, r);
  }
  dialogs::TDlg::SelectCombo(*pComboBoxMarka, size);
  SetFieldText(SelRec.size, sizeof SelRec.size, platform::ToCp1251(size));
  const std::string dirText = fit::TheText(DirState == 1 ? kRightText : kLeftText);
  const int di = pComboBoxDir_Rot->Items().IndexOf(dirText);
  // If the size is not made for the wanted direction, the first one offered is taken, and DirState
  // and SelRec.direction are then set from the item actually selected.
  pComboBoxDir_Rot->SetItemIndex(di >= 0 ? di : (pComboBoxDir_Rot->Items().Count() > 0 ? 0 : -1));
  if (pComboBoxDir_Rot->ItemIndex() >= 0) {
    DirState = pComboBoxDir_Rot->Items()[pComboBoxDir_Rot->ItemIndex()] == fit::TheText(kLeftText) ? 0 : 1;
    SelRec.direction = static_cast<std::uint8_t>(1 - DirState);
  }
  const int ai = pComboBoxAng->Items().IndexOf(IntText(SelRec.casingAngle));
  pComboBoxAng->SetItemIndex(ai >= 0 ? ai : (pComboBoxAng->Items().Count() > 0 ? 0 : -1));
  if (pComboBoxAng->ItemIndex() >= 0)
    SelRec.casingAngle = static_cast<std::int16_t>(dialogs::TextToInt(pComboBoxAng->Items()[pComboBoxAng->ItemIndex()]));
  if (pComboBoxMarka->Items().Count() > 0) {
    std::string chosen = SizeRows.empty() ? std::string() : MotorOf(SizeRows.front());
    // The saved motor is kept when a row of the size has it; otherwise the motor of the size's
    // first row stands.
    for (const CRecordVentRad& r : SizeRows)
      if (!motor.empty() && MotorOf(r) == motor) chosen = motor;
    SelectMotorRow(chosen);
  } else {
    ShowNotFound();
    dialogs::TheDialogHost().Error(NotFoundText(nearFlow, nearPres));
  }
  UpdateOkButton();
}

// Names the catalogue range closest to the flow and the one closest to the pressure. If no row had
// the design and purpose, both rows arrive zeroed and the ranges read 0 - 0.
std::string TVentRadDlg2::NotFoundText(const CRecordVentRad& nearFlow, const CRecordVentRad& nearPres) const {
  using fit::TheText;
  const double flow = SelRec.flow, pressure = SelRec.pressure;
  // Both patterns must take a string and then two whole numbers, in that order, because they go to
  // snprintf unchecked; text beyond the buffer is cut off.
  const auto ranges = [&](const CRecordVentRad& r, const char* flowPattern, const char* presPattern) {
    char text[512];
    std::snprintf(text, sizeof text, flowPattern, TheText(kTextFlowWord).c_str(), libkit::WholeOr0<int>(r.Min_Work),
                  libkit::WholeOr0<int>(r.Max_Work));
    std::string out = text + TheText(ids::kCubicMetresPerHour);
    std::snprintf(text, sizeof text, presPattern, TheText(kTextPressureWord).c_str(), libkit::WholeOr0<int>(r.Min_Pres),
                  libkit::WholeOr0<int>(r.Max_Pres));
    return out + text + TheText(ids::kPascal) + "\n";
  };
  std::string text = " " + TheText(kTextNoFanFound) + "\n " + TheText(kTextChangeConditions) + "\n";
  // A value on a limit counts as outside here, unlike in SelectFans: for 1000 to 5000, 5000 is
  // outside and 4999 is not. The flow range is therefore also named when the flow sits right on
  // its edge.
  const auto outside = [](double low, double high, double v) { return v < low + 0.1 || v + 0.1 > high; };
  if (outside(nearFlow.Min_Work, nearFlow.Max_Work, flow) || outside(nearPres.Min_Work, nearPres.Max_Work, flow))
    text += " " + TheText(kTextNearestRange) + " " + TheText(kTextByFlow) + ranges(nearFlow, "\n %s  %i - %i ", "\n %s       %i - %i ");
  text += "\n";
  if (outside(nearFlow.Min_Pres, nearFlow.Max_Pres, pressure) || outside(nearPres.Min_Pres, nearPres.Max_Pres, pressure))
    text += " " + TheText(kTextNearestRange) + " " + TheText(kTextByPressure) +
            ranges(nearPres, "\n %s  %i - %i ", "\n %s       %i - %i ") + "\n";
  return text;
}

// Replaces the angle list with the positions the row offers for the direction. If the chosen angle
// is not among them, SelRec takes the first: with 0 and 90 offered, 45 becomes 0. With none
// offered the list stays empty and SelRec keeps its angle.
void TVentRadDlg2::FillAngles(int direction, const CRecordVentRad& row) {
  pComboBoxAng->Items().Clear();
  for (int i = 0; i < 7; ++i) {
    const float offered = direction == 1 ? row.R[i] : row.L[i];
    if (offered > 0.5f) pComboBoxAng->Items().Add(IntText(kAngles[i]));
  }
  if (pComboBoxAng->Items().Count() > 0 && pComboBoxAng->Items().IndexOf(IntText(SelRec.casingAngle)) < 0)
    SelRec.casingAngle = static_cast<std::int16_t>(dialogs::TextToInt(pComboBoxAng->Items()[0]));
  const int ai = pComboBoxAng->Items().IndexOf(IntText(SelRec.casingAngle));
  if (ai >= 0) pComboBoxAng->SetItemIndex(ai);
}

// Relies on the size list being set and SizeRows filled. If no row has both the size and the
// motor, CurRow keeps its earlier row, which is then shown again, while the motor passed in is
// still stored.
void TVentRadDlg2::SelectMotorRow(const std::string& motor) {
  const int index = pComboBoxMarka->ItemIndex();
  const std::string size = index >= 0 ? pComboBoxMarka->Items()[index] : std::string();
  for (const CRecordVentRad& r : SizeRows) {
    if (Mk(r) != size || MotorOf(r) != motor) continue;
    CurRow = r;
    break;
  }
  ShowRow();
  SetFieldText(SelRec.motor, sizeof SelRec.motor, platform::ToCp1251(motor));
}

// Besides filling the grid, this carries the row's data into Params and SelRec, so it has to run
// whenever CurRow changes. The dimensions are not among them; RunVentRadDlg copies those.
void TVentRadDlg2::ShowRow() {
  const CRecordVentRad& r = CurRow;
  SetDataCell(0, RealText(r.N_Vent));
  SetDataCell(1, IntText(std::lround(r.dims[kRadD1])));
  SetPairCell(2, IntText(std::lround(r.dims[kRadS2])), "x", IntText(std::lround(r.dims[kRadH2])));
  SetRangeCell(3, RealText(r.Min_Work), RealText(r.Max_Work));
  SetRangeCell(4, RealText(r.Min_Pres), RealText(r.Max_Pres));
  SetDataCell(5, RealText(r.m));
  SetDataCell(6, RealText(r.n));
  SetDataCell(7, RealText(r.P));
  Params.massPerMetre = r.m;
  Params.rowP = r.price;
  SelRec.fanNumber = r.N_Vent;
  SelRec.power = r.P;
  SelRec.speed = r.n;
  SetFieldText(SelRec.isolator, sizeof SelRec.isolator, FieldText(r.tip_vizol, sizeof r.tip_vizol));
  SelRec.material = libkit::WholeOr0<std::int16_t>(r.Mat);
  SelRec.isolatorCount = libkit::WholeOr0<std::int16_t>(r.kol_vizol);
  // The fan number is stored in hundredths, so 6.3 becomes 630; rounding guards against a binary
  // fraction that falls just short of the whole number.
  Params.variant = static_cast<std::int16_t>(std::lround(r.N_Vent * 100.0));
}

// The size list alone decides whether a fan is selected. bValid ignores the viewing mode, while OK
// needs a fan and an editable dialog.
void TVentRadDlg2::UpdateOkButton() {
  const bool any = pComboBoxMarka->Items().Count() > 0;
  pButtonOk->SetEnabled(any && bEditable != 0);
  bValid = any ? 1 : 0;
  pButtonHar->SetEnabled(any);
}

void TVentRadDlg2::DutyPointChanged() {
  const std::string flowText = pEditWork->Text(), presText = pEditPres->Text();
  pButtonCalc->SetEnabled(!flowText.empty() && !presText.empty());
  pButtonWork->SetEnabled(!flowText.empty() && dialogs::TextToNumber(flowText) + 0.5 <= kMaxFlow);
  pButtonPres->SetEnabled(!presText.empty() && dialogs::TextToNumber(presText) + 0.5 <= kMaxFlow);
  // Without a selected fan there is no range to compare with and SelRec keeps its last duty point;
  // Select reads the edits again itself.
  if (pComboBoxMarka->Items().Count() == 0) return;
  const double flow = dialogs::TextToNumber(flowText), pres = dialogs::TextToNumber(presText);
  // A margin of 0.1 absorbs rounding: with an upper limit of 5000, 5000.05 still belongs to the
  // row and 5001 leaves it.
  const bool left = flow + 0.1 < CurRow.Min_Work || flow > CurRow.Max_Work + 0.1 || pres + 0.1 < CurRow.Min_Pres ||
                    pres > CurRow.Max_Pres + 0.1;
  if (flow > 0.1 && pres > 0.1 && CurRow.Max_Work > 0.1f && CurRow.Max_Pres > 0.1f && left) {
    // Emptying the list marks the fan as no longer selected, so UpdateOkButton disables OK until a
    // new search finds one. Zero values and a row without limits do not lead here.
    pComboBoxMarka->Items().Clear();
    ShowNotFound();
    UpdateOkButton();
    for (int col : {0, 3, 4, 5, 6, 7}) SetDataCell(col, "0");
    for (int col : {1, 2}) SetRangeCell(col, "0", "0");
    return;
  }
  SelRec.flow = static_cast<std::int32_t>(std::lround(flow));
  SelRec.pressure = static_cast<std::int32_t>(std::lround(pres));
}

void TVentRadDlg2::HeightChanged() {
  if (pComboBoxMarka->Items().Count() == 0) return;
  const double h = dialogs::TextToNumber(pEditH->Text());
  // With a height of 1.5, a floor level of 3000 and a row height of 700, the first point lies at
  // (1500 + 3000 + 700) / 1000 = 5.2 m. The second uses OutletHeight, which UpdatePreview must
  // have worked out for the current row and angle.
  pEditH1->SetText(FixedText3((h * 1000 + FloorLevel + CurRow.dims[kRadH]) / 1000));
  pEditH2->SetText(FixedText3((h * 1000 + FloorLevel + OutletHeight) / 1000));
  SelRec.mountHeight = static_cast<float>(h * 1000);
}

// Draws the fan from CurRow and works out both connection heights, so it has to follow a change of
// row, direction or angle.
void TVentRadDlg2::UpdatePreview() {
  if (pComboBoxMarka->Items().Count() == 0 || pEditWork->Text().empty() || pEditPres->Text().empty()) {
    ShowNotFound();
    return;
  }
  // The preview gets a zeroed selection with just the angle, the direction and the dimensions,
  // which keeps the rest of SelRec out of the drawing.
  CParamVentRad shown{};
  shown.casingAngle = SelRec.casingAngle;
  shown.direction = static_cast<std::uint8_t>(1 - DirState);
  SelRec.direction = shown.direction;
  std::memcpy(shown.dims, CurRow.dims, sizeof shown.dims);
  CVentRad fan;
  fan.LoadForPreview(Params, shown);
  ShowGroup(fan.DrawGroup(3));
  // The outlet's offset depends on the casing angle and the direction, so it is read from the
  // fan's geometry after loading and not from the catalogue row.
  OutletHeight = CurRow.dims[kRadH] + fan.geometry.conn2Vertical;
  pEditH1->SetText(FixedText3((CurRow.dims[kRadH] + FloorLevel + SelRec.mountHeight) / 1000));
  pEditH2->SetText(FixedText3((FloorLevel + OutletHeight + SelRec.mountHeight) / 1000));
}

// Writes the selection into the fields the constructor reads it from. RunVentRadDlg copies Params
// after Execute returns, so values not stored by then would be lost.
void TVentRadDlg2::OnHideForm() {
  Params.dimension3 = SelRec.flow;
  Params.conn3.height = SelRec.pressure;
  // A width already set is kept; otherwise the row's dimension is used, and 5 if that is missing
  // too, so the field never stays below 0.1.
  if (Params.conn3.width < 0.1) Params.conn3.width = CurRow.dims[kRadD];
  if (Params.conn3.width < 0.1) Params.conn3.width = 5;
  Params.length = SelRec.design;
  Params.dimension2 = SelRec.purpose;
  Params.materialIndex = 1 - DirState;
  Params.thickness = SelRec.casingAngle;
}

// Returns false and leaves both arguments untouched unless the dialog is accepted.
bool RunVentRadDlg(int mode, CElemData& block, CParamVentRad& selection) {
  auto dialog = std::make_unique<TVentRadDlg2>(&ui::Application(), selection, block, mode);
  if (!dialog->Execute()) return false;
  block = dialog->Params;
  selection = dialog->SelRec;
  // SelRec does not receive the dimensions when a row is chosen, so they come from CurRow here;
  // without this the element would keep its old ones, or the -1 that marks it as having no fan.
  std::memcpy(selection.dims, dialog->CurRow.dims, sizeof selection.dims);
  return true;
}

}  // namespace vent::equip

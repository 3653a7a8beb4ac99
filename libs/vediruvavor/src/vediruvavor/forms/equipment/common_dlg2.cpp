/*
 * Builds the form on which equipment is chosen by flow and pressure, and holds the behaviour its
 * descendants share. A change in either duty edit runs through CheckWorkPoint, which sets the
 * state of the two unit buttons and then calls the OnWorkPointChange hook, where a descendant can
 * react. Showing the form fills PurposeList first, because AddPurposeItem and SelectedPurpose
 * translate between purpose numbers and combo texts through it. The constructor also makes the
 * grid, panel and radios that the base class merely names.
 */
#include "vediruvavor/forms/equipment/common_dlg2.h"

#include <array>

#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/dialogs/form_input.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::equip {
namespace {

// The counters run from 0 to this top, which is far below kMaxFlow, so the up-down position cannot
// stand for the edited number itself.
constexpr int kCounterTop = 32456;
constexpr int kEditMax = 33;
constexpr int kNumberKeys = 9;
constexpr int kDuctSizeText = 6043, kRectDuctSizeText = 6044;

// A unit button needs some text and a value whose half-up rounding stays within the limit:
// 4999999.5 gives 5000000 and passes, while 5000000 gives 5000000.5 and does not. The empty test
// comes first, so an empty edit is never converted.
bool FlowButtonAllowed(const ui::TEdit& edit) {
  const std::string text = edit.Text();
  return !text.empty() && dialogs::TextToNumber(text) + 0.5 <= kMaxFlow;
}

}  // namespace

TCommonDlg2::TCommonDlg2(ui::TComponent* owner) : TCommonDlg(owner) {
  SetName("TCommonDlg2");
  SetCaption("TCommonDlg2");
  SetBorderStyle(ui::bsSingle);
  SetPosition(ui::poMainFormCenter);
  SetKeyPreview(true);
  SetClientWidth(495);
  SetClientHeight(471);

  GroupBox3 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox3", "Исполнение по назначению", {8, 4, 250, 46});
  pComboBoxIspNazn = ui::NewControl<ui::TComboBox>(this, GroupBox3, "pComboBoxIspNazn", {8, 18, 234, 21});
  pComboBoxIspNazn->SetStyle(ui::csDropDownList);

  pGroupPar = ui::NewControl<ui::TGroupBox>(this, this, "pGroupPar", "Параметры  элемента", {8, 54, 250, 110});
  pLabelProductivity = ui::NewLabel(this, pGroupPar, "pLabelProductivity", "Производительность", {8, 20, 0, 0});
  pEditWork = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditWork", {120, 16, 66, 21});
  pUpDownWork = ui::NewControl<ui::TUpDown>(this, pGroupPar, "pUpDownWork", {186, 16, 15, 21});
  // Shares its bounds with the up-down and is hidden below. It exists for the accelerator, which
  // takes it in Attach and is told of its changes through OnCounterChange.
  pEditWorkBak = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditWorkBak", {186, 16, 15, 21});
  pButtonWork = ui::NewButton(this, pGroupPar, "pButtonWork", "м3/ч", {204, 16, 40, 21});
  pLabelPressure = ui::NewLabel(this, pGroupPar, "pLabelPressure", "Полное давление", {8, 48, 0, 0});
  pEditPres = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditPres", {120, 44, 66, 21});
  pUpDownPres = ui::NewControl<ui::TUpDown>(this, pGroupPar, "pUpDownPres", {186, 44, 15, 21});
  pEditPresBak = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditPresBak", {186, 44, 15, 21});
  pButtonPres = ui::NewButton(this, pGroupPar, "pButtonPres", "Па", {204, 44, 40, 21});
  pButtonCalc = ui::NewButton(this, pGroupPar, "pButtonCalc", "Выбрать", {8, 76, 110, 25});
  pButtonCalc->SetEnabled(false);
  pButtonHar = ui::NewButton(this, pGroupPar, "pButtonHar", "Характеристики", {126, 76, 118, 25});
  // The starting texts are set before OnChange is bound further down, so filling them does not run
  // CheckWorkPoint on a half-built form.
  for (ui::TEdit* e : {pEditWork, pEditPres}) {
    e->SetMaxLength(kEditMax);
    e->SetText("0");
  }
  for (ui::TEdit* e : {pEditWorkBak, pEditPresBak}) {
    e->SetText("1");
    e->SetVisible(false);
  }
  for (ui::TUpDown* u : {pUpDownWork, pUpDownPres}) {
    u->SetMin(0);
    u->SetMax(kCounterTop);
  }

  pLabelH = ui::NewLabel(this, this, "pLabelH", "Высота установки, м", {8, 262, 0, 0});
  pEditH = ui::NewControl<ui::TEdit>(this, this, "pEditH", {170, 258, 88, 21});

  pGroupPriv2 = ui::NewControl<ui::TGroupBox>(this, this, "pGroupPriv2", "Привязка", {270, 340, 216, 40});
  pRadioButtonPoint1 = ui::NewRadioButton(this, pGroupPriv2, "pRadioButtonPoint1", "Точка 1", {10, 16, 0, 0});
  pRadioButtonPoint2 = ui::NewRadioButton(this, pGroupPriv2, "pRadioButtonPoint2", "Точка 2", {110, 16, 0, 0});

  pShowPanel = ui::NewControl<ui::TPanel>(this, this, "pShowPanel", {270, 4, 216, 216});
  pShowPanel->SetColor(ui::clWindow);
  pShowPanel->SetBorderWidth(15);
  pShowPanel->SetCaption("");
  // The paint box is inset by 15 on each side, the same as the panel's border width: 15 + 186 + 15
  // = 216. Change the panel size, the border and this rectangle together.
  pShow = ui::NewControl<ui::TPaintBox>(this, pShowPanel, "pShow", {15, 15, 186, 186});

  pGrid = ui::NewControl<ui::TStringGrid>(this, this, "pGrid", {8, 386, 478, 40});
  pGrid->SetColCount(6);
  pGrid->SetRowCount(2);
  pGrid->SetFixedRows(1);
  pGrid->SetFixedCols(0);
  pGrid->SetDefaultRowHeight(16);
  // Default drawing is off because the grid service bound by AttachGrid draws the cells.
  pGrid->SetDefaultDrawing(false);
  pGrid->SetColSizing(true);
  // One width for each of the six columns set above. They add up to 686 in a grid 478 wide, so the
  // row does not fit at full width.
  const std::array<int, 6> widths = {60, 68, 81, 77, 200, 200};
  for (std::size_t i = 0; i < widths.size(); ++i) pGrid->SetColWidth(static_cast<int>(i), widths[i]);

  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {226, 436, 80, 25}, ui::mrOk);
  pButtonOk->SetDefault(true);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {316, 436, 80, 25}, ui::mrCancel);
  pButtonCancel->SetCancel(true);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {406, 436, 80, 25});

  // The grid and the edits must exist by now, since AttachGrid binds the events of pGrid and each
  // accelerator is handed its visible edit, hidden edit and up-down.
  AttachGrid();
  WorkAccel.Attach(pEditWork, pEditWorkBak, pUpDownWork);
  PresAccel.Attach(pEditPres, pEditPresBak, pUpDownPres);
  WorkAccel.SetRange(false, 0, static_cast<int>(kMaxFlow), 1, 1);
  PresAccel.SetRange(false, 0, static_cast<int>(kMaxFlow), 1, 1);

  OnShow = ui::Bind(this, &TCommonDlg2::FormShow);
  OnKeyDown = ui::Bind(this, &TCommonDlg2::FormKeyDown);
  // The call is virtual: this class draws nothing, and a descendant's override does the painting
  // once the object is fully constructed.
  pShow->OnPaint = [this](ui::TObject*) { UpdatePreview(); };
  pButtonWork->OnClick = ui::Bind(this, &TCommonDlg2::pButtonWorkClick);
  pButtonPres->OnClick = ui::Bind(this, &TCommonDlg2::pButtonPresClick);
  for (ui::TEdit* e : {pEditWork, pEditPres}) {
    e->OnChange = [this](ui::TObject*) { CheckWorkPoint(); };
    e->OnKeyPress = ui::Bind(this, &TCommonDlg2::pEditKeyPress);
    // The loop pointer is captured by value, so each edit's handler keeps its own control after
    // the loop has ended.
    e->OnEnter = [this, e](ui::TObject*) { ReadNumber(*e); };
  }
  pEditWorkBak->OnChange = [this](ui::TObject*) { WorkAccel.OnCounterChange(); };
  pEditPresBak->OnChange = [this](ui::TObject*) { PresAccel.OnCounterChange(); };
  // Releasing the mouse ends a run of steps, so the accelerator's counter is reset here and the
  // next press begins afresh.
  pUpDownWork->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { WorkAccel.ResetCounter(); };
  pUpDownPres->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { PresAccel.ResetCounter(); };
  // The block is updated on mouse release by reading the radios back. The call is virtual, so a
  // descendant with a third point takes part through its own ExchangeAnchor.
  for (ui::TRadioButton* r : {pRadioButtonPoint1, pRadioButtonPoint2})
    r->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ExchangeAnchor(false); };
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
}

// The order matters: the purpose texts must be loaded before OnShowForm, whose overrides may add
// purposes by number, and the lock comes last so that it acts on the controls as the show step
// left them.
void TCommonDlg2::FormShow(ui::TObject*) {
  FillPurposeList(PurposeList);
  OnShowForm();
  LockDialog(this, bEditable != 0);
}

// Key handling runs with bValid forced to 1, and the former value is put back afterwards, so
// pressing a key does not by itself change the validity the form had.
void TCommonDlg2::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  const std::uint8_t saved = bValid;
  bValid = 1;
  HandleKey(key);
  bValid = saved;
}

void TCommonDlg2::CheckWorkPoint() {
  pButtonWork->SetEnabled(FlowButtonAllowed(*pEditWork));
  pButtonPres->SetEnabled(FlowButtonAllowed(*pEditPres));
  OnWorkPointChange();
}

// The filter is given the edit's present text along with the key. A sender that is not an edit
// yields an empty text instead of a null access.
void TCommonDlg2::pEditKeyPress(ui::TObject* sender, ui::TChar& key) {
  auto* edit = dynamic_cast<ui::TEdit*>(sender);
  FilterNumKey(kNumberKeys, key, false, true, edit != nullptr ? edit->Text() : std::string());
}

// The range check runs even when the conversion is cancelled, because the number already in the
// edit may lie outside 1 to 5000000. A failed check shows the not-found state and so zeroes the
// data row.
void TCommonDlg2::pButtonWorkClick(ui::TObject*) {
  std::string text = pEditWork->Text();
  if (dialogs::ConvertCapacityDlg(text)) pEditWork->SetText(text);
  if (!CheckIntRange(pEditWork, 1, static_cast<int>(kMaxFlow))) ShowNotFound();
}

void TCommonDlg2::pButtonPresClick(ui::TObject*) {
  std::string text = pEditPres->Text();
  if (dialogs::ConvertPressureDlg(text)) pEditPres->SetText(text);
  CheckIntRange(pEditPres, 1, static_cast<int>(kMaxFlow));
}

void TCommonDlg2::ShowNotFound() {
  TCommonDlg::ShowNotFound();
  ClearDataRow();
}

// Takes the column count from the grid itself, so a descendant that changes the number of columns
// still gets its whole row reset.
void TCommonDlg2::ClearDataRow() {
  for (int col = 0; col < pGrid->ColCount(); ++col) SetDataCell(col, "0");
}

// Column 1 is the one title that depends on the element type: the rectangular duct fan has its own
// size heading. ElemType must therefore be set before the header is filled.
void TCommonDlg2::SetGridHeader() {
  const std::array<int, 7> titles = {1818, ElemType == types::kDuctFan ? kRectDuctSizeText : kDuctSizeText,
                                     1819, 1820, 1821, 1822, 1823};
  for (std::size_t i = 0; i < titles.size(); ++i) SetHeaderCell(static_cast<int>(i), fit::TheText(titles[i]));
}

// Adds a third anchor point to the two-point exchange of the base, then works out whether cutting
// into the duct is possible. The null checks let a caller leave out the third radio, the cut box
// or the height edit.
void TCommonDlg2::ExchangeAnchor3(bool toControls, ui::TRadioButton* point3Radio, ui::TCheckBox* cutBox,
                                  bool cutNeedsPoint12, ui::TEdit* heightEdit, bool rectDucts) {
  // Zero means that no anchor has been chosen yet; it becomes point 1 in both directions of the
  // exchange.
  if (Params.anchor == 0) Params.anchor = 1;
  if (toControls) {
    if (point3Radio != nullptr && Params.anchor == 3) point3Radio->SetChecked(true);
  } else if (point3Radio != nullptr && point3Radio->Checked()) {
    Params.anchor = 3;
  }
  TCommonDlg::ExchangeAnchor(toControls);
  // Cutting is ruled out at point 3 when the caller asks for points 1 or 2, when the axis flag is
  // 1, or when no ducts of the needed section exist. With rectDucts false, for example, only
  // HasRoundDucts counts.
  const bool disabled = (Params.anchor == 3 && cutNeedsPoint12) || Params.axis == 1 ||
                        (!rectDucts && !HasRoundDucts()) || (rectDucts && !HasRectDucts());
  if (cutBox != nullptr) {
    cutBox->SetEnabled(!disabled);
    // Flag and box are cleared together, so a block that arrived with the insertion set cannot
    // keep it behind a disabled box.
    if (disabled) {
      Params.insertIntoDuct = 0;
      cutBox->SetChecked(false);
    }
  }
  // Must follow the clearing above: a box just unchecked gives the height edit back, while a
  // checked one keeps it disabled.
  if (heightEdit != nullptr) heightEdit->SetEnabled(cutBox == nullptr || !cutBox->Checked());
}

// Numbers outside the loaded list are ignored, and a text already in the combo is not added twice,
// so a caller can pass the purpose of every catalogue row.
void TCommonDlg2::AddPurposeItem(int purpose) {
  if (purpose < 0 || purpose >= PurposeList.Count()) return;
  const std::string& text = PurposeList[purpose];
  if (pComboBoxIspNazn->Items().IndexOf(text) < 0) pComboBoxIspNazn->Items().Add(text);
}

int TCommonDlg2::SelectedPurpose() {
  if (pComboBoxIspNazn->Items().Count() == 0) return -1;
  if (pComboBoxIspNazn->ItemIndex() < 0) {
    pComboBoxIspNazn->SetItemIndex(0);
    return 0;
  }
  // The combo holds just the purposes that were added, so its position is not the purpose number.
  // If purposes 2 and 5 were added and the second item is selected, position 1 leads to the text
  // and the text to 5.
  return PurposeList.IndexOf(pComboBoxIspNazn->Items()[pComboBoxIspNazn->ItemIndex()]);
}

}  // namespace vent::equip

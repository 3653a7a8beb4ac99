/*
 * Builds and runs the dialogs for round and rectangular straight ducts. Both forms get their
 * length edit, measure button and flow group from the same templates. ShowCommon puts the block
 * into the controls, and UpdateSizes rereads the catalogue, refills the size lists and copies the
 * matching row into params. A length already set survives a change of size, because the row's
 * length is taken only while params.length is unset. The mode word a dialog closes with travels
 * back to the caller through ShowStraightDuct.
 */
#include "vediruvavor/forms/fittings/straight_duct_dlg.h"

#include <cmath>
#include <cstdio>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {
namespace {

constexpr double kRoundDuctLength = 2002;
constexpr int kFlowMax = 500000;
constexpr int kFlowRoom = 48;

// Length edit, "Измерить" and the flow group shared by both forms.
template <class Dlg>
void MakeLengthAndFlow(Dlg& d, ui::TLabel*& label, const char* labelName) {
  // The label comes back through a reference because the two forms keep it under different member
  // names.
  label = ui::NewLabel(&d, &d, labelName, "Длина L, мм", {TBaseDlg::kRowLabelX, TBaseDlg::RowY(2) + 4, 0, 0});
  d.pEditL = ui::NewControl<ui::TEdit>(&d, &d, "pEditL",
                                       {TBaseDlg::kRowFieldX, TBaseDlg::RowY(2), TBaseDlg::kRowFieldWidth, 21});
  d.pEditL->OnEnter = [&d](ui::TObject* s) { d.pEditEnter(s); };
  d.pEditL->OnExit = [&d](ui::TObject* s) { d.pEditLExit(s); };
  d.pEditL->OnKeyPress = [&d](ui::TObject* s, ui::TChar& key) { d.pEditKeyPress(s, key); };
  d.pEditL->OnKeyUp = [&d](ui::TObject* s, ui::WORD& key, ui::TShiftState shift) { d.pEditLKeyUp(s, key, shift); };
  d.pButtonDist = ui::NewButton(&d, &d, "pButtonDist", "Измерить",
                                {TBaseDlg::kRowFieldX, TBaseDlg::RowY(3), TBaseDlg::kRowFieldWidth, 25});
  d.pButtonDist->SetTabStop(false);
  d.pButtonDist->OnClick = [&d](ui::TObject*) {
    // The mode is set before the OK click, so the click's handler and the code that reads modeWord
    // after closing both see the measuring mode.
    d.modeWord = kModeMeasure;
    d.pButtonOk->Click();
    d.SetModalResult(ui::mrOk);
  };
  d.GrowBy(kFlowRoom);
  d.flow.Create(d, 8, 300);
  d.pCheckBoxPkr->SetBounds(TBaseDlg::kRowLabelX, TBaseDlg::RowY(3) + 4, d.pCheckBoxPkr->Width(), d.pCheckBoxPkr->Height());
  d.flow.accel.SetRange(false, 0, kFlowMax, 1, 1.0f);
  d.pCheckBoxPkr->SetVisible(true);
  d.pCheckBoxPkr->SetEnabled(true);
  d.pCheckBoxTurn->SetVisible(false);
  d.pCheckBoxTurn->SetEnabled(false);
  d.pGrid->SetColCount(2);
  d.pGrid->SetColWidth(0, 200);
  d.pGrid->SetColWidth(1, 200);
}

template <class Dlg>
void ShowLengthAndFlow(Dlg& d) {
  // ShowLengthAndFlow decides from the mode word alone, so the lock for a connected duct has to
  // come after this call.
  d.pButtonDist->SetEnabled(d.modeWord > 0 && d.modeWord != kModeFromMenu);
  d.pEditL->SetText(IntText(d.params.length));
  d.SetGridTitle(0, TheText(kTextMassPerMetre));
  d.SetGridTitle(1, TheText(kTextArea));
  d.flow.Show(d.params);
}

template <class Dlg>
void EnableLengthAndFlow(Dlg& d) {
  // A button that is already disabled is left so; otherwise enabling the controls would undo the
  // mode rule applied on show.
  if (d.pButtonDist->Enabled()) d.pButtonDist->SetEnabled(d.controlsEnabled);
  d.pEditL->SetEnabled(d.controlsEnabled);
}

}  // namespace

// --- round ---

TConCirDlg::TConCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCirDialog(owner, mode, params_in) {
  SetName("TConCirDlg");
  elementType = types::kRoundDuct;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRoundDuct);
  MakeLengthAndFlow(*this, LabelDistL, "LabelDistL");
  pCheckBoxRotor->SetVisible(false);
}

void TConCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  UpdateSizes(0);
  ShowLengthAndFlow(*this);
  UpdateGrid();
  UpdatePreview();
  if (modeWord == kModeConnected) {
    pComboBoxS1->SetEnabled(false);
    pButtonDist->SetEnabled(false);
  }
}

// Works in one pass. An unset diameter takes that of the first row before the comparison, so the
// same row then matches and supplies the catalogue data. With width 0 and rows 100, 125, 160 the
// duct becomes 100. If the table cannot be read, the block and the list stay as they were.
void TConCirDlg::UpdateSizes(int) {
  std::vector<CSHconC> rows;
  if (!ReadCatalogRows(types::kRoundDuct, rows)) return;
  pComboBoxS1->Items().Clear();
  for (const CSHconC& r : rows) {
    if (params.conn1.width < kSame) params.conn1.width = r.d;
    dialogs::TDlg::AddComboItem(*pComboBoxS1, IntText(r.d));
    if (std::fabs(r.d - params.conn1.width) < kSame) {
      if (params.length < kSame) params.length = r.l;
      SetCatalogRow(params, FieldText(r.Mk), r.t, r.m, r.p);
    }
  }
  // Reached with no length when the diameter matched no row or the matching row has none.
  if (params.length < kSame) params.length = kRoundDuctLength;
  pEditL->SetText(IntText(params.length));
  double d = params.conn1.width;
  SelectComboDouble(*pComboBoxS1, d);
  // Written back after the selection and before the copy to conn2, so both ends hold the same
  // diameter; height 0 goes with a round section.
  params.conn1.width = d;
  params.conn1.height = 0;
  params.conn2.width = params.conn1.width;
  params.conn2.height = 0;
  UpdateGrid();
}

void TConCirDlg::EnableControls() {
  TCirDialog::EnableControls();
  EnableLengthAndFlow(*this);
  flow.pEditRashod->SetEnabled(controlsEnabled);
}

void TConCirDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  ShowMassAndArea(0, 1);
}

void TConCirDlg::UpdatePreview() { DrawPreview(BuildPreview(elementType, params)); }

// --- rectangular ---

TConRectDlg::TConRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TRectDialog(owner, mode, params_in) {
  SetName("TConRectDlg");
  elementType = types::kRectDuct;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRectDuct);
  MakeLengthAndFlow(*this, pLabelL, "pLabelL");
}

void TConRectDlg::ShowCommon() {
  TRectDialog::ShowCommon();
  ShowLengthAndFlow(*this);
  if (modeWord == kModeConnected) {
    pComboBoxS1->SetEnabled(false);
    pComboBoxH1->SetEnabled(false);
    pButtonDist->SetEnabled(false);
  }
}

// The smaller sides offered depend on the larger one: rows 200x100, 200x150 and 300x200 with s =
// 200 give 100 and 150. Rows of the chosen larger side are kept in ofS, and the pair is looked up
// there once both combos are set.
void TConRectDlg::UpdateSizes(int changed) {
  if (changed == 0) OrderSection1();
  std::vector<CSHconR> rows;
  if (!ReadCatalogRows(types::kRectDuct, rows)) return;
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  double s = 0, h = 0;
  SidesOf(params, s, h);
  std::vector<CSHconR> ofS;
  for (const CSHconR& r : rows) {
    // A row without a length is neither offered nor used as the default size.
    if (r.l < kSame) continue;
    if (s < kSame || h < kSame) {
      s = r.s;
      h = r.h;
    }
    dialogs::TDlg::AddComboItem(*pComboBoxS1, IntText(r.s));
    if (std::fabs(r.s - s) < kSame) {
      ofS.push_back(r);
      dialogs::TDlg::AddComboItem(*pComboBoxH1, IntText(r.h));
    }
  }
  SelectComboDouble(*pComboBoxS1, s);
  SelectComboDouble(*pComboBoxH1, h);
  // Stays 0 when no row has the chosen pair; TakeRowValue then leaves an unset length unset, and
  // the earlier catalogue data remains.
  double rowLength = 0;
  for (const CSHconR& r : ofS) {
    if (std::fabs(r.s - s) < kSame && std::fabs(r.h - h) < kSame) {
      rowLength = r.l;
      SetCatalogRow(params, FieldText(r.Mk), r.t, r.m, r.p);
      break;
    }
  }
  PutSides(params, s, h);
  params.conn2.width = params.conn1.width;
  params.conn2.height = params.conn1.height;
  TakeRowValue(rowLength);
  UpdateRotateBox();
  UpdateGrid();
}

void TConRectDlg::TakeRowValue(double value) {
  // A block with length 1250 keeps it whatever row is chosen, while length 0 takes the row's
  // value.
  if (params.length < kSame) params.length = value;
}

void TConRectDlg::EnableControls() {
  TRectDialog::EnableControls();
  EnableLengthAndFlow(*this);
}

void TConRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  ShowMassAndArea(0, 1);
}

void TConRectDlg::UpdatePreview() { DrawPreview(BuildPreview(elementType, params)); }

// --- show functions ---

// The mode the dialog was left with ("Измерить" gives 3); 0 after Cancel.
template <class Dialog>
bool ShowStraightDuct(int mode, CElemData& data, int& resultMode) {
  resultMode = 0;
  // The dialog object lives inside RunFittingDialog, so its mode word has to be copied out through
  // this callback.
  const auto takeMode = [&resultMode](const Dialog& d) { resultMode = d.modeWord; };
  return RunFittingDialog<Dialog>(mode, data, DialogClose::Validated, takeMode);
}

bool ShowConCirDlg(int mode, CElemData& data, int& resultMode) {
  return ShowStraightDuct<TConCirDlg>(mode, data, resultMode);
}
bool ShowConRectDlg(int mode, CElemData& data, int& resultMode) {
  return ShowStraightDuct<TConRectDlg>(mode, data, resultMode);
}

}  // namespace vent::fit

/*
 * Runs the dialogs for round-to-rectangular and rectangular transitions. Both fill their size
 * combos from the anchored end towards the other, each list holding sizes from rows that fit the
 * choices before it. Fill stores the matching row in params and reports whether there was one;
 * UpdateSizes uses the answer to decide whether to clear the sizes and start again from the first
 * row. The stored variant word is reduced to a button index on show, and from then on the
 * execution buttons write the index straight into the block.
 */
#include "vediruvavor/forms/fittings/transition_dlgs.h"

#include <cmath>
#include <cstdio>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/fittings/combo_numbers.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"

namespace vent::fit {
namespace {

constexpr int kCirRectVariantBase = 21;
constexpr int kRectRectVariantBase = 81;
constexpr int kStoredVariantAbove = 10;
constexpr double kFallbackSize = 100;  // a missing diameter or length
constexpr int kExecutionRoom = 30;

// Transitions turn with the rotate button through codes up to 3, so the two-state rotation box of
// the base form is hidden and disabled.
void TransitionForm(TBaseDlg& d, bool insulation) {
  d.highestRotation = 3;
  d.pCheckBoxRotor->SetVisible(false);
  d.pCheckBoxRotor->SetEnabled(false);
  d.pButtonRotor->SetVisible(true);
  d.pButtonRotor->SetEnabled(true);
  d.pCheckBoxPkr->SetVisible(insulation);
  d.pCheckBoxPkr->SetEnabled(insulation);
  d.pCheckBoxPkr->SetBounds(8, 300, d.pCheckBoxPkr->Width(), d.pCheckBoxPkr->Height());
  d.pGrid->SetColCount(3);
}

void TransitionTitles(TBaseDlg& d) {
  d.ShowRotateCaption();
  d.SetGridTitle(0, TheText(kTextLength));
  d.SetGridTitle(1, TheText(kTextMassKg));
  d.SetGridTitle(2, TheText(kTextArea));
}

// The stored variant word of a transition: values above 10 carry a base.
std::int16_t TransitionVariant(std::int16_t stored, int base) {
  // With base 21 a stored 23 becomes 2, with base 81 a stored 84 becomes 3, and a plain 2 stays 2.
  // An index already reduced is not above 10, so a repeated call does not change it.
  return static_cast<std::int16_t>(stored > kStoredVariantAbove ? stored - base : stored);
}

// Width and height of a connection as the larger and smaller side by the rotation code.
void SidesOfConn(const CElemData& block, const CElemConn& c, double& larger, double& smaller) {
  // The rotation code decides, not a comparison of the values: a turned connection of width 200
  // and height 400 gives larger 400 and smaller 200. PutSidesOfConn is the exact inverse and must
  // be used with the same code.
  larger = Turned(block) ? c.height : c.width;
  smaller = Turned(block) ? c.width : c.height;
}

void PutSidesOfConn(const CElemData& block, CElemConn& c, double larger, double smaller) {
  c.width = Turned(block) ? smaller : larger;
  c.height = Turned(block) ? larger : smaller;
}

}  // namespace

// --- execution buttons ---

void ExecutionButtons::Create(TBaseDlg& d, int top) {
  pLabelIsp = ui::NewLabel(&d, &d, "pLabelIsp", "Исполнение", {TBaseDlg::kRowLabelX, top + 4, 0, 0});
  for (int i = 0; i < 4; ++i) {
    char name[24], hint[24];
    std::snprintf(name, sizeof name, "pSpeedButton%d", i + 1);
    std::snprintf(hint, sizeof hint, "Исполнение %d", i + 1);
    ui::TSpeedButton* b = ui::NewControl<ui::TSpeedButton>(&d, &d, name, {TBaseDlg::kRowFieldX - 40 + 32 * i, top, 28, 25});
    // The shared group index makes the four buttons exclude one another.
    b->SetGroupIndex(1);
    b->SetCaption(std::to_string(i + 1));
    b->SetHint(hint);
    b->SetShowHint(true);
    b->OnMouseUp = [&d, i](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      // Captions count from 1 and the variant from 0, so the button marked 3 stores 2.
      d.params.variant = static_cast<std::int16_t>(i);
      d.UpdatePreview();
    };
    buttons[static_cast<std::size_t>(i)] = b;
  }
}

void ExecutionButtons::Show(int variant) {
  // An index outside 0 to 3 presses no button instead of reading past the array.
  if (variant >= 0 && variant < 4) buttons[static_cast<std::size_t>(variant)]->SetDown(true);
}

void ExecutionButtons::Enable(bool enabled) {
  for (ui::TSpeedButton* b : buttons)
    if (!b->Down()) b->SetEnabled(enabled);
}

// --- round to rectangular ---

TCirRectDlg::TCirRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TRectDialog(owner, mode, params_in) {
  SetName("TCirRectDlg");
  elementType = types::kCirRectTransition;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpCirRectTransition);
  TransitionForm(*this, false);
  pLabelD = ui::NewLabel(this, this, "pLabelD", "Диаметр D, мм", {kRowLabelX, RowY(2) + 4, 0, 0});
  pComboBoxD = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxD", {kRowFieldX, RowY(2), kRowFieldWidth, 21});
  pComboBoxD->SetStyle(ui::csDropDownList);
  pComboBoxD->OnChange = [this](ui::TObject*) {
    double d = 0;
    if (ChosenNumber(*pComboBoxD, d)) params.conn2.width = d;
    // The round end carries its diameter in width, with height 0.
    params.conn2.height = 0;
    UpdateSizes(0);
  };
  execution.Create(*this, RowY(3));
  pButtonRotor->OnClick = [this](ui::TObject*) {
    TRectDialog::OnRotate(true);
    NormalizeSection(params, params.conn1);
    UpdatePreview();
  };
}

void TCirRectDlg::ShowCommon() {
  TRectDialog::ShowCommon();
  TransitionTitles(*this);
  // The variant must be reduced before the buttons and the preview use it, since both expect the
  // plain index.
  params.variant = TransitionVariant(params.variant, kCirRectVariantBase);
  execution.Show(params.variant);
  UpdatePreview();
  if (modeWord == kModeConnected) {
    // Only the connected end is locked: the diameter when the anchor is 2, otherwise the
    // rectangular section.
    if (params.anchor == 2) {
      pComboBoxD->SetEnabled(false);
    } else {
      pComboBoxS1->SetEnabled(false);
      pComboBoxH1->SetEnabled(false);
    }
  }
}

void TCirRectDlg::UpdateSizes(int) {
  const bool editing = EditingPlacedElement();
  if (Fill(editing)) return;
  // An anchored size the table lacks counts as unset, except for a connected end (mode 4).
  if (modeWord == kModeConnected || editing) return;
  // Zero sizes make the second Fill start from the first row, so the form ends up with a
  // combination that exists.
  params.conn1.width = params.conn1.height = params.conn2.width = 0;
  Fill(false);
}

// Anchored at the rectangular end, the order is s, h, d; at the round end it is d, s, h. With rows
// 200x100/125, 200x150/160 and 300x200/160, anchor 2 and d = 160 offer larger sides 200 and 300,
// and choosing 200 leaves 150 as the smaller side.
bool TCirRectDlg::Fill(bool editing) {
  std::vector<CSH7> table;
  // An unreadable or empty table also returns true, which keeps the caller from clearing the
  // sizes.
  if (!ReadCatalogRows(types::kCirRectTransition, table) || table.empty()) return true;
  double s = 0, h = 0, d = params.conn2.width;
  SidesOf(params, s, h);
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  if (params.anchor == 0) params.anchor = 1;
  const bool second = params.anchor == 2;
  std::vector<int> sList, hList, dList;
  std::vector<const CSH7*> stored;
  for (const CSH7& r : table) {
    // One missing size replaces all three with the row's. While a placed element is edited this is
    // skipped, so its own sizes are not replaced by defaults.
    if ((s < kSame || h < kSame || d < kSame) && !editing) {
      s = r.s;
      h = r.h;
      d = r.d;
      params.length = r.dL;
    }
    bool counts = true;
    if (second) {
      // All diameters are listed, but only rows with the chosen one go on to supply rectangular
      // sides.
      AddOnce(dList, r.d);
      counts = SameSize(r.d, d);
      if (counts) stored.push_back(&r);
    } else if (SameSize(r.s, s)) {
      stored.push_back(&r);
      AddOnce(hList, r.h);
    }
    if (counts) AddOnce(sList, r.s);
  }
  // A connected end keeps its sizes even where the table lacks them.
  const bool connected = modeWord == kModeConnected;
  if (connected && !second) AddOnce(sList, s);
  FillComboNumbers(sList, *pComboBoxS1, s);
  if (second) {
    for (const CSH7* r : stored)
      if (SameSize(r->s, s)) AddOnce(hList, r->h);
  }
  if (connected && !second) AddOnce(hList, h);
  FillComboNumbers(hList, *pComboBoxH1, h);
  if (!second) {
    for (const CSH7* r : stored)
      if (SameSize(r->s, s) && SameSize(r->h, h)) AddOnce(dList, r->d);
  }
  if (connected && second) AddOnce(dList, d);
  FillComboNumbers(dList, *pComboBoxD, d);
  bool found = false;
  for (const CSH7* r : stored) {
    if (SameSize(r->s, s) && SameSize(r->h, h) && SameSize(r->d, d)) {
      params.length = r->dL;
      SetCatalogRow(params, FieldText(r->Mk), r->t, r->m, r->p);
      found = true;
      break;
    }
  }
  PutSides(params, s, h);
  // The diameter can still be unset here while a placed element is edited, as defaults are not
  // taken then.
  params.conn2.width = d < kSame ? kFallbackSize : d;
  params.conn2.height = 0;
  UpdateGrid();
  return found;
}

void TCirRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.length));
  ShowMassAndArea(1, 2);
}

void TCirRectDlg::UpdatePreview() {
  CheckRotateButton();
  DrawPreview(BuildPreview(elementType, params));
}

void TCirRectDlg::EnableControls() {
  TRectDialog::EnableControls();
  LockControl(pComboBoxD);
  execution.Enable(controlsEnabled);
  // Only a button that is still enabled is touched, so one disabled elsewhere is not brought back.
  if (pButtonRotor->Enabled()) pButtonRotor->SetEnabled(controlsEnabled);
}

// --- rectangular ---

TRectRectDlg::TRectRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TBaseDlg(owner, mode, params_in) {
  SetName("TRectRectDlg");
  TransitionForm(*this, true);
  GrowBy(kExecutionRoom);
  const auto sizeRow = [this](const char* labelName, const char* comboName, int row, ui::TLabel*& label,
                              ui::TComboBox*& combo, int which) {
    label = ui::NewLabel(this, this, labelName, "", {kRowLabelX, RowY(row) + 4, 0, 0});
    combo = ui::NewControl<ui::TComboBox>(this, this, comboName, {kRowFieldX, RowY(row), kRowFieldWidth, 21});
    // This style also accepts typed numbers; TakeSize ignores text that yields none.
    combo->SetStyle(ui::csDropDown);
    ui::TComboBox* c = combo;
    combo->OnChange = [this, c, which](ui::TObject*) { TakeSize(*c, which); };
  };
  sizeRow("pLabelS1", "pComboBoxS1", 0, pLabelS1, pComboBoxS1, 1);
  sizeRow("pLabelH1", "pComboBoxH1", 1, pLabelH1, pComboBoxH1, 2);
  sizeRow("pLabelS2", "pComboBoxS2", 2, pLabelS2, pComboBoxS2, 3);
  sizeRow("pLabelH2", "pComboBoxH2", 3, pLabelH2, pComboBoxH2, 4);
  execution.Create(*this, RowY(4));
  pButtonRotor->OnClick = [this](ui::TObject*) { RotateSections(); };
  LoadTable();
}

void TRectRectDlg::LoadTable() {
  elementType = types::kRectTransition;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRectTransition);
  // The table is read once and kept for the life of the form. If nothing is read, UpdateSizes
  // returns at once and the block keeps its sizes.
  rows.clear();
  ReadCatalogRows(elementType, rows);
}

void TRectRectDlg::ShowCommon() {
  TBaseDlg::ShowCommon();
  TransitionTitles(*this);
  params.variant = TransitionVariant(params.variant, kRectRectVariantBase);
  execution.Show(params.variant);
  // Runs after the base has shown the block and before the locks below, which then apply to filled
  // combos.
  UpdateSizes(0);
  if (modeWord == kModeConnected) {
    const bool second = params.anchor == 2;
    (second ? pComboBoxS2 : pComboBoxS1)->SetEnabled(false);
    (second ? pComboBoxH2 : pComboBoxH1)->SetEnabled(false);
  }
}

void TRectRectDlg::TakeSize(ui::TComboBox& combo, int which) {
  double value = 0;
  if (!ChosenNumber(combo, value)) return;
  CElemConn& c = which <= 2 ? params.conn1 : params.conn2;
  // Odd numbers are larger sides. On an unturned block 1 writes conn1.width and 4 writes
  // conn2.height; on a turned one 1 writes conn1.height.
  const bool larger = which == 1 || which == 3;
  (larger != Turned(params) ? c.width : c.height) = value;
  UpdateSizes(which);
}

void TRectRectDlg::UpdateSizes(int) {
  if (rows.empty()) return;
  // Without an exact row all four sizes are dropped and refilled from the first row. A connected
  // transition keeps what Fill left in the block.
  if (Fill() || modeWord == kModeConnected) return;
  // An anchored size the table lacks counts as unset, except for a connected end (mode 4).
  params.conn1.width = params.conn1.height = params.conn2.width = params.conn2.height = 0;
  Fill();
}

bool TRectRectDlg::Fill() {
  double s1 = 0, h1 = 0, s2 = 0, h2 = 0;
  SidesOfConn(params, params.conn1, s1, h1);
  SidesOfConn(params, params.conn2, s2, h2);
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  pLabelS2->SetCaption(TheText(kTextLargerSide1));
  pLabelH2->SetCaption(TheText(kTextSmallerSide1));
  if (params.anchor == 0) params.anchor = 1;
  const bool second = params.anchor == 2;
  // The anchored end's sides (a, b) are narrowed first, then the other end's (c, e).
  double& a = second ? s2 : s1;
  // These are references, so defaults written to s1 to h2 show up in a, b, c and e, and the values
  // chosen through them go back to the right connection at the end.
  double& b = second ? h2 : h1;
  double& c = second ? s1 : s2;
  double& e = second ? h1 : h2;
  const auto A = [second](const CSH6& r) { return second ? r.s2 : r.s1; };
  const auto B = [second](const CSH6& r) { return second ? r.h2 : r.h1; };
  const auto C = [second](const CSH6& r) { return second ? r.s1 : r.s2; };
  const auto E = [second](const CSH6& r) { return second ? r.h1 : r.h2; };
  std::vector<int> aList, bList, cList, eList;
  std::vector<const CSH6*> stored;
  for (const CSH6& r : rows) {
    // The test covers all four sides, so a single missing one replaces the whole set and the
    // length with those of the first row.
    if (s1 < kSame || h1 < kSame || s2 < kSame || h2 < kSame) {
      s1 = r.s1;
      h1 = r.h1;
      s2 = r.s2;
      h2 = r.h2;
      params.length = r.dL;
    }
    AddOnce(aList, A(r));
    if (SameSize(A(r), a)) {
      stored.push_back(&r);
      AddOnce(bList, B(r));
    }
  }
  ui::TComboBox& comboA = second ? *pComboBoxS2 : *pComboBoxS1;
  ui::TComboBox& comboB = second ? *pComboBoxH2 : *pComboBoxH1;
  ui::TComboBox& comboC = second ? *pComboBoxS1 : *pComboBoxS2;
  ui::TComboBox& comboE = second ? *pComboBoxH1 : *pComboBoxH2;
  // A connected end keeps its sizes even where the table lacks them.
  if (modeWord == kModeConnected) {
    AddOnce(aList, a);
    AddOnce(bList, b);
  }
  FillComboNumbers(aList, comboA, a);
  FillComboNumbers(bList, comboB, b);
  // The lists depend on each other in this order. With rows 400x200 to 300x200, 400x200 to 250x150
  // and 400x300 to 300x200, a = 400 and b = 200 offer 300 and 250 for c, and c = 250 leaves 150
  // for e.
  for (const CSH6* r : stored)
    if (SameSize(A(*r), a) && SameSize(B(*r), b)) AddOnce(cList, C(*r));
  FillComboNumbers(cList, comboC, c);
  for (const CSH6* r : stored)
    if (SameSize(A(*r), a) && SameSize(B(*r), b) && SameSize(C(*r), c)) AddOnce(eList, E(*r));
  FillComboNumbers(eList, comboE, e);
  bool found = false;
  for (const CSH6* r : stored) {
    if (SameSize(A(*r), a) && SameSize(B(*r), b) && SameSize(C(*r), c) && SameSize(E(*r), e)) {
      params.length = r->dL;
      SetCatalogRow(params, FieldText(r->Mk), r->t, r->m, r->p);
      found = true;
      break;
    }
  }
  PutSidesOfConn(params, params.conn1, s1, h1);
  PutSidesOfConn(params, params.conn2, s2, h2);
  // Covers a block that has no length and matched no row, as well as a row whose length is zero.
  if (params.length < kSame) params.length = kFallbackSize;
  UpdateGrid();
  return found;
}

void TRectRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.length));
  ShowMassAndArea(1, 2);
}

void TRectRectDlg::UpdatePreview() {
  CheckRotateButton();
  DrawPreview(BuildPreview(elementType, params));
}

void TRectRectDlg::EnableControls() {
  TBaseDlg::EnableControls();
  for (ui::TComboBox* c : {pComboBoxS1, pComboBoxH1, pComboBoxS2, pComboBoxH2}) LockControl(c);
  execution.Enable(controlsEnabled);
  if (pButtonRotor->Enabled()) pButtonRotor->SetEnabled(controlsEnabled);
}

// --- show functions ---

bool ShowCirRectDlg(int mode, CElemData& data) { return RunFittingDialog<TCirRectDlg>(mode, data); }
bool ShowRectRectDlg(int mode, CElemData& data) { return RunFittingDialog<TRectRectDlg>(mode, data); }

}  // namespace vent::fit

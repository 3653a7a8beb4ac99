/*
 * Runs the dialogs for round and rectangular tees and picks main and branch sizes from the
 * catalogue in an order set by the anchor. MainFirst tells which size leads; the lists of the
 * others are narrowed to rows that go with it. UpdateSizes resolves the sizes, copies the matching
 * row into params and refreshes the grid. In the round form TurnControls then brings rotation and
 * direction into a combination allowed for the anchor and axis. In the rectangular form the
 * execution filters the rows, and the branch side is kept in a member until UpdateGrid puts it
 * into the block.
 */
#include "vediruvavor/forms/fittings/tee_dlgs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vediruvavor/forms/fittings/bend_dlgs.h"
#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/fittings/combo_numbers.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::fit {
namespace {

// A catalogue row coded 2 serves both executions. A block holds this as 20, which also accepts
// rows coded 0, or as 21, which also accepts rows coded 1.
constexpr std::int16_t kBothExecutions = 2, kBothAxB = 20, kBothBxA = 21;
constexpr double kFallbackBranch = 100;
constexpr int kTeeRoom = 30;
// Rotation codes of the round tee's four rotate-button positions, for direction flag 0 and 1.
constexpr std::int16_t kTeeRotations[4][2] = {{0, 0}, {2, 3}, {1, 1}, {3, 2}};

// The third anchor radio and the cut-in box both tees add, and the radios rebound to `onAnchor`.
template <class Dlg>
void MakeTeeControls(Dlg& d) {
  d.GrowBy(kTeeRoom);
  // The second radio moves left to make room for the third in the same group.
  d.pRadioButtonPoint2->SetLeft(95);
  d.pRadioButtonPoint3 = ui::NewRadioButton(&d, d.pGroupPriv, "pRadioButtonPoint3", "Точка 3", {180, 20, 0, 0});
  d.pCheckBoxCut = ui::NewCheckBox(&d, &d, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, 320, 0, 0});
  d.pCheckBoxPkr->SetVisible(true);
  d.pCheckBoxPkr->SetEnabled(true);
  d.pCheckBoxPkr->SetBounds(8, 298, d.pCheckBoxPkr->Width(), d.pCheckBoxPkr->Height());
}

// The length is bounded by the field size, so a code that fills its whole array without a closing
// zero is still read correctly. Blank or non-numeric text gives 0, which counts as execution 0.
int TextCode(const char* field, std::size_t size) {
  return std::atoi(std::string(field, strnlen(field, size)).c_str());
}

}  // namespace

std::int16_t TeeRotation(int position, int direction) {
  // The double remainder keeps the index within 0 to 3 for negative positions too: -1 becomes 3
  // and 5 becomes 1. Position 1 gives code 2 with direction 0 and code 3 with any other direction.
  return kTeeRotations[((position % 4) + 4) % 4][direction != 0 ? 1 : 0];
}

// This test may change the block, since a variant of 2 is rewritten to 20 before comparing. A
// block with 0 takes rows coded 0 and 2; a block with 20 takes 0, 2 and 20 but refuses 1.
bool MatchesExecution(CElemData& block, int x) {
  if (block.variant == kBothExecutions) block.variant = kBothAxB;
  const int v = block.variant;
  return x == kBothExecutions || x == v || (v == kBothAxB && x == 0) || (v == kBothBxA && x == 1);
}

void SetExecution(CElemData& block, int x) {
  if (block.variant != kBothAxB && block.variant != kBothBxA) block.variant = static_cast<std::int16_t>(x);
}

// --- round ---

TThreeCirDlg::TThreeCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCirDialog(owner, mode, params_in) {
  SetName("TThreeCirDlg");
  elementType = types::kRoundTee;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRoundTee);
  pLabelS1->SetCaption("Диаметр D, мм");
  pLabelS2 = ui::NewLabel(this, this, "pLabelS2", "Диaмeтр d, мм", {kRowLabelX, RowY(1) + 4, 0, 0});
  pComboBoxS2 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS2", {kRowFieldX, RowY(1), kRowFieldWidth, 21});
  pComboBoxS2->SetStyle(ui::csDropDownList);
  MakeTeeControls(*this);
  pGrid->SetColCount(4);
  // If no number can be read from the combo, the old branch diameter stays in params and the lists
  // are refilled from it.
  pComboBoxS2->OnChange = [this](ui::TObject*) {
    double d = 0;
    if (ChosenNumber(*pComboBoxS2, d)) params.conn2.width = d;
    UpdateSizes(2);
  };
  // TurnControls reads the anchor, the axis and the cut-in state, so in these handlers it runs
  // last, after the call that may change them.
  const auto anchor = [this](ui::TObject* sender, ui::TMouseButton, ui::TShiftState, int, int) {
    OnTeeAnchorChange(sender, pCheckBoxCut);
    TurnControls();
  };
  for (ui::TRadioButton* r : {pRadioButtonPoint1, pRadioButtonPoint2, pRadioButtonPoint3}) r->OnMouseUp = anchor;
  pCheckBoxCut->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    pCheckBoxCutMouseUp(s, b, sh, x, y);
    TurnControls();
  };
  // Successive clicks give rotation codes 0, 2, 1, 3 with direction 0, and 0, 3, 1, 2 with
  // direction 1. TurnControls then finds the position again from the code, so the caption and the
  // block agree.
  pButtonRotor->OnClick = [this](ui::TObject*) {
    position = (position + 1) % 4;
    params.orientation = TeeRotation(position, params.direction);
    TurnControls();
    UpdatePreview();
  };
  pCheckBoxTurn->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    OnChangeDirection();
    TurnControls();
  };
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    OnTeeAxisChange(pCheckBoxCut);
    // Ticking the box drops direction 1 and rotation 3; the limits that depend on the anchor are
    // left to TurnControls.
    if (pCheckBoxNos->Checked()) {
      if (params.direction == 1) params.direction = 0;
      if (params.orientation == 3) params.orientation = 0;
    }
    TurnControls();
  };
}

void TThreeCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  pRadioButtonPoint3->SetChecked(params.anchor == 3);
  SetGridTitle(0, "L, " + TheText(ids::kMillimetres));
  SetGridTitle(1, "S, " + TheText(ids::kMillimetres));
  SetGridTitle(2, TheText(kTextMassKg));
  SetGridTitle(3, TheText(kTextArea));
  UpdateSizes(0);
  // For a connected tee the leading size is fixed, and the combo narrowed by it stays open to
  // choice.
  if (modeWord == kModeConnected) (MainFirst() ? pComboBoxS1 : pComboBoxS2)->SetEnabled(false);
  InitTeeCutBox(pCheckBoxCut);
  TurnControls();
  // Cleared after the first TurnControls, so that call does not yet turn the rotate button off
  // because of a ticked cut-in box.
  firstShow = false;
}

void TThreeCirDlg::OnDiameterChange() {
  double d = 0;
  if (ChosenNumber(*pComboBoxS1, d)) params.conn1.width = d;
  UpdateSizes(1);
}

// One pass fills both lists: the leading one gets each size in the table, the other only sizes
// from rows that match the leading size. With rows D/d of 200/100, 200/125 and 250/160 and main
// 200 chosen first, the mains are 200 and 250 and the branches 100 and 125. If the branch leads
// with 160, the only main offered is 250.
void TThreeCirDlg::UpdateSizes(int) {
  std::vector<CSH8> table;
  if (!ReadCatalogRows(elementType, table) || table.empty()) return;
  const bool mainFirst = MainFirst();
  double big = params.conn1.width, small = params.conn2.width;
  std::vector<int> mains, branches;
  std::vector<const CSH8*> recorded;  // one row per size of the list chosen second
  for (const CSH8& r : table) {
    // An unset main diameter replaces the branch as well, so the starting pair comes from one
    // existing row.
    if (big < kSame) {
      big = r.D;
      small = r.d;
      params.conn1.height = params.conn2.height = 0;
    }
    std::vector<int>& first = mainFirst ? mains : branches;
    std::vector<int>& second = mainFirst ? branches : mains;
    const double key = mainFirst ? r.D : r.d, want = mainFirst ? big : small;
    const double other = mainFirst ? r.d : r.D;
    AddOnce(first, key);
    // Of several rows with the same pair the first is kept. Sizes are compared as truncated
    // integers here and again in the lookup of the chosen row, so both places must use the same
    // cast.
    if (SameSize(key, want) && std::find(second.begin(), second.end(), static_cast<int>(other)) == second.end()) {
      second.push_back(static_cast<int>(other));
      recorded.push_back(&r);
    }
  }
  FillComboNumbers(mains, *pComboBoxS1, big);
  FillComboNumbers(branches, *pComboBoxS2, small);
  const int chosen = static_cast<int>(mainFirst ? small : big);
  for (const CSH8* r : recorded) {
    if (static_cast<int>(mainFirst ? r->d : r->D) == chosen) {
      // When no recorded row fits, the loop ends without a match, and length, dimension2 and the
      // catalogue data keep their earlier values.
      params.length = r->L;
      params.dimension2 = r->S;
      SetCatalogRow(params, FieldText(r->Mk), r->t, r->m, r->p);
      break;
    }
  }
  params.conn1.width = big;
  params.conn2.width = small;
  params.conn1.height = params.conn2.height = params.conn3.height = 0;
  // Connections 1 and 3 both carry the main diameter, connection 2 the branch.
  params.conn3.width = big;
  UpdateGrid();
}

// Four cases. Without an axis change the rotate button serves a tee with the main first, and the
// box allows codes 0 and 1 when the branch leads. With an axis change and the branch first, codes
// 0 to 2 are allowed and direction needs a non-zero rotation. With an axis change and the main
// first, both are forced to 0. The old values are kept to tell at the end whether a redraw is
// needed.
void TThreeCirDlg::TurnControls() {
  const int x = params.axis;
  const bool mainFirst = MainFirst();
  const std::int16_t r0 = params.orientation, t0 = params.direction;
  pCheckBoxRotor->SetVisible(true);
  pCheckBoxRotor->SetEnabled(controlsEnabled && modeWord != kModeConnected);
  pButtonRotor->SetVisible(false);
  pButtonRotor->SetEnabled(false);
  if (x == 0 && mainFirst) {
    pButtonRotor->SetVisible(true);
    pButtonRotor->SetEnabled(controlsEnabled);
    pCheckBoxRotor->SetVisible(false);
    pCheckBoxRotor->SetEnabled(false);
  } else if (x == 0) {
    if (params.orientation == 2 || params.orientation == 3) params.orientation = 0;
  } else if (!mainFirst) {
    if (params.orientation > 2) params.orientation = 0;
    if (params.orientation != 0) {
      pCheckBoxTurn->SetEnabled(controlsEnabled);
    } else {
      pCheckBoxTurn->SetChecked(false);
      pCheckBoxTurn->SetEnabled(false);
      params.direction = 0;
    }
  } else {
    params.orientation = 0;
    params.direction = 0;
    for (ui::TCheckBox* b : {pCheckBoxRotor, pCheckBoxTurn}) {
      b->SetChecked(false);
      b->SetEnabled(false);
    }
  }
  pCheckBoxRotor->SetChecked(params.orientation != 0);
  position = 0;
  // Reverse lookup of TeeRotation: code 3 is position 3 with direction 0 but position 1 with
  // direction 1. A code found in no position leaves 0.
  for (int p = 0; p < 4; ++p) {
    if (TeeRotation(p, params.direction) == params.orientation) {
      position = p;
      break;
    }
  }
  char caption[128];
  std::snprintf(caption, sizeof caption, "%s (%i)", TheText(kTextRotate).c_str(), position);
  pButtonRotor->SetCaption(caption);
  if (params.orientation != r0 || params.direction != t0) UpdatePreview();
  // Comes last because the first case above may just have enabled the button; a cut-in tee may not
  // be rotated with it.
  if (pCheckBoxCut->Enabled() && pCheckBoxCut->Checked() && !firstShow) pButtonRotor->SetEnabled(false);
}

void TThreeCirDlg::EnableControls() {
  TCirDialog::EnableControls();
  // The state the base class gave the first anchor radio stands for the whole anchor group. If it
  // is locked, the third radio, the cut-in box and the main diameter are locked too.
  const bool r = pRadioButtonPoint1->Enabled();
  pRadioButtonPoint3->SetEnabled(r);
  LockControl(pComboBoxS2);
  if (pCheckBoxCut->Enabled()) pCheckBoxCut->SetEnabled(controlsEnabled && r);
  if (!r) pComboBoxS1->SetEnabled(false);
  if (!pCheckBoxCut->Enabled() && pCheckBoxCut->Checked() && !pRadioButtonPoint1->Enabled()) pCheckBoxNos->SetEnabled(false);
  // A placed tee with the main first and no axis change may still have its direction changed, so
  // the box is enabled again even if an earlier step disabled it.
  if (!pCheckBoxTurn->Enabled() && EditingPlacedElement() && MainFirst() && params.axis == 0 && controlsEnabled)
    pCheckBoxTurn->SetEnabled(true);
  if (pCheckBoxCut->Enabled() && pCheckBoxCut->Checked()) pButtonRotor->SetEnabled(false);
}

void TThreeCirDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.length));
  SetGridNumber(1, NumberText("%.0f", params.dimension2));
  ShowMassAndArea(2, 3);
  // The redraw is part of the grid update here, so every UpdateSizes that finds a table also
  // refreshes the picture.
  UpdatePreview();
}

void TThreeCirDlg::UpdatePreview() {
  UpdateDirectionBox(false);
  DrawPreview(BuildPreview(elementType, params));
}

// --- rectangular ---

TThreeRectDlg::TThreeRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TRectDialog(owner, mode, params_in) {
  SetName("TThreeRectDlg");
  elementType = types::kRectTee;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpRectTee);
  pLabelS2 = ui::NewLabel(this, this, "pLabelS2", "Сторона А2, мм", {kRowLabelX, RowY(2) + 4, 0, 0});
  pComboBoxS2 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS2", {kRowFieldX, RowY(2), kRowFieldWidth, 21});
  pComboBoxS2->SetStyle(ui::csDropDownList);
  Label1 = ui::NewLabel(this, this, "Label1", "Исполнение", {kRowLabelX, RowY(3) + 4, 0, 0});
  MakeExecutionPair(*this, RowY(3), pSpeedButton0, pSpeedButton1);
  int x = 0;
  for (ui::TSpeedButton* b : {pSpeedButton0, pSpeedButton1}) {
    b->OnMouseDown = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { buttonPressed = true; };
    // x is captured by value, so each button keeps its own 0 or 1 while the loop goes on. The flag
    // is raised only around the call, which lets SetExecutionFromButton ignore calls not caused by
    // a press.
    b->OnClick = [this, x](ui::TObject*) {
      buttonPressed = true;
      SetExecutionFromButton(x);
      buttonPressed = false;
    };
    ++x;
  }
  MakeTeeControls(*this);
  pGrid->SetColCount(3);
  pComboBoxS2->OnChange = [this](ui::TObject*) {
    ChosenNumber(*pComboBoxS2, branchSide);
    UpdateSizes(3);
  };
  for (ui::TRadioButton* r : {pRadioButtonPoint1, pRadioButtonPoint2, pRadioButtonPoint3})
    r->OnMouseUp = [this](ui::TObject* sender, ui::TMouseButton, ui::TShiftState, int, int) {
      OnTeeAnchorChange(sender, pCheckBoxCut);
    };
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    OnTeeAxisChange(pCheckBoxCut);
  };
  pCheckBoxCut->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x2, int y) {
    pCheckBoxCutMouseUp(s, b, sh, x2, y);
  };
}

void TThreeRectDlg::ShowCommon() {
  // Restored before the base call, because any size update that runs with a zero branch side
  // replaces all the sizes with those of the first row.
  if (params.conn2.width > kSame && params.conn2.height > kSame) branchSide = TeeBranchSide(params);
  TRectDialog::ShowCommon();
  pRadioButtonPoint3->SetChecked(params.anchor == 3);
  SetGridTitle(0, "R, " + TheText(ids::kMillimetres));
  SetGridTitle(1, TheText(kTextMassKg));
  SetGridTitle(2, TheText(kTextArea));
  if (modeWord == kModeConnected) {
    pComboBoxH1->SetEnabled(false);
    (MainFirst() ? pComboBoxS1 : pComboBoxS2)->SetEnabled(false);
  }
  InitTeeCutBox(pCheckBoxCut);
  (Variant(params) == 0 ? pSpeedButton0 : pSpeedButton1)->SetDown(true);
  // Set last, so that button events raised while the form is being filled, such as by SetDown
  // above, do not change the execution.
  shown = true;
}

// The leading size is matched first, then a second size, and the third list holds what remains for
// those two. The order is s, h, branch with the main first; branch, h, s with the branch first in
// execution 0; and branch, s, h in execution 1. The row matching all three supplies the offset and
// catalogue data.
void TThreeRectDlg::UpdateSizes(int) {
  if (!ReadCatalogRows(elementType, rows) || rows.empty()) return;
  double s = 0, h = 0;
  SidesOf(params, s, h);
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  if (params.anchor == 0) params.anchor = 1;
  const bool mainFirst = MainFirst();
  std::vector<int> sList, hList, s2List;
  std::vector<const CSH33*> matching;
  bool otherPresent = false;
  // A second pass runs only if the first found rows of the right execution but none of the leading
  // size. It starts from the first such row: if 450 is missing and that row is 200x100, the lists
  // are rebuilt for 200x100. With no row of the execution at all, the loop stops and the sizes
  // stay.
  for (int pass = 0; pass < 2; ++pass) {
    sList.clear();
    hList.clear();
    s2List.clear();
    matching.clear();
    otherPresent = false;
    const CSH33* firstRow = nullptr;
    for (const CSH33& r : rows) {
      // One missing size replaces all three, together with offset and execution, so the set comes
      // from a single row and that row passes the checks below.
      if (s < kSame || h < kSame || branchSide < kSame) {
        s = r.s;
        h = r.h;
        branchSide = r.s2;
        params.dimension2 = r.dR;
        params.variant = static_cast<std::int16_t>(TextCode(r.Isp, sizeof r.Isp));
        if (params.variant == kBothExecutions) params.variant = kBothAxB;
      }
      const double key = mainFirst ? r.s : r.s2, want = mainFirst ? s : branchSide;
      if (!MatchesExecution(params, TextCode(r.Isp, sizeof r.Isp))) {
        // Recorded before the size check, so it tells whether the table has the other execution in
        // any size.
        otherPresent = true;
        continue;
      }
      AddOnce(mainFirst ? sList : s2List, key);
      if (firstRow == nullptr) firstRow = &r;
      if (!SameSize(key, want)) continue;
      matching.push_back(&r);
      if (mainFirst || Variant(params) == 0) {
        AddOnce(hList, r.h);
      } else {
        AddOnce(sList, r.s);
      }
    }
    if (pass > 0 || !matching.empty() || firstRow == nullptr) break;
    s = firstRow->s;
    h = firstRow->h;
    branchSide = firstRow->s2;
    params.dimension2 = firstRow->dR;
    params.variant = static_cast<std::int16_t>(TextCode(firstRow->Isp, sizeof firstRow->Isp));
    if (params.variant == kBothExecutions) params.variant = kBothAxB;
  }
  for (ui::TComboBox* c : {pComboBoxS1, pComboBoxH1, pComboBoxS2}) c->Items().Clear();
  const bool variant0 = Variant(params) == 0;
  std::vector<int> last;
  if (mainFirst) {
    FillComboNumbers(sList, *pComboBoxS1, s);
    FillComboNumbers(hList, *pComboBoxH1, h);
    for (const CSH33* r : matching)
      if (SameSize(r->s, s) && SameSize(r->h, h)) AddOnce(last, r->s2);
    FillComboNumbers(last, *pComboBoxS2, branchSide);
  } else {
    FillComboNumbers(s2List, *pComboBoxS2, branchSide);
    if (variant0) {
      FillComboNumbers(hList, *pComboBoxH1, h);
      for (const CSH33* r : matching)
        if (SameSize(r->s2, branchSide) && SameSize(r->h, h)) AddOnce(last, r->s);
      FillComboNumbers(last, *pComboBoxS1, s);
    } else {
      FillComboNumbers(sList, *pComboBoxS1, s);
      for (const CSH33* r : matching)
        if (SameSize(r->s2, branchSide) && SameSize(r->s, s)) AddOnce(last, r->h);
      FillComboNumbers(last, *pComboBoxH1, h);
    }
  }
  for (const CSH33* r : matching) {
    if (SameSize(r->s, s) && SameSize(r->h, h) && SameSize(r->s2, branchSide)) {
      params.dimension2 = r->dR;
      SetCatalogRow(params, FieldText(r->Mk), r->t, r->m, r->p);
      break;
    }
  }
  PutSides(params, s, h);
  // Reached when the row that supplied the sizes has no branch side.
  if (branchSide < kSame) branchSide = kFallbackBranch;
  UpdateGrid();
  // Without rows of the other execution its button is disabled. Variants 20 and 21 match neither
  // test, so both buttons keep their state.
  if (!otherPresent) {
    if (params.variant == 0) pSpeedButton1->SetEnabled(false);
    if (params.variant == 1) pSpeedButton0->SetEnabled(false);
  }
}

void TThreeRectDlg::SetExecutionFromButton(int x) {
  if (!shown || !buttonPressed || Variant(params) == x) return;
  SetExecution(params, x);
  // The current sizes may not exist in the new execution; UpdateSizes then moves to the first row
  // that fits it.
  UpdateSizes(0);
  UpdatePreview();
}

void TThreeRectDlg::EnableControls() {
  TRectDialog::EnableControls();
  const bool r = pRadioButtonPoint1->Enabled();
  pRadioButtonPoint3->SetEnabled(r);
  LockControl(pComboBoxS2);
  if (pCheckBoxCut->Enabled()) pCheckBoxCut->SetEnabled(controlsEnabled && r);
  if (!r && pComboBoxS1->Enabled()) {
    pComboBoxS1->SetEnabled(false);
    pComboBoxH1->SetEnabled(false);
  }
  const bool square1 = SameSize(params.conn1.width, params.conn1.height);
  if (!pCheckBoxCut->Enabled() && pCheckBoxCut->Checked() && !r) {
    pCheckBoxNos->SetEnabled(false);
    // With the cut-in locked on, the rotation box stays usable only for a square main section.
    if (!square1) pCheckBoxRotor->SetEnabled(false);
  }
  if (pCheckBoxTurn->Enabled()) pCheckBoxTurn->SetEnabled(pComboBoxS2->Enabled());
  // These exceptions for a placed tee follow the locks above because they lift some of them.
  // Direction needs the main first and no axis change, rotation also a square main, and the axis
  // box a square branch that leads.
  if (EditingPlacedElement() && controlsEnabled) {
    const bool mainFirst = MainFirst();
    if (!pCheckBoxTurn->Enabled() && mainFirst && params.axis == 0) pCheckBoxTurn->SetEnabled(true);
    if (!pCheckBoxRotor->Enabled() && mainFirst && params.axis == 0 && square1) pCheckBoxRotor->SetEnabled(true);
    if (!pCheckBoxNos->Enabled() && !mainFirst && SameSize(params.conn2.width, params.conn2.height))
      pCheckBoxNos->SetEnabled(true);
    // Follows the rotation box, so it must come after that box has its final state. The pressed
    // button is left alone.
    for (ui::TSpeedButton* b : {pSpeedButton0, pSpeedButton1})
      if (!b->Down()) b->SetEnabled(pCheckBoxRotor->Enabled());
  }
}

void TThreeRectDlg::UpdateGrid() {
  // The branch side goes into the block first, as area and mass are computed from the block.
  SetTeeBranchSide(params, branchSide);
  AreaAndMassOf(elementType, params);
  SetGridNumber(0, NumberText("%.0f", params.dimension2));
  ShowMassAndArea(1, 2);
}

void TThreeRectDlg::UpdatePreview() {
  UpdateDirectionBox(false);
  DrawPreview(BuildTeePreview(params, branchSide));
}

// --- show functions ---

bool ShowThreeCirDlg(int mode, CElemData& data) { return RunFittingDialog<TThreeCirDlg>(mode, data); }
bool ShowThreeRectDlg(int mode, CElemData& data) { return RunFittingDialog<TThreeRectDlg>(mode, data); }

}  // namespace vent::fit

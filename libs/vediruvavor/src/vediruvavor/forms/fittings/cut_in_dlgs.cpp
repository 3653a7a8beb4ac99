/*
 * Runs the dialogs for rectangular and round cut-ins, which choose sizes, execution and mounting
 * from a catalogue table. UpdateSizes reads the table and repeats a pass over it, since settling
 * one choice can empty the list of another; the passes fill the lists, `params` and `lengths` and
 * set the buttons. The round dialog reuses the controls and button logic of the rectangular one
 * but has its own passes. Execution and mounting live in `code` while the dialog works and must be
 * encoded into `params.variant` before the preview is built.
 */
#include "vediruvavor/forms/fittings/cut_in_dlgs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/fittings/combo_numbers.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::fit {
namespace {

// Bounds the repetition: when no combination fits the table, the passes would otherwise keep
// switching choices without end.
constexpr int kCutMaxPasses = 5;
constexpr int kCutInRoom = 60;
// Indices into the `flags` array of RectPass. A set flag means that the value is still open and
// comes from the first suitable row.
enum CutFlag { kFlagSizes, kFlagExecution, kFlagMounting };

// The field has a fixed width and may fill it without a terminating zero, so the length is bounded
// before conversion. Text that doesn't start with a number, or an empty field, gives 0, the same
// as execution AxB.
int CutTextCode(const char* field, std::size_t size) {
  return std::atoi(std::string(field, strnlen(field, size)).c_str());
}

// The row's mounting: 0 onto a round duct (it names the duct's diameter), else 1.
int RowMounting(double ductDiameter) { return ductDiameter > kSame ? 0 : 1; }

ui::TSpeedButton* CutButton(TBaseDlg& d, const char* name, const char* caption, const char* hint, int group, int x, int y) {
  ui::TSpeedButton* b = ui::NewControl<ui::TSpeedButton>(&d, &d, name, {x, y, 40, 25});
  b->SetGroupIndex(group);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  return b;
}

}  // namespace

TCutRectDlg::TCutRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCutRectDlg(owner, mode, params_in, types::kRectCutIn) {}

// Both dialogs are built here; the type selects the name, defaults, help topic and table. The
// variant is decoded only after the defaults are applied, so that `code` starts from the final
// value.
TCutRectDlg::TCutRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in, int type)
    : TRectDialog(owner, mode, params_in) {
  SetName(type == types::kRectCutIn ? "TCutRectDlg" : "TCutCirDlg");
  elementType = type;
  TypeDefaults(elementType, params);
  NormalizeSection(params, params.conn2);
  SetHelpTopic(type == types::kRectCutIn ? kHelpRectCutIn : kHelpRoundCutIn);
  code = DecodeCutCode(params.variant);
  GrowBy(kCutInRoom);
  pLabelS1->SetCaption("Большая сторона А, мм");
  pLabelH1->SetCaption("Меньшая сторона B, мм");
  Label2 = ui::NewLabel(this, this, "Label2", "Присоединительный", {kRowLabelX, RowY(2), 0, 0});
  Label3 = ui::NewLabel(this, this, "Label3", "размер, мм", {kRowLabelX, RowY(2) + 13, 0, 0});
  pComboBoxS3 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS3", {kRowFieldX, RowY(2), kRowFieldWidth, 21});
  pComboBoxS3->SetStyle(ui::csDropDownList);
  pLabelIsp = ui::NewLabel(this, this, "pLabelIsp", "Исполнение", {kRowLabelX, RowY(3) + 4, 0, 0});
  pSpeedButton010 = CutButton(*this, "pSpeedButton010", "AxB", "Исполнение AxB", 1, kRowFieldX, RowY(3));
  pSpeedButton10 = CutButton(*this, "pSpeedButton10", "BxA", "Исполнение BxA", 1, kRowFieldX + 46, RowY(3));
  Label1 = ui::NewLabel(this, this, "Label1", "Способ монтажа", {kRowLabelX, RowY(4) + 4, 0, 0});
  pSpeedButton0100 = CutButton(*this, "pSpeedButton0100", "O", "На круглое сечение", 2, kRowFieldX, RowY(4));
  pSpeedButton100 = CutButton(*this, "pSpeedButton100", "[]", "На прямоугольное сечение", 2, kRowFieldX + 46, RowY(4));
  pCheckBoxIsp = ui::NewCheckBox(this, pGroupVid, "pCheckBoxIsp", "Повернуть", {10, 18, 0, 0});
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pGroupPriv, pRadioButtonPoint1, pRadioButtonPoint2,
                                                              pCheckBoxNos, pCheckBoxRotor}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  pCheckBoxPkr->SetVisible(true);
  pCheckBoxPkr->SetEnabled(true);
  pCheckBoxPkr->SetBounds(8, 220, pCheckBoxPkr->Width(), pCheckBoxPkr->Height());
  pGrid->SetColCount(4);
  pComboBoxS1->OnChange = [this](ui::TObject*) {
    double v = 0;
    if (!ChosenNumber(*pComboBoxS1, v)) return;
    // A round cut-in keeps its diameter in the width of both connections. A rectangular one writes
    // only connection 2 here, by the rotation code; UpdateSizes reads it from there and copies the
    // settled sides to connection 1.
    if (elementType == types::kRoundCutIn) {
      params.conn1.width = params.conn2.width = v;
    } else {
      (Turned(params) ? params.conn2.height : params.conn2.width) = v;
    }
    UpdateSizes(1);
  };
  pComboBoxH1->OnChange = [this](ui::TObject*) {
    double v = 0;
    if (!ChosenNumber(*pComboBoxH1, v)) return;
    (Turned(params) ? params.conn2.width : params.conn2.height) = v;
    UpdateSizes(2);
  };
  pComboBoxS3->OnChange = [this](ui::TObject*) {
    double v = 0;
    if (!ChosenNumber(*pComboBoxS3, v)) return;
    params.conn3.width = static_cast<int>(v);
    params.length = LengthFor(params.conn3.width);
  };
  pCheckBoxIsp->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    // Turning affects no list or catalogue row, so encoding and a new preview are enough.
    code.turned = pCheckBoxIsp->Checked() ? 1 : 0;
    EncodeCode();
    UpdatePreview();
  };
  for (ui::TSpeedButton* b : {pSpeedButton010, pSpeedButton10, pSpeedButton0100, pSpeedButton100})
    b->OnClick = [this](ui::TObject*) {
      // One handler serves both button groups and reads them together. Comparing the encoded word
      // before and after skips the table read when the pressed button was already down.
      const std::int16_t before = EncodeCutCode(code);
      code.execution = pSpeedButton010->Down() ? 0 : 1;
      code.mounting = pSpeedButton0100->Down() ? 0 : 1;
      EncodeCode();
      if (params.variant != before) UpdateSizes(0);
    };
}

// The main duct is given by the model in these cases, so the passes keep only round-duct rows
// whose diameter equals `params.conn3.width`.
bool TCutRectDlg::FixedMainDuct() const {
  return modeWord == kModeConnected || EditingPlacedElement();
}

bool TCutRectDlg::MayReplace() const {
  Frame* f = LoadedFrame();
  if (!EditingPlacedElement() || f == nullptr || !f->HasObjects() || f->Config().record.newPositionOnEdit == 0)
    return false;
  // A cut-in is placed again only on a model; a plan or a scheme keeps its execution.
  return openedOnModel;
}

// The first entry matching the duct diameter gives the length; without one the current length
// stays, which also covers an empty `lengths`.
double TCutRectDlg::LengthFor(double connecting) const {
  for (const Cs3dL& e : lengths)
    if (SameSize(e.D, connecting)) return e.L;
  return params.length;
}

void TCutRectDlg::ShowCommon() {
  SetGridTitle(0, TheText(kTextLength));
  SetGridTitle(1, TheText(kTextRadius));
  SetGridTitle(2, TheText(kTextMassKg));
  SetGridTitle(3, TheText(kTextArea));
  TRectDialog::ShowCommon();
  // The locks come after the base call because its UpdateSizes can enable these controls again. In
  // each group the button that is not pressed is disabled, which freezes the current choice; the
  // execution stays free if a placed cut-in may be placed again.
  if (modeWord == kModeConnected || modeWord == kModeViewOnly || EditingPlacedElement()) {
    pComboBoxS3->SetEnabled(false);
    if (!MayReplace()) (pSpeedButton010->Down() ? pSpeedButton10 : pSpeedButton010)->SetEnabled(false);
    (pSpeedButton0100->Down() ? pSpeedButton100 : pSpeedButton0100)->SetEnabled(false);
  }
  pCheckBoxIsp->SetChecked(code.turned == 1);
  // The connecting size was disabled just above in view-only mode, so OK becomes disabled too.
  if (modeWord == kModeViewOnly) pButtonOk->SetEnabled(pComboBoxS3->Enabled());
}

// Moves a choice away from a value that no row offers and disables that button. With execution 0
// and rows only for 1, the code becomes 1, BxA is pressed, AxB is disabled and the result asks for
// another pass. If neither value was seen, it switches there and back, disables both buttons and
// still asks for a retry, which the pass limit ends.
bool TCutRectDlg::SettleButtons(const bool mountingSeen[2], const bool executionSeen[2], bool executions) {
  bool retry = false;
  const auto settle = [&retry](const bool seen[2], std::int16_t& value, ui::TSpeedButton* zero, ui::TSpeedButton* one) {
    if (!seen[0]) {
      if (value == 0) {
        value = 1;
        retry = true;
        one->SetDown(true);
      }
      zero->SetEnabled(false);
    }
    if (!seen[1]) {
      if (value == 1) {
        value = 0;
        retry = true;
        zero->SetDown(true);
      }
      one->SetEnabled(false);
    }
  };
  settle(mountingSeen, code.mounting, pSpeedButton0100, pSpeedButton100);
  if (executions) settle(executionSeen, code.execution, pSpeedButton010, pSpeedButton10);
  return retry;
}

// A failed table read changes nothing. Otherwise the sides are taken from connection 2 by role,
// settled by the passes, and written to both connections by the rotation code: sides 400 and 200
// on a turned section become width 200 and height 400.
void TCutRectDlg::UpdateSizes(int) {
  passes = 0;
  std::vector<CSHCut> rows;
  if (!ReadCatalogRows(elementType, rows)) return;
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  // No usable row: the block stays as it was and the preview tells so.
  if (std::none_of(rows.begin(), rows.end(), [](const CSHCut& r) { return r.L >= kSame; })) {
    pComboBoxS3->Items().Clear();
    ShowNotFound();
    return;
  }
  double s = Turned(params) ? params.conn2.height : params.conn2.width;
  double h = Turned(params) ? params.conn2.width : params.conn2.height;
  bool flags[3] = {false, false, false};
  // Without a larger side nothing was chosen yet, so sizes, execution and mounting all come from
  // the first usable row.
  if (s < kSame) flags[kFlagSizes] = flags[kFlagExecution] = flags[kFlagMounting] = true;
  bool retry = false;
  do {
    retry = false;
    ++passes;
    RectPass(rows, s, h, flags, retry);
  } while (retry && passes < kCutMaxPasses);
  params.conn2.width = params.conn1.width = Turned(params) ? h : s;
  params.conn2.height = params.conn1.height = Turned(params) ? s : h;
  EncodeCode();
  UpdatePreview();
  Frame* f = LoadedFrame();
  const bool keepPosition = EditingPlacedElement() && f != nullptr && f->HasObjects() &&
                            f->Config().record.newPositionOnEdit == 0;
  pCheckBoxTurn->SetEnabled(modeWord != kModeConnected && modeWord != kModeViewOnly && !keepPosition);
  pCheckBoxIsp->SetEnabled(modeWord != kModeViewOnly);
}

// One pass filters the rows, fills the lists, then looks for the row that matches every choice. A
// list may move `s`, `h` or the connecting diameter to its first item; what was gathered for the
// old value no longer fits then, so `retry` asks for a pass with the new one. For example, `s` 450
// with 200 and 300 on offer becomes 200, no heights were gathered for it, and the next pass
// collects them.
void TCutRectDlg::RectPass(const std::vector<CSHCut>& rows, double& s, double& h, bool flags[3], bool& retry) {
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  pLabelS1->SetCaption(TheText(kTextLargerSide));
  pLabelH1->SetCaption(TheText(kTextSmallerSide));
  bool mountingSeen[2] = {false, false}, executionSeen[2] = {false, false};
  std::vector<const CSHCut*> candidates;
  std::vector<int> sList, hList;
  const bool fixed = FixedMainDuct();
  for (const CSHCut& r : rows) {
    if (r.L < kSame) continue;
    const int mounting = RowMounting(r.D);
    const int execution = CutTextCode(r.Isp, sizeof r.Isp);
    // Execution and mounting are settled before the size test, so the first usable row passes it
    // and supplies its own sides as well.
    if (flags[kFlagExecution]) {
      code.execution = static_cast<std::int16_t>(execution);
      flags[kFlagExecution] = false;
    }
    if (flags[kFlagMounting]) {
      code.mounting = static_cast<std::int16_t>(mounting);
      flags[kFlagMounting] = false;
    }
    if ((flags[kFlagSizes] || s < kSame) && execution == code.execution && mounting == code.mounting) {
      s = r.S;
      h = r.H;
      flags[kFlagSizes] = false;
    }
    // The order of the filters matters: mountings are recorded over all usable rows, executions
    // only within the current mounting. The buttons thus offer an execution only if the chosen
    // mounting has it.
    mountingSeen[mounting] = true;
    if (mounting != code.mounting) continue;
    if (execution == 0 || execution == 1) executionSeen[execution] = true;
    if (execution != code.execution) continue;
    if (fixed && mounting == 0 && std::fabs(r.D - params.conn3.width) > kSame) continue;
    AddOnce(sList, r.S);
    if (SameSize(r.S, s)) {
      candidates.push_back(&r);
      AddOnce(hList, r.H);
    }
  }
  FillComboNumbers(sList, *pComboBoxS1, s);
  if (sList.empty()) flags[kFlagSizes] = retry = true;
  FillComboNumbers(hList, *pComboBoxH1, h);
  if (hList.empty()) retry = true;
  pComboBoxS3->Items().Clear();
  lengths.clear();
  // Cleared so that a length left from an earlier choice can't hide that no row was accepted; the
  // fallback test below depends on the zero.
  params.length = params.dimension2 = 0;
  const CSHCut* fallback = nullptr;
  bool accepted = false;
  std::vector<int> connecting;
  for (const CSHCut* c : candidates) {
    if (!SameSize(c->S, s) || !SameSize(c->H, h)) continue;
    if (fallback == nullptr) fallback = c;
    // Duct diameters and their lengths are gathered even after a row is accepted, because the list
    // must offer all diameters for these sides. The first row of a repeated diameter supplies its
    // length.
    if (code.mounting == 0 && std::find(connecting.begin(), connecting.end(), static_cast<int>(c->D)) == connecting.end()) {
      connecting.push_back(static_cast<int>(c->D));
      lengths.push_back({c->D, c->L});
    }
    if (accepted) continue;
    // An unset duct diameter takes that of the first fitting row, which is then accepted at once.
    if (code.mounting == 0 && params.conn3.width < kSame) params.conn3.width = c->D;
    if (code.mounting == 1 || SameSize(c->D, params.conn3.width)) {
      params.length = c->L;
      params.dimension2 = c->R;
      SetCatalogRow(params, FieldText(c->Mk), c->t, c->m, c->p);
      accepted = true;
    }
  }
  // If the sides fit but the duct diameter doesn't, the first fitting row supplies the values for
  // now. Suppose the duct is 315 and the rows offer 200 and 250: the list below selects 200, and
  // the requested next pass accepts that row.
  if (params.length < kSame && fallback != nullptr) {
    params.length = fallback->L;
    params.dimension2 = fallback->R;
    SetCatalogRow(params, FieldText(fallback->Mk), fallback->t, fallback->m, fallback->p);
  }
  if (!accepted) retry = true;
  if (code.mounting == 0) {
    double size = params.conn3.width;
    FillComboNumbers(connecting, *pComboBoxS3, size);
    if (!connecting.empty()) params.conn3.width = size;
    params.length = LengthFor(params.conn3.width);
    pComboBoxS3->SetEnabled(modeWord != kModeConnected && modeWord != kModeViewOnly && !EditingPlacedElement());
  } else {
    pComboBoxS3->SetEnabled(false);
    lengths.clear();
    // Onto a rectangular duct there is no diameter to choose; the list shows the given duct's
    // height as its single item.
    if (params.conn3.height > kSame && FixedMainDuct()) {
      pComboBoxS3->Items().Add(IntText(params.conn3.height));
      pComboBoxS3->SetItemIndex(0);
    }
  }
  SetGridNumber(0, IntText(params.length));
  SetGridNumber(1, IntText(params.dimension2));
  UpdateGrid();
  (code.execution == 1 ? pSpeedButton10 : pSpeedButton010)->SetDown(true);
  (code.mounting == 1 ? pSpeedButton100 : pSpeedButton0100)->SetDown(true);
  // Both groups are enabled before SettleButtons disables the values without rows; in the other
  // order its locks would be lost. For a placed element the buttons keep the state they had.
  if (!EditingPlacedElement())
    for (ui::TSpeedButton* b : {pSpeedButton010, pSpeedButton10, pSpeedButton0100, pSpeedButton100}) b->SetEnabled(true);
  if (SettleButtons(mountingSeen, executionSeen, true)) retry = true;
}

void TCutRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  ShowMassAndArea(2, 3);
}

// A zero group means that no preview could be built. The flag keeps the message from being shown
// again if it is already up.
void TCutRectDlg::UpdatePreview() {
  const std::int32_t group = BuildPreview(elementType, params);
  if (group == 0) {
    if (!notFoundShown) ShowNotFound();
    return;
  }
  DrawPreview(group);
}

// --- round ---

TCutCirDlg::TCutCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TCutRectDlg(owner, mode, params_in, types::kRoundCutIn) {
  pLabelS1->SetCaption("Диаметр d, мм");
  // The round table is handled without a second side, execution or turning, so these inherited
  // controls are hidden and disabled instead of removed; base code still uses them.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pComboBoxH1, pLabelH1, pLabelIsp, pSpeedButton010,
                                                              pSpeedButton10, pCheckBoxIsp}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
}

void TCutCirDlg::ShowCommon() {
  TCutRectDlg::ShowCommon();
  // Replaces the first two titles, which the base call has just set.
  SetGridTitle(0, "L, " + TheText(ids::kMillimetres));
  SetGridTitle(1, "R, " + TheText(ids::kMillimetres));
}

// Works like the rectangular version with one diameter and no execution. Both heights are set to
// zero, and an unset diameter lets the first row decide the mounting and the size.
void TCutCirDlg::UpdateSizes(int) {
  passes = 0;
  std::vector<CSHCut2> rows;
  if (!ReadCatalogRows(elementType, rows)) return;
  pComboBoxS1->Items().Clear();
  if (rows.empty()) {
    pComboBoxS3->Items().Clear();
    ShowNotFound();
    return;
  }
  double d = params.conn2.width;
  bool sizes = d < kSame, mountingFlag = d < kSame;
  bool retry = false;
  do {
    retry = false;
    ++passes;
    CirPass(rows, d, sizes, mountingFlag, retry);
  } while (retry && passes < kCutMaxPasses);
  params.conn2.width = params.conn1.width = d;
  params.conn2.height = params.conn1.height = 0;
  EncodeCode();
  UpdatePreview();
}

// The mounting is settled first, then the diameter, then the duct diameter. When the list moves
// `d` to another item, the connecting sizes gathered for the old one are empty, which triggers a
// retry for a round duct. For a rectangular duct the rows are searched again within the same pass.
void TCutCirDlg::CirPass(const std::vector<CSHCut2>& rows, double& d, bool& sizes, bool& mountingFlag, bool& retry) {
  pComboBoxS1->Items().Clear();
  pComboBoxH1->Items().Clear();
  pComboBoxS3->Items().Clear();
  lengths.clear();
  bool mountingSeen[2] = {false, false};
  // SettleButtons doesn't read this array, since it is called with `executions` false.
  const bool noExecutions[2] = {true, true};
  std::vector<const CSHCut2*> candidates;
  std::vector<int> dList, connecting;
  const bool fixed = FixedMainDuct();
  // Columns 4 and 5 of the round table are R and L: the record's `L` holds R, its `R` holds L.
  const auto take = [this](const CSHCut2& r) {
    params.length = r.R;
    params.dimension2 = r.L;
    SetCatalogRow(params, FieldText(r.Mk), r.t, r.m, r.p);
  };
  for (const CSHCut2& r : rows) {
    const int mounting = RowMounting(r.D);
    if (mountingFlag) {
      code.mounting = static_cast<std::int16_t>(mounting);
      mountingFlag = false;
    }
    if ((sizes || d < kSame) && mounting == code.mounting) {
      d = r.d;
      sizes = false;
    }
    mountingSeen[mounting] = true;
    if (mounting != code.mounting) continue;
    if (fixed && mounting == 0 && std::fabs(r.D - params.conn3.width) > kSame) continue;
    AddOnce(dList, r.d);
    if (!SameSize(r.d, d)) continue;
    if (code.mounting == 0) {
      candidates.push_back(&r);
      if (std::find(connecting.begin(), connecting.end(), static_cast<int>(r.D)) == connecting.end()) {
        connecting.push_back(static_cast<int>(r.D));
        // The second value is the length, which this record keeps in `R`.
        lengths.push_back({r.D, r.R});
      }
    }
  }
  FillComboNumbers(dList, *pComboBoxS1, d);
  if (dList.empty()) sizes = retry = true;
  if (code.mounting == 1) {
    // The values follow the diameter as selected, not one the selection moved away from.
    for (const CSHCut2& r : rows)
      if (RowMounting(r.D) == 1 && SameSize(r.d, d)) take(r);
    pComboBoxS3->SetEnabled(false);
    lengths.clear();
    if (params.conn3.width > kSame && fixed) {
      pComboBoxS3->Items().Add(IntText(params.conn3.width));
      pComboBoxS3->SetItemIndex(0);
    }
  } else {
    double size = params.conn3.width;
    FillComboNumbers(connecting, *pComboBoxS3, size);
    if (!connecting.empty()) params.conn3.width = size;
    pComboBoxS3->SetEnabled(modeWord != kModeConnected && modeWord != kModeViewOnly && !EditingPlacedElement());
    if (modeWord == kModeViewOnly) pButtonOk->SetEnabled(false);
    if (connecting.empty()) {
      retry = true;
    } else {
      // Searched after the list has settled the duct diameter, so the values belong to the
      // selected item. If several rows match, the last one wins.
      for (const CSHCut2* c : candidates)
        if (SameSize(c->D, params.conn3.width) && SameSize(c->d, d)) take(*c);
    }
  }
  SetGridNumber(0, IntText(params.length));
  SetGridNumber(1, IntText(params.dimension2));
  UpdateGrid();
  (code.mounting == 1 ? pSpeedButton100 : pSpeedButton0100)->SetDown(true);
  pSpeedButton010->SetEnabled(false);
  pSpeedButton10->SetEnabled(false);
  // As in the rectangular pass, enabling has to come before SettleButtons.
  if (!EditingPlacedElement()) {
    pSpeedButton0100->SetEnabled(true);
    pSpeedButton100->SetEnabled(true);
  }
  if (SettleButtons(mountingSeen, noExecutions, false)) retry = true;
}

// On cancel, `data` and `lengths` stay as the caller passed them. On OK, `lengths` receives the
// pairs of duct diameter and length from the last pass; it is empty for mounting on a rectangular
// duct.
bool ShowCutInDlg(int type, int mode, CElemData& data, std::vector<Cs3dL>& lengths) {
  std::unique_ptr<TCutRectDlg> dialog;
  if (type == types::kRoundCutIn) {
    dialog = std::make_unique<TCutCirDlg>(&ui::Application(), static_cast<short>(mode), &data);
  } else {
    dialog = std::make_unique<TCutRectDlg>(&ui::Application(), static_cast<short>(mode), &data);
  }
  if (!dialog->Execute()) return false;
  TBaseDlg::GetResultParams(*dialog, &data);
  lengths = dialog->lengths;
  return true;
}

}  // namespace vent::fit

#include "vediruvavor/forms/fittings/s_bend_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {
namespace {

constexpr std::int16_t kSBendAxB = 1, kSBendBxA = 181;
constexpr std::int16_t kSBendOther = 180;
constexpr int kSBendPasses = 4;
constexpr int kKeyTyped = -111;
constexpr double kNoSmallest = 1000000.0, kNoLargest = -1.0;
constexpr int kSBendRoom = 60;

bool InRange(double value, double from, double to) { return from - kSame < value && value < to + kSame; }

void AddTextOnce(std::vector<std::string>& list, const std::string& text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

TTurnSRectDlg::TTurnSRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TTurnRectDlg(owner, mode, params_in, NoInit{}) {
  SetName("TTurnSRectDlg");
  GrowBy(kSBendRoom);
  pLabelR = ui::NewLabel(this, this, "pLabelR", "Смещение S, мм", {kRowLabelX, RowY(3) + 4, 0, 0});
  pEditR = ui::NewControl<ui::TEdit>(this, this, "pEditR", {kRowFieldX, RowY(3), kRowFieldWidth - 16, 21});
  pEditR->SetText("0");
  pEditRBak = ui::NewControl<ui::TEdit>(this, this, "pEditRBak", {kRowFieldX, RowY(3), kRowFieldWidth - 16, 21});
  pEditRBak->SetText("0");
  pEditRBak->SetVisible(false);
  pEditRBak->SetReadOnly(true);
  pUpDown = ui::NewControl<ui::TUpDown>(this, this, "pUpDown", {kRowFieldX + kRowFieldWidth - 16, RowY(3), 16, 21});
  pUpDown->SetMin(0);
  pUpDown->SetWrap(false);
  pUpDown->SetAssociate(pEditRBak);
  pUpDown->SetPosition(0);
  Label2 = ui::NewLabel(this, this, "Label2", "Длина L, мм", {kRowLabelX, RowY(4) + 4, 0, 0});
  pComboBoxL = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxL", {kRowFieldX, RowY(4), kRowFieldWidth, 21});
  pComboBoxL->SetStyle(ui::csDropDownList);
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Динамически измерить S и L", {8, 300, 0, 0});
  pCheckBoxNos->SetVisible(true);
  pCheckBoxNos->SetEnabled(true);
  pGrid->SetColCount(2);
  pEditR->OnEnter = [this](ui::TObject* s) { pEditEnter(s); };
  pEditR->OnExit = [this](ui::TObject*) { pEditRExit(); };
  pEditRBak->OnChange = [this](ui::TObject*) { pEditRBakChange(); };
  pUpDown->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    keyState = 0;
    pUpDown->SetIncrement(1);
    params.dimension2 = static_cast<int>(dialogs::TextToNumber(pEditR->Text()));
    pEditRExit();
  };
  pComboBoxL->OnChange = [this](ui::TObject*) {
    const int i = pComboBoxL->ItemIndex();
    if (i >= 0) params.length = dialogs::TextToNumber(pComboBoxL->Items()[i]);
    TakeCatalogRow();
  };
  pCheckBoxCut->OnClick = [this](ui::TObject*) {
    params.insertIntoDuct = pCheckBoxCut->Checked() ? 1 : 0;
    UpdateMeasureBox();
  };
  InitElement();
}

void TTurnSRectDlg::InitElement() {
  elementType = types::kSBend;
  TypeDefaults(elementType, params);
  SetHelpTopic(kHelpSBend);
  ReadCatalogRows(types::kSBend, rows);
}

void TTurnSRectDlg::ShowCommon() {
  if (params.variant > kSBendOther) params.variant = kSBendBxA;
  if (params.variant < kSBendOther) params.variant = kSBendAxB;
  TBaseDlg::ShowCommon();
  ShowRotateCaption();
  SetGridTitle(0, TheText(kTextMassKg));
  SetGridTitle(1, TheText(kTextArea));
  UpdateSizes(0);
  if (modeWord == kModeConnected) {
    pComboBoxS1->SetEnabled(false);
    pComboBoxH1->SetEnabled(false);
  }
  pCheckBoxCut->SetChecked(params.insertIntoDuct != 0);
  shown = true;
}

void TTurnSRectDlg::AddRange(std::vector<std::pair<double, double>>& list, double from, double to) {
  const std::string text = NumberText("%.0f", from) + "-" + NumberText("%.0f", to);
  for (const auto& r : list)
    if (NumberText("%.0f", r.first) + "-" + NumberText("%.0f", r.second) == text) return;
  list.emplace_back(from, to);
}

void TTurnSRectDlg::UpdateSizes(int) {
  if (rows.empty()) ReadCatalogRows(types::kSBend, rows);
  if (rows.empty()) return;
  const auto usable = [](const CSHturnS& r) { return r.dL >= kSame; };
  if (std::none_of(rows.begin(), rows.end(), usable)) {
    for (ui::TComboBox* c : {pComboBoxS1, pComboBoxH1, pComboBoxL}) c->Items().Clear();
    ShowNotFound();
    return;
  }
  double s = 0, h = 0;
  SidesOf(params, s, h);
  double offset = params.dimension2, length = params.length;
  double first = -1, firstOffset = -1;
  bool otherRowsExist = false;
  int x = 0, toggles = 0;
  std::vector<std::pair<double, double>> fallbackRanges;
  std::vector<LengthRecord> fallbackRecords;
  std::vector<std::string> otherSides, fallbackLengths;
  for (int pass = 0; pass < kSBendPasses; ++pass) {
    x = params.variant > kSBendOther ? 1 : 0;
    ranges.clear();
    lengthRecords.clear();
    fallbackRanges.clear();
    fallbackRecords.clear();
    otherSides.clear();
    fallbackLengths.clear();
    first = firstOffset = -1;
    for (ui::TComboBox* c : {pComboBoxS1, pComboBoxH1, pComboBoxL}) c->Items().Clear();
    for (const CSHturnS& r : rows) {
      if (!usable(r)) continue;
      const int isp = std::atoi(FieldText(r.Isp).c_str());
      if (s < kSame) {
        s = r.s;
        h = r.h;
        offset = r.dR;
        x = isp;
      }
      const BendRowRole role = RoleOfBendRow(isp, x, r.s, r.h, s);
      if (role.offered) {
        dialogs::TDlg::AddComboItem(*pComboBoxS1, IntText(r.s));
        if (SameSize(r.s, s)) {
          dialogs::TDlg::AddComboItem(*pComboBoxH1, IntText(r.h));
          if (SameSize(r.h, h)) {
            AddRange(ranges, r.dR, r.dR2);
            lengthRecords.push_back({r.dR, r.dR2, r.dL});
            if (InRange(offset, r.dR, r.dR2)) dialogs::TDlg::AddComboItem(*pComboBoxL, IntText(r.dL));
          }
          if (first < 0) first = r.h;
          if (SameSize(r.h, first)) {
            if (firstOffset < 0) firstOffset = r.dR;
            AddRange(fallbackRanges, r.dR, r.dR2);
            fallbackRecords.push_back({r.dR, r.dR2, r.dL});
            if (InRange(firstOffset, r.dR, r.dR2)) AddTextOnce(fallbackLengths, NumberText("%.0f", r.dL));
          }
        }
      }
      if (role.marked) {
        otherRowsExist = true;
        AddTextOnce(otherSides, NumberText("%.0f", r.h));
      }
    }
    params.variant = static_cast<std::int16_t>(kSBendOther * x + 1);
    if (!PassAgain(s, toggles)) break;
  }
  SelectComboDouble(*pComboBoxS1, s);
  if (pComboBoxL->Items().Count() == 0 && first >= 0) {
    // No length for this smaller side and offset: the first smaller side of the section and its
    // first offset stand in.
    h = first;
    offset = firstOffset;
    ranges = fallbackRanges;
    lengthRecords.insert(lengthRecords.end(), fallbackRecords.begin(), fallbackRecords.end());
    for (const std::string& t : fallbackLengths) pComboBoxL->Items().Add(t);
  }
  smallestOffset = kNoSmallest;
  largestOffset = kNoLargest;
  for (const auto& r : ranges) {
    smallestOffset = std::min(smallestOffset, r.first);
    largestOffset = std::max(largestOffset, r.second);
  }
  SelectComboDouble(*pComboBoxH1, h);
  SelectComboDouble(*pComboBoxL, length);
  params.length = length;
  params.dimension2 = offset;
  pEditR->SetText(IntText(offset));
  pEditRBak->SetText(IntText(offset));
  if (!ranges.empty()) {
    pUpDown->SetMin(static_cast<int>(smallestOffset));
    pUpDown->SetMax(static_cast<int>(largestOffset));
  }
  PutSides(params, s, h);
  params.conn2.width = params.conn1.width;
  params.conn2.height = params.conn1.height;
  ShowExecution(x, otherRowsExist, otherSides, h);
  params.variant = static_cast<std::int16_t>(kSBendOther * x + 1);
  TakeCatalogRow();
  UpdateRotateBox();
  UpdateGrid();
}

void TTurnSRectDlg::TakeCatalogRow() {
  double s = 0, h = 0;
  SidesOf(params, s, h);
  const int x = params.variant > kSBendOther ? 1 : 0;
  for (const CSHturnS& r : rows) {
    const int isp = std::atoi(FieldText(r.Isp).c_str());
    if (r.dL >= kSame && (isp == x || SameSize(r.s, r.h)) && SameSize(r.s, s) && SameSize(r.h, h) &&
        InRange(params.dimension2, r.dR, r.dR2) && SameSize(r.dL, params.length)) {
      SetCatalogRow(params, FieldText(r.Mk), r.t, r.m, r.p);
      return;
    }
  }
}

bool TTurnSRectDlg::CheckOffset(double& offset, bool message, int direction) {
  if (direction != 0) {
    if (offset < smallestOffset - kSame) offset = static_cast<int>(smallestOffset);
    if (offset > largestOffset + kSame) offset = static_cast<int>(largestOffset);
  }
  bool found = false, moved = false;
  std::string lines;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const auto [from, to] = ranges[i];
    lines += NumberText("%.0f", from) + " ... " + NumberText("%.0f", to) + "\n";
    if (InRange(offset, from, to)) {
      found = true;
    } else if (direction != 0 && !found && !moved && i > 0) {
      const double previousEnd = ranges[i - 1].second;
      if (previousEnd < offset && offset < from) {
        offset = direction > 0 ? from : previousEnd;
        moved = true;
      }
    }
  }
  if (!found && message) dialogs::TheDialogHost().Error(TheText(kTextNotInRanges) + "\n" + lines);
  return found;
}

void TTurnSRectDlg::FillLengths(double offset) {
  pComboBoxL->Items().Clear();
  for (const LengthRecord& r : lengthRecords)
    if (InRange(offset, r.from, r.to)) dialogs::TDlg::AddComboItem(*pComboBoxL, NumberText("%.0f", r.length));
  double length = params.length;
  SelectComboDouble(*pComboBoxL, length);
  if (pComboBoxL->Items().Count() > 0) params.length = length;
  TakeCatalogRow();
}

void TTurnSRectDlg::pEditRExit() {
  // The block is packed: the offset goes through a local.
  double offset = 0;
  ExchangeNumber(*pEditR, offset, true);
  double rounded = std::floor(offset + 0.5);
  ExchangeNumber(*pEditR, offset, CheckOffset(rounded, true, 0));
  params.dimension2 = offset;
  pEditRBak->SetText(pEditR->Text());
  FillLengths(params.dimension2);
}

void TTurnSRectDlg::pEditRBakChange() {
  if (!shown) return;
  if (keyState < -100) {
    keyState = 0;
    return;
  }
  pEditR->SetText(pEditRBak->Text());
  double value = dialogs::TextToNumber(pEditR->Text());
  if (keyState == 0) {
    keyState = static_cast<int>(value);
    dEnterValue = params.dimension2;
    stepDirection = 0;
  }
  if (stepDirection == 0) {
    const int difference = static_cast<int>(value - params.dimension2);
    stepDirection = difference > 0 ? 1 : difference < 0 ? -1 : 0;
  }
  if (stepDirection != 0) {
    if (!CheckOffset(value, false, stepDirection)) FillLengths(value);
    pEditR->SetText(IntText(value));
    pUpDown->SetPosition(static_cast<int>(value));
    if (pEditRBak->Text() != pEditR->Text()) return;
  }
  const double distance = std::fabs(value - keyState);
  pUpDown->SetIncrement(distance > 11000 ? 100 : distance > 100 ? 10 : distance > 10 ? 5 : 1);
}

void TTurnSRectDlg::UpdateMeasureBox() {
  Frame* f = LoadedFrame();
  const bool newPosition = f != nullptr && f->HasObjects() && f->Config().record.newPositionOnEdit != 0;
  if (pRadioButtonPoint1->Enabled() && controlsEnabled && (!EditingPlacedElement() || newPosition)) {
    if (BendOrientation(params) == 1 || pCheckBoxNos->Checked()) {
      pCheckBoxCut->SetChecked(false);
      pCheckBoxCut->SetEnabled(false);
    } else {
      pCheckBoxCut->SetEnabled(true);
    }
    pCheckBoxRotor->SetEnabled(!pCheckBoxCut->Checked());
    pCheckBoxNos->SetEnabled(!pCheckBoxCut->Checked());
  } else {
    pCheckBoxCut->SetChecked(false);
    pCheckBoxCut->SetEnabled(false);
  }
  params.insertIntoDuct = pCheckBoxCut->Checked() ? 1 : 0;
}

void TTurnSRectDlg::OnChangeAxis() {
  TBaseDlg::OnChangeAxis();
  UpdateMeasureBox();
  if (pCheckBoxNos->Checked()) {
    pCheckBoxTurn->SetChecked(false);
    pCheckBoxTurn->SetEnabled(false);
    params.direction = 0;
  } else {
    pCheckBoxTurn->SetEnabled(true);
  }
}

void TTurnSRectDlg::OnRotate(bool) {
  TBaseDlg::OnRotate(true);
  UpdateMeasureBox();
}

void TTurnSRectDlg::EnableControls() {
  TTurnRectDlg::EnableControls();
  pComboBoxL->SetEnabled(pRadioButtonPoint1->Enabled());
  pUpDown->SetEnabled(pRadioButtonPoint1->Enabled());
  UpdateMeasureBox();
}

void TTurnSRectDlg::UpdateGrid() {
  AreaAndMassOf(elementType, params);
  ShowMassAndArea(0, 1);
}

void TTurnSRectDlg::UpdatePreview() {
  CheckRotateButton();
  const std::int32_t group = BuildPreview(elementType, params);
  if (group == 0) {
    if (!notFoundShown) ShowNotFound();
    return;
  }
  DrawPreview(group);
}

bool ShowTurnSRectDlg(int mode, CElemData& data, bool& otherExecution) {
  const auto other = [&otherExecution](const TTurnSRectDlg& d) { otherExecution = d.otherExecution != 0; };
  return RunFittingDialog<TTurnSRectDlg>(mode, data, DialogClose::Validated, other);
}

}  // namespace vent::fit

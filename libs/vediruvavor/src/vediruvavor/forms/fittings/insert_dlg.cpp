#include "vediruvavor/forms/fittings/insert_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/forms/fittings/fitting_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "platform/codepage.h"
#include "vediruvavor/forms/fittings/preview_element.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "ui/form_kit.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent::fit {
namespace {

constexpr int kInsertFlowMax = 500000;
constexpr int kInsertFlowRoom = 48;
constexpr int kInsertCutRoom = 30;
constexpr std::size_t kInsertDesignationBytes = 40;

std::string InsertInt(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%i", static_cast<int>(std::lround(value)));
  return text;
}

std::string InsertNumber(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void TakeRow(CElemData& block, const InsertRow& row) {
  block.length = row.L;
  block.massPerMetre = static_cast<float>(row.m);
  std::memset(block.text1, 0, sizeof block.text1);
  std::memcpy(block.text1, row.mk.data(), std::min({row.mk.size(), kInsertDesignationBytes, sizeof block.text1 - 1}));
}

double FanNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace

bool SameFanNumber(double a, double b) { return std::labs(std::lround(a * 100) - std::lround(b * 100)) < 10; }

std::int16_t FanWord(const std::string& text) { return static_cast<std::int16_t>(std::lround(FanNumber(text) * 100)); }

TInsertCirDlg::TInsertCirDlg(ui::TComponent* owner, short mode, const CElemData* params_in, int type)
    : TCirDialog(owner, mode, params_in) {
  SetName(type == types::kFlexRound ? "TInsertCirDlg" : "TInsertRectDlg");
  elementType = type;
  TypeDefaults(elementType, params);
  SetHelpTopic(type == types::kFlexRound ? kHelpRoundInsert : kHelpRectInsert);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabelMat, pComboBoxMarka, pLabelS, pComboBoxT}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  pGroupParam->SetCaption("");
  Label2 = ui::NewLabel(this, pGroupParam, "Label2", "Номер вентилятора", {10, 18, 0, 0});
  pComboBoxNV = ui::NewControl<ui::TComboBox>(this, pGroupParam, "pComboBoxNV", {10, 34, 120, 21});
  pComboBoxNV->SetStyle(ui::csDropDownList);
  pLabelS1->SetCaption("Диаметр D, мм");
  GroupBox2 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox2", "Обозначение", {kRowLabelX, RowY(2), 276, 50});
  pEditMarka = ui::NewControl<ui::TEdit>(this, GroupBox2, "pEditMarka", {10, 18, 250, 21});
  pEditMarka->SetReadOnly(true);
  GrowBy(kInsertFlowRoom);
  flow.Create(*this, 8, 300);
  flow.accel.SetRange(false, 0, kInsertFlowMax, 1, 1.0f);
  pCheckBoxRotor->SetVisible(false);
  pCheckBoxRotor->SetEnabled(false);
  pGrid->SetColCount(2);
  pGrid->SetColWidth(0, 200);
  pGrid->SetColWidth(1, 200);
  pComboBoxNV->OnChange = [this](ui::TObject*) {
    if (const int i = pComboBoxNV->ItemIndex(); i >= 0) params.variant = FanWord(pComboBoxNV->Items()[i]);
    UpdateSizes(0);
  };
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.axis = pCheckBoxNos->Checked() ? 1 : 0;
    UpdatePreview();
  };
  pCheckBoxTurn->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { DirectionMouseUp(); };
}

void TInsertCirDlg::DirectionMouseUp() {
  if (!pCheckBoxNos->Checked()) {
    params.axis = 0;
    pCheckBoxTurn->SetChecked(false);
    pCheckBoxTurn->SetEnabled(false);
    return;
  }
  const int sign = params.axis < 0 ? -1 : 1;
  params.axis = static_cast<std::int16_t>(pCheckBoxTurn->Checked() ? sign * 2 : sign);
  UpdatePreview();
}

void TInsertCirDlg::LoadRows() {
  rows.clear();
  std::vector<CSHInsertCir> table;
  ReadCatalogRows(elementType, table);
  for (const CSHInsertCir& r : table) rows.push_back({FieldText(r.MK), r.s, 0, r.L, FieldText(r.Nv), r.m});
}

void TInsertCirDlg::ShowCommon() {
  TCirDialog::ShowCommon();
  if (pComboBoxNV->Items().Count() == 0) UpdateSizes(0);
  if (modeWord == kModeConnected) pComboBoxS1->SetEnabled(false);
  if (params.axis != 0) pCheckBoxNos->SetChecked(true);
  SetGridTitle(0, TheText(kTextLength));
  SetGridTitle(1, TheText(kTextMass));
  flow.Show(params);
}

// A stored fan number no row carries: the first row's fan number and sizes.
void TInsertCirDlg::FallBackToFirstFan() {
  const double fan = params.variant * 0.01;
  for (const InsertRow& r : rows)
    if (SameFanNumber(FanNumber(r.nv), fan)) return;
  params.variant = FanWord(rows.front().nv);
  params.conn1.width = rows.front().s;
  params.conn1.height = rows.front().h;
}

void TInsertCirDlg::UpdateSizes(int) {
  if (rows.empty()) LoadRows();
  if (rows.empty()) return;
  if (params.conn1.width < kSame) {
    params.conn1.width = rows.front().s;
    params.variant = FanWord(rows.front().nv);
  }
  FallBackToFirstFan();
  double d = params.conn1.width;
  const double fan = params.variant * 0.01;
  pComboBoxS1->Items().Clear();
  pEditMarka->SetText("");
  std::string fanText;
  std::vector<const InsertRow*> candidates;
  for (const InsertRow& r : rows) {
    dialogs::TDlg::AddComboItem(*pComboBoxNV, r.nv);
    if (!SameFanNumber(FanNumber(r.nv), fan)) continue;
    fanText = r.nv;
    const std::string size = InsertInt(r.s);
    if (pComboBoxS1->Items().IndexOf(size) >= 0) continue;
    pComboBoxS1->Items().Add(size);
    candidates.push_back(&r);
  }
  SelectCombo(*pComboBoxNV, fanText);
  SortComboByNumber(*pComboBoxS1);
  std::string wanted = InsertInt(d);
  SelectCombo(*pComboBoxS1, wanted);
  d = dialogs::TextToNumber(wanted);
  for (const InsertRow* r : candidates) {
    if (std::fabs(r->s - d) < kSame) {
      TakeRow(params, *r);
      break;
    }
  }
  params.variant = FanWord(fanText);
  params.conn1.width = d;
  params.conn2.width = d;
  params.conn1.height = params.conn2.height = 0;
  UpdateGrid();
}

void TInsertCirDlg::EnableControls() {
  TCirDialog::EnableControls();
  if (!pCheckBoxNos->Enabled()) {
    pComboBoxNV->SetEnabled(false);
    pComboBoxS1->SetEnabled(false);
  }
  // A placed insert opens view-only, yet on a model OK confirms it as it stands. The model is the
  // drawing the dialog was opened on, not its preview fragment; on a plan or a scheme OK stays off.
  if (openedOnModel) pButtonOk->SetEnabled(true);
}

void TInsertCirDlg::UpdateGrid() {
  SetGridNumber(0, InsertNumber("%.0f", params.length));
  SetGridNumber(1, InsertNumber("%.1f", params.massPerMetre));
  pEditMarka->SetText(platform::FromCp1251(std::string(params.text1, strnlen(params.text1, sizeof params.text1))));
}

void TInsertCirDlg::UpdatePreview() { DrawPreview(BuildPreview(elementType, params)); }

// --- rectangular ---

TInsertRectDlg::TInsertRectDlg(ui::TComponent* owner, short mode, const CElemData* params_in)
    : TInsertCirDlg(owner, mode, params_in, types::kFlexRect) {
  pLabelS1->SetCaption("А");
  pLabelH1 = ui::NewLabel(this, this, "pLabelH1", "B", {kRowLabelX, RowY(1) + 4, 0, 0});
  pComboBoxH1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxH1", {kRowFieldX, RowY(1), kRowFieldWidth, 21});
  pComboBoxH1->SetStyle(ui::csDropDownList);
  pCheckBoxRotor->SetCaption("Повернуть");
  pCheckBoxRotor->SetVisible(true);
  pCheckBoxRotor->SetEnabled(true);
  pComboBoxS1->OnChange = [this](ui::TObject*) {
    if (const int i = pComboBoxS1->ItemIndex(); i >= 0)
      SetLargerSide(params, dialogs::TextToNumber(pComboBoxS1->Items()[i]));
    UpdateSizes(1);
  };
  pComboBoxH1->OnChange = [this](ui::TObject*) {
    if (const int i = pComboBoxH1->ItemIndex(); i >= 0)
      SetSmallerSide(params, dialogs::TextToNumber(pComboBoxH1->Items()[i]));
    UpdateSizes(2);
  };
  const int cutTop = pGrid->Top();
  GrowBy(kInsertCutRoom);
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, cutTop, 0, 0});
  pCheckBoxCut->OnMouseUp = [this](ui::TObject* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    pCheckBoxCutMouseUp(s, b, sh, x, y);
  };
  // An insert turned upright is put in without breaking a duct.
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    params.axis = pCheckBoxNos->Checked() ? 1 : 0;
    pCheckBoxCut->SetEnabled(params.axis == 0);
    InitCutBox(pCheckBoxCut);
    UpdatePreview();
  };
}

void TInsertRectDlg::ShowCommon() {
  TInsertCirDlg::ShowCommon();
  pCheckBoxCut->SetEnabled(params.axis == 0);
  InitCutBox(pCheckBoxCut);
}

void TInsertRectDlg::OnRotate(bool) {
  TBaseDlg::OnRotate(false);
  SwapSides(params.conn1);
  params.conn2.width = params.conn1.width;
  params.conn2.height = params.conn1.height;
  UpdatePreview();
}

void TInsertRectDlg::LoadRows() {
  rows.clear();
  std::vector<CSHInsertRect> table;
  ReadCatalogRows(elementType, table);
  for (const CSHInsertRect& r : table) rows.push_back({FieldText(r.MK), r.s, r.h, r.L, FieldText(r.Nv), r.m});
}

void TInsertRectDlg::UpdateSizes(int changed) {
  if (rows.empty()) LoadRows();
  if (rows.empty()) return;
  if (changed == 0) OrderSection1();
  double s = 0, h = 0;
  SidesOf(params, s, h);
  if (s < kSame || h < kSame) {
    s = rows.front().s;
    h = rows.front().h;
    params.variant = FanWord(rows.front().nv);
    PutSides(params, s, h);
  }
  FallBackToFirstFan();
  SidesOf(params, s, h);
  const double fan = params.variant * 0.01;
  std::string fanText;
  std::vector<const InsertRow*> candidates;
  const auto pass = [&](bool repeated) {
    pComboBoxS1->Items().Clear();
    pComboBoxH1->Items().Clear();
    pEditMarka->SetText("");
    candidates.clear();
    bool firstOfS = true;
    for (const InsertRow& r : rows) {
      dialogs::TDlg::AddComboItem(*pComboBoxNV, r.nv);
      if (!SameFanNumber(FanNumber(r.nv), fan)) continue;
      fanText = r.nv;
      const bool ofS = std::fabs(r.s - s) < kSame;
      if (repeated && ofS && firstOfS) {
        h = r.h;
        firstOfS = false;
      }
      dialogs::TDlg::AddComboItem(*pComboBoxS1, InsertInt(r.s));
      if (!ofS) continue;
      dialogs::TDlg::AddComboItem(*pComboBoxH1, InsertInt(r.h));
      candidates.push_back(&r);
    }
    SelectCombo(*pComboBoxNV, fanText);
    SortComboByNumber(*pComboBoxS1);
    std::string wanted = InsertInt(s);
    SelectCombo(*pComboBoxS1, wanted);
    s = dialogs::TextToNumber(wanted);
  };
  pass(false);
  if (pComboBoxH1->Items().Count() == 0) pass(true);
  SortComboByNumber(*pComboBoxH1);
  std::string wanted = InsertInt(h);
  SelectCombo(*pComboBoxH1, wanted);
  h = dialogs::TextToNumber(wanted);
  for (const InsertRow* r : candidates) {
    if (std::fabs(r->s - s) < kSame && std::fabs(r->h - h) < kSame) {
      TakeRow(params, *r);
      break;
    }
  }
  params.variant = FanWord(fanText);
  PutSides(params, s, h);
  params.conn2.width = params.conn1.width;
  params.conn2.height = params.conn1.height;
  EnableControls();
  UpdateGrid();
  if (params.conn1.height > 0.01) {
    pLabelS1->SetCaption(TheText(kTextLargerSide));
    pLabelH1->SetCaption(TheText(kTextSmallerSide));
  }
  pComboBoxH1->SetEnabled(controlsEnabled && pCheckBoxNos->Enabled() && pComboBoxH1->Items().Count() >= 2);
}

void TInsertRectDlg::EnableControls() {
  TInsertCirDlg::EnableControls();
  LockControl(pComboBoxH1);
  if (!pCheckBoxNos->Enabled()) pComboBoxH1->SetEnabled(false);
  if (pCheckBoxCut != nullptr && pCheckBoxCut->Enabled()) pCheckBoxCut->SetEnabled(controlsEnabled);
}

// --- show functions ---

// An insert joins no duct fitting's insulation: its dialog closes on the first OK.
bool ShowInsertCirDlg(int mode, CElemData& data) {
  return RunFittingDialog<TInsertCirDlg>(mode, data, DialogClose::Plain);
}
bool ShowInsertRectDlg(int mode, CElemData& data) {
  return RunFittingDialog<TInsertRectDlg>(mode, data, DialogClose::Plain);
}

}  // namespace vent::fit

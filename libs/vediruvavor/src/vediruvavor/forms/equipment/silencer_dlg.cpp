#include "vediruvavor/forms/equipment/silencer_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/equipment/material_name.h"
#include "platform/codepage.h"
#include "vediruvavor/dialogs/regulator_chart.h"
#include "vediruvavor/equipment/silencers.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_services.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr int kSsdHelpRoundDialog = 2071, kSsdHelpRoundChart = 2072, kSsdHelpRectDialog = 2073, kSsdHelpRectChart = 2074;
constexpr int kSsdNoRowForDuty = 2678, kSsdNoRowOfExecution = 2679, kSsdChangeConditions = 2498;
constexpr int kSsdAreaAtVelocity = 2680, kSsdAreaUnit = 692, kSsdPossibleVelocity = 2681, kSsdVelocityUnit = 2682;
constexpr int kSsdRectTitles[] = {2664, 2665, 2666, 2667};
constexpr int kSsdRoundTitles[] = {2691, 2692};
constexpr int kSsdCommonTitles[] = {2668, 2669, 2670, 2671, 2672, 2673};
constexpr int kSsdSpeedTop = 32456, kSsdEditMax = 33, kSsdNumberKeys = 9;
constexpr double kSsdSecondsPerHour = 3600;
constexpr double kSsdMetresLimit = 1000;

int SsdVariant20(int variant) { return variant == kBothCoaxial ? 0 : variant == kBothOffAxis ? 1 : variant; }

std::string SsdComboText(const ui::TComboBox& combo) {
  const int i = combo.ItemIndex();
  return i >= 0 && i < combo.Items().Count() ? combo.Items()[i] : std::string();
}

std::string SsdMark(const CSHSoundStopCom& row) { return ShownField(row.MK, sizeof row.MK); }

template <class Row>
void SsdReadRows(int type, std::vector<CSHSoundStopCom>& out) {
  std::vector<Row> table;
  if (!fit::ReadCatalogRows(type, table)) return;
  out.clear();
  for (const Row& r : table) out.push_back(SilencerRowOf(r));
}

template <class Dialog>
bool SsdRunDialog(int mode, CElemData& block, CSHSoundStopCom& row) {
  auto dialog = std::make_unique<Dialog>(&ui::Application(), row, block, mode);
  if (!dialog->Execute()) return false;
  SilencerRowToParams(dialog->Params, dialog->selected, dialog->flow, dialog->velocity);
  dialog->OnHideForm();
  block = dialog->Params;
  row = dialog->selected;
  return true;
}

}  // namespace

bool RunSoundStopDlg(int mode, CElemData& block, CSHSoundStopCom& row) {
  return SsdRunDialog<TSoundStopDlg>(mode, block, row);
}
bool RunSoundStopDlg2(int mode, CElemData& block, CSHSoundStopCom& row) {
  return SsdRunDialog<TSoundStopDlg2>(mode, block, row);
}

// --- the form ---

TSoundStopDlg::TSoundStopDlg(ui::TComponent* owner, const CSHSoundStopCom& row, const CElemData& block, int mode,
                             int type)
    : TCommonDlg2(owner) {
  ElemType = type;
  SetName(Round() ? "TSoundStopDlg2" : "TSoundStopDlg");
  SetCaption(Round() ? "Шумоглушитель круглого сечения" : "Шумоглушитель прямоугольного сечения");
  SetHelpTopic(Round() ? kSsdHelpRoundDialog : kSsdHelpRectDialog);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabelPressure, pEditPres, pUpDownPres, pButtonPres}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  GroupBox2 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox2", "Конструктивное исполнение", {8, 54, 250, 46});
  pComboBoxIspKonstr = ui::NewControl<ui::TComboBox>(this, GroupBox2, "pComboBoxIspKonstr", {8, 18, 234, 21});
  pComboBoxIspKonstr->SetStyle(ui::csDropDownList);
  pGroupPar->SetTop(104);
  pLabelProductivity->SetCaption("Расход");
  pLabelSpeed = ui::NewLabel(this, pGroupPar, "pLabelSpeed", "Скорость, м/с", {8, 48, 0, 0});
  pEditSpeed = ui::NewControl<ui::TEdit>(this, pGroupPar, "pEditSpeed", {120, 44, 66, 21});
  pEditSpeed->SetMaxLength(kSsdEditMax);
  pEditSpeed->SetText("4");
  pUpDownSpeed = ui::NewControl<ui::TUpDown>(this, pGroupPar, "pUpDownSpeed", {186, 44, 15, 21});
  pUpDownSpeed->SetMin(1);
  pUpDownSpeed->SetMax(kSsdSpeedTop);
  pUpDownSpeed->SetPosition(4);
  pUpDownSpeed->SetAssociate(pEditSpeed);
  GroupBox1 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Типоразмер шумоглушителя", {270, 226, 216, 46});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, GroupBox1, "pComboBoxMarka", {8, 18, 200, 21});
  pComboBoxMarka->SetStyle(ui::csDropDownList);
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, 290, 250, 17});
  pGroupVid = ui::NewControl<ui::TGroupBox>(this, this, "pGroupVid", "Вид", {8, 310, 250, 72});
  pCheckBoxRotor = ui::NewCheckBox(this, pGroupVid, "pCheckBoxRotor", "Повернуть", {10, 16, 200, 17});
  pCheckBoxTurn = ui::NewCheckBox(this, pGroupVid, "pCheckBoxTurn", "Сменить направления", {10, 34, 200, 17});
  pCheckBoxNos = ui::NewCheckBox(this, pGroupVid, "pCheckBoxNos", "Сменить  ось", {10, 52, 200, 17});

  if (mode == 10) bEditable = 0;
  for (int i = 0; i < kDesignCount; ++i) designNames.push_back(fit::TheText(kFirstDesignText + i));
  Params = block;
  passed = row;
  selected = EmptySilencerRow();

  pComboBoxIspNazn->OnChange = [this](ui::TObject*) {
    if (!ready) return;
    pButtonCalc->SetEnabled(true);
    FillDesigns();
    SelectRows(true, true, true);
  };
  pComboBoxIspKonstr->OnChange = [this](ui::TObject*) {
    if (!ready) return;
    pButtonCalc->SetEnabled(true);
    selected.design = SelectedDesign();
    SelectRows(true, true, true);
  };
  pButtonCalc->OnClick = [this](ui::TObject*) {
    if (!ready) return;
    pButtonCalc->SetEnabled(false);
    SelectRows(true, true, true);
  };
  pButtonHar->OnClick = [this](ui::TObject*) {
    double pressure = 0;
    dialogs::ShowAeroChartKlap(Caption() + " " + SsdComboText(*pComboBoxMarka), ElemType, true,
                               ShownField(selected.JPG, sizeof selected.JPG), selected.qmin, selected.qmax, flow,
                               pressure, selected.freeArea, Round() ? kSsdHelpRoundChart : kSsdHelpRectChart);
  };
  pComboBoxMarka->OnChange = [this](ui::TObject*) {
    const int i = pComboBoxMarka->ItemIndex();
    if (i >= 0 && i < static_cast<int>(matching.size())) selected = matching[static_cast<std::size_t>(i)];
    ShowRow();
    if (ready) UpdatePreview();
  };
  pEditWork->OnChange = [this](ui::TObject*) { OnDutyChange(); };
  pEditSpeed->OnChange = [this](ui::TObject*) { OnDutyChange(); };
  pEditSpeed->OnKeyPress = [this](ui::TObject* sender, ui::TChar& key) {
    auto* edit = dynamic_cast<ui::TEdit*>(sender);
    FilterNumKey(kSsdNumberKeys, key, false, false, edit != nullptr ? edit->Text() : std::string());
  };
  pEditWork->OnKeyPress = pEditSpeed->OnKeyPress;
  pEditSpeed->OnKeyUp = [this](ui::TObject*, ui::WORD&, ui::TShiftState) {
    const std::string text = pEditSpeed->Text();
    if (!text.empty() && dialogs::TextToNumber(text) < 0.1) pEditSpeed->SetText("1");
    pButtonCalc->SetEnabled(true);
  };
  pEditH->OnKeyPress = [this](ui::TObject* sender, ui::TChar& key) {
    auto* edit = dynamic_cast<ui::TEdit*>(sender);
    FilterNumKey(kSsdNumberKeys, key, true, true, edit != nullptr ? edit->Text() : std::string());
  };
  pEditH->OnChange = [this](ui::TObject*) {
    if (ready) ReadHeight();
  };
  const auto box = [this](ui::TCheckBox* b, auto apply) {
    b->OnMouseUp = [this, b, apply](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
      apply(b->Checked() ? 1 : 0);
      UpdateViewBoxes();
    };
  };
  box(pCheckBoxRotor, [this](int v) { Params.orientation = static_cast<std::int16_t>(v); });
  box(pCheckBoxCut, [this](int v) { Params.insertIntoDuct = static_cast<std::uint8_t>(v); });
  box(pCheckBoxTurn, [this](int v) { Params.direction = static_cast<std::int16_t>(v); });
  box(pCheckBoxNos, [this](int v) { Params.axis = static_cast<std::int16_t>(v); });
  RequiredArea();
}

TSoundStopDlg2::TSoundStopDlg2(ui::TComponent* owner, const CSHSoundStopCom& row, const CElemData& block, int mode)
    : TSoundStopDlg(owner, row, block, mode, types::kRoundSilencer) {
  Label1 = ui::NewLabel(this, this, "Label1", "Тип исполение", {8, 224, 0, 0});
  // Captions besides the hints: the buttons have no pictures here.
  pSpeedButton1 = ui::NewControl<ui::TSpeedButton>(this, this, "pSpeedButton1", "Соосное", {106, 220, 74, 22});
  pSpeedButton2 = ui::NewControl<ui::TSpeedButton>(this, this, "pSpeedButton2", "Несоосное", {182, 220, 76, 22});
  pSpeedButton1->SetHint("Соосное");
  pSpeedButton2->SetHint("Несоосное");
  for (ui::TSpeedButton* b : {pSpeedButton1, pSpeedButton2}) {
    b->SetGroupIndex(1);
    b->SetShowHint(true);
  }
  pSpeedButton1->OnClick = [this](ui::TObject*) { ChooseExecution(kCoaxial); };
  pSpeedButton2->OnClick = [this](ui::TObject*) { ChooseExecution(kOffAxis); };
  ResetVariants();
}

// --- showing and closing ---

void TSoundStopDlg::OnShowForm() {
  ready = false;
  TCommonDlg::OnShowForm();
  bool exists = passed.purpose != -1 && passed.MK[0] != 0;
  if (exists) {
    FromDefaults = false;
  } else {
    if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
      ElemData bytes{};
      std::memcpy(bytes.data(), &Params, sizeof Params);
      GetDefaults(f->Config(), ElemType, bytes, nullptr);
      std::memcpy(&Params, bytes.data(), sizeof Params);
    }
    // A block without a designation was never chosen (only given sizes to start from).
    if (Params.conn1.width > 0.1 && Params.text1[0] != 0) {
      exists = true;
      if (Params.conn1.height > 0.1) {
        NormalizeSection(Params, Params.conn1);
        NormalizeSection(Params, Params.conn3);
      }
    }
    FromDefaults = true;
    if (IsSectionView(ViewRec)) Params.angle = 0;
  }
  CutBoxRule();
  pCheckBoxCut->SetChecked(Params.insertIntoDuct != 0);
  pCheckBoxRotor->SetChecked(Params.orientation != 0);
  pCheckBoxTurn->SetChecked(Params.direction != 0);
  pCheckBoxNos->SetChecked(Params.axis != 0);
  UpdateViewBoxes();
  if (exists) {
    CSHSoundStopCom row = selected;
    SilencerParamsToRow(row, flow, velocity, Params);
    selected = row;
    if (passed.MK[0] != 0) std::memcpy(selected.MK, passed.MK, sizeof selected.MK);
    ShowVariant(selected.variant);
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", flow);
    SetEditText(pEditWork, text);
    SetEditText(pEditSpeed, std::to_string(velocity));
  }
  SetTitles();
  LoadRows();
  AddPurposeItem(exists ? selected.purpose : 0);
  if (exists && selected.purpose >= 0 && selected.purpose < PurposeList.Count()) {
    const int i = pComboBoxIspNazn->Items().IndexOf(PurposeList[selected.purpose]);
    if (i >= 0) pComboBoxIspNazn->SetItemIndex(i);
  }
  FillDesigns();
  SelectRows(!exists, !exists, true);
  ShowHeight();
  ready = true;
}

void TSoundStopDlg::OnHideForm() { ReadHeight(); }

void TSoundStopDlg::SetEditText(ui::TEdit* edit, const std::string& text) {
  const bool saved = settingText_;
  settingText_ = true;
  edit->SetText(text);
  settingText_ = saved;
}

void TSoundStopDlg::CutBoxRule() {
  const bool ducts = Round() ? HasRoundDucts() : HasRectDucts();
  if (Params.axis != 0 || !ducts) {
    Params.insertIntoDuct = 0;
    pCheckBoxCut->SetEnabled(false);
  }
}

void TSoundStopDlg::UpdateViewBoxes() {
  bool rot = false, turn = false, axis = false;
  SilencerViewRules(Params, rot, turn, axis);
  pCheckBoxNos->SetChecked(Params.axis != 0);
  pCheckBoxTurn->SetChecked(Params.direction != 0);
  pCheckBoxRotor->SetChecked(Params.orientation != 0);
  pCheckBoxCut->SetChecked(Params.insertIntoDuct != 0);
  pCheckBoxNos->SetEnabled(axis);
  pCheckBoxTurn->SetEnabled(turn);
  pCheckBoxRotor->SetEnabled(rot);
  if (ready) UpdatePreview();
}

void TSoundStopDlg2::UpdateViewBoxes() {
  TSoundStopDlg::UpdateViewBoxes();
  Params.axis = pCheckBoxNos->Checked() ? 1 : 0;
}

// --- mounting height ---

double TSoundStopDlg::HalfHeight() const {
  return Params.conn1.height >= 0.1 && Params.axis == 0 ? 0.5 * Params.conn1.height : 0.0;
}

void TSoundStopDlg::ShowHeight() {
  const bool section = IsSectionView(ViewRec);
  double value = 0;
  if (!FromDefaults) {
    value = (section ? double{Params.y} : double{Params.z}) - HalfHeight();
  } else {
    value = section ? ViewBaseLevel() : ViewLevel(ViewRec);
    if (section) Params.y = HalfHeight() + value;
    else Params.z = HalfHeight() + value;
  }
  SetEditText(pEditH, FixedText3(value * 0.001));
}

void TSoundStopDlg::ReadHeight() {
  const double a = dialogs::TextToNumber(pEditH->Text());
  const double height = HalfHeight() + (a >= kSsdMetresLimit ? a : a * kSsdMetresLimit);
  if (IsSectionView(ViewRec)) Params.y = height;
  else Params.z = height;
}

// --- the table and the selection ---

void TSoundStopDlg::LoadRows() {
  std::string path;
  if (!GetListFilePath(ElemType, path)) return;
  if (Round()) SsdReadRows<CSHSoundStop2>(ElemType, rows);
  else SsdReadRows<CSHSoundStop>(ElemType, rows);
  for (const CSHSoundStopCom& r : rows) AddPurposeItem(r.purpose);
}

int TSoundStopDlg::SelectedDesign() const {
  const std::string text = SsdComboText(*pComboBoxIspKonstr);
  for (std::size_t i = 0; i < designNames.size(); ++i)
    if (designNames[i] == text) return static_cast<int>(i);
  return -1;
}

void TSoundStopDlg::FillDesigns() {
  std::string keep = SsdComboText(*pComboBoxIspKonstr);
  if (pComboBoxIspKonstr->Items().Count() == 0 && selected.design >= 0 && selected.design < kDesignCount)
    keep = designNames[static_cast<std::size_t>(selected.design)];
  pComboBoxIspKonstr->Items().Clear();
  ResetVariants();
  selected.purpose = SelectedPurpose();
  for (const CSHSoundStopCom& r : rows) {
    if (r.purpose != selected.purpose) continue;
    if (r.design >= 0 && r.design < kDesignCount) {
      const std::string& name = designNames[static_cast<std::size_t>(r.design)];
      if (pComboBoxIspKonstr->Items().IndexOf(name) < 0) pComboBoxIspKonstr->Items().Add(name);
    }
    NoteVariant(r.variant, true);
  }
  const int i = pComboBoxIspKonstr->Items().IndexOf(keep);
  pComboBoxIspKonstr->SetItemIndex(i >= 0 ? i : (pComboBoxIspKonstr->Items().Count() > 0 ? 0 : -1));
  selected.design = SelectedDesign();
}

double TSoundStopDlg::RequiredArea() {
  flow = dialogs::TextToNumber(pEditWork->Text());
  const double v = dialogs::TextToNumber(pEditSpeed->Text());
  velocity = libkit::WholeOr0<int>(v);
  if (v < 0.1) {
    velocity = 1;
    SetEditText(pEditSpeed, "1");
  }
  return flow / (velocity * kSsdSecondsPerHour);
}

std::string TSoundStopDlg::NotFoundText(bool passedAny, double area, double rowArea) const {
  using fit::TheText;
  if (!passedAny) return TheText(kSsdNoRowOfExecution) + "\n" + TheText(kSsdChangeConditions);
  std::string text = TheText(kSsdNoRowForDuty) + "\n" + TheText(kSsdChangeConditions) + "\n" + TheText(kSsdAreaAtVelocity);
  char line[160];
  std::snprintf(line, sizeof line, "% .2f %s\n", area, TheText(kSsdAreaUnit).c_str());
  text += line;
  // Without a row of a free area the possible velocity is unknown: that line is left out.
  if (rowArea > 0) {
    std::snprintf(line, sizeof line, " %.2f %s\n", flow / (rowArea * kSsdSecondsPerHour), TheText(kSsdVelocityUnit).c_str());
    text += TheText(kSsdPossibleVelocity) + line;
  }
  return text;
}

void TSoundStopDlg::SelectRows(bool reset, bool resetRow, bool report) {
  pComboBoxMarka->Items().Clear();
  if (rows.empty()) {
    LoadRows();
    if (!rows.empty()) FillDesigns();
  }
  matching.clear();
  if (rows.empty()) {
    OnWorkPointChange();
    ShowNotFound();
    pButtonHar->SetEnabled(false);
    return;
  }
  if (reset && resetRow) {
    // The round dialog's chosen execution lives in the row's variant and outlasts the new choice.
    const int execution = selected.variant;
    std::memset(&selected, 0, sizeof selected);
    if (Round()) selected.variant = execution;
  }
  if (dialogs::TextToNumber(pEditSpeed->Text()) < 0.1) SetEditText(pEditSpeed, "1");
  const float area = static_cast<float>(RequiredArea());
  const int purpose = SelectedPurpose(), design = SelectedDesign();
  bool passedAny = false;
  double rowArea = 0;
  for (const CSHSoundStopCom& r : rows) {
    if (r.purpose != purpose || r.design != design || !AcceptsVariant(r.variant)) continue;
    passedAny = true;
    if (rowArea <= 0 && r.freeArea > 0) rowArea = r.freeArea;
    if (area > r.freeArea || pComboBoxMarka->Items().IndexOf(SsdMark(r)) >= 0) continue;
    pComboBoxMarka->Items().Add(SsdMark(r));
    matching.push_back(r);
  }
  OnWorkPointChange();
  ExchangeAnchor(true);
  ViewChanged();
  pCheckBoxNos->SetChecked(Params.axis != 0);
  if (matching.empty()) {
    if (report) dialogs::TheDialogHost().Error(NotFoundText(passedAny, area, rowArea));
    ClearDataRow();
    ShowNotFound();
    pButtonHar->SetEnabled(false);
    return;
  }
  pButtonHar->SetEnabled(true);
  const int chosen = selected.variant;
  const int d = chosen == kBothWays ? 0 : SsdVariant20(chosen);
  if (selected.MK[0] == 0) {
    pComboBoxMarka->SetItemIndex(0);
    selected = matching.front();
  }
  const int item = pComboBoxMarka->Items().IndexOf(SsdMark(selected));
  pComboBoxMarka->SetItemIndex(item >= 0 ? item : 0);
  if (reset) selected = matching[static_cast<std::size_t>(pComboBoxMarka->ItemIndex())];
  if (selected.variant == kBothWays && d != -1) selected.variant = d + kBothCoaxial;
  EncodeSilencerCode(Params, selected.purpose, selected.design, selected.variant);
  ShowVariant(selected.variant);
  ShowRow();
  OnWorkPointChange();
  if (ready) UpdatePreview();
}

void TSoundStopDlg::OnDutyChange() {
  if (settingText_) return;
  pButtonCalc->SetEnabled(true);
  if (pComboBoxMarka->Items().Count() > 0) ShowNotFound();
  pComboBoxMarka->Items().Clear();
  matching.clear();
  pButtonHar->SetEnabled(false);
  ClearDataRow();
  OnWorkPointChange();
}

void TSoundStopDlg::OnWorkPointChange() {
  if (bEditable) pButtonOk->SetEnabled(pComboBoxMarka->Items().Count() > 0);
}

// --- the grid ---

void TSoundStopDlg::SetTitles() {
  int col = 0;
  if (Round()) {
    for (int id : kSsdRoundTitles) SetHeaderCell(col++, fit::TheText(id));
  } else {
    for (int id : kSsdRectTitles) SetHeaderCell(col++, fit::TheText(id));
  }
  for (int id : kSsdCommonTitles) SetHeaderCell(col++, fit::TheText(id));
}

int TSoundStopDlg::ShowSizeCells() {
  SetDataCell(0, RealText(selected.A));
  SetDataCell(1, RealText(selected.B));
  SetDataCell(2, RealText(selected.A1));
  SetDataCell(3, RealText(selected.B1));
  return 3;
}

int TSoundStopDlg2::ShowSizeCells() {
  SetDataCell(0, RealText(selected.A));
  SetDataCell(1, RealText(selected.A1));
  return 1;
}

void TSoundStopDlg::ShowRow() {
  const int n = ShowSizeCells();
  SetDataCell(n + 1, RealText(selected.L));
  SetDataCell(n + 2, RealText(selected.L1));
  SetDataCell(n + 3, RealText(selected.freeArea));
  SetRangeCell(n + 4, RealText(selected.qmin), RealText(selected.qmax));
  SetDataCell(n + 5, ShownMaterialName(selected.material));
  SetDataCell(n + 6, RealText(selected.mass));
  RequiredArea();
}

void TSoundStopDlg::UpdatePreview() {
  if (pComboBoxMarka->Items().Count() == 0) {
    ShowNotFound();
    return;
  }
  SilencerRowToParams(Params, selected, flow, velocity);
  CSoundStop picture;
  ShowGroup(picture.BuildDialogPreview(ElemType, Params));
}

// --- the round execution ---

void TSoundStopDlg2::NoteVariant(int variant, bool apply) {
  if (variant == kCoaxial) coaxialMark = true;
  if (variant == kOffAxis) offAxisMark = true;
  if (variant == kBothWays) coaxialMark = offAxisMark = true;
  if (!apply) return;
  pSpeedButton1->SetEnabled(coaxialMark);
  pSpeedButton2->SetEnabled(offAxisMark);
}

void TSoundStopDlg2::ResetVariants() {
  coaxialMark = offAxisMark = false;
  pSpeedButton1->SetEnabled(false);
  pSpeedButton2->SetEnabled(false);
}

void TSoundStopDlg2::ShowVariant(int variant) {
  coaxialMark = offAxisMark = false;
  const bool coaxial = variant == kCoaxial || variant == kBothWays || variant == kBothCoaxial;
  pSpeedButton1->SetDown(coaxial);
  pSpeedButton2->SetDown(!coaxial);
  NoteVariant(variant, false);
}

bool TSoundStopDlg2::AcceptsVariant(int t) {
  const int a = selected.variant;
  if (a == -1) {
    selected.variant = t;
    return true;
  }
  return t == kBothWays || t >= kBothCoaxial || t == a || (t == kCoaxial && a == kBothCoaxial) ||
         (t == kOffAxis && a == kBothOffAxis);
}

void TSoundStopDlg2::ChooseExecution(int value) {
  if (!bEditable) {
    const bool coaxial = selected.variant == kCoaxial || selected.variant == kBothCoaxial;
    pSpeedButton1->SetDown(coaxial);
    pSpeedButton2->SetDown(!coaxial);
    return;
  }
  coaxialMark = offAxisMark = false;
  selected.variant = value;
  const std::string keep = SsdComboText(*pComboBoxIspKonstr);
  pComboBoxIspKonstr->Items().Clear();
  const int purpose = SelectedPurpose();
  for (const CSHSoundStopCom& r : rows) {
    if (r.purpose != purpose || !AcceptsVariant(r.variant) || r.design < 0 || r.design >= kDesignCount) continue;
    const std::string& name = designNames[static_cast<std::size_t>(r.design)];
    if (pComboBoxIspKonstr->Items().IndexOf(name) < 0) pComboBoxIspKonstr->Items().Add(name);
  }
  const int i = pComboBoxIspKonstr->Items().IndexOf(keep);
  pComboBoxIspKonstr->SetItemIndex(i >= 0 ? i : (pComboBoxIspKonstr->Items().Count() > 0 ? 0 : -1));
  selected.design = SelectedDesign();
  SelectRows(true, false, false);
  if (selected.variant == kBothWays) selected.variant = value + kBothCoaxial;
  ViewChanged();
  UpdatePreview();
}

}  // namespace vent::equip

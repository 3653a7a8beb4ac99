/*
 * Selects a fire damper by air flow, size, fire class, installation kind and drive. The catalogue
 * is loaded into allRows, narrowed by purpose and size into currentRows, and narrowed again by the
 * other conditions and the flow into the list of marks; the row of the chosen mark becomes record,
 * which feeds the data cells and the preview. TStopFireDlg2 carries this course and serves round
 * dampers, while TStopFireDlg adds the second side by overriding the table, the size reading and
 * the size list. While Updating is set the controls are being filled from record, so SelectDamper
 * normally does not read them back. The caller's block and row change only after the dialog is
 * accepted.
 */
#include "vediruvavor/forms/equipment/fire_damper_dlg.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "vediruvavor/base/catalog_table.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/base/element_defaults.h"
#include "vediruvavor/equipment/equipment_view.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/fire_dampers.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/equipment/material_name.h"
#include "platform/codepage.h"
#include "vediruvavor/dialogs/regulator_chart.h"
#include "ui/form_kit.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "libkit/whole_number.h"

namespace vent::equip {
namespace {

constexpr int kFddHelpRoundDialog = 2067, kFddHelpRectDialog = 2069;
constexpr int kFddHelpRoundChart = 2068, kFddHelpRectChart = 2070;
constexpr int kFddNoDamperForFlow = 2617, kFddNearestRange = 2618, kFddNoDamperOfKind = 2616;
constexpr int kFddChangeConditions = 1863, kFddFlowUnit = 688;
constexpr int kFddTitleL = 564, kFddTitleL1 = 2629, kFddTitleT = 2630, kFddTitleQ = 2506, kFddTitleMaterial = 2507, kFddTitleMass = 2508;
// Serves both as the tolerance for equal sizes and codes and as the threshold above which a size
// or a fire class flag counts as present.
constexpr double kFddSame = 0.1;
constexpr double kFddSmallestDefaultSize = 1, kFddDefaultSize = 100;

bool FddNear(double a, double b) { return std::fabs(a - b) < kFddSame; }
// Rounds halves upwards: 2.4 gives 2 and 2.5 gives 3. Catalogue codes are kept as floats and pass
// through here before they are used as an index.
int FddWhole(double v) { return libkit::WholeOr0<int>(std::floor(v + 0.5)); }

std::string FddNumber0(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", v);
  return text;
}

void FddAddUnique(ui::TComboBox& combo, const std::string& text) {
  if (combo.Items().IndexOf(text) < 0) combo.Items().Add(text);
}

// A text that is not in the list selects the first item, and an empty list selects nothing. The
// shown choice can therefore differ from the one asked for.
void FddSelectText(ui::TComboBox& combo, const std::string& text) {
  const int i = combo.Items().IndexOf(text);
  combo.SetItemIndex(i >= 0 ? i : (combo.Items().Count() > 0 ? 0 : -1));
}

// Gives an empty string when nothing is selected, so callers need no index check of their own.
std::string FddComboText(const ui::TComboBox& combo) {
  const int i = combo.ItemIndex();
  return i >= 0 && i < combo.Items().Count() ? combo.Items()[i] : std::string();
}

// Brings the round and rectangular table rows to the one record type the form works with. The
// output is cleared before reading, so a failed read leaves an empty list; LoadAllRows relies on
// this and ignores the result.
template <class Row>
bool FddReadRows(int type, std::vector<CRecordSFX>& out) {
  std::vector<Row> rows;
  out.clear();
  if (!fit::ReadCatalogRows(type, rows)) return false;
  for (const Row& r : rows) out.push_back(SFXOf(r));
  return true;
}

// Nothing is written to block and row unless Execute returns true. The order after it matters:
// OnHideForm puts the fire class and the flow into Params, ApplyStopFireRow adds the chosen row,
// and only then is the block copied out.
template <class Dialog>
bool FddRunDialog(int mode, CElemData& block, CRecordSFX& row) {
  auto dialog = std::make_unique<Dialog>(&ui::Application(), block, row, mode);
  if (!dialog->Execute()) return false;
  dialog->OnHideForm();
  ApplyStopFireRow(dialog->Params, dialog->record);
  block = dialog->Params;
  row = dialog->record;
  return true;
}

}  // namespace

// The reverse of DriveText: the drive's code is the position of its text, and -1 means the text
// names no drive.
int DriveIndex(const std::string& text) {
  for (int i = 0; i < kDriveKinds; ++i)
    if (fit::TheText(kFirstDriveText + i) == text) return i;
  return -1;
}

std::string DriveText(int index) { return fit::TheText(kFirstDriveText + index); }
std::string InstallKindText(int index) { return fit::TheText(kFirstInstallText + index); }

int FireClassIndex(const std::string& text) {
  for (int i = 0; i < kFireClasses; ++i)
    if (text == kFireClassTexts[i]) return i;
  return -1;
}

bool RunStopFireDlg(int mode, CElemData& block, CRecordSFX& row) { return FddRunDialog<TStopFireDlg>(mode, block, row); }
bool RunStopFireDlg2(int mode, CElemData& block, CRecordSFX& row) {
  return FddRunDialog<TStopFireDlg2>(mode, block, row);
}

// --- the form ---

TStopFireDlg2::TStopFireDlg2(ui::TComponent* owner, const CElemData& block, const CRecordSFX& row, int mode, int type)
    : TCommonDlg2(owner) {
  ElemType = type;
  const bool rect = Rectangular();
  SetName(rect ? "TStopFireDlg" : "TStopFireDlg2");
  SetCaption(rect ? "Клапан огнезадерживающий прямоугольного сечения" : "Клапан огнезадерживающий круглого сечения");
  SetHelpTopic(rect ? kFddHelpRectDialog : kFddHelpRoundDialog);
  // The selection uses the flow alone, so the pressure controls are hidden and disabled, and the
  // buttons move up into the smaller group.
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pLabelPressure, pEditPres, pUpDownPres, pButtonPres}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  pLabelProductivity->SetCaption("Расход воздуха");
  pButtonCalc->SetTop(46);
  pButtonHar->SetTop(46);
  pGroupPar->SetHeight(80);

  pLabelD = ui::NewLabel(this, this, "pLabelD", rect ? "Большая сторона А, мм" : "Диаметр D, мм", {8, 144, 0, 0});
  pComboBoxS1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxS1", {170, 140, 88, 21});
  Label1 = ui::NewLabel(this, this, "Label1", "Предел огнестойкости, час", {8, 196, 0, 0});
  pComboBoxFire = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxFire", {170, 192, 88, 21});
  Label4 = ui::NewLabel(this, this, "Label4", "Вид установки", {8, 222, 0, 0});
  pComboBoxSet = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxSet", {120, 218, 138, 21});
  GroupBox4 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox4", "Привод", {270, 226, 216, 46});
  pComboBoxPr = ui::NewControl<ui::TComboBox>(this, GroupBox4, "pComboBoxPr", {8, 18, 200, 21});
  GroupBox1 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Типоразмер клапана", {270, 278, 216, 46});
  pComboBoxMarka = ui::NewControl<ui::TComboBox>(this, GroupBox1, "pComboBoxMarka", {8, 18, 200, 21});
  pCheckBoxCut = ui::NewCheckBox(this, this, "pCheckBoxCut", "Вставка с разрывом воздуховода", {8, 290, 250, 17});
  GroupBox2 = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox2", "Вид", {8, 310, 250, 72});
  pCheckBoxRotor = ui::NewCheckBox(this, GroupBox2, "pCheckBoxRotor", "Повернуть", {10, 16, 200, 17});
  pCheckBoxTurn = ui::NewCheckBox(this, GroupBox2, "pCheckBoxTurn", "Сменить направления", {10, 34, 200, 17});
  pCheckBoxNos = ui::NewCheckBox(this, GroupBox2, "pCheckBoxNos", "Сменить ось", {10, 52, 200, 17});
  pLabelH->SetTop(266);
  pEditH->SetTop(262);
  pRadioButtonPoint1->SetLeft(8);
  pRadioButtonPoint2->SetLeft(78);
  pRadioButtonPoint3 = ui::NewRadioButton(this, pGroupPriv2, "pRadioButtonPoint3", "Точка 3", {148, 16, 0, 0});
  // Only listed texts can be chosen. The selection turns them back into codes by comparing whole
  // strings, so free typing would break it.
  for (ui::TComboBox* c : {pComboBoxS1, pComboBoxFire, pComboBoxSet, pComboBoxPr, pComboBoxMarka})
    c->SetStyle(ui::csDropDownList);

  Params = block;
  record = row;
  if (mode == 10) bEditable = 0;
  // The block carries the fire class as an index in dimension3, written by OnHideForm. An index
  // outside the classes, such as -1, leaves fireClass as it was.
  SetFireClass(FddWhole(block.dimension3));

  // One handler serves the button and the lists; SelectDamper tells them apart by the type of the
  // sender.
  const auto calc = [this](ui::TObject* sender) { SelectDamper(sender); };
  pButtonCalc->OnClick = calc;
  pComboBoxIspNazn->OnChange = calc;
  pComboBoxFire->OnChange = calc;
  pComboBoxSet->OnChange = calc;
  pComboBoxPr->OnChange = calc;
  pComboBoxS1->OnChange = calc;
  pButtonHar->OnClick = [this](ui::TObject*) { ShowCharacteristic(true); };
  // Another mark changes none of the conditions, so only its row is looked up. The mark has to be
  // in record first, in code page 1251, because ApplyChosenRow searches by that field.
  pComboBoxMarka->OnChange = [this](ui::TObject*) {
    const std::string shown = FddComboText(*pComboBoxMarka);
    SetFieldText(record.MK_STOP, sizeof record.MK_STOP, platform::ToCp1251(shown));
    ApplyChosenRow();
    UpdatePreview();
  };
  const auto rotor = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeRotate(false, pCheckBoxRotor, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, nullptr);
    if (!Updating) UpdatePreview();
    pEditH->SetEnabled(false);
  };
  pCheckBoxRotor->OnMouseUp = rotor;
  pCheckBoxTurn->OnMouseUp = rotor;
  pCheckBoxNos->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeAxis(false, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, nullptr);
    UpdatePreview();
    pEditH->SetEnabled(false);
  };
  for (ui::TRadioButton* r : {pRadioButtonPoint1, pRadioButtonPoint2, pRadioButtonPoint3})
    r->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) { ExchangeAnchor(false); };
  pCheckBoxCut->OnMouseUp = [this](ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {
    ExchangeCut(false, pCheckBoxCut, nullptr);
    pEditH->SetEnabled(false);
  };
}

// The base constructor has already attached handlers for the round case; here the second side is
// added and the handler of the first side is replaced.
TStopFireDlg::TStopFireDlg(ui::TComponent* owner, const CElemData& block, const CRecordSFX& row, int mode)
    : TStopFireDlg2(owner, block, row, mode, types::kRectFireDamper) {
  Label2 = ui::NewLabel(this, this, "Label2", "Меньшая сторона В, мм", {8, 170, 0, 0});
  pComboBoxH1 = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxH1", {170, 166, 88, 21});
  pComboBoxH1->SetStyle(ui::csDropDownList);
  pComboBoxH1->OnChange = [this](ui::TObject* sender) { SelectDamper(sender); };
  // A new width rebuilds the heights offered for it before the selection.
  pComboBoxS1->OnChange = [this](ui::TObject* sender) {
    // The heights are filtered by record.size1, so it is set before the rebuild. SelectDamper
    // refills the size lists only when the purpose or the second side changes, so a change of
    // width alone has to refill them here.
    record.size1 = static_cast<float>(dialogs::TextToNumber(FddComboText(*pComboBoxS1)));
    BuildSizeList(true);
    SelectDamper(sender);
  };
}

// --- showing and closing ---

void TStopFireDlg2::OnShowForm() {
  // Updating stays set until the rows, the sizes, the options and the selection have been filled
  // in that order, each step using the result of the one before. The preview is drawn once at the
  // end instead of at each step.
  Updating = true;
  TCommonDlg::OnShowForm();
  LoadAllRows();
  BuildSizeList(true);
  FillOptionLists();
  SelectDamper(nullptr);
  ExchangeAnchor(true);
  ExchangeRotate(true, pCheckBoxRotor, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, nullptr);
  ExchangeCut(true, pCheckBoxCut, nullptr);
  Updating = false;
  ShowHeight();
  pEditH->SetEnabled(false);
  UpdatePreview();
  const int titles[] = {kFddTitleL, kFddTitleL1, kFddTitleT, kFddTitleQ, kFddTitleMaterial, kFddTitleMass};
  for (int i = 0; i < 6; ++i) SetHeaderCell(i, fit::TheText(titles[i]));
}

void TStopFireDlg2::OnHideForm() {
  // The index is -1 when fireClass is none of the known texts; SetFireClass ignores that value at
  // the next opening. The flow goes to rowScale, from which FillOptionLists shows it again.
  Params.dimension3 = FireClassIndex(fireClass);
  Params.rowScale = static_cast<float>(Flow());
}

// In a section view the height lies along y, in other views along z. It is shown divided by 1000,
// so 2500 appears as 2.5.
void TStopFireDlg2::ShowHeight() {
  const double z = IsSectionView(ViewRec) ? double{Params.y} : double{Params.z};
  const bool saved = Updating;
  Updating = true;
  pEditH->SetText(FixedText3(z / 1000.0));
  Updating = saved;
}

double TStopFireDlg2::Flow() const { return dialogs::TextToNumber(pEditWork->Text()); }

std::string TStopFireDlg2::ShownMark(const CRecordSFX& row) const {
  return ShownField(row.MK_STOP, sizeof row.MK_STOP);
}

// --- the table ---

bool TStopFireDlg2::OpenTable(std::vector<CRecordSFX>& rows) { return FddReadRows<CSHStopFire2>(ElemType, rows); }
bool TStopFireDlg::OpenTable(std::vector<CRecordSFX>& rows) { return FddReadRows<CSHStopFire>(ElemType, rows); }

void TStopFireDlg2::LoadAllRows() {
  std::vector<CRecordSFX> rows;
  OpenTable(rows);
  allRows.clear();
  pComboBoxIspNazn->Items().Clear();
  haveFirst_ = false;
  // The order of the rows counts: for a new damper without defaults, the row taken while record is
  // still empty becomes the starting choice.
  for (const CRecordSFX& r : rows) TakeLoadedRow(r);
  if (allRows.empty() && !EditingPlacedObject()) record = EmptySFX();
  const int purpose = FddWhole(record.nIsp);
  if (purpose >= 0 && purpose < PurposeList.Count()) FddSelectText(*pComboBoxIspNazn, PurposeList[purpose]);
}

// Adds one catalogue row to allRows and, on the way, completes record: from the defaults or the
// row itself for a new damper, from the block for a placed one.
void TStopFireDlg2::TakeLoadedRow(const CRecordSFX& row) {
  if (!haveFirst_) {
    first_ = row;
    haveFirst_ = true;
  }
  if (IsEmptySFX(record) && !EditingPlacedObject()) {
    if (Frame* f = LoadedFrame(); f != nullptr && f->HasObjects()) {
      // GetDefaults works on a byte block, so Params is copied into one and back.
      ElemData bytes{};
      std::memcpy(bytes.data(), &Params, sizeof Params);
      GetDefaults(f->Config(), ElemType, bytes, nullptr);
      std::memcpy(&Params, bytes.data(), sizeof Params);
    }
    // A mark shorter than two characters means the defaults name no damper, and the current row is
    // taken whole. Otherwise record is rebuilt from the fields of the defaults, and the later
    // selection finds the full row.
    if (FieldText(Params.text1, sizeof Params.text1).size() < 2) {
      record = row;
      SelectFireClass(false, record);
    } else {
      record = EmptySFX();
      record.nIsp = static_cast<float>(Params.materialIndex);
      SetFieldText(record.MK_STOP, sizeof record.MK_STOP, FieldText(Params.text1, sizeof Params.text1));
      const double width = Params.conn1.width;  // a copy: no reference into the packed block
      // A width below 1 is replaced by 100; a width of 250 is kept.
      record.size1 = static_cast<float>(width < kFddSmallestDefaultSize ? kFddDefaultSize : width);
      // The last-used height too: the user gets the size he chose last.
      if (Rectangular()) record.size2 = static_cast<float>(Params.conn1.height);
      record.nSet = BlockInstallKind(Params);
      record.nMotor = Params.variant;
      SetFireClass(FddWhole(Params.dimension3));
    }
    // Allows SelectDamper to read the controls even while Updating is set, if the choice from the
    // defaults finds no damper.
    FromDefaults = true;
  }
  // Each row with the record's mark passes its flow range on. A flow that is missing or outside
  // the range moves to the middle: with a range of 500 to 1500, a flow of 2000 becomes 1000, while
  // 1500.1 is still accepted.
  if (FieldText(row.MK_STOP, sizeof row.MK_STOP) == FieldText(record.MK_STOP, sizeof record.MK_STOP)) {
    record.Min_Work = row.Min_Work;
    record.Max_Work = row.Max_Work;
    const double q = Params.rowScale;
    if (q < 0.1 || q > row.Max_Work + 0.11 || q < row.Min_Work - 0.11)
      Params.rowScale = (row.Min_Work + row.Max_Work) / 2;
  }
  // A placed damper that came without a row gets one from its own block.
  if (IsEmptySFX(record) && EditingPlacedObject()) StopFireRowFromBlock(record, Params);
  AddPurposeItem(FddWhole(row.nIsp));
  allRows.push_back(row);
}

// --- sizes ---

void TStopFireDlg2::ReadSizes() { record.size1 = static_cast<float>(dialogs::TextToNumber(FddComboText(*pComboBoxS1))); }

void TStopFireDlg::ReadSizes() {
  record.size1 = static_cast<float>(dialogs::TextToNumber(FddComboText(*pComboBoxS1)));
  record.size2 = static_cast<float>(dialogs::TextToNumber(FddComboText(*pComboBoxH1)));
}

// Rebuilds currentRows for the purpose and size in record and returns their number; the list of
// sizes is rebuilt only with refill. Pointers into currentRows end with each call, so they must be
// taken afterwards.
int TStopFireDlg2::BuildSizeList(bool refill) {
  pButtonCalc->SetEnabled(true);
  if (refill) pComboBoxS1->Items().Clear();
  currentRows.clear();
  for (const CRecordSFX& r : allRows) {
    if (!FddNear(r.nIsp, record.nIsp)) continue;
    if (FddNear(r.size1, record.size1) && r.MK_STOP[0] != 0) currentRows.push_back(r);
    if (refill && r.size1 > kFddSame) FddAddUnique(*pComboBoxS1, FddNumber0(r.size1));
  }
  if (!refill) return static_cast<int>(currentRows.size());
  SortComboByNumber(*pComboBoxS1);
  FddSelectText(*pComboBoxS1, FddNumber0(record.size1));
  return static_cast<int>(currentRows.size());
}

// Works like the round version with two sides, but may also change record. If no named row has the
// exact size, record becomes the first row of the same width, then the first row of the purpose
// with a size, and the pass is repeated. For 500 by 300 with only 500 by 250 in the table, the
// second pass runs with 500 by 250. Each replacement is used once, so there are at most three
// passes.
int TStopFireDlg::BuildSizeList(bool refill) {
  pButtonCalc->SetEnabled(true);
  bool usedFirst = false, usedSecond = false;
  for (;;) {
    if (refill) {
      // Both lists are emptied on each pass, because the heights depend on the width in record,
      // which a retry may have changed.
      pComboBoxS1->Items().Clear();
      pComboBoxH1->Items().Clear();
    }
    currentRows.clear();
    const CRecordSFX* sameWidth = nullptr;
    const CRecordSFX* any = nullptr;
    for (const CRecordSFX& r : allRows) {
      if (!FddNear(r.nIsp, record.nIsp)) continue;
      const bool named = r.MK_STOP[0] != 0;
      if (FddNear(r.size1, record.size1) && FddNear(r.size2, record.size2) && named) currentRows.push_back(r);
      if (r.size1 > kFddSame) {
        if (refill) FddAddUnique(*pComboBoxS1, FddNumber0(r.size1));
        if (any == nullptr) any = &r;
        if (sameWidth == nullptr && FddNear(r.size1, record.size1)) sameWidth = &r;
      }
      // Only heights not larger than the chosen width.
      if (refill && FddNear(r.size1, record.size1) && named && r.size2 < r.size1 + kFddSame && r.size2 > kFddSame)
        FddAddUnique(*pComboBoxH1, FddNumber0(r.size2));
    }
    if (!currentRows.empty()) break;
    if (sameWidth != nullptr && !usedFirst) {
      usedFirst = true;
      // The whole row is taken, so the mark, drive and installation kind change together with the
      // size.
      record = *sameWidth;
    } else if (any != nullptr && !usedSecond) {
      usedSecond = true;
      record = *any;
    } else {
      break;
    }
  }
  if (!refill) return static_cast<int>(currentRows.size());
  SortComboByNumber(*pComboBoxS1);
  SortComboByNumber(*pComboBoxH1);
  FddSelectText(*pComboBoxS1, FddNumber0(record.size1));
  FddSelectText(*pComboBoxH1, FddNumber0(record.size2));
  return static_cast<int>(currentRows.size());
}

// --- the option lists ---

void TStopFireDlg2::FillOptionLists() {
  // Offers only values that occur among the rows of the current size. The lists are filled
  // independently, so a combination chosen from them may still match no row.
  pComboBoxSet->Items().Clear();
  pComboBoxFire->Items().Clear();
  pComboBoxPr->Items().Clear();
  // The classes are gathered first and added afterwards, so they appear in class order and not in
  // the order of the rows.
  bool offered[kFireClasses] = {false, false, false, false};
  for (const CRecordSFX& r : currentRows) {
    FddAddUnique(*pComboBoxSet, InstallKindText(FddWhole(r.nSet)));
    for (int i = 0; i < kFireClasses; ++i)
      if (FireFlag(r, i) > kFddSame) offered[i] = true;
    FddAddUnique(*pComboBoxPr, DriveText(FddWhole(r.nMotor)));
  }
  for (int i = 0; i < kFireClasses; ++i)
    if (offered[i]) pComboBoxFire->Items().Add(kFireClassTexts[i]);
  FddSelectText(*pComboBoxSet, InstallKindText(FddWhole(record.nSet)));
  SelectFireClass(true, record);
  FddSelectText(*pComboBoxPr, DriveText(FddWhole(record.nMotor)));
  // The former value is restored instead of false, because this also runs inside OnShowForm, where
  // the longer update must go on.
  const bool saved = Updating;
  Updating = true;
  pEditWork->SetText(FddNumber0(Params.rowScale));
  Updating = saved;
}

void TStopFireDlg2::SetFireClass(int index) {
  if (index >= 0 && index < kFireClasses) fireClass = kFireClassTexts[index];
}

// Keeps the present class while the list offers it; otherwise takes the first class the row is
// flagged for. Without fill only fireClass is set, which is what TakeLoadedRow needs before the
// list has been filled. With fill, a class that is not offered gives way to the first one in the
// list.
void TStopFireDlg2::SelectFireClass(bool fill, const CRecordSFX& row) {
  const int present = pComboBoxFire->Items().IndexOf(fireClass);
  if (present >= 0) {
    pComboBoxFire->SetItemIndex(present);
    return;
  }
  // The quarter-hour class is never taken on its own.
  for (int i = 1; i < kFireClasses; ++i) {
    if (FireFlag(row, i) > kFddSame) {
      fireClass = kFireClassTexts[i];
      break;
    }
  }
  if (!fill) return;
  if (pComboBoxFire->Items().IndexOf(fireClass) < 0)
    fireClass = pComboBoxFire->Items().Count() > 0 ? pComboBoxFire->Items()[0] : std::string("-1");
  SelectCombo(*pComboBoxFire, fireClass);
}

// --- installation kind and axis ---

int TStopFireDlg2::InstallKindIndex(const std::string& text) {
  // More than a lookup: a kind that contradicts the current axis also changes the axis and
  // redraws. With axis 1, choosing the horizontal kind sets 0; a kind that allows both leaves it
  // alone. An unknown text returns -1.
  int kind = -1;
  for (int i = 0; i < kInstallKinds; ++i)
    if (InstallKindText(i) == text) kind = i;
  const std::int16_t before = Params.axis;
  if (kind == kInstallHorizontal && Params.axis == 1) Params.axis = 0;
  if (kind == kInstallVertical && Params.axis == 0) Params.axis = 1;
  if (Params.axis != before) {
    // The box is set first because the exchange that follows reads it back.
    pCheckBoxNos->SetChecked(Params.axis != 0);
    ExchangeAxis(false, pCheckBoxNos, pCheckBoxTurn, pCheckBoxCut, nullptr);
    UpdatePreview();
  }
  return kind;
}

// Brings the position into line with the installation kind. A section view expresses it by the
// angle, where a misfit becomes 90 for the vertical kind and 0 otherwise; other views express it
// by the axis.
void TStopFireDlg2::FitAngleToInstallKind() {
  const int kind = FddWhole(record.nSet);
  if (IsSectionView(ViewRec)) {
    // The angle is normalised in a copy, so one that already fits stays in Params exactly as it
    // was.
    double a = Params.angle;
    NormAngle360(a);
    if (!StopFireAngleFits(a, kind)) {
      if (kind == kInstallVertical) {
        Params.angle = 90;
        Params.axis = 0;
      } else {
        Params.angle = 0;
      }
    }
  } else {
    Params.axis = kind == kInstallVertical ? 1 : 0;
  }
  Params.angleInput = 0;
  // The user may change the axis only when the kind leaves it open.
  pCheckBoxNos->SetEnabled(kind == kInstallAny);
}

// The angle and axis are fitted before the base exchange, so it works with values the installation
// kind permits.
void TStopFireDlg2::ExchangeRotate(bool toControls, ui::TCheckBox* rotateBox, ui::TCheckBox* axisBox,
                                   ui::TCheckBox* turnBox, ui::TCheckBox* cutBox, ui::TEdit* heightEdit) {
  FitAngleToInstallKind();
  TCommonDlg::ExchangeRotate(toControls, rotateBox, axisBox, turnBox, cutBox, heightEdit);
  // Turning a section with equal sides makes no difference: 400 by 400 disables the box, 400 by
  // 200 enables it.
  if (Params.axis == 0 && rotateBox != nullptr)
    rotateBox->SetEnabled(std::fabs(Params.conn3.width - Params.conn3.height) > kFddSame);
  pEditH->SetEnabled(false);
  pCheckBoxNos->SetEnabled(FddWhole(record.nSet) == kInstallAny);
}

void TStopFireDlg2::ExchangeAnchor(bool toControls) {
  ExchangeAnchor3(toControls, pRadioButtonPoint3, pCheckBoxCut, true, nullptr, Rectangular());
  pEditH->SetEnabled(false);
}

// --- the selection ---

bool TStopFireDlg2::FireClassAllowed(const CRecordSFX& row) const {
  // The class is taken from the list, not from fireClass. With no known class selected, no row is
  // allowed.
  const int index = FireClassIndex(FddComboText(*pComboBoxFire));
  return index >= 0 && FireFlag(row, index) > kFddSame;
}

// Tests what currentRows has not settled yet. Purpose and size are already fixed by BuildSizeList,
// and the flow is checked by the callers.
bool TStopFireDlg2::MatchesConditions(const CRecordSFX& row) const {
  int set = -1;
  for (int i = 0; i < kInstallKinds; ++i)
    if (InstallKindText(i) == FddComboText(*pComboBoxSet)) set = i;
  const int drive = DriveIndex(FddComboText(*pComboBoxPr));
  return FddWhole(row.nSet) == set && FireClassAllowed(row) && std::fabs(drive - row.nMotor) < kFddSame;
}

// Rebuilds the list of marks for the present conditions and applies one of them. A null sender
// comes from OnShowForm; only a button press reports a failed search in a message, while a changed
// list just shows that nothing was found.
void TStopFireDlg2::SelectDamper(ui::TObject* sender) {
  const double q = Flow();
  Params.rowScale = static_cast<float>(q);
  const bool byButton = sender != nullptr && dynamic_cast<ui::TButton*>(sender) != nullptr;
  const auto readConditions = [this] {
    // The old values are kept to tell whether the size lists need refilling. Purpose and sizes
    // must reach record before BuildSizeList, which filters by them, and fireClass before
    // FillOptionLists, which keeps it if it is still offered.
    const float purpose = record.nIsp, second = record.size2;
    record.nIsp = static_cast<float>(PurposeList.IndexOf(FddComboText(*pComboBoxIspNazn)));
    ReadSizes();
    record.nSet = static_cast<float>(InstallKindIndex(FddComboText(*pComboBoxSet)));
    fireClass = FddComboText(*pComboBoxFire);
    record.nMotor = static_cast<float>(DriveIndex(FddComboText(*pComboBoxPr)));
    BuildSizeList(std::fabs(purpose - record.nIsp) > kFddSame || std::fabs(second - record.size2) > kFddSame);
    FillOptionLists();
  };
  const CRecordSFX* nearest = nullptr;
  bool any = false;
  // Lists the marks whose range contains the flow and remembers the row whose range limit lies
  // closest to it. For a flow of 1000, ranges 200 to 800 and 1500 to 2500 have nearest limits 200
  // and 500 away, so the first row is named in the message.
  const auto select = [&] {
    pComboBoxMarka->Items().Clear();
    double best = -1;
    nearest = nullptr;
    any = false;
    for (const CRecordSFX& r : currentRows) {
      if (!MatchesConditions(r)) continue;
      if (r.Max_Work + 0.1 >= q && q >= r.Min_Work) FddAddUnique(*pComboBoxMarka, ShownMark(r));
      any = true;
      const double low = std::fabs(r.Min_Work - q), high = std::fabs(r.Max_Work - q);
      if (best < 0 || low < best) {
        nearest = &r;
        best = std::trunc(low);
      }
      if (high < best) {
        nearest = &r;
        best = std::trunc(high);
      }
    }
  };
  if (!Updating) readConditions();
  select();
  // The last-used choice may no longer exist in the table. The controls, which by now show offered
  // values, are then read into record and the search is repeated once.
  if (Updating && pComboBoxMarka->Items().Count() == 0 && FromDefaults) {
    readConditions();
    select();
  }
  // After a press the button stays disabled until the flow is checked or the sizes are rebuilt
  // again.
  pButtonCalc->SetEnabled(!byButton);
  if (pComboBoxMarka->Items().Count() == 0) {
    if (byButton) {
      std::string text;
      if (any && nearest != nullptr) {
        char range[160];
        std::snprintf(range, sizeof range, " %.0f-%.0f %s.\n", nearest->Min_Work, nearest->Max_Work,
                      fit::TheText(kFddFlowUnit).c_str());
        text = fit::TheText(kFddNoDamperForFlow) + "\n" + fit::TheText(kFddNearestRange) + range +
               fit::TheText(kFddChangeConditions);
      } else {
        text = fit::TheText(kFddNoDamperOfKind) + "\n" + fit::TheText(kFddChangeConditions);
      }
      dialogs::TheDialogHost().Error(text);
    }
    pButtonHar->SetEnabled(false);
    pButtonOk->SetEnabled(false);
    ShowNotFound();
    return;
  }
  pButtonHar->SetEnabled(true);
  if (bEditable) pButtonOk->SetEnabled(true);
  // The mark already in record is kept if it is still offered; otherwise the first one found
  // replaces it.
  if (pComboBoxMarka->Items().IndexOf(ShownMark(record)) < 0)
    SetFieldText(record.MK_STOP, sizeof record.MK_STOP, platform::ToCp1251(pComboBoxMarka->Items()[0]));
  FddSelectText(*pComboBoxMarka, ShownMark(record));
  ApplyChosenRow();
  pButtonCalc->SetEnabled(!byButton);
  if (!Updating) UpdatePreview();
}

// Looks up the full row behind the mark in record, under the same conditions and flow limits as
// the list. The first match wins. Without one the data row stays empty and record is unchanged.
void TStopFireDlg2::ApplyChosenRow() {
  ClearDataRow();
  const double q = Flow();
  const std::string mark = FieldText(record.MK_STOP, sizeof record.MK_STOP);
  const CRecordSFX* found = nullptr;
  for (const CRecordSFX& r : currentRows) {
    if (FieldText(r.MK_STOP, sizeof r.MK_STOP) != mark || !MatchesConditions(r)) continue;
    if (r.Max_Work + 0.1 >= q && q >= r.Min_Work) {
      found = &r;
      break;
    }
  }
  if (found == nullptr) return;
  record = *found;
  // Run without the modal window, so that the pressure and curve in Params follow each newly
  // chosen row.
  ShowCharacteristic(false);
  FillOptionLists();
  SetDataCell(0, IntText(record.L + 0.5));
  SetDataCell(1, IntText(record.L1 + 0.5));
  SetDataCell(2, ShownField(record.To, sizeof record.To));
  SetRangeCell(3, RealText(record.Min_Work), RealText(record.Max_Work));
  SetDataCell(4, ShownMaterialName(FddWhole(record.Mat)));
  SetDataCell(5, IntText(record.m + 0.5));
}

void TStopFireDlg2::ShowCharacteristic(bool modal) {
  // Pressure and curve travel through the block in density and conn3.axisCode. Local copies are
  // handed to the chart and written back only if it returns nonzero.
  double pressure = Params.density;
  std::int16_t curve = Params.conn3.axisCode;
  const std::string caption = Caption() + " " + FddComboText(*pComboBoxMarka);
  const std::string picture = ShownField(record.JPG, sizeof record.JPG);
  const int help = Rectangular() ? kFddHelpRectChart : kFddHelpRoundChart;
  if (dialogs::ShowAeroChart(caption, ElemType, modal, picture, record.Min_Work, record.Max_Work, Flow(), pressure,
                             curve, static_cast<std::uint32_t>(help)) == 0)
    return;
  Params.density = static_cast<float>(pressure);
  Params.conn3.axisCode = curve;
}

void TStopFireDlg2::CheckWorkPoint() {
  pButtonCalc->SetEnabled(true);
  if (!Updating && pComboBoxMarka->Items().Count() > 0) {
    // The flow outside the chosen damper's range: nothing is offered until it is selected again.
    const double q = std::trunc(Flow());
    if (q > record.Max_Work + 0.1 || q < record.Min_Work) {
      pComboBoxMarka->Items().Clear();
      ShowNotFound();
      pButtonOk->SetEnabled(false);
    }
  }
  TCommonDlg2::CheckWorkPoint();
}

// An empty list of marks means no valid choice, so Params is left alone. Otherwise record is
// written into Params before drawing, because the preview is built from Params.
void TStopFireDlg2::UpdatePreview() {
  if (pComboBoxMarka->Items().Count() == 0) {
    ShowNotFound();
    return;
  }
  ApplyStopFireRow(Params, record);
  ShowGroup(StopFirePreview(Params, ElemType));
}

}  // namespace vent::equip

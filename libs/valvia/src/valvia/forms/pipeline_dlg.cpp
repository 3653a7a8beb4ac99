/*
 * Two modal dialogs for pipelines. The first edits one PipeLineRecord: FormShow loads the controls
 * while `updating` is held, and afterwards the change handlers write straight into the caller's
 * record and renew the lists and limits that depend on the new value. Cancel therefore does not
 * restore the record, which is why the caller should pass a copy. The second collects the
 * document's pipeline groups in its constructor, lights the one under the cursor and hands its
 * reference back on OK. Both switch task access off in the constructor and on again in the
 * destructor.
 */
#include "valvia/forms/pipeline_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/resource_ids.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/attributes.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "hostapi/tables.h"
#include "valvia/pipeline/pipeline.h"
#include "platform/codepage.h"

namespace valvia {
namespace {

// Used twice: as the length limit of the edit and as the limit for the truncated text that
// NameChange stores in the record.
constexpr int kNameLength = 128;
// These numbers are themselves the text of the table statement: TableColumn(3) runs the statement
// "3".
constexpr int kColumnDy = 1;
constexpr int kColumnPressure = 2;
constexpr int kColumnOuter = 3;
// Upper end of the outer diameter tolerance; a stored 60 is brought down to 50 when the form is
// shown.
constexpr double kDeltaDnMax = 50;

// The distinct numbers of one column of the pipeline table, in row order; empty when the table or its
// relation cannot be opened.
std::vector<float> TableColumn(int column) {
  // Values are collected as the rows give them, repeats included; FillList passes their texts
  // through DistinctItems.
  std::vector<float> out;
  const dt::reference db = dt::CreateDB("TXT_DB");
  if (ConnectLoaFile(db, kPipeLineTable)) {
    const dt::reference rel = dt::Relation(db);
    dt::RFloat("v");
    dt::EndRelation();
    // The relation has a single float field, so a full record is sizeof v bytes. Any other result,
    // at the end of the rows or on a failed read, ends the loop with what was gathered so far.
    if (rel && dt::DoStatement(db, rel, std::to_string(column))) {
      float v = 0;
      while (dt::ReadRecord(db, rel, &v, sizeof v) == static_cast<int>(sizeof v)) out.push_back(v);
    }
  }
  // Reached on every path, so the temporary database is also released when the connection or the
  // statement fails.
  dt::DeleteDB(db);
  return out;
}

std::string YesNo(bool on) { return LoadLibStr(on ? ids::kYes : ids::kNo); }

// Fields of the packed record are taken by value, never bound by reference.
float SelectedFloat(ui::TComboBox& combo, float value) {
  // The helper works on the local parameter, and callers assign the returned value back to the
  // record field.
  SelectComboFloat(combo, value);
  return value;
}

// The bore of the outer diameter within its tolerance; unchanged when the table has none.
void TakeBoreOfOuter(PipeParams& params) {
  // The local starts from the present bore and is copied back only on success, so a failed lookup
  // cannot leave a partial result in the record.
  float bore = params.dy;
  if (GetDyByDn(params.dn, params.dnTolerance, bore)) params.dy = bore;
}

}  // namespace

// Builds and binds the controls but loads no values; that waits for FormShow. The record is kept
// by reference and must outlive the dialog.
TPipeLineDlg::TPipeLineDlg(ui::TComponent* owner, int mode, PipeLineRecord& record)
    : TDlg(owner), mode_(mode), record_(record) {
  SetName("TPipeLineDlg");
  SetCaption("Параметры трубопровода");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(330);
  ui::NewControl<ui::TLabel>(this, this, "", "Название трубопровода", {8, 8, 200, 13});
  pEditName = ui::NewControl<ui::TEdit>(this, this, "pEditName", {8, 24, 404, 21});
  pEditName->SetMaxLength(kNameLength);
  pRadioDuct = ui::NewControl<ui::TRadioButton>(this, this, "pRadioDuct", "Проход условный Dy, мм", {8, 56, 200, 17});
  pComboBoxDuct = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxDuct", {220, 54, 100, 21});
  pRadioDn = ui::NewControl<ui::TRadioButton>(this, this, "pRadioDn", "Наружный диаметр D, мм", {8, 82, 200, 17});
  pComboDn = ui::NewControl<ui::TComboBox>(this, this, "pComboDn", {220, 80, 100, 21});
  pLabelPressure = ui::NewControl<ui::TLabel>(this, this, "pLabelPressure", "Условное давление P, МПа", {8, 110, 200, 13});
  pComboBoxPressure = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxPressure", {220, 106, 100, 21});
  // With the drop-down list style the user can only pick an item, so the handlers convert texts
  // that FillList put there and not free typing.
  for (ui::TComboBox* combo : {pComboBoxDuct, pComboDn, pComboBoxPressure}) combo->SetStyle(ui::csDropDownList);
  pLabelDeltaS =
      ui::NewControl<ui::TLabel>(this, this, "pLabelDeltaS", "Допуск на толщину стенки dS, мм", {8, 136, 200, 13});
  pEditDeltaS = ui::NewControl<TValidEdit>(this, this, "pEditDeltaS", {220, 132, 100, 21});
  pLabelDeltaDn =
      ui::NewControl<ui::TLabel>(this, this, "pLabelDeltaDn", "Допуск на наружный диаметр dн, мм", {8, 162, 200, 13});
  pEditDeltaDn = ui::NewControl<TValidEdit>(this, this, "pEditDeltaDn", {220, 158, 100, 21});
  // This range is constant and can be set once. The range of the wall tolerance depends on the
  // bore and is set in RenewDeltaSLimit.
  pEditDeltaDn->SetMinValue(0);
  pEditDeltaDn->SetMaxValue(kDeltaDnMax);
  pCheckBoxAxis = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Оси рисовать", {8, 190, 200, 17});
  pCheckBoxAttr =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAttr", "Создавать объекты спецификации", {8, 210, 250, 17});
  pCheckBoxDrawCut = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxDrawCut", "Рисовать в разрезе", {8, 230, 200, 17});
  pGroupBoxAmbient = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxAmbient", "Тип среды ", {330, 54, 82, 120});
  pRadioButtonAmbNormal =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbNormal", "Неагрессивная", {4, 16, 76, 17});
  pRadioButtonAmbAcid1 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbAcid1",
                                                          "Среднеагрессивная", {4, 36, 76, 17});
  pRadioButtonAmbAcid2 = ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbAcid2",
                                                          "Сильноагрессивная", {4, 56, 76, 17});
  pRadioButtonAmbWater = ui::NewControl<ui::TRadioButton>(this, pGroupBoxAmbient, "pRadioButtonAmbWater",
                                                          "Пар или горячая вода", {4, 76, 76, 17});
  pRadioButtonAmbAcid2->Hide();
  // Nothing in this class shows the group again, so the user cannot click a medium and the
  // record's medium passes through the dialog unchanged.
  pGroupBoxAmbient->Hide();
  pCheckBoxParam = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxParam",
                                                 "Запрашивать параметры элемента при постановке в модель", {8, 250, 400, 17});
  pCheckBoxParam->Hide();
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {176, 296, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {256, 296, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {336, 296, 75, 25});
  // Has to follow the creation of the controls, since it works on those the form already owns.
  TranslateControls(this);
  // Paired with the call in the destructor; task access stays off for the whole life of the
  // object, not just while the window is visible.
  dt::EnableTaskAccess(0);

  pEditName->OnChange = ui::Bind(this, &TPipeLineDlg::NameChange);
  pRadioDuct->OnClick = ui::Bind(this, &TPipeLineDlg::SizeKindClick);
  pRadioDn->OnClick = ui::Bind(this, &TPipeLineDlg::SizeKindClick);
  pComboBoxDuct->OnChange = ui::Bind(this, &TPipeLineDlg::DuctChange);
  pComboDn->OnChange = ui::Bind(this, &TPipeLineDlg::DnChange);
  pComboBoxPressure->OnChange = ui::Bind(this, &TPipeLineDlg::PressureChange);
  pEditDeltaS->OnChange = ui::Bind(this, &TPipeLineDlg::DeltaSChange);
  pEditDeltaDn->OnChange = ui::Bind(this, &TPipeLineDlg::DeltaDnChange);
  for (ui::TCheckBox* box : {pCheckBoxAxis, pCheckBoxAttr, pCheckBoxDrawCut}) box->OnClick = ui::Bind(this, &TPipeLineDlg::CheckClick);
  for (ui::TRadioButton* radio : {pRadioButtonAmbNormal, pRadioButtonAmbAcid1, pRadioButtonAmbAcid2, pRadioButtonAmbWater})
    radio->OnClick = ui::Bind(this, &TPipeLineDlg::AmbientClick);
  pButtonHelp->OnClick = ui::Bind(this, &TPipeLineDlg::HelpClick);
  OnShow = ui::Bind(this, &TPipeLineDlg::FormShow);
}

TPipeLineDlg::~TPipeLineDlg() { dt::EnableTaskAccess(1); }

// Rebuilds a list from one table column. In kRunDock the table is not read at all: the list gets
// the current value as its single item, so there is nothing else to choose.
void TPipeLineDlg::FillList(ui::TComboBox& combo, int column, float current) {
  combo.Items().Clear();
  if (mode_ == kRunDock) {
    combo.Items().Add(DoubleToStr(current));
    return;
  }
  DistinctItems distinct(combo.Items());
  for (float v : TableColumn(column)) {
    // A zero bore is not offered as a size; the small threshold takes the place of an exact
    // comparison of floats.
    if (column == kColumnDy && std::fabs(v) <= 0.0001f) continue;
    const std::string text = DoubleToStr(v);
    distinct.Add(text);
  }
}

// Copies the record into the controls. The hold keeps the handlers from writing back a half-loaded
// form. The order matters: the bore is settled against its list before RenewDeltaSLimit, because
// the wall tolerance may reach half of it, and the radio buttons are set before UpdateSizeControls
// reads them.
void TPipeLineDlg::FormShow(ui::TObject*) {
  const auto quiet = updating.Hold();
  pEditName->SetText(ReadFixed(record_.name, sizeof record_.name));
  (record_.byOuter ? pRadioDn : pRadioDuct)->SetChecked(true);
  pCheckBoxAxis->SetChecked(record_.axis != 0);
  pCheckBoxAttr->SetChecked(record_.spc != 0);
  pCheckBoxDrawCut->SetChecked(record_.section != 0);
  // Values 1 and 3 have buttons of their own; any other value is shown as the normal medium, while
  // the record keeps its number.
  const std::uint32_t medium = record_.params.medium;
  (medium == 1 ? pRadioButtonAmbAcid1 : medium == 3 ? pRadioButtonAmbWater : pRadioButtonAmbNormal)->SetChecked(true);
  // In the dock and points modes the size, the pressure and the medium are fixed. The name, the
  // drawing flags and the wall tolerance stay open to editing.
  const bool editable = mode_ != kRunDock && mode_ != kRunPoints;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{pComboBoxDuct, pComboDn, pLabelPressure, pComboBoxPressure,
                                                              pRadioButtonAmbNormal, pRadioButtonAmbAcid1,
                                                              pRadioButtonAmbAcid2, pRadioButtonAmbWater})
    c->SetEnabled(editable);
  // Only the button of the other size kind is disabled, so the present kind stays readable but
  // cannot be switched. With byOuter set, this disables pRadioDuct.
  if (!editable) (record_.byOuter ? pRadioDuct : pRadioDn)->SetEnabled(false);
  FillList(*pComboBoxDuct, kColumnDy, record_.params.dy);
  record_.params.dy = SelectedFloat(*pComboBoxDuct, record_.params.dy);
  FillList(*pComboDn, kColumnOuter, record_.params.dn);
  record_.params.dn = SelectedFloat(*pComboDn, record_.params.dn);
  RenewDeltaSLimit();
  // The record is clamped together with the control, so a stored value outside the range does not
  // survive when the user leaves the field alone.
  record_.params.dnTolerance = static_cast<float>(
      std::clamp(double{record_.params.dnTolerance}, pEditDeltaDn->MinValue(), pEditDeltaDn->MaxValue()));
  pEditDeltaDn->SetValue(record_.params.dnTolerance);
  RefillPressure();
  UpdateSizeControls();
}

// Sets the wall tolerance range from 0 to half the bore and pulls the stored value into it. With
// dy 20 the limit is 10, so a tolerance of 12 becomes 10. It must run after each change of dy; the
// hold stops SetValue from coming back through DeltaSChange.
void TPipeLineDlg::RenewDeltaSLimit() {
  const auto quiet = updating.Hold();
  pEditDeltaS->SetMinValue(0);
  pEditDeltaS->SetMaxValue(record_.params.dy * 0.5);
  record_.params.sTolerance = static_cast<float>(
      std::clamp(double{record_.params.sTolerance}, pEditDeltaS->MinValue(), pEditDeltaS->MaxValue()));
  pEditDeltaS->SetValue(record_.params.sTolerance);
}

// The list always holds the whole pressure column, with no filter by diameter. Refilling clears
// the selection, so the record's pressure has to be selected again.
void TPipeLineDlg::RefillPressure() {
  const auto quiet = updating.Hold();
  FillList(*pComboBoxPressure, kColumnPressure, record_.params.p);
  record_.params.p = SelectedFloat(*pComboBoxPressure, record_.params.p);
}

// Leaves just one of the two size lists open, following the radio buttons. In the fixed modes this
// step is skipped, since it would reopen a list that FormShow had disabled.
void TPipeLineDlg::UpdateSizeControls() {
  const bool editable = mode_ != kRunDock && mode_ != kRunPoints;
  const bool byDy = pRadioDuct->Checked();
  if (editable) {
    pComboBoxDuct->SetEnabled(byDy);
    pComboDn->SetEnabled(!byDy);
  }
  // The diameter tolerance takes part only in the bore lookup by outer diameter, so it is open
  // only for that kind of size, in the fixed modes too.
  EnableControls(!byDy, pEditDeltaDn, pLabelDeltaDn);
}

void TPipeLineDlg::NameChange(ui::TObject*) {
  if (updating) return;
  // The edit's text is UTF-8 while the limit applies to its CP1251 form, so it is shortened by a
  // function that knows both before it goes into the fixed field.
  CopyFixed(record_.name, sizeof record_.name, platform::TruncateUtf8ForCp1251(pEditName->Text(), kNameLength));
}

// Takes the size from the list that has just become active. For the outer diameter the bore is
// looked up as well, because the wall tolerance limit is computed from dy in both cases; if the
// table has no match, the previous dy stands.
void TPipeLineDlg::SizeKindClick(ui::TObject*) {
  if (updating) return;
  record_.byOuter = pRadioDuct->Checked() ? 0 : 1;
  if (!record_.byOuter) {
    record_.params.dy = static_cast<float>(StrToDouble(pComboBoxDuct->Text()));
  } else {
    record_.params.dn = static_cast<float>(StrToDouble(pComboDn->Text()));
    TakeBoreOfOuter(record_.params);
  }
  RenewDeltaSLimit();
  UpdateSizeControls();
}

void TPipeLineDlg::DuctChange(ui::TObject*) {
  if (updating) return;
  record_.params.dy = static_cast<float>(StrToDouble(pComboBoxDuct->Text()));
  RenewDeltaSLimit();
  RefillPressure();
}

// The new diameter first has to yield its bore and only then the limit. If the lookup gives a bore
// of 50, the wall tolerance may reach 25.
void TPipeLineDlg::DnChange(ui::TObject*) {
  if (updating) return;
  record_.params.dn = static_cast<float>(StrToDouble(pComboDn->Text()));
  TakeBoreOfOuter(record_.params);
  RenewDeltaSLimit();
  RefillPressure();
}

void TPipeLineDlg::PressureChange(ui::TObject*) {
  if (updating) return;
  record_.params.p = static_cast<float>(StrToDouble(pComboBoxPressure->Text()));
}

// While the typed text is not valid the record keeps the last good value, so a half-typed number
// never reaches it.
void TPipeLineDlg::DeltaSChange(ui::TObject*) {
  if (updating || !pEditDeltaS->IsValid(false)) return;
  record_.params.sTolerance = static_cast<float>(pEditDeltaS->GetValue());
}

void TPipeLineDlg::DeltaDnChange(ui::TObject*) {
  if (updating || !pEditDeltaDn->IsValid(false)) return;
  record_.params.dnTolerance = static_cast<float>(pEditDeltaDn->GetValue());
}

// One handler serves the three boxes and rewrites all three flags, so it need not know which box
// was clicked.
void TPipeLineDlg::CheckClick(ui::TObject*) {
  if (updating) return;
  record_.axis = pCheckBoxAxis->Checked() ? 1 : 0;
  record_.spc = pCheckBoxAttr->Checked() ? 1 : 0;
  record_.section = pCheckBoxDrawCut->Checked() ? 1 : 0;
}

void TPipeLineDlg::AmbientClick(ui::TObject*) {
  if (updating) return;
  // The position in this array is the number stored as the medium: 0, 1, 2, 3. Reordering it would
  // change the meaning of saved records and break the tests for 1 and 3 in FormShow.
  const ui::TRadioButton* radios[] = {pRadioButtonAmbNormal, pRadioButtonAmbAcid1, pRadioButtonAmbAcid2,
                                      pRadioButtonAmbWater};
  for (std::uint32_t i = 0; i < 4; ++i) {
    if (radios[i]->Checked()) {
      record_.params.medium = i;
      return;
    }
  }
}

void TPipeLineDlg::HelpClick(ui::TObject*) { ui::Application().HelpContext(help::kPipeLineDlg); }

// The result only tells how the window was closed; edits are already in the record by then, also
// after Cancel.
bool RunPipeLineDialog(int mode, PipeLineRecord& record) {
  TPipeLineDlg dialog(&ui::Application(), mode, record);
  return dialog.ShowModal() == ui::mrOk;
}

// --- the pipelines of the document

TRePipeLineDlg::TRePipeLineDlg(ui::TComponent* owner, dt::reference& result) : TDlg(owner), result_(result) {
  SetName("TRePipeLineDlg");
  SetCaption("Продолжение построения трубопровода");
  SetBorderStyle(ui::bsDialog);
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(520);
  SetClientHeight(240);
  pListView = ui::NewControl<ui::TStringGrid>(this, this, "pListView", {8, 8, 504, 190});
  pListView->SetColCount(10);
  pListView->SetFixedRows(1);
  pListView->SetFixedCols(0);
  pListView->SetDefaultRowHeight(16);
  pListView->SetColSizing(true);
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "ОК", {276, 208, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {356, 208, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {436, 208, 75, 25});
  TranslateControls(this);
  dt::EnableTaskAccess(0);
  pListView->OnSelectCell = ui::Bind(this, &TRePipeLineDlg::SelectCell);
  pButtonOk->OnClick = ui::Bind(this, &TRePipeLineDlg::OkClick);
  pButtonHelp->OnClick = ui::Bind(this, &TRePipeLineDlg::HelpClick);
  OnKeyPress = ui::Bind(this, &TRePipeLineDlg::FormKeyPress);
  OnHide = ui::Bind(this, &TRePipeLineDlg::FormHide);
  // The caller's reference stays 0 until OkClick copies the selection into it.
  result_ = 0;
  // Filling happens here and not on show, so that RunRePipeLineDialog can ask Listed() before
  // deciding whether to open the window.
  Fill();
}

TRePipeLineDlg::~TRePipeLineDlg() { dt::EnableTaskAccess(1); }

// Walks the document's attributes of the pipeline type and gives each usable owner group a row.
// Row 0 holds the headings, so row n belongs to groups_[n - 1]; Select relies on this. Groups
// found empty are deleted from the document on the way.
void TRePipeLineDlg::Fill() {
  // The ten headings are consecutive string resources, in the order of the columns filled below.
  for (int c = 0; c < 10; ++c) pListView->SetCell(c, 0, LoadLibStr(ids::kPipeLineColumnFirst + c));
  const dt::reference iterator = dt::CreateDocAttrIterator(static_cast<dt::attr_key>(kPipeLineAttrType));
  for (dt::reference attr = dt::MoveAttrIterator(iterator, dt::kFirstObject); attr;
       attr = dt::MoveAttrIterator(iterator, dt::kNextObject)) {
    // An attribute is passed over when its owner is missing, is not a group or is not a stored
    // one, or when the record cannot be read from it.
    const dt::reference group = dt::AttrOwner(attr);
    PipeLineRecord r{};
    if (!group || !dt::ExistObj(group) || dt::ObjectType(group) != dt::GROUP_OBJ || !dt::GroupStored(group) ||
        !dt::ReadRecordAttr(attr, &r, sizeof r))
      continue;
    const int objects = CountObjects(0, group);
    // A group that holds nothing but its seed is an empty pipeline: it goes. One whose seed the user
    // erased still holds an element and stays listed.
    if (objects < 2) {
      const std::vector<dt::reference> members = dt::GroupObjects(group);
      // The type check matters for a single object: a lone line segment is the seed and the group
      // goes, while a lone object of another type keeps it.
      const bool onlySeed = members.empty() || (members.size() == 1 && dt::ObjectType(members[0]) == dt::LINESEG_OBJ);
      if (onlySeed) {
        dt::DeleteGroup(group);
        continue;
      }
    }
    // Pushed before the row is computed, so the new size is the row number: the first group lands
    // in row 1, under the headings.
    groups_.push_back(group);
    const int row = static_cast<int>(groups_.size());
    if (pListView->RowCount() <= row) pListView->SetRowCount(row + 1);
    const std::string name = ReadFixed(r.name, sizeof r.name);
    const bool byOuter = r.byOuter != 0;
    const std::string no = LoadLibStr(ids::kNo);
    pListView->SetCell(0, row, name.empty() ? LoadLibStr(ids::kNoName) : name);
    // Columns of the size kind not in use show the word for "no". A pipeline sized by dy 50 shows
    // 50 here and "no" for the diameter and its tolerance.
    pListView->SetCell(1, row, byOuter ? no : DoubleToStr(r.params.dy));
    pListView->SetCell(2, row, byOuter ? DoubleToStr(r.params.dnTolerance) : no);
    pListView->SetCell(3, row, DoubleToStr(r.params.p));
    pListView->SetCell(4, row, DoubleToStr(r.params.sTolerance));
    pListView->SetCell(5, row, byOuter ? DoubleToStr(r.params.dn) : no);
    pListView->SetCell(6, row, YesNo(r.section != 0));
    pListView->SetCell(7, row, YesNo(r.axis != 0));
    pListView->SetCell(8, row, YesNo(r.spc != 0));
    // One object is left out of the count for the seed: a group of 5 shows 4.
    pListView->SetCell(9, row, std::to_string(objects - 1));
  }
  dt::DeleteAttrIterator(iterator);
  // Keeps one body row under the headings even when nothing is listed; three pipelines give 4
  // rows.
  pListView->SetRowCount(std::max(2, Listed() + 1));
  // The first pipeline is selected and lit at once. With an empty list the range check in Select
  // fails and OK is disabled.
  Select(1);
}

void TRePipeLineDlg::Unlight() {
  for (dt::reference g : groups_) {
    if (dt::ExistObj(g)) dt::LightObj(g, 0);
  }
}

// Clears all highlights before setting one, so at most one listed group is lit. A row outside the
// list or a group that no longer exists leaves no selection, and OK is disabled with it. Row 2
// selects groups_[1].
void TRePipeLineDlg::Select(int row) {
  Unlight();
  selected_ = 0;
  if (row >= 1 && row <= Listed() && dt::ExistObj(groups_[static_cast<std::size_t>(row - 1)])) {
    selected_ = groups_[static_cast<std::size_t>(row - 1)];
    dt::LightObj(selected_, 1);
  }
  pButtonOk->SetEnabled(selected_ != 0);
}

// The flag argument is left untouched, so a move to another cell is never refused here.
void TRePipeLineDlg::SelectCell(ui::TObject*, int, int row, bool&) { Select(row); }

void TRePipeLineDlg::OkClick(ui::TObject*) { result_ = selected_; }

// Enter (13) and Space (32) act as OK, but only with a pipeline selected; going through Click runs
// the button's own handler, which stores the result.
void TRePipeLineDlg::FormKeyPress(ui::TObject*, ui::TChar& key) {
  if ((key == 13 || key == 32) && selected_ != 0) pButtonOk->Click();
}

// Runs however the window is closed, so the highlight does not remain in the drawing after OK or
// Cancel.
void TRePipeLineDlg::FormHide(ui::TObject*) { Unlight(); }

void TRePipeLineDlg::HelpClick(ui::TObject*) { ui::Application().HelpContext(help::kRePipeLineDlg); }

// The constructor has already built the list, so an empty one returns 0 without showing a window.
// After Cancel the return value is still the number listed; only `group` tells whether a choice
// was made.
int RunRePipeLineDialog(dt::reference& group) {
  group = 0;
  TRePipeLineDlg dialog(&ui::Application(), group);
  if (dialog.Listed() == 0) return 0;
  if (dialog.ShowModal() != ui::mrOk) group = 0;
  return dialog.Listed();
}

}  // namespace valvia

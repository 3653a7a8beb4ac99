/*
 * Runs the modal form for a main pipe with a branch let into it, editing a CPipeIncut in place.
 * The record fills the controls first, and the handlers are bound only afterwards. The main pipe's
 * sizes are settled before the branch's, because its outer diameter caps what the branch lists
 * offer; FromMainOn repeats this chain from the step that changed. The section view opens the
 * choice of joint and the hatch settings. The form owns one preview group, which is replaced on
 * repainting and deleted with the form.
 */
#include "valvia/forms/pipe_incut_dlg.h"

#include <cmath>
#include <cstring>

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "libkit/dialogs/dialog_keys.h"
#include "valvia/pipe/pipe.h"
#include "valvia/pipe/pipe_incut.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Positions of the sizes in the row of four floats that FillSizes reads. The D column also serves
// the diameter cap, whichever column is being listed.
constexpr int kIncutColumnDy = 0, kIncutColumnD = 1, kIncutColumnS = 2;
// Passed as the diameter cap where none is wanted; it lies far above any pipe size.
constexpr double kNoLimit = 1e30;

// For labels the form never touches again, so the pointer is dropped. Labels that are enabled or
// disabled together with their control, such as DyLabel, are created directly and kept as members.
void IncutLabel(ui::TComponent* owner, ui::TWinControl* parent, const char* name, const char* caption, ui::TPlace place) {
  ui::NewControl<ui::TLabel>(owner, parent, name, caption, place);
}

// Works on its own copy of value, so any change made by SelectComboFloat comes back only through
// the result. Callers must store that result to keep the record in step with the list.
float Selected(ui::TComboBox& combo, float value) {
  SelectComboFloat(combo, value);
  return value;
}

}  // namespace

// Builds the controls, fills them from the record and binds the handlers last, so the first fill
// cannot run a handler of this form.
TPipeIncutDlg::TPipeIncutDlg(ui::TComponent* owner, CPipeIncut* element) : TDlg(owner), element_(element) {
  SetName("TPipeIncutDlg");
  SetCaption("Труба с врезкой");
  SetBorderStyle(ui::bsDialog);
  // Lets the form receive keys before the focused control does, so FormKeyDown also works from
  // inside an edit or a list.
  SetKeyPreview(true);
  SetPosition(ui::poScreenCenter);
  SetClientWidth(560);
  SetClientHeight(420);
  pipePage = ui::NewControl<ui::TPageControl>(this, this, "pipePage", {8, 8, 300, 190});
  pipeTabSheet = ui::NewTabSheet(this, pipePage, "pipeTabSheet", "Труба");
  incutTabSheet = ui::NewTabSheet(this, pipePage, "incutTabSheet", "Патрубок");
  IncutLabel(this, pipeTabSheet, "gostLabel", "Труба  по ГОСТ", {8, 12, 150, 13});
  gostCombo = ui::NewControl<ui::TComboBox>(this, pipeTabSheet, "gostCombo", {170, 8, 110, 21});
  DyLabel = ui::NewControl<ui::TLabel>(this, pipeTabSheet, "DyLabel", "Проход условный Dу, мм", {8, 38, 150, 13});
  DyCombo = ui::NewControl<ui::TComboBox>(this, pipeTabSheet, "DyCombo", {170, 34, 110, 21});
  IncutLabel(this, pipeTabSheet, "DnLabel", "Наружный диаметр D, мм", {8, 64, 150, 13});
  DnCombo = ui::NewControl<ui::TComboBox>(this, pipeTabSheet, "DnCombo", {170, 60, 110, 21});
  IncutLabel(this, pipeTabSheet, "thickLabel", "Толщина стенки S, мм", {8, 90, 150, 13});
  thickCombo = ui::NewControl<ui::TComboBox>(this, pipeTabSheet, "thickCombo", {170, 86, 110, 21});
  IncutLabel(this, pipeTabSheet, "linLabel", "Длина трубы Lт, мм", {8, 116, 150, 13});
  linEdit = NewNumberEdit(this, pipeTabSheet, "linEdit", {170, 112, 110, 21}, 0.01, 100000);
  IncutLabel(this, incutTabSheet, "gostIncutLabel", "Труба  по ГОСТ", {8, 12, 150, 13});
  gostIncutCombo = ui::NewControl<ui::TComboBox>(this, incutTabSheet, "gostIncutCombo", {170, 8, 110, 21});
  DyIncutLabel =
      ui::NewControl<ui::TLabel>(this, incutTabSheet, "DyIncutLabel", "Проход условный Dу, мм", {8, 38, 150, 13});
  DyIncutCombo = ui::NewControl<ui::TComboBox>(this, incutTabSheet, "DyIncutCombo", {170, 34, 110, 21});
  IncutLabel(this, incutTabSheet, "DnIncutLabel", "Наружный диаметр D, мм", {8, 64, 150, 13});
  DnIncutCombo = ui::NewControl<ui::TComboBox>(this, incutTabSheet, "DnIncutCombo", {170, 60, 110, 21});
  IncutLabel(this, incutTabSheet, "thickIncutLabel", "Толщина стенки S, мм", {8, 90, 150, 13});
  thickIncutCombo = ui::NewControl<ui::TComboBox>(this, incutTabSheet, "thickIncutCombo", {170, 86, 110, 21});
  IncutLabel(this, incutTabSheet, "linIncutLabel", "Длина патрубка Lп, мм", {8, 116, 150, 13});
  linIncutEdit = NewNumberEdit(this, incutTabSheet, "linIncutEdit", {170, 112, 110, 21}, 0.01, 100000);
  for (ui::TComboBox* c : {DyCombo, thickCombo, DyIncutCombo, thickIncutCombo}) c->SetStyle(ui::csDropDownList);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", {316, 8, 236, 190});
  pPaintBoxPreview = ui::NewControl<ui::TPaintBox>(this, pPanelPreview, "pPaintBoxPreview", {1, 1, 234, 188});
  auto* params = ui::NewControl<ui::TGroupBox>(this, this, "GroupBox1", "Параметры врезки", {8, 204, 300, 70});
  IncutLabel(this, params, "incutLabel", "Расстояние до врезки L, мм", {8, 20, 170, 13});
  incutEdit = NewNumberEdit(this, params, "incutEdit", {180, 16, 110, 21}, 0.01, 100000);
  IncutLabel(this, params, "angleIncutLabel", "Угол врезки a, гр", {8, 44, 170, 13});
  angleIncutEdit = NewNumberEdit(this, params, "angleIncutEdit", {180, 40, 110, 21}, 1, 179.9);
  IncutGroup = ui::NewControl<ui::TGroupBox>(this, this, "IncutGroup", "Тип врезки", {8, 280, 150, 90});
  outsideRadio = ui::NewControl<ui::TRadioButton>(this, IncutGroup, "outsideRadio", "Патрубок снаружи", {8, 18, 130, 17});
  insideRadio = ui::NewControl<ui::TRadioButton>(this, IncutGroup, "insideRadio", "Патрубок внутрь", {8, 40, 130, 17});
  anglIncutRadio = ui::NewControl<ui::TRadioButton>(this, IncutGroup, "anglIncutRadio", "Вырез углом", {8, 62, 130, 17});
  baseGroup = ui::NewControl<ui::TRadioGroup>(this, this, "baseGroup", "Привязка", {164, 280, 144, 90});
  for (const char* item : {"Точка 1", "Точка 2", "Точка 3"}) baseGroup->Items().Add(item);
  hatchGroup = ui::NewControl<ui::TGroupBox>(this, this, "hatchGroup", "Параметры штриховки", {316, 204, 236, 70});
  angle_H_Label = ui::NewControl<ui::TLabel>(this, hatchGroup, "angle_H_Label", "Угол, гр", {8, 20, 80, 13});
  hatchAngleEdit = NewNumberEdit(this, hatchGroup, "hatchAngleEdit", {100, 16, 100, 21}, 0, 360);
  step_H_Label = ui::NewControl<ui::TLabel>(this, hatchGroup, "step_H_Label", "Шаг, мм", {8, 44, 80, 13});
  hatchStepEdit = NewNumberEdit(this, hatchGroup, "hatchStepEdit", {100, 40, 100, 21}, 0.1, 100);
  cutCheck = ui::NewControl<ui::TCheckBox>(this, this, "cutCheck", "Разрез", {316, 282, 200, 17});
  pCheckBoxAxis = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Ось рисовать", {316, 302, 200, 17});
  pCheckBoxTrend = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxTrend", "Изменить направление", {316, 322, 200, 17});
  pCheckBoxAttr =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAttr", "Создать объект спецификации", {316, 342, 230, 17});
  pButtonOk = ui::NewButton(this, this, "pButtonOk", "OK", {316, 388, 75, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, this, "pButtonCancel", "Отмена", {396, 388, 75, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, this, "pButtonHelp", "Справка", {476, 388, 75, 25});
  TranslateControls(this);
  // Paired with the call with 1 in the destructor, so the setting lasts as long as the form
  // object, not just while it is shown.
  dt::EnableTaskAccess(0);

  {
    const auto quiet = updating.Hold();
    CPipeIncut& e = *element_;
    FillStandards(*gostCombo, true);
    FillMainDy();
    FillMainDn();
    FillMainThickness();
    FillStandards(*gostIncutCombo, false);
    // The branch's Dy list needs the main diameter that the steps above have settled.
    // SyncBranchWithMain then looks at the selection in that list, and only after it are the
    // branch's D and S worth listing.
    FillBranchDy();
    SyncBranchWithMain();
    FillBranchDn();
    FillBranchThickness();
    cutCheck->SetChecked(e.GetView() == 1);
    pCheckBoxAxis->SetChecked(e.GetAxis());
    pCheckBoxTrend->SetChecked(e.GetTrend());
    pCheckBoxAttr->SetChecked(e.GetSpc());
    (e.Rec().joint == kJointInside ? insideRadio : e.Rec().joint == kJointAngleCut ? anglIncutRadio : outsideRadio)
        ->SetChecked(true);
    // Has to follow the setting of the radios, because it reads whether the angle cut is checked
    // and may move the choice to the outside joint.
    UpdateIncutTypes();
    UpdateHatchControls();
    baseGroup->SetItemIndex(e.GetBasePoint());
    angleIncutEdit->SetValue(e.Rec().a);
    incutEdit->SetValue(e.Rec().l);
    linIncutEdit->SetValue(e.Rec().lp);
    linEdit->SetValue(e.Rec().lt);
    hatchAngleEdit->SetValue(e.Rec().hatchAngle);
    hatchStepEdit->SetValue(e.Rec().hatchStep);
    // A docked element takes one Dy from what it is attached to. Base point 2, the third item of
    // the group, lies on the branch, so the branch's Dy is locked there; for points 0 and 1 it is
    // the main pipe's.
    if (e.GetMode() == kModePipeDock) {
      const bool branch = e.GetBasePoint() == 2;
      EnableControls(false, branch ? DyIncutCombo : DyCombo, branch ? DyIncutLabel : DyLabel);
    }
  }
  gostCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::gostComboChange);
  DyCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::DyComboChange);
  DnCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::DnComboChange);
  thickCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::thickComboChange);
  gostIncutCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::gostIncutComboChange);
  DyIncutCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::DyIncutComboChange);
  DnIncutCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::DnIncutComboChange);
  thickIncutCombo->OnChange = ui::Bind(this, &TPipeIncutDlg::thickIncutComboChange);
  for (TValidEdit* edit : {incutEdit, linEdit, linIncutEdit, angleIncutEdit})
    edit->OnChange = ui::Bind(this, &TPipeIncutDlg::EditChange);
  hatchAngleEdit->OnChange = ui::Bind(this, &TPipeIncutDlg::hatchAngleEditChange);
  hatchStepEdit->OnChange = ui::Bind(this, &TPipeIncutDlg::hatchAngleEditChange);
  for (ui::TRadioButton* radio : {outsideRadio, insideRadio, anglIncutRadio})
    radio->OnClick = ui::Bind(this, &TPipeIncutDlg::outsideRadioClick);
  baseGroup->OnClick = ui::Bind(this, &TPipeIncutDlg::baseGroupClick);
  cutCheck->OnClick = ui::Bind(this, &TPipeIncutDlg::cutCheckClick);
  pCheckBoxAxis->OnClick = ui::Bind(this, &TPipeIncutDlg::pCheckBoxAxisClick);
  pCheckBoxTrend->OnClick = ui::Bind(this, &TPipeIncutDlg::pCheckBoxTrendClick);
  pCheckBoxAttr->OnClick = ui::Bind(this, &TPipeIncutDlg::pCheckBoxAttrClick);
  pPaintBoxPreview->OnPaint = ui::Bind(this, &TPipeIncutDlg::pPaintBoxPreviewPaint);
  pButtonHelp->OnClick = ui::Bind(this, &TPipeIncutDlg::pButtonHelpClick);
  OnKeyDown = ui::Bind(this, &TPipeIncutDlg::FormKeyDown);
}

// The group is deleted only if it still exists in the host, since the stored reference alone does
// not show that.
TPipeIncutDlg::~TPipeIncutDlg() {
  if (previewGroup_ && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
  dt::EnableTaskAccess(1);
}

// A designation that is not among the three selects the first item. Only the list is set here; the
// record is not written.
void TPipeIncutDlg::FillStandards(ui::TComboBox& combo, bool main) {
  combo.Items().Clear();
  for (const char* d : {kDesignation3262, kDesignation8732, kDesignation10704}) combo.Items().Add(d);
  const int index = combo.Items().IndexOf(main ? element_->Designation() : element_->BranchDesignation());
  combo.SetItemIndex(index >= 0 ? index : 0);
}

// Lists one column of the table that belongs to the main pipe's or the branch's standard. Rows
// wider than maxD are passed over, and reading ends at the first call that does not return a full
// row. The designation must already be in the record, because the table is found through it.
void TPipeIncutDlg::FillSizes(ui::TComboBox& combo, bool main, int column, const std::string& condition,
                              bool distinct, double maxD) {
  combo.Items().Clear();
  const int t = CPipeIncut::TableOf(main ? element_->Designation() : element_->BranchDesignation());
  const dt::reference db = element_->TableDb(t), rel = element_->TableRelation(t);
  // The list has been cleared by now, so a missing table or a failed query leaves it empty.
  if (!db || !dt::DoStatement(db, rel, "") || !dt::Condition(db, rel, condition)) return;
  float row[4] = {};
  float previous = -1;
  while (dt::ReadRecord(db, rel, row, sizeof row) == static_cast<int>(sizeof row)) {
    const float value = row[column];
    // The 0.01 absorbs rounding, so a branch as wide as the main pipe is still offered. With a cap
    // of 57 a row of 57 passes and one of 57.02 does not.
    if (row[kIncutColumnD] > maxD + 0.01) continue;
    // Compares with the last listed value only, so it relies on equal values standing next to each
    // other. Rows 15, 15, 20 give 15 and 20, but 15, 20, 15 would list 15 twice. The start value
    // of -1 matches no real size, so the first row is kept.
    if (distinct && value == previous) continue;
    previous = value;
    combo.Items().Add(DoubleToStr(value));
  }
}

// The selected Dy goes back into the record, where FillMainDn reads it for its condition;
// FillMainDn does the same for the thicknesses.
void TPipeIncutDlg::FillMainDy() {
  IncutRecord& r = element_->Rec();
  FillSizes(*DyCombo, true, kIncutColumnDy, "Dy > 0", true, kNoLimit);
  r.dy = Selected(*DyCombo, r.dy);
}

void TPipeIncutDlg::FillMainDn() {
  IncutRecord& r = element_->Rec();
  FillSizes(*DnCombo, true, kIncutColumnD, platform::Sprintf("Dy = %g", double{r.dy}), true, kNoLimit);
  r.d = Selected(*DnCombo, r.d);
}

// Dy and D together already narrow the rows to the thicknesses of one pipe, so neither the filter
// for repeats nor a cap is used.
void TPipeIncutDlg::FillMainThickness() {
  IncutRecord& r = element_->Rec();
  FillSizes(*thickCombo, true, kIncutColumnS, platform::Sprintf("Dy = %g & Dn = %g", double{r.dy}, double{r.d}), false,
            kNoLimit);
  r.s = Selected(*thickCombo, r.s);
}

// The main pipe's diameter is the cap: a Dy is listed only if at least one of its rows has a D
// that fits.
void TPipeIncutDlg::FillBranchDy() {
  IncutRecord& r = element_->Rec();
  FillSizes(*DyIncutCombo, false, kIncutColumnDy, "Dy > 0", true, r.d);
  r.dyb = Selected(*DyIncutCombo, r.dyb);
}

// The cap is needed again here, because one Dy can come with several diameters and some of them
// may be wider than the main pipe.
void TPipeIncutDlg::FillBranchDn() {
  IncutRecord& r = element_->Rec();
  FillSizes(*DnIncutCombo, false, kIncutColumnD, platform::Sprintf("Dy = %g", double{r.dyb}), true, r.d);
  r.db = Selected(*DnIncutCombo, r.db);
}

// No cap is passed, as the diameter in the condition was already chosen from a capped list.
void TPipeIncutDlg::FillBranchThickness() {
  IncutRecord& r = element_->Rec();
  FillSizes(*thickIncutCombo, false, kIncutColumnS, platform::Sprintf("Dy = %g & Dn = %g", double{r.dyb}, double{r.db}),
            false, kNoLimit);
  r.sb = Selected(*thickIncutCombo, r.sb);
}

// Steps in when the branch's Dy list has no selection, for instance because no size of its
// standard fits the main pipe. The branch then takes the main pipe's standard, sizes and mass, and
// its lists are read again from the new table. The main pipe's own diameter passes the cap. Call
// it straight after FillBranchDy, whose selection it tests.
void TPipeIncutDlg::SyncBranchWithMain() {
  if (DyIncutCombo->ItemIndex() >= 0) return;
  IncutRecord& r = element_->Rec();
  // Copies as many bytes as the branch's field holds, so the main pipe's field must not be the
  // smaller of the two.
  std::memcpy(r.designationB, r.designation, sizeof r.designationB);
  r.dyb = r.dy, r.db = r.d, r.sb = r.s, r.mb = r.m;
  FillStandards(*gostIncutCombo, false);
  FillBranchDy();
}

void TPipeIncutDlg::UpdateHatchControls() {
  const bool section = element_->GetView() == 1;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, hatchAngleEdit, hatchStepEdit, angle_H_Label,
                                                              step_H_Label})
    c->SetEnabled(section);
}

// The joint can be chosen only in the section view; in the other view the radios are locked and
// the stored joint stays as it is. In the section the angle cut also needs equal outer diameters.
// Run this after any change of the view or of either diameter.
void TPipeIncutDlg::UpdateIncutTypes() {
  const bool section = element_->GetView() == 1;
  for (ui::TRadioButton* radio : {outsideRadio, insideRadio, anglIncutRadio}) radio->SetEnabled(section);
  if (!section) return;
  IncutRecord& r = element_->Rec();
  // The diameters are floats, so they count as equal within 0.001: 57 and 57 allow the angle cut,
  // 57 and 45 do not.
  const bool equal = std::fabs(r.d - r.db) < 0.001;
  // The radio is moved under a hold, which keeps its click handler quiet, so the joint has to be
  // written to the record by hand.
  if (!equal && anglIncutRadio->Checked()) {
    const auto quiet = updating.Hold();
    outsideRadio->SetChecked(true);
    r.joint = kJointOutside;
  }
  anglIncutRadio->SetEnabled(equal);
}

// The old group goes before its reference is overwritten, otherwise it would be left behind in the
// host. The new one is drawn only if it was really made, scaled by the size of the panel whose
// window it is drawn in.
void TPipeIncutDlg::RepaintPreview() {
  if (previewGroup_ && dt::ExistObj(previewGroup_)) dt::DeleteGroup(previewGroup_);
  previewGroup_ = element_->MakePreviewGroup();
  if (previewGroup_ && dt::ExistObj(previewGroup_))
    dt::DrawGroupInWindow(previewGroup_, pPanelPreview->Handle(), pPanelPreview->Width(), pPanelPreview->Height());
}

// Step names the first main list to refill: 0 starts at Dy, 1 at D, 2 refills just the
// thicknesses. The branch is always redone, since a new main diameter moves its cap, and the joint
// types follow because they compare the two diameters. The hold covers the whole chain, so changes
// to the lists do not start it again.
void TPipeIncutDlg::FromMainOn(int step) {
  const ui::TWaitCursor wait;
  const auto quiet = updating.Hold();
  if (step <= 0) FillMainDy();
  if (step <= 1) FillMainDn();
  if (step <= 2) FillMainThickness();
  FillBranchDy();
  SyncBranchWithMain();
  FillBranchDn();
  FillBranchThickness();
  UpdateIncutTypes();
}

void TPipeIncutDlg::gostComboChange(ui::TObject*) {
  if (updating) return;
  // The designation has to be stored first: FillSizes finds the table through it, and FromMainOn
  // would otherwise read the old standard's sizes.
  if (gostCombo->Text() != element_->Designation())
    CopyFixed(element_->Rec().designation, sizeof element_->Rec().designation, gostCombo->Text());
  FromMainOn(0);
}

// Starts at step 1, as the Dy list does not depend on the chosen Dy.
void TPipeIncutDlg::DyComboChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().dy = static_cast<float>(StrToDouble(DyCombo->Text()));
  FromMainOn(1);
}

void TPipeIncutDlg::DnComboChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().d = static_cast<float>(StrToDouble(DnCombo->Text()));
  FromMainOn(2);
}

// No list depends on the thickness, and the branch is capped by diameter alone, so storing the
// value is enough.
void TPipeIncutDlg::thickComboChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().s = static_cast<float>(StrToDouble(thickCombo->Text()));
}

// Repeats only the branch half of the chain. If the new standard leaves the Dy list without a
// selection, SyncBranchWithMain puts the main pipe's standard back into this list.
void TPipeIncutDlg::gostIncutComboChange(ui::TObject*) {
  if (updating) return;
  const ui::TWaitCursor wait;
  const auto quiet = updating.Hold();
  if (gostIncutCombo->Text() != element_->BranchDesignation())
    CopyFixed(element_->Rec().designationB, sizeof element_->Rec().designationB, gostIncutCombo->Text());
  FillBranchDy();
  SyncBranchWithMain();
  FillBranchDn();
  FillBranchThickness();
  UpdateIncutTypes();
}

// The Dy was picked from the capped list, so no syncing with the main pipe is needed. A new branch
// diameter can allow or rule out the angle cut, hence the last step.
void TPipeIncutDlg::DyIncutComboChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  element_->Rec().dyb = static_cast<float>(StrToDouble(DyIncutCombo->Text()));
  FillBranchDn();
  FillBranchThickness();
  UpdateIncutTypes();
}

void TPipeIncutDlg::DnIncutComboChange(ui::TObject*) {
  if (updating) return;
  const auto quiet = updating.Hold();
  element_->Rec().db = static_cast<float>(StrToDouble(DnIncutCombo->Text()));
  FillBranchThickness();
  UpdateIncutTypes();
}

void TPipeIncutDlg::thickIncutComboChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().sb = static_cast<float>(StrToDouble(thickIncutCombo->Text()));
}

// Shared by four edits and told apart by the sender's address. The cast holds only for TValidEdit
// senders, so do not bind it to another kind of control; a new edit also needs its own line here.
void TPipeIncutDlg::EditChange(ui::TObject* sender) {
  if (updating) return;
  auto* edit = static_cast<TValidEdit*>(sender);
  const float value = static_cast<float>(edit->GetValue());
  IncutRecord& r = element_->Rec();
  if (edit == incutEdit) r.l = value;
  if (edit == linEdit) r.lt = value;
  if (edit == linIncutEdit) r.lp = value;
  if (edit == angleIncutEdit) r.a = value;
}

void TPipeIncutDlg::hatchAngleEditChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().hatchAngle = static_cast<float>(hatchAngleEdit->GetValue());
  element_->Rec().hatchStep = static_cast<float>(hatchStepEdit->GetValue());
}

// The outside joint is the remaining case when neither of the other two radios is checked.
void TPipeIncutDlg::outsideRadioClick(ui::TObject*) {
  if (updating) return;
  element_->Rec().joint = insideRadio->Checked() ? kJointInside : anglIncutRadio->Checked() ? kJointAngleCut : kJointOutside;
}

// The item index is the base point itself, 0 to 2, so the order of the items must not change.
void TPipeIncutDlg::baseGroupClick(ui::TObject*) {
  if (updating) return;
  element_->SetBasePoint(baseGroup->ItemIndex());
}

// The view is set first because both update calls and the preview read it from the element.
void TPipeIncutDlg::cutCheckClick(ui::TObject*) {
  if (updating) return;
  element_->SetView(cutCheck->Checked() ? 1 : 0);
  UpdateIncutTypes();
  UpdateHatchControls();
  RepaintPreview();
}

void TPipeIncutDlg::pCheckBoxAxisClick(ui::TObject*) {
  if (updating) return;
  element_->SetAxis(pCheckBoxAxis->Checked());
  RepaintPreview();
}

void TPipeIncutDlg::pCheckBoxTrendClick(ui::TObject*) {
  if (updating) return;
  element_->SetTrend(pCheckBoxTrend->Checked());
}

void TPipeIncutDlg::pCheckBoxAttrClick(ui::TObject*) {
  if (updating) return;
  element_->SetSpc(pCheckBoxAttr->Checked());
}

// Each paint builds the group anew from the element, so it shows the record as it stands at that
// moment.
void TPipeIncutDlg::pPaintBoxPreviewPaint(ui::TObject*) { RepaintPreview(); }

void TPipeIncutDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kPipeIncut); }

void TPipeIncutDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  libkit::DialogKeyDown(key, pButtonOk, pButtonCancel, pButtonHelp);
}

// Edits reach copy as they are made, so after a false result the caller should not take copy as
// unchanged.
bool RunPipeIncutDialog(CPipeIncut& copy) {
  TPipeIncutDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia

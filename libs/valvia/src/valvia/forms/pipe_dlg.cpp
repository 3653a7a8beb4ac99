/*
 * Runs the modal parameter forms for the pipe with one optional bend and for the S-bent pipe, both
 * editing a CPipe in place. Filling carries the pipe's record into the controls under a hold of
 * updating; afterwards the handlers write the changed control back to the record and refresh what
 * depends on it. The sizes form a chain of Dy, D, S and mass, so a change refills only what lies
 * below it. The view number decides which section and hatch controls are usable. TPipe_SDlg builds
 * on the plain form, moves and renames its controls and takes over the length and part handlers.
 */
#include "valvia/forms/pipe_dlg.h"

#include "valvia/base/lib_strings.h"
#include "valvia/base/number_text.h"
#include "valvia/base/resource_ids.h"
#include "valvia/forms/combo_helpers.h"
#include "hostapi/tables.h"
#include "valvia/pipe/pipe.h"
#include "platform/numtext.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Upper limit of the length edits on both forms. The captions give lengths in mm, so 100000 stands
// for 100 m.
constexpr double kMaxLength = 100000;

// In both modes Fill locks the Dy list and the base point radios. Only kModePipePoints goes
// further and locks the lengths, angle, view, direction and parts as well.
bool IsPipelineMode(int mode) { return mode == kModePipeDock || mode == kModePipePoints; }

}  // namespace

// The hold lasts to the end of the constructor, so handlers that test updating do nothing while
// controls are set up. A virtual call made from here reaches TPipeDlg's own version, never an
// override; that is a second reason why the S-bent pipe must be filled from the derived
// constructor, where its UpdateViewControls and UpdatePartControls are already in force.
TPipeDlg::TPipeDlg(ui::TComponent* owner, CPipe* pipe) : TBaseDlg(owner, pipe), pipe_(pipe) {
  const auto quiet = updating.Hold();
  SetName("TPipeDlg");
  Bevel1 = ui::NewControl<ui::TBevel>(this, this, "Bevel1", {8, 8, 296, 84});
  pLabelDuct = ui::NewControl<ui::TLabel>(this, this, "pLabelDuct", "Проход условный Dу, мм", {16, 16, 170, 13});
  pLabelDn = ui::NewControl<ui::TLabel>(this, this, "pLabelDn", "Наружный диаметр D, мм", {16, 42, 170, 13});
  pLabel_S = ui::NewControl<ui::TLabel>(this, this, "pLabel_S", "Толщина стенки S, мм", {16, 68, 170, 13});
  pComboBoxDuct = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxDuct", {200, 12, 96, 21});
  pComboBoxDuct->SetStyle(ui::csDropDownList);
  pComboBoxDn = ui::NewControl<ui::TComboBox>(this, this, "pComboBoxDn", {200, 38, 96, 21});
  pComboBox_S = ui::NewControl<ui::TComboBox>(this, this, "pComboBox_S", {200, 64, 96, 21});
  pComboBox_S->SetStyle(ui::csDropDownList);
  pGroupBoxHatch = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxHatch", "Параметры штриховки ", {8, 176, 148, 60});
  pLabelHatchAngle =
      ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchAngle", "Угол, град.", {8, 18, 70, 13});
  pEditHatchAngle = NewNumberEdit(this, pGroupBoxHatch, "pEditHatchAngle", {84, 14, 56, 21}, -360, 360);
  pLabelHatchStep = ui::NewControl<ui::TLabel>(this, pGroupBoxHatch, "pLabelHatchStep", "Шаг, мм", {8, 40, 70, 13});
  pEditHatchStep = NewNumberEdit(this, pGroupBoxHatch, "pEditHatchStep", {84, 36, 56, 21}, 0.01, 100);
  pCheckBoxAxis = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Ось рисовать", {164, 176, 140, 17});
  pCheckBoxAttr =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAttr", "Создать объект спецификации", {164, 196, 140, 17});
  pCheckBoxTrend =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxTrend", "Изменить направление", {164, 216, 140, 17});
  pGroupBoxBases = ui::NewControl<ui::TGroupBox>(this, this, "pGroupBoxBases", "Привязка ", {310, 164, 150, 44});
  pRadioButtonBase1 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase1", "Точка 1", {8, 18, 64, 17});
  pRadioButtonBase2 =
      ui::NewControl<ui::TRadioButton>(this, pGroupBoxBases, "pRadioButtonBase2", "Точка 2", {76, 18, 64, 17});
  // The first part's box has an empty caption and this label stands in for it, so a click on the
  // text has to be passed on by Label1Click. Boxes 2 and 3 carry their own captions and need no
  // such help.
  Label1 = ui::NewControl<ui::TLabel>(this, this, "Label1", "Длина L1, мм", {36, 102, 120, 13});
  pCheckBoxPart1 = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxPart1", "", {16, 100, 17, 17});
  // The lower limit of 0.001 keeps zero out of the range: a piece is left out through its box, not
  // by a zero length.
  pEditLength1 = NewNumberEdit(this, this, "pEditLength1", {200, 98, 96, 21}, 0.001, kMaxLength);
  pCheckBoxPart2 = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxPart2", "Изгиб: угол a, град.", {16, 126, 170, 17});
  pEditAngle2 = NewNumberEdit(this, this, "pEditAngle2", {200, 124, 96, 21}, 0.001, 180);
  pCheckBoxPart3 = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxPart3", "Длина L2, мм", {16, 152, 170, 17});
  pEditLength3 = NewNumberEdit(this, this, "pEditLength3", {200, 150, 96, 21}, 0.001, kMaxLength);
  viewGroup = ui::NewControl<ui::TGroupBox>(this, this, "viewGroup", "", {310, 164 + 48, 150, 76});
  viewRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "viewRadio", "Главный вид", {8, 8, 90, 17});
  leftRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "leftRadio", "Вид сбоку", {8, 28, 90, 17});
  topRadio = ui::NewControl<ui::TRadioButton>(this, viewGroup, "topRadio", "Вид сверху", {8, 48, 90, 17});
  pCheckBoxCut = ui::NewControl<ui::TCheckBox>(this, viewGroup, "pCheckBoxCut", "Разрез", {96, 8, 50, 17});

  pComboBoxDuct->OnChange = ui::Bind(this, &TPipeDlg::OnDuctChange);
  pComboBoxDn->OnChange = ui::Bind(this, &TPipeDlg::OnDnChange);
  pComboBox_S->OnChange = ui::Bind(this, &TPipeDlg::On_S_Change);
  pEditLength1->OnChange = ui::Bind(this, &TPipeDlg::OnLength1Change);
  pEditAngle2->OnChange = ui::Bind(this, &TPipeDlg::OnAngle2Change);
  pEditLength3->OnChange = ui::Bind(this, &TPipeDlg::OnLength3Change);
  pCheckBoxPart1->OnClick = ui::Bind(this, &TPipeDlg::OnPart1Click);
  pCheckBoxPart2->OnClick = ui::Bind(this, &TPipeDlg::OnPart2Click);
  pCheckBoxPart3->OnClick = ui::Bind(this, &TPipeDlg::OnPart3Click);
  Label1->OnClick = ui::Bind(this, &TPipeDlg::Label1Click);
  BindBaseRadios(pRadioButtonBase1, pRadioButtonBase2);
  pEditHatchAngle->OnChange = ui::Bind(this, &TPipeDlg::OnHatchAngleChange);
  pEditHatchStep->OnChange = ui::Bind(this, &TPipeDlg::OnHatchStepChange);
  BindAxisBox(pCheckBoxAxis);
  BindSpcBox(pCheckBoxAttr);
  // The three radios share one handler, which looks at which of them is checked and ignores the
  // sender.
  viewRadio->OnClick = ui::Bind(this, &TPipeDlg::OnCutClick);
  leftRadio->OnClick = ui::Bind(this, &TPipeDlg::OnCutClick);
  topRadio->OnClick = ui::Bind(this, &TPipeDlg::OnCutClick);
  pCheckBoxCut->OnClick = ui::Bind(this, &TPipeDlg::pCheckBoxCutClick);
  pCheckBoxTrend->OnClick = ui::Bind(this, &TPipeDlg::OnTrendClick);
  // The S-bent pipe's form fills once its own controls exist.
  if (!pipe->IsS()) Fill();
}

// The order of the steps matters. The direction is settled before its box is set, and the size
// lists go from Dy to D to S because each condition uses the sizes chosen before it. The mass
// comes after them, when the record holds the final sizes.
void TPipeDlg::Fill() {
  const auto quiet = updating.Hold();
  CPipe& p = *pipe_;
  PipeRecord& r = p.Rec();
  const int standard = r.standard;
  SetCaption(p.IsS() ? "Труба гнутая S - образная"
             : standard == CPipe::kStandard8732  ? LoadLibStr(ids::kPipe8732Caption)
             : standard == CPipe::kStandard10704 ? LoadLibStr(ids::kPipe10704Caption)
                                                 : "Труба стальная водогазопроводная ГОСТ 3262-75");
  pEditHatchAngle->SetValue(r.hatchAngle);
  pEditHatchStep->SetValue(r.hatchStep);
  pEditLength1->SetValue(r.l1);
  pEditLength3->SetValue(r.l3);
  const int view = p.GetView();
  // For the side and top views the direction is part of the view number: 4 and 2 are unchanged, 6
  // and 10 changed. So the flag is cleared for 2 and 4, and the box below is ticked for 6 and 10
  // whatever the flag says. View 10 with the flag off still shows a tick.
  if (view == 2 || view == 4) p.SetTrend(false);
  pCheckBoxAxis->SetChecked(p.GetAxis());
  pCheckBoxAttr->SetChecked(p.GetSpc());
  pCheckBoxTrend->SetChecked(p.GetTrend() || view == 6 || view == 10);
  viewRadio->SetChecked(view == 0 || view == 1);
  leftRadio->SetChecked(view == 4 || view == 6);
  topRadio->SetChecked(view == 2 || view == 10);
  pCheckBoxCut->SetChecked(view == 1);
  UpdateViewControls();
  (p.GetBasePoint() == 1 ? pRadioButtonBase2 : pRadioButtonBase1)->SetChecked(true);
  pStringGridParam->SetColCount(1);
  StretchParamGrid();
  pStringGridParam->SetCell(0, 0, LoadLibStr(ids::kMassHeading));
  // In a pipeline mode the Dy and the base point are fixed, while the D and S lists stay open to
  // choice.
  const bool free = !IsPipelineMode(p.GetMode());
  for (ui::TControl* c : {static_cast<ui::TControl*>(pComboBoxDuct), static_cast<ui::TControl*>(pLabelDuct),
                          static_cast<ui::TControl*>(pRadioButtonBase1), static_cast<ui::TControl*>(pRadioButtonBase2)})
    c->SetEnabled(free);
  FillDy();
  FillDn();
  FillThickness();
  // UpdatePartControls enables boxes and edits by the parts present, so it must not run in this
  // mode: it would undo the lock set here.
  if (p.GetMode() == kModePipePoints) {
    for (ui::TControl* c :
         {static_cast<ui::TControl*>(pEditLength1), static_cast<ui::TControl*>(pEditLength3),
          static_cast<ui::TControl*>(pEditAngle2), static_cast<ui::TControl*>(pRadioButtonBase1),
          static_cast<ui::TControl*>(pRadioButtonBase2), static_cast<ui::TControl*>(pGroupBoxBases),
          static_cast<ui::TControl*>(viewRadio), static_cast<ui::TControl*>(leftRadio),
          static_cast<ui::TControl*>(topRadio), static_cast<ui::TControl*>(pCheckBoxTrend),
          static_cast<ui::TControl*>(pCheckBoxPart1), static_cast<ui::TControl*>(pCheckBoxPart2),
          static_cast<ui::TControl*>(pCheckBoxPart3)})
      c->SetEnabled(false);
  } else {
    UpdatePartControls();
  }
  UpdateMass();
  TranslateControls(this);
}

// A section exists only for the main view. View 0 leaves the cut box usable and the hatch controls
// off, view 1 turns both on, and views 2, 4, 6 and 10 turn both off.
void TPipeDlg::UpdateViewControls() {
  const int view = pipe_->GetView();
  pCheckBoxCut->SetEnabled(view == 0 || view == 1);
  EnableControls(view == 1, pEditHatchAngle, pEditHatchStep);
  EnableControls(view == 1, pLabelHatchAngle, pLabelHatchStep);
}

// Column picks from the row: 0 is Dy, 1 is D, 2 is S. An empty condition lists the whole table,
// otherwise only matching rows are read. Reading stops at the first call that does not return a
// full row. One Dy can occur in many rows, once for each D and S that goes with it, so repeated
// texts are filtered out. If the query fails, the list stays empty.
float TPipeDlg::FillSizes(ui::TComboBox* combo, const std::string& condition, int column, float value) {
  CPipe& p = *pipe_;
  const int table = p.CurrentTable();
  const dt::reference db = p.TableDb(table), rel = p.TableRelation(table);
  combo->Items().Clear();
  const bool ready = condition.empty() ? dt::DoStatement(db, rel, "") : dt::Condition(db, rel, condition);
  PipeRow row{};
  DistinctItems distinct(combo->Items());
  while (ready && dt::ReadRecord(db, rel, &row, sizeof row) == static_cast<int>(sizeof row)) {
    const float values[3] = {row.dy, row.dn, row.s};
    const std::string text = DoubleToStr(values[column]);
    distinct.Add(text);
  }
  // Any change SelectComboFloat makes to value travels back through the return. The callers store
  // it in the record, which keeps the record in step with the list.
  SelectComboFloat(*combo, value);
  return value;
}

void TPipeDlg::FillDy() { pipe_->Rec().dy = FillSizes(pComboBoxDuct, std::string(), 0, pipe_->Rec().dy); }

// Needs the final Dy in the record. The %g format drops the float's rounding tail: a stored 21.3,
// which is 21.299999 as a double, still gives "Dy = 21.3".
void TPipeDlg::FillDn() {
  PipeRecord& r = pipe_->Rec();
  r.d = FillSizes(pComboBoxDn, platform::Sprintf("Dy = %g", double{r.dy}), 1, r.d);
}

// Must follow FillDn, which may have replaced the diameter. With Dy 50 and D 57 the condition is
// "Dy = 50 & Dn = 57".
void TPipeDlg::FillThickness() {
  PipeRecord& r = pipe_->Rec();
  r.s = FillSizes(pComboBox_S, platform::Sprintf("Dy = %g & Dn = %g", double{r.dy}, double{r.d}), 2, r.s);
}

// LookupMass has to come first, because Mass is then given the m held in the record. The result
// goes into the row below the heading that Fill wrote.
void TPipeDlg::UpdateMass() {
  pipe_->LookupMass();
  pStringGridParam->SetCell(0, 1, DoubleToStr(pipe_->Mass(pipe_->Rec().m)));
}

// Brings the record to a valid set of parts and then shows it. Without the bend there is a single
// straight, so part 1 is forced on and part 3 off. Example: with parts 2 and 3 present and part 1
// absent, clearing the bend leaves part 1 alone, its box ticked and locked.
void TPipeDlg::UpdatePartControls() {
  const auto quiet = updating.Hold();
  CPipe& p = *pipe_;
  PipeRecord& r = p.Rec();
  if (!r.part2) {
    r.part1 = 1;
    r.part3 = 0;
  }
  const bool bend = r.part2 != 0;
  pCheckBoxPart1->SetChecked(r.part1 != 0);
  pCheckBoxPart1->SetEnabled(bend);
  pEditLength1->SetEnabled(r.part1 != 0);
  pCheckBoxPart2->SetChecked(bend);
  // The bend can be removed only while a straight is present, so a bend standing alone keeps its
  // box locked.
  pCheckBoxPart2->SetEnabled(r.part1 || r.part3);
  pEditAngle2->SetEnabled(bend);
  const int view = p.GetView();
  // A docked pipe shown from the side or from above has its angle fixed at 90. This stands after
  // the enabling by bend, which would otherwise unlock the edit, and before SetValue, so that the
  // edit shows the new angle.
  if (p.GetMode() == kModePipeDock && (view == 2 || view == 4 || view == 6 || view == 10)) {
    r.a = 90;
    pEditAngle2->SetEnabled(false);
  }
  pEditAngle2->SetValue(r.a);
  pCheckBoxPart3->SetChecked(r.part3 != 0);
  pCheckBoxPart3->SetEnabled(bend);
  pEditLength3->SetEnabled(r.part3 != 0);
  pCheckBoxTrend->SetEnabled(bend);
}

// The new Dy must be in the record before the lists are refilled, since their conditions read it
// from there. Refilling D can change the diameter, so the thicknesses come after it.
void TPipeDlg::OnDuctChange(ui::TObject*) {
  if (updating) return;
  pipe_->Rec().dy = static_cast<float>(StrToDouble(pComboBoxDuct->Text()));
  FillDn();
  FillThickness();
  UpdateMass();
}

// The D list itself is not refilled, as it depends only on Dy; just the thicknesses and the mass
// follow.
void TPipeDlg::OnDnChange(ui::TObject*) {
  if (updating) return;
  pipe_->Rec().d = static_cast<float>(StrToDouble(pComboBoxDn->Text()));
  FillThickness();
  UpdateMass();
}

void TPipeDlg::On_S_Change(ui::TObject*) {
  if (updating) return;
  pipe_->Rec().s = static_cast<float>(StrToDouble(pComboBox_S->Text()));
  UpdateMass();
}

// Text that fails IsValid leaves the last accepted length and its mass in place. The angle, third
// length and hatch handlers keep to the same rule.
void TPipeDlg::OnLength1Change(ui::TObject*) {
  if (updating || !pEditLength1->IsValid(false)) return;
  pipe_->Rec().l1 = static_cast<float>(pEditLength1->GetValue());
  UpdateMass();
}

void TPipeDlg::OnAngle2Change(ui::TObject*) {
  if (updating || !pEditAngle2->IsValid(false)) return;
  pipe_->Rec().a = static_cast<float>(pEditAngle2->GetValue());
  UpdateMass();
}

void TPipeDlg::OnLength3Change(ui::TObject*) {
  if (updating || !pEditLength3->IsValid(false)) return;
  pipe_->Rec().l3 = static_cast<float>(pEditLength3->GetValue());
  UpdateMass();
}

// UpdatePartControls goes first because it may correct the part flags; the preview and the mass
// must be made from the corrected set.
void TPipeDlg::PartChanged() {
  UpdatePartControls();
  UpdatePreview();
  UpdateMass();
}

// Without the bend, part 1 is the whole pipe and cannot be dropped. The test repeats the rule that
// locks the box.
void TPipeDlg::OnPart1Click(ui::TObject*) {
  if (updating || !pipe_->Rec().part2) return;
  pipe_->Rec().part1 = pCheckBoxPart1->Checked() ? 1 : 0;
  PartChanged();
}

void TPipeDlg::OnPart2Click(ui::TObject*) {
  PipeRecord& r = pipe_->Rec();
  if (updating || !(r.part1 || r.part3)) return;
  r.part2 = pCheckBoxPart2->Checked() ? 1 : 0;
  PartChanged();
}

void TPipeDlg::OnPart3Click(ui::TObject*) {
  if (updating || !pipe_->Rec().part2) return;
  pipe_->Rec().part3 = pCheckBoxPart3->Checked() ? 1 : 0;
  PartChanged();
}

// Does what a click on the box itself would do, and only while the box is enabled. The inner block
// releases the hold before OnPart1Click is called; with the hold still on, that handler would
// return at once and the record would miss the change.
void TPipeDlg::Label1Click(ui::TObject*) {
  if (updating || !pCheckBoxPart1->Enabled()) return;
  {
    const auto quiet = updating.Hold();
    pCheckBoxPart1->SetChecked(!pCheckBoxPart1->Checked());
  }
  OnPart1Click(pCheckBoxPart1);
}

void TPipeDlg::OnHatchAngleChange(ui::TObject*) {
  if (updating || !pEditHatchAngle->IsValid(false)) return;
  pipe_->Rec().hatchAngle = static_cast<float>(pEditHatchAngle->GetValue());
}

void TPipeDlg::OnHatchStepChange(ui::TObject*) {
  if (updating || !pEditHatchStep->IsValid(false)) return;
  pipe_->Rec().hatchStep = static_cast<float>(pEditHatchStep->GetValue());
}

// Turns radio, cut box and direction box into one view number. The main view gives 0, or 1 with
// the cut; the side view gives 4 or 6 and the top view 2 or 10, the second number with the
// direction ticked. The cut box keeps its tick while another view is shown, so going back to the
// main view brings the section back.
void TPipeDlg::OnCutClick(ui::TObject*) {
  if (updating) return;
  CPipe& p = *pipe_;
  const bool trend = pCheckBoxTrend->Checked();
  if (viewRadio->Checked()) {
    // An S-bent pipe with its second bend turned by 90 or 270 has no section, so view 0 is kept
    // even if the cut box is ticked.
    const bool sideTurn = p.IsS() && (p.Rec().turn == 90 || p.Rec().turn == 270);
    p.SetView(pCheckBoxCut->Checked() && !sideTurn ? 1 : 0);
  } else if (leftRadio->Checked()) {
    p.SetView(trend ? 6 : 4);
  } else if (topRadio->Checked()) {
    p.SetView(trend ? 10 : 2);
  }
  EnableControls(pCheckBoxCut->Checked(), pEditHatchAngle, pEditHatchStep);
  EnableControls(pCheckBoxCut->Checked(), pLabelHatchAngle, pLabelHatchStep);
  UpdatePreview();
  // Runs last so that the view number has the final say. With the cut box still ticked and the top
  // view chosen, the hatch controls end up disabled.
  UpdateViewControls();
}

// The box is enabled only in views 0 and 1, so writing 0 or 1 here cannot replace a side or top
// view.
void TPipeDlg::pCheckBoxCutClick(ui::TObject*) {
  if (updating) return;
  pipe_->SetView(pCheckBoxCut->Checked() ? 1 : 0);
  UpdatePreview();
  UpdateViewControls();
}

// In the main view neither radio matches and only the flag changes. In the side and top views the
// view number has to change with it. On the S-bent form the view number is left alone and just the
// flag is stored.
void TPipeDlg::OnTrendClick(ui::TObject*) {
  CPipe& p = *pipe_;
  const bool ticked = pCheckBoxTrend->Checked();
  if (!p.IsS() && !updating) {
    if (leftRadio->Checked()) p.SetView(ticked ? 6 : 4);
    if (topRadio->Checked()) p.SetView(ticked ? 10 : 2);
    UpdatePreview();
  }
  // Also while the form fills: the box shows the direction the element keeps.
  p.SetTrend(ticked);
}

void TPipeDlg::pButtonHelpClick(ui::TObject*) {
  const int standard = pipe_->Rec().standard;
  // IsS is tested first because the S-bent pipe has one of the three standards too and would
  // otherwise open the plain pipe's topic.
  ui::Application().HelpContext(pipe_->IsS()                          ? help::kPipeS
                                : standard == CPipe::kStandard8732  ? help::kPipe8732
                                : standard == CPipe::kStandard10704 ? help::kPipe10704
                                                                    : help::kPipe3262);
}

// The base constructor has built and bound its controls but not filled them for this kind of pipe.
// Here they are rearranged, filled through Fill, and completed with the standard, the turn and the
// middle length, which Fill does not know.
TPipe_SDlg::TPipe_SDlg(ui::TComponent* owner, CPipe* pipe) : TPipeDlg(owner, pipe) {
  SetName("TPipe_SDlg");
  gostLabel = ui::NewControl<ui::TLabel>(this, this, "gostLabel", "Труба по ГОСТ", {16, 180, 100, 13});
  gostCombo = ui::NewControl<ui::TComboBox>(this, this, "gostCombo", {120, 176, 80, 21});
  gostCombo->SetStyle(ui::csDropDownList);
  anglLabel =
      ui::NewControl<ui::TLabel>(this, this, "anglLabel", "Разворот второго изгиба, град.", {16, 206, 180, 13});
  anglCombo = ui::NewControl<ui::TComboBox>(this, this, "anglCombo", {200, 202, 96, 21});
  anglCombo->SetStyle(ui::csDropDownList);
  // The pipe standard and the second bend's turn take the hatch group's rows: it goes under them.
  PlaceUnder(*anglCombo, *pGroupBoxHatch);
  // The flag boxes stand beside the hatch group, clear of those rows.
  int flagTop = pGroupBoxHatch->Top();
  for (ui::TCheckBox* box : {pCheckBoxAxis, pCheckBoxAttr, pCheckBoxTrend}) {
    box->SetTop(flagTop);
    flagTop += 20;
  }
  // Takes the exact place of the angle edit, which is moved away below.
  pEditLength2 = NewNumberEdit(this, this, "pEditLength2", {200, 124, 96, 21}, 0.001, kMaxLength);
  // The angle stays 90: its edit is out of sight and out of the tab order.
  pEditAngle2->SetLeft(-1000);
  pEditAngle2->SetTabStop(false);
  // The S-bent pipe has no side view: its radio is not shown.
  leftRadio->SetVisible(false);
  leftRadio->SetCaption("Вид слева");
  pCheckBoxPart1->SetCaption("");
  pCheckBoxPart2->SetCaption("Длина L2, мм");
  pCheckBoxPart3->SetCaption("Длина L3, мм");
  Fill();
  const auto quiet = updating.Hold();
  PipeRecord& r = pipe->Rec();
  for (const char* d : {kDesignation3262, kDesignation8732, kDesignation10704}) gostCombo->Items().Add(d);
  SelectComboByText(*gostCombo, pipe->Designation());
  for (const char* t : {"0", "90", "180", "270"}) anglCombo->Items().Add(t);
  // The turn is printed as a whole number so that it can match one of the item texts, such as
  // "90".
  SelectComboByText(*anglCombo, platform::Sprintf("%i", static_cast<int>(r.turn)));
  pEditLength1->SetValue(r.l1);
  pEditLength2->SetValue(r.l2s);
  pEditLength3->SetValue(r.l3);
  // Fill has already locked the shared controls in this mode, so only the ones added by this form
  // are left. In the other modes the boxes are set here, because this form's UpdatePartControls is
  // empty.
  if (pipe->GetMode() == kModePipePoints) {
    for (ui::TControl* c : {static_cast<ui::TControl*>(anglCombo), static_cast<ui::TControl*>(anglLabel),
                            static_cast<ui::TControl*>(pEditLength2)})
      c->SetEnabled(false);
  } else {
    pCheckBoxPart1->SetChecked(r.part1 != 0);
    pCheckBoxPart2->SetChecked(r.part2 != 0);
    pCheckBoxPart3->SetChecked(r.part3 != 0);
    EnableLengths();
  }
  gostCombo->OnChange = ui::Bind(this, &TPipe_SDlg::gostComboChange);
  anglCombo->OnChange = ui::Bind(this, &TPipe_SDlg::anglComboChange);
  // An event holds one handler, so these assignments replace the base form's length and part
  // handlers, whose rules about the bend do not fit three straights.
  for (TValidEdit* e : {pEditLength1, pEditLength2, pEditLength3})
    e->OnChange = ui::Bind(this, &TPipe_SDlg::LengthEdit_Change);
  for (ui::TCheckBox* b : {pCheckBoxPart1, pCheckBoxPart2, pCheckBoxPart3})
    b->OnClick = ui::Bind(this, &TPipe_SDlg::OnPartClick);
  TranslateControls(this);
  UpdatePreview();
}

// As on the plain form, but the section also needs a turn of 0 or 180.
void TPipe_SDlg::UpdateViewControls() {
  const int view = pipe_->GetView();
  const int turn = pipe_->Rec().turn;
  pCheckBoxCut->SetEnabled((view == 0 || view == 1) && (turn == 0 || turn == 180));
  EnableControls(view == 1, pEditHatchAngle, pEditHatchStep);
  EnableControls(view == 1, pLabelHatchAngle, pLabelHatchStep);
}

void TPipe_SDlg::EnableLengths() {
  const PipeRecord& r = pipe_->Rec();
  pEditLength1->SetEnabled(r.part1 != 0);
  pEditLength2->SetEnabled(r.part2 != 0);
  pEditLength3->SetEnabled(r.part3 != 0);
}

// The new standard must reach the pipe before the lists are refilled, since they are read from the
// pipe's current table. The whole chain runs from Dy down because each size may differ in the new
// table.
void TPipe_SDlg::gostComboChange(ui::TObject*) {
  if (updating) return;
  const ui::TWaitCursor wait;
  const std::string chosen = gostCombo->Text();
  if (chosen != pipe_->Designation()) pipe_->SetDesignation(chosen);
  FillDy();
  FillDn();
  FillThickness();
  UpdateMass();
  EnableControls(true, pComboBoxDuct, pLabelDuct);
}

// Serves all three edits and copies all three values, so it need not know which one changed.
void TPipe_SDlg::LengthEdit_Change(ui::TObject*) {
  if (updating) return;
  PipeRecord& r = pipe_->Rec();
  r.l1 = static_cast<float>(pEditLength1->GetValue());
  r.l2s = static_cast<float>(pEditLength2->GetValue());
  r.l3 = static_cast<float>(pEditLength3->GetValue());
  UpdateMass();
}

void TPipe_SDlg::anglComboChange(ui::TObject*) {
  if (updating) return;
  CPipe& p = *pipe_;
  p.Rec().turn = platform::ParseLeadingInt(anglCombo->Text());
  // A turn of 90 or 270 rules out the section, so view 1 falls back to 0. The box is cleared under
  // a hold to keep its click handler from setting the view a second time.
  if (p.GetView() == 1 && (p.Rec().turn == 90 || p.Rec().turn == 270)) {
    p.SetView(0);
    const auto quiet = updating.Hold();
    pCheckBoxCut->SetChecked(false);
  }
  UpdatePreview();
  UpdateViewControls();
}

// The three flags are taken as ticked, with no dependence between them as on the plain form.
void TPipe_SDlg::OnPartClick(ui::TObject*) {
  if (updating) return;
  PipeRecord& r = pipe_->Rec();
  r.part1 = pCheckBoxPart1->Checked() ? 1 : 0;
  r.part2 = pCheckBoxPart2->Checked() ? 1 : 0;
  r.part3 = pCheckBoxPart3->Checked() ? 1 : 0;
  EnableLengths();
}

// The handlers write into copy while the form is open, so a false result does not mean that copy
// is unchanged.
bool RunPipeDialog(CPipe& copy) {
  if (copy.IsS()) {
    TPipe_SDlg dialog(&ui::Application(), &copy);
    return dialog.ShowModal() == ui::mrOk;
  }
  TPipeDlg dialog(&ui::Application(), &copy);
  return dialog.ShowModal() == ui::mrOk;
}

}  // namespace valvia

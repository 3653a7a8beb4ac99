/*
 * Builds the pipe-with-bend dialog, one page for the pipe and one for the bend, and keeps the
 * element in step with its controls. FillCommon copies the record into the controls; FinishOpening
 * then locks what the element's mode fixes and shows the preview. After that the click and edit
 * handlers write into the record, and the clicks that change the drawing also adjust dependent
 * controls and redraw. OkClick closes the dialog with mrOk, but may first ask about a pipe and
 * bend that disagree.
 */
#include "valvia/forms/pipe_bend_dlg.h"

#include "valvia/base/lib_strings.h"
#include "valvia/pipebend/pipe_bend.h"
#include "valvia/pipebend/pipe_bend_ids.h"
#include "ui/application.h"

namespace valvia {
namespace {

// Row n of a page has its edits and combo boxes at 8 + 26n and their labels 4 lower: row 4 gives
// 112 and 116.
constexpr int kPipeBendRowStep = 26;
// The pages end at 8 + 250 = 258, just above the check boxes, and the last of these ends at 324 +
// 17 = 341, above the buttons.
constexpr int kPipeBendChecksTop = 264;
constexpr int kPipeBendButtonsTop = 366;

}  // namespace

TPipeBendDlg::TPipeBendDlg(ui::TComponent* owner, CPipeBend* element, const char* name, const char* lengthLabel)
    : TBaseDlg(owner, element), element_(element) {
  SetName(name);
  SetCaption("Труба с отводом");
  SetClientHeight(kPipeBendButtonsTop + 34);
  for (ui::TButton* b : {pButtonOk, pButtonCancel, pButtonHelp}) b->SetTop(kPipeBendButtonsTop);
  pStringGridParam->SetVisible(false);
  pPages = ui::NewControl<ui::TPageControl>(this, this, "pPages", {8, 8, 296, 250});
  pipePage = ui::NewTabSheet(this, pPages, "pipePage", "Труба");
  otvodPage = ui::NewTabSheet(this, pPages, "otvodPage", "Отвод");
  // Rows 1 to 3 of the pipe page and rows 2 and 3 of the bend page stay empty here; the others up
  // to row 6 are taken, so a control added there would overlap.
  gostCombo = AddPageCombo(pipePage, "gostCombo", "gostLabel", "Труба  по ГОСТ", 0, gostLabel);
  otvodGostCombo = AddPageCombo(otvodPage, "otvodGostCombo", "otvodGostLabel", "Отвод  по ГОСТ", 0, otvodGostLabel);
  otvodDiamCombo =
      AddPageCombo(otvodPage, "otvodDiamCombo", "otvodDiamLabel", "Проход условный Dу, мм", 1, otvodDiamLabel);
  otvodThicknessCombo = AddPageCombo(otvodPage, "otvodThicknessCombo", "otvodThicknessLabel", "Толщина стенки S, мм", 4,
                                     otvodThicknessLabel);
  pOtvodAngleCombo = AddPageCombo(otvodPage, "pOtvodAngleCombo", "angleLabel", "Угол, град", 5, angleLabel);
  pOtvodCheck = ui::NewControl<ui::TCheckBox>(this, otvodPage, "pOtvodCheck", "Отвод", {8, 8 + kPipeBendRowStep * 6, 120, 17});
  linLabel = ui::NewControl<ui::TLabel>(this, pipePage, "linLabel", "Длина заготовки L, мм", {8, 12 + kPipeBendRowStep * 4, 160, 13});
  linEdit = ui::NewControl<TValidEdit>(this, pipePage, "linEdit", {180, 8 + kPipeBendRowStep * 4, 100, 21});
  pCheckBoxPart1 = ui::NewControl<ui::TCheckBox>(this, pipePage, "pCheckBoxPart1", "", {6, 10 + kPipeBendRowStep * 5, 20, 17});
  // This label stands in for the caption of pCheckBoxPart1, which is empty, and LabelPart1Click
  // passes its clicks on to the box. Its component name comes from the caller.
  pLabelPart1 = ui::NewControl<ui::TLabel>(this, pipePage, lengthLabel, "Длина L1, мм", {28, 12 + kPipeBendRowStep * 5, 140, 13});
  pEditLength1 = ui::NewControl<TValidEdit>(this, pipePage, "pEditLength1", {180, 8 + kPipeBendRowStep * 5, 100, 21});
  pCheckBoxPart2 =
      ui::NewControl<ui::TCheckBox>(this, pipePage, "pCheckBoxPart2", "Длина L2, мм", {8, 10 + kPipeBendRowStep * 6, 160, 17});
  pEditLength2 = ui::NewControl<TValidEdit>(this, pipePage, "pEditLength2", {180, 8 + kPipeBendRowStep * 6, 100, 21});
  for (TValidEdit* e : {linEdit, pEditLength1, pEditLength2}) {
    e->SetMinValue(0.01);
    e->SetMaxValue(100000);
  }
  baseGroup = ui::NewControl<ui::TGroupBox>(this, this, "baseGroup", "Привязка", {310, 162, 150, 40});
  baseRadio1 = ui::NewControl<ui::TRadioButton>(this, baseGroup, "baseRadio1", "Точка 1", {8, 16, 66, 17});
  baseRadio2 = ui::NewControl<ui::TRadioButton>(this, baseGroup, "baseRadio2", "Точка 2", {78, 16, 66, 17});
  hatchGroup = ui::NewControl<ui::TGroupBox>(this, this, "hatchGroup", "Параметры штриховки", {310, 206, 150, 64});
  hatchAngleLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "hatchAngleLabel", "Угол, гр", {8, 18, 60, 13});
  hatchAngleEdit = ui::NewControl<TValidEdit>(this, hatchGroup, "hatchAngleEdit", {80, 14, 60, 21});
  hatchStepLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "hatchStepLabel", "Шаг, мм", {8, 42, 60, 13});
  hatchStepEdit = ui::NewControl<TValidEdit>(this, hatchGroup, "hatchStepEdit", {80, 38, 60, 21});
  hatchAngleEdit->SetMinValue(0);
  hatchAngleEdit->SetMaxValue(360);
  hatchStepEdit->SetMinValue(0.1);
  hatchStepEdit->SetMaxValue(100);
  cutCheck = ui::NewControl<ui::TCheckBox>(this, this, "cutCheck", "Разрез", {8, kPipeBendChecksTop, 200, 17});
  pCheckBoxTrend = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxTrend", "Изменить направление",
                                                 {8, kPipeBendChecksTop + 20, 200, 17});
  pCheckBoxAxis =
      ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAxis", "Ось рисовать", {8, kPipeBendChecksTop + 40, 200, 17});
  pCheckBoxAttr = ui::NewControl<ui::TCheckBox>(this, this, "pCheckBoxAttr", "Создать объект спецификации",
                                                {8, kPipeBendChecksTop + 60, 220, 17});
  // With mrNone the button doesn't close the dialog by itself, which leaves the decision to
  // OkClick.
  pButtonOk->SetModalResult(ui::mrNone);
  pButtonOk->OnClick = ui::Bind(this, &TPipeBendDlg::OkClick);
  pCheckBoxPart1->OnClick = ui::Bind(this, &TPipeBendDlg::Part1Click);
  pCheckBoxPart2->OnClick = ui::Bind(this, &TPipeBendDlg::Part2Click);
  pLabelPart1->OnClick = ui::Bind(this, &TPipeBendDlg::LabelPart1Click);
  pOtvodCheck->OnClick = ui::Bind(this, &TPipeBendDlg::BendClick);
  for (TValidEdit* e : {linEdit, pEditLength1, pEditLength2}) e->OnChange = ui::Bind(this, &TPipeBendDlg::LengthChange);
  hatchAngleEdit->OnChange = ui::Bind(this, &TPipeBendDlg::HatchChange);
  hatchStepEdit->OnChange = ui::Bind(this, &TPipeBendDlg::HatchChange);
  BindBaseRadios(baseRadio1, baseRadio2);
  cutCheck->OnClick = ui::Bind(this, &TPipeBendDlg::CutClick);
  BindTrendBox(pCheckBoxTrend);
  BindAxisBox(pCheckBoxAxis);
  BindSpcBox(pCheckBoxAttr);
}

// Returns the combo box and hands its label back through the reference, so that EnableLabelled can
// later switch the two together. The list style lets the user pick but not type.
ui::TComboBox* TPipeBendDlg::AddPageCombo(ui::TTabSheet* page, const char* name, const char* labelName,
                                          const char* caption, int row, ui::TLabel*& label) {
  label = ui::NewControl<ui::TLabel>(this, page, labelName, caption, {8, 12 + kPipeBendRowStep * row, 168, 13});
  auto* combo = ui::NewControl<ui::TComboBox>(this, page, name, {180, 8 + kPipeBendRowStep * row, 100, 21});
  combo->SetStyle(ui::csDropDownList);
  return combo;
}

void TPipeBendDlg::pButtonHelpClick(ui::TObject*) { ui::Application().HelpContext(help::kPipeOtvod); }

// The constructor has already bound the handlers and no hold is taken here, so the caller has to
// hold updating; otherwise setting a control could write into the record being copied.
void TPipeBendDlg::FillCommon() {
  const CPipeBend& e = *element_;
  const PipeBendPipePart& p = e.Pipe();
  pCheckBoxPart1->SetChecked(p.piece1 != 0);
  pCheckBoxPart2->SetChecked(p.piece2 != 0);
  pOtvodCheck->SetChecked(p.bend != 0);
  linEdit->SetValue(p.l);
  pEditLength1->SetValue(p.l1);
  pEditLength2->SetValue(p.l2);
  EnableLabelled(p.piece1 != 0, pLabelPart1, pEditLength1);
  pEditLength2->SetEnabled(p.piece2 != 0);
  hatchAngleEdit->SetValue(p.hatchAngle);
  hatchStepEdit->SetValue(p.hatchStep);
  // The hatch belongs to the section, view 1, so its controls are usable only there; CutClick
  // keeps the same rule.
  const bool section = e.GetView() == 1;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, hatchAngleLabel, hatchAngleEdit,
                                                              hatchStepLabel, hatchStepEdit})
    c->SetEnabled(section);
  cutCheck->SetChecked(section);
  (e.GetBasePoint() == 1 ? baseRadio2 : baseRadio1)->SetChecked(true);
  pCheckBoxTrend->SetChecked(e.GetTrend());
  pCheckBoxAxis->SetChecked(e.GetAxis());
  pCheckBoxAttr->SetChecked(e.GetSpc());
}

void TPipeBendDlg::ShowPageOf() { pPages->SetActivePage(element_->Pipe().bend ? otvodPage : pipePage); }

void TPipeBendDlg::FinishOpening(ui::TLabel* sizeLabel, ui::TComboBox* size) {
  const int mode = element_->GetMode();
  // Both modes lock the pipe size and the bore; kModePipePoints also locks the pieces, their
  // lengths, the bend and its angle.
  if (mode == kModePipeDock || mode == kModePipePoints) {
    EnableLabelled(false, sizeLabel, size);
    EnableLabelled(false, otvodDiamLabel, otvodDiamCombo);
  }
  if (mode == kModePipePoints) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{pEditLength1, pEditLength2, pCheckBoxPart1,
                                                                pCheckBoxPart2, pOtvodCheck, pLabelPart1})
      c->SetEnabled(false);
    EnableLabelled(false, angleLabel, pOtvodAngleCombo);
  }
  // This comes after the locks, so PipeControlsFollow must not enable again what they have
  // switched off.
  PipeControlsFollow();
  ShowPageOf();
  UpdatePreview();
}

void TPipeBendDlg::OkClick(ui::TObject*) {
  const PipeBendPipePart& p = element_->Pipe();
  // The question comes only when a bend has a piece beside it: bend 1, piece1 1 and piece2 0 are
  // asked about if they disagree, while bend 0 closes at once. Any answer but Yes keeps the dialog
  // open.
  if (!Agrees() && p.bend && (p.piece1 || p.piece2) &&
      MessageById(DisagreementQuestion(), ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES)
    return;
  SetModalResult(ui::mrOk);
}

void TPipeBendDlg::Part1Click(ui::TObject*) {
  if (updating) return;
  element_->Pipe().piece1 = pCheckBoxPart1->Checked() ? 1 : 0;
  EnableLabelled(pCheckBoxPart1->Checked(), pLabelPart1, pEditLength1);
  PipeControlsFollow();
  UpdatePreview();
}

void TPipeBendDlg::Part2Click(ui::TObject*) {
  if (updating) return;
  element_->Pipe().piece2 = pCheckBoxPart2->Checked() ? 1 : 0;
  pEditLength2->SetEnabled(pCheckBoxPart2->Checked());
  PipeControlsFollow();
  UpdatePreview();
}

void TPipeBendDlg::LabelPart1Click(ui::TObject*) {
  // The label must not toggle a box that FinishOpening has locked.
  if (pCheckBoxPart1->Enabled()) pCheckBoxPart1->Click();
}

void TPipeBendDlg::BendClick(ui::TObject*) {
  if (updating) return;
  PipeBendPipePart& p = element_->Pipe();
  p.bend = pOtvodCheck->Checked() ? 1 : 0;
  // Switching the bend resets the pieces: with a bend both are on, without one only the first,
  // whatever was ticked before.
  p.piece1 = 1;
  p.piece2 = p.bend;
  {
    // Without the hold, setting the boxes could run Part1Click and Part2Click, with a preview
    // each, before the bend's own controls have followed.
    const auto quiet = updating.Hold();
    pCheckBoxPart1->SetChecked(true);
    pCheckBoxPart2->SetChecked(p.bend != 0);
  }
  BendControlsFollow();
  PipeControlsFollow();
  UpdatePreview();
}

void TPipeBendDlg::LengthChange(ui::TObject* sender) {
  if (updating) return;
  auto* edit = static_cast<TValidEdit*>(sender);
  // Text that isn't valid, as it may be halfway through typing, leaves the last valid length in
  // the record.
  if (!edit->IsValid(false)) return;
  PipeBendPipePart& p = element_->Pipe();
  // An edit other than the first two writes l2, so a fourth one bound to this handler would need
  // its own case.
  float& field = edit == linEdit ? p.l : edit == pEditLength1 ? p.l1 : p.l2;
  field = static_cast<float>(edit->GetValue());
}

void TPipeBendDlg::HatchChange(ui::TObject*) {
  if (updating) return;
  PipeBendPipePart& p = element_->Pipe();
  // Either edit stores both, each when it holds a valid number.
  if (hatchAngleEdit->IsValid(false)) p.hatchAngle = static_cast<float>(hatchAngleEdit->GetValue());
  if (hatchStepEdit->IsValid(false)) p.hatchStep = static_cast<float>(hatchStepEdit->GetValue());
}

void TPipeBendDlg::CutClick(ui::TObject*) {
  if (updating) return;
  const bool section = cutCheck->Checked();
  // Switching the section off only disables the hatch edits; their values stay in the record for
  // the next time.
  element_->SetView(section ? 1 : 0);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{hatchGroup, hatchAngleLabel, hatchAngleEdit,
                                                              hatchStepLabel, hatchStepEdit})
    c->SetEnabled(section);
  UpdatePreview();
}

}  // namespace valvia

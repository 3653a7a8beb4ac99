/*
 * Edits a working copy of a tee with two branches and draws the left and right branch into
 * separate documents. p.detail selects what is shown and drawn: 0 is the whole tee, 1 the left
 * branch, 2 the right, and Shown() maps 0 and 1 to the left record. Handlers write straight into
 * the copy, and ShowPart fills the controls back from it while holding updating, so handlers that
 * test this flag ignore the refill. Apply and OK switch p.detail for a while to reach both
 * branches. closeAllowed_ and okPressed_ decide whether the form closes and whether closing
 * discards the documents.
 */
#include "rizizi/forms/tee2/tee_t2_dlg.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "rizizi/forms/form_controls.h"
#include "rizizi/forms/form_parts.h"
#include "hostapi/dialogs.h"
#include "hostapi/documents.h"
#include "hostapi/objects.h"
#include "rizizi/base/lib_strings.h"
#include "rizizi/base/lib_texts.h"
#include "rizizi/base/part_view_cleanup.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "rizizi/base/sheet_helpers.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

namespace {

// Multiply by it to get radians, divide by it to get degrees; angle C is stored in degrees while
// the trigonometric calls take radians.
constexpr double kDlgDegToRad = std::numbers::pi / 180;

}  // namespace

// Builds the controls first, then binds the handlers, then prepares the copy and lets ShowPart
// fill the form. Updating stays held to the end, so setting up the controls is not taken for user
// input by the handlers that test it.
TDlgTeeT2::TDlgTeeT2(ui::TComponent* owner, CTeeT2* copy)
    : TBaseDlg(owner, copy), tee_(copy), documents_(*copy, 2, PartDocuments::NewSheet::kConfiguredOrA3) {
  const auto quiet = updating.Hold();
  SetName("DlgTeeT2");
  SetCaption("Тройник тип 2");
  SetClientHeight(375);
  pPageControl->SetHeight(300);
  for (ui::TButton* b : {pButtonOk, pButtonApply, pButtonCancel, pButtonHelp}) b->SetTop(342);
  HiddenLinesCheckBox->SetVisible(false);
  CutCheckBox->SetVisible(false);

  ui::TTabSheet* g = pTabSheet1;
  CheckBox_Symmetry =
      ui::NewControl<ui::TCheckBox>(this, g, "CheckBox_Symmetry", "Симметричные патрубки", {8, 6, 185, 17});
  NewLabel(this, g, "pLabel_D", "Диаметр D, мм", 8, 30);
  pEdit_D = NewValidEdit(this, g, "pEdit_D", 110, 26, 0, 100000, 0.1);
  pGroupBox_Q = ui::NewControl<ui::TGroupBox>(this, g, "pGroupBox_Q", "Точность построения", {8, 50, 185, 40});
  NewLabel(this, pGroupBox_Q, "pLabel_Qn", "Количество шагов (x4)", 8, 16);
  pEdit_Qn = NewValidEdit(this, pGroupBox_Q, "pEdit_Qn", 120, 12, 10, 250, 1, true);
  GroupBox_TypeJet = ui::NewControl<ui::TGroupBox>(this, g, "GroupBox_TypeJet", "Переход на сечение", {8, 94, 185, 40});
  RadioButton1 = ui::NewControl<ui::TRadioButton>(this, GroupBox_TypeJet, "RadioButton1", "круглое", {8, 16, 80, 17});
  RadioButton2 =
      ui::NewControl<ui::TRadioButton>(this, GroupBox_TypeJet, "RadioButton2", "прямоугольное", {90, 16, 90, 17});
  // The returned height places the row of the joint angle E directly below the size rows.
  const int top = PlaceSizeRows(*this, g,
                                {{&pEdit_d1, "pEdit_d1", "Диаметр d1, мм", 0, 100000},
                                 {&pEdit_A, "pEdit_A", "Размер A, мм", 0, 100000},
                                 {&pEdit_B, "pEdit_B", "Размер B, мм", 0, 100000},
                                 {&pEdit_X1, "pEdit_X1", "Размер X1, мм", 0, 100000},
                                 {&pEdit_Y1, "pEdit_Y1", "Размер Y1, мм", 0, 100000},
                                 {&pEdit_C, "pEdit_C", "Угол C, гр", 0, 90}},
                                138, 23);
  NewLabel(this, g, "pLabel_E", "Угол стыка E, гр", 8, top + 4);
  ComboBox_E = ui::NewControl<ui::TComboBox>(this, g, "ComboBox_E", nullptr, {110, top, 81, 21});
  ComboBox_E->SetStyle(ui::csDropDownList);
  // The order of the two items is part of the data: index 0 ("180") is stored as E = 0 and index 1
  // ("0") as E = 1. ShowPart and ComboBox_EChange both rely on it.
  ComboBox_E->Items().Add("180");
  ComboBox_E->Items().Add("0");
  CheckBox_Material = ui::NewControl<ui::TCheckBox>(this, pTabSheet2, "CheckBox_Material",
                                                    "Материал одинаковый для всех деталей", {8, 240, 300, 17});
  ui::TTabSheet* o = pTabSheet3;
  CheckDim_On_Points =
      ui::NewControl<ui::TCheckBox>(this, o, "CheckDim_On_Points", "Образмеривать кривые", {8, 44, 185, 17});
  pGroupBox_S = ui::NewControl<ui::TGroupBox>(this, o, "pGroupBox_S", "Количество размеров", {8, 64, 185, 40});
  pLabel_Sn = NewLabel(this, pGroupBox_S, "pLabel_Sn", "Количество шагов (x4)", 8, 16);
  pEdit_Sn = NewValidEdit(this, pGroupBox_S, "pEdit_Sn", 120, 12, 3, 250, 1, true);
  GroupBox_TypeDim = ui::NewControl<ui::TGroupBox>(this, o, "GroupBox_TypeDim", "Размерная надпись", {8, 108, 185, 56});
  RadioButton_TypeDim1 = ui::NewControl<ui::TRadioButton>(this, GroupBox_TypeDim, "RadioButton_TypeDim1",
                                                          "между выносными линиями", {8, 16, 170, 17});
  RadioButton_TypeDim2 = ui::NewControl<ui::TRadioButton>(this, GroupBox_TypeDim, "RadioButton_TypeDim2",
                                                          "вне выносных линий", {8, 34, 170, 17});
  NewLabel(this, this, "Label11", "Текущая деталь", 8, 316);
  pTypeDetail = ui::NewControl<ui::TComboBox>(this, this, "pTypeDetail", nullptr, {110, 312, 200, 21});
  pTypeDetail->SetStyle(ui::csDropDownList);

  // These edits are read when they are left, not at each keystroke, because EditExit rewrites the
  // text and would disturb a number still being typed.
  for (valvia::TValidEdit* e : {pEdit_D, pEdit_Qn, pEdit_d1, pEdit_A, pEdit_B, pEdit_X1, pEdit_Y1, pEdit_C, pEdit_Sn,
                                pEdit_g, pEdit_kx}) {
    e->OnExit = ui::Bind(this, &TDlgTeeT2::EditExit);
  }
  // The thickness has its own handler because a new S also moves the lower limit of D.
  pEdit_S->OnExit = ui::Bind(this, &TDlgTeeT2::pEdit_SExit);
  RadioButton1->OnClick = ui::Bind(this, &TDlgTeeT2::RadioButton1Click);
  RadioButton2->OnClick = ui::Bind(this, &TDlgTeeT2::RadioButton1Click);
  ComboBox_E->OnChange = ui::Bind(this, &TDlgTeeT2::ComboBox_EChange);
  CheckDim_On_Points->OnClick = ui::Bind(this, &TDlgTeeT2::CheckDim_On_PointsClick);
  RadioButton_TypeDim1->OnClick = ui::Bind(this, &TDlgTeeT2::RadioButton_TypeDimClick);
  RadioButton_TypeDim2->OnClick = ui::Bind(this, &TDlgTeeT2::RadioButton_TypeDimClick);
  CheckBox_Symmetry->OnClick = ui::Bind(this, &TDlgTeeT2::CheckBox_SymmetryClick);
  CheckBox_Material->OnClick = ui::Bind(this, &TDlgTeeT2::CheckBox_MaterialClick);
  pTypeDetail->OnChange = ui::Bind(this, &TDlgTeeT2::pTypeDetailChange);
  pButtonApply->OnClick = ui::Bind(this, &TDlgTeeT2::OnClickApply);
  pButtonOk->OnClick = ui::Bind(this, &TDlgTeeT2::pButtonOkClick);
  pButtonCancel->OnClick = ui::Bind(this, &TDlgTeeT2::OnClickCancel);
  OnCloseQuery = ui::Bind(this, &TDlgTeeT2::FormCloseQuery);
  OnActivate = ui::Bind(this, &TDlgTeeT2::FormActivate);

  CTeeT2& t = T();
  t.defaultDesignation = 1;
  // The form opens on the whole tee whatever detail the copy came with, so Shown() starts as the
  // left branch.
  t.p.detail = 0;
  // With the default in use, its mode, density and k go to the block's material and to both
  // branches; the branches also take its designation and thickness. This runs before ShowPart,
  // which reads the branch records and derives the minimum of D from their thickness.
  if (t.block.defaultInUse) {
    const MaterialPart& def = t.block.defaults;
    t.block.material.mode = def.mode;
    t.block.material.density = def.density;
    t.block.material.k = def.k;
    for (TeeBranchParam* b : {&t.p.left, &t.p.right}) {
      b->mode = def.mode;
      // The byte count is the size of the branch's buffer, so the default's buffer must be at
      // least that long.
      std::memcpy(b->designation, def.designation, sizeof b->designation);
      b->density = def.density;
      b->k = def.k;
      b->S = def.thickness;
    }
  }
  ShowPart();
  pPageControl->SetActivePage(pTabSheet1);
}

// The smallest D that leaves room for two walls. Walls of 3 and 5 give 2 * 5 = 10; for a symmetric
// tee the right record is ignored and the same left wall gives 6.
double TDlgTeeT2::MinimumD() const {
  const CTeeT2& t = *tee_;
  const double left = t.p.left.S, right = t.p.right.S;
  return 2 * (t.p.symmetric ? left : std::max(left, right));
}

// Refills the form from the copy for the current detail, so it must follow a change of p.detail,
// symmetry or sameMaterial. Such a change decides which controls are visible as well as their
// values.
void TDlgTeeT2::ShowPart() {
  CTeeT2& t = T();
  const int d = static_cast<int>(t.p.detail);
  const bool sym = t.p.symmetric != 0;
  {
    const auto quiet = updating.Hold();
    pTypeDetail->Clear();
    pTypeDetail->Items().Add(LoadLibString(ids::kTee2Whole));
    if (!sym) {
      pTypeDetail->Items().Add(LoadLibString(ids::kTee2LeftBranch));
      pTypeDetail->Items().Add(LoadLibString(ids::kTee2RightBranch));
    }
    // The list index equals p.detail: whole, left, right. A symmetric tee has the single item
    // "whole", hence index 0.
    pTypeDetail->SetItemIndex(sym ? 0 : d);
    // The outlet's sizes belong to one branch, so they are hidden for the whole of an asymmetric
    // tee. A symmetric tee shows them at once, since the left record describes both sides.
    const bool branchControls = sym || d != 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{GroupBox_TypeJet, pEdit_d1, pEdit_A, pEdit_B, pEdit_X1,
                                                                pEdit_Y1, pEdit_C, ComboBox_E}) {
      c->SetVisible(branchControls);
    }
    for (const char* label : {"pLabel_d1", "pLabel_A", "pLabel_B", "pLabel_X1", "pLabel_Y1", "pLabel_C", "pLabel_E"}) {
      if (auto* l = dynamic_cast<ui::TControl*>(FindComponent(label))) l->SetVisible(branchControls);
    }
    // Symmetry and the build steps belong to the tee, so they disappear while a single branch of
    // an asymmetric tee is shown.
    CheckBox_Symmetry->SetVisible(sym || d == 0);
    pGroupBox_Q->SetVisible(sym || d == 0);
    // A single branch gets the material page only when the materials differ. On the whole tee the
    // page stays, because it holds the check box that turns the common material on and off.
    pTabSheet2->SetTabVisible(sym || d == 0 || !t.p.sameMaterial);
    CheckBox_Material->SetVisible(sym || d == 0);
    // A symmetric tee cannot have differing materials, so its check box is shown but locked.
    CheckBox_Material->SetEnabled(!sym && d == 0);
    const TeeBranchParam& b = Shown();
    // With differing materials the whole tee has no single material to edit, so the fields are
    // disabled until a branch is chosen.
    MaterialControlsEnable(*this, sym || d != 0 || t.p.sameMaterial);
    pTabSheet3->SetTabVisible(sym || d != 0);
    CheckBox_Symmetry->SetChecked(sym);
    // The limit is renewed here because a changed thickness or symmetry moves it.
    pEdit_D->SetMinValue(MinimumD());
    pEdit_D->SetText(NumberText(t.p.D));
    pEdit_d1->SetText(NumberText(b.d1));
    pEdit_A->SetText(NumberText(b.A));
    pEdit_B->SetText(NumberText(b.B));
    pEdit_X1->SetText(NumberText(b.X1));
    pEdit_Y1->SetText(NumberText(b.Y1));
    pEdit_C->SetText(NumberText(b.C));
    ComboBox_E->SetItemIndex(b.E ? 1 : 0);
    pEdit_Qn->SetText(NumberText(t.p.Qn));
    // A round outlet is sized by d1, a rectangular one by A and B; the edits of the other shape
    // are disabled but keep their values.
    EnableEditControl(b.round != 0, pEdit_d1);
    EnableEditControl(b.round == 0, pEdit_A);
    EnableEditControl(b.round == 0, pEdit_B);
    RadioButton1->SetChecked(b.round != 0);
    RadioButton2->SetChecked(b.round == 0);
    CheckBox_Material->SetChecked(t.p.sameMaterial != 0);
    pRadioButton_k05->SetChecked(b.mode == kModeMiddleLine);
    pRadioButton_k1020->SetChecked(b.mode == kModeAutoK);
    pRadioButton_kx->SetChecked(b.mode == kModeUserK);
    EnableEditControl(b.mode == kModeUserK && (sym || d != 0 || t.p.sameMaterial), pEdit_kx);
    pEdit_S->SetText(NumberText(b.S));
    pEdit_g->SetText(NumberText(b.density));
    pEdit_kx->SetText(NumberText(b.k));
    CheckDim_On_Points->SetChecked(b.curveDims != 0);
    RadioButton_TypeDim1->SetChecked(b.textBetween != 0);
    RadioButton_TypeDim2->SetChecked(b.textBetween == 0);
    pEdit_Sn->SetText(NumberText(b.Sn));
  }
  // Runs after the refill, so the dimension controls follow the curveDims of the branch now shown.
  EnableDimControls();
}

void TDlgTeeT2::EnableDimControls() {
  const bool on = Shown().curveDims != 0;
  pLabel_Sn->SetEnabled(on);
  EnableEditControl(on, pEdit_Sn);
  RadioButton_TypeDim1->SetEnabled(on);
  RadioButton_TypeDim2->SetEnabled(on);
}

// Chooses the pictures from the record, not from the controls, so the record must be updated
// before the call. A symmetric tee uses the left branch's pictures, while the whole of an
// asymmetric tee has one picture that does not depend on the outlet shapes.
void TDlgTeeT2::LoadSketches() {
  const CTeeT2& t = *tee_;
  const int d = static_cast<int>(t.p.detail);
  int geometry = ids::kPicTee2Whole;
  if (t.p.symmetric) {
    geometry = t.p.left.round ? ids::kPicTee2LeftRound : ids::kPicTee2LeftSquare;
  } else if (d == 1) {
    geometry = t.p.left.round ? ids::kPicTee2LeftRound : ids::kPicTee2LeftSquare;
  } else if (d == 2) {
    geometry = t.p.right.round ? ids::kPicTee2RightRound : ids::kPicTee2RightSquare;
  }
  GeomImage->Picture().LoadFromResourceID(0, geometry);
  const TeeBranchParam& b = d == 2 ? t.p.right : t.p.left;
  SettingImage->Picture().LoadFromResourceID(0, !b.curveDims    ? ids::kPicTee2NoDims
                                                : b.textBetween ? ids::kPicTee2DimsBetween
                                                                : ids::kPicTee2DimsOutside);
}

// Puts the configured designation into the shown branch as long as defaultDesignation is set. An
// edit by the user clears that flag, which keeps the user's text from being overwritten when the
// detail changes.
void TDlgTeeT2::TakeDefaultDesignation() {
  CTeeT2& t = T();
  if (updating || !t.block.defaultInUse || !t.defaultDesignation) return;
  std::memcpy(Shown().designation, t.block.defaults.designation, sizeof Shown().designation);
  // Without the hold, a change event of this edit would reach pMaterialChange, which takes the
  // text for the user's own and clears defaultDesignation.
  const auto quiet = updating.Hold();
  pMaterial->SetText(CTeeT2::Designation(Shown()));
}

// Document 0 belongs to the left branch and the whole tee, document 1 to the right branch.
bool TDlgTeeT2::ActivatePartDocument() { return documents_.Activate(T().p.detail == 2 ? 1 : 0); }

// Removes the previous drawing so that a repeated Apply does not pile up views. It works on the
// current document, so the branch's document must be activated first.
void TDlgTeeT2::DeleteTeeViews() {
  // Views named like the library's in a sheet the user chose may be the user's own: only the form's
  // own sheet is cleared by name.
  if (!documents_.Created(documents_.Current()) || GetActiveDocType() == dt::kDocFragment) return;
  DeleteDevelopmentViews();
  DeleteViewsNamed({LoadLibString(ids::kLeftView)});
}

// A symmetric tee needs no sheet for the right branch. Document 0 is activated afterwards so that
// drawing goes on in the left branch's sheet.
void TDlgTeeT2::CloseSecondDocument() {
  if (documents_.Document(1)) documents_.Close(1);
  documents_.Activate(0);
}

// --- value handlers ---

void TDlgTeeT2::EditExit(ui::TObject* sender) {
  // One handler serves these edits and finds the field by comparing the sender. An invalid text
  // leaves the record as it was.
  auto* edit = dynamic_cast<valvia::TValidEdit*>(sender);
  if (updating || !edit || !edit->IsValid(false)) return;
  CTeeT2& t = T();
  TeeBranchParam& b = Shown();
  const double v = edit->Value();
  const auto f = static_cast<float>(v);
  double stored = v;
  if (edit == pEdit_D) stored = t.p.D = f;
  if (edit == pEdit_Qn) stored = t.p.Qn = static_cast<std::int32_t>(std::trunc(v));
  if (edit == pEdit_d1) stored = b.d1 = f;
  if (edit == pEdit_A) stored = b.A = f;
  if (edit == pEdit_B) stored = b.B = f;
  if (edit == pEdit_X1) stored = b.X1 = f;
  if (edit == pEdit_Y1) stored = b.Y1 = f;
  if (edit == pEdit_C) stored = b.C = f;
  if (edit == pEdit_Sn) stored = b.Sn = static_cast<std::int32_t>(std::trunc(v));
  if (edit == pEdit_g) stored = b.density = f;
  if (edit == pEdit_kx) stored = b.k = f;
  const auto quiet = updating.Hold();
  // Shows what was really stored: 12.7 typed as a step count is cut to 12, and the sizes appear at
  // float precision. The hold keeps the rewrite from counting as input.
  edit->SetText(NumberText(stored));
}

void TDlgTeeT2::pEdit_SExit(ui::TObject*) {
  if (updating || !pEdit_S->IsValid(false)) return;
  CTeeT2& t = T();
  // S must be stored before MinimumD is called, since that reads the records. With S raised from 3
  // to 5 on a symmetric tee the limit goes from 6 to 10, and a D of 8 now brings up the question.
  Shown().S = static_cast<float>(pEdit_S->Value());
  pEdit_D->SetMinValue(MinimumD());
  if (t.p.D < MinimumD()) {
    const int answer =
        ui::Application().MessageBox(LoadLibString(ids::kTeeDiameterTooSmallAsk), LoadLibString(ids::kErrorCaption),
                                     ui::MB_YESNO | ui::MB_ICONQUESTION);
    // Either answer keeps the new thickness; Yes merely leads to the D edit. CheckParams repeats
    // the test and refuses a D that is still too small.
    if (answer == ui::IDYES) {
      pPageControl->SetActivePage(pTabSheet1);
      if (pEdit_D->CanFocus()) pEdit_D->SetFocus();
    }
  }
}

void TDlgTeeT2::RadioButton1Click(ui::TObject*) {
  if (updating || !pEdit_d1->IsValid(false)) return;
  Shown().round = RadioButton1->Checked() ? 1 : 0;
  EnableEditControl(Shown().round != 0, pEdit_d1);
  EnableEditControl(Shown().round == 0, pEdit_A);
  EnableEditControl(Shown().round == 0, pEdit_B);
  LoadSketches();
}

void TDlgTeeT2::ComboBox_EChange(ui::TObject*) {
  if (updating) return;
  Shown().E = ComboBox_E->ItemIndex() == 1 ? 1 : 0;
}

void TDlgTeeT2::CheckDim_On_PointsClick(ui::TObject*) {
  Shown().curveDims = CheckDim_On_Points->Checked() ? 1 : 0;
  EnableDimControls();
  LoadSketches();
}

void TDlgTeeT2::RadioButton_TypeDimClick(ui::TObject*) {
  Shown().textBetween = RadioButton_TypeDim1->Checked() ? 1 : 0;
  LoadSketches();
}

// Turning symmetry on also sets sameMaterial, and turning it off again leaves that set. ShowPart
// then rebuilds the detail list, which has one item or three.
void TDlgTeeT2::CheckBox_SymmetryClick(ui::TObject*) {
  CTeeT2& t = T();
  t.p.symmetric = CheckBox_Symmetry->Checked() ? 1 : 0;
  if (t.p.symmetric) t.p.sameMaterial = 1;
  ShowPart();
  LoadSketches();
}

void TDlgTeeT2::CheckBox_MaterialClick(ui::TObject*) {
  if (!updating) T().p.sameMaterial = CheckBox_Material->Checked() ? 1 : 0;
  ShowPart();
}

void TDlgTeeT2::pTypeDetailChange(ui::TObject*) {
  if (updating) return;
  // A list without a selection reports -1; it is raised to 0 before the cast, which would
  // otherwise make it a huge detail number.
  T().p.detail = static_cast<std::uint32_t>(std::max(pTypeDetail->ItemIndex(), 0));
  // ShowPart precedes TakeDefaultDesignation, which writes into the branch that is now shown.
  ShowPart();
  ActivatePartDocument();
  Repaint();
  TakeDefaultDesignation();
  LoadSketches();
}

// --- material: the shown branch's, through a scratch record while a base handler runs ---

MaterialPart& TDlgTeeT2::EditedMaterial() {
  // Outside BeginEdit and EndEdit the scratch is copied anew at each call, so what a caller writes
  // through the reference is lost. While scratchLive_ is set the same record is kept, and EndEdit
  // stores it.
  if (!scratchLive_) scratch_ = MaterialOf(Shown());
  return scratch_;
}

// Must be paired with EndEdit, and p.detail must not change in between, or the scratch of one
// branch would be stored in the other.
void TDlgTeeT2::BeginEdit() {
  scratch_ = MaterialOf(Shown());
  scratchLive_ = true;
}

// Copies back mode, designation, density and k. The thickness is left out, so a base handler that
// changes it in the scratch has no effect on the branch.
void TDlgTeeT2::EndEdit() {
  scratchLive_ = false;
  TeeBranchParam& b = Shown();
  b.mode = scratch_.mode;
  std::memcpy(b.designation, scratch_.designation, sizeof b.designation);
  b.density = scratch_.density;
  b.k = scratch_.k;
}

// Has a side effect: while the default designation applies, it is first written into the shown
// branch and then formatted, so asking for the text can change the record.
std::string TDlgTeeT2::PreviewText() {
  CTeeT2& t = T();
  if (t.block.defaultInUse && t.defaultDesignation) {
    std::memcpy(Shown().designation, t.block.defaults.designation, sizeof Shown().designation);
  }
  return CTeeT2::Designation(Shown());
}

void TDlgTeeT2::pEdit_gDblClick(ui::TObject* sender) {
  if (updating) return;
  BeginEdit();
  TBaseDlg::pEdit_gDblClick(sender);
  EndEdit();
  // Cleared before the repaint, because PreviewText would otherwise put the default designation
  // back over the new one.
  T().defaultDesignation = 0;
  Repaint();
}

void TDlgTeeT2::pRadioButton_k05Click(ui::TObject* sender) {
  if (updating) return;
  BeginEdit();
  TBaseDlg::pRadioButton_k05Click(sender);
  EndEdit();
}

void TDlgTeeT2::pMaterialChange(ui::TObject*) {
  if (updating) return;
  CTeeT2& t = T();
  t.defaultDesignation = 0;
  // The text goes to the branch and to the block's own material, which keeps the two in step.
  CTeeT2::SetDesignation(Shown(), pMaterial->Text());
  SetDesignation(t.block.material, pMaterial->Text());
  TakeDefaultDesignation();
}

void TDlgTeeT2::pPreviewBoxClick(ui::TObject* sender) {
  if (updating) return;
  CTeeT2& t = T();
  scratchLive_ = false;
  // The lookup fills the draft's own material; its designation, thickness and density go to the shown
  // branch, or to both for the tee as a whole.
  const MaterialPart before = t.block.material;
  // The shown branch's material is the starting point of the lookup, in place of whatever an
  // earlier branch left in the block.
  t.block.material = MaterialOf(Shown());
  TBaseDlg::pPreviewBoxClick(sender);
  // The list lives for the whole loop (a list chosen by ?: would not outlive its own statement).
  std::vector<TeeBranchParam*> branches{&Shown()};
  if (t.p.detail == 0) branches = {&t.p.left, &t.p.right};
  for (TeeBranchParam* b : branches) {
    std::memcpy(b->designation, t.block.material.designation, sizeof b->designation);
    b->S = t.block.material.thickness;
    b->density = t.block.material.density;
  }
  (void)before;
  // The thickness may have changed too, so the full refill is needed: it also renews the minimum
  // of D.
  ShowPart();
  Repaint();
}

void TDlgTeeT2::N11Click(ui::TObject*) {
  if (updating) return;
  std::string text = CTeeT2::Designation(Shown());
  // Cancelling the input leaves both the designation and the default flag untouched.
  if (!dt::TextInputDialog(pLabel_mat->Caption(), text)) return;
  CTeeT2::SetDesignation(Shown(), text);
  T().defaultDesignation = 0;
  Repaint();
}

void TDlgTeeT2::N1Click(ui::TObject*) {
  if (updating) return;
  // Empties the designation. Clearing the flag afterwards keeps PreviewText from filling in the
  // default again.
  CTeeT2::SetDesignation(Shown(), {});
  T().defaultDesignation = 0;
  Repaint();
}

// --- checks and buttons ---

bool TDlgTeeT2::CheckParams() {
  CTeeT2& t = T();
  const TeeBranchParam& b = Shown();
  const double R = t.p.D / 2, S = b.S, C = b.C;
  const double w = b.round ? b.d1 : b.B;
  // Half the outlet width split along x and y. For d1 = 100 and C = 0 this is p = 50, q = 0, so
  // with the centre at (150, 200) the edge runs from (100, 200) to (200, 200).
  const double p = w / 2 * std::cos(C * kDlgDegToRad), q = w / 2 * std::sin(C * kDlgDegToRad);
  const dt::MathPoint inner{b.X1 - p, b.Y1 + q}, outer{b.X1 + p, b.Y1 - q};
  auto angleOf = [](dt::MathPoint a, dt::MathPoint c) {
    // atan2 gives -180 to 180 degrees; negative results are moved up by 360, so -30 becomes 330,
    // as the range test on a1 expects.
    double g = std::atan2(c.y - a.y, c.x - a.x) / kDlgDegToRad;
    return g < 0 ? g + 360 : g;
  };
  // The crossing of the outlet edge with a line through a point at an angle.
  auto onEdge = [&](dt::MathPoint from, double angle) {
    const double ex = -std::cos(C * kDlgDegToRad), ey = std::sin(C * kDlgDegToRad);  // direction 180 - C
    const double lx = std::cos(angle * kDlgDegToRad), ly = std::sin(angle * kDlgDegToRad);
    const double det = ex * ly - ey * lx;
    // Parallel lines do not meet. The far point returned keeps the division from failing, and for
    // P1 it breaks P1.x <= X1, so the branch is refused.
    if (std::fabs(det) < 1e-12) return dt::MathPoint{1e300, 1e300};
    const double t1 = ((from.x - b.X1) * ly - (from.y - b.Y1) * lx) / det;
    return dt::MathPoint{b.X1 + t1 * ex, b.Y1 + t1 * ey};
  };
  const double a1 = angleOf({0, R}, inner);
  // The wall measured along the y axis. With R = 100, S = 2 and the inner end (100, 200), a1 is 45
  // and t1 is 2.83; the shifted line from (0, 97.17) meets the edge at x = 102.83.
  const double t1 = S / std::cos(a1 * kDlgDegToRad);
  const dt::MathPoint P1 = onEdge({0, R - t1}, a1);
  const double a2 = angleOf({R, 0}, outer);
  // The same along the x axis: from (100, 0) to (200, 200) a2 is 63.4, t2 is 2.24 and P2.x is
  // 197.76. Where the sine is not positive, S itself is used, which avoids dividing by zero.
  const double t2 = std::sin(a2 * kDlgDegToRad) > 0 ? S / std::sin(a2 * kDlgDegToRad) : S;
  const dt::MathPoint P2 = onEdge({R - t2, 0}, a2);
  if (t.p.D < MinimumD()) {
    WarnById(ids::kTeeDiameterTooSmall);
    ShowPageQuietly(*this, pTabSheet1);
    if (pEdit_D->CanFocus()) pEdit_D->SetFocus();
    return false;
  }
  // The inner faces must meet the edge on their own sides of its centre and in the right order;
  // 102.83 <= 150 <= 197.76 passes. At C = 30 an a1 between 90 and 330 is refused.
  const bool ok = P1.x >= 0.0001 && P2.y >= 0.0001 && !(a1 > 90 && a1 < 360 - C) && a2 + C <= 180 && P2.x >= b.X1 &&
                  P1.x <= b.X1 && P2.x >= P1.x && R >= t1 && R >= t2;
  if (!ok) {
    WarnById(ids::kCannotBuild);
    return false;
  }
  // Dimensioning more points than are built, say Sn = 30 with Qn = 20, is a question and not an
  // error: No accepts the values, Yes returns to the first page.
  if (t.p.Qn < b.Sn && b.curveDims) {
    const int answer =
        ui::Application().MessageBox(LoadLibString(ids::kAccuracyBelowDimsAsk), LoadLibString(ids::kErrorCaption),
                                     ui::MB_YESNO | ui::MB_ICONQUESTION);
    if (answer == ui::IDYES) {
      ShowPageQuietly(*this, pTabSheet1);
      return false;
    }
  }
  return true;
}

// Draws one branch directly. For detail 0 the first check covers the left branch, then the method
// calls itself with detail 2 to check and draw the right one, and the left is drawn last, so its
// document is the one selected at the end.
bool TDlgTeeT2::Apply() {
  CTeeT2& t = T();
  if (!CheckParams()) return false;
  if (t.p.detail == 1 || t.p.detail == 2) {
    if (!ActivatePartDocument()) return false;
    DeleteTeeViews();
    DrawChecked();
    return true;
  }
  if (t.p.symmetric) {
    CloseSecondDocument();
  } else {
    t.p.detail = 2;
    const bool drawn = Apply();
    if (!drawn) {
      // The whole tee is restored as the detail, so a refused right branch leaves the form's state
      // as it was; the left branch is not drawn then.
      t.p.detail = 0;
      return false;
    }
  }
  t.p.detail = 1;
  documents_.Activate(0);
  DeleteTeeViews();
  DrawChecked();
  t.p.detail = 0;
  return true;
}

void TDlgTeeT2::OnClickApply(ui::TObject*) {
  Apply();
  ShowPart();
}

void TDlgTeeT2::pButtonOkClick(ui::TObject*) {
  CTeeT2& t = T();
  // Each branch is checked once: the left one here (the shown one when symmetric), the right one by
  // the Apply that draws it.
  const std::uint32_t shownDetail = t.p.detail;
  // With the right branch on screen, the check is pointed at the left one. If it is refused,
  // ShowPart brings the left branch up so that its values can be corrected; otherwise the shown
  // detail is restored.
  if (!t.p.symmetric && shownDetail == 2) t.p.detail = 1;
  closeAllowed_ = CheckParams();
  if (!closeAllowed_ && t.p.detail != shownDetail) ShowPart();
  else t.p.detail = shownDetail;
  okPressed_ = closeAllowed_;
  if (closeAllowed_) {
    if (t.p.symmetric) {
      CloseSecondDocument();
    } else {
      const std::uint32_t shown = t.p.detail;
      t.p.detail = 2;
      // A right branch its own check refuses keeps the form open, as any refused OK does.
      closeAllowed_ = okPressed_ = Apply();
      if (!closeAllowed_) {
        t.p.detail = shown;
        ShowPart();
      }
    }
  }
  if (closeAllowed_) {
    // The copy goes on to CloseChecked with detail 1, the first document selected and its earlier
    // views removed.
    t.p.detail = 1;
    documents_.Activate(0);
    DeleteTeeViews();
  }
  if (!closeAllowed_) {
    // Clears the button's modal result, so the refused OK does not end the dialog.
    SetModalResult(ui::mrNone);
    return;
  }
  CloseChecked();
}

void TDlgTeeT2::OnClickCancel(ui::TObject*) {
  // Set first, since a refused OK has left it false and FormCloseQuery would still hold the form
  // open.
  closeAllowed_ = true;
  documents_.Discard();
}

void TDlgTeeT2::FormCloseQuery(ui::TObject*, bool& canClose) {
  canClose = closeAllowed_;
  // Closing without an accepted OK counts as a cancel and discards the documents. After the Cancel
  // button this can be a second call of OnClickCancel.
  if (canClose && !okPressed_) OnClickCancel(this);
}

void TDlgTeeT2::FormActivate(ui::TObject* sender) {
  TBaseDlg::FormActivate(sender);
  // The constructor loads no pictures; they are first set here.
  LoadSketches();
}

void TDlgTeeT2::pButtonHelpClick(ui::TObject*) { ShowHelpTopic(250, 260, 270); }

bool ShowTeeT2Dlg(CTeeT2& copy) { return ShowFormOn<TDlgTeeT2>(copy); }

}  // namespace rizizi

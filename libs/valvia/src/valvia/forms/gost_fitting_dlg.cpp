/*
 * Carries each choice made in an elbow or bend dialog into the element's record and then refreshes
 * whatever depends on it. The lists form a chain: the bore selects the executions, the execution
 * selects the steel grades, so a change refills the lists after it. Filling holds `updating`, and
 * the handlers return at once while it is held, so a list being rebuilt does not count as a user's
 * choice. A derived dialog constructs the base, sets its own state and hatch, and then calls
 * FinishSetUp.
 */
#include "valvia/forms/gost_fitting_dlg.h"

#include <cmath>

#include "valvia/fittings/angles.h"
#include "valvia/fittings/bends.h"
#include "valvia/forms/hp_dlg_layout.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

// Column numbers within the rows SizeRows answers: the bore first, the execution second.
constexpr int kGostDlgDy = 0, kGostDlgI = 1;

}  // namespace

// The base constructor has already filled combos_ in the order of the braces, so indices 0, 1 and
// 2 depend on that order. Lists and handlers wait for FinishSetUp, because filling them reaches
// TakeGrade and ShowParams, which are still pure virtual here.
template <class Fitting, std::int32_t kSimplifiedFlag>
TGostFittingDlg<Fitting, kSimplifiedFlag>::TGostFittingDlg(ui::TComponent* owner, Fitting* element, const char* name,
                                                           const char* caption, int help, int viewHeight,
                                                           std::initializer_list<ViewRadio> sideViews)
    : THpFittingDlg(owner, element, name, caption, help,
                    {{"pComboBPass", "Проход условный Dy, мм", "pComboBPassLabel"},
                     {"pCBoxSort", "Исполнение", "pCBoxSortLabel"},
                     {"pComboBBrandSteel", "Марка стали", "pComboBBrandSteelLabel"}},
                    {"pGroupBoxView", "rbMainView", "pCheckSimplified", "pCheckChangeDirection", "pCheckAxesDraw",
                     "pCheckSpecObj"},
                    viewHeight, sideViews, element->Rec().hatchAngle, element->Rec().hatchStep),
      pComboBPass(combos_[0]),
      pCBoxSort(combos_[1]),
      pComboBBrandSteel(combos_[2]),
      element_(element) {}

// Must be called from the derived dialog, where TakeGrade and ShowParams are implemented. The
// lists are filled from bore to grade, and the handlers are bound last, when the controls already
// show the record.
template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FinishSetUp() {
  KeepWhenDocked({pComboBPass});
  FillDyList();
  FillExecList();
  FillGradeList();
  ShowParams();

  using D = TGostFittingDlg;
  pComboBPass->OnChange = ui::Bind(this, &D::comboDyPassChange);
  pCBoxSort->OnChange = ui::Bind(this, &D::comboBoxIspolnChange);
  pComboBBrandSteel->OnChange = ui::Bind(this, &D::comboBBrandSteelChange);
  pCutCheck->OnClick = ui::Bind(this, &D::checkSlitClick);
  pCheckSimplified->OnClick = ui::Bind(this, &D::checkSimpleClick);
  BindFlagBoxes();
}

// Both tests are needed: a box that is disabled may still be checked, and then the hatch must stay
// off.
template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::EnableSectionHatch() {
  EnableHatch(pCutCheck->Enabled() && pCutCheck->Checked());
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillDyList() {
  const auto quiet = updating.Hold();
  FillDistinct(*pComboBPass, Column(element_->SizeRows(""), kGostDlgDy), element_->Rec().Dy);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillExecList() {
  const auto quiet = updating.Hold();
  auto& r = element_->Rec();
  // The condition comes from the record, not from the bore list, so Dy must be stored first. A
  // bore of 50 gives "Dy = 50", as %g drops trailing zeros.
  FillDistinct(*pCBoxSort, Column(element_->SizeRows(platform::Sprintf("Dy = %g", double{r.Dy})), kGostDlgI), r.i);
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::FillGradeList() {
  const auto quiet = updating.Hold();
  const std::string first =
      FillGradeCombo(*pComboBBrandSteel, element_->GradesOf(element_->Rec().i), element_->Grade());
  // An empty answer means there is nothing to store. TakeGrade runs in either case, since the
  // execution may have changed under an unchanged grade.
  if (!first.empty()) element_->SetGrade(first);
  TakeGrade();
}

// Shared tail of the bore and execution handlers: the size is taken before the grades, and the
// preview and parameters come after both.
template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::SizeChanged() {
  TakeSize();
  FillGradeList();
  UpdatePreview();
  ShowParams();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboDyPassChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().Dy = ComboValue(*pComboBPass);
  // Only a new bore needs the executions listed again; SizeChanged then deals with the grades.
  FillExecList();
  SizeChanged();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboBoxIspolnChange(ui::TObject*) {
  if (updating) return;
  element_->Rec().i = ComboValue(*pCBoxSort);
  SizeChanged();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::comboBBrandSteelChange(ui::TObject*) {
  if (updating) return;
  element_->SetGrade(pComboBBrandSteel->Text());
  TakeGrade();
  ShowParams();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::checkSlitClick(ui::TObject*) {
  if (updating) return;
  EnableSectionHatch();
  const int view = element_->GetView();
  // Views 0 and 1 are one view without and with the section, so the box switches between them. Any
  // other view number is kept: view 4 stays 4.
  if (view == 0 || view == 1) element_->SetView(pCutCheck->Checked() ? 1 : 0);
  UpdatePreview();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::checkSimpleClick(ui::TObject*) {
  if (updating) return;
  auto& r = element_->Rec();
  // Touches the simplified bit alone. If the flag were 4, flags of 9 would become 13 when checked
  // and 9 again when cleared.
  r.flags = pCheckSimplified->Checked() ? (r.flags | kSimplifiedFlag) : (r.flags & ~kSimplifiedFlag);
  UpdatePreview();
}

template <class Fitting, std::int32_t kSimplifiedFlag>
void TGostFittingDlg<Fitting, kSimplifiedFlag>::HatchChanged(float angle, float step) {
  auto& r = element_->Rec();
  // NaN marks a value that was not changed, so angle and step can be stored independently.
  if (!std::isnan(angle)) r.hatchAngle = angle;
  if (!std::isnan(step)) r.hatchStep = step;
  UpdatePreview();
}

// The member bodies live in this source file, so a fitting type without an instantiation here
// would not link.
template class TGostFittingDlg<CAngles, kAnglesSimplified>;
template class TGostFittingDlg<CBends, kBendsSimplified>;

}  // namespace valvia

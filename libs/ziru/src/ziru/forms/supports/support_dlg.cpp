/*
 * Creates, fills and wires the controls that the support dialogs have in common. A form first
 * calls the New functions it needs, because the control pointers are null until then, then shows
 * the element's state, and last binds the handlers. View choices are passed on through the
 * caller's `setView`, while the hatch values reach the record only on OK.
 */
#include "ziru/forms/supports/support_dlg.h"

#include <cstdint>

#include "ziru/base/element.h"
#include "platform/help.h"
#include "ui/application.h"
#include "ui/form_kit.h"

namespace ziru {
namespace {

constexpr int kHatchRowPitch = 26;
constexpr int kHatchEditAbove = 4;

}  // namespace

void TSupportDlg::NewSpcCheck(ui::TPlace place) {
  // The first letter is a Latin C, as the form has always had it.
  spcCheck = ui::NewControl<ui::TCheckBox>(this, this, "spcCheck", "Cоздать объект спецификации", place);
}

void TSupportDlg::NewAxisCheck(ui::TPlace place) {
  axisCheck = ui::NewControl<ui::TCheckBox>(this, this, "axisCheck", "Рисовать ось", place);
}

void TSupportDlg::NewPointGroup(ui::TPlace place, int top, int width, int secondLeft) {
  pointGroup = ui::NewControl<ui::TGroupBox>(this, this, "pointGroup", "", place);
  point1Radio = ui::NewControl<ui::TRadioButton>(this, pointGroup, "point1Radio", "Точка 1", {8, top, width, 17});
  point2Radio =
      ui::NewControl<ui::TRadioButton>(this, pointGroup, "point2Radio", "Точка 2", {secondLeft, top, width, 17});
}

// With `top` at 22 the labels stand at 22 and 48 and their edits at 18 and 44, four higher so that
// the text lines up.
void TSupportDlg::NewHatchGroup(ui::TPlace place, int top, double stepMin) {
  hatchGroup = ui::NewControl<ui::TGroupBox>(this, this, "hatchGroup", "Параметры штриховки", place);
  angleLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "angleLabel", "Угол, гр", {8, top, 60, 13});
  angleEdit = ui::NewControl<valvia::TValidEdit>(this, hatchGroup, "angleEdit", {80, top - kHatchEditAbove, 80, 21});
  angleEdit->SetMinValue(-360);
  angleEdit->SetMaxValue(360);
  angleEdit->SetIncrement(0.1);
  const int below = top + kHatchRowPitch;
  stepLabel = ui::NewControl<ui::TLabel>(this, hatchGroup, "stepLabel", "Шаг, мм", {8, below, 60, 13});
  stepEdit = ui::NewControl<valvia::TValidEdit>(this, hatchGroup, "stepEdit", {80, below - kHatchEditAbove, 80, 21});
  stepEdit->SetMinValue(stepMin);
  stepEdit->SetMaxValue(100);
  stepEdit->SetIncrement(0.1);
}

// The hatch is passed in because the element is known here only as a CElement. No hold is taken on
// `updating`; the caller does that if handlers are already attached.
void TSupportDlg::ShowCommon(double hatchAngle, double hatchStep) {
  axisCheck->SetChecked(supportElement_.GetAxis());
  spcCheck->SetChecked(supportElement_.GetSpc());
  angleEdit->SetValue(hatchAngle);
  stepEdit->SetValue(hatchStep);
  (supportElement_.GetBasePoint() == 1 ? point2Radio : point1Radio)->SetChecked(true);
}

void TSupportDlg::ShowSectionViews(const SectionViews& v) {
  // Views 1 and 4 are both the left view, with and without the section. View 4 thus leaves the
  // section check clear but enabled, while view 2 selects the layout and disables it.
  const int view = supportElement_.GetView();
  (view == 1 || view == 4 ? v.left : view == 2 ? v.layout : v.main)->SetChecked(true);
  v.section->SetChecked(view == 1);
  v.section->SetEnabled(view == 1 || view == 4);
}

void TSupportDlg::BindSectionViews(const SectionViews& v, std::function<void(int)> setView,
                                   std::function<void()> beforeLayout) {
  // The handlers copy `v` and `setView`, since they outlive this call.
  v.main->OnClick = [this, v, setView](ui::TObject*) {
    if (updating) return;
    v.section->SetEnabled(false);
    setView(0);
  };
  v.left->OnClick = [this, v, setView](ui::TObject*) {
    if (updating) return;
    v.section->SetEnabled(true);
    // The section check keeps its tick while disabled, so coming back to the left view restores
    // view 1 if it was ticked.
    setView(v.section->Checked() ? 1 : 4);
  };
  v.section->OnClick = [this, v, setView](ui::TObject*) {
    if (!updating) setView(v.section->Checked() ? 1 : 4);
  };
  v.layout->OnClick = [this, v, setView, beforeLayout](ui::TObject*) {
    if (updating) return;
    // May be empty, for forms with nothing to do before the layout.
    if (beforeLayout) beforeLayout();
    v.section->SetEnabled(false);
    setView(2);
  };
}

void TSupportDlg::BindChecksAndHelp(std::function<int()> helpTopic) {
  BindElementChecks(axisCheck, spcCheck, point1Radio, point2Radio);
  pButtonHelp->OnClick = [helpTopic](ui::TObject*) {
    platform::ShowHelp(ui::Application().HelpFile(), 1, static_cast<std::uint32_t>(helpTopic()));
  };
}

}  // namespace ziru

/*
 * Supplies the common base of the element dialogs: it hands a fixed layout and grid style to
 * libkit::TParamDlg, starts the preview and passes preview requests on to the element. Derived
 * dialogs bind their boxes and radios here, so that a click goes straight into the element unless
 * `updating` is held. The element is kept as a plain pointer and must outlive the dialog.
 */
#include "valvia/forms/dlg.h"

#include "valvia/base/lib_files.h"
#include "valvia/element/element.h"

namespace valvia {
namespace {

const libkit::ParamDlgLayout kLayout{470, 330, {224, 296, 75, 25}, {304, 296, 75, 25}, {384, 296, 75, 25},
                                     {8, 240, 451, 44}, {310, 8, 150, 150}};
constexpr libkit::ParamGridStyle kGridStyle{.fitToWidestText = true, .hintOnEveryCell = true, .hintAfterMove = false};

}  // namespace

void EnableControl(bool enable, ui::TControl* control) {
  if (control) control->SetEnabled(enable);
}

void EnableControls(bool enable, ui::TControl* first, ui::TControl* second) {
  EnableControl(enable, first);
  EnableControl(enable, second);
}

TValidEdit* NewNumberEdit(ui::TComponent* owner, ui::TWinControl* parent, const char* name, ui::TPlace place, double min,
                          double max) {
  auto* edit = ui::NewControl<TValidEdit>(owner, parent, name, place);
  edit->SetMinValue(min);
  edit->SetMaxValue(max);
  return edit;
}

TBaseDlg::TBaseDlg(ui::TComponent* owner, CElement* element)
    : libkit::TParamDlg(owner, kLayout, kGridStyle), element_(element) {
  // The virtual call is made at click time, so a derived class's override runs although the
  // binding is done in the base constructor.
  pButtonHelp->OnClick = [this](ui::TObject* sender) { pButtonHelpClick(sender); };
  // Virtual calls made while this constructor runs reach TBaseDlg's versions, not a derived
  // class's; element_ is already set by then.
  StartPreview();
}

int TBaseDlg::PreviewKind() const { return element_ ? element_->GetPreviewKind() : kPreviewNone; }
dt::reference TBaseDlg::MakePreviewGroup() { return element_->MakePreviewGroup(); }
int TBaseDlg::PreviewSlide() { return element_->GetPreviewSlide(); }
std::string TBaseDlg::SlideLibrary() const { return LibraryModulePath(); }

void TBaseDlg::BindAxisBox(ui::TCheckBox* box) { BindFlagBox(box, &CElement::SetAxis, true); }
void TBaseDlg::BindSpcBox(ui::TCheckBox* box) { BindFlagBox(box, &CElement::SetSpc, false); }
void TBaseDlg::BindTrendBox(ui::TCheckBox* box) { BindFlagBox(box, &CElement::SetTrend, false); }

// Both radios share one rule, reading only the second's state, so it does not matter which was
// clicked.
void TBaseDlg::BindBaseRadios(ui::TRadioButton* first, ui::TRadioButton* second) {
  for (ui::TRadioButton* radio : {first, second}) {
    radio->OnClick = [this, second](ui::TObject*) {
      if (updating) return;
      element_->SetBasePoint(second->Checked() ? 1 : 0);
    };
  }
}

void TBaseDlg::LowerFrom(int top, int by) {
  for (int i = 0; i < ControlCount(); ++i)
    if (ui::TControl* c = Controls(i); c->Top() >= top) c->SetTop(c->Top() + by);
  SetClientHeight(ClientHeight() + by);
}

// Only moves a group down. With `above` at 100 and 60 high, the group belongs at 164; if it stood
// at 150 and was 40 high, controls from 191 down move by 14 and then the group itself does.
void TBaseDlg::PlaceUnder(const ui::TControl& above, ui::TControl& group) {
  constexpr int kGap = 4;
  const int top = above.Top() + above.Height() + kGap;
  if (top <= group.Top()) return;
  LowerFrom(group.Top() + group.Height() + 1, top - group.Top());
  group.SetTop(top);
}

void TBaseDlg::BindFlagBox(ui::TCheckBox* box, bool (CElement::*set)(bool), bool redraw) {
  box->OnClick = [this, box, set, redraw](ui::TObject*) {
    if (updating) return;
    (element_->*set)(box->Checked());
    if (redraw) UpdatePreview();
  };
}

}  // namespace valvia

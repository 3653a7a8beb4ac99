/*
 * Gives a dialog's controls tips through either the toolkit's tooltip or the library's own tip
 * window. The choice falls in OnInitDialog: the tooltip is made only if own tips are not yet on,
 * so EnableOwnTips has to come earlier to avoid it. Mouse moves over controls and over the surface
 * are routed to PreTranslateMouseMove, which feeds the tooltip, and moves over the surface also
 * reach OnMouseMoveTip, which feeds the tip window.
 */
#include "appbase/binding/lib_strings.h"
#include "appbase/forms/dlg_base.h"
#include "ui/mfc/tooltip_ctrl.h"
#include "appbase/forms/tip_wnd.h"

namespace appbase {

CDlgBase2::CDlgBase2(const ui::mfc::DialogTemplate& layout, ui::TComponent* owner) : CDlgBase(layout, owner) {}

// Defined here because the header only declares CToolTipCtrl, and the unique_ptr needs the
// complete type to delete it.
CDlgBase2::~CDlgBase2() = default;

bool CDlgBase2::OnInitDialog() {
  CDlgBase::OnInitDialog();
  if (!ownTips_) {
    tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
    activatePending_ = true;
  }
  // A page's controls stand on its child window: the moves over that window are the page's own.
  ui::TWinControl* surface = ChildWindow() != nullptr ? ChildWindow() : this;
  if (surface != this) {
    surface->OnMouseMove = [this](ui::TObject*, ui::TShiftState shift, int x, int y) { MouseMove(shift, x, y); };
  }
  // Every mouse move over a control passes the dialog first, as its message loop relays them.
  for (int i = 0; i < surface->ControlCount(); ++i) {
    ui::TControl* control = surface->Controls(i);
    // The handler set earlier is captured and called after the tooltip has seen the move, so a
    // control keeps its own reaction. Controls added after this loop are not hooked.
    control->OnMouseMove = [this, control, chained = control->OnMouseMove](ui::TObject* sender, ui::TShiftState shift,
                                                                              int x, int y) {
      PreTranslateMouseMove(control);
      if (chained) chained(sender, shift, x, y);
    };
  }
  return true;
}

void CDlgBase2::PreTranslateMouseMove(ui::TControl* over) {
  if (!tooltip_) return;
  if (activatePending_) {
    activatePending_ = false;
    tooltip_->Activate(true);
  }
  tooltip_->RelayEvent(over);
}

void CDlgBase2::MouseMove(ui::TShiftState shift, int x, int y) {
  // The null control stands for the bare surface, where no control lies under the mouse.
  PreTranslateMouseMove(nullptr);
  OnMouseMoveTip(x, y);
  CDlgBase::MouseMove(shift, x, y);
}

void CDlgBase2::OnMouseMoveTip(int x, int y) {
  ui::TWinControl* surface = ChildWindow() != nullptr ? ChildWindow() : this;
  if (ownTips_ && tipWnd_ != nullptr) tipWnd_->TrackDialogMouse({x, y}, surface, false);
}

// The toolkit's tooltip takes precedence when it exists. With neither kind of tip present, not
// even the icon is set.
void CDlgBase2::SetButtonTip(int textId, int iconId, int controlId) {
  if (tooltip_) {
    AddButtonTip(tooltip_.get(), textId, iconId, controlId);
  } else if (tipWnd_ != nullptr) {
    SetButtonIcon(controlId, iconId);
    tipWnd_->AddTip(LoadLibString(textId), this, controlId);
  }
}

void CDlgBase2::SetButtonOwnTip(int textId, int iconId, int* tipData, CTipButton* button, bool show) {
  EnsureTipWnd();
  if (tipWnd_ == nullptr || button == nullptr) return;
  SetButtonIcon(button->Id(), iconId);
  button->AttachTip(this, tipWnd_, LoadLibString(textId), tipData, show);
}

void CDlgBase2::EnableOwnTips(bool on) {
  ownTips_ = on;
  if (!on) return;
  EnsureTipWnd();
  if (tipWnd_ != nullptr) tipWnd_->SetCaptionMargin(true);
}

void CDlgBase2::EnsureTipWnd() {
  if (tipWnd_ != nullptr) return;
  // Stored before RegisterTips runs, because that method calls EnsureTipWnd again and would
  // otherwise recurse without end.
  tipWnd_ = new CTipWnd(this);
  RegisterTips(this);
  ownTips_ = true;
}

bool CDlgBase2::RegisterTips(ui::TWinControl* owner) {
  EnsureTipWnd();
  return tipWnd_->CreateTip(owner != nullptr ? owner : this);
}

}  // namespace appbase

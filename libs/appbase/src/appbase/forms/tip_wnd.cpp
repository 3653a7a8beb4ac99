/*
 * Shows a hint beside the control under the mouse after a delay and hides it again after a while.
 * Mouse moves arrive through TrackDialogMouse or a CTipButton and pass through ShowTipAt to
 * ShowTip, which starts the delay timer; OnTimer then calls ShowTip again to place the window.
 * showState_ ties these calls together: 0 is hidden or waiting, 1 is delay over, 2 is shown. Once
 * the hide timer has fired, enabled_ blocks further tips until ResetTip or StopTimers(true).
 */
#include "appbase/forms/tip_wnd.h"

#include <algorithm>

#include "ui/text_metrics.h"
#include "ui/timer.h"
#include "ui/wire_paint.h"

namespace appbase {

namespace {

// Light yellow, RGB 255, 255, 221 (colours are 0x00BBGGRR).
constexpr ui::TColor kTipColour = 0x00DDFFFF;

// The child of `dialog` under a point of its client area; the dialog itself when none.
ui::TControl* ChildAt(ui::TWinControl& dialog, ui::TPoint point) {
  // Searched from the last child, so where children overlap the later one wins. The tip window is
  // skipped, or it would hide the control beneath it from the search.
  for (int i = dialog.ControlCount() - 1; i >= 0; --i) {
    ui::TControl* child = dialog.Controls(i);
    if (!child->Visible() || child->Id() == CTipWnd::kControlId) continue;
    if (point.X >= child->Left() && point.X < child->Left() + child->Width() && point.Y >= child->Top() &&
        point.Y < child->Top() + child->Height())
      return child;
  }
  return &dialog;
}

}  // namespace

CTipWnd::CTipWnd(ui::TComponent* owner) : ui::TWinControl(owner) {
  SetVisible(false);
  SetTabStop(false);
  SetColor(kTipColour);
  delayTimer_ = new ui::TTimer(this);
  hideTimer_ = new ui::TTimer(this);
  for (auto [timer, id] : {std::pair{delayTimer_, kDelayTimer}, std::pair{hideTimer_, kHideTimer}}) {
    timer->SetName("Timer" + std::to_string(id));
    timer->SetEnabled(false);
    timer->OnTimer = [this, id = id](ui::TObject*) { OnTimer(id); };
  }
}

CTipWnd::~CTipWnd() { StopTimers(false); }

bool CTipWnd::CreateTip(ui::TWinControl* dialog) {
  // A repeated call changes nothing and answers true; a null dialog answers false as long as no
  // tip was created.
  if (created_ || dialog == nullptr) return created_;
  SetId(kControlId);
  SetParent(dialog);
  delayTimer_->SetParent(this);
  hideTimer_->SetParent(this);
  SetBounds(x_, y_, 10, 10);
  created_ = true;
  MeasureParent(dialog, 42);
  return true;
}

void CTipWnd::MeasureParent(ui::TWinControl* window, int margin) {
  if (window == nullptr) return;
  usableWidth_ = window->Width();
  usableHeight_ = window->Height() - (captionMargin_ ? margin : 0);
}

void CTipWnd::AddTip(const std::string& text, ui::TWinControl* dialog, int controlId) {
  // If the control is not found, the new entry takes the size left from before.
  if (dialog != nullptr)
    if (const ui::TControl* control = dialog->FindControlById(controlId))
      currentSize_ = std::min(control->Width(), control->Height());
  currentText_ = text;
  currentId_ = controlId;
  entries_.push_back({currentSize_, controlId, text});
  ShowTip(text, false, -20, -20);
}

bool CTipWnd::TimerRunning(int id) const {
  const ui::TTimer* timer = id == kDelayTimer ? delayTimer_ : id == kHideTimer ? hideTimer_ : nullptr;
  return timer != nullptr && timer->Enabled();
}

unsigned CTipWnd::TimerInterval(int id) const {
  const ui::TTimer* timer = id == kDelayTimer ? delayTimer_ : id == kHideTimer ? hideTimer_ : nullptr;
  return timer != nullptr ? timer->Interval() : 0;
}

void CTipWnd::StartTimer(int id, unsigned ms) {
  ui::TTimer* timer = id == kDelayTimer ? delayTimer_ : hideTimer_;
  timer->SetInterval(ms);
  timer->SetEnabled(true);
}

void CTipWnd::KillTimer(int id) { (id == kDelayTimer ? delayTimer_ : hideTimer_)->SetEnabled(false); }

bool CTipWnd::ShowTip(const std::string& text, bool show, int x, int y) {
  if (!enabled_ || !created_) return false;
  currentText_ = text;
  x_ = x;
  y_ = y - (2 * kMarginY + kFontHeight);
  // The tip goes above the point, unless the dialog has room to move it down by kBelow.
  if (usableHeight_ >= y_ + kBelow) y_ += kBelow;
  if (!show) showState_ = 0;
  // A tip already on screen is not moved, though its stored text and position have been updated by
  // now.
  if (showState_ == 2) return false;
  if (show) {
    if (!TimerRunning(kDelayTimer)) {
      StartTimer(kDelayTimer, delay_);
      // A shortened delay from ResetTip is good for one start only.
      delay_ = kDelay;
      if (TimerRunning(kHideTimer)) KillTimer(kHideTimer);
    }
    // The delay is still running; OnTimer sets the state to 1 and calls again to get past this
    // line.
    if (showState_ == 0) return false;
    Place();
    SetVisible(true);
  } else {
    if (TimerRunning(kDelayTimer)) KillTimer(kDelayTimer);
    showState_ = 0;
    SetVisible(false);
  }
  if (showState_ == 1) showState_ = 2;
  return true;
}

void CTipWnd::OnTimer(int id) {
  if (id == kDelayTimer && showState_ == 0) {
    showState_ = 1;
    ShowTip(currentText_, true, x_, y_);
    // Stopped only after ShowTip, which would start the delay anew if it found the timer idle.
    KillTimer(kDelayTimer);
    StartTimer(kHideTimer, kHideAfter);
  } else if (id == kHideTimer && TimerRunning(kHideTimer)) {
    ShowTip(std::string(), false, x_, y_);
    KillTimer(kHideTimer);
    // Comes after ShowTip, which does nothing while tips are disabled and would leave the window
    // visible.
    enabled_ = false;
  }
}

void CTipWnd::ResetTip() {
  enabled_ = true;
  if (created_) {
    currentText_.clear();
    x_ = -1;
    // The position ShowTip would work out for the point (-1, -1).
    y_ = -(2 * kMarginY + kFontHeight) - 1;
    if (usableHeight_ >= y_ + kBelow) y_ += kBelow;
    showState_ = 0;
    if (TimerRunning(kDelayTimer)) KillTimer(kDelayTimer);
    SetVisible(false);
  }
  // Coming from a control with a tip, the next tip follows after 1 ms instead of the full delay.
  if (currentId_ > 0) delay_ = 1;
}

void CTipWnd::StopTimers(bool enable) {
  KillTimer(kDelayTimer);
  KillTimer(kHideTimer);
  enabled_ = enable;
}

// Shifts the caller's point when showing. With returnShow the answer is just show; otherwise it
// tells whether the state fell to 0 or rose from 0 to 1.
bool CTipWnd::ShowTipAt(ui::TPoint& point, const std::string& text, bool show, bool, bool returnShow) {
  if (show) point.Y -= kMarginY + kFontHeight / 2;
  const int before = showState_;
  ShowTip(text, show, point.X, point.Y + 10);
  const int after = showState_;
  // Hiding also lifts the block set when a tip timed out, so leaving a control and coming back
  // shows its tip again.
  if (!show) StopTimers(true);
  if (returnShow) return show;
  return (before != 0 && after == 0) || (before == 0 && after != 0 && after != 2);
}

bool CTipWnd::TrackDialogMouse(ui::TPoint point, ui::TWinControl* dialog, bool returnShow) {
  lastMouse_ = point;
  if (entries_.empty()) return false;
  const int previous = currentId_;
  currentId_ = 1;
  if (dialog != nullptr) {
    const int id = ChildAt(*dialog, point)->Id();
    const auto entry = std::ranges::find_if(entries_, [id](const CTipEntry& e) { return e.id == id; });
    if (id != 0 && entry != entries_.end()) {
      currentSize_ = entry->size;
      currentId_ = entry->id;
      currentText_ = entry->text;
      // Moving straight from one registered control to another, say from 1001 to 1002, first puts
      // the state back to 0; otherwise the old tip would stay up as already shown.
      if (previous != id && previous > 1) ShowTip(currentText_, false, -20, -20);
      const std::string text = currentText_;
      return ShowTipAt(point, text, true, false, returnShow);
    }
  }
  currentText_.clear();
  currentId_ = -1;
  return ShowTipAt(point, std::string(), false, false, returnShow);
}

void CTipWnd::Place() {
  ui::TFont font;
  font.SetName("Arial Cyr");
  font.SetHeight(kFontHeight);
  textWidth_ = ui::MeasuredTextWidth(font, currentText_);
  // Shifts the tip left when its text, both margins and 6 spare pixels would pass the right edge.
  const int excess = x_ + textWidth_ + 2 * kMarginX + 6 - usableWidth_;
  if (excess > 0) x_ -= excess;
  if (y_ < 0) y_ = 0;
  // Applied after the top limit, so in a window lower than the tip the bottom edge decides and y_
  // turns negative.
  if (y_ + kFontHeight + 2 * kMarginY > usableHeight_) y_ = usableHeight_ - kFontHeight - 2 * kMarginY;
  SetBounds(x_, y_, textWidth_ + 2 * kMarginX, kFontHeight + 2 * kMarginY);
}

void CTipWnd::DrawWireframe(const ui::WirePaint& paint) {
  paint.Box(paint.x, paint.y, paint.w, paint.h, kTipColour, ui::clBlack);
  paint.Text(paint.x + kMarginX, paint.y + kMarginY, currentText_, ui::clBlack);
}

CTipButton::CTipButton(ui::TComponent* owner) : ui::TButton(owner) {}

void CTipButton::AttachTip(ui::TWinControl* dialog, CTipWnd* tip, const std::string& text, const int* id,
                           bool doRegister) {
  tip_ = tip;
  tipText_ = text;
  // Without an explicit id the button's own is used; MouseMove compares it with the tip's current
  // id to notice a change of button.
  id_ = id != nullptr ? *id : Id();
  UpdatePlacement();
  if (doRegister && tip_ != nullptr) tip_->AddTip(text, dialog, id_);
}

void CTipButton::UpdatePlacement() {
  left_ = Left();
  top_ = Top();
  width_ = std::abs(Width());
  height_ = std::abs(Height());
}

void CTipButton::MouseMove(ui::TShiftState shift, int x, int y) {
  if (tipsOff_) return;
  if (tip_ != nullptr) {
    // A band of kEdge pixels along the border counts as outside, so the tip goes before the mouse
    // has left. This return also skips the base handler.
    if (x < kEdge || x > Width() - kEdge || y < kEdge || y > Height() - kEdge) {
      tip_->SetVisible(false);
      return;
    }
    UpdatePlacement();
    // Turns button coordinates into the dialog's: x 5 on a button at left 100 becomes 105.
    ui::TPoint point{x + left_, y + top_};
    if (tip_->CurrentId() != id_) {
      // The reset must come before the new id is set, because it shortens the delay according to
      // the previous control's id.
      tip_->ResetTip();
      tip_->SetCurrentId(id_);
    }
    tip_->ShowTipAt(point, tipText_, true, false, false);
  }
  ui::TButton::MouseMove(shift, x, y);
}

void CTipButton::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  // Only the window is hidden; a showState_ of 2 stays, so further moves on the same button do not
  // bring the tip back.
  if (tip_ != nullptr) tip_->SetVisible(false);
  ui::TButton::MouseDown(button, shift, x, y);
}

void CTipButton::MouseLeave() {
  if (tip_ == nullptr) return;
  tip_->SetVisible(false);
  tip_->ShowTip(std::string(), false, -20, -20);
  tip_->StopTimers(false);
  // A null dialog matches no control, so if tips are registered the current id becomes -1 and tips
  // are enabled again. The next move over a button then counts as a new one.
  tip_->TrackDialogMouse({-1000, -1377}, nullptr, false);
}

}  // namespace appbase

/*
 * Runs a form's life from showing to unloading. Both ways out, the close box and Unload(), put the
 * question through AskUnload(), then set unloading_, tell the watchers through Gone() and release
 * the form; unloading_ keeps the question from being asked twice. Resize events are held back
 * while the form is hidden and raised once as it is shown.
 */
#include "ui/frt/form.h"

#include "ui/application.h"
#include "ui/backend.h"

namespace ui::frt {

AppInfo& App() {
  // Created on first use and never deleted, so it outlives other static objects.
  static auto* app = new AppInfo;
  return *app;
}

Form::Form(TComponent* owner) : TForm(owner) {
  // The close box asks QueryUnload; an unload by code has asked already.
  OnCloseQuery = [this](TObject*, bool& canClose) {
    if (unloading_) return;
    canClose = AskUnload(vbFormControlMenu);
    if (canClose) {
      unloading_ = true;
      Gone();
      Release();
    }
  };
}

Form::~Form() { Gone(); }

void Form::Gone() {
  // The list is moved out before the calls, so a watcher may change watchers_ safely and a later
  // Gone(), as from the destructor, repeats none.
  auto watchers = std::move(watchers_);
  watchers_.clear();
  for (auto& w : watchers) w();
}

void Form::MoveTwips(int left, int top, int width, int height) {
  SetBounds(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

void Form::SetClientSizeTwips(int width, int height) {
  SetClientWidth(Pixels(width));
  SetClientHeight(Pixels(height));
}

void Form::CentreOn(const TForm* other) {
  const TRect area = other != nullptr ? other->BoundsRect() : Rect(0, 0, Screen().Width(), Screen().Height());
  // A form 320 wide on a screen 1024 wide gets left 352; one larger than the area gets an offset
  // before its edge.
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void Form::SetBounds(int left, int top, int width, int height) {
  const bool resized = width != Width() || height != Height();
  TForm::SetBounds(left, top, width, height);
  if (resized && Visible() && OnResize) OnResize(this);
}

void Form::ShowForm(FormShowMode mode) {
  if (mode == vbModal) {
    AfterConstruction();
    if (OnResize && !Visible()) OnResize(this);
    ShowModal();
    return;
  }
  if (Visible()) {
    Screen().FormShown(this);
    return;
  }
  AfterConstruction();
  if (OnResize) OnResize(this);
  Show();
}

bool Form::AskUnload(int mode) {
  int cancel = 0;
  if (QueryUnload) QueryUnload(cancel, mode);
  if (cancel != 0) return false;
  // OnUnload is asked only once QueryUnload has agreed, and can still refuse.
  if (OnUnload) OnUnload(cancel);
  return cancel == 0;
}

bool Form::Unload() {
  if (unloading_) return true;
  if (!AskUnload(vbFormCode)) return false;
  unloading_ = true;
  Gone();
  // A modal form is ended by its result, since ShowModal() is waiting for one.
  if (Modal()) SetModalResult(mrOk);
  else Hide();
  Release();
  return true;
}

void Form::FocusMoved(TWinControl* from, TWinControl* to) {
  if (auto* left = dynamic_cast<FocusEvents*>(from); left != nullptr && left->LostFocus) left->LostFocus(from);
  // The LostFocus handler may have moved the focus on; then the control passed as to gets no
  // GotFocus.
  if (FocusedControl() != to) return;
  if (auto* entered = dynamic_cast<FocusEvents*>(to); entered != nullptr && entered->GotFocus) entered->GotFocus(to);
}

}  // namespace ui::frt

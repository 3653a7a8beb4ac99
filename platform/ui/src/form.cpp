#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/button.h"
#include "ui/fit_texts.h"
#include "ui/radiobutton.h"

namespace ui {

namespace {

constexpr int kBorder = TForm::kFrameBorder;
[[maybe_unused]] constexpr int kCaptionBar = TForm::kCaptionBar;

struct ShownGuard {
  TForm& form;
  bool armed = true;
  ~ShownGuard() {
    if (armed && form.Visible()) form.Hide();
  }
};

void CollectButtons(const TWinControl& parent, std::vector<TButton*>& out) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* c = parent.Controls(i);
    if (auto* b = dynamic_cast<TButton*>(c)) out.push_back(b);
    if (auto* w = dynamic_cast<TWinControl*>(c)) CollectButtons(*w, out);
  }
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  SetVisible(false);
  SetBounds(0, 0, 400 + 2 * kBorder, 300 + kCaptionBar + 2 * kBorder);
}

TForm::~TForm() {
  destroying_ = true;
  focused_ = activeControl_ = exiting_ = nullptr;
  if (OnDestroy) OnDestroy(this);
  Screen().FormHidden(this);
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
  // Children go while the form is still whole: their destructors look the form up.
  DestroyChildren();
  DestroyComponents();
}

void TForm::ControlDestroyed(TWinControl* control) {
  if (focused_ == control) focused_ = nullptr;
  if (activeControl_ == control) activeControl_ = nullptr;
  if (exiting_ == control) exiting_ = nullptr;
}

void TForm::SetClientWidth(int width) { SetWidth(width + 2 * kBorder); }

void TForm::SetClientHeight(int height) { SetHeight(height + kCaptionBar + 2 * kBorder); }

TRect TForm::ClientRect() const {
  return Rect(0, 0, std::max(0, Width() - 2 * kBorder), std::max(0, Height() - kCaptionBar - 2 * kBorder));
}

void TForm::SetActiveControl(TWinControl* control) {
  if (control == nullptr) {
    activeControl_ = nullptr;
    return;
  }
  if (control->ParentForm() != this || !control->CanFocus())
    throw EInvalidOperation("Нельзя передать фокус ввода отключённому или невидимому окну");
  if (active_) SetFocusedControl(control);
  else activeControl_ = control;
}

void TForm::AfterConstruction() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(this);
}

TModalResult TForm::ShowModal() {
  if (Visible() || modal_) throw EInvalidOperation("Видимое окно нельзя сделать модальным");
  AfterConstruction();
  modalResult_ = mrNone;
  modal_ = true;
  ShownGuard guard{*this};
  try {
    DoShow(true);
    CurrentBackend().RunModal(*this);
  } catch (...) {
    modal_ = false;
    throw;
  }
  guard.armed = false;
  Hide();
  modal_ = false;
  return modalResult_;
}

void TForm::Show() {
  AfterConstruction();
  if (Visible()) return;
  DoShow(false);
}

void TForm::Activate() {
  if (!Visible() || (active_ && Screen().ActiveForm() == this)) return;
  TForm* previous = Screen().ActiveForm();
  if (previous != nullptr && previous != this) {
    if (previous->modal_) return;  // a modal form keeps the focus
    if (previous->active_) {
      previous->active_ = false;
      if (previous->OnDeactivate) previous->OnDeactivate(previous);
    }
  }
  if (!Visible()) return;  // the handler may have hidden or freed the forms
  Screen().FormShown(this);
  active_ = true;
  if (OnActivate) OnActivate(this);
}

void TForm::DoShow(bool modal) {
  if (!modal) {
    TForm* previous = Screen().ActiveForm();
    if (previous != nullptr && previous != this && !previous->modal_ && previous->active_) {
      previous->active_ = false;
      if (previous->OnDeactivate) previous->OnDeactivate(previous);
    }
  }
  Screen().FormShown(this);
  SetVisible(true);
  if (OnShow) OnShow(this);
  // Fixed pixels drawn for another font: the form grows to show its texts whole.
  FitToTexts(*this);
  active_ = true;
  TWinControl* first = activeControl_ != nullptr && activeControl_->CanFocus() ? activeControl_
                                                                              : FindNextControl(nullptr, true, true);
  if (first != nullptr) SetFocusedControl(first);
  if (OnActivate) OnActivate(this);
  CurrentBackend().FormShown(*this, modal);
}

void TForm::Hide() {
  if (!Visible()) return;
  if (active_) {
    active_ = false;
    if (OnDeactivate) OnDeactivate(this);
  }
  DoHide();
}

void TForm::DoHide() {
  if (OnHide) OnHide(this);
  SetVisible(false);
  Screen().FormHidden(this);
  CurrentBackend().FormHidden(*this);
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caHide) {
    Hide();
  } else if (action == caFree) {
    Hide();
    Release();
  }
}

void TForm::Release() { Application().QueueRelease(this); }

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

bool TForm::ModalDone() {
  if (modalResult_ == mrNone) return false;
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    if (OnClose) OnClose(this, action);
  }
  if (action == caNone) {
    modalResult_ = mrNone;
    return false;
  }
  if (action == caFree) Release();
  return true;
}

bool TForm::SetFocusedControl(TWinControl* control) {
  ++focusGeneration_;
  if (control == focused_) return true;
  const unsigned generation = focusGeneration_;
  TWinControl* old = focused_;
  if (old != nullptr && old != exiting_) {
    exiting_ = old;
    goingTo_ = control;
    try {
      old->CMExit(control);
    } catch (...) {
      exiting_ = goingTo_ = nullptr;
      throw;
    }
    exiting_ = goingTo_ = nullptr;
    // The exit moved the focus itself (to itself, to keep it, or elsewhere).
    if (focusGeneration_ != generation) return focused_ == control;
  }
  focused_ = control;
  if (control != nullptr) activeControl_ = control;
  if (control != nullptr) control->CMEnter();
  if (focused_ == control) FocusMoved(old, control);
  return focused_ == control;
}

void TForm::FocusMoved(TWinControl*, TWinControl*) {}

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  const int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (list[static_cast<std::size_t>(i)] == current) start = i;
  for (int step = 1; step <= n; ++step) {
    int i;
    if (start < 0) i = forward ? step - 1 : n - step;
    else i = forward ? (start + step) % n : ((start - step) % n + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    if (c == current) continue;
    if ((!checkTabStop || c->TabStop()) && c->CanFocus()) return c;
  }
  return nullptr;
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, forward, checkTabStop)) SetFocusedControl(next);
}

bool TForm::DialogKey(WORD key, TShiftState shift) {
  TWinControl* f = focused_;
  const unsigned wants = f != nullptr ? f->WantKeys() : 0;
  if (shift.Contains(ssAlt) || (shift.Contains(ssCtrl) && key != VK_TAB)) return false;
  switch (key) {
    case VK_TAB:
      if (wants & wkTab) return false;
      SelectNext(f, !shift.Contains(ssShift), true);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      if ((wants & wkArrows) || f == nullptr || f->Parent() == nullptr) return false;
      // Arrows move among the controls of one parent, tab stops or not; a radio button so reached
      // is checked.
      const bool forward = key == VK_RIGHT || key == VK_DOWN;
      TWinControl* parent = f->Parent();
      std::vector<TWinControl*> siblings;
      for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i)); w != nullptr && w->Parent() == parent)
          siblings.push_back(w);
      std::sort(siblings.begin(), siblings.end(),
                [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
      const auto n = static_cast<int>(siblings.size());
      const int at = static_cast<int>(std::find(siblings.begin(), siblings.end(), f) - siblings.begin());
      for (int step = 1; step < n; ++step) {
        TWinControl* c = siblings[static_cast<std::size_t>(((at + (forward ? step : -step)) % n + n) % n)];
        if (!c->CanFocus()) continue;
        if (SetFocusedControl(c))
          if (auto* radio = dynamic_cast<TRadioButton*>(c)) radio->SetChecked(true);
        break;
      }
      return true;
    }
    case VK_RETURN:
    case VK_ESCAPE: {
      // Buttons answer Enter and Esc pressed alone.
      if ((wants & wkEnterEsc) || !shift.Empty()) return false;
      std::vector<TButton*> buttons;
      CollectButtons(*this, buttons);
      TButton* target = nullptr;
      if (key == VK_RETURN) {
        if (auto* b = dynamic_cast<TButton*>(f)) target = b;
        else
          for (TButton* b : buttons)
            if (b->Default() && b->CanFocus()) {
              target = b;
              break;
            }
      } else {
        for (TButton* b : buttons)
          if (b->Cancel() && b->CanFocus()) {
            target = b;
            break;
          }
      }
      if (target == nullptr) return false;
      target->Click();
      return true;
    }
    default:
      return false;
  }
}

void TForm::PaintPendingControls() {
  if (!Visible()) return;
  std::vector<TControl*> stack{this};
  while (!stack.empty()) {
    TControl* c = stack.back();
    stack.pop_back();
    c->PaintIfPending();
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = w->ControlCount() - 1; i >= 0; --i) stack.push_back(w->Controls(i));
  }
}

void TForm::Paint() {
  canvas_.Clear();
  if (OnPaint) OnPaint(this);
}

}  // namespace ui

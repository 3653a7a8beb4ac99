#include "ui/control.h"

#include <algorithm>
#include <unordered_map>

#include "ui/form.h"
#include "ui/pagecontrol.h"

namespace ui {

namespace {

// Kept for the whole process: a control destroyed at exit still unregisters itself.
std::unordered_map<int, TControl*>& Windows() {
  static auto* map = new std::unordered_map<int, TControl*>;
  return *map;
}

int NextWindowHandle() {
  static int next = 0x10000;
  return ++next;
}

}  // namespace

TControl* FindAnyControl(int handle) {
  auto it = Windows().find(handle);
  return it == Windows().end() ? nullptr : it->second;
}

TWinControl* FindControl(int handle) { return dynamic_cast<TWinControl*>(FindAnyControl(handle)); }

// --- TControl ---

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), handle_(NextWindowHandle()) { Windows()[handle_] = this; }

TControl::~TControl() {
  Windows().erase(handle_);
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("Элемент управления не может быть родителем самого себя");
  if (parent_ != nullptr) {
    TWinControl* old = parent_;
    old->RemoveControl(this);
    if (align_ != alNone) old->AlignControls();
  }
  if (parent != nullptr) {
    parent->InsertControl(this);
    if (align_ != alNone) parent->AlignControls();
  }
  Invalidate();
}

TForm* TControl::ParentForm() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_)
    if (auto* form = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(form);
  return nullptr;
}

TPoint TControl::ScreenOrigin() const {
  if (parent_ == nullptr) return {left_, top_};
  TPoint p = parent_->ScreenOrigin();
  const TRect client = parent_->ClientRect();
  p.X += left_ + client.Left;
  p.Y += top_ + client.Top;
  if (auto* form = dynamic_cast<const TForm*>(parent_); form != nullptr && form->BorderStyle() != bsNone) {
    p.X += TForm::kFrameBorder;
    p.Y += TForm::kFrameBorder + TForm::kCaptionBar;
  }
  return p;
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TextChanged();
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  Invalidate();
  if (parent_ != nullptr) {
    parent_->Invalidate();
    if (align_ != alNone) parent_->AlignControls();
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
}

bool TControl::Showing() const { return visible_ && parent_ != nullptr && parent_->Showing(); }

bool TControl::EffectiveEnabled() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  const auto hold = [](int v, int lo, int hi) {
    if (hi > 0 && v > hi) v = hi;
    return lo > 0 && v < lo ? lo : v;
  };
  width = hold(width, constraints_.MinWidth, constraints_.MaxWidth);
  height = hold(height, constraints_.MinHeight, constraints_.MaxHeight);
  const bool resized = width != width_ || height != height_;
  if (left == left_ && top == top_ && !resized) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (resized)
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->AlignControls();
  if (parent_ != nullptr && align_ != alNone) parent_->AlignControls();
  Invalidate();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_ != nullptr) parent_->AlignControls();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Invalidate() {
  paintPending_ = true;
  // Controls without a window are painted with their parent.
  if (auto* self = dynamic_cast<TWinControl*>(this))
    for (TControl* child : self->controls_)
      if (!child->IsWindowed()) child->paintPending_ = true;
}

void TControl::Repaint() {
  Invalidate();
  PaintIfPending();
}

void TControl::PaintIfPending() {
  if (!paintPending_ || !Showing()) return;
  paintPending_ = false;
  Paint();
}

// --- TWinControl ---

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  if (TForm* form = ParentForm(); form != nullptr && form != static_cast<TControl*>(this))
    form->ControlDestroyed(this);
  DestroyChildren();
  // Gone from the handles before its base is: a lookup meanwhile finds no half-destroyed window.
  Windows().erase(Handle());
}

void TWinControl::DestroyChildren() {
  while (!controls_.empty()) delete controls_.back();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw std::out_of_range("Индекс элемента управления вне диапазона");
  return controls_[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c != nullptr; c = c->Parent())
    if (c == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
  Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  control->parent_ = nullptr;
  Invalidate();
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  const int at = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + at, this);
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->FocusedControl() == this;
}

bool TWinControl::CanFocus() const {
  const TForm* form = ParentForm();
  if (form == nullptr) return false;
  for (const TControl* c = this; c != nullptr && c != form; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
    if (auto* sheet = dynamic_cast<const TTabSheet*>(c))
      if (sheet->PageControl() != nullptr && sheet->PageControl()->ActivePage() != sheet) return false;
  }
  return true;
}

void TWinControl::SetFocus() {
  TForm* form = ParentForm();
  if (form == nullptr) throw EInvalidOperation("У элемента управления '" + Name() + "' нет родительского окна");
  if (form == this) return;
  if (!CanFocus()) throw EInvalidOperation("Нельзя передать фокус ввода отключённому или невидимому окну");
  if (!form->Visible()) {
    form->SetActiveControl(this);
    return;
  }
  form->SetFocusedControl(this);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(TChar& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DefaultKeyDown(WORD, TShiftState) {}

void TWinControl::DefaultChar(TChar) {}

void TWinControl::CMEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::CMExit(TWinControl*) {
  if (OnExit) OnExit(this);
}

TControl* TWinControl::FindControlById(int id) const {
  if (id == 0) return nullptr;
  for (TControl* c : controls_) {
    if (c->Id() == id) return c;
    if (auto* win = dynamic_cast<TWinControl*>(c))
      if (TControl* found = win->FindControlById(id)) return found;
  }
  return nullptr;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  for (TWinControl* w : tabList_) {
    list.push_back(w);
    w->GetTabOrderList(list);
  }
}

void TWinControl::VisibleChanged() {
  TControl::VisibleChanged();
  // Everything inside shows anew.
  std::vector<TWinControl*> stack{this};
  while (!stack.empty()) {
    TWinControl* w = stack.back();
    stack.pop_back();
    w->Invalidate();
    for (TControl* c : w->controls_) {
      c->Invalidate();
      if (auto* win = dynamic_cast<TWinControl*>(c)) stack.push_back(win);
    }
  }
}

void TWinControl::AlignControls() {
  TRect r = ClientRect();
  auto place = [](TControl* c, int l, int t, int w, int h) {
    const bool resized = w != c->width_ || h != c->height_;
    c->left_ = l;
    c->top_ = t;
    c->width_ = std::max(0, w);
    c->height_ = std::max(0, h);
    c->paintPending_ = true;
    if (resized)
      if (auto* win = dynamic_cast<TWinControl*>(c)) win->AlignControls();
  };
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      if (c->align_ != pass || !c->visible_) continue;
      switch (pass) {
        case alTop:
          place(c, r.Left, r.Top, r.Width(), c->height_);
          r.Top += c->height_;
          break;
        case alBottom:
          place(c, r.Left, r.Bottom - c->height_, r.Width(), c->height_);
          r.Bottom -= c->height_;
          break;
        case alLeft:
          place(c, r.Left, r.Top, c->width_, r.Height());
          r.Left += c->width_;
          break;
        case alRight:
          place(c, r.Right - c->width_, r.Top, c->width_, r.Height());
          r.Right -= c->width_;
          break;
        case alClient:
          place(c, r.Left, r.Top, r.Width(), r.Height());
          break;
        case alNone:
          break;
      }
    }
  }
}

}  // namespace ui

/*
 * Keeps a list of tab sheets and the one that is active. A sheet joins or leaves through
 * SetPageControl, which calls InsertPage and RemovePage so that the list and the sheet's back
 * pointer agree. SetActivePage switches pages and moves the focus without page events;
 * SelectPageByUser wraps it with the OnChanging and OnChange events. Sheets other than the active
 * one report that they are not showing.
 */
#include "ui/pagecontrol.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

namespace {

constexpr int kTabHeight = 20;

}  // namespace

// --- TTabSheet ---

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TTabSheet::~TTabSheet() {
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) {
  if (control == pageControl_) return;
  // RemovePage sets pageControl_ to null, so the new control is stored after it. InsertPage comes
  // last because it aligns the controls, which needs the parent and alignment in place.
  if (pageControl_ != nullptr) pageControl_->RemovePage(this);
  pageControl_ = control;
  SetParent(control);
  if (control != nullptr) {
    SetAlign(alClient);
    control->InsertPage(this);
  }
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tabVisible_) return;
  tabVisible_ = visible;
  if (pageControl_ == nullptr) return;
  pageControl_->Invalidate();
  // Hiding the active page's tab makes the next shown tab's page active (no events).
  if (!visible && pageControl_->ActivePage() == this) {
    // Later pages are tried before earlier ones, nearest first. With pages A, B, C and B being
    // hidden, C is chosen if its tab shows, otherwise A; if neither shows, null is passed.
    const auto& pages = pageControl_->pages_;
    const auto at = std::find(pages.begin(), pages.end(), this) - pages.begin();
    TTabSheet* next = nullptr;
    for (auto i = at + 1; i < static_cast<std::ptrdiff_t>(pages.size()) && next == nullptr; ++i)
      if (pages[static_cast<std::size_t>(i)]->tabVisible_) next = pages[static_cast<std::size_t>(i)];
    for (auto i = at - 1; i >= 0 && next == nullptr; --i)
      if (pages[static_cast<std::size_t>(i)]->tabVisible_) next = pages[static_cast<std::size_t>(i)];
    pageControl_->SetActivePage(next);
  }
}

void TTabSheet::SetTabEnabled(bool enabled) {
  tabEnabled_ = enabled;
  if (pageControl_ != nullptr) pageControl_->Invalidate();
}

int TTabSheet::PageIndex() const {
  if (pageControl_ == nullptr) return -1;
  const auto& pages = pageControl_->pages_;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

bool TTabSheet::Showing() const {
  if (pageControl_ != nullptr && pageControl_->ActivePage() != this) return false;
  return TWinControl::Showing();
}

// --- TPageControl ---

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  // Sheets destroyed after this point must not call RemovePage on a dead control, so their back
  // pointers are cleared here.
  for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw std::out_of_range("Индекс страницы вне диапазона");
  return pages_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  // The first page added with a visible tab becomes active, without events.
  if (activePage_ == nullptr && page->TabVisible()) activePage_ = page;
  AlignControls();
  Invalidate();
}

void TPageControl::RemovePage(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  page->pageControl_ = nullptr;
  // Removing the active page falls back to the first page with a visible tab, counted from the
  // start and not from the removed position. No events are raised.
  if (activePage_ == page) {
    activePage_ = nullptr;
    for (TTabSheet* p : pages_)
      if (p->TabVisible()) {
        activePage_ = p;
        break;
      }
  }
  Invalidate();
}

int TPageControl::ActivePageIndex() const { return activePage_ == nullptr ? -1 : activePage_->PageIndex(); }

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range, such as -1, asks for no active page instead of throwing as Pages does.
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr);
}

// Returns false, with the active page unchanged, when the page belongs to another control or the
// focused control refuses to give up the focus. Null is accepted and leaves no active page.
bool TPageControl::SetActivePage(TTabSheet* page) {
  if (page == activePage_) return true;
  if (page != nullptr && page->PageControl() != this) return false;
  TForm* form = ParentForm();
  TTabSheet* old = activePage_;
  bool focusWasOnOldPage = false;
  if (form != nullptr && old != nullptr && form->Visible() && form->FocusedControl() != nullptr &&
      old->ContainsControl(form->FocusedControl())) {
    // The focus leaves the old page first; a control that keeps it keeps the page.
    if (!form->SetFocusedControl(old)) return false;
    focusWasOnOldPage = true;
  }
  activePage_ = page;
  Invalidate();
  // Everything on the new page paints anew.
  if (page != nullptr) {
    std::vector<TWinControl*> stack{page};
    while (!stack.empty()) {
      TWinControl* w = stack.back();
      stack.pop_back();
      w->Invalidate();
      for (int i = 0; i < w->ControlCount(); ++i) {
        w->Controls(i)->Invalidate();
        if (auto* child = dynamic_cast<TWinControl*>(w->Controls(i))) stack.push_back(child);
      }
    }
  }
  // This runs after activePage_ has changed, because a page's Showing is false until it is the
  // active one. The focus goes to the first usable tab stop on the new page, or to the page
  // control itself if there is none.
  if (focusWasOnOldPage) {
    TWinControl* next = nullptr;
    if (page != nullptr) {
      std::vector<TWinControl*> list;
      page->GetTabOrderList(list);
      for (TWinControl* c : list)
        if (c->TabStop() && c->CanFocus()) {
          next = c;
          break;
        }
    }
    form->SetFocusedControl(next != nullptr ? next : this);
  }
  return true;
}

bool TPageControl::SelectPageByUser(TTabSheet* page) {
  if (page == activePage_) return true;
  if (page != nullptr && !page->TabEnabled()) return false;
  bool allow = true;
  // A handler can veto the switch by clearing allow. OnChange follows only when the page has
  // really changed.
  if (OnChanging) OnChanging(this, allow);
  if (!allow) return false;
  if (!SetActivePage(page)) return false;
  if (OnChange) OnChange(this);
  return true;
}

// The tab strip and a margin of 4 are left out: the default 289 by 193 control gives 4, 24, 285,
// 189.
TRect TPageControl::ClientRect() const { return Rect(4, kTabHeight + 4, Width() - 4, Height() - 4); }

std::string TPageControl::DisplayValue() const {
  return activePage_ != nullptr ? activePage_->Caption() : std::string();
}

}  // namespace ui
